// TView3DSlider: a rotation slider of a 3-D view (pitch on the right edge, yaw along the
// bottom, roll on the left). In slider mode a drag turns the view with live feedback; in text
// mode the slider is a pane that shows its read-out text. The sliders' creation and layout,
// the view's angles and the rotation feedback.
#pragma once

#include <cstdint>
#include <string>

#include "framework/labelled_slider.h"

struct TView3D;

class TView3DSlider : public TLabelledSlider {
public:
    explicit TView3DSlider(TView3D* owner) : ownerView(owner) {}
    TView3D* OwnerView() const { return ownerView; }

    void OnTrackBegin() override;
    void OnTrackEnd() override;
    void OnValueChanged(std::int32_t first, std::int32_t second) override;
    // In text mode: the background, then the read-out in standard font 2, 11 pixels high.
    void FillInactive(std::int32_t left, std::int32_t top, std::int32_t right,
                      std::int32_t bottom, bool erase) override;

    const std::string& Readout() const { return readout; }
    // The read-out text, repainted at once in text mode.
    void SetReadout(const std::string& text);
    platform::Point lastMouse{0, 0};

private:
    TView3D* ownerView;
    std::string readout;
    std::int16_t justification = 1; // 0 while the read-out is repainted, 1 on a window paint
};

// Ids of the sliders' windows.
inline constexpr int kPitchSliderId = 2000;
inline constexpr int kYawSliderId = 2001;
inline constexpr int kRollSliderId = 2002;

// Creates the yaw, the pitch and (rollSlider) the roll slider of the view in the current
// port's window, in that order, at the view's angles; a slider that cannot be made is absent.
void CreateView3DSliders(TView3D* view, bool rollSlider);
bool IsYawSliderMode(const TView3D* view);
// Stores the angles (degrees) as the view's, after saving the home view, and moves the
// sliders to them; the 3-D orientation is refitted.
void SetView3DAngles(std::int32_t pitch, std::int32_t yaw, std::int32_t roll, TView3D* view);
// Sets the sliders to -a, b and -c and takes their angles; nothing without sliders.
void SetView3DRotation(std::int32_t a, std::int32_t b, std::int32_t c, TView3D* view);
// The slider's angle from its position; the current transform must be the view's.
void TakeSliderAngle(TView3DSlider* slider, TView3D* view);
// The perspective angle held to 0..89 (0: parallel projection); nothing for no view.
void SetView3DViewAngle(std::int32_t angle, TView3D* view);
// The view drawn at its present rotation: through the owner straight into the window when it
// asks for no offscreen feedback, else axes and model (or the cube) through a buffer.
void RedrawRotationFeedback(TView3D* view);
