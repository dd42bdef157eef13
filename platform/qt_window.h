// For the layer's own *_qt.cpp files only: the Qt side of a platform window.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/window.h"

namespace platform {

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
    WindowRect updateRect; // bounding rectangle of the update region
    bool erasePending = false;
    bool destroying = false;
    // Controls: how the text reaches the widget and is read back from it.
    std::function<void(const std::string&)> showText;
    std::function<std::string()> readText;
    int controlKind = 0;              // ControlKind of dialog_qt.cpp; 0 for other windows
    std::shared_ptr<void> dialogData; // the state of a dialog
};

// Makes a window around a widget the layer built (a control, a dialog); the widget becomes the
// window's and is deleted with it. Sends no creation message.
struct WindowFactory {
    static Window* Make(QWidget* widget, const WindowCreation& creation);
};

// The window of a widget (or of the nearest widget above it that has one), or nullptr.
Window* WindowOfWidget(const QWidget* widget);
QWidget* WidgetOf(const Window* window);

// The classic virtual-key code of a Qt key, and the Qt key of a code; 0 for keys without one.
int VirtualKeyOfQtKey(int qtKey);
int QtKeyOfVirtualKey(int keyCode);

// The text shown for a text with '&' marks: "&&" gives '&', a single '&' is dropped.
QString DisplayTextOf(const std::string& text);

} // namespace platform
