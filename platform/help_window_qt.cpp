// The help window over QTextBrowser, on the manual in the Qt resources.
#include "platform/help_window.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>

#include "platform/qt_application.h"
#include "platform/qt_help.h"
#include "platform/qt_window.h"
#include "platform/window.h"

namespace platform {
namespace {

// Shows the manual in a single browser window, made on first use and scrolled to the topic asked
// for. ShowHelpTopic loads the text, creates the window if there is none, and records the topic in
// the shared HelpState. The other functions read that state and do nothing, or answer false or
// empty, without a window. Closing deletes the window, so the next ShowHelpTopic builds a new one.
const char* const kManualPath = ":/corvalind/resources/help/manual.html";

// The manual's browser: Escape closes it, and the manual ends in a blank of the window's
// height, so that any topic, the last ones too, can stand at the top of the window.
class HelpBrowser : public QTextBrowser {
public:
    void ShowAnchor(const QString& name) {
        anchor = name;
        // The blank must fit before scrolling: it extends the scroll range, and without it a late
        // topic would stop short of the top.
        FitEnd();
        if (anchor.isEmpty()) {
            verticalScrollBar()->setValue(0);
        } else {
            scrollToAnchor(anchor);
        }
    }

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // Escape with a modifier held goes on to the base class like other keys.
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QTextBrowser::keyPressEvent(event);
    }
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        // Changing the margin lays the document out again and can move the view, so the position
        // is read before and put back after.
        const int top = verticalScrollBar()->value();
        FitEnd();
        verticalScrollBar()->setValue(top);
    }

private:
    void FitEnd() {
        QTextFrameFormat end = document()->rootFrame()->frameFormat();
        const int height = viewport()->height();
        // Setting the format costs a new layout, so it is skipped when the height is unchanged, as
        // when only the width was dragged.
        if (static_cast<int>(end.bottomMargin()) != height) {
            end.setBottomMargin(height);
            document()->rootFrame()->setFrameFormat(end);
        }
    }

    QString anchor;
};

struct HelpState {
    // Becomes null by itself when Qt deletes the window, so the null tests below stay valid after
    // a close.
    QPointer<HelpBrowser> window;
    std::string topic; // the anchor shown, "" the beginning
};

HelpState& Help() {
    static HelpState state;
    return state;
}

} // namespace

bool ShowHelpTopic(const std::string& topic) {
    // Comes first because Qt needs its application object before a widget can be made.
    QtApplication();
    QFile file(QString::fromUtf8(kManualPath));
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QString html = QString::fromUtf8(file.readAll());
    HelpState& help = Help();
    if (help.window == nullptr) {
        help.window = new HelpBrowser;
        help.window->setAttribute(Qt::WA_DeleteOnClose);
        help.window->setWindowFlag(Qt::Window);
        help.window->setOpenExternalLinks(false);
        help.window->setHtml(html);
        help.window->resize(640, 560);
        help.window->setWindowTitle(QString::fromStdString(ProgramTitle() + " Help"));
    }
    const QString anchor = QString::fromStdString(topic);
    // A plain text search: topic "print" is known only if the manual contains id="print", in that
    // case and with double quotes.
    const bool known = !anchor.isEmpty() && html.contains(QStringLiteral("id=\"%1\"").arg(anchor));
    help.topic = known ? topic : std::string();
    KeepInFrontOf(help.window, WidgetOf(MainWindow()));
    help.window->show();
    help.window->raise();
    help.window->activateWindow();
    help.window->ShowAnchor(known ? anchor : QString()); // laid out at its size once shown
    return true;
}

// Writes topic only when it answers true. The value is the topic last asked for; scrolling by hand
// does not change it.
bool HelpWindowShown(std::string* topic) {
    const HelpState& help = Help();
    if (help.window == nullptr || !help.window->isVisible()) {
        return false;
    }
    *topic = help.topic;
    return true;
}

std::string HelpWindowTopLine() {
    const HelpState& help = Help();
    if (help.window == nullptr || !help.window->isVisible()) {
        return std::string();
    }
    // The point lies just inside the viewport's top left corner; the answer is the whole paragraph
    // there, not just its visible line.
    const QTextCursor at = help.window->cursorForPosition(QPoint(4, 4));
    return at.block().text().toStdString();
}

void ActivateHelpWindowNow() {
    HelpBrowser* window = Help().window;
    if (window == nullptr || !window->isVisible()) {
        return;
    }
    window->activateWindow();
    QApplication::setActiveWindow(window);
    window->setFocus(Qt::ActiveWindowFocusReason);
    // Lets the activation and focus events arrive before the caller goes on.
    QCoreApplication::processEvents();
}

void CloseHelpWindow() {
    if (Help().window != nullptr) {
        Help().window->close();
    }
}

} // namespace platform
