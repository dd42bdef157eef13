/*
 * Checks where CalculateHullSections puts the hull sections, which ones it deletes and which edge
 * lines it stores, on a Wigley hull and on a barge with a parallel body. Settings and results both
 * live in process-wide module state: a test builds a design, may set the frame of reference, and
 * then calls Place, which sets the section count and the redundancy switch before the run.
 * Sections are read back by 1-based number. The fixture resets that state before and after a test.
 */
#include "sections/section_placement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "design/design_grid.h"
#include "foundation/tolerance.h"
#include "geometry/curve_point.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/section_pieces.h"
#include "tests/design/design_fixtures.h"

namespace {

using namespace design_fixtures;

// A barge of breadth 40 and depth 20 with a rounded bilge: parallel from x = -35 to 35,
// narrowing linearly to 0.4 of its breadth and depth at the ends x = -50 and 50.
constexpr double kBreadth = 40.0;
constexpr double kDepth = 20.0;
constexpr double kBodyEnd = 35.0;

void BuildRoundBilgeBarge() {
    ResetDesignModel();
    const double xs[4] = {-kLength / 2, -kBodyEnd, kBodyEnd, kLength / 2};
    const double scale[4] = {0.4, 1.0, 1.0, 0.4};
    const double r = 6.0;
    // Control points of half a section, with z growing downwards: at full scale (20, 0), (20, 14),
    // (20, 20), (14, 20), (0, 20), from the deck edge down the side and round the corner to the
    // centreline. At the ends the scale 0.4 makes them run from (8, 0) to (0, 8).
    const double ys[5] = {kBreadth / 2, kBreadth / 2, kBreadth / 2, kBreadth / 2 - r, 0.0};
    const double zs[5] = {0.0, kDepth - r, kDepth, kDepth, kDepth};
    TControlRowArray net;
    SizeControlRowArray(net, 3, 4);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 5; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = xs[i];
            p.y = ys[j] * scale[i];
            p.z = zs[j] * scale[i];
        }
    }
    wigley::AddNetSurface(net, TNetShape{3, 4, 2, 3, false}, 0);
    FinishDesign(kDepth);
}

class SectionPlacement : public ::testing::Test {
protected:
    void SetUp() override {
        SetEqualityTolerance(1e-6);
        ResetSectionModules();
        // Read before it is changed, so that TearDown can hand the old value back to later tests.
        savedPrecision = GetSurfacePrecision();
        SetSurfacePrecision(4);
    }
    void TearDown() override {
        SetSurfacePrecision(savedPrecision);
        ResetDesignModel();
        ResetSectionModules();
    }

    // Perpendiculars beyond the hull's ends: no end sections are added.
    static void PerpendicularsOutside() {
        SetFrameOfReference(-kLength / 2 - 1, 0.0, 0.0, kLength / 2 + 1, kDepth);
    }

    // Runs the placement for n sections; the positions it stored.
    std::vector<double> Place(int n, bool deleteRedundant) {
        SetHullSectionCountBucket(n);
        HullSectionSet().deleteRedundant = deleteRedundant ? 1 : 0;
        EXPECT_EQ(CalculateHullSections(), 1);
        std::vector<double> xs;
        // The count is read again after the run because the placement can change it: 25 may become
        // 29 with end sections, and 50 shrinks when redundant ones go.
        for (int i = 1; i <= HullSectionCount(); ++i) {
            xs.push_back(HullSectionPosition(i));
        }
        return xs;
    }

    int savedPrecision = 0;
};

// The graded positions for up to 50 sections over [-L/2, L/2].
double GradedPosition(int k, int n) {
    // The sine packs sections towards both ends. For n = 50 and L = 100, k = 25 gives 0, k = 26
    // gives 3.14 and k = 2 gives -49.61. For k = 1 the formula gives -49.90, not the extreme, so
    // the test checks the first section separately.
    const double h = kLength / 2, m = n / 2.0;
    const double s = k > m ? std::sin((k - m) / m * std::numbers::pi / 2)
                           : -std::sin((m - k) / m * std::numbers::pi / 2);
    return -kLength / 2 + h + s * h;
}

TEST_F(SectionPlacement, GradedAndEvenPositionsOnTheWigleyHull) {
    BuildWigleyDesign();
    PerpendicularsOutside();
    for (int n : {25, 50, 100, 200}) {
        SCOPED_TRACE(n);
        const std::vector<double> xs = Place(n, false);
        ASSERT_EQ(xs.size(), std::size_t(n));
        EXPECT_EQ(xs.front(), float(-kLength / 2));
        EXPECT_EQ(xs.back(), float(kLength / 2));
        for (int k = 2; k < n; ++k) {
            const double expected =
                n > 50 ? -kLength / 2 + (k - 1.0) / (n - 1) * kLength : GradedPosition(k, n);
            EXPECT_NEAR(xs[k - 1], expected, 1e-5) << k;
        }
        // The end cuts lie L/5000 inside the extremes.
        for (int k : {1, n}) {
            const TCurve& c = HullSectionCurve(k);
            ASSERT_GT(c.count, 0);
            // The stored position stays at the extreme, while the curve's own x shows the cut 100
            // / 5000 = 0.02 further in, at -49.98 and 49.98.
            const double inside = kLength / 5000;
            EXPECT_NEAR(CurvePointAt(c, 1).x, k == 1 ? -kLength / 2 + inside : kLength / 2 - inside,
                        1e-5);
        }
    }
    // Graded: the spacing near the ends is far below the midships spacing.
    const std::vector<double> xs = Place(50, false);
    EXPECT_LT(xs[1] - xs[0], 0.2 * (xs[25] - xs[24]));
}

// Trapezoid volume of the stored sections' areas.
double TrapezoidVolume() {
    double v = 0.0;
    for (int i = 2; i <= HullSectionCount(); ++i) {
        // SignedSectionArea takes its sign from the direction of travel; without the absolute
        // value a section running the other way would be subtracted.
        v += (HullSectionPosition(i) - HullSectionPosition(i - 1)) * 0.5 *
             (std::fabs(SignedSectionArea(HullSectionCurve(i))) +
              std::fabs(SignedSectionArea(HullSectionCurve(i - 1))));
    }
    return v;
}

TEST_F(SectionPlacement, RedundantSectionsOfTheParallelBodyGo) {
    BuildRoundBilgeBarge();
    PerpendicularsOutside();
    const std::vector<double> all = Place(50, false);
    ASSERT_EQ(all.size(), 50u);
    const double volume = TrapezoidVolume();

    const std::vector<double> kept = Place(50, true);
    ASSERT_LT(kept.size(), all.size());
    const std::size_t deleted = all.size() - kept.size();
    EXPECT_GE(deleted, 10u);
    // The allowance grows with the deletions, 0.00001 of the volume for each: 20 of them may
    // change it by 0.0002.
    EXPECT_LT(std::fabs(TrapezoidVolume() - volume), 0.00001 * volume * deleted);
    std::size_t j = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int number = int(i) + 1;
        // One walk pairs the two lists: a match advances j, and a position without a match counts
        // as deleted. Exact comparison works only while the survivors keep their positions
        // unchanged.
        if (j < kept.size() && kept[j] == all[i]) {
            ++j;
            continue;
        }
        SCOPED_TRACE(number);
        const double f = (all[i] - all.front()) / kLength;
        EXPECT_GT(f, 0.1);
        EXPECT_LT(f, 0.9);
        // Sections outside the parallel body never go; in the outer band only even ones
        // (the first pass), never two neighbours.
        EXPECT_LT(std::fabs(all[i]), kBodyEnd);
        if (f < 0.25 || f > 0.75) {
            EXPECT_EQ(number % 2, 0);
        }
    }
    EXPECT_EQ(j, kept.size()); // kept is a subsequence of all
}

TEST_F(SectionPlacement, HullBeyondBothPerpendicularsGainsFourEndSections) {
    BuildRoundBilgeBarge();
    SetFrameOfReference(-45.0, 0.0, 0.0, 45.0, kDepth);
    const std::vector<double> xs = Place(25, false);
    ASSERT_EQ(xs.size(), 29u);
    // With L = 100 this is 0.1, so the pairs lie at -45.1 and -44.9, and at 44.9 and 45.1. The
    // tolerance of 1e-4 is far below the 0.2 within a pair, so no section is counted for two
    // targets.
    const double d = kLength / 1000;
    for (double x : {-45.0 - d, -45.0 + d, 45.0 - d, 45.0 + d}) {
        SCOPED_TRACE(x);
        int found = 0;
        for (double p : xs) {
            found += std::fabs(p - x) < 1e-4 ? 1 : 0;
        }
        EXPECT_EQ(found, 1);
    }
    for (std::size_t i = 1; i < xs.size(); ++i) {
        EXPECT_LE(xs[i - 1], xs[i]);
    }

    // Within the perpendiculars nothing is added.
    PerpendicularsOutside();
    EXPECT_EQ(Place(25, false).size(), 25u);
}

TEST_F(SectionPlacement, DeckEdgeAndMarginLines) {
    BuildRoundBilgeBarge();
    Place(25, false);
    const THullSectionSet& s = HullSectionSet();
    const TCurve& deck = s.lines[section_line::deckEdge];
    ASSERT_EQ(deck.count, HullSectionCount());
    for (int k = 1; k <= HullSectionCount(); ++k) {
        SCOPED_TRACE(k);
        const TCurve& c = HullSectionCurve(k);
        double best = -1e30;
        for (int i = 1; i <= c.count; ++i) {
            // The deck edge is the point with the greatest 8y - z. As z grows downwards, breadth
            // counts first and height second: (20, 0) scores 160, a point (20, 10) would score
            // 150.
            best = std::max(best, 8.0 * CurvePointAt(c, i).y - CurvePointAt(c, i).z);
        }
        const TCurvePoint& p = CurvePointAt(deck, k);
        EXPECT_EQ(8.0 * p.y - p.z, best);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_TRUE(HasCurvePointFlag(p, curve_flag::segment));
        const TCurvePoint& mirror = CurvePointAt(s.lines[section_line::deckEdgeMirror], k);
        const TCurvePoint& margin = CurvePointAt(s.lines[section_line::marginLine], k);
        const TCurvePoint& marginMirror = CurvePointAt(s.lines[section_line::marginLineMirror], k);
        EXPECT_EQ(mirror.y, -p.y);
        EXPECT_EQ(mirror.z, p.z);
        EXPECT_EQ(margin.y, p.y);
        EXPECT_EQ(marginMirror.y, -p.y);
        EXPECT_FLOAT_EQ(margin.z, float(p.z + kMarginLineDrop));
        EXPECT_FLOAT_EQ(marginMirror.z, float(p.z + kMarginLineDrop));
        for (const TCurvePoint* q : {&mirror, &margin, &marginMirror}) {
            EXPECT_EQ(q->x, p.x);
        }
    }
}

} // namespace
