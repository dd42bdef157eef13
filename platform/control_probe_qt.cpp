// The window probe's controls: reading a control by id, typing, clicking, focus and keys.
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include "platform/dialog.h"
#include "platform/qt_window.h"
#include "platform/window_probe.h"

namespace platform {
namespace {

void SendKey(QWidget* receiver, int qtKey, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &release);
}

} // namespace

ControlView ProbeControl(const Window* parent, int id) {
    ControlView view;
    const Window* control = IsWindow(parent) ? parent->ChildById(id) : nullptr;
    if (control == nullptr) {
        return view;
    }
    view.present = true;
    view.text = control->Text();
    view.enabled = control->IsEnabled();
    view.visible = control->IsVisible();
    view.check = CheckStateOf(control);
    const QWidget* widget = WidgetOf(control);
    view.rect = {widget->x(), widget->y(), widget->x() + widget->width(),
                 widget->y() + widget->height()};
    view.focused = control->HasFocus();
    EditSelection(control, &view.selectionStart, &view.selectionEnd);
    return view;
}

bool TypeIntoControl(Window* parent, int id, const std::string& text) {
    Window* control = IsWindow(parent) ? parent->ChildById(id) : nullptr;
    QWidget* widget = WidgetOf(control);
    if (!IsEdit(control) || !widget->isEnabled()) {
        return false;
    }
    control->SetFocus();
    SelectEditText(control, 0, -1);
    SendKey(widget, Qt::Key_Delete, QString());
    for (const QChar c : QString::fromStdString(text)) {
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            SendKey(widget, 0, QString(c));
        }
    }
    return true;
}

bool ClickControl(Window* parent, int id) {
    Window* control = IsWindow(parent) ? parent->ChildById(id) : nullptr;
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) {
        return false;
    }
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
    return true;
}

bool FocusControl(Window* parent, int id) {
    Window* control = IsWindow(parent) ? parent->ChildById(id) : nullptr;
    QWidget* widget = WidgetOf(control);
    if (widget == nullptr) {
        return false;
    }
    widget->setFocus(Qt::TabFocusReason);
    return true;
}

bool PressKeyIn(Window* window, int keyCode) {
    QWidget* widget = WidgetOf(window);
    const int qtKey = QtKeyOfVirtualKey(keyCode);
    if (widget == nullptr || qtKey == 0) {
        return false;
    }
    QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr || receiver->window() != widget->window()) {
        receiver = widget;
    }
    QString text;
    if (keyCode == 0x0D) {
        text = QStringLiteral("\r");
    } else if (keyCode == 0x1B) {
        text = QString(QChar(0x1B));
    }
    SendKey(receiver, qtKey, text);
    return true;
}

} // namespace platform
