// The main frame: its creation, the status bar and its toggle, the command-menu search, the
// minimised children's icons, command routing and popup updates, prompts, setting changes,
// dropped files, closing and idle.
#include "framework/main_frame.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdio>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <xmmintrin.h>

#include "framework/child_frame.h"
#include "framework/document_base.h"
#include "framework/frame_app.h"
#include "framework/menu.h"
#include "framework/window_hook.h"
#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/menu.h"
#include "platform/resources.h"
#include "platform/toolbar.h"
#include "platform/window_probe.h"
#include "tests/framework/plain_pane.h"

namespace {

// Each recorder logs this id even when it does not take it, so a trail shows every stage that was
// asked. At 32800 it lies below the system range, so a popup greys it when nobody handles it.
constexpr int kTestCommand = 32800;

// The doubles for view, document, child frame, main frame and application all write to this one
// log, so its order is the order of the route. It outlives a single test, which is why SetUp
// clears it.
std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

// Records a command and takes it when told to.
struct TRecorder {
    std::string name;
    // The id this stage claims. With 0 it claims none of the commands sent in these tests.
    int takes = 0;
    bool Record(int id) {
        // Commands other than the test command and the claimed id leave no entry, so toolbar and
        // menu updates do not fill the trail.
        if (id == kTestCommand || id == takes) {
            Trail().push_back(name);
        }
        return id == takes;
    }
};

class TTestView : public TPlainPane {
public:
    // The answer comes from the recorder alone: false lets the command go on to the document.
    bool DoCommand(int id) override { return recorder.Record(id); }
    TRecorder recorder{"view"};
};

class TTestDocument : public TDocument {
public:
    // The recorder is asked first, and the real document only if it declines. The fallback is
    // needed by the tests that rely on the document's own New, command 57600.
    bool DoCommand(int id) override { return recorder.Record(id) || TDocument::DoCommand(id); }
    TRecorder recorder{"document"};
};

class TTestChild : public TChildFrame {
public:
    // The child frame's answer is the recorder's alone, so a command it does not claim passes on
    // to the main frame.
    bool DoCommand(int id) override { return recorder.Record(id); }
    TRecorder recorder{"child frame"};
};

class TTestMainFrame : public TMainFrame {
public:
    bool OnFrameCommand(int id) override {
        // Falling back to TMainFrame keeps its own commands working, such as showing and hiding
        // the status bar. When the recorder claims the id, the base class is not called.
        return recorder.Record(id) || TMainFrame::OnFrameCommand(id);
    }
    TRecorder recorder{"main frame"};
};

class TAppTarget : public TCmdTarget {
public:
    // The last stage of the route, reached through TTestApp::CommandTarget.
    bool DoCommand(int id) override { return recorder.Record(id); }
    TRecorder recorder{"application"};
};

// The application double: records what the frame asks of it.
class TTestApp : public TFrameApp {
public:
    bool AddFrameBars(TControlBarList* list) override {
        calls.push_back("AddFrameBars");
        barList = list;
        // The count is copied during the call because the list may change later. A null list is
        // recorded as -1, which tells it apart from an empty one.
        barsAtThatTime = list != nullptr ? list->Count() : -1;
        return true;
    }
    void OnMainToolBarCreated(TToolBar* bar) override {
        calls.push_back("OnMainToolBarCreated");
        mainToolBar = bar;
    }
    bool SaveAllModified() override {
        calls.push_back("SaveAllModified");
        // The answer decides whether the main frame may close; the close test switches it.
        return allowClose;
    }
    void SysCommand(std::uintptr_t wParam, std::intptr_t) override {
        sysCommands.push_back(wParam);
        // The whole parameter is recorded above, but only the test command enters the trail. This
        // call is the "current window" entry that comes before the view in the routing test.
        if (platform::LowWord(wParam) == kTestCommand) {
            Trail().push_back("current window");
        }
    }
    TDocument* OpenDocumentFile(const std::string& path) override {
        opened.push_back(path);
        // Only the path is recorded and no document is made, so the paths dropped need not exist.
        return nullptr;
    }
    TCmdTarget* CommandTarget() override { return &target; }
    bool OnIdle(int count) override {
        idleCounts.push_back(count);
        // True asks for another idle pass. Pass 0 does so and pass 1 does not, so a run ends after
        // two passes.
        return count < 1;
    }
    std::vector<std::string> calls;
    std::vector<std::uintptr_t> sysCommands;
    std::vector<std::string> opened;
    std::vector<int> idleCounts;
    TControlBarList* barList = nullptr;
    int barsAtThatTime = 0;
    TToolBar* mainToolBar = nullptr;
    bool allowClose = true;
    TAppTarget target;
};

// The factory registered under the name "TTestView", through which a child frame gets its view
// from the context's viewClass.
std::unique_ptr<TPaneObject> MakeTestView() {
    return std::make_unique<TTestView>();
}

class MainFrame : public ::testing::Test {
protected:
    void SetUp() override {
        Trail().clear();
        // The application must be set before LoadFrame, because creating the frame already calls
        // AddFrameBars and OnMainToolBarCreated on it.
        SetFrameApp(&app);
        RegisterRuntimeClass("TTestView", MakeTestView);
        ASSERT_TRUE(frame.LoadFrame(128));
        // Work queued by the creation is finished here, so that each test starts from a settled
        // layout.
        platform::ProcessPendingEvents();
        context.viewClass = "TTestView";
        // All children made by AddChild share this one document.
        context.document = &document;
    }
    void TearDown() override {
        // The children go first, while the main frame's window that holds theirs still exists.
        children.clear();
        // The handle is already null in the test that closes the frame, so there is nothing left
        // to destroy.
        if (frame.GetSafeHwnd() != nullptr) {
            platform::DestroyWindow(frame.GetSafeHwnd());
        }
        UnregisterRuntimeClass("TTestView");
        // The application is taken away only after the window is gone, so it can still answer
        // calls made while the frame is being destroyed.
        SetFrameApp(nullptr);
        // Answers left in the queue would otherwise be used by the next test.
        platform::ClearAnswers();
    }
    // Returns a pointer that stays good until TearDown: the vector owns the child, and growing it
    // moves only the unique_ptr, not the object. If the frame cannot be loaded the result is null
    // and the child is freed.
    TTestChild* AddChild(const std::string& title) {
        auto child = std::make_unique<TTestChild>();
        if (!child->LoadFrame(frame.GetSafeHwnd(), platform::kWsVisible, title, &context,
                              {0, 0, 240, 160})) {
            return nullptr;
        }
        children.push_back(std::move(child));
        platform::ProcessPendingEvents();
        // The local child is empty after the move, so the pointer has to come from the vector.
        return children.back().get();
    }
    // The menu-bar entry with this title, or 0.
    platform::MenuHandle Popup(int position) const {
        // Positions count from 0 along the menu bar: 0 is File, 1 is View and 2 is Help.
        return platform::SubMenu(frame.GetMenu(), position);
    }
    bool ItemChecked(platform::MenuHandle menu, int command) const {
        platform::MenuItemInfo info;
        info.mask = platform::kMiimState;
        // The false argument looks the item up by command id, not by position. A command that is
        // not in the menu reads as unchecked.
        return platform::GetMenuItemInfo(menu, static_cast<std::uint32_t>(command), false, &info) &&
               (info.state & platform::kMfsChecked) != 0;
    }

    TTestApp app;
    TTestMainFrame frame;
    TTestDocument document;
    TCreateContext context;
    std::vector<std::unique_ptr<TTestChild>> children;
};

TEST_F(MainFrame, CreationMakesTheStatusBarWithIndicatorsAndAsksTheApplication) {
    EXPECT_TRUE(frame.IsCreated());
    EXPECT_EQ(GetMainFrame(), &frame);
    EXPECT_EQ(platform::MainWindow(), frame.GetSafeHwnd());
    // Comparing the whole vector also checks the order and that each call was made exactly once.
    EXPECT_EQ(app.calls, (std::vector<std::string>{"AddFrameBars", "OnMainToolBarCreated"}));
    EXPECT_EQ(frame.GetMenuManager().Frame(), frame.GetSafeHwnd());
    EXPECT_EQ(THookMap::Lookup(frame.GetSafeHwnd()), &frame.GetMenuManager()); // hooked last

    TStatusBar& bar = frame.GetStatusBar();
    ASSERT_NE(bar.GetSafeHwnd(), nullptr);
    EXPECT_EQ(bar.GetSafeHwnd()->Id(), kStatusBarId);
    EXPECT_EQ(MainStatusBar(), &bar);
    ASSERT_EQ(bar.PaneCount(), 4);
    // The message pane comes first, with id 0, followed by the three lock-key indicators.
    const int ids[] = {0, kIndicatorCapsId, kIndicatorNumId, kIndicatorScrollId};
    for (int pane = 0; pane < 4; ++pane) {
        SCOPED_TRACE(pane);
        EXPECT_EQ(bar.GetPaneId(pane), ids[pane]);
    }
    EXPECT_EQ(bar.GetPaneText(0), "Ready");
    EXPECT_EQ(bar.GetPaneText(1), ""); // the lock keys cannot be read
    EXPECT_GT(bar.GetPaneRect(3).Width(), bar.GetPaneRect(1).Width()); // "SCRL" > "CAP"

    // The bar lies along the bottom, the MDI client fills the room above it.
    platform::Window* client = platform::MdiClient(frame.GetSafeHwnd());
    const platform::WindowRect barRect = bar.GetSafeHwnd()->ScreenRect();
    const platform::WindowRect clientRect = client->ScreenRect();
    EXPECT_EQ(clientRect.bottom, barRect.top);
    EXPECT_EQ(clientRect.left, barRect.left);
    EXPECT_EQ(clientRect.Width(), barRect.Width());
}

TEST(MainFrameCreation, AMissingToolbarResourceFailsTheFrameAndLeavesNoWindow) {
    // This test stands outside the fixture, so no other frame exists and the global lookups below
    // can only reflect the failed one. After the failure each of them must be null.
    TMainFrame frame;
    EXPECT_FALSE(frame.LoadFrame(999));
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_FALSE(frame.IsCreated());
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_EQ(MainStatusBar(), nullptr);
    EXPECT_EQ(MainFrameMenu(), nullptr);
}

// The design model marks pane 1, the CAP indicator: the mark makes it a plain pane with "*".
TEST_F(MainFrame, MarkOnPaneOneMakesTheCapsIndicatorAPlainPaneWithTheStar) {
    TStatusBar& bar = frame.GetStatusBar();
    bar.SetPaneMark(1, true);
    // Marking a second time must add nothing: the text is still a single star, and one unmark
    // below is enough to clear it.
    bar.SetPaneMark(1, true);
    EXPECT_EQ(bar.GetPaneText(1), "*");
    // The marked pane gives up its indicator id and answers 1 instead, while its neighbour keeps
    // its own id.
    EXPECT_EQ(bar.GetPaneId(1), 1);
    EXPECT_EQ(bar.GetPaneId(2), kIndicatorNumId);
    bar.SetPaneMark(1, false);
    EXPECT_EQ(bar.GetPaneText(1), "");
    EXPECT_EQ(bar.PaneCount(), 4);
}

// Distinct colours of a grab inside a rectangle of the frame's coordinates.
int ColoursIn(const platform::ProbeImage& image, const platform::WindowRect& r) {
    std::set<std::uint32_t> colours;
    // The rectangle is cut to the image, with right and bottom exclusive, so no pixel outside the
    // grab is read. An empty overlap gives 0 colours.
    for (int y = std::max(0, r.top); y < std::min(image.height, r.bottom); ++y) {
        for (int x = std::max(0, r.left); x < std::min(image.width, r.right); ++x) {
            colours.insert(image.Pixel(x, y));
        }
    }
    return static_cast<int>(colours.size());
}

TEST_F(MainFrame, GrabShowsTheMenuBarTheToolbarAndReady) {
    platform::Window* window = frame.GetSafeHwnd();
    const platform::WindowRect outer = window->ScreenRect();
    // Bars report screen coordinates, while the grab starts at the frame's top left corner.
    // Subtracting that corner puts a rectangle into image coordinates.
    const auto inFrame = [&outer](platform::WindowRect r) {
        return platform::WindowRect{r.left - outer.left, r.top - outer.top, r.right - outer.left,
                                    r.bottom - outer.top};
    };
    platform::ProcessPendingEvents();
    const platform::ProbeImage shown = platform::GrabFrame(window);
    ASSERT_GT(shown.width, 0);
    // The menu titles and the button pictures draw more than a plain strip.
    EXPECT_GT(ColoursIn(shown, {0, 0, shown.width, platform::MenuBarHeight()}), 2);
    const platform::WindowRect bar = inFrame(frame.GetMainToolBar().GetSafeHwnd()->ScreenRect());
    EXPECT_GT(ColoursIn(shown, bar), 3);
    // The message pane shows "Ready": without its text the pane is a plain face.
    const platform::WindowRect status = frame.GetStatusBar().GetSafeHwnd()->ScreenRect();
    const platform::WindowRect pane = frame.GetStatusBar().GetPaneRect(0);
    // The pane's rectangle is relative to the status bar, so the bar's screen position is added
    // before inFrame takes the frame's off.
    const platform::WindowRect shownPane =
        inFrame({status.left + pane.left, status.top + pane.top, status.left + pane.right,
                 status.top + pane.bottom});
    EXPECT_GT(ColoursIn(shown, shownPane), 1);
    frame.GetStatusBar().SetMessageText("");
    // Exactly one colour once the text is gone shows that the extra colours came from "Ready" and
    // not from a border or a neighbouring pane.
    EXPECT_EQ(ColoursIn(platform::GrabFrame(window), shownPane), 1);
}

TEST_F(MainFrame, MainToolBarIsBarOneDockedAtTheTopWithTipsAndTitledFile) {
    TControlBarList& list = frame.GetControlBarList();
    ASSERT_GE(list.Count(), 1);
    // Bars in the list count from 1, and the main toolbar is the first.
    EXPECT_EQ(list.GetBar(1), &frame.GetMainToolBar());
    platform::Window* bar = frame.GetMainToolBar().GetSafeHwnd();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->Id(), kMainToolBarId);
    EXPECT_EQ(bar->Text(), "File");
    EXPECT_EQ(list.GetBarTitle(1), "File");
    ASSERT_NE(platform::DockAreaOfBar(bar), nullptr);
    EXPECT_EQ(platform::DockAreaOfBar(bar)->Id(), platform::kDockTop);
    EXPECT_NE(frame.GetMainToolBar().GetBarStyle() & platform::kBarToolTips, 0u);
    EXPECT_TRUE(list.IsBarVisible(1));
    // Toolbar 128: nine entries, the frame menu got an image per command.
    EXPECT_EQ(frame.GetMainToolBar().ButtonCount(), 9);
    EXPECT_EQ(frame.GetMainToolBar().ResourceId(), 128);
    EXPECT_EQ(MainFrameMenu(), &frame.GetFrameMenu());
    // Images count from 0, so command 57600 has the first picture of the toolbar and 57609 the
    // seventh.
    EXPECT_EQ(frame.GetFrameMenu().GetCommandImage(57600), 0);
    EXPECT_EQ(frame.GetFrameMenu().GetCommandImage(57609), 6);
    EXPECT_GT(bar->ClientRect().Height(), 0);
    // The application saw the list with the main toolbar in it, then the toolbar itself.
    EXPECT_EQ(app.barList, &list);
    EXPECT_EQ(app.barsAtThatTime, 1);
    EXPECT_EQ(app.mainToolBar, &frame.GetMainToolBar());
}

TEST_F(MainFrame, ToolBarCommandHidesAndShowsItAtItsPlaceAndTheCheckFollows) {
    const platform::MenuHandle view = Popup(1);
    platform::Window* area = platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop);
    ASSERT_NE(area, nullptr);
    // The rows are noted before the toggling, so that the end of the test can tell whether the bar
    // came back to its old place.
    const auto rows = platform::DockAreaRows(area);
    // The toolbar starts out visible, so the first command hides it and the second shows it.
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmCommand, kMainToolBarId);
        platform::ProcessPendingEvents(); // the delayed layout
        // The check mark is brought up to date when the menu is about to open, so this message
        // must come before ItemChecked reads it.
        platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmInitMenuPopup, view, 0);
        EXPECT_EQ(frame.GetControlBarList().IsBarVisible(1), shown);
        EXPECT_EQ(ItemChecked(view, kMainToolBarId), shown);
    }
    EXPECT_EQ(platform::DockAreaRows(area), rows);
    EXPECT_EQ(platform::DockAreaOfBar(frame.GetMainToolBar().GetSafeHwnd()), area);
}

TEST_F(MainFrame, MenuAndAcceleratorsComeFromTheResourceId) {
    const platform::MenuHandle menu = frame.GetMenu();
    ASSERT_NE(menu, 0u);
    ASSERT_EQ(platform::MenuItemCount(menu), 3);
    const char* titles[] = {"&File", "&View", "&Help"};
    for (int i = 0; i < 3; ++i) {
        platform::MenuItemInfo info;
        info.mask = platform::kMiimType;
        ASSERT_TRUE(platform::GetMenuItemInfo(menu, static_cast<std::uint32_t>(i), true, &info));
        EXPECT_EQ(info.text, titles[i]);
    }
    // The frame must use the accelerator table with the same id, 128, that LoadFrame was given.
    EXPECT_EQ(platform::FrameAccelerators(frame.GetSafeHwnd()), platform::FindAccelerators(128));
    EXPECT_EQ(platform::ShownCaption(frame.GetSafeHwnd()), "Corvalind");
    // The menu bar and the top dock lie above the MDI client.
    const platform::WindowRect outer = frame.GetSafeHwnd()->ScreenRect();
    const platform::WindowRect top =
        platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop)->ScreenRect();
    // From top to bottom the order is menu bar, dock area, client. Each may start at the lower
    // edge of the one before it, but not above it.
    EXPECT_GE(top.top, outer.top + platform::MenuBarHeight());
    EXPECT_GE(platform::MdiClient(frame.GetSafeHwnd())->ScreenRect().top, top.bottom);

    const std::string png = ::testing::TempDir() + "main_frame.png";
    ASSERT_TRUE(frame.GetSafeHwnd()->Grab(png));
    int width = 0;
    int height = 0;
    ASSERT_TRUE(platform::ReadPngSize(png, &width, &height));
    // Reading the size back from the file shows that a real picture of the client width was
    // written, not just that Grab answered true.
    EXPECT_EQ(width, frame.GetSafeHwnd()->ClientRect().Width());
    std::remove(png.c_str());
}

TEST_F(MainFrame, StatusBarCommandHidesAndShowsItAndTheCheckFollows) {
    const platform::MenuHandle view = Popup(1);
    platform::Window* bar = frame.GetStatusBar().GetSafeHwnd();
    platform::Window* client = platform::MdiClient(frame.GetSafeHwnd());
    // The height with the bar shown is the reference for both steps and for the final check.
    const int shownHeight = client->ClientRect().Height();
    const struct { bool shown; } steps[] = {{false}, {true}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmCommand, kStatusBarId);
        platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmInitMenuPopup, view, 0);
        EXPECT_EQ(bar->IsShown(), step.shown);
        EXPECT_EQ(ItemChecked(view, kStatusBarId), step.shown);
        // The client is taller than the reference exactly when the bar is hidden, because it takes
        // over the bar's room.
        EXPECT_EQ(client->ClientRect().Height() > shownHeight, !step.shown);
    }
    // The comparison in the loop would let a smaller client pass, so the exact height is checked
    // once the bar is back.
    EXPECT_EQ(client->ClientRect().Height(), shownHeight);
}

TEST_F(MainFrame, FindCommandMenuAnswersTheSubMenuThatHoldsTheCommand) {
    const struct {
        const char* name;
        int command;
        platform::MenuHandle expected;
    } cases[] = {
        {"status bar in View", kStatusBarId, Popup(1)},
        {"About in Help", 57664, Popup(2)},
        {"Exit in File", 57665, Popup(0)},
        {"no menu has it", 12345, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The command goes in the last parameter and the result is the submenu's handle, or 0 when
        // no submenu holds the command.
        EXPECT_EQ(static_cast<platform::MenuHandle>(platform::SendMessageTo(
                      frame.GetSafeHwnd(), kWmFindCommandMenu, 0, c.command)),
                  c.expected);
    }
}

TEST_F(MainFrame, CloseBoxMinimisesAChildAndResizingLinesTheIconsUp) {
    TTestChild* plan = AddChild("Plan");
    TTestChild* profile = AddChild("Profile");
    ASSERT_NE(profile, nullptr);
    for (TTestChild* child : {plan, profile}) {
        // For a child the close box only minimises: the window has to survive and become an icon.
        ASSERT_TRUE(platform::PressCloseBox(child->GetSafeHwnd()));
        platform::ProcessPendingEvents();
        EXPECT_TRUE(platform::IsWindow(child->GetSafeHwnd()));
        EXPECT_TRUE(platform::IsMinimized(child->GetSafeHwnd()));
    }
    // Scatter the icons, then resize: the frame lines them up along the bottom again.
    platform::SetWindowPlacement(plan->GetSafeHwnd(), {platform::kSwShowMinimized, {}});
    frame.GetSafeHwnd()->Move({0, 0, 700, 480});
    platform::ProcessPendingEvents();
    // The client's bottom is read after the resize, since the icons must line up with the new
    // height.
    const int bottom = platform::MdiClient(frame.GetSafeHwnd())->ClientRect().bottom;
    const platform::WindowRect first = platform::ShownFrameRect(plan->GetSafeHwnd());
    const platform::WindowRect second = platform::ShownFrameRect(profile->GetSafeHwnd());
    EXPECT_EQ(first.bottom, bottom);
    EXPECT_EQ(second.bottom, bottom);
    EXPECT_EQ(first.left, 0);
    // The icons stand side by side in the order the children were made: Plan at the left edge, and
    // Profile starting where Plan ends.
    EXPECT_EQ(second.left, first.right);
    EXPECT_EQ(platform::ChildFrames(frame.GetSafeHwnd()).size(), 2u);
}

TEST_F(MainFrame, CommandPassesViewDocumentChildMainFrameAndApplication) {
    TTestChild* child = AddChild("Plan");
    ASSERT_NE(child, nullptr);
    // The route starts from the active child, so without this step the view, document and child
    // frame would not be asked.
    platform::ActivateChildFrame(child->GetSafeHwnd());
    // The cast succeeds only if the child built its view through the registered factory.
    auto* view = dynamic_cast<TTestView*>(child->GetActiveView());
    ASSERT_NE(view, nullptr);
    const std::vector<std::string> all = {"current window", "view",       "document",
                                          "child frame",    "main frame", "application"};
    TRecorder* recorders[] = {&view->recorder, &document.recorder, &child->recorder,
                              &frame.recorder, &app.target.recorder};
    // Each stage in turn takes the command: the route stops there.
    for (std::size_t taker = 0; taker <= 5; ++taker) {
        SCOPED_TRACE(taker);
        for (std::size_t i = 0; i < 5; ++i) {
            // Setting the others to 0 also undoes the claim from the round before.
            recorders[i]->takes = i == taker ? kTestCommand : 0;
        }
        Trail().clear();
        platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmCommand, kTestCommand);
        // The trail holds "current window" plus every stage up to the taker. Taker 0, the view,
        // gives 2 entries and taker 4, the application, gives 6. With taker 5 the sum is 7 and is
        // limited to the 6 that exist.
        const std::size_t reached = std::min<std::size_t>(taker + 2, all.size());
        EXPECT_EQ(Trail(), std::vector<std::string>(all.begin(), all.begin() + reached));
    }
}

TEST_F(MainFrame, PopupGreysUnhandledCommandsBelowTheSystemRange) {
    TTestChild* child = AddChild("Plan");
    ASSERT_NE(child, nullptr);
    platform::ActivateChildFrame(child->GetSafeHwnd());
    const platform::MenuHandle popup = platform::CreatePopupMenu();
    platform::InsertMenuText(popup, -1, "Nobody's", kTestCommand);
    // No stage claims this id either, but it lies in the system range and must stay enabled.
    platform::InsertMenuText(popup, -1, "System", 0xF020);
    platform::InsertMenuText(popup, -1, "New", 57600);               // the document's
    platform::InsertMenuText(popup, -1, "Status Bar", kStatusBarId); // the main frame's
    // The answer is queued first so that TrackPopupMenu can return without a user. Its 0 picks no
    // item, and the items are then read as they were shown.
    platform::QueueAnswer({"menu", 0, "", nullptr});
    platform::TrackPopupMenu(popup, 10, 10, frame.GetSafeHwnd(), true);
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_FALSE(shown[0].enabled);
    EXPECT_TRUE(shown[1].enabled);
    EXPECT_TRUE(shown[2].enabled);
    EXPECT_TRUE(shown[3].enabled);
    // The status bar is visible, so updating the popup must set its check as well as enable it.
    EXPECT_TRUE(shown[3].checked);
    platform::DestroyMenu(popup);
}

// At idle every toolbar button asks the route: New is enabled only while a child frame with
// its document is active.
TEST_F(MainFrame, IdleUpdatesTheToolbarButtonsThroughTheRoute) {
    const auto enabled = [this](int command) {
        TToolBar& bar = frame.GetMainToolBar();
        platform::ToolButton button;
        // CommandToPosition counts from 1 and GetButton from 0, hence the subtraction: the first
        // button has position 1 and index 0.
        EXPECT_TRUE(bar.GetButton(bar.CommandToPosition(command) - 1, &button));
        return (button.state & platform::kButtonEnabled) != 0;
    };
    // The button states change only in the idle passes, so they are run before each reading. With
    // no child there is no document to take New.
    platform::RunIdlePasses();
    EXPECT_FALSE(enabled(57600));
    TTestChild* child = AddChild("Plan");
    ASSERT_NE(child, nullptr);
    platform::ActivateChildFrame(child->GetSafeHwnd());
    platform::RunIdlePasses();
    // New is now handled by the document of the active child, through the fallback in
    // TTestDocument.
    EXPECT_TRUE(enabled(57600));
    EXPECT_FALSE(enabled(57609)); // nobody previews here
}

TEST_F(MainFrame, HoveringAToolbarButtonShowsItsPrompt) {
    TToolBar& bar = frame.GetMainToolBar();
    const platform::WindowRect first = bar.GetButtonRect(0);
    platform::Window* area = platform::FindDockArea(frame.GetSafeHwnd(), platform::kDockTop);
    // The mouse event goes to the dock area, so a point 4 units inside the first button is
    // converted from bar to screen and from there to area coordinates.
    const platform::WindowPoint at =
        area->ScreenToClient(bar.GetSafeHwnd()->ClientToScreen({first.left + 4, first.top + 4}));
    ASSERT_TRUE(platform::PostMouseEvent(area, platform::ProbeMouse::kMove,
                                         platform::ProbeButton::kLeft, at.x, at.y));
    platform::ProcessPendingEvents();
    EXPECT_EQ(GetStatusText(), "Create a new measurement data file");
}

TEST_F(MainFrame, CtrlNOfAcceleratorTable128ReachesTheDocumentsNew) {
    TTestChild* child = AddChild("Plan");
    ASSERT_NE(child, nullptr);
    platform::ActivateChildFrame(child->GetSafeHwnd());
    // A title is set first, because the only trace of New checked here is that the title becomes
    // empty.
    document.SetTitle("frigate.qvd");
    EXPECT_TRUE(platform::PressFrameKey(frame.GetSafeHwnd(), 'N', true, false, false));
    EXPECT_EQ(document.GetTitle(), "");
}

TEST_F(MainFrame, MenuSelectShowsThePromptAndTheClosedMenuReady) {
    platform::Window* window = frame.GetSafeHwnd();
    // A menu item is named by its command id and its menu, and the status bar shows that command's
    // prompt.
    platform::SendMessageTo(window, platform::kWmMenuSelect, platform::MakeWParam(kStatusBarId, 0),
                            static_cast<std::intptr_t>(Popup(1)));
    EXPECT_EQ(GetStatusText(), "Show or hide the status bar");
    // With the popup flag the number is a position in the menu bar, here 1 for View, and not a
    // command. A title has no prompt, so the text is emptied.
    platform::SendMessageTo(window, platform::kWmMenuSelect,
                            platform::MakeWParam(1, platform::kMfPopupFlag),
                            static_cast<std::intptr_t>(frame.GetMenu()));
    EXPECT_EQ(GetStatusText(), "");
    // The closed marker with no menu means that menu use has ended, which brings "Ready" back.
    platform::SendMessageTo(window, platform::kWmMenuSelect,
                            platform::MakeWParam(0, platform::kMenuSelectClosed), 0);
    EXPECT_EQ(GetStatusText(), "Ready");
}

TEST_F(MainFrame, SettingChangesLeaveTheFloatingPointStateReset) {
    for (unsigned message : {platform::kWmDevModeChange, platform::kWmWinIniChange}) {
        SCOPED_TRACE(message);
        std::feclearexcept(FE_ALL_EXCEPT);
        // The state is first moved away from its defaults, otherwise the checks below would pass
        // even if nothing were reset.
        std::fesetround(FE_TOWARDZERO);
        // Divide-by-zero and overflow unmasked (inexact and underflow would trap in ordinary
        // arithmetic on the way).
        _mm_setcsr(_mm_getcsr() & ~0x0600u);
        platform::ChangeDesktopSetting(message);
        // The register is read right after the change, before other code can alter it.
        const unsigned csr = _mm_getcsr();
        // 0x1F80 covers the six exception mask bits, so all of them must be set again, including
        // the two cleared above as 0x0600. The rounding field, 0x6000, must be 0, which is round
        // to nearest.
        EXPECT_EQ(csr & 0x1F80u, 0x1F80u);
        EXPECT_EQ(csr & 0x6000u, 0u);
        EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    }
    // The default environment is restored so that later tests do not run with the altered state if
    // the frame left any of it.
    std::fesetenv(FE_DFL_ENV);
}

TEST_F(MainFrame, SystemCommandResetsTheFloatingPointStateAndReachesTheCurrentWindow) {
    // Any mode other than the default will do here; it makes the reset visible.
    std::fesetround(FE_UPWARD);
    platform::SendMessageTo(frame.GetSafeHwnd(), platform::kWmSysCommand, platform::kScRestore);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    // The application gets the parameter unchanged and exactly once.
    EXPECT_EQ(app.sysCommands, (std::vector<std::uintptr_t>{platform::kScRestore}));
}

TEST_F(MainFrame, DroppedFilesAreOpenedOneByOne) {
    ASSERT_TRUE(platform::DropFiles(frame.GetSafeHwnd(), {"/data/a.tld", "/data/b.qvd"}));
    // Each path arrives in a call of its own, in the order dropped. The null returned for the
    // first does not stop the second.
    EXPECT_EQ(app.opened, (std::vector<std::string>{"/data/a.tld", "/data/b.qvd"}));
}

TEST_F(MainFrame, CloseAsksTheApplicationAndClosesOnlyWhenAllowed) {
    app.allowClose = false;
    ASSERT_TRUE(platform::PressCloseBox(frame.GetSafeHwnd()));
    // A refused close must leave the frame fully alive, so the same close box can be pressed again
    // once closing is allowed.
    EXPECT_TRUE(frame.IsCreated());
    app.allowClose = true;
    ASSERT_TRUE(platform::PressCloseBox(frame.GetSafeHwnd()));
    EXPECT_FALSE(frame.IsCreated());
    // Closing clears the frame's own handle and the global lookups, so nothing can still reach the
    // destroyed windows through them.
    EXPECT_EQ(frame.GetSafeHwnd(), nullptr);
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_EQ(MainStatusBar(), nullptr);
}

TEST_F(MainFrame, IdlePassesRunTheApplicationsIdleAndResetTheFloatingPointState) {
    std::fesetround(FE_DOWNWARD);
    // The application asks for more after pass 0 and stops after pass 1, so two passes run and
    // OnIdle sees the counts 0 and 1.
    EXPECT_EQ(platform::RunIdlePasses(), 2);
    EXPECT_EQ(app.idleCounts, (std::vector<int>{0, 1}));
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

} // namespace
