// The program started headless for a benchmark program, with its settings in a temporary
// folder of its own while it runs; a window that would wait for a person marks it failed.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/file.h"
#include "foundation/settings_file.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/settings.h"
#include "platform/window.h"

namespace bench {

class THeadlessProgram {
public:
    // The settings folder is made below parent.
    explicit THeadlessProgram(const std::string& parent = "/tmp") {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        std::string pattern = parent + "/corvalind-bench-XXXXXX";
        if (mkdtemp(pattern.data()) != nullptr) {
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
        if (!ended) {
            app->ExitInstance();
            app.reset();
            WindowList().Clear();
            ShutDownProgram();
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    // The end of the run after its last window closed, as the program's main ends it: the
    // design modules, the application and the libraries, then the settings file written.
    void End() {
        ShutDownDesignModules();
        app->ExitInstance();
        app.reset();
        WindowList().Clear();
        ShutDownProgram();
        FlushSettingsFile();
        // the windows the close left to be freed, as the application's end frees them
        platform::ProcessPendingEvents();
        ended = true;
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
    bool ended = false;
};

// Objects shared by the benchmarks of one benchmark program (a program with its windows): made
// on first use and ended by the benchmark main (headless_main.cpp) once the benchmarks ran,
// newest first, while the windowing toolkit still lives; never from the exit handlers.
class TSharedObject {
public:
    virtual ~TSharedObject() = default;
};

inline std::vector<std::unique_ptr<TSharedObject>>& SharedObjects() {
    static std::vector<std::unique_ptr<TSharedObject>> objects;
    return objects;
}

template <class T>
T& Shared() {
    struct THeld : TSharedObject {
        T object;
    };
    static T* object = nullptr;
    if (object == nullptr) {
        auto held = std::make_unique<THeld>();
        object = &held->object;
        SharedObjects().push_back(std::move(held));
    }
    return *object;
}

inline void EndSharedObjects() {
    while (!SharedObjects().empty()) {
        SharedObjects().pop_back();
    }
}

} // namespace bench
