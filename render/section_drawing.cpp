// Station hull sections and grid-plane sections.
#include "render/section_drawing.h"

#include <cstdint>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/view_tables.h" // MirrorTransverse
#include "design/zero_point.h"  // BodyPlanSplitPosition
#include "framework/busy_state.h"
#include "geometry/curve.h"
#include "geometry/curve_ops.h" // OffsetCurve
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "render/curve_drawing.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "sections/hull_section_cut.h"
#include "sections/section_clipping.h"

namespace {

// Draws two families of sections through the hull. The path for stations checks that some surface
// shows the section, cuts the whole hull at that station's position, clips the result to one side
// when the view asks for it and draws it from a local curve, so it is cut again on every drawing.
// The plane sections instead live in the surface and are recut only while its dirty flag is set.
// Both set the export layer before drawing, and both poll for an abort between curves.
constexpr int kOffsetForced = 1; // the plating offset of the points that carry one

// The plating side of the body-plan drawing: inside plating, closed hull-shell pieces.
TSectionCutSettings BodyPlanCut() {
    TSectionCutSettings settings;
    settings.kind = 3;
    settings.hullMode = 1;
    settings.inside = 1;
    settings.closed = 1;
    return settings;
}

// Keeps the half of a full section that the body plan shows on the station's side of the
// split: forward stations on the right, aft ones on the left.
void KeepSplitHalf(TCurve& section, double x) {
    // A station lying exactly on the split position counts as forward.
    const bool forward = x >= BodyPlanSplitPosition();
    // Pass 1 draws +y to the right unless the transverse views are mirrored.
    const bool positiveRight = ViewTables().MirrorTransverse == 0;
    TSectionLimits limits;
    // The two flags are compared, not combined: an aft station in mirrored views (false, false)
    // takes the same limit as a forward one in unmirrored views (true, true).
    if (forward == positiveRight) {
        limits.useYLow = true;
    } else {
        limits.useYHigh = true;
    }
    ClipCurveToLimits(section, limits);
}

Point3D PointOf(const TCurvePoint& p) {
    return Point3D{p.x, p.y, p.z};
}

} // namespace

void DrawStationSections(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    if (ProgressAborted() || DisplaySwitches().ShowStationSections == 0) {
        return;
    }
    for (int i = 1; i <= StationCount(); ++i) {
        DrawStationSection(rect, kind, i, mode, scale);
    }
}

int StationSectionShown(int station, int kind) {
    for (int j = 1; j <= SurfaceCount(); ++j) {
        if (SectionShownFor(station, j, kind) != 0) {
            return 1;
        }
    }
    return 0;
}

void DrawStationSection(const IntRect& rect, int kind, int station, int mode,
                        const TViewScale& scale) {
    if (StationSectionShown(station, kind) == 0 || ProgressAborted()) {
        return;
    }
    RenderServices().exchange->SetExportLayerName(GetStationName(station));
    const double x = StationPosition(station);
    TCurve section;
    std::int32_t status = 1;
    CutHullSection(section, x, BodyPlanCut(), &status);
    OffsetCurve(0.0, section, 1, 1, kOffsetForced);
    if (IsSurfaceShownInMode(kind, 1) != 0) {
        KeepSplitHalf(section, x);
    }
    // Tested after the clipping, so a section with nothing left on its side of the split is
    // skipped too.
    if (section.count == 0) {
        return;
    }
    SetElementPen(mode, element_kind::frames, 1, 0);
    DrawCurveInView(rect, kind, scale, 1, section, 1, 0, 0);
}

void DrawSurfacePlaneSections(const IntRect& rect, int kind, int surface, int mode,
                              const TViewScale& scale) {
    if (PlaneSectionsShownFor(surface, kind) == 0) {
        return;
    }
    SetElementPen(mode, element_kind::inclinedSections, 1, 0);
    TSurface& s = *GetSurface(surface);
    const int split = IsSurfaceShownInMode(kind, surface);
    // Planes numbered above kInclinedCurves are neither cut nor drawn.
    for (int k = 1; k <= PlaneCount() && k <= kInclinedCurves; ++k) {
        if (ProgressAborted()) {
            return;
        }
        RenderServices().exchange->SetExportLayerName(GetPlaneName(k));
        TCurve& curve = s.inclinedDirty != 0 ? SurfaceCurveSlot(s.inclinedSections, k)
                                             : s.inclinedSections.At(k);
        if (s.inclinedDirty != 0) {
            TCurvePoint p1, p2, p3;
            GetPlanePoints(k, &p1, &p2, &p3);
            CutSurfaceByPlane(surface, PointOf(p1), PointOf(p2), PointOf(p3), curve);
        }
        // Both passes draw the one curve cut above, so the cut must come before this loop.
        for (int pass = 0; pass <= 1; ++pass) {
            if (IsPlaneSectionDrawn(k, surface, kind, pass) != 0) {
                DrawCurveInView(rect, kind, scale, pass, curve, 1, split, 0);
            }
        }
    }
    // Reached only when every plane up to the limit was handled. A surface whose plane sections
    // are not shown returns earlier and keeps its flag, which postpones the cutting until they
    // are.
    s.inclinedDirty = 0;
}
