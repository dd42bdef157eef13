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
