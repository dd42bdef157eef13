// Flat toolbars: the size and wrap routines against their rules, the buttons' update object,
// the painted states, the prompt and tip on a hover and the look with an older common-controls
// library.
#include "framework/flat_tool_bar.h"

#include <gtest/gtest.h>

#include "framework/status_bar.h"
#include "platform/dc.h"
#include "platform/tool_tip.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/framework/bar_frame.h"
#include "tests/support/pixels.h"
#include "platform/state_probe.h"

namespace {

using platform::ToolButton;
using platform::WindowRect;

// A wrap is a bit of a button's state, while the separator and drop-down bits below belong to its
// style; the two sets must not be mixed in the tables.
constexpr std::uint8_t kWrap = platform::kButtonWrap;
constexpr std::uint8_t kSep = platform::kButtonSeparator;
constexpr std::uint8_t kDrop = platform::kButtonDropDown;

struct TestButton {
    int width;
    int height;
    std::uint8_t state; // besides enabled
    std::uint8_t style;
    int command = 1;
};

// Builds the button records and their rectangles without a window, so that the size and wrap
// routines can be tested on plain data.
TBarButtons Buttons(const std::vector<TestButton>& list, int version = 471,
                    bool dropDownWidth = false) {
    TBarButtons b;
    b.version = version;
    b.dropDownWidth = dropDownWidth;
    // The rectangles run left to right in one row, each starting where the last ended. A wrap bit
    // does not move them: the routines under test have to work out the rows from the widths and
    // the bits.
    int x = 0;
    for (const TestButton& t : list) {
        ToolButton r;
        // The bits are combined as int, so the result is cast back to the byte that the record
        // holds.
        r.state = static_cast<std::uint8_t>(platform::kButtonEnabled | t.state);
        r.style = t.style;
        // A separator's command is lowered by one, so the default 1 gives an ordinary separator
        // the command 0, while 501 gives 500, the id that marks a control's placeholder.
        r.command = (t.style & kSep) ? t.command - 1 : t.command;
        b.records.push_back(r);
        b.rects.push_back({x, 0, x + t.width, t.height});
        x += t.width;
    }
    return b;
}

// Lists the indices of the buttons that end a row; a layout of n rows has n - 1 of them.
std::vector<int> WrappedAt(const TBarButtons& b) {
    std::vector<int> at;
    for (std::size_t i = 0; i < b.records.size(); ++i) {
        if (b.records[i].state & kWrap) {
            at.push_back(static_cast<int>(i));
        }
    }
    return at;
}

const TestButton kButton{23, 22, 0, 0};
const TestButton kSeparator{8, 22, 0, kSep};

TEST(TFlatToolBar, ButtonSizeOfWrappedSeparatorsAndDropDowns) {
    struct Case {
        const char* name;
        TestButton button;
        int version;
        bool dropDownWidth;
        TBarSize size;
    };
    // A wrapped separator takes no width, and its height depends on the version: 22 - 3 = 19 with
    // 4.70, the full 22 with 4.71, and its width 8 with other versions, 0 included. A drop-down
    // ending a row counts its width only if dropDownWidth is set.
    const Case cases[] = {
        {"wrapped separator, 4.70: 3 pixels lower", {8, 22, kWrap, kSep}, 470, false, {0, 19}},
        {"wrapped separator, 4.71: height kept", {8, 22, kWrap, kSep}, 471, false, {0, 22}},
        {"wrapped separator, other: its width", {8, 22, kWrap, kSep}, 500, false, {0, 8}},
        {"wrapped separator, none reported", {8, 22, kWrap, kSep}, 0, false, {0, 8}},
        {"separator in a row", {8, 22, 0, kSep}, 470, false, {8, 22}},
        {"drop-down ending a row", {35, 22, kWrap, kDrop}, 471, false, {0, 22}},
        {"drop-down ending a row, width counted", {35, 22, kWrap, kDrop}, 471, true, {35, 22}},
        {"drop-down in a row", {35, 22, 0, kDrop}, 471, false, {35, 22}},
        {"button ending a row", {23, 22, kWrap, 0}, 471, false, {23, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TFlatToolBar::GetButtonSize(Buttons({c.button}, c.version, c.dropDownWidth), 0),
                  c.size);
    }
}

TEST(TFlatToolBar, WrappedSizeAddsRowsAndTheGapOfAWrappedSeparator) {
    struct Case {
        const char* name;
        std::vector<TestButton> buttons;
        TBarSize size;
    };
    // The width is that of the widest row and the heights add up: 23 + 8 + 23 = 54 in one row, and
    // 23 + 23 = 46 by 22 + 22 = 44 in two. With the separator as the break, the first row is 23
    // wide and the height is 22 + 8 + 22 = 52.
    const Case cases[] = {
        {"one row", {kButton, kSeparator, kButton}, {54, 22}},
        {"a button ends the first row", {kButton, {23, 22, kWrap, 0}, kButton}, {46, 44}},
        // the separator's 8 x 8 rectangle (4.71) adds 8 below its row
        {"a separator ends the first row", {kButton, {8, 8, kWrap, kSep}, kButton}, {23, 52}},
        {"hidden buttons take no room",
         {kButton, {23, 22, platform::kButtonHidden, 0}, kButton},
         {46, 22}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(TFlatToolBar::CalcWrappedSize(Buttons(c.buttons)), c.size);
    }
}

TEST(TFlatToolBar, WrapsAtTheLastSeparatorOrBeforeAControlPlaceholder) {
    // Placeholders keep room for a control, so the wrap tests treat this one as an item 60 wide
    // and not as a place to break a row.
    const TestButton placeholder{60, 22, 0, kSep, 501}; // a separator with a command id
    struct Case {
        const char* name;
        std::vector<TestButton> buttons;
        int width;
        int rows;
        std::vector<int> wrappedAt;
    };
    // At width 90 the first five buttons reach 23 + 8 + 23 + 8 + 23 = 85 and the sixth would make
    // 108, so the row breaks back at separator 3. With the placeholder passed over, 23 + 60 + 23 =
    // 106 does not fit, and the break goes before the placeholder, at button 0.
    const Case cases[] = {
        {"all in one row", {kButton, kButton, kSeparator, kButton}, 200, 1, {}},
        {"at the last separator before the overflow",
         {kButton, kSeparator, kButton, kSeparator, kButton, kButton},
         90,
         2,
         {3}},
        {"a placeholder is no separator to wrap at: the button before it",
         {kButton, kButton, placeholder, kButton},
         100,
         2,
         {1}},
        {"a placeholder before the overflow is passed over",
         {kButton, placeholder, kButton},
         90,
         2,
         {0}},
        {"width 0: a row each", {kButton, kButton, kButton}, 0, 3, {0, 1}},
        {"hidden buttons are not wrapped at",
         {kButton, {23, 22, platform::kButtonHidden, 0}, kButton},
         30,
         2,
         {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBarButtons b = Buttons(c.buttons);
        b.records[0].state |= kWrap; // old wraps are cleared
        // The routine changes the wrap bits in place and returns the number of rows, one more than
        // the number of wraps.
        EXPECT_EQ(TFlatToolBar::WrapButtons(&b, c.width), c.rows);
        EXPECT_EQ(WrappedAt(b), c.wrappedAt);
    }
}

TEST(TFlatToolBar, BisectionsFindTheNarrowestFittingLayout) {
    struct Case {
        const char* name;
        // Gives the room along the bar: a height for a vertical bar, a width for a horizontal one.
        int length;
        bool vertical;
        std::vector<int> wrappedAt;
    };
    // Four 23 x 22 buttons.
    const Case cases[] = {
        {"vertical, 44 high: two rows of two", 44, true, {1}},
        {"vertical, 50 high: still two rows", 50, true, {1}},
        {"vertical, 100 high: one button a row", 100, true, {0, 1, 2}},
        {"vertical, 10 high: one row", 10, true, {}},
        {"horizontal, 60 long: two rows of two", 60, false, {1}},
        {"horizontal, 32767 long: one row", 32767, false, {}},
        {"horizontal, 0 long: one button a row", 0, false, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBarButtons b = Buttons({kButton, kButton, kButton, kButton});
        // Three rows of 22 need 66, so a height of 50 still gives two rows, while 100 holds all
        // four rows at 88. A height of 10 holds not even one row and falls back to a single one.
        // Across, 60 takes two buttons at 46 but not three at 69.
        TFlatToolBar::SizeToolBar(&b, c.length, c.vertical);
        EXPECT_EQ(WrappedAt(b), c.wrappedAt);
    }
}

// A frame with one flat bar of three buttons whose images are squares: black when enabled,
// the shadow colour when disabled.
class FlatBar : public testing::Test {
protected:
    void SetUp() override {
        // The version is remembered in static state, so it is dropped before the bar is made and a
        // value from an earlier test cannot decide how this bar looks.
        TFlatToolBar::ForgetCommonControlsVersion();
        // The 0 makes a separator at index 2, so 57603 is the button at index 3.
        bar = frame.AddBar("File", {57600, 57601, 0, 57603});
        // Plain squares of one colour, 16 by 15, let the tests count pixels exactly; real images
        // would make the counts depend on their artwork.
        platform::SetToolBarImageDrawer(
            bar->GetSafeHwnd(), [](platform::Dc& dc, int, platform::WindowPoint at, bool disabled) {
                const platform::OwnedObject brush(platform::CreateSolidBrush(
                    disabled ? platform::SystemColour(platform::kColourButtonShadow)
                             : platform::MakeColour(0, 0, 0)));
                dc.FillRect({at.x, at.y, at.x + 16, at.y + 15}, brush.Get());
            });
        platform::ProcessPendingEvents();
    }
    void TearDown() override {
        // Both steps are needed: the first sets the version back, and the second makes the bars of
        // the next test ask for it again.
        platform::SetCommonControlsVersionForTest(471);
        TFlatToolBar::ForgetCommonControlsVersion();
    }
    platform::PixelImage Grab() {
        platform::Window* window = bar->GetSafeHwnd();
        // Painting is forced at once, so the picture shows the current button states and not those
        // of the last paint.
        window->Invalidate(true);
        window->UpdateNow();
        return testsupport::PixelsOf(window->Surface().Device());
    }
    // A system colour holds red in its low byte and blue in its third, so the channels are taken
    // apart before being put together in the picture's own order.
    static std::uint32_t Rgb(int index) {
        const platform::Colour c = platform::SystemColour(index);
        return testsupport::Rgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
    }
    WindowRect Rect(int i) { return platform::ToolBarItemRect(bar->GetSafeHwnd(), i); }
    TBarTestFrame frame;
    TToolBar* bar = nullptr;
};

TEST_F(FlatBar, CmdUIStoresAChangedCheckAndRedrawsOnlyThen) {
    platform::Window* window = bar->GetSafeHwnd();
    // Paints what is still waiting, so that an update region found below can come only from the
    // calls on ui.
    window->UpdateNow();
    TFlatCmdUI ui(bar, 1, 57601);
    ui.SetCheck(1);
    ToolButton b;
    ASSERT_TRUE(bar->GetButton(1, &b));
    // The mask takes the checked and indeterminate bits together, so the test also fails if both
    // are set; each of the calls below has to clear the bit that the last one set.
    EXPECT_EQ(b.state & (platform::kButtonChecked | platform::kButtonIndeterminate),
              platform::kButtonChecked);
    EXPECT_FALSE(window->UpdateRect().IsEmpty());
    window->UpdateNow();
    ui.SetCheck(1);
    EXPECT_TRUE(window->UpdateRect().IsEmpty()) << "no change, no redraw";
    ui.SetCheck(2);
    ASSERT_TRUE(bar->GetButton(1, &b));
    EXPECT_EQ(b.state & (platform::kButtonChecked | platform::kButtonIndeterminate),
              platform::kButtonIndeterminate);
    ui.SetRadio(false);
    ASSERT_TRUE(bar->GetButton(1, &b));
    EXPECT_EQ(b.state & (platform::kButtonChecked | platform::kButtonIndeterminate), 0);

    // Pressed is set by hand to show that disabling a button also lets go of it; otherwise it
    // would stay drawn as held down.
    b.state |= platform::kButtonPressed;
    bar->SetButton(1, b);
    // Clears the update region that SetButton may have left, so the rectangle checked below comes
    // from Enable alone.
    window->UpdateNow();
    ui.Enable(false);
    EXPECT_EQ(window->UpdateRect(), Rect(1)) << "only the button is repainted";
    ASSERT_TRUE(bar->GetButton(1, &b));
    EXPECT_EQ(b.state & (platform::kButtonEnabled | platform::kButtonPressed), 0);
    EXPECT_TRUE(ui.EnableChanged());
    ui.Enable(true);
    ASSERT_TRUE(bar->GetButton(1, &b));
    EXPECT_NE(b.state & platform::kButtonEnabled, 0);
}

// An update target that disables 57600 and checks 57603.
class TStates : public TCmdTarget {
public:
    // True means that the state has been settled here. 57601 is left with false and is claimed by
    // HandlesCommand instead, which is what keeps it enabled.
    bool OnUpdateCommand(TCmdUI* ui) override {
        if (ui->Id() == 57600) {
            ui->Enable(false);
            return true;
        }
        if (ui->Id() == 57603) {
            ui->SetCheck(1);
            return true;
        }
        return false;
    }
    bool HandlesCommand(int id) override { return id == 57601; }
};

TEST_F(FlatBar, DisabledAndCheckedButtonsShowAsSuch) {
    TStates states;
    bar->OnUpdateCmdUI(&states, true);
    const platform::PixelImage image = Grab();
    const std::uint32_t black = testsupport::Rgb(0, 0, 0);
    const std::uint32_t shadow = Rgb(platform::kColourButtonShadow);
    const std::uint32_t face = Rgb(platform::kColourButtonFace);
    const std::uint32_t light = Rgb(platform::kColourButtonHighlight);
    const WindowRect disabled = Rect(0);
    const WindowRect normal = Rect(1);
    const WindowRect checked = Rect(3);
    auto box = [](const WindowRect& r) { return platform::Rect{r.left, r.top, r.right, r.bottom}; };
    EXPECT_EQ(testsupport::CountColour(image, box(disabled), black), 0);
    // The count is exact, 240 pixels, so it also shows that no shadow-coloured frame is drawn
    // round the disabled flat button.
    EXPECT_EQ(testsupport::CountColour(image, box(disabled), shadow), 16 * 15);
    EXPECT_EQ(testsupport::CountColour(image, box(normal), black), 16 * 15) << "handled elsewhere";
    EXPECT_EQ(image.At(normal.left, normal.top), face) << "flat: no frame off the pointer";
    // checked: sunken frame round a light face, the image one pixel down and right
    EXPECT_EQ(image.At(checked.left, checked.top), shadow);
    EXPECT_EQ(image.At(checked.right - 1, checked.bottom - 1), light);
    EXPECT_EQ(image.At(checked.left + 1, checked.top + 1), light);
    // All 240 pixels are still there, so moving the image does not cut off its last row or column.
    EXPECT_EQ(testsupport::CountColour(image, box(checked), black), 16 * 15);
    const platform::Rect ink = testsupport::ColourBounds(image, black);
    // The checked button is the last on the bar, so the rightmost black pixel of the whole picture
    // is its own. In a button 23 wide the image starts at (23 - 16) / 2 = 3, moves 1 to the right
    // and ends 15 further on, at left + 19; the right bound lies one past that.
    EXPECT_EQ(ink.right - 1, checked.left + (checked.Width() - 16) / 2 + 1 + 15);
}

TEST_F(FlatBar, HoveringAButtonShowsItsPromptInTheStatusBar) {
    TStatusBar status;
    ASSERT_TRUE(status.CreateBar(frame.GetSafeHwnd(), platform::kWsVisible, kStatusBarId));
    SetMainStatusBar(&status);
    // A known text is set before the hover, so that the prompt can be told from it and its return
    // checked at the end.
    SetStatusText("Ready");
    platform::Window* top = platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop);
    const WindowRect first = Rect(0);
    // With no delay the tip comes with the first move, and the test need not wait for a timer.
    platform::SetToolBarTipDelay(bar->GetSafeHwnd(), 0);
    // The count of shown tips is shared by all tests in the process, so the difference from here
    // is what matters.
    const int tips = platform::ToolTipShowCount();
    ASSERT_TRUE(platform::MoveMouseOver(top, kFirstToolBarId, first.left + 5, first.top + 5));
    platform::ProcessPendingEvents();
    EXPECT_EQ(GetStatusText(), "Create a new measurement data file");
    EXPECT_EQ(platform::ToolTipShowCount(), tips + 1) << "the first move onto it shows the tip";
    EXPECT_EQ(platform::LastShownToolTip(), "New data");
    const WindowRect third = Rect(3);
    ASSERT_TRUE(platform::MoveMouseOver(top, kFirstToolBarId, third.left + 5, third.top + 5));
    platform::ProcessPendingEvents();
    EXPECT_EQ(GetStatusText(), "Save the active measurement data");
    EXPECT_EQ(platform::ToolBarHotButton(bar->GetSafeHwnd()), 3);
    // Leaving the bar is sent as a message, so the old text has to be back by the time the call
    // returns.
    platform::SendMessageTo(bar->GetSafeHwnd(), platform::kWmMouseLeave);
    EXPECT_EQ(GetStatusText(), "Ready") << "the text from before comes back";
    // The status bar is a local object, so the global pointer is cleared before it is destroyed.
    SetMainStatusBar(nullptr);
}

TEST_F(FlatBar, AClickOnAnEnabledButtonSendsTheCommandToTheFrame) {
    platform::Window* top = platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop);
    // The temporary object ends with this statement, but the disabled state stays, since it is
    // stored in the button itself.
    TFlatCmdUI(bar, 0, 57600).Enable(false);
    const WindowRect first = Rect(0);
    const WindowRect second = Rect(1);
    ASSERT_TRUE(platform::PostMouseEvent(top, platform::ProbeMouse::kClick,
                                         platform::ProbeButton::kLeft, first.left + 5,
                                         first.top + 5, 1000));
    platform::ProcessPendingEvents();
    // The clicks are stamped 1000 and 5000, four seconds apart, so the second cannot be taken for
    // part of a double click.
    ASSERT_TRUE(platform::PostMouseEvent(top, platform::ProbeMouse::kClick,
                                         platform::ProbeButton::kLeft, second.left + 5,
                                         second.top + 5, 5000));
    platform::ProcessPendingEvents();
    EXPECT_EQ(frame.commands, std::vector<int>{57601}) << "the disabled button sends nothing";
}

TEST(FlatToolBarVersion, With470NoBarIsFlatAndDockedBarsDrawNoGripper) {
    struct Case {
        int version;
        bool flat;
    };
    for (const Case c : {Case{470, false}, Case{471, true}}) {
        SCOPED_TRACE(c.version);
        // The order matters: the version is set, the remembered one is dropped, and the bar is
        // made after that. A bar made earlier would take its look from the old version.
        platform::SetCommonControlsVersionForTest(c.version);
        TFlatToolBar::ForgetCommonControlsVersion();
        TBarTestFrame frame;
        TToolBar* bar = frame.AddBar("File", {57600, 57601});
        platform::ProcessPendingEvents();
        EXPECT_EQ(TFlatToolBar::IsFlat(), c.flat);
        EXPECT_EQ(platform::IsToolBarFlat(bar->GetSafeHwnd()), c.flat);
        bar->SetFlat(true, true); // refused below 4.71
        // With 4.71 this checks that asking for the flat look again changes nothing, and with 4.70
        // that the request is turned down.
        EXPECT_EQ(TFlatToolBar::IsFlat(), c.flat);
        bar->GetSafeHwnd()->Invalidate(true);
        bar->GetSafeHwnd()->UpdateNow();
        const platform::PixelImage image =
            testsupport::PixelsOf(bar->GetSafeHwnd()->Surface().Device());
        const platform::Colour light = platform::SystemColour(platform::kColourButtonHighlight);
        const std::uint32_t lightRgb =
            testsupport::Rgb(light & 0xFF, (light >> 8) & 0xFF, (light >> 16) & 0xFF);
        // the grip bar's two raised lines start 3 and 7 pixels in
        EXPECT_EQ(image.At(3, 10) == lightRgb, c.flat);
        // Read inside the two lines of the grip bar, these pixels are light for the flat bar; with
        // 4.70 there is no grip and they must have another colour.
        EXPECT_EQ(image.At(7, 10) == lightRgb, c.flat);
        const WindowRect first = platform::ToolBarItemRect(bar->GetSafeHwnd(), 0);
        // The top left pixel is light only for the raised frame, so here the expectation is the
        // reverse of the flat one.
        EXPECT_EQ(image.At(first.left, first.top) == lightRgb, !c.flat) << "raised buttons";
    }
    platform::SetCommonControlsVersionForTest(471);
    TFlatToolBar::ForgetCommonControlsVersion();
}

TEST(FlatToolBarVersion, OneBarSetNotFlatClearsTheSharedFlagOnly) {
    TFlatToolBar::ForgetCommonControlsVersion();
    TBarTestFrame frame;
    TToolBar* first = frame.AddBar("File", {57600});
    TToolBar* second = frame.AddBar("View", {57601});
    platform::ProcessPendingEvents();
    // Measured while both bars are flat, as the width to compare with before and after the change.
    const int flatWidth = second->GetSafeHwnd()->ClientRect().Width();
    // Clears the flag shared by all bars, but restyles this bar's window alone, so for a while the
    // second window and the flag disagree.
    first->SetFlat(false, true);
    EXPECT_FALSE(TFlatToolBar::IsFlat());
    EXPECT_FALSE(platform::IsToolBarFlat(first->GetSafeHwnd()));
    EXPECT_TRUE(platform::IsToolBarFlat(second->GetSafeHwnd())) << "until it is set itself";
    // Sets each bar in the list, so the second window catches up with the flag and loses its extra
    // width.
    frame.list.SetAllBarsFlat(false); // lays the frame out again
    // no grip room and no border of its own: 2 + 23 + 2 wide
    EXPECT_EQ(second->GetSafeHwnd()->ClientRect().Width(), 27);
    // A flat bar is 35 wide, the extra 8 being the room for its grip and border.
    EXPECT_EQ(flatWidth, 27 + 8);
    frame.list.SetAllBarsFlat(true);
    EXPECT_TRUE(TFlatToolBar::IsFlat());
    // Going back to flat has to restore the first width exactly; a difference would mean that each
    // switch adds or loses room.
    EXPECT_EQ(second->GetSafeHwnd()->ClientRect().Width(), flatWidth);
    // Drops the shared state again, so the next test starts from the version and not from the flag
    // set here.
    TFlatToolBar::ForgetCommonControlsVersion();
}

} // namespace
