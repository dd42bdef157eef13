// Fairing by least-squares splines: the fit reproduces the polynomials its spline space holds,
// straight runs stay straight, a bump is reduced, and small ranges, short runs and failed fits
// are left alone.
#include "design/view_tables.h"
#include "views/range_fairing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "framework/window_list.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "tests/views/point_nets.h"
#include "views/picked_points.h"

namespace {

// A net in z = 0 with point (i, j) at x = j, y = i, and a bump of height h at (bi, bj).
int AddBumpedNet(int maxRow, int maxCol, int bi, int bj, double h) {
    return AddPointNet(
        maxRow, maxCol,
        [=](int i, int j) {
            return Point3D{double(j), double(i), i == bi && j == bj ? h : 0.0};
        },
        4);
}

double Z(int s, int i, int j) {
    return SurfaceNetPoint(*GetSurface(s), i, j).z;
}

// The fit takes its parameters from this shared array and not as an argument, so they must be set
// before it is called, one for each point. The array counts from 1, so t[0] goes to At(1).
void SetParameters(const std::vector<double>& t) {
    FitParameters().SetSize(static_cast<int>(t.size()));
    for (std::size_t i = 0; i < t.size(); ++i) {
        FitParameters().At(static_cast<int>(i) + 1) = t[i];
    }
}

// A space cubic.
Point3D Cubic(double t) {
    return Point3D{1.0 + 2.0 * t - t * t * t, 3.0 * t * t - 2.0, 0.5 * t + 4.0 * t * t * t};
}

// Splines of order four contain the cubics whatever their knots, so the least-squares error can
// reach zero and the fit must return the cubic itself. With ten points and four to six controls
// the system is overdetermined, so the agreement does not come from mere interpolation.
TEST(FitSplineLeastSquares, GivesBackTheCubicThatThePointsLieOn) {
    const std::vector<double> t = {0.0, 0.07, 0.2, 0.31, 0.5, 0.52, 0.66, 0.8, 0.93, 1.0};
    TPointRun points;
    for (const double u : t) {
        points.push_back(Cubic(u));
    }
    for (const int lastControl : {3, 4, 5}) { // one Bezier segment, then two and three spans
        SCOPED_TRACE(lastControl);
        SetParameters(t);
        TPointRun controls;
        ASSERT_TRUE(FitSplineLeastSquares(points, &controls, 4, lastControl));
        ASSERT_EQ(controls.size(), static_cast<std::size_t>(lastControl) + 1);
        // Samples the curve at 41 even steps, most of them between the fitted parameters, so a
        // curve that only passes through the points is not enough.
        for (int k = 0; k <= 40; ++k) {
            const double u = k / 40.0;
            const Point3D p = EvaluateFittedCurve(controls, 4, u);
            EXPECT_NEAR(p.x, Cubic(u).x, 1e-9);
            EXPECT_NEAR(p.y, Cubic(u).y, 1e-9);
            EXPECT_NEAR(p.z, Cubic(u).z, 1e-9);
        }
    }
}

// The chords are 1 and 2 long, total 3, which gives the parameters 0, 1/3 and 1. In mode 2 the
// chords measure sqrt(9 + 16) = 5 and 10, again 1/3; counting x as well would give about 0.41.
TEST(ChordParameters, AreTheRunningChordLengthsOverTheTotal) {
    ASSERT_TRUE(ChordParameters({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 1));
    ASSERT_EQ(FitParameters().Count(), 3);
    EXPECT_EQ(FitParameters().At(1), 0.0);
    EXPECT_DOUBLE_EQ(FitParameters().At(2), 1.0 / 3.0);
    EXPECT_EQ(FitParameters().At(3), 1.0);
    // In the body plan plane only y and z count.
    ASSERT_TRUE(ChordParameters({{0, 0, 0}, {9, 3, 4}, {-2, 3, 14}}, 2));
    EXPECT_DOUBLE_EQ(FitParameters().At(2), 1.0 / 3.0);
    // Two points are refused, and callers have to check the result before they use the parameters.
    EXPECT_FALSE(ChordParameters({{0, 0, 0}, {1, 0, 0}}, 1));
}

// The evenly spaced points must stay where they are one by one. The uneven ones may slide along
// their line, so for them only the distance from the line is checked.
TEST(FairPolyline, LeavesStraightRunsOnTheirLine) {
    TPointRun even;
    for (int i = 0; i <= 4; ++i) {
        even.push_back(Point3D{2.0 * i, 1.0 - i, 0.5 * i});
    }
    const TPointRun before = even;
    FairPolyline(even, 4, 1, 2);
    for (std::size_t i = 0; i < even.size(); ++i) {
        EXPECT_NEAR(PointDistance(even[i], before[i]), 0.0, 1e-9);
    }

    // Ten unevenly spaced points of a line, fitted by three control points.
    const double along[] = {0.0, 0.1, 0.5, 0.6, 1.7, 2.0, 2.05, 3.3, 4.0, 6.0};
    TPointRun uneven;
    for (const double a : along) {
        uneven.push_back(Point3D{1.0 + a, 2.0 - 0.5 * a, 3.0 * a});
    }
    FairPolyline(uneven, 4, 1, 0);
    const Point3D a = uneven.front(), d{1.0, -0.5, 3.0};
    for (const Point3D& p : uneven) {
        EXPECT_LT(VectorLength(CrossProduct(VectorBetween(a, p), d)) / VectorLength(d), 1e-9);
    }
}

// Seven points with selector 2 are fitted by five controls, too few to pass through all the
// points. The fit therefore cuts the bump and spreads a little of it to the neighbours, which is
// why points 2 and 4 must move, but less than point 3.
TEST(FairPolyline, PullsADisplacedPointTowardsTheFitAndMovesItsNeighboursSlightly) {
    TPointRun run;
    for (int i = 0; i <= 6; ++i) {
        run.push_back(Point3D{double(i), i == 3 ? 1.0 : 0.0, 0.0});
    }
    FairPolyline(run, 4, 1, 2);
    EXPECT_GT(run[3].y, 0.0);
    EXPECT_LT(run[3].y, 1.0);
    for (const int i : {2, 4}) {
        EXPECT_GT(std::abs(run[static_cast<std::size_t>(i)].y), 0.0);
        EXPECT_LT(std::abs(run[static_cast<std::size_t>(i)].y), run[3].y);
    }
    // The end points are held, not fitted, so they are compared exactly.
    EXPECT_EQ(run[0].y, 0.0);
    EXPECT_EQ(run[6].y, 0.0);
}

// A wavy run of n points with a bump at its middle.
TPointRun WavyRun(int n) {
    TPointRun run;
    for (int i = 0; i < n; ++i) {
        run.push_back(
            Point3D{double(i), 0.5 * std::sin(0.8 * i) + (i == n / 2 ? 1.0 : 0.0), 0.1 * i});
    }
    return run;
}

TEST(FairPolyline, TheSelectorAllowsUpToThreePlusItsValueControlsAndTwoFewerThanThePoints) {
    // Controls: two fewer than the points, at least three, at most three plus the selector.
    // Six points allow four controls: selectors 1 and 2 fit alike, 0 is held to three. Eight
    // points allow six: each selector fits differently.
    const auto faired = [](int n, int selector) {
        TPointRun run = WavyRun(n);
        FairPolyline(run, 4, 1, selector);
        return run;
    };
    // Two runs count as the same when no pair of points is more than rounding apart. The runs
    // compared have equal lengths, as the loop requires.
    const auto same = [](const TPointRun& a, const TPointRun& b) {
        double largest = 0.0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            largest = std::max(largest, PointDistance(a[i], b[i]));
        }
        return largest < 1e-9;
    };
    EXPECT_TRUE(same(faired(5, 0), faired(5, 2))) << "five points: three controls whatever";
    EXPECT_TRUE(same(faired(6, 1), faired(6, 2)));
    EXPECT_FALSE(same(faired(6, 0), faired(6, 1)));
    // With eight points the selector is the tighter limit: it gives three, four and five controls,
    // all below the six that the points allow.
    EXPECT_FALSE(same(faired(8, 0), faired(8, 1)));
    EXPECT_FALSE(same(faired(8, 1), faired(8, 2)));
}

// Nine points allow seven controls and selector 2 allows five, so five are used and the last
// control index is 4.
TEST(FairPolyline, EachInnerPointMovesToTheNearestPointOfTheFit) {
    const TPointRun before = WavyRun(9);
    TPointRun run = before;
    FairPolyline(run, 4, 1, 2);
    // The same fit of five controls of order four, searched densely for each nearest point.
    ASSERT_TRUE(ChordParameters(before, 1));
    TPointRun controls;
    ASSERT_TRUE(FitSplineLeastSquares(before, &controls, 4, 4));
    for (std::size_t r = 1; r + 1 < before.size(); ++r) {
        SCOPED_TRACE(r);
        Point3D nearest;
        // Larger than any distance here, so the first sample is always taken and nearest is set.
        double best = 1e300;
        for (int k = 0; k <= 20000; ++k) {
            const Point3D q = EvaluateFittedCurve(controls, 4, k / 20000.0);
            const double d = PointDistance(q, before[r]);
            if (d < best) {
                best = d;
                nearest = q;
            }
        }
        // The position has a looser bound than the distance. Near its minimum the distance hardly
        // changes, so a small error along the curve shifts the point much more than it alters the
        // distance.
        EXPECT_LT(PointDistance(run[r], nearest), 0.005);
        EXPECT_NEAR(PointDistance(run[r], before[r]), best, 2e-4);
    }
}

// Five points with two doubled ends are only three distinct ones, which is left alone silently.
// Mode 2 ignores x, so the second run has no length at all. In the third only the last chord
// counts, which gives the parameters 0, 0, 0, 0, 1: two distinct values cannot determine three
// controls. These two beep.
TEST(FairPolyline, LeavesShortRunsAndFailedFitsUnchanged) {
    const struct {
        const char* name;
        TPointRun run;
        int mode;
        bool beeps;
    } cases[] = {
        {"three distinct points",
         {{0, 0, 0}, {0, 0, 0}, {1, 5, 0}, {2, 0, 0}, {2, 0, 0}},
         1,
         false},
        {"a run of no length in the plane", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, 2, true},
        {"a singular system", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 1, 1}}, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TPointRun run = c.run;
        const int beeps = platform::BeepCount();
        FairPolyline(run, 4, c.mode, 2);
        EXPECT_EQ(platform::BeepCount(), beeps + (c.beeps ? 1 : 0));
        for (std::size_t i = 0; i < run.size(); ++i) {
            EXPECT_EQ(run[i].x, c.run[i].x);
            EXPECT_EQ(run[i].y, c.run[i].y);
            EXPECT_EQ(run[i].z, c.run[i].z);
        }
    }
}

// Picks, design and undo history are global, so they are cleared on both sides of a test.
class FairPickedRangesTest : public testing::Test {
protected:
    void SetUp() override {
        ResetPickedDesign();
        WindowList().SetCurrent(view_kind::profile);
    }
    void TearDown() override {
        WindowList().SetCurrent(0);
        ResetPickedDesign();
    }
};

// The picks span rows 1 to 5 and columns 1 to 6, with the bump inside. Point (0, 3) lies in the
// bump's column but outside the range, so it must keep its exact zero.
TEST_F(FairPickedRangesTest, ReducesABumpInsideTheRangeAndLeavesTheRestAlone) {
    const int s = AddBumpedNet(6, 7, 3, 3, 1.0);
    PickWithPartners(s, 1, 1);
    PickWithPartners(s, 5, 6);
    FairPickedRanges(2);
    EXPECT_GT(Z(s, 3, 3), 0.0);
    EXPECT_LT(Z(s, 3, 3), 1.0);
    EXPECT_EQ(Z(s, 0, 3), 0.0); // outside the range
    EXPECT_EQ(ModifiedLevel(), 2);
    UndoLastChange();
    EXPECT_EQ(Z(s, 3, 3), 1.0);
    // Fairing may also move the bump's neighbours, so the undo has to restore them too.
    EXPECT_EQ(Z(s, 3, 2), 0.0);
}

// Rows and columns of three points are too short to fair in either direction, so even a bump in
// the middle of the range stays.
TEST_F(FairPickedRangesTest, LeavesARangeOfThreeRowsAndThreeColumnsAlone) {
    const int s = AddBumpedNet(4, 4, 2, 2, 1.0);
    PickWithPartners(s, 1, 1);
    PickWithPartners(s, 3, 3);
    FairPickedRanges(2);
    EXPECT_EQ(Z(s, 2, 2), 1.0);
    EXPECT_EQ(Z(s, 2, 1), 0.0);
}

// Guards against a fixed row length: thirty points must be faired as readily as a few.
TEST_F(FairPickedRangesTest, FairsRowsLongerThanTheNetsOfOldFiles) {
    const int s = AddBumpedNet(3, 29, 1, 15, 1.0); // 30 points per row
    PickWithPartners(s, 0, 0);
    PickWithPartners(s, 3, 29);
    FairPickedRanges(1);
    EXPECT_LT(Z(s, 1, 15), 1.0);
    for (int j = 0; j <= 29; ++j) {
        // Row 2 lies beside the bumped row. Reading or writing beyond a buffer's end could leave
        // infinities or NaNs there, which a plain size comparison might miss.
        EXPECT_TRUE(std::isfinite(Z(s, 2, j)));
    }
}

} // namespace
