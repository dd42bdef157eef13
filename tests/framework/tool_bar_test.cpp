// The frames' toolbars: loading a toolbar resource with its images for the main frame's menu,
// the buttons' states taken through the main window, and the toolbar with combo boxes.
#include "framework/tool_bar.h"

#include <gtest/gtest.h>

#include "framework/combo_tool_bar.h"
#include "framework/frame_menu.h"
#include "platform/window_probe.h"
#include "tests/framework/bar_frame.h"

namespace {

// The test host stands in for the main frame: the main window, with the main frame's menu.
class TMainHost : public TBarTestFrame, public TCmdTarget {
public:
    // The host registers itself as the main window, which is how commands that a child frame's own
    // target does not handle reach the two overrides below.
    TMainHost() {
        platform::SetMainWindow(GetSafeHwnd());
        SetMainFrameMenu(&menu);
    }
    // The registered menu is a member of this host, so the registration is withdrawn before the
    // member is destroyed.
    ~TMainHost() override { SetMainFrameMenu(nullptr); }
    // Returning true means the state has been set here. For other ids the answer is false, and
    // HandlesCommand decides whether the button is enabled: 57600 has a handler there, 57601 has
    // none in either place.
    bool OnUpdateCommand(TCmdUI* ui) override {
        if (ui->Id() == 57603) {
            ui->SetCheck(1);
            return true;
        }
        return false;
    }
    bool HandlesCommand(int id) override { return id == 57600; }
    TFrameMenu menu;
};

// Separators are reported as 0 whatever command they carry, so one comparison of vectors checks
// the order, the commands and the gaps together.
std::vector<int> Commands(const TToolBar& bar) {
    std::vector<int> commands;
    for (int i = 0; i < bar.ButtonCount(); ++i) {
        platform::ToolButton b;
        bar.GetButton(i, &b);
        commands.push_back((b.style & platform::kButtonSeparator) ? 0 : b.command);
    }
    return commands;
}

TEST(TToolBar, LoadsAResourceAndGivesItsImagesToTheMainFrameMenu) {
    TMainHost host;
    TToolBar* bar = host.AddBar("File", {});
    ASSERT_TRUE(bar->LoadToolBar(128));
    EXPECT_EQ(bar->ResourceId(), 128);
    EXPECT_EQ(Commands(*bar),
              (std::vector<int>{57600, 57601, 57603, 0, 57635, 57634, 57637, 0, 57609}));
    platform::ToolButton paste;
    ASSERT_TRUE(bar->GetButton(6, &paste));
    // Button 6 has one separator before it, at index 3, so its image is 6 - 1 = 5. By the same
    // count 57609, at index 8 behind two separators, has image 6.
    EXPECT_EQ(paste.image, 5) << "images follow the buttons, separators take none";
    EXPECT_EQ(host.menu.GetCommandImage(57601), 1);
    EXPECT_EQ(host.menu.GetCommandImage(57609), 6);
    // Positions count from 1 and include separators, while GetButton counts from 0: 57635 is at
    // index 4 and so at position 5. A result of 0 means the command is not on the bar.
    EXPECT_EQ(bar->CommandToPosition(57635), 5);
    EXPECT_EQ(bar->CommandToPosition(1), 0);
    int index = 0;
    EXPECT_TRUE(host.list.FindBarById(128, &index));
    EXPECT_EQ(index, 1);

    TToolBar* pan = host.AddBar("Pan", {});
    ASSERT_TRUE(pan->LoadToolBar(140));
    // The parentheses make this five copies of 32777, not a list of two numbers; one command may
    // stand on several buttons.
    EXPECT_EQ(Commands(*pan), std::vector<int>(5, 32777));
    EXPECT_EQ(host.list.GetBarById(140), pan);

    // A failed load must leave the bar as it was, so the earlier id and its five buttons are
    // checked again.
    EXPECT_FALSE(pan->LoadToolBar(4711)) << "no such resource";
    EXPECT_EQ(pan->ResourceId(), 140);
    EXPECT_EQ(pan->ButtonCount(), 5);
    EXPECT_FALSE(host.list.FindBarById(4711, &index));
    // The failed search resets the index, which still held 1 from the search above.
    EXPECT_EQ(index, 0);
}

TEST(TToolBar, ButtonStatesComeThroughTheMainWindow) {
    TMainHost host;
    TBarTestFrame child(false);
    TToolBar* bar = child.AddBar("File", {});
    ASSERT_TRUE(bar->LoadToolBar(128));
    TCmdTarget nothing; // the child's own target handles nothing
    // The target passed in answers for nothing, so the states read below can come only from the
    // main window that TMainHost registered.
    bar->OnUpdateCmdUI(&nothing, true);
    platform::ToolButton b;
    ASSERT_TRUE(bar->GetButton(0, &b));
    EXPECT_NE(b.state & platform::kButtonEnabled, 0) << "57600: the main window handles it";
    ASSERT_TRUE(bar->GetButton(1, &b));
    EXPECT_EQ(b.state & platform::kButtonEnabled, 0) << "57601: no handler anywhere";
    ASSERT_TRUE(bar->GetButton(2, &b));
    EXPECT_NE(b.state & platform::kButtonChecked, 0) << "57603: checked by the main window";
}

// A combo box that fills itself from its own list.
class TTestCombo : public TToolBarCombo {
public:
    // The list is emptied first because a refresh may hand over one that is already filled. Its
    // positions count from 1, so inserting at Count() + 1 appends.
    bool FillList(StringArray* list, int* selection) override {
        list->SetCount(0);
        for (const std::string& t : wanted) {
            list->InsertAt(list->Count() + 1, t);
        }
        // A negative value leaves the caller's selection untouched, which lets a test play a list
        // that has no opinion about it.
        if (select >= 0) {
            *selection = select;
        }
        return true;
    }
    void SelectionChanged(int index) override { told.push_back(index); }
    std::vector<std::string> wanted{"Body plan", "Profile", "Plan"};
    int select = 2;
    std::vector<int> told;
};

TEST(TComboToolBar, TheComboTakesItsDropWidthPlus10AndKeepsItsSelection) {
    TBarTestFrame frame;
    TComboToolBar bar;
    int index = 0;
    ASSERT_TRUE(frame.list.AddToolBar(&bar, &index, 0, 0x50002800u));
    for (const int command : {32776, 32778, 32777}) {
        platform::ToolButton button;
        button.command = command;
        // The bar holds at most two buttons at this moment, so index 9 lies past its end and the
        // button is appended.
        platform::InsertToolBarButton(bar.GetSafeHwnd(), 9, button);
    }
    bar.SizeComboList();
    TTestCombo combo;
    // The combo goes to position 2, counted from 1, which is index 1 for GetButton below. The
    // width is passed as -120 and comes out as 120.
    ASSERT_TRUE(bar.AddCombo(&combo, 2, 700, -120, true));
    EXPECT_EQ(combo.Width(), 120);
    bar.RefreshCombo(2);
    bar.PositionCombo(2);
    platform::ToolButton place;
    ASSERT_TRUE(bar.GetButton(1, &place));
    EXPECT_NE(place.style & platform::kButtonSeparator, 0);
    EXPECT_EQ(place.command, 700);
    // A separator has no picture; its image field holds its width instead, here the combo's 120
    // plus 10.
    EXPECT_EQ(place.image, 130);
    const platform::WindowRect r = platform::ToolBarItemRect(bar.GetSafeHwnd(), 1);
    EXPECT_EQ(r.Width(), 130);
    // The combo starts at the left edge of its separator, so the extra 10 pixels lie to its right.
    EXPECT_EQ(platform::ProbeControl(bar.GetSafeHwnd(), 700).rect.left, r.left);
    EXPECT_EQ(bar.GetComboForCommand(700), &combo);
    EXPECT_EQ(bar.GetComboForCommand(32776), nullptr);

    EXPECT_EQ(combo.SelectedItem(), 2);
    ASSERT_TRUE(platform::ClickListItem(bar.GetSafeHwnd(), 700, 2)); // the user picks "Plan"
    platform::ProcessPendingEvents();
    EXPECT_EQ(combo.CurrentIndex(), 3);
    // The click counts from 0 and the combo from 1, so item 2 is reported as 3. The single entry
    // also shows that the earlier filling and refreshing told nobody.
    EXPECT_EQ(combo.told, std::vector<int>{3});
    combo.select = -1; // the list answers no selection of its own
    bar.RefreshCombos(true);
    EXPECT_EQ(combo.SelectedItem(), 3) << "the same texts: the selection stays";
    EXPECT_EQ(platform::ProbeListControl(bar.GetSafeHwnd(), 700).items.size(), 3u);

    combo.wanted = {"Perspective", "Plan"};
    // "Plan" moves from place 3 to place 2. The old selection of 3 would lie past the end of the
    // new list, so the list names its own.
    combo.select = 2;
    bar.RefreshCombo(2);
    EXPECT_EQ(platform::ProbeListControl(bar.GetSafeHwnd(), 700).items,
              (std::vector<std::string>{"Perspective", "Plan"}));
    EXPECT_EQ(combo.SelectedItem(), 2) << "new texts: the selection counts as none before";
    EXPECT_EQ(combo.CurrentIndex(), 2);

    struct Key {
        const char* name;
        int code;
        bool told;
    };
    for (const Key k :
         {Key{"Enter", 0x0D, true}, Key{"Escape", 0x1B, true}, Key{"A", 'A', false}}) {
        SCOPED_TRACE(k.name);
        // Clearing the list for each key keeps the command sent for Enter from being counted for
        // Escape or A.
        frame.commands.clear();
        platform::SendMessageTo(combo.GetSafeHwnd(), platform::kWmKeyDown,
                                static_cast<std::uintptr_t>(k.code));
        // Both sides are truth values: the owner must have received exactly one 700 for Enter and
        // Escape, and must not have for A.
        EXPECT_EQ(frame.commands == std::vector<int>{700}, k.told) << "the bar's owner is told";
    }
}

} // namespace
