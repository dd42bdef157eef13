// The hull views' datum lines (AP, midships, FP, baseline) with their labels, labelled point
// marks (the zero point, down-flooding points, the views' centres) and the grounding picture.
// Each draws into the current target: the export writers while ExportDrawingFlag is on, the
// scaled world drawing while a view prints to scale, else the current port in view pixels.
// View kinds 1 perspective, 2 body plan, 3 profile, 4 plan.
#pragma once

#include <string>
#include <vector>

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect
#include "foundation/vectors.h"    // Point3D

// Every routine taking a rectangle returns at once when the running calculation is aborted.
void DrawDatumLines(const IntRect& rect, int kind);
void DrawZeroPointMark(const IntRect& rect, int kind);
// Nothing while ShowDownFloodingPoints is 0. With the stage-position flag of the current
// analysis kind on, the stage positions, a point under the water surface in kind 33.
void DrawDownFloodingPoints(const IntRect& rect, int kind);

// One labelled mark at a design point. placement: 0 text above, 1 left, 2 below, 3 right,
// other at the mark; shape: 0 a diagonal cross, 1 a plus, 2 a square, other none. The marks
// and texts take the element kinds given. The text is laid out with the drawing's other labels
// (render/label_layout.h): clear of every other label and mark, in every target; on screen
// without a background, inside the kind's drawing area, and not at all while the point lies
// outside that area.
void DrawHullViewLabel(const Point3D& point, const TViewScale& scale, int kind, int placement,
                       const std::string& text, int shape, int markKind, int textKind);
// Forgets the labels laid out: the next one begins a new drawing.
void ForgetPlacedLabels();
// The label texts laid out on screen in the latest drawing, the profile's datum labels among
// them, with their text cells in pixels.
struct TPlacedLabelCell {
    std::string text;
    IntRect cell;
};
std::vector<TPlacedLabelCell> PlacedLabelCells();

// A label text at a point of the scaled target's frame: the world's (h, v) up, or the export
// frame (along, up, across) from the zero point; nothing on screen or for a kind outside 1..4.
// gridsize is the text's size in points.
void GenericDrawText(double x, double y, double z, const std::string& text, int gridsize,
                     int kind);
// A pen move or line of a label mark at a point of the scaled target's frame.
void LabelMoveTo(double a, double b, double c, int kind);
void LabelLineTo(double a, double b, double c, int kind);
// The world position of a perspective label: (x, y, z) as (-y, z, x) onto the current
// viewing transform's view plane, where the view's lines put it (foreshortening taken in),
// the vertical upward.
void ProjectLabelPoint(const Point3D& point, double* horizontal, double* vertical);

// The grounding contacts in the profile, only for analysis kinds 3 and 7 with contacts.
void DrawGroundingInProfile(const IntRect& rect, int kind);
void DrawGroundingContacts(const IntRect& rect);
