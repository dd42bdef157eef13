// The program's application with its results reader, made and ended as the program's run does,
// for the app tests that drive the program's windows from the test itself. Modal windows that
// no answer was queued for are collected and fail the test at its end.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "document/ondrel_app.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/settings.h"
#include "results/document_results_reader.h"
#include "results/results_reader.h"
#include "tests/document/design_model.h"

class ProgramAppTest : public testing::Test {
protected:
    // Fresh settings, the program's libraries started, unexpected modal windows collected.
    void StartLibraries() {
        platform::DeleteSettingsKey("");
        StartProgram();
        platform::SetUnexpectedModalHandler(
            [this](const std::string& kind, const std::string& text) {
                unexpected.push_back(kind + ": " + text);
            });
    }
    // The application and its results reader made and started. Whether it started.
    bool StartApplication() {
        app = std::make_unique<TOndrelApp>();
        reader = std::make_unique<TDocumentResultsReader>(app->Document());
        SetResultsReader(reader.get());
        return app->InitInstance({});
    }
    // The application ended, the windows and the design model emptied, the libraries shut down.
    void EndProgram() {
        if (app != nullptr) {
            app->ExitInstance();
        }
        SetResultsReader(nullptr);
        reader.reset();
        app.reset();
        platform::SetUnexpectedModalHandler(nullptr);
        WindowList().Clear();
        ShutDownDesignModules();
        EmptyDesignModel();
        ShutDownProgram();
    }
    // Every queued answer used and no modal window unexpected; answers and settings cleared.
    void ExpectNothingLeftOver() {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_TRUE(unexpected.empty()) << unexpected.front();
        platform::ClearAnswers();
        platform::DeleteSettingsKey("");
    }

    std::unique_ptr<TOndrelApp> app;
    std::unique_ptr<TDocumentResultsReader> reader;
    std::vector<std::string> unexpected;
};
