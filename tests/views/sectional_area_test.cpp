// The sectional-area curve on the Wigley sample, y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) with
// L 100, B 10, T 6.25, DWL at z = 0, zero point at the AP (x = -50): the immersed area at x is
// A(x) = (2/3) B T (1 - (2x/L)^2) and the volume (4/9) L B T. Also the station setters, the
// sorting, the normalised quantities and the graph with its point source.
#include "views/sectional_area.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/display_units.h"
#include "graphs/graph.h"
#include "graphs/graph_records.h"
#include "platform/dc.h"
#include "views/views_modules.h"
#include "tests/design/design_fixtures.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/views/wigley_sample.h"

namespace {

// With these values (2/3) B T is 41.667 m2, the midship area that the tests below also use as a
// literal number.
constexpr double kL = 100.0, kB = 10.0, kT = 6.25;
// Station positions are measured from the AP, so adding this turns a position into a hull x:
// position 95 is x = 45.
constexpr double kApX = -50.0; // the zero point's x

// The result falls to 0 at both ends, where xi is -1 or 1. At x = 45, xi is 0.9 and the area is
// 41.667 * (1 - 0.81) = 7.917.
double WigleyArea(double x) {
    const double xi = 2.0 * x / kL;
    return 2.0 / 3.0 * kB * kT * (1.0 - xi * xi);
}

// About 2777.8 m3. It enters the tests only through the divisor of the area per volume.
double WigleyVolume() {
    return 4.0 / 9.0 * kL * kB * kT;
}

// The stations, the quantity, the length unit and the current port are reached through free
// functions and so outlive a test. SetUp therefore starts from a known unit and quantity, and
// TearDown clears what a test left behind.
class SectionalArea : public testing::Test {
protected:
    void SetUp() override {
        // Setting a station count also writes it to the preferences, so the whole record is copied
        // before a test can change it and is put back at the end.
        saved = DesignPrefValues();
        SetLengthUnit(kLengthMetres); // whatever unit a test before left
        SetSACQuantity(sac_quantity::area);
    }
    void TearDown() override {
        // The views modules are reset first, while the port that a graph was made on is still
        // drawing. Clearing the current port afterwards keeps a later test from finding a pointer
        // to this fixture's member.
        ResetViewsModules();
        port.EndDrawing();
        SetCurrentPort(nullptr);
        DesignPrefValues() = saved;
        SetLengthUnit(kLengthMetres);
    }
    // The sample with n stations, out of date and computed.
    void Compute(int n) {
        TWigleySampleScope::Build();
        // An ASSERT in a helper returns from the helper alone. The calling test runs on, with its
        // stations not computed.
        ASSERT_NE(DesignLoaded(), 0);
        SetSACStationCount(n);
        // Setting the count it already has does not mark the curve out of date, and a curve that
        // is up to date is not computed again. The explicit mark makes the computation run for
        // whatever n came before.
        SetSACOutOfDate();
        ComputeSectionalArea();
    }
    void MakeGraph() {
        // The port has to be drawing on the image device before it becomes the current port and
        // the graph is created on it.
        ASSERT_TRUE(port.BeginDrawing(&device, false));
        SetCurrentPort(&port);
        CreateSACGraph(&port);
        ASSERT_NE(SACGraph(), nullptr);
    }
    // Stations count from 1 and the vector from 0, so station i ends up at index i - 1.
    std::vector<double> Positions() const {
        std::vector<double> p;
        for (int i = 1; i <= GetSACStationCount(); ++i) {
            p.push_back(SACStationPosition(i));
        }
        return p;
    }

    TWigleySampleScope sample;
    TDesignPrefValues saved;
    DisplayUnitsScope units;
    platform::ImageDevice device{400, 300};
    TGraphicsPort port;
};

TEST_F(SectionalArea, StationCountIsClippedAndAnUnchangedCountDoesNothing) {
    SetSACStationCount(250);
    EXPECT_EQ(GetSACStationCount(), kMaxSACStations);

    SetSACStationCount(5);
    SetSACStationPosition(2, 7.0);
    SetSACStationArea(5, 3.0);
    // The flag is cleared by hand, so that if it is set after the next call, that call must have
    // set it.
    ZeroPointState().SectionalAreaStale = 0;
    SetSACStationCount(5);
    EXPECT_FALSE(SACOutOfDate());
    EXPECT_EQ(SACStationPosition(2), 7.0);

    SetSACStationCount(7); // grows: entries kept, new ones 0
    EXPECT_TRUE(SACOutOfDate());
    EXPECT_EQ(SACStationPosition(2), 7.0);
    EXPECT_EQ(SACStationArea(5), 3.0);
    EXPECT_EQ(SACStationArea(7), 0.0);
    // The count is kept in the design preferences too, which is why the fixture saves and restores
    // them.
    EXPECT_EQ(DesignPrefValues().sacStationCount, 7);
}

// With 3 stations the valid numbers are 1 to 3. The calls try 0, -1 and 4, and the reset positions
// 0, 5, 10 must come through unchanged.
TEST_F(SectionalArea, SettersIgnoreStationsOutsideTheRange) {
    SetSACStationCount(3);
    ResetSACStations();
    SetSACStationPosition(0, 99.0);
    SetSACStationPosition(4, 99.0);
    SetSACStationArea(-1, 99.0);
    SetSACStationArea(4, 99.0);
    EXPECT_EQ(Positions(), (std::vector<double>{0.0, 5.0, 10.0}));
    EXPECT_EQ(MaxSACArea(), 0.0);
    // Reading is stricter than writing: a setter ignores a bad station number, while the getter
    // ends the program with this message.
    EXPECT_DEATH(SACStationArea(4), "outside 1..n");
}

// The spacing is 10 / (n - 1), so 5 stations stand 2.5 apart. The reset clears the areas as well
// as the positions.
TEST_F(SectionalArea, ResetSpreadsTheStationsFromZeroToTen) {
    SetSACStationCount(5);
    SetSACStationArea(3, 4.0);
    ResetSACStations();
    EXPECT_EQ(Positions(), (std::vector<double>{0.0, 2.5, 5.0, 7.5, 10.0}));
    EXPECT_EQ(MaxSACArea(), 0.0);

    // A single station has no spacing, since n - 1 is 0. It must land on 0 and not on the result
    // of a division by zero.
    SetSACStationCount(1);
    ResetSACStations();
    EXPECT_EQ(SACStationPosition(1), 0.0);
    // With no stations there is no first area to start the maximum from, and the answer is 0.
    SetSACStationCount(0);
    EXPECT_EQ(MaxSACArea(), 0.0);
}

TEST_F(SectionalArea, MaxAreaIsTheLargestStation) {
    SetSACStationCount(4);
    const double areas[] = {-2.0, -1.0, 3.0, 3.0};
    for (int i = 1; i <= 4; ++i) {
        SetSACStationArea(i, areas[i - 1]);
    }
    EXPECT_EQ(MaxSACArea(), 3.0);
    // The areas are now -2, -1, -5, -5. A search that began at 0 would report 0, an area that no
    // station has.
    SetSACStationArea(3, -5.0);
    SetSACStationArea(4, -5.0);
    EXPECT_EQ(MaxSACArea(), -1.0); // from station 1, not from 0
}

TEST_F(SectionalArea, WigleyAreasAtThirteenStations) {
    // Ten full spacings give 11 stations, and a half station near each end makes 13. In general m
    // spacings need m + 3 stations.
    Compute(13);
    // m = 10 spacings of 10 m from the FP, half stations at 95 and 5 m.
    const double expected[] = {100, 95, 90, 80, 70, 60, 50, 40, 30, 20, 10, 5, 0};
    ASSERT_EQ(GetSACStationCount(), 13);
    for (int i = 1; i <= 13; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(SACStationPosition(i), expected[i - 1], 1e-9);
        const double a = WigleyArea(expected[i - 1] + kApX);
        // The tolerance is 0.2 % of the area. The added 1e-9 keeps it above zero at the two end
        // stations, where the expected area is 0.
        EXPECT_NEAR(SACStationArea(i), a, 0.002 * a + 1e-9);
    }
    // The literals do not come from WigleyArea, so a slip in that helper cannot hide an equal slip
    // in the program.
    EXPECT_NEAR(SACStationArea(2), 7.917, 0.002 * 7.917);
    EXPECT_NEAR(MaxSACArea(), 41.667, 0.002 * 41.667);
    EXPECT_FALSE(SACOutOfDate());
}

TEST_F(SectionalArea, ASecondComputationWithoutAChangeComputesNothing) {
    Compute(13);
    // An area of -1 cannot come from the hull, so it serves as a marker: while it is still there,
    // station 7 has not been computed again.
    SetSACStationArea(7, -1.0);
    ComputeSectionalArea();
    EXPECT_EQ(SACStationArea(7), -1.0);
    // Once the curve is marked out of date the same call overwrites the marker with the midship
    // area, 41.667.
    SetSACOutOfDate();
    ComputeSectionalArea();
    EXPECT_NEAR(SACStationArea(7), WigleyArea(0.0), 0.002 * WigleyArea(0.0));
}

TEST_F(SectionalArea, NineStationsLieAtTheirProportions) {
    Compute(9);
    // m = 6: p = 0, 1/12, 1/6, 2/6, 3/6, 4/6, 5/6, 11/12, 1 from the forward end.
    const double p[] = {0, 1 / 12.0, 1 / 6.0, 2 / 6.0, 3 / 6.0, 4 / 6.0, 5 / 6.0, 11 / 12.0, 1};
    for (int i = 1; i <= 9; ++i) {
        SCOPED_TRACE(i);
        // The proportions run from the forward end and the positions from the AP, hence 1 - p.
        // Station 2 has p = 1/12 and lies at 91.667 m.
        EXPECT_NEAR(SACStationPosition(i), kL * (1.0 - p[i - 1]), 1e-9);
    }
}

// Simpson's rule with the half stations is exact on the parabolic area curve, so the volume
// divisor is (V / 100)^(2/3) with V the closed form, whatever the even spacing count.
TEST_F(SectionalArea, NormalisedQuantities) {
    // V / 100 is 27.778, and its 2/3 power is 9.172. The power 2/3 turns a volume into an area, so
    // the quotient has no unit.
    const double divisor = std::pow(WigleyVolume() / 100.0, 2.0 / 3.0);
    ASSERT_NEAR(divisor, 9.172, 0.0005);
    // The last two fields are the expected values at x = 0 and at x = 20, where 1 - 0.4^2 = 0.84.
    // The value -1 means that the case has no station at x = 20: nine stations stand 16.67 m apart
    // between the half stations.
    const struct {
        const char* name;
        int quantity, stations;
        std::int32_t unit;
        double midships, atTwentyForward;
    } cases[] = {
        {"area per largest area", sac_quantity::areaPerMaxArea, 13, kLengthMetres, 1.0, 0.84},
        {"area per volume", sac_quantity::areaPerVolume, 13, kLengthMetres, 41.667 / divisor,
         WigleyArea(20.0) / divisor},
        {"area per volume, 9 stations", sac_quantity::areaPerVolume, 9, kLengthMetres,
         41.667 / divisor, -1.0},
        {"area per volume in feet", sac_quantity::areaPerVolume, 13, kLengthFeet, 41.667 / divisor,
         WigleyArea(20.0) / divisor},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The feet case expects the same numbers as the metre case, because the area and the
        // divisor scale alike.
        SetLengthUnit(c.unit);
        SetSACQuantity(c.quantity);
        Compute(c.stations);
        // The middle station is 7 of 13 or 5 of 9. With nine stations, station 5 is therefore
        // midships and not x = 20, so the check below has to be skipped for them.
        const int mid = (c.stations + 1) / 2;
        EXPECT_NEAR(SACStationArea(mid), c.midships, 0.002 * c.midships);
        if (c.atTwentyForward > 0.0) {
            EXPECT_NEAR(SACStationArea(5), c.atTwentyForward, 0.002 * c.atTwentyForward);
        }
        SetSACStationCount(1); // a fresh count for the next case
    }
    EXPECT_NEAR(4.543, 41.667 / divisor, 0.001);
}

TEST_F(SectionalArea, PositionsAndAreasFollowTheLengthUnit) {
    SetLengthUnit(kLengthFeet);
    Compute(13);
    const double foot = 0.3048;
    // 100 m is 328.08 ft, and the midship area of 41.667 m2 becomes 448.5 square feet. Lengths
    // take the factor once and areas twice.
    EXPECT_NEAR(SACStationPosition(1), 100.0 / foot, 1e-6);
    EXPECT_NEAR(SACStationArea(7), WigleyArea(0.0) / (foot * foot),
                0.002 * WigleyArea(0.0) / (foot * foot));
    // Numbers computed in the old unit must not be read in the new one, so a change of units
    // clears the area and marks the curve out of date.
    SACUnitsChanged();
    EXPECT_TRUE(SACOutOfDate());
    EXPECT_EQ(SACStationArea(7), 0.0);
    EXPECT_EQ(SACVerticalUnitText(0), AreaUnitName(kLengthFeet));
    // Quantity 1 is a ratio of two areas, so its axis has no unit text.
    EXPECT_EQ(SACVerticalUnitText(1), "");
}

TEST_F(SectionalArea, DegenerateCurvesStayFinite) {
    const struct {
        const char* name;
        bool hull;
        int stations, quantity;
    } cases[] = {
        {"one station", true, 1, sac_quantity::areaPerVolume},
        {"three stations", true, 3, sac_quantity::areaPerMaxArea},
        {"no hull, by largest area", false, 13, sac_quantity::areaPerMaxArea},
        {"no hull, by volume", false, 13, sac_quantity::areaPerVolume},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The model is emptied before each case, otherwise the cases without a hull would still
        // find the one built for the case before.
        design_fixtures::ResetDesignModel();
        if (c.hull) {
            TWigleySampleScope::Build();
        } else {
            // The design counts as loaded though it has no surface. Without this the computation
            // would just reset the stations and never meet a largest area or volume of 0.
            SetDesignLoaded(1);
        }
        SetSACQuantity(c.quantity);
        SetSACStationCount(c.stations);
        SetSACOutOfDate();
        ComputeSectionalArea();
        for (int i = 1; i <= c.stations; ++i) {
            EXPECT_TRUE(std::isfinite(SACStationPosition(i)));
            // By the m + 3 rule three stations leave no full spacing, so even the middle one is
            // expected to be 0 although the hull has area there.
            EXPECT_EQ(SACStationArea(i), 0.0);
        }
        SetSACStationCount(0);
    }
}

TEST_F(SectionalArea, WithoutADesignTheStationsAreReset) {
    SetSACStationCount(5);
    SetSACStationArea(2, 8.0);
    // The curve is marked as up to date, yet the stations are still reset: the missing design
    // counts before the flag does.
    ZeroPointState().SectionalAreaStale = 0;
    ComputeSectionalArea();
    EXPECT_EQ(Positions(), (std::vector<double>{0.0, 2.5, 5.0, 7.5, 10.0}));
    EXPECT_EQ(SACStationArea(2), 0.0);
}

TEST_F(SectionalArea, SortingKeepsEachAreaWithItsPosition) {
    SetSACStationCount(5);
    const double positions[] = {30.0, -10.0, 20.0, 0.0, 10.0};
    for (int i = 1; i <= 5; ++i) {
        SetSACStationPosition(i, positions[i - 1]);
        // The area is a function of the position, 30 giving 61, so a pair that the sort tore apart
        // would fail the check below.
        SetSACStationArea(i, positions[i - 1] * 2.0 + 1.0);
    }
    SortSACStations();
    EXPECT_EQ(Positions(), (std::vector<double>{-10.0, 0.0, 10.0, 20.0, 30.0}));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(SACStationArea(i), SACStationPosition(i) * 2.0 + 1.0);
    }
}

TEST_F(SectionalArea, AxisNames) {
    EXPECT_EQ(SACHorizontalAxisName(2), "Station Number");
    EXPECT_EQ(SACHorizontalAxisName(1), "Station Position");
    EXPECT_EQ(SACVerticalAxisName(0), "Area");
    EXPECT_EQ(SACVerticalAxisName(1), "Area/MaxArea");
    EXPECT_EQ(SACVerticalAxisName(2), "Area/Volume");
    // The numbers 3 and -1, just outside the three quantities, give an empty name and no failure.
    EXPECT_EQ(SACVerticalAxisName(3), "");
    EXPECT_EQ(SACVerticalAxisName(-1), "");
}

TEST_F(SectionalArea, GraphHoldsTheCurveAndThreeMarks) {
    TWigleySampleScope::Build();
    SetSACStationCount(13);
    MakeGraph();
    TGraph* graph = SACGraph();
    ASSERT_EQ(GraphCurveCount(graph), 4);
    const char* names[] = {"Sectional Area", "AP", "AS", "FP"};
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        const GraphCurve& curve = graph->curves.At(c);
        EXPECT_EQ(curve.name, names[c - 1]);
        // The curve has one point per station, while each mark needs three to draw its line.
        EXPECT_EQ(curve.pointCount, c == 1 ? 13 : 3);
        EXPECT_EQ(curve.xAxis, 1);
        EXPECT_EQ(curve.yAxis, 1);
        if (c > 1) {
            EXPECT_EQ(curve.label, names[c - 1]);
            EXPECT_EQ(curve.labelMode, 1);
        }
    }
    const GraphAxis& axis = graph->axes.At(1);
    EXPECT_EQ(axis.xName, "Station Position");
    EXPECT_EQ(axis.xUnits, LengthUnitName(kLengthMetres));
    EXPECT_EQ(axis.yName, "");
    EXPECT_EQ(axis.xMinAuto, 0);
    EXPECT_NEAR(axis.xMin, 0.0, 1e-6); // the DWL ends less the zero point
    EXPECT_NEAR(axis.xMax, 100.0, 1e-6);

    // The axis of the graph already on show is renamed by the setter, with no new call to create
    // the graph.
    SetSACQuantity(sac_quantity::areaPerVolume);
    EXPECT_EQ(graph->axes.At(1).yName, "Area/Volume");
    SetSACStationCount(9); // the graph set up again for the new count
    // The pointer fetched before the count changed is still used here: the graph is filled again
    // in place, not replaced.
    EXPECT_EQ(GraphCurveCount(graph), 4);
    EXPECT_EQ(graph->curves.At(1).pointCount, 9);

    DeleteSACGraph();
    EXPECT_EQ(SACGraph(), nullptr);
    // Deleting when there is no graph is allowed and does nothing.
    DeleteSACGraph();
}

TEST_F(SectionalArea, GraphPointsAreTheStationsAndTheMarks) {
    SetSACQuantity(sac_quantity::area);
    Compute(13);
    MakeGraph();
    // The source is given no data. It reads the same stations that the module's getters return,
    // which is why the comparisons below can be exact.
    TSACGraphSource source;
    double x = 0.0, y = 0.0;
    source.GetCurvePoint(1, 2, &x, &y);
    EXPECT_EQ(x, SACStationPosition(2));
    EXPECT_EQ(y, SACStationArea(2));
    // AP, midships and FP at x = -50, 0, 50 less the zero point.
    const double marks[] = {0.0, 50.0, 100.0};
    for (int c = 2; c <= 4; ++c) {
        for (int k = 1; k <= 3; ++k) {
            SCOPED_TRACE(testing::Message() << "curve " << c << " point " << k);
            source.GetCurvePoint(c, k, &x, &y);
            EXPECT_NEAR(x, marks[c - 2], 1e-9);
            // Points 1 to 3 go from the axis up to the largest area and back, so each mark is a
            // vertical line as high as the curve.
            EXPECT_EQ(y, k == 2 ? MaxSACArea() : 0.0);
        }
    }
    // The 7s show whether the outputs are written. Curve 5 does not exist, and both must keep
    // their value.
    x = y = 7.0;
    source.GetCurvePoint(5, 1, &x, &y);
    EXPECT_EQ(x, 7.0);
    EXPECT_EQ(y, 7.0);
    // The computation lets the graph take its extents from the points.
    SetSACOutOfDate();
    ComputeSectionalArea();
    EXPECT_NEAR(SACGraph()->curves.At(1).yMax, MaxSACArea(), 1e-9);
    // The three points of curve 3 share the midship position, so its largest x is 50 and not the
    // end of the axis.
    EXPECT_NEAR(SACGraph()->curves.At(3).xMax, 50.0, 1e-9);
}

TEST_F(SectionalArea, SectionServicesFillTheStations) {
    TSACSectionServices services;
    services.SetSACStationCount(3);
    // One call sets both the position and the area of a station, here the second of three.
    services.SetSACStation(2, 12.5, 4.0);
    services.SetSACRange(-40.0, 45.0);
    EXPECT_EQ(GetSACStationCount(), 3);
    EXPECT_EQ(SACStationPosition(2), 12.5);
    EXPECT_EQ(SACStationArea(2), 4.0);
    double aft = 0.0, forward = 0.0;
    GetSACRange(&aft, &forward);
    EXPECT_EQ(aft, -40.0);
    EXPECT_EQ(forward, 45.0);
    // The quantity is set through the module and read through the services object, which must
    // share one value.
    SetSACQuantity(2);
    EXPECT_EQ(services.GetSACQuantity(), 2);
}

} // namespace
