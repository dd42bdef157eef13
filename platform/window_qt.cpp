// Platform windows over QWidget; the pump turns the widgets' events into messages.
#include "platform/window.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

#include "platform/application.h"
#include "platform/ascii_case.h"
#include "platform/dialog.h"
#include "platform/draw_objects.h"
#include "platform/keys.h"
#include "platform/qt_application.h"
#include "platform/qt_help.h"
#include "platform/qt_window.h"
#include "platform/qt_window_surface.h"
#include "platform/window_surface.h"

namespace platform {
namespace {

// Gives QWidgets a classic message-driven window interface: Qt events enter an event filter,
// become numbered messages with two parameters, and run through the window's procedure chain. A
// process-wide set of live windows backs IsWindow, which compares addresses without dereferencing,
// so code that has just run a handler can ask whether its window survived. WindowFactory::Make
// ties a Window to a widget, and DestroyWindow undoes the tie in a fixed order. The message being
// handled, the class table and the main window are also shared statics without locks, so calls
// belong on the GUI thread.
std::set<const Window*>& LiveWindows() {
    static std::set<const Window*> windows;
    return windows;
}

// Keyed by the lower-cased class name, so writers and readers must both pass names through
// AsciiLower.
std::map<std::string, WindowClass>& Classes() {
    static std::map<std::string, WindowClass> classes;
    return classes;
}

// Describes the message now being handled. Senders save it, overwrite it and put it back, so after
// a nested send the outer handler sees its own message again.
Message& Current() {
    static Message message;
    return message;
}

// Holds a raw pointer; read it through MainWindow, which checks that the window is still live.
Window*& TheMainWindow() {
    static Window* window = nullptr;
    return window;
}

// Qt keys and their classic virtual-key codes, beyond letters, digits and F1..F24.
const std::map<int, int>& Keys() {
    static const std::map<int, int> keys = {
        {Qt::Key_Backspace, 0x08},
        {Qt::Key_Tab, 0x09},
        {Qt::Key_Return, 0x0D},
        {Qt::Key_Shift, kKeyShift},
        {Qt::Key_Control, kKeyControl},
        {Qt::Key_Alt, kKeyAlt},
        {Qt::Key_Escape, 0x1B},
        {Qt::Key_Space, 0x20},
        {Qt::Key_PageUp, 0x21},
        {Qt::Key_PageDown, 0x22},
        {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24},
        {Qt::Key_Left, 0x25},
        {Qt::Key_Up, 0x26},
        {Qt::Key_Right, 0x27},
        {Qt::Key_Down, 0x28},
        {Qt::Key_Insert, 0x2D},
        {Qt::Key_Delete, 0x2E},
    };
    return keys;
}

} // namespace

// Letters, digits and function keys are mapped by offset because both numberings run without gaps
// there: F5 gives 0x70 + 4 = 0x74. A key with no mapping gives 0, which the pump takes as having
// no key message to send.
int VirtualKeyOfQtKey(int qtKey) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) {
        return 'A' + (qtKey - Qt::Key_A);
    }
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) {
        return '0' + (qtKey - Qt::Key_0);
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) {
        return 0x70 + (qtKey - Qt::Key_F1);
    }
    // Qt reports Shift+Tab as a key of its own; here it is Tab again, and a handler tells the
    // direction from the Shift state. Backtab and Enter stay out of the table so that
    // QtKeyOfVirtualKey, which searches it backwards, finds Tab and Return for 0x09 and 0x0D.
    if (qtKey == Qt::Key_Backtab) {
        return 0x09;
    }
    if (qtKey == Qt::Key_Enter) {
        return 0x0D;
    }
    const auto found = Keys().find(qtKey);
    return found == Keys().end() ? 0 : found->second;
}

int VirtualKeyOfKeyEvent(const QKeyEvent& event) {
    // The keypad's plus and minus share Qt key values with the main keys, so the modifier alone
    // tells them apart. A plus without it falls through to VirtualKeyOfQtKey and gives 0, leaving
    // it to arrive as a character.
    if (event.modifiers().testFlag(Qt::KeypadModifier)) {
        if (event.key() == Qt::Key_Plus) {
            return 107;
        }
        if (event.key() == Qt::Key_Minus) {
            return 109;
        }
    }
    return VirtualKeyOfQtKey(event.key());
}

namespace {

// Mouse key flags of a message's wParam: left 1, right 2, shift 4, control 8, middle 16.
std::uintptr_t MouseFlagsOf(const QMouseEvent* event) {
    std::uintptr_t flags = 0;
    // Qt's buttons() is the state after the event, so the release of the left button no longer
    // carries flag 1. A move with the left button and Shift held gives 1 + 4 = 5.
    const Qt::MouseButtons buttons = event->buttons();
    if (buttons & Qt::LeftButton) {
        flags |= 0x01;
    }
    if (buttons & Qt::RightButton) {
        flags |= 0x02;
    }
    if (event->modifiers() & Qt::ShiftModifier) {
        flags |= 0x04;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        flags |= 0x08;
    }
    if (buttons & Qt::MiddleButton) {
        flags |= 0x10;
    }
    return flags;
}

// Runs the erase and paint messages at once if an update is pending. Both the widget's paintEvent
// and Window::UpdateNow come through here, so whichever arrives second finds an empty update box
// and sends nothing, provided the first paint validated it.
void DispatchPaint(Window* window) {
    if (!IsWindow(window) || window->UpdateRect().IsEmpty()) {
        return;
    }
    if (window->ErasePending()) {
        // Cleared before the message goes out, so that a handler that causes a nested paint does
        // not start a second erase.
        window->impl()->surface->State().erase = false;
        SendMessageTo(window, kWmEraseBackground);
    }
    // The erase handler may have destroyed the window; SendMessageTo checks for that and then does
    // nothing.
    SendMessageTo(window, kWmPaint);
}

// The widget of a plain window: it dispatches the window's paint, then shows its surface.
class WindowWidget : public QWidget {
public:
    explicit WindowWidget(QWidget* parent) : QWidget(parent) {
        // The surface covers the widget, so Qt need not fill the background before paintEvent;
        // that fill would be wasted and could flicker.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        Window* window = WindowOfWidget(this);
        if (window == nullptr || WidgetOf(window) != this) {
            return;
        }
        DispatchPaint(window);
        // The paint handler may destroy the window, and its surface goes with it, so liveness is
        // tested again before the surface is used.
        if (IsWindow(window)) {
            PaintSurface(window->Surface(), this);
        }
    }
};

// Sends a message made from an event, with the event's time and the cursor position.
std::intptr_t SendEventMessage(Window* window, unsigned code, std::uintptr_t wParam,
                               std::intptr_t lParam, const QInputEvent* input) {
    // Time and point are set here, while CallWindowProcedure fills in window, code and parameters.
    // Messages a handler sends in turn therefore inherit the time and point of the input that
    // started them.
    const Message saved = Current();
    Current().time =
        input != nullptr ? static_cast<std::uint32_t>(input->timestamp()) : MillisecondTicks();
    const auto* mouse = dynamic_cast<const QMouseEvent*>(input);
    // A mouse event carries the position at which it happened; the cursor may have moved on since,
    // so QCursor::pos() serves just for events without one.
    const QPoint cursor = mouse != nullptr ? mouse->globalPosition().toPoint() : QCursor::pos();
    Current().point = {cursor.x(), cursor.y()};
    const std::intptr_t result = SendMessageTo(window, code, wParam, lParam);
    Current() = saved;
    return result;
}

// Queues an input message for a waiting nested loop; false when none waits.
bool QueueEventMessage(Window* window, unsigned code, std::uintptr_t wParam, std::intptr_t lParam,
                       const QInputEvent* input) {
    // The time and point are copied now because the Qt event will be gone when the loop takes the
    // message out; DispatchLoopMessage puts them back in force.
    Message message;
    message.window = window;
    message.code = code;
    message.wParam = wParam;
    message.lParam = lParam;
    message.time = static_cast<std::uint32_t>(input->timestamp());
    const auto* mouse = dynamic_cast<const QMouseEvent*>(input);
    const QPoint cursor = mouse != nullptr ? mouse->globalPosition().toPoint() : QCursor::pos();
    message.point = {cursor.x(), cursor.y()};
    return QueueForLoop(message);
}

// Sends an input message; answers whether it reached the window's own handling (the default
// procedure at the end of its chain). A control's widget handles the event only then.
bool SendInput(Window* window, unsigned code, std::uintptr_t wParam, std::intptr_t lParam,
               const QInputEvent* input) {
    // The flag is saved because a handler can cause another input message to the same window.
    // DefaultWindowProcedure sets it, so a subclass procedure that swallows the message leaves it
    // false.
    const bool saved = window->impl()->ownReached;
    window->impl()->ownReached = false;
    SendEventMessage(window, code, wParam, lParam, input);
    // With the window gone its Impl is freed and the flag cannot be read or restored. Answering
    // false makes the pump consume the event, so that the widget does not handle input for an
    // ended window.
    if (!IsWindow(window)) {
        return false;
    }
    const bool reached = window->impl()->ownReached;
    window->impl()->ownReached = saved;
    return reached;
}

// Turns the events of every window's widget into messages. Plain windows consume their input
// events; a control's widget handles one as usual when its message reached the control's own
// procedure.
class MessagePump : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true stops the event here; false lets the widget handle it. The window is looked
    // up through the widget's parents, so an inner part of a control resolves to the control. Once
    // DestroyWindow has set destroying, events pass through without becoming messages.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        Window* window = widget != nullptr ? WindowOfWidget(widget) : nullptr;
        if (window == nullptr || window->impl()->destroying) {
            return false;
        }
        if (WidgetOf(window) != widget) {
            // an inner widget that forwards its mouse input to the control
            if (!widget->property("corvalindForwardsMouse").toBool()) {
                return false;
            }
            switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::MouseMove:
                break;
            default:
                return false;
            }
        }
        // Tells a window drawn through its surface from a control with a Qt widget of its own. The
        // first has no Qt behaviour worth keeping for input, the second needs the event back when
        // its message reaches the default procedure.
        const bool plain = dynamic_cast<WindowWidget*>(widget) != nullptr;
        if (!widget->isEnabled() && dynamic_cast<QInputEvent*>(event) != nullptr) {
            return plain; // a disabled window takes no input
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            Window* capture = CaptureWindow();
            // The event may come from an inner widget, whose origin differs from the control's, so
            // the point is mapped to the control's coordinates.
            QPoint at = widget->mapTo(WidgetOf(window), mouse->position().toPoint());
            const bool redirected = capture != nullptr && capture != window;
            if (redirected) {
                window = capture; // the holder takes every mouse message
                // The point is mapped from the screen into the holder's coordinates. It can be
                // negative or beyond the holder's size, as the cursor may be outside it.
                at = WidgetOf(capture)->mapFromGlobal(mouse->globalPosition().toPoint());
            }
            const std::intptr_t lParam = MakeLParam(at.x(), at.y());
            unsigned code = kWmMouseMove;
            const bool right = mouse->button() == Qt::RightButton;
            if (event->type() == QEvent::MouseButtonPress) {
                code = right ? kWmRButtonDown : kWmLButtonDown;
            } else if (event->type() == QEvent::MouseButtonRelease) {
                code = right ? kWmRButtonUp : kWmLButtonUp;
            } else if (event->type() == QEvent::MouseButtonDblClick) {
                // The class styles are those of the window that gets the message, which after a
                // redirection is the capture holder. Without kCsDoubleClicks the second right
                // click arrives as another button-down, so no click is lost; a left double click
                // is reported whatever the style.
                const bool doubleClicks = (window->impl()->classStyles & kCsDoubleClicks) != 0;
                code = !right         ? kWmLButtonDoubleClick
                       : doubleClicks ? kWmRButtonDoubleClick
                                      : kWmRButtonDown;
            }
            // While a nested loop waits, the message goes to that loop instead of being sent from
            // here, and the widget must not act on it as well.
            if (QueueEventMessage(window, code, MouseFlagsOf(mouse), lParam, mouse)) {
                return true;
            }
            if (code == kWmMouseMove && capture == nullptr) {
                // the window under the cursor may set it (hit test 1: the client area)
                SendEventMessage(window, kWmSetCursor, reinterpret_cast<std::uintptr_t>(window),
                                 MakeLParam(1, static_cast<int>(kWmMouseMove)), mouse);
                // The kWmSetCursor handler may have destroyed the window, and SendInput reads its
                // Impl straight away.
                if (!IsWindow(window)) {
                    return true;
                }
            }
            const bool own = SendInput(window, code, MouseFlagsOf(mouse), lParam, mouse);
            // A redirected event is consumed even if the holder passed it to its own handling,
            // because the widget under the cursor is not the one the message was for.
            return plain || redirected || !own;
        }
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* key = static_cast<QKeyEvent*>(event);
            const int code = VirtualKeyOfKeyEvent(*key);
            const bool press = event->type() == QEvent::KeyPress;
            // Stays true for a key without a virtual code, so that a control's widget still gets
            // keys that could not be offered as a message.
            bool own = true;
            if (code != 0 && QueueEventMessage(window, press ? kWmKeyDown : kWmKeyUp,
                                               static_cast<std::uintptr_t>(code), 1, key)) {
                return true;
            }
            // a dialog's own window control leaves Return and Escape to the dialog (its
            // default button and Cancel), as the standard controls do
            if (plain && (code == kKeyReturn || code == kKeyEscape) && IsDialog(window->Parent())) {
                // The dialog hears of the press alone; the release is consumed too, so that the
                // control does not see half a keystroke.
                if (press) {
                    SendMessageTo(window->Parent(), kWmKeyDown, static_cast<std::uintptr_t>(code));
                }
                return true;
            }
            if (code != 0) {
                own = SendInput(window, press ? kWmKeyDown : kWmKeyUp,
                                static_cast<std::uintptr_t>(code), 1, key);
            }
            // Plain windows get the character as a separate message after the key-down. Controls
            // do not, as their widget takes the text from the key event itself. Just the first
            // UTF-16 unit of the text is passed. If the key-down destroyed the window, the send
            // does nothing.
            if (press && plain && !key->text().isEmpty()) {
                SendEventMessage(window, kWmChar, key->text().at(0).unicode(), 1, key);
            }
            return plain || !own;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // Qt moves the focus before it tells the old widget, so a handler of the loss
            // already sees the new focus.
            Window* other = FocusWindow();
            const bool in = event->type() == QEvent::FocusIn;
            // An edit ends its own loss (its selection goes) before it is told, as the
            // system's edits do, so that a handler may give it the focus and select it again.
            const bool editFirst = !in && qobject_cast<QLineEdit*>(widget) != nullptr;
            if (editFirst) {
                static_cast<QObject*>(widget)->event(event);
            }
            // The loss carries the window that now has the focus, or null if it is none of ours;
            // the gain carries null in its place.
            SendMessageTo(window, in ? kWmSetFocus : kWmKillFocus,
                          reinterpret_cast<std::uintptr_t>(in ? nullptr : other));
            // The edit has already handled this event above, so it must not be delivered a second
            // time.
            return editFirst;
        }
        case QEvent::Resize: {
            // Done before kWmSize goes out, so that a handler that draws or asks for the update
            // box finds the surface in its new size.
            ResizeSurface(window->Surface()); // keeps the overlap, invalidates the new strips
            const auto* resize = static_cast<QResizeEvent*>(event);
            const std::uint32_t styles = window->impl()->classStyles;
            // Without these styles just the newly uncovered strips are repainted. A window with
            // kCsHRedraw that goes from 200x100 to 240x100 repaints completely; one with
            // kCsVRedraw alone does not, since its height stayed the same.
            if (((styles & kCsHRedraw) && resize->size().width() != resize->oldSize().width()) ||
                ((styles & kCsVRedraw) && resize->size().height() != resize->oldSize().height())) {
                window->Invalidate(true);
            }
            SendMessageTo(window, kWmSize, 0, MakeLParam(widget->width(), widget->height()));
            return false;
        }
        case QEvent::Show:
            window->Invalidate(true); // a window that becomes visible paints all of itself
            return false;
        case QEvent::Leave:
            if (plain) {
                SendMessageTo(window, kWmMouseLeave);
            }
            return false;
        case QEvent::Move:
            SendMessageTo(window, kWmMove, 0, MakeLParam(widget->x(), widget->y()));
            return false;
        case QEvent::Close:
            // Ignoring the event keeps Qt from hiding the widget by itself. The window's procedure
            // decides: the default one destroys the window, and a handler that does nothing leaves
            // it open.
            event->ignore();
            SendMessageTo(window, kWmClose);
            return true;
        default:
            return false;
        }
    }
};

// One filter object serves the windows and is owned by the application object, so it must be
// reached after that object can exist.
MessagePump* Pump() {
    static MessagePump* const pump = new MessagePump(QtApplication());
    return pump;
}

Window* ParentOrOwner(const Window* window) {
    return window->Parent() != nullptr ? window->Parent() : window->Owner();
}

} // namespace

// Reverses VirtualKeyOfQtKey for the codes it knows, and gives 0 for the rest. The range 0x70 to
// 0x87 holds 24 codes, F1 to F24.
int QtKeyOfVirtualKey(int keyCode) {
    if ((keyCode >= 'A' && keyCode <= 'Z') || (keyCode >= '0' && keyCode <= '9')) {
        return keyCode; // Qt's letter and digit keys carry their character codes
    }
    if (keyCode >= 0x70 && keyCode <= 0x87) {
        return Qt::Key_F1 + (keyCode - 0x70);
    }
    // The table is keyed by Qt key, so the reverse lookup is a linear search; its virtual codes
    // must stay distinct for the answer to be unambiguous.
    for (const auto& [qtKey, code] : Keys()) {
        if (code == keyCode) {
            return qtKey;
        }
    }
    return 0;
}

void ForwardMouseInput(QWidget* inner, Window* window) {
    (void)window; // found again from the widget's parents
    // The pump drops events from inner widgets unless this property is set, and even then takes
    // just mouse buttons and moves from them.
    inner->setProperty("corvalindForwardsMouse", true);
    inner->setMouseTracking(true);
    inner->installEventFilter(Pump());
}

// Strips the mnemonic marks from a label: "&File" becomes "File" and "R&&D" becomes "R&D". A
// single mark at the end is dropped.
QString DisplayTextOf(const std::string& text) {
    QString shown;
    const QString source = QString::fromStdString(text);
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (source[i] == '&') {
            // The second mark of a pair is skipped along with the first, so it is not taken as the
            // start of a new mnemonic: "a&&&b" gives "a&b".
            if (i + 1 < source.size() && source[i + 1] == '&') {
                shown += '&';
                ++i;
            }
            continue;
        }
        shown += source[i];
    }
    return shown;
}

// Climbs to the nearest widget that carries a window pointer. The search ends there even if that
// window is no longer live, and gives null rather than a window further out.
Window* WindowOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        const QVariant value = w->property("corvalindWindow");
        if (value.isValid()) {
            auto* window = static_cast<Window*>(value.value<void*>());
            return IsWindow(window) ? window : nullptr;
        }
    }
    return nullptr;
}

// Gives null for an ended window and for one whose widget has already gone, so callers need a
// single test.
QWidget* WidgetOf(const Window* window) {
    return IsWindow(window) ? window->impl()->widget.data() : nullptr;
}

// Builds the Window and its Impl around an existing widget, for plain windows and for other
// widgets alike. It sends no message and applies no class; CreateWindowOfClass does that
// afterwards. The Window it returns is to be ended with DestroyWindow, which removes the links
// made here.
Window* WindowFactory::Make(QWidget* widget, const WindowCreation& creation) {
    auto* impl = new Window::Impl;
    auto* window = new Window(impl);
    impl->self = window;
    impl->widget = widget;
    // A parent that is no longer live is treated as none, so the link never starts out dangling.
    impl->parent = IsWindow(creation.parent) ? creation.parent : nullptr;
    impl->id = creation.id;
    impl->className = creation.className;
    impl->text = creation.text;
    impl->style = creation.style;
    // Must come before anything that looks the window up, since IsWindow, WidgetOf and
    // WindowOfWidget turn away a window that is not in the set.
    LiveWindows().insert(window);
    if (impl->parent != nullptr) {
        impl->parent->impl()->children.push_back(window);
    }
    impl->surface = std::make_unique<WindowSurface>();
    AttachSurface(*impl->surface, widget);
    impl->surface->Validate(nullptr); // a new window waits for its first show
    // WindowOfWidget finds the window through this property. The type stored must stay void*,
    // because that is what is read back.
    widget->setProperty("corvalindWindow", QVariant::fromValue(static_cast<void*>(window)));
    widget->installEventFilter(Pump());
    widget->setMouseTracking(true); // every window hears the mouse move over it
    if (creation.style & kWsDisabled) {
        widget->setEnabled(false);
    }
    return window;
}

Window::Window(Impl* impl) : implementation(impl) {}

Window::~Window() {
    delete implementation;
}

// The end of a procedure chain. Reaching it marks the message as not handled by a subclass, which
// is how SendInput decides whether a control's widget may act on the event.
std::intptr_t DefaultWindowProcedure(Window* window, unsigned code, std::uintptr_t, std::intptr_t) {
    if (IsWindow(window)) {
        window->impl()->ownReached = true;
    }
    switch (code) {
    case kWmPaint:
        // Empties the update area; otherwise a window that does not handle kWmPaint would be found
        // in need of painting again at the next dispatch.
        window->Validate();
        return 0;
    case kWmEraseBackground: {
        // Fills the bounding box of the pending update rather than the whole window. The brush is
        // released by its owner at the end of this block.
        const WindowRect box = window->UpdateRect();
        const OwnedObject brush(CreateSolidBrush(window->Background()));
        window->Surface().Device().FillRect({box.left, box.top, box.right, box.bottom},
                                            brush.Get());
        return 1;
    }
    case kWmClose:
        DestroyWindow(window);
        return 0;
    default:
        return 0;
    }
}

// A procedure that replaced another one calls its predecessor through here. The window is not
// touched after the call, since the procedure may have destroyed it.
std::intptr_t CallWindowProcedure(WindowProcedure procedure, Window* window, unsigned code,
                                  std::uintptr_t wParam, std::intptr_t lParam) {
    if (procedure == nullptr || !IsWindow(window)) {
        return 0;
    }
    const Message saved = Current();
    Current().window = window;
    Current().code = code;
    Current().wParam = wParam;
    Current().lParam = lParam;
    const std::intptr_t result = procedure(window, code, wParam, lParam);
    Current() = saved;
    return result;
}

// Delivers at once and returns the procedure's result; a window that is not live gives 0, which
// cannot be told from a handler's 0.
std::intptr_t SendMessageTo(Window* window, unsigned code, std::uintptr_t wParam,
                            std::intptr_t lParam) {
    if (!IsWindow(window)) {
        return 0;
    }
    return CallWindowProcedure(window->Procedure(), window, code, wParam, lParam);
}

// Delivers a message that QueueEventMessage stored earlier. The window may have ended while it
// waited, in which case it is dropped.
void DispatchLoopMessage(const Message& message) {
    if (!IsWindow(message.window)) {
        return;
    }
    const Message saved = Current();
    // SendMessageTo sets the other four fields but not these two, so without this the handler
    // would see the time and cursor position of some other message.
    Current().time = message.time;
    Current().point = message.point;
    SendMessageTo(message.window, message.code, message.wParam, message.lParam);
    Current() = saved;
}

const Message& CurrentMessage() {
    return Current();
}

void PostMessageTo(Window* window, unsigned code, std::uintptr_t wParam, std::intptr_t lParam) {
    if (!IsWindow(window)) {
        return;
    }
    // The widget is watched too, because the address of a freed Window can be given to a new one.
    // IsWindow alone would then deliver the message to a stranger.
    const QPointer<QWidget> widget = WidgetOf(window);
    // A zero timer runs when control is back in the event loop, so the caller finishes first. The
    // values are captured by copy, but what lParam may point to is not, and must outlive the wait.
    QTimer::singleShot(0, QtApplication(), [=] {
        if (!widget.isNull() && WindowOfWidget(widget.data()) == window && IsWindow(window)) {
            SendMessageTo(window, code, wParam, lParam);
        }
    });
}

bool IsWindow(const Window* window) {
    return window != nullptr && LiveWindows().count(window) != 0;
}

bool RegisterWindowClass(const WindowClass& windowClass) {
    if (windowClass.name.empty()) {
        return false;
    }
    // Registering a name again replaces the earlier entry, ignoring ASCII case. Windows already
    // created keep the procedure, background and styles they were given.
    Classes()[AsciiLower(windowClass.name)] = windowClass;
    return true;
}

bool IsWindowClassRegistered(const std::string& name) {
    return Classes().count(AsciiLower(name)) != 0;
}

Window* CreateWindowOfClass(const WindowCreation& creation) {
    // Qt requires an application object before a widget is constructed.
    QtApplication();
    QWidget* parentWidget = WidgetOf(creation.parent);
    // Some windows hold their children in an inner widget; the child's widget goes there, while
    // its parent window stays the one named in the creation.
    if (parentWidget != nullptr && creation.parent->impl()->childHost != nullptr) {
        parentWidget = creation.parent->impl()->childHost;
    }
    auto* widget = new WindowWidget(parentWidget);
    if (parentWidget == nullptr) {
        widget->setWindowFlag(Qt::Window, true);
    }
    Window* window = WindowFactory::Make(widget, creation);
    // An unregistered class name is no error: the window is made all the same and keeps the
    // defaults of its Impl.
    const auto found = Classes().find(AsciiLower(creation.className));
    if (found != Classes().end()) {
        if (found->second.procedure != nullptr) {
            // Set before kWmCreate is sent below, so that the class's own procedure receives that
            // message.
            window->impl()->procedure = found->second.procedure;
        }
        window->impl()->background = found->second.background;
        window->impl()->classStyles = found->second.styles;
    }
    window->Surface().SetBackgroundColour(window->impl()->background);
    widget->setWindowTitle(QString::fromStdString(creation.text));
    window->Move(creation.rect, false);
    if (found != Classes().end() && found->second.created) {
        // Runs ahead of kWmCreate, with the procedure, colours and position already in place.
        found->second.created(window);
    }
    SendMessageTo(window, kWmCreate);
    if (IsWindow(window) && (creation.style & kWsVisible)) {
        window->Show(kSwShow);
    }
    // The created hook, kWmCreate or showing may have destroyed the window, so the caller must be
    // ready for null.
    return IsWindow(window) ? window : nullptr;
}

// Ends a window and its children. kWmDestroy reaches a parent before its children are ended,
// kWmNcDestroy after them, so a handler that frees what the children use should wait for the
// second. The pointer is invalid once this returns.
void DestroyWindow(Window* window) {
    if (!IsWindow(window) || window->impl()->destroying) {
        return;
    }
    Window::Impl* impl = window->impl();
    // Stops a handler of kWmDestroy from starting the destruction again, and makes the pump leave
    // the widget's events alone from here on.
    impl->destroying = true;
    SendMessageTo(window, kWmDestroy);
    // Works on a copy, because each child removes itself from the parent's list as it ends. A
    // child already ended by a sibling's handler fails the IsWindow test and is passed over.
    const std::vector<Window*> children = impl->children;
    for (Window* child : children) {
        DestroyWindow(child);
    }
    SendMessageTo(window, kWmNcDestroy);
    // Comes after the last message sent to the window here and before it is freed, so that the
    // loop keeps no pointer to it.
    ForgetLoopWindow(window);
    if (impl->parent != nullptr && IsWindow(impl->parent)) {
        auto& siblings = impl->parent->impl()->children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window), siblings.end());
    }
    // Owned windows are not ended with their owner; they stay and lose the link, so that it cannot
    // dangle.
    for (const Window* other : LiveWindows()) {
        if (other->impl()->owner == window) {
            other->impl()->owner = nullptr;
        }
    }
    if (TheMainWindow() == window) {
        TheMainWindow() = nullptr;
        CloseHelpWindow(); // the program's manual goes with its main window
    }
    // From here IsWindow answers no. It comes before the widget is hidden, so that the events
    // hiding causes find no window to report to.
    LiveWindows().erase(window);
    // The widget may have gone before its window, so it is tested.
    if (QWidget* widget = impl->widget.data()) {
        widget->removeEventFilter(Pump());
        widget->setProperty("corvalindWindow", QVariant());
        widget->hide();
        // a window ended from inside its own events (or a child's or its menu's) is freed once
        // they have returned
        if (InsideEventDispatch()) {
            widget->deleteLater();
        } else {
            delete widget;
        }
    }
    // The destructor frees the Impl and with it the surface.
    delete window;
}

// A linear search through the live windows; null or an unknown surface gives null. The cast is
// needed because the set stores const pointers.
Window* WindowOfSurface(const WindowSurface* surface) {
    for (const Window* window : LiveWindows()) {
        if (surface != nullptr && window->impl()->surface.get() == surface) {
            return const_cast<Window*>(window);
        }
    }
    return nullptr;
}

Window* MainWindow() {
    return IsWindow(TheMainWindow()) ? TheMainWindow() : nullptr;
}

void SetMainWindow(Window* window) {
    TheMainWindow() = window;
}

// Prefers the innermost modal dialog to the main window. A hidden or disabled one is passed over,
// since a box in front of it could be lost from sight; null means the caller has no owner to use.
QWidget* ModalOwnerWidget() {
    for (Window* w : {InnermostModalDialog(), MainWindow()}) {
        QWidget* widget = WidgetOf(w);
        if (widget != nullptr && widget->window()->isVisible() && widget->window()->isEnabled()) {
            return widget->window();
        }
    }
    return nullptr;
}

void KeepInFrontOf(QWidget* window, QWidget* owner) {
    if (window == nullptr || owner == nullptr || !window->isWindow()) {
        return;
    }
    QWidget* ownerTop = owner->window();
    if (ownerTop == window) {
        return;
    }
    // A widget has no windowHandle until its native window is created, and winId() forces that.
    // Without it the transient link below would be skipped for a window not yet shown.
    window->winId(); // the native windows exist from here on
    ownerTop->winId();
    if (window->windowHandle() != nullptr && ownerTop->windowHandle() != nullptr) {
        window->windowHandle()->setTransientParent(ownerTop->windowHandle());
    }
}

Window* Window::Parent() const {
    return implementation->parent;
}

// Moves a child to another parent. A window without a parent cannot become a child this way: the
// call returns with nothing changed, as it does for the same parent or a missing widget.
void Window::SetParent(Window* parent) {
    Impl* impl = implementation;
    if (!IsWindow(parent) || impl->parent == nullptr || impl->parent == parent ||
        impl->widget == nullptr || WidgetOf(parent) == nullptr) {
        return;
    }
    auto& siblings = impl->parent->impl()->children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    impl->parent = parent;
    parent->impl()->children.push_back(this);
    // QWidget::setParent hides the widget and moves it to (0, 0), so both facts are read first and
    // restored after. isHidden is used instead of isVisible so that a child shown inside a hidden
    // parent still counts as shown.
    const bool shown = !impl->widget->isHidden();
    const QPoint at = impl->widget->pos();
    QWidget* host =
        parent->impl()->childHost != nullptr ? parent->impl()->childHost.data() : WidgetOf(parent);
    impl->widget->setParent(host);
    impl->widget->move(at);
    if (shown) {
        impl->widget->show();
    }
}

std::vector<Window*> Window::Children() const {
    return implementation->children;
}

// Looks at direct children only. With duplicate ids the one that comes first in the list wins, and
// SetParent puts a moved child at the end of it.
Window* Window::ChildById(int id) const {
    for (Window* child : implementation->children) {
        if (child->Id() == id) {
            return child;
        }
    }
    return nullptr;
}

int Window::Id() const {
    return implementation->id;
}

void Window::SetId(int id) {
    implementation->id = id;
}

const std::string& Window::ClassName() const {
    return implementation->className;
}

// A control whose text the user can change supplies readText; the stored copy would be out of date
// there.
std::string Window::Text() const {
    return implementation->readText ? implementation->readText() : implementation->text;
}

// The copy is stored in either case. A plain child window has no title to show it in and must
// paint it itself.
void Window::SetText(const std::string& text) {
    implementation->text = text;
    if (implementation->showText) {
        implementation->showText(text);
    } else if (implementation->widget != nullptr && implementation->widget->isWindow()) {
        implementation->widget->setWindowTitle(QString::fromStdString(text));
    }
}

WindowRect Window::ClientRect() const {
    const QWidget* w = implementation->widget;
    // A logicalHeight of 0 or more replaces the widget's real height: a widget 120 wide and 21
    // high with logicalHeight 90 reports {0, 0, 120, 90}. ScreenRect carries the same height.
    const int height = implementation->logicalHeight >= 0 ? implementation->logicalHeight
                       : w != nullptr                     ? w->height()
                                                          : 0;
    return w == nullptr ? WindowRect{} : WindowRect{0, 0, w->width(), height};
}

WindowRect Window::ScreenRect() const {
    const QWidget* w = implementation->widget;
    if (w == nullptr) {
        return {};
    }
    // The origin is that of the client area, so a top-level window's frame and title are not part
    // of the result.
    const QPoint origin = w->mapToGlobal(QPoint(0, 0));
    const WindowRect client = ClientRect();
    return {origin.x(), origin.y(), origin.x() + client.right, origin.y() + client.bottom};
}

WindowPoint Window::ClientToScreen(WindowPoint point) const {
    const QWidget* w = implementation->widget;
    if (w == nullptr) {
        return point;
    }
    const QPoint p = w->mapToGlobal(QPoint(point.x, point.y));
    return {p.x(), p.y()};
}

WindowPoint Window::ScreenToClient(WindowPoint point) const {
    const QWidget* w = implementation->widget;
    if (w == nullptr) {
        return point;
    }
    const QPoint p = w->mapFromGlobal(QPoint(point.x, point.y));
    return {p.x(), p.y()};
}

void Window::Move(const WindowRect& rect, bool repaint) {
    QWidget* w = implementation->widget;
    if (w == nullptr) {
        return;
    }
    // A control with its own placement rule takes the rectangle as it is; the clamping to zero
    // below does not apply to it.
    if (implementation->place) {
        implementation->place(rect);
    } else if (w->isWindow() && w->minimumSize() == w->maximumSize()) {
        // With equal minimum and maximum sizes setGeometry could not change the size, so both
        // limits are moved together. Here move() positions the frame, whereas setGeometry
        // positions the client area.
        w->setFixedSize(std::max(0, rect.Width()), std::max(0, rect.Height())); // a dialog
        w->move(rect.left, rect.top);
    } else {
        w->setGeometry(rect.left, rect.top, std::max(0, rect.Width()), std::max(0, rect.Height()));
    }
    if (repaint) {
        Invalidate(true);
    }
}

// A null argument means the parent or else the owner. If that is missing or not visible, the
// primary screen's available area is used.
void Window::CentreOver(const Window* other) {
    QWidget* w = implementation->widget;
    if (w == nullptr) {
        return;
    }
    if (other == nullptr) {
        other = ParentOrOwner(this);
    }
    QRect area;
    if (IsWindow(other) && other->IsVisible()) {
        const WindowRect r = other->ScreenRect();
        area = QRect(r.left, r.top, r.Width(), r.Height());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        area = screen->availableGeometry();
    }
    // Over an area starting at 100 and 800 wide, Qt's centre is (100 + 899) / 2 = 499, so a window
    // 200 wide goes to 499 - 100 = 399.
    QPoint topLeft(area.center().x() - w->width() / 2, area.center().y() - w->height() / 2);
    if (!w->isWindow()) {
        // The area is in screen coordinates, but a child is positioned relative to its parent
        // widget.
        topLeft = w->parentWidget()->mapFromGlobal(topLeft);
    }
    w->move(topLeft);
}

void Window::Show(int showCommand) {
    QWidget* w = implementation->widget;
    if (w == nullptr) {
        return;
    }
    switch (showCommand) {
    case kSwHide:
        w->hide();
        // Returns at once, since the code after the switch would set the visible bit again.
        implementation->style &= ~kWsVisible;
        return;
    case kSwShowMinimized:
    case kSwMinimize:
        w->showMinimized();
        break;
    case kSwShowMaximized:
        w->showMaximized();
        break;
    case kSwShowNormal:
    case kSwRestore:
        w->showNormal();
        break;
    default:
        w->show();
        break;
    }
    implementation->style |= kWsVisible;
    if (w->isWindow() && showCommand != kSwShowNoActivate) {
        w->activateWindow();
    }
}

// True only if the ancestors are visible too; IsShown asks just whether this window itself was
// hidden. A child shown in a hidden parent gives false here and true there.
bool Window::IsVisible() const {
    return implementation->widget != nullptr && implementation->widget->isVisible();
}

bool Window::IsShown() const {
    return implementation->widget != nullptr && !implementation->widget->isHidden();
}

void Window::Enable(bool enable) {
    QWidget* w = implementation->widget;
    // No change means no kWmEnable message.
    if (w == nullptr || w->isEnabledTo(nullptr) == enable) {
        return;
    }
    if (!enable) {
        // Read before setEnabled, because Qt takes the focus away from a widget that is being
        // disabled.
        QWidget* focus = w->window()->focusWidget();
        const bool inside = focus != nullptr && (focus == w || w->isAncestorOf(focus));
        implementation->focusWhenDisabled = inside ? focus : nullptr;
    }
    w->setEnabled(enable);
    // The focus back where it was: else the window's next activation focuses its first child
    // (in a main frame the first child frame, which then comes to the front).
    if (QWidget* kept = implementation->focusWhenDisabled; enable && kept != nullptr) {
        implementation->focusWhenDisabled = nullptr;
        // The focus is put back only if nothing else in the window has taken it meanwhile and the
        // old holder can still receive it.
        if (w->window()->focusWidget() == nullptr && kept->isEnabled() && kept->isVisible()) {
            kept->setFocus(Qt::OtherFocusReason);
        }
    }
    implementation->style =
        enable ? (implementation->style & ~kWsDisabled) : (implementation->style | kWsDisabled);
    SendMessageTo(this, kWmEnable, enable ? 1 : 0);
}

bool Window::IsEnabled() const {
    return implementation->widget != nullptr && implementation->widget->isEnabledTo(nullptr);
}

std::uint32_t Window::Style() const {
    return implementation->style;
}

// Applies changes of the disabled and visible bits to the widget; other bits are just stored.
void Window::SetStyle(std::uint32_t style) {
    const std::uint32_t old = implementation->style;
    // Stored before Enable and Show run, because they edit these same bits and a later assignment
    // would undo their work.
    implementation->style = style;
    if ((old ^ style) & kWsDisabled) {
        Enable(!(style & kWsDisabled));
    }
    if ((old ^ style) & kWsVisible) {
        // Shown without activation, so that a mere style change does not take the focus from
        // another window.
        Show((style & kWsVisible) ? kSwShowNoActivate : kSwHide);
    }
}

// Checked at each read, as SetOwner stores the pointer without testing it.
Window* Window::Owner() const {
    return IsWindow(implementation->owner) ? implementation->owner : nullptr;
}

void Window::SetOwner(Window* owner) {
    implementation->owner = owner;
}

WindowSurface& Window::Surface() const {
    return *implementation->surface;
}

namespace {

// A list shows its items in its viewport, which a repaint of the list itself leaves as it was.
void UpdateViewport(QWidget* widget) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->update();
    }
}

} // namespace

void Window::Invalidate(bool erase) {
    // A null rectangle stands for the whole surface.
    implementation->surface->Invalidate(nullptr, erase);
    UpdateViewport(implementation->widget.data());
}

void Window::InvalidateRect(const WindowRect& rect, bool erase) {
    const Rect area{rect.left, rect.top, rect.right, rect.bottom};
    implementation->surface->Invalidate(&area, erase);
    UpdateViewport(implementation->widget.data());
}

void Window::Validate() {
    implementation->surface->Validate(nullptr);
}

WindowRect Window::UpdateRect() const {
    const Rect box = implementation->surface->UpdateBox();
    return {box.left, box.top, box.right, box.bottom};
}

bool Window::ErasePending() const {
    return implementation->surface->ErasePending();
}

void Window::UpdateNow() {
    // A window not on the screen keeps its update for the paint that shows it: repaints of a
    // hidden window (a status line changed at each step of the start) would each be overdrawn.
    if (IsVisible()) {
        DispatchPaint(this);
    }
}

void Window::SetFocus() {
    if (implementation->widget != nullptr) {
        implementation->widget->setFocus(Qt::OtherFocusReason);
    }
}

bool Window::HasFocus() const {
    return implementation->widget != nullptr && implementation->widget->hasFocus();
}

WindowProcedure Window::Procedure() const {
    return implementation->procedure;
}

// Null puts the default procedure back, so that the chain keeps an end. The caller must keep the
// returned procedure and pass unhandled messages to it through CallWindowProcedure, or the window
// loses its former behaviour.
WindowProcedure Window::SetProcedure(WindowProcedure procedure) {
    const WindowProcedure previous = implementation->procedure;
    implementation->procedure = procedure != nullptr ? procedure : DefaultWindowProcedure;
    return previous;
}

void* Window::UserData() const {
    return implementation->userData;
}

void Window::SetUserData(void* data) {
    implementation->userData = data;
}

std::uint32_t Window::Background() const {
    return implementation->background;
}

// Renders the widget, which can run its paint messages. False means there is no widget or the file
// could not be written.
bool Window::Grab(const std::string& pngPath) const {
    QWidget* w = implementation->widget;
    return w != nullptr && w->grab().save(QString::fromStdString(pngPath), "PNG");
}

Window* FocusWindow() {
    // The focus may be on an inner widget of a control; the control's window is reported. Without
    // an application there is no focus to ask for.
    return HasApplication() ? WindowOfWidget(QApplication::focusWidget()) : nullptr;
}

void ProcessPendingEvents() {
    QtApplication();
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    // DestroyWindow leaves widgets to deleteLater when it runs inside an event. They are freed
    // here only when no event is being dispatched, since an outer handler could still be running
    // in one of them.
    if (!InsideEventDispatch()) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace platform
