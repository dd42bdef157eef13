// The child frame: its caption, close box, client pane, routing and activation rule.
#include "framework/child_frame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "framework/document_base.h"
#include "framework/frame_app.h"
#include "framework/framework_services.h"
#include "framework/tool_bar.h"
#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/menu.h"
#include "platform/toolbar.h"

namespace {

// One log shared by the test view, document and frame. Each adds its name when a command reaches
// it, so the contents give the routing order. It outlives a test, so SetUp clears it.
std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

// A pane that makes a plain child window and takes the commands it is told to.
class TTestPane : public TPaneObject {
public:
    // Makes the window under the given frame with the style and id it is handed, so a test can
    // read both back from the window. The context is kept as a pointer, which lets a test compare
    // it by address with the one passed to LoadFrame.
    bool CreatePane(platform::Window* frame, std::uint32_t style, int id,
                    const TCreateContext* context) override {
        platform::WindowCreation creation;
        creation.parent = frame;
        creation.style = style;
        creation.id = id;
        window = platform::CreateWindowOfClass(creation);
        seenContext = context;
        return window != nullptr;
    }
    platform::Window* PaneWindow() const override { return window; }
    // Logs the visit before answering, so a pane that declines a command still appears in the
    // trail. With handled left at 0 it declines command 7.
    bool DoCommand(int id) override {
        Trail().push_back("view");
        return id == handled;
    }
    platform::Window* window = nullptr;
    const TCreateContext* seenContext = nullptr;
    int handled = 0;
};

// Counts the panes built by the factory. A count of 0 shows that a view came from somewhere else.
int& PanesMade() {
    static int made = 0;
    return made;
}

// Registered in SetUp as the factory for "TTestView"; the caller owns the pane it returns.
std::unique_ptr<TPaneObject> MakeTestPane() {
    ++PanesMade();
    return std::make_unique<TTestPane>();
}

// A document that logs each command and takes the one equal to handled, in the same way as the
// test view.
class TRoutedDocument : public TDocument {
public:
    bool DoCommand(int id) override {
        Trail().push_back("document");
        return id == handled;
    }
    int handled = 0;
};

// Overrides the frame's own DoCommand, so the trail shows whether a command got as far as the
// frame.
class TRoutedFrame : public TChildFrame {
public:
    bool DoCommand(int id) override {
        Trail().push_back("frame");
        return id == handled;
    }
    int handled = 0;
};

// The application answers a pre-built object for one class.
class TPrebuiltApp : public TFrameApp {
public:
    // Answers the address of a member, so the object belongs to the application. The test declares
    // the application before the frame, and so it is still there when the frame is destroyed.
    TPaneObject* FindClientForView(const std::string& viewClass) override {
        return viewClass == "TResultsView" ? &prebuilt : nullptr;
    }
    TTestPane prebuilt;
};

// Lets a test switch the answer to whether a grid drop-down is open.
class TDropDownServices : public TFrameworkServices {
public:
    bool GridDropDownOpen() override { return open; }
    bool open = false;
};

class ChildFrames : public ::testing::Test {
protected:
    // The runtime class must be registered before a frame is loaded, because the context names the
    // view by its class string alone.
    void SetUp() override {
        Trail().clear();
        PanesMade() = 0;
        RegisterRuntimeClass("TTestView", MakeTestPane);
        mainFrame = platform::CreateMainFrame({});
        mainFrame->Show(platform::kSwShow);
        context.viewClass = "TTestView";
        context.document = &document;
    }
    // Tests install the addresses of their own local objects as application and services. Both are
    // reset here so that no later test reaches an object that is gone.
    void TearDown() override {
        SetFrameApp(nullptr);
        SetFrameworkServices(nullptr);
        UnregisterRuntimeClass("TTestView");
        platform::DestroyWindow(mainFrame);
    }
    // Loads under the fixture's main frame with the shared context, then runs the pending events
    // so that a test sees the settled window. The style defaults to visible.
    bool Load(TChildFrame* frame, const std::string& title,
              std::uint32_t style = platform::kWsVisible) {
        const bool loaded = frame->LoadFrame(mainFrame, style, title, &context);
        platform::ProcessPendingEvents();
        return loaded;
    }
    platform::Window* mainFrame = nullptr;
    TRoutedDocument document;
    TCreateContext context;
};

// Two frames are loaded so the test can show that the close box acts on its own frame: Plan is
// minimised, Profile is not, and both are still children of the main frame.
TEST_F(ChildFrames, CloseBoxMinimisesAndTheFrameStays) {
    TChildFrame plan;
    TChildFrame profile;
    ASSERT_TRUE(Load(&plan, "Plan"));
    ASSERT_TRUE(Load(&profile, "Profile"));
    EXPECT_TRUE(plan.IsCreated());
    ASSERT_TRUE(platform::PressCloseBox(plan.GetSafeHwnd()));
    platform::ProcessPendingEvents();
    ASSERT_TRUE(platform::IsWindow(plan.GetSafeHwnd()));
    EXPECT_TRUE(platform::IsMinimized(plan.GetSafeHwnd()));
    EXPECT_FALSE(platform::IsMinimized(profile.GetSafeHwnd()));
    EXPECT_EQ(platform::ChildFrames(mainFrame).size(), 2u);
}

// The style mixes the two title bits with an ordinary bit, 0x1. Only the title bits may go, so 0x1
// must still be in the creation style. The title holds an ampersand and a dash, and both have to
// reach the caption unchanged.
TEST_F(ChildFrames, CaptionIsTheTitleAndTitleStyleBitsAreDropped) {
    TChildFrame frame;
    const std::uint32_t style = platform::kWsVisible | kFrameAddToTitle | kFramePrefixTitle | 0x1;
    ASSERT_TRUE(Load(&frame, "Hull & Sections - Perspective", style));
    EXPECT_EQ(platform::ShownCaption(frame.GetSafeHwnd()), "Hull & Sections - Perspective");
    EXPECT_EQ(frame.CreationStyle(), platform::kWsVisible | 0x1);
}

TEST_F(ChildFrames, ContextViewIsMadeFromItsRuntimeClassAndFillsTheClient) {
    TChildFrame frame;
    ASSERT_TRUE(Load(&frame, "Plan"));
    auto* view = dynamic_cast<TTestPane*>(frame.GetActiveView());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(PanesMade(), 1);
    EXPECT_EQ(view->seenContext, &context);
    EXPECT_EQ(frame.GetActiveDocument(), &document);
    ASSERT_NE(view->window, nullptr);
    EXPECT_EQ(view->window->Parent(), frame.GetSafeHwnd());
    EXPECT_EQ(view->window->Id(), platform::kPaneFirstId);
    // Masking with both scroll bits and comparing with both means that each must be set; a plain
    // non-zero test would pass with one.
    EXPECT_EQ(view->window->Style() & (platform::kWsHScroll | platform::kWsVScroll),
              platform::kWsHScroll | platform::kWsVScroll);
    const platform::WindowRect client = platform::ShownClientRect(frame.GetSafeHwnd());
    EXPECT_EQ(view->window->ClientRect().Width(), client.Width());
    EXPECT_EQ(view->window->ClientRect().Height(), client.Height());
}

TEST_F(ChildFrames, PrebuiltObjectTheApplicationAnswersBecomesTheClient) {
    TPrebuiltApp app;
    SetFrameApp(&app);
    // SetUp registers no class of this name, so the view can come only from the application's
    // pre-built object.
    context.viewClass = "TResultsView";
    TChildFrame frame;
    ASSERT_TRUE(Load(&frame, "Results"));
    EXPECT_EQ(frame.GetActiveView(), &app.prebuilt);
    EXPECT_EQ(PanesMade(), 0);
    ASSERT_NE(app.prebuilt.window, nullptr);
    EXPECT_EQ(frame.GetSafeHwnd()->ChildById(platform::kPaneFirstId), app.prebuilt.window);
}

// A failed load must leave nothing behind: no handle in the frame object and no child window in
// the main frame.
TEST_F(ChildFrames, UnknownViewClassLeavesNoFrame) {
    context.viewClass = "TNoSuchView";
    TChildFrame frame;
    EXPECT_FALSE(Load(&frame, "Nothing"));
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(platform::ChildFrames(mainFrame).empty());
}

// The three numbers are the command each receiver takes, and 0 means it declines. In "document"
// the view declines 7, the document takes it, and the frame is not asked although it would take 7
// too.
TEST_F(ChildFrames, CommandGoesToViewThenDocumentThenFrame) {
    const struct {
        const char* name;
        int viewHandles, documentHandles, frameHandles;
        std::vector<std::string> trail;
    } cases[] = {
        {"view", 7, 7, 7, {"view"}},
        {"document", 0, 7, 7, {"view", "document"}},
        {"frame", 0, 0, 7, {"view", "document", "frame"}},
        {"nobody", 0, 0, 0, {"view", "document", "frame"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRoutedFrame frame;
        ASSERT_TRUE(Load(&frame, "Plan"));
        auto* view = dynamic_cast<TTestPane*>(frame.GetActiveView());
        view->handled = c.viewHandles;
        document.handled = c.documentHandles;
        frame.handled = c.frameHandles;
        // Cleared after loading, so that the trail holds just the command sent next.
        Trail().clear();
        platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmCommand, 7);
        EXPECT_EQ(Trail(), c.trail);
    }
}

TEST_F(ChildFrames, RightClickOnTheCaptionShowsTheBarMenuOfAFrameWithBars) {
    TChildFrame bare;
    TChildFrame withBar;
    ASSERT_TRUE(Load(&bare, "Plan"));
    ASSERT_TRUE(Load(&withBar, "Profile"));
    TToolBar bar;
    int index = 0;
    // The index is set by the call, and the bar list counts its bars from 1, which is why
    // IsBarVisible(1) below means this bar.
    ASSERT_TRUE(withBar.GetControlBarList().AddToolBar(
        &bar, &index, 0, platform::kWsChild | platform::kWsVisible | platform::kBarAlignTop));
    bar.GetSafeHwnd()->SetText("Contours");

    // No bars: no menu, the answer stays queued.
    platform::QueueAnswer({"menu", kChildBarMenuBase, "", nullptr});
    // The queued answer acts as a probe: a menu would use it up, so a count still at 1 shows that
    // none appeared. The same answer then serves the second click.
    ASSERT_TRUE(platform::RightClickCaption(bare.GetSafeHwnd()));
    EXPECT_EQ(platform::PendingAnswerCount(), 1);

    // One bar: its title checked with 1251; choosing it hides the bar.
    ASSERT_TRUE(platform::RightClickCaption(withBar.GetSafeHwnd()));
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].id, static_cast<std::uint32_t>(kChildBarMenuBase));
    EXPECT_EQ(shown[0].text, "Contours");
    EXPECT_TRUE(shown[0].checked);
    // The choice takes effect through the event queue, so the events run before the visibility is
    // read.
    platform::ProcessPendingEvents();
    EXPECT_FALSE(withBar.GetControlBarList().IsBarVisible(1));
    platform::ClearAnswers();
}

TEST_F(ChildFrames, ActivationWhileAGridDropDownIsOpenKeepsTheCaption) {
    TDropDownServices services;
    SetFrameworkServices(&services);
    TChildFrame frame;
    ASSERT_TRUE(Load(&frame, "Plan"));
    // The default handling answers 0 here; the open drop-down answers 1 without it.
    EXPECT_EQ(platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmNcActivate, 0), 0);
    services.open = true;
    EXPECT_EQ(platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmNcActivate, 0), 1);
}

// The frame follows the document's file-object pointer, so a file opened later is seen.
class TFileDocument : public TDocument {
public:
    void Use(TFile* f) { file = f; }
};

TEST_F(ChildFrames, DocumentFileReferenceFollowsTheDocumentsFile) {
    TFileDocument owner;
    TChildFrame frame;
    ASSERT_TRUE(Load(&frame, "Plan"));
    // The reference is handed over while the document has no file, so the first answer is null.
    // Use() then changes the document's pointer alone, and the frame must give the new file
    // without being told.
    frame.SetDocumentFileRef(owner.FileReference());
    EXPECT_EQ(frame.GetDocumentFile(), nullptr);
    TFile file("/data/frigate.qvd");
    owner.Use(&file);
    EXPECT_EQ(frame.GetDocumentFile(), &file);
}

// The frame object outlives its window, so it has to drop the handle itself when the window is
// destroyed.
TEST_F(ChildFrames, DestroyedFrameIsNoLongerCreated) {
    TChildFrame frame;
    ASSERT_TRUE(Load(&frame, "Plan"));
    platform::DestroyWindow(frame.GetSafeHwnd());
    EXPECT_FALSE(frame.IsCreated());
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
}

} // namespace
