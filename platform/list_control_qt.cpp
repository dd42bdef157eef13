// List boxes over QListWidget, combo boxes over QComboBox, progress bars over QProgressBar and
// a minimal up-down control.
#include "platform/list_control.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QProgressBar>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>

#include "platform/dc.h"
#include "platform/draw_objects.h"
#include "platform/qt_window.h"
#include "platform/qt_window_surface.h"
#include "platform/window_surface.h"

namespace platform {
namespace {

// Puts the dialogs' item calls on top of Qt widgets and turns the widgets' signals back into
// notifications to the parent. MakeListControl picks the widget and its kind by class name, then
// WireListControl connects that widget to its Window; later calls find the widget again through
// the recorded kind. Changes made by the program run under a quiet flag stored on the widget,
// which the selection signal handlers test before they notify. Owner-drawn lists and up-down
// controls consult the parent through messages that carry a pointer to a struct on the sender's
// stack, so the parent must not keep it.
const int kDataRole = Qt::UserRole + 1;

// Set while the program (not the user) changes a selection: no notification then.
class ProgrammaticChange {
public:
    // Saves the flag's old value instead of assuming false, so an inner scope that ends leaves an
    // outer one still quiet. The widget has to outlive the scope, as the destructor writes to it.
    explicit ProgrammaticChange(QWidget* widget) : target(widget) {
        previous = target->property("corvalindQuiet").toBool();
        target->setProperty("corvalindQuiet", true);
    }
    ~ProgrammaticChange() { target->setProperty("corvalindQuiet", previous); }
    ProgrammaticChange(const ProgrammaticChange&) = delete;
    ProgrammaticChange& operator=(const ProgrammaticChange&) = delete;

private:
    QWidget* target;
    bool previous = false;
};

// A widget whose flag was never set has an invalid property, which reads as false: not quiet.
bool Quiet(const QWidget* widget) {
    return widget->property("corvalindQuiet").toBool();
}

class ComboBox : public QComboBox {
public:
    using QComboBox::QComboBox;
    void showPopup() override {
        // Sent before the list opens, so a parent that fills the box on this notification does so
        // in time for the list to show the items.
        NotifyParent(WindowOfWidget(this), kCbnDropDown);
        QComboBox::showPopup();
        shown = true;
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // Qt may call hidePopup with no list open; the flag limits the notification to one for
        // each opening. It is cleared before the parent is told, so IsComboListShown already
        // answers false in the parent's handler.
        if (shown) {
            shown = false;
            NotifyParent(WindowOfWidget(this), kCbnCloseUp);
        }
    }
    bool shown = false;
};

// The progress bar's own procedure: its messages, then the default handling.
std::intptr_t ProgressProcedure(Window* bar, unsigned code, std::uintptr_t wParam,
                                std::intptr_t lParam) {
    auto* b = qobject_cast<QProgressBar*>(WidgetOf(bar));
    if (b != nullptr) {
        switch (code) {
        case kPbmSetPos: {
            const int previous = b->value();
            // QProgressBar ignores a value outside its range, so the position is clamped first:
            // with 0..100, 130 becomes 100. The inner cast brings back the sign of a negative
            // position that travelled as an unsigned word.
            const int next = std::clamp(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                                        b->minimum(), b->maximum());
            if (next != previous) {
                // Painted with the next paint of the window, not at once for every step.
                b->setUpdatesEnabled(false);
                b->setValue(next);
                // Turning updates on again schedules the repaint that shows the value set in
                // between.
                b->setUpdatesEnabled(true);
            }
            return previous;
        }
        case kPbmSetRange32:
            // Qt resets the bar when its value falls outside the new range; it does not move the
            // value to the nearest end.
            b->setRange(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                        static_cast<int>(lParam));
            return 0;
        case kPbmGetPos:
            return b->value();
        default:
            break;
        }
    }
    // Reached for every other message, and for the bar's own messages when the window's widget is
    // not a progress bar.
    return DefaultWindowProcedure(bar, code, wParam, lParam);
}

// Holds the position and range itself and draws two arrows. The buddy is just remembered: a new
// position is not written into it. As that window may be destroyed first, the pointer is checked
// with IsWindow whenever it is handed out.
class UpDown : public QWidget {
public:
    using QWidget::QWidget;
    Window* buddy = nullptr;
    int position = 0;
    int low = 0;
    int high = 100;

protected:
    void mousePressEvent(QMouseEvent* event) override {
        Window* window = WindowOfWidget(this);
        if (event->button() != Qt::LeftButton || window == nullptr) {
            return;
        }
        // The delta follows the half that was pressed: at height 21 the middle is 10.5, so a press
        // at y 10 gives +1 and one at y 11 gives -1. The position sent is the one before the move.
        UpDownDelta change{window->Id(), position, event->position().y() < height() / 2.0 ? 1 : -1};
        // Without a parent the position moves unasked. Both the position and the delta are read
        // after the answer, so a parent that sets a new position or edits the delta in its handler
        // affects the result.
        if (window->Parent() == nullptr ||
            SendMessageTo(window->Parent(), kWmNotify, static_cast<std::uintptr_t>(change.id),
                          reinterpret_cast<std::intptr_t>(&change)) == 0) {
            position = std::clamp(position + change.delta, low, high);
        }
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int w = width();
        const int h = height();
        painter.fillRect(rect(), palette().button());
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(0, 0, w - 1, h - 1);
        painter.drawLine(0, h / 2, w - 1, h / 2);
        painter.setBrush(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                         QPalette::ButtonText));
        painter.setPen(Qt::NoPen);
        const int c = w / 2;
        // A quarter of the smaller of the width and the half height, and at least 1 so that tiny
        // controls keep their arrows. For 16 by 40, a is 4 and c is 8: the upper arrow's base runs
        // from x 4 to 12 at y 12, with its tip at y 8.
        const int a = std::max(1, std::min(w, h / 2) / 4);
        painter.drawPolygon(QPolygon({{c - a, h / 4 + a / 2}, {c + a, h / 4 + a / 2}, {c, h / 4 - a / 2}}));
        painter.drawPolygon(
            QPolygon({{c - a, 3 * h / 4 - a / 2}, {c + a, 3 * h / 4 - a / 2}, {c, 3 * h / 4 + a / 2}}));
    }
};

// Meant for list boxes: 0x0010 is also kCbsOwnerDrawFixed, so callers establish that the control
// is a list first.
bool IsOwnerDrawn(const Window* w) {
    return (w->Style() & (kLbsOwnerDrawFixed | kLbsOwnerDrawVariable)) != 0;
}

// The height the parent gives an item (-1: the fixed height of every item).
int MeasuredHeight(Window* list, int item, std::uintptr_t data) {
    MeasureItemRequest request;
    request.controlId = list->Id();
    request.itemId = item;
    request.itemWidth = list->ClientRect().Width();
    request.itemData = data;
    if (list->Parent() != nullptr) {
        SendMessageTo(list->Parent(), kWmMeasureItem, static_cast<std::uintptr_t>(list->Id()),
                      reinterpret_cast<std::intptr_t>(&request));
    }
    // A height left at 0 falls back to the font's line height. That keeps the result positive,
    // which matters to the delegate's fixedHeight, where 0 stands for not measured yet.
    return request.itemHeight > 0 ? request.itemHeight : WidgetOf(list)->fontMetrics().height();
}

const int kHeightRole = Qt::UserRole + 2;

// Owner-drawn items: the parent draws each into the list's surface at the item's place, and
// the delegate shows that part of the surface.
class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    // The list is the delegate's QObject parent and so deletes it; setItemDelegate does not take
    // ownership.
    OwnerDrawDelegate(Window* listWindow, QListWidget* list)
        : QStyledItemDelegate(list), window(listWindow), view(list) {}

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QVariant height = index.data(kHeightRole);
        // An item's own height comes first. Items without one share fixedHeight, measured on the
        // first request and then kept; this includes an item put into a variable-height list by
        // InsertItem alone. The member is mutable because Qt declares sizeHint const.
        if (!height.isValid() && fixedHeight == 0 && IsWindow(window)) {
            fixedHeight = MeasuredHeight(window, -1, 0); // once the parent is ready to answer
        }
        return QSize(option.rect.width(), height.isValid() ? height.toInt() : fixedHeight);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!IsWindow(window) || window->Parent() == nullptr) {
            return;
        }
        // Qt gives the item's rectangle in viewport coordinates, while the parent draws in those
        // of the whole list. With a frame of 1 pixel, an item at (0, 20) in the viewport lies at
        // (1, 21) in the list.
        const QPoint offset = view->viewport()->mapTo(view, QPoint(0, 0));
        const QRect inList = option.rect.translated(offset);
        DrawItemRequest request;
        request.controlId = window->Id();
        request.itemId = index.row();
        request.itemState = ((option.state & QStyle::State_Selected) ? kOdsSelected : 0u) |
                            ((option.state & QStyle::State_HasFocus) ? kOdsFocus : 0u);
        request.control = window;
        Dc& dc = window->Surface().Device();
        request.dc = &dc;
        // The right and bottom edges are exclusive here, so they are built from width and height;
        // QRect's own right() and bottom() would come out 1 less.
        request.itemRect = {inList.left(), inList.top(), inList.left() + inList.width(),
                            inList.top() + inList.height()};
        request.itemData = static_cast<std::uintptr_t>(index.data(kDataRole).toULongLong());
        // the device as the list hands it over: its font, window text on the window colour
        const ObjectHandle font = dc.SelectObject(GetStockObject(kStockDefaultGuiFont));
        const Colour text = dc.SetTextColour(SystemColour(kColourWindowText));
        const Colour back = dc.SetBackColour(SystemColour(kColourWindow));
        SendMessageTo(window->Parent(), kWmDrawItem, static_cast<std::uintptr_t>(window->Id()),
                      reinterpret_cast<std::intptr_t>(&request));
        // The device belongs to the window's surface and outlives this call, so what was selected
        // for the item is put back.
        dc.SetBackColour(back);
        dc.SetTextColour(text);
        dc.SelectObject(font);
        // Taken after the message, once the parent has drawn. The source rectangle is in list
        // coordinates and the target in viewport coordinates, hence the two different rectangles.
        const QImage& image = window->Surface().State().image;
        painter->drawImage(option.rect, image, inList);
    }

    mutable int fixedHeight = 0;

private:
    Window* window;
    QListWidget* view;
};

// Doubles as the type check for the item functions: null means not a list box. The static_cast
// relies on MakeListControl setting the kind together with the widget class.
QListWidget* ListOf(const Window* w) {
    return IsListBox(w) ? static_cast<QListWidget*>(WidgetOf(w)) : nullptr;
}

ComboBox* ComboOf(const Window* w) {
    return IsComboBox(w) ? static_cast<ComboBox*>(WidgetOf(w)) : nullptr;
}

// Answers 0 for any other control, so an index check against this count also rejects controls that
// are neither kind. After such a check, a control that is not a list must be a combo box, and
// ComboOf is used without a null test.
int CountOf(const Window* w) {
    if (const QListWidget* list = ListOf(w)) {
        return list->count();
    }
    if (const ComboBox* combo = ComboOf(w)) {
        return combo->count();
    }
    return 0;
}

bool IsSorted(const Window* w) {
    // The sort bit must match the kind of control: kLbsSort has the same value, 0x0002, as
    // kCbsDropDown, so testing it on a combo box would take a plain drop-down one for sorted.
    return IsListBox(w) ? (w->Style() & kLbsSort) != 0 : (w->Style() & kCbsSort) != 0;
}

bool IsMultiple(const Window* w) {
    return IsListBox(w) && (w->Style() & (kLbsMultipleSel | kLbsExtendedSel)) != 0;
}

} // namespace

// Class names are compared exactly, in upper case. For a name not listed the answer is null and
// kind is left as it was.
QWidget* MakeListControl(const std::string& cls, std::uint32_t style, QWidget* parent, int* kind) {
    if (cls == "LISTBOX") {
        auto* list = new QListWidget(parent);
        // Extended selection wins when both multiple-selection bits are set.
        list->setSelectionMode((style & kLbsExtendedSel)   ? QAbstractItemView::ExtendedSelection
                               : (style & kLbsMultipleSel) ? QAbstractItemView::MultiSelection
                                                           : QAbstractItemView::SingleSelection);
        list->setVerticalScrollBarPolicy((style & kWsVScroll) ? Qt::ScrollBarAsNeeded
                                                              : Qt::ScrollBarAlwaysOff);
        // Lets Qt use one row height for the whole list; WireListControl takes this back for
        // variable-height owner-drawn lists.
        list->setUniformItemSizes(true);
        *kind = kListBoxControl;
        return list;
    }
    if (cls == "COMBOBOX") {
        auto* combo = new ComboBox(parent);
        // Of the two kind bits, only the value 3 makes a box without an edit field; 1 and 2 both
        // give one.
        combo->setEditable((style & 0x3) != kCbsDropDownList);
        // By default Qt adds typed text as a new item on Return, which would change the item count
        // behind the program's back.
        combo->setInsertPolicy(QComboBox::NoInsert);
        *kind = kComboBoxControl;
        return combo;
    }
    if (cls == "MSCTLS_PROGRESS32") {
        auto* bar = new QProgressBar(parent);
        bar->setRange(0, 100);
        // A new QProgressBar starts below its minimum, at -1; this makes the first previous
        // position answered 0.
        bar->setValue(0);
        bar->setTextVisible(false);
        *kind = kProgressControl;
        return bar;
    }
    if (cls == "MSCTLS_UPDOWN32") {
        *kind = kUpDownControl;
        return new UpDown(parent);
    }
    return nullptr;
}

// Runs after the widget has been made and tied to its window. The ComboBox class has no Q_OBJECT
// macro, so it is recognised with dynamic_cast where the Qt classes use qobject_cast. An up-down
// control matches no branch, as it talks to its parent from its own mouse handler.
void WireListControl(Window* window, QWidget* widget) {
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // A scrolling view receives its mouse events on the viewport, not on the list widget
        // itself.
        ForwardMouseInput(list->viewport(), window);
        if (IsOwnerDrawn(window)) {
            auto* delegate = new OwnerDrawDelegate(window, list);
            list->setUniformItemSizes((window->Style() & kLbsOwnerDrawVariable) == 0);
            list->setItemDelegate(delegate);
        }
        // Qt sends this signal for program and user changes alike; the quiet flag tells them
        // apart. Naming the list as context ends the connection when the list is destroyed.
        QObject::connect(list, &QListWidget::itemSelectionChanged, list, [window, list] {
            if (!Quiet(list) && (window->Style() & kLbsNotify)) {
                NotifyParent(window, kLbnSelChange);
            }
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list, [window] {
            if (window->Style() & kLbsNotify) {
                NotifyParent(window, kLbnDoubleClick);
            }
        });
    } else if (qobject_cast<QProgressBar*>(widget) != nullptr) {
        window->SetProcedure(ProgressProcedure);
    } else if (auto* combo = dynamic_cast<ComboBox*>(widget)) {
        QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [window, combo] {
            // Unlike the list box, a combo box needs no notify style for this.
            if (!Quiet(combo)) {
                NotifyParent(window, kCbnSelChange);
            }
        });
        if (combo->lineEdit() != nullptr) {
            // textEdited is sent for typing but not for setText, so text set by the program needs
            // no quiet scope here.
            QObject::connect(combo->lineEdit(), &QLineEdit::textEdited, combo,
                             [window] { NotifyParent(window, kCbnEditChange); });
        }
        // A drop-down list has no edit field, so setting its text does nothing; its selection is
        // changed through SetCurrentItem.
        window->impl()->showText = [combo](const std::string& text) {
            if (combo->lineEdit() != nullptr) {
                combo->lineEdit()->setText(QString::fromStdString(text));
            }
        };
        window->impl()->readText = [combo] { return combo->currentText().toStdString(); };
        const bool dropping = (window->Style() & 0x3) != kCbsSimple;
        // The given rectangle includes the dropped list, but for the dropping kinds the widget
        // takes just the field's height, and the full height is remembered in logicalHeight.
        window->impl()->place = [window, combo, dropping](const WindowRect& rect) {
            const int field = combo->sizeHint().height();
            const int height = std::max(0, rect.Height());
            combo->setGeometry(rect.left, rect.top, std::max(0, rect.Width()),
                               dropping ? field : height);
            window->impl()->logicalHeight = dropping ? std::max(height, field) : -1;
            const int row = ComboItemHeight(window);
            if (dropping && row > 0) {
                // The height below the field decides how many rows drop down: with height 120,
                // field 24 and row 18, 96 / 18 gives 5. At least one row stays, even if the
                // rectangle is no taller than the field.
                combo->setMaxVisibleItems(std::max(1, (height - field) / row));
            }
        };
    }
}

bool IsListBox(const Window* control) {
    // IsWindow is asked first so that impl() is not reached through a pointer it rejects.
    return IsWindow(control) && control->impl()->controlKind == kListBoxControl;
}

bool IsComboBox(const Window* control) {
    return IsWindow(control) && control->impl()->controlKind == kComboBoxControl;
}

bool IsProgressBar(const Window* control) {
    return IsWindow(control) && control->impl()->controlKind == kProgressControl;
}

bool IsUpDown(const Window* control) {
    return IsWindow(control) && control->impl()->controlKind == kUpDownControl;
}

int ItemCount(const Window* control) {
    return CountOf(control);
}

int AddItem(Window* control, const std::string& text) {
    return AddItemWithData(control, text, 0);
}

int AddItemWithData(Window* control, const std::string& text, std::uintptr_t data) {
    if (!IsListBox(control) && !IsComboBox(control)) {
        return -1;
    }
    int index = CountOf(control);
    if (IsSorted(control) && IsListBox(control) && IsOwnerDrawn(control) &&
        control->Parent() != nullptr) {
        // The parent compares each existing item with the new one, and the new one goes before the
        // first that is answered as greater; equal items keep their order of arrival. itemId2
        // stays -1 because the new item has no place yet, so the parent must recognise it by its
        // data.
        index = 0;
        while (index < CountOf(control)) {
            CompareItemRequest request;
            request.controlId = control->Id();
            request.control = control;
            request.itemId1 = index;
            request.itemData1 = ItemData(control, index);
            request.itemData2 = data;
            if (SendMessageTo(control->Parent(), kWmCompareItem,
                              static_cast<std::uintptr_t>(control->Id()),
                              reinterpret_cast<std::intptr_t>(&request)) > 0) {
                break;
            }
            ++index;
        }
    } else if (IsSorted(control)) {
        const QString q = QString::fromStdString(text);
        index = 0;
        // Stepping over equal texts puts a new one after them: adding "pear" to "apple", "Pear"
        // answers index 2.
        while (index < CountOf(control) &&
               QString::fromStdString(ItemTextAt(control, index)).compare(q, Qt::CaseInsensitive) <=
                   0) {
            ++index;
        }
    }
    index = InsertItem(control, index, text);
    // Zero needs no storing, since ItemData answers 0 for an item without data.
    if (index >= 0 && data != 0) {
        SetItemData(control, index, data);
    }
    if (index >= 0 && IsListBox(control) && (control->Style() & kLbsOwnerDrawVariable)) {
        // Measured once the item is in the list with its data, so the parent can already look it
        // up by its index.
        ListOf(control)->item(index)->setData(kHeightRole, MeasuredHeight(control, index, data));
    }
    return index;
}

int InsertItem(Window* control, int index, const std::string& text) {
    const int count = CountOf(control);
    if (index == -1) {
        index = count;
    }
    // An index equal to the count appends: with 3 items, 3 and -1 both add at the end, while 4
    // fails. The place is taken as given, even in a sorted control.
    if (index < 0 || index > count) {
        return -1;
    }
    const QString q = QString::fromStdString(text);
    if (QListWidget* list = ListOf(control)) {
        const ProgrammaticChange quiet(list);
        list->insertItem(index, q);
        return index;
    }
    if (ComboBox* combo = ComboOf(control)) {
        const ProgrammaticChange quiet(combo);
        // Read before the insert, because Qt selects the first item put into an empty box and
        // overwrites the edit field with its text. Clearing that selection empties the field, so
        // what was typed has to be put back.
        const QString edit = combo->lineEdit() != nullptr ? combo->lineEdit()->text() : QString();
        const int current = combo->currentIndex();
        combo->insertItem(index, q);
        if (current < 0) { // an insert into an empty box selects nothing
            combo->setCurrentIndex(-1);
            if (combo->lineEdit() != nullptr) {
                combo->lineEdit()->setText(edit);
            }
        }
        return index;
    }
    return -1;
}

int DeleteItem(Window* control, int index) {
    if (index < 0 || index >= CountOf(control)) {
        return -1;
    }
    if (QListWidget* list = ListOf(control)) {
        const ProgrammaticChange quiet(list);
        // takeItem hands the item over to the caller, so it must be deleted here.
        delete list->takeItem(index);
        return list->count();
    }
    ComboBox* combo = ComboOf(control);
    const ProgrammaticChange quiet(combo);
    combo->removeItem(index);
    return combo->count();
}

void ResetItems(Window* control) {
    if (QListWidget* list = ListOf(control)) {
        // Clearing drops the selection, which would otherwise be reported as a change by the user.
        const ProgrammaticChange quiet(list);
        list->clear();
    } else if (ComboBox* combo = ComboOf(control)) {
        const ProgrammaticChange quiet(combo);
        combo->clear();
    }
}

std::string ItemTextAt(const Window* control, int index) {
    if (index < 0 || index >= CountOf(control)) {
        return std::string();
    }
    if (const QListWidget* list = ListOf(control)) {
        return list->item(index)->text().toStdString();
    }
    return ComboOf(control)->itemText(index).toStdString();
}

std::uintptr_t ItemData(const Window* control, int index) {
    if (index < 0 || index >= CountOf(control)) {
        return 0;
    }
    if (const QListWidget* list = ListOf(control)) {
        return static_cast<std::uintptr_t>(list->item(index)->data(kDataRole).toULongLong());
    }
    return static_cast<std::uintptr_t>(ComboOf(control)->itemData(index, kDataRole).toULongLong());
}

bool SetItemData(Window* control, int index, std::uintptr_t data) {
    if (index < 0 || index >= CountOf(control)) {
        return false;
    }
    // QVariant has no pointer-sized integer of its own; the 64-bit type holds the whole word, and
    // ItemData casts it back.
    const QVariant value(static_cast<qulonglong>(data));
    if (QListWidget* list = ListOf(control)) {
        list->item(index)->setData(kDataRole, value);
    } else {
        ComboOf(control)->setItemData(index, value, kDataRole);
    }
    return true;
}

int CurrentItem(const Window* control) {
    if (const QListWidget* list = ListOf(control)) {
        if (IsMultiple(control)) {
            return list->currentRow();
        }
        // In a single-selection list Qt's current row can exist without being selected, so the
        // selection itself is asked.
        const QList<QListWidgetItem*> selected = list->selectedItems();
        return selected.isEmpty() ? -1 : list->row(selected.front());
    }
    if (const ComboBox* combo = ComboOf(control)) {
        return combo->currentIndex();
    }
    return -1;
}

int SetCurrentItem(Window* control, int index) {
    const bool valid = index >= 0 && index < CountOf(control);
    if (QListWidget* list = ListOf(control)) {
        const ProgrammaticChange quiet(list);
        if (!valid) {
            // A multiple-selection list keeps its selected items and loses just the caret; a
            // single-selection list loses its selection as well.
            if (!IsMultiple(control)) {
                list->clearSelection();
            }
            list->setCurrentRow(-1, QItemSelectionModel::NoUpdate);
            return -1;
        }
        if (IsMultiple(control)) {
            // NoUpdate moves the caret without touching which items are selected; SetItemSelected
            // changes those.
            list->setCurrentRow(index, QItemSelectionModel::NoUpdate);
        } else {
            list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        }
        list->scrollToItem(list->item(index));
        return index;
    }
    if (ComboBox* combo = ComboOf(control)) {
        const ProgrammaticChange quiet(combo);
        combo->setCurrentIndex(valid ? index : -1);
        if (!valid && combo->lineEdit() != nullptr) {
            combo->lineEdit()->clear();
        }
        return valid ? index : -1;
    }
    return -1;
}

int FindItemPrefix(const Window* control, int startAfter, const std::string& prefix) {
    const int count = CountOf(control);
    if (count == 0) {
        return -1;
    }
    const QString q = QString::fromStdString(prefix);
    // The search starts behind startAfter and reaches that item last: with 4 items and startAfter
    // 2 the order is 3, 0, 1, 2. An index outside the list starts from the top, and after the last
    // item the modulo leads back to 0.
    const int first = startAfter < 0 || startAfter >= count ? 0 : startAfter + 1;
    for (int k = 0; k < count; ++k) {
        const int i = (first + k) % count;
        if (QString::fromStdString(ItemTextAt(control, i)).startsWith(q, Qt::CaseInsensitive)) {
            return i;
        }
    }
    return -1;
}

bool IsItemSelected(const Window* list, int index) {
    const QListWidget* l = ListOf(list);
    return l != nullptr && index >= 0 && index < l->count() && l->item(index)->isSelected();
}

int SetItemSelected(Window* list, int index, bool select) {
    QListWidget* l = ListOf(list);
    // Here -1 is a valid index meaning every item, so the lower limit is one below the usual.
    // Single-selection lists are refused; SetCurrentItem serves them.
    if (l == nullptr || !IsMultiple(list) || index < -1 || index >= l->count()) {
        return -1;
    }
    // One quiet scope spans the loop, as each setSelected may raise a selection signal.
    const ProgrammaticChange quiet(l);
    for (int i = 0; i < l->count(); ++i) {
        if (index == -1 || i == index) {
            l->item(i)->setSelected(select);
        }
    }
    return 0;
}

WindowRect ItemRect(const Window* list, int index) {
    const QListWidget* l = ListOf(list);
    if (l == nullptr || index < 0 || index >= l->count()) {
        return {};
    }
    // Qt answers in viewport coordinates, so the viewport's offset is added, as the delegate does
    // for drawing. The rectangle follows scrolling: an item above the visible part has a negative
    // top.
    const QRect r = l->visualItemRect(l->item(index));
    const QPoint offset = l->viewport()->mapTo(l, QPoint(0, 0));
    return {r.left() + offset.x(), r.top() + offset.y(), r.left() + offset.x() + r.width(),
            r.top() + offset.y() + r.height()};
}

int ItemHeight(const Window* list) {
    const QListWidget* l = ListOf(list);
    if (l == nullptr) {
        return 0;
    }
    // Qt answers -1 for a list without rows, hence the font's height. In a variable-height list
    // this is the first item's height.
    const int row = l->sizeHintForRow(0);
    return row > 0 ? row : l->fontMetrics().height();
}

int ComboFieldHeight(const Window* combo) {
    const ComboBox* c = ComboOf(combo);
    return c != nullptr ? c->sizeHint().height() : 0;
}

int ComboItemHeight(const Window* combo) {
    const ComboBox* c = ComboOf(combo);
    if (c == nullptr) {
        return 0;
    }
    // Worked out from the font, not measured from the popup, so it is available before the list
    // has ever been opened.
    return c->fontMetrics().height() + 2;
}

int ComboKind(const Window* combo) {
    // The mask leaves the kind: a style of 0x0103 is a sorted box of kind 3, kCbsDropDownList.
    return IsComboBox(combo) ? static_cast<int>(combo->Style() & 0x3) : 0;
}

void ShowComboList(Window* combo, bool show) {
    if (ComboBox* c = ComboOf(combo)) {
        if (show) {
            c->showPopup();
        } else {
            c->hidePopup();
        }
    }
}

bool IsComboListShown(const Window* combo) {
    const ComboBox* c = ComboOf(combo);
    // Reports the flag kept by showPopup and hidePopup. It is still false while the parent handles
    // kCbnDropDown, as it is set after the list opens.
    return c != nullptr && c->shown;
}

void SetProgressRange(Window* bar, int low, int high) {
    if (IsProgressBar(bar)) {
        // The cast to the unsigned word keeps the sign bits, and ProgressProcedure casts back, so
        // a low end of -10 arrives as -10.
        SendMessageTo(bar, kPbmSetRange32, static_cast<std::uintptr_t>(low), high);
    }
}

int SetProgressPosition(Window* bar, int position) {
    if (!IsProgressBar(bar)) {
        return 0;
    }
    return static_cast<int>(
        SendMessageTo(bar, kPbmSetPos, static_cast<std::uintptr_t>(position), 0));
}

int ProgressPosition(const Window* bar) {
    if (!IsProgressBar(bar)) {
        return 0;
    }
    // The cast is needed because the message call takes a non-const window; ProgressProcedure just
    // reads the value for this message.
    return static_cast<int>(SendMessageTo(const_cast<Window*>(bar), kPbmGetPos));
}

Window* SetUpDownBuddy(Window* upDown, Window* buddy) {
    if (!IsUpDown(upDown)) {
        return nullptr;
    }
    auto* u = static_cast<UpDown*>(WidgetOf(upDown));
    // The old buddy may have been destroyed in the meantime, in which case nullptr is answered.
    Window* previous = IsWindow(u->buddy) ? u->buddy : nullptr;
    u->buddy = buddy;
    return previous;
}

Window* UpDownBuddy(const Window* upDown) {
    if (!IsUpDown(upDown)) {
        return nullptr;
    }
    Window* buddy = static_cast<UpDown*>(WidgetOf(upDown))->buddy;
    return IsWindow(buddy) ? buddy : nullptr;
}

int UpDownPosition(const Window* upDown) {
    return IsUpDown(upDown) ? static_cast<UpDown*>(WidgetOf(upDown))->position : 0;
}

void SetUpDownPosition(Window* upDown, int position) {
    if (IsUpDown(upDown)) {
        auto* u = static_cast<UpDown*>(WidgetOf(upDown));
        // Moves the position directly, without the kWmNotify question that a press asks the
        // parent.
        u->position = std::clamp(position, u->low, u->high);
    }
}

void SetUpDownRange(Window* upDown, int low, int high) {
    if (IsUpDown(upDown)) {
        auto* u = static_cast<UpDown*>(WidgetOf(upDown));
        u->low = low;
        u->high = high;
        // Pulls the position into the new range: 80 becomes 50 when the range is set to 0..50.
        // std::clamp needs low to be no greater than high.
        u->position = std::clamp(u->position, low, high);
    }
}

void UpDownRange(const Window* upDown, int* low, int* high) {
    *low = 0;
    *high = 0;
    // For any other control both results stay at the 0 written above. Both pointers are written
    // without a test and must not be null.
    if (IsUpDown(upDown)) {
        const auto* u = static_cast<UpDown*>(WidgetOf(upDown));
        *low = u->low;
        *high = u->high;
    }
}

} // namespace platform
