#include "sections/section_pieces.h"

#include <gtest/gtest.h>

#include "tests/sections/section_fixture.h"

namespace {

using SectionPieces = SectionFixture;

TEST_F(SectionPieces, ListHoldsAtMostOneHundredPieces) {
    const TCurve line = Polyline({{0, 0}, {1, 1}});
    for (int k = 1; k <= kMaxSectionPieces; ++k) {
        ASSERT_EQ(NewSectionPiece(line, k), k);
    }
    EXPECT_EQ(SectionEngine().cutStatus, 1);
    EXPECT_EQ(NewSectionPiece(line, 101), 0);
    EXPECT_EQ(SectionPieceCount(), kMaxSectionPieces);
    EXPECT_EQ(SectionEngine().cutStatus, 0); // the lost piece makes the cut incomplete
}

TEST_F(SectionPieces, DeleteMovesLaterPiecesDownAndIgnoresOtherNumbers) {
    for (int k = 1; k <= 3; ++k) {
        NewSectionPiece(Polyline({{0, 0}, {double(k), 1}}), k);
    }
    for (int outside : {0, -1, 4, 100}) {
        SCOPED_TRACE(outside);
        DeleteSectionPiece(outside);
        EXPECT_EQ(SectionPieceCount(), 3);
    }
    DeleteSectionPiece(2);
    ASSERT_EQ(SectionPieceCount(), 2);
    EXPECT_EQ(SectionPiece(1).surfaceId, 1);
    EXPECT_EQ(SectionPiece(2).surfaceId, 3);
    EXPECT_EQ(SectionPiece(3).count, 0);
    NewSectionPiece(TCurve(), 9);
    RemoveEmptyPieces();
    EXPECT_EQ(SectionPieceCount(), 2);
}

// Ends 1/200000 of the design size apart are joined at design size / 100000 with a drawn
// segment; a start meeting a start is reversed first; the larger absolute tag is kept.
TEST_F(SectionPieces, JoinNearbyEndsJoinsClosestEndsWithADrawnSegment) {
    const double gap = kDesignSize / 200000.0;
    TCurve a = Polyline({{0, 0}, {1, 0}, {2, 0}});
    TCurve b = Polyline({{2 + gap, 0}, {3, 1}});
    SetCurvePointFlag(CurvePointAt(b, 1), section_flag::segment, false);
    NewSectionPiece(a, -7);
    NewSectionPiece(Polyline({{0, 0.5 + gap}, {-1, 2}}), 0); // its start meets nothing close
    NewSectionPiece(b, 3);
    EXPECT_EQ(JoinNearbyEnds(kDesignSize / 100000.0, 0), 1);
    ASSERT_EQ(SectionPieceCount(), 2);
    const TCurve& joined = SectionPiece(1);
    ASSERT_EQ(joined.count, 5);
    EXPECT_FLOAT_EQ(CurvePointAt(joined, 4).y, float(2 + gap));
    EXPECT_TRUE(Drawn(joined, 4));
    EXPECT_EQ(joined.surfaceId, 7);
    EXPECT_EQ(JoinNearbyEnds(kDesignSize / 100000.0, 0), 0);

    // Start meets start: piece 1 is reversed, so the result runs from (2, 0) to (-1, 2).
    DeleteSectionPiece(1);
    DeleteSectionPiece(1);
    NewSectionPiece(Polyline({{0, 0}, {2, 0}}), 1);
    NewSectionPiece(Polyline({{0, gap}, {-1, 2}}), 1);
    EXPECT_EQ(JoinNearbyEnds(kDesignSize / 100000.0, 0), 1);
    ASSERT_EQ(SectionPieceCount(), 1);
    EXPECT_FLOAT_EQ(CurvePointAt(SectionPiece(1), 1).y, 2.0f);
    EXPECT_FLOAT_EQ(CurvePointAt(SectionPiece(1), 4).z, 2.0f);
}

TEST_F(SectionPieces, TagModeJoinsOnlyEqualAbsoluteTags) {
    NewSectionPiece(Polyline({{0, 0}, {1, 0}}), 2);
    NewSectionPiece(Polyline({{1, 0}, {2, 1}}), 5);
    NewSectionPiece(Polyline({{2, 1}, {3, 3}}), -5);
    EXPECT_EQ(JoinNearbyEnds(0.01, 1), 1);
    ASSERT_EQ(SectionPieceCount(), 2);
    EXPECT_EQ(SectionPiece(1).count, 2);
    EXPECT_EQ(SectionPiece(2).count, 4);
    EXPECT_EQ(JoinNearbyEnds(0.01, 1), 0);
    EXPECT_EQ(JoinNearbyEnds(0.01, 0), 1);
    EXPECT_EQ(SectionPieceCount(), 1);
}

TEST_F(SectionPieces, ClosedPiecesAreNotJoined) {
    TCurve ring = Circle(0, 0, 1, 12);
    CloseCurve(ring, 0.0, 1, 0);
    NewSectionPiece(ring, 0);
    NewSectionPiece(Polyline({{1, 0}, {3, 0}}), 0);
    EXPECT_EQ(JoinNearbyEnds(0.01, 0), 0);
    EXPECT_EQ(SectionPieceCount(), 2);
}

// A 3 x 2 rectangle: the shoelace area is 6, its sign follows the direction of travel.
TEST_F(SectionPieces, SignedAreaAndOrientation) {
    EXPECT_EQ(SignedSectionArea(Polyline({})), 0.0);
    EXPECT_EQ(SignedSectionArea(Polyline({{1, 1}})), 0.0);
    TCurve r = Polyline({{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 0}});
    const double area = SignedSectionArea(r);
    EXPECT_NEAR(std::fabs(area), 6.0, 1e-12);
    TCurve back = r;
    ReverseCurve(back);
    EXPECT_NEAR(SignedSectionArea(back), -area, 1e-12);
    TCurve negative = area < 0 ? r : back;
    OrientCurvePositive(negative);
    EXPECT_NEAR(SignedSectionArea(negative), 6.0, 1e-12);
    // An open polyline has no closing term.
    EXPECT_NEAR(std::fabs(SignedSectionArea(Polyline({{0, 0}, {3, 0}, {3, 2}}))), 3.0, 1e-12);
}

TEST_F(SectionPieces, StartAtTopPointPrefersGreaterYAndCloses) {
    // Two points share the smallest z = 0; the one at y = 2 wins.
    TCurve c = Polyline({{0, 1}, {-2, 0}, {0, 3}, {2, 0}, {1, 2}});
    SetCurvePointFlag(CurvePointAt(c, 1), section_flag::segment, false);
    c.surfaceId = 4;
    StartCurveAtTopPoint(c);
    ASSERT_EQ(c.count, 6);
    EXPECT_EQ(CurvePointAt(c, 1).y, 2.0f);
    EXPECT_EQ(CurvePointAt(c, 2).y, 1.0f);
    EXPECT_EQ(CurvePointAt(c, 3).z, 1.0f); // the former first point, now drawn
    EXPECT_TRUE(Drawn(c, 3));
    EXPECT_TRUE(CurvePointsEqual(CurvePointAt(c, 6), CurvePointAt(c, 1)));
    EXPECT_EQ(c.surfaceId, 0);

    TCurve top = Polyline({{0, 0}, {1, 1}, {-1, 1}});
    StartCurveAtTopPoint(top);
    EXPECT_EQ(top.count, 3); // already starts at its top point
}

} // namespace
