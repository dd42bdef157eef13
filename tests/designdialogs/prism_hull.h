// A prismatic hull of one surface whose sections are known in closed form, for the girth and
// calculation-limits dialogs: along x from x0 to x1, the section runs from the deck side
// (half-beam, z 0) down to the bilge (half-beam, depth) and in to the keel (0, depth), the
// half-beam growing linearly from side0 to side1. With rational, the bilge point weighs
// cos 45 degrees and the section is the quarter circle about (0, 0) through the deck side and
// the keel. AP and FP at the ends, the DWL at half depth.
#pragma once

#include <gtest/gtest.h>

#include <numbers>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/geometry/wigley_nets.h"

inline void BuildPrism(double x0, double x1, double side0, double side1, double depth,
                       bool rational = false) {
    TControlRowArray net;
    SizeControlRowArray(net, 1, 2);
    for (int i = 0; i < 2; ++i) {
        const double side = i == 0 ? side0 : side1;
        const double ys[3] = {side, side, 0.0};
        const double zs[3] = {0.0, depth, depth};
        for (int j = 0; j < 3; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = i == 0 ? x0 : x1;
            p.y = ys[j];
            p.z = zs[j];
            p.w = rational && j == 1 ? std::numbers::sqrt2 / 2.0 : 1.0;
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{1, 2, 2, rational ? 3 : 2, rational},
                                        rational ? surface_type::nurb : surface_type::bSpline);
    ASSERT_EQ(s, SurfaceCount());
    GetSurface(s)->name = "Prism";
    SetFrameOfReference(x0, (x0 + x1) / 2.0, depth / 2.0, x1, depth);
    SetDesignLoaded(1);
    CentreViewOnDesign();
    RecomputeZeroPoint();
}
