#include "design/offsets_calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

using design_fixtures::kBeam;
using design_fixtures::kDraft;
using design_fixtures::kLength;

// The Wigley hull's closed forms: half-breadth at (x, z), and the depth where the buttock y
// meets the station x (none when y exceeds the station's half-breadth).
double HalfBreadth(double x, double z) {
    return kBeam / 2.0 * (1.0 - 4.0 * x * x / (kLength * kLength)) *
           (1.0 - z * z / (kDraft * kDraft));
}
bool ButtockDepth(double x, double y, double* z) {
    const double top = HalfBreadth(x, 0.0);
    if (y >= top) {
        return false;
    }
    *z = kDraft * std::sqrt(1.0 - y / top);
    return true;
}
// The 45-degree diagonal z = p + y through the station: y = f (1 - ((p + y)/T)^2) (B/2),
// solved by bisection on y in [0, top].
double DiagonalY(double x, double p) {
    double lo = 0.0, hi = HalfBreadth(x, 0.0);
    for (int k = 0; k < 200; ++k) {
        const double mid = (lo + hi) / 2.0;
        const double g = HalfBreadth(x, p + mid) - mid;
        (g > 0.0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2.0;
}

// Wigley hull with the DWL at z = 0.5, stations every 10 m from -40 to 40, buttocks 1 and 4,
// waterlines 1, 3, 5, the diagonal from z = 1 at 45 degrees. (A waterline lying exactly on a
// mesh line, such as z = 0 at the top edge, is not found by the kernel's grid-line search.)
void BuildOffsetsDesign() {
    design_fixtures::BuildWigleyDesign();
    SetFrameOfReference(-50.0, 0.0, 0.5, 50.0, kDraft);
    for (int k = -4; k <= 4; ++k) {
        AddStationIfRoom(10.0 * k);
    }
    AddButtockIfRoom(1.0);
    AddButtockIfRoom(4.0);
    for (double z : {1.0, 3.0, 5.0}) {
        AddWaterlineIfRoom(z);
    }
    AddDiagonalIfRoom(1.0, 45.0);
    SetLengthUnit(kLengthMetres);
}

// The girth of the analytic section at x: Simpson's rule on sqrt(1 + y'(z)^2), and the length
// of its chord polyline through n + 1 equally spaced heights.
double AnalyticGirth(double x) {
    const int n = 2000;
    const double h = kDraft / n;
    const double f = HalfBreadth(x, 0.0);
    double sum = 0.0;
    for (int i = 0; i <= n; ++i) {
        const double z = i * h;
        const double slope = -2.0 * f * z / (kDraft * kDraft);
        const double w = i == 0 || i == n ? 1.0 : (i % 2 == 1 ? 4.0 : 2.0);
        sum += w * std::sqrt(1.0 + slope * slope);
    }
    return sum * h / 3.0;
}
double ChordGirth(double x, int n) {
    double length = 0.0;
    for (int i = 1; i <= n; ++i) {
        const double z0 = kDraft * (i - 1) / n, z1 = kDraft * i / n;
        length += std::hypot(HalfBreadth(x, z1) - HalfBreadth(x, z0), z1 - z0);
    }
    return length;
}

} // namespace

TEST(CalculateOffsets, WigleyOffsetsMatchTheClosedForm) {
    TRecordingDesignServices services;
    BuildOffsetsDesign();
    CalculateOffsets(false, false);
    ASSERT_EQ(DisplaySwitches().OffsetsValid, 1);
    ASSERT_EQ(OffsetsRowCount(), 2 + 4 + 1 + 4); // buttocks, DWL and waterlines, diagonal, edges
    EXPECT_EQ(OffsetsStation(), StationCount());
    // The searches stop at residuals of 1e-5; a buttock's depth moves by the residual over the
    // slope dy/dz, which stays above 0.2 here.
    const double tolerance = 1e-4;
    for (int s = 1; s <= StationCount(); ++s) {
        SCOPED_TRACE(s);
        const double x = StationPosition(s);
        for (int b = 1; b <= 2; ++b) {
            double z = 0.0;
            if (ButtockDepth(x, ButtockPosition(b), &z)) {
                EXPECT_NEAR(OffsetValue(s, b), ButtockPosition(b), 1e-5);
                EXPECT_NEAR(OffsetHeightValue(s, b), z, tolerance);
            } else {
                EXPECT_EQ(OffsetValue(s, b), 0.0);
                EXPECT_EQ(OffsetHeightValue(s, b), 0.0);
            }
        }
        for (int w = 0; w <= 3; ++w) {
            const double z = WaterlinePosition(w);
            EXPECT_NEAR(OffsetValue(s, 3 + w), HalfBreadth(x, z), 1e-5);
            EXPECT_NEAR(OffsetHeightValue(s, 3 + w), z, 1e-5);
        }
        const double y = DiagonalY(x, 1.0);
        EXPECT_NEAR(OffsetValue(s, 7), y * std::sqrt(2.0), tolerance);
        EXPECT_EQ(OffsetHeightValue(s, 7), 1.0);
        // Edges: "Top" the keel (0, T), "Bottom" the top waterline (half-breadth, 0); the ends
        // x = -+50 do not cross a station.
        EXPECT_NEAR(OffsetValue(s, 8), 0.0, 1e-5);
        EXPECT_NEAR(OffsetHeightValue(s, 8), kDraft, 1e-5);
        EXPECT_NEAR(OffsetValue(s, 9), HalfBreadth(x, 0.0), 1e-5);
        EXPECT_EQ(OffsetValue(s, 10), 0.0);
        EXPECT_EQ(OffsetValue(s, 11), 0.0);
    }
}

TEST(CalculateOffsets, CellTextsAndMissedContours) {
    TRecordingDesignServices services;
    BuildOffsetsDesign();
    SetZeroPoint(-50.0, 0.0, kDraft);
    CalculateOffsets(false, false);
    SetOffsetsStation(1); // x = -40: buttock 4 lies beyond the half-breadth 1.8
    std::string text;
    OffsetsStationCellText(2, 1, &text);
    EXPECT_EQ(text, GetButtockName(2));
    OffsetsStationCellText(2, 3, &text);
    EXPECT_EQ(text, "----");
    OffsetsStationCellText(2, 4, &text);
    EXPECT_EQ(text, "----");
    OffsetsStationCellText(3, 1, &text);
    EXPECT_EQ(text, "DWL");
    OffsetsStationCellText(3, 2, &text);
    EXPECT_EQ(text, "10.000"); // -40 from a zero x of -50, three decimals kept
    OffsetsStationCellText(3, 3, &text);
    EXPECT_EQ(text, "1.788"); // 1.8 (1 - 0.08^2)
    OffsetsStationCellText(3, 4, &text);
    EXPECT_EQ(text, "5.750"); // height above the baseline
    OffsetsStationCellText(3, 5, &text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(OffsetsTableRowCount(), 11 * 9);
    OffsetsTableCellText(11 + 3, 3, &text); // station 2 (x = -30), the DWL
    EXPECT_EQ(text, "3.180");               // 3.2 (1 - 0.08^2)
    EXPECT_EQ(OffsetsStationRowCount(), 11);
    SetOffsetsStationCell(3, 1, "Datum");
    EXPECT_EQ(OffsetsTitle(3), "Datum");

    AddStationIfRoom(45.0); // any grid change discards the table
    OffsetsStationCellText(3, 3, &text);
    EXPECT_EQ(text, "");
    EXPECT_EQ(OffsetValue(1, 3), 0.0);
}

TEST(CalculateOffsets, BondedEdgesMarkersAndProgress) {
    TRecordingDesignServices services;
    design_fixtures::BuildWigleyTwoPatchDesign();
    AddStationIfRoom(0.0);
    CalculateOffsets(false, true);
    EXPECT_EQ(EdgeRowCount(), 6);
    EXPECT_EQ(OffsetsRowCount(), 7);
    // Per patch: "Top", "Bottom", "Left", "Right" in that order; the bonded edges are not
    // listed. Patch 1 gives its top waterline (half-breadth 5 at z = 0), patch 2 its keel.
    EXPECT_NEAR(OffsetValue(1, 2), kBeam / 2.0, 1e-5);
    EXPECT_NEAR(OffsetHeightValue(1, 5), kDraft, 1e-5);
    EXPECT_EQ(MarkerCount(), 2); // the two edge crossings; the ends miss the station
    EXPECT_EQ(GetMarker(1).station, 1);
    // Precision 1, a feature-line pass per surface, titles 2, each contour 1, then 2 + 2.
    EXPECT_EQ(services.advanced, 1 + 2 + 2 + 7 + 2 + 2);
    EXPECT_EQ(services.progress.front(),
              "open Calculating Offsets|Configuring Feature Lines...|" + std::to_string(7 + 2 + 6));
    EXPECT_EQ(services.progress[1], "Calculating Section 1");
    EXPECT_EQ(services.progress.back(), "close");
    EXPECT_EQ(services.calls.front(), "begin busy 0");
    EXPECT_EQ(services.calls.back(), "front window");
    DisplaySwitches().ShowBondedEdges = 1;
    CalculateOffsets(false, false);
    EXPECT_EQ(OffsetsRowCount(), 8);
    EXPECT_EQ(GetSurfacePrecision(), 2);
}

TEST(CalculateOffsets, AbortDiscardsTheTableAndNoStationDoesNothing) {
    TRecordingDesignServices services;
    BuildOffsetsDesign();
    services.abortAfter = 5;
    SetSurfacePrecision(3);
    CalculateOffsets(false, false);
    EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
    EXPECT_EQ(OffsetsStorage().Count(), 0);
    EXPECT_EQ(services.abortPolls, 5);
    EXPECT_EQ(GetSurfacePrecision(), 3); // restored
    SetSurfacePrecision(2);

    design_fixtures::BuildWigleyDesign();
    TRecordingDesignServices quiet;
    CalculateOffsets(false, false);
    EXPECT_TRUE(quiet.progress.empty());
    EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
}

TEST(Girth, MidshipGirthMatchesTheAnalyticSection) {
    design_fixtures::BuildWigleyDesign();
    const double arc = AnalyticGirth(0.0);
    // The cut is a polyline over the mesh: shorter than the arc by about the chord error of
    // n = 32 segments.
    const double chordError = arc - ChordGirth(0.0, SurfaceMeshResolution());
    EXPECT_GT(chordError, 0.0);
    EXPECT_NEAR(TotalGirthAt(0.0), arc, chordError + 1e-5);
    EXPECT_NEAR(GirthBetweenHeights(1, kDraft, 0.0, 0.0), TotalGirthAt(0.0), 1e-4);
    const double half = GirthBetweenHeights(1, 0.0, kDraft / 2.0, 0.0);
    EXPECT_GT(half, kDraft / 2.0);
    EXPECT_LT(half, TotalGirthAt(0.0));
    EXPECT_EQ(GirthBetweenHeights(1, 2.0, 2.0, 0.0), 0.0);
    GetSurface(1)->visible = 0;
    EXPECT_EQ(TotalGirthAt(0.0), 0.0);
}

namespace {

// The search from the forward or the aft end finds the girth within DesignSize / 10000, near
// expectedX.
void ExpectGirthFoundNear(double target, bool forward, double expectedX) {
    SCOPED_TRACE(forward ? "from forward" : "from aft");
    double x = 0.0;
    int found = 0;
    FindGirthStation(target, &x, forward, &found);
    EXPECT_EQ(found, 1);
    EXPECT_LT(std::fabs(TotalGirthAt(x) - target), DesignSize() / 10000.0);
    EXPECT_NEAR(x, expectedX, 0.5);
}

} // namespace

TEST(Girth, SearchFindsAStationOfAGirthOrStopsAfter23Evaluations) {
    design_fixtures::BuildWigleyDesign();
    const double target = TotalGirthAt(20.0);
    ExpectGirthFoundNear(target, true, 20.0);
    ExpectGirthFoundNear(target, false, -20.0);
    // Above the largest girth every step moves aft by DesignSize / 10 from the forward end:
    // after 23 evaluations x stands 23 steps aft of it.
    double x = 0.0;
    int found = 1;
    FindGirthStation(2.0 * TotalGirthAt(0.0), &x, true, &found);
    EXPECT_EQ(found, 0);
    EXPECT_NEAR(x, kLength / 2.0 - 23.0 * DesignSize() / 10.0, 1e-6);
}

// Only the aft third of the six-patch hull in use: the girth grows from nothing at the stern
// to its largest at the forward end of the part in use, so from the forward end the search
// must move aft while the girth is still above the target.
TEST(Girth, SearchFindsAGirthOnAHullThatGrowsTowardsTheStart) {
    design_fixtures::BuildWigleySixPatchDesign();
    for (int s = 1; s <= SurfaceCount(); ++s) {
        GetSurface(s)->visible = s == 1 || s == 4 ? 1 : 0;
    }
    const double target = TotalGirthAt(-30.0);
    ASSERT_GT(target, 0.0);
    ExpectGirthFoundNear(target, true, -30.0);
    ExpectGirthFoundNear(target, false, -30.0);
}

TEST(RemoveAll, EmptiesTheFamiliesAndKeepsTheDatumWaterline) {
    BuildOffsetsDesign();
    InsertMarker(TMarker{}, 0);
    InsertMarker(TMarker{}, 0);
    RemoveAllWaterlines();
    EXPECT_EQ(WaterlineCount(), 0);
    EXPECT_EQ(GetWaterlineName(0), "DWL");
    EXPECT_EQ(WaterlinePosition(0), DWLHeight());
    EXPECT_EQ(DWLHeight(), 0.5);
    RemoveAllStations();
    RemoveAllButtocks();
    RemoveAllDiagonals();
    RemoveAllMarkers();
    EXPECT_EQ(StationCount() + ButtockCount() + DiagonalCount() + MarkerCount(), 0);
    EXPECT_EQ(GridListCount(GridList::diagonalAngles), 0);
}

TEST(MitreFeatureLinePoint, NoOffsetKeepsThePointAndAFailedSearchGivesNone) {
    design_fixtures::BuildWigleyDesign();
    TCurvePoint p;
    MakeCurvePoint(&p, 10.0, 3.0, 2.0);
    EXPECT_EQ(MitreFeatureLinePoint(1, &p, 0.6, 0.3, 0.0), 1);
    EXPECT_EQ(p.y, 3.0f);
    MakeCurvePoint(&p, 70.0, 3.0, 2.0); // no station of the hull there: the searches fail
    EXPECT_EQ(MitreFeatureLinePoint(1, &p, 0.6, 0.3, 0.1), 0);
    EXPECT_EQ(p.x, 70.0f);
    EXPECT_EQ(p.y, 3.0f);
    EXPECT_EQ(p.z, 2.0f);
    EXPECT_EQ(SurfaceThicknessOffset(1, false), 0.0);
    GetSurface(1)->thickness = 0.2;
    const double offsets[3] = {0.2, -0.1, -0.2};
    for (int direction = 0; direction < 3; ++direction) {
        GetSurface(1)->direction = direction;
        EXPECT_EQ(SurfaceThicknessOffset(1, true), offsets[direction]);
    }
}
