// The results tab window in a "Results" child frame over the fake reader: its seven sheets,
// their row counts by the analysis state, titles and widths, the window id following the sheet
// in front, saved hidden columns, and the document's calls into it.
#include "results/results_tab_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/child_frame.h"
#include "framework/frame_app.h"
#include "framework/window_list.h"
#include "platform/clipboard.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/tab_window.h"
#include "platform/window_probe.h"
#include "resources/resource_ids.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/result_cells.h"
#include "results/results_document_services.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/results/fake_results_reader.h"
#include "tests/results/sheet_copy.h"

namespace {

// The application's answer to the frame's request for a client by view class.
class TResultsApp : public TFrameApp {
public:
    // The frame asks by the view class in its create context, so the window must already have been
    // made through the document services when LoadFrame runs.
    TPaneObject* FindClientForView(const std::string& viewClass) override {
        return DocumentServices().results->FindTabWindowForView(viewClass);
    }
};

// SetUp installs the app, the services and the reader as plain pointers to members of this
// fixture. TearDown has to take them out again, or the next test would reach destroyed objects.
class ResultsTabWindow : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterResultsViewClass();
        // Closing a window saves its column widths and hidden columns here. Left in place, one
        // test's settings would change the widths the next one measures.
        TRegistry::DeleteTree("Settings");
        WindowList().Clear();
        SetFrameApp(&app);
        DocumentServices().results.Install(&services);
        SetResultsReader(&reader);
        // These two sizes set the expected row counts below: 10 rows for a sheet with a row per
        // wave, 20 for one per section, and 200 for both together.
        reader.waves = 10;
        reader.sections = 20;
        mainFrame = platform::CreateMainFrame({});
        mainFrame->Show(platform::kSwShow);
    }
    // The order matters. Close() still goes through the document services and writes the columns'
    // settings, so it runs before the reader and the services are taken out. The main frame is
    // destroyed last, after its child frame.
    void TearDown() override {
        Close();
        SetResultsReader(nullptr);
        DocumentServices().results.Install(nullptr);
        SetFrameApp(nullptr);
        platform::DestroyWindow(mainFrame);
        WindowList().Clear();
    }

    // Creates the tab window first, then a frame whose context names the results view class, so
    // that loading the frame finds the window through TResultsApp. The failure check is an EXPECT
    // because googletest's ASSERT macros cannot be used in a function that returns a value.
    TOndrelResultsTabWnd* Open() {
        TOndrelResultsTabWnd* window = static_cast<TOndrelResultsTabWnd*>(
            DocumentServices().results->CreateResultsTabWindow());
        TCreateContext context;
        context.viewClass = kResultsViewClass;
        frame = std::make_unique<TChildFrame>();
        EXPECT_TRUE(frame->LoadFrame(mainFrame, platform::kWsVisible, "Results", &context,
                                     platform::WindowRect{0, 0, 900, 500}));
        // Lets the messages queued by creation run, so the tests start from a settled window.
        platform::ProcessPendingEvents();
        return window;
    }
    // The frame goes first and the tab window after it. A test may already have done either step
    // itself, so both must do nothing when there is nothing left to close;
    // ClosedSheetsLeaveTheGridTableEmpty relies on this in TearDown.
    void Close() {
        frame.reset();
        DocumentServices().results->DeleteResultsTabWindow();
    }
    // The rows the sheet's grid shows once it refreshed them from its source.
    static int Rows(int kind) {
        TBrowserWnd* grid = ResultSheetGrid(kind);
        // The count must be read after this refresh, because tests change reader.state directly
        // and the grid is not told of it.
        BrowserUpdateRows(0, grid);
        return BrowserVisibleRowCount(grid);
    }

    TResultsApp app;
    TResultsDocumentServices services;
    fake::FakeResultsReader reader;
    DisplayUnitsScope units;
    platform::Window* mainFrame = nullptr;
    // Holds the frame but not the tab window shown in it. That window belongs to the document
    // services and outlives a reset of this pointer until DeleteResultsTabWindow.
    std::unique_ptr<TChildFrame> frame;
};

TEST_F(ResultsTabWindow, OpensWithSevenSheetsTheSummaryInFrontUnderId57) {
    TOndrelResultsTabWnd* window = Open();
    ASSERT_NE(window, nullptr);
    // The frame has taken the window as its record, which shows that the request by view class was
    // answered with this very object.
    EXPECT_EQ(frame->GetWindowRecord(), window);
    ASSERT_EQ(window->SheetCount(), 7);
    // Column counts of sheets 1 to 7 in order, so sheet n is at index n - 1: the RAO sheet, number
    // 2, has 10 columns and sheet 5 has 17.
    const int columns[] = {5, 10, 8, 8, 17, 10, 9};
    for (int n = 1; n <= 7; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(window->SheetName(n), GetIndString(301, n));
        // Without this check the comparison above would also pass if both names came back empty.
        EXPECT_FALSE(window->SheetName(n).empty());
        TBrowserWnd* grid = ResultSheetGrid(n);
        ASSERT_NE(grid, nullptr);
        EXPECT_EQ(grid, window->GetSheetGrid(n));
        EXPECT_EQ(BrowserColumnCount(grid), columns[n - 1]);
        EXPECT_FALSE(grid->RowSortingEnabled());
        EXPECT_TRUE(grid->ColumnHidingEnabled());
        EXPECT_EQ(Rows(n), 0); // header row only before any calculation
        for (int c = 1; c <= columns[n - 1]; ++c) {
            const BrowserColumn* column = grid->Data().Column(c);
            EXPECT_EQ(column->readOnly, 1);
            // Justification 0 is expected for the first column of the Summary alone; the other
            // columns of the seven sheets have 2.
            EXPECT_EQ(column->justification, n == 1 && c == 1 ? 0 : 2);
        }
    }
    // Kind 9 has row counts and headers but no tab of its own, so there is no grid to find.
    EXPECT_EQ(ResultSheetGrid(9), nullptr);
    EXPECT_EQ(window->GetId(), 57);
    EXPECT_EQ(window->CurrentResultSheet(), 1);
    EXPECT_EQ(WindowList().FindById(57), window);
    EXPECT_EQ(window->Key(), "Settings\\OD Graph INT");
    reader.MarkAllCalculated();
    // The call names sheet 1, yet the captions read next belong to sheets 3 and 6. One refresh
    // must therefore renew the captions of the other sheets too.
    services.InvalidateSheetGrid(1);
    std::string caption;
    EXPECT_EQ(BrowserGetCaption(&caption, ResultSheetGrid(3)), GetIndString(309, 1));
    // The sectional sheet states the basis of its coefficients.
    EXPECT_EQ(BrowserGetCaption(&caption, ResultSheetGrid(6)), GetIndString(309, 3));
    // The caption still holds sheet 6's text from the line above. Checking its words catches a
    // string list entry that changed on both sides of that comparison.
    EXPECT_NE(caption.find("whole section"), std::string::npos) << caption;
}

// Before its results are calculated each sheet's caption names the commands that calculate
// them; the refresh after a calculation puts the sheet's own caption back.
TEST_F(ResultsTabWindow, CaptionsSayWhatIsLeftToCalculate) {
    Open();
    std::string caption;
    const struct {
        int sheet;
        const char* command;
    } cases[] = {{1, "Calculate Seakeeping Data"}, {2, "Calculate RAOs"},
                 {3, "Calculate Seakeeping Data"}, {4, "Remote Location"},
                 {5, "Calculate RAOs"},            {6, "Calculate RAOs"},
                 {7, "Remote Location"}};
    // The reader starts with nothing calculated, so all seven sheets show the notice, each with
    // the command that fills that sheet.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        BrowserGetCaption(&caption, ResultSheetGrid(c.sheet));
        // Searching backwards from position 0 can match at position 0 alone, so this is a test
        // that the caption starts with the words.
        EXPECT_EQ(caption.rfind("Not calculated yet", 0), 0u) << caption;
        EXPECT_NE(caption.find(c.command), std::string::npos) << caption;
    }
    // With the RAOs alone, sheet 2 goes back to its own caption, which is empty, and sheet 6 to
    // its stated basis, while sheet 3 must keep its notice because it waits for the seakeeping
    // data.
    reader.state.raosCalculated = 1;
    services.InvalidateSheetGrid(2);
    BrowserGetCaption(&caption, ResultSheetGrid(2));
    EXPECT_EQ(caption, "");
    BrowserGetCaption(&caption, ResultSheetGrid(6));
    EXPECT_EQ(caption, GetIndString(309, 3));
    BrowserGetCaption(&caption, ResultSheetGrid(3));
    EXPECT_NE(caption.find("Calculate Seakeeping Data"), std::string::npos) << caption;
    reader.MarkAllCalculated();
    services.InvalidateSheetGrid(2);
    BrowserGetCaption(&caption, ResultSheetGrid(4));
    EXPECT_EQ(caption, GetIndString(309, 2));
}

TEST_F(ResultsTabWindow, RowCountsFollowTheAnalysisState) {
    Open();
    struct Case {
        const char* name;
        TResultsState state;
        int rows[8]; // kinds 1..7 and 9
    };
    // The states build on one another: seakeeping includes the RAOs, and remote includes both. The
    // loads state branches off from the RAOs alone, so its row shows what loads add without
    // seakeeping.
    TResultsState raos;
    raos.raosCalculated = 1;
    TResultsState seakeeping = raos;
    seakeeping.seakeepingCalculated = 1;
    TResultsState remote = seakeeping;
    remote.remoteCalculated = 1;
    TResultsState loads = raos;
    loads.loadsCalculated = 1;
    loads.sectionMode = 1;
    // With 10 waves and 20 sections, the Summary has 27 rows without the remote location and 36
    // with it. Sheet 6 shows 10 rows once the RAOs exist and goes to 20 when loads are calculated
    // in section mode 1, while kind 9 stays at 0 until there are loads.
    const Case cases[] = {
        {"nothing calculated", {}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"RAOs alone", raos, {0, 10, 0, 0, 10, 10, 0, 0}},
        {"seakeeping without remote", seakeeping, {27, 10, 10, 0, 10, 10, 0, 0}},
        {"seakeeping with remote", remote, {36, 10, 10, 10, 10, 10, 10, 0}},
        {"loads by section", loads, {0, 10, 0, 0, 10, 20, 0, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole state is replaced, so nothing calculated in one case carries over into the
        // next.
        reader.state = c.state;
        for (int k = 1; k <= 7; ++k) {
            SCOPED_TRACE(k);
            EXPECT_EQ(Rows(k), c.rows[k - 1]);
        }
        // Kind 9 has no grid, so its count is asked of the row count function directly; it sits at
        // index 7, after the seven sheets.
        EXPECT_EQ(ResultSheetRowCount(9), c.rows[7]);
    }
}

TEST_F(ResultsTabWindow, SectionalRowsFollowTheSectionDisplayMode) {
    Open();
    reader.state.raosCalculated = 1;
    reader.state.loadsCalculated = 1;
    // Mode 2 gives a row for each wave and section, 10 * 20 = 200. Mode 1 gives the 20 sections
    // and mode 0 the 10 waves. A mode outside 0 to 2 gives no rows.
    const std::pair<int, int> cases[] = {{2, 200}, {1, 20}, {0, 10}, {3, 0}, {-1, 0}};
    for (const auto& [mode, rows] : cases) {
        SCOPED_TRACE(mode);
        reader.state.sectionMode = mode;
        EXPECT_EQ(Rows(6), rows);
        EXPECT_EQ(ResultSheetRowCount(9), rows);
    }
}

TEST_F(ResultsTabWindow, CellsComeFromTheResultsFunctionWithUnitsOnTheSummaryOnly) {
    Open();
    reader.MarkAllCalculated();
    reader.values["rao3"] = 1.25;
    // Formats a cell without going through a grid, to give the text the grid is expected to show.
    // The two numeric outputs are required by the call and not used here.
    const auto text = [](int kind, int row, int column, int withUnits) {
        std::string made;
        double display = 0.0;
        double si = 0.0;
        FormatResultCell(kind, static_cast<std::int16_t>(column), row, &made, &display, &si,
                         CellZeros::kStrip, withUnits != 0 ? CellUnits::kNamed : CellUnits::kOmit);
        return made;
    };
    // A Summary cell whose text changes with the units switch, then every cell of its row.
    int row = 1;
    // The bound is tested first, so row 34 is never formatted. Ending at 34 means that no cell
    // changed with the units switch, and the assertion below stops the test, since it could then
    // prove nothing about units.
    while (row <= 33 && text(1, row, 2, 1) == text(1, row, 2, 0)) {
        ++row;
    }
    ASSERT_LE(row, 33);
    for (const int kind : {1, 2}) {
        SCOPED_TRACE(kind);
        TBrowserWnd* grid = ResultSheetGrid(kind);
        BrowserUpdateRows(0, grid);
        for (int c = 1; c <= ResultColumnCount(kind); ++c) {
            std::string shown;
            // The Summary must match the text with units and the RAO sheet the text without them.
            // Row 2 serves for the RAO sheet.
            EXPECT_EQ(BrowserCellText(&shown, kind == 1 ? row : 2, c, grid),
                      text(kind, kind == 1 ? row : 2, c, kind == 1 ? 1 : 0));
        }
    }
}

// A column of a sheet 2..7 whose units are the length unit's name.
bool FindLengthColumn(int* sheet, int* column) {
    for (int s = 2; s <= 7; ++s) {
        for (int c = 1; c <= ResultColumnCount(s); ++c) {
            std::string title;
            std::string units;
            BuildResultHeaders(s, static_cast<std::int16_t>(c), &title, &units);
            if (units == LengthUnitName(GetLengthUnit())) {
                *sheet = s;
                *column = c;
                return true;
            }
        }
    }
    // Both outputs are left untouched here, so the caller must check the result before using them.
    return false;
}

TEST_F(ResultsTabWindow, TitlesCarryTheirUnitsAndTheUnitsRefreshKeepsTheWidths) {
    // Set before the window opens, because the titles are made with the units in force at that
    // moment.
    SetLengthUnit(kLengthMetres);
    TOndrelResultsTabWnd* window = Open();
    for (int s = 1; s <= 7; ++s) {
        TBrowserWnd* grid = ResultSheetGrid(s);
        for (int c = 1; c <= ResultColumnCount(s); ++c) {
            SCOPED_TRACE(s * 100 + c);
            const BrowserColumn* column = grid->Data().Column(c);
            std::string title;
            std::string units;
            BuildResultHeaders(s, static_cast<std::int16_t>(c), &title, &units);
            // Title and units are joined in the title field, as "Wavelength" and "m" give
            // "Wavelength [m]"; a column without units gets no brackets. The units field itself
            // stays empty, or the unit would be held twice.
            EXPECT_EQ(column->title, units.empty() ? title : title + " [" + units + "]");
            EXPECT_EQ(column->units, "");
            // no rows yet: the title and the margin
            EXPECT_EQ(column->width, grid->SizeToTextWidth(c));
            EXPECT_GE(column->width, BrowserTextWidth(column->title, grid));
        }
    }
    // written out: the RAO sheet's wavelength and heave columns in metres
    EXPECT_EQ(ResultSheetGrid(2)->Data().Column(3)->title, "Wavelength [m]");
    EXPECT_EQ(ResultSheetGrid(2)->Data().Column(4)->title, "Heave RAO [m/m]");
    int sheet = 0;
    int column = 0;
    ASSERT_TRUE(FindLengthColumn(&sheet, &column));
    // This pointer is read again after the units change, so the refresh has to alter the column in
    // place and not rebuild the list of columns.
    const BrowserColumn* shown = ResultSheetGrid(sheet)->Data().Column(column);
    const std::string metres = " [" + LengthUnitName(kLengthMetres) + "]";
    // Guards the subtraction in the next line, which would wrap round for a title shorter than the
    // suffix and make substr throw.
    ASSERT_GE(shown->title.size(), metres.size());
    EXPECT_EQ(shown->title.substr(shown->title.size() - metres.size()), metres);
    const int width = shown->width;

    SetLengthUnit(kLengthFeet);
    // Kind 9 is included although it has no grid, so the call must accept it. With 0 as the second
    // argument the titles change and the widths stay as they were.
    for (const int kind : {1, 2, 3, 4, 5, 9, 6, 7}) {
        DocumentServices().results->SetResultSheetHeaders(kind, 0);
    }
    const std::string feet = " [" + LengthUnitName(kLengthFeet) + "]";
    // If both units had the same name, the check on the new title would pass without any refresh.
    ASSERT_NE(feet, metres);
    ASSERT_GE(shown->title.size(), feet.size());
    EXPECT_EQ(shown->title.substr(shown->title.size() - feet.size()), feet);
    EXPECT_EQ(shown->width, width);
    window->SetResultSheetHeaders(8, 1); // no such sheet: nothing
}

TEST_F(ResultsTabWindow, TheWindowIdFollowsTheSheetInFront) {
    TOndrelResultsTabWnd* window = Open();
    // Window ids by sheet number less one: sheet 1 has 57 and sheet 6 has 49.
    const int ids[] = {57, 44, 45, 46, 47, 49, 60};
    // Sheet 1 is in front on opening, so it comes last; that way each click really changes the
    // sheet.
    for (const int n : {6, 2, 7, 3, 4, 5, 1}) {
        SCOPED_TRACE(n);
        platform::ClickTab(*window->Tabs(), n - 1);
        platform::ProcessPendingEvents();
        EXPECT_EQ(window->GetId(), ids[n - 1]);
        EXPECT_EQ(window->CurrentResultSheet(), n);
        EXPECT_EQ(DocumentServices().results->CurrentSheetKind(), n);
        // The window must be listed again under its new id, or a lookup by id would miss it.
        EXPECT_EQ(WindowList().FindById(ids[n - 1]), window);
    }
    // A tab made active from code is not asked; selecting the window applies its id.
    ASSERT_TRUE(window->Tabs()->Activate(5));
    window->Select();
    EXPECT_EQ(window->GetId(), 49);
    EXPECT_EQ(WindowList().CurrentId(), 49);
    window->Tabs()->Activate(0);
    window->Select();
    // Taking a new id must also drop the old one from the list.
    EXPECT_EQ(WindowList().FindById(49), nullptr);
    EXPECT_EQ(WindowList().CurrentId(), 57);
    // Sheets run from 1 to 7. A refused number must leave both the id and the current sheet as
    // they were, which the two checks after these confirm.
    EXPECT_FALSE(window->CanActivateSheet(8));
    EXPECT_FALSE(window->CanActivateSheet(0));
    EXPECT_EQ(window->GetId(), 57);
    EXPECT_EQ(window->CurrentResultSheet(), 1);
}

TEST_F(ResultsTabWindow, AHiddenColumnIsHiddenAgainOnReopening) {
    Open();
    const int width = ResultSheetGrid(2)->Data().Column(3)->width;
    BrowserHideColumn(3, ResultSheetGrid(2));
    Close();
    const TRegistry saved("Settings\\OD Graph INT\\" + GetIndString(301, 2));
    // A hidden column is saved as its width negated, so one value keeps both facts: a hidden
    // column 80 wide is stored as -80. The value is there only after Close().
    EXPECT_EQ(saved.GetLong("Column3", 0), -width);

    Open();
    const BrowserColumn* column = ResultSheetGrid(2)->Data().Column(3);
    EXPECT_EQ(column->shown, 0);
    EXPECT_EQ(column->width, width);
    // The neighbouring column stays shown, so hiding is restored for the one column and not for
    // the sheet.
    EXPECT_EQ(ResultSheetGrid(2)->Data().Column(2)->shown, 1);
}

TEST_F(ResultsTabWindow, ShowingBringsTheResultsFrameToTheFront) {
    TOndrelResultsTabWnd* window = Open();
    // Being local, this frame is destroyed at the end of the test, before TearDown destroys the
    // main frame it sits in.
    TChildFrame front; // a second frame in front, with no client of its own
    ASSERT_TRUE(front.LoadFrame(mainFrame, platform::kWsVisible, "Other", nullptr,
                                platform::WindowRect{50, 50, 300, 300}));
    platform::ActivateChildFrame(front.GetSafeHwnd());
    platform::ProcessPendingEvents();
    // Without this the last check could pass simply because the results frame had never lost the
    // front.
    ASSERT_FALSE(window->IsActiveWindow());
    DocumentServices().results->ShowResultsTabWindow();
    platform::ProcessPendingEvents();
    EXPECT_TRUE(window->IsActiveWindow());
}

TEST_F(ResultsTabWindow, ClosedSheetsLeaveTheGridTableEmpty) {
    Open();
    ASSERT_NE(ResultSheetGrid(3), nullptr);
    // Destroys the frame alone. The sheets and their grids go with it, while the tab window object
    // stays until it is deleted below, which is why it can still be found by its view class.
    frame.reset();
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(ResultSheetGrid(k), nullptr);
    }
    DocumentServices().results->InvalidateSheetGrid(3); // nothing to redraw, no fault
    DocumentServices().results->ShowResultsTabWindow();
    EXPECT_EQ(DocumentServices().results->FindTabWindowForView("TOtherView"), nullptr);
    EXPECT_NE(DocumentServices().results->FindTabWindowForView(kResultsViewClass), nullptr);
    DocumentServices().results->DeleteResultsTabWindow();
    EXPECT_EQ(DocumentServices().results->FindTabWindowForView(kResultsViewClass), nullptr);
    // With no window there is no sheet in front, and the answer is 0, which is not a sheet number.
    EXPECT_EQ(DocumentServices().results->CurrentSheetKind(), 0);
}

TEST_F(ResultsTabWindow, CopyWithShiftFromTheCornerGivesTitlesThenANumberPerCell) {
    TOndrelResultsTabWnd* window = Open();
    reader.MarkAllCalculated();
    reader.values["length"] = 100.0;
    for (int w = 0; w < reader.waves; ++w) {
        // Waves count from 0 and rows from 1, so row 4 shows wave 3 and has the value 0.1 * 4 =
        // 0.4, which is looked for further down.
        reader.perWave[{"rao3", w}] = 0.1 * (w + 1);
        reader.perWave[{"encounter", w}] = 0.3 + 0.05 * w;
    }
    std::string text;
    ASSERT_TRUE(sheet_copy::CopyWholeSheet(*window, 2, &text));
    TBrowserWnd* grid = ResultSheetGrid(2);
    std::vector<std::vector<std::string>> lines;
    ASSERT_TRUE(sheet_copy::SplitLines(text, &lines)) << text;
    // One line of titles and one for each of the 10 waves.
    ASSERT_EQ(lines.size(), 11u) << text;
    for (int c = 1; c <= 10; ++c) {
        EXPECT_EQ(lines[0][std::size_t(c - 1)], grid->Data().Column(c)->title);
    }
    for (int row = 1; row <= 10; ++row) {
        SCOPED_TRACE(row);
        ASSERT_EQ(lines[std::size_t(row)].size(), 10u);
        for (int c = 1; c <= 10; ++c) {
            const std::string& field = lines[std::size_t(row)][std::size_t(c - 1)];
            // the phases of the motions the reader gives no amplitude stay blank
            const bool blankPhase = field.empty() && c >= 5 && c <= 9 && c % 2 == 1;
            EXPECT_TRUE(sheet_copy::PlainNumber(field) || blankPhase) << c << " " << field;
        }
    }
    // heave RAO column: the wave's value as the cell shows it
    int heave = 0;
    // Finds the column by its value instead of fixing its number: the first one whose SI value in
    // row 4 is 0.4 within rounding. It stays 0 if none matches, and the assertion below then stops
    // the test.
    for (int c = 1; c <= 10 && heave == 0; ++c) {
        std::string shown;
        double display = 0.0;
        double si = 0.0;
        FormatResultCell(2, static_cast<std::int16_t>(c), 4, &shown, &display, &si,
                         CellZeros::kStrip, CellUnits::kOmit);
        heave = std::abs(si - 0.4) < 1e-12 ? c : 0;
    }
    ASSERT_NE(heave, 0);
    EXPECT_DOUBLE_EQ(std::strtod(lines[4][std::size_t(heave - 1)].c_str(), nullptr), 0.4);
}

TEST_F(ResultsTabWindow, PlacedInTheLowerThirdInWholeNumbers) {
    TOndrelResultsTabWnd* window = Open();
    // The height is divided before it is multiplied: 410 / 3 is 136, and 10 + 272 = 282.
    // Multiplying first would give 273 and a top of 283.
    window->PlaceInLowerThird({20, 10, 620, 420}); // 10 + (410 / 3) * 2 = 282
    const TWindowPlacement placement = window->GetPlacement();
    EXPECT_EQ(placement.state, 2);
    EXPECT_EQ(placement.normal.top, 282);
    EXPECT_EQ(placement.normal.left, 20);
    EXPECT_EQ(placement.normal.right, 620);
    EXPECT_EQ(placement.normal.bottom, 420);
}

TEST(ResultsTabPlacement, LowerPartOfTheAreaOrMinimised) {
    // Made without a frame or any installed services, as the default placement depends on the
    // arguments alone in these cases.
    TOndrelResultsTabWnd window;
    TWindowPlacement placement;
    // With true the window is given state 0, and the rectangle is not looked at; with false it
    // gets state 2 and the lower part of the area.
    ASSERT_TRUE(window.GetDefaultPlacement(true, {0, 0, 1000, 600}, &placement));
    EXPECT_EQ(placement.state, 0);
    ASSERT_TRUE(window.GetDefaultPlacement(false, {5, 10, 1000, 611}, &placement));
    EXPECT_EQ(placement.state, 2);
    // 10 + 601 * 0.66 = 406.66, truncated
    EXPECT_EQ(placement.normal.top, 406);
    EXPECT_EQ(placement.normal.left, 5);
    EXPECT_EQ(placement.normal.right, 1000);
    EXPECT_EQ(placement.normal.bottom, 611);
}

} // namespace
