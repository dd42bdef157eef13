// TUserControl: the custom-drawn dialog control of window class "UserControl" with its own
// drawing port (TPortHolder). On paint its port is current while Draw runs; it gets Init once
// when first attached, and on a left-button press takes the focus and sends its command to its
// parent before Click. DrawPortString draws at the current port's pen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "drawing/graphics_port.h"
#include "framework/control_item.h"

namespace platform {
class WindowSurface;
}

// Registers the window class "UserControl" (once; later calls do nothing).
void RegisterUserControlClass();

// A control's own drawing port and its initialised flag.
class TPortHolder {
public:
    TPortHolder() = default;
    ~TPortHolder() { Delete(); }
    TPortHolder(const TPortHolder&) = delete;
    TPortHolder& operator=(const TPortHolder&) = delete;

    // A new port bound to the window (none: a port without a window) in place of the old one.
    void Create(platform::WindowSurface* window);
    TGraphicsPort* GetPort() const { return port.get(); }
    void MarkInitialised(); // only when a port exists
    bool Initialised() const { return initialised != 0; }
    // Frees the port (no longer current) and clears the flag.
    void Delete();

private:
    std::unique_ptr<TGraphicsPort> port;
    std::int32_t initialised = 0;
};

class TUserControl : public TUserItem {
public:
    // Marks a user control's window; the drawing layer tests it.
    static constexpr std::int32_t kUserControlMarker = 0x77777777;

    TUserControl();
    ~TUserControl() override;

    // A window of class "UserControl" with an empty title; false when it cannot be made.
    virtual bool Create(platform::Window* parent, const platform::WindowRect& rect,
                        std::uint32_t style, int id);
    // Destroys the window and deletes the drawing port.
    virtual void Destroy();
    virtual void Init() {}
    virtual void Draw() = 0;
    virtual bool Click(int x, int y, bool shift);
    virtual bool CursorAt(int x, int y);
    // key: the key code's low byte; systemKey 0 for key down; flags the key flags masked with 4.
    virtual bool Key(int key, int systemKey, unsigned flags);

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void PreSubclassWindow() override;

    bool Initialised() const { return portHolder.Initialised(); }
    std::int32_t Marker() const { return marker; }
    // The control's drawing port; none after Destroy.
    TGraphicsPort* GetPort() const { return portHolder.GetPort(); }

private:
    TPortHolder portHolder;
    std::int32_t marker = kUserControlMarker;
};

// Whether the window is a user control's and holds the keyboard focus.
bool IsFocusedUserControlWindow(const platform::WindowSurface* window);

// Draws the text at the current port's pen, moving the pen; nothing without a current port.
void DrawPortString(const std::string& text);
