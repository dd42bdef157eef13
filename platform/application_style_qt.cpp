// The application's style: the desktop's own, except for the standard icons that the base
// style adds from Qt's embedded PNG files (menu bars' extension arrows, child frames' title
// bar icons), which are read here as PNG. The base style adds them to an icon through the
// format-guessing reader, which loads every image-format plugin to ask it about them; every
// menu bar and child frame asks for them when it is made.
#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QProxyStyle>
#include <QStringList>
#include <QStyleOption>

#include <array>
#include <cstddef>
#include <optional>

#include "platform/qt_application.h"

namespace platform {
namespace {

// The embedded folders of the base style's icon files (the whole embedded tree, printing's
// and the other modules' too, is many times larger).
constexpr std::array<const char*, 2> kIconFolders = {":/qt-project.org/styles/commonstyle/images",
                                                     ":/qt-project.org/qmessagebox/images"};

// The PNG files of those folders, listed once.
const QStringList& EmbeddedIconFiles() {
    static const QStringList files = [] {
        QStringList found;
        for (const char* folder : kIconFolders) {
            for (const QString& name : EmbeddedFolderNames(QLatin1String(folder))) {
                if (name.endsWith(QLatin1String(".png"))) {
                    found.push_back(QLatin1String(folder) + QLatin1Char('/') + name);
                }
            }
        }
        return found;
    }();
    return files;
}

// The embedded files named <stem><size>.png, each read as PNG, added to the icon.
void AddEmbeddedPngFiles(const QString& stem, QIcon* icon) {
    for (const QString& path : EmbeddedIconFiles()) {
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        if (!name.startsWith(stem)) {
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
            icon->addPixmap(QPixmap::fromImage(image));
        }
    }
}

// A standard icon the base style makes of embedded files (and, for some, its own pixmap).
struct EmbeddedIcon {
    QStyle::StandardPixmap which;
    const char* stem;
    const char* rightToLeftStem; // null: the same either way
    bool withStandardPixmap;
};

constexpr std::array<EmbeddedIcon, 4> kEmbeddedIcons = {{
    {QStyle::SP_ToolBarHorizontalExtensionButton, "toolbar-ext-h-", "toolbar-ext-h-rtl-", false},
    {QStyle::SP_ToolBarVerticalExtensionButton, "toolbar-ext-v-", nullptr, false},
    {QStyle::SP_TitleBarMaxButton, "titlebar-max-", nullptr, false},
    {QStyle::SP_TitleBarMenuButton, "qtlogo-", nullptr, true},
}};

class ProgramStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        for (std::size_t i = 0; i < kEmbeddedIcons.size(); ++i) {
            const EmbeddedIcon& e = kEmbeddedIcons[i];
            if (e.which != which) {
                continue;
            }
            const bool rightToLeft = option != nullptr ? option->direction == Qt::RightToLeft
                                                       : QGuiApplication::isRightToLeft();
            const char* stem =
                rightToLeft && e.rightToLeftStem != nullptr ? e.rightToLeftStem : e.stem;
            std::optional<QIcon>& icon = icons[2 * i + (stem == e.stem ? 0 : 1)];
            if (!icon) {
                icon.emplace();
                AddEmbeddedPngFiles(QLatin1String(stem), &*icon);
                if (!icon->isNull() && e.withStandardPixmap) {
                    icon->addPixmap(baseStyle()->standardPixmap(which, option, widget));
                }
            }
            return icon->isNull() ? QProxyStyle::standardIcon(which, option, widget) : *icon;
        }
        return QProxyStyle::standardIcon(which, option, widget);
    }

private:
    mutable std::array<std::optional<QIcon>, 2 * kEmbeddedIcons.size()> icons; // on first need
};

} // namespace

void InstallProgramStyle(QApplication* application) {
    // The base style is chosen on first use as the application would choose its own.
    application->setStyle(new ProgramStyle);
}

} // namespace platform
