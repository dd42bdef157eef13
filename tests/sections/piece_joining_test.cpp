/*
 * Tests how JoinSectionPieces turns the pieces in the shared list into one section curve: crossing
 * outlines merge, open halves are bridged, small leftovers go, and separate outlines are linked by
 * undrawn jumps. Each test fills the list with NewSectionPiece, joins, and judges the result
 * mainly by its signed area, its drawn segments and cutStatus. The tests that join in a loop empty
 * the list themselves after each pass, because its contents outlive the local curves.
 */
#include "sections/piece_joining.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "sections/piece_crossings.h"
#include "tests/sections/section_fixture.h"

namespace {

using PieceJoining = SectionFixture;

bool HasPointAt(const TCurve& c, double y, double z) {
    for (int i = 1; i <= c.count; ++i) {
        if (std::fabs(CurvePointAt(c, i).y - y) < 1e-6 &&
            std::fabs(CurvePointAt(c, i).z - z) < 1e-6) {
            return true;
        }
    }
    return false;
}

// The union of two circles of radius 1 with centres 1.2 apart: 2 pi - lens.
TEST_F(PieceJoining, CrossingCirclesBecomeTheirUnion) {
    const double d = 1.2;
    const double lens = 2.0 * std::acos(d / 2.0) - d / 2.0 * std::sqrt(4.0 - d * d);
    for (double start : {0.0, 0.3, std::numbers::pi}) {
        SCOPED_TRACE(start);
        TCurve a = Circle(0, 0, 1, 360, start);
        // The extra 1.0 radian keeps the two circles from starting at the same angle, so their
        // first points vary in where they lie relative to the overlap.
        TCurve b = Circle(d, 0, 1, 360, start + 1.0);
        CloseCurve(a, 0.0, 1, 0);
        CloseCurve(b, 0.0, 1, 0);
        NewSectionPiece(a, 1);
        NewSectionPiece(b, 2);
        TCurve section;
        JoinSectionPieces(section, 0, 0, 1);
        EXPECT_EQ(SectionEngine().cutStatus, 1);
        ASSERT_TRUE(IsCurveClosed(section));
        // The flag at point i belongs to the segment arriving from i - 1, so the check begins at
        // 2.
        for (int i = 2; i <= section.count; ++i) {
            ASSERT_TRUE(Drawn(section, i)) << i; // one outline, no jump
        }
        // With a lens of about 0.8946 the union is about 6.2832 - 0.8946 = 5.3886.
        EXPECT_NEAR(SignedSectionArea(section), 2.0 * std::numbers::pi - lens, 1e-3);
        while (SectionPieceCount() > 0) {
            DeleteSectionPiece(SectionPieceCount());
        }
    }
}

// Two open box halves (B 10, T 4) whose keel ends lie 5 % of the design size apart, with an
// inner skin.
TEST_F(PieceJoining, BoxHalvesJoinAtTheKeelIntoOneSection) {
    // 0.05 * 20 / 2 = 0.5 puts the keel ends at y = 0.5 and y = -0.5, a gap of 1.
    const double half = 0.05 * kDesignSize / 2.0;
    NewSectionPiece(Polyline({{5, 0}, {5, 4}, {half, 4}}), 1);
    NewSectionPiece(Polyline({{-5, 0}, {-5, 4}, {-half, 4}}), 1);
    NewSectionPiece(Polyline({{-4, 1}, {4, 1}, {4, 3}, {-4, 3}, {-4, 1}}), 2);
    TCurve section;
    JoinSectionPieces(section, 0, 0, 1);
    EXPECT_EQ(SectionEngine().cutStatus, 1);
    ASSERT_GE(section.count, 7);
    EXPECT_FLOAT_EQ(CurvePointAt(section, 1).y, 5.0f); // top point, greater y
    EXPECT_FLOAT_EQ(CurvePointAt(section, 1).z, 0.0f);
    EXPECT_TRUE(IsCurveClosed(section));
    // Only the outer box counts; subtracting the 8 x 2 inner skin would give 24 instead of 40.
    EXPECT_NEAR(SignedSectionArea(section), 10.0 * 4.0, 1e-9);
    EXPECT_FALSE(HasPointAt(section, 4, 1)); // the skin is gone
    EXPECT_FALSE(HasPointAt(section, -4, 3));
    int keelSegments = 0;
    for (int i = 2; i <= section.count; ++i) {
        const TCurvePoint& p = CurvePointAt(section, i - 1);
        const TCurvePoint& q = CurvePointAt(section, i);
        // The bridge over the gap is the segment at z = 4 that is 1 long. It has to be drawn and
        // to occur exactly once.
        if (std::fabs(std::fabs(p.y - q.y) - 2 * half) < 1e-6 && p.z == 4 && q.z == 4) {
            EXPECT_TRUE(Drawn(section, i));
            ++keelSegments;
        }
    }
    EXPECT_EQ(keelSegments, 1);
}

TEST_F(PieceJoining, LeftoverTwoPointAndShortThreePointPiecesGo) {
    NewSectionPiece(Polyline({{1, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 0}}), 1);
    NewSectionPiece(Polyline({{-12, 10}, {-12, 12}}), 3);
    // 0.001 is below the section tolerance of 0.004.
    NewSectionPiece(Polyline({{10, 10}, {10.001, 10}, {11, 11}}), 4);
    NewSectionPiece(Polyline({{-10, 15}, {-9, 15}, {-9, 16}}), 5);
    TCurve section;
    JoinSectionPieces(section, 0, 0, 1);
    EXPECT_FALSE(HasPointAt(section, -12, 10));
    EXPECT_FALSE(HasPointAt(section, 10, 10));
    EXPECT_TRUE(HasPointAt(section, -9, 16)); // a three-point piece of long sides stays
    // The square gives 2 x 2 = 4 and the triangle with legs of 1 gives 0.5, although its third
    // side was not part of the piece.
    EXPECT_NEAR(SignedSectionArea(section), 4.0 + 0.5, 1e-9);
}

// Two separate outlines: the higher first, a jump to the other and a jump back.
TEST_F(PieceJoining, SeparateOutlinesAreStrungWithJumps) {
    NewSectionPiece(Polyline({{-3, 1}, {-1, 1}, {-1, 2}, {-3, 2}, {-3, 1}}), 1);
    NewSectionPiece(Polyline({{1, 0}, {3, 0}, {3, 2}, {1, 2}, {1, 0}}), 2);
    TCurve section;
    JoinSectionPieces(section, 0, 0, 1);
    // Two closed outlines of 5 points each and the return to the start make 11.
    ASSERT_GE(section.count, 11);
    EXPECT_FLOAT_EQ(CurvePointAt(section, 1).y, 3.0f);
    EXPECT_FLOAT_EQ(CurvePointAt(section, 1).z, 0.0f);
    int jump = 0;
    // The search stops short of the last point, which is itself undrawn as the jump back. If it
    // finds nothing, jump stays 0 and the assertion below ends the test before jump - 1 serves as
    // an index.
    for (int i = 2; i < section.count && jump == 0; ++i) {
        jump = Drawn(section, i) ? 0 : i;
    }
    ASSERT_GT(jump, 5);
    EXPECT_TRUE(CurvePointsEqual(CurvePointAt(section, jump - 1), CurvePointAt(section, 1)));
    EXPECT_FLOAT_EQ(CurvePointAt(section, jump).y, -1.0f); // the lower outline's top point
    EXPECT_FLOAT_EQ(CurvePointAt(section, jump).z, 1.0f);
    for (int i = jump + 1; i < section.count; ++i) {
        EXPECT_TRUE(Drawn(section, i)) << i;
    }
    EXPECT_FALSE(Drawn(section, section.count)); // the jump back
    EXPECT_TRUE(CurvePointsEqual(CurvePointAt(section, section.count), CurvePointAt(section, 1)));
    EXPECT_NEAR(SignedSectionArea(section), 4.0 + 2.0, 1e-9);
}

TEST_F(PieceJoining, NoPiecesGiveAnEmptySection) {
    // The curve starts with two points to show that the join replaces old contents even when there
    // is nothing to join.
    TCurve section = Polyline({{0, 0}, {1, 1}});
    JoinSectionPieces(section, 0, 0, 1);
    EXPECT_EQ(section.count, 0);
}

// Random crossing polylines (fixed seed): every run ends, with a status of 1 or 0 and finite
// points only.
TEST_F(PieceJoining, RandomCrossingPolylinesEndWithoutNaN) {
    std::mt19937 random(20261227);
    std::uniform_real_distribution<double> coordinate(-5.0, 5.0);
    std::uniform_int_distribution<int> pieces(2, 6);
    std::uniform_int_distribution<int> points(2, 14);
    std::uniform_int_distribution<int> coin(0, 1);
    for (int run = 0; run < 500; ++run) {
        SCOPED_TRACE(run);
        // cutStatus is shared engine state, so it is set before each run to keep a 0 from an
        // earlier run out of this one's result.
        SectionEngine().cutStatus = 1;
        const int n = pieces(random);
        for (int k = 0; k < n; ++k) {
            TCurve c = Polyline({});
            const int m = points(random);
            for (int i = 0; i < m; ++i) {
                TCurvePoint p;
                MakeCurvePoint(&p, 0.0, coordinate(random), coordinate(random));
                AppendCurvePointValue(p, c);
            }
            // All choices draw from one generator, so adding or removing a draw anywhere changes
            // every later polyline.
            if (coin(random) == 1) {
                CloseCurve(c, 0.0, 1, 0);
            }
            NewSectionPiece(c, k % 3);
        }
        TCurve section;
        JoinSectionPieces(section, 0, 0, coin(random));
        const int status = SectionEngine().cutStatus;
        EXPECT_TRUE(status == 0 || status == 1);
        for (int i = 1; i <= section.count; ++i) {
            const TCurvePoint& p = CurvePointAt(section, i);
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
        }
        // Pieces left here would be joined into the next run's section, and 500 runs of 2 to 6
        // pieces would overfill a list of 100.
        while (SectionPieceCount() > 0) {
            DeleteSectionPiece(SectionPieceCount());
        }
    }
}

} // namespace
