// Tool tips over Qt's tip window, shown by a single-shot timer.
#include "platform/tool_tip.h"

#include <QPointer>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "platform/qt_application.h"
#include "platform/qt_module_state.h"
#include "platform/qt_window.h"
#include "platform/window.h"

namespace platform {
namespace {

// The tips shown so far: the last one's text and their count.
struct TShownTips {
    std::string last;
    int shown = 0;
};

TShownTips& Shown() {
    static TShownTips shown;
    return shown;
}

} // namespace

struct ToolTip::Impl {
    Window* owner = nullptr;
    std::function<std::string()> text;
    int delay = 500;
    bool active = false;
    QPoint at;
    QTimer timer;
};

ToolTip::ToolTip(Window* owner, std::function<std::string()> text) : impl(new Impl) {
    QtApplication();
    impl->owner = owner;
    impl->text = std::move(text);
    impl->timer.setSingleShot(true);
    // The callback keeps a bare this. The timer lives inside impl, so deleting impl ends the timer
    // and its connection together and no timeout can come later.
    QObject::connect(&impl->timer, &QTimer::timeout, [this] {
        QWidget* widget = WidgetOf(impl->owner);
        if (!impl->active || widget == nullptr) {
            return;
        }
        const std::string tip = impl->text ? impl->text() : std::string();
        // An empty text shows nothing and leaves the count and the last text as they were.
        if (tip.empty()) {
            return;
        }
        Shown().last = tip;
        ++Shown().shown;
        QToolTip::showText(widget->mapToGlobal(impl->at), QString::fromStdString(tip), widget);
    });
}

ToolTip::~ToolTip() {
    delete impl;
}

void ToolTip::SetDelay(int milliseconds) {
    impl->delay = milliseconds;
}

int ToolTip::Delay() const {
    return impl->delay;
}

void ToolTip::Activate(bool on) {
    impl->active = on;
    if (!on) {
        // Stopping the timer drops a tip still waiting; hideText takes away one already on screen.
        impl->timer.stop();
        QToolTip::hideText();
    }
}

bool ToolTip::Active() const {
    return impl->active;
}

void ToolTip::UpdateText() {
    if (impl->active && QToolTip::isVisible()) {
        // A zero delay goes through the same timeout as a new tip, so the callback runs from the
        // event loop, after the caller has finished its own changes.
        impl->timer.start(0);
    }
}

void ToolTip::RelayEvent(const Message& message) {
    if (!impl->active) {
        return;
    }
    if (message.code == kWmMouseMove) {
        impl->at = QPoint(SignedLowWord(message.lParam), SignedHighWord(message.lParam));
        // Starting a running timer begins the delay again: with 500 ms and moves at 0 and 300 ms,
        // the tip is due at 800 ms.
        impl->timer.start(impl->delay);
    } else if (message.code == kWmLButtonDown || message.code == kWmRButtonDown) {
        impl->timer.stop();
        QToolTip::hideText();
    }
}

std::string ShownToolTipText() {
    return Shown().last;
}

int ShownToolTipCount() {
    return Shown().shown;
}

} // namespace platform
