/*
 * Bonds two surface edges so that their control points coincide, and dissolves such bonds.
 * BondPickedEdges turns the picks into two edge codes through BondingErrorNumber; BondEdges then
 * drops the old bonds, finds the relative direction, moves the second edge's points and records
 * the new bond. The picks are checked before BeginUndoableChange, so a refusal leaves no undo step
 * and no moved point. Net rows and columns count from 0, surfaces and list entries from 1.
 */
#include "views/surface_bonds.h"

#include <algorithm>

#include "design/design_state.h" // DesignChanged
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "foundation/vectors.h"
#include "framework/view_services.h" // InvalidateView
#include "geometry/bond_groups.h"    // BondSurfaceEdges
#include "geometry/control_point.h"
#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_list.h" // UnbondSurfaceEdge
#include "geometry/surface_moves.h"
#include "views/bonding_dialog.h" // BondingErrorAlert
#include "views/picked_points.h"
#include "views/views_services.h"

namespace {

constexpr int kUndoNameList = 5085;
constexpr int kBondItem = 16;
constexpr int kUnbondItem = 29;
constexpr int kNoBondedPointsMessage = 5017;
constexpr int kNoPicksMessage = 5018;
constexpr int kOnePickMessage = 5019;
constexpr int kTooManyPicksError = 7;

// Items of string list 131.
namespace bond_error {
constexpr int adjacentEdges = 1;
constexpr int notOnEdge = 2;
constexpr int pointCounts = 3;
constexpr int flexibility = 4;
constexpr int sameEdge = 5;
constexpr int corner = 6;
} // namespace bond_error

bool IsColumnEdge(int edge) {
    return edge == edge_code::top || edge == edge_code::bottom;
}

// Points along edge e of s: a column edge runs over the rows, a row edge over the columns.
int EdgePointCount(const TSurface& s, int edge) {
    return IsColumnEdge(edge) ? s.maxRow + 1 : s.maxCol + 1;
}

// The smaller of the points along the edge and the order in its direction.
int EdgeFlexibility(const TSurface& s, int edge) {
    // An edge of 3 points with order 4 yields 3 and so matches a 3-point edge of order 3; with 6
    // points each, orders 4 and 3 differ.
    return IsColumnEdge(edge) ? std::min(s.maxRow + 1, static_cast<int>(s.uOrder))
                              : std::min(s.maxCol + 1, static_cast<int>(s.vOrder));
}

Point3D PositionOf(const TControlPoint& p) {
    return Point3D{p.x, p.y, p.z};
}

// The position of surface s's point at `position` along edge k (reversed for 5..8).
Point3D EdgePoint(int s, int k, int position) {
    const TSurface& surface = *GetSurface(s);
    const auto [row, column] = PointOnPartnerEdge(surface, k, position);
    return PositionOf(SurfaceNetPoint(surface, row, column));
}

double SquaredDistance(Point3D p, Point3D q) {
    const Point3D d = VectorBetween(p, q);
    return DotProduct(d, d);
}

// The column or row edge through an edge point that is no corner; false for any other point.
bool EdgeThrough(const TCPRef& p, int* edge) {
    int corner = 0;
    // A corner lies on a column and a row edge at once, so it cannot name one edge. The existence
    // test goes first so that a missing point does not reach the lookups.
    if (!PickedEntryExists(p) || GetControlNetCorner(p.surface, p.row, p.column, &corner) != 0) {
        return false;
    }
    return EdgeOfColumn(p.surface, p.row, p.column, edge) != 0 ||
           EdgeOfRow(p.surface, p.row, p.column, edge) != 0;
}

bool IsCorner(const TCPRef& p) {
    int corner = 0;
    return PickedEntryExists(p) && GetControlNetCorner(p.surface, p.row, p.column, &corner) != 0;
}

// Why the picks cannot name two edges to bond: an item of string list 131, each later check
// overriding the one before; 0 when they can. The edges are returned in e1 and e2.
int BondingErrorNumber(const TCPRef& p1, const TCPRef& p2, int* e1, int* e2) {
    if (IsCorner(p1) || IsCorner(p2)) {
        return bond_error::corner;
    }
    if (!EdgeThrough(p1, e1) || !EdgeThrough(p2, e2)) {
        return bond_error::notOnEdge;
    }
    const TSurface& s1 = *GetSurface(p1.surface);
    const TSurface& s2 = *GetSurface(p2.surface);
    const bool oneSurface = p1.surface == p2.surface;
    // From here the last failing check decides. For a column and a row edge of one surface with 4
    // rows, 6 columns and both orders 4, the counts 4 and 6 set item 3, the flexibilities agree at
    // 4, and the final check replaces 3 with 1.
    int error = 0;
    if (oneSurface && *e1 == *e2) {
        error = bond_error::sameEdge;
    }
    if (EdgePointCount(s1, *e1) != EdgePointCount(s2, *e2)) {
        error = bond_error::pointCounts;
    }
    if (EdgeFlexibility(s1, *e1) != EdgeFlexibility(s2, *e2)) {
        error = bond_error::flexibility;
    }
    if (oneSurface && IsColumnEdge(*e1) != IsColumnEdge(*e2)) {
        error = bond_error::adjacentEdges;
    }
    return error;
}

// A new list of the point and its bonded partners.
TCPRefList BondedGroup(int surface, int row, int column) {
    TCPRefList group;
    AddControlPointRef(surface, row, column, group, 0, 0);
    AddBondedPartners(group);
    return group;
}

// Copies the point's whole record over the point of surface s2 at (row, column) and over its
// bonded partners, moving each member's mesh by its own displacement.
void CopyOntoGroup(const TControlPoint& source, int s2, int row, int column) {
    const TCPRefList group = BondedGroup(s2, row, column);
    const Point3D to = PositionOf(source);
    for (int i = 1; i <= group.count; ++i) {
        const TCPRef& m = group.entries.At(i);
        if (!PickedEntryExists(m)) {
            continue;
        }
        TControlPoint& target = SurfaceNetPoint(*GetSurface(m.surface), m.row, m.column);
        // Taken before the record is overwritten; afterwards target and source would coincide and
        // the displacement would be zero.
        const Point3D offset = VectorBetween(PositionOf(target), to);
        target = source;
        ApplyControlPointMove(m.surface, m.row, m.column, offset.x, offset.y, offset.z);
    }
}

void BondEdges(int s1, int e1, int s2, int e2) {
    BeginUndoableChange(kUndoNameList, kBondItem);
    // Old bonds go first, so the groups built in CopyOntoGroup no longer reach partners held
    // through these two edges; partners held through other edges still move along.
    UnbondSurfaceEdge(s1, e1);
    UnbondSurfaceEdge(s2, e2);
    const bool reversed = AreEdgesReversed(s1, s2, e1, e2);
    // A reversed code makes PointOnPartnerEdge count from the far end: with 4 points, position 0
    // of the first edge then meets point 3 of the second.
    const int k2 = reversed ? e2 + edge_code::reversed : e2;
    // One count serves both edges because BondingErrorNumber has refused unequal ones.
    const int last = EdgePointCount(*GetSurface(s1), e1) - 1;
    for (int g = 0; g <= last; ++g) {
        const auto [r1, c1] = PointOnPartnerEdge(*GetSurface(s1), e1, g);
        const auto [r2, c2] = PointOnPartnerEdge(*GetSurface(s2), k2, g);
        // A copy, not a reference: CopyOntoGroup writes to bonded partners while reading its
        // source, and the source must keep its values if its own point is among them.
        const TControlPoint q1 = SurfaceNetPoint(*GetSurface(s1), r1, c1);
        const TControlPoint& q2 = SurfaceNetPoint(*GetSurface(s2), r2, c2);
        if (q1.x != q2.x || q1.y != q2.y || q1.z != q2.z) {
            CopyOntoGroup(q1, s2, r2, c2);
        }
    }
    BondSurfaceEdges(s1, s2, e1, e2, reversed ? 1 : 0);
    DesignChanged(2);
    InvalidateView(kCurrentView);
    ClearPickedPoints();
}

} // namespace

bool AreEdgesReversed(int s1, int s2, int e1, int e2) {
    if (GetSurface(s1) == nullptr || GetSurface(s2) == nullptr || e1 < edge_code::top ||
        e1 > edge_code::bottom || e2 < edge_code::top || e2 > edge_code::bottom) {
        return false;
    }
    const int last1 = EdgePointCount(*GetSurface(s1), e1) - 1;
    const int last2 = EdgePointCount(*GetSurface(s2), e2) - 1;
    const Point3D a1 = EdgePoint(s1, e1, 0);
    const Point3D b1 = EdgePoint(s1, e1, last1);
    const Point3D a2 = EdgePoint(s2, e2, 0);
    const Point3D b2 = EdgePoint(s2, e2, last2);
    // Both ends must agree, and a tie counts as the same direction. If e1 runs from x = 0 to 10
    // and e2 from 10 to 0 one unit beside it, both comparisons are 1 < 101, giving true; an e2
    // whose two ends coincide gives false.
    return SquaredDistance(a1, b2) < SquaredDistance(a1, a2) &&
           SquaredDistance(b1, a2) < SquaredDistance(b1, b2);
}

void BondPickedEdges() {
    const TCPRefList& list = PickedPointList();
    const int second = SecondPickIndex(list);
    if (list.count == 0) {
        ViewsServices().designDialogs->ShowSelectionMessage(kNoPicksMessage);
        return;
    }
    // The entry count is tested before the second pick, so three entries give this alert even if
    // the later ones are partners of the first. Two entries of which the second is such a partner
    // fall through to the one-pick message.
    if (list.count > 2) {
        BondingErrorAlert(kTooManyPicksError);
        return;
    }
    if (second == 0) {
        ViewsServices().designDialogs->ShowSelectionMessage(kOnePickMessage);
        return;
    }
    const TCPRef p1 = list.entries.At(1);
    const TCPRef p2 = list.entries.At(second);
    int e1 = edge_code::none;
    int e2 = edge_code::none;
    const int error = BondingErrorNumber(p1, p2, &e1, &e2);
    if (error != 0) {
        BondingErrorAlert(static_cast<std::int16_t>(error));
        return;
    }
    BondEdges(p1.surface, e1, p2.surface, e2);
}

void UnbondPickedEdges() {
    const TCPRefList& list = PickedPointList();
    if (list.count == 0) {
        ViewsServices().designDialogs->ShowSelectionMessage(kNoBondedPointsMessage);
        return;
    }
    BeginUndoableChange(kUndoNameList, kUnbondItem);
    const TCPRef first = list.entries.At(1);
    // Further picks play no part. The group is a list of its own, gathered before the loop, so
    // removing bonds does not shorten it while it is walked.
    const TCPRefList group = BondedGroup(first.surface, first.row, first.column);
    for (int i = 1; i <= group.count; ++i) {
        const TCPRef& m = group.entries.At(i);
        if (!PickedEntryExists(m)) {
            continue;
        }
        int edge = edge_code::none;
        // Two independent tests, so a corner, which lies on both a column and a row edge, loses
        // the bonds of both.
        if (EdgeOfColumn(m.surface, m.row, m.column, &edge) != 0) {
            UnbondSurfaceEdge(m.surface, edge);
        }
        if (EdgeOfRow(m.surface, m.row, m.column, &edge) != 0) {
            UnbondSurfaceEdge(m.surface, edge);
        }
    }
    DesignChanged(2);
    InvalidateView(kCurrentView);
}
