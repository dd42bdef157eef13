// The cross-hair: its placement on the read-out curve during the layout, and the read-out
// strip's texts and boxes.
#pragma once

#include <cstdint>
#include <string>

struct TGraph;

// Moves the cross-hair to the read-out curve: the tracked value is pulled back into its axis
// range, the other value interpolated, and the pixels (and the polar radius end) computed.
// Without a read-out curve of two or more points the cross-hair stays at the plot's centre.
void PlaceTracker(TGraph* graph);

// The read-out's name texts (name + " = ") and unit texts (a blank + unit), [0] of the
// vertical quantity and [1] of the horizontal one. Kinds 0 and 2 name the curve for the
// vertical value, kind 1 for the horizontal one.
struct ReadoutTexts {
    std::string names[2];
    std::string units[2];
};
ReadoutTexts TrackerReadoutTexts(const TGraph* graph);
// The four read-out boxes in the strip from the texts' widths; nothing without a read-out
// curve.
void LayoutReadoutBoxes(TGraph* graph);
// The text of a read-out value: fixed style with 3 decimals (none for stacked markers) in
// the global style, the exponent form when that is wider than the box, and the unit.
std::string TrackerValueText(double value, const std::string& unit, std::int32_t boxWidth,
                             const TGraph* graph);

// The cross-hair line in not-xor mode: drawing it twice restores the pixels.
void DrawTrackerLine(TGraph* graph);
// The line and the 6 x 6 mark on the read-out curve, the pixels under the mark kept in the
// graph's offscreen buffer; nothing without a read-out curve of two or more points.
void DrawTrackerMark(TGraph* graph);
// Takes the mark off (the saved pixels back, when there are any) and the line with it.
void DrawCrossHair(TGraph* graph);
// Notes a mark drawn (flag 0) or erased (flag 1) at (x, y); a mark drawn twice at one point
// goes to the debug trace.
void TrackerTrace(std::int32_t flag, std::int32_t x, std::int32_t y);
// The name boxes and then the value boxes of the read-out strip.
void DrawTrackerReadout(TGraph* graph);
void DrawTrackerValues(TGraph* graph);
