// Runs the program as the executable does and drives it from its event loop: the tests that
// start the whole program through RunProgram.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/startup.h"
#include "framework/main_frame.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/window.h"
#include "platform/window_probe.h"

// Runs the program with the arguments after its name; once the main frame is shown (the
// start-up window lets pending work run before it is), calls session from the event loop,
// then closes the main frame as its close box does, when it is still open (a refused close
// fails the test). The exit code.
inline int RunProgramSession(std::vector<std::string> arguments,
                             const std::function<void()>& session) {
    arguments.insert(arguments.begin(), "corvalind");
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    std::function<void()> whenShown = [&] {
        if (GetMainFrame() == nullptr || !GetMainFrame()->GetSafeHwnd()->IsVisible()) {
            platform::RunOnEventLoop(whenShown);
            return;
        }
        platform::ProcessPendingEvents();
        session();
        if (GetMainFrame() != nullptr && GetMainFrame()->GetSafeHwnd() != nullptr &&
            GetMainFrame()->GetSafeHwnd()->IsVisible()) {
            platform::CloseProgramMainWindow();
            // a close refused (a question answered Cancel) would leave the program waiting for
            // input that never comes: the test fails and the run ends all the same
            if (GetMainFrame() != nullptr && GetMainFrame()->GetSafeHwnd() != nullptr) {
                ADD_FAILURE() << "the program refused to close; its last window: "
                              << platform::LastModalText();
                platform::DestroyWindow(GetMainFrame()->GetSafeHwnd());
            }
        }
    };
    platform::RunOnEventLoop(whenShown);
    return RunProgram(static_cast<int>(argv.size()) - 1, argv.data());
}
