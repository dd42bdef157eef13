// The slider item's thin calls on the platform slider, and the window rectangles.
#include "framework/slider_item.h"

#include "platform/slider.h"

// Passes slider operations straight to the platform control of the item's window, so position,
// range and sizes live in the control and no copy here can go stale. SetPos asks for a redraw, the
// single-limit setters do not, and SetRange leaves that to its caller. Two free functions at the
// end deal with window rectangles on the screen and in a parent.
std::int32_t TSliderItem::GetPos() const {
    return platform::SliderPos(GetSafeHwnd());
}

void TSliderItem::SetPos(std::int32_t position) {
    platform::SetSliderPos(GetSafeHwnd(), position, true);
}

std::int32_t TSliderItem::GetRangeMin() const {
    return platform::SliderRangeMin(GetSafeHwnd());
}

std::int32_t TSliderItem::GetRangeMax() const {
    return platform::SliderRangeMax(GetSafeHwnd());
}

void TSliderItem::SetRangeMin(std::int32_t value) {
    platform::SetSliderRangeMin(GetSafeHwnd(), value, false);
}

void TSliderItem::SetRangeMax(std::int32_t value) {
    platform::SetSliderRangeMax(GetSafeHwnd(), value, false);
}

void TSliderItem::SetRange(std::int32_t minimum, std::int32_t maximum, bool redraw) {
    platform::SetSliderRange(GetSafeHwnd(), minimum, maximum, redraw);
}

void TSliderItem::SetLineSize(std::int32_t size) {
    platform::SetSliderLineSize(GetSafeHwnd(), size);
}

void TSliderItem::SetPageSize(std::int32_t size) {
    platform::SetSliderPageSize(GetSafeHwnd(), size);
}

void TSliderItem::SetThumbLength(std::int32_t length) {
    platform::SetSliderThumbLength(GetSafeHwnd(), length);
}

platform::WindowRect TSliderItem::GetThumbRect() const {
    return platform::SliderThumbRect(GetSafeHwnd());
}

platform::WindowRect TSliderItem::GetChannelRect() const {
    return platform::SliderChannelRect(GetSafeHwnd());
}

platform::WindowRect GetScreenRect(const platform::Window* window) {
    // The window is tested before it is used, so a null pointer gives the empty rectangle.
    return platform::IsWindow(window) ? window->ScreenRect() : platform::WindowRect{};
}

platform::WindowRect ScreenRectToParent(const platform::Window* window,
                                        const platform::WindowRect& rect) {
    if (!platform::IsWindow(window) || window->Parent() == nullptr) {
        return rect;
    }
    const platform::WindowPoint topLeft = window->Parent()->ScreenToClient({rect.left, rect.top});
    // Only the corner is converted and the size is added back. With the parent's client origin at
    // screen (100, 50), the rectangle 120, 80, 180, 100 becomes 20, 30, 80, 50.
    return {topLeft.x, topLeft.y, topLeft.x + rect.Width(), topLeft.y + rect.Height()};
}
