// The complex exponential integral in the form the wave source needs: e^z E1(z), principal
// branch, to about 1e-16 relative.
#pragma once

#include "engine/complex.h"

// e^z E1(z) for z off the negative real axis and z != 0 (on the axis itself the value of the
// lower side, Im z -> 0-, is given). Power series near the origin and near the negative real
// axis, continued fraction elsewhere.
Complex ExpE1(Complex z);

// A ray z = nu w (nu > 0) of fixed w, for evaluating e^z E1(z) at many nu quickly: where the
// ray lies in the quadrant Re z <= 0, Im z < 0 (or up to 0.32 rad past it, for points a
// little above the waterline) and 0.01 <= |z| <= 50, from a table of Taylor
// expansions of e^z E1(z) (built once per process from ExpE1, within about 1e-15 of it);
// elsewhere by ExpE1 itself.
struct TExpE1Ray {
    double wRe = 0.0;
    double wIm = 0.0;
    double logModulus = 0.0; // ln |w|
    double argument = 0.0;   // arg w
    int angle = -1;          // the table's angle row, -1 off the table's quadrant
};
TExpE1Ray MakeExpE1Ray(Complex w);
// e^z E1(z) at z = nu w; logNu = ln nu.
Complex ExpE1OnRay(const TExpE1Ray& ray, double nu, double logNu);
// The same for count rays at once into out; expZ holds e^z of each ray's z, which the power
// series near the origin (below the table) takes from the caller.
void ExpE1OnRays(const TExpE1Ray* rays, int count, double nu, double logNu, const Complex* expZ,
                 Complex* out);
