// The surfaces table on the Wigley sample (4 x 4 points) and a deck of 6 columns by 3 rows whose
// bottom edge is bonded to the hull's top edge, shown in a grid window and typed into as a
// person does; the current view shows what is redrawn.
#include "design/view_tables.h"
#include "designdialogs/surface_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

#include "design/design_lifecycle.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/message_box.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "tests/design/design_fixtures.h"
#include "tests/designdialogs/hull_and_deck.h"
#include "tests/framework/view_host.h"
#include "tests/support/dialog_answers.h"

namespace {

namespace col = surface_column;
// Virtual-key codes for keys sent with SendGridKey. Printable text goes through SendGridText
// instead.
constexpr int kSpaceKey = 0x20;
constexpr int kDeleteKey = 0x2E;
constexpr int kLeftKey = 0x25;

// Fixture that puts the hull and the deck into the shared design model and shows them in a real
// grid window fed by the table source. Tests act through the grid with mouse, keys and text, or
// call the source directly, and then check the surfaces returned by GetSurface. Rows are surface
// numbers starting at 1, and row 0 holds the headings.
class SurfaceTable : public ViewHostFixture {
protected:
    // The order matters: the model is reset before the surfaces are built, the view exists before
    // any edit so that it can log redraws, and the grid gets its columns before Refresh gives it
    // the row count.
    void SetUp() override {
        ViewHostFixture::SetUp();
        ResetDesignModules();
        // A fatal failure inside the helper would only leave the helper. This wrapper also ends
        // SetUp, so no test body runs on a half-built model.
        ASSERT_NO_FATAL_FAILURE(BuildHullAndDeck());
        // The length unit is global state and appears in the expected texts, such as the heading
        // "Thickness" with "m" on its second line.
        SetLengthUnit(kLengthMetres);
        SetDefaultDecimals(3, 1);
        view = AddView(3);
        WindowList().SetCurrent(view_kind::profile);
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 1400, 300};
        parent = platform::CreateWindowOfClass(creation);
        grid = NewBrowserWnd(parent, 1, {0, 0, 1400, 300}, 0, &source, 0);
        AddSurfaceTableColumns(grid);
        Refresh();
    }
    // Undoes SetUp in reverse, with the grid going before the window it sits in. The unit is put
    // back and the material library dropped after each test, because the thickness test changes
    // both and the next test would otherwise inherit them.
    void TearDown() override {
        DeleteBrowserWnd(&grid);
        platform::DestroyWindow(parent);
        DropMaterialLibrary();
        SetLengthUnit(kLengthMetres);
        design_fixtures::ResetDesignModel();
        ResetDesignModules();
        ViewHostFixture::TearDown();
    }

    // Hands the grid the current row count, so a surface added during a test gets its row, and
    // lets pending events run. The view's log is cleared last, so Redrawn reports only what
    // happens afterwards.
    void Refresh() {
        BrowserUpdateRows(source.RowCount(), grid);
        platform::ProcessWindowEvents();
        view->log.clear();
    }
    // Reads the text the grid shows, not the source's answer. Since it refreshes first, it also
    // wipes the draw log: ask Redrawn before calling this.
    std::string Shown(int row, int column) {
        Refresh();
        return platform::GridShownText(grid->Grid(), row, column);
    }
    // Asks the source directly, without the grid. This gives access to what the shown text does
    // not carry, such as the value of a check cell or the colours of a swatch.
    BrowserCell Cell(int row, int column) {
        BrowserCell cell;
        source.GetCell(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column), &cell);
        return cell;
    }
    // Types a text the cell refuses: its message, "" when none was shown.
    std::string TypeRefused(int row, int column, const std::string& text) {
        // The answer must be queued before typing, because the message comes up while the entry is
        // being handled. An answer still pending afterwards means that no message appeared, and
        // then "" is returned instead of the text of some earlier message.
        platform::QueueMessageAnswer(platform::kAnswerOk);
        Type(row, column, text);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message for " << text;
        return platform::PendingAnswerCount() == 0 ? platform::LastModalText() : std::string();
    }
    // A double-click on the cell opens its editor (a text field or a choice list with a text
    // field), whose text is selected: the old text deleted, the new one typed and Return.
    void Type(int row, int column, const std::string& text) {
        Refresh();
        platform::GridWindow& g = grid->Grid();
        const platform::ProbeRect cell = platform::GridCellRect(g, row, column);
        // A cell without width cannot be hit. In this helper the assertion only leaves Type: the
        // test records the failure and goes on with the value unchanged.
        ASSERT_LT(cell.left, cell.right);
        platform::SendGridMouse(g, platform::ProbeMouse::kDoubleClick, platform::ProbeButton::kLeft,
                                (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
        // Only text fields and choice lists can be typed into, so a column that opens another kind
        // of editor, or none, fails here.
        const std::string kind = platform::GridOpenEditor(g).kind;
        ASSERT_TRUE(kind == "edit" || kind == "choice") << kind;
        platform::SendGridKey(g, kDeleteKey);
        platform::SendGridText(g, text);
        platform::SendGridKey(g, platform::kKeyReturn);
        platform::ProcessWindowEvents();
    }
    // In a check column the click only makes the cell current: a surface with visible 1 ends at 0
    // after a click and one Space, where a toggling click would have brought it back to 1. In the
    // Colour column the click opens the dialog, so its answer has to be queued beforehand.
    void Click(int row, int column) {
        Refresh();
        const platform::ProbeRect cell = platform::GridCellRect(grid->Grid(), row, column);
        ASSERT_LT(cell.left, cell.right);
        platform::SendGridMouse(grid->Grid(), platform::ProbeMouse::kClick,
                                platform::ProbeButton::kLeft, cell.left + 2,
                                (cell.top + cell.bottom) / 2);
        platform::ProcessWindowEvents();
    }
    // The Colour cell reached from its neighbour with the arrow key, so that no click opens the
    // colour dialog, and the text typed over it.
    void TypeColour(int row, const std::string& text) {
        // Transparency is column 16 and Colour column 15, so one step to the left lands on the
        // Colour cell. No Delete is needed here, since the typed text replaces the old one.
        Click(row, col::transparency);
        platform::SendGridKey(grid->Grid(), kLeftKey);
        platform::SendGridText(grid->Grid(), text);
        platform::SendGridKey(grid->Grid(), platform::kKeyReturn);
        platform::ProcessWindowEvents();
    }
    // The view drew since the last refresh, or waits to.
    bool Redrawn() const {
        // Both forms count because event processing may already have turned the pending update
        // into a logged "draw". Refresh empties the log, so the answer covers the time since the
        // last Type, Click or Shown began.
        return view->GetSafeHwnd()->Surface().HasUpdate() ||
               std::find(view->log.begin(), view->log.end(), "draw") != view->log.end();
    }
    // A mark in the surface's mesh that a control-point visibility update clears.
    static void MarkMesh(int s) { MeshPoint(*GetSurface(s), 0, 0).x = 123.0F; }
    // The mark is 123, and only an exact 0 counts as cleared. A point that was merely recomputed
    // to another value does not pass.
    static bool MeshCleared(int s) { return MeshPoint(*GetSurface(s), 0, 0).x == 0.0F; }

    // The grid is given the address of this source, so it must outlive the grid. As a member it
    // does, because TearDown deletes the grid before the fixture is destroyed.
    TSurfaceTableSource source;
    TLogView* view = nullptr;
    platform::Window* parent = nullptr;
    TBrowserWnd* grid = nullptr;
};

TEST_F(SurfaceTable, CellsShowTheSurfaces) {
    ASSERT_EQ(source.RowCount(), 2);
    const char* titles[] = {"Name",           "Type",         "Use",        "Rows",      "Cols",
                            "Long. Flex.",    "Trans. Flex.", "Visibility", "Locking",   "Symmetry",
                            "Split",          "Material",     "Thickness",  "Direction", "Colour",
                            "Transparency %", "Bonding Info"};
    // The string list counts from 1 and the array from 0. A new column needs a title here at the
    // same position, or every title after it is compared with the wrong column.
    for (int c = 1; c <= col::count; ++c) {
        EXPECT_EQ(GetIndString(5027, c), titles[c - 1]) << "column " << c;
    }
    // The string list holds only "Thickness"; the shown heading adds the current length unit on a
    // second line.
    EXPECT_EQ(Shown(0, col::thickness), "Thickness\nm");
    EXPECT_EQ(Shown(0, col::name), "Name");
    // The deck's net: SetControlNetSize(5, 2) is 6 columns of 3 rows.
    EXPECT_EQ(Shown(kHull, col::rows), "4");
    EXPECT_EQ(Shown(kHull, col::cols), "4");
    EXPECT_EQ(Shown(kDeck, col::rows), "3");
    EXPECT_EQ(Shown(kDeck, col::cols), "6");
    EXPECT_EQ(Shown(kHull, col::name), "Wigley hull");
    EXPECT_EQ(Shown(kHull, col::longFlex), "3");
    // One bond is read from both sides: it is the top edge for the hull and the bottom edge for
    // the deck. Each bond is written as edge, colon, name and a closing space, which is part of
    // the expected text.
    EXPECT_EQ(Shown(kHull, col::bonding), "Top: Deck ");
    EXPECT_EQ(Shown(kDeck, col::bonding), "Bottom: Wigley hull ");

    // Between them the four lines use each type from 0 to 3, both uses and all three directions,
    // so every word is checked at least once.
    const struct {
        int type, use, direction;
        const char *typeWord, *useWord, *directionWord;
    } words[] = {{0, 0, 0, "B-Spline", "Hull", "Outside"},
                 {1, 1, 1, "NURB", "Structure", "Centre"},
                 {2, 0, 2, "Developable", "Hull", "Inside"},
                 {3, 1, 0, "Conic", "Structure", "Outside"}};
    for (const auto& w : words) {
        SCOPED_TRACE(w.typeWord);
        TSurface& s = *GetSurface(kDeck);
        s.type = w.type;
        s.use = w.use;
        s.direction = w.direction;
        EXPECT_EQ(Shown(kDeck, col::type), w.typeWord);
        EXPECT_EQ(Shown(kDeck, col::use), w.useWord);
        EXPECT_EQ(Shown(kDeck, col::direction), w.directionWord);
    }

    TSurface& s = *GetSurface(kDeck);
    s.visible = 1;
    s.lockState = 1;
    s.symmetrical = 0;
    s.splitDisplay = 1;
    // Check columns deliver their state in the cell's value and not as text.
    EXPECT_EQ(Cell(kDeck, col::visibility).value, 1);
    EXPECT_EQ(Cell(kDeck, col::locking).value, 1);
    EXPECT_EQ(Cell(kDeck, col::symmetry).value, 0);
    EXPECT_EQ(Cell(kDeck, col::split).value, 1);
    s.lockState = 0;
    EXPECT_EQ(Cell(kDeck, col::locking).value, 0);

    // Each channel has 16 bits and is written as four hexadecimal digits with leading zeros, so
    // 0x00FF gives "00FF" and the whole text always has 12 digits.
    s.colour = {0x1234, 0xABCD, 0x00FF, 0};
    const BrowserCell colour = Cell(kDeck, col::colour);
    EXPECT_EQ(colour.text, "1234ABCD00FF");
    ASSERT_TRUE(colour.HasColour(kBackgroundColourSet));
    ASSERT_TRUE(colour.HasColour(kTextColourSet));
    // Background and text have the same colour, so the digits cannot be seen against the swatch
    // although the cell still has its text.
    for (const RGBColour16& swatch : {colour.background, colour.textColour}) {
        EXPECT_EQ(swatch.red, 0x1234);
        EXPECT_EQ(swatch.green, 0xABCD);
        EXPECT_EQ(swatch.blue, 0x00FF);
    }

    // A surface without bonds.
    ASSERT_EQ(AddSurface(), 1);
    // Row 3 exists in the grid only because Shown passes on the new row count first.
    EXPECT_EQ(Shown(3, col::bonding), "");
}

TEST_F(SurfaceTable, EdgeNames) {
    // Codes 5 to 8 are the F forms of the edges 0 to 3, each 5 higher. The codes 4 and 9 between
    // and after them, and a negative code, give "Null".
    const char* names[] = {"Top",  "Left",  "Right",  "Bottom", "Null",
                           "FTop", "FLeft", "FRight", "FBott",  "Null"};
    for (int edge = 0; edge <= 9; ++edge) {
        EXPECT_EQ(SurfaceEdgeName(edge), names[edge]) << "edge " << edge;
    }
    EXPECT_EQ(SurfaceEdgeName(-1), "Null");
}

// The longitudinal order runs along the 4 columns (at most 5 in the table, at least 2), the
// transverse one along the 4 rows.
TEST_F(SurfaceTable, FlexibilityIsLimitedAndFollowedAcrossTheBonds) {
    // A keel whose left edge is bonded to the hull's bottom: reached across the hull's
    // top-bottom direction through a side edge, it follows in its transverse order.
    ASSERT_EQ(AddSurface(), 1);
    // The new surface comes last in the list, so its number is the count, here 3. The loops from 1
    // to 3 below rely on that.
    const int keel = SurfaceCount();
    // The sizes are last indices, so 6, 6 makes a net of 7 by 7 points. That leaves room for every
    // order the hull can pass on.
    ASSERT_EQ(SetControlNetSize(keel, 6, 6), 1);
    BondSurfaceEdges(kHull, keel, edge_code::bottom, edge_code::left, 0);
    // 4 and 2 are the hull's upper and lower limits. 3 comes last on purpose for the steps below,
    // which expect the longitudinal orders of hull and deck and the keel's transverse order to be
    // 3.
    for (const int stored : {4, 2, 3}) {
        SCOPED_TRACE(stored);
        for (int s = 1; s <= 3; ++s) {
            MarkMesh(s);
        }
        // These are the orders that must not follow. The keel's 5 differs from every typed order,
        // and the deck's 2 from 4 and 3, so a value written to the wrong direction shows up.
        GetSurface(kDeck)->vOrder = 2;
        GetSurface(keel)->uOrder = 5;
        Type(kHull, col::longFlex, std::to_string(stored));
        EXPECT_EQ(GetSurface(kHull)->uOrder, stored);
        EXPECT_EQ(GetSurface(kDeck)->uOrder, stored) << "across the top edge";
        EXPECT_EQ(GetSurface(kDeck)->vOrder, 2);
        EXPECT_EQ(GetSurface(keel)->vOrder, stored) << "through its side edge";
        EXPECT_EQ(GetSurface(keel)->uOrder, 5);
        // The mesh has to be cleared on the surfaces that merely followed as well as on the edited
        // one.
        for (int s = 1; s <= 3; ++s) {
            EXPECT_TRUE(MeshCleared(s)) << "surface " << s;
        }
        EXPECT_EQ(Shown(kHull, col::longFlex), std::to_string(stored));
    }

    // Across the side edges only: neither the deck nor the keel is reached.
    GetSurface(kDeck)->vOrder = 2;
    Type(kHull, col::transFlex, "4");
    EXPECT_EQ(GetSurface(kHull)->vOrder, 4);
    EXPECT_EQ(GetSurface(kDeck)->vOrder, 2);
    // The 3 is left from the last pass of the loop above. A 4 here would mean that the transverse
    // change had crossed the hull's bottom edge.
    EXPECT_EQ(GetSurface(keel)->vOrder, 3);

    // An order the net cannot take (above its 4 lines, below 2, above the table's 5 for the
    // deck's 6 columns) or no whole number is refused in words; the orders stay.
    const struct {
        int row, column;
        const char* typed;
        const char* message;
    } kRefused[] = {
        {kHull, col::longFlex, "7", "Long. Flex. must be between 2 and 4."},
        {kHull, col::longFlex, "1", "Long. Flex. must be between 2 and 4."},
        {kHull, col::longFlex, "abc", "Long. Flex. is not a number."},
        {kHull, col::transFlex, "2.5", "Trans. Flex. must be a whole number."},
        {kHull, col::transFlex, "9", "Trans. Flex. must be between 2 and 4."},
        {kDeck, col::longFlex, "6", "Long. Flex. must be between 2 and 5."},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(TypeRefused(c.row, c.column, c.typed), c.message);
        // The hull keeps 3 from the loop and 4 from the transverse entry, and the deck its
        // followed 3. A refused text must change neither the edited surface nor a bonded one.
        EXPECT_EQ(GetSurface(kHull)->uOrder, 3);
        EXPECT_EQ(GetSurface(kHull)->vOrder, 4);
        EXPECT_EQ(GetSurface(kDeck)->uOrder, 3);
    }
    Type(kDeck, col::longFlex, "5");
    EXPECT_EQ(GetSurface(kDeck)->uOrder, 5);
    EXPECT_EQ(GetSurface(kHull)->uOrder, 5) << "the hull follows the deck";
}

// The order of the cases matters. A word the column does not know leaves the field as the line
// before set it: "xyz" after "conic" still expects 3, "spar" after "Structure" 1 and "none" after
// "Inside" 2. Known words match in any case, and "bspline" is taken without its hyphen.
TEST_F(SurfaceTable, ChoicesAreChosenOrTyped) {
    const struct {
        int column;
        const char* typed;
        int TSurface::*field;
        int stored;
    } cases[] = {
        {col::type, "bspline", &TSurface::type, 0},
        {col::type, "NURB", &TSurface::type, 1},
        {col::type, "BSPLINE", &TSurface::type, 0},
        {col::type, "conic", &TSurface::type, 3},
        {col::type, "xyz", &TSurface::type, 3},
        {col::type, "B-Spline", &TSurface::type, 0},
        {col::use, "Structure", &TSurface::use, 1},
        {col::use, "spar", &TSurface::use, 1},
        {col::use, "hull", &TSurface::use, 0},
        {col::direction, "Inside", &TSurface::direction, 2},
        {col::direction, "none", &TSurface::direction, 2},
        {col::direction, "centre", &TSurface::direction, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(GetIndString(5027, c.column)) + " " + c.typed);
        Type(kHull, c.column, c.typed);
        EXPECT_EQ(GetSurface(kHull)->*c.field, c.stored);
        // This holds for the unknown words too: the view is redrawn even when the stored value
        // stays the same.
        EXPECT_TRUE(Redrawn());
    }
    MarkMesh(kHull);
    Type(kHull, col::type, "Developable");
    EXPECT_EQ(GetSurface(kHull)->type, 2);
    EXPECT_TRUE(MeshCleared(kHull)) << "the control-point visibility follows the type";

    StringArray choices;
    // The choices count from 1 while the stored type counts from 0, so item 1 is type 0 and item 4
    // is type 3. A column without choices also returns 1 and leaves the array empty, so callers
    // have to look at the count.
    EXPECT_EQ(source.GetCellChoices(kHull, col::type, &choices), 1);
    ASSERT_EQ(choices.Count(), 4);
    EXPECT_EQ(choices.At(1), "B-Spline");
    EXPECT_EQ(choices.At(4), "Conic");
    StringArray none;
    EXPECT_EQ(source.GetCellChoices(kHull, col::name, &none), 1);
    EXPECT_EQ(none.Count(), 0);
}

TEST_F(SurfaceTable, NameAndChecksAreStored) {
    Type(kDeck, col::name, "Main Deck");
    EXPECT_EQ(GetSurface(kDeck)->name, "Main Deck");
    // The hull's bonding text is built from the deck's current name, so renaming one surface
    // changes the row of the other.
    EXPECT_EQ(Shown(kHull, col::bonding), "Top: Main Deck ");

    TSurface& s = *GetSurface(kDeck);
    // Both start values are set because Space flips the state: visible goes from 1 to 0 and the
    // lock from 0 to 1.
    s.visible = 1;
    s.lockState = 0;
    Click(kDeck, col::visibility);
    platform::SendGridKey(grid->Grid(), kSpaceKey);
    platform::ProcessWindowEvents();
    EXPECT_EQ(s.visible, 0);
    Click(kDeck, col::locking);
    platform::SendGridKey(grid->Grid(), kSpaceKey);
    platform::ProcessWindowEvents();
    EXPECT_EQ(s.lockState, 1);
    EXPECT_TRUE(Redrawn());
}

TEST_F(SurfaceTable, ASurfaceLockedForGoodShowsNothingAndStaysLocked) {
    TSurface& s = *GetSurface(kDeck);
    // Unlike 1, which the Locking check sets and clears, 2 is a state that the table can neither
    // show nor leave.
    s.lockState = 2;
    for (int c = 1; c <= col::count; ++c) {
        // Visibility, Locking, Symmetry and Split are neighbouring columns, so a range test finds
        // the check columns. The grid shows an empty check as "0", while the source's own text is
        // empty in every column.
        const bool check = c >= col::visibility && c <= col::split;
        EXPECT_EQ(Shown(kDeck, c), check ? "0" : "") << "column " << c;
        EXPECT_EQ(Cell(kDeck, c).text, "") << "column " << c;
    }
    // Both values go straight to the source, so the refusal is shown to lie there and not only in
    // the grid. The Space key afterwards takes the way through the grid.
    for (const int value : {1, 0}) {
        BrowserCell cell;
        cell.value = value;
        source.SetCell(kDeck, col::locking, &cell);
        EXPECT_EQ(s.lockState, 2);
    }
    Click(kDeck, col::locking);
    platform::SendGridKey(grid->Grid(), kSpaceKey);
    platform::ProcessWindowEvents();
    EXPECT_EQ(s.lockState, 2);
}

TEST_F(SurfaceTable, ThicknessReadsInTheLengthUnitAndKeepsAMatchingMaterial) {
    SetLengthUnit(kLengthMillimetres);
    Type(kHull, col::thickness, "12");
    // The thickness is kept in metres whatever the display unit: 12 mm is stored as 0.012.
    EXPECT_DOUBLE_EQ(GetSurface(kHull)->thickness, 0.012);
    EXPECT_EQ(Shown(kHull, col::thickness), "12.000");
    // a text that is no length or one out of range is refused in words
    const std::pair<const char*, const char*> kRefused[] = {
        {"thick", "Thickness is not a number."},
        {"-1", "Thickness must be between 0 and 1000000000 mm."},
    };
    for (const auto& [typed, message] : kRefused) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(TypeRefused(kHull, col::thickness, typed), message);
        EXPECT_DOUBLE_EQ(GetSurface(kHull)->thickness, 0.012);
    }

    MakeTwoMaterialLibrary();
    StringArray choices;
    source.GetCellChoices(kHull, col::material, &choices);
    // The two materials come after an empty first item, which stands for no material.
    ASSERT_EQ(choices.Count(), 3);
    EXPECT_EQ(choices.At(1), "");
    EXPECT_EQ(choices.At(2), "Steel");
    EXPECT_EQ(choices.At(3), "Alloy");

    // Choosing a material copies its thickness; the empty item clears it and keeps the
    // thickness.
    Type(kHull, col::material, "Alloy");
    // The surface stores the material's own number, 501 for Steel and 502 for Alloy, and not its
    // position in the choice list.
    EXPECT_EQ(GetSurface(kHull)->material, 502);
    EXPECT_NEAR(GetSurface(kHull)->thickness, 0.008, 1e-7);
    EXPECT_EQ(Shown(kHull, col::material), "Alloy");
    BrowserCell empty;
    // The value is the position in the choice list counted from 1, so 1 picks the empty item.
    empty.value = 1;
    source.SetCell(kHull, col::material, &empty);
    EXPECT_EQ(GetSurface(kHull)->material, 0);
    EXPECT_NEAR(GetSurface(kHull)->thickness, 0.008, 1e-7);
    EXPECT_EQ(Shown(kHull, col::material), "");

    // Within 0.1 mm of the material's 12 mm the material stays.
    const struct {
        const char* typed;
        int material;
    } cases[] = {{"12.05", 501}, {"11.95", 501}, {"12.2", 0}};
    // 12.05 and 11.95 are each 0.05 mm away from 12 and keep the steel; 12.2 is 0.2 mm away and
    // clears it to 0. Every pass chooses steel again, because that also resets the thickness
    // changed by the pass before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(kHull, col::material, "steel");
        ASSERT_EQ(GetSurface(kHull)->material, 501);
        Type(kHull, col::thickness, c.typed);
        EXPECT_EQ(GetSurface(kHull)->material, c.material);
    }

    // A typed name the library does not know is refused in words; the material stays.
    Type(kHull, col::material, "Alloy");
    EXPECT_EQ(TypeRefused(kHull, col::material, "Oak"),
              "Material \"Oak\" is not in the materials library.");
    EXPECT_EQ(GetSurface(kHull)->material, 502);
    EXPECT_EQ(Shown(kHull, col::material), "Alloy");
}

TEST_F(SurfaceTable, WithoutALibraryTheMaterialListIsEmpty) {
    StringArray choices;
    source.GetCellChoices(kHull, col::material, &choices);
    ASSERT_EQ(choices.Count(), 1);
    EXPECT_EQ(choices.At(1), "");
    // A material number with no library behind it shows as an empty cell.
    GetSurface(kHull)->material = 7;
    EXPECT_EQ(Shown(kHull, col::material), "");
}

TEST_F(SurfaceTable, ColourAndTransparency) {
    GetSurface(kHull)->colour = {0x1000, 0x2000, 0x3000, 0};
    // The dialog answers with 8 bits per channel, which become the high byte of the 16-bit colour:
    // A0 is stored as 0xA000. The second field is the button, 1 to accept and 2 to cancel.
    platform::QueueAnswer({"colour", 1, "A0B0C0", {}});
    Click(kHull, col::colour);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(GetSurface(kHull)->colour.red, 0xA000);
    EXPECT_EQ(GetSurface(kHull)->colour.green, 0xB000);
    EXPECT_EQ(GetSurface(kHull)->colour.blue, 0xC000);
    EXPECT_TRUE(Redrawn());
    EXPECT_EQ(Cell(kHull, col::colour).text, "A000B000C000");
    platform::QueueAnswer({"colour", 2, "", {}});
    Click(kHull, col::colour);
    EXPECT_EQ(GetSurface(kHull)->colour.red, 0xA000) << "Cancel keeps the colour";
    Click(kHull, col::name);
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "other columns open no colour dialog";
    {
        platform::ProcessWindowEvents();
        const platform::ProbeRect r = platform::GridCellRect(grid->Grid(), kHull, col::colour);
        const platform::ProbeImage image = platform::GrabGrid(grid->Grid());
        // The mask drops the top byte of the pixel, leaving red, green and blue. The screen has
        // the high byte of each channel, so A000B000C000 is drawn as A0B0C0.
        EXPECT_EQ(image.Pixel((r.left + r.right) / 2, (r.top + r.bottom) / 2) & 0xFFFFFF, 0xA0B0C0u)
            << "the swatch drawn anew";
    }

    TypeColour(kHull, "FFFF0000FFFF");
    EXPECT_EQ(GetSurface(kHull)->colour.red, 0xFFFF);
    EXPECT_EQ(GetSurface(kHull)->colour.green, 0);
    EXPECT_EQ(GetSurface(kHull)->colour.blue, 0xFFFF);
    // not 12 hexadecimal digits: refused in words, the colour kept
    for (const char* bad : {"12AB", "GGGG0000FFFF", "FFFF0000FFFF00"}) {
        SCOPED_TRACE(bad);
        // TypeRefused cannot be used for this column, since its mouse clicks would open the colour
        // dialog. The three texts are too short, of the right length but not hexadecimal, and too
        // long.
        platform::QueueMessageAnswer(platform::kAnswerOk);
        TypeColour(kHull, bad);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
        EXPECT_EQ(platform::LastModalText(),
                  "Colour must be 12 hexadecimal digits, four for each of red, green and blue.");
        EXPECT_EQ(GetSurface(kHull)->colour.red, 0xFFFF);
        EXPECT_EQ(GetSurface(kHull)->colour.green, 0);
    }

    Type(kHull, col::transparency, "50");
    EXPECT_EQ(GetSurface(kHull)->transparency, 50);
    const std::pair<const char*, const char*> kRefused[] = {
        {"150", "Transparency must be between 0 and 100."},
        {"-1", "Transparency must be between 0 and 100."},
        {"half", "Transparency is not a number."},
        {"2.5", "Transparency must be a whole number."},
    };
    for (const auto& [typed, message] : kRefused) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(TypeRefused(kHull, col::transparency, typed), message);
        EXPECT_EQ(GetSurface(kHull)->transparency, 50);
        // Type clears the log before the entry, so this drawing belongs to the refused text
        // itself: the view is redrawn although the value stays at 50.
        EXPECT_TRUE(Redrawn());
    }
}

} // namespace
