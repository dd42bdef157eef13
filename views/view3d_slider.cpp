// The rotation sliders of a 3-D view.
#include "views/view3d_slider.h"

#include <memory>
#include <new>

#include "drawing/graphics_port.h"
#include "views/view3d.h"

namespace {

constexpr std::int32_t kSliderWidth = 15;

// A slider in the current port's window, or none when it cannot be made.
std::unique_ptr<TView3DSlider> MakeSlider(TView3D* view, std::int32_t orientationStyle,
                                          std::int32_t sideStyle, const platform::WindowRect& rect,
                                          std::int32_t minimum, std::int32_t maximum,
                                          std::int32_t position, int id) {
    std::unique_ptr<TView3DSlider> slider(new (std::nothrow) TView3DSlider(view));
    if (slider == nullptr) {
        return nullptr;
    }
    slider->Create(orientationStyle, sideStyle, rect, minimum, maximum, position, CurrentPort(),
                   id, "");
    if (slider->GetSafeHwnd() == nullptr) {
        return nullptr;
    }
    return slider;
}

} // namespace

void CreateView3DSliders(TView3D* view, bool rollSlider) {
    platform::Rect c;
    if (CurrentPort() != nullptr) {
        CurrentPort()->GetWindowClientRect(&c);
    }
    view->yawSlider =
        MakeSlider(view, 0, 4, {c.left, c.bottom - kSliderWidth, c.right - kSliderWidth, c.bottom},
                   -180, 180, view->yaw, kYawSliderId);
    view->pitchSlider =
        MakeSlider(view, 2, 4, {c.right - kSliderWidth, c.top, c.right, c.bottom - kSliderWidth},
                   -90, 90, view->pitch, kPitchSliderId);
    if (rollSlider) {
        view->rollSlider = MakeSlider(
            view, 2, 0, {c.left, c.top, c.left + kSliderWidth, c.bottom - kSliderWidth}, -90, 90,
            view->roll, kRollSliderId);
    }
}
