/*
 * Keeps the one list of picked control points that the design views share, and carries out the
 * operations on it: picking, box selection, linking, nudging and weights. A hit is widened to its
 * link group and then to the points bonded across surface edges, so points that belong together
 * are picked and dropped together. Highlights are drawn by inversion, so code that changes the
 * list inverts them with the old list first and again with the new one. List positions and
 * surfaces count from 1, rows and columns from 0.
 */
#include "views/picked_points.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <utility>
#include <vector>

#include "design/cursor_readout.h" // SetReadoutAnchor
#include "design/design_grid.h"    // NearPixel
#include "design/design_state.h"   // SetBodyPlanRow, RestoreDefaultTool
#include "design/undo_manager.h"
#include "design/view_tables.h"
#include "design/zero_point.h"  // snap switch and size
#include "foundation/utilities.h"   // WarningBeep
#include "framework/view_services.h" // InvalidateView
#include "drawing/graphics_port.h" // CurrentPort
#include "framework/window_list.h"   // CurrentViewNumber
#include "geometry/bond_groups.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "views/point_operations.h" // EffectiveViewKind
#include "views/view_tool_state.h" // ShowCursorKind
#include "views/views_services.h"

namespace {

constexpr int kUndoNameList = 5085;
constexpr int kLinkItem = 27;
constexpr int kUnlinkItem = 28;
constexpr int kLinkIdModulus = 32767;
constexpr int kPickCursor = 12;

// A null result covers 0 and any number past the list, so callers can pass a bond's partner or a
// stale entry unchecked.
TSurface* ExistingSurface(int surface) {
    return surface >= 1 && surface <= SurfaceCount() ? GetSurface(surface) : nullptr;
}

bool PointExists(int surface, int row, int column) {
    const TSurface* s = ExistingSurface(surface);
    // Rows and columns run up to and including maxRow and maxCol. The test is repeated wherever
    // the list is used, because an entry is only a set of indices and does not keep its point
    // alive.
    return s != nullptr && row >= 0 && row <= s->maxRow && column >= 0 && column <= s->maxCol;
}

void AddPartner(int surface, int row, int column, TCPRefList& list) {
    if (PointExists(surface, row, column)) {
        // The last argument is 1 here and in AddLinkGroup, for points that come along with
        // another, and 0 where the point itself was hit.
        AddControlPointRef(surface, row, column, list, 0, 1);
    }
}

// The partner of (row, column) across `edge` of surface, or false when the edge has no bond.
bool PartnerAcross(int surface, int row, int column, int edge, int* partner, int* partnerEdge,
                   int* partnerRow, int* partnerColumn) {
    const TSurface* s = ExistingSurface(surface);
    if (s == nullptr || edge < 0 || edge > 3) {
        return false;
    }
    const TEdgeBond& bond = s->bonds[edge];
    const TSurface* t = ExistingSurface(bond.partner);
    if (t == nullptr || bond.partnerEdge < 0 || bond.partnerEdge == edge_code::none ||
        bond.partnerEdge > 8) {
        return false;
    }
    // The position along an edge is the row on the top and bottom and the column on the left and
    // right.
    const bool columnEdge = edge == edge_code::top || edge == edge_code::bottom;
    // The position is not checked against the partner's size here; AddPartner drops a point that
    // falls outside the net.
    const auto [r, c] = PointOnPartnerEdge(*t, bond.partnerEdge, columnEdge ? row : column);
    *partner = bond.partner;
    *partnerEdge = bond.partnerEdge % edge_code::reversed;
    *partnerRow = r;
    *partnerColumn = c;
    // The partner's edge is handed back without its reversed part, so it can be compared directly
    // with the edges of CornerEdges.
    return true;
}

bool AddPartnerAcross(int surface, int row, int column, int edge, TCPRefList& list) {
    int t = 0, k = 0, r = 0, c = 0;
    if (!PartnerAcross(surface, row, column, edge, &t, &k, &r, &c)) {
        return false;
    }
    // True tells that the edge is bonded, even if AddPartner found no such point and added
    // nothing.
    AddPartner(t, r, c, list);
    return true;
}

// The two edges that meet at a corner code.
std::pair<int, int> CornerEdges(int corner) {
    // CornerPoint uses the same corner codes, and the two must agree: corner 1, for instance, is
    // where right and top meet, at row maxRow and column maxCol.
    switch (corner) {
    case 0:
        return {edge_code::left, edge_code::top};
    case 1:
        return {edge_code::right, edge_code::top};
    case 2:
        return {edge_code::right, edge_code::bottom};
    default:
        return {edge_code::left, edge_code::bottom};
    }
}

std::pair<int, int> CornerPoint(const TSurface& s, int corner) {
    switch (corner) {
    case 0:
        return {0, s.maxCol};
    case 1:
        return {s.maxRow, s.maxCol};
    case 2:
        return {s.maxRow, 0};
    default:
        return {0, 0};
    }
}

bool AnyOnLockedSurface(const TCPRefList& list) {
    for (int i = 1; i <= list.count; ++i) {
        const TSurface* s = ExistingSurface(list.entries.At(i).surface);
        if (s != nullptr && s->lockState != 0) {
            return true;
        }
    }
    return false;
}

// The entries' link groups and bonded partners added to list.
void WidenList(TCPRefList& list) {
    // The count is fixed first, so only the original entries bring in their link groups. The
    // bonded partners come last and cover the linked points too, but the link groups of those
    // partners are not followed.
    const int n = list.count;
    for (int i = 1; i <= n; ++i) {
        // A copy, because the calls below add to the list, which may move its entries.
        const TCPRef ref = list.entries.At(i);
        if (PickedEntryExists(ref)) {
            AddLinkGroup(list, SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column)
                                   .linkGroup);
        }
    }
    AddBondedPartners(list);
}

void RemoveListed(const TCPRefList& members, TCPRefList& list) {
    for (int i = 1; i <= members.count; ++i) {
        const TCPRef& m = members.entries.At(i);
        int position = 0;
        // Looked up afresh for every member, since each removal shifts the later positions. For
        // the same reason members must not be the list itself.
        if (FindControlPointRef(m.surface, m.row, m.column, &position, list) != 0) {
            RemoveControlPointRef(position, list);
        }
    }
}

// The time in seconds modulo 32767, moved on past 0 and every id a point carries already.
int NewLinkId() {
    std::vector<bool> used(kLinkIdModulus, false);
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& surface = *GetSurface(s);
        for (int i = 0; i <= surface.maxRow; ++i) {
            for (int j = 0; j <= surface.maxCol; ++j) {
                const int id = SurfaceNetPoint(surface, i, j).linkGroup;
                // Ids outside the table are passed over, which keeps the index in bounds.
                if (id > 0 && id < kLinkIdModulus) {
                    used[static_cast<std::size_t>(id)] = true;
                }
            }
        }
    }
    int id = static_cast<int>(std::llabs(static_cast<long long>(std::time(nullptr))) %
                              kLinkIdModulus);
    // Tries each id at most once and wraps round: with 32766 taken, the next value is 32767 %
    // 32767 = 0, which is skipped for 1.
    for (int tries = 0; tries < kLinkIdModulus && (id == 0 || used[static_cast<std::size_t>(id)]);
         ++tries) {
        id = (id + 1) % kLinkIdModulus;
    }
    // With every id from 1 to 32766 in use the result is 0, the value AddLinkGroup treats as no
    // group.
    return id == 0 || used[static_cast<std::size_t>(id)] ? 0 : id;
}

void SetLinkIds(int id) {
    const TCPRefList& list = PickedPointList();
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef& ref = list.entries.At(i);
        if (PickedEntryExists(ref)) {
            // Overwrites whatever id the point had, so a point is in one group at most. The
            // modulus keeps the ids within 16 bits.
            SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column).linkGroup =
                static_cast<std::int16_t>(id);
        }
    }
}

} // namespace

std::pair<int, int> PointOnPartnerEdge(const TSurface& t, int k, int position) {
    // The code k holds the edge and the direction together. On a reversed top edge with maxRow 6,
    // position 2 becomes row 6 - 2 = 4 in column maxCol. The position itself is not checked.
    const int edge = k % edge_code::reversed;
    const bool reversed = k >= edge_code::reversed;
    switch (edge) {
    case edge_code::top:
        return {reversed ? t.maxRow - position : position, t.maxCol};
    case edge_code::left:
        return {0, reversed ? t.maxCol - position : position};
    case edge_code::right:
        return {t.maxRow, reversed ? t.maxCol - position : position};
    default:
        return {reversed ? t.maxRow - position : position, 0};
    }
}

TCPRefList& PickedPointList() {
    // Created at the first call and kept for the whole run; every caller gets the same list and
    // not a copy.
    static TCPRefList list;
    return list;
}

TCPRef& LastPickedPoint() {
    static TCPRef last;
    return last;
}

// Drops the list without touching the screen, unlike ClearPickedPoints, which first inverts the
// highlights away.
void ResetPickState() {
    TCPRefList& list = PickedPointList();
    list.entries.SetSize(0);
    list.count = 0;
    LastPickedPoint() = TCPRef{};
}

bool PickedEntryExists(const TCPRef& ref) {
    return PointExists(ref.surface, ref.row, ref.column);
}

// Calling this twice with an unchanged list restores the picture. With lastFirst, three entries
// are inverted in the order 3, 2, 1.
void InvertPickHighlights(bool lastFirst) {
    const TCPRefList& list = PickedPointList();
    for (int k = 1; k <= list.count; ++k) {
        const int n = lastFirst ? list.count + 1 - k : k;
        if (PickedEntryExists(list.entries.At(n))) {
            ViewsServices().render->HighlightPickedPoint(list, n, 0);
        }
    }
}

void ClearPickedPoints() {
    InvertPickHighlights(true);
    TCPRefList& list = PickedPointList();
    // Removing from the end leaves the positions of the remaining entries alone.
    while (list.count > 0) {
        RemoveControlPointRef(list.count, list);
    }
}

// Builds a list of its own and leaves the picked points untouched. The link group goes in before
// the bonds, so the partners of linked points are found as well.
TCPRefList PointGroup(int surface, int row, int column) {
    TCPRefList group;
    AddControlPointRef(surface, row, column, group, 0, 0);
    const TSurface* s = ExistingSurface(surface);
    if (s != nullptr && PointExists(surface, row, column)) {
        AddLinkGroup(group, SurfaceNetPoint(*s, row, column).linkGroup);
    }
    AddBondedPartners(group);
    return group;
}

int PickWithPartners(int surface, int row, int column) {
    TCPRefList& list = PickedPointList();
    const int before = list.count;
    AddControlPointRef(surface, row, column, list, 0, 0);
    // An unchanged count means that the point was not added; 0 is then returned and its partners
    // are left out too.
    if (list.count == before) {
        return 0;
    }
    // Noted before the partners are appended behind it, so it remains the position of the clicked
    // point.
    const int index = list.count;
    if (PointExists(surface, row, column)) {
        AddLinkGroup(list, SurfaceNetPoint(*GetSurface(surface), row, column).linkGroup);
    }
    AddBondedPartners(list);
    return index;
}

void AddLinkGroup(TCPRefList& list, int id) {
    if (id == 0) {
        return;
    }
    // Goes through all surfaces, hidden and locked ones included, so a group can bring in points
    // that cannot be clicked.
    for (int s = 1; s <= SurfaceCount(); ++s) {
        const TSurface& surface = *GetSurface(s);
        for (int i = 0; i <= surface.maxRow; ++i) {
            for (int j = 0; j <= surface.maxCol; ++j) {
                if (SurfaceNetPoint(surface, i, j).linkGroup == id) {
                    AddControlPointRef(s, i, j, list, 0, 1);
                }
            }
        }
    }
}

void AddBondedPartners(TCPRefList& list) {
    // Partners added in the loop are not followed in turn. Chains round a corner are handled by
    // AddCornerPartners, which walks on by itself.
    const int n = list.count;
    for (int i = 1; i <= n; ++i) {
        const TCPRef ref = list.entries.At(i);
        if (!PickedEntryExists(ref)) {
            continue;
        }
        int corner = 0;
        if (GetControlNetCorner(ref.surface, ref.row, ref.column, &corner) != 0) {
            // Two edges meet at a corner and the walk goes off across each. If the ring of
            // surfaces is open, one walk ends at the gap and the other reaches the surfaces beyond
            // it.
            const auto [a, b] = CornerEdges(corner);
            AddCornerPartners(ref.surface, ref.surface, corner, corner, a, list);
            AddCornerPartners(ref.surface, ref.surface, corner, corner, b, list);
        } else {
            // Both calls do nothing for a point inside the net, so no test for an edge is needed
            // here.
            AddColumnEdgePartner(ref.surface, ref.row, ref.column, list);
            AddRowEdgePartner(ref.surface, ref.row, ref.column, list);
        }
    }
}

bool AddColumnEdgePartner(int surface, int row, int column, TCPRefList& list) {
    int edge = edge_code::none;
    if (!PointExists(surface, row, column) || EdgeOfColumn(surface, row, column, &edge) == 0) {
        return false;
    }
    return AddPartnerAcross(surface, row, column, edge, list);
}

bool AddRowEdgePartner(int surface, int row, int column, TCPRefList& list) {
    int edge = edge_code::none;
    if (!PointExists(surface, row, column) || EdgeOfRow(surface, row, column, &edge) == 0) {
        return false;
    }
    return AddPartnerAcross(surface, row, column, edge, list);
}

// Walks round a shared corner: across the edge to the partner, onto the partner's corner, and out
// by that corner's other edge. It ends at an edge without a bond, at a partner point that is not a
// corner, or at a corner met before.
void AddCornerPartners(int startSurface, int surface, int startCorner, int corner, int edge,
                       TCPRefList& list) {
    std::vector<std::pair<int, int>> visited{{surface, corner}};
    for (;;) {
        const TSurface* s = ExistingSurface(surface);
        if (s == nullptr) {
            return;
        }
        const auto [row, column] = CornerPoint(*s, corner);
        int t = 0, k = 0, r = 0, c = 0;
        if (!PartnerAcross(surface, row, column, edge, &t, &k, &r, &c)) {
            return;
        }
        int nextCorner = 0;
        if (GetControlNetCorner(t, r, c, &nextCorner) == 0) {
            return;
        }
        AddPartner(t, r, c, list);
        if (t == startSurface && nextCorner == startCorner) {
            return;
        }
        // Bonds can form a ring that never comes back to the starting corner; without this test
        // the walk would go round it for ever.
        for (const auto& v : visited) {
            if (v.first == t && v.second == nextCorner) {
                return;
            }
        }
        visited.emplace_back(t, nextCorner);
        const auto [a, b] = CornerEdges(nextCorner);
        surface = t;
        corner = nextCorner;
        // k is the edge just crossed, so the walk leaves by the other one: corner 0 entered by its
        // left edge is left by its top. Taking k again would lead straight back.
        edge = a == k ? b : a;
    }
}

// Several points can lie under one pixel. On the surface of the first picked point, one in the
// same row or column is preferred, but not that point itself; on other surfaces any point
// qualifies. A point whose group touches a locked surface is never preferred. If none qualifies,
// the first one near the click is taken.
bool FindControlPointAt(int x, int y, int* surface, int* row, int* column) {
    const TCPRefList& list = PickedPointList();
    const bool haveReference = list.count > 0 && PickedEntryExists(list.entries.At(1));
    const TCPRef reference = haveReference ? list.entries.At(1) : TCPRef{};
    bool found = false;
    bool fallback = false;
    for (int s = 1; s <= SurfaceCount() && !found; ++s) {
        TSurface& net = *GetSurface(s);
        if (net.visible == 0 || net.lockState != 0) {
            continue;
        }
        for (int j = 0; j <= net.maxCol && !found; ++j) {
            for (int i = 0; i <= net.maxRow && !found; ++i) {
                if (!HasControlPointFlag(SurfaceNetPoint(net, i, j), control_flag::shown)) {
                    continue;
                }
                const LongPair& p = ScreenPosition(net, i, j);
                if (!NearPixel(x, y, p.first, p.second)) {
                    continue;
                }
                bool inLine = true;
                bool same = false;
                if (haveReference && reference.surface == s) {
                    inLine = j == reference.column || i == reference.row;
                    same = j == reference.column && i == reference.row;
                }
                // Scans all the nets for links, so it comes after the cheap pixel test and runs
                // only for points near the click.
                const bool locked = AnyOnLockedSurface(PointGroup(s, i, j));
                // The first near point is always stored as the fallback; a later one replaces it
                // only if it qualifies, and that ends the search.
                if ((inLine && !same && !locked) || !fallback) {
                    *surface = s;
                    *row = i;
                    *column = j;
                    found = inLine && !same && !locked;
                    fallback = true;
                }
            }
        }
        // A fallback is accepted once its surface has been searched, so later surfaces are not
        // looked at even if they hold a better match.
        found = found || fallback;
    }
    if (found) {
        // A miss leaves the last picked point as it was.
        LastPickedPoint() = TCPRef{static_cast<std::int16_t>(*surface), *row, *column, 0, 0};
    }
    return found;
}

void MakePickedSurfaceCurrent(int surface, int row, int column) {
    TSurface* s = ExistingSurface(surface);
    // A repeated pick in the same row of the current surface needs no new marks and no redrawn
    // panel.
    if (s != nullptr && (surface != GetCurrentSurface() || row != s->bodyPlanRow)) {
        const int kind = CurrentViewNumber();
        SetCurrentSurface(surface);
        SetBodyPlanRow(kind, surface, row);
        // Sets the bond marks that the loop below reads; bonded surfaces get the clicked surface's
        // row number as it is.
        PropagateToBondedSurfaces(surface, 1, 1);
        for (int j = 1; j <= SurfaceCount(); ++j) {
            if (j != surface && BondFollowState(j) != 0) {
                SetBodyPlanRow(kind, j, row);
            }
        }
        if (kind == view_kind::bodyPlan && BodyPlanPanelsSwitch() != 0) {
            ViewsServices().render->DrawSurfaceColumnPanel(ViewTables().keyPlanBar);
        }
    }
    // Done even when surface and row were current already, since the column may differ.
    LastPickedPoint() = TCPRef{static_cast<std::int16_t>(surface), row, column, 0, 0};
}

// The flag doubleClick goes both ways: it tells whether the click was a double one and comes back
// true only if that click hit a point. A miss and a double click both return 0, with the picked
// points left alone.
int PickControlPoint(int x, int y, bool extend, bool* doubleClick) {
    int surface = 0, row = 0, column = 0;
    if (!FindControlPointAt(x, y, &surface, &row, &column)) {
        *doubleClick = false;
        RestoreDefaultTool(true);
        return 0;
    }
    MakePickedSurfaceCurrent(surface, row, column);
    if (*doubleClick) {
        RestoreDefaultTool(true);
        return 0;
    }
    const int kind = CurrentViewNumber();
    const TControlPoint& point = SurfaceNetPoint(*GetSurface(surface), row, column);
    SetReadoutAnchor(0, 0, point.x, point.y, point.z, kind, false);
    TCPRefList& list = PickedPointList();
    int clicked = 0;
    bool added = false;
    // Three cases: a point already picked keeps the list, an extending click adds its group, and
    // any other click replaces the list. In each of them the highlights are off when the drag
    // starts, because ClearPickedPoints inverts them itself.
    if (FindControlPointRef(surface, row, column, &clicked, list) != 0) {
        InvertPickHighlights(true);
    } else if (extend) {
        InvertPickHighlights(true);
        clicked = PickWithPartners(surface, row, column);
        added = true;
    } else {
        ClearPickedPoints();
        clicked = PickWithPartners(surface, row, column);
    }
    ShowCursorKind(kPickCursor);
    IntPoint start{x, y};
    IntPoint end{x, y};
    ViewsServices().render->DragPickedPoints(list, IntPoint{x, y}, clicked, kind,
                                             AnyOnLockedSurface(list), &start, &end);
    // Equal ends mean a click and not a drag, so the selection is settled only here and then
    // highlighted again.
    if (start.x == end.x && start.y == end.y) {
        // Without the test of added, the click that has just put the group in would take it out
        // again.
        if (extend && !added) {
            DeselectPointGroup(surface, row, column, list);
        }
        InvertPickHighlights(false);
    }
    RestoreDefaultTool(true);
    return 1;
}

void DeselectPointGroup(int surface, int row, int column, TCPRefList& list) {
    // The full group goes, so no linked or bonded partner stays behind on its own.
    RemoveListed(PointGroup(surface, row, column), list);
}

bool SelectPointsInRect(const IntRect& rect) {
    if (rect.right <= rect.left || rect.bottom <= rect.top) {
        return false;
    }
    platform::Rect port{};
    // Without a port its rectangle stays empty, no point lies inside and the result is false.
    if (TGraphicsPort* current = CurrentPort()) {
        current->GetPortRect(&port);
    }
    const auto inside = [](const LongPair& p, int left, int top, int right, int bottom) {
        // Left and top belong to the rectangle, right and bottom do not: from 10 to 20 the pixels
        // 10 to 19 count.
        return p.first >= left && p.first < right && p.second >= top && p.second < bottom;
    };
    TCPRefList& list = PickedPointList();
    TCPRefList unpick;
    bool hit = false;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        TSurface& surface = *GetSurface(s);
        if (surface.visible == 0 || surface.lockState != 0) {
            continue;
        }
        for (int i = 0; i <= surface.maxRow; ++i) {
            for (int j = 0; j <= surface.maxCol; ++j) {
                const LongPair& p = ScreenPosition(surface, i, j);
                if (!inside(p, port.left, port.top, port.right, port.bottom) ||
                    !inside(p, rect.left, rect.top, rect.right, rect.bottom)) {
                    continue;
                }
                // The old highlights are inverted away at the first hit, before the list changes.
                // A rectangle without points thus leaves list, screen and current surface alone.
                if (!hit) {
                    MakePickedSurfaceCurrent(s, i, j);
                    InvertPickHighlights(true);
                    hit = true;
                }
                int position = 0;
                if (FindControlPointRef(s, i, j, &position, list) != 0) {
                    // Points already picked are collected to be dropped later; removing them now
                    // would disturb the list during the search.
                    AddControlPointRef(s, i, j, unpick, 0, 0);
                } else {
                    AddControlPointRef(s, i, j, list, 0, 0);
                }
            }
        }
    }
    if (hit) {
        // Widened before the removal, so partners outside the rectangle go as well: if linked A
        // and B are picked and only A is enclosed, both are dropped. The list is widened last, for
        // the new points.
        WidenList(unpick);
        RemoveListed(unpick, list);
        WidenList(list);
        InvertPickHighlights(false);
    }
    return hit;
}

void KeepEdgePickedPoints() {
    InvertPickHighlights(true);
    TCPRefList& list = PickedPointList();
    // Runs downward, so a removal shifts only entries that were already tested. The highlights
    // were inverted with the full list above and are not drawn again here.
    for (int n = list.count; n >= 1; --n) {
        const TCPRef& ref = list.entries.At(n);
        if (!PickedEntryExists(ref) || IsOnSurfaceEdge(ref.surface, ref.row, ref.column) == 0) {
            RemoveControlPointRef(n, list);
        }
    }
}

void LinkPickedPoints() {
    BeginUndoableChange(kUndoNameList, kLinkItem);
    // All picked points get the same new id, so points of different groups end up in one.
    SetLinkIds(NewLinkId());
}

void UnlinkPickedPoints() {
    BeginUndoableChange(kUndoNameList, kUnlinkItem);
    SetLinkIds(0);
}

int FirstPickIndex(const TCPRefList& list) {
    return list.count > 0 ? 1 : 0;
}

int SecondPickIndex(const TCPRefList& list) {
    for (int i = 2; i <= list.count; ++i) {
        // Entries with another value are passed over: the values 0, 1, 1, 0 give position 4.
        if (list.entries.At(i).value == 0) {
            return i;
        }
    }
    return 0;
}

namespace {

constexpr int kNudgeItem = 10;
constexpr int kWeightItem = 24;
constexpr double kNudgeStep = 0.001;
constexpr int kKeyLeft = 37;
constexpr int kKeyUp = 38;
constexpr int kKeyRight = 39;
constexpr int kKeyDown = 40;

// The offset of an arrow key in the plane of mode 2 (y, z), 3 (x, z) or 4 (x, y); design z
// grows downward, so up decreases z. The perspective's across directions follow its yaw and
// roll.
Point3D NudgeOffset(int key, int mode, double s) {
    const bool perspective = CurrentViewNumber() == view_kind::perspective;
    // The sign matters for left and right in mode 2 only, where a yaw below 45 swaps them; the
    // flat views always use 1.
    const double yawSign = perspective && ViewTables().yaw < 45 ? -1.0 : 1.0;
    const double rollSign = perspective && ViewTables().roll > 0 ? -1.0 : 1.0;
    const bool horizontal = key == kKeyLeft || key == kKeyRight;
    const double sign = key == kKeyLeft || key == kKeyUp ? -1.0 : 1.0;
    Point3D d{};
    if (horizontal) {
        (mode == 2 ? d.y : d.x) = sign * s * (mode == 2 ? yawSign : 1.0);
    } else if (mode == 4) {
        // Up has the sign -1, so it raises y by s, unless a positive roll in the perspective turns
        // it round.
        d.y = -sign * s * rollSign;
    } else {
        d.z = sign * s;
    }
    return d;
}

// The weight a typed character gives w; false for a character that sets no weight.
bool WeightOfKey(int character, double w, double* result) {
    // The first four characters change the present weight, while digits replace it: '0' gives
    // about 0.7071 and '5' gives 5, whatever w was.
    switch (character) {
    case '*':
        *result = w * 2.0;
        return true;
    case '+':
        *result = w + 0.1;
        return true;
    case '-':
        *result = w - 0.1;
        return true;
    case '/':
        *result = w / 2.0;
        return true;
    case '0':
        *result = std::sqrt(2.0) / 2.0;
        return true;
    default:
        if (character >= '1' && character <= '9') {
            *result = character - '0';
            return true;
        }
        return false;
    }
}

} // namespace

void NudgePickedPoints(int key) {
    const TCPRefList& list = PickedPointList();
    const int code = key & 0xFF;
    if (list.count == 0 || code < kKeyLeft || code > kKeyDown) {
        return;
    }
    const TZeroPointState& zero = ZeroPointState();
    // With the snap on, an arrow key moves by one snap size, otherwise by 0.001.
    const double step = zero.snapSwitch != 0 ? zero.snapSize : kNudgeStep;
    const Point3D d = NudgeOffset(code, EffectiveViewKind(), step);
    BeginUndoableChange(kUndoNameList, kNudgeItem);
    for (int n = 1; n <= list.count; ++n) {
        const TCPRef& ref = list.entries.At(n);
        if (!PickedEntryExists(ref)) {
            continue;
        }
        TControlPoint& p = SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column);
        // The point gets its new coordinates first and ApplyControlPointMove is then told the
        // offset. Partners are list entries of their own and are moved in their turn, not from
        // here.
        p.x += d.x;
        p.y += d.y;
        p.z += d.z;
        ApplyControlPointMove(ref.surface, ref.row, ref.column, d.x, d.y, d.z);
    }
    DesignChanged(2);
    InvalidateView(kCurrentView);
}

// A weight at or below zero would make the rational evaluation divide by zero: a '-' that
// reaches it leaves that weight and beeps.
void ChangePickedWeights(int key) {
    const TCPRefList& list = PickedPointList();
    const int character = key;
    double unused = 0.0;
    // The weight 1.0 only serves to ask whether the character is a weight key; the result is
    // thrown away.
    if (list.count == 0 || !WeightOfKey(character, 1.0, &unused)) {
        return;
    }
    // One slot more than there are entries, because they count from 1. A slot left at 0 marks an
    // entry the second loop must not change.
    std::vector<double> weights(static_cast<std::size_t>(list.count) + 1, 0.0);
    bool refused = false;
    bool accepted = false;
    for (int n = 1; n <= list.count; ++n) {
        const TCPRef& ref = list.entries.At(n);
        if (!PickedEntryExists(ref)) {
            continue;
        }
        const double w = SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column).w;
        double& next = weights[static_cast<std::size_t>(n)];
        WeightOfKey(character, w, &next);
        // The new weights are worked out before any is written. Weights of 1.0 and 0.05 with '-'
        // give 0.9 and -0.05: a beep, the first one stored, the second left. If none is
        // acceptable, no undo entry is made.
        if (next > 0.0) {
            accepted = true;
        } else {
            refused = true;
        }
    }
    if (refused) {
        WarningBeep();
    }
    if (!accepted) {
        return;
    }
    BeginUndoableChange(kUndoNameList, kWeightItem);
    for (int n = 1; n <= list.count; ++n) {
        const TCPRef& ref = list.entries.At(n);
        const double w = weights[static_cast<std::size_t>(n)];
        if (PickedEntryExists(ref) && w > 0.0) {
            SurfaceNetPoint(*GetSurface(ref.surface), ref.row, ref.column).w = w;
            // Called only for points whose weight was written; refused ones keep their mesh.
            InvalidateMeshAroundPoint(ref.surface, ref.row, ref.column);
        }
    }
    DesignChanged(2);
    InvalidateView(kCurrentView);
}
