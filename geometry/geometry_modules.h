// The geometry library's module state as one whole.
#pragma once

// Every module state of the library at its start: the surface module (an empty list, its
// settings, 20 empty cut pieces, precision level 2), the spline-fit values, the three-point
// cut plane at the origin, no bond-group marks, the cut diagnostic switch off and the surface
// tolerance at its default. A test resets the library with it.
void ResetGeometryModules();
