// TView3DSlider: a rotation slider of a 3-D view (pitch on the right edge, yaw along the
// bottom, roll on the left), and their creation for a new view.
#pragma once

#include <cstdint>
#include "framework/labelled_slider.h"

struct TView3D;

class TView3DSlider : public TLabelledSlider {
public:
    explicit TView3DSlider(TView3D* owner) : ownerView(owner) {}
    TView3D* OwnerView() const { return ownerView; }

private:
    TView3D* ownerView;
};

// Ids of the sliders' windows.
inline constexpr int kPitchSliderId = 2000;
inline constexpr int kYawSliderId = 2001;
inline constexpr int kRollSliderId = 2002;

// Creates the yaw, the pitch and (rollSlider) the roll slider of the view in the current
// port's window, in that order, at the view's angles; a slider that cannot be made is absent.
void CreateView3DSliders(TView3D* view, bool rollSlider);
