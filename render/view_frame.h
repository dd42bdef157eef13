// The frame overlay of a design view (the border lines of its control strip and the strip) and
// the body plan's two panels: the row selector of the current surface's net and the inset plan
// with a line for every grid station.
#pragma once

#include "foundation/rectangles.h" // IntRect

// Kinds 1..4 and 22: the top line and the strip's left border of the port rectangle in the
// background colour, the body-plan panels (kind 2, a design loaded, BodyPlanPanelsSwitch on),
// then the control strip; any other kind only the strip. Colours and pen state are put back.
// Needs a current port.
void DrawViewFrameOverlay(int kind);
// View kind 0's rectangle becomes the key plan's; the row selector in the key plan bar, then
// the key plan.
void DrawBodyPlanPanels();
// The selector's frame on a cleared inside and a marker per net row of the current surface:
// icon 33 at the body plan's row, icon 34 at the others. Nothing without a current surface.
void DrawSurfaceColumnPanel(const IntRect& rect);
// The marker's x of row i: spread over the rectangle by the surface's highest row index, at the
// middle for a one-row net; 0 without a current surface.
int ColumnMarkerX(const IntRect& rect, int i);
// Cleared and framed, the plan of view kind 0 (when surfaces are shown), a tick per station and
// the station lines the display switches ask for, the current station flanked by two inverted
// lines. Clipped to the rectangle.
void DrawStationPanel(const IntRect& rect);
