// The Welcome dialog: its caption and texts from the product's name and version, the start
// choice by default, OK and Cancel, the help choice reaching the application, and the
// once-per-user rule over "ShowWelcome".
#include "framework/welcome_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/registry.h"
#include "framework/frame_app.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window.h"
#include "tests/support/dialog_answers.h"

namespace {

// Runs the Welcome dialog against queued answers and checks its texts, its choices and what it
// returns. An answer has to be queued before the dialog runs; it inspects or changes the open
// window, and the dialog then ends with the code queued beside it. The application object is
// installed for each test and records help commands instead of showing help. The stored settings
// are deleted before and after each test, so the once-per-user flag starts out absent.
class THelpApp final : public TFrameApp {
public:
    void ShowHelp(unsigned command) override { commands.push_back(command); }
    std::vector<unsigned> commands;
};

class WelcomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetFrameApp(&app);
        TRegistry::DeleteTree("Welcome Test");
    }
    void TearDown() override {
        SetFrameApp(nullptr);
        // Drops answers that a failed test left in the queue, so that they cannot serve the next
        // test's dialog.
        platform::ClearAnswers();
        TRegistry::DeleteTree("Welcome Test");
    }
    THelpApp app;
};

bool Checked(platform::Window* dialog, int id) {
    return platform::CheckStateOf(platform::DialogItem(dialog, id)) == platform::kChecked;
}

TEST_F(WelcomeTest, NamesTheProductAndStartsWithTheThirdChoice) {
    QueueDialogAnswer(
        1711,
        [](platform::Window* w) {
            EXPECT_EQ(w->Text(), "Welcome to Corvalind");
            EXPECT_EQ(platform::DialogItem(w, 1001)->Text(),
                      "Welcome to Corvalind Version 1.02. The following resources are available "
                      "to assist you:");
            EXPECT_EQ(platform::DialogItem(w, 1009)->Text(), "Corvalind on-line help");
            EXPECT_EQ(platform::DialogItem(w, 1011)->Text(), "Start using Corvalind");
            EXPECT_FALSE(Checked(w, 1009));
            EXPECT_TRUE(Checked(w, 1011));
        },
        platform::kIdOk);
    EXPECT_TRUE(RunWelcome());
    EXPECT_TRUE(app.commands.empty()); // the start choice does nothing more
    QueueDialogAnswer(
        1711, [](platform::Window*) {}, platform::kIdCancel);
    // Cancel is reported as false, OK as true.
    EXPECT_FALSE(RunWelcome());
}

TEST_F(WelcomeTest, TheHelpChoiceOpensTheHelpFinder) {
    QueueDialogAnswer(
        1711,
        [](platform::Window* w) {
            platform::SetCheckState(platform::DialogItem(w, 1009), platform::kChecked);
            // The start choice is checked by default and is cleared by hand, or two choices would
            // be on at once.
            platform::SetCheckState(platform::DialogItem(w, 1011), 0);
        },
        platform::kIdOk);
    EXPECT_TRUE(RunWelcome());
    // Comparing the whole list also proves that the command was sent only once.
    EXPECT_EQ(app.commands, std::vector<unsigned>{11});
}

TEST_F(WelcomeTest, ShownOncePerUser) {
    QueueDialogAnswer(
        1711, [](platform::Window*) {}, platform::kIdOk);
    EXPECT_TRUE(ShowWelcomeOnce("Welcome Test"));
    EXPECT_EQ(TRegistry("Welcome Test").GetLong("ShowWelcome", 0), 1);
    EXPECT_FALSE(ShowWelcomeOnce("Welcome Test")); // no answer queued: nothing may show
    TRegistry::DeleteTree("Welcome Test");
    QueueDialogAnswer(
        1711, [](platform::Window*) {}, platform::kIdCancel);
    // Cancel also gives false, the same result as a dialog that was not shown. The stored value
    // tells them apart: the dialog counts as shown whichever button closed it.
    EXPECT_FALSE(ShowWelcomeOnce("Welcome Test"));
    EXPECT_EQ(TRegistry("Welcome Test").GetLong("ShowWelcome", 0), 1);
}

} // namespace
