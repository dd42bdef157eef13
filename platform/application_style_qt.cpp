// The application's style: the desktop's own, except that the extension buttons' arrows of
// menu bars are read from Qt's embedded PNG files as PNG. The base style adds those files to
// an icon through the format-guessing reader, which loads every image-format plugin to ask it
// about them; every menu bar asks for the arrow when it is made.
#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleOption>

#include <array>
#include <optional>

#include "platform/qt_application.h"

namespace platform {
namespace {

// An icon of the embedded files named <stem><size>.png, each read as PNG; null when none.
QIcon EmbeddedPngIcon(const QString& stem) {
    QIcon icon;
    QDirIterator files(QStringLiteral(":/qt-project.org/styles"), QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QString name = files.fileName();
        if (!name.startsWith(stem) || !name.endsWith(QLatin1String(".png"))) {
            continue;
        }
        bool sized = false;
        name.mid(stem.size(), name.size() - stem.size() - 4).toInt(&sized);
        if (!sized) {
            continue;
        }
        QImageReader reader(path, "png");
        reader.setAutoDetectImageFormat(false);
        QImage image;
        if (reader.read(&image)) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        int slot = -1;
        const bool rightToLeft = option != nullptr ? option->direction == Qt::RightToLeft
                                                   : QGuiApplication::isRightToLeft();
        if (which == SP_ToolBarHorizontalExtensionButton) {
            slot = rightToLeft ? 1 : 0;
        } else if (which == SP_ToolBarVerticalExtensionButton) {
            slot = 2;
        }
        if (slot < 0) {
            return QProxyStyle::standardIcon(which, option, widget);
        }
        std::optional<QIcon>& icon = arrows[static_cast<std::size_t>(slot)];
        if (!icon) {
            static const std::array<const char*, 3> stems = {"toolbar-ext-h-", "toolbar-ext-h-rtl-",
                                                             "toolbar-ext-v-"};
            icon = EmbeddedPngIcon(QLatin1String(stems[static_cast<std::size_t>(slot)]));
        }
        return icon->isNull() ? QProxyStyle::standardIcon(which, option, widget) : *icon;
    }

private:
    mutable std::array<std::optional<QIcon>, 3> arrows; // read on first need
};

} // namespace

void InstallProgramStyle(QApplication* application) {
    // The base style is chosen on first use as the application would choose its own.
    application->setStyle(new ProgramStyle);
}

} // namespace platform
