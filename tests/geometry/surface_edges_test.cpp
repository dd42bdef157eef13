// Edge and corner codes of control-net positions, feature lines of knuckled nets, edge curves
// and stringers.
#include "geometry/surface_edges.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/curve_ops.h" // CurvePointDistance
#include "geometry/plane_cut.h" // MakeCutTemplate
#include "geometry/surface.h"
#include "geometry/surface_cut.h" // TraceSurfaceEdge
#include "tests/geometry/cut_test_fixture.h"

namespace {

// The knuckle search halves its step down to 0.00025: a few steps of that.
constexpr double kKnotTolerance = 0.002;

class SurfaceEdges : public CutTestFixture {
protected:
    // A net of rows along x (u, order uOrder) and columns through the given (y, z) section
    // points (v, order vOrder); row i at x = 10 i, every row the same section.
    static int AddPrism(int rows, const double (*section)[2], int columns, int uOrder, int vOrder) {
        TControlRowArray net;
        SizeControlRowArray(net, rows - 1, columns - 1);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                TControlPoint& p = NetPoint(net, i, j);
                InitControlPoint(p);
                p.x = 10.0 * i;
                p.y = section[j][0];
                p.z = section[j][1];
            }
        }
        return wigley::AddNetSurface(net, TNetShape{rows - 1, columns - 1, uOrder, vOrder, false},
                                     surface_type::bSpline);
    }
    static const TFeatureLineRecord& Record(int s, int k) {
        return GetSurface(s)->featureLineRecords.At(k);
    }
};

TEST_F(SurfaceEdges, EdgesAndCornersOfTheControlNet) {
    const double section[4][2] = {{5, 0}, {5, 1}, {4, 2}, {0, 3}};
    const int s = AddPrism(3, section, 4, 3, 3); // rows 0..2, columns 0..3
    struct Case {
        const char* name;
        int row, column;
        int rowEdge, columnEdge, corner;
    };
    const Case cases[] = {{"first row, last column", 0, 3, 1, 0, 0},
                          {"last row, last column", 2, 3, 2, 0, 1},
                          {"last row, first column", 2, 0, 2, 3, 2},
                          {"first row, first column", 0, 0, 1, 3, 3},
                          {"inside", 1, 2, 4, 4, -1},
                          {"first row inside", 0, 1, 1, 4, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int edge = -1;
        EXPECT_EQ(EdgeOfRow(s, c.row, 0, &edge), c.rowEdge != 4 ? 1 : 0);
        EXPECT_EQ(edge, c.rowEdge);
        EXPECT_EQ(EdgeOfColumn(s, 0, c.column, &edge), c.columnEdge != 4 ? 1 : 0);
        EXPECT_EQ(edge, c.columnEdge);
        EXPECT_EQ(IsOnSurfaceEdge(s, c.row, c.column), c.rowEdge != 4 || c.columnEdge != 4);
        int corner = -1;
        EXPECT_EQ(GetControlNetCorner(s, c.row, c.column, &corner), c.corner >= 0 ? 1 : 0);
        if (c.corner >= 0) {
            EXPECT_EQ(corner, c.corner);
        }
    }
    // Coincidence within 0.0005 in each coordinate.
    SurfaceNetPoint(*GetSurface(s), 1, 1) = SurfaceNetPoint(*GetSurface(s), 1, 2);
    SurfaceNetPoint(*GetSurface(s), 1, 1).z += 0.0004;
    EXPECT_EQ(ControlPointsCoincide(s, 1, 1, 1, 2), 1);
    SurfaceNetPoint(*GetSurface(s), 1, 1).z += 0.0002;
    EXPECT_EQ(ControlPointsCoincide(s, 1, 1, 1, 2), 0);
    EXPECT_EQ(ControlPointsCoincide(s, 1, 1, 7, 2), 0);
}

TEST_F(SurfaceEdges, KnuckledOrderTwoNetGivesItsChineAsAFeatureLine) {
    // A hard-chine prism: deck edge (5, 0), chine (5, 3), keel (0, 6); order 2 across, so the
    // chine column 1 is a crease at its knot v = 1/2.
    const double section[3][2] = {{5, 0}, {5, 3}, {0, 6}};
    const int s = AddPrism(4, section, 3, 3, 2);
    ASSERT_EQ(ComputeFeatureLines(s), 1);
    const TSurface& surface = *GetSurface(s);
    ASSERT_EQ(surface.featureLineCount, 1);
    const TFeatureLineRecord& r = Record(s, 1);
    using namespace feature_line;
    const int n = SurfaceMeshResolution();
    EXPECT_NEAR(r.values[vStart], 0.5, kKnotTolerance);
    EXPECT_EQ(r.values[vStart], r.values[vEnd]);
    // The whole chine, from the first row's x to the last row's.
    EXPECT_EQ(r.values[uStart], 0.0);
    EXPECT_EQ(r.values[uEnd], 1.0);
    EXPECT_FLOAT_EQ(r.values[xStart], 0.0f);
    EXPECT_FLOAT_EQ(r.values[xEnd], 30.0f);
    // The mesh column of the chine carries knuckleV, and it is the crease (5, 3).
    const int c = static_cast<int>(std::lround(r.values[vStart] * n));
    for (int i = 0; i <= n; ++i) {
        const TCurvePoint& p = MeshPoint(surface, i, c);
        EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::knuckleV)) << i;
        EXPECT_NEAR(p.y, 5.0, 1e-5);
        EXPECT_NEAR(p.z, 3.0, 1e-5);
        EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, i, c - 1), curve_flag::knuckleV));
        EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, i, c), curve_flag::knuckleU));
    }
}

TEST_F(SurfaceEdges, FeatureLineTableGrowsWithTheNet) {
    // 41 columns of order 2: a line at every interior column v = d / 40, 39 of them.
    double section[41][2];
    for (int j = 0; j <= 40; ++j) {
        section[j][0] = 5.0 * std::cos(j * M_PI / 80.0);
        section[j][1] = 5.0 * std::sin(j * M_PI / 80.0);
    }
    const int s = AddPrism(3, section, 41, 3, 2);
    SetSurfacePrecision(4); // 64 mesh columns, so that the knots 1/40 apart get own columns
    ASSERT_EQ(ComputeFeatureLines(s), 1);
    const TSurface& surface = *GetSurface(s);
    ASSERT_EQ(surface.featureLineCount, 39);
    EXPECT_GE(surface.featureLines.Count(), 39);
    for (int d = 1; d <= 39; ++d) {
        SCOPED_TRACE(d);
        EXPECT_NEAR(Record(s, d).values[feature_line::vStart], d / 40.0, kKnotTolerance);
    }
    // A coarser net again: the count follows it.
    SetControlNetSize(*GetSurface(s), 2, 4);
    ASSERT_EQ(ComputeFeatureLines(s), 1);
    EXPECT_EQ(GetSurface(s)->featureLineCount, 3);
}

TEST_F(SurfaceEdges, CubicNetWithThreeCoincidentColumnsKnucklesAtTheKnot) {
    // Columns 2, 3 and 4 of eight share their points. With order 4 on knots 0,0,0,0,1..4,5,5,5,5
    // (L = 7 - 4 + 2 = 5), N2 + N3 + N4 = 1 at the knot U = 2 where only they are non-zero:
    // v = 2 / 5.
    const double section[8][2] = {{5, 0},   {5, 1}, {4.5, 2}, {4.5, 2},
                                  {4.5, 2}, {3, 4}, {1, 5},   {0, 6}};
    const int s = AddPrism(4, section, 8, 4, 4);
    ASSERT_EQ(ComputeFeatureLines(s), 1);
    ASSERT_EQ(GetSurface(s)->featureLineCount, 1);
    EXPECT_NEAR(Record(s, 1).values[feature_line::vStart], 0.4, kKnotTolerance);
}

TEST_F(SurfaceEdges, CollapsedEdgeRowQualifiesOnlyWithTheRowsNextToIt) {
    // Order 3 across; columns 1 and 2 coincide in no row but row 0, whose points are one point
    // (a pointed end). Row 0 alone makes no knuckle.
    const double section[4][2] = {{5, 0}, {5, 2}, {4, 3}, {0, 6}};
    const int s = AddPrism(3, section, 4, 3, 3);
    TSurface& surface = *GetSurface(s);
    for (int j = 0; j <= surface.maxCol; ++j) {
        SurfaceNetPoint(surface, 0, j) = SurfaceNetPoint(surface, 0, 0);
    }
    ASSERT_EQ(ComputeFeatureLines(s), 1);
    EXPECT_EQ(surface.featureLineCount, 0);
    // With columns 1 and 2 coinciding in row 1 too, the collapsed row takes part.
    SurfaceNetPoint(surface, 1, 2) = SurfaceNetPoint(surface, 1, 1);
    ASSERT_EQ(ComputeFeatureLines(s), 1);
    EXPECT_EQ(surface.featureLineCount, 1);
}

TEST_F(SurfaceEdges, EdgeCurvesFollowTheHullBoundary) {
    const wigley::THull h;
    TControlRowArray net;
    const int s = wigley::AddNetSurface(net, wigley::BuildNet4(h, &net), surface_type::bSpline);
    ASSERT_GT(s, 0);
    TSurface& surface = *GetSurface(s);
    ASSERT_EQ(surface.edgesDirty, 1);
    UpdateSurfaceEdges(s);
    EXPECT_EQ(surface.edgesDirty, 0);
    const int n = SurfaceMeshResolution();
    // Edge 1 is u = 0 (the stern, x = -L/2, y = 0); edge 3 is v = 0 (the deck edge, z = 0).
    const TCurve& stern = CurveAtPosition(surface.edges, 1);
    const TCurve& deck = CurveAtPosition(surface.edges, 3);
    ASSERT_EQ(stern.count, n + 1);
    ASSERT_EQ(deck.count, n + 1);
    EXPECT_EQ(deck.kind, 6);
    for (int k = 1; k <= n + 1; ++k) {
        EXPECT_NEAR(CurvePointAt(stern, k).x, -h.length / 2.0, 1e-5);
        EXPECT_NEAR(CurvePointAt(stern, k).y, 0.0, 1e-6);
        const double u = CurveParamAt(deck, k).u;
        EXPECT_NEAR(CurvePointAt(deck, k).y, h.Point(u, 0.0).y, 2e-5);
        EXPECT_EQ(CurvePointAt(deck, k).z, 0.0f);
    }
    // An exact edge carries its curvature: the deck line y = (B/2)(1 - (2x/L)^2) has
    // curvature |y''| / (1 + y'^2)^1.5 with y' = -4Bx/L^2, y'' = -4B/L^2.
    TCurve exact;
    exact.flags = 1;
    TraceSurfaceEdge(s, 3, exact);
    EXPECT_EQ(exact.flags & 1, 1);
    ASSERT_TRUE(exact.withSecondary);
    const int mid = n / 4 + 1; // u = 1/4
    const double x = CurvePointAt(exact, mid).x;
    const double y1 = -4.0 * h.beam * x / (h.length * h.length);
    const double kappa = 4.0 * h.beam / (h.length * h.length) / std::pow(1.0 + y1 * y1, 1.5);
    EXPECT_NEAR(std::fabs(CurvePointAt(exact, mid).w), kappa * kDesignSize, 1e-6);
}

TEST_F(SurfaceEdges, StringerFollowsItsParameterLineAndCrossesAStation) {
    const wigley::THull h;
    TControlRowArray net;
    const int s = wigley::AddNetSurface(net, wigley::BuildNet4(h, &net), surface_type::bSpline);
    TRowPairRecord d;
    d.lastIndex = 1;
    d.order = 2;
    d.paramRow.SetCount(2);
    d.secondRow.SetCount(2);
    d.values.SetCount(2);
    InitControlPoint(d.paramRow.At(1));
    InitControlPoint(d.paramRow.At(2));
    d.paramRow.At(1).x = 0.2; // (u, v) from (0.2, 0.5) to (0.8, 0.5)
    d.paramRow.At(1).y = 0.5;
    d.paramRow.At(2).x = 0.8;
    d.paramRow.At(2).y = 0.5;
    InsertStringer(s, d, 0);
    ASSERT_EQ(GetSurface(s)->stringerCount, 1);
    PlanarPoint first, second;
    const PlanarPoint mid = StringerParamPoint(s, 1, 0.5, &first, &second);
    EXPECT_NEAR(mid.x, 0.5, 1e-12);
    EXPECT_NEAR(mid.y, 0.5, 1e-12);
    EXPECT_NEAR(first.x, 0.6, 1e-12); // du/ds of the straight stringer
    EXPECT_NEAR(second.x, 0.0, 1e-12);

    TCurve& curve = SurfaceCurveSlot(GetSurface(s)->stringers, 1);
    ComputeStringerCurve(s, 1, curve);
    const int n = SurfaceMeshResolution();
    ASSERT_EQ(curve.count, n + 1);
    for (int i = 1; i <= curve.count; ++i) {
        const double u = 0.2 + 0.6 * (i - 1) / n;
        const Point3D e = h.Point(u, 0.5);
        EXPECT_NEAR(CurvePointAt(curve, i).x, e.x, 1e-4);
        EXPECT_NEAR(CurvePointAt(curve, i).y, e.y, 1e-5);
        EXPECT_NEAR(CurvePointAt(curve, i).z, e.z, 1e-5);
    }
    TCurvePoint point = MakeCutTemplate(0, 10.0);
    TCurvePoint label;
    ASSERT_EQ(CrossStringerWithCut(s, 1, &point, &label, 0), 1);
    EXPECT_NEAR(point.x, 10.0, 1e-5);
    EXPECT_NEAR(point.y, wigley::THull{}.Point(0.6, 0.5).y, 1e-4); // x = 10 is u = 0.6
    EXPECT_NEAR(CurvePointDistance(point, label), 0.1, 1e-6);
    TCurvePoint beyond = MakeCutTemplate(0, 45.0); // past the stringer's end at x = 30
    EXPECT_EQ(CrossStringerWithCut(s, 1, &beyond, &label, 0), 0);

    // A stringer whose last index is 0 is the point (0, 0) for every s.
    d.lastIndex = 0;
    SetStringer(s, 1, d);
    const PlanarPoint none = StringerParamPoint(s, 1, 0.7, &first, &second);
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);
    EXPECT_EQ(first.x, 0.0);
}

} // namespace
