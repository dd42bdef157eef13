// Toolbars and dock areas: button places from the records, dock areas in a main frame, and
// the docking state in the settings store.
#include "platform/toolbar.h"

#include <gtest/gtest.h>

#include "platform/frame.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"

namespace platform {
namespace {

// Each button goes in at the current count, that is at the end, so the index of a button on the
// bar is its place in the list.
Window* MakeBar(Window* parent, const std::vector<ToolButton>& buttons) {
    WindowCreation creation;
    creation.parent = parent;
    creation.style = kWsChild | kWsVisible;
    creation.id = 59392;
    Window* bar = CreateToolBar(creation);
    for (const ToolButton& b : buttons) {
        InsertToolBarButton(bar, ToolBarButtonCount(bar), b);
    }
    return bar;
}

// The enabled bit is always added, so the state argument names just the extra bits, such as wrap
// or hidden.
ToolButton Button(int command, std::uint8_t state = 0, std::uint8_t style = 0) {
    ToolButton b;
    b.command = command;
    b.state = static_cast<std::uint8_t>(kButtonEnabled | state);
    b.style = style;
    return b;
}

TEST(ToolBar, ButtonsLieInRowsByTheirWrapBits) {
    WindowCreation creation;
    creation.rect = {0, 0, 400, 200};
    creation.style = kWsVisible;
    Window* frame = CreateWindowOfClass(creation);
    Window* bar = MakeBar(frame, {Button(1), Button(0, 0, kButtonSeparator), Button(2, kButtonWrap),
                                  Button(3, kButtonHidden), Button(4, 0, kButtonDropDown),
                                  Button(0, kButtonWrap, kButtonSeparator), Button(5)});
    SetToolBarMargins(bar, {3, 2, 1, 1});
    struct Case {
        const char* name;
        int index;
        WindowRect rect;
    };
    // Buttons are 23 x 22 and separators 8 wide, starting at the margins 3 and 2. The first row
    // runs 3, 26, 34, 57, and the wrap bit sends the next visible item to x = 3, y = 2 + 22 = 24.
    // The hidden button takes no room. A wrapped separator lies across below its row and adds 8 to
    // the height: 46 + 8 = 54.
    const Case cases[] = {
        {"first button", 0, {3, 2, 26, 24}},
        {"separator, default width", 1, {26, 2, 34, 24}},
        {"button ending the row", 2, {34, 2, 57, 24}},
        {"hidden", 3, {}},
        {"drop-down, no arrows", 4, {3, 24, 26, 46}},
        {"wrapped separator below its row", 5, {3, 46, 11, 54}},
        {"after the gap", 6, {3, 54, 26, 76}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToolBarItemRect(bar, c.index), c.rect);
    }
    SetToolBarDropArrows(bar, true);
    // The drop-down had the plain width of 23 while arrows were off; switching them on widens it
    // by the arrow.
    EXPECT_EQ(ToolBarItemRect(bar, 4).Width(), 23 + kDropArrowWidth);
    // The bar has seven buttons, so index 7 is the first one past the end and is refused.
    EXPECT_FALSE(SetToolBarButtonState(bar, 7, 0));
    // The point (10, 60) lies in the last button, {3, 54, 26, 76}. At x = 100 the same row is
    // empty, which gives -1.
    EXPECT_EQ(ToolBarHitTest(bar, {10, 60}), 6);
    EXPECT_EQ(ToolBarHitTest(bar, {100, 60}), -1);
    DestroyWindow(frame);
}

TEST(DockArea, InAMainFrameTheBarsLieAboveTheClient) {
    WindowCreation creation;
    creation.rect = {10, 10, 610, 410};
    creation.style = kWsVisible;
    Window* frame = CreateMainFrame(creation);
    ProcessPendingEvents();
    // The client's top before there is a dock area; it is what the client must return to when the
    // bar is hidden.
    const int clientTop = MdiClient(frame)->ScreenRect().top;
    Window* top = CreateDockArea(frame, kDockTop, kWsVisible);
    ASSERT_NE(top, nullptr);
    Window* bar = MakeBar(frame, {Button(1), Button(2)});
    ASSERT_TRUE(DockBar(top, bar));
    ProcessPendingEvents();
    const WindowRect placed = bar->ScreenRect();
    EXPECT_EQ(placed.Height(), 22);
    // Two buttons of 23 side by side make 46, as this bar has no margins set.
    EXPECT_EQ(placed.Width(), 46);
    EXPECT_LE(placed.bottom, MdiClient(frame)->ScreenRect().top);
    // A lower bound and not an equality, because the dock area may take more room than the 22 of
    // the bar itself.
    EXPECT_GE(MdiClient(frame)->ScreenRect().top, clientTop + 22);
    ShowBar(bar, false, true);
    ProcessPendingEvents();
    ProcessPendingEvents();
    EXPECT_EQ(MdiClient(frame)->ScreenRect().top, clientTop) << "the room goes back";
    EXPECT_EQ(CreateDockArea(frame, 12345, kWsVisible), nullptr);
    DestroyWindow(frame);
}

TEST(DockState, RoundTripsThroughTheSettingsStore) {
    // The three bars differ in most fields, so a value that is mixed up or dropped shows in the
    // comparison. The negative coordinate must keep its sign through the store.
    const DockState state = {
        {59392, true, kDockTop, 0, 0, false, {}},
        {1252, false, kDockLeft, 1, 2, false, {}},
        {1253, true, 0, 0, 0, true, {-40, 300}},
    };
    ASSERT_TRUE(WriteDockState("Bars", state));
    DockState read;
    ASSERT_TRUE(ReadDockState("Bars", &read));
    EXPECT_EQ(read, state);
    ASSERT_TRUE(WriteDockState("Bars", {state[0]})); // fewer bars: the old entries go
    EXPECT_FALSE(SettingsKeyExists("Bars-Bar1"));
    // One value gone from an entry makes the whole read fail. The vector still holds three bars
    // from the read above, so finding it empty shows that a failed read clears it.
    ASSERT_TRUE(DeleteSetting("Bars-Bar0", "Place"));
    EXPECT_FALSE(ReadDockState("Bars", &read));
    EXPECT_TRUE(read.empty());
    EXPECT_FALSE(ReadDockState("None", &read));
    DeleteSettingsKey("");
}

} // namespace
} // namespace platform
