// TUserControl: the custom-drawn dialog control of window class "UserControl". It draws itself
// in Draw on paint, gets Init once when first attached, and on a left-button press takes the
// focus and sends its command to its parent before Click.
#pragma once

#include <cstdint>

#include "framework/control_item.h"
#include "platform/dc.h"

// Registers the window class "UserControl" (once; later calls do nothing).
void RegisterUserControlClass();

class TUserControl : public TUserItem {
public:
    // Marks a user control's window; the drawing layer tests it.
    static constexpr std::int32_t kUserControlMarker = 0x77777777;

    TUserControl();
    ~TUserControl() override;

    // A window of class "UserControl" with an empty title; false when it cannot be made.
    virtual bool Create(platform::Window* parent, const platform::WindowRect& rect,
                        std::uint32_t style, int id);
    virtual void Destroy();
    virtual void Init() {}
    virtual void Draw() = 0;
    virtual bool Click(int x, int y, bool shift);
    virtual bool CursorAt(int x, int y);
    // key: the key code's low byte; systemKey 0 for key down; flags the key flags masked with 4.
    virtual bool Key(int key, int systemKey, unsigned flags);

    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;
    void PreSubclassWindow() override;

    bool Initialised() const { return initialised != 0; }
    std::int32_t Marker() const { return marker; }

protected:
    // The device Draw draws on: the control's surface.
    platform::Dc& Device();

private:
    std::int32_t initialised = 0;
    std::int32_t marker = kUserControlMarker;
};
