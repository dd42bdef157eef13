// Grid sheet windows in a child frame: tabs made and numbered, the settings written once per
// value and read back, the title, the tab veto, the Font command and the sheet commands.
#include "results/sheet_views.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/text_style.h"
#include "foundation/registry.h"
#include "framework/busy_state.h"
#include "framework/child_frame.h"
#include "framework/frame_app.h"
#include "framework/framework_services.h"
#include "framework/preview_view.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/frame.h"
#include "platform/keys.h"
#include "platform/printing.h"
#include "platform/settings.h"
#include "platform/tab_window.h"
#include "platform/window_probe.h"
#include "resources/resource_ids.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "tests/results/fake_grid_source.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"

namespace {

// Key of the tabbed window's settings. Values of the whole window are stored here, and each tab's
// columns in a subsection named after the tab, such as Settings\Sheet Test\A.
constexpr const char* kSection = "Settings\\Sheet Test";
constexpr const char* kLeafClass = "TTestSheetLeaf";

// One count for all the leaves, since the window makes them by class name and the test holds no
// typed pointer to them. Tests set it to 0 just before the action they measure, because opening a
// window may already have raised it.
int& SheetActivations() {
    static int count = 0;
    return count;
}

// Replaces the activation hook with a count, so a test can tell how often a sheet was told that it
// became active.
class TCountingLeaf : public TTabGridLeaf {
public:
    void SheetActivated() override { ++SheetActivations(); }
};

// Registered under kLeafClass; the window names that class in SheetViewClass, and this function
// then supplies the view for a new tab.
std::unique_ptr<TPaneObject> MakeLeaf() {
    return std::make_unique<TCountingLeaf>();
}

void AddFakeColumns(TBrowserWnd* grid) {
    for (const BrowserColumn& column : fake::Columns()) {
        grid->AddColumn(column);
    }
}

// A tabbed window whose set-up adds the named sheets with the fake columns, then restores
// their widths.
class TTestSheets : public TMultiSheetView {
public:
    // In the initialisers the name in brackets is the parameter and the one before it the member,
    // so the list passed in is moved into the member.
    TTestSheets(std::vector<std::string> names, int showCaption)
        : names(std::move(names)), showCaption(showCaption) {
        // The key is set before Setup runs, because Setup reads the stored widths from it.
        SetKey(kSection);
    }
    std::string SheetViewClass() const override { return kLeafClass; }
    std::int16_t GetId() const override { return 57; }
    // Sheets count from 1, so the starting value 0 of the refused number refuses none of them.
    bool CanActivateSheet(int number) override { return number != refused; }
    void AdjustCursor() override { ++cursorHooks; }
    // Adds one tab per name, all reading the same source. The widths are restored once at the end,
    // since a stored width can only be applied to a column that has already been added.
    void Setup() override {
        for (const std::string& name : names) {
            // A sheet that could not be made gives no grid and is passed over, so the remaining
            // names still get their tabs.
            if (TBrowserWnd* grid = AddSheetWithOptions(name, &source, showCaption, true, true)) {
                AddFakeColumns(grid);
                grid->Data().RefreshRows(false);
            }
        }
        RestoreColumnWidths(Key());
    }

    std::vector<std::string> names;
    int showCaption = 0; // the sheets' caption switch
    // Shared by all the tabs: a change to its rows or texts concerns every grid, and its counters
    // add up the calls from all of them.
    fake::FakeGridSource source;
    int refused = 0;
    int cursorHooks = 0;
};

class TSheetApp : public TFrameApp {
public:
    TPaneObject* FindClientForView(const std::string& viewClass) override {
        // Answers with the window that Open() has just stored. A frame loaded with any other view
        // class gets no client from here.
        return viewClass == kLeafClass ? sheets : nullptr;
    }
    TPaneObject* sheets = nullptr;
};

class SheetWindows : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before any frame is loaded, as the sheets' views are made from this
        // registration.
        RegisterRuntimeClass(kLeafClass, MakeLeaf);
        // Widths and fonts saved by an earlier test would otherwise be restored into this one's
        // windows.
        TRegistry::DeleteTree("Settings");
        WindowList().Clear();
        SetFrameApp(&app);
        mainFrame = platform::CreateMainFrame({});
        mainFrame->Show(platform::kSwShow);
        context.viewClass = kLeafClass;
    }
    // The windows close while the application and the leaf class are still registered; only then
    // are these withdrawn and the main frame destroyed.
    void TearDown() override {
        Close();
        SetFrameApp(nullptr);
        UnregisterRuntimeClass(kLeafClass);
        platform::DestroyWindow(mainFrame);
        WindowList().Clear();
    }

    // The window is made and handed to the application first, because loading the frame asks for
    // it. To open a second time a test calls Close() first, so that the old frame never outlives
    // the window it shows. The returned pointer is valid until then.
    TTestSheets* Open(std::vector<std::string> names, const std::string& title = "Results",
                      int showCaption = 0) {
        sheets = std::make_unique<TTestSheets>(std::move(names), showCaption);
        app.sheets = sheets.get();
        frame = std::make_unique<TChildFrame>();
        EXPECT_TRUE(frame->LoadFrame(mainFrame, platform::kWsVisible, title, &context,
                                     platform::WindowRect{0, 0, 700, 500}));
        platform::ProcessPendingEvents();
        return sheets.get();
    }
    void Close() {
        frame.reset(); // the frame's window goes first, as at the end of the program
        sheets.reset();
    }
    // The number must be that of an existing sheet: GetSheetGrid gives null for others, and this
    // dereferences the result without a check.
    TBrowserWnd& GridOf(int number) { return *sheets->GetSheetGrid(number); }

    TSheetApp app;
    TCreateContext context;
    platform::Window* mainFrame = nullptr;
    std::unique_ptr<TChildFrame> frame;
    std::unique_ptr<TTestSheets> sheets;
};

TEST_F(SheetWindows, SheetsAreNamedAndNumberedTheFirstBeingTheCreatedTab) {
    TTestSheets* window = Open({"A", "B", "C"});
    ASSERT_EQ(window->SheetCount(), 3);
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(window->SheetName(n), std::string(1, char('A' + n - 1)));
        EXPECT_EQ(window->GetSheet(n)->SheetNumber(), n);
        // Each sheet leads back to the tabbed window as its record, the path by which a sheet's
        // view reaches the window's hooks and settings.
        EXPECT_EQ(window->GetSheet(n)->GetSheetRecord(), window);
        EXPECT_TRUE(window->GetSheetGrid(n)->InSheetView());
    }
    // Numbers past either end, here 4 of 3 and 0, give null.
    EXPECT_EQ(window->GetSheet(4), nullptr);
    EXPECT_EQ(window->GetSheetGrid(0), nullptr);
    // registered under its id, the frame told, the sheet options set
    EXPECT_EQ(WindowList().FindById(57), window);
    EXPECT_EQ(frame->GetWindowRecord(), window);
    EXPECT_TRUE(GridOf(2).ColumnHidingEnabled());
    EXPECT_TRUE(GridOf(2).FillEnabled());
    EXPECT_TRUE(GridOf(2).RowSortingEnabled());
    EXPECT_TRUE(GridOf(2).Data().LastRowSorts());
    // only the current grid records undo
    EXPECT_TRUE(GridOf(1).Grid().UndoRecording());
    EXPECT_FALSE(GridOf(3).Grid().UndoRecording());
    // the grids scroll with the tab window's shared bars
    const platform::ProbeScrollBar shared = platform::TabScrollBar(*window->Tabs(), true);
    // The grid's own bar is hidden but still keeps its range, and the shared bar must show that
    // same range.
    EXPECT_FALSE(platform::GridScrollBar(GridOf(1).Grid(), true).shown);
    EXPECT_TRUE(shared.enabled) << "50 rows in 500 pixels";
    EXPECT_EQ(shared.maximum, platform::GridScrollBar(GridOf(1).Grid(), true).maximum);
}

// Window values go to the window's own section and column widths to the tabs' sections. One write
// per value is the rule whichever object is destroyed first: none would lose the setting, and two
// would mean that both objects save it.
TEST_F(SheetWindows, ClosingWritesEachValueOnceIntoTheSectionsOfTheTabs) {
    for (const bool windowFirst : {true, false}) {
        SCOPED_TRACE(windowFirst ? "frame window destroyed first" : "tab window object first");
        TRegistry::DeleteTree("Settings");
        Open({"A", "B", "C"});
        // Writes made while opening must not count towards those made by closing.
        platform::ClearSettingWriteCounts();
        if (windowFirst) {
            Close();
        } else {
            // The window object goes while its frame still stands. It has to save its values and
            // detach itself, or the frame would keep a pointer to a destroyed record.
            sheets.reset();
            EXPECT_EQ(frame->GetWindowRecord(), nullptr);
            frame.reset();
        }
        const std::string font = "Font Structure";
        for (const char* name : {"Font Structure", "Window State", "Window Size", "ToolTips"}) {
            EXPECT_EQ(platform::SettingWriteCount(kSection, name), 1) << name;
        }
        for (const char* tab : {"A", "B", "C"}) {
            const std::string section = std::string(kSection) + "\\" + tab;
            SCOPED_TRACE(section);
            for (int c = 1; c <= fake::kColumnCount; ++c) {
                EXPECT_EQ(platform::SettingWriteCount(section, "Column" + std::to_string(c)), 1);
            }
            // The font is one value for the whole window, so no tab section may hold a copy of it.
            EXPECT_EQ(platform::SettingWriteCount(section, font), 0);
        }
        // Conversely, no column width may land in the window's own section, where the tabs would
        // overwrite one another.
        EXPECT_EQ(platform::SettingWriteCount(kSection, "Column1"), 0);
        EXPECT_FALSE(platform::ReadSetting(kSection, "Column1").has_value());
    }
}

TEST_F(SheetWindows, ReopeningRestoresWidthsHiddenColumnsAndFont) {
    Open({"A", "B", "C", "D"});
    TBrowserData& b = GridOf(2).Data();
    // Sheet B gets one hidden column and one widened column, so the two kinds of change are told
    // apart on reopening.
    b.StoreColumnWidth(2, 150);
    b.SetColumnHidden(2, true);
    b.StoreColumnWidth(3, 222);
    // Starts from the grid's present font and changes two fields, so the others keep valid values.
    LogicalFont font = TSheetRecord::GetGridLogFont(GridOf(1));
    font.height = -21;
    font.weight = 700;
    sheets->SetSheetFont(font);
    Close();

    TTestSheets* window = Open({"A", "B", "C", "D"});
    const TBrowserData& again = GridOf(2).Data();
    EXPECT_EQ(again.Column(2)->shown, 0);
    EXPECT_EQ(again.Column(2)->width, 150);
    EXPECT_EQ(again.Column(3)->shown, 1);
    EXPECT_EQ(again.Column(3)->width, 222);
    // Sheet A's third column keeps the width it was made with, which shows that widths are held
    // per tab. The font checked below is common to all of them.
    EXPECT_EQ(GridOf(1).Data().Column(3)->width, fake::Columns()[2].width);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(TSheetRecord::GetGridLogFont(*window->GetSheetGrid(n)).height, -21);
        EXPECT_EQ(TSheetRecord::GetGridLogFont(*window->GetSheetGrid(n)).weight, 700);
    }
}

TEST_F(SheetWindows, StoredWidthsRestoreBetween10And700OfEitherSign) {
    struct Case {
        std::int32_t stored;
        bool changes;
        int width;
        int shown;
    };
    // The sign says whether the column is shown and the magnitude gives its width, accepted from
    // 10 to 700 with both ends included. So -250 gives a hidden column 250 wide, while 5, 701,
    // -701 and 0 change nothing and leave the column shown. The width of 0 in those cases is a
    // filler that is not compared.
    const Case cases[] = {{-250, true, 250, 0}, {700, true, 700, 1}, {-700, true, 700, 0},
                          {10, true, 10, 1},    {-10, true, 10, 0},  {5, false, 0, 1},
                          {701, false, 0, 1},   {-701, false, 0, 1}, {0, false, 0, 1}};
    // The list of columns counts from 0, so index 1 is column 2.
    const int original = fake::Columns()[1].width;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        TRegistry::DeleteTree("Settings");
        // Written straight into the tab's section before the window opens, which allows values
        // that a window would not save itself.
        TRegistry(std::string(kSection) + "\\A").PutLong("Column2", c.stored);
        Open({"A"});
        const BrowserColumn* column = GridOf(1).Data().Column(2);
        EXPECT_EQ(column->width, c.changes ? c.width : original);
        EXPECT_EQ(column->shown, c.shown);
        Close();
    }
}

TEST_F(SheetWindows, AFontValueOfAnotherSizeIsIgnored) {
    Open({"A"});
    const LogicalFont before = TSheetRecord::GetGridLogFont(GridOf(1));
    Close();
    // One byte either side of 60, so a value is rejected for being too long as well as for being
    // too short.
    for (const int size : {59, 61}) {
        SCOPED_TRACE(size);
        std::vector<std::uint8_t> bytes(std::size_t(size), 0);
        bytes[0] = 0xE0; // a height of -32 in the first field
        // The bytes E0 FF FF FF, lowest first, make the 32-bit number -32. Had the value been
        // accepted in spite of its size, the height would show it.
        std::memset(bytes.data() + 1, 0xFF, 3);
        TRegistry(kSection).PutBinary("Font Structure", bytes.data(), size);
        Open({"A"});
        EXPECT_EQ(TSheetRecord::GetGridLogFont(GridOf(1)).height, before.height);
        Close();
    }
}

TEST_F(SheetWindows, TitleNamesTheFrameViewAndCurrentTab) {
    TTestSheets* window = Open({"Summary", "RAOs"});
    std::string title;
    window->GetTitle(&title);
    // Made up of the frame's title, the word View and the name of the tab in front; it has to be
    // built anew on each call, as the next check with another tab shows.
    EXPECT_EQ(title, "Results View - Summary");
    window->Tabs()->Activate(1);
    window->GetTitle(&title);
    EXPECT_EQ(title, "Results View - RAOs");
}

TEST_F(SheetWindows, ARefusedTabActivatesNoViewAndSheet1StaysShown) {
    TTestSheets* window = Open({"A", "B"});
    window->refused = 2;
    window->GetSheet(1)->GetSafeHwnd()->SetFocus(); // where the refused pick puts it back
    platform::ProcessPendingEvents();
    // Taken after the focus has settled, so a difference later can only come from the refused
    // click.
    const platform::ProbeImage before = platform::GrabTabWindow(*window->Tabs());
    platform::ClickTab(*window->Tabs(), 1);
    EXPECT_EQ(window->CurrentSheetNumber(), 1);
    EXPECT_EQ(window->GetView(), window->GetSheet(1));
    EXPECT_TRUE(platform::TabPageHasFocus(*window->Tabs(), 0));
    EXPECT_EQ(platform::GrabTabWindow(*window->Tabs()).pixels, before.pixels);
    // With the refusal lifted the same click works, which proves that the earlier click did reach
    // the tab.
    window->refused = 0;
    platform::ClickTab(*window->Tabs(), 1);
    EXPECT_EQ(window->CurrentSheetNumber(), 2);
}

// What a sheet is told before its tab is first picked (the widths and the hidden column of
// its settings, rows, its caption, with or without a selection) it shows then as the sheet
// shown from the start shows it.
TEST_F(SheetWindows, ASheetFirstShownLaterShowsWhatItWasToldUnseen) {
    // Runs twice on fresh settings: once with the selection made while sheet B is still hidden,
    // once with it made after B is shown. Both must end in the same picture.
    for (const bool selectUnseen : {false, true}) {
        SCOPED_TRACE(selectUnseen ? "selected unseen" : "selected once shown");
        TRegistry::DeleteTree("Settings");
        for (const char* tab : {"A", "B"}) {
            TRegistry section(std::string(kSection) + "\\" + tab);
            section.PutLong("Column2", 150);
            section.PutLong("Column3", -120); // hidden
        }
        TTestSheets* window = Open({"A", "B"}, "Results", 1);
        platform::GridWindow& shown = GridOf(1).Grid();
        platform::GridWindow& unseen = GridOf(2).Grid();
        ASSERT_FALSE(unseen.IsShown());
        // The source changes after the window has opened, so each grid learns of the 30 rows only
        // through the RefreshRows call below, and sheet B learns of them unseen.
        window->source.rows = 30;
        const platform::GridRange range{platform::GridRangeKind::kCells, 2, 2, 4, 4};
        for (const int n : {1, 2}) {
            GridOf(n).Data().RefreshRows(false);
            BrowserSetCaption("Heave and pitch", &GridOf(n));
            if (selectUnseen) {
                ASSERT_TRUE(GridOf(n).Grid().Select(range));
            }
        }
        if (!selectUnseen) {
            // In this variant sheet A is selected now and sheet B later, once it is shown, so the
            // picture of A is taken with the selection either way.
            ASSERT_TRUE(shown.Select(range));
        }
        platform::ProcessWindowEvents();
        const platform::ProbeRect name = platform::GridCellRect(shown, 0, 2);
        EXPECT_EQ(name.right - name.left, 150) << "the stored width";
        // An empty rectangle for the last column number shows that the grid has one column fewer
        // on display, the one stored as -120.
        EXPECT_EQ(platform::GridCellRect(shown, 0, fake::kColumnCount).right, 0)
            << "one column hidden";
        // Sheet A must be measured and grabbed before the click, while it is still on the screen.
        const platform::ProbeImage before = platform::GrabGrid(shown);
        const platform::Point origin = shown.ToScreen({0, 0});

        platform::ClickTab(*window->Tabs(), 1);
        ASSERT_EQ(window->CurrentSheetNumber(), 2);
        EXPECT_TRUE(unseen.IsShown());
        EXPECT_FALSE(shown.IsShown());
        if (!selectUnseen) {
            ASSERT_TRUE(unseen.Select(range));
        }
        platform::ProcessWindowEvents();
        // The caption lies above the grid and pushes it down. The same height on the screen means
        // that sheet B made room for a caption it was given while hidden.
        EXPECT_EQ(unseen.ToScreen({0, 0}).y, origin.y) << "below the same caption";
        // A sample of the layout: the headers of columns 2 to 5, the last row at its number and at
        // column 4, and the corner.
        const std::pair<int, int> cells[] = {{0, 2},  {0, 3},  {0, 4}, {0, 5},
                                             {30, 0}, {30, 4}, {0, 0}};
        for (const auto& [row, column] : cells) {
            SCOPED_TRACE(row * 100 + column);
            const platform::ProbeRect a = platform::GridCellRect(shown, row, column);
            const platform::ProbeRect b = platform::GridCellRect(unseen, row, column);
            EXPECT_EQ(std::vector<int>({a.left, a.top, a.right, a.bottom}),
                      std::vector<int>({b.left, b.top, b.right, b.bottom}));
        }
        EXPECT_FALSE(platform::GridScrollBar(unseen, true).shown) << "the shared bars instead";
        EXPECT_EQ(platform::TabScrollBar(*window->Tabs(), true).maximum,
                  platform::GridScrollBar(unseen, true).maximum);
        EXPECT_EQ(platform::GridShownText(unseen, 30, fake::kName), fake::NameOf(30));
        // Row 30 has its text and row 31 none, so the hidden grid took the new row count in place
        // of the one it opened with.
        EXPECT_EQ(platform::GridShownText(unseen, 31, fake::kName), "") << "30 rows";
        EXPECT_EQ(unseen.Selection().top, range.top);
        EXPECT_EQ(unseen.Selection().right, range.right);
        const platform::ProbeImage after = platform::GrabGrid(unseen);
        EXPECT_EQ(after.width, before.width);
        EXPECT_EQ(after.height, before.height);
        // The whole picture is compared last; the checks above narrow down what differs if this
        // one fails.
        EXPECT_TRUE(after.pixels == before.pixels) << "the same cells, lines and selection";

        Close();
    }
}

// A tab picked with the mouse gives its sheet's grid the keys: a grid never shown before
// starts at cell (1, 1), and the arrow keys move on from the current cell.
TEST_F(SheetWindows, APickedTabsGridTakesTheKeys) {
    TTestSheets* window = Open({"A", "B", "C"});
    // The keys posted below go to the window with the focus, which needs an active frame.
    platform::ActivateChildFrame(frame->GetSafeHwnd());
    // The last tab comes first, so sheets 3 and 2 are each picked for the first time. Sheet 1 was
    // in front on opening and may have a current cell already, so its starting cell is not
    // checked.
    for (const int tab : {2, 1, 0}) {
        SCOPED_TRACE(tab);
        platform::ClickTab(*window->Tabs(), tab);
        ASSERT_EQ(window->CurrentSheetNumber(), tab + 1);
        platform::GridWindow& grid = GridOf(tab + 1).Grid();
        int row = 0;
        int column = 0;
        ASSERT_TRUE(grid.CurrentCell(&row, &column));
        const std::pair<int, int> start(row, column);
        if (tab != 0) {
            EXPECT_EQ(start, std::pair(1, 1));
        }
        // Posts the key going down and then up, as one stroke; leaving out the release would leave
        // the key held for the next tab.
        for (const bool press : {true, false}) {
            platform::PostKeyEvent(0x28, press); // the down arrow
        }
        platform::ProcessPendingEvents();
        ASSERT_TRUE(grid.CurrentCell(&row, &column));
        // One row down from wherever the grid stood, in the same column: exactly one stroke
        // arrived, and it reached this grid.
        EXPECT_EQ(std::pair(row, column), std::pair(start.first + 1, start.second));
        EXPECT_TRUE(platform::TabPageHasFocus(*window->Tabs(), tab));
    }
}

TEST_F(SheetWindows, PickingATabMakesTheWindowCurrentWhileItsFrameIsActive) {
    TTestSheets* window = Open({"A", "B"});
    platform::ActivateChildFrame(frame->GetSafeHwnd());
    // Cleared so that the id found afterwards can only come from picking the tab.
    WindowList().SetCurrent(0);
    platform::ClickTab(*window->Tabs(), 1);
    EXPECT_EQ(WindowList().CurrentId(), 57);
    EXPECT_EQ(window->GetView(), window->GetSheet(2));
}

TEST_F(SheetWindows, GridNotificationsRunTheSheetAndRecordHooks) {
    TTestSheets* window = Open({"A", "B"});
    // Reset after opening, so that activations during creation do not count.
    SheetActivations() = 0;
    platform::GridWindow& grid = GridOf(1).Grid();
    const platform::ProbeRect cell = platform::GridCellRect(grid, 3, fake::kNumber);
    // A cell without width would make the click land somewhere else.
    ASSERT_LT(cell.left, cell.right);
    platform::SendGridMouse(grid, platform::ProbeMouse::kClick, platform::ProbeButton::kLeft,
                            (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    EXPECT_EQ(SheetActivations(), 1);
    platform::ClickTab(*window->Tabs(), 1); // activating a tab runs it as well
    EXPECT_EQ(SheetActivations(), 2);

    platform::Window* view = window->GetSheet(2)->GetSafeHwnd();
    // Sent straight to the second sheet's view. It must end in the window's cursor hook, once,
    // without counting as an activation of the sheet, so the count stays at 2.
    EXPECT_EQ(platform::SendMessageTo(view, kMsgGridPushButton, 0x04, 0x00200010), 0);
    EXPECT_EQ(window->cursorHooks, 1);
    EXPECT_EQ(SheetActivations(), 2);
}

// Dark pixels of a grab inside a rectangle.
int InkIn(const platform::ProbeImage& image, const platform::ProbeRect& r) {
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const std::uint32_t p = image.Pixel(x, y);
            // A pixel counts when its three channels add up to less than 300 of 765: a grey of 99
            // each gives 297 and counts, one of 100 each gives 300 and does not. The right and
            // bottom edges of the rectangle are left out.
            ink += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 300 ? 1 : 0;
        }
    }
    return ink;
}

TEST_F(SheetWindows, TheGridPaintsOnlyWhileTheRecordCanDraw) {
    TTestSheets* window = Open({"A"});
    platform::GridWindow& grid = GridOf(1).Grid();
    platform::ProbeRect cell = platform::GridCellRect(grid, 2, fake::kName);
    ASSERT_LT(cell.left, cell.right);
    // Two pixels are taken off each side, so the cell's border lines cannot be mistaken for its
    // text.
    cell = {cell.left + 2, cell.top + 2, cell.right - 2, cell.bottom - 2}; // inside the lines
    EXPECT_GT(InkIn(platform::GrabGrid(grid), cell), 0);
    EXPECT_TRUE(window->CanDraw()); // the drawing flag is cleared after the paint
    // While the program is busy the record cannot draw, and the grid must leave the cell without
    // text. The matching EndBusy is needed before the last grab, which shows that painting
    // resumes.
    BeginBusy(0);
    EXPECT_EQ(InkIn(platform::GrabGrid(grid), cell), 0);
    EndBusy();
    EXPECT_GT(InkIn(platform::GrabGrid(grid), cell), 0);
}

// A child frame of the main frame beside the sheet window's.
platform::Window* OtherFrame(platform::Window* mainFrame) {
    // The caller must destroy the returned window itself before the main frame goes.
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {300, 10, 500, 200};
    return platform::CreateChildFrame(mainFrame, creation);
}

TEST_F(SheetWindows, ActivatingTheFrameMakesTheWindowCurrent) {
    TTestSheets* window = Open({"A", "B"});
    window->Tabs()->Activate(1);
    platform::Window* other = OtherFrame(mainFrame);
    // The other frame takes the front first; otherwise activating the sheet window's frame would
    // be no change and would run no hook.
    platform::ActivateChildFrame(other);
    WindowList().SetCurrent(0);
    // Activating the second tab has raised the count already, so both it and the current id are
    // cleared just before the step under test.
    SheetActivations() = 0;
    platform::ActivateChildFrame(frame->GetSafeHwnd());
    platform::ProcessPendingEvents();
    EXPECT_EQ(WindowList().CurrentId(), 57);
    EXPECT_EQ(SheetActivations(), 1) << "the current sheet's hook";
    platform::DestroyWindow(other);
}

TEST_F(SheetWindows, FontChosenOnOneTabReachesEveryGridAndSurvivesReopening) {
    Open({"A", "B", "C", "D"});
    const int before = TSheetRecord::GetGridLogFont(GridOf(1)).height;
    platform::ModalAnswer cancel;
    cancel.kind = "font";
    cancel.button = 2;
    // The answer must be queued before the command runs, as the command opens the dialog and waits
    // for it.
    platform::QueueAnswer(cancel);
    // The command counts as handled even when the dialog is cancelled; the font simply stays as it
    // was.
    EXPECT_TRUE(frame->GetActiveView()->DoCommand(kCommandSheetFont));
    EXPECT_EQ(TSheetRecord::GetGridLogFont(GridOf(3)).height, before);

    platform::ModalAnswer ok;
    ok.kind = "font";
    ok.button = 1;
    // Changes the record that the dialog works on, as a person choosing another height would,
    // before the dialog returns it.
    ok.fill = [](void* record) { static_cast<platform::LogicalFont*>(record)->height = -19; };
    platform::QueueAnswer(ok);
    // The command is given from sheet 3, so finding the new height on all four shows that it is
    // not limited to the sheet in front.
    sheets->Tabs()->Activate(2);
    EXPECT_TRUE(frame->GetActiveView()->DoCommand(kCommandSheetFont));
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(TSheetRecord::GetGridLogFont(GridOf(n)).height, -19) << n;
    }
    Close();
    Open({"A", "B", "C", "D"});
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(TSheetRecord::GetGridLogFont(GridOf(n)).height, -19) << n;
    }
}

TEST_F(SheetWindows, ACommandForTheFrontWindowStoresThePendingEditFirst) {
    TTestSheets* window = Open({"A", "B"});
    window->Tabs()->Activate(1);
    // Makes the sheet window the current one, as the command is sent to whichever window the list
    // holds as current.
    WindowList().SetCurrent(57);
    platform::GridWindow& grid = GridOf(2).Grid();
    const platform::ProbeRect cell = platform::GridCellRect(grid, 2, fake::kName);
    ASSERT_LT(cell.left, cell.right);
    // A double click in the middle of the cell opens its editor; the assertion after it makes sure
    // that there is a pending edit to store.
    platform::SendGridMouse(grid, platform::ProbeMouse::kDoubleClick, platform::ProbeButton::kLeft,
                            (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ASSERT_TRUE(grid.IsEditing());
    platform::SendGridText(grid, "zeta");
    // The editor may still hold the cell's old text beside the typed letters, so the expected
    // value is read from the editor and not assumed to be "zeta".
    const std::string typed = platform::GridOpenEditor(grid).text;
    ASSERT_NE(typed.find("zeta"), std::string::npos);
    const int stores = window->source.setCellCount;
    // what the application does with each command of the main frame
    WindowList().Current()->SysCommand(IDM_GRID_COPY, 0);
    EXPECT_FALSE(grid.IsEditing());
    // Exactly one store: the edit is neither lost nor written a second time when the editor
    // closes.
    EXPECT_EQ(window->source.setCellCount - stores, 1);
    EXPECT_EQ((window->source.texts[{2, fake::kName}]), typed);
}

TEST_F(SheetWindows, TextStyleAndInvalidationReachTheCurrentSheet) {
    TTestSheets* window = Open({"A", "B"});
    window->Tabs()->Activate(1);
    TTextStyle style;
    ASSERT_TRUE(window->GetTextStyle(&style));
    EXPECT_EQ(style.logFont.height, TSheetRecord::GetGridLogFont(GridOf(2)).height);
    style.logFont.height = -25;
    // The text style goes to the sheet in front alone, unlike SetSheetFont, which reaches every
    // grid; the check on sheet A keeps the two apart.
    ASSERT_TRUE(window->SetTextStyle(style));
    EXPECT_EQ(TSheetRecord::GetGridLogFont(GridOf(2)).height, -25);
    EXPECT_NE(TSheetRecord::GetGridLogFont(GridOf(1)).height, -25) << "the other tab's grid";

    // Paints still waiting from the font change are run first, so that the reads counted
    // afterwards belong to Invalidate.
    platform::ProcessWindowEvents();
    const int reads = window->source.getCellCount;
    window->Invalidate();
    platform::ProcessWindowEvents();
    EXPECT_GT(window->source.getCellCount, reads) << "the grid drawn again from its source";
}

// The state the frame's route gives a command.
struct UpdateState : TCmdUI {
    explicit UpdateState(int id) : TCmdUI(id) {}
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int state) override { checked = state; }
    bool enabled = false;
    // Starts at -1, so a state still at -1 afterwards means that the handler never set a check
    // mark.
    int checked = -1;
};

// Asks for a command that the target is expected to handle and fails the test when it does not.
// For a command that must go unhandled, the state is built by hand, as with pan below.
UpdateState Query(TCmdTarget* target, int id) {
    UpdateState ui(id);
    EXPECT_TRUE(target->OnUpdateCommand(&ui)) << id;
    return ui;
}

TEST_F(SheetWindows, CommandsFollowTheCurrentGrid) {
    Open({"A", "B"});
    TPaneObject* view = frame->GetActiveView();
    EXPECT_FALSE(Query(view, kCommandSheetCut).enabled);
    EXPECT_TRUE(Query(view, kCommandSheetFont).enabled);
    bool checked = false;
    // Copy and paste are compared with the grid's own answer instead of a fixed value, because the
    // view has only to pass that answer on.
    EXPECT_EQ(Query(view, IDM_GRID_COPY).enabled,
              GridOf(1).CommandEnabled(IDM_GRID_COPY, &checked));
    EXPECT_EQ(Query(view, IDM_GRID_PASTE).enabled,
              GridOf(1).CommandEnabled(IDM_GRID_PASTE, &checked));
    UpdateState pan(32800);
    EXPECT_FALSE(view->OnUpdateCommand(&pan));
    EXPECT_FALSE(view->HandlesCommand(32800));

    // zoom in stops above 200, out below 50, the reset returns to 100 from either end
    platform::GridWindow& grid = GridOf(1).Grid();
    // The limit is tested before a step and not after it, so the last step may go past it: the
    // zoom ends at 212 on the way up and at 49 on the way down. The loop ends only because the
    // command becomes disabled.
    while (Query(view, IDM_GRID_ZOOM_IN).enabled) {
        view->DoCommand(IDM_GRID_ZOOM_IN);
    }
    EXPECT_EQ(grid.Zoom(), 212);
    EXPECT_EQ(Query(view, IDM_GRID_ZOOM_IN).checked, -1);
    view->DoCommand(kCommandZoomReset);
    EXPECT_EQ(grid.Zoom(), 100);
    while (Query(view, IDM_GRID_ZOOM_OUT).enabled) {
        view->DoCommand(IDM_GRID_ZOOM_OUT);
    }
    EXPECT_EQ(grid.Zoom(), 49);
    view->DoCommand(kCommandZoomReset);
    EXPECT_EQ(grid.Zoom(), 100);
    EXPECT_EQ(GridOf(2).Grid().Zoom(), 100); // the other tab's grid untouched
}

TEST_F(SheetWindows, UndoAndRedoReachTheCurrentGrid) {
    Open({"A", "B"});
    TPaneObject* view = frame->GetActiveView();
    EXPECT_FALSE(Query(view, kCommandUndo).enabled);
    // Rows 2 to 5 of one column. Filling down copies the top cell, row 2, into rows 3, 4 and 5.
    ASSERT_TRUE(GridOf(1).Grid().Select(
        {platform::GridRangeKind::kCells, 2, fake::kNumber, 5, fake::kNumber}));
    ASSERT_TRUE(view->DoCommand(IDM_GRID_FILL_DOWN));
    EXPECT_EQ((sheets->source.texts[{4, fake::kNumber}]), fake::NumberOf(2));
    ASSERT_TRUE(Query(view, kCommandUndo).enabled);
    EXPECT_FALSE(Query(view, kCommandRedo).enabled);
    view->DoCommand(kCommandUndo);
    // One undo must bring back all three filled rows. The undo command being disabled right after
    // confirms that the fill was recorded as a single step.
    for (int row = 3; row <= 5; ++row) {
        EXPECT_EQ((sheets->source.texts[{row, fake::kNumber}]), fake::NumberOf(row)) << row;
    }
    EXPECT_FALSE(Query(view, kCommandUndo).enabled);
    ASSERT_TRUE(Query(view, kCommandRedo).enabled);
    // The redo puts the fill back as one step too, checked at its last row.
    view->DoCommand(kCommandRedo);
    EXPECT_EQ((sheets->source.texts[{5, fake::kNumber}]), fake::NumberOf(2));
}

} // namespace

namespace {

constexpr const char* kSingleClass = "TTestSingleSheet";
// A window with a single sheet has no tab sections, so its columns and its font are both stored
// directly in this section.
constexpr const char* kSingleSection = "Settings\\Single Sheet Test";

// A single-sheet window whose set-up binds the fake source and restores its widths.
class TTestSingle : public TSingleSheetView {
public:
    // The frame makes this window by class name and hands out no typed pointer, so the object
    // makes itself known through Made(). That holds one window at a time, and the destructor
    // clears it so that no test gets a destroyed one.
    TTestSingle() {
        SetKey(kSingleSection);
        Made() = this;
    }
    ~TTestSingle() override { Made() = nullptr; }
    std::int16_t GetId() const override { return 70; }
    void Setup() override {
        // The grid belongs to the window and exists already, so the columns can be added before
        // the source is bound. The widths come last, once the columns are there.
        AddFakeColumns(Grid());
        AddSheet("ignored", &source, 0);
        Grid()->Data().RefreshRows(false);
        RestoreColumnWidths(Key());
    }
    // Returns a reference to the pointer, so the constructor and the destructor can assign to it
    // through the call.
    static TTestSingle*& Made() {
        static TTestSingle* made = nullptr;
        return made;
    }
    fake::FakeGridSource source;
};

std::unique_ptr<TPaneObject> MakeSingle() {
    return std::make_unique<TTestSingle>();
}

// No application object is set here: the window comes from the registered class, not from a
// request for an existing client.
class SingleSheet : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRuntimeClass(kSingleClass, MakeSingle);
        TRegistry::DeleteTree("Settings");
        WindowList().Clear();
        mainFrame = platform::CreateMainFrame({});
        mainFrame->Show(platform::kSwShow);
        context.viewClass = kSingleClass;
    }
    void TearDown() override {
        // Closing the frame destroys the window and saves its settings, so it comes before the
        // class is withdrawn and the main frame destroyed.
        frame.reset();
        UnregisterRuntimeClass(kSingleClass);
        platform::DestroyWindow(mainFrame);
        WindowList().Clear();
    }
    TTestSingle* Open(const std::string& title = "Markers") {
        frame = std::make_unique<TChildFrame>();
        EXPECT_TRUE(frame->LoadFrame(mainFrame, platform::kWsVisible, title, &context,
                                     platform::WindowRect{0, 0, 700, 500}));
        TTestSingle* sheet = TTestSingle::Made();
        // Called by hand, because the single sheet runs its set-up on the first update. Without it
        // the grid would have no columns or rows.
        sheet->OnInitialUpdate();
        platform::ProcessPendingEvents();
        return sheet;
    }

    TCreateContext context;
    platform::Window* mainFrame = nullptr;
    std::unique_ptr<TChildFrame> frame;
};

TEST_F(SingleSheet, OpensOnTheFirstUpdateAndKeepsItsColumnsInItsOwnSection) {
    TTestSingle* sheet = Open();
    EXPECT_EQ(WindowList().FindById(70), sheet);
    // The view and the record are the same object here, and there is no tab window, so code that
    // asks for one must be ready for null.
    EXPECT_EQ(sheet->GetSheetRecord(), sheet);
    EXPECT_EQ(sheet->GetTabWindow(), nullptr);
    EXPECT_TRUE(sheet->Grid()->InSheetView());
    std::string title;
    sheet->GetTitle(&title);
    // The same pattern as for tabbed windows, without the part for the tab.
    EXPECT_EQ(title, "Markers View");

    sheet->Grid()->Data().StoreColumnWidth(4, 123);
    sheet->Grid()->Data().SetColumnHidden(4, true);
    // Cleared after the changes and before closing, so the counts below are those of the close
    // alone.
    platform::ClearSettingWriteCounts();
    frame.reset();
    // Column 4 is stored under the window's own key, with no subsection for a sheet name.
    EXPECT_EQ(platform::SettingWriteCount(kSingleSection, "Column4"), 1);
    EXPECT_EQ(platform::SettingWriteCount(kSingleSection, "Font Structure"), 1);

    sheet = Open();
    EXPECT_EQ(sheet->Grid()->Data().Column(4)->width, 123);
    EXPECT_EQ(sheet->Grid()->Data().Column(4)->shown, 0);
}

TEST_F(SingleSheet, ActivatingTheFrameMakesTheWindowCurrent) {
    Open();
    platform::Window* other = OtherFrame(mainFrame);
    platform::ActivateChildFrame(other);
    // Cleared while the other frame is in front, so the id 70 found later must come from
    // activating this window's frame.
    WindowList().SetCurrent(0);
    platform::ActivateChildFrame(frame->GetSafeHwnd());
    platform::ProcessPendingEvents();
    EXPECT_EQ(WindowList().CurrentId(), 70);
    platform::DestroyWindow(other);
}

// Both sums are odd, so the rounding shows: rounding up would give 341 and 349 in place of 340 and
// 348.
TEST(PackCellCentre, TruncatedMiddleMovedToTheScreenXHighYLow) {
    // (100 + 181) / 2 = 140.5 and (40 + 57) / 2 = 48.5, truncated, then moved by (200, 300)
    EXPECT_EQ(PackCellCentre({100, 40, 181, 57}, {200, 300}), 340u * 65536u + 348u);
}

TEST_F(SingleSheet, CellCentreIsTheCellsMiddleOnTheScreen) {
    TTestSingle* sheet = Open();
    platform::GridWindow& grid = sheet->Grid()->Grid();
    const platform::ProbeRect cell = platform::GridCellRect(grid, 3, 2);
    ASSERT_GT(cell.right, cell.left);
    // the grid's origin on the screen, from the grid window that holds it
    const platform::Point origin = grid.ToScreen({0, 0});
    // The cell's rectangle is relative to the grid, so the grid's origin on the screen is added to
    // its middle. The expected value has x in the upper 16 bits and y in the lower.
    const int x = origin.x + (cell.left + cell.right) / 2;
    const int y = origin.y + (cell.top + cell.bottom) / 2;
    EXPECT_EQ(sheet->CellCentre(3, 2), std::uint32_t(x) * 65536u + std::uint32_t(y));
    // Row 0 and column 0 are the headers, not cells, and give 0 instead of a position.
    EXPECT_EQ(sheet->CellCentre(0, 2), 0u);
    EXPECT_EQ(sheet->CellCentre(3, 0), 0u);
}

TEST_F(SingleSheet, CopyingACellPutsExactlyItsText) {
    TTestSingle* sheet = Open();
    sheet->source.texts[{2, fake::kName}] = "12.5";
    sheet->source.texts[{4, fake::kName}] = "";
    sheet->CopyCellText(2, fake::kName);
    std::string text;
    ASSERT_TRUE(platform::GetClipboardText(&text));
    EXPECT_EQ(text, "12.5");
    // The header row, the row header column and a cell with empty text copy nothing and must leave
    // the clipboard as it was.
    for (const auto& [row, column] : {std::pair{0, 2}, {2, 0}, {4, int(fake::kName)}}) {
        SCOPED_TRACE(row * 10 + column);
        // Refilled for each case, so that a copy which wrongly cleared or replaced the text cannot
        // go unnoticed.
        platform::SetClipboardText("kept");
        sheet->CopyCellText(row, column);
        ASSERT_TRUE(platform::GetClipboardText(&text));
        EXPECT_EQ(text, "kept");
    }
}

TEST_F(SingleSheet, PastingStoresTheClipboardsFirstLineWhole) {
    const std::string long300(300, 'q');
    struct Case {
        const char* name;
        int row;
        int column;
        const char* clipboard; // nullptr: no text
        bool stored;
        std::string expected;
    };
    // The text ends at the first CR LF, so "abc\r\ndef" stores "abc", but a line feed on its own
    // is part of the text. A long text is stored uncut. The last three cases store nothing: a
    // read-only cell, a header and an empty text.
    const Case cases[] = {
        {"two lines", 2, fake::kName, "abc\r\ndef", true, "abc"},
        {"lone line feed kept", 2, fake::kName, "a\nb", true, "a\nb"},
        {"300 characters", 2, fake::kName, nullptr, true, long300},
        {"read-only cell", 2, fake::kFixed, "abc", false, "r2"},
        {"header row", 0, fake::kName, "abc", false, ""},
        {"empty clipboard", 2, fake::kName, "", false, "charlie"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new window for each case brings a new source, so a text stored by one case does not
        // reach the next.
        TTestSingle* sheet = Open();
        // A case without clipboard text of its own uses the 300-character string.
        platform::SetClipboardText(c.clipboard != nullptr ? c.clipboard : long300);
        if (c.clipboard != nullptr && std::string(c.clipboard).empty()) {
            platform::SetClipboardText("");
        }
        const int stores = sheet->source.setCellCount;
        const int beeps = platform::BeepCount();
        EXPECT_EQ(sheet->PasteCellText(c.row, c.column), c.stored);
        EXPECT_EQ(sheet->source.setCellCount - stores, c.stored ? 1 : 0);
        // The header row holds no text of the source to compare, so that case is judged by the
        // result and the store count.
        if (c.row > 0) {
            EXPECT_EQ((sheet->source.texts[{c.row, c.column}]), c.expected);
        }
        // Only the refusal by the read-only column is announced with a beep; the header and the
        // empty clipboard are refused silently.
        EXPECT_EQ(platform::BeepCount() - beeps, c.column == fake::kFixed ? 1 : 0);
        frame.reset();
    }
}

// A printing module with 40-pixel margins that counts its titles.
struct MarginServices : ScopedServices<TFrameworkServices, SetFrameworkServices> {
    void ApplyPageMargins(TPrintContext* context) override {
        const platform::Rect page = context->dc->PrintableArea();
        // The top margin is 60 and the others 40, so a page of 600 by 800 leaves the rectangle
        // from (40, 60) to (560, 760) that the test expects. The larger top shows whether the
        // sides are mixed up.
        SetPrintPageRect(context, {page.left + 40, page.top + 60, page.right - 40,
                                   page.bottom - 40});
    }
    void LayoutPrintTitles(TPrintLayout* layout, TPrintContext*) override {
        // Remembers which layout was passed, so the test can check that it is the window's own and
        // not another one.
        titlesFor = layout;
        ++titles;
    }
    TPrintLayout* titlesFor = nullptr;
    int titles = 0;
};

TEST_F(SingleSheet, PrintingDrawsTheGridInsideTheDrawingRectangle) {
    // The module must stand before the page is printed, since printing asks it for the margins and
    // the titles.
    MarginServices printing;
    TTestSingle* sheet = Open();
    platform::PrinterImageDevice image(600, 800, 150);
    TPrintInfo info;
    ASSERT_TRUE(sheet->PrintSheetPage(&info, 1, image));
    const platform::Rect inside{40, 60, 560, 760};
    EXPECT_EQ(printing.titles, 1);
    EXPECT_EQ(printing.titlesFor, &sheet->PrintLayout()); // the record's page titles
    const platform::PixelImage pixels = testsupport::PixelsOf(image);
    // The smallest rectangle round all pure black pixels, which takes in the grid's lines; it must
    // lie inside the margins on all four sides.
    const platform::Rect lines = testsupport::ColourBounds(pixels, testsupport::Rgb(0, 0, 0));
    EXPECT_GE(lines.left, inside.left);
    EXPECT_GE(lines.top, inside.top);
    EXPECT_LE(lines.right, inside.right);
    EXPECT_LE(lines.bottom, inside.bottom);
    EXPECT_GT(lines.right - lines.left, 200); // the grid's lines across the page
    // a solid line: the top rule is black along the grid's whole width
    const int top = lines.top;
    // Counts the black pixels in a strip one pixel high. A count equal to the width leaves no gap,
    // so the rule is not dashed or broken.
    EXPECT_EQ(testsupport::CountColour(pixels, {lines.left, top, lines.right, top + 1},
                                       testsupport::Rgb(0, 0, 0)),
              lines.right - lines.left);
    // A page number past the end draws nothing and is answered with false.
    EXPECT_FALSE(sheet->PrintSheetPage(&info, 99, image));
}

TEST_F(SingleSheet, PrintCommandPrintsThePagesChosen) {
    Open();
    const std::string path = testing::TempDir() + "/sheet.pdf";
    // Queued before the command, which would otherwise wait for a person at the print dialog. It
    // asks for page 1 to page 1 and names the file.
    platform::QueuePrintAnswer(1, 1, path);
    EXPECT_TRUE(frame->GetActiveView()->DoCommand(kCommandPrint));
    EXPECT_EQ(testsupport::PdfPageCount(path), 1);
}

// An image of the default page size at the page image resolution. Its page count can differ from
// that of the printer's device, which the preview test makes use of.
platform::PrinterImageDevice DefaultPage() {
    int width = 0;
    int height = 0;
    platform::DefaultPageSize(&width, &height);
    return platform::PrinterImageDevice(width, height, platform::kPageImageDpi);
}

// A printing module whose drawing rectangle holds a few rows, with a 50-pixel header title,
// recording what the sheet asks of it.
struct PreviewPrinting : ScopedServices<TFrameworkServices, SetFrameworkServices> {
    // An area 400 pixels high. The title takes 50, leaving 100 to 1000 across and 150 to 500 down,
    // which is low enough to need several pages.
    static constexpr platform::Rect kArea{100, 100, 1000, 500};
    void ApplyPageMargins(TPrintContext* context) override { SetPrintPageRect(context, kArea); }
    void DrawPreviewFrame(TPrintContext* context) override {
        // Counts the frames drawn for a preview only, so a run on paper must leave it at 0.
        frames += context->info->preview ? 1 : 0;
    }
    void LayoutGridPrintTitles(TPrintLayout* layout, platform::GridWindow* grid,
                               TPrintContext* context) override {
        titles = layout;
        titlesGrid = grid;
        // Printing goes by this rectangle, so it must leave the same area as LayoutGridPrintArea;
        // otherwise the pages counted and the pages drawn would not agree.
        context->info->drawRect = UnderTheTitle(GetPrintPageRect(*context));
    }
    platform::Rect LayoutGridPrintArea(TPrintLayout* /*titles*/, platform::GridWindow* /*grid*/,
                                       TPrintContext* context) override {
        return UnderTheTitle(GetPrintPageRect(*context));
    }
    void SetPrintPageCount(TPrintLayout* /*layout*/, int count) override { pageCount = count; }
    // The page is taken by value, so moving its top does not alter the caller's rectangle.
    static platform::Rect UnderTheTitle(platform::Rect page) {
        page.top += 50;
        return page;
    }
    // The grid's pages on the page in the area the margins and the title leave, further
    // column bands led by the item column.
    static int Pages(platform::GridWindow& grid, platform::Dc& page) {
        return grid.LayOutPages(page, UnderTheTitle(kArea), 1).Count();
    }
    int frames = 0;
    TPrintLayout* titles = nullptr;
    platform::GridWindow* titlesGrid = nullptr;
    int pageCount = 0;
};

TEST_F(SheetWindows, PreviewShowsEveryPageOfTheCurrentSheet) {
    TTestSheets* window = Open({"A", "B"});
    window->Tabs()->Activate(1);
    // Created after the window opens but before the preview starts, so the preview gets its
    // margins and titles from here.
    PreviewPrinting printing;
    ASSERT_TRUE(frame->GetActiveView()->DoCommand(kCommandPrintPreview));
    TPreviewView* preview = CurrentPreview();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(LastPreviewSource().view, window->GetSheet(2));
    EXPECT_EQ(LastPreviewSource().titles, &window->PrintLayout());
    EXPECT_FALSE(window->GetSafeHwnd()->IsShown()); // the pages take the tab window's place

    // the grid's pages in the rectangle the margins and the title leave on the printer's
    // page: the preview shows the pages the printer prints
    const std::unique_ptr<platform::Dc> printed = platform::NewPageDevice(false);
    const int pages = PreviewPrinting::Pages(GridOf(2).Grid(), *printed);
    // A single page would make the choice of page 2 onwards below meaningless.
    ASSERT_GT(pages, 1);
    EXPECT_EQ(preview->Host().PageCount(), pages);
    platform::PrinterImageDevice page = DefaultPage();
    // An image of the page gives another count than the printer's page. The equality above
    // therefore proves that the preview is laid out for the printer.
    ASSERT_NE(PreviewPrinting::Pages(GridOf(2).Grid(), page), pages) << "the image's own";

    printing.frames = 0;
    TPrintInfo info;
    info.preview = true;
    info.maxPage = pages;
    // Draws the last page as the preview would, so the recorded calls show the frame, the layout,
    // the grid and the count that were passed.
    window->GetSheet(2)->PrintPageImage(&info, pages, page);
    EXPECT_EQ(printing.frames, 1);
    EXPECT_EQ(printing.titles, &window->PrintLayout());
    EXPECT_EQ(printing.titlesGrid, &GridOf(2).Grid());
    EXPECT_EQ(printing.pageCount, pages);
    EXPECT_FALSE(window->GetSheet(2)->PrintSheetPage(&info, pages + 1, page));

    // the bar's Print closes the preview and prints the same pages through the print dialog
    const std::string path = testing::TempDir() + "/sheet_preview.pdf";
    // Asks for page 2 to the last, so the file has one page fewer than the preview: 3 pages would
    // give 2.
    platform::QueuePrintAnswer(2, pages, path);
    preview->DoCommand(kPreviewPrint);
    // The preview has to be gone and the tab window visible again, since the pages had taken its
    // place.
    EXPECT_EQ(CurrentPreview(), nullptr);
    EXPECT_TRUE(window->GetSafeHwnd()->IsShown());
    EXPECT_EQ(testsupport::PdfPageCount(path), pages - 1);
}

TEST_F(SheetWindows, PrintOffersAndPrintsEveryPageOfTheSheet) {
    Open({"A"});
    PreviewPrinting printing;
    const std::unique_ptr<platform::Dc> page = platform::NewPageDevice(false); // as printed
    const int pages = PreviewPrinting::Pages(GridOf(1).Grid(), *page);
    ASSERT_GT(pages, 1);

    const std::string path = testing::TempDir() + "/sheet_all.pdf";
    platform::PrintRequest offered;
    platform::ModalAnswer all; // Print with the range as offered
    all.kind = "print";
    all.button = 1;
    all.text = path;
    // Copies the request as it was offered and changes nothing, so the range printed is the one
    // the program proposed. The copy is captured by reference and must live until the command
    // returns.
    all.fill = [&offered](void* request) {
        offered = *static_cast<platform::PrintRequest*>(request);
    };
    platform::QueueAnswer(all);
    EXPECT_TRUE(frame->GetActiveView()->DoCommand(kCommandPrint));
    // Both the highest page allowed and the end of the range offered are the full count, so
    // accepting the dialog as it stands prints the whole sheet.
    EXPECT_EQ(offered.maxPage, pages);
    EXPECT_EQ(offered.toPage, pages);
    EXPECT_EQ(testsupport::PdfPageCount(path), pages);
    EXPECT_EQ(printing.pageCount, pages); // the titles count the pages printed
    EXPECT_EQ(printing.frames, 0);        // no preview frame on paper
}

TEST(SheetPreview, AViewOutsideASheetWindowPreviewsNothing) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 400, 300};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    {
        // In a block of its own, so the leaf is destroyed before its parent window.
        TTabGridLeaf leaf;
        ASSERT_TRUE(leaf.Create(parent, {0, 0, 400, 300}, 1));
        StartPrintPreview(nullptr); // forget any earlier source
        // The command is handled although there is no record to print from, and no preview may
        // open.
        EXPECT_TRUE(leaf.DoCommand(kCommandPrintPreview));
        EXPECT_EQ(CurrentPreview(), nullptr);
        // With no sheet window to pass it to, the message is answered with 0 and goes no further.
        EXPECT_EQ(platform::SendMessageTo(leaf.GetSafeHwnd(), kMsgGridPushButton, 0, 0), 0);
    }
    platform::DestroyWindow(parent);
}

} // namespace
