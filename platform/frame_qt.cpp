// Frame windows over QMainWindow, QMdiArea and QMdiSubWindow; idle passes over the event
// dispatcher's about-to-block signal.
#include "platform/frame.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCloseEvent>
#include <QDropEvent>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>
#include <QStyle>

#include <algorithm>
#include <cctype>

#include "platform/application.h"
#include "platform/qt_application.h"
#include "platform/qt_frame.h"
#include "platform/qt_window.h"
#include "platform/toolbar.h"

namespace platform {
namespace {

// Used when a main frame is created with an empty rectangle.
constexpr int kDefaultFrameWidth = 800;
constexpr int kDefaultFrameHeight = 600;

// A frame's client area: its children (bars, the MDI client or the pane) are laid out in it
// whenever it changes size.
class FrameClientWidget : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // This widget is not a frame's own widget, so the lookup has to lead to the frame around
        // it; for a window of another kind RecalcFrameLayout returns without moving anything.
        RecalcFrameLayout(WindowOfWidget(this));
    }
};

// The main frame's widget: below the menu bar its client holds the bars and the MDI client.
class MainFrameWidget : public QMainWindow {
public:
    MainFrameWidget() {
        setAcceptDrops(true);
        centre = new FrameClientWidget(this);
        // The area is a plain child of the centre without a Qt layout. RecalcFrameLayout gives it
        // the space that the bars leave.
        area = new QMdiArea(centre);
        // child frames left outside the client (a smaller frame) stay reachable by scrolling
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        setCentralWidget(centre);
    }

    FrameClientWidget* centre = nullptr;
    QMdiArea* area = nullptr;
    // The Window made over the area. CreateMainFrame sets it, and it can be destroyed before the
    // frame, so it is tested with IsWindow before use.
    Window* client = nullptr;
    // The child frame that is told of its deactivation when another one is about to be activated.
    // It keeps its value while the area has no active child.
    Window* lastActive = nullptr;
    // Borrowed, not owned. SetFrameAccelerators reads the entries while it builds the shortcuts
    // and hands this pointer back at the next change.
    const AcceleratorTable* accelerators = nullptr;
    // The shortcuts built from the current table, kept so that the next table can replace them.
    std::vector<QShortcut*> shortcuts;
    std::vector<Window*> children;   // child frames in creation order
    std::vector<Window*> bottomBars; // from the bottom edge upwards
    // Set while a change of the window state is being reported or carried out. It stops
    // changeEvent from sending a second command and FrameWindowProcedure from calling Show again
    // for a change that has already happened.
    bool applyingState = false;

protected:
    // Accepting here is what makes the drop possible; a drag without URLs is left unaccepted.
    void dragEnterEvent(QDragEnterEvent* event) override {
        if (event->mimeData()->hasUrls()) {
            event->acceptProposedAction();
        }
    }
    // Turns the URLs into local paths and passes them on in one message. URLs that are not local
    // files are skipped, and when none remain no message is sent.
    void dropEvent(QDropEvent* event) override {
        std::vector<std::string> paths;
        for (const QUrl& url : event->mimeData()->urls()) {
            if (url.isLocalFile()) {
                paths.push_back(url.toLocalFile().toStdString());
            }
        }
        event->acceptProposedAction();
        if (!paths.empty()) {
            // The message carries the address of a vector on this stack. It is valid until
            // SendMessageTo returns, so a handler that needs the paths later must copy them.
            SendMessageTo(WindowOfWidget(this), kWmDropFiles, 0,
                          reinterpret_cast<std::intptr_t>(&paths));
        }
    }
    void changeEvent(QEvent* event) override {
        QMainWindow::changeEvent(event);
        Window* window = WindowOfWidget(this);
        switch (event->type()) {
        case QEvent::WindowStateChange:
            // a change the window manager made by itself, told once Qt sees it
            if (!applyingState) {
                // Minimised is tested first because Qt keeps the maximised flag on a window that
                // is minimised from that state; such a window has to be reported as minimised.
                const unsigned command = isMinimized()   ? kScMinimize
                                         : isMaximized() ? kScMaximize
                                                         : kScRestore;
                // With the flag set, FrameWindowProcedure takes the command as a report and leaves
                // the widget alone. Without it the command would set the state once more from
                // inside the change.
                applyingState = true;
                SendMessageTo(window, kWmSysCommand, command);
                applyingState = false;
            }
            break;
        case QEvent::PaletteChange:
            SendMessageTo(window, kWmSysColorChange);
            break;
        case QEvent::ThemeChange:
            SendMessageTo(window, kWmWinIniChange);
            break;
        default:
            break;
        }
    }
};

// An MDI child whose content is a FrameClientWidget. It keeps its own record of the rectangle it
// has when neither minimised nor maximised, because its geometry in those states is that of the
// icon or of the filled area.
class ChildFrameWidget : public QMdiSubWindow {
public:
    ChildFrameWidget() {
        // A completed close leaves the widget in existence, as the Window made over it still
        // refers to it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        client = new FrameClientWidget;
        setWidget(client);
    }

    FrameClientWidget* client = nullptr;
    // The last rectangle in the normal state, in the area's coordinates, with right and bottom one
    // past the last pixel. GetWindowPlacement reports it.
    WindowRect normal;
    // As in the main frame; in addition RecordNormal stores nothing while it is set, so rectangles
    // passed through during a change of state are not kept.
    bool applyingState = false;

    // The caption strip: above the client.
    bool OnCaption(const QPoint& at) const { return at.y() < client->geometry().top(); }

    // Called after each move and resize. A frame at 10, 20 of 300 by 200 is stored as 10, 20, 310,
    // 220; when it is then minimised, the stored values stay and the icon's rectangle is ignored.
    void RecordNormal() {
        if (!applyingState && !(windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) {
            const QRect r = geometry();
            normal = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
        }
    }

protected:
    void moveEvent(QMoveEvent* event) override {
        QMdiSubWindow::moveEvent(event);
        RecordNormal();
    }
    void resizeEvent(QResizeEvent* event) override {
        QMdiSubWindow::resizeEvent(event);
        RecordNormal();
    }
};

MainFrameWidget* MainFrameOf(const Window* window) {
    // dynamic_cast is needed because the class declares no meta-object of its own: qobject_cast
    // could not tell it from a plain QMainWindow. Other widgets give nullptr, which the callers
    // use as their test for the kind of window.
    return dynamic_cast<MainFrameWidget*>(WidgetOf(window));
}

ChildFrameWidget* ChildFrameOf(const Window* window) {
    return dynamic_cast<ChildFrameWidget*>(WidgetOf(window));
}

// Frames' own handling, ahead of the message pump's: the main frame's close request as a
// system command, a right click on a child frame's caption as a non-client message.
class FrameFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event here, and neither the widget nor the filters installed earlier
    // see it.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        Window* window = widget != nullptr ? WindowOfWidget(widget) : nullptr;
        // A widget inside a frame may resolve to the same window; just the events of the window's
        // own widget are meant.
        if (window == nullptr || WidgetOf(window) != widget) {
            return false;
        }
        if (event->type() == QEvent::Close && MainFrameOf(window) != nullptr) {
            // Ignoring the event tells Qt that the close was refused, so the frame stays until a
            // handler of kWmClose, which FrameWindowProcedure sends for this command, destroys it.
            event->ignore();
            SendMessageTo(window, kWmSysCommand, kScClose);
            return true;
        }
        auto* child = ChildFrameOf(window);
        if (child != nullptr && event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::RightButton &&
                child->OnCaption(mouse->position().toPoint())) {
                const QPoint at = mouse->globalPosition().toPoint();
                // The position is packed in screen coordinates, while the caption test above works
                // in those of the child frame.
                SendMessageTo(window, kWmNcRButtonDown, kHitCaption, MakeLParam(at.x(), at.y()));
                return true;
            }
        }
        return false;
    }
};

// One filter serves all frames. It holds no state of its own and belongs to the application
// object, which deletes it.
FrameFilter* Filter() {
    static FrameFilter* const filter = new FrameFilter(QtApplication());
    return filter;
}

void SetNormalShown(QWidget* widget, bool* applying) {
    // A window already in the normal state is left alone. Otherwise the flag is held around
    // showNormal, so the change sends no system command and a child frame does not record a
    // rectangle halfway through.
    if (widget->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized)) {
        *applying = true;
        widget->showNormal();
        *applying = false;
    }
}

// Translates one table entry into a Qt key sequence. The key is either a virtual key code or a
// character, and character codes need the two cases below. The result is empty for a key that has
// no translation, and SetFrameAccelerators then skips the entry.
QKeySequence SequenceOf(const Accelerator& accelerator) {
    int key = 0;
    int modifiers = 0;
    if (accelerator.virtKey) {
        key = QtKeyOfVirtualKey(accelerator.key);
    } else if (accelerator.key > 0 && accelerator.key < 0x20) {
        // Code 3, for example, gives 0x40 + 3 = 0x43, which is Qt::Key_C.
        key = Qt::Key_At + accelerator.key; // "^C": Control with the letter
        modifiers |= Qt::CTRL;
    } else if (accelerator.key > 0 && accelerator.key < 0x80) {
        // Qt names letter keys by their capitals, so the case of the character is expressed
        // through Shift: 'a' becomes the key A alone and 'A' becomes Shift+A.
        key = std::toupper(accelerator.key);
        if (std::isupper(accelerator.key)) {
            modifiers |= Qt::SHIFT;
        }
    }
    if (key == 0) {
        return QKeySequence();
    }
    // The modifiers are joined as bits, so an entry that asks for Shift or Control when the
    // character has already implied it stays unchanged.
    modifiers |= accelerator.shift ? int(Qt::SHIFT) : 0;
    modifiers |= accelerator.control ? int(Qt::CTRL) : 0;
    modifiers |= accelerator.alt ? int(Qt::ALT) : 0;
    return QKeySequence(key | modifiers);
}

// The idle passes: armed by input and window events, run when the queue has emptied.
struct IdleState {
    IdleHandler handler;
    // Starts as true, so the first time the queue empties the passes run without any input.
    bool armed = true;
    // Guards against nesting: a handler that runs an event loop of its own would otherwise start
    // new passes from inside a pass.
    bool running = false;
};

IdleState& Idle() {
    static IdleState state;
    return state;
}

// Sees the events of the whole application and merely sets the flag; the events continue on their
// way. Paint and timer events are not among those listed, so by themselves they start no passes.
class IdleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Wheel:
        case QEvent::WindowActivate:
        case QEvent::Close:
            Idle().armed = true;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Connects the watcher and the dispatcher once for the life of the program. Later calls return at
// once, so changing the handler adds no second filter.
void WatchIdle() {
    static bool watching = false;
    if (watching) {
        return;
    }
    watching = true;
    QApplication* application = QtApplication();
    application->installEventFilter(new IdleWatcher(application));
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher != nullptr) {
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, application, [] {
            if (Idle().armed && Idle().handler && !Idle().running) {
                // Cleared before the passes and not after them, so input that is handled while
                // they run arms the next round.
                Idle().armed = false;
                RunIdlePasses();
            }
        });
    }
}

// Hands a new frame to its object, sends it the create message and shows it when its style
// asks; nullptr when it refused the create message or was destroyed on the way.
Window* FinishFrame(Window* frame, const WindowCreation& creation, const FrameCreated& created) {
    // The object is attached before the create message is sent, so that it can already answer it.
    if (created) {
        created(frame);
    }
    if (SendMessageTo(frame, kWmCreate) == -1) {
        DestroyWindow(frame);
        return nullptr;
    }
    // The create handler may have destroyed the frame, hence the test before it is shown; Show can
    // run handlers as well, so the test is repeated for the result.
    if (IsWindow(frame) && (creation.style & kWsVisible)) {
        frame->Show(kSwShow);
    }
    return IsWindow(frame) ? frame : nullptr;
}

} // namespace

QMainWindow* FrameMainWindow(const Window* frame) {
    return MainFrameOf(frame);
}

// Divides the client from the outside inwards: the bottom bars first, then the dock areas, and
// what remains goes to the MDI area or, in a child frame, to the pane. Windows that are not frames
// are left alone.
void RecalcFrameLayout(Window* frame) {
    QWidget* host = nullptr;
    if (auto* main = MainFrameOf(frame)) {
        host = main->centre;
    } else if (auto* child = ChildFrameOf(frame)) {
        host = child->client;
    }
    if (host == nullptr) {
        return;
    }
    WindowRect rect{0, 0, host->width(), host->height()};
    if (auto* main = MainFrameOf(frame)) {
        for (Window* bar : main->bottomBars) {
            QWidget* widget = WidgetOf(bar);
            // isHidden tells whether the bar itself was hidden. isVisible would also be false
            // while the frame has not been shown yet, and the first layout would then leave out
            // the bars.
            if (widget == nullptr || widget->isHidden()) {
                continue;
            }
            const int height = widget->height();
            // In a client of 800 by 600 with bars 20 and 25 high, the first bar takes y 580 to 600
            // and the second 555 to 580, leaving 555 for the rest.
            widget->setGeometry(rect.left, rect.bottom - height, rect.Width(), height);
            rect.bottom -= height;
        }
        rect = LayoutDockAreas(frame, rect);
        // When the bars need more room than the client has, the remaining size turns negative and
        // is cut to 0.
        main->area->setGeometry(rect.left, rect.top, std::max(0, rect.Width()),
                                std::max(0, rect.Height()));
        return;
    }
    rect = LayoutDockAreas(frame, rect);
    // The pane is found by its id. A child frame without one needs nothing more.
    if (Window* pane = frame->ChildById(kPaneFirstId)) {
        pane->Move(rect);
    }
}

// Handles layout requests and system commands for both kinds of frame; other messages go to the
// default procedure.
std::intptr_t FrameWindowProcedure(Window* window, unsigned code, std::uintptr_t wParam,
                                   std::intptr_t lParam) {
    if (code == kWmRecalcLayout) {
        RecalcFrameLayout(window);
        return 1;
    }
    if (code == kWmSysCommand && IsWindow(window)) {
        QWidget* widget = WidgetOf(window);
        // Points to the flag of the frame concerned and stays null for another window, which is
        // then treated as having no change in progress.
        bool* applying = nullptr;
        if (auto* main = MainFrameOf(window)) {
            applying = &main->applyingState;
        } else if (auto* child = ChildFrameOf(window)) {
            applying = &child->applyingState;
        }
        // The low four bits of a system command do not belong to the command and are masked out,
        // so 0xF012 is compared as 0xF010.
        switch (wParam & 0xFFF0) {
        case kScClose:
            // Closing is a request: the answer to kWmClose decides what becomes of the frame.
            return SendMessageTo(window, kWmClose);
        case kScMinimize:
            // When changeEvent sent the command, the window is already minimised, and showing it
            // again is left out.
            if (applying == nullptr || !*applying) {
                window->Show(kSwMinimize);
            }
            return 0;
        case kScMaximize:
            if (applying == nullptr || !*applying) {
                window->Show(kSwShowMaximized);
            }
            return 0;
        case kScRestore:
            if ((applying == nullptr || !*applying) && widget != nullptr) {
                widget->showNormal();
            }
            return 0;
        // Other system commands end here with 0 and do not reach the default procedure.
        default:
            return 0;
        }
    }
    return DefaultWindowProcedure(window, code, wParam, lParam);
}

// Builds the widget, the frame's Window over it and the MDI client's Window, in that order, as
// each needs the one before. FinishFrame comes last, so that handlers of the create message find
// the client, the title and the size in place.
Window* CreateMainFrame(const WindowCreation& creation, const FrameCreated& created) {
    QtApplication();
    auto* widget = new MainFrameWidget;
    WindowCreation own = creation;
    // A main frame is a top-level window whatever parent the caller has given.
    own.parent = nullptr;
    Window* frame = WindowFactory::Make(widget, own);
    frame->impl()->procedure = FrameWindowProcedure;
    // Bars are laid out in the coordinates of the centre widget, which starts below the menu bar,
    // so this is the host for the frame's children.
    frame->impl()->childHost = widget->centre;
    widget->installEventFilter(Filter()); // after the pump's, so it sees events first
    widget->setWindowTitle(QString::fromStdString(creation.text));
    WindowCreation clientCreation;
    clientCreation.className = "MDIClient";
    clientCreation.style = kWsChild | kWsVisible;
    clientCreation.parent = frame;
    widget->client = WindowFactory::Make(widget->area, clientCreation);
    QObject::connect(
        widget->area, &QMdiArea::subWindowActivated, widget, [widget](QMdiSubWindow* sub) {
            // The area reports a null window when it has no active child. The last one is then
            // kept, so it can still be told when another takes its place.
            widget->lastActive = sub != nullptr ? WindowOfWidget(sub) : widget->lastActive;
        });
    // Ctrl+F4 is the MDI client's own key: the active child frame is asked to close, as its
    // window menu's Close does (a child frame of this program minimises then)
    auto* closeChild = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4), widget);
    closeChild->setContext(Qt::WindowShortcut);
    QObject::connect(closeChild, &QShortcut::activated, widget, [widget] {
        QMdiSubWindow* sub = widget->area->activeSubWindow();
        // Without an active child the key does nothing. Otherwise the request takes the same path
        // through FrameWindowProcedure as other close commands.
        if (Window* child = sub != nullptr ? WindowOfWidget(sub) : nullptr) {
            SendMessageTo(child, kWmSysCommand, kScClose);
        }
    });
    WindowRect rect = creation.rect;
    if (rect.IsEmpty()) {
        rect = {0, 0, kDefaultFrameWidth, kDefaultFrameHeight};
    }
    widget->setGeometry(rect.left, rect.top, rect.Width(), rect.Height());
    return FinishFrame(frame, creation, created);
}

bool IsMainFrame(const Window* window) {
    return MainFrameOf(window) != nullptr;
}

Window* MdiClient(const Window* frame) {
    auto* main = MainFrameOf(frame);
    return main != nullptr && IsWindow(main->client) ? main->client : nullptr;
}

// Bars stack upwards in the order in which they are added. A bar must already be a child of this
// frame and have a widget; otherwise the call changes nothing.
void AddFrameBottomBar(Window* frame, Window* bar) {
    auto* main = MainFrameOf(frame);
    if (main == nullptr || WidgetOf(bar) == nullptr || bar->Parent() != frame) {
        return;
    }
    main->bottomBars.push_back(bar);
    QObject::connect(WidgetOf(bar), &QObject::destroyed, main, [main, bar] {
        main->bottomBars.erase(std::remove(main->bottomBars.begin(), main->bottomBars.end(), bar),
                               main->bottomBars.end());
    });
    RecalcFrameLayout(frame);
}

// Returns a list of its own, so a caller can go through it while messages create or destroy child
// frames; frames already destroyed are left out.
std::vector<Window*> ChildFrames(const Window* frame) {
    std::vector<Window*> children;
    if (auto* main = MainFrameOf(frame)) {
        for (Window* child : main->children) {
            if (IsWindow(child)) {
                children.push_back(child);
            }
        }
    }
    return children;
}

Window* ActiveChildFrame(const Window* frame) {
    auto* main = MainFrameOf(frame);
    if (main == nullptr) {
        return nullptr;
    }
    QMdiSubWindow* sub = main->area->activeSubWindow();
    if (sub == nullptr) {
        // The area may have no active child while the program is in the background. The current
        // child is the one that would become active again.
        sub = main->area->currentSubWindow();
    }
    return sub != nullptr ? WindowOfWidget(sub) : nullptr;
}

void ActivateChildFrame(Window* child) {
    auto* sub = ChildFrameOf(child);
    // A child frame outside any area has nothing to be activated in.
    if (sub != nullptr && sub->mdiArea() != nullptr) {
        sub->mdiArea()->setActiveSubWindow(sub);
    }
}

void ShowChildFrame(Window* child) {
    if (child == nullptr) {
        return;
    }
    // Restoring comes before activation, so that the child in front is a usable window and not an
    // icon.
    if (IsMinimized(child)) {
        child->Show(kSwRestore);
    }
    ActivateChildFrame(child);
}

// Lays minimised child frames in rows from the bottom left. In an area of 500 by 400 with icons of
// 200 by 30, the first two go to x 0 and 200 at y 370; the third would end at 600, so it starts a
// new row at x 0, y 340.
void ArrangeIconicChildFrames(Window* frame) {
    auto* main = MainFrameOf(frame);
    if (main == nullptr) {
        return;
    }
    const QSize area = main->area->viewport()->size();
    int x = 0;
    int bottom = area.height();
    int rowHeight = 0;
    for (Window* child : ChildFrames(frame)) {
        auto* sub = ChildFrameOf(child);
        if (sub == nullptr || !sub->isMinimized() || sub->isHidden()) {
            continue;
        }
        const QSize size = sub->size();
        // The test for x > 0 lets an icon wider than the area stand at the start of a row without
        // leaving an empty row below it.
        if (x > 0 && x + size.width() > area.width()) {
            x = 0;
            bottom -= rowHeight;
            rowHeight = 0;
        }
        sub->move(x, bottom - size.height());
        x += size.width();
        // A row is as high as its tallest icon, so the next row clears all of them.
        rowHeight = std::max(rowHeight, size.height());
    }
}

// Each shown child frame that is not minimised one title bar further down and right than the
// one before, all of one size: the client area less the offsets of the others.
void CascadeChildFrames(Window* frame) {
    auto* main = MainFrameOf(frame);
    if (main == nullptr) {
        return;
    }
    std::vector<ChildFrameWidget*> cascaded;
    for (Window* child : ChildFrames(frame)) {
        auto* sub = ChildFrameOf(child);
        if (sub != nullptr && !sub->isHidden() && !sub->isMinimized()) {
            // A maximised child is brought back first, as the rectangle given below is meant for
            // the normal state.
            SetNormalShown(sub, &sub->applyingState);
            cascaded.push_back(sub);
        }
    }
    if (cascaded.empty()) {
        return;
    }
    const QSize area = main->area->viewport()->size();
    const ChildFrameWidget* first = cascaded.front();
    // The offset is the caption and frame width, so each caption stays visible under the next
    // window; 8 is the least for a style that reports almost none.
    const int step = std::max(
        8, first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first) +
               first->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, first));
    const int n = static_cast<int>(cascaded.size());
    // Three windows with a step of 30 in an area of 800 by 600 become 740 by 540, and the last, at
    // 60, 60, ends exactly at the corner. With many windows the size stops at half the area, and
    // the later ones reach beyond it.
    const int width = std::max(area.width() - (n - 1) * step, area.width() / 2);
    const int height = std::max(area.height() - (n - 1) * step, area.height() / 2);
    // the window in front stays last, on top
    std::stable_partition(cascaded.begin(), cascaded.end(), [main](const ChildFrameWidget* sub) {
        return sub != main->area->activeSubWindow();
    });
    for (int i = 0; i < n; ++i) {
        cascaded[i]->setGeometry(i * step, i * step, width, height);
        // Raising them in this order puts each above the one before and the active window on top.
        cascaded[i]->raise();
    }
}

// Horizontal tiling stacks full-width rows; otherwise full-height columns stand side by side.
// Minimised children are not tiled but have a strip left free for them at the bottom.
void TileChildFrames(Window* frame, bool horizontal) {
    auto* main = MainFrameOf(frame);
    if (main == nullptr) {
        return;
    }
    std::vector<ChildFrameWidget*> tiled;
    bool icons = false;
    for (Window* child : ChildFrames(frame)) {
        auto* sub = ChildFrameOf(child);
        if (sub == nullptr || sub->isHidden()) {
            continue;
        }
        if (sub->isMinimized()) {
            icons = true;
            continue;
        }
        SetNormalShown(sub, &sub->applyingState);
        tiled.push_back(sub);
    }
    if (tiled.empty()) {
        return;
    }
    const QSize area = main->area->viewport()->size();
    // The strip is as high as a child frame at its smallest, measured on the first tiled one.
    const int iconRow = icons ? tiled.front()->minimumSizeHint().height() : 0;
    const int height = std::max(1, area.height() - iconRow);
    const int n = static_cast<int>(tiled.size());
    for (int i = 0; i < n; ++i) {
        if (horizontal) {
            // Each edge is computed from the whole height, so rounding leaves neither gaps nor
            // overlaps: 500 in three rows gives edges 0, 166, 333 and 500, with heights of 166,
            // 167 and 167.
            const int top = height * i / n;
            tiled[i]->setGeometry(0, top, area.width(), height * (i + 1) / n - top);
        } else {
            const int left = area.width() * i / n;
            tiled[i]->setGeometry(left, 0, area.width() * (i + 1) / n - left, height);
        }
    }
}

// Replaces the whole set of shortcuts and returns the table used before, so a caller can put it
// back. A null table just removes them; a window that is not a main frame gives nullptr.
const AcceleratorTable* SetFrameAccelerators(Window* frame, const AcceleratorTable* table) {
    auto* main = MainFrameOf(frame);
    if (main == nullptr) {
        return nullptr;
    }
    const AcceleratorTable* previous = main->accelerators;
    for (QShortcut* shortcut : main->shortcuts) {
        delete shortcut;
    }
    main->shortcuts.clear();
    main->accelerators = table;
    if (table == nullptr) {
        return previous;
    }
    for (const Accelerator& accelerator : table->entries) {
        const QKeySequence sequence = SequenceOf(accelerator);
        if (sequence.isEmpty()) {
            continue;
        }
        auto* shortcut = new QShortcut(sequence, main);
        // The shortcut works wherever the focus is in the frame's window. If two entries share a
        // key, Qt reports it as ambiguous instead of activated, and neither command is sent.
        shortcut->setContext(Qt::WindowShortcut);
        const int command = accelerator.command;
        QObject::connect(shortcut, &QShortcut::activated, main, [main, command] {
            // The high word 1 marks the command as coming from an accelerator, unlike a menu
            // choice, which has 0 there.
            SendMessageTo(WindowOfWidget(main), kWmCommand, MakeWParam(command, 1), 0);
        });
        main->shortcuts.push_back(shortcut);
    }
    return previous;
}

const AcceleratorTable* FrameAccelerators(const Window* frame) {
    auto* main = MainFrameOf(frame);
    return main != nullptr ? main->accelerators : nullptr;
}

// Builds a child frame in steps that depend on each other: the Window exists before the widget
// enters the area, flags and menu keys are changed after that, and size and title follow. It
// returns nullptr for a window that is no main frame or whose MDI client has gone.
Window* CreateChildFrame(Window* mainFrame, const WindowCreation& creation,
                         const FrameCreated& created) {
    auto* main = MainFrameOf(mainFrame);
    if (main == nullptr || !IsWindow(main->client)) {
        return nullptr;
    }
    auto* sub = new ChildFrameWidget;
    WindowCreation own = creation;
    // The parent is the MDI client, whatever the caller has given.
    own.parent = main->client;
    Window* child = WindowFactory::Make(sub, own);
    child->impl()->procedure = FrameWindowProcedure;
    child->impl()->childHost = sub->client;
    // Later changes of the window's text reach the title through this function.
    child->impl()->showText = [sub](const std::string& text) {
        sub->setWindowTitle(QString::fromStdString(text));
    };
    sub->installEventFilter(Filter());
    main->area->addSubWindow(sub);
    // no close box: a child frame's close minimises it, which its minimise box does (set once
    // in the area, which would add the window menu and its close box)
    sub->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowMinMaxButtonsHint);
    // the window menu's keys (Ctrl+W closes, Ctrl+F4...) would take keys of the accelerators;
    // the frame's own commands close and arrange child frames
    if (QMenu* systemMenu = sub->systemMenu()) {
        for (QAction* action : systemMenu->actions()) {
            action->setShortcuts({});
        }
    }
    main->children.push_back(child);
    QObject::connect(sub, &QMdiSubWindow::aboutToActivate, sub, [main, sub] {
        Window* self = WindowOfWidget(sub);
        Window* previous = main->lastActive;
        // The old child is told before the new one, so there are never two that believe themselves
        // active. Activating the same child again sends it no deactivation.
        if (IsWindow(previous) && previous != self) {
            SendMessageTo(previous, kWmNcActivate, 0);
        }
        SendMessageTo(self, kWmNcActivate, 1);
        main->lastActive = self;
    });
    QObject::connect(sub, &QObject::destroyed, main, [main, child] {
        main->children.erase(std::remove(main->children.begin(), main->children.end(), child),
                             main->children.end());
        if (main->lastActive == child) {
            main->lastActive = nullptr;
        }
    });
    if (!creation.rect.IsEmpty()) {
        const WindowRect& r = creation.rect;
        sub->setGeometry(r.left, r.top, r.Width(), r.Height());
    } else {
        // At least 200 by 150, taken for each side alone: a hint of 150 by 300 becomes 200 by 300.
        sub->resize(sub->sizeHint().expandedTo(QSize(200, 150)));
    }
    // Qt holds back move and resize events until a widget is shown, so the rectangle is recorded
    // by hand; a child that is minimised at its first showing would otherwise have an empty one.
    sub->RecordNormal();
    // the title bar lays out its text again at each change of parent, flags or size and at the
    // layout's pending request: the title comes once they are settled
    QCoreApplication::sendPostedEvents(sub, QEvent::LayoutRequest);
    sub->setWindowTitle(QString::fromStdString(child->Text()));
    return FinishFrame(child, creation, created);
}

bool IsChildFrame(const Window* window) {
    return ChildFrameOf(window) != nullptr;
}

WindowPlacement GetWindowPlacement(const Window* window) {
    WindowPlacement placement;
    QWidget* widget = WidgetOf(window);
    if (widget == nullptr) {
        return placement;
    }
    // Minimised is tested first, because a window minimised from the maximised state can carry
    // both flags.
    placement.showCommand = widget->isMinimized()   ? kSwShowMinimized
                            : widget->isMaximized() ? kSwShowMaximized
                                                    : kSwShowNormal;
    if (auto* child = ChildFrameOf(window)) {
        placement.normal = child->normal;
    } else {
        // normalGeometry has a meaning just for top-level widgets; others report their present
        // rectangle.
        const QRect r = widget->isWindow() ? widget->normalGeometry() : widget->geometry();
        placement.normal = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }
    return placement;
}

// Sets the normal rectangle first and the state afterwards, so that a window shown minimised or
// maximised has the right place to return to.
void SetWindowPlacement(Window* window, const WindowPlacement& placement) {
    QWidget* widget = WidgetOf(window);
    if (widget == nullptr) {
        return;
    }
    // Stands in for the flag when the window is not a frame, so the code below needs no separate
    // case.
    bool ownApplying = false;
    bool* applying = &ownApplying;
    if (auto* child = ChildFrameOf(window)) {
        applying = &child->applyingState;
    } else if (auto* main = MainFrameOf(window)) {
        applying = &main->applyingState;
    }
    SetNormalShown(widget, applying);
    const WindowRect& r = placement.normal;
    // An empty rectangle leaves the present position and size as they are.
    if (!r.IsEmpty()) {
        widget->setGeometry(r.left, r.top, r.Width(), r.Height());
    }
    if (auto* child = ChildFrameOf(window)) {
        // Recorded before the flag is set below, since RecordNormal stores nothing while it is.
        child->RecordNormal();
    }
    *applying = true;
    switch (placement.showCommand) {
    case kSwHide:
        window->Show(kSwHide);
        break;
    case kSwShowMinimized:
    case kSwMinimize:
    case 7: // minimised without activation
        window->Show(kSwMinimize);
        break;
    case kSwShowMaximized:
        window->Show(kSwShowMaximized);
        break;
    // An unknown command shows the window in its normal state.
    default:
        window->Show(kSwShowNormal);
        break;
    }
    *applying = false;
}

bool IsMinimized(const Window* window) {
    QWidget* widget = WidgetOf(window);
    return widget != nullptr && widget->isMinimized();
}

bool IsMaximized(const Window* window) {
    QWidget* widget = WidgetOf(window);
    return widget != nullptr && widget->isMaximized();
}

void PostQuitMessage(int exitCode) {
    if (HasApplication()) {
        // Ends the running event loop, which returns this code. The call itself returns at once,
        // and the code after it still runs.
        QCoreApplication::exit(exitCode);
    }
}

void SetIdleHandler(IdleHandler handler) {
    Idle().handler = std::move(handler);
    // A new handler gets its passes the next time the queue empties, even without input. An empty
    // handler stops them, while the watcher stays connected.
    Idle().armed = true;
    if (Idle().handler) {
        WatchIdle();
    }
}

// Calls the handler with 0, 1, 2 and so on until it answers false or the limit is reached, and
// returns the number of calls. With a limit of 10 and a handler that answers false at pass 2, the
// result is 3.
int RunIdlePasses(int limit) {
    IdleState& idle = Idle();
    // A call from inside a pass returns 0 and leaves the outer round to go on.
    if (!idle.handler || idle.running) {
        return 0;
    }
    idle.running = true;
    const IdleHandler handler = idle.handler; // a pass may replace the handler
    int count = 0;
    while (count < limit) {
        const bool more = handler(count);
        ++count;
        if (!more) {
            break;
        }
    }
    idle.running = false;
    return count;
}

} // namespace platform
