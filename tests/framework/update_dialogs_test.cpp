// Update dialogs: controls take their state from the dialog's update handlers; the modeless
// run disables its owner and gives it back, and pumps idle passes.
#include "framework/update_dialogs.h"

#include <gtest/gtest.h>

#include "platform/dialog.h"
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
    ASSERT_EQ(dialog.DoModal(), 1) << "returns at once with the dialog running";
    platform::Window* window = dialog.GetSafeHwnd();
    ASSERT_NE(window, nullptr);
    const platform::ControlView check = platform::ProbeControl(window, 302);
    EXPECT_EQ(check.check, 1);
    EXPECT_EQ(check.text, "Trim on");
    EXPECT_TRUE(check.enabled);
    EXPECT_FALSE(platform::ProbeControl(window, 301).enabled) << "no handler";
    EXPECT_TRUE(platform::ProbeControl(window, 1).enabled) << "the dialog's own command";
    EXPECT_TRUE(platform::ProbeControl(window, 2).enabled);
    EXPECT_TRUE(platform::ProbeControl(window, 303).enabled) << "not a command";
    EXPECT_FALSE(main->IsEnabled());

    const int updates = dialog.updates;
    EXPECT_TRUE(dialog.PumpMessages());
    EXPECT_GE(dialog.IdlePasses(), 2);
    EXPECT_EQ(dialog.updates, updates) << "only the first idle pass updates";

    dialog.CloseModeless();
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(main->IsEnabled());
    EXPECT_FALSE(dialog.PumpMessages()) << "no longer running";
}

TEST_F(UpdateDialogs, MissingTemplateRunsNothing) {
    TModelessUpdateDialog dialog(9999, nullptr, 1);
    EXPECT_EQ(dialog.DoModal(), 0);
    EXPECT_EQ(dialog.GetModalResult(), -1);
    EXPECT_TRUE(main->IsEnabled()) << "the owner is given back";
}

} // namespace
