// The sections library's module state as one whole.
#pragma once

// Every module state of the library at its start: the section engine's 100 empty pieces and
// the water surface at its defaults, the hull-section set emptied with no down-flooding point,
// the stage hydrostatics at their start values, identity stage matrices, no read shift and the
// tank section switches off. The start-up runs it; a test resets the library with it.
void ResetSectionModules();
