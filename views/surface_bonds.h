// Bonding two surface edges chosen by picked control points, and dissolving the bonds at a
// picked edge point.
//
// The first pick (entry 1 of PickedPointList) names the first edge, the second pick
// (SecondPickIndex) the second; each must be an edge point that is no corner. Edge codes are
// the kernel's: 0 last column, 1 row 0, 2 last row, 3 column 0. A refusal shows its message
// (dialogs 5017..5019, or item n of string list 131 through BondingErrorAlert) and changes
// nothing.
#pragma once

// Checks the two picks and, when they name two bondable edges, moves every point of the second
// edge (with its bonded partners) onto its counterpart of the first, records the bond on both
// edges (kinds 5..8 when they run opposite ways) as one undoable change and clears the picks.
// Refusals: 5018 no pick, 5019 one pick (or only partners after it), list 131 item 7 more
// than two entries; then, each overriding the one before, 6 a corner, 2 a point on no edge,
// 5 one edge twice, 3 different point counts, 4 different flexibilities, 1 a column and a row
// edge of one surface.
void BondPickedEdges();
// Removes the bonds of the column and row edges through the first pick and its bonded
// partners as one undoable change; the picks stay. Dialog 5017 without picks.
void UnbondPickedEdges();
// True when edge e1 of surface s1 and edge e2 of surface s2 run in opposite directions: each
// end of e1 lies strictly nearer the far end of e2 than its near end. False for a surface or
// edge (0..3) that does not exist.
bool AreEdgesReversed(int s1, int s2, int e1, int e2);
