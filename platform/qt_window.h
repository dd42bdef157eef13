// For the layer's own *_qt.cpp files only: the Qt side of a platform window.
#pragma once

#include <QKeyEvent>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

// What a dialog control is.
enum ControlKind {
    kNoControl = 0,
    kStaticControl,
    kEditControl,
    kButtonControl,
    kListBoxControl,
    kComboBoxControl,
    kProgressControl,
    kUpDownControl,
};

struct Window::Impl {
    Window* self = nullptr;
    QPointer<QWidget> widget;
    Window* parent = nullptr;
    Window* owner = nullptr;
    std::vector<Window*> children;
    int id = 0;
    std::string className;
    std::string text; // as set, with '&' marks and CR LF line ends
    std::uint32_t style = 0;
    WindowProcedure procedure = DefaultWindowProcedure;
    void* userData = nullptr;
    std::uint32_t background = 0x00FFFFFF;
    std::uint32_t classStyles = 0; // kCs... bits of the window's class
    // The backing image with the update region (destroyed in window_qt.cpp, which sees the
    // whole type); shown by plain windows, whose paint draws
    // into it. Controls draw themselves and keep it for the update region.
    std::unique_ptr<WindowSurface> surface;
    bool destroying = false;
    bool ownReached = false; // the input message being sent reached DefaultWindowProcedure
    // Controls: how the text reaches the widget and is read back from it.
    std::function<void(const std::string&)> showText;
    std::function<std::string()> readText;
    int controlKind = 0;              // ControlKind; 0 for other windows
    std::shared_ptr<void> dialogData; // the state of a dialog
    // Combo boxes: the window's height with its dropped list (-1: the widget's), and how a
    // rectangle is given to the widget.
    int logicalHeight = -1;
    std::function<void(const WindowRect&)> place;
    // Where the widgets of the window's children go (a child frame's client); null: the
    // window's own widget.
    QPointer<QWidget> childHost;
    // The widget inside that had the keyboard focus when the window was disabled: disabling
    // takes the focus away, and enabling gives it back.
    QPointer<QWidget> focusWhenDisabled;
};

// Makes a window around a widget the layer built (a control, a dialog); the widget becomes the
// window's and is deleted with it. Sends no creation message.
struct WindowFactory {
    static Window* Make(QWidget* widget, const WindowCreation& creation);
};

// The window of a widget (or of the nearest widget above it that has one), or nullptr.
Window* WindowOfWidget(const QWidget* widget);
QWidget* WidgetOf(const Window* window);

// The top-level widget a new modal window belongs to: the innermost running modal dialog, else
// the program's main frame; nullptr when neither is shown and enabled (a disabled parent would
// disable the new window too).
QWidget* ModalOwnerWidget();
// Makes a top-level widget transient for owner's top-level widget, so the window manager keeps
// it above that window and groups it with it; nothing when either is missing.
void KeepInFrontOf(QWidget* window, QWidget* owner);

// List boxes, combo boxes, progress bars and up-down controls (list_control_qt.cpp): the
// widget for an upper-case class name ("LISTBOX", "COMBOBOX", "MSCTLS_PROGRESS32",
// "MSCTLS_UPDOWN32"), nullptr for another class, and its wiring once its window exists.
QWidget* MakeListControl(const std::string& upperClassName, std::uint32_t style, QWidget* parent,
                         int* kind);
void WireListControl(Window* window, QWidget* widget);

// Makes a widget inside a control (a list's viewport) give its mouse input to the control's
// window, in the control's coordinates.
void ForwardMouseInput(QWidget* inner, Window* window);

// Sends kWmCommand with the notification code to the control's parent.
void NotifyParent(Window* control, int code);

// The classic virtual-key code of a Qt key, and the Qt key of a code; 0 for keys without one.
int VirtualKeyOfQtKey(int qtKey);
int QtKeyOfVirtualKey(int keyCode);
// The code of a key event: as VirtualKeyOfQtKey, and the keypad's + and - as 107 and 109.
int VirtualKeyOfKeyEvent(const QKeyEvent& event);

// The nested message loop (message_loop_qt.cpp): while GetNextMessage waits, an input
// message is queued for it (true) instead of being sent. ForgetLoopWindow drops the timers,
// the capture and the queued messages of a window being destroyed.
bool QueueForLoop(const Message& message);
void ForgetLoopWindow(Window* window);

// The text shown for a text with '&' marks: "&&" gives '&', a single '&' is dropped.
QString DisplayTextOf(const std::string& text);

} // namespace platform
