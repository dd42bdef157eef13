// Frame windows: the main frame's client and window commands, child frames' captions, close
// box, caption clicks, activation and placement, dropped files, setting changes and idle.
#include "platform/frame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/frame_probe.h"
#include "platform/window.h"

namespace platform {
namespace {

// One message as RecordingProcedure received it. activeAtThatTime is read before the message is
// handed on, so a test can tell whether the active child had already changed when the message
// arrived.
struct Seen {
    Window* window;
    unsigned code;
    std::uintptr_t wParam;
    std::intptr_t lParam;
    Window* activeAtThatTime;
};

// The window procedure is a plain function with no access to the fixture, so what it records lives
// in function statics that outlast a single test. SetUp empties this log.
std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}

// The wParam of each kWmCommand, in order of arrival. The fixture does not empty this list, so a
// test that compares it has to clear it first.
std::vector<std::uintptr_t>& Commands() {
    static std::vector<std::uintptr_t> seen;
    return seen;
}

// Holds a copy of the paths of the latest drop, so a test can read them after DropFiles has
// returned; another drop replaces them.
std::vector<std::string>& DroppedPaths() {
    static std::vector<std::string> paths;
    return paths;
}

// Returns a reference to the pointer, so the fixture can set it in SetUp and null it in TearDown.
// RecordingProcedure asks this frame for its active child.
Window*& LoggedFrame() {
    static Window* frame = nullptr;
    return frame;
}

// Decides what enters the log. Tests compare entry counts, one of them the size of the whole log,
// so adding a code here can change their results. kWmCommand is left out because it is collected
// in Commands.
bool IsFrameMessage(unsigned code) {
    switch (code) {
    case kWmClose:
    case kWmSysCommand:
    case kWmNcActivate:
    case kWmNcRButtonDown:
    case kWmDropFiles:
    case kWmDevModeChange:
    case kWmWinIniChange:
    case kWmSysColorChange:
        return true;
    default:
        return false;
    }
}

// Records the frame messages; a close is recorded and not carried out.
std::intptr_t RecordingProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                 std::intptr_t lParam) {
    // Logging comes before FrameWindowProcedure runs, so the active child noted is the one from
    // before the message took effect.
    if (IsFrameMessage(code)) {
        Log().push_back({window, code, wParam, lParam, ActiveChildFrame(LoggedFrame())});
    }
    // Log().back() is the entry just pushed for this drop, which holds only while kWmDropFiles is
    // listed in IsFrameMessage. Its lParam is replaced by the number of paths, 2 for two files, so
    // the log keeps no pointer into the sender's vector.
    if (code == kWmDropFiles) {
        const auto* paths = reinterpret_cast<const std::vector<std::string>*>(lParam);
        Log().back().lParam = static_cast<std::intptr_t>(paths->size());
        DroppedPaths() = *paths;
    }
    if (code == kWmCommand) {
        Commands().push_back(wParam);
    }
    // Returning here keeps the close from FrameWindowProcedure, so the window stays and the test
    // can go on to examine it. The other messages are passed on and have their usual effect.
    if (code == kWmClose) {
        return 0;
    }
    return FrameWindowProcedure(window, code, wParam, lParam);
}

// Gives each test its own shown main frame with the recording procedure on it. Children come from
// AddChild, and SeenBy picks one window's messages out of the shared log.
class Frames : public ::testing::Test {
protected:
    void SetUp() override {
        Log().clear();
        WindowCreation creation;
        creation.text = "Main";
        creation.rect = {50, 50, 850, 650};
        frame = CreateMainFrame(creation);
        ASSERT_NE(frame, nullptr);
        // The procedure goes on after creation, so messages sent while the frame is being made are
        // not recorded. LoggedFrame is set before Show, because showing may already bring messages
        // that ask for the active child.
        frame->SetProcedure(RecordingProcedure);
        LoggedFrame() = frame;
        frame->Show(kSwShow);
    }
    void TearDown() override {
        // A close message would be swallowed by RecordingProcedure, so the frame is destroyed
        // directly. LoggedFrame is nulled after that, since messages sent during destruction can
        // still be logged against the frame. The last call drains events before the next test
        // starts.
        DestroyWindow(frame);
        LoggedFrame() = nullptr;
        ProcessPendingEvents();
    }
    // Returns null when creation fails, so a caller that depends on the child asserts it. Pending
    // events are processed before returning, so the child's first layout and activation are done
    // by then. As with the main frame, creation messages are not recorded.
    Window* AddChild(const std::string& caption, WindowRect rect = {10, 10, 310, 210}) {
        WindowCreation creation;
        creation.text = caption;
        creation.rect = rect;
        creation.style = kWsVisible;
        Window* child = CreateChildFrame(frame, creation);
        if (child != nullptr) {
            child->SetProcedure(RecordingProcedure);
        }
        ProcessPendingEvents();
        return child;
    }
    // Returns copies in order of arrival, so the result stays valid when the log is cleared or
    // grows.
    std::vector<Seen> SeenBy(const Window* window, unsigned code) const {
        std::vector<Seen> seen;
        for (const Seen& s : Log()) {
            if (s.window == window && s.code == code) {
                seen.push_back(s);
            }
        }
        return seen;
    }
    Window* frame = nullptr;
};

TEST_F(Frames, MainFrameHasAnMdiClientAndChildFramesLiveInIt) {
    Window* client = MdiClient(frame);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(client->Parent(), frame);
    EXPECT_TRUE(IsMainFrame(frame));
    // The client is not a main frame itself, so asking it for a client gives null.
    EXPECT_EQ(MdiClient(client), nullptr);

    Window* a = AddChild("Plan");
    Window* b = AddChild("Profile");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Parent(), client);
    EXPECT_TRUE(IsChildFrame(a));
    EXPECT_FALSE(IsChildFrame(frame));
    // The list is in order of creation, and a destroyed child leaves it at once: no events are
    // processed between DestroyWindow and the second check.
    EXPECT_EQ(ChildFrames(frame), (std::vector<Window*>{a, b}));
    DestroyWindow(a);
    EXPECT_EQ(ChildFrames(frame), (std::vector<Window*>{b}));
}

TEST_F(Frames, ChildCaptionIsExactlyTheTextGiven) {
    // The ampersand is the point here: it has to show as itself and not be taken as the mark of an
    // underlined key, both at creation and after SetText.
    Window* child = AddChild("Body Plan & Sections - 2");
    EXPECT_EQ(ShownCaption(child), "Body Plan & Sections - 2");
    child->SetText("Results: a&b");
    EXPECT_EQ(ShownCaption(child), "Results: a&b");
    EXPECT_EQ(child->Text(), "Results: a&b");

    // a caption the frame's object gives while the frame is made outlasts the one it was made with
    WindowCreation creation;
    creation.text = "Graph";
    creation.style = kWsVisible;
    // The callback renames the window while CreateChildFrame is still running. Events are
    // processed before the checks, so "Graph" applied late would overwrite "RAO" and fail the
    // test.
    Window* renamed = CreateChildFrame(frame, creation, [](Window* made) { made->SetText("RAO"); });
    ASSERT_NE(renamed, nullptr);
    ProcessPendingEvents();
    EXPECT_EQ(ShownCaption(renamed), "RAO");
    EXPECT_EQ(renamed->Text(), "RAO");
}

TEST_F(Frames, ChildCloseBoxSendsCloseAndClosesNothingByItself) {
    Window* child = AddChild("Plan");
    ASSERT_TRUE(PressCloseBox(child));
    // Processing events gives a delayed close or hide the chance to happen before the checks. The
    // child must still exist, visible and not minimised, with one close logged.
    ProcessPendingEvents();
    ASSERT_TRUE(IsWindow(child));
    EXPECT_EQ(SeenBy(child, kWmClose).size(), 1u);
    EXPECT_TRUE(child->IsVisible());
    EXPECT_FALSE(IsMinimized(child));
}

TEST_F(Frames, MainFrameCloseBoxIsASystemCommandAndThenAClose) {
    ASSERT_TRUE(PressCloseBox(frame));
    ASSERT_TRUE(IsWindow(frame));
    // The whole log is compared, so showing the frame in SetUp must not have logged anything
    // either. The command is passed on to FrameWindowProcedure, while the close that follows it is
    // stopped by RecordingProcedure.
    ASSERT_EQ(Log().size(), 2u);
    EXPECT_EQ(Log()[0].code, kWmSysCommand);
    EXPECT_EQ(Log()[0].wParam, kScClose);
    EXPECT_EQ(Log()[1].code, kWmClose);
}

TEST_F(Frames, SystemCommandsChangeTheShowStateOfFrames) {
    Window* child = AddChild("Plan");
    // No events are processed between the sends and the checks, so the show state has to change
    // before SendMessageTo returns.
    SendMessageTo(child, kWmSysCommand, kScMinimize);
    EXPECT_TRUE(IsMinimized(child));
    SendMessageTo(child, kWmSysCommand, kScRestore);
    EXPECT_FALSE(IsMinimized(child));
    SendMessageTo(child, kWmSysCommand, kScMaximize);
    EXPECT_TRUE(IsMaximized(child));
}

TEST_F(Frames, RightClickOnTheCaptionIsANonClientClickWithTheScreenPoint) {
    Window* child = AddChild("Plan");
    ASSERT_TRUE(RightClickCaption(child));
    const std::vector<Seen> seen = SeenBy(child, kWmNcRButtonDown);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].wParam, static_cast<std::uintptr_t>(kHitCaption));
    const WindowRect screen = child->ScreenRect();
    // The low word of lParam carries x and the high word y. They are read as signed because screen
    // coordinates can be negative on a desktop with several monitors.
    const int x = SignedLowWord(seen[0].lParam);
    const int y = SignedHighWord(seen[0].lParam);
    EXPECT_EQ(x, screen.left + screen.Width() / 2);
    EXPECT_GE(y, screen.top);
    // The caption is the strip between the frame's top edge and the top of its client, so y must
    // fall in that range.
    EXPECT_LT(y, screen.top + ShownClientRect(child).top);
    EXPECT_FALSE(RightClickCaption(frame));
}

TEST_F(Frames, ActivationIsToldToBothChildrenBeforeItChanges) {
    Window* a = AddChild("Plan");
    Window* b = AddChild("Profile");
    // Making a active first gives the switch to b a child that loses activation. The log is then
    // cleared, so activations from creating the children are not counted.
    ActivateChildFrame(a);
    ProcessPendingEvents();
    ASSERT_EQ(ActiveChildFrame(frame), a);
    Log().clear();

    ActivateChildFrame(b);
    ProcessPendingEvents();
    EXPECT_EQ(ActiveChildFrame(frame), b);
    const std::vector<Seen> off = SeenBy(a, kWmNcActivate);
    const std::vector<Seen> on = SeenBy(b, kWmNcActivate);
    ASSERT_EQ(off.size(), 1u);
    ASSERT_EQ(on.size(), 1u);
    EXPECT_EQ(off[0].wParam, 0u);
    EXPECT_EQ(on[0].wParam, 1u);
    // Neither message may find b active yet. The test does not require a to be active still, so a
    // moment with no active child is allowed.
    EXPECT_NE(off[0].activeAtThatTime, b);
    EXPECT_NE(on[0].activeAtThatTime, b);
}

TEST_F(Frames, NormalRectangleSurvivesMinimisingAndMaximising) {
    Window* child = AddChild("Plan", {20, 30, 320, 230});
    const WindowRect normal{20, 30, 320, 230};
    EXPECT_EQ(GetWindowPlacement(child).normal, normal);
    EXPECT_EQ(GetWindowPlacement(child).showCommand, kSwShowNormal);

    child->Show(kSwMinimize);
    ProcessPendingEvents();
    // A minimised child is drawn with another rectangle, while its placement keeps reporting the
    // normal one. The child then goes straight from minimised to maximised, and the rectangle must
    // survive that as well.
    EXPECT_NE(ShownFrameRect(child), normal);
    EXPECT_EQ(GetWindowPlacement(child).showCommand, kSwShowMinimized);
    EXPECT_EQ(GetWindowPlacement(child).normal, normal);

    child->Show(kSwShowMaximized);
    ProcessPendingEvents();
    EXPECT_EQ(GetWindowPlacement(child).showCommand, kSwShowMaximized);
    EXPECT_EQ(GetWindowPlacement(child).normal, normal);

    child->Show(kSwRestore);
    ProcessPendingEvents();
    EXPECT_EQ(ShownFrameRect(child), normal);
}

TEST_F(Frames, SetPlacementShowCodesAndNormalRectangle) {
    // The codes are written as plain numbers to cover the forms that share an outcome: 2, 6 and 7
    // all minimise. The last row shows that 5 leaves the child in its normal state.
    const struct {
        const char* name;
        int show;
        bool minimised, maximised;
    } cases[] = {
        {"show minimised", 2, true, false},
        {"minimise", 6, true, false},
        {"minimised, inactive", 7, true, false},
        {"maximised", 3, false, true},
        {"normal", 1, false, false},
        {"other code", 5, false, false},
    };
    Window* child = AddChild("Plan");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const WindowRect normal{40, 50, 300, 260};
        SetWindowPlacement(child, {c.show, normal});
        ProcessPendingEvents();
        EXPECT_EQ(IsMinimized(child), c.minimised);
        EXPECT_EQ(IsMaximized(child), c.maximised);
        EXPECT_EQ(GetWindowPlacement(child).normal, normal);
        // Puts the child back to normal with a different rectangle, so the next case has to set
        // {40, 50, 300, 260} itself and cannot pass on what the previous one left.
        SetWindowPlacement(child, {kSwShowNormal, {0, 0, 200, 100}});
        EXPECT_EQ(ShownFrameRect(child), (WindowRect{0, 0, 200, 100}));
    }
}

// Shared edges count as inside: a rectangle whose right edge equals the area's right edge still
// fits.
bool Inside(const WindowRect& r, const WindowRect& area) {
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

TEST_F(Frames, ChildrenLeftOutsideASmallerFrameAreReachedByScrollingTheClient) {
    Window* child = AddChild("Results", {460, 300, 740, 500});
    ASSERT_TRUE(Inside(ShownFrameRect(child), ShownClientArea(frame)));
    EXPECT_FALSE(ScrollFrameClient(frame, 10, 10)); // nothing outside: no scroll bar

    // The frame shrinks from 800 by 600 to 300 by 250, so a child that starts at 460, 300 lies
    // wholly beyond the client.
    frame->Move({50, 50, 350, 300});
    ProcessPendingEvents();
    const WindowRect area = ShownClientArea(frame);
    ASSERT_FALSE(area.IsEmpty());
    const WindowRect outside = ShownFrameRect(child);
    EXPECT_GE(outside.left, area.right); // out of view, to the right and below
    EXPECT_GE(outside.top, area.bottom);

    // The distances are larger than needed. Moved by the full amount, the child's right edge would
    // land at 0 and it would be out of view on the other side, so the scroll has to stop at the
    // end of its range.
    ASSERT_TRUE(ScrollFrameClient(frame, outside.right, outside.bottom));
    const WindowRect reached = ShownFrameRect(child);
    EXPECT_TRUE(Inside(reached, ShownClientArea(frame)))
        << reached.left << "," << reached.top << " " << reached.right << "," << reached.bottom;
    EXPECT_EQ(reached.Width(), outside.Width()); // moved into view, not squeezed
    EXPECT_EQ(reached.Height(), outside.Height());

    // scrolled back, the child is where it was
    ASSERT_TRUE(ScrollFrameClient(frame, -outside.right, -outside.bottom));
    EXPECT_EQ(ShownFrameRect(child), outside);
}

TEST_F(Frames, ArrangeLinesMinimisedChildrenUpAlongTheBottom) {
    std::vector<Window*> icons;
    for (const char* caption : {"Plan", "Profile", "Body"}) {
        icons.push_back(AddChild(caption));
    }
    Window* normal = AddChild("Results");
    for (Window* child : icons) {
        child->Show(kSwMinimize);
    }
    ProcessPendingEvents();
    // The frame is resized after the children were minimised, so arranging must use the client's
    // new height and not the one they were minimised in.
    frame->Move({50, 50, 750, 500});
    ProcessPendingEvents();
    ArrangeIconicChildFrames(frame);

    const int clientHeight = MdiClient(frame)->ClientRect().bottom;
    // x carries the right edge of the previous icon: the first starts at 0 and the others follow
    // without a gap, in order of creation.
    int x = 0;
    for (Window* child : icons) {
        const WindowRect r = ShownFrameRect(child);
        EXPECT_EQ(r.bottom, clientHeight);
        EXPECT_EQ(r.left, x);
        x = r.right;
    }
    EXPECT_FALSE(IsMinimized(normal));
}

TEST_F(Frames, TilingSharesTheClientAmongTheChildrenThatAreNotMinimised) {
    Window* a = AddChild("Plan");
    Window* b = AddChild("Profile");
    Window* icon = AddChild("Body");
    icon->Show(kSwMinimize);
    // One child is maximised and one minimised before tiling. Tiling must bring the maximised one
    // back to a normal size and leave the minimised one as it is.
    b->Show(kSwShowMaximized);
    ProcessPendingEvents();
    const WindowRect client = MdiClient(frame)->ClientRect();

    // With false the children stand side by side, so a's right edge is b's left; with true they
    // stand one above the other, so a's bottom is b's top.
    TileChildFrames(frame, false);
    const WindowRect ra = ShownFrameRect(a);
    const WindowRect rb = ShownFrameRect(b);
    EXPECT_FALSE(IsMaximized(b));
    EXPECT_EQ(ra.left, 0);
    EXPECT_EQ(ra.right, rb.left);
    EXPECT_EQ(rb.right, client.right);
    EXPECT_EQ(ra.top, 0);
    EXPECT_LT(ra.bottom, client.bottom); // the icon row stays free

    TileChildFrames(frame, true);
    EXPECT_EQ(ShownFrameRect(a).bottom, ShownFrameRect(b).top);
    EXPECT_EQ(ShownFrameRect(b).right, client.right);
    EXPECT_TRUE(IsMinimized(icon));
}

TEST_F(Frames, PaneChildFillsTheChildFramesClient) {
    Window* child = AddChild("Plan");
    WindowCreation creation;
    creation.parent = child;
    creation.id = kPaneFirstId;
    creation.style = kWsChild | kWsVisible;
    Window* pane = CreateWindowOfClass(creation);
    ASSERT_NE(pane, nullptr);
    // The pane gets no rectangle from the test, and the child is resized after the pane is made.
    // The pane's size must therefore come from the child frame's own layout.
    child->Move({0, 0, 400, 300});
    ProcessPendingEvents();
    const WindowRect client = ShownClientRect(child);
    EXPECT_GT(client.top, 0); // below the caption
    EXPECT_EQ(pane->ClientRect().Width(), client.Width());
    EXPECT_EQ(pane->ClientRect().Height(), client.Height());
    const WindowPoint origin = pane->ClientToScreen({0, 0});
    EXPECT_EQ(origin.y, child->ScreenRect().top + client.top);
}

TEST_F(Frames, DroppedFilesArriveAsPaths) {
    // The first path contains a space, which must not split it in two.
    ASSERT_TRUE(DropFiles(frame, {"/tmp/a hull.tld", "/tmp/run.qvd"}));
    const std::vector<Seen> seen = SeenBy(frame, kWmDropFiles);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(DroppedPaths(), (std::vector<std::string>{"/tmp/a hull.tld", "/tmp/run.qvd"}));
}

TEST_F(Frames, DesktopSettingChangesReachTheMainFrame) {
    for (unsigned message : {kWmDevModeChange, kWmWinIniChange, kWmSysColorChange}) {
        SCOPED_TRACE(message);
        // Cleared for each message, and exactly one arrival is expected, so a change told twice
        // fails as well.
        Log().clear();
        ChangeDesktopSetting(message);
        EXPECT_EQ(SeenBy(frame, message).size(), 1u);
    }
}

TEST(Idle, PassesCountUpUntilTheHandlerWantsNoMore) {
    std::vector<int> counts;
    // The pass that returns false is counted too: counts 0 and 1 ask for more, 2 does not, which
    // makes three passes.
    SetIdleHandler([&counts](int count) {
        counts.push_back(count);
        return count < 2;
    });
    EXPECT_EQ(RunIdlePasses(), 3);
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 2}));
    counts.clear();
    EXPECT_EQ(RunIdlePasses(), 3); // a new idle period counts from 0 again
    EXPECT_EQ(counts.front(), 0);

    // This handler never stops by itself, so the limit of 5 ends the run. It also replaces the
    // handler that refers to the local vector.
    SetIdleHandler([](int) { return true; });
    EXPECT_EQ(RunIdlePasses(5), 5);
    SetIdleHandler(nullptr);
    EXPECT_EQ(RunIdlePasses(), 0);
}

TEST(Idle, EventLoopRunsThePassesOnceItsQueueIsEmpty) {
    int argc = 1;
    char name[] = "frame_test";
    char* argv[] = {name, nullptr};
    Application application(argc, argv);
    std::vector<int> counts;
    SetIdleHandler([&counts](int count) {
        counts.push_back(count);
        // The quit is posted from the second pass, so Run can return 7 only if the loop got as far
        // as its idle passes. The same pass returns false, which is why no count of 2 appears.
        if (count == 1) {
            PostQuitMessage(7);
        }
        return count < 1;
    });
    EXPECT_EQ(application.Run(), 7);
    // The handler holds a reference to the local counts, so it is removed before the test returns.
    SetIdleHandler(nullptr);
    EXPECT_EQ(counts, (std::vector<int>{0, 1}));
}

TEST_F(Frames, AcceleratorsSendTheirCommandsUntilRemoved) {
    AcceleratorTable table;
    table.id = 128;
    table.entries.push_back({'N', 57600, true, false, true, false});
    table.entries.push_back({0x70, 57667, true, false, false, false});
    // Setting a table returns the one set before, null the first time. FrameAccelerators gives
    // back the same pointer, so the table must live as long as it is set; this local one is
    // removed before the test ends.
    EXPECT_EQ(SetFrameAccelerators(frame, &table), nullptr);
    EXPECT_EQ(FrameAccelerators(frame), &table);
    Commands().clear();
    EXPECT_TRUE(PressFrameKey(frame, 'N', true, false, false));
    EXPECT_TRUE(PressFrameKey(frame, 0x70, false, false, false));
    EXPECT_FALSE(PressFrameKey(frame, 'N', false, false, false)); // N alone is no accelerator
    // The low word is the command id, and a high word of 1 marks the command as coming from an
    // accelerator.
    EXPECT_EQ(Commands(),
              (std::vector<std::uintptr_t>{MakeWParam(57600, 1), MakeWParam(57667, 1)}));

    EXPECT_EQ(SetFrameAccelerators(frame, nullptr), &table);
    EXPECT_EQ(FrameAccelerators(frame), nullptr);
    EXPECT_FALSE(PressFrameKey(frame, 'N', true, false, false));
    EXPECT_EQ(Commands().size(), 2u);
}

} // namespace
} // namespace platform
