// Held user input: the key tracker's application event filter hands each input event to
// HoldInputEvent, which keeps it while holding is on.
#include "platform/input_queue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <memory>
#include <vector>

#include "platform/application.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"

namespace platform {
namespace {

struct THeldEvent {
    QPointer<QObject> receiver;
    std::unique_ptr<QEvent> event;
};

struct THoldState {
    bool holding = false;
    std::deque<THeldEvent> held;
    Window* exempt = nullptr;
    std::vector<Window*> modal; // dialogs in a modal run, innermost last
};

THoldState& State() {
    static THoldState state;
    return state;
}

// Whether the receiver is the window's widget, one inside it, or its top-level window.
bool LiesIn(QObject* receiver, const QWidget* window) {
    if (window == nullptr) {
        return false;
    }
    if (auto* widget = qobject_cast<QWidget*>(receiver)) {
        return widget == window || window->isAncestorOf(widget);
    }
    return window->windowHandle() != nullptr && receiver == window->windowHandle();
}

// The exempt window, and a modal window (a message box shown from inside busy work), which
// would otherwise wait for input it can never get.
bool IsExempt(QObject* receiver) {
    for (Window* dialog : State().modal) {
        if (LiesIn(receiver, WidgetOf(dialog))) {
            return true;
        }
    }
    return LiesIn(receiver, WidgetOf(State().exempt)) ||
           LiesIn(receiver, QApplication::activeModalWidget());
}

bool IsHeldKind(const QEvent& event) {
    switch (event.type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return true;
    case QEvent::Close:
        return event.spontaneous(); // the user's close request, not the program's own close
    default:
        return false;
    }
}

} // namespace

bool HoldInputEvent(QObject* receiver, QEvent* event) {
    THoldState& state = State();
    if (!state.holding || !IsHeldKind(*event)) {
        return false;
    }
    if (qobject_cast<QWidget*>(receiver) == nullptr &&
        qobject_cast<QWindow*>(receiver) == nullptr) {
        return false;
    }
    if (IsExempt(receiver)) {
        return false;
    }
    state.held.push_back({QPointer<QObject>(receiver), std::unique_ptr<QEvent>(event->clone())});
    return true;
}

void HoldInput(bool hold) {
    THoldState& state = State();
    if (hold == state.holding) {
        return;
    }
    state.holding = hold;
    if (hold) {
        return;
    }
    std::deque<THeldEvent> held;
    held.swap(state.held);
    for (THeldEvent& entry : held) {
        if (!entry.receiver.isNull()) {
            QCoreApplication::postEvent(entry.receiver.data(), entry.event.release());
        }
    }
}

bool InputHeld() {
    return State().holding;
}

int TakeHeldKeyDown() {
    if (HasApplication()) {
        QCoreApplication::processEvents();
    }
    std::deque<THeldEvent>& held = State().held;
    for (auto entry = held.begin(); entry != held.end(); ++entry) {
        if (entry->event->type() != QEvent::KeyPress) {
            continue;
        }
        const auto* key = static_cast<const QKeyEvent*>(entry->event.get());
        if (key->modifiers().testFlag(Qt::AltModifier)) {
            continue;
        }
        const int code = VirtualKeyOfKeyEvent(*key);
        held.erase(entry);
        return code;
    }
    return 0;
}

bool HasHeldLeftPress() {
    for (const THeldEvent& entry : State().held) {
        if (entry.event->type() == QEvent::MouseButtonPress &&
            static_cast<const QMouseEvent*>(entry.event.get())->button() == Qt::LeftButton) {
            return true;
        }
    }
    return false;
}

int HeldInputCount() {
    return static_cast<int>(State().held.size());
}

void SetInputExemptWindow(Window* window) {
    State().exempt = window;
}

namespace {

// A window a modal run has disabled that the desktop activates anyway (a click on the main
// frame behind the dialog) hands the activation on to the innermost dialog, as the classic
// owner of a modal window does, so that the keys still go to the dialog.
class ModalActivation : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::WindowActivate || State().modal.empty()) {
            return false;
        }
        auto* activated = qobject_cast<QWidget*>(watched);
        QWidget* dialog = WidgetOf(InnermostModalDialog());
        if (activated == nullptr || !activated->isWindow() || activated->isEnabled() ||
            dialog == nullptr || dialog == activated) {
            return false;
        }
        QPointer<QWidget> target = dialog;
        QMetaObject::invokeMethod(
            dialog,
            [target] {
                if (target != nullptr && target->isVisible()) {
                    target->raise();
                    target->activateWindow();
                }
            },
            Qt::QueuedConnection);
        return false;
    }
};

} // namespace

void BeginModalInput(Window* dialog) {
    static bool watching = false;
    if (!watching && HasApplication()) {
        watching = true;
        QApplication* application = QtApplication();
        auto* filter = new ModalActivation;
        filter->setParent(application);
        application->installEventFilter(filter);
    }
    State().modal.push_back(dialog);
}

void EndModalInput(Window* dialog) {
    std::vector<Window*>& modal = State().modal;
    modal.erase(std::remove(modal.begin(), modal.end(), dialog), modal.end());
}

Window* InnermostModalDialog() {
    const std::vector<Window*>& modal = State().modal;
    for (auto it = modal.rbegin(); it != modal.rend(); ++it) {
        if (IsWindow(*it)) {
            return *it;
        }
    }
    return nullptr;
}

bool DispatchPendingEvents() {
    if (!HasApplication()) {
        return true;
    }
    QuitWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&watch);
    if (watch.seen) {
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
    }
    return !watch.seen;
}

bool DropPendingKeyDown() {
    if (HasApplication()) {
        QCoreApplication::sendPostedEvents();
    }
    const bool holding = State().holding;
    if (!holding) {
        return false;
    }
    return TakeHeldKeyDown() != 0;
}

} // namespace platform

namespace platform {

void PostQuitRequest() {
    QtApplication();
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
}

} // namespace platform
