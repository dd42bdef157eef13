// The labels of one drawing laid out apart, in every target alike (the screen, the scaled world
// drawing, the export): the marks are drawn at once and their boxes kept, the label texts are
// held until the drawing ends, then each is moved down, in the order drawn, until its cell is
// clear of every mark and every label placed before it (up instead where down would leave a
// bounded area), and drawn. On screen a label whose point lies outside the view's drawing area
// is not drawn, and one that would be cut at the area's edge is moved inside it.
#pragma once

#include <string>
#include <vector>

#include "drawing/text_style.h"    // TTextStyle
#include "foundation/rectangles.h" // IntRect, DoubleRect

class TGraphicsPort;

enum class TLabelTarget { screen, world, exporting };

// A box in the target's plane of layout, y downward: screen pixels, or the world's (or the
// export frame's) horizontal and upward lengths with the upward one negated.
using TLabelCell = DoubleRect;

// A label text as its drawer would draw it: at the point `at` of the target's frame (screen
// (x, y, 0) pixels, world (x, y, 0), export (along, up, across)), its cell there in the plane
// of layout; a move of (dx, dy) in that plane moves the point by dx x right - dy x up.
struct TLabelText {
    TLabelTarget target = TLabelTarget::screen;
    std::string text;
    int textKind = 0;   // element kind of its colour
    int gridsize = 0;   // points; the export's text size
    TGraphicsPort* port = nullptr; // screen: the port drawn on
    double at[3] = {0.0, 0.0, 0.0};
    double right[3] = {1.0, 0.0, 0.0};
    double up[3] = {0.0, -1.0, 0.0};
    TLabelCell cell;
    double gap = 1.0; // least room kept to the others, in the plane's units
    int ownMark = -1; // the label's own mark (ReserveLabelMark's answer), not kept clear of
    double point[2] = {0.0, 0.0}; // the labelled point in the plane
    bool aloneOutsideBatch = false; // outside a batch: drawn where asked, apart from the rest
    // screen: the drawing area (empty: unbounded) and whether the label's point lies in it
    IntRect area;
    bool pointInside = true;
};

// A screen label at the baseline start (x, y) of the current port, and the point it labels:
// the target, port, point and cell (the text's width, the font's ascent and descent), no gap.
void SetScreenText(TLabelText* label, int x, int y, int pointX, int pointY);
// A scaled target's label at label->at, whose frame axes are set: its cell in the current
// port's font (k, one point's length there), the point at its place, the gap half a point.
void SetScaledCell(TLabelText* label, double k);

// Nested: the outermost End lays the held labels out and draws them. A label queued outside a
// batch is laid out and drawn at once, clear of those drawn so since the last batch, until one
// comes again with the same text at the same point or on another port (a new drawing).
void BeginLabelBatch();
void EndLabelBatch();

// The box of a mark, which every label of the batch but its own keeps clear of; its number.
int ReserveLabelMark(TLabelTarget target, const TLabelCell& box);
void QueueLabelText(const TLabelText& label);

// A label's cell after the layout: its text and the cell where it was drawn.
struct TLaidLabel {
    TLabelTarget target = TLabelTarget::screen;
    std::string text;
    TLabelCell cell;
};
// The labels of the latest batch, in the order drawn (those left out not among them).
std::vector<TLaidLabel> LaidLabels();
// No batch open, nothing held or remembered: the state at start.
void ResetLabelLayout();
