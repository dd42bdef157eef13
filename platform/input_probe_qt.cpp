// The probe's posted input: events queued for the windows as the windowing system queues them.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include "platform/qt_application.h"
#include "platform/qt_window.h"
#include "platform/window_probe.h"

namespace platform {

bool PostKeyEvent(int keyCode, bool press) {
    const int qtKey = QtKeyOfVirtualKey(keyCode);
    QtApplication();
    QWidget* focus = QApplication::focusWidget();
    QWindow* target = focus != nullptr ? focus->window()->windowHandle() : nullptr;
    if (qtKey == 0 || target == nullptr) {
        return false;
    }
    auto* event =
        new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, Qt::NoModifier);
    QCoreApplication::postEvent(target, event);
    return true;
}

bool PostMouseEvent(Window* window, ProbeMouse action, ProbeButton button, int x, int y,
                    std::uint32_t time) {
    QWidget* widget = WidgetOf(window);
    QWindow* target = widget != nullptr ? widget->window()->windowHandle() : nullptr;
    if (target == nullptr) {
        return false;
    }
    const QPointF local = widget->mapTo(widget->window(), QPointF(x, y));
    const QPointF global = widget->mapToGlobal(QPointF(x, y));
    const Qt::MouseButton qtButton =
        button == ProbeButton::kLeft ? Qt::LeftButton : Qt::RightButton;
    const auto post = [&](QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held) {
        auto* event = new QMouseEvent(type, local, local, global, changed, held, Qt::NoModifier);
        event->setTimestamp(time);
        QCoreApplication::postEvent(target, event);
    };
    switch (action) {
    case ProbeMouse::kPress:
        post(QEvent::MouseButtonPress, qtButton, qtButton);
        break;
    case ProbeMouse::kRelease:
        post(QEvent::MouseButtonRelease, qtButton, Qt::NoButton);
        break;
    case ProbeMouse::kMove:
        post(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
        break;
    case ProbeMouse::kClick:
        post(QEvent::MouseButtonPress, qtButton, qtButton);
        post(QEvent::MouseButtonRelease, qtButton, Qt::NoButton);
        break;
    case ProbeMouse::kDoubleClick:
        post(QEvent::MouseButtonPress, qtButton, qtButton);
        post(QEvent::MouseButtonRelease, qtButton, Qt::NoButton);
        post(QEvent::MouseButtonDblClick, qtButton, qtButton);
        post(QEvent::MouseButtonRelease, qtButton, Qt::NoButton);
        break;
    }
    return true;
}

bool SetPointerPosition(Window* window, int x, int y) {
    QWidget* widget = WidgetOf(window);
    if (widget == nullptr) {
        return false;
    }
    QCursor::setPos(widget->mapToGlobal(QPoint(x, y)));
    return true;
}

} // namespace platform
