// In-memory designs for the design tests, built with the model's own operations from the nets
// of tests/geometry/wigley_nets.h:
// - the Wigley hull y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2), L 100, B 10, T 6.25, symmetric, as
//   one 3 x 3 or 4 x 4 net; cut into two patches at half draught, or into six (three along,
//   two down), each patch exact by subdivision, with their edge bonds;
// - a box barge: one order-2 net of 2 x 3 points (side and bottom), L 100, B 20, T 5.
// Frames of reference: Wigley AP -50, DWL 0, FP 50, baseline 6.25; barge AP -50, DWL 0, FP 50,
// baseline 5. Rows run along x (u), columns down the hull (v): column 0 is the top (edge 3
// "Bottom" of the net, v = 0) and the last column the keel (edge 0 "Top", v = 1).
#pragma once

#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/geometry/wigley_nets.h"

namespace design_fixtures {

inline constexpr double kLength = 100.0;
inline constexpr double kBeam = 10.0;
inline constexpr double kDraft = 6.25;
inline constexpr double kBargeBeam = 20.0;
inline constexpr double kBargeDraft = 5.0;

// The model's start-up state: no surfaces, empty grid and markers, reset switches and view
// tables, zero point module at its start values, no offsets, no design loaded.
inline void ResetDesignModel() {
    InitSurfaceModule();
    InitZeroPointModule();
    InitDesignGrid();
    DiscardOffsets();
    SetDesignLoaded(0);
    SetCPColumnType(0);
}

// The analytic hull the fixtures build.
inline wigley::THull WigleyHull() {
    return wigley::THull{kLength, kBeam, kDraft};
}

// Points of the analytic hull on both sides, 1/200 of the length and 1/50 of the draught apart.
inline std::vector<Point3D> WigleyHullPoints() {
    const wigley::THull hull = WigleyHull();
    std::vector<Point3D> points;
    for (int i = 0; i <= 200; ++i) {
        for (int j = 0; j <= 50; ++j) {
            const Point3D p = hull.Point(i / 200.0, j / 50.0);
            points.push_back(p);
            points.push_back(Point3D{p.x, -p.y, p.z});
        }
    }
    return points;
}

// Adds the Wigley hull over [u0, u1] x [v0, v1] as one 3 x 3 patch of orders 3: the control
// points are the blossoms of the quadratic x(u), f(u) = 4u(1 - u), g(v) = 1 - v^2, z(v) at
// (a, a), (a, b), (b, b) of each interval, so the patch is the hull exactly. Its index.
inline int AddWigleyPatch(double u0, double u1, double v0, double v1, const std::string& name) {
    const wigley::THull h = WigleyHull();
    const double us[3][2] = {{u0, u0}, {u0, u1}, {u1, u1}};
    const double vs[3][2] = {{v0, v0}, {v0, v1}, {v1, v1}};
    TControlRowArray net;
    SizeControlRowArray(net, 2, 2);
    for (int i = 0; i < 3; ++i) {
        const double s = us[i][0], t = us[i][1];
        const double x = -h.length / 2.0 + h.length * (s + t) / 2.0;
        const double f = 4.0 * (s + t) / 2.0 - 4.0 * s * t;
        for (int j = 0; j < 3; ++j) {
            const double a = vs[j][0], b = vs[j][1];
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = x;
            p.y = h.beam / 2.0 * f * (1.0 - a * b);
            p.z = h.draft * (a + b) / 2.0;
        }
    }
    const int index = wigley::AddNetSurface(net, TNetShape{2, 2, 3, 3, false}, 0);
    if (index != 0) {
        GetSurface(index)->name = name;
    }
    return index;
}

// Edge e of surface s bonded to edge partnerEdge of surface partner (both sides).
inline void Bond(int s, int e, int partner, int partnerEdge) {
    GetSurface(s)->bonds[e] = TEdgeBond{static_cast<std::int16_t>(partner), partnerEdge, 0};
    GetSurface(partner)->bonds[partnerEdge] = TEdgeBond{static_cast<std::int16_t>(s), e, 0};
}

// Frame of reference, design loaded, unique ids and consistent bonds, extents and zero point.
inline void FinishDesign(double baseline) {
    RepairBonds();
    SetFrameOfReference(-kLength / 2.0, 0.0, 0.0, kLength / 2.0, baseline);
    SetDesignLoaded(1);
    CentreViewOnDesign();
    RecomputeZeroPoint();
}

// A flat plate: the 2 x 2 net of orders 2 given point by point (rows along u). Its index.
inline int AddPlateSurface(const Point3D (&points)[2][2]) {
    TControlRowArray net;
    SizeControlRowArray(net, 1, 1);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = points[i][j].x;
            p.y = points[i][j].y;
            p.z = points[i][j].z;
        }
    }
    return wigley::AddNetSurface(net, TNetShape{1, 1, 2, 2, false}, 0);
}

// The Wigley hull as one surface: the Bezier patch (netPoints 3) or the two-span 4 x 4 net.
inline void BuildWigleyDesign(int netPoints = 3) {
    ResetDesignModel();
    if (netPoints == 4) {
        TControlRowArray net;
        const TNetShape shape = wigley::BuildNet4(WigleyHull(), &net);
        const int s = wigley::AddNetSurface(net, shape, 0);
        GetSurface(s)->name = "Wigley hull";
    } else {
        AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "Wigley hull");
    }
    FinishDesign(kDraft);
}

// Two patches split at half draught: 1 above (edge 0 at z = T/2) bonded to 2 below (edge 3).
inline void BuildWigleyTwoPatchDesign() {
    ResetDesignModel();
    AddWigleyPatch(0.0, 1.0, 0.0, 0.5, "Upper");
    AddWigleyPatch(0.0, 1.0, 0.5, 1.0, "Lower");
    Bond(1, edge_code::top, 2, edge_code::bottom);
    FinishDesign(kDraft);
}

// Six patches: surface 1 + a + 3d covers u in [a/3, (a+1)/3] and v in [d/2, (d+1)/2]
// (a = 0..2 aft to fore, d = 0 upper, 1 lower); neighbours along x are bonded right to left,
// upper to lower top to bottom: seven bonds.
inline void BuildWigleySixPatchDesign() {
    ResetDesignModel();
    for (int d = 0; d < 2; ++d) {
        for (int a = 0; a < 3; ++a) {
            AddWigleyPatch(a / 3.0, (a + 1) / 3.0, d / 2.0, (d + 1) / 2.0,
                           "Patch " + std::to_string(1 + a + 3 * d));
        }
    }
    for (int d = 0; d < 2; ++d) {
        for (int a = 0; a < 2; ++a) {
            Bond(1 + a + 3 * d, edge_code::right, 2 + a + 3 * d, edge_code::left);
        }
    }
    for (int a = 0; a < 3; ++a) {
        Bond(1 + a, edge_code::top, 4 + a, edge_code::bottom);
    }
    FinishDesign(kDraft);
}

// The box barge: rows at x = -L/2 and L/2, columns deck side (B/2, 0), bilge (B/2, T) and
// bottom centre (0, T); orders 2.
inline void BuildBoxBargeDesign() {
    ResetDesignModel();
    TControlRowArray net;
    SizeControlRowArray(net, 1, 2);
    const double ys[3] = {kBargeBeam / 2.0, kBargeBeam / 2.0, 0.0};
    const double zs[3] = {0.0, kBargeDraft, kBargeDraft};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = i == 0 ? -kLength / 2.0 : kLength / 2.0;
            p.y = ys[j];
            p.z = zs[j];
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{1, 2, 2, 2, false}, 0);
    GetSurface(s)->name = "Box barge";
    FinishDesign(kBargeDraft);
}

} // namespace design_fixtures
