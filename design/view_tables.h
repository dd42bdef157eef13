// The per-view tables of the design views (zoom, aspect, home view, origin fractions and
// positions, view rectangles), the perspective angles and the control-strip words. Views are
// numbered 0..61 as in the window list: 1 perspective, 2 body plan, 3 profile, 4 plan,
// 22 plane view, 0 the key plan inside the body plan.
#pragma once

#include <cstdint>

#include "foundation/rectangles.h" // IntPoint, IntRect

inline constexpr int kViewCount = 62;

// The view kinds: the window-list numbers of the design views, as the window records store
// them; also the index of each view's tables.
namespace view_kind {
inline constexpr int keyPlan = 0; // inside the body plan
inline constexpr int perspective = 1;
inline constexpr int bodyPlan = 2;
inline constexpr int profile = 3;
inline constexpr int plan = 4;
inline constexpr int planeView = 22;
} // namespace view_kind

// In the calls that take a view number (InvalidateView and the like): the current view.
inline constexpr int kCurrentView = -1;

struct TViewTables {
    double zoom[kViewCount];
    double aspect[kViewCount]; // horizontal over vertical scale
    double homeZoom[kViewCount];
    double homeCentre[kViewCount];  // origin x as a fraction of the window width
    double homeHorizon[kViewCount]; // origin y as a fraction of the window height
    double originFractionX[kViewCount];
    double originFractionY[kViewCount];
    IntPoint viewOrigin[kViewCount]; // pixel at which the view centre is drawn
    IntRect viewRect[kViewCount];
    IntRect bottomBand[kViewCount];
    std::int32_t pitch = -10; // perspective angles, whole degrees, as the view creates them
    std::int32_t roll = 30;
    std::int32_t yaw = 40;
    std::int32_t StripShown = 1;
    std::int32_t stripWords[2] = {0, 0}; // the cursor read-out's last pixel
    std::int32_t MirrorTransverse = 0;
    // The control strip of the view last laid out, its read-out fields 1..5 (0 unused), the
    // perspective view's sliders (left, right, bottom) and the body plan's key plan.
    IntRect stripRect;
    IntRect readoutField[6];
    IntRect slider[3];
    IntRect keyPlanRect;
    IntRect keyPlanBar;
};

TViewTables& ViewTables();

// The start-up values: zoom, aspect and home zoom 1.0; home centre, home horizon and the
// origin fractions 0.5 for views 1, 2, 3, 4 and 22 and 0 for the others; the perspective
// angles as the view creates them.
void InitViewTables();
// Zoom = home zoom for views 0..61; origin fractions = home centre and horizon for 1..61.
void ResetViewsToHome();
// Aspect 1.0 for every view.
void ResetViewAspects();
