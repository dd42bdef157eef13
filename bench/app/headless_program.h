// The program started headless for a benchmark program, with its settings in a temporary
// folder of its own while it runs; a window that would wait for a person marks it failed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/startup.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/file.h"
#include "framework/window_list.h"
#include "platform/answers.h"

namespace bench {

class THeadlessProgram {
public:
    THeadlessProgram() {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char pattern[] = "/tmp/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern) != nullptr) {
            folder = pattern;
            setenv("XDG_CONFIG_HOME", folder.c_str(), 1);
        }
        platform::SetUnexpectedModalHandler(
            [this](const std::string& /*kind*/, const std::string& /*text*/) { failed = true; });
        StartProgram();
        app = std::make_unique<TOndrelApp>();
        platform::CommandLine commandLine;
        commandLine.showStartupWindow = false;
        failed = !app->InitInstance(commandLine);
    }
    ~THeadlessProgram() {
        app->ExitInstance();
        app.reset();
        WindowList().Clear();
        ShutDownProgram();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    THeadlessProgram(const THeadlessProgram&) = delete;
    THeadlessProgram& operator=(const THeadlessProgram&) = delete;

    TOndrelApp& App() { return *app; }
    // The design file opened in the program's document, as the Open command does once the
    // document is saved; false when it cannot be.
    bool OpenDesign(const std::string& path) {
        TOndrelDocument& document = app->Document();
        document.Flags().DataSaved = 1;
        TFile file(path);
        return !failed && document.DoOpenFile(&file);
    }
    const std::string& Folder() const { return folder; }
    bool Failed() const { return failed; }
    void SetFailed() { failed = true; }

private:
    std::unique_ptr<TOndrelApp> app;
    std::string folder = "/tmp";
    bool failed = false;
};

} // namespace bench
