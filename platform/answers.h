// The answer queue: tests queue what a person would answer to the next modal windows
// (a message box's button, a file dialog's path, a dialog's fields and OK or Cancel),
// and the layer returns those answers instead of showing the windows.
#pragma once

#include <functional>
#include <string>

namespace platform {

struct ModalAnswer {
    std::string kind; // "message", "open", "save", "dialog", ...; must match the window
    int button = 0;   // message boxes: answer code; dialogs: 1 OK, 2 Cancel
    std::string text; // file dialogs: the chosen path ("" = cancelled)
    std::function<void(void* window)> fill; // dialogs: sets fields before the answer
    bool neutral = false; // set by the layer for a window that had no answer queued
};

void QueueAnswer(ModalAnswer answer);
void QueueMessageAnswer(int button);
void ClearAnswers();
int PendingAnswerCount();

// When set, a modal window with no queued answer calls the handler with its kind and text
// and gets the neutral answer instead of being shown (the test harness fails the test there):
// a dialog Cancel, a message box Cancel where it has one and else its default button, a file,
// print, colour or font dialog cancelled.
void SetUnexpectedModalHandler(
    std::function<void(const std::string& kind, const std::string& text)> handler);

// The layer's side: takes the next answer for a window of this kind, if any was queued.
// A queued answer of another kind is reported to the unexpected handler.
bool TakeAnswer(const std::string& kind, const std::string& text, ModalAnswer* answer);

// The layer's side: reports a queued answer that the window cannot take (a button the
// message box does not have) to the unexpected handler, if one is set.
void ReportUnexpectedModal(const std::string& kind, const std::string& text);

// The last texts shown (or answered) by modal windows, newest last; tests read them.
const std::string& LastModalText();

} // namespace platform
