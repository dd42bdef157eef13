// The window probe's controls: reading a control by id, typing, clicking, focus and keys.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "platform/dialog.h"
#include "platform/list_control.h"
#include "platform/qt_window.h"
#include "platform/window_probe.h"

namespace platform {
namespace {

// Reads controls and plays the user's part on them, mostly by building Qt key and mouse events.
// ControlOf finds a control among the direct children of a window, and SendKey, SendMouse and
// SendLeftClick deliver events through sendEvent, which returns only after the receiver has
// handled them. A caller can therefore check the effect at once. When the control is not found,
// actions return false and probes return a view whose present flag was never set.
void SendKey(QWidget* receiver, int qtKey, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier, text);
    QApplication::sendEvent(receiver, &release);
}

// Here button is the one that changed and held the ones down after the event: a press lists the
// left button in both, a release has nothing held, and a move has no changed button.
void SendMouse(QWidget* receiver, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held) {
    const QPointF local(at);
    QMouseEvent event(type, local, receiver->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(receiver, &event);
}

// A left-button press and release at a point of the receiver.
void SendLeftClick(QWidget* receiver, QPoint at) {
    SendMouse(receiver, QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(receiver, QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
}

// The direct child of parent with the id; nullptr when there is none.
Window* ControlOf(const Window* parent, int id) {
    return IsWindow(parent) ? parent->ChildById(id) : nullptr;
}

QListWidget* ListWidget(Window* parent, int id) {
    Window* control = ControlOf(parent, id);
    // The static cast relies on IsListBox having accepted the control first.
    return IsListBox(control) ? static_cast<QListWidget*>(WidgetOf(control)) : nullptr;
}

// The point is in viewport coordinates, so events using it must go to list->viewport(), not to the
// list. The index must be in range.
QPoint ItemCentre(QListWidget* list, int index) {
    return list->visualItemRect(list->item(index)).center();
}

} // namespace

StaticLook ProbeStaticLook(const Window* control) {
    StaticLook look;
    auto* label = qobject_cast<QLabel*>(WidgetOf(control));
    if (label == nullptr) {
        return look;
    }
    label->grab(); // paints it
    const QColor colour = label->palette().color(QPalette::WindowText);
    look.present = true;
    // Red goes in the lowest byte: red 0x12, green 0x34 and blue 0x56 give 0x563412.
    look.textColour =
        static_cast<Colour>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
    look.underline = label->font().underline();
    return look;
}

ControlView ProbeControl(const Window* parent, int id) {
    ControlView view;
    const Window* control = ControlOf(parent, id);
    if (control == nullptr) {
        return view;
    }
    view.present = true;
    view.text = control->Text();
    view.enabled = control->IsEnabled();
    view.visible = control->IsVisible();
    view.check = CheckStateOf(control);
    const WindowRect screen = control->ScreenRect();
    // The rectangle is reported in the parent's client coordinates. Only the corner is converted;
    // the width and height are carried over from the screen rectangle.
    const WindowPoint topLeft = parent->ScreenToClient({screen.left, screen.top});
    view.rect = {topLeft.x, topLeft.y, topLeft.x + screen.Width(), topLeft.y + screen.Height()};
    view.focused = control->HasFocus();
    EditSelection(control, &view.selectionStart, &view.selectionEnd);
    view.readOnly = IsEditReadOnly(control);
    return view;
}

bool TypeIntoControl(Window* parent, int id, const std::string& text) {
    Window* control = ControlOf(parent, id);
    QWidget* widget = WidgetOf(control);
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A combo box that is not editable has no line edit, so widget becomes null and the call
        // returns false below.
        widget = combo->lineEdit(); // an editable combo box takes the keys in its field
    } else if (!IsEdit(control)) {
        widget = nullptr;
    }
    if (widget == nullptr || !widget->isEnabled()) {
        return false;
    }
    control->SetFocus();
    // Delete removes this selection, so both steps must come before the typing for the new text to
    // replace the old.
    SelectEditText(control, 0, -1);
    SendKey(widget, Qt::Key_Delete, QString());
    for (const QChar c : QString::fromStdString(text)) {
        // Dropped so that a "\r\n" pair gives one Return, sent for the '\n'.
        if (c == '\r') {
            continue;
        }
        if (c == '\n') {
            SendKey(widget, Qt::Key_Return, QStringLiteral("\r"));
        } else {
            // The key code is 0 because the character travels in the event's text. The loop runs
            // over UTF-16 units, so a character outside the basic plane arrives as two key events.
            SendKey(widget, 0, QString(c));
        }
    }
    return true;
}

bool ClickControl(Window* parent, int id) {
    QWidget* widget = WidgetOf(ControlOf(parent, id));
    if (widget == nullptr) {
        return false;
    }
    // Aimed at the middle of the widget, in its own coordinates. True means that the events were
    // sent, not that the control reacted.
    SendLeftClick(widget, QPoint(widget->width() / 2, widget->height() / 2));
    return true;
}

bool ClickSpinArrow(Window* parent, int id, bool up) {
    Window* control = ControlOf(parent, id);
    if (!IsUpDown(control)) {
        return false;
    }
    QWidget* widget = WidgetOf(control);
    const int h = widget->height();
    // A quarter of the height in from either end: with h = 20 the up arrow is clicked at y = 5,
    // the down arrow at y = 14.
    SendLeftClick(widget, QPoint(widget->width() / 2, up ? h / 4 : h - 1 - h / 4));
    return true;
}

bool MoveMouseOver(Window* parent, int id, int x, int y) {
    QWidget* widget = WidgetOf(ControlOf(parent, id));
    if (widget == nullptr) {
        return false;
    }
    SendMouse(widget, QEvent::MouseMove, QPoint(x, y), Qt::NoButton, Qt::NoButton);
    return true;
}

bool FocusControl(Window* parent, int id) {
    QWidget* widget = WidgetOf(ControlOf(parent, id));
    if (widget == nullptr) {
        return false;
    }
    // The reason matters to some widgets: a QLineEdit reached by Tab can select its text, which it
    // does not do for other reasons.
    widget->setFocus(Qt::TabFocusReason);
    return true;
}

ListControlView ProbeListControl(const Window* parent, int id) {
    ListControlView view;
    const Window* control = ControlOf(parent, id);
    if (!IsListBox(control) && !IsComboBox(control)) {
        return view;
    }
    view.present = true;
    for (int i = 0; i < ItemCount(control); ++i) {
        view.items.push_back(ItemTextAt(control, i));
        if (IsItemSelected(control, i)) {
            view.selected.push_back(i);
        }
    }
    view.current = CurrentItem(control);
    view.dropped = IsComboListShown(control);
    return view;
}

bool ClickListItem(Window* parent, int id, int index) {
    Window* control = ControlOf(parent, id);
    // Checked before the branch, since both the combo box and the list use the index directly.
    if (index < 0 || index >= ItemCount(control)) {
        return false;
    }
    if (IsComboBox(control)) {
        auto* combo = static_cast<QComboBox*>(WidgetOf(control));
        if (!combo->isEnabled()) {
            // A disabled box ignores the user, so nothing is chosen, yet the call still counts as
            // done because the item exists.
            return true;
        }
        combo->showPopup();
        combo->setCurrentIndex(index); // the user's choice: the box notifies it
        combo->hidePopup();
        return true;
    }
    QListWidget* list = ListWidget(parent, id);
    // Scrolling has to come first: the item's rectangle depends on the scroll position, and a
    // click on an item out of view would fall outside the viewport.
    list->scrollToItem(list->item(index));
    SendLeftClick(list->viewport(), ItemCentre(list, index));
    return true;
}

bool DoubleClickListItem(Window* parent, int id, int index) {
    QListWidget* list = ListWidget(parent, id);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return false;
    }
    // A double click arrives as press, release, double-click, release; this supplies the first
    // two. It may also scroll the list, so the item's centre is measured afterwards.
    ClickListItem(parent, id, index);
    const QPoint at = ItemCentre(list, index);
    SendMouse(list->viewport(), QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    SendMouse(list->viewport(), QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    return true;
}

bool DragAcrossListItems(Window* parent, int id, const std::vector<int>& path) {
    QListWidget* list = ListWidget(parent, id);
    if (list == nullptr || path.empty()) {
        return false;
    }
    // The whole path is checked before the first event, so a bad index cannot leave a drag half
    // done with the button down.
    for (int index : path) {
        if (index < 0 || index >= list->count()) {
            return false;
        }
    }
    QWidget* viewport = list->viewport();
    SendMouse(viewport, QEvent::MouseButtonPress, ItemCentre(list, path.front()), Qt::LeftButton,
              Qt::LeftButton);
    // Starts at 1 because the press was already on the first item. A path of one item has no moves
    // and amounts to a plain click.
    for (std::size_t k = 1; k < path.size(); ++k) {
        SendMouse(viewport, QEvent::MouseMove, ItemCentre(list, path[k]), Qt::NoButton,
                  Qt::LeftButton);
    }
    SendMouse(viewport, QEvent::MouseButtonRelease, ItemCentre(list, path.back()), Qt::LeftButton,
              Qt::NoButton);
    return true;
}

bool DropComboList(Window* parent, int id, bool drop) {
    Window* control = ControlOf(parent, id);
    if (!IsComboBox(control)) {
        return false;
    }
    ShowComboList(control, drop);
    return true;
}

bool PressKeyIn(Window* window, int keyCode) {
    QWidget* widget = WidgetOf(window);
    // A result of 0 means that the key code has no Qt counterpart, and nothing is sent.
    const int qtKey = QtKeyOfVirtualKey(keyCode);
    if (widget == nullptr || qtKey == 0) {
        return false;
    }
    QWidget* receiver = QApplication::focusWidget();
    // Keys go to the widget that has the focus, but only if it lies in the same top-level window;
    // otherwise the given window's own widget receives them.
    if (receiver == nullptr || receiver->window() != widget->window()) {
        receiver = widget;
    }
    QString text;
    // Return and Escape carry their control character as text, as from a keyboard; other keys are
    // sent with empty text.
    if (keyCode == 0x0D) {
        text = QStringLiteral("\r");
    } else if (keyCode == 0x1B) {
        text = QString(QChar(0x1B));
    }
    SendKey(receiver, qtKey, text);
    return true;
}

} // namespace platform
