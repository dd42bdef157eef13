// The tanks library's module state as one whole.
#pragma once

// Every module state of the library at its start: the tank model emptied with the fluid table
// and display switches reset, the tank ids' sequence restarted, the fluid simulation options
// cleared, the heel to starboard with no upright stage, the three heel-stage sets, the damage
// cases, the loading conditions and their column widths, no stability block staged, the
// stability settings, data file and general-analysis visibility, the stability table state and
// no criteria rows counted.
void ResetTankModules();
