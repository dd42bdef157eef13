// Update dialogs: controls take their state from the dialog's update handlers; the modeless
// run disables its owner and gives it back, and pumps idle passes.
#include "framework/update_dialogs.h"

#include <gtest/gtest.h>

#include "framework/menu.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/window_probe.h"
#include "tests/framework/framework_fixture.h"

namespace {

// Template 2406: static 303, check box 302 (with a handler that checks it and sets its text),
// push button 301 (no handler), OK and Cancel.
class TCheckingDialog : public TModelessUpdateDialog {
public:
    explicit TCheckingDialog(int pumpMode) : TModelessUpdateDialog(2406, nullptr, pumpMode) {}
    bool OnUpdateCommand(TCmdUI* ui) override {
        if (ui->Id() != 302) {
            return false;
        }
        // Only updates of control 302 are counted, which lets a test see whether an idle pass has
        // asked the handlers again.
        ++updates;
        ui->Enable(true);
        ui->SetCheck(1);
        ui->SetText("Trim on");
        return true;
    }
    int updates = 0;
};

using UpdateDialogs = MainWindowFixture;

TEST_F(UpdateDialogs, ControlsFollowTheHandlersAndButtonsWithoutOneAreDisabled) {
    TCheckingDialog dialog(1);
    // In this mode the window outlives the call, so the test has to end the run itself with
    // CloseModeless.
    ASSERT_EQ(dialog.DoModal(), 1) << "returns at once with the dialog running";
    platform::Window* window = dialog.GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    // No messages have been pumped yet, so the handler's state must already be in the controls
    // when DoModal returns.
    const platform::ControlView check = platform::ProbeControl(window, 302);
    EXPECT_EQ(check.check, 1);
    EXPECT_EQ(check.text, "Trim on");
    EXPECT_TRUE(check.enabled);
    EXPECT_FALSE(platform::ProbeControl(window, 301).enabled) << "no handler";
    EXPECT_TRUE(platform::ProbeControl(window, 1).enabled) << "the dialog's own command";
    EXPECT_TRUE(platform::ProbeControl(window, 2).enabled);
    EXPECT_TRUE(platform::ProbeControl(window, 303).enabled) << "not a command";
    EXPECT_FALSE(main->IsEnabled());

    // The count is kept from before the pumping: at least two idle passes go by, and none after
    // the first may ask the handler again.
    const int updates = dialog.updates;
    EXPECT_TRUE(dialog.PumpMessages());
    EXPECT_GE(dialog.IdlePasses(), 2);
    EXPECT_EQ(dialog.updates, updates) << "only the first idle pass updates";

    // Closing takes away the window and enables the main window, which was disabled for as long as
    // the dialog ran.
    dialog.CloseModeless();
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_FALSE(dialog.PumpMessages()) << "no longer running";
}

TEST_F(UpdateDialogs, PopupsOfTheDialogFollowItsHandlers) {
    TCheckingDialog dialog(1);
    ASSERT_EQ(dialog.DoModal(), 1);
    TMenu popup;
    popup.AttachMenu(platform::CreatePopupMenu(), true);
    popup.AppendItem("&Trim", 302);
    popup.AppendItem("&Press", 301);
    popup.AppendItem("&Close", 0xF060);
    TMenuItemSpecArray first301;
    first301.SetSize(1);
    // The array counts from 1, so At(1) is its first and only entry.
    first301.At(1).command = 301;
    popup.AppendSubmenuFromSpecs("&More", first301);
    // The second submenu differs only in its first command: 302 has a handler and 301 has none, so
    // the two parent entries can be compared.
    TMenuItemSpecArray first302 = first301;
    first302.At(1).command = 302;
    popup.AppendSubmenuFromSpecs("&Sub", first302);

    // Tracking a popup waits for a choice, so the answer must be queued beforehand.
    platform::QueueAnswer({"menu", 0, "", nullptr});
    platform::TrackPopupMenu(popup.GetSafeHmenu(), 0, 0, dialog.GetSafeHwnd(), false);
    // The items are read as they were when the popup was shown, after the dialog's handlers had
    // set their state. They count from 0.
    const std::vector<platform::ShownMenuItem> shown = platform::LastTrackedPopup();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_TRUE(shown[0].checked);
    EXPECT_EQ(shown[0].text, "Trim on");
    EXPECT_FALSE(shown[1].enabled) << "no handler";
    EXPECT_TRUE(shown[2].enabled) << "a system command";
    EXPECT_TRUE(shown[3].enabled) << "a submenu entry is never greyed for want of a handler";
    // the entry follows its submenu's first command in its enabled state only
    EXPECT_TRUE(shown[4].enabled);
    EXPECT_EQ(shown[4].text, "Sub") << "its own title stays";
    EXPECT_FALSE(shown[4].checked) << "and it takes no check mark";

    TMenu system;
    system.AttachMenu(platform::CreatePopupMenu(), true);
    system.AppendItem("&Press", 301);
    // The 1 in the high word marks the popup as the system menu. Command 301 has no handler and is
    // greyed in the popup above, so its staying enabled shows that the update was skipped.
    platform::SendMessageTo(dialog.GetSafeHwnd(), platform::kWmInitMenuPopup, system.GetSafeHmenu(),
                            platform::MakeLParam(0, 1));
    EXPECT_TRUE(system.IsItemEnabled(1)) << "the system menu is left alone";
    dialog.CloseModeless();
}

TEST_F(UpdateDialogs, MissingTemplateRunsNothing) {
    TModelessUpdateDialog dialog(9999, nullptr, 1);
    // A failed start answers 0 where a running dialog answers 1, and the modal result is then -1.
    // There is no window, so CloseModeless is not called.
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetModalResult(), -1);
    EXPECT_TRUE(main->IsEnabled()) << "the owner is given back";
}

} // namespace
