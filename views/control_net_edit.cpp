/*
 * Adds and removes rows and columns of control points at a mouse click and carries each change
 * over bonded edges into neighbouring surfaces. A click is first matched to a net segment or
 * control point, then bonded changes are confirmed, and only after that does an undoable change
 * open and a net get altered. Insertion changes the starting surface first and then walks the
 * bonds, each partner taking its point from the surface before it. Deletion walks the bonds first,
 * recording one index per surface, and removes lines afterwards. Both walks share the bond group
 * marks, which must be cleared and given the start before a walk begins.
 */
#include "views/control_net_edit.h"

#include <algorithm>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/toolbox.h"
#include "framework/busy_state.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "views/bonding_dialog.h"
#include "views/picked_points.h"
#include "views/views_services.h"

namespace {

constexpr int kUndoNameList = 5085;
constexpr int kInsertRowItem = 1;
constexpr int kInsertColumnItem = 3;
constexpr int kDeleteRowItem = 18;
constexpr int kDeleteColumnItem = 19;
constexpr int kToolLimit = 24; // a net the tools change directly keeps at most 25 lines
// Tolerances tried by the segment searches, narrow to wide. IsNearSegment adds the fourth power to
// a squared radius, so a segment of no length is hit within 4 pixels at tolerance 2 and within 441
// at 21.
constexpr int kFirstTolerance = 2;
constexpr int kLastTolerance = 21;
constexpr int kDeleteCursor = 132;
constexpr int kDeleteCursorTicks = 30;
constexpr int kSearchPenPattern = 3;

// Coordinate roles of a view kind: horizontal a, vertical b, depth c (x 0, y 1, z 2).
struct TAxes {
    int a;
    int b;
    int c;
};

// Kinds other than the body plan and plan take the default: x across, z up, y as depth.
TAxes AxesOf(int kind) {
    switch (kind) {
    case view_kind::bodyPlan:
        return {1, 2, 0};
    case view_kind::plan:
        return {0, 1, 2};
    default:
        return {0, 2, 1};
    }
}

double& Coordinate(TControlPoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

double Coordinate(const TControlPoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// p's position between prev and next along one axis; 0 where they coincide.
double Proportion(const TControlPoint& p, const TControlPoint& prev, const TControlPoint& next,
                  int axis, double low, double high) {
    const double span = Coordinate(next, axis) - Coordinate(prev, axis);
    // A zero span would divide by zero, so it gives 0, which the clamp may still raise: with the
    // column limits it becomes 0.01. Otherwise p at 3 between 2 and 6 gives 0.25.
    const double t = span != 0.0 ? (Coordinate(p, axis) - Coordinate(prev, axis)) / span : 0.0;
    return std::clamp(t, low, high);
}

// Also extrapolates, since rows allow t from -2 to 2: between 10 and 20, t = 2 gives 30 and t = -1
// gives 0.
double Between(const TControlPoint& prev, const TControlPoint& next, int axis, double t) {
    return Coordinate(prev, axis) + (Coordinate(next, axis) - Coordinate(prev, axis)) * t;
}

// Fills the new point `fresh` between prev and next (or shifted from prev when next is null);
// `anchor` is the inserted line's given point with its neighbours prevAt and nextAt.
struct TLineFill {
    TAxes axes;
    // Selects which pair below counts: da and db for a shifted copy, ta and tb for placing between
    // two neighbours.
    bool copyOfPrevious = false;
    double da = 0.0;
    double db = 0.0;
    double ta = 0.0;
    double tb = 0.0;
};

TLineFill LineFill(const TControlPoint& p, const TControlPoint& prevAt,
                   const TControlPoint* nextAt, double low, double high) {
    TLineFill fill{AxesOf(CurrentViewNumber())};
    // No next line means the new one is appended, so there is no span to take a proportion of; the
    // given point's in-view offset from the previous line is used for the whole line instead.
    if (nextAt == nullptr) {
        fill.copyOfPrevious = true;
        fill.da = Coordinate(p, fill.axes.a) - Coordinate(prevAt, fill.axes.a);
        fill.db = Coordinate(p, fill.axes.b) - Coordinate(prevAt, fill.axes.b);
    } else {
        fill.ta = Proportion(p, prevAt, *nextAt, fill.axes.a, low, high);
        fill.tb = Proportion(p, prevAt, *nextAt, fill.axes.b, low, high);
    }
    return fill;
}

// One point of the inserted line; `given` marks the position of the given point.
void FillPoint(const TLineFill& fill, TControlPoint& point, const TControlPoint& prev,
               const TControlPoint* next, bool given, bool keep) {
    const TAxes& x = fill.axes;
    // A shifted copy treats the given point like the others: prev plus the offset brings it back
    // to its own in-view position, while depth and weight come from prev. Neither given nor keep
    // matters here.
    if (fill.copyOfPrevious) {
        TControlPoint shifted = point;
        Coordinate(shifted, x.a) = Coordinate(prev, x.a) + fill.da;
        Coordinate(shifted, x.b) = Coordinate(prev, x.b) + fill.db;
        Coordinate(shifted, x.c) = Coordinate(prev, x.c);
        shifted.w = prev.w;
        point = shifted;
        return;
    }
    // A point carried over from a bonded surface stays exactly as passed, so that it coincides
    // with the source's edge point; interpolating its depth could pull the two edges apart.
    if (given && !keep) {
        return;
    }
    if (!given) {
        Coordinate(point, x.a) = Between(prev, *next, x.a, fill.ta);
        Coordinate(point, x.b) = Between(prev, *next, x.b, fill.tb);
    }
    // Depth has no proportion of its own and follows the vertical one, tb. A given point with keep
    // set gets here too, since a click supplies no depth.
    Coordinate(point, x.c) = Between(prev, *next, x.c, fill.tb);
    point.w = prev.w;
}

// The point of surface s on edge e at position i along that edge.
const TControlPoint& EdgePoint(const TSurface& s, int e, int i) {
    // Along top and bottom, i is a row number; along left and right it is a column number. Any
    // code outside the named ones is read as bottom.
    switch (e) {
    case edge_code::top:
        return SurfaceNetPoint(s, i, s.maxCol);
    case edge_code::left:
        return SurfaceNetPoint(s, 0, i);
    case edge_code::right:
        return SurfaceNetPoint(s, s.maxRow, i);
    default:
        return SurfaceNetPoint(s, i, 0);
    }
}

// Pairs 0 with 3 and 1 with 2, so it needs a base code without the reversed part.
int OppositeEdge(int e) {
    return edge_code::bottom - e;
}

// Edges 0 and 3 run along the rows: a change of rows crosses them.
bool EdgeCrossesRows(int e) {
    return e == edge_code::top || e == edge_code::bottom;
}

// Bit 1 records that a change of rows reached the surface, bit 2 a change of columns; 3 means
// both.
std::int32_t& GroupMark(int surface) {
    return BondGroupMarks().At(surface);
}

// Has to run before MarkStart: the walks take a mark of 0 as a surface not yet reached.
void ClearGroupMarks() {
    TBondGroupMarks& marks = BondGroupMarks();
    marks.SetSize(0, -1);
    marks.SetSize(SurfaceCount(), -1);
}

// Marking the start keeps a ring of bonds from coming back and changing the starting surface a
// second time in the same direction.
void MarkStart(int surface, bool rows, bool columns) {
    if (surface <= BondGroupMarks().Count()) {
        GroupMark(surface) = (rows ? 1 : 0) | (columns ? 2 : 0);
    }
}

// A step of the walk along a bonded chain: the surface reached, the edge it was reached
// through (0..3), and the index the change has on it.
struct TChainStep {
    int surface;
    int edge;
    int index;
};

// From edge e of surface `from`, whose change sits at index i, across the bond and on through
// each partner's opposite edge. Each partner is visited once per direction, as the group marks
// record. grown is 1 for an insertion (the partner's count after it), 0 for a deletion.
template <class Visit>
void WalkBondedChain(int from, int e, int i, int grown, const Visit& visit) {
    for (;;) {
        const TEdgeBond bond = GetSurface(from)->bonds[e];
        TSurface* t = GetSurface(bond.partner);
        if (t == nullptr || bond.partner > BondGroupMarks().Count()) {
            return;
        }
        // The side of the partner and the sense of the joint are both held in partnerEdge; the
        // side is taken here, the sense below.
        const int edge = EdgeCodeBase(bond.partnerEdge);
        if (edge == edge_code::none) {
            return;
        }
        const bool columnsOfT = !EdgeCrossesRows(edge);
        std::int32_t& mark = GroupMark(bond.partner);
        // Passes if the partner is unmarked or marked only for the other direction. A surface
        // marked 1 by a row change can still take a column change and becomes 3; a repeat of
        // either ends the walk, which is what makes it finish on closed rings.
        if (mark == 0 || mark == (columnsOfT ? 1 : 2)) {
            mark |= columnsOfT ? 2 : 1;
        } else {
            return;
        }
        const bool reversed = bond.partnerEdge >= edge_code::reversed;
        // Read before visit runs, because an insertion enlarges the partner. With max 4 and i = 1
        // on a reversed edge, an insertion lands at 4 + 1 - 1 = 4 and a deletion at 4 + 0 - 1 = 3.
        const int max = columnsOfT ? t->maxCol : t->maxRow;
        const int index = reversed ? max + grown - i : i;
        // The visitor still gets the surface, edge and index the step came from; they move on only
        // after it has returned true.
        if (!visit(TChainStep{bond.partner, edge, index}, from, e, i)) {
            return;
        }
        from = bond.partner;
        // A row or column spans the whole net, so the change leaves the partner by the edge facing
        // the one it entered.
        e = OppositeEdge(edge);
        i = index;
    }
}

// The insertion carried into a bonded surface: its line through the given edge point.
bool InsertIntoBondedSurface(const TChainStep& step, int from, int fromEdge, int fromIndex) {
    TSurface& t = *GetSurface(step.surface);
    // The source already has its new line, so this is the inserted edge point. It is copied
    // because the insertion takes it by reference while resizing and shifting a net.
    const TControlPoint p = EdgePoint(*GetSurface(from), fromEdge, fromIndex);
    const bool columns = !EdgeCrossesRows(step.edge);
    const int max = columns ? t.maxCol : t.maxRow;
    // Carried lines must fall between existing ones: with max 4, indices 1 to 4 pass and 5 is
    // refused. A net with a single line has no inside, so index 1 is let through and appends a
    // second line.
    if (step.index < 1 || step.index > std::max(max, 1)) {
        return false; // the edges do not match: the chain ends here
    }
    switch (step.edge) {
    case edge_code::top:
        // The anchor lies on the bonded edge itself, here the last column, and keep is false so
        // that the edge point stays equal to the source's.
        InsertControlRow(step.index, t.maxCol, step.surface, p, false);
        break;
    case edge_code::left:
        InsertControlColumn(0, step.index, step.surface, p, false);
        break;
    case edge_code::right:
        InsertControlColumn(t.maxRow, step.index, step.surface, p, false);
        break;
    default:
        InsertControlRow(step.index, 0, step.surface, p, false);
        break;
    }
    UpdateControlPointVisibility(step.surface);
    return true;
}

TControlPoint ClickPoint(int kind, double h, double v, bool symmetrical) {
    TControlPoint p;
    InitControlPoint(p);
    if (kind == view_kind::bodyPlan) {
        // On a symmetrical surface a click beyond the centre plane lands on it: h = -3 gives y =
        // 0. The coordinate the view cannot show keeps its initial value.
        p.y = symmetrical && h < 0.0 ? 0.0 : h;
        p.z = v;
    } else if (kind == view_kind::plan) {
        p.x = h;
        // The plan's vertical runs against y: v = -3 gives y = 3, and on a symmetrical surface v =
        // 3 gives 0.
        p.y = -(symmetrical && v > 0.0 ? 0.0 : v);
    } else {
        p.x = h;
        p.z = v;
    }
    return p;
}

void ResetCurrentPen() {
    if (TGraphicsPort* port = CurrentPort()) {
        port->ResetPen();
    }
}

void ClickToDesign(int x, int y, int kind, double* h, double* v) {
    ViewPixelsToDesign(x, y, ViewScale(ViewTables().viewRect[kind], kind), kind,
                       ZeroPointState().snapSwitch != 0, h, v);
}

bool OpenToTools(const TSurface& s) {
    return s.visible != 0 && s.lockState == 0;
}

// The surface the row tool works on: the current one, or with that one full the last open one
// with room.
int RowToolSurface() {
    const int current = GetCurrentSurface();
    const TSurface* s = GetSurface(current);
    if (s == nullptr || s->maxRow != kToolLimit) {
        return current;
    }
    for (int i = SurfaceCount(); i >= 1; --i) {
        const TSurface& t = *GetSurface(i);
        if (OpenToTools(t) && t.maxRow < kToolLimit) {
            return i;
        }
    }
    // With no surface that has room, the full current one is returned and the row tool's own limit
    // test then turns it down.
    return current;
}

struct THit {
    // For a hit segment, index is its higher end, which is also the place of the new line: between
    // rows 2 and 3 it is 3. The column is filled in by the row search only.
    int surface = 0;
    int index = 0;
    int column = 0;
};

// The first segment of the first or last column near the click, widening the tolerance.
bool FindRowSegment(int surface, int x, int y, THit* hit) {
    TSurface& s = *GetSurface(surface);
    // Tolerance is the outer loop, so a segment close to the click wins over one earlier in the
    // net that only a wider tolerance reaches.
    for (int t = kFirstTolerance; t <= kLastTolerance; ++t) {
        ProgressTick();
        for (int i = 1; i <= s.maxRow; ++i) {
            for (int column : {0, s.maxCol}) {
                if (IsNearSegment(x, y, ScreenPosition(s, i, column),
                                  ScreenPosition(s, i - 1, column), t)) {
                    *hit = THit{surface, i, column};
                    return true;
                }
            }
        }
    }
    return false;
}

// The first segment of a current row near the click over the open surfaces with room.
bool FindColumnSegment(int x, int y, THit* hit) {
    // All surfaces are tried at one tolerance before it widens, so a close hit on a later surface
    // beats a loose one on an earlier surface.
    for (int t = kFirstTolerance; t <= kLastTolerance; ++t) {
        ProgressTick();
        for (int n = 1; n <= SurfaceCount(); ++n) {
            TSurface& s = *GetSurface(n);
            if (!OpenToTools(s) || s.maxCol >= kToolLimit) {
                continue;
            }
            const int row = std::clamp(s.bodyPlanRow, 0, s.maxRow);
            for (int j = 1; j <= s.maxCol; ++j) {
                if (IsNearSegment(x, y, ScreenPosition(s, row, j), ScreenPosition(s, row, j - 1),
                                  t)) {
                    *hit = THit{n, j, 0};
                    return true;
                }
            }
        }
    }
    return false;
}

// Whether the point at `position` of a line of `count` may be deleted.
bool LineDeletable(int position, int max) {
    // Here max is the highest index, not a count. With max 1 either of the two lines may go; with
    // max 4 only 1, 2 and 3 may, which keeps the edges of the net in place.
    return max >= 1 && (max == 1 || (position != 0 && position != max));
}

void DeleteLineAtClick(int x, int y, bool rows) {
    int surface = 0, row = 0, column = 0;
    const bool found = FindControlPointAt(x, y, &surface, &row, &column);
    // Starts the clock for the delete cursor; time spent answering the bonding dialog counts
    // towards the wait below.
    const std::int32_t start = TickCount();
    if (found) {
        SetPortCursor(LoadPortCursor(kDeleteCursor), true);
        if (surface != GetCurrentSurface()) {
            SetCurrentSurface(surface);
            if (CurrentViewNumber() == view_kind::bodyPlan && BodyPlanPanelsSwitch() != 0) {
                ViewsServices().render->DrawSurfaceColumnPanel(ViewTables().keyPlanBar);
            }
        }
        const TSurface& s = *GetSurface(surface);
        const bool deletable =
            rows ? LineDeletable(row, s.maxRow) : LineDeletable(column, s.maxCol);
        if (deletable && ConfirmBondedChange(surface, {.rows = rows, .columns = !rows})) {
            while (ElapsedTicks(start, TickCount()) <= kDeleteCursorTicks) {
            }
            BeginBusy(0);
            DesignChanged(2);
            BeginUndoableChange(kUndoNameList, rows ? kDeleteRowItem : kDeleteColumnItem);
            // Picks name points by surface, row and column, and those numbers shift once lines are
            // removed.
            ClearPickedPoints();
            // All indices are worked out before the first net shrinks, because positions on
            // reversed edges are counted from the partner's full size.
            DeleteMarkedRowsOrColumns(MarkBondedNetLines(surface, rows ? row : column, rows));
            InvalidateView(kCurrentView);
            EndBusy();
            // Reached only after a deletion; a click that misses or is refused does not switch
            // tools.
            RestoreDefaultTool(true);
        }
    }
    if (rows) {
        ResetCurrentPen();
    }
    EnsureUniqueSurfaceIds();
}

} // namespace

bool IsNearSegment(int x, int y, const LongPair& first, const LongPair& second, int tolerance) {
    // Worked in 64 bits, since squares of pixel distances can overflow an int. For (10, 0) and (0,
    // 0) with tolerance 2 the centre is (5, 0) and the bound 25 + 16 = 41: a click at (5, 6) gives
    // 36 and hits, one at (5, 7) gives 49 and misses.
    const long long h = (static_cast<long long>(first.first) - second.first) / 2;
    const long long m = (static_cast<long long>(first.second) - second.second) / 2;
    const long long dx = x - (second.first + h);
    const long long dy = y - (second.second + m);
    const long long t2 = static_cast<long long>(tolerance) * tolerance;
    return dx * dx + dy * dy < h * h + m * m + t2 * t2;
}

void InsertControlRow(int r, int k, int surface, const TControlPoint& p, bool keep) {
    TSurface* s = GetSurface(surface);
    // Index 0 is refused because the new row is built from the row before it; maxRow + 1 is
    // allowed and appends.
    if (s == nullptr || r < 1 || r > s->maxRow + 1 || k < 0 || k > s->maxCol) {
        return;
    }
    const int oldMax = s->maxRow;
    if (SetControlNetSize(*s, oldMax + 1, s->maxCol) == 0) {
        return;
    }
    // Runs from the last row down so that no row is overwritten before it has moved: with oldMax 3
    // and r 2, row 3 goes to 4, then 2 to 3.
    for (int i = oldMax; i >= r; --i) {
        for (int j = 0; j <= s->maxCol; ++j) {
            SurfaceNetPoint(*s, i + 1, j) = SurfaceNetPoint(*s, i, j);
        }
    }
    // Row r still holds the points just copied upwards, so it is reset to keep their other data,
    // such as the link group, from appearing twice.
    for (int j = 0; j <= s->maxCol; ++j) {
        InitControlPoint(SurfaceNetPoint(*s, r, j));
    }
    SurfaceNetPoint(*s, r, k) = p;
    // Tested against the enlarged net, so it is false only when the row was appended.
    const bool hasNext = r + 1 <= s->maxRow;
    const TLineFill fill = LineFill(p, SurfaceNetPoint(*s, r - 1, k),
                                    hasNext ? &SurfaceNetPoint(*s, r + 1, k) : nullptr, -2.0, 2.0);
    for (int j = 0; j <= s->maxCol; ++j) {
        FillPoint(fill, SurfaceNetPoint(*s, r, j), SurfaceNetPoint(*s, r - 1, j),
                  hasNext ? &SurfaceNetPoint(*s, r + 1, j) : nullptr, j == k, keep);
    }
}

void InsertControlColumn(int q, int k, int surface, const TControlPoint& p, bool keep) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr || k < 1 || k > s->maxCol + 1 || q < 0 || q > s->maxRow) {
        return;
    }
    const int oldMax = s->maxCol;
    if (SetControlNetSize(*s, s->maxRow, oldMax + 1) == 0) {
        return;
    }
    // Each row of the net shifts its tail right from the end, then clears the gap at k, as the row
    // insertion does with whole rows.
    for (int i = 0; i <= s->maxRow; ++i) {
        for (int j = oldMax; j >= k; --j) {
            SurfaceNetPoint(*s, i, j + 1) = SurfaceNetPoint(*s, i, j);
        }
        InitControlPoint(SurfaceNetPoint(*s, i, k));
    }
    SurfaceNetPoint(*s, q, k) = p;
    const bool hasNext = k + 1 <= s->maxCol;
    // The tight limits keep the other points strictly between their neighbours where these differ:
    // a click giving t = -0.1 puts them at 1 percent of their spans, while with keep the clicked
    // point stays where it was clicked.
    const TLineFill fill = LineFill(p, SurfaceNetPoint(*s, q, k - 1),
                                    hasNext ? &SurfaceNetPoint(*s, q, k + 1) : nullptr, 0.01, 0.99);
    for (int i = 0; i <= s->maxRow; ++i) {
        FillPoint(fill, SurfaceNetPoint(*s, i, k), SurfaceNetPoint(*s, i, k - 1),
                  hasNext ? &SurfaceNetPoint(*s, i, k + 1) : nullptr, i == q, keep);
    }
}

// The surface must already have its new line at index, since the walk reads the inserted edge
// points from it.
void PropagateInsertToBonded(int surface, int index, const TNetLines& lines) {
    const bool rows = lines.rows;
    const bool columns = lines.columns;
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return;
    }
    ClearGroupMarks();
    MarkStart(surface, rows, columns);
    // Each crossed edge starts its own walk, but the marks are not cleared in between, so a
    // surface reached through one edge is not given the same change again through another.
    for (int e = edge_code::top; e <= edge_code::bottom; ++e) {
        if (s->bonds[e].partner != 0 && (EdgeCrossesRows(e) ? rows : columns)) {
            WalkBondedChain(surface, e, index, 1, InsertIntoBondedSurface);
        }
    }
    UpdateControlPointVisibility(surface);
}

// Changes no net; it only notes indices in the numbering that holds before any deletion. An
// unknown surface gives a list with nothing marked.
TBondedNetLines MarkBondedNetLines(int surface, int index, bool rows) {
    TBondedNetLines lines(static_cast<std::size_t>(SurfaceCount()) + 1);
    TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return lines;
    }
    ClearGroupMarks();
    MarkStart(surface, rows, !rows);
    (rows ? lines[surface].row : lines[surface].column) = index;
    // Accepts every step, so a walk ends only at a missing bond or a mark; whether an index fits
    // its net is checked at deletion. A surface reached in both directions gets a row and a
    // column.
    const auto record = [&lines](const TChainStep& step, int, int, int) {
        TNetLineIndex& line = lines[static_cast<std::size_t>(step.surface)];
        (EdgeCrossesRows(step.edge) ? line.row : line.column) = step.index;
        return true;
    };
    for (int e = edge_code::top; e <= edge_code::bottom; ++e) {
        if (s->bonds[e].partner != 0 && EdgeCrossesRows(e) == rows) {
            WalkBondedChain(surface, e, index, 0, record);
        }
    }
    return lines;
}

void DeleteMarkedRowsOrColumns(const TBondedNetLines& lines) {
    const int count = std::min(SurfaceCount(), static_cast<int>(lines.size()) - 1);
    for (int n = 1; n <= count; ++n) {
        TSurface& s = *GetSurface(n);
        const TNetLineIndex& line = lines[static_cast<std::size_t>(n)];
        // An index of -1 or beyond the net is ignored, and the last remaining line is not removed.
        const bool column = line.column >= 0 && line.column <= s.maxCol && s.maxCol > 0;
        const bool row = line.row >= 0 && line.row <= s.maxRow && s.maxRow > 0;
        if (!column && !row) {
            continue;
        }
        // Counted down locally while the points move; the net itself is resized once, after both
        // shifts, so the points still to be moved are there.
        int maxRow = s.maxRow;
        int maxCol = s.maxCol;
        if (column) {
            // With maxCol 4 and column 1, columns 2 to 4 move to 1 to 3 and maxCol becomes 3. The
            // row shift that follows then covers just the columns that stay.
            for (int i = 0; i <= maxRow; ++i) {
                for (int j = line.column; j < maxCol; ++j) {
                    SurfaceNetPoint(s, i, j) = SurfaceNetPoint(s, i, j + 1);
                }
            }
            --maxCol;
        }
        if (row) {
            for (int i = line.row; i < maxRow; ++i) {
                for (int j = 0; j <= maxCol; ++j) {
                    SurfaceNetPoint(s, i, j) = SurfaceNetPoint(s, i + 1, j);
                }
            }
            --maxRow;
        }
        SetControlNetSize(s, maxRow, maxCol);
        // The row shown in the body plan may have been the last one and must not point past the
        // smaller net.
        s.bodyPlanRow = std::min(s.bodyPlanRow, s.maxRow);
        UpdateControlPointVisibility(n);
    }
}

bool ConfirmBondedChange(int surface, const TNetLines& lines) {
    const bool rows = lines.rows;
    const bool columns = lines.columns;
    const TSurface* s = GetSurface(surface);
    if (s == nullptr) {
        return false;
    }
    const auto bonded = [s](int e) { return s->bonds[e].partner != 0; };
    // Only bonds the change would cross count: adding a row to a surface bonded along row 0 alone
    // asks nothing.
    const bool crosses = (rows && (bonded(edge_code::top) || bonded(edge_code::bottom))) ||
                         (columns && (bonded(edge_code::left) || bonded(edge_code::right)));
    return !crosses || RunBondingDialog() == 1;
}

void InsertRowAtClick(int x, int y) {
    const int kind = CurrentViewNumber();
    EnsureUniqueSurfaceIds();
    ResetCurrentPen();
    double h = 0.0, v = 0.0;
    ClickToDesign(x, y, kind, &h, &v);
    BeginBusy(0);
    const int surface = RowToolSurface();
    TSurface* s = GetSurface(surface);
    // Used as it stands for a net of one row, which has no segments to search: the new row goes in
    // at 1 with the click as its point in column 0.
    THit hit{surface, 1, 0};
    if (s != nullptr && s->maxRow < kToolLimit &&
        (s->maxRow == 0 || FindRowSegment(surface, x, y, &hit))) {
        ClearPickedPoints();
        SetBodyPlanRow(kind, surface, hit.index);
        const TControlPoint p = ClickPoint(kind, h, v, s->symmetrical != 0);
        if (ConfirmBondedChange(surface, {.rows = true, .columns = false})) {
            // Opened after the confirmation, so a refused dialog starts no undo step, and before
            // the insertion, so the step covers the partners as well.
            BeginUndoableChange(kUndoNameList, kInsertRowItem);
            // With keep the point holds its clicked position and takes its depth from the
            // neighbouring rows. The bonded surfaces follow, as they copy the finished edge point.
            InsertControlRow(hit.index, hit.column, surface, p, true);
            PropagateInsertToBonded(surface, hit.index, {.rows = true, .columns = false});
            DesignChanged(2);
            // Comes after the insertion has been carried over, when the partners' new points
            // exist.
            PickWithPartners(surface, hit.index, hit.column);
            InvalidateView(kCurrentView);
        }
    }
    EndBusy();
    RestoreDefaultTool(true);
}

void InsertColumnAtClick(int x, int y) {
    EnsureUniqueSurfaceIds();
    ResetCurrentPen();
    BeginBusy(0);
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetPenPattern(kSearchPenPattern);
    }
    const int current = GetCurrentSurface();
    const TSurface* cs = GetSurface(current);
    THit hit{current, 1, 0};
    // A current surface with a single column takes the new one at index 1 without a search;
    // otherwise the hit may lie on a surface other than the current one.
    const bool found = cs != nullptr && (cs->maxCol == 0 || FindColumnSegment(x, y, &hit));
    if (found) {
        TSurface& s = *GetSurface(hit.surface);
        // The same clamp as in the search, so the click is anchored in the row whose segment was
        // hit.
        const int row = std::clamp(s.bodyPlanRow, 0, s.maxRow);
        ClearPickedPoints();
        double h = 0.0, v = 0.0;
        ClickToDesign(x, y, view_kind::bodyPlan, &h, &v);
        const TControlPoint p = ClickPoint(view_kind::bodyPlan, h, v, s.symmetrical != 0);
        if (ConfirmBondedChange(hit.surface, {.rows = false, .columns = true})) {
            BeginUndoableChange(kUndoNameList, kInsertColumnItem);
            InsertControlColumn(row, hit.index, hit.surface, p, true);
            PropagateInsertToBonded(hit.surface, hit.index, {.rows = false, .columns = true});
            DesignChanged(2);
            PickWithPartners(hit.surface, row, hit.index);
            InvalidateView(kCurrentView);
        }
    }
    EndBusy();
    RestoreDefaultTool(true);
}

void DeleteRowAtClick(int x, int y) {
    DeleteLineAtClick(x, y, true);
}

void DeleteColumnAtClick(int x, int y) {
    DeleteLineAtClick(x, y, false);
}
