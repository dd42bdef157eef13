// TLabelledSlider: the platform slider painted as a ruler of ticks every 15 units with value
// labels every 90 and a caption, a push button laid over its thumb (TSliderThumbButton),
// scroll notifications routed to overridable hooks, and its placement and activity.
#pragma once

#include <cstdint>
#include <string>

#include "framework/control_item.h"
#include "framework/slider_item.h"
#include "framework/user_control.h"

class TLabelledSlider;

// The button over a slider's thumb: its presses and moves go to the slider.
class TSliderThumbButton : public TButtonItem {
public:
    explicit TSliderThumbButton(TLabelledSlider* owner) : slider(owner) {}
    bool Create(platform::Window* parent, const platform::WindowRect& rect);
    std::intptr_t WindowProc(unsigned code, std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    TLabelledSlider* slider;
};

class TLabelledSlider : public TSliderItem {
public:
    static constexpr std::int32_t kTickUnits = 15;  // units between ticks; also the page size
    static constexpr std::int32_t kLabelUnits = 90; // units between regular labels
    static constexpr std::int32_t kThumbLength = 21;

    TLabelledSlider() = default;
    ~TLabelledSlider() override;

    // orientation 0 horizontal or 2 vertical, side style 0 or 4; rect in the client
    // coordinates of the port's window, which becomes the parent; caption may be empty.
    void Create(std::int32_t orientationStyle, std::int32_t sideStyle,
                const platform::WindowRect& rect, std::int32_t minimum, std::int32_t maximum,
                std::int32_t initialPosition, TGraphicsPort* port, int id,
                const std::string& caption);

    // Routes a scroll notification (codes 0..8) to its hook; other codes do nothing.
    void DispatchScroll(int code, std::int32_t first, std::int32_t second);

    virtual void OnTrackBegin() {}
    virtual void OnTrackEnd() {}
    virtual void OnValueChanged(std::int32_t, std::int32_t) {}
    virtual void OnLineUp(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnLineDown(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnPageUp(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnPageDown(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnThumbTrack(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnThumbPosition(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnScrollTop(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnScrollBottom(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    virtual void OnEndScroll(std::int32_t a, std::int32_t b) { OnValueChanged(a, b); }
    // Moves the window to the rectangle (parent client coordinates) and repaints.
    virtual void SetControlRect(std::int32_t left, std::int32_t top, std::int32_t right,
                                std::int32_t bottom);
    // Fills the rectangle on the slider's own port with the system button-face colour.
    virtual void FillInactive(std::int32_t left, std::int32_t top, std::int32_t right,
                              std::int32_t bottom, bool erase);

    // Placement and visibility.
    void MoveControl(std::int32_t x, std::int32_t y);          // keeps the size
    void SizeControl(std::int32_t width, std::int32_t height); // keeps the left-top corner
    void ShowControlWindow();
    void HideControlWindow();
    void SetActive(bool active); // the thumb button follows at once, the strip at the next paint
    bool IsActive() const { return activeFlag != 0; }

    // Called by the thumb button with a point in screen coordinates.
    void ForwardThumbMouse(unsigned code, std::uintptr_t flags, int screenX, int screenY);
    bool IsVertical() const { return orientation == 2; }
    std::int32_t TickIntervals() const { return tickIntervals; }
    const TSliderThumbButton& ThumbButton() const { return thumbButton; }

    // The ruler's rules: tick i (0..intervals) carries a label at both ends, in the middle and
    // at every 90 units from the minimum; an unlabelled tick is 5 pixels at a multiple of 90,
    // 8 at 45 past one, else 4; a label reads minimum + 15 i.
    static bool IsLabelledTick(std::int32_t i, std::int32_t intervals);
    static std::int32_t TickLength(std::int32_t i);
    static std::string TickLabel(std::int32_t minimum, std::int32_t i);

    void OnPaint() override;
    void OnLButtonDown(unsigned flags, platform::WindowPoint point) override;
    void OnLButtonUp(unsigned flags, platform::WindowPoint point) override;
    void OnMouseMove(unsigned flags, platform::WindowPoint point) override;
    void OnKeyDown(int virtualKey) override;

private:
    bool SnapToThumbBand(platform::WindowPoint* point) const;
    void PaintInactive(bool erase, platform::Dc* dc);
    void DrawTick(platform::Dc& dc, int p, int length) const;
    void DrawTickLabel(platform::Dc& dc, const std::string& text, int p, int* length) const;
    void DrawCaption(platform::Dc& dc, int p) const;
    void PlaceThumbButton();
    bool AtLeadingEdge() const; // touching the parent's top, or at or beyond its left edge

    TSliderThumbButton thumbButton{this};
    std::int32_t tickIntervals = 0;
    std::int32_t orientation = 0;
    std::int32_t sideStyle = 0;
    std::string caption;
    std::int32_t activeFlag = 0;
    TPortHolder portHolder;
};
