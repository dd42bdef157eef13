// The tab window: tabs made from factories, and the veto on the user's pick of a tab.
#include "platform/tab_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/grid.h"
#include "platform/window.h"
#include "platform/window_probe.h"

namespace {

// Every cell one colour, so a grab tells the pages apart.
class ColourSource : public platform::GridSource {
public:
    explicit ColourSource(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
        : colour{true, false, red, green, blue, 0} {}
    int RowCount() override { return rows; }
    // Eight columns of 80 pixels make 640, more than the 500 pixels the tab windows here are
    // given, so a grid of this source has something to scroll across.
    int ColumnCount() override { return 8; }
    int ColumnWidth(int) override { return 80; }
    platform::GridCellStyle CellStyle(int row, int column) override {
        platform::GridCellStyle style;
        // Row 0 and column 0 keep the default style, so a grab has to look at the cells beyond
        // them to find the colour.
        if (row > 0 && column > 0) {
            style.background = colour;
        }
        return style;
    }
    platform::GridColour colour;
    // A test may change this after the grid is built; the grid is then told with Refresh().
    int rows = 30;
};

// A tab page that owns both a grid and the source the grid reads. The grid and the counter are
// held by pointer or reference to things outside them, so the counter passed in has to outlive the
// page.
class SheetPage : public platform::TabPage {
public:
    SheetPage(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int* activations,
              int rows = 30, bool share = false)
        : source(red, green, blue), grid(&source), activations(activations) {
        // The grid already points at the source, which until here still says 30 rows, so the
        // page's own count is set before the grid is hosted.
        source.rows = rows;
        HostGrid(grid);
        // A page that skips this keeps its grid's own scroll bars, and the tab window's shared
        // bars are disabled while it is active.
        if (share) {
            ShareScrollBars(grid);
        }
    }
    // Counts the calls for this page. The tests expect a click on the tab to add one and
    // Activate() from code to add none.
    void Activated() override { ++*activations; }
    // Declared before the grid, which is built with its address: members are constructed in this
    // order and destroyed in reverse, so the source is there for the grid's whole life.
    ColourSource source;
    platform::GridWindow grid;
    int* activations;
};

// Three tabs in a shown window of 500 x 300: A red, B green, C blue. The index of a tab is also
// the index of its counter in activated, so a test can tell which page was told of a pick.
class TabWindowTest : public ::testing::Test {
protected:
    platform::TabWindow tabs;
    int activated[3] = {0, 0, 0};
    // The indexes the veto was asked about, in order; filled by the veto a test installs.
    std::vector<int> asked;

    void SetUp() override {
        const std::uint8_t colours[3][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
        const char* names[3] = {"A", "B", "C"};
        for (int i = 0; i < 3; ++i) {
            const auto& c = colours[i];
            int* count = &activated[i];
            // AddTab runs the factory before it returns, as its result depends on the page made,
            // so the factory may refer to the local colour table. The counter's address is
            // captured by value because the page keeps it. The returned index must follow the
            // order of adding: 0, 1, 2.
            EXPECT_EQ(tabs.AddTab(names[i],
                                  [&c, count] {
                                      return std::make_unique<SheetPage>(c[0], c[1], c[2], count);
                                  }),
                      i);
        }
        tabs.SetGeometry(0, 0, 500, 300);
        tabs.Show(true);
        // Lets the pending layout and show events run, so that the tests start from a window
        // already laid out.
        platform::ProcessWindowEvents();
    }

    // The colour in the middle of the tab window, where the active page's cells are.
    std::uint32_t MiddleColour() {
        const platform::ProbeImage image = platform::GrabTabWindow(tabs);
        // The mask drops the top byte of the pixel and leaves red, green and blue: a red page
        // gives 0xFF0000, a blue one 0x0000FF.
        return image.Pixel(image.width / 2, image.height / 2) & 0xFFFFFF;
    }
};

TEST_F(TabWindowTest, TabsHoldTheirNamesAndPages) {
    EXPECT_EQ(tabs.TabCount(), 3);
    EXPECT_EQ(tabs.TabName(1), "B");
    EXPECT_TRUE(tabs.RenameTab(1, "RAOs"));
    EXPECT_EQ(tabs.TabName(1), "RAOs");
    // Index 3 is one past the last tab. Such an index is answered with false, an empty name or a
    // null page, and changes nothing.
    EXPECT_FALSE(tabs.RenameTab(3, "D"));
    EXPECT_EQ(tabs.TabName(3), "");
    EXPECT_EQ(tabs.PageAt(3), nullptr);
    // A factory that gives no page adds no tab: the answer is -1 and the count stays at 3.
    EXPECT_EQ(tabs.AddTab("none", [] { return std::unique_ptr<platform::TabPage>(); }), -1);
    EXPECT_EQ(tabs.TabCount(), 3);
    // No test code has activated a tab yet, so the first one added is the active one.
    EXPECT_EQ(tabs.ActiveIndex(), 0);
    EXPECT_EQ(tabs.ActivePage(), tabs.PageAt(0));
    EXPECT_TRUE(tabs.Activate(2));
    EXPECT_EQ(tabs.ActivePage(), tabs.PageAt(2));
    EXPECT_EQ(activated[2], 0) << "activation from code tells no page";
    EXPECT_EQ(MiddleColour(), 0x0000FFu);
}

// A click first asks the veto with the index of the clicked tab. False leaves the active page as
// it was and does not call the clicked page's Activated(); true switches the page and calls it
// once.
TEST_F(TabWindowTest, VetoDecidesTheUsersPick) {
    tabs.SetVeto([this](int index) {
        asked.push_back(index);
        return index != 1;
    });
    // Asserted before the click, since the later check that A stays shown means nothing unless A
    // was shown to begin with.
    ASSERT_EQ(MiddleColour(), 0xFF0000u);
    platform::ClickTab(tabs, 1);
    EXPECT_EQ(asked, std::vector<int>{1});
    EXPECT_EQ(tabs.ActiveIndex(), 0);
    EXPECT_EQ(MiddleColour(), 0xFF0000u) << "A stays shown";
    // The click landed on the tab bar, yet the focus must be in the page that stays, just as after
    // an allowed pick it is in the new page.
    EXPECT_TRUE(platform::TabPageHasFocus(tabs, 0));
    EXPECT_EQ(activated[1], 0);

    platform::ClickTab(tabs, 2);
    // The list still holds the refused pick, so {1, 2} shows that each click asked the veto
    // exactly once.
    EXPECT_EQ(asked, (std::vector<int>{1, 2}));
    EXPECT_EQ(tabs.ActiveIndex(), 2);
    EXPECT_EQ(MiddleColour(), 0x0000FFu);
    EXPECT_TRUE(platform::TabPageHasFocus(tabs, 2));
    EXPECT_EQ(activated[2], 1);
}

} // namespace

namespace {

// A shown top-level window of 500 x 300 at (20, 20), to hold the window under test.
platform::Window* ShownWindow() {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    // The four numbers are edges, not a position and a size: 520 - 20 = 500 wide, 320 - 20 = 300
    // high.
    creation.rect = {20, 20, 520, 320};
    return platform::CreateWindowOfClass(creation);
}

TEST(TabWindowInParent, FillsTheParentsClientAreaAndFollowsIt) {
    platform::Window* parent = ShownWindow();
    ASSERT_NE(parent, nullptr);
    {
        // Neither SetGeometry nor Show is called on it, so its size and visibility must come from
        // the parent. The block ends its life before the parent is destroyed.
        platform::TabWindow tabs(parent);
        int activations = 0;
        tabs.AddTab("A", [&] { return std::make_unique<SheetPage>(255, 0, 0, &activations); });
        platform::ProcessWindowEvents();
        platform::ProbeImage image = platform::GrabTabWindow(tabs);
        // Measured against the client area rather than 500 x 300, so the check holds even if the
        // parent's frame takes some of its size.
        EXPECT_EQ(image.width, parent->ClientRect().Width());
        EXPECT_EQ(image.height, parent->ClientRect().Height());
        // Grows the parent to 600 x 400 with its corner in place; the tab window has to follow
        // once the events are processed.
        parent->Move({20, 20, 620, 420});
        platform::ProcessWindowEvents();
        image = platform::GrabTabWindow(tabs);
        EXPECT_EQ(image.width, parent->ClientRect().Width());
        EXPECT_EQ(image.height, parent->ClientRect().Height());
        EXPECT_TRUE(static_cast<SheetPage*>(tabs.PageAt(0))->grid.IsShown());
    }
    platform::DestroyWindow(parent);
}

// The object may outlive its parent window (a view object deleted after its frame): it then
// answers as an empty window instead of reaching the destroyed widgets.
TEST(TabWindowInParent, OutlivingItsParentAnswersAsAnEmptyWindow) {
    platform::Window* parent = ShownWindow();
    ASSERT_NE(parent, nullptr);
    // Not in a block of its own as in the test above: it is still alive when the parent is
    // destroyed, and its destructor runs after that.
    platform::TabWindow tabs(parent);
    int activations = 0;
    for (const char* name : {"A", "B"}) {
        tabs.AddTab(name, [&] { return std::make_unique<SheetPage>(0, 0, 255, &activations); });
    }
    // Makes a tab other than the first active, so the -1 below is a real change from 1.
    ASSERT_TRUE(tabs.Activate(1));
    platform::DestroyWindow(parent);
    EXPECT_EQ(tabs.ActiveIndex(), -1);
    EXPECT_EQ(tabs.ActivePage(), nullptr);
    EXPECT_FALSE(tabs.Activate(0));
    EXPECT_FALSE(tabs.RenameTab(0, "C"));
    EXPECT_EQ(tabs.TabName(0), "");
    // The factory here could make a page, so the -1 comes from the missing parent and not from a
    // null page.
    EXPECT_EQ(tabs.AddTab("D", [&] { return std::make_unique<SheetPage>(0, 0, 0, &activations); }),
              -1);
    // These two have no result to check; the test is that they return without reaching the
    // destroyed widgets.
    tabs.Show(true);
    tabs.SetGeometry(0, 0, 10, 10);
}

TEST(GridWindowInParent, IsAShownChild) {
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {20, 20, 420, 320};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    ColourSource source(0, 0, 255);
    {
        // Show is not called on the grid: given a parent, it is shown from the start.
        platform::GridWindow grid(&source, parent);
        grid.SetGeometry(0, 0, 400, 300);
        platform::ProcessWindowEvents();
        EXPECT_TRUE(grid.IsShown());
        parent->Show(platform::kSwHide);
        // The grid itself was not told to hide, so IsShown() must take the parent's state into
        // account.
        EXPECT_FALSE(grid.IsShown()) << "hidden with its parent";
    }
    platform::DestroyWindow(parent);
}

// Texts in every cell and two-line column titles, so a grab shows the font and the widths.
class TextSource : public platform::GridSource {
public:
    int RowCount() override { return rows; }
    int ColumnCount() override { return 4; }
    int ColumnWidth(int column) override { return 50 + 10 * column; }
    platform::GridCellStyle CellStyle(int row, int column) override {
        platform::GridCellStyle style;
        if (row == 0) {
            style.value = column > 0 ? "Title " + std::to_string(column) + "\nunit" : "";
        } else {
            // Columns stay below 10, so the text names its cell: row 7, column 3 reads "73".
            style.value = std::to_string(row * 10 + column);
        }
        return style;
    }
    int rows = 5;
};

// A grid made in a hidden parent keeps every call made before it is first shown: then it
// shows what a grid in a shown parent given the same calls shows, and takes its parent's
// focus.
TEST(GridWindowInParent, CallsMadeBeforeItIsFirstShownTakeEffectWhenItIs) {
    platform::Window* top = ShownWindow();
    platform::WindowCreation creation;
    creation.parent = top;
    creation.rect = {0, 0, 250, 300};
    creation.style = platform::kWsChild | platform::kWsVisible;
    platform::Window* shownParent = platform::CreateWindowOfClass(creation);
    // The same record is reused with the other half of the top window, and without kWsVisible, so
    // the second parent has the same size but starts hidden.
    creation.rect = {250, 0, 500, 300};
    creation.style = platform::kWsChild;
    platform::Window* hiddenParent = platform::CreateWindowOfClass(creation);
    ASSERT_FALSE(hiddenParent->IsVisible());
    {
        // One source for each grid, declared before the grids so that it outlives them.
        TextSource sources[2];
        platform::GridWindow shown(&sources[0], shownParent);
        platform::GridWindow unseen(&sources[1], hiddenParent);
        int focused = 0;
        platform::GridEvents events;
        events.focusGained = [&focused] { ++focused; };
        unseen.SetEvents(events);
        platform::LogicalFont font = shown.StandardFont();
        font.height = -16;
        font.weight = 700;
        for (const int g : {0, 1}) {
            platform::GridWindow& grid = g == 0 ? shown : unseen;
            // The sources start with 5 rows; the grid learns of the 40 through Refresh(), which
            // the unseen one gets while hidden.
            sources[g].rows = 40;
            grid.Refresh();
            grid.SetGeometry(5, 5, 230, 260);
            grid.SetStandardFont(font);
            grid.RefitHeaderRow();
            grid.SetRowHeaderWidth(30);
            ASSERT_TRUE(grid.SetZoom(125));
            grid.LockUpdate(true);
            grid.LockUpdate(false);
        }
        // None of the calls above may bring the grid up by itself; showing its parent does.
        EXPECT_FALSE(unseen.IsShown());
        hiddenParent->Show(platform::kSwShow);
        platform::ProcessWindowEvents();
        EXPECT_TRUE(unseen.IsShown());
        EXPECT_GT(platform::GridRowHeight(unseen, 0), platform::GridRowHeight(unseen, 1))
            << "two lines of titles";
        EXPECT_EQ(platform::GridRowHeight(unseen, 0), platform::GridRowHeight(shown, 0));
        for (const auto& [row, column] :
             {std::pair{0, 0}, std::pair{0, 3}, std::pair{7, 0}, std::pair{7, 4}}) {
            // Names the failing cell in the output as row and column: 74 is row 7, column 4.
            SCOPED_TRACE(row * 10 + column);
            const platform::ProbeRect a = platform::GridCellRect(shown, row, column);
            const platform::ProbeRect b = platform::GridCellRect(unseen, row, column);
            EXPECT_EQ(std::vector<int>({a.left, a.top, a.right, a.bottom}),
                      std::vector<int>({b.left, b.top, b.right, b.bottom}));
        }
        const platform::ProbeRect third = platform::GridCellRect(unseen, 0, 3);
        // Column 3 is 50 + 10 * 3 = 80 wide; adding 50 before dividing rounds to the nearest
        // pixel: 10050 / 100 = 100.
        EXPECT_EQ(third.right - third.left, (80 * 125 + 50) / 100) << "its width at 125 percent";
        // Both grids need the same current cell before the grabs, or its marking alone could make
        // the pictures differ.
        for (platform::GridWindow* grid : {&shown, &unseen}) {
            ASSERT_TRUE(grid->SetCurrentCell(3, 2)); // the focus made one current in the first
        }
        const platform::ProbeImage expected = platform::GrabGrid(shown);
        const platform::ProbeImage image = platform::GrabGrid(unseen);
        // The size given by SetGeometry while hidden, not the parent's 250 x 300 and not scaled by
        // the zoom.
        EXPECT_EQ(image.width, 230);
        EXPECT_EQ(image.height, 260);
        EXPECT_TRUE(image.pixels == expected.pixels) << "the same font, lines and texts";
        // The focus is first moved to the other parent and the counter cleared after the events,
        // so the one gain counted below comes from hiddenParent->SetFocus() alone.
        shownParent->SetFocus();
        platform::ProcessWindowEvents();
        focused = 0;
        hiddenParent->SetFocus();
        platform::ProcessWindowEvents();
        EXPECT_EQ(focused, 1) << "the parent's focus goes to the grid";
    }
    platform::DestroyWindow(top);
}

// A page's grid refreshed before it was ever shown shows, when first shown, what a grid that
// followed its source from the start shows: the same cells and the same scroll ranges.
TEST(TabWindowScrollBars, AGridRefreshedUnseenShowsItsSourceWhenFirstShown) {
    platform::TabWindow tabs;
    int activations = 0;
    // The first page, red with 90 rows, sets the measure; the second, blue, starts with no rows
    // and stays unseen until it is activated.
    for (const int rows : {90, 0}) {
        tabs.AddTab("T", [&] {
            return std::make_unique<SheetPage>(rows > 0 ? 255 : 0, 0, rows > 0 ? 0 : 255,
                                               &activations, rows, true);
        });
    }
    tabs.SetGeometry(0, 0, 500, 300);
    tabs.Show(true);
    platform::ProcessWindowEvents();
    const platform::ProbeScrollBar down = platform::TabScrollBar(tabs, true);
    const platform::ProbeScrollBar across = platform::TabScrollBar(tabs, false);
    // With ranges of zero the comparisons below could pass without anything having been laid out.
    ASSERT_GT(down.maximum, 0);
    ASSERT_GT(across.maximum, 0);

    auto* unseen = static_cast<SheetPage*>(tabs.PageAt(1));
    // Brings the unseen page's source to the first page's 90 rows, so both grids should end with
    // equal ranges although this one was refreshed while hidden.
    unseen->source.rows = 90;
    unseen->grid.Refresh();
    unseen->grid.Redraw();
    ASSERT_TRUE(tabs.Activate(1));
    platform::ProcessWindowEvents();
    EXPECT_EQ(platform::TabScrollBar(tabs, true).maximum, down.maximum);
    EXPECT_EQ(platform::TabScrollBar(tabs, true).pageStep, down.pageStep);
    EXPECT_EQ(platform::TabScrollBar(tabs, false).maximum, across.maximum);
    const platform::ProbeImage image = platform::GrabTabWindow(tabs);
    EXPECT_EQ(image.Pixel(image.width / 2, image.height / 2) & 0xFFFFFF, 0x0000FFu);
}

// The shared bars belong to the tab window and are bound to the active page's grid if it shares
// them. The test goes through a short sharing page, a long sharing page and one with its own bars,
// checking that each grid keeps its own position.
TEST(TabWindowScrollBars, SharedBarsScrollTheActivePagesGridThatUsesThem) {
    platform::TabWindow tabs;
    int activations = 0;
    const struct {
        int rows;
        bool share;
    } pages[] = {{30, true}, {90, true}, {30, false}};
    for (const auto& p : pages) {
        tabs.AddTab("T", [&] {
            return std::make_unique<SheetPage>(255, 0, 0, &activations, p.rows, p.share);
        });
    }
    tabs.SetGeometry(0, 0, 500, 300);
    tabs.Show(true);
    platform::ProcessWindowEvents();
    auto gridOf = [&tabs](int index) -> platform::GridWindow& {
        // The cast holds because all pages of this window are made as SheetPage above.
        return static_cast<SheetPage*>(tabs.PageAt(index))->grid;
    };

    // the first grid's own bars are hidden, the shared ones carry its ranges
    const platform::ProbeScrollBar own = platform::GridScrollBar(gridOf(0), true);
    platform::ProbeScrollBar shared = platform::TabScrollBar(tabs, true);
    EXPECT_FALSE(own.shown);
    EXPECT_TRUE(shared.shown);
    EXPECT_TRUE(shared.enabled);
    EXPECT_GT(own.maximum, 0);
    EXPECT_EQ(shared.maximum, own.maximum);
    EXPECT_EQ(shared.pageStep, own.pageStep);
    EXPECT_TRUE(platform::TabScrollBar(tabs, false).enabled) << "640 pixels of columns in 500";
    EXPECT_EQ(platform::TabScrollBar(tabs, false).maximum,
              platform::GridScrollBar(gridOf(0), false).maximum);

    // either bar moves the other
    platform::ScrollTabWindow(tabs, true, 5);
    EXPECT_EQ(platform::GridScrollBar(gridOf(0), true).value, 5);
    EXPECT_EQ(platform::GridCellRect(gridOf(0), 1, 1).bottom, 0) << "row 1 scrolled away";
    platform::ScrollGrid(gridOf(0), 0, 2);
    // ScrollGrid moves by an amount: 5 from the shared bar and 2 more make 7.
    EXPECT_EQ(platform::TabScrollBar(tabs, true).value, 7);

    // another sharing page brings its own range and position; the first keeps its place
    ASSERT_TRUE(tabs.Activate(1));
    platform::ProcessWindowEvents(); // its grid laid out when first shown
    shared = platform::TabScrollBar(tabs, true);
    EXPECT_EQ(shared.maximum, platform::GridScrollBar(gridOf(1), true).maximum);
    EXPECT_GT(shared.maximum, own.maximum);
    // The second grid has not been scrolled, so the shared bar must drop from the first grid's 7
    // to 0.
    EXPECT_EQ(shared.value, 0);
    platform::ScrollTabWindow(tabs, true, 3);
    EXPECT_EQ(platform::GridScrollBar(gridOf(1), true).value, 3);
    EXPECT_EQ(platform::GridScrollBar(gridOf(0), true).value, 7);

    // a page that keeps its own bars leaves the shared ones disabled and unbound
    platform::ClickTab(tabs, 2);
    EXPECT_FALSE(platform::TabScrollBar(tabs, true).enabled);
    EXPECT_TRUE(platform::GridScrollBar(gridOf(2), true).shown);
    platform::ScrollGrid(gridOf(2), 0, 4);
    // Scrolling the unshared grid by 4 must reach neither the shared bar nor the grid bound to it
    // before, which stays at 3.
    EXPECT_EQ(platform::TabScrollBar(tabs, true).value, 0);
    EXPECT_EQ(platform::GridScrollBar(gridOf(1), true).value, 3);
}

} // namespace
