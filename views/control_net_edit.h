// The insert and delete tools of the design views: a row of control points added or removed at
// a click in the profile and plan, a column in the body plan, carried across bonded edges to
// the neighbouring surfaces.
//
// Edge codes are the kernel's (0 last column, 1 row 0, 2 last row, 3 column 0): a change of
// rows crosses edges 0 and 3, a change of columns edges 1 and 2. A partner joined in reverse
// (bond kinds 5..8) takes the matching position counted from its other end, so bonded edges
// keep their points together.
#pragma once

#include <vector>

#include "foundation/vectors.h" // LongPair
#include "geometry/control_point.h"

// The insert tool (TViewTool::addRowOrColumn) at the view pixel (x, y): a row in the profile and
// plan, a column in the body plan. Nothing when no segment of the net lies near the click.
void InsertRowAtClick(int x, int y);
void InsertColumnAtClick(int x, int y);
// The delete tool (TViewTool::deleteRowOrColumn): removes the row (profile, plan) or column (body
// plan) of the control point under the click, after the delete cursor has shown for more than 30
// ticks. The first and last of more than two, and the only one, are refused silently.
void DeleteRowAtClick(int x, int y);
void DeleteColumnAtClick(int x, int y);

// Inserts a row at index r of the surface's net with point p at column k; the row's other
// points are placed at p's proportions between their neighbours (clamped to -2..2), a one-row
// net gets a translated copy. With keep the point at k keeps p's in-view coordinates and takes
// its depth from the proportions; without it the point is exactly p. Axes by the current view
// kind.
void InsertControlRow(int r, int k, int surface, const TControlPoint& p, bool keep);
// The same for a column at index k with point p in row q (proportions clamped to 0.01..0.99).
void InsertControlColumn(int q, int k, int surface, const TControlPoint& p, bool keep);
// The lines of a control net that a change touches: its rows, its columns.
struct TNetLines {
    bool rows;
    bool columns;
};

// Carries an insertion at index (rows or columns) of the surface across its bonded edges, the
// bond-group marks recording every surface reached.
void PropagateInsertToBonded(int surface, int index, const TNetLines& lines);

// The row and column to delete on each surface of a bonded group (-1 none), by surface index
// from 1 (element 0 unused).
struct TNetLineIndex {
    int row = -1;
    int column = -1;
};
using TBondedNetLines = std::vector<TNetLineIndex>;
// Marks the surface and the surfaces its rows (or columns) continue into across bonded edges,
// with the index the change has on each.
TBondedNetLines MarkBondedNetLines(int surface, int index, bool rows);
// Removes the marked rows and columns; a surface left with none keeps its net.
void DeleteMarkedRowsOrColumns(const TBondedNetLines& lines);

// Whether a change of rows (or columns) of the surface may go ahead: with a bonded edge the
// change crosses, only when the Bonding dialog is answered with OK.
bool ConfirmBondedChange(int surface, const TNetLines& lines);
// The click's distance test against a segment between two pixels: inside the circle about the
// segment's middle (integer halves) of squared radius h^2 + m^2 + tolerance^4.
bool IsNearSegment(int x, int y, const LongPair& first, const LongPair& second, int tolerance);
