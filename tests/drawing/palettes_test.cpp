// Palettes: building, editing and reading platform palettes from colour lists, and the
// palette message handler driven through its window procedure with a service double.
#include "drawing/palettes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drawing/drawing_services.h"
#include "platform/palette.h"
#include "platform/window.h"
#include "platform/window_surface.h"
#include "tests/support/scoped_services.h"

namespace {

// Checks palettes at two levels: colour lists turned into platform palettes and back, and the
// handler that reacts to palette messages. List colours have 16 bits per channel and palette
// entries 8, so the expected values turn on which byte survives. For the handler, messages are fed
// straight to its WindowProc; calls to the framework land in the log of a service double, while
// messages forwarded to windows land in a log kept by the test window procedure. Both logs gather
// entries until cleared, so tests empty them between steps.
RGBColour16 Colour(int red, int green, int blue) {
    RGBColour16 c;
    c.red = static_cast<std::uint16_t>(red);
    c.green = static_cast<std::uint16_t>(green);
    c.blue = static_cast<std::uint16_t>(blue);
    return c;
}

TEST(Palettes, ListEntriesArePaletteRelative) {
    PaletteColourList list;
    ASSERT_TRUE(list.SetCount(2));
    // List entries count from 1, so 2 is the last valid index here and 3 lies beyond the end.
    list.SetEntry(2, Colour(0x1234, 0x5678, 0x9abc));
    // SetEntry stores mode 2 along with the colour, while an entry that was never set keeps mode
    // 0.
    EXPECT_EQ(list.At(2).mode, 2);
    EXPECT_EQ(list.At(2).green, 0x5678);
    EXPECT_EQ(list.At(1).mode, 0);     // untouched
    list.SetEntry(3, Colour(1, 1, 1)); // beyond the end: nothing
    EXPECT_EQ(list.Count(), 2);
}

TEST(Palettes, CreateFromListTakesTheHighBytes) {
    PaletteColourList list;
    ASSERT_TRUE(list.SetCount(3));
    // The low byte is cut off, not rounded: 0xFF80 gives 0xFF, and in the next entry 0x00FF gives
    // 0x00 although it is nearly 0x0100.
    list.SetEntry(1, Colour(0xFF80, 0x0000, 0x1234));
    list.SetEntry(2, Colour(0x00FF, 0x8000, 0xABCD));
    list.SetEntry(3, Colour(0x7F7F, 0x0101, 0xFFFF));
    TPaletteObject palette;
    ASSERT_TRUE(CreatePaletteFromList(&palette, list));
    ASSERT_EQ(PaletteEntryCount(palette), 3);
    std::vector<platform::PaletteEntry> entries(3);
    ASSERT_EQ(platform::GetPaletteEntries(palette.Get(), 0, 3, entries.data()), 3);
    const platform::PaletteEntry expected[] = {
        {0xFF, 0x00, 0x12, 0}, {0x00, 0x80, 0xAB, 0}, {0x7F, 0x01, 0xFF, 0}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[static_cast<std::size_t>(i)], expected[i]);
    }
    // A palette already held must be deleted first.
    EXPECT_FALSE(CreatePaletteFromList(&palette, list));
    // The refused call must leave the three entries of the held palette in place.
    EXPECT_EQ(PaletteEntryCount(palette), 3);
    DeletePaletteObject(&palette);
    EXPECT_FALSE(palette);
}

TEST(Palettes, EmptyListGivesTheHalftonePalette) {
    TPaletteObject palette;
    ASSERT_TRUE(CreatePaletteFromList(&palette, PaletteColourList{}));
    // A halftone palette made directly serves as the reference, so the test needs no fixed entry
    // count or colours.
    platform::OwnedObject halftone(platform::CreateHalftonePalette());
    const int n = platform::PaletteSize(halftone.Get());
    ASSERT_EQ(PaletteEntryCount(palette), n);
    std::vector<platform::PaletteEntry> a(static_cast<std::size_t>(n));
    std::vector<platform::PaletteEntry> b(static_cast<std::size_t>(n));
    platform::GetPaletteEntries(palette.Get(), 0, n, a.data());
    platform::GetPaletteEntries(halftone.Get(), 0, n, b.data());
    EXPECT_EQ(a, b);
}

TEST(Palettes, SetFromListAndReadBackRoundTrip) {
    PaletteColourList list;
    ASSERT_TRUE(list.SetCount(4));
    for (int i = 1; i <= 4; ++i) {
        // The low bytes are all zero, so cutting to 8 bits loses nothing and the round trip can be
        // compared exactly. Entry 1 is 0x1100, 0xEF00, 0x2000 and entry 4 is 0x4400, 0xBF00,
        // 0x8000.
        list.SetEntry(i, Colour(i * 0x1100, 0xFF00 - i * 0x1000, i * 0x2000));
    }
    TPaletteObject palette;
    PaletteColourList one;
    // Starting with a single entry shows that setting from a longer list also resizes the palette,
    // from 1 to 4.
    ASSERT_TRUE(one.SetCount(1));
    ASSERT_TRUE(CreatePaletteFromList(&palette, one));
    ASSERT_TRUE(SetPaletteFromList(&palette, list));
    EXPECT_EQ(PaletteEntryCount(palette), 4);
    PaletteColourList back;
    ASSERT_TRUE(ReadPaletteIntoList(palette, &back));
    ASSERT_EQ(back.Count(), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(back.At(i).red, list.At(i).red);
        EXPECT_EQ(back.At(i).green, list.At(i).green);
        EXPECT_EQ(back.At(i).blue, list.At(i).blue);
        // The mode does not survive the trip: SetEntry wrote 2, but reading back gives 0.
        EXPECT_EQ(back.At(i).mode, 0);
    }
    // Single entries: low bytes dropped on the way in.
    SetPaletteEntryColour(&palette, 0, Colour(0xABCD, 0x00FF, 0x1200));
    // Palette entries count from 0, unlike the list's. Reading puts the stored byte in the high
    // half and leaves the low half zero, so 0xABCD comes back as 0xAB00.
    const RGBColour16 read = GetPaletteEntryColour(palette, 0);
    EXPECT_EQ(read.red, 0xAB00);
    EXPECT_EQ(read.green, 0x0000);
    EXPECT_EQ(read.blue, 0x1200);
    // Index 4 is one past the last of four entries and reads as black.
    const RGBColour16 outside = GetPaletteEntryColour(palette, 4);
    EXPECT_EQ(outside.red + outside.green + outside.blue, 0);
}

TEST(Palettes, TrueColourDevicesUseNoPalette) {
    platform::ImageDevice device(10, 10);
    // The starting value of -1 shows that the size is left unwritten when the answer is no.
    int size = -1;
    EXPECT_FALSE(DeviceUsesPalette(&device, &size));
    EXPECT_EQ(size, -1);
}

// The handler -----------------------------------------------------------------------------------

std::vector<std::string>& ViewLog() {
    // The static outlives a single test, so the fixture clears it in SetUp.
    static std::vector<std::string> log;
    return log;
}

std::intptr_t ViewProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                            std::intptr_t lParam) {
    // Notes the window's text with the message, so a test can tell which window was reached, then
    // leaves the message to the default handling.
    if (code == kWmQueryNewPalette || code == kWmPaletteChanged) {
        ViewLog().push_back(window->Text() + (code == kWmQueryNewPalette ? " query" : " changed"));
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

platform::Window* MakeWindow(const std::string& text, platform::Window* parent = nullptr) {
    platform::WindowClass cls;
    cls.name = "PaletteTestWindow";
    cls.procedure = ViewProcedure;
    // Runs on each call with the same class name, and the result is ignored.
    platform::RegisterWindowClass(cls);
    platform::WindowCreation creation;
    creation.className = cls.name;
    creation.text = text;
    creation.parent = parent;
    // With a parent the window becomes a child placed inside it; without one it is a larger
    // top-level window.
    creation.style = platform::kWsVisible | (parent != nullptr ? platform::kWsChild : 0);
    creation.rect = parent != nullptr ? platform::WindowRect{5, 5, 40, 30}
                                      : platform::WindowRect{0, 0, 120, 90};
    return platform::CreateWindowOfClass(creation);
}

// The framework's side as a double: which frame has which view, and what was passed on.
struct FrameServices : ScopedServices<TDrawingServices, SetDrawingServices> {
    platform::Window* frame = nullptr;
    platform::Window* view = nullptr;
    std::vector<std::string> calls;
    void HookPaletteHandler(TPalMsgHandler*, platform::Window* window) override {
        // A null window is how the handler asks to be unhooked, so it gets its own word and its
        // text is not read.
        calls.push_back(window != nullptr ? "hook " + window->Text() : "unhook");
    }
    std::intptr_t PassPaletteMessageOn(TPalMsgHandler*, unsigned code, std::uintptr_t,
                                       std::intptr_t) override {
        calls.push_back("pass " + std::to_string(code));
        // An arbitrary result that the handler does not return by itself in these tests, so seeing
        // 77 proves that the passed-on result came back.
        return 77;
    }
    bool IsFrameWindow(const platform::Window* window) override { return window == frame; }
    platform::Window* ActiveViewOfFrame(platform::Window* window) override {
        // Any window other than the frame has no active view here.
        return window == frame ? view : nullptr;
    }
    void BringToForeground(platform::Window* window) override {
        calls.push_back("foreground " + window->Text());
    }
};

class PalMsgHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ViewLog().clear();
        // The frame comes first because the view is created as its child.
        services.frame = MakeWindow("frame");
        services.view = MakeWindow("view", services.frame);
        PaletteColourList list;
        ASSERT_TRUE(list.SetCount(2));
        ASSERT_TRUE(CreatePaletteFromList(&palette, list));
    }
    // The view is not destroyed separately, since it is a child of the frame.
    void TearDown() override { platform::DestroyWindow(services.frame); }

    FrameServices services;
    TPaletteObject palette;
};

TEST_F(PalMsgHandlerTest, AttachHooksAndEndingUnhooks) {
    {
        // The inner block ends the handler's life before the calls are compared, so the unhook
        // made at its end is in the list.
        TPalMsgHandler handler;
        handler.Attach(services.frame, &palette);
        EXPECT_EQ(handler.Window(), services.frame);
    }
    EXPECT_EQ(services.calls, (std::vector<std::string>{"hook frame", "unhook"}));
}

TEST_F(PalMsgHandlerTest, RealizeOnTrueColourChangesNothingAndInvalidatesNothing) {
    TPalMsgHandler handler;
    handler.Attach(services.frame, &palette);
    // Clears the area waiting to be repainted, so that anything found there afterwards would come
    // from Realize.
    services.frame->Validate();
    EXPECT_EQ(handler.Realize(true), 0);
    EXPECT_EQ(handler.Realize(false), 0);
    EXPECT_TRUE(services.frame->UpdateRect().IsEmpty());
    // The window's device keeps the palette it had.
    EXPECT_EQ(platform::SelectedPalette(services.frame->Surface().Device()), 0u);
    // A handler attached without a palette has nothing to realise and reports 0 as well.
    TPalMsgHandler without;
    without.Attach(services.frame, nullptr);
    EXPECT_EQ(without.Realize(true), 0);
}

TEST_F(PalMsgHandlerTest, QueryNewPaletteWithNoChangeGoesToTheFramesActiveView) {
    TPalMsgHandler handler;
    handler.Attach(services.frame, &palette);
    // The result is 1 even though realising changed nothing; the view hears of the message through
    // its own window procedure.
    EXPECT_EQ(handler.WindowProc(kWmQueryNewPalette, 0, 0), 1);
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"view query"}));

    // A window that is no frame passes nothing on.
    ViewLog().clear();
    // IsFrameWindow compares with the frame, so for the view it answers false and the search for
    // an active view is not taken.
    TPalMsgHandler onView;
    onView.Attach(services.view, &palette);
    EXPECT_EQ(onView.WindowProc(kWmQueryNewPalette, 0, 0), 1);
    EXPECT_TRUE(ViewLog().empty());
}

TEST_F(PalMsgHandlerTest, PaletteChangedGoesToDescendantsUnlessOwnWindowChangedIt) {
    TPalMsgHandler handler;
    handler.Attach(services.frame, &palette);
    // The message carries the window that caused the change in its first parameter, which is how
    // the handler recognises its own doing.
    const auto frameWord = reinterpret_cast<std::uintptr_t>(services.frame);
    EXPECT_EQ(handler.WindowProc(kWmPaletteChanged, frameWord, 0), 0);
    EXPECT_TRUE(ViewLog().empty()); // caused by its own window: nothing at all

    // A separate top-level window, not a descendant of the frame, so it plays the foreign cause
    // and must not appear in the log itself.
    platform::Window* other = MakeWindow("other");
    EXPECT_EQ(handler.WindowProc(kWmPaletteChanged, reinterpret_cast<std::uintptr_t>(other), 0), 0);
    EXPECT_EQ(ViewLog(), (std::vector<std::string>{"view changed"}));

    // A child window (with a parent window object) does not pass it on.
    ViewLog().clear();
    TPalMsgHandler onView;
    onView.Attach(services.view, &palette);
    onView.WindowProc(kWmPaletteChanged, reinterpret_cast<std::uintptr_t>(other), 0);
    EXPECT_TRUE(ViewLog().empty());
    // It has no parent that would take it along, so it is destroyed here.
    platform::DestroyWindow(other);
}

TEST_F(PalMsgHandlerTest, FocusRealisesThenPassesOnAndOtherMessagesPassStraightOn) {
    TPalMsgHandler handler;
    handler.Attach(services.frame, &palette);
    // Drops the "hook frame" entry made by Attach.
    services.calls.clear();
    EXPECT_EQ(handler.WindowProc(platform::kWmSetFocus, 0, 0), 0);
    EXPECT_EQ(handler.WindowProc(platform::kWmPaint, 0, 0), 77);
    // Focus is message 7 and paint is 15. Both are passed on, but for focus the handler discards
    // the 77 and returns 0, while for paint it hands the 77 back. The frame is brought forward
    // before focus is passed on.
    EXPECT_EQ(services.calls, (std::vector<std::string>{"foreground frame", "pass 7", "pass 15"}));
}

} // namespace
