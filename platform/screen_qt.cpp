// Screen measures from QScreen and the style.
#include "platform/screen.h"

#include <QApplication>
#include <QScreen>
#include <QStyle>

#include "platform/qt_application.h"

namespace platform {

// Screen sizes come from the primary screen and minimised child sizes from the application's
// style; without a primary screen the first four fields stay 0.
ScreenMetrics PrimaryScreenMetrics() {
    ScreenMetrics metrics;
    // Comes first because primaryScreen() is null until an application object exists.
    QApplication* application = QtApplication();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        metrics.screenWidth = screen->geometry().width();
        metrics.screenHeight = screen->geometry().height();
        const QRect area = screen->availableGeometry();
        metrics.maximisedWidth = area.width();
        metrics.maximisedHeight = area.height();
    }
    const QStyle* style = application->style();
    const int frame = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // The frame counts twice, above and below the title bar: 24 with a frame of 4 gives 32.
    metrics.minimisedChildHeight = style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * frame;
    metrics.minimisedChildWidth = style->pixelMetric(QStyle::PM_MdiSubWindowMinimizedWidth);
    return metrics;
}

} // namespace platform
