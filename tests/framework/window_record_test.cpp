// The window record: placement conversions, placement and tool-tip settings in the window's
// section of the settings store, and the record's empty-key rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "foundation/registry.h"
#include "framework/control_bar_list.h"
#include "framework/tool_bar.h"
#include "platform/answers.h"
#include "platform/menu.h"
#include "platform/settings.h"
#include "platform/toolbar.h"
#include "view_host.h"

namespace {

constexpr const char* kSection = "Settings\\Test Window";
const IntRect kSaved{30, 40, 330, 240};
const platform::WindowRect kFirst{10, 10, 210, 160}; // where AddView puts a frame

TEST(TWindowPlacement, ShowCommandsConvertBothWays) {
    struct Case {
        int showCommand;
        int state;
        int back; // the show command the state gives
    };
    const Case cases[] = {{0, 2, 9}, {1, 2, 9}, {2, 0, 6}, {3, 1, 3},
                          {5, 2, 9}, {6, 0, 6}, {7, 0, 6}, {9, 2, 9}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showCommand);
        const TWindowPlacement placement = TWindowPlacement::FromShowCommand(c.showCommand, kSaved);
        EXPECT_EQ(placement.state, c.state);
        EXPECT_EQ(placement.normal.right, kSaved.right);
        EXPECT_EQ(placement.ShowCommand(), c.back);
    }
}

class WindowRecordSettings : public ViewHostFixture {
protected:
    void SetUp() override {
        ViewHostFixture::SetUp();
        TRegistry::DeleteTree("Settings");
        platform::DeleteSetting("", "ToolTips");
    }
};

TEST_F(WindowRecordSettings, LoadPlacementAppliesStates2And3And5Only) {
    struct Case {
        const char* name;
        std::optional<int> state;
        bool writeSize;
        bool loaded;
        int showCommand; // the frame's afterwards (1: shown normal, as it was)
    };
    const Case cases[] = {
        {"minimised", 2, true, true, 2},
        {"maximised", 3, true, true, 3},
        {"normal", 5, true, true, 1},
        {"state 4", 4, true, false, 1},
        {"no state", std::nullopt, true, false, 1},
        {"no size", 3, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRegistry::DeleteTree("Settings");
        const TRegistry section(kSection);
        if (c.state) {
            section.PutInt("Window State", static_cast<std::int16_t>(*c.state));
        }
        if (c.writeSize) {
            section.PutRect("Window Size", kSaved);
        }
        TLogView* view = AddView(1, kSection);
        TChildFrame* frame = FrameOf(view);
        EXPECT_EQ(view->LoadPlacement(true), c.loaded);
        const platform::WindowPlacement placement = PlacementOf(frame);
        EXPECT_EQ(placement.showCommand, c.showCommand);
        EXPECT_EQ(placement.normal, (c.loaded ? platform::WindowRect{30, 40, 330, 240} : kFirst));
    }
}

TEST_F(WindowRecordSettings, SizeOfAnotherLengthIsNoPlacement) {
    const TRegistry section(kSection);
    section.PutInt("Window State", 5);
    const std::uint8_t eight[8] = {};
    section.PutBinary("Window Size", eight, 8);
    TLogView* view = AddView(1, kSection);
    EXPECT_FALSE(view->LoadPlacement(true));
    EXPECT_EQ(PlacementOf(FrameOf(view)).normal, kFirst);
}

TEST_F(WindowRecordSettings, LoadPlacementWithoutRestoreOnlySizesTheFrame) {
    const TRegistry section(kSection);
    section.PutInt("Window State", 3);
    section.PutRect("Window Size", kSaved);
    TLogView* view = AddView(1, kSection);
    EXPECT_FALSE(view->LoadPlacement(false));
    const platform::WindowPlacement placement = PlacementOf(FrameOf(view));
    EXPECT_EQ(placement.showCommand, 1);
    EXPECT_EQ(placement.normal, (platform::WindowRect{10, 10, 400, 300}));
}

TEST_F(WindowRecordSettings, DestroyingSavesTheStateAndTheNormalRectangle) {
    struct Case {
        const char* name;
        int showCommand;
        int saved;
    };
    const Case cases[] = {{"maximised", 3, 3}, {"minimised", 6, 2}, {"normal", 1, 5}};
    AddView(2); // a frame left beside the ones destroyed
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TLogView* view = AddView(1, kSection);
        TChildFrame* frame = FrameOf(view);
        Place(frame, c.showCommand, kSaved);
        platform::ProcessWindowEvents();
        view->EnableToolTips();
        view->log.clear();
        platform::DestroyWindow(frame->GetSafeHwnd()); // the view's window goes with it
        EXPECT_EQ(view->log, (std::vector<std::string>{"save settings"}));
        const TRegistry section(kSection);
        EXPECT_EQ(section.GetInt("Window State", -1), c.saved);
        IntRect rect;
        ASSERT_EQ(section.GetRectRaw("Window Size", &rect), 1);
        EXPECT_EQ(rect.left, kSaved.left);
        EXPECT_EQ(rect.right, kSaved.right);
        EXPECT_EQ(section.GetInt("ToolTips", -1), 1);
    }
}

TEST_F(WindowRecordSettings, OpenReadsTheToolTipSwitchAndTheWindowsSettings) {
    TLogView* absent = AddView(1, kSection, false);
    absent->OnInitialUpdate();
    EXPECT_EQ(absent->log, (std::vector<std::string>{"setup", "load settings"}));
    EXPECT_TRUE(absent->ToolTipsEnabled()); // no value: on
    EXPECT_TRUE(absent->Opened());

    TRegistry(kSection).PutInt("ToolTips", 0);
    TLogView* off = AddView(2, kSection);
    EXPECT_FALSE(off->ToolTipsEnabled());
    EXPECT_EQ(off->GetToolTip(), nullptr);
}

TEST_F(WindowRecordSettings, AnEmptyKeyReadsAndWritesNothing) {
    platform::WriteSetting("", "Window State", {platform::SettingKind::kDword, 3, "", {}});
    const TRegistry root("");
    root.PutRect("Window Size", kSaved);
    TLogView* view = AddView(1, "", false);
    view->OnInitialUpdate();
    EXPECT_EQ(view->log, (std::vector<std::string>{"setup"}));
    EXPECT_FALSE(view->ToolTipsEnabled());
    EXPECT_FALSE(view->LoadPlacement(true));
    EXPECT_EQ(PlacementOf(FrameOf(view)).normal, kFirst);
    EXPECT_TRUE(view->SavePlacement());
    EXPECT_FALSE(platform::ReadSetting("", "ToolTips").has_value());
    EXPECT_EQ(root.GetInt("Window State", -1), 3);
    platform::DeleteSetting("", "Window State");
    platform::DeleteSetting("", "Window Size");
}

TEST_F(WindowRecordSettings, FrameOperationsReachTheHoldingFrame) {
    TLogView* view = AddView(1, kSection);
    TChildFrame* frame = FrameOf(view);
    EXPECT_EQ(view->GetFrame(), frame);
    EXPECT_EQ(frame->GetWindowRecord(), view); // Open told the frame
    EXPECT_TRUE(view->FrameCreated());
    EXPECT_EQ(view->GetFrameDocument(), nullptr);
    TFile* document = nullptr;
    frame->SetDocumentFileRef(&document);
    EXPECT_EQ(view->GetFrameDocument(), &document);
    view->SetTitle("Plan");
    std::string title;
    view->GetTitle(&title);
    EXPECT_EQ(title, "Plan");
    view->Maximize();
    EXPECT_TRUE(view->IsMaximized());
    view->Minimize();
    EXPECT_TRUE(view->IsMinimized());
    view->Restore();
    EXPECT_FALSE(view->IsMinimized() || view->IsMaximized());
    TLogView* other = AddView(2);
    other->OnActivateView(true);
    EXPECT_FALSE(view->IsActiveWindow());
    view->OnActivateView(true);
    EXPECT_EQ(WindowList().CurrentId(), 1);
    EXPECT_TRUE(view->IsActiveWindow());
    EXPECT_EQ(platform::ActiveChildFrame(main), frame->GetSafeHwnd());

    platform::ModalAnswer dismiss;
    dismiss.kind = "menu";
    platform::QueueAnswer(dismiss);
    view->ShowPopupMenu(1521, 5, 5, 0); // the grid's column menu: its first popup
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front().text, "Copy");
}

// A view that tells which bar list SetupBars got.
class TBarsView : public TLogView {
public:
    bool SetupBars(TControlBarList* list) override {
        given = list;
        return true;
    }
    TControlBarList* given = nullptr;
};

TEST_F(WindowRecordSettings, TheFramesBarsAreSetUpAndTheirDockingStateSavedOnDestruction) {
    TBarsView view;
    view.SetKey(kSection);
    app.pending = &view;
    TToolBar bar; // outlives the frame's bar list
    TChildFrame frame;
    const TCreateContext context{"TBarsView", nullptr};
    ASSERT_TRUE(frame.LoadFrame(main, platform::kWsVisible, "Bars", &context, {10, 10, 300, 200}));
    app.pending = nullptr;
    int index = 0;
    frame.GetControlBarList().AddToolBar(&bar, &index, 0,
                                         platform::kWsChild | platform::kWsVisible);
    view.OnInitialUpdate();
    EXPECT_EQ(view.given, &frame.GetControlBarList());
    platform::DockState state;
    EXPECT_FALSE(platform::ReadDockState(kSection, &state));
    platform::DestroyWindow(frame.GetSafeHwnd());
    EXPECT_TRUE(platform::ReadDockState(kSection, &state));
}

} // namespace
