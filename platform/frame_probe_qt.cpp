// The frame probe over Qt's own events.
#include "platform/frame_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QStyleOption>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/application.h"
#include "platform/frame.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"

// The toolkit's own entry for a key on its way to the shortcuts (exported by its GUI library).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace platform {

namespace {

// A press and release of the button at a point of the widget.
void SendClick(QWidget* widget, const QPointF& at, Qt::MouseButton button) {
    // The global point has to match the local one: FrameFilter::eventFilter puts the event's
    // global position into the message it sends for a right click on a caption.
    const QPointF global = widget->mapToGlobal(at);
    // A press counts its own button among those held.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, button, button, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    // A release lists the buttons still held after it, so the set is empty here although the
    // released button is named.
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, button, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// close() sends a close event and does not force the window away. For a main frame FrameFilter
// turns the event into the system command kScClose, so true means that the request was made, not
// that the frame has gone.
bool PressCloseBox(Window* frame) {
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr || !(IsMainFrame(frame) || IsChildFrame(frame))) {
        return false;
    }
    // The widget may already be destroyed when this returns, as the close message is handled
    // inside the call, so it is not touched afterwards.
    widget->close();
    return true;
}

bool AsksForWindowFrame(const Window* window) {
    const QWidget* widget = WidgetOf(window);
    return widget != nullptr && widget->isWindow() &&
           !widget->windowFlags().testFlag(Qt::FramelessWindowHint);
}

// Nothing is read from the screen. The same title bar option that a style gets for painting is
// filled from the child frame, and the style is asked where it would put each box.
std::vector<std::string> CaptionBoxes(const Window* child) {
    std::vector<std::string> boxes;
    auto* sub = qobject_cast<QMdiSubWindow*>(WidgetOf(child));
    if (sub == nullptr || !IsChildFrame(child)) {
        return boxes;
    }
    // the boxes as the style lays out the caption the window draws
    QStyleOptionTitleBar caption;
    caption.initFrom(sub);
    // With every part requested, the flags and the state below decide which boxes have a place.
    caption.subControls = QStyle::SC_All;
    caption.titleBarFlags = sub->windowFlags();
    // The state lets the style choose between boxes, as a maximised or minimised window offers
    // "restore" in the place of the box that led to that state.
    caption.titleBarState = static_cast<int>(sub->windowState());
    caption.text = sub->windowTitle();
    // The height depends on the option, so flags, state and text are set before it is asked for
    // and the rectangle after it.
    const int height = sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, &caption, sub);
    caption.rect = QRect(0, 0, sub->width(), height);
    const std::pair<QStyle::SubControl, const char*> kinds[] = {
        {QStyle::SC_TitleBarMinButton, "minimise"},
        {QStyle::SC_TitleBarNormalButton, "restore"},
        {QStyle::SC_TitleBarMaxButton, "maximise"},
        {QStyle::SC_TitleBarCloseButton, "close"},
    };
    std::vector<std::pair<int, std::string>> placed;
    for (const auto& [control, name] : kinds) {
        const QRect r =
            sub->style()->subControlRect(QStyle::CC_TitleBar, &caption, control, sub);
        // A box that the style leaves out comes back without an area and is not listed.
        if (r.isValid() && !r.isEmpty()) {
            placed.emplace_back(r.left(), name);
        }
    }
    // Pairs sort by their left edge first, so the result follows the layout on screen and not the
    // order of the table. Boxes at 700, 660 and 680 come out as those at 660, 680 and 700.
    std::sort(placed.begin(), placed.end());
    for (const auto& box : placed) {
        boxes.push_back(box.second);
    }
    return boxes;
}

// Activation comes first and its events are processed before the click, so handlers of the
// activation have run when the press arrives. The click goes straight to the frame's own widget
// and not to a child lying under that point.
bool ClickInFrame(Window* frame) {
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr || !(IsMainFrame(frame) || IsChildFrame(frame))) {
        return false;
    }
    QWidget* top = widget->window();
    top->activateWindow();
    // The program's idea of the active window is set directly, since a window manager may answer
    // activateWindow late or refuse it.
    QApplication::setActiveWindow(top);
    QCoreApplication::processEvents();
    SendClick(widget, QPointF(widget->width() / 2.0, widget->height() / 2.0), Qt::LeftButton);
    QCoreApplication::processEvents();
    return true;
}

// The point is half way between the top edge and the client's top. With the client starting at y =
// 26 the click lands at y = 13, which ChildFrameWidget::OnCaption accepts because 13 < 26.
bool RightClickCaption(Window* child) {
    auto* sub = qobject_cast<QMdiSubWindow*>(WidgetOf(child));
    if (sub == nullptr || !IsChildFrame(child)) {
        return false;
    }
    const QWidget* inner = sub->widget();
    const int captionBottom = inner != nullptr ? inner->geometry().top() : 0;
    SendClick(sub, QPointF(sub->width() / 2.0, captionBottom / 2.0), Qt::RightButton);
    return true;
}

// Plays both stages of a drag by hand. The data object lives on the stack, which is enough because
// sendEvent returns only after the handlers have run.
bool DropFiles(Window* frame, const std::vector<std::string>& paths) {
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr || !IsMainFrame(frame)) {
        return false;
    }
    QMimeData data;
    QList<QUrl> urls;
    for (const std::string& path : paths) {
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    }
    data.setUrls(urls);
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    // A target that refuses the drag at its entry gets no drop, as in a real drag. The main frame
    // accepts when the data holds URLs.
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    return true;
}

// The key is offered to the shortcuts directly, without a native key event. A key code without a
// Qt counterpart gives 0 and is refused before the activation changes.
bool PressFrameKey(Window* frame, int keyCode, bool control, bool shift, bool alt) {
    QWidget* widget = WidgetOf(frame);
    const int qtKey = QtKeyOfVirtualKey(keyCode);
    if (widget == nullptr || qtKey == 0) {
        return false;
    }
    Qt::KeyboardModifiers modifiers;
    modifiers.setFlag(Qt::ControlModifier, control);
    modifiers.setFlag(Qt::ShiftModifier, shift);
    modifiers.setFlag(Qt::AltModifier, alt);
    // Shortcuts with window context, such as those SetFrameAccelerators makes, match only in the
    // active window, so the frame must be active before the key is offered.
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    QCoreApplication::processEvents();
    // The focus is read after the pending events, because activating the window may have moved it.
    // A frame without a focused widget takes the key itself.
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget;
    return qt_sendShortcutOverrideEvent(target, 0, qtKey, modifiers, QString(), false, 1);
}

void ChangeDesktopSetting(unsigned message) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        Window* frame = WindowOfWidget(widget);
        // The last test drops a top-level widget that merely resolves to a frame without being
        // that frame's own widget, so a frame is told once.
        if (frame == nullptr || !IsMainFrame(frame) || WidgetOf(frame) != widget) {
            continue;
        }
        // The theme and the palette go in as Qt events, so that the path through
        // MainFrameWidget::changeEvent is exercised too; it turns them into kWmWinIniChange and
        // kWmSysColorChange. Other messages are sent to the frame as they are.
        if (message == kWmWinIniChange) {
            QEvent event(QEvent::ThemeChange);
            QCoreApplication::sendEvent(widget, &event);
        } else if (message == kWmSysColorChange) {
            QEvent event(QEvent::PaletteChange);
            QCoreApplication::sendEvent(widget, &event);
        } else {
            SendMessageTo(frame, message);
        }
    }
}

std::string ShownCaption(const Window* frame) {
    QWidget* widget = WidgetOf(frame);
    return widget != nullptr ? widget->windowTitle().toStdString() : std::string();
}

WindowRect ShownFrameRect(const Window* frame) {
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr) {
        return {};
    }
    const QRect r = widget->geometry();
    // Right and bottom lie one past the last pixel: a left edge of 10 and a width of 100 give 110,
    // where QRect::right() would give 109.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

ProbeImage GrabFrame(const Window* frame) {
    ProbeImage result;
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr) {
        return result;
    }
    // The conversion fixes the pixel layout at 32 bits, which the reading of rows as QRgb below
    // relies on. The grabbed image is in device pixels, so on a display with a scale of 2 a frame
    // of 400 by 300 gives 800 by 600.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    result.width = image.width();
    result.height = image.height();
    result.pixels.reserve(std::size_t(result.width) * std::size_t(result.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Rows are appended from the top without gaps, so pixel (x, y) is at index y * width + x.
        result.pixels.insert(result.pixels.end(), row, row + image.width());
    }
    return result;
}

namespace {

// Gives nullptr for a window that is not a main frame, which both callers take as "nothing to show
// or scroll".
QMdiArea* MdiAreaOf(const Window* mainFrame) {
    return IsMainFrame(mainFrame) ? qobject_cast<QMdiArea*>(WidgetOf(MdiClient(mainFrame)))
                                  : nullptr;
}

} // namespace

WindowRect ShownClientArea(const Window* mainFrame) {
    const QMdiArea* area = MdiAreaOf(mainFrame);
    if (area == nullptr) {
        return {};
    }
    // The viewport leaves out the scroll bars. Child frames are placed in its coordinates, so the
    // visible part starts at 0, 0 however far the area is scrolled.
    const QSize size = area->viewport()->size();
    return {0, 0, size.width(), size.height()};
}

bool ScrollFrameClient(Window* mainFrame, int dx, int dy) {
    QMdiArea* area = MdiAreaOf(mainFrame);
    if (area == nullptr) {
        return false;
    }
    bool shown = false;
    for (auto [bar, by] : {std::pair{area->horizontalScrollBar(), dx},
                           std::pair{area->verticalScrollBar(), dy}}) {
        if (bar->isVisible()) {
            shown = true;
            // setValue keeps the value within the bar's range: at 90 of at most 100, a move by 50
            // ends at 100. The result is still true then, as it tells of a visible bar and not of
            // movement.
            bar->setValue(bar->value() + by);
        }
    }
    QCoreApplication::processEvents();
    return shown;
}

WindowRect ShownClientRect(const Window* child) {
    auto* sub = qobject_cast<QMdiSubWindow*>(WidgetOf(child));
    if (sub == nullptr || sub->widget() == nullptr || !IsChildFrame(child)) {
        return {};
    }
    const QWidget* client = sub->widget();
    // Mapped through the child frame, so the origin holds the width of its border and the height
    // of its caption.
    const QPoint origin = client->mapTo(sub, QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + client->width(), origin.y() + client->height()};
}

std::vector<KeyBinding> FrameKeyBindings(const Window* frame) {
    std::vector<KeyBinding> bindings;
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr) {
        return bindings;
    }
    QWidget* top = widget->window();
    // The search goes down through the whole window. It also meets the Ctrl+F4 shortcut that
    // CreateMainFrame adds, which is listed as an accelerator like the others.
    for (const QShortcut* shortcut : top->findChildren<QShortcut*>()) {
        if (shortcut->isEnabled() && !shortcut->key().isEmpty()) {
            bindings.push_back({shortcut->key().toString(QKeySequence::PortableText).toStdString(),
                                "accelerator"});
        }
    }
    // An action with several shortcuts gives one entry for each. The window menus of child frames
    // add none, because CreateChildFrame clears their keys.
    for (const QAction* action : top->findChildren<QAction*>()) {
        for (const QKeySequence& keys : action->shortcuts()) {
            if (!keys.isEmpty()) {
                bindings.push_back({keys.toString(QKeySequence::PortableText).toStdString(),
                                    action->text().toStdString()});
            }
        }
    }
    return bindings;
}

bool PressKeyInFront(int keyCode, bool alt) {
    const int qtKey = QtKeyOfVirtualKey(keyCode);
    if (!HasApplication() || qtKey == 0) {
        return false;
    }
    // An open popup takes the keyboard without becoming the active window, so in that case neither
    // the activation nor the focus is changed below.
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* target = popup;
    if (target == nullptr) {
        target = QApplication::activeModalWidget();
        if (target == nullptr) {
            target = WidgetOf(InnermostModalDialog()); // a template dialog's own modal run
        }
        if (target == nullptr) {
            target = QApplication::activeWindow();
        }
        if (target == nullptr) {
            return false;
        }
        target->activateWindow();
        QApplication::setActiveWindow(target);
        QCoreApplication::processEvents();
        // The focus is taken from the chosen window itself; a window in which nothing has the
        // focus receives the key directly.
        if (QWidget* focus = target->focusWidget()) {
            target = focus;
        }
    }
    const Qt::KeyboardModifiers modifiers = alt ? Qt::AltModifier : Qt::NoModifier;
    QString text;
    if (keyCode == 0x0D) {
        text = QStringLiteral("\r");
    } else if (keyCode == 0x1B) {
        text = QString(QChar(0x1B));
    } else if (std::isalnum(keyCode)) {
        text = QString(QChar(keyCode).toLower());
    }
    // An open menu handles its mnemonics in its own key handler, so with a popup the key skips the
    // shortcut stage and is sent as a plain press.
    if (popup == nullptr &&
        qt_sendShortcutOverrideEvent(target, 0, qtKey, modifiers, text, false, 1)) {
        // a button's mnemonic shows the button pressed and clicks it from a timer
        QPointer<QWidget> window = target->window();
        QElapsedTimer waited;
        waited.start();
        // The guarded pointer turns null when the shortcut's command destroys the window, and the
        // wait then ends at once.
        const auto pressedButton = [&window] {
            if (window == nullptr) {
                return false;
            }
            const QList<QAbstractButton*> buttons = window->findChildren<QAbstractButton*>();
            return std::any_of(buttons.begin(), buttons.end(),
                               [](const QAbstractButton* b) { return b->isDown(); });
        };
        // Returning earlier would let the caller look before the click has happened. The limit of
        // 2000 ms ends the wait when a button stays down for another reason.
        while (pressedButton() && waited.elapsed() < 2000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        }
        QCoreApplication::processEvents();
        return true;
    }
    QPointer<QWidget> receiver = target;
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(receiver, &press);
    // The press may destroy its receiver, as Escape can do with a dialog; the release is then left
    // out.
    if (receiver != nullptr) {
        QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
        QApplication::sendEvent(receiver, &release);
    }
    QCoreApplication::processEvents();
    return true;
}

std::string OpenBarMenu(const Window* frame) {
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr) {
        return "";
    }
    for (const QMenuBar* bar : widget->window()->findChildren<QMenuBar*>()) {
        const QAction* active = bar->activeAction();
        // An action of the bar is also active when it is merely highlighted, so its menu must be
        // visible to count as open.
        if (active != nullptr && active->menu() != nullptr && active->menu()->isVisible()) {
            return active->text().toStdString();
        }
    }
    return "";
}

int StandardIconsUnlikeTheBaseStyle() {
    // Called for its effect: the application object has to exist before its style can be asked
    // for.
    QtApplication();
    const auto* style = qobject_cast<const QProxyStyle*>(QApplication::style());
    if (style == nullptr || style->baseStyle() == nullptr) {
        return -1;
    }
    int unlike = 0;
    for (int n = 0; n <= static_cast<int>(QStyle::SP_RestoreDefaultsButton); ++n) {
        const auto which = static_cast<QStyle::StandardPixmap>(n);
        for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon own = style->standardIcon(which, &option);
            const QIcon base = style->baseStyle()->standardIcon(which, &option);
            // A size that both styles offer stands in the list twice and is compared twice. If
            // each offers 3 sizes, the list holds 3 + 3 + 4 = 10, which makes 40 comparisons in
            // the four modes for one direction.
            QList<QSize> sizes = own.availableSizes() + base.availableSizes();
            sizes += {QSize(7, 5), QSize(12, 12), QSize(20, 20), QSize(40, 40)};
            for (const QSize size : sizes) {
                for (const auto mode :
                     {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected}) {
                    // A comparison adds 1 when size or content differ and 0 when they agree. An
                    // icon that neither style has yields two null images, which count as equal.
                    unlike += own.pixmap(size, mode).toImage() != base.pixmap(size, mode).toImage();
                }
            }
        }
    }
    return unlike;
}

} // namespace platform
