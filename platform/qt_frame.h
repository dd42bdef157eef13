// For the layer's own *_qt.cpp files only: the Qt side of frame windows.
#pragma once

#include <QMainWindow>

#include "platform/window.h"

namespace platform {

// The toolkit main window of a main frame, which may hold the frame's dock areas along its
// sides; nullptr for any other window (a child frame's dock areas lie in its client).
QMainWindow* FrameMainWindow(const Window* frame);

} // namespace platform
