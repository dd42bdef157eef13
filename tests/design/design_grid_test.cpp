/*
 * Checks the limits, naming, out-of-range answers and side effects of the design grid: its lines,
 * planes, markers, current station and frame of reference. These live in one global model that the
 * offsets and display switches also belong to, so the table-driven cases depend on a reset before
 * each run, and their counts and indices start from an empty grid. Separate tests cover the
 * start-up preferences and the hiding of markers outside a region, the latter on a real hull
 * because it needs a surface mesh.
 */
#include "design/design_grid.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/offsets_rows.h"
#include "geometry/surface_evaluation.h"
#include "tests/design/design_fixtures.h"

namespace {

// The hidden flag and tag are deliberately nonzero, so a test can see that insertion clears them.
// Only x and the station vary between markers made here.
TMarker MarkerAt(double x, int station = 1) {
    TMarker m;
    m.x = static_cast<float>(x);
    m.station = static_cast<std::int16_t>(station);
    m.hidden = 1;
    m.tag = 77;
    m.screenX = 32000;
    m.screenY = 32000;
    return m;
}

TCurvePoint Point(double x, double y, double z) {
    TCurvePoint p;
    return MakeCurvePoint(&p, x, y, z);
}

// Offsets present, so a discard can be seen.
void MakeOffsets() {
    // The station has to exist before the titles are built: adding a line is a grid edit, which
    // would discard the offsets again.
    if (StationCount() == 0) {
        AddStationIfRoom(0.0);
    }
    BuildOffsetsTitles();
    // A discard shows in two places, the row storage and this flag; the cases look at one or the
    // other, so both are set up.
    DisplaySwitches().OffsetsValid = 1;
}

} // namespace

// An ASSERT that fails inside a case returns from that lambda only, so the remaining cases still
// run.
TEST(DesignGrid, EdgeCases) {
    struct Case {
        const char* name;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"automatic station name is not renumbered",
         [] {
             for (double x : {0.0, 10.0, 20.0}) {
                 AddStationIfRoom(x);
             }
             // The asterisk asks for an automatic name, the prefix plus the line's number. It is
             // resolved once and stored as plain text, which is why it still reads st3 after the
             // line becomes number 2.
             SetStationName(3, "*");
             EXPECT_EQ(GetStationName(3), "st3");
             // Removing station 1 means dropping the last line and moving the others down.
             SetStationPosition(1, 10.0);
             // Position and name are set by separate calls, so each has to be moved down before
             // the last line is dropped.
             SetStationName(1, GetStationName(2));
             SetStationPosition(2, 20.0);
             SetStationName(2, GetStationName(3));
             RemoveLastStation();
             EXPECT_EQ(StationCount(), 2);
             EXPECT_EQ(GetStationName(2), "st3");
         }},
        {"names keep 15 characters",
         [] {
             AddButtockIfRoom(1.0);
             SetButtockName(1, "abcdefghijklmnopqrst");
             EXPECT_EQ(GetButtockName(1), "abcdefghijklmno");
             AddWaterlineIfRoom(2.0);
             SetWaterlineName(1, "*");
             EXPECT_EQ(GetWaterlineName(1), "wl1");
             AddDiagonalIfRoom(1.0, 45.0);
             SetDiagonalName(1, "*");
             EXPECT_EQ(GetDiagonalName(1), "d1");
             SetButtockName(2, "x"); // no such line
             EXPECT_EQ(GetButtockName(2), "");
         }},
        {"datum waterline",
         [] {
             // Waterline 0 is the datum at the DWL height, here the third argument, and exists
             // without being added. Index 1 would be the first added waterline, and there is none
             // yet.
             SetFrameOfReference(0.0, 0.0, 1.5, 10.0, 3.0);
             EXPECT_EQ(GetWaterlineName(0), "DWL");
             EXPECT_EQ(WaterlinePosition(0), 1.5);
             EXPECT_EQ(GetWaterlineName(-1), "");
             EXPECT_EQ(WaterlinePosition(1), 0.0);
         }},
        {"positions are stored as floats, neutral outside the range",
         [] {
             AddStationIfRoom(0.1);
             // 0.1 has no exact float value, so a comparison with the double 0.1 would fail; the
             // expected value goes through float too.
             EXPECT_EQ(StationPosition(1), static_cast<double>(0.1f));
             EXPECT_EQ(StationPosition(0), 0.0);
             EXPECT_EQ(StationPosition(2), 0.0);
             // Setting a position just past the end neither appends a station nor changes the
             // count.
             SetStationPosition(2, 5.0);
             EXPECT_EQ(StationCount(), 1);
         }},
        {"limits on adding lines",
         [] {
             // 120 attempts overrun both limits, 100 buttocks and 50 diagonals; the surplus is
             // dropped silently.
             for (int k = 0; k < 120; ++k) {
                 AddButtockIfRoom(k);
                 AddDiagonalIfRoom(k, 30.0);
             }
             EXPECT_EQ(ButtockCount(), 100);
             EXPECT_EQ(DiagonalCount(), 50);
             // A diagonal has its angle in a list of its own, which must grow and shrink together
             // with the diagonals.
             EXPECT_EQ(GridListCount(GridList::diagonalAngles), 50);
             RemoveLastDiagonal();
             EXPECT_EQ(GridListCount(GridList::diagonalAngles), 49);
             for (int k = 0; k < 400; ++k) {
                 AddStationIfRoom(k);
             }
             EXPECT_EQ(StationCount(), 350);
         }},
        {"marker inserted first and appended, hidden and tag cleared",
         [] {
             // The second argument is the marker to insert after: 0 or less puts the new one
             // first, and a number past the end appends it. By x the list goes 1, then 2 1, then 2
             // 1 3, then 4 2 1 3.
             InsertMarker(MarkerAt(1.0), 0);
             InsertMarker(MarkerAt(2.0), 0);
             InsertMarker(MarkerAt(3.0), 99999);
             InsertMarker(MarkerAt(4.0), -5);
             ASSERT_EQ(MarkerCount(), 4);
             EXPECT_EQ(GetMarker(1).x, 4.0f);
             EXPECT_EQ(GetMarker(2).x, 2.0f);
             EXPECT_EQ(GetMarker(3).x, 1.0f);
             EXPECT_EQ(GetMarker(4).x, 3.0f);
             for (int i = 1; i <= 4; ++i) {
                 EXPECT_EQ(GetMarker(i).hidden, 0);
                 EXPECT_EQ(GetMarker(i).tag, 0);
             }
             // Deleting closes the gap, leaving 4 1 3, so higher indices shift down by one.
             DeleteMarker(2);
             EXPECT_EQ(GetMarker(2).x, 1.0f);
             DeleteMarker(9);
             EXPECT_EQ(MarkerCount(), 3);
             EXPECT_EQ(GetMarker(9).x, 0.0f);
             std::int32_t sx = 0, sy = 0;
             MarkerScreenPoint(9, &sx, &sy);
             EXPECT_EQ(sx, 32000);
             EXPECT_EQ(sy, 32000);
         }},
        {"30000 markers at most",
         [] {
             for (int k = 0; k < kMaxMarkers; ++k) {
                 // Inserting after marker k appends, so marker 1 keeps x = 0. The refused insert
                 // at the front must not displace it.
                 InsertMarker(MarkerAt(k), k);
             }
             InsertMarker(MarkerAt(-1.0), 0);
             EXPECT_EQ(MarkerCount(), 30000);
             EXPECT_EQ(GetMarker(1).x, 0.0f);
         }},
        {"duplicate markers within 0.001",
         [] {
             // The first of a group survives and the order is kept. 1.0005 goes because of 1.0;
             // 1.002 is 0.002 away and stays; 2.0009 goes because of 2.0 although 1.002 stands
             // between them, so comparing neighbours alone would not be enough.
             for (double x : {1.0, 1.0005, 2.0, 1.002, 2.0009}) {
                 InsertMarker(MarkerAt(x), MarkerCount());
             }
             RemoveDuplicateMarkers();
             ASSERT_EQ(MarkerCount(), 3);
             EXPECT_EQ(GetMarker(1).x, 1.0f);
             EXPECT_EQ(GetMarker(2).x, 2.0f);
             EXPECT_EQ(GetMarker(3).x, 1.002f);
         }},
        {"marker hit by display mode and CP size",
         [] {
             SetDesignLoaded(1);
             for (double x : {0.0, 10.0, 20.0}) {
                 AddStationIfRoom(x);
             }
             SetCurrentStation(2);
             InsertMarker(MarkerAt(1.0, 1), 0);
             SetMarkerScreenPoint(1, 100, 50);
             // The hit area is a square with its limits included: 3 off in both directions hits,
             // though that is about 4.2 in a straight line, while 4 off in either direction
             // misses.
             EXPECT_TRUE(MarkerHit(103, 47, 1)); // CP size 3
             EXPECT_FALSE(MarkerHit(104, 50, 1));
             EXPECT_FALSE(MarkerHit(100, 46, 1));
             DisplaySwitches().MarkersMode = 1; // station 2 only
             EXPECT_FALSE(MarkerHit(100, 50, 1));
             // Moves the marker to station 2, the current one, at the same screen point, so only
             // the station can turn the miss into a hit.
             SetMarker(1, 1.0, 0.0, 0.0, 0, 2, 100, 50, 0);
             EXPECT_TRUE(MarkerHit(100, 50, 1));
             DisplaySwitches().MarkersMode = 0;
             EXPECT_FALSE(MarkerHit(100, 50, 1));
             EXPECT_FALSE(MarkerHit(100, 50, 2));
         }},
        {"the tenth plane and an eleventh refused without discarding",
         [] {
             for (int k = 0; k < 9; ++k) {
                 AddGridPlane(Point(k, 0, 0), Point(k, 1, 0), Point(k, 0, 1));
             }
             MakeOffsets();
             AddGridPlane(Point(9, 0, 0), Point(9, 1, 0), Point(9, 0, 1));
             EXPECT_EQ(PlaneCount(), 10);
             EXPECT_EQ(GetPlaneName(10), "i10");
             EXPECT_EQ(PlaneKind(10), 1);
             EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
             // The tenth plane has just discarded the offsets, so they are made again to show that
             // a refused plane leaves them alone.
             MakeOffsets();
             AddGridPlane(Point(10, 0, 0), Point(10, 1, 0), Point(10, 0, 1));
             EXPECT_EQ(PlaneCount(), 10);
             EXPECT_EQ(DisplaySwitches().OffsetsValid, 1);
             EXPECT_GT(OffsetsStorage().Count(), 0);
         }},
        {"plane coordinates",
         [] {
             AddGridPlane(Point(1, 2, 3), Point(4, 5, 6), Point(7, 8, 9));
             for (int c = 1; c <= 9; ++c) {
                 EXPECT_EQ(PlaneCoordinate(1, c), c);
             }
             EXPECT_EQ(PlaneCoordinate(1, 0), 0.0);
             EXPECT_EQ(PlaneCoordinate(1, 10), 0.0);
             EXPECT_EQ(PlaneCoordinate(2, 1), 0.0);
             // Coordinates are numbered 1 to 9, x, y, z of each point in turn, so 8 is the y of
             // the third point.
             SetPlaneCoordinate(1, 8, -2.5);
             TCurvePoint a, b, c;
             GetPlanePoints(1, &a, &b, &c);
             EXPECT_EQ(c.y, -2.5f);
             // A plane that does not exist still overwrites all three outputs with default points.
             GetPlanePoints(2, &a, &b, &c);
             EXPECT_EQ(a.w, 1.0f); // default points
             EXPECT_EQ(GetGridPlane(2).name, "");
         }},
        {"midships is the mean of the perpendiculars",
         [] {
             // The second argument, 99, is ignored: midships is computed as (0 + 100) / 2 = 50.
             SetFrameOfReference(0.0, 99.0, 2.0, 100.0, 5.0);
             EXPECT_EQ(FrameOfReference().midships, 50.0);
             EXPECT_EQ(DWLHeight(), 2.0);
         }},
        {"current station",
         [] {
             for (int k = 0; k < 5; ++k) {
                 AddStationIfRoom(k);
             }
             // An out-of-range number selects the middle station, but only once a design is
             // loaded: (5 + 1) / 2 = 3 here, and 2 for the request of 9 further down, when four
             // stations remain.
             SetCurrentStation(-1);
             EXPECT_EQ(GetCurrentStation(), 0); // no design loaded
             SetDesignLoaded(1);
             EXPECT_EQ(GetCurrentStation(), 3);
             RemoveLastStation();
             // 3 is still in range among four stations, so it is not moved to the new middle, 2.
             EXPECT_EQ(GetCurrentStation(), 3); // kept
             SetCurrentStation(0);
             EXPECT_EQ(GetCurrentStation(), 0);
             SetCurrentStation(9);
             EXPECT_EQ(GetCurrentStation(), 2);
         }},
        {"every grid edit discards the offsets",
         [] {
             MakeOffsets();
             AddWaterlineIfRoom(1.0);
             EXPECT_EQ(OffsetsStorage().Count(), 0);
             MakeOffsets();
             // Unlike a refused plane, a removal that finds no line discards the offsets all the
             // same.
             RemoveLastButtock(); // nothing to remove, still discards
             EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        design_fixtures::ResetDesignModel();
        c.run();
    }
}

TEST(DesignGrid, StartUpSetsThePreferenceDefaults) {
    // Both values are moved off their defaults first, so the checks prove that initialising the
    // grid also restores the preferences.
    DesignPrefValues().animationFrames = 5;
    DesignPrefValues().cpSize = 9;
    InitDesignGrid();
    EXPECT_EQ(DesignPrefValues().animationFrames, 20);
    EXPECT_EQ(DesignPrefValues().cpSize, 3);
    EXPECT_EQ(MarkerCount(), 0);
    EXPECT_EQ(FrameOfReference().forwardPerpendicular, 0.0);
}

TEST(DesignGrid, MarkerHidingUsesTheInRegionBoxStrictly) {
    design_fixtures::BuildWigleyDesign();
    TSurface& s = *GetSurface(1);
    const int n = SurfaceMeshResolution();
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            TCurvePoint p;
            GetSurfacePoint(&p, 1, i, j, n);
            // Marks the aft half directly on the stored mesh points; hiding takes its box from the
            // points so marked, and i = n / 2 lies at x = 0.
            SetCurvePointFlag(MeshPoint(s, i, j), curve_flag::inRegion, i <= n / 2);
        }
    }
    // The region covers x in -50..0, y in 0..5, z in 0..6.25.
    const double xs[] = {-10.0, 10.0, -50.0};
    // y = 1 and z = 1 are well inside the box, so x alone decides: -10 is inside, 10 outside, and
    // -50 on the face, which counts as outside.
    for (double x : xs) {
        TMarker m;
        m.x = static_cast<float>(x);
        m.y = 1.0f;
        m.z = 1.0f;
        InsertMarker(m, MarkerCount());
    }
    UpdateMarkerHiding(true);
    EXPECT_EQ(GetMarker(1).hidden, 0);
    EXPECT_EQ(GetMarker(2).hidden, 1);
    EXPECT_EQ(GetMarker(3).hidden, 1); // on the boundary
    // The region flags are still set on the mesh; passing false shows the markers regardless.
    UpdateMarkerHiding(false);
    EXPECT_EQ(GetMarker(2).hidden, 0);
}
