// The cursor read-out of the design views' control strip (the cursor's position from the zero
// point, heights upward, and its angle and distance from an anchor point), and the design's
// modified marker and status text in pane 1 of the main frame's status bar.
#pragma once

#include <string>

#include "foundation/rectangles.h" // IntPoint

// The anchor's horizontal and vertical read-out values.
struct TReadoutAnchor {
    double h = 0.0;
    double v = 0.0;
};

TReadoutAnchor& ReadoutAnchor();

// The anchor from the pixel (px, py) of the view kind, or with fromPixel clear from the design
// point (x, y, z); kinds other than 2, 3, 4 and 22 leave it unchanged.
void SetReadoutAnchor(int px, int py, double x, double y, double z, int kind, bool fromPixel);
// The four read-out fields of the current view for the cursor pixel, drawn only when the pixel
// differs from the last one drawn. With snap, the snapped pixel is written back into point.
void DrawCursorReadout(IntPoint* point, bool snap);
// Angle in degrees 0..360 counterclockwise from the positive horizontal; 0 for the anchor
// itself, 90 straight above, 270 straight below.
double ReadoutAngle(double dH, double dV);

// The "*" at the end of status pane 1.
void ShowModifiedIndicator(int on);
// Pane 1's text, keeping a "*" at its end when there was one and the text is not empty.
void SetDesignStatusText(const std::string& text);
void ClearDesignStatusText();
