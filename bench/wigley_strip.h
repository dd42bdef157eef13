// The Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) as exact biquadratic patches, for the
// benchmarks that need a hull of known shape.
#pragma once

#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace wigley {

constexpr double kLength = 100.0; // m
constexpr double kBeam = 10.0;
constexpr double kDraft = 6.25;

// Appends the strip u0..u1 of the hull (u along the length, v down from the waterline): the
// control points are the blossoms of the quadratic x(u), f(u) = 4u(1 - u), g(v) = 1 - v^2 and
// z(v) at (a, a), (a, b), (b, b) of each interval. The new surface, or null when the list is
// full or memory ran out.
inline TSurface* AddStrip(double u0, double u1) {
    if (AddSurface() == 0) {
        return nullptr;
    }
    TSurface& s = *GetSurface(SurfaceCount());
    if (SetControlNetSize(s, 2, 2) == 0) {
        return nullptr;
    }
    const double us[3][2] = {{u0, u0}, {u0, u1}, {u1, u1}};
    const double vs[3][2] = {{0, 0}, {0, 1}, {1, 1}};
    for (int i = 0; i < 3; ++i) {
        const double a = us[i][0], b = us[i][1];
        for (int j = 0; j < 3; ++j) {
            const double c = vs[j][0], d = vs[j][1];
            TControlPoint& p = SurfaceNetPoint(s, i, j);
            p.x = -kLength / 2 + kLength * (a + b) / 2;
            p.y = kBeam / 2 * (2 * (a + b) - 4 * a * b) * (1 - c * d);
            p.z = kDraft * (c + d) / 2;
            p.w = 1.0;
        }
    }
    s.uOrder = 3;
    s.vOrder = 3;
    return &s;
}

} // namespace wigley
