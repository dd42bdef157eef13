// The program run on samples/wigley.tld from the command line, every modal window answered
// from the queue (any other one fails the test).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/display_units.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/settings.h"
#include "tests/app/program_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

// Runs body in the session on the design file, which then closes without a save question and
// in metres.
inline void RunOnDesignFile(const std::string& design, const std::function<void()>& body) {
    platform::DeleteSettingsKey("");
    platform::ClearAnswers();
    std::vector<std::string> unexpected;
    platform::SetUnexpectedModalHandler([&](const std::string& kind, const std::string& text) {
        unexpected.push_back(kind + ": " + text);
    });
    EXPECT_EQ(RunProgramSession({design},
                                [&] {
                                    body();
                                    SetLengthUnit(kLengthMetres);
                                    UpdateDefaultDecimals();
                                    TheOndrelApp()->Document().Flags().DataSaved = 1;
                                    ClearDesignModified();
                                }),
              0);
    platform::SetUnexpectedModalHandler(nullptr);
    EXPECT_TRUE(unexpected.empty()) << unexpected.front();
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    platform::ClearAnswers();
}

// Runs body in the session on samples/wigley.tld.
inline void RunOnTheSample(const std::function<void()>& body) {
    RunOnDesignFile(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld", body);
}

// Answers the Environment dialog with a sea of type 1, 3 m and 9 s, from 150 degrees at 12 kts.
inline void QueueSeaStateAnswer() {
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickListItem(w, 1075, 0)); // type 1
            TypeAndLeave(w, 1025, "3", 1028);
            TypeAndLeave(w, 1028, "9", 1044);
            TypeAndLeave(w, 1044, "150 deg", 1040);
            TypeAndLeave(w, 1040, "12 kts", 1025);
        },
        platform::kIdOk);
}
