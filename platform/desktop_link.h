// Opening a web address with the desktop's URL opener, and a file with the desktop's viewer. Only
// standard types here.
#pragma once

#include <string>

namespace platform {

// True when the text begins with "http://" or "https://" (the scheme's case ignored) and has
// no control character or space; nothing else is ever handed to the desktop.
bool IsWebAddress(const std::string& text);

// Opens a web address; false for any other text (nothing asked) or when the desktop could
// not open it. In tests a queued answer of kind "open-link" (button 1 opened, 0 failed,
// text the address) stands in and nothing is opened.
bool OpenWebAddress(const std::string& address);

// Opens an existing local file with the desktop's viewer for its type; false when the file
// does not exist or the desktop could not open it. In tests a queued answer of kind
// "open-file" (button 1 opened, 0 failed, text the path) stands in and nothing is opened.
bool OpenFileWithDesktop(const std::string& path);

} // namespace platform
