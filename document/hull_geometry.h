// The engine's form of a hull section: its offsets walked once round from the keel side of the
// deck point, on the half y >= 0, with no point repeated; a flat floor keeps its equal heights.
#pragma once

#include <vector>

#include "geometry/curve.h"

// The section's points into work (emptied first), in design coordinates; true when it
// received at least 2 points.
bool PrepareEngineSection(TCurve section, TCurve& work);

// The engine's heights (above the zero point, z up) of a section of no breadth on the centre
// plane (design z growing downward): from the DWL to its lowest point when that lies below the
// DWL; from its highest to its lowest point when it lies wholly above; none for a point.
std::vector<double> CentrePlaneOffsets(const TCurve& section, double dwl, double zeroZ);
