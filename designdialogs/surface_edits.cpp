/*
 * These routines change surfaces in place or add copies of them, keeping what refers to the net in
 * step. TransposeSurface rebuilds the net from a copy, then replays the same re-ordering as
 * elementary steps on bonds and stringer parameters, and starts the trimming afresh.
 * DuplicateSurfaces adds copies pass by pass and rewires their bonds within the pass. FlipSurface
 * mirrors net and mesh coordinates across a plane. Surfaces are named by 1-based index, and a bond
 * is recorded on both partners, so changing one side means updating the other.
 */
#include "designdialogs/surface_edits.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "foundation/alerts.h"
#include "foundation/string_list.h"
#include "foundation/text_list.h"
#include "foundation/utilities.h"
#include "framework/view_services.h"
#include "geometry/control_point.h"
#include "geometry/cp_ref_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "geometry/surface_moves.h"
#include "geometry/surface_transforms.h"
#include "geometry/surface_trim.h"
#include "views/picked_points.h"
#include "views/selection_sets.h"

namespace {

constexpr int kEditMessages = 131;
constexpr int kCopyNameItem = 9;         // "Copy of ^0"
constexpr int kNumberedCopyNameItem = 10; // "Copy of ^0 #^1"
constexpr int kEditTexts = 1793;
constexpr int kListFullMessage = 16; // ^0 the most surfaces, ^1 the copies not made

// One elementary re-ordering of a net, in the net as it stands.
enum class TNetStep { reverseOuter, reverseInner, swap };

// The edge an edge becomes.
int StepEdge(TNetStep step, int e) {
    // Reversing the outer index exchanges left and right and leaves top and bottom in place;
    // reversing the inner index does the opposite. The swap is read from a table indexed by edge
    // code, so e must be a plain code from 0 to 3 without the reversed mark.
    switch (step) {
    case TNetStep::reverseOuter:
        return e == edge_code::left ? edge_code::right : e == edge_code::right ? edge_code::left : e;
    case TNetStep::reverseInner:
        return e == edge_code::top ? edge_code::bottom : e == edge_code::bottom ? edge_code::top : e;
    case TNetStep::swap:
        break;
    }
    static constexpr int swapped[4] = {edge_code::right, edge_code::bottom, edge_code::top,
                                       edge_code::left};
    return swapped[e];
}

// Whether the step runs the edge the other way.
bool StepReverses(TNetStep step, int e) {
    // An edge is turned round when the reversed index runs along it, which is the case for the two
    // edges that StepEdge leaves in place. A swap turns none round.
    switch (step) {
    case TNetStep::reverseOuter:
        return e == edge_code::top || e == edge_code::bottom;
    case TNetStep::reverseInner:
        return e == edge_code::left || e == edge_code::right;
    case TNetStep::swap:
        break;
    }
    return false;
}

bool IsReversedCode(int code) {
    return code >= edge_code::reversed;
}
// Adds the mark to a plain edge code; a code that already carries it has to go through
// EdgeCodeBase first.
int EdgeWithMark(int edge, bool reversed) {
    return edge + (reversed ? edge_code::reversed : 0);
}

// Moves surface i's bond records to their new edges; a reversed edge toggles the mark on both
// records of its bond. A record naming no surface of the list, or no edge, updates nothing else.
void MapBonds(TSurface& s, int i, TNetStep step) {
    // The old records are copied because the loop writes to the new edge's slot, which may belong
    // to an edge not yet visited.
    TEdgeBond old[4];
    std::copy(std::begin(s.bonds), std::end(s.bonds), std::begin(old));
    for (int e = 0; e < 4; ++e) {
        TEdgeBond record = old[e];
        const int n = StepEdge(step, e);
        const int partnerEdge = EdgeCodeBase(record.partnerEdge);
        if (partnerEdge != edge_code::none && record.partner == i) {
            // A surface bonded to itself has both edges moved by the step. If both are turned
            // round, their relative direction is unchanged: reversing the outer index keeps the
            // mark for top against bottom but toggles it for top against left. The other record is
            // handled when the loop reaches its own edge.
            const bool flip = StepReverses(step, e) != StepReverses(step, partnerEdge);
            record.partnerEdge = EdgeWithMark(StepEdge(step, partnerEdge),
                                              IsReversedCode(record.partnerEdge) != flip);
        } else if (partnerEdge != edge_code::none && IsValidSurfaceIndex(record.partner) != 0) {
            const bool flip = StepReverses(step, e);
            record.partnerEdge = EdgeWithMark(partnerEdge, IsReversedCode(record.partnerEdge) != flip);
            // The partner's record must name the edge where this one now lies and carry the same
            // toggle, or the two sides of the bond would disagree.
            TEdgeBond& back = GetSurface(record.partner)->bonds[partnerEdge];
            back.partnerEdge = EdgeWithMark(n, IsReversedCode(back.partnerEdge) != flip);
        }
        s.bonds[n] = record;
    }
}

// The stringer parameters (x along the columns, y along the rows) follow the step.
void MapStringerParameters(TSurface& s, TNetStep step) {
    for (int k = 1; k <= s.stringerDefs.Count(); ++k) {
        TRowPairRecord& d = s.stringerDefs.At(k);
        // lastIndex counts from 0 and At from 1, so lastIndex = 3 means entries 1 to 4; the row's
        // real length caps this.
        const int last = std::min(d.lastIndex + 1, d.paramRow.Count());
        for (int m = 1; m <= last; ++m) {
            TControlPoint& p = d.paramRow.At(m);
            switch (step) {
            case TNetStep::reverseOuter:
                // Parameters run from 0 to 1, so a reversal maps 0.25 to 0.75.
                p.x = 1.0 - p.x;
                break;
            case TNetStep::reverseInner:
                p.y = 1.0 - p.y;
                break;
            case TNetStep::swap:
                std::swap(p.x, p.y);
                break;
            }
        }
    }
}

void SwapPickedPoints(int i) {
    TCPRefList& picked = PickedPointList();
    for (int k = 1; k <= picked.count && k <= picked.entries.Count(); ++k) {
        TCPRef& ref = picked.entries.At(k);
        if (ref.surface == i) {
            std::swap(ref.row, ref.column);
        }
    }
}

// Coordinate `axis` of a point.
template <class Point> auto& Coordinate(Point& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

} // namespace

int TransposeSurface(int i, bool reverseColumns, bool reverseRows, bool swapAxes) {
    TSurface* surface = GetSurface(i);
    if (surface == nullptr) {
        return 0;
    }
    TSurface& s = *surface;
    TControlRowArray old;
    TControlRowArrayAssign(old, s.net);
    // Differing counts mean that the copy failed; nothing has been changed yet, so the surface can
    // be left as it is.
    if (old.Count() != s.net.Count()) {
        return 0;
    }
    const int oldMaxRow = s.maxRow;
    const int oldMaxCol = s.maxCol;
    const int maxRow = swapAxes ? oldMaxCol : oldMaxRow;
    const int maxCol = swapAxes ? oldMaxRow : oldMaxCol;
    if (SetControlNetSize(s, maxRow, maxCol) == 0) {
        // A failed resize may leave the net partly changed, so the old size is set again before
        // the saved points are put back.
        SetControlNetSize(s, oldMaxRow, oldMaxCol);
        TControlRowArrayAssign(s.net, old);
        return 0;
    }
    for (int c = 0; c <= maxRow; ++c) {
        for (int r = 0; r <= maxCol; ++r) {
            // a and b are the new indices after reversal, and a swap exchanges them when reading
            // the old net. With old maxima 3 and 5, a swap and reverseColumns, new point (0, 0)
            // has a = 5 and b = 0 and comes from old point (0, 5).
            const int a = reverseColumns ? maxRow - c : c;
            const int b = reverseRows ? maxCol - r : r;
            const TControlPoint& from = swapAxes ? NetPoint(old, b, a) : NetPoint(old, a, b);
            TControlPoint& to = SurfaceNetPoint(s, c, r);
            // Resets the point before position and weight are copied, so its other fields take
            // their initial values rather than the old point's.
            InitControlPoint(to);
            to.x = from.x;
            to.y = from.y;
            to.z = from.z;
            to.w = from.w;
        }
    }
    // The same permutation as reversals in the old net followed by the swap; on a swap a
    // reversal of the new columns is one of the old rows and the other way round.
    std::vector<TNetStep> steps;
    if (swapAxes ? reverseRows : reverseColumns) {
        steps.push_back(TNetStep::reverseOuter);
    }
    if (swapAxes ? reverseColumns : reverseRows) {
        steps.push_back(TNetStep::reverseInner);
    }
    if (swapAxes) {
        steps.push_back(TNetStep::swap);
        std::swap(s.uOrder, s.vOrder);
        std::swap(s.uBasis, s.vBasis);
        SwapPickedPoints(i);
    }
    // The order matters: each step works on the edges and parameters as the previous step left
    // them, and the swap comes last because the reversals are expressed in the old net.
    for (TNetStep step : steps) {
        MapBonds(s, i, step);
        MapStringerParameters(s, step);
    }
    DeselectAllSelections();
    const int options = int(reverseColumns) + int(reverseRows) + int(swapAxes);
    // Each option turns the surface's orientation over, and two cancel out. A swap alone toggles
    // the normal, while a swap with one reversal is a rotation and leaves it.
    if (options % 2 == 1) {
        s.normalPositive = s.normalPositive == 0 ? 1 : 0;
    }
    // The old trimming is dropped, as it belonged to the former parameter directions; the new one
    // must be given its owner and a rebuild request.
    s.trim = std::make_unique<TSurfaceTrim>();
    SetTrimOwner(*s.trim, s.id);
    s.trim->rebuild = kTrimRebuildRequested;
    InvalidateSurfaceMesh(i);
    // A swap can leave fewer rows: with maxRow going from 5 to 3, a body plan row of 4 becomes 3.
    s.bodyPlanRow = std::min(s.bodyPlanRow, s.maxRow);
    InvalidateView(kCurrentView);
    auto& results = DesignServices().results;
    if (results->TableWindowOpen(TableWindow::controlPoints)) {
        results->BrowserInvalidate(TableWindow::controlPoints);
    }
    return 1;
}

void DuplicateSurfaces(const TextList& choices, std::int16_t n, double dx, double dy, double dz) {
    if (SurfaceCount() == 0 || n < 1) {
        return;
    }
    // Fixed before anything is added, so later passes copy the original surfaces and not the
    // copies of earlier passes.
    const int sources = std::min(choices.Count(), SurfaceCount());
    int notMade = 0;
    for (int k = 1; k <= n; ++k) {
        const int before = SurfaceCount();
        // Maps a source index to its copy in this pass, with 0 for not copied. It is renewed per
        // pass so that copies bond within their own set.
        std::vector<std::int16_t> copyOf(kMaxSurfaces + 1, 0);
        for (int i = 1; i <= sources; ++i) {
            if (choices.Item(i).value == 0) {
                continue;
            }
            if (AddSurface() == 0) {
                ++notMade;
                // A full list does not end the work; the remaining copies are still tried and
                // counted for one message at the end.
                continue;
            }
            // AddSurface leaves the new surface current, which is how its index is learned.
            const int copy = GetCurrentSurface();
            copyOf[i] = static_cast<std::int16_t>(copy);
            CopySurface(i, copy, 1);
            std::string name = GetIndString(kEditMessages, n > 1 ? kNumberedCopyNameItem : kCopyNameItem);
            ParamSubstitute(&name, GetSurface(i)->name, std::to_string(k), "", "");
            GetSurface(copy)->name = name;
            // The offset grows with the pass: for dx = 0.5 the third copy lies 1.5 from its
            // source. dz is upward, hence the minus.
            MoveSurface(copy, k * dx, k * dy, -k * dz);
        }
        // Done after the whole pass because a partner may be copied later than the surface bonded
        // to it. With bonded surfaces 1 and 2 copied to 3 and 4, copy 3 has its partner changed
        // from 2 to 4; had 2 not been ticked, the partner becomes 0 and the edge is free.
        for (int copy = before + 1; copy <= SurfaceCount(); ++copy) {
            for (TEdgeBond& bond : GetSurface(copy)->bonds) {
                const int partner = bond.partner;
                bond.partner = partner > 0 && partner <= kMaxSurfaces ? copyOf[partner] : 0;
            }
        }
    }
    if (notMade > 0) {
        std::string message = GetIndString(kEditTexts, kListFullMessage);
        ParamSubstitute(&message, std::to_string(kMaxSurfaces), std::to_string(notMade), "", "");
        ShowMessageBox(message, kAlertOk, kAlertExclamation);
    }
}

void FlipSurface(int i, int axis, double position) {
    TSurface* s = GetSurface(i);
    if (s == nullptr || axis < 0 || axis > 2) {
        return;
    }
    for (int a = 0; a <= s->maxRow && a < s->net.Count(); ++a) {
        TControlPointRow& row = NetRow(s->net, a);
        for (int b = 1; b <= row.Count(); ++b) {
            double& c = Coordinate(row.At(b), axis);
            // Mirrors about the plane: with position 1, a coordinate of 3 becomes -1, and a point
            // on the plane stays. Doing it twice restores the surface.
            c = 2.0 * position - c;
        }
    }
    for (int a = 1; a <= s->mesh.Count(); ++a) {
        CurvePointArray& row = s->mesh.At(a);
        for (int b = 1; b <= row.Count(); ++b) {
            float& c = Coordinate(row.At(b), axis);
            // The mesh holds floats, so the mirror is computed in double and narrowed once.
            c = static_cast<float>(2.0 * position - c);
        }
    }
    InvalidateSurface(i);
    DesignChanged(2);
    InvalidateView(kCurrentView);
}
