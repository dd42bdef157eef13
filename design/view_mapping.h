// The mapping between design coordinates and the pixels of the design views: the scale pair
// of a window, design points to pixels and back with snapping to the snap grid, the world
// rectangle a view needs for the whole design, the axis a view looks along, and the layout
// and control strip of a view window. Views and kinds as in design/view_tables.h: mapping
// kinds 0 and 4 map like the plan, 2 and 22 like the body plan, 3 like the profile.
#pragma once

#include <string>

#include "foundation/rectangles.h" // IntRect, IntPoint, DoubleRect

// Design units per pixel, horizontally and vertically.
struct TViewScale {
    double sx = 0.0;
    double sy = 0.0;
};

// Pixel coordinates are held within +-16000 on screen and +-1000000 while the port prints.
inline constexpr int kScreenPixelLimit = 16000;
inline constexpr int kPrintPixelLimit = 1000000;
inline constexpr int kStripHeight = 15;

// A window width of 0 counts as 100 pixels. On screen the design's size fills 98 % of the
// width, on paper all of it.
TViewScale ViewScale(const IntRect& rect, int view);
// otherSide shows the other half of a symmetric hull.
IntPoint ProjectToView(double x, double y, double z, int kind, const TViewScale& scale,
                       bool otherSide);
// Horizontal and vertical design coordinates of a view to its pixel, relative to the view
// centre and the view origin; rounded half away from zero.
IntPoint DesignToViewPixels(double h, double v, const TViewScale& scale, int kind);
void ViewPixelsToDesign(int px, int py, const TViewScale& scale, int kind, bool snap, double* h,
                        double* v);
// Onto the snap grid through the zero point (kinds 2, 3, 4 and 22; others unchanged).
void SnapToGrid(double& h, double& v, int kind);
// The rectangle (design units times scale, from the view centre) that shows the whole design
// in a view of kind 1..4 (others leave it unchanged) and the zoom factor that fits it.
void DesignWorldRect(int kind, DoubleRect* rect, double scale, double* factor);
// The axis the current viewing transform looks along: 0 z, 1 x, 2 y.
int DominantViewAxis();

// The view origin from the window's port rectangle and the origin fractions.
void ComputeViewOrigin(int view);
// The origin of the view neither panned nor moved: the middle of its window's port rectangle;
// false without a window.
bool MiddleViewOrigin(int view, IntPoint* origin);
// The view rectangle, the bottom band, the strip and its read-out fields of the view's window,
// and with a design loaded the perspective sliders or the body plan's key plan.
void LayoutView(int view);
// The strip of the current view (2, 3, 4 or 22) with its icons; sets StripShown.
void DrawViewControlStrip(int view);
// Erases rect in the strip colours and draws text at its bottom left, clipped to it.
void DrawStripText(const IntRect& rect, const std::string& text);
void DrawIconAt(int icon, int x, int y);
