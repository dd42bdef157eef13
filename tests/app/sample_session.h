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
#include "platform/settings.h"
#include "tests/app/program_session.h"

// Runs body in the session, which then closes without a save question and in metres.
inline void RunOnTheSample(const std::function<void()>& body) {
    platform::DeleteSettingsKey("");
    platform::ClearAnswers();
    std::vector<std::string> unexpected;
    platform::SetUnexpectedModalHandler([&](const std::string& kind, const std::string& text) {
        unexpected.push_back(kind + ": " + text);
    });
    const std::string sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    EXPECT_EQ(RunProgramSession({sample},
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
