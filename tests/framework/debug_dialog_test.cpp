// The debug dialog: the chosen action comes back, and a message over 250 characters fails OK.
#include "framework/debug_dialog.h"

#include <gtest/gtest.h>

#include <string>

#include "framework_fixture.h"
#include "platform/message_box.h"

namespace {

using DebugDialogTest = MainWindowFixture;

TEST_F(DebugDialogTest, TheChosenActionComesBackOnOk) {
    TDebugDialog dialog("Surface 3 has no net", 0, nullptr);
    std::string shown;
    QueueDialogAnswer(
        1437,
        [&](platform::Window* w) {
            shown = platform::ProbeControl(w, 1440).text;
            EXPECT_EQ(platform::ProbeControl(w, 1441).check, 1);
            platform::ClickControl(w, 1443);
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(shown, "Surface 3 has no net");
    EXPECT_EQ(dialog.action, 2);
}

TEST_F(DebugDialogTest, AMessageOverTwoHundredAndFiftyCharactersFailsOk) {
    for (const std::size_t length : {250u, 251u}) {
        SCOPED_TRACE(length);
        TRecordingOk<TDebugDialog> dialog(std::string(length, 'x'), 0, nullptr);
        QueueDialogAnswer(
            1437, [](platform::Window*) {}, platform::kIdOk);
        const bool refused = length > 250;
        if (refused) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
            QueueDialogAnswer(
                1437, [](platform::Window*) {}, platform::kIdCancel);
        }
        EXPECT_EQ(dialog.DoModal(), refused ? platform::kIdCancel : platform::kIdOk);
        EXPECT_EQ(dialog.messageOnOk == "Enter no more than 250 characters.", refused);
    }
}

} // namespace
