// A 3-D view's extents: setting them, the home view, zoom, pan and the zoom rectangle with
// their checks; and the depth box with the pixel positions of its depth lines.
//
// Every extent change first saves the view as the home view, so RestoreHomeView3D undoes the
// last change and a second call redoes it. A change that would leave a displayed axis of the
// current orientation without a positive, finite range is refused and changes nothing.
#pragma once

#include <cstdint>

#include "platform/draw_types.h"

struct TView3D;

// The extents of the current orientation; in orientation 7 the box's corners projected into
// the view plane give the x and y extents and z its middle. False when refused.
bool SetView3DExtents(double xMax, double xMin, double yMax, double yMin, double zMax,
                      double zMin, TView3D* view);
void SaveHomeView3D(TView3D* view); // extents of every orientation and the angles
void SwapHomeView3D(TView3D* view);
// Nothing for none; the home view exchanged with the view's, refitted and invalidated.
void RestoreHomeView3D(TView3D* view);
// Each range of the current orientation becomes (1 + 1 / factor) / 2 of its size (factor > 0),
// after the zoom animation of the drawing rectangle.
void ZoomView3D(TView3D* view, double factor);
void PanView3D(TView3D* view, std::int32_t dx, std::int32_t dy); // pixels
// The rectangle's edges, converted (and snapped), become the extents; nothing for a rectangle
// less than 4 pixels wide or high.
void ZoomView3DToRect(std::int32_t left, std::int32_t top, std::int32_t right,
                      std::int32_t bottom, TView3D* view);
// direction 1: from the rectangle to the drawing rectangle; 0 the other way.
void AnimateView3DZoom(const platform::Rect& rect, TView3D* view, std::int32_t direction);

bool ExtentsValid(const TView3D* view);   // max > min on both displayed axes
bool ExtentsUsable(const TView3D* view);  // both fitted half extents above 1e-6
bool ExtentsBounded(const TView3D* view); // both below 1e8

bool InsideDepthBox(double x, double y, double z, const TView3D* view); // strictly inside
void SetDepthMode(std::int32_t mode, TView3D* view);
// The limits, widened (widen) by the largest world length of 3 pixels over orientations 1..6;
// a centre coordinate outside its limits moves to their middle; the handles follow.
void SetDepthLimits(double xHigh, double xLow, double yHigh, double yLow, double zHigh,
                    double zLow, bool widen, TView3D* view);
void GetDepthLimits(double* xHigh, double* xLow, double* yHigh, double* yLow, double* zHigh,
                    double* zLow, const TView3D* view);
// x low, y low, z low, x high, y high, z high; out untouched unless every low <= its high.
void GetDepthBox(double out[6], const TView3D* view);
// The depth lines of the current orientation (1..6) at least 4 pixels from the centre, the
// limits moved to their lines, unsnapped.
void UpdateDepthHandles(TView3D* view);
// UpdateDepthHandles in every axis-aligned orientation; the handles end as the current one's.
void UpdateAllDepthHandles(TView3D* view);
// The depth limits of the displayed axes from a pixel rectangle (nothing in orientation 7).
void ApplyDepthRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                    TView3D* view);
// The limits and centre of the displayed axes from the handle pixels (snapping as set).
void DepthHandlesToLimits(TView3D* view);
