// Platform windows: the paint dispatch, replaceable procedures, window classes, destruction,
// input to enabled and disabled windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/draw_objects.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pixels.h"

namespace {

// The log shared by LoggingProcedure, Replacement and the tests. It is static, so entries outlive
// the test that caused them; a test clears it after its set-up messages and just before the step
// whose messages it compares.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Logs a message before passing it on, so the log keeps the order of arrival even where the
// default handling sends further messages. An entry is the window's text and the name, as in "w
// paint"; codes without a name pass through unlogged.
std::intptr_t LoggingProcedure(platform::Window* window, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    const char* name = nullptr;
    switch (code) {
    case platform::kWmCreate:
        name = "create";
        break;
    case platform::kWmDestroy:
        name = "destroy";
        break;
    case platform::kWmNcDestroy:
        name = "ncdestroy";
        break;
    case platform::kWmEraseBackground:
        name = "erase";
        break;
    case platform::kWmPaint:
        name = "paint";
        break;
    case platform::kWmLButtonDown:
        name = "down";
        break;
    case platform::kWmLButtonUp:
        name = "up";
        break;
    default:
        break;
    }
    if (name != nullptr) {
        Log().push_back(window->Text() + " " + name);
    }
    // Logged messages still need the default handling: its paint is what empties the update
    // rectangle the tests look at afterwards.
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

// Registers the class on each call, so registering the same name again has to be accepted. The
// caller destroys the window; a child goes with its parent.
platform::Window* MakeLogged(const std::string& text, platform::Window* parent = nullptr,
                             int id = 0) {
    platform::WindowClass cls;
    cls.name = "LoggedWindow";
    cls.procedure = LoggingProcedure;
    platform::RegisterWindowClass(cls);
    platform::WindowCreation creation;
    creation.className = "loggedwindow"; // class names ignore case
    creation.text = text;
    creation.parent = parent;
    creation.id = id;
    creation.style = platform::kWsVisible | (parent != nullptr ? platform::kWsChild : 0);
    // The rectangle holds edges, not a size: the child covers 10 to 40 across and 10 to 30 down,
    // 30 by 20 inside its parent's 100 by 80.
    creation.rect = parent != nullptr ? platform::WindowRect{10, 10, 40, 30}
                                      : platform::WindowRect{0, 0, 100, 80};
    return platform::CreateWindowOfClass(creation);
}

TEST(Window, PaintDispatchErasesWhenAskedThenPaints) {
    struct Case {
        const char* name;
        std::function<void(platform::Window*)> invalidate;
        std::vector<std::string> log;
    };
    const Case kCases[] = {
        {"with erase", [](platform::Window* w) { w->Invalidate(true); }, {"w erase", "w paint"}},
        {"without erase", [](platform::Window* w) { w->Invalidate(false); }, {"w paint"}},
        {"erase pending from an earlier call",
         [](platform::Window* w) {
             // The two areas merge into one bounding rectangle, {0, 0, 60, 60}, which also covers
             // ground neither call named. The second call asks for no erase but does not cancel
             // the first one's.
             w->InvalidateRect({0, 0, 5, 5}, true);
             w->InvalidateRect({50, 50, 60, 60}, false);
             EXPECT_EQ(w->UpdateRect(), (platform::WindowRect{0, 0, 60, 60}));
         },
         {"w erase", "w paint"}},
        {"outside the client area",
         [](platform::Window* w) {
             // The client area ends at 100 across, so an area starting at 200 leaves nothing to
             // paint, and its erase request is not kept either.
             w->InvalidateRect({200, 0, 300, 9}, true);
         },
         {}},
        {"validated",
         [](platform::Window* w) {
             w->Invalidate(true);
             // Validating drops the pending erase together with the area, so the repaint below
             // sends neither message.
             w->Validate();
         },
         {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::Window* w = MakeLogged("w");
        // Creation leaves messages and a first paint behind. Both are worked off before the log is
        // cleared, so that what follows comes from the case alone.
        platform::ProcessPendingEvents();
        w->UpdateNow();
        Log().clear();
        c.invalidate(w);
        w->UpdateNow();
        EXPECT_EQ(Log(), c.log);
        EXPECT_TRUE(w->UpdateRect().IsEmpty()); // the default paint validates
        EXPECT_FALSE(w->ErasePending());
        platform::DestroyWindow(w);
    }
}

// A window off the screen keeps what is to be painted: an immediate repaint then paints
// nothing, and the paint that shows the window paints it once.
TEST(Window, AnImmediateRepaintOfAHiddenWindowWaitsForItsShow) {
    platform::Window* w = MakeLogged("w");
    platform::ProcessPendingEvents();
    w->UpdateNow();
    w->Show(platform::kSwHide);
    Log().clear();
    w->Invalidate(true);
    w->UpdateNow();
    // A small request without erase on top of the full one: it must neither shrink the kept area
    // nor lose the erase, so {0, 0, 100, 80} is still pending below.
    w->InvalidateRect({0, 0, 5, 5}, false);
    w->UpdateNow();
    EXPECT_EQ(Log(), std::vector<std::string>{});
    EXPECT_EQ(w->UpdateRect(), (platform::WindowRect{0, 0, 100, 80}));
    w->Show(platform::kSwShow);
    // The log is compared after both the show and the event loop, so it holds one erase and one
    // paint whichever of the two did the painting.
    platform::ProcessPendingEvents();
    EXPECT_EQ(Log(), (std::vector<std::string>{"w erase", "w paint"}));
    EXPECT_TRUE(w->UpdateRect().IsEmpty());
    platform::DestroyWindow(w);
}

TEST(Window, TheEventLoopDispatchesAPendingPaint) {
    platform::Window* w = MakeLogged("w");
    platform::ProcessPendingEvents();
    Log().clear();
    w->Invalidate(true);
    platform::ProcessPendingEvents();
    EXPECT_EQ(Log(), (std::vector<std::string>{"w erase", "w paint"}));
    // Growing from 100 by 80 asks for a repaint, which the next line drops. Only then does an
    // empty update rectangle show that moving to the same place asks for nothing.
    w->Move({0, 0, 120, 90}, false);
    w->Validate();
    w->Move({0, 0, 120, 90}, false); // no change, no repaint asked
    EXPECT_TRUE(w->UpdateRect().IsEmpty());
    platform::DestroyWindow(w);
}

std::intptr_t Replacement(platform::Window* window, unsigned code, std::uintptr_t wParam,
                          std::intptr_t lParam);
// The procedure Replacement hands on to. A window procedure is a plain function with no state of
// its own, so this must be set before a message other than kWmUser reaches Replacement.
platform::WindowProcedure gPrevious = nullptr;

std::intptr_t Replacement(platform::Window* window, unsigned code, std::uintptr_t wParam,
                          std::intptr_t lParam) {
    // Answers without calling the previous procedure. The log entry takes wParam from the current
    // message and the result takes it from the argument, so both routes are checked: sending 2
    // logs "replacement 2" and returns 40 + 2 = 42.
    if (code == platform::kWmUser) {
        const platform::Message& m = platform::CurrentMessage();
        Log().push_back("replacement " + std::to_string(m.wParam));
        return 40 + static_cast<std::intptr_t>(wParam);
    }
    return platform::CallWindowProcedure(gPrevious, window, code, wParam, lParam);
}

TEST(Window, AReplacedProcedureAnswersThePreviousOne) {
    platform::Window* w = MakeLogged("w");
    // Drops what creation left to paint, an erase included, so the repaint below logs "w paint"
    // alone.
    w->Validate();
    gPrevious = w->SetProcedure(Replacement);
    EXPECT_EQ(gPrevious, &LoggingProcedure);
    Log().clear();
    EXPECT_EQ(platform::SendMessageTo(w, platform::kWmUser, 2), 42);
    w->Invalidate(false);
    w->UpdateNow(); // reaches the previous procedure
    EXPECT_EQ(Log(), (std::vector<std::string>{"replacement 2", "w paint"}));
    EXPECT_EQ(platform::CurrentMessage().code, 0u); // restored outside every message
    // Setting a procedure returns the one it replaces. LoggingProcedure is back in place before
    // the window is destroyed.
    EXPECT_EQ(w->SetProcedure(gPrevious), &Replacement);
    platform::DestroyWindow(w);
}

TEST(Window, CreationAndDestructionMessages) {
    Log().clear();
    platform::Window* parent = MakeLogged("parent");
    platform::Window* child = MakeLogged("child", parent, 5);
    EXPECT_EQ(parent->ChildById(5), child);
    EXPECT_EQ(child->Parent(), parent);
    EXPECT_EQ(child->ClassName(), "loggedwindow");
    Log().clear();
    platform::DestroyWindow(parent);
    // Destroy runs from the parent down, while ncdestroy runs from the child up: the child is
    // finished before the parent gets its last message.
    EXPECT_EQ(Log(), (std::vector<std::string>{"parent destroy", "child destroy", "child ncdestroy",
                                               "parent ncdestroy"}));
    // Both pointers are stale from here on. They are passed only to functions that must cope with
    // a window that is gone, and the test does not call through them.
    EXPECT_FALSE(platform::IsWindow(parent));
    EXPECT_FALSE(platform::IsWindow(child));
    EXPECT_EQ(platform::SendMessageTo(child, platform::kWmUser), 0); // no window, no call
    platform::DestroyWindow(child);                                  // nothing happens
}

TEST(Window, ADisabledWindowTakesNoInput) {
    platform::Window* parent = MakeLogged("parent");
    platform::Window* child = MakeLogged("child", parent, 5);
    parent->Show(platform::kSwShow);
    platform::ProcessPendingEvents();
    Log().clear();
    EXPECT_TRUE(platform::ClickControl(parent, 5));
    EXPECT_EQ(Log(), (std::vector<std::string>{"child down", "child up"}));
    child->Enable(false);
    EXPECT_FALSE(child->IsEnabled());
    EXPECT_TRUE(child->Style() & platform::kWsDisabled);
    Log().clear();
    // The child gets neither down nor up while disabled. Only the log is checked here, not what
    // the click returns.
    platform::ClickControl(parent, 5);
    EXPECT_TRUE(Log().empty());
    child->Show(platform::kSwHide);
    EXPECT_FALSE(child->IsShown());
    EXPECT_FALSE(child->IsVisible());
    platform::DestroyWindow(parent);
}

// Paints first and then lets the default procedure finish the paint. The test relies on that later
// step leaving the square in place.
std::intptr_t RedSquareOnPaint(platform::Window* window, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam) {
    if (code == platform::kWmPaint) {
        const platform::OwnedObject red(
            platform::CreateSolidBrush(platform::MakeColour(255, 0, 0)));
        window->Surface().Device().FillRect({10, 10, 20, 20}, red.Get());
    }
    return platform::DefaultWindowProcedure(window, code, wParam, lParam);
}

TEST(Window, EachWindowOwnsItsSurface) {
    platform::WindowClass cls;
    cls.name = "SurfaceTestWindow";
    cls.procedure = RedSquareOnPaint;
    // The erase fills with this colour, so the pixels show whether it ran before the paint: blue
    // drawn afterwards would cover the red square.
    cls.background = platform::MakeColour(0, 0, 255);
    platform::RegisterWindowClass(cls);
    platform::WindowCreation creation;
    creation.className = cls.name;
    creation.rect = {0, 0, 60, 40};
    creation.style = platform::kWsVisible;
    platform::Window* w = platform::CreateWindowOfClass(creation);
    platform::ProcessPendingEvents();
    w->UpdateNow();

    // The erase filled the blue background, the paint drew the square into the surface.
    platform::PixelImage shown;
    ASSERT_TRUE(platform::GrabShownPixels(w->Surface(), &shown));
    EXPECT_EQ(shown.width, 60);
    // The edges 10 and 20 give 10 by 10 = 100 red pixels. With the 2400 - 100 = 2300 blue ones
    // counted below, the whole surface is accounted for.
    EXPECT_EQ(testsupport::CountColour(shown, testsupport::Rgb(255, 0, 0)), 100);
    EXPECT_EQ(testsupport::ColourBounds(shown, testsupport::Rgb(255, 0, 0)),
              (platform::Rect{10, 10, 20, 20}));
    EXPECT_EQ(testsupport::CountColour(shown, testsupport::Rgb(0, 0, 255)), 60 * 40 - 100);

    // Drawing outside paint stays in the surface.
    const platform::OwnedObject green(platform::CreateSolidBrush(platform::MakeColour(0, 255, 0)));
    w->Surface().Device().FillRect({30, 5, 35, 10}, green.Get());
    // This drawing was made outside a paint, so it is flushed before the pixels are read back. The
    // square is 5 by 5, hence 25.
    w->Surface().Flush();
    ASSERT_TRUE(platform::GrabShownPixels(w->Surface(), &shown));
    EXPECT_EQ(testsupport::CountColour(shown, testsupport::Rgb(0, 255, 0)), 25);

    // Growing keeps the drawing and waits to paint the new strip.
    w->Validate();
    // Only the columns from 60 to 80 become pending, with an erase, as the old 60 columns still
    // hold their drawing. The validation before it makes sure that nothing older is mixed in.
    w->Move({0, 0, 80, 40}, false);
    EXPECT_EQ(w->UpdateRect(), (platform::WindowRect{60, 0, 80, 40}));
    EXPECT_TRUE(w->ErasePending());
    platform::DestroyWindow(w);
}

} // namespace
