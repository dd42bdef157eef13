// The automatic section placement: sections over the length of the design (sine-graded for up
// to 50, even above), the optional removal of redundant sections, the end sections at the
// perpendiculars, and the deck-edge and margin lines derived from the sections.
#pragma once

// The margin line lies this far below the deck-edge line (z grows downward).
inline constexpr double kMarginLineDrop = 0.076;

// Fills the hull section set with its current count of sections: 1, or 0 once a cut ran out
// of room (the later sections stay empty and no section is deleted).
int CalculateHullSections();
