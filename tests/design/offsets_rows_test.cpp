/*
 * Checks how the rows of the offsets table are ordered, titled and counted, and when the stored
 * table is dropped. Each test sets up a small model through the fixtures, then calls the row
 * functions, whose answers follow the shared design state: the grid lists, the surfaces'
 * visibility and feature line counts, and the display switches. Titles live in the offsets
 * storage, so BuildOffsetsTitles must run before OffsetsTitle can return them, while
 * OffsetsRowContour can answer before that.
 */
#include "design/offsets_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

TEST(OffsetsRows, OrderAndTitlesOfGridContours) {
    design_fixtures::ResetDesignModel();
    AddStationIfRoom(0.0);
    AddButtockIfRoom(1.0);
    AddButtockIfRoom(2.0);
    for (double z : {1.0, 2.0, 3.0}) {
        AddWaterlineIfRoom(z);
    }
    AddDiagonalIfRoom(0.5, 45.0);
    // A name of "*" makes the title from the kind and number, such as "b1" or "wl1". Waterline 3
    // is left unnamed and so has an empty title.
    SetButtockName(1, "*");
    SetButtockName(2, "*");
    SetWaterlineName(1, "*");
    SetDiagonalName(1, "*");
    // Two buttocks, the DWL, three waterlines and one diagonal.
    ASSERT_EQ(OffsetsRowCount(), 7);

    struct Row {
        int row, kind, index;
        const char* title;
    };
    // Row 6 is waterline 3: two buttock rows and the DWL row come first, and 6 - 3 = 3.
    const Row rows[] = {
        {1, offsets_row::buttock, 1, "b1"},    {2, offsets_row::buttock, 2, "b2"},
        {3, offsets_row::waterline, 0, "DWL"}, {4, offsets_row::waterline, 1, "wl1"},
        {6, offsets_row::waterline, 3, ""},    {7, offsets_row::diagonal, 1, "d1 45°"},
    };
    BuildOffsetsTitles();
    EXPECT_EQ(OffsetsStorage().Count(), 1);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        int surface = -1, index = -1, kind = -1;
        ASSERT_TRUE(OffsetsRowContour(r.row, &surface, &index, &kind));
        EXPECT_EQ(kind, r.kind);
        EXPECT_EQ(index, r.index);
        EXPECT_EQ(OffsetsTitle(r.row), r.title);
    }
    int surface, index, kind;
    // Rows run from 1 to 7, so both neighbours of that range are refused.
    EXPECT_FALSE(OffsetsRowContour(8, &surface, &index, &kind));
    EXPECT_FALSE(OffsetsRowContour(0, &surface, &index, &kind));
    EXPECT_EQ(OffsetsTitle(8), "");

    SetDiagonalAngle(1, 22.26);
    BuildOffsetsTitles();
    EXPECT_EQ(OffsetsTitle(7), "d1 22.3°"); // one decimal
    SetOffsetsTitle(7, "diag");
    SetOffsetsTitle(8, "none");
    EXPECT_EQ(OffsetsTitle(7), "diag");
    EXPECT_EQ(OffsetsTitle(8), "");
}

TEST(OffsetsRows, BondedEdgesCountOnceWhenShownAndNotAtAllWhenHidden) {
    design_fixtures::BuildWigleyTwoPatchDesign();
    DisplaySwitches().ShowBondedEdges = 0;
    // Two patches have 8 edges and share one bond: hiding bonded edges removes both sides, 8 - 2 =
    // 6, and showing them lists the pair once, 8 - 1 = 7.
    EXPECT_EQ(EdgeRowCount(), 6);
    DisplaySwitches().ShowBondedEdges = 1;
    EXPECT_EQ(EdgeRowCount(), 7);
    GetSurface(2)->visible = 0; // the partner hidden: surface 1's bonded edge is free
    DisplaySwitches().ShowBondedEdges = 0;
    EXPECT_EQ(EdgeRowCount(), 4);

    design_fixtures::BuildWigleySixPatchDesign(); // 24 edges, 7 bonds
    EXPECT_EQ(EdgeRowCount(), 24 - 14);
    DisplaySwitches().ShowBondedEdges = 1;
    EXPECT_EQ(EdgeRowCount(), 24 - 7);
}

TEST(OffsetsRows, FeatureLineRowsRestartOnEverySurface) {
    design_fixtures::BuildWigleyTwoPatchDesign();
    DisplaySwitches().ShowBondedEdges = 1;
    GetSurface(1)->featureLineCount = 2;
    GetSurface(2)->featureLineCount = 1;
    // With 7 edges this is row 9, so the three feature lines take rows 9 to 11.
    const int first = 1 + EdgeRowCount() + 1; // DWL row, the edges, then feature lines
    ASSERT_EQ(OffsetsRowCount(), first + 2);
    const int expected[3][2] = {{1, 1}, {1, 2}, {2, 1}};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        int surface, index, kind;
        ASSERT_TRUE(OffsetsRowContour(first + k, &surface, &index, &kind));
        EXPECT_EQ(kind, offsets_row::featureLine);
        EXPECT_EQ(surface, expected[k][0]);
        EXPECT_EQ(index, expected[k][1]);
    }
    BuildOffsetsTitles();
    // The title uses the number within the surface, not a running count: row 11 is the third
    // feature line but the first of surface 2.
    EXPECT_EQ(OffsetsTitle(first + 2), "Feature Line 1");
    EXPECT_EQ(OffsetsTitle(2), "Edge 1");
}

TEST(OffsetsRows, DiscardEmptiesStorageAndLeavesAnEmptyTableAlone) {
    design_fixtures::ResetDesignModel();
    // Created after the reset, so nothing the reset may request is recorded.
    TRecordingDesignServices services;
    DisplaySwitches().OffsetsValid = 1;
    DiscardOffsets(); // nothing stored: not even the flag changes
    EXPECT_EQ(DisplaySwitches().OffsetsValid, 1);
    EXPECT_TRUE(services.invalidated.empty());

    AddStationIfRoom(0.0);
    AddStationIfRoom(10.0);
    BuildOffsetsTitles();
    OffsetsStorage().At(1).y.SetSize(3);
    DisplaySwitches().OffsetsValid = 1;
    AddStationIfRoom(20.0); // appending discards without a record for the new station
    EXPECT_EQ(OffsetsStorage().Count(), 0);
    EXPECT_EQ(OffsetsTitle(1), "");
    EXPECT_EQ(DisplaySwitches().OffsetsValid, 0);
    // A single entry: the first two stations were added while nothing was stored, so only the
    // third caused a discard.
    EXPECT_EQ(services.invalidated, std::vector<int>{-1});
}

TEST(OffsetsRows, StationRetitlesAnOpenWindowOnly) {
    design_fixtures::ResetDesignModel();
    AddStationIfRoom(0.0);
    SetStationName(1, "*");
    TRecordingDesignServices services;
    SetOffsetsStation(1);
    EXPECT_EQ(OffsetsStation(), 1);
    EXPECT_TRUE(services.titles.empty());
    services.open[static_cast<int>(TableWindow::offsets)] = true;
    // Setting the same station again still writes the title, now that the window is open.
    SetOffsetsStation(1);
    EXPECT_EQ(services.titles, std::vector<std::string>{"13:Offsets - st1"});
    EXPECT_EQ(services.calls, std::vector<std::string>{"browser invalidate 0"});
}
