// For the layer's own *_qt.cpp files only: the Qt side of frame windows.
#pragma once

#include <QMainWindow>

#include "platform/window.h"

namespace platform {

// The main frame's toolkit main window, which holds its menu bar; nullptr for other windows.
QMainWindow* FrameMainWindow(const Window* frame);

} // namespace platform
