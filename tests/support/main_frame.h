// The program's main frame for the tests that host child frames: a visible frame titled "Main"
// at (0, 0) of the given size, made the main window.
#pragma once

#include "platform/frame.h"
#include "platform/window.h"

namespace testsupport {

inline platform::Window* OpenMainFrame(int width, int height) {
    platform::WindowCreation creation;
    creation.text = "Main";
    creation.rect = {0, 0, width, height};
    creation.style = platform::kWsVisible;
    platform::Window* main = platform::CreateMainFrame(creation);
    platform::SetMainWindow(main);
    return main;
}

} // namespace testsupport
