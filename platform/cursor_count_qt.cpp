// The cursor's display count: a blank override cursor while it is below 0.
#include <QCursor>
#include <QGuiApplication>

#include "platform/application.h"
#include "platform/cursor.h"

namespace platform {
namespace {
int& Count() {
    static int count = 0;
    return count;
}
} // namespace

int ShowCursor(bool show) {
    EnsureApplication();
    const bool hiddenBefore = Count() < 0;
    Count() += show ? 1 : -1;
    const bool hiddenNow = Count() < 0;
    if (hiddenNow && !hiddenBefore) {
        QGuiApplication::setOverrideCursor(QCursor(Qt::BlankCursor));
    } else if (!hiddenNow && hiddenBefore) {
        QGuiApplication::restoreOverrideCursor();
    }
    return Count();
}

int CursorDisplayCount() {
    return Count();
}

} // namespace platform
