// TSliderItem, the slider control as a control item, and the window rectangles on the screen
// and in a parent's client coordinates.
#pragma once

#include <cstdint>

#include "framework/control_item.h"

// The platform slider with the control-item operations; every call does nothing (0, empty)
// while the item has no window.
class TSliderItem : public TWindowItem {
public:
    std::int32_t GetPos() const;
    void SetPos(std::int32_t position); // and redraws
    std::int32_t GetRangeMin() const;
    std::int32_t GetRangeMax() const;
    void SetRangeMin(std::int32_t value); // no redraw
    void SetRangeMax(std::int32_t value); // no redraw
    void SetRange(std::int32_t minimum, std::int32_t maximum, bool redraw);
    void SetLineSize(std::int32_t size);
    void SetPageSize(std::int32_t size);
    void SetThumbLength(std::int32_t length);
    platform::WindowRect GetThumbRect() const;   // client coordinates
    platform::WindowRect GetChannelRect() const; // client coordinates, as if horizontal
};

// The window's rectangle on the screen; empty for no window.
platform::WindowRect GetScreenRect(const platform::Window* window);
// A screen rectangle in the client coordinates of the window's parent; unchanged when the
// window has no parent.
platform::WindowRect ScreenRectToParent(const platform::Window* window,
                                        const platform::WindowRect& rect);
