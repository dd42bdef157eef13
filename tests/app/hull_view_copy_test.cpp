// Edit > Copy in the hull view of the program started on samples/wigley.tld: the command sent
// as the menu sends it and Ctrl+C, the Customize Scales dialog answered with "1:50", the
// profile and the body plan on the clipboard at that scale; without a design the command
// opens nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "document/ondrel_app.h"
#include "framework/main_frame.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/frame_probe.h"
#include "platform/picture.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/program_session.h"
#include "tests/support/dialog_answers.h"
#include "views/hull_view.h"

namespace {

constexpr int kCommandCopy = 57634;
constexpr int kScalesDialog = 3100;
constexpr int kScaleList = 3104;
constexpr int kOneToFifty = 8; // list position among the default scales

void Command(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

int Points(double metres, double ratio) {
    return static_cast<int>(std::lround(metres * ratio * 72.0 / 0.0254));
}

TEST(HullViewCopy, CopyPutsTheProfileOnTheClipboardAtTheChosenScale) {
    platform::DeleteSettingsKey("");
    const std::string sample = testing::TempDir() + "hull_view_copy_wigley.tld";
    std::filesystem::copy_file(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld", sample,
                               std::filesystem::copy_options::overwrite_existing);
    RunProgramSession({sample}, [] {
        ASSERT_NE(FindHullView(), nullptr);
        Command(kCommandMenuProfile);
        ASSERT_EQ(platform::SetClipboardText("before"), 0);
        QueueDialogAnswer(
            kScalesDialog,
            [](platform::Window* w) {
                ASSERT_TRUE(platform::ClickListItem(w, kScaleList, kOneToFifty));
            },
            platform::kIdOk);
        Command(kCommandCopy);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::Picture picture;
        ASSERT_TRUE(platform::GetClipboardPicture(&picture));
        EXPECT_EQ(picture.Bounds().right, Points(100.0, 1.0 / 50.0) + 2);
        EXPECT_EQ(picture.Bounds().top, -Points(6.25, 1.0 / 50.0) - 2);

        // Ctrl+C in the body plan, at the scale chosen before
        Command(kCommandMenuBodyPlan);
        QueueDialogAnswer(kScalesDialog, [](platform::Window*) {}, platform::kIdOk);
        ASSERT_TRUE(platform::PressFrameKey(GetMainFrame()->GetSafeHwnd(), 'C', true, false,
                                            false));
        platform::ProcessPendingEvents();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        ASSERT_TRUE(platform::GetClipboardPicture(&picture));
        EXPECT_EQ(picture.Bounds().left, -Points(5.0, 1.0 / 50.0) - 2);
        EXPECT_EQ(picture.Bounds().right, Points(5.0, 1.0 / 50.0) + 2);
    });
    std::filesystem::remove(sample);
}

TEST(HullViewCopy, WithoutADesignCopyOpensNoDialog) {
    platform::DeleteSettingsKey("");
    RunProgramSession({}, [] {
        ASSERT_EQ(platform::SetClipboardText("before"), 0);
        Command(kCommandCopy); // a dialog opened here would fail the test
        std::string text;
        EXPECT_TRUE(platform::GetClipboardText(&text));
        EXPECT_EQ(text, "before");
    });
}

} // namespace
