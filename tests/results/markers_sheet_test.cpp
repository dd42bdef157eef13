// The markers sheet in a child frame over the design's marker list with the zero point at
// (10, 0, 2): cell texts in the display units, typed values, adding and deleting rows through
// the row-count double (sorted sheets too), Select All with a hidden column, and the grid
// pointer's life.
#include "results/markers_sheet.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/command_target.h"
#include "framework/flat_tool_bar.h"
#include "framework/tool_bar.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/results_services.h"
#include "tests/design/design_fixtures.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/framework/bar_frame.h"
#include "tests/support/scoped_services.h"

namespace {

// The row-count dialog answering a fixed count (0: Cancel), recording what it was asked.
struct RowCountAnswers : ScopedServices<TResultsServices, SetResultsServices> {
    int RunRowCountDialog(int mode, int noun, int current, int maximum, int* count) override {
        // Recorded before *count is overwritten, so the last member keeps the number the caller
        // proposed. A cancel is recorded too and leaves *count alone.
        asked.push_back({mode, noun, current, maximum, *count});
        if (answer == 0) {
            return 0;
        }
        *count = answer;
        return 1;
    }
    struct Ask {
        int mode, noun, current, maximum, proposed;
    };
    // The view asks here for its current marker tool; the command state tests set it to see which
    // command is shown as checked.
    TViewTool GetViewTool() override { return tool; }
    std::vector<Ask> asked;
    // Tests that do not set it add or delete three rows.
    int answer = 3;
    TViewTool tool = TViewTool::none;
};

// Runs the sheet in a child frame over the program's global design state, which SetUp brings to a
// known start and TearDown resets. Cell, Type and Selection work through MarkersGrid(), so a test
// calls Open before it uses them.
class MarkersSheet : public ::testing::Test {
protected:
    void SetUp() override {
        // Open creates the view from this class name, so the registration has to come first;
        // TearDown takes it back for the next test.
        RegisterMarkersViewClass();
        // The view's key lies under this tree, so settings left by an earlier test cannot reach
        // this one.
        TRegistry::DeleteTree("Settings");
        WindowList().Clear();
        design_fixtures::ResetDesignModel();
        // A marker stored at (11, 0, 2) therefore shows position 1 and height 0. With x and z both
        // off zero, a cell that forgot the zero point would show a wrong number.
        SetZeroPoint(10.0, 0.0, 2.0);
        ClearDesignModified();
        SetDesignLoaded(1);
        SetLengthUnit(kLengthMetres);
        // The number of decimals follows the length unit (three for metres, one for millimetres),
        // so this call comes after a unit change and before cell texts are compared.
        UpdateDefaultDecimals();
        mainFrame = platform::CreateMainFrame({});
        mainFrame->Show(platform::kSwShow);
    }
    void TearDown() override {
        // The child frame goes before the main window it was created in.
        frame.reset();
        UnregisterRuntimeClass(kMarkersViewClass);
        platform::DestroyWindow(mainFrame);
        WindowList().Clear();
        design_fixtures::ResetDesignModel();
    }

    TLMarkersView* Open() {
        TCreateContext context;
        context.viewClass = kMarkersViewClass;
        frame = std::make_unique<TChildFrame>();
        EXPECT_TRUE(frame->LoadFrame(mainFrame, platform::kWsVisible, "Markers", &context,
                                     platform::WindowRect{0, 0, 600, 400}));
        auto* view = dynamic_cast<TLMarkersView*>(frame->GetActiveView());
        // EXPECT, since ASSERT works only in functions returning void. The null check below keeps
        // a failed open from crashing here, and the caller gets the null.
        EXPECT_NE(view, nullptr);
        if (view != nullptr) {
            view->OnInitialUpdate();
        }
        platform::ProcessPendingEvents();
        sheet = view;
        return view;
    }
    // Markers 1..n at positions 1..n from the zero point.
    static void AddMarkers(int n) {
        for (int k = 1; k <= n; ++k) {
            TMarker m;
            // Adding the zero point's 10 makes marker 3, stored at x = 13, read as position 3; z =
            // 2 makes the height 0.
            m.x = static_cast<float>(10 + k);
            m.z = 2.0f;
            m.station = static_cast<std::int16_t>(k);
            // Inserting after the current last marker appends, which keeps the markers in the
            // order 1..n.
            InsertMarker(m, MarkerCount());
        }
        // The markers went straight into the design's list, so the grid has to be told that its
        // rows changed.
        BrowserUpdateRows(0, MarkersGrid());
    }
    static std::string Cell(int row, int column) {
        std::string text;
        return BrowserCellText(&text, row, column, MarkersGrid());
    }
    static void Type(int row, int column, const std::string& text) {
        // Hands the text to the grid's data source, so the checks, the unit conversion and the
        // changed mark are exercised without opening a cell editor.
        MarkersGrid()->Source()->SetCellText(static_cast<std::int16_t>(row),
                                             static_cast<std::int16_t>(column), text, 0);
    }
    // The marker positions from the zero point, in marker order (new markers read 0).
    static std::vector<int> Positions() {
        std::vector<int> x;
        for (int i = 1; i <= MarkerCount(); ++i) {
            // Adding 0.5 before the cut to int rounds to the nearest whole number: x = 13 gives
            // 3.5 and then 3, so a small float error cannot turn a 3 into a 2.
            x.push_back(static_cast<int>(GetMarker(i).x - 10.0f + 0.5f));
        }
        return x;
    }
    // Braces in the tests list rows before columns: {6, 6, 2, 2} is row 6, column 2.
    struct Block {
        int firstRow = 0, lastRow = 0, firstColumn = 0, lastColumn = 0;
        bool operator==(const Block&) const = default;
    };
    static Block Selection() {
        Block b;
        // This call takes the columns first, the reverse of Block's order.
        BrowserGetSelection(&b.firstColumn, &b.lastColumn, &b.firstRow, &b.lastRow, MarkersGrid());
        return b;
    }

    DisplayUnitsScope units;
    RowCountAnswers dialog;
    platform::Window* mainFrame = nullptr;
    std::unique_ptr<TChildFrame> frame;
    // Borrowed from the frame; not to be used once frame is reset.
    TLMarkersView* sheet = nullptr;
};

TEST_F(MarkersSheet, OpensWithFourTitledColumnsAndClosingClearsTheGrid) {
    EXPECT_EQ(MarkersGrid(), nullptr);
    TLMarkersView* view = Open();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(MarkersGrid(), view->Grid());
    EXPECT_EQ(WindowList().FindById(6), view);
    EXPECT_EQ(view->Key(), "Settings\\Markers Window");
    EXPECT_TRUE(MarkersGrid()->RowSortingEnabled());
    const char* titles[] = {"Station", "Position", "Offset", "Height"};
    for (int c = 1; c <= 4; ++c) {
        SCOPED_TRACE(c);
        const BrowserColumn* column = MarkersGrid()->Data().Column(c);
        EXPECT_EQ(column->title, titles[c - 1]);
        // A station has no unit, and its units text is one blank, not an empty string.
        EXPECT_EQ(column->units, c == 1 ? " " : LengthUnitName(kLengthMetres));
        EXPECT_EQ(column->width, 70);
        EXPECT_EQ(column->readOnly, 0);
        EXPECT_EQ(column->justification, 2);
    }
    SetLengthUnit(kLengthFeet);
    RefreshMarkersColumnTitles();
    EXPECT_EQ(MarkersGrid()->Data().Column(3)->units, LengthUnitName(kLengthFeet));

    frame.reset();
    EXPECT_EQ(MarkersGrid(), nullptr);
    RefreshMarkersColumnTitles(); // no grid: nothing
    std::int16_t position = 0;
    AddMarkerAfterSelection(&position); // appends without a grid
    EXPECT_EQ(MarkerCount(), 1);
    // Positions count from 1, so the first marker in an empty list reports 1.
    EXPECT_EQ(position, 1);
}

TEST_F(MarkersSheet, CellsReadFromTheZeroPointInTheLengthUnit) {
    Open();
    sheet->DoCommand(kCommandAddMarkerRows); // three new markers at the zero point
    ASSERT_EQ(MarkerCount(), 3);
    const char* fresh[] = {"1", "0.000", "0.000", "0.000"};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(Cell(1, c), fresh[c - 1]);
    }
    Type(1, 4, "1.5");
    // Height runs against z: the zero point's 2 less the typed 1.5 leaves z = 0.5.
    EXPECT_FLOAT_EQ(GetMarker(1).z, 0.5f);
    EXPECT_EQ(Cell(1, 4), "1.500");

    SetMarker(2, 10.0 + 1.23456, 0.0, 2.0, 0, 1, 0, 0, 0);
    // A tenth of a millimetre below zero rounds to nothing at three decimals, where plain
    // formatting would print "-0.000".
    SetMarker(3, 10.0 - 0.0001, 0.0, 2.0, 0, 1, 0, 0, 0);
    EXPECT_EQ(Cell(3, 2), "0.000"); // no minus sign
    SetLengthUnit(kLengthMillimetres);
    UpdateDefaultDecimals();
    // 1.23456 m is 1234.56 mm, rounded to one decimal.
    EXPECT_EQ(Cell(2, 2), "1234.6");
    SetLengthUnit(kLengthFeet);
    UpdateDefaultDecimals();
    EXPECT_EQ(Cell(2, 2), "4.050"); // 1.23456 / 0.3048 = 4.0504
}

TEST_F(MarkersSheet, TypedValuesGoIntoTheMarkerAndMarkTheDesignChanged) {
    Open();
    AddMarkers(1);
    struct Case {
        int column;
        const char* text;
        float x, y, z;
        int station;
    };
    // Marker 1 starts at (11, 0, 2), station 1; each case follows the one before.
    const Case cases[] = {
        {1, "12", 11.0f, 0.0f, 2.0f, 12},
        {1, "350", 11.0f, 0.0f, 2.0f, 350},
        {2, "3", 13.0f, 0.0f, 2.0f, 350},
        {3, "-0.75", 13.0f, -0.75f, 2.0f, 350},
        {4, "1.5", 13.0f, -0.75f, 0.5f, 350},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        // Cleared for each case, so that the level of 1 checked below comes from this entry and
        // not from the one before.
        ClearDesignModified();
        Type(1, c.column, c.text);
        const TMarker m = GetMarker(1);
        EXPECT_FLOAT_EQ(m.x, c.x);
        EXPECT_FLOAT_EQ(m.y, c.y);
        EXPECT_FLOAT_EQ(m.z, c.z);
        EXPECT_EQ(m.station, c.station);
        EXPECT_EQ(ModifiedLevel(), 1);
    }
}

// A text a column cannot take is refused in words naming the column; the marker and the
// design's changed state stay as they were.
TEST_F(MarkersSheet, ARefusedCellSaysWhyAndKeepsTheMarker) {
    Open();
    AddMarkers(1);
    // Differs from the station 1 that AddMarkers gave, so a refusal that put back a default would
    // be noticed.
    Type(1, 1, "12");
    const struct {
        int column;
        const char* text;
        const char* message;
    } cases[] = {
        {1, "351", "Station must be between 1 and 350."},
        {1, "0", "Station must be between 1 and 350."},
        {1, "2.5", "Station must be a whole number."},
        {1, "abc", "Station is not a number."},
        {2, "nonsense", "Position is not a number."},
        {3, "2000000", "Offset must be between -1000000 and 1000000 m."},
        {4, "x1", "Height is not a number."},
        // the whole text is read: nothing after the number is ignored
        {1, "12x", "Station is not a number: '12x'."},
        {2, "3,5", "Position is not a number: '3,5'."}, // the user writes a point
        {2, "APX", "Position is not a number."},
        {3, "90 parsecs", "Offset: 'parsecs' is not a unit of length."},
        {4, "2 m 5", "Height is not a number: '2 m 5'."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + " " + c.text);
        const TMarker before = GetMarker(1);
        ClearDesignModified();
        // The message box uses up this answer; if it is still pending after Type, no message was
        // shown.
        platform::QueueMessageAnswer(1);
        Type(1, c.column, c.text);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
        EXPECT_EQ(platform::LastModalText(), c.message);
        const TMarker m = GetMarker(1);
        EXPECT_EQ(m.x, before.x);
        EXPECT_EQ(m.y, before.y);
        EXPECT_EQ(m.z, before.z);
        EXPECT_EQ(m.station, 12);
        EXPECT_EQ(ModifiedLevel(), 0);
    }
}

TEST_F(MarkersSheet, AddedRowsFollowTheMarkerShownInTheSelectedRow) {
    Open();
    AddMarkers(6);
    // Columns come first in this call: columns 1 to 4 of row 5.
    BrowserSelectCells(1, 4, 5, 5, MarkersGrid());
    ClearDesignModified();
    sheet->DoCommand(kCommandAddMarkerRows);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].mode, 1);
    EXPECT_EQ(dialog.asked[0].noun, 3);
    EXPECT_EQ(dialog.asked[0].current, 6);
    EXPECT_EQ(dialog.asked[0].maximum, 30000);
    EXPECT_EQ(dialog.asked[0].proposed, 1);
    // The three new markers stand behind marker 5 and push marker 6 to the end.
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2, 3, 4, 5, 0, 0, 0, 6}));
    EXPECT_EQ(ModifiedLevel(), 1);
    // The first new row, 6, is selected in the Position column.
    EXPECT_TRUE(Selection() == (Block{6, 6, 2, 2}));
    EXPECT_TRUE(MarkersGrid()->GetSafeHwnd()->IsVisible());
}

TEST_F(MarkersSheet, AddedRowsOnASheetSortedDescendingFollowTheMarkerShown) {
    Open();
    AddMarkers(6);
    MarkersGrid()->Data().Sort(2, false, true); // row 5 shows marker 2
    ASSERT_EQ(Cell(5, 2), "2.000");
    BrowserSelectCells(1, 4, 5, 5, MarkersGrid());
    sheet->DoCommand(kCommandAddMarkerRows);
    // Row 5 shows marker 2, so the new ones follow marker 2 in the list; going by the row number
    // would have put them after marker 5.
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2, 0, 0, 0, 3, 4, 5, 6}));
    // the Position cell of a new row is selected
    const Block selected = Selection();
    EXPECT_EQ(selected.firstColumn, 2);
    // Sorting decides where a new row is displayed, so the selected row is recognised by its text
    // and not by a fixed number.
    EXPECT_EQ(Cell(selected.firstRow, 2), "0.000");
}

TEST_F(MarkersSheet, AddedRowsWithoutASelectionAreAppended) {
    Open();
    AddMarkers(2);
    dialog.answer = 2;
    sheet->DoCommand(kCommandAddMarkerRows);
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2, 0, 0}));
    // Two rows existed, so the first appended one is row 3.
    EXPECT_TRUE(Selection() == (Block{3, 3, 2, 2}));
}

TEST_F(MarkersSheet, DeletingRemovesTheMarkersShownInTheSelectedRows) {
    Open();
    AddMarkers(8);
    BrowserSelectCells(1, 4, 4, 6, MarkersGrid());
    ClearDesignModified();
    sheet->DoCommand(kCommandDeleteMarkerRows);
    ASSERT_EQ(dialog.asked.size(), 1u);
    EXPECT_EQ(dialog.asked[0].mode, 2);
    // The proposal is the number of selected rows, 4 to 6.
    EXPECT_EQ(dialog.asked[0].proposed, 3);
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2, 3, 7, 8}));
    EXPECT_EQ(ModifiedLevel(), 1);

    BrowserSelectCells(1, 4, 5, 5, MarkersGrid()); // from the last row: the last three
    sheet->DoCommand(kCommandDeleteMarkerRows);
    // Five markers were left, at 1, 2, 3, 7 and 8. Three rows counted from row 5 would run past
    // the end, so the block moves up to rows 3 to 5 and takes 3, 7 and 8.
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2}));

    MarkersGrid()->Data().Sort(2, false, true); // row 1 shows marker 2
    BrowserSelectCells(1, 4, 1, 1, MarkersGrid());
    dialog.answer = 1;
    sheet->DoCommand(kCommandDeleteMarkerRows);
    // Deleting by row number would have removed marker 1 and left 2.
    EXPECT_EQ(Positions(), (std::vector<int>{1}));
}

TEST_F(MarkersSheet, ACancelledCountChangesNothing) {
    Open();
    AddMarkers(2);
    dialog.answer = 0;
    ClearDesignModified();
    sheet->DoCommand(kCommandAddMarkerRows);
    sheet->DoCommand(kCommandDeleteMarkerRows);
    EXPECT_EQ(Positions(), (std::vector<int>{1, 2}));
    EXPECT_EQ(ModifiedLevel(), 0);
}

TEST_F(MarkersSheet, SelectAllWithAHiddenColumnSelectsEveryDisplayedCell) {
    Open();
    AddMarkers(3);
    BrowserHideColumn(2, MarkersGrid());
    sheet->DoCommand(kCommandSelectAll);
    // Selection columns are counted among the displayed ones: with one of four hidden, 1 to 3
    // covers them all.
    EXPECT_TRUE(Selection() == (Block{1, 3, 1, 3}));
}

TEST_F(MarkersSheet, RowCommandsNeedALoadedDesignAndFillDownARow) {
    Open();
    const auto enabled = [this](int id) {
        // Records what the view's handler sets. Since state starts false, a handler that never
        // calls Enable counts as disabled.
        struct Probe : TCmdUI {
            using TCmdUI::TCmdUI;
            void Enable(bool on) override { state = on; }
            // Any call counts, even one that clears the check.
            void SetCheck(int) override { checked = true; }
            bool state = false;
            bool checked = false;
        } probe(id);
        EXPECT_TRUE(sheet->OnUpdateCommand(&probe));
        EXPECT_FALSE(probe.checked) << "a menu item is never checked";
        return probe.state;
    };
    dialog.tool = TViewTool::addMarker; // the add-marker tool shows only on a toolbar button
    EXPECT_TRUE(enabled(kCommandAddMarkerRows));
    // There is no marker yet, so there is no row to fill from.
    EXPECT_FALSE(enabled(kCommandMarkersFillDown));
    EXPECT_TRUE(enabled(kCommandSelectAll));
    SetDesignLoaded(0);
    EXPECT_FALSE(enabled(kCommandAddMarkerRows));
    EXPECT_FALSE(enabled(kCommandDeleteMarkerRows));
    AddMarkers(1);
    // The design still counts as not loaded, so filling down depends on there being a marker and
    // not on that flag.
    EXPECT_TRUE(enabled(kCommandMarkersFillDown));
}

TEST_F(MarkersSheet, ToolbarButtonsShowTheViewsMarkerToolPressed) {
    Open();
    TBarTestFrame bars;
    // The order here fixes the button indexes, 0 for add and 1 for delete, that the command
    // objects below are built with.
    TToolBar* bar = bars.AddBar("Markers", {kCommandAddMarkerRows, kCommandDeleteMarkerRows});
    const auto pressed = [bar](int index) {
        platform::ToolButton button;
        EXPECT_TRUE(bar->GetButton(index, &button));
        return (button.state & platform::kButtonChecked) != 0;
    };
    struct Case {
        TViewTool tool;
        bool add, remove;
    };
    // The order matters: each later case also shows that the button pressed by the case before is
    // released, and the last leaves both up.
    for (const Case& c :
         {Case{TViewTool::addMarker, true, false}, Case{TViewTool::deleteMarker, false, true},
          Case{TViewTool::none, false, false}}) {
        SCOPED_TRACE(static_cast<int>(c.tool));
        dialog.tool = c.tool;
        TFlatCmdUI add(bar, 0, kCommandAddMarkerRows);
        TFlatCmdUI remove(bar, 1, kCommandDeleteMarkerRows);
        EXPECT_TRUE(sheet->OnUpdateCommand(&add));
        EXPECT_TRUE(sheet->OnUpdateCommand(&remove));
        EXPECT_EQ(pressed(0), c.add);
        EXPECT_EQ(pressed(1), c.remove);
    }
}

} // namespace
