// The help window over QTextBrowser, on the manual in the Qt resources.
#include "platform/help_window.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>

#include "platform/qt_application.h"
#include "platform/qt_help.h"
#include "platform/qt_window.h"
#include "platform/window.h"

namespace platform {
namespace {

const char* const kManualPath = ":/corvalind/resources/help/manual.html";

struct HelpState {
    QPointer<QTextBrowser> window;
    std::string topic; // the anchor shown, "" the beginning
};

HelpState& Help() {
    static HelpState state;
    return state;
}

} // namespace

bool ShowHelpTopic(const std::string& topic) {
    QtApplication();
    QFile file(QString::fromUtf8(kManualPath));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    HelpState& help = Help();
    if (help.window == nullptr) {
        help.window = new QTextBrowser;
        help.window->setAttribute(Qt::WA_DeleteOnClose);
        help.window->setWindowFlag(Qt::Window);
        help.window->setOpenExternalLinks(false);
        help.window->setHtml(html);
        help.window->resize(640, 560);
        help.window->setWindowTitle(QString::fromStdString(ProgramTitle() + " Help"));
    }
    const QString anchor = QString::fromStdString(topic);
    const bool known = !anchor.isEmpty() && html.contains(QStringLiteral("id=\"%1\"").arg(anchor));
    help.topic = known ? topic : std::string();
    if (known) {
        help.window->scrollToAnchor(anchor);
    } else {
        help.window->moveCursor(QTextCursor::Start);
        help.window->ensureCursorVisible();
    }
    KeepInFrontOf(help.window, WidgetOf(MainWindow()));
    help.window->show();
    help.window->raise();
    help.window->activateWindow();
    return true;
}

bool HelpWindowShown(std::string* topic) {
    const HelpState& help = Help();
    if (help.window == nullptr || !help.window->isVisible()) {
        return false;
    }
    *topic = help.topic;
    return true;
}

void CloseHelpWindow() {
    if (Help().window != nullptr) {
        Help().window->close();
    }
}

} // namespace platform
