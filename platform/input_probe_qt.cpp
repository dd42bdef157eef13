// The probe's posted input: events queued for the windows as the windowing system queues them.
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "platform/qt_application.h"
#include "platform/qt_window.h"
#include "platform/window_probe.h"

namespace platform {
namespace {

struct MouseInput {
    QEvent::Type type;
    QPointF local;
    QPointF global;
    Qt::MouseButton changed;
    Qt::MouseButtons held;
    std::uint32_t time;
    Qt::KeyboardModifiers modifiers;
};

// A mouse event waiting its turn in the posted events. Its QMouseEvent is made only when it
// is delivered: mouse events made together share the pointing device's state, so events
// made before any is delivered would take each other's positions.
class PostedMouse : public QEvent {
public:
    static QEvent::Type Kind() {
        static const auto kind = static_cast<QEvent::Type>(QEvent::registerEventType());
        return kind;
    }
    PostedMouse(QWindow* target, const MouseInput& input, QWidget* grabber)
        : QEvent(Kind()), target(target), grabber(grabber), input(input) {}
    QPointer<QWindow> target;
    // Set for the release that ends a double click: the windowing system's second press,
    // which Qt takes in place of the double click's, grabs the pointer for the widget.
    QPointer<QWidget> grabber;
    MouseInput input;
};

class MouseDispatcher : public QObject {
public:
    bool event(QEvent* event) override {
        if (event->type() != PostedMouse::Kind()) {
            return QObject::event(event);
        }
        const auto* posted = static_cast<PostedMouse*>(event);
        const MouseInput& in = posted->input;
        if (!posted->grabber.isNull()) {
            QWidget* widget = posted->grabber.data();
            const QPointF at = widget->mapFromGlobal(in.global);
            QMouseEvent mouse(in.type, at, at, in.global, in.changed, in.held, in.modifiers);
            mouse.setTimestamp(in.time);
            QCoreApplication::sendEvent(widget, &mouse);
        } else if (!posted->target.isNull()) {
            QMouseEvent mouse(in.type, in.local, in.local, in.global, in.changed, in.held,
                              in.modifiers);
            mouse.setTimestamp(in.time);
            QCoreApplication::sendEvent(posted->target.data(), &mouse);
        }
        return true;
    }
};

Qt::KeyboardModifiers QtModifiers(unsigned modifiers) {
    Qt::KeyboardModifiers held = Qt::NoModifier;
    held |= (modifiers & kProbeShift) != 0 ? Qt::ShiftModifier : Qt::NoModifier;
    held |= (modifiers & kProbeControl) != 0 ? Qt::ControlModifier : Qt::NoModifier;
    held |= (modifiers & kProbeAlt) != 0 ? Qt::AltModifier : Qt::NoModifier;
    return held;
}

QObject& Dispatcher() {
    QtApplication();
    static auto* dispatcher = new MouseDispatcher;
    return *dispatcher;
}

// Without a focus widget a key goes to the active window, else to the program's main window
// (the offscreen platform activates none).
QWindow* KeyTarget() {
    QtApplication();
    QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) {
        focus = QApplication::activeWindow() != nullptr ? QApplication::activeWindow()
                                                        : WidgetOf(MainWindow());
    }
    return focus != nullptr ? focus->window()->windowHandle() : nullptr;
}

// The top-level window that takes pointer input at a client point of a window, and the point
// in it and on the screen; no window without the window's widget.
struct PointerTarget {
    QWindow* window = nullptr;
    QPointF local;
    QPointF global;
};

PointerTarget PointerTargetOf(Window* window, int x, int y) {
    QWidget* widget = WidgetOf(window);
    if (widget == nullptr || widget->window()->windowHandle() == nullptr) {
        return {};
    }
    return {widget->window()->windowHandle(), widget->mapTo(widget->window(), QPointF(x, y)),
            widget->mapToGlobal(QPointF(x, y))};
}

} // namespace

bool PostKeyEvent(int keyCode, bool press, unsigned modifiers) {
    const bool keypad = keyCode == 107 || keyCode == 109; // the keypad's + and -
    const int qtKey =
        keypad ? (keyCode == 107 ? Qt::Key_Plus : Qt::Key_Minus) : QtKeyOfVirtualKey(keyCode);
    QWindow* target = KeyTarget();
    if (qtKey == 0 || target == nullptr) {
        return false;
    }
    Qt::KeyboardModifiers held = QtModifiers(modifiers);
    if (keypad) {
        held |= Qt::KeypadModifier;
    }
    auto* event = new QKeyEvent(press ? QEvent::KeyPress : QEvent::KeyRelease, qtKey, held);
    QCoreApplication::postEvent(target, event);
    return true;
}

bool PostTypedCharacter(char character, bool keypad) {
    if (character < 0x20 || character > 0x7E) {
        return false;
    }
    QWindow* target = KeyTarget();
    if (target == nullptr) {
        return false;
    }
    const int qtKey = QChar(character).toUpper().unicode(); // Qt's keys of ASCII characters
    const QString text(QChar{character});
    const Qt::KeyboardModifiers held = keypad ? Qt::KeypadModifier : Qt::NoModifier;
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, qtKey, held, text));
    QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, qtKey, held, text));
    return true;
}

bool PostMouseEvent(Window* window, ProbeMouse action, ProbeButton button, int x, int y,
                    std::uint32_t time, unsigned modifiers) {
    const PointerTarget at = PointerTargetOf(window, x, y);
    QWindow* target = at.window;
    if (target == nullptr) {
        return false;
    }
    QWidget* widget = WidgetOf(window);
    const QPointF local = at.local;
    const QPointF global = at.global;
    const Qt::MouseButton qtButton =
        button == ProbeButton::kLeft ? Qt::LeftButton : Qt::RightButton;
    const Qt::KeyboardModifiers keys = QtModifiers(modifiers);
    const auto post = [&](QEvent::Type type, Qt::MouseButton changed, Qt::MouseButtons held,
                          QWidget* grabber = nullptr) {
        QCoreApplication::postEvent(
            &Dispatcher(),
            new PostedMouse(target, {type, local, global, changed, held, time, keys},
                            grabber));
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
        post(QEvent::MouseButtonRelease, qtButton, Qt::NoButton, widget);
        break;
    }
    return true;
}

bool PostWheelEvent(Window* window, int x, int y, int deltaY, int deltaX, unsigned modifiers) {
    const PointerTarget at = PointerTargetOf(window, x, y);
    if (at.window == nullptr) {
        return false;
    }
    QCoreApplication::postEvent(at.window, new QWheelEvent(at.local, at.global, QPoint(),
                                                        QPoint(deltaX, deltaY), Qt::NoButton,
                                                        QtModifiers(modifiers), Qt::NoScrollPhase,
                                                        false));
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
