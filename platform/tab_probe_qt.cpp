// The window probe's tab window operations: a click on a tab, the focus, grabs and the shared
// scroll bars.
#include <QApplication>
#include <QMouseEvent>
#include <QTabBar>

#include <cstdlib>

#include "platform/qt_probe.h"
#include "platform/qt_tab_window.h"
#include "platform/window_probe.h"

namespace platform {

// Drives a tab window through its real widgets, with mouse events and slider actions, and reads
// back the focus, the painted pixels and the bars' state. Clicking and scrolling both run the
// event queue before they return, so the caller sees work that was queued on the way. The tab
// window's widgets must still exist at each call.
void ClickTab(TabWindow& window, int index) {
    QTabBar* bar = window.impl()->tabs->tabBar();
    const QPoint point = bar->tabRect(index).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(point), QPointF(bar->mapTo(bar->window(), point)),
                          QPointF(bar->mapToGlobal(point)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    }
    QApplication::processEvents();
}

bool TabPageHasFocus(const TabWindow& window, int index) {
    TabPage* page = window.PageAt(index);
    if (page == nullptr) {
        return false;
    }
    // The focus widget of the page's own top-level window is asked, which Qt remembers even while
    // that window is not the active one.
    QWidget* focus = window.impl()->tabs->window()->focusWidget();
    QWidget* widget = page->impl()->widget;
    // A hosted view or something inside it may hold the focus, so descendants of the page widget
    // count too.
    return focus != nullptr && (focus == widget || widget->isAncestorOf(focus));
}

ProbeImage GrabTabWindow(TabWindow& window) {
    return ProbeImageOf(window.impl()->box->grab().toImage());
}

ProbeScrollBar TabScrollBar(const TabWindow& window, bool vertical) {
    return ProbeScrollBarOf(vertical ? window.impl()->vertical : window.impl()->horizontal);
}

void ScrollTabWindow(TabWindow& window, bool vertical, int steps) {
    QScrollBar* bar = vertical ? window.impl()->vertical : window.impl()->horizontal;
    const auto action =
        steps < 0 ? QAbstractSlider::SliderSingleStepSub : QAbstractSlider::SliderSingleStepAdd;
    // One single-step action at a time lets the bar apply its own step size and limits: -3
    // triggers three backward steps, 0 none.
    for (int i = 0; i < std::abs(steps); ++i) {
        bar->triggerAction(action);
    }
    QApplication::processEvents();
}

} // namespace platform
