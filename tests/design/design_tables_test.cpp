/*
 * Checks the marker and control point tables: which row stands for which point, what each cell
 * shows, and how typed text gets back into the design. Cells show coordinates relative to the zero
 * point, with heights upward although z grows downward, so both directions of the conversion are
 * tested. A marker edit changes the marker directly, whereas a control point edit records an undo
 * step and is handed to the services. The zero point, length unit and column type are shared
 * state, so tests set those they depend on.
 */
#include "design/design_tables.h"

#include <gtest/gtest.h>

#include <string>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

// Two surfaces of 3 x 2 and 2 x 2 points; control point (i, j) of surface s has x = 100 s +
// 10 i + j.
void BuildTwoNets() {
    design_fixtures::ResetDesignModel();
    SetDesignLoaded(1);
    // Last indexes, not counts: {2, 1} makes 3 x 2 = 6 points and {1, 1} makes 4.
    const int sizes[2][2] = {{2, 1}, {1, 1}};
    for (int s = 1; s <= 2; ++s) {
        AddSurface();
        SetControlNetSize(s, sizes[s - 1][0], sizes[s - 1][1]);
        TSurface& surface = *GetSurface(s);
        surface.name = "S" + std::to_string(s);
        surface.type = surface_type::nurb; // keeps its weights
        for (int i = 0; i <= surface.maxRow; ++i) {
            for (int j = 0; j <= surface.maxCol; ++j) {
                TControlPoint& p = SurfaceNetPoint(surface, i, j);
                InitControlPoint(p);
                // Every point gets its own x, so a cell text identifies its point: surface 1, i =
                // 2, j = 1 gives 121.
                p.x = 100 * s + 10 * i + j;
                p.w = 0.5;
            }
        }
    }
    // With the zero point at the origin the cells show the model's x and y unchanged, and height
    // is simply -z.
    SetZeroPoint(0.0, 0.0, 0.0);
    SetLengthUnit(kLengthMetres);
}

} // namespace

TEST(MarkerTable, CellsShowHeightsUpwardAndEditsWriteBack) {
    design_fixtures::ResetDesignModel();
    SetLengthUnit(kLengthMetres);
    SetZeroPoint(10.0, 0.0, 2.0);
    TMarker m;
    m.x = 13.0f;
    m.y = 0.5f;
    m.z = 1.2f;
    m.station = 4;
    InsertMarker(m, 0);
    ASSERT_EQ(MarkerRowCount(), 1);
    // Position is 13 - 10 = 3, offset 0.5 - 0 and height 2 - 1.2 = 0.8, each with three decimals.
    const char* expected[] = {"4", "3.000", "0.500", "0.800"};
    for (int column = 1; column <= 4; ++column) {
        SCOPED_TRACE(column);
        std::string text;
        MarkerCellText(1, column, &text);
        EXPECT_EQ(text, expected[column - 1]);
    }
    std::string untouched = "keep";
    // A column outside the table leaves the caller's text as it was instead of emptying it.
    MarkerCellText(1, 5, &untouched);
    EXPECT_EQ(untouched, "keep");

    // A station number out of range is stored as 1, not refused; 12 is accepted although this test
    // adds no stations.
    SetMarkerCell(1, 1, "400");
    EXPECT_EQ(GetMarker(1).station, 1);
    SetMarkerCell(1, 1, "12");
    EXPECT_EQ(GetMarker(1).station, 12);
    // Edits run the conversion backwards: 5 + 10 = 15 for the position, and 2 - 0.5 = 1.5 for the
    // height.
    SetMarkerCell(1, 2, "5");
    EXPECT_EQ(GetMarker(1).x, 15.0f);
    SetMarkerCell(1, 3, "-1");
    EXPECT_EQ(GetMarker(1).y, -1.0f);
    SetMarkerCell(1, 4, "0.5");
    EXPECT_EQ(GetMarker(1).z, 1.5f);
    for (int column = 2; column <= 4; ++column) {
        SCOPED_TRACE(column);
        SetMarkerCell(1, column, "abc"); // unreadable: the marker stays
        EXPECT_EQ(GetMarker(1).x, 15.0f);
        EXPECT_EQ(GetMarker(1).y, -1.0f);
        EXPECT_EQ(GetMarker(1).z, 1.5f);
    }

    int count = 0;
    AppendMarkerRow(&count);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(GetMarker(2).station, 1);
    // An appended marker starts at x = 0, not at the zero point's x of 10, unlike one made by
    // InsertMarkerRow.
    EXPECT_EQ(GetMarker(2).x, 0.0f);
}

TEST(MarkerTable, InsertRowGoesAfterTheSelectedRow) {
    design_fixtures::ResetDesignModel();
    SetZeroPoint(10.0, 0.0, 2.0);
    for (int k = 1; k <= 3; ++k) {
        TMarker m;
        m.x = static_cast<float>(k);
        InsertMarker(m, MarkerCount());
    }
    TRecordingDesignServices services;
    services.open[static_cast<int>(TableWindow::markers)] = true;
    services.selectedRow = 1;
    int row = 0;
    // Row 1 is selected, so the new marker becomes row 2 and the former second marker, with x = 2,
    // moves to row 3.
    InsertMarkerRow(&row);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(GetMarker(2).x, 10.0f); // at the zero point
    EXPECT_EQ(GetMarker(2).z, 2.0f);
    EXPECT_EQ(GetMarker(3).x, 2.0f);
    EXPECT_EQ(ModifiedLevel(), 1);
    EXPECT_EQ(services.calls.back(), "browser rows 1");

    // There are four markers by now, so the new one becomes row 5.
    services.selectedRow = 99; // outside: after the last marker
    InsertMarkerRow(&row);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(MarkerCount(), 5);
}

TEST(ControlPointTable, RowsWalkTheSurfacesByColumnType) {
    BuildTwoNets();
    EXPECT_EQ(ControlPointRowCount(), 6 + 4);
    for (int type : {0, 1}) {
        SCOPED_TRACE(type);
        SetCPColumnType(type);
        // Starts from -1 so that the zeros expected for row 7 must have been written by the call.
        int s = 0, i = -1, j = -1;
        // Surface 1 takes rows 1 to 6, so row 7 is the first point of surface 2 in either column
        // type.
        ASSERT_TRUE(ControlPointAt(7, &s, &i, &j));
        EXPECT_EQ(s, 2);
        EXPECT_EQ(i, 0);
        EXPECT_EQ(j, 0);
        ASSERT_TRUE(ControlPointAt(2, &s, &i, &j));
        EXPECT_EQ(s, 1);
        EXPECT_EQ(type == 0 ? i : j, 1); // type 0: i fastest; type 1: j fastest
        EXPECT_FALSE(ControlPointAt(11, &s, &i, &j));
        EXPECT_FALSE(ControlPointAt(0, &s, &i, &j));
        // The inverse, for every row.
        for (int row = 1; row <= ControlPointRowCount(); ++row) {
            ASSERT_TRUE(ControlPointAt(row, &s, &i, &j));
            int back = 0;
            ASSERT_TRUE(ControlPointTableRow(s, i, j, &back));
            EXPECT_EQ(back, row);
        }
        // A failed lookup sets the row to 0; the 5 makes that visible.
        int none = 5;
        EXPECT_FALSE(ControlPointTableRow(3, 0, 0, &none));
        EXPECT_EQ(none, 0);
    }
}

TEST(ControlPointTable, CellTextsAndLockedSurfaces) {
    BuildTwoNets();
    SetCPColumnType(0);
    int row = 0;
    ControlPointTableRow(1, 2, 1, &row);
    SurfaceNetPoint(*GetSurface(1), 2, 1).z = -1.5;
    // For type 0 the second column shows j and the third i. The weight is printed without padding,
    // unlike the coordinates.
    const char* expected[] = {"S1", "1", "2", "121.000", "0.000", "1.500", "0.5"};
    for (int column = 1; column <= 7; ++column) {
        SCOPED_TRACE(column);
        std::string text;
        ControlPointCellText(row, column, &text);
        EXPECT_EQ(text, expected[column - 1]);
    }
    SetCPColumnType(1);
    // The row is looked up again because its number depends on the column type, although for this
    // last point of surface 1 both orders give 6.
    ControlPointTableRow(1, 2, 1, &row);
    std::string text;
    ControlPointCellText(row, 2, &text);
    EXPECT_EQ(text, "2"); // i for type 1
    GetSurface(1)->lockState = 2;
    ControlPointCellText(row, 1, &text);
    EXPECT_EQ(text, "");
    // Locking blanks the cells but keeps the rows, so the row numbers of later surfaces do not
    // shift.
    EXPECT_EQ(ControlPointRowCount(), 10); // its rows stay
}

TEST(ControlPointTable, EditsGoToTheViewsAfterAnUndoStep) {
    BuildTwoNets();
    SetCPColumnType(0);
    SetZeroPoint(5.0, 0.0, 2.0);
    // Starts with an empty history, so CanUndo below can only be true because of the edits.
    ClearUndoHistory();
    DesignUndoManager().SetLevels(10);
    TRecordingDesignServices services;
    services.editAnswer = 7;
    // Row 7 is point (0, 0) of surface 2. The return value is the services' answer, and the value
    // passed on is already in model coordinates: 3 + 5 = 8, and 2 - 0.5 = 1.5 for the height.
    EXPECT_EQ(SetControlPointCell(7, 4, "3"), 7);
    EXPECT_EQ(SetControlPointCell(7, 6, "0.5"), 7);
    EXPECT_EQ(SetControlPointCell(7, 7, "0.25"), 7);
    ASSERT_EQ(services.edits.size(), 3u);
    EXPECT_EQ(services.edits[0].surface, 2);
    EXPECT_EQ(services.edits[0].value, 8.0);  // plus zero x
    EXPECT_EQ(services.edits[1].value, 1.5);  // zero z - height
    EXPECT_EQ(services.edits[2].value, 0.25); // the weight as typed
    EXPECT_TRUE(CanUndo());
    EXPECT_EQ(SetControlPointCell(99, 4, "3"), 0); // no such point, the undo step is recorded
    EXPECT_EQ(services.edits.size(), 3u);
}

TEST(TableTitles, FollowTheUnitAndTheColumnType) {
    BuildTwoNets();
    TRecordingDesignServices services;
    SetMarkerTableTitles(); // no window: nothing
    SetControlPointTableTitles();
    EXPECT_TRUE(services.columnTitles.empty());
    services.open[static_cast<int>(TableWindow::markers)] = true;
    services.open[static_cast<int>(TableWindow::controlPoints)] = true;
    SetMarkerTableTitles();
    // Each record reads window:column:title|unit, with a blank for a column that has no unit.
    EXPECT_EQ(services.columnTitles, (std::vector<std::string>{"1:1:Station| ", "1:2:Position|m",
                                                               "1:3:Offset|m", "1:4:Height|m"}));
    services.columnTitles.clear();
    SetCPColumnType(1);
    SetControlPointTableTitles();
    // For type 1 Column comes before Row, matching the cells, where the second column then shows
    // i.
    EXPECT_EQ(services.columnTitles,
              (std::vector<std::string>{"2:1:Surface| ", "2:2:Column| ", "2:3:Row| ",
                                        "2:4:Long. Position|m", "2:5:Offset|m", "2:6:Height|m",
                                        "2:7:Weighting| "}));
    EXPECT_EQ(services.invalidated, (std::vector<int>{-1, -1}));
    services.columnTitles.clear();
    // Only the marker and control point windows were opened in this test, yet the thickness title
    // is still sent.
    SetSurfaceTableThicknessUnit();
    EXPECT_EQ(services.columnTitles, std::vector<std::string>{"3:13:Thickness|m"});
    EXPECT_EQ(services.calls.back(), "all windows");
}
