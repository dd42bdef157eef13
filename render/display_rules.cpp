// The surface display rules.
#include "render/display_rules.h"

#include "design/design_grid.h" // GetCurrentStation
#include "design/design_state.h"
#include "design/view_tables.h" // view_kind
#include "design/zero_point.h" // BodyPlanSplitPosition
#include "foundation/check.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

const TDisplaySwitches& Show() {
    return DisplaySwitches();
}

// The check runs before the list is read, so surface number 0, which elsewhere means no neighbour,
// must be ruled out by the caller first.
const TSurface& Surface(int surface) {
    CORVALIND_CHECK(IsValidSurfaceIndex(surface) == 1, "a surface number is 1..the count");
    return *GetSurface(surface);
}

bool Visible(int surface) {
    return Surface(surface).visible != 0;
}

bool Symmetrical(int surface) {
    return Surface(surface).symmetrical != 0;
}

int Flag(bool on) {
    return on ? 1 : 0;
}

// Drawn in both passes of a whole, symmetrical display; otherwise in pass 1 only.
int BothPassesUnlessHalf(int surface, int kind, int pass) {
    // The profile is left out because a reflection in the centre plane falls on the same lines
    // when seen from the side.
    if (Show().SplitDisplaySwitch == 0 && kind != view_kind::profile && Symmetrical(surface)) {
        return 1;
    }
    return Flag(pass == 1);
}

} // namespace

int IsSurfaceShownInMode(int kind, int surface) {
    return Flag(kind == view_kind::bodyPlan && Surface(surface).splitDisplay != 0 &&
                Show().SplitDisplaySwitch != 0);
}

int IsSurfaceShown(int surface, int kind, int pass) {
    // Pass 1 is answered before the surface is looked up, so neither its visibility nor its number
    // is tested here.
    if (pass == 1) {
        return 1;
    }
    if (kind == view_kind::profile ||
        (kind == view_kind::plan && Show().ShowWaterlines != 0 && Show().ShowDiagonals != 0)) {
        return 0;
    }
    // With the split switch on, symmetry is not asked: pass 0 then shows a surface only in the
    // body plan and only if its own splitDisplay is set.
    if (Show().SplitDisplaySwitch != 0) {
        return IsSurfaceShownInMode(kind, surface);
    }
    return Flag(Symmetrical(surface));
}

int SectionsShownFor(int surface, int kind) {
    return Flag(Show().ShowContours != 0 && Visible(surface) &&
                (Show().ShowSections != 0 || Show().ShowCurrentSection != 0) &&
                (kind == view_kind::perspective || kind == view_kind::bodyPlan));
}

int SectionShownFor(int station, int surface, int kind) {
    return Flag(SectionsShownFor(surface, kind) != 0 &&
                (Show().ShowSections != 0 ||
                 (Show().ShowCurrentSection != 0 && station == GetCurrentStation())));
}

int IsSectionDrawn(int station, int surface, int kind, int pass) {
    if (SectionShownFor(station, surface, kind) == 0) {
        return 0;
    }
    if (kind == view_kind::perspective) {
        return IsSurfaceShown(surface, view_kind::perspective, pass);
    }
    if (kind != view_kind::bodyPlan) {
        return 0;
    }
    // The count test must come before point 1 is read below, as an empty section has no first
    // point.
    const TCurve& section = Surface(surface).sections.At(station);
    if (IsSurfaceShown(surface, view_kind::bodyPlan, pass) == 0 || section.count < 1) {
        return 0;
    }
    if (IsSurfaceShownInMode(view_kind::bodyPlan, surface) == 0) {
        return 1;
    }
    // The first point alone decides the side, so a section is never cut at the split. With the
    // split at 2.0, a section starting at x 5.0 is drawn in pass 1 only, one at -1.0 in pass 0
    // only, and one at exactly 2.0 in both.
    const double x = static_cast<double>(CurvePointAt(section, 1).x);
    const double split = BodyPlanSplitPosition();
    return Flag(pass == 1 ? x >= split : x <= split);
}

int ButtocksShownFor(int surface, int kind) {
    return Flag(Show().ShowContours != 0 && Show().ShowButtocks != 0 &&
                (kind == view_kind::profile || kind == view_kind::perspective) && Visible(surface));
}

int IsButtockDrawn(int /*j*/, int surface, int kind, int pass) {
    if (ButtocksShownFor(surface, kind) == 0) {
        return 0;
    }
    return BothPassesUnlessHalf(surface, kind, pass);
}

int WaterlinesShownFor(int surface, int kind) {
    // Passes if either switch is on, so a caller with a particular waterline still needs
    // WaterlineShownFor. Unlike sections and buttocks, the contours switch is not consulted.
    return Flag((Show().ShowWaterlines != 0 || Show().ShowDatumWaterline != 0) &&
                Visible(surface) && (kind == view_kind::perspective || kind == view_kind::plan));
}

int WaterlineShownFor(int j, int surface, int kind) {
    // waterline 0 follows its own switch alone, the others the waterlines switch
    const std::int32_t on = j == 0 ? Show().ShowDatumWaterline : Show().ShowWaterlines;
    return Flag(WaterlinesShownFor(surface, kind) != 0 && on != 0);
}

int IsWaterlineDrawn(int j, int surface, int kind, int pass) {
    if (WaterlineShownFor(j, surface, kind) == 0) {
        return 0;
    }
    // In a plan that also shows diagonals, waterlines keep to pass 1, which leaves the other half
    // to IsDiagonalDrawn.
    if (Show().SplitDisplaySwitch != 0 || (kind == view_kind::plan && Show().ShowDiagonals != 0) ||
        !Symmetrical(surface)) {
        return Flag(pass == 1);
    }
    return 1;
}

int DiagonalsShownFor(int surface, int kind) {
    return Flag(
        Show().ShowDiagonals != 0 && Visible(surface) &&
        (kind == view_kind::perspective || kind == view_kind::plan || kind == view_kind::profile));
}

int IsDiagonalDrawn(int /*j*/, int surface, int kind, int pass) {
    if (DiagonalsShownFor(surface, kind) == 0) {
        return 0;
    }
    // Tested before the sharing of the plan below: an unsymmetrical surface has no reflected half,
    // so its diagonals stay in pass 1 even when waterlines are on.
    if (Show().SplitDisplaySwitch != 0 || kind == view_kind::profile || !Symmetrical(surface)) {
        return Flag(pass == 1);
    }
    // The counterpart of the plan case in IsWaterlineDrawn. It follows the waterlines switch only,
    // so with just the datum waterline on, diagonals take both passes.
    if (kind == view_kind::plan && Show().ShowWaterlines != 0) {
        return Flag(pass == 0);
    }
    return 1;
}

int PlaneSectionsShownFor(int surface, int /*kind*/) {
    return Flag(Show().ShowInclinedSections != 0 && Visible(surface));
}

int IsPlaneSectionDrawn(int /*j*/, int surface, int kind, int pass) {
    if (PlaneSectionsShownFor(surface, kind) == 0) {
        return 0;
    }
    return BothPassesUnlessHalf(surface, kind, pass);
}

int SkipSharedEdge(int surface, int neighbour, int edgeTest) {
    if (Show().ShowEdges == 0) {
        return 1;
    }
    // A hidden neighbour cannot draw the shared edge, so this surface draws it whatever the
    // numbering. The test for 0 must stay first, since Visible accepts only valid surface numbers.
    if (neighbour > 0 && Visible(neighbour)) {
        if (edgeTest != 0 && Show().ShowBondedEdges == 0 && Show().ShowParametrics == 0) {
            return 1;
        }
        // With surfaces 2 and 5 bonded and both visible, 5 skips the edge (2 < 5) and 2 draws it.
        // For the control net, 5 skips only while surface 2 has lockState 0.
        return Flag(neighbour < surface && (edgeTest != 0 || Surface(neighbour).lockState == 0));
    }
    return 0;
}

int IsEdgeDrawn(int edge, int surface, int kind, int pass) {
    if (IsSurfaceShown(surface, kind, pass) == 0) {
        return 0;
    }
    // Answered before bonds is indexed, where 4 is out of range, and without regard to the edges
    // switch.
    if (edge == 4) {
        return 1;
    }
    CORVALIND_CHECK(edge >= 0 && edge <= 3, "an edge is 0..3, or 4");
    return Flag(SkipSharedEdge(surface, Surface(surface).bonds[edge].partner, 1) == 0);
}

int AreStringersDrawn(int /*j*/, int surface, int kind, int pass) {
    return Flag(Show().ShowSurfaceCurves != 0 && IsSurfaceShown(surface, kind, pass) != 0);
}

int IsViewKindPassive(int /*kind*/) {
    return 0;
}
