#include "sections/section_clipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/sections/section_fixture.h"

namespace {

using SectionClipping = SectionFixture;

bool Immersed(const TCurve& c, int i) {
    return HasCurvePointFlag(CurvePointAt(c, i), section_flag::immersed);
}

// Segments drawn with both ends on the surface z = h: the waterline segments.
int DrawnWaterlineSegments(const TCurve& c, float h) {
    int n = 0;
    for (int i = 2; i <= c.count; ++i) {
        n += CurvePointAt(c, i - 1).z == h && CurvePointAt(c, i).z == h && Drawn(c, i) ? 1 : 0;
    }
    return n;
}

TCurve ClosedCircle(double yc, double zc, bool positive) {
    TCurve c = Circle(yc, zc, 1.0, 360);
    CloseCurve(c, 0.0, 1, 0);
    OrientCurvePositive(c);
    if (!positive) {
        ReverseCurve(c);
    }
    return c;
}

// A circle of radius 1 about (0, 2) cut at h = 2: the lower half-disc, whose crossings (-1, 2)
// and (1, 2) are points of the circle lying exactly at h.
TEST_F(SectionClipping, CircleCutAtItsCentreKeepsTheLowerHalf) {
    const float h = 2.0f;
    for (bool positive : {true, false}) {
        SCOPED_TRACE(positive);
        TCurve c = ClosedCircle(0, 2, positive);
        TCurvePoint inner{}, outer{};
        std::int32_t crossed = -1;
        ClipSectionBelowWaterline(h, c, &inner, &outer, &crossed);
        EXPECT_EQ(crossed, 1);
        EXPECT_TRUE(IsCurveClosed(c));
        EXPECT_NEAR(std::fabs(SignedSectionArea(c)), std::numbers::pi / 2.0, 1e-3);
        EXPECT_NEAR(inner.y, -1.0f, 1e-6);
        EXPECT_NEAR(outer.y, 1.0f, 1e-6);
        EXPECT_EQ(inner.z, h);
        EXPECT_EQ(outer.z, h);
        EXPECT_TRUE(HasCurvePointFlag(inner, section_flag::segment));
        EXPECT_TRUE(HasCurvePointFlag(outer, section_flag::segment));
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_EQ(Immersed(c, i), CurvePointAt(c, i).z > h) << i;
            EXPECT_GE(CurvePointAt(c, i).z, h);
        }
        // The outline runs from the departure to the arrival and closes with one jump.
        int firstJump = 0;
        for (int i = 2; i <= c.count && firstJump == 0; ++i) {
            firstJump = Drawn(c, i) ? 0 : i;
        }
        ASSERT_GT(firstJump, 100);
        EXPECT_TRUE(CurvePointsEqual(CurvePointAt(c, firstJump), CurvePointAt(c, 1)));
        // Positive travel leaves the surface at y = -1 and returns at y = +1: one drawn
        // waterline segment; the other way there is none.
        EXPECT_EQ(DrawnWaterlineSegments(c, h), positive ? 1 : 0);
    }
}

TEST_F(SectionClipping, SectionWhollyBelowOrAboveTheSurface) {
    TCurve below = ClosedCircle(0, 2, true);
    const double area = SignedSectionArea(below);
    TCurvePoint inner{}, outer{};
    inner.y = 7.0f;
    std::int32_t crossed = -1;
    ClipSectionBelowWaterline(0.5f, below, &inner, &outer, &crossed);
    EXPECT_EQ(crossed, 0);
    EXPECT_EQ(inner.y, 7.0f); // unchanged
    EXPECT_TRUE(IsCurveClosed(below));
    EXPECT_NEAR(SignedSectionArea(below), area, 1e-9);
    for (int i = 1; i <= below.count; ++i) {
        EXPECT_TRUE(Immersed(below, i));
    }

    TCurve above = ClosedCircle(0, 2, true);
    ClipSectionBelowWaterline(3.5f, above, &inner, &outer, &crossed);
    EXPECT_EQ(crossed, 0);
    EXPECT_EQ(above.count, 0);
}

// A comb of 40 teeth of width 1 hanging from a bar through the surface: 40 arrivals and 40
// departures, 40 waterline segments and an immersed area of 40 teeth x 1 x (3 - 2).
TEST_F(SectionClipping, CombKeepsEveryCrossing) {
    TCurve comb = Polyline({{0, 0}});
    TCurvePoint p;
    for (int k = 0; k < 40; ++k) {
        const double y = 2.0 * k;
        for (auto [py, pz] : {std::pair{y, 1.0}, {y, 3.0}, {y + 1, 3.0}, {y + 1, 1.0}}) {
            AppendCurvePointValue(MakeCurvePoint(&p, 0, py, pz), comb);
        }
    }
    AppendCurvePointValue(MakeCurvePoint(&p, 0, 79, 0), comb);
    AppendCurvePointValue(MakeCurvePoint(&p, 0, 0, 0), comb);
    OrientCurvePositive(comb);
    TCurvePoint inner{}, outer{};
    std::int32_t crossed = 0;
    ClipSectionBelowWaterline(2.0f, comb, &inner, &outer, &crossed);
    EXPECT_EQ(DrawnWaterlineSegments(comb, 2.0f), 40);
    EXPECT_NEAR(SignedSectionArea(comb), 40.0, 1e-9);
    EXPECT_EQ(inner.y, 0.0f);
    EXPECT_EQ(outer.y, 79.0f);
}

// A symmetric octagon of exact coordinates: the 6 x 4 box less corners of 0.5, 0.5, 1 and 1,
// area 21; its starboard half has area 10.5.
TEST_F(SectionClipping, LowerYLimitKeepsTheStarboardHalf) {
    TCurve c =
        Polyline({{2, 0}, {3, 1}, {3, 3}, {1, 4}, {-1, 4}, {-3, 3}, {-3, 1}, {-2, 0}, {2, 0}});
    SetCurvePointFlag(CurvePointAt(c, 5), section_flag::segment, false);
    ASSERT_NEAR(std::fabs(SignedSectionArea(c)), 21.0, 1e-12);
    TSectionLimits limits;
    limits.useYLow = true;
    ClipCurveToLimits(c, limits);
    EXPECT_NEAR(SignedSectionArea(c), 10.5, 1e-9);
    EXPECT_TRUE(IsCurveClosed(c));
    int onCentreline = 0;
    for (int i = 1; i <= c.count; ++i) {
        const TCurvePoint& q = CurvePointAt(c, i);
        EXPECT_TRUE(Drawn(c, i)) << i;
        EXPECT_GE(q.y, 0.0f);
        onCentreline += q.y == 0.0f ? 1 : 0;
    }
    EXPECT_GE(onCentreline, 2); // (0, 4) and (0, 0): the closing run along the centreline

    TCurve empty;
    ClipCurveToLimits(empty, limits);
    EXPECT_EQ(empty.count, 0);
}

// A box clipped to a smaller box keeps the intersection; a point on a limit counts as outside.
TEST_F(SectionClipping, AllFourLimitsGiveTheInnerBox) {
    TCurve c = Polyline({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}});
    TSectionLimits limits;
    limits.useYLow = limits.useYHigh = limits.useZLow = limits.useZHigh = true;
    limits.yLow = -1;
    limits.yHigh = 2; // on the box's side
    limits.zLow = 0;
    limits.zHigh = 1.5;
    ClipCurveToLimits(c, limits);
    EXPECT_NEAR(SignedSectionArea(c), 3.0 * 1.5, 1e-9);
}

TEST_F(SectionClipping, RemoveSpikesDropsOutAndBackRuns) {
    TCurve c = Polyline({{0, 0}, {2, 0}, {2, 1}, {3, 1}, {2, 1}, {2, 2}, {2, 2}, {0, 2}, {0, 0}});
    RemoveSpikes(c);
    const TCurve expected = Polyline({{0, 0}, {2, 0}, {2, 1}, {2, 2}, {0, 2}, {0, 0}});
    ASSERT_EQ(c.count, expected.count);
    for (int i = 1; i <= c.count; ++i) {
        EXPECT_TRUE(CurvePointsEqual(CurvePointAt(c, i), CurvePointAt(expected, i))) << i;
    }
}

} // namespace
