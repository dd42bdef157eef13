// Queued answers for the dialogs of the resource templates.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/answers.h"
#include "platform/window.h"

// Queues the path a person picks in the next file dialog of the kind ("open", "save"); an
// empty path is Cancel.
inline void QueueFileAnswer(const std::string& kind, const std::string& path) {
    platform::ModalAnswer answer;
    answer.kind = kind;
    answer.text = path;
    platform::QueueAnswer(std::move(answer));
}

// Queues Print in the next print dialog with the range it offers, into the PDF file.
inline void QueuePrintToFile(const std::string& path) {
    platform::ModalAnswer print;
    print.kind = "print";
    print.button = 1;
    print.text = path;
    platform::QueueAnswer(std::move(print));
}

// Queues an answer for the dialog of a template: fill runs on the open dialog, then button
// is pressed (1 OK, 2 Cancel).
inline void QueueDialogAnswer(int templateId, std::function<void(platform::Window*)> fill,
                              int button) {
    platform::ModalAnswer answer;
    answer.kind = "dialog";
    answer.text = std::to_string(templateId);
    answer.button = button;
    answer.fill = [fill](void* window) { fill(static_cast<platform::Window*>(window)); };
    platform::QueueAnswer(std::move(answer));
}
