// For the layer's own *_qt.cpp files only: the Qt key of a key code the window probe sends.
#pragma once

namespace platform {

// Tab, Escape, Return, Space, Backspace, 'A'..'Z', '0'..'9', F1..F24; 0 for any other code.
int QtKeyOfProbeCode(int keyCode);

} // namespace platform
