// Boundary loops of the unit square with intersection curves of exact (u, v): outer loops,
// faces, holes, the face of a point, boundary crossings, a full loop list and a star of six
// curves; end to end on the Wigley hull cut by a plate.
#include "trimming/boundary_loops.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "tests/trimming/trim_topology_fixture.h"
#include "trimming/surface_intersection.h"

namespace {

class BoundaryLoops : public TrimTopologyFixture {
protected:
    std::vector<int> PiecesOf(int loop) {
        const TTrimLoop& l = Loops().loops.At(loop);
        std::vector<int> pieces;
        for (int k = 0; k < l.pieceCount; ++k) {
            pieces.push_back(Loops().loopIndex.At(l.firstPiece + k));
        }
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
    // Two vertical curves at u = 0.3 and u = 0.6: faces left, middle and right of them.
    void AddTwoWalls() {
        AddCurve({{0.3, 0.0}, {0.3, 0.5}, {0.3, 1.0}});
        AddCurve({{0.6, 0.0}, {0.6, 0.5}, {0.6, 1.0}});
    }
};

TEST_F(BoundaryLoops, BareSquareHasOneOuterLoopAndOneFaceOfTheSamePieces) {
    EXPECT_EQ(Build(), 0);
    ASSERT_EQ(Loops().loops.count, 2);
    const TTrimLoop& outer = Loops().loops.At(1);
    const TTrimLoop& face = Loops().loops.At(2);
    EXPECT_EQ(outer.numberInGroup, 1);
    EXPECT_EQ(outer.visible, 0);
    EXPECT_EQ(face.numberInGroup, 2);
    EXPECT_EQ(face.visible, 1);
    EXPECT_EQ(outer.group, face.group);
    EXPECT_EQ(PiecesOf(1), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(PiecesOf(2), PiecesOf(1));
    for (int i = 1; i <= Trim().pieces.count; ++i) {
        EXPECT_EQ(Trim().pieces.At(i).useCount, 0) << i;
    }
    EXPECT_EQ(Loops().paths.items.Count(), 0);
    // A point on the border is moved inside before the test.
    EXPECT_EQ(LocateLoop(Loops(), 1.0, 0.5), 2);
    EXPECT_EQ(LocateLoop(Loops(), 0.0, 0.0), 2);
    EXPECT_EQ(LocateLoop(Loops(), 0.5, 0.5), 2);
    const TRange2D box = LoopBox(Loops(), 2);
    EXPECT_EQ(box.min1, 0.0);
    EXPECT_EQ(box.max2, 1.0);
}

TEST_F(BoundaryLoops, CurveAcrossTheSquareGivesAFaceOnEachSide) {
    AddCurve({{0.0, 0.4}, {0.5, 0.45}, {1.0, 0.4}});
    EXPECT_EQ(Build(), 0);
    ASSERT_EQ(FaceCount(), 2);
    const int below = LocateLoop(Loops(), 0.5, 0.2);
    const int above = LocateLoop(Loops(), 0.5, 0.7);
    EXPECT_NE(below, 0);
    EXPECT_NE(above, 0);
    EXPECT_NE(below, above);
    EXPECT_LT(LoopBox(Loops(), below).max2, 0.46);
    EXPECT_GT(LoopBox(Loops(), above).min2, 0.39);
    // Their common boundary is the curve's one piece.
    Loops().paths.Clear();
    SharedBoundaryPieces(Loops(), above, below);
    ASSERT_EQ(Loops().paths.count, 1);
    EXPECT_EQ(Trim().pieces.At(Loops().paths.At(1)).geometry.count, 3);
}

TEST_F(BoundaryLoops, ClosedCurvesBecomeHolesOfTheFaceHoldingThem) {
    AddCircle(0.5, 0.5, 0.3);
    AddCircle(0.5, 0.5, 0.1);
    EXPECT_EQ(Build(), 0);
    // Each group: an outer loop and one face.
    ASSERT_EQ(Loops().loops.count, 6);
    std::vector<int> outer(4, 0), face(4, 0);
    for (int l = 1; l <= 6; ++l) {
        const TTrimLoop& loop = Loops().loops.At(l);
        (loop.numberInGroup == 1 ? outer : face)[loop.group] = l;
    }
    const int square = LocateLoop(Loops(), 0.05, 0.05);
    const int ring = LocateLoop(Loops(), 0.5, 0.25);
    const int centre = LocateLoop(Loops(), 0.5, 0.5);
    EXPECT_EQ(square, face[1]);
    EXPECT_NE(ring, 0);
    EXPECT_NE(centre, 0);
    EXPECT_NE(ring, square);
    EXPECT_NE(centre, ring);
    const int ringOuter = outer[Loops().loops.At(ring).group];
    const int centreOuter = outer[Loops().loops.At(centre).group];
    EXPECT_EQ(HoleListContains(Loops(), square, ringOuter), 1);
    EXPECT_EQ(HoleListContains(Loops(), square, centreOuter), 0); // listed only on the ring
    EXPECT_EQ(HoleListContains(Loops(), ring, centreOuter), 1);
    EXPECT_EQ(Loops().loops.At(square).holeCount, 1);
}

TEST_F(BoundaryLoops, NearestVisibilityCrossingAndBoundaryCrossing) {
    AddTwoWalls();
    EXPECT_EQ(Build(), 0);
    const int left = LocateLoop(Loops(), 0.1, 0.5);
    const int middle = LocateLoop(Loops(), 0.45, 0.5);
    const int right = LocateLoop(Loops(), 0.9, 0.5);
    ASSERT_EQ(std::set<int>({left, middle, right}).size(), 3u);
    Loops().loops.At(middle).visible = 0;

    struct Case {
        const char* name;
        double ua, ub, u, t;
    };
    const Case cases[] = {{"left to right", 0.1, 0.9, 0.3, 0.25},
                          {"right to left", 0.9, 0.1, 0.6, 0.375}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double u = 0, v = 0, t = 0;
        ASSERT_EQ(FindNearestVisibilityCrossing(Loops(), c.ua, 0.5, c.ub, 0.5, &u, &v, &t), 1);
        EXPECT_NEAR(u, c.u, 1e-6);
        EXPECT_NEAR(v, 0.5, 1e-6);
        EXPECT_NEAR(t, c.t, 1e-6);
    }
    double u = 0, v = 0, t = 0;
    EXPECT_EQ(FindNearestVisibilityCrossing(Loops(), 0.7, 0.2, 0.9, 0.8, &u, &v, &t), 0);
    EXPECT_EQ(t, 1.0);

    // Across the wall at u = 0.3: the 3-D point is where the line (0.1, 0.5, 0) + s (0.4, 0, 1)
    // comes closest to the wall's line x = 0.3, z = 0: s minimises (0.4 s - 0.2)^2 + s^2,
    // s = 0.16 / 2.32.
    Point3D point;
    ASSERT_EQ(FindBoundaryCrossing(Loops(), 0.1, 0.5, 0.5, 0.5, left, middle, {0.1, 0.5, 0},
                                   {0.5, 0.5, 1}, &u, &v, &t, &point),
              1);
    const double s = 0.16 / 2.32;
    EXPECT_NEAR(u, 0.3, 1e-6);
    EXPECT_NEAR(t, 0.5, 1e-6);
    EXPECT_NEAR(point.x, 0.1 + 0.4 * s, 1e-6);
    EXPECT_NEAR(point.y, 0.5, 1e-6);
    EXPECT_NEAR(point.z, s, 1e-6);
    // Between faces that share nothing the nearest visibility crossing answers.
    ASSERT_EQ(FindBoundaryCrossing(Loops(), 0.1, 0.5, 0.9, 0.5, left, right, {0, 0, 0}, {8, 0, 0},
                                   &u, &v, &t, &point),
              1);
    EXPECT_NEAR(t, 0.25, 1e-6);
    EXPECT_NEAR(point.x, 2.0, 1e-6);
}

TEST_F(BoundaryLoops, FullLoopListStopsLoopFormingAndKeepsTheLoopsFound) {
    AddTwoWalls();
    Loops().loops.limit = 3;
    EXPECT_EQ(Build(), trim_status::loopListFull);
    ASSERT_EQ(Loops().loops.count, 3);
    EXPECT_EQ(Loops().loops.At(1).numberInGroup, 1);
    EXPECT_EQ(Loops().loops.At(3).numberInGroup, 3);
}

// Twenty-one curves across the square cut its outer boundary into 44 pieces: no traced path
// can hold it, so the group gets no loops (rather than a loop that does not close) and the
// status says so.
TEST_F(BoundaryLoops, OuterBoundaryOfMoreThanFortyPiecesIsReported) {
    for (int k = 0; k < 21; ++k) {
        const double u = (k + 0.5) / 21.0;
        AddCurve({{u, 0.0}, {u, 0.5}, {u, 1.0}});
    }
    const int status = Build();
    EXPECT_NE(status & trim_status::pathLimit, 0);
    EXPECT_NE(status & trim_status::noOuterLoop, 0);
    EXPECT_EQ(Loops().loops.count, 0);
}

TEST_F(BoundaryLoops, SixCurvesThroughTheCentreFormTwelveFaces) {
    for (int k = 0; k < 6; ++k) {
        const double a = M_PI * k / 6.0;
        const double du = std::cos(a), dv = std::sin(a);
        // Out to the border in both directions.
        const double reach = 0.5 / std::max(std::fabs(du), std::fabs(dv));
        AddCurve({{0.5 - reach * du, 0.5 - reach * dv},
                  {0.5, 0.5},
                  {0.5 + reach * du, 0.5 + reach * dv}});
    }
    EXPECT_EQ(Build(), 0);
    EXPECT_EQ(FaceCount(), 12);
    std::set<int> faces;
    for (int k = 0; k < 12; ++k) {
        const double a = M_PI * (k + 0.5) / 6.0;
        faces.insert(LocateLoop(Loops(), 0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a)));
    }
    EXPECT_EQ(faces.size(), 12u);
    EXPECT_EQ(faces.count(0), 0u);
}

class BoundaryLoopsOnTheHull : public TrimmingFixture {};

TEST_F(BoundaryLoopsOnTheHull, PlateAtTwentySplitsTheHullIntoTwoFaces) {
    const int h = AddWigley();
    AddQuad({20, -1, -1}, {20, 8, -1}, {20, -1, 8}, {20, 8, 8});
    TSurfaceTrim& trim = *GetSurface(h)->trim;
    int status = IntersectWithAllSurfaces(trim); // intersections not displayed: recomputed
    EXPECT_EQ(BuildTrimCurves(trim.trimCurves, trim.owner), 0);
    status |= FindCrossings(trim);
    status |= BuildPieces(trim);
    status |= BuildLoops(trim.loopTable, trim.pieces);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(GetSurface(h)->intersectionsDirty, 0);
    ASSERT_EQ(trim.trimCurves.count, 5);
    int faces = 0;
    for (int l = 1; l <= trim.loopTable.loops.count; ++l) {
        faces += trim.loopTable.loops.At(l).numberInGroup != 1 ? 1 : 0;
    }
    EXPECT_EQ(faces, 2);
    const int aft = LocateLoop(trim.loopTable, 0.5, 0.5);  // x = 0
    const int fore = LocateLoop(trim.loopTable, 0.9, 0.5); // x = 40
    EXPECT_NE(aft, 0);
    EXPECT_NE(fore, 0);
    EXPECT_NE(aft, fore);
}

} // namespace
