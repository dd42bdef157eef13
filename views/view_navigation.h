// Zoom, shrink, pan and home view of the design views: how a view kind maps design
// coordinates to pixels (its zoom and origin fractions in the view tables) changed by the
// zoom rectangle, by halving, by dragging the image, and restored from or stored as the kind's
// home view. The zoom is held within kMinViewZoom..kMaxViewZoom, the range the preferences
// keep for a home zoom, so that the view origin stays inside 32 bits.
#pragma once

#include "foundation/rectangles.h" // IntRect

class TLView;

inline constexpr double kMinViewZoom = 0.001;
inline constexpr double kMaxViewZoom = 1000.0;
// A zoom rectangle must be wider and higher than this, pixels; a pan must move farther.
inline constexpr int kZoomRectMinimum = 10;
inline constexpr int kPanMinimum = 1;
inline constexpr int kEscapeKey = 27; // the key code KeyDown gets

// The zoom tool's press at pixel (x, y) of the current view kind's window: a rubber rectangle
// held to the view area's aspect; one wider and higher than 10 pixels fills the view area
// (its left edge at pixel 0, 16 in the perspective) and ends the zoom tool. A click without a
// drag is one corner: with the corner of an earlier click the two give the rectangle. A
// smaller rectangle or Escape changes nothing and leaves the tool armed. True when the click
// is to be the first corner of a pair.
bool ZoomToRect(int x, int y, const IntPoint* corner = nullptr);
// Escape over a design view: an armed one-shot tool (zoom, pan) and its cross-hair go and the
// persistent tool comes back; false when none was armed.
bool DisarmViewTool();
// The view kind drawn at half the size about the middle of its window, with the zoom
// animation; nothing without a window of the kind.
void ShrinkView(int kind);
// The kind's home zoom and origin fractions restored (kinds 1..4 and 22) and the current view
// redrawn; 0 without a window of the kind, else 1.
int GoHomeView(int kind);
// The current view kind's zoom and origin fractions stored as its home view; with Shift held
// the home view becomes zoom 1.0 about the middle. Returns the kind.
int SetHomeView();
// The pan tool's press at (x, y) on the view: its drawing area's image follows the mouse; a
// move of more than one pixel shifts the view origin by the offset and ends the pan tool.
void PanViewTo(const TLView& view, int x, int y);

// The 8 rectangles from second to first (direction 0) or first to second (1) framed with the
// not-XOR checkerboard pen on the current port one tick apart, then framed again to erase
// them.
void AnimateZoomRects(const IntRect& first, const IntRect& second, int direction);
// Step 1..8 of 8 on the way from one rectangle to the other, rounded half away from zero.
IntRect ZoomAnimationRect(const IntRect& from, const IntRect& to, int step);
