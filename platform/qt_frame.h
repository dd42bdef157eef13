// For the layer's own *_qt.cpp files only: the Qt side of frame windows.
#pragma once

#include <QMainWindow>

#include "platform/window.h"

namespace platform {

// The main window that holds a frame's dock areas: the main frame's own widget, or the one
// inside a child frame around its client; nullptr for other windows.
QMainWindow* FrameMainWindow(const Window* frame);

} // namespace platform
