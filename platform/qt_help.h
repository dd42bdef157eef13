// For the layer's own *_qt.cpp files only: the help window's state.
#pragma once

#include <string>

namespace platform {

// Whether the help window is shown, and the anchor it was opened at ("" its beginning).
bool HelpWindowShown(std::string* topic);
// The line of the manual at the top of the help window; "" when it is not shown.
std::string HelpWindowTopLine();
// Makes the help window the active one with the keyboard focus, when it is open.
void ActivateHelpWindowNow();
// Closes the help window when it is open.
void CloseHelpWindow();

} // namespace platform
