// The application wait cursor as the application's override cursor.
#include <QApplication>
#include <QCursor>

#include "platform/application.h"
#include "platform/cursor.h"

namespace platform {
namespace {

// Nested wait requests share one static count, so the override cursor is set when it goes from 0
// to 1 and removed when it returns to 0.
struct TWaitCursorState {
    int count = 0;
    int restores = 0;
};

TWaitCursorState& State() {
    static TWaitCursorState state;
    return state;
}

} // namespace

void BeginWaitCursor() {
    if (++State().count == 1 && HasApplication()) {
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    }
}

void EndWaitCursor() {
    TWaitCursorState& state = State();
    // An unmatched end is ignored: at -1, the next begin would reach 0 instead of 1 and show no
    // cursor.
    if (state.count <= 0) {
        return;
    }
    if (--state.count == 0 && HasApplication() && QApplication::overrideCursor() != nullptr) {
        QApplication::restoreOverrideCursor();
    }
}

void RestoreWaitCursor() {
    TWaitCursorState& state = State();
    if (state.count <= 0) {
        return;
    }
    ++state.restores;
    if (HasApplication()) {
        if (QApplication::overrideCursor() == nullptr) {
            QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
        } else {
            // Replaces the top of Qt's override stack instead of pushing, so the single restore in
            // EndWaitCursor still balances.
            QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
        }
    }
}

int WaitCursorCount() {
    return State().count;
}

int WaitCursorRestores() {
    return State().restores;
}

} // namespace platform
