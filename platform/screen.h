// Measures of the primary screen for the system details. Only standard types here.
#pragma once

namespace platform {

struct ScreenMetrics {
    int screenWidth = 0; // the whole screen
    int screenHeight = 0;
    int maximisedWidth = 0; // a maximised top-level window: the screen less the desktop's panels
    int maximisedHeight = 0;
    int minimisedChildWidth = 0; // a minimised child frame
    int minimisedChildHeight = 0;
};

// Creates the windowing application when there is none.
ScreenMetrics PrimaryScreenMetrics();

} // namespace platform
