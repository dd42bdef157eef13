// The window a person brought to the front stays there through the calculations and the
// set-up dialogs of the Analysis menu: a modal window disables the main window while it runs,
// and when the desktop gives the main window its activation back the keys go to the window
// that had them, which stays in front.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "framework/main_frame.h"
#include "framework/view_services.h"
#include "framework/window_record.h"
#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/menu_commands.h"
#include "tests/app/sample_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr std::int16_t kGraphWindowId = 43;
constexpr std::int16_t kResultsWindowId = 57;
constexpr int kMeasureHullDialog = 192;
constexpr int kEnvironmentDialog = 188;
constexpr int kMassDistributionDialog = 200;

platform::Window* FrameOf(std::int16_t id) {
    TWindowRecord* record = GetViewWindow(id);
    return record != nullptr ? record->GetFrameWindow() : nullptr;
}

platform::Window* InFront() {
    return platform::ActiveChildFrame(GetMainFrame()->GetSafeHwnd());
}

bool FocusIn(const platform::Window* frame) {
    for (const platform::Window* w = platform::FocusWindow(); w != nullptr; w = w->Parent()) {
        if (w == frame) {
            return true;
        }
    }
    return false;
}

// The main window activated as the desktop activates it when a modal window closes (or a
// person clicks it).
void ActivateMainWindow() {
    ASSERT_TRUE(platform::ClickInFrame(GetMainFrame()->GetSafeHwnd()));
}

// A command as the menu sends it, with the modal dialog it opens answered OK unchanged.
struct TStep {
    const char* name;
    int command;
    int dialog; // 0: none
};

TEST(WindowOrder, TheWindowInFrontStaysInFrontThroughCalculationsAndDialogs) {
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
        const TStep steps[] = {
            {"Measure Hull OK", kCommandMeasureHull, kMeasureHullDialog},
            {"Calculate RAOs", kCommandCalculateRAOs, 0},
            {"Calculate Seakeeping Data", kCommandCalculateSeakeeping, 0},
            {"Mass Distribution OK", kCommandMassDistribution, kMassDistributionDialog},
            {"Environment OK", kCommandEnvironment, kEnvironmentDialog},
            {"Calculate Seakeeping Data again", kCommandCalculateSeakeeping, 0},
        };
        const std::pair<std::int16_t, int> windows[] = {{kResultsWindowId, kCommandShowResults},
                                                        {kGraphWindowId, kCommandShowGraph}};
        for (const auto& [id, show] : windows) {
            platform::Window* chosen = FrameOf(id);
            ASSERT_NE(chosen, nullptr);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(show));
            ASSERT_EQ(InFront(), chosen);
            ASSERT_TRUE(FocusIn(chosen));
            for (const TStep& step : steps) {
                SCOPED_TRACE(std::string(step.name) + ", window " + std::to_string(id));
                if (step.dialog != 0) {
                    QueueDialogAnswer(step.dialog, [](platform::Window*) {}, platform::kIdOk);
                }
                ASSERT_NO_FATAL_FAILURE(SendMenuCommand(step.command));
                ASSERT_NO_FATAL_FAILURE(ActivateMainWindow());
                EXPECT_EQ(InFront(), chosen) << platform::ShownCaption(InFront());
                EXPECT_TRUE(FocusIn(chosen)) << "the keys go to the window in front";
            }
            EXPECT_EQ(TheOndrelApp()->Document().Flags().SpectraValid, 1);
        }
    });
}

} // namespace
