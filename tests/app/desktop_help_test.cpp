// Help in the program as a person meets it on samples/wigley.tld: F1 in each set-up dialog
// opens the manual with that dialog's own topic at the top of the help window, the help
// window still scrolls while the dialog runs, and Escape closes it.
#include <gtest/gtest.h>

#include <string>

#include "document/ondrel_document.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/menu_commands.h"
#include "tests/app/sample_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kKeyF1 = 0x70;
constexpr int kKeyPageDown = 0x22;
constexpr int kCommandGraphOptions = 33876;
constexpr int kCommandGraphWindow = 33724; // Graph Options acts on the graph in front

TEST(DesktopHelp, F1InADialogShowsItsOwnTopicFirst) {
    struct DialogCase {
        const char* caption; // the dialog's caption, its topic's heading
        int command;
        int templateId;
    };
    const DialogCase cases[] = {
        {"Measure Hull", kCommandMeasureHull, 192},
        {"Environment", kCommandEnvironment, 188},
        {"Frequency Range", kCommandFrequencyRange, 201},
        {"Analysis Method", kCommandAnalysisMethod, 182},
        {"Mass Distribution", kCommandMassDistribution, 200},
        {"Damping Factors", kCommandDampingFactors, 204},
        {"Remote Location", kCommandRemoteLocation, 189},
        {"Graph Options", kCommandGraphOptions, 205},
    };
    RunOnTheSample([&] {
        for (const DialogCase& c : cases) {
            SCOPED_TRACE(c.caption);
            std::string topic;
            std::string top;
            QueueDialogAnswer(
                c.templateId,
                [&](platform::Window* w) {
                    EXPECT_TRUE(platform::PressKeyIn(w, kKeyF1));
                    platform::ProcessPendingEvents();
                    EXPECT_TRUE(platform::HelpWindowOpen(&topic));
                    top = platform::HelpTopLine();
                },
                platform::kIdCancel);
            if (c.command == kCommandGraphOptions) {
                ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandGraphWindow));
            }
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(c.command));
            EXPECT_EQ(topic, "dialog-" + std::to_string(c.templateId));
            EXPECT_EQ(top, c.caption);
            platform::CloseHelp();
        }
    });
}

TEST(DesktopHelp, TheHelpWindowScrollsWhileADialogRunsAndEscapeClosesIt) {
    RunOnTheSample([] {
        QueueDialogAnswer(
            188,
            [](platform::Window* w) {
                ASSERT_TRUE(platform::PressKeyIn(w, kKeyF1));
                platform::ProcessPendingEvents();
                ASSERT_EQ(platform::HelpTopLine(), "Environment");
                // the keys of the help window while the dialog waits behind it
                platform::ActivateHelpWindow();
                ASSERT_TRUE(platform::PostKeyEvent(kKeyPageDown, true));
                ASSERT_TRUE(platform::PostKeyEvent(kKeyPageDown, false));
                platform::ProcessPendingEvents();
                EXPECT_NE(platform::HelpTopLine(), "Environment");
                ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, true));
                ASSERT_TRUE(platform::PostKeyEvent(platform::kKeyEscape, false));
                platform::ProcessPendingEvents();
                std::string topic;
                EXPECT_FALSE(platform::HelpWindowOpen(&topic));
                EXPECT_TRUE(platform::ProbeControl(w, platform::kIdOk).present); // still open
            },
            platform::kIdCancel);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandEnvironment));
    });
}

} // namespace
