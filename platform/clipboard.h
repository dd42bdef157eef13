// The clipboard's text: UTF-8 plain text in and out. Only standard types cross this header.
#pragma once

#include <string>

namespace platform {

enum ClipboardError : int {
    kClipboardOk = 0,
    kClipboardCannotOpen = 1, // the clipboard is held elsewhere (or a test made it fail)
    kClipboardNoText = 2,     // the clipboard holds no text
};

// Replaces the clipboard's contents with text; 0 or a ClipboardError.
int SetClipboardText(const std::string& text);
// The clipboard's text; false (text emptied) when it holds none or cannot be opened.
bool GetClipboardText(std::string* text);
// The same as 0 or a ClipboardError, telling an empty clipboard from one that cannot be opened.
int ReadClipboardText(std::string* text);
// Tests: the next SetClipboardText or GetClipboardText finds the clipboard held elsewhere.
void FailNextClipboardOpenForTest();

} // namespace platform
