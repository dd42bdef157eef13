// Trim curves, crossings and pieces of the unit square with intersection curves of exact (u, v):
// the bare square, curves near and short of the border, merged crossings, pruning and pen-ups.
#include "trimming/trim_pieces.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "geometry/curve_ops.h"
#include "tests/trimming/trim_topology_fixture.h"

namespace {

class TrimPieces : public TrimTopologyFixture {
protected:
    // True when some piece has a point with u within 1e-6 of `u` and v in (vMin, vMax).
    bool PieceReaches(double u, double vMin, double vMax) {
        for (int i = 1; i <= Trim().pieces.count; ++i) {
            TTrimCurve& g = Trim().pieces.At(i).geometry;
            for (int k = 1; k <= g.count; ++k) {
                const TParamPair& p = TrimCurveParamAt(g, k);
                if (std::fabs(p.u - u) < 1e-6 && p.v > vMin && p.v < vMax) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(TrimPieces, BareSquareHasItsEdgesCrossingAtTheCorners) {
    EXPECT_EQ(Build(), 0);
    TSurfaceTrim& trim = Trim();
    ASSERT_EQ(trim.trimCurves.count, 4);
    for (int e = 1; e <= 4; ++e) {
        EXPECT_EQ(trim.trimCurves.At(e).surfaceId, -e);
        EXPECT_EQ(trim.trimCurves.At(e).viewStamp, -1);
        EXPECT_EQ(TrimCurvePointAt(trim.trimCurves.At(e), 1).w, 1.0f); // one group
    }
    ASSERT_EQ(trim.crossingPoints.count, 4);
    for (int p = 1; p <= 4; ++p) {
        const TCrossingPoint& c = trim.crossingPoints.At(p);
        EXPECT_TRUE((c.u == 0.0 || c.u == 1.0) && (c.v == 0.0 || c.v == 1.0)) << p;
    }
    EXPECT_EQ(trim.curveCrossings.count, 8);
    EXPECT_EQ(HighestCrossedCurve(trim), 4);
    ASSERT_EQ(trim.pieces.count, 4);
    for (int i = 1; i <= 4; ++i) {
        const TTrimPiece& p = trim.pieces.At(i);
        EXPECT_EQ(CrossingCount(trim, i), 2);
        EXPECT_EQ(p.group, 1);
        EXPECT_EQ(p.geometry.count, SurfaceMeshResolution() + 1);
        EXPECT_NE(p.startPoint, p.endPoint);
    }
    // Edge 3 (v = 0) runs along +u: it leaves at 0 degrees and its end looks back at 180.
    EXPECT_FLOAT_EQ(trim.pieces.At(4).startAngle, 0.0f);
    EXPECT_FLOAT_EQ(trim.pieces.At(4).endAngle, 180.0f);
    EXPECT_EQ(HighestPiecePoint(trim.pieces), 4);
}

TEST_F(TrimPieces, CurvesNearAndShortOfTheBorder) {
    struct Case {
        const char* name;
        UVList curve;
        int trimCurves, crossingPoints, faces;
    };
    const Case cases[] = {
        {"within 0.0001 of the border: ignored", {{0.2, 0.00005}, {0.8, 0.00005}}, 4, 4, 1},
        {"ends 0.015 short: extended to the edges",
         {{0.3, 0.015}, {0.3, 0.1}, {0.3, 0.9}, {0.3, 0.985}},
         5,
         6,
         2},
        {"end 0.03 short: loose", {{0.3, 0.03}, {0.3, 0.1}, {0.3, 1.0}}, 5, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GetSurface(square)->intersectionCount = 0;
        GetSurface(square)->intersections.SetSize(0);
        AddCurve(c.curve);
        Build();
        EXPECT_EQ(Trim().trimCurves.count, c.trimCurves);
        EXPECT_EQ(Trim().crossingPoints.count, c.crossingPoints);
        EXPECT_EQ(FaceCount(), c.faces);
    }
    // The extended curve now starts on the border, its 3-D point moved with it.
    AddCurve({{0.6, 0.015}, {0.6, 0.1}, {0.6, 0.5}});
    Build();
    TTrimCurve& extended = Trim().trimCurves.At(6);
    EXPECT_FLOAT_EQ(TrimCurveParamAt(extended, 1).v, 0.0f);
    EXPECT_NEAR(TrimCurvePointAt(extended, 1).y, 0.0, 1e-6);
    // The loose end of the 0.03 curve is reached by no piece.
    EXPECT_FALSE(PieceReaches(0.3, 0.01, 0.99));
}

TEST_F(TrimPieces, CrossingPointsCloserThanAMillionthMerge) {
    AddCurve({{0.5, 0.0}, {0.4, 0.5}, {0.3, 1.0}});
    AddCurve({{0.5 + 5e-7, 0.0}, {0.6, 0.5}, {0.7, 1.0}});
    EXPECT_EQ(Build(), 0);
    // Four corners, the common start and the two ends on v = 1.
    EXPECT_EQ(Trim().crossingPoints.count, 7);
    EXPECT_EQ(FaceCount(), 3);
}

// A curve across the square carries three short cross curves with loose ends; the first piece
// past the last cross curve dangles, and once it is gone the next one does.
TEST_F(TrimPieces, DanglingPiecesArePrunedUntilNoneIsLeft) {
    AddCurve({{0.0, 0.3}, {0.25, 0.3}, {1.0, 0.3}});
    AddCurve({{0.5, 0.2}, {0.5, 0.8}});
    AddCurve({{0.4, 0.5}, {0.6, 0.5}});
    AddCurve({{0.4, 0.7}, {0.6, 0.7}});
    EXPECT_EQ(Build(), 0);
    EXPECT_FALSE(PieceReaches(0.5, 0.31, 0.99)); // nothing of the curve along u = 0.5 is left
    EXPECT_EQ(Trim().pieces.count, 8);           // six edge pieces and the two halves of v = 0.3
    for (int i = 1; i <= Trim().pieces.count; ++i) {
        EXPECT_GT(Trim().pieces.At(i).geometry.count, 1);
    }
    EXPECT_EQ(FaceCount(), 2);
}

// Two curves crossing at a point of both: every piece ends on its crossing points, none runs on
// past them along its curve.
TEST_F(TrimPieces, PiecesEndOnTheirCrossingPoints) {
    AddCurve({{0.0, 0.5}, {0.25, 0.5}, {0.5, 0.5}, {0.75, 0.5}, {1.0, 0.5}});
    AddCurve({{0.5, 0.0}, {0.5, 0.5}, {0.5, 1.0}});
    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(FaceCount(), 4);
    for (int i = 1; i <= Trim().pieces.count; ++i) {
        SCOPED_TRACE(i);
        TTrimPiece& piece = Trim().pieces.At(i);
        const TCrossingPoint& a = Trim().crossingPoints.At(piece.startPoint);
        const TCrossingPoint& b = Trim().crossingPoints.At(piece.endPoint);
        TTrimCurve& g = piece.geometry;
        EXPECT_NEAR(TrimCurveParamAt(g, 1).u, a.u, 1e-6);
        EXPECT_NEAR(TrimCurveParamAt(g, 1).v, a.v, 1e-6);
        EXPECT_NEAR(TrimCurveParamAt(g, g.count).u, b.u, 1e-6);
        EXPECT_NEAR(TrimCurveParamAt(g, g.count).v, b.v, 1e-6);
        // The end angle looks back along the piece's own last segment.
        const TParamPair& p = TrimCurveParamAt(g, g.count - 1);
        const TParamPair& q = TrimCurveParamAt(g, g.count);
        EXPECT_NEAR(piece.endAngle, DirectionAngle(q.u, q.v, p.u, p.v), 1e-3);
    }
}

TEST_F(TrimPieces, TwoPenUpPointsMakeThreeTrimCurves) {
    AddCurve({{0.1, 0.2}, {0.2, 0.3}, {0.3, 0.4}, {0.4, 0.5}, {0.5, 0.6}, {0.6, 0.7}}, {3, 5});
    int limits = -1;
    EXPECT_EQ(BuildTrimCurves(Trim().trimCurves, Trim().owner, &limits), 0);
    EXPECT_EQ(limits, 0);
    ASSERT_EQ(Trim().trimCurves.count, 7);
    EXPECT_EQ(Trim().trimCurves.At(5).count, 2);
    EXPECT_EQ(Trim().trimCurves.At(6).count, 2);
    EXPECT_EQ(Trim().trimCurves.At(7).count, 2);
    EXPECT_FLOAT_EQ(TrimCurveParamAt(Trim().trimCurves.At(6), 1).u, 0.3f);
    EXPECT_EQ(Trim().trimCurves.At(6).surfaceId, 2);
}

// A wall y = 0.5 is surface 2: its stored curve stands while intersections are displayed and
// nothing is dirty, and is recomputed when they are not displayed.
TEST_F(TrimPieces, IntersectionsAreRecomputedOnlyWhenStaleOrNotDisplayed) {
    const int wall = AddQuad({-1, 0.5, -1}, {2, 0.5, -1}, {-1, 0.5, 1}, {2, 0.5, 1});
    GetSurface(wall)->intersectionsDirty = 0;
    GetSurface(square)->intersectionsDirty = 0;
    AddCurve({{0.0, 0.2}, {0.5, 0.3}, {1.0, 0.2}});
    EXPECT_EQ(IntersectWithAllSurfaces(Trim()), 0);
    ASSERT_EQ(GetSurface(square)->intersectionCount, 1);
    EXPECT_FLOAT_EQ(CurveParamAt(GetSurface(square)->intersections.At(1), 1).v, 0.2f);

    DisplaySwitches().ShowIntersections = 0;
    EXPECT_EQ(IntersectWithAllSurfaces(Trim()), 0);
    ASSERT_EQ(GetSurface(square)->intersectionCount, 1);
    const TCurve& real = GetSurface(square)->intersections.At(1);
    for (int i = 1; i <= real.count; ++i) {
        EXPECT_NEAR(CurveParamAt(real, i).v, 0.5, 1e-6);
    }
    EXPECT_EQ(GetSurface(square)->intersectionsDirty, 0);
}

TEST_F(TrimPieces, UnknownOwnerOrNoMemoryLeavesTheListEmpty) {
    Build();
    EXPECT_EQ(BuildTrimCurves(Trim().trimCurves, 0, nullptr), kTrimNoOwner);
    EXPECT_EQ(Trim().trimCurves.count, 0);
    Trim().trimCurves.Release();
    TDynArray<TTrimCurve>::FailNextAllocation();
    EXPECT_EQ(BuildTrimCurves(Trim().trimCurves, Trim().owner, nullptr), kTrimNoMemory);
    EXPECT_EQ(Trim().trimCurves.count, 0);
}

TEST(SegmentCrossing, CrossesWithinTheSlackAndNeverWhenParallel) {
    struct Case {
        const char* name;
        TParamPair p1, p2, q1, q2;
        int crosses;
        double t1, t2;
    };
    const Case cases[] = {
        {"cross", {0, 0}, {1, 1}, {0, 1}, {1, 0}, 1, 0.5, 0.5},
        {"meets at the end", {0, 0}, {1, 0}, {1, -1}, {1, 1}, 1, 1.0, 0.5},
        {"short of it", {0, 0}, {0.9f, 0}, {1, -1}, {1, 1}, 0, 0, 0},
        {"parallel", {0, 0}, {1, 0}, {0, 0}, {1, 0}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double t1 = -1, t2 = -1, u = 0, v = 0;
        EXPECT_EQ(SegmentCrossing(c.p1, c.p2, c.q1, c.q2, true, &t1, &t2, &u, &v), c.crosses);
        if (c.crosses != 0) {
            EXPECT_NEAR(t1, c.t1, 1e-7);
            EXPECT_NEAR(t2, c.t2, 1e-7);
            EXPECT_NEAR(u, c.p1.u + c.t1 * (c.p2.u - c.p1.u), 1e-7);
        }
    }
}

} // namespace
