// Three small design commands: the surface precision chosen by level, the stretched display of
// the profile and plan views, and the markers sorted along the hull.
#pragma once

#include <cstdint>

#include "framework/utilities.h" // TSortKey, TSortSwap

// Level 1..5 is surface precision 0..4, set in a busy period; a level the memory did not allow
// is reported, then the views are redrawn, the trimming rebuilt and the selection sets resized.
// Any other level does nothing.
void SetPrecisionLevel(std::int16_t level);

// Switches the design's stretched display: on, the profile and plan views (kinds 3 and 4)
// draw heights at four times the scale of lengths; off, at the same scale. The views are
// redrawn.
void ToggleVerticalStretch();
// The vertical stretch of the profile and plan views while the stretched display is on.
inline constexpr double kVerticalStretch = 4.0;

// The markers in ascending x; those whose x agree within 0.0001 in ascending z.
void SortMarkers();

// The sort's views of the marker list (1-based).
class MarkerXKey : public TSortKey {
public:
    double KeyOf(std::int16_t i) override;
};
class MarkerZKey : public TSortKey {
public:
    double KeyOf(std::int16_t i) override;
};
// Exchanges markers i and j, every field.
class MarkerSwap : public TSortSwap {
public:
    void SwapItems(std::int16_t i, std::int16_t j) override;
};
