// The fixture of the trimming tests: a fresh surface module with the global comparison
// tolerance, and surfaces with closed forms: flat order-2 quadrilaterals, the Wigley hull and a
// polygonal tube whose first and last columns coincide.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "foundation/tolerance.h"
#include "geometry/control_net.h"
#include "geometry/geometry_modules.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "tests/geometry/wigley_nets.h"
#include "trimming/trimming_services.h"
#include "platform/state_probe.h"

// A tube along y from y0 to y1 about the line x = cx, z = cz: an order-2 net whose columns are
// the corners of a regular polygon of `sides` corners, the last column repeating the first.
// Its index.
inline int AddTubeSurface(double cx, double cz, double radius, double y0, double y1, int sides) {
    TControlRowArray net;
    SizeControlRowArray(net, 1, sides);
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j <= sides; ++j) {
            const double a = 2.0 * M_PI * (j % sides) / sides;
            TControlPoint& c = NetPoint(net, i, j);
            InitControlPoint(c);
            c.x = cx + radius * std::cos(a);
            c.y = i == 0 ? y0 : y1;
            c.z = cz + radius * std::sin(a);
        }
    }
    return wigley::AddNetSurface(net, TNetShape{1, sides, 2, 2, false}, surface_type::bSpline);
}

class TrimmingFixture : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ClearKeysForTest();
        SetEqualityTolerance(1e-6);
        ResetGeometryModules();
        ResetDesignModules();
    }
    void TearDown() override {
        SetTrimmingServices(nullptr);
        platform::ClearKeysForTest();
        ResetGeometryModules();
        ResetDesignModules();
    }

    // A bilinear surface with corner (i, j) at p[i][j]: u runs from p[0][.] to p[1][.].
    static int AddQuad(const Point3D& p00, const Point3D& p10, const Point3D& p01,
                       const Point3D& p11) {
        TControlRowArray net;
        SizeControlRowArray(net, 1, 1);
        const Point3D corners[2][2] = {{p00, p01}, {p10, p11}};
        for (int i = 0; i < 2; ++i) {
            for (int j = 0; j < 2; ++j) {
                TControlPoint& c = NetPoint(net, i, j);
                InitControlPoint(c);
                c.x = corners[i][j].x;
                c.y = corners[i][j].y;
                c.z = corners[i][j].z;
            }
        }
        return wigley::AddNetSurface(net, TNetShape{1, 1, 2, 2, false}, surface_type::bSpline);
    }
    // The Wigley hull (length 100, beam 10, draft 6.25, x from -50 to 50) as 4 x 4 points.
    static int AddWigley() {
        TControlRowArray net;
        return wigley::AddNetSurface(net, wigley::BuildNet4(hull, &net), surface_type::bSpline);
    }
    static int AddTube(double cx, double cz, double radius, double y0, double y1, int sides) {
        return AddTubeSurface(cx, cz, radius, y0, y1, sides);
    }

    static inline const wigley::THull hull{};
};

// Services recording the debug trace.
class TTestTrimmingServices : public TTrimmingServices {
public:
    void DebugTraceLine(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
};
