// The grid windows of the design data's table windows: one pointer each, null while its
// window does not exist; the design model's table refreshes go through them.
#pragma once

#include "design/design_services.h" // TableWindow

class TBrowserWnd;

// The grid of a table window (set by the window that owns it, cleared when it closes).
TBrowserWnd*& TableGrid(TableWindow window);
