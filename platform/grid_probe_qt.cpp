// The window probe's grid part: cell geometry, shown texts, editors, tooltips, synthetic mouse
// and key input and grabs of a GridWindow's widgets.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QToolTip>

#include "platform/qt_grid.h"
#include "platform/qt_probe.h"
#include "platform/qt_window.h"
#include "platform/window_probe.h"

namespace platform {
namespace {

// The held buttons outlive a call, so that a press, some moves and a release sent by separate
// calls of SendGridMouse form one drag. The set is shared by all grids: a press without its
// release leaves its button held for the next event.
Qt::MouseButtons& HeldButtons() {
    static Qt::MouseButtons held;
    return held;
}

// Bits other than Shift and Ctrl are dropped.
Qt::KeyboardModifiers QtModifiersOf(int modifiers) {
    Qt::KeyboardModifiers result;
    if (modifiers & kGridShift) {
        result |= Qt::ShiftModifier;
    }
    if (modifiers & kGridCtrl) {
        result |= Qt::ControlModifier;
    }
    return result;
}

// The point is in top's coordinates. The event goes straight to the deepest child there, as Qt
// would deliver it, and to top itself where no child lies; sendEvent returns after it is handled,
// so the event can live on the stack.
void SendMouse(QWidget* top, QEvent::Type type, Qt::MouseButton button, QPoint point,
               int modifiers) {
    QWidget* target = top->childAt(point);
    if (target == nullptr) {
        target = top;
    }
    const QPoint local = target->mapFrom(top, point);
    // The held set changes before the event is built, because Qt's buttons() already includes the
    // button of a press and no longer includes that of a release.
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick) {
        HeldButtons() |= button;
    } else if (type == QEvent::MouseButtonRelease) {
        HeldButtons() &= ~Qt::MouseButtons(button);
    }
    // A move names no button of its own; the held ones travel in buttons(), which
    // GridView::selectionCommand reads to extend a selection during a drag.
    QMouseEvent event(type, QPointF(local), QPointF(top->mapTo(top->window(), point)),
                      QPointF(top->mapToGlobal(point)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, HeldButtons(),
                      QtModifiersOf(modifiers));
    QApplication::sendEvent(target, &event);
}

// The Qt key of a key code: the window probe's keys plus the arrows and Delete.
int QtKeyOf(int keyCode) {
    const bool gridKey = (keyCode >= 0x25 && keyCode <= 0x28) || keyCode == 0x2E;
    return gridKey ? QtKeyOfVirtualKey(keyCode) : QtKeyOfProbeCode(keyCode);
}

// The open editor (through its focus proxies), else the table with the focus.
QWidget* KeyTarget(GridView* view, GridWindow::Impl* d) {
    QWidget* target = d->openEditor;
    if (target == nullptr) {
        const bool frozenFocused =
            d->frozenView != nullptr && view->window()->focusWidget() == d->frozenView.data();
        return frozenFocused ? d->frozenView.data() : view;
    }
    // Proxies can be chained, so the walk ends at the widget that would really hold the focus.
    while (target->focusProxy() != nullptr) {
        target = target->focusProxy();
    }
    return target;
}

void SendKey(const GridWindow& grid, int qtKey, const QString& text,
             Qt::KeyboardModifiers modifiers) {
    // Settling first gives the model its rows and columns, without which the key would meet an
    // empty table.
    GridWindow::Impl* d = grid.impl();
    d->Settle();
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(KeyTarget(d->view, d), &press);
    // The target is looked up again because the press may have opened or closed an editor; the
    // release then goes where the focus now belongs.
    QWidget* after = KeyTarget(d->view, d);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(after, &release);
}

} // namespace

ProbeRect GridCellRect(const GridWindow& grid, int row, int column) {
    const Rect r = grid.CellRect(row, column);
    return {r.left, r.top, r.right, r.bottom};
}

// The shown flag is isVisible(), so it is also false while a parent of the bar is hidden.
ProbeScrollBar ProbeScrollBarOf(const QScrollBar* bar) {
    ProbeScrollBar probe;
    probe.minimum = bar->minimum();
    probe.maximum = bar->maximum();
    probe.pageStep = bar->pageStep();
    probe.value = bar->value();
    probe.enabled = bar->isEnabled();
    probe.shown = bar->isVisible();
    return probe;
}

ProbeScrollBar GridScrollBar(const GridWindow& grid, bool vertical) {
    grid.impl()->Settle();
    const GridView* view = grid.impl()->view;
    return ProbeScrollBarOf(vertical ? view->verticalScrollBar() : view->horizontalScrollBar());
}

// The steps are added to the scroll bars' values and may be negative; setValue clamps to the bar's
// range, so a step that is too large stops at the end.
void ScrollGrid(GridWindow& grid, int columns, int rows) {
    grid.impl()->Settle();
    GridView* view = grid.impl()->view;
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->value() + columns);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + rows);
    QApplication::processEvents();
}

// The text comes from the source, not from painted pixels. Row 0 and column 0 are the headers, so
// the last valid row equals the model's count: with 5 rows, 5 is answered and 6 gives an empty
// string.
std::string GridShownText(const GridWindow& grid, int row, int column) {
    GridWindow::Impl* d = grid.impl();
    d->Settle();
    if (d->source == nullptr || row < 0 || column < 0 || row > d->model->rowCount() ||
        column > d->model->columnCount()) {
        return {};
    }
    return d->source->CellStyle(row, column).value;
}

// Heights are the widgets' own, with the zoom applied. Data row n is section n - 1 of the row
// header.
int GridRowHeight(const GridWindow& grid, int row) {
    GridWindow::Impl* d = grid.impl();
    d->Settle();
    return row == 0 ? d->columnHeader->height() : d->rowHeader->sectionSize(row - 1);
}

// Without an open editor the result keeps its default values. The kind follows from the editor's
// widget class, one of the three that GridDelegate::createEditor makes.
GridEditorView GridOpenEditor(const GridWindow& grid) {
    GridWindow::Impl* d = grid.impl();
    GridEditorView result;
    QWidget* editor = d->openEditor;
    if (editor == nullptr) {
        return result;
    }
    result.row = d->editorIndex.row() + 1;
    result.column = d->editorIndex.column() + 1;
    if (auto* combo = qobject_cast<QComboBox*>(editor)) {
        result.kind = "choice";
        result.text = combo->currentText().toStdString();
        for (int i = 0; i < combo->count(); ++i) {
            result.choices.push_back(combo->itemText(i).toStdString());
        }
        result.dropped = combo->view()->isVisible();
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(editor)) {
        result.kind = "multi-line";
        result.text = text->toPlainText().toStdString();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        result.kind = "edit";
        result.text = line->text().toStdString();
    }
    return result;
}

// The help event is sent to the child under the point at once, without waiting for a hover, and
// the answer is read back from Qt's shared tooltip. x and y are in the view's coordinates, headers
// included.
std::string GridTooltipAt(GridWindow& grid, int x, int y) {
    grid.impl()->Settle();
    GridView* view = grid.impl()->view;
    QToolTip::hideText();
    QWidget* target = view->childAt(QPoint(x, y));
    if (target == nullptr) {
        return {};
    }
    QHelpEvent event(QEvent::ToolTip, target->mapFrom(view, QPoint(x, y)),
                     view->mapToGlobal(QPoint(x, y)));
    QApplication::sendEvent(target, &event);
    return QToolTip::isVisible() ? QToolTip::text().toStdString() : std::string();
}

// The position is relative to the whole view rather than its viewport, so headers, the corner and
// the frozen table can be hit too. A button other than the left one is sent as the right one.
void SendGridMouse(GridWindow& grid, ProbeMouse action, ProbeButton button, int x, int y,
                   int modifiers) {
    grid.impl()->Settle();
    QWidget* view = grid.impl()->view;
    const Qt::MouseButton qtButton =
        button == ProbeButton::kLeft ? Qt::LeftButton : Qt::RightButton;
    const QPoint point(x, y);
    switch (action) {
    case ProbeMouse::kPress:
        SendMouse(view, QEvent::MouseButtonPress, qtButton, point, modifiers);
        break;
    case ProbeMouse::kRelease:
        SendMouse(view, QEvent::MouseButtonRelease, qtButton, point, modifiers);
        break;
    case ProbeMouse::kMove:
        SendMouse(view, QEvent::MouseMove, qtButton, point, modifiers);
        break;
    case ProbeMouse::kClick:
        SendMouse(view, QEvent::MouseButtonPress, qtButton, point, modifiers);
        SendMouse(view, QEvent::MouseButtonRelease, qtButton, point, modifiers);
        break;
    // Qt reports a double-click as press, release, double-click, release, so the handlers of a
    // plain click run before the double-click's.
    case ProbeMouse::kDoubleClick:
        SendMouse(view, QEvent::MouseButtonPress, qtButton, point, modifiers);
        SendMouse(view, QEvent::MouseButtonRelease, qtButton, point, modifiers);
        SendMouse(view, QEvent::MouseButtonDblClick, qtButton, point, modifiers);
        SendMouse(view, QEvent::MouseButtonRelease, qtButton, point, modifiers);
        break;
    }
    // Runs what the input left queued, such as the end of input that GridView::eventFilter posts
    // after a release on the corner.
    QApplication::processEvents();
}

void SendGridKey(GridWindow& grid, int keyCode, int modifiers) {
    const int qtKey = QtKeyOf(keyCode);
    if (qtKey == 0) {
        return;
    }
    // The text matters because a typed character opens an editor and lands in it. Letters are
    // lower case without Shift: 'B' is 66, and 66 - 65 + 97 gives 'b'. Keys without a case here
    // are sent with empty text.
    QString text;
    if (keyCode >= 'A' && keyCode <= 'Z') {
        text = QChar((modifiers & kGridShift) ? keyCode : keyCode - 'A' + 'a');
    } else if ((keyCode >= '0' && keyCode <= '9') || keyCode == 0x20) {
        text = QChar(keyCode);
    } else if (keyCode == 0x0D) {
        text = QStringLiteral("\r");
    }
    SendKey(grid, qtKey, text, QtModifiersOf(modifiers));
    QApplication::processEvents();
}

void SendGridText(GridWindow& grid, const std::string& text) {
    for (const QChar c : QString::fromUtf8(text.data(), qsizetype(text.size()))) {
        // Letters map through their upper case, so both 'b' and 'B' become Qt::Key_A + 1, while
        // the text keeps the case; other characters use their own code, which for a digit is its
        // Qt key.
        const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
        SendKey(grid, key, QString(c), Qt::NoModifier);
    }
    QApplication::processEvents();
}

// Posted events go first, since they may ask for repaints; the last round handles what the forced
// painting itself has queued.
void ProcessWindowEvents() {
    QApplication::sendPostedEvents();
    QApplication::processEvents();
    // Paints wait for the platform's update timer: deliver them now.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            QEvent request(QEvent::UpdateRequest);
            QApplication::sendEvent(window, &request);
        }
    }
    QApplication::processEvents();
}

// ARGB32 makes a pixel one 32-bit value whatever the source's format. Rows are copied one by one
// because QImage may pad its lines and the result has none: at width 10, row 2 starts at pixel 20.
ProbeImage ProbeImageOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    ProbeImage result;
    result.width = image.width();
    result.height = image.height();
    result.pixels.resize(std::size_t(result.width) * std::size_t(result.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::copy(line, line + image.width(),
                  result.pixels.begin() + std::ptrdiff_t(y) * image.width());
    }
    return result;
}

// grab() renders the view with its children, so headers and the frozen table are included.
ProbeImage GrabGrid(GridWindow& grid) {
    grid.impl()->Settle();
    return ProbeImageOf(grid.impl()->view->grab().toImage());
}

} // namespace platform
