// The hull measured at thirteen stations between an aft and a forward limit into named values
// of the expression evaluator: per station (label "0".."10" at tenths of the range from the
// forward limit, "0.5" and "9.5" at 0.05 and 0.95) the prefixes WLB (waterline beam), DR
// (draught), SA (immersed area), CAH and CAV (its centroid across, and below the DWL), IGIR
// and TGIR (immersed and total girth), STAT (position less the zero point's x); then PI, AP,
// FP, SPACING, MAXD, MAXB and MAXA. Lengths in the current length unit, areas in its square.
#pragma once

#include <string>
#include <vector>

// Every name MeasureStations defines, normalised.
std::vector<std::string> MeasuredStationNames();
// Removes those names from the named values; other names are kept.
void ClearMeasuredStations();
// aft and forward in design x, in either order. The names are defined afresh (only they are
// removed first); stations 0 and 10 are cut a thousandth of the range inside the limits.
void MeasureStations(double aft, double forward);
// With a design loaded and the units module's flag set, asks for the limits and measures;
// the measured values are offered to window 5 and removed again. 1 when it ran, else 0.
int MeasureStationsCommand();
