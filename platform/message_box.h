// Modal message boxes and the answer queue through which tests answer them as a person would.
#pragma once

#include <string>

namespace platform {

// Buttons and icons combine by bitwise or; the numbers are those the system's code uses.
enum MessageBoxButtons { kOk = 0, kOkCancel = 1, kYesNoCancel = 3, kYesNo = 4 };
enum MessageBoxIcon {
    kIconNone = 0,
    kIconStop = 16,
    kIconQuestion = 32,
    kIconExclamation = 48,
    kIconAsterisk = 64
};
// kYesNo | kIconQuestion: an int style (C++20 deprecates or-ing two enumeration types).
constexpr int operator|(MessageBoxButtons buttons, MessageBoxIcon icon) {
    return static_cast<int>(buttons) | static_cast<int>(icon);
}
constexpr int operator|(MessageBoxIcon icon, MessageBoxButtons buttons) {
    return buttons | icon;
}

enum MessageBoxAnswer {
    kAnswerNone = 0,
    kAnswerOk = 1,
    kAnswerCancel = 2,
    kAnswerAbort = 3,
    kAnswerRetry = 4,
    kAnswerIgnore = 5,
    kAnswerYes = 6,
    kAnswerNo = 7
};

// Shows text modally under the caption (empty: the program's title) with style = buttons | icon.
// Returns the answer 1..7, or 0 when the box could not be shown.
int RunMessageBox(const std::string& text, int style, const std::string& caption = std::string());

} // namespace platform
