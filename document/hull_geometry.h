// The engine's form of a hull section: its offsets walked once round from the keel side of the
// deck point, on the half y >= 0, with no point repeated and no two equal consecutive heights.
#pragma once

#include "geometry/curve.h"

// The section's points into work (emptied first), in design coordinates; true when it
// received at least 2 points.
bool PrepareEngineSection(TCurve section, TCurve& work);
