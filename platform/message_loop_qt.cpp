// Mouse capture, window timers and the nested message loop over the Qt event loop.
#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <map>
#include <memory>
#include <utility>

#include "platform/keys.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"
#include "platform/window.h"

namespace platform {
namespace {

// Delivers window messages through nested loops on top of Qt's event loop, and keeps the pointer
// capture and the window timers. QueueForLoop takes a message only while a GetNextMessage call
// waits or older messages remain; otherwise the sender dispatches it directly. GetNextMessage
// hands out one message per call, and Drain, posted to the event loop, dispatches what is left
// once no call waits. The one LoopState is shared throughout, so ForgetLoopWindow strips a window
// from the capture, the timers and the queue together.
struct LoopState {
    Window* capture = nullptr;
    // Erasing an entry destroys its QTimer, which stops it.
    std::map<std::pair<Window*, int>, std::unique_ptr<QTimer>> timers;
    std::deque<Message> queue;
    int fetching = 0; // GetNextMessage calls waiting
    // Keeps several messages queued before Drain runs from posting it more than once.
    bool drainScheduled = false;
    bool watchingState = false;
};

LoopState& State() {
    static LoopState state;
    return state;
}

// Messages a nested loop left when it ended reach their windows from the event loop, in order.
void Drain() {
    LoopState& state = State();
    state.drainScheduled = false;
    // A Drain that runs inside a waiting GetNextMessage leaves the queue to that call, which
    // schedules another if messages remain.
    while (state.fetching == 0 && !state.queue.empty()) {
        const Message message = state.queue.front();
        state.queue.pop_front();
        DispatchLoopMessage(message);
    }
}

void ScheduleDrain() {
    LoopState& state = State();
    if (state.fetching == 0 && !state.queue.empty() && !state.drainScheduled) {
        state.drainScheduled = true;
        // Queued, so a caller that asks for its next message straight away takes it before Drain
        // can.
        QMetaObject::invokeMethod(qApp, &Drain, Qt::QueuedConnection);
    }
}

void TimerFired(Window* window, int id) {
    if (!IsWindow(window)) {
        return;
    }
    Message message;
    message.window = window;
    message.code = kWmTimer;
    message.wParam = static_cast<std::uintptr_t>(id);
    message.time = MillisecondTicks();
    const QPoint cursor = QCursor::pos();
    message.point = {cursor.x(), cursor.y()};
    if (!QueueForLoop(message)) {
        DispatchLoopMessage(message);
    }
}

// The windowing system's own pointer grab, where it has one (the headless platform has not),
// keeps the pointer's messages coming while it is outside the program's windows.
bool SystemGrabs() {
    return QGuiApplication::platformName() != QLatin1String("offscreen");
}

// Hands the capture over, telling the window that loses it.
void ChangeCapture(Window* next) {
    LoopState& state = State();
    Window* previous = state.capture;
    if (previous == next) {
        return;
    }
    // Recorded before the message below is sent, so a handler that asks for the capture sees the
    // new holder.
    state.capture = next;
    if (QWidget* widget = WidgetOf(previous); widget != nullptr && SystemGrabs()) {
        widget->releaseMouse();
    }
    if (QWidget* widget = WidgetOf(next); widget != nullptr && SystemGrabs()) {
        widget->grabMouse();
    }
    if (IsWindow(previous)) {
        SendMessageTo(previous, kWmCaptureChanged, 0, reinterpret_cast<std::intptr_t>(next));
    }
}

void WatchApplicationState() {
    if (State().watchingState) {
        return;
    }
    State().watchingState = true;
    QObject::connect(qApp, &QGuiApplication::applicationStateChanged, qApp,
                     [](Qt::ApplicationState applicationState) {
                         if (applicationState != Qt::ApplicationActive) {
                             ChangeCapture(nullptr);
                         }
                     });
}

} // namespace

bool QueueForLoop(const Message& message) {
    LoopState& state = State();
    if (state.fetching == 0 && state.queue.empty()) {
        return false;
    }
    state.queue.push_back(message); // behind what a finished loop left, to keep the order
    ScheduleDrain();
    return true;
}

// Clears the capture directly instead of through ChangeCapture, so the forgotten window is sent no
// kWmCaptureChanged.
void ForgetLoopWindow(Window* window) {
    LoopState& state = State();
    if (state.capture == window) {
        state.capture = nullptr;
        if (QWidget* widget = WidgetOf(window); widget != nullptr && SystemGrabs()) {
            widget->releaseMouse();
        }
    }
    for (auto it = state.timers.begin(); it != state.timers.end();) {
        it = it->first.first == window ? state.timers.erase(it) : std::next(it);
    }
    std::erase_if(state.queue, [window](const Message& m) { return m.window == window; });
}

Window* SetCapture(Window* window) {
    // Asked through CaptureWindow, so a hidden holder is dropped first and not returned as the
    // previous one.
    Window* previous = CaptureWindow();
    if (!IsWindow(window)) {
        return previous;
    }
    QtApplication();
    WatchApplicationState();
    ChangeCapture(window);
    return previous;
}

void ReleaseCapture() {
    ChangeCapture(nullptr);
}

Window* CaptureWindow() {
    Window* capture = State().capture;
    if (capture != nullptr && (!IsWindow(capture) || !capture->IsVisible())) {
        ChangeCapture(nullptr); // a hidden holder loses it
        return nullptr;
    }
    return capture;
}

bool SetTimer(Window* window, int id, int periodMs) {
    if (!IsWindow(window) || periodMs < 1) {
        return false;
    }
    QtApplication();
    // The lookup adds an empty entry for a new pair; a known pair keeps its timer, which start()
    // below restarts with the new period.
    std::unique_ptr<QTimer>& timer = State().timers[{window, id}];
    if (timer == nullptr) {
        timer = std::make_unique<QTimer>();
        QObject::connect(timer.get(), &QTimer::timeout, [window, id] { TimerFired(window, id); });
    }
    timer->start(periodMs);
    return true;
}

// Stops further timeouts only: a kWmTimer message already in the queue is still delivered.
bool KillTimer(Window* window, int id) {
    return State().timers.erase({window, id}) != 0;
}

bool GetNextMessage(Message* message) {
    QtApplication();
    LoopState& state = State();
    QuitWatch watch;
    QCoreApplication::instance()->installEventFilter(&watch);
    // Must precede the wait: with the count at 0 and an empty queue, QueueForLoop refuses messages
    // and the loop below would not see them.
    ++state.fetching;
    // A message already queued is returned without processing events; a wake-up that queued
    // nothing waits again.
    while (state.queue.empty() && !watch.seen) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    --state.fetching;
    QCoreApplication::instance()->removeEventFilter(&watch);
    // Quit wins over queued messages and is posted again for the loops outside this one; *message
    // stays untouched.
    if (watch.seen) {
        QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::Quit));
        return false;
    }
    *message = state.queue.front();
    state.queue.pop_front();
    ScheduleDrain();
    return true;
}

} // namespace platform
