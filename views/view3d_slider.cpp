// The rotation sliders of a 3-D view and the rotation feedback.
#include "views/view3d_slider.h"

#include <memory>
#include <new>

#include "drawing/graphics_port.h"
#include "drawing/offscreen_port_dc.h"
#include "drawing/text_style.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h"
#include "foundation/check.h"
#include "views/view3d.h"
#include "views/view3d_draw.h"
#include "views/view3d_extents.h"

namespace {

// Strip thickness at creation only; LayoutView3DSliders later sizes the strips to 16 pixels.
constexpr std::int32_t kSliderWidth = 15;
// Pixels kept free at the left end of the yaw slider while view->reserve is set.
constexpr std::int32_t kReserve = 45;
constexpr std::int32_t kReadoutPixels = 11;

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
    // A slider whose window was not made is destroyed here with its unique_ptr, so the rest of the
    // code needs only a null test on the view's pointers.
    if (slider->GetSafeHwnd() == nullptr) {
        return nullptr;
    }
    return slider;
}

// Matches by identity against the pointers the view owns, so a slider the view does not hold gives
// null and the callers then leave the angles alone.
std::int32_t* AngleOf(TView3DSlider* slider, TView3D* view) {
    if (slider == view->pitchSlider.get()) {
        return &view->pitch;
    }
    if (slider == view->yawSlider.get()) {
        return &view->yaw;
    }
    if (slider == view->rollSlider.get()) {
        return &view->roll;
    }
    return nullptr;
}

// The current transform rotated to the view's angles; the nearest orientation recomputed.
void RebuildRotation(TView3D* view) {
    // The angles are absolute, so the transform starts afresh each time; without the reset every
    // slider step would add to the last. The order yaw, pitch, roll is part of the result, as
    // rotations about different axes do not commute. This acts on whichever transform is current,
    // so the view's must be made current first.
    ResetTransform();
    RotateTransformY(view->yaw);
    RotateTransformX(view->pitch);
    RotateTransformZ(view->roll);
    view->nearestOrientation = 0;
}

void PlaceSlider(TView3DSlider* slider, std::int32_t x, std::int32_t y, std::int32_t width,
                 std::int32_t height) {
    if (slider == nullptr) {
        return;
    }
    platform::Window* w = slider->GetSafeHwnd();
    // Read before the hide below, so that a slider hidden by its owner stays hidden after the
    // move.
    const bool visible = w != nullptr && w->IsVisible();
    slider->HideControlWindow();
    slider->MoveControl(x, y);
    slider->SizeControl(width, height);
    if (visible) {
        slider->ShowControlWindow();
    }
}

} // namespace

void TView3DSlider::OnTrackBegin() {
    if (ownerView != nullptr && ownerView->client != nullptr) {
        ownerView->client->BeginRotate();
    }
}

// Closes the bracket opened by OnTrackBegin. A client finishes the rotation itself; a view without
// one has its area invalidated instead.
void TView3DSlider::OnTrackEnd() {
    if (ownerView == nullptr || !IsActive()) { // a release in text mode follows no press
        return;
    }
    if (ownerView->client != nullptr) {
        ownerView->client->EndRotate();
    } else {
        InvalidateView3DArea(ownerView);
    }
}

// Both arguments are ignored: the position is read back from the control, stored as the angle this
// slider stands for, turned into the transform and drawn at once. The scope has to come first,
// because the rebuild and the redraw work on the current transform and port.
void TView3DSlider::OnValueChanged(std::int32_t, std::int32_t) {
    if (ownerView == nullptr) {
        return;
    }
    TView3DScope scope(ownerView);
    if (TGraphicsPort* port = CurrentPort()) {
        port->ResetPen();
    }
    if (std::int32_t* angle = AngleOf(this, ownerView)) {
        *angle = GetPos();
    }
    RebuildRotation(ownerView);
    RedrawRotationFeedback(ownerView);
}

// The base class paints the background first and the text goes over it, clipped one pixel inside
// the edges. For a pane of 0, 0, 200, 16 the clip is 1, 1, 199, 15 and the text box starts at x =
// 3.
void TView3DSlider::FillInactive(std::int32_t left, std::int32_t top, std::int32_t right,
                                 std::int32_t bottom, bool erase) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        TLabelledSlider::FillInactive(left, top, right, bottom, erase);
        return;
    }
    TDrawStateSaver state;
    TLabelledSlider::FillInactive(left, top, right, bottom, erase);
    port->Font().SetFontIndex(2);
    port->Font().SetPointSize(PixelsToPointsY(port->Context(), kReadoutPixels, false));
    const platform::Rect inset{left + 1, top + 1, right - 1, bottom - 1};
    TClipSaver clip;
    clip.ClipTo(inset);
    port->ResetPen();
    TextBox(readout, inset.left + 2, inset.top, inset.right, inset.bottom, justification);
}

// The text is stored even without a window or in slider mode, so the next paint in text mode shows
// the latest one.
void TView3DSlider::SetReadout(const std::string& text) {
    readout = text;
    platform::Window* w = GetSafeHwnd();
    if (w == nullptr || IsActive()) {
        return;
    }
    justification = 0;
    w->Invalidate(true);
    // Paints before returning, while justification is still 0; a paint left pending would run
    // after the reset below and use 1.
    w->UpdateNow();
    justification = 1;
}

// Yaw covers a full turn, -180 to 180, pitch and roll half of one, -90 to 90. In a client area of
// 400 by 300 the yaw slider takes 0, 285, 385, 300 and the pitch slider 385, 0, 400, 285, which
// leaves the bottom right corner to neither.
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

// With l = 0, t = 0, r = 400, b = 300 and the reserve set, the pitch slider goes to (399, -1)
// sized 16 by 301, and the yaw slider to (43, 299) with width 357, so that it still ends at 400.
// Suppressed drawing or a view without sliders skips only the placing; the fit below is done
// regardless.
void LayoutView3DSliders(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b,
                         TView3D* view) {
    if (view->hasSliders && !View3DDrawingSuppressed()) {
        const std::int32_t e = view->reserve ? kReserve : 0;
        PlaceSlider(view->pitchSlider.get(), r - 1, t - 1, 16, b - t + 1);
        PlaceSlider(view->yawSlider.get(), l + e - 2, b - 1, r - l - e + 2, 16);
        PlaceSlider(view->rollSlider.get(), l - 2, t - 1, 16, b - t + 1);
    }
    // New bounds outdate the fit of each orientation, not just the one on show, so all are marked
    // before the fit.
    for (std::int32_t o = 1; o <= 7; ++o) {
        view->needsFit[o] = true;
    }
    FitView3D(l, t, r, b, view);
}

void SetSlidersMode(TView3D* view, bool sliderMode) {
    for (TView3DSlider* s : {view->yawSlider.get(), view->pitchSlider.get(),
                             view->rollSlider.get()}) {
        // Sliders already in the wanted mode are passed over, which spares them a needless
        // repaint.
        if (s == nullptr || s->IsActive() == sliderMode) {
            continue;
        }
        s->SetActive(sliderMode);
        platform::Window* w = s->GetSafeHwnd();
        // A hidden slider changes mode but is not brought on screen by it.
        if (w != nullptr && w->IsVisible()) {
            s->ShowControlWindow();
            w->Invalidate(true);
        }
    }
}

bool IsYawSliderMode(const TView3D* view) {
    return view->yawSlider != nullptr && view->yawSlider->IsActive();
}

void SetView3DAngles(std::int32_t pitch, std::int32_t yaw, std::int32_t roll, TView3D* view) {
    // Must precede the assignments, while the view still holds its old angles.
    SaveHomeView3D(view);
    view->pitch = pitch;
    view->yaw = yaw;
    view->roll = roll;
    if (view->hasSliders) {
        for (const auto& [slider, angle] :
             {std::pair{view->pitchSlider.get(), pitch}, std::pair{view->yawSlider.get(), yaw},
              std::pair{view->rollSlider.get(), roll}}) {
            if (slider != nullptr) {
                slider->SetPos(angle);
            }
        }
    }
    // Only the 3-D orientation depends on these angles, so the other fits stay valid, unlike after
    // a layout.
    view->needsFit[7] = true;
    view->nearestOrientation = 0;
    const platform::Rect& r = view->viewRect;
    FitView3D(r.left, r.top, r.right, r.bottom, view);
}

// Pitch and roll take the opposite sign: 30, 45, 10 sets the sliders to -30, 45 and -10. The view
// stores what each slider reports back, not the argument, and an absent slider leaves its angle as
// it was. The transform is rebuilt after each slider, so the last rebuild holds all the new
// angles.
void SetView3DRotation(std::int32_t a, std::int32_t b, std::int32_t c, TView3D* view) {
    if (!view->hasSliders) {
        return;
    }
    for (const auto& [slider, angle] :
         {std::pair{view->pitchSlider.get(), -a}, std::pair{view->yawSlider.get(), b},
          std::pair{view->rollSlider.get(), -c}}) {
        if (slider != nullptr) {
            slider->SetPos(angle);
            TakeSliderAngle(slider, view);
        }
    }
}

// For positions set by code: it stores the angle as OnValueChanged does, but invalidates the
// window instead of drawing at once.
void TakeSliderAngle(TView3DSlider* slider, TView3D* view) {
    CORVALIND_CHECK(CurrentTransform() == &view->transform,
                    "a slider angle taken while another view's transform is current");
    if (std::int32_t* angle = AngleOf(slider, view)) {
        *angle = slider->GetPos();
    }
    RebuildRotation(view);
    InvalidateView3DWindow(view);
}

void SetView3DViewAngle(std::int32_t angle, TView3D* view) {
    if (view == nullptr) {
        return;
    }
    // 120 becomes 89, -5 becomes 0 and 45 stays. The refit follows because it has to use the new
    // angle.
    view->viewAngle = angle >= 90 ? 89 : angle <= 0 ? 0 : angle;
    const platform::Rect& r = view->viewRect;
    FitView3D(r.left, r.top, r.right, r.bottom, view);
    InvalidateView3DWindow(view);
}

void RedrawRotationFeedback(TView3D* view) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    // The client draws straight into the window here, with no erase or clip from this function,
    // and the axes go on after the model.
    if (view->client != nullptr && !view->client->WantsOffscreenFeedback()) {
        view->client->DrawModel();
        DrawView3DAxes(view);
        return;
    }
    TDrawStateSaver state;
    TClipSaver clip;
    const platform::Rect r = View3DDrawingRect(view);
    clip.ClipTo(r);
    {
        // Window coordinates draw unchanged into a buffer from the window's origin.
        TOffscreenPortDC buffer;
        // The tests run left to right, so an empty rectangle never asks for a buffer. The size is
        // the right and bottom edge, not the width and height: a rectangle of 20, 10, 420, 310
        // needs a buffer of 420 by 310 for its coordinates to fit unshifted.
        const bool valid = r.right > r.left && r.bottom > r.top &&
                           buffer.CreateSizedPlain(TSize{r.right, r.bottom}, nullptr) &&
                           buffer.OpenPort();
        // Without a buffer the same steps draw directly into the window, so the feedback still
        // appears.
        TGraphicsPort* target = valid ? buffer.Port() : port;
        target->ClipToRect(r);
        target->EraseRect(r);
        DrawView3DAxes(view);
        target->ResetPen();
        if (view->client != nullptr) {
            view->client->DrawModel();
        } else {
            DrawView3DCube();
        }
        // Only a buffer needs copying; in the fallback the picture is already in the window. The
        // buffer's port is closed before its pixels are copied out.
        if (valid) {
            buffer.ClosePort();
            buffer.RestoreToPort(r, port);
        }
    }
}
