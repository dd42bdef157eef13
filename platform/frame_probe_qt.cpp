// The frame probe over Qt's own events.
#include "platform/frame_probe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QImage>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPixmap>
#include <QUrl>

#include <utility>

#include "platform/frame.h"
#include "platform/qt_application.h"
#include "platform/qt_window.h"

// The toolkit's own entry for a key on its way to the shortcuts (exported by its GUI library).
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace platform {

bool PressCloseBox(Window* frame) {
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr || !(IsMainFrame(frame) || IsChildFrame(frame))) {
        return false;
    }
    widget->close();
    return true;
}

bool RightClickCaption(Window* child) {
    auto* sub = qobject_cast<QMdiSubWindow*>(WidgetOf(child));
    if (sub == nullptr || !IsChildFrame(child)) {
        return false;
    }
    const QWidget* inner = sub->widget();
    const int captionBottom = inner != nullptr ? inner->geometry().top() : 0;
    const QPointF at(sub->width() / 2.0, captionBottom / 2.0);
    const QPointF global = sub->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(sub, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(sub, &release);
    return true;
}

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
    if (!enter.isAccepted()) {
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    return true;
}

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
    widget->activateWindow();
    QApplication::setActiveWindow(widget);
    QCoreApplication::processEvents();
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : widget;
    return qt_sendShortcutOverrideEvent(target, 0, qtKey, modifiers, QString(), false, 1);
}

void ChangeDesktopSetting(unsigned message) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        Window* frame = WindowOfWidget(widget);
        if (frame == nullptr || !IsMainFrame(frame) || WidgetOf(frame) != widget) {
            continue;
        }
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
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

ProbeImage GrabFrame(const Window* frame) {
    ProbeImage result;
    QWidget* widget = WidgetOf(frame);
    if (widget == nullptr) {
        return result;
    }
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    result.width = image.width();
    result.height = image.height();
    result.pixels.reserve(std::size_t(result.width) * std::size_t(result.height));
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        result.pixels.insert(result.pixels.end(), row, row + image.width());
    }
    return result;
}

namespace {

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
    const QPoint origin = client->mapTo(sub, QPoint(0, 0));
    return {origin.x(), origin.y(), origin.x() + client->width(), origin.y() + client->height()};
}

} // namespace platform
