// Edge bonds and bond groups.
#include "geometry/bond_groups.h"

#include "foundation/foundation_services.h" // TickProgress
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

bool IsEdge(int e) {
    return e >= edge_code::top && e <= edge_code::bottom;
}

std::int32_t& Mark(int i) {
    return BondGroupMarks().At(i);
}

// The edge opposite e: top with bottom, left with right.
int OppositeEdge(int e) {
    return edge_code::bottom - e;
}

} // namespace

TBondGroupMarks& BondGroupMarks() {
    static TBondGroupMarks marks;
    return marks;
}

int BondFollowState(int i) {
    return i >= 1 && i <= BondGroupMarks().Count() ? BondGroupMarks().At(i) : 0;
}

void PropagateToBondedSurfaces(int s, int acrossTopBottom, int acrossLeftRight) {
    TSurface* surface = GetSurface(s);
    if (surface == nullptr) {
        return;
    }
    TBondGroupMarks& marks = BondGroupMarks();
    marks.SetSize(0, -1);
    if (marks.SetSize(SurfaceCount(), -1) == 0) {
        return;
    }
    const bool a = acrossTopBottom != 0;
    const bool b = acrossLeftRight != 0;
    if (a) {
        Mark(s) = 1;
    }
    if (b) {
        Mark(s) = Mark(s) == 1 ? 3 : 2;
    }
    for (int e = edge_code::top; e <= edge_code::bottom; ++e) {
        const TEdgeBond bond = surface->bonds[e];
        const bool sideways = e == edge_code::left || e == edge_code::right;
        if (bond.partner == 0 || (sideways ? !b : !a)) {
            continue;
        }
        MarkBondedSurface(bond.partner, bond.partnerEdge, a && b);
    }
    RepairBonds();
}

void MarkBondedSurface(int t, int k, int both) {
    TSurface* surface = GetSurface(t);
    if (surface == nullptr || t > BondGroupMarks().Count()) {
        return;
    }
    TickProgress();
    k = EdgeCodeBase(k);
    if (both != 0) {
        if (Mark(t) == 3) {
            return;
        }
        Mark(t) = 3;
        for (int e = edge_code::top; e <= edge_code::bottom; ++e) {
            const TEdgeBond bond = surface->bonds[e];
            if (e != k && bond.partner != 0) {
                MarkBondedSurface(bond.partner, bond.partnerEdge, 1);
            }
        }
        return;
    }
    if (!IsEdge(k)) {
        return;
    }
    std::int32_t& mark = Mark(t);
    const bool sideways = k == edge_code::left || k == edge_code::right;
    if (mark == 0) {
        mark = sideways ? 2 : 1;
    } else if (mark == (sideways ? 1 : 2)) {
        mark = 3;
    } else {
        return;
    }
    const TEdgeBond bond = surface->bonds[OppositeEdge(k)];
    if (bond.partner != 0) {
        MarkBondedSurface(bond.partner, bond.partnerEdge, 0);
    }
}

void BondSurfaceEdges(int a, int b, int ea, int eb, int reversed) {
    TSurface* sa = GetSurface(a);
    TSurface* sb = GetSurface(b);
    if (sa == nullptr || sb == nullptr || !IsEdge(ea) || !IsEdge(eb)) {
        return;
    }
    const int shift = reversed != 0 ? edge_code::reversed : 0;
    sa->bonds[ea].partner = static_cast<std::int16_t>(b);
    sa->bonds[ea].partnerEdge = eb + shift;
    sb->bonds[eb].partner = static_cast<std::int16_t>(a);
    sb->bonds[eb].partnerEdge = ea + shift;
    RepairBonds();
}
