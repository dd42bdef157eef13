// Feature-line curves: a quadratic surface whose two middle control rows coincide has a knuckle
// along them, the quadratic Bezier curve of that row's points, and gets one feature line of
// n + 1 points on it; a surface without knuckles only has its flag cleared.
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/tolerance.h"
#include "geometry/control_net.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/feature_lines.h"
#include "tests/design/design_fixtures.h"
#include "tests/geometry/wigley_nets.h"

namespace {

struct P {
    double x, y, z;
};

// Rows 1 and 2 coincide: a knuckle at x = 0.5 between two quadratic flanks.
constexpr P kRows[4][3] = {
    {{0.0, 0.0, 0.0}, {0.0, 0.1, 0.5}, {0.0, 0.0, 1.0}},
    {{0.5, 0.4, 0.0}, {0.5, 0.5, 0.5}, {0.5, 0.3, 1.0}},
    {{0.5, 0.4, 0.0}, {0.5, 0.5, 0.5}, {0.5, 0.3, 1.0}},
    {{1.0, 0.0, 0.0}, {1.0, 0.1, 0.5}, {1.0, 0.0, 1.0}},
};

int AddKnuckledSurface() {
    TControlRowArray net;
    SizeControlRowArray(net, 3, 2);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 3; ++j) {
            TControlPoint& c = NetPoint(net, i, j);
            InitControlPoint(c);
            c.x = kRows[i][j].x;
            c.y = kRows[i][j].y;
            c.z = kRows[i][j].z;
        }
    }
    return wigley::AddNetSurface(net, TNetShape{3, 2, 3, 3, false}, surface_type::bSpline);
}

// The knuckle row as a quadratic Bezier curve at v (de Casteljau on its three points).
P RowCurve(double v) {
    const P* r = kRows[1];
    const auto lerp = [](const P& a, const P& b, double t) {
        return P{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    };
    return lerp(lerp(r[0], r[1], v), lerp(r[1], r[2], v), v);
}

class FeatureLines : public testing::Test {
protected:
    void SetUp() override {
        SetEqualityTolerance(1e-6);
        design_fixtures::ResetDesignModel();
    }
    void TearDown() override { design_fixtures::ResetDesignModel(); }
};

TEST_F(FeatureLines, CoincidentRowsGiveOneLineOnTheKnuckle) {
    const int s = AddKnuckledSurface();
    ASSERT_NE(s, 0);
    TSurface& surface = *GetSurface(s);
    surface.featureLinesDirty = 1;
    RebuildFeatureLineCurves(s);
    EXPECT_EQ(surface.featureLinesDirty, 0);
    ASSERT_EQ(surface.featureLineCount, 1);
    const TCurve& line = surface.featureLines.At(1);
    const int n = SurfaceMeshResolution();
    ASSERT_EQ(line.count, n + 1);
    ASSERT_EQ(line.withParams, 1);
    for (int j = 1; j <= line.count; ++j) {
        SCOPED_TRACE(j);
        const TParamPair& uv = CurveParamAt(line, j);
        // The kernel finds the knuckle's u by a halving search of the mesh samples.
        EXPECT_NEAR(uv.u, 0.5, 1e-3);
        // One point per mesh interval from one end of the knuckle to the other.
        EXPECT_NEAR(std::abs(uv.v - 0.5), std::abs((j - 1.0) / n - 0.5), 1e-6);
        const P expected = RowCurve(uv.v);
        const TCurvePoint& p = CurvePointAt(line, j);
        EXPECT_NEAR(p.x, expected.x, 1e-6);
        EXPECT_NEAR(p.y, expected.y, 1e-6);
        EXPECT_NEAR(p.z, expected.z, 1e-6);
    }
}

TEST_F(FeatureLines, SurfaceWithoutKnucklesOnlyHasItsFlagCleared) {
    const int s = design_fixtures::AddWigleyPatch(0.0, 1.0, 0.0, 1.0, "Wigley hull");
    ASSERT_NE(s, 0);
    TSurface& surface = *GetSurface(s);
    surface.featureLinesDirty = 1;
    RebuildFeatureLineCurves(s);
    EXPECT_EQ(surface.featureLinesDirty, 0);
    EXPECT_EQ(surface.featureLineCount, 0);
    for (int k = 1; k <= surface.featureLines.Count(); ++k) {
        EXPECT_EQ(surface.featureLines.At(k).count, 0) << k;
    }
    // With the flag clear nothing is looked for.
    surface.featureLineCount = 3;
    RebuildFeatureLineCurves(s);
    EXPECT_EQ(surface.featureLineCount, 3);
}

} // namespace
