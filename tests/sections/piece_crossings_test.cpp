/*
 * Tests how section pieces are cut against each other, from the crossing of two segments up to the
 * overlap of two whole curves. Most tests fill the shared piece list with NewSectionPiece, which
 * numbers pieces from 1 in the order added, and read the changed pieces back through SectionPiece.
 * BuildTouchLists turns points shared by two pieces into touch records, so it runs after the
 * pieces are in place and before those records are read.
 */
#include "sections/piece_crossings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "tests/sections/section_fixture.h"

namespace {

using PieceCrossings = SectionFixture;

struct SegmentCase {
    const char* name;
    double y1, z1, y2, z2, y3, z3, y4, z4;
    bool crosses;
    double y, z;
};
// Axis-parallel segments have empty boxes and are still tested.
const SegmentCase kSegmentCases[] = {
    {"vertical across flat", 1, -1, 1, 1, 0, 0, 2, 0, true, 1, 0},
    {"diagonals", 0, 0, 2, 2, 0, 2, 2, 0, true, 1, 1},
    {"meeting at an end", 0, 0, 1, 1, 1, 1, 2, 0, true, 1, 1},
    {"parallel", 0, 0, 1, 0, 0, 1, 1, 1, false, 0, 0},
    {"apart", 0, 0, 1, 1, 2, 0, 3, -1, false, 0, 0},
    {"would cross beyond the end", 0, 0, 1, 0, 2, -1, 2, 1, false, 0, 0},
};

TEST(SegmentIntersection2D, CrossingsOfSegmentPairs) {
    for (const SegmentCase& c : kSegmentCases) {
        SCOPED_TRACE(c.name);
        double y = 0, z = 0, t = 0, s = 0;
        ASSERT_EQ(
            SegmentIntersection2D(c.y1, c.z1, c.y2, c.z2, c.y3, c.z3, c.y4, c.z4, &y, &z, &t, &s),
            c.crosses);
        if (c.crosses) {
            EXPECT_NEAR(y, c.y, 1e-12);
            EXPECT_NEAR(z, c.z, 1e-12);
            // t and s are fractions along the first and second segment, so both must lead to the
            // same y. For the diagonals t = s = 0.5 gives 0 + 0.5 * 2 = 1 on either side.
            EXPECT_NEAR(c.y1 + t * (c.y2 - c.y1), c.y3 + s * (c.y4 - c.y3), 1e-12);
        }
    }
}

TEST_F(PieceCrossings, CrossingPointsAreInsertedIntoBothPieces) {
    // A vertical side crossing a flat bottom and a crossing exactly at an existing point.
    NewSectionPiece(Polyline({{0, 0}, {4, 0}}), 0);
    NewSectionPiece(Polyline({{1, -1}, {1, 1}}), 0);
    NewSectionPiece(Polyline({{3, -1}, {3, 0}, {3, 1}}), 0);
    EXPECT_EQ(InsertPieceCrossings(), 1);
    const TCurve& bottom = SectionPiece(1);
    // The flat bottom grows from 2 points to 4, taking (1, 0) from piece 2 and (3, 0) from piece 3
    // in their order along the line.
    ASSERT_EQ(bottom.count, 4);
    EXPECT_FLOAT_EQ(CurvePointAt(bottom, 2).y, 1.0f);
    EXPECT_FLOAT_EQ(CurvePointAt(bottom, 3).y, 3.0f);
    ASSERT_EQ(SectionPiece(2).count, 3);
    EXPECT_FLOAT_EQ(CurvePointAt(SectionPiece(2), 2).z, 0.0f);
    EXPECT_EQ(SectionPiece(3).count, 3); // the crossing was its own point 2
    BuildTouchLists();
    EXPECT_EQ(PieceIndex(1).touchCount, 2);
    EXPECT_EQ(PieceIndex(3).touchCount, 1);
    EXPECT_EQ(PieceIndex(3).touchPoint[0], 2);
    EXPECT_EQ(PieceIndex(3).touchPartner[0], 1);
}

// The three pieces form a ring in which each starts where the one before ends. A shared end is no
// touch, so all three lists stay empty.
TEST_F(PieceCrossings, EndPointsNeverTouch) {
    NewSectionPiece(Polyline({{0, 0}, {1, 1}, {2, 0}}), 0);
    NewSectionPiece(Polyline({{2, 0}, {3, 1}, {4, 0}}), 0);
    NewSectionPiece(Polyline({{4, 0}, {2, -2}, {0, 0}}), 0);
    BuildTouchLists();
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(PieceIndex(k).touchCount, 0);
    }
}

TEST_F(PieceCrossings, TouchListsKeepTheFirstTen) {
    // b runs through the 14 interior points of a zig-zag a, with ends of its own.
    TCurve a = Polyline({});
    TCurve b = Polyline({{-1, 5}});
    for (int i = 0; i <= 15; ++i) {
        TCurvePoint p;
        MakeCurvePoint(&p, 0, i, i % 2);
        AppendCurvePointValue(p, a);
        AppendCurvePointValue(p, b);
    }
    TCurvePoint end;
    AppendCurvePointValue(MakeCurvePoint(&end, 0, 16, 5), b);
    NewSectionPiece(a, 0);
    NewSectionPiece(b, 0);
    BuildTouchLists();
    const PieceIndexRecord& r = PieceIndex(1);
    ASSERT_EQ(r.touchCount, kMaxPieceTouches);
    // Point 1 of a also lies on b but is an end of a, so the entries begin at point 2. Ten entries
    // reach point 11, and the touches at 12..15 are dropped.
    for (int m = 0; m < kMaxPieceTouches; ++m) {
        EXPECT_EQ(r.touchPoint[m], m + 2);
        EXPECT_EQ(r.touchPartner[m], 2);
    }
}

// Two circles of radius 1 whose centres lie d = 1.2 apart overlap in a lens of area
// 2 r^2 acos(d / 2r) - (d / 2) sqrt(4 r^2 - d^2).
TEST_F(PieceCrossings, UniteSectionCurvesKeepsTheLens) {
    const double d = 1.2;
    const double lens = 2.0 * std::acos(d / 2.0) - d / 2.0 * std::sqrt(4.0 - d * d);
    // The angle moves each circle's first point. At 0 the first circle starts inside the lens at
    // (1, 0); at pi the second one does, at (0.2, 0). The kept arc then runs across a curve's
    // start.
    for (double start : {0.0, 0.3, std::numbers::pi}) {
        SCOPED_TRACE(start);
        TCurve result;
        UniteSectionCurves(result, Circle(0, 0, 1, 360, start), Circle(d, 0, 1, 360, -start));
        EXPECT_EQ(SectionPieceCount(), 0);
        EXPECT_EQ(SectionEngine().cutStatus, 1);
        ASSERT_GT(result.count, 10);
        EXPECT_TRUE(IsCurveClosed(result));
        EXPECT_NEAR(SignedSectionArea(result), lens, 1e-3);
        for (int i = 1; i <= result.count; ++i) {
            const TCurvePoint& p = CurvePointAt(result, i);
            EXPECT_LE(std::hypot(p.y, p.z), 1.0 + 1e-5);
            EXPECT_LE(std::hypot(p.y - d, p.z), 1.0 + 1e-5);
        }
    }
}

// A piece crossed once keeps only an end stretch of at most a fifth of its length; crossed
// once in its middle it stays whole.
TEST_F(PieceCrossings, SingleTouchKeepsTheShortEndStretch) {
    NewSectionPiece(Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {10, 0}}), 0);
    NewSectionPiece(Polyline({{1, -1}, {1, 0}, {1, 1}}), 0);
    BuildTouchLists();
    ASSERT_EQ(PieceIndex(1).touchCount, 1);
    // The piece is 10 long, so a kept end stretch may measure at most 2. The touch at y = 1 leaves
    // a stretch of 1, and points 1..2 remain.
    EXPECT_EQ(CutAtSingleTouch(1, 2), 1);
    EXPECT_EQ(SectionPiece(1).count, 2);
    EXPECT_FLOAT_EQ(CurvePointAt(SectionPiece(1), 2).y, 1.0f);

    DeleteSectionPiece(1);
    DeleteSectionPiece(1);
    NewSectionPiece(Polyline({{0, 0}, {5, 0}, {10, 0}}), 0);
    NewSectionPiece(Polyline({{5, -1}, {5, 0}, {5, 1}}), 0);
    BuildTouchLists();
    EXPECT_EQ(CutAtSingleTouch(1, 2), 0);
    EXPECT_EQ(SectionPiece(1).count, 3);
}

TEST_F(PieceCrossings, ExtractBetweenWithoutAFreeSlotKeepsThePieceWhole) {
    const TCurve line = Polyline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
    EXPECT_DEATH(ExtractBetween(0, 1, 1),
                 "SectionPiece: check failed: .*a section piece is 1..100");
    NewSectionPiece(line, 0);
    // A first point after the last one means running over the piece's end and on from its
    // beginning: 4..5 stays in piece 1, and 1..2 needs a slot of its own.
    ExtractBetween(1, 4, 2);
    ASSERT_EQ(SectionPieceCount(), 2);
    EXPECT_EQ(SectionPiece(1).count, 2); // points 4..5
    EXPECT_EQ(SectionPiece(2).count, 2); // points 1..2
    while (SectionPieceCount() < kMaxSectionPieces) {
        NewSectionPiece(line, 0);
    }
    // With all 100 slots taken the second stretch has nowhere to go, so piece 3 keeps its 5 points
    // and cutStatus becomes 0.
    ExtractBetween(3, 4, 2);
    EXPECT_EQ(SectionPiece(3).count, 5);
    EXPECT_EQ(SectionEngine().cutStatus, 0);
    EXPECT_NEAR(PieceLength(3, 4, 2), 2.0, 1e-12); // 4..5 and 1..2
    EXPECT_EQ(PieceLength(3, 6, 1), 0.0);
}

} // namespace
