// The complex exponential integral in the form the wave source needs: e^z E1(z), principal
// branch, to about 1e-16 relative.
#pragma once

#include "engine/complex.h"

// e^z E1(z) for z off the negative real axis and z != 0 (on the axis itself the value of the
// lower side, Im z -> 0-, is given). Power series near the origin and near the negative real
// axis, continued fraction elsewhere.
Complex ExpE1(Complex z);
