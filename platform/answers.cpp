// The answer queue of modal windows.
#include "platform/answers.h"

#include <deque>
#include <utility>

namespace platform {
namespace {

// Answers modal windows from a first-in, first-out queue instead of showing them. TakeAnswer hands
// out the front entry when its kind matches the window's. Otherwise a set handler is told and a
// neutral answer given; without a handler the caller gets false. Queue, handler and last text are
// function-local statics, created on first use.
std::deque<ModalAnswer>& Queue() {
    static std::deque<ModalAnswer> queue;
    return queue;
}

std::function<void(const std::string&, const std::string&)>& UnexpectedHandler() {
    static std::function<void(const std::string&, const std::string&)> handler;
    return handler;
}

std::string& LastText() {
    static std::string text;
    return text;
}

} // namespace

void QueueAnswer(ModalAnswer answer) {
    Queue().push_back(std::move(answer));
}

void QueueMessageAnswer(int button) {
    ModalAnswer answer;
    answer.kind = "message";
    answer.button = button;
    QueueAnswer(std::move(answer));
}

void ClearAnswers() {
    Queue().clear();
}

int PendingAnswerCount() {
    return static_cast<int>(Queue().size());
}

void SetUnexpectedModalHandler(
    std::function<void(const std::string& kind, const std::string& text)> handler) {
    UnexpectedHandler() = std::move(handler);
}

bool TakeAnswer(const std::string& kind, const std::string& text, ModalAnswer* answer) {
    // Recorded before the queue is looked at, so LastModalText has the text even when false is
    // returned.
    LastText() = text;
    auto& queue = Queue();
    // Only the front is compared: with "open" queued before "message", a message window takes
    // neither.
    if (!queue.empty() && queue.front().kind == kind) {
        *answer = std::move(queue.front());
        queue.pop_front();
        return true;
    }
    if (UnexpectedHandler()) {
        UnexpectedHandler()(kind, text);
        *answer = ModalAnswer{};
        answer->kind = kind;
        answer->neutral = true;
        return true;
    }
    return false;
}

void ReportUnexpectedModal(const std::string& kind, const std::string& text) {
    if (UnexpectedHandler()) {
        UnexpectedHandler()(kind, text);
    }
}

const std::string& LastModalText() {
    return LastText();
}

} // namespace platform
