// The set-up dialogs' templates: every control a person can use lies inside its dialog (the
// disabled choices and the read-only depth are hidden).
#include <gtest/gtest.h>

#include "platform/list_control.h"
#include "tests/document/dialog_fixture.h"

namespace {

using DialogTemplatesTest = DialogFixture;

TEST_F(DialogTemplatesTest, UsableControlsLieInsideTheDialog) {
    for (int id : {182, 188, 189, 191, 192, 200, 201, 203, 204, 205, 206}) {
        SCOPED_TRACE(id);
        int usable = 0;
        QueueDialogAnswer(
            id,
            [&](platform::Window* w) {
                const platform::WindowRect client = w->ClientRect();
                for (platform::Window* control : w->Children()) {
                    const platform::ControlView view = platform::ProbeControl(w, control->Id());
                    const bool usableControl = control->ClassName() != "Static" && view.visible &&
                                               view.enabled && !view.readOnly;
                    if (!usableControl) {
                        continue;
                    }
                    ++usable;
                    EXPECT_GE(view.rect.left, client.left) << control->Id();
                    EXPECT_GE(view.rect.top, client.top) << control->Id();
                    EXPECT_LE(view.rect.right, client.right) << control->Id();
                    // a combo box's template height holds its dropped list
                    const int bottom = platform::IsComboBox(control)
                                           ? view.rect.top + platform::ComboFieldHeight(control)
                                           : view.rect.bottom;
                    EXPECT_LE(bottom, client.bottom) << control->Id();
                }
            },
            platform::kIdCancel);
        EXPECT_EQ(platform::RunModalDialog(id, nullptr, nullptr), platform::kIdCancel);
        EXPECT_GE(usable, 3); // OK, Cancel and a field at least
    }
}

} // namespace
