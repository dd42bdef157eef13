/*
 * Gathers the edges of the visible surfaces into a hull and a structure list, and draws them with
 * the hull sections and the margin and sheer lines. CollectSurfaceEdges appends to a list, so
 * ClearSurfaceEdges comes first when a list is to be rebuilt, and UpdateStagedEdges must follow to
 * fill the staged twins. The drawing routines choose between design and staged curves through
 * DesignPosition and hand each curve to DrawCurveInView. They watch the progress state and stop
 * early when it reports an abort.
 */
#include "stability/hull_view_curves.h"

#include "design/design_state.h" // DisplaySwitches
#include "design/zero_point.h"   // BodyPlanSplitPosition
#include "design/view_tables.h" // view_kind
#include "drawing/graphics_port.h"
#include "foundation/alerts.h" // ShiftKeyDown, F12KeyDown
#include "foundation/check.h"
#include "framework/busy_state.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_edges.h"
#include "geometry/surface_list.h"
#include "render/element_pens.h"
#include "render/trim_chains.h" // AppendVisibleEdgeCurves
#include "render/view_point.h"  // DrawToViewPoint
#include "sections/hull_section_set.h"
#include "sections/stage_matrices.h"
#include "stability/analysis_state.h"
#include "tanks/stability_tables.h" // StabilityDrawing
#include "trimming/trim_operations.h"

namespace {

constexpr int kHullUse = 0;
constexpr int kStructureUse = 1;
constexpr int kEdgeOrder[4] = {edge_code::top, edge_code::right, edge_code::bottom,
                               edge_code::left};

int ShownStage() {
    return StageRunStateOf(AnalysisKind()).shownStage;
}

// Design curves while Shift is held or no stage is shown, else the stage twins.
bool DesignPosition() {
    return ShiftKeyDown() || ShownStage() == 0;
}

// Room for one curve more in both lists; the new count.
int GrowEdgeList(TSurfaceEdgeList& list, int count) {
    if (list.design.Count() < count && list.design.SetSize(count) == 0) {
        return list.count;
    }
    list.staged.SetSize(count);
    list.count = count;
    return count;
}

void DrawEdgeLayer(const IntRect& rect, int kind, const TViewScale& scale, TSurfaceEdgeList& list,
                   int element, bool design) {
    for (int k = 1; k <= list.count; ++k) {
        ProgressTick();
        // Only this layer ends here; DrawHydroEdges asks again before it starts the next one.
        if (ProgressAborted()) {
            return;
        }
        DrawCurveInView(rect, kind, scale, 1, design ? list.design.At(k) : list.staged.At(k),
                        element);
    }
}

} // namespace

TSurfaceEdgeList& HullEdges() {
    static TSurfaceEdgeList list;
    return list;
}

TSurfaceEdgeList& StructureEdges() {
    static TSurfaceEdgeList list;
    return list;
}

TSurfaceEdgeList& SurfaceEdgesOfUse(int use) {
    CORVALIND_CHECK(use == kHullUse || use == kStructureUse, "a surface use is 0 or 1");
    return use == kHullUse ? HullEdges() : StructureEdges();
}

void DrawCurveInView(const IntRect& /*rect*/, int kind, const TViewScale& scale, int mirror,
                     TCurve& curve, int element) {
    if (curve.count > 1) {
        SetElementPen(pen_mode::copy, element, 1, 0);
        // Read once per curve, so a key change midway cannot leave a curve half joined.
        const bool joinAll = F12KeyDown();
        for (int k = 1; k <= curve.count; ++k) {
            const TCurvePoint& p = CurvePointAt(curve, k);
            // The first point has no predecessor and is always a move. With the flag set on points
            // 2, 3 and 5 of five, the curve shows as 1-2-3 and 4-5.
            const bool line = k > 1 && (joinAll || HasCurvePointFlag(p, curve_flag::segment));
            DrawToViewPoint(p.x, p.y, p.z, kind, scale, line ? 1 : 0, mirror);
        }
    }
    if (TGraphicsPort* port = CurrentPort()) {
        port->ResetPen();
    }
}

int EdgeTakenFromSurface(int edge, int surface) {
    if (edge == edge_code::none) {
        return 1;
    }
    const TSurface* s = GetSurface(surface);
    // The codes top to bottom span 0 to 3, so this range test keeps the index into bonds valid.
    if (s == nullptr || edge < edge_code::top || edge > edge_code::bottom) {
        return 0;
    }
    // If surfaces 2 and 5 share an edge, surface 2 sees partner 5 and gives 0, while surface 5
    // sees partner 2 and gives 1. An edge without a bond has partner 0, below any surface number,
    // and is taken.
    return s->bonds[edge].partner < surface ? 1 : 0;
}

// Takes each surface of the use by one of two routes: its four edges copied one at a time, or,
// when it has trim loops and trimming is on, the visible pieces appended in one call.
void CollectSurfaceEdges(int use) {
    TSurfaceEdgeList& list = SurfaceEdgesOfUse(use);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface& s = *GetSurface(i);
        if (s.visible == 0 || s.use != use) {
            continue;
        }
        if (SurfaceTrimmingMode() == kTrimmingOff || s.trim == nullptr ||
            HasTrimLoops(*s.trim) == 0) {
            // Must come before s.edges is read by the copies below.
            UpdateSurfaceEdges(i);
            for (int edge : kEdgeOrder) {
                if (EdgeTakenFromSurface(edge, i) == 0) {
                    continue;
                }
                const int before = list.count;
                if (GrowEdgeList(list, before + 1) == before) {
                    return; // out of memory: the lists keep what they hold
                }
                CopyCurve(list.design.At(list.count), CurveAtPosition(s.edges, edge));
            }
        } else {
            // AppendVisibleEdgeCurves extends the design list and this local count; GrowEdgeList
            // then brings the twins and list.count up to it.
            int count = list.count;
            AppendVisibleEdgeCurves(*s.trim, list.design, &count);
            GrowEdgeList(list, count);
        }
    }
}

void ClearSurfaceEdges(int use) {
    TSurfaceEdgeList& list = SurfaceEdgesOfUse(use);
    list.design.SetSize(0, -1);
    list.staged.SetSize(0, -1);
    list.count = 0;
}

void UpdateStagedEdges() {
    const bool shown = ShownStage() != 0;
    for (TSurfaceEdgeList* list : {&HullEdges(), &StructureEdges()}) {
        // The twins get the length of the design list first, since the loop writes them by the
        // same index.
        list->staged.SetSize(list->count);
        for (int k = 1; k <= list->count; ++k) {
            if (shown) {
                // Relies on StageMatrices().stage already belonging to the shown stage.
                TransformCurveByStageMatrix(StageMatrices().stage, list->design.At(k),
                                            list->staged.At(k));
            } else {
                CopyCurve(list->staged.At(k), list->design.At(k));
            }
        }
    }
}

void DrawHydroEdges(const IntRect& rect, int kind) {
    const bool hull = StabilityDrawing().designEdges != 0;
    const bool structure = InternalEdges() != 0;
    if (!hull && !structure) {
        return;
    }
    if (TGraphicsPort* port = CurrentPort()) {
        port->ResetPen();
    }
    const TViewScale scale = ViewScale(rect, kind);
    // Decided once, so both layers appear in the same position even if Shift changes while they
    // are drawn.
    const bool design = DesignPosition();
    if (hull) {
        DrawEdgeLayer(rect, kind, scale, HullEdges(), element_kind::edges, design);
        if (ProgressAborted()) {
            return;
        }
    }
    if (structure) {
        DrawEdgeLayer(rect, kind, scale, StructureEdges(), element_kind::bondedEdges, design);
    }
}

void DrawHydroSections(const IntRect& rect, int kind) {
    ProgressTick();
    if (ProgressAborted()) {
        return;
    }
    const TViewScale scale = ViewScale(rect, kind);
    const bool design = DesignPosition();
    THullSectionSet& set = HullSectionSet();
    int mirror = 1;
    if (StabilityDrawing().hydroSections != 0) {
        const bool split = kind == view_kind::bodyPlan && DisplaySwitches().SplitDisplaySwitch != 0;
        for (int t = 1; t <= HullSectionCount(); ++t) {
            TCurve& section = set.sectionCurves.At(t);
            // An empty section has no first point to test and keeps the mirror value of the one
            // before it.
            if (section.count > 0) {
                // The side comes from the design section even when its staged curve is drawn, so
                // the stage's movement cannot shift a section to the other half.
                mirror = split && BodyPlanSplitPosition() > CurvePointAt(section, 1).x ? 0 : 1;
            }
            ProgressTick();
            if (ProgressAborted()) {
                return;
            }
            if (design) {
                DrawCurveInView(rect, kind, scale, mirror, section, element_kind::bracketSections);
            } else {
                // Section t and its immersed curve share the index t.
                DrawCurveInView(rect, kind, scale, mirror, set.stageImmersedCurves.At(t),
                                element_kind::immersedSections);
            }
        }
    }
    // The mirrored margin line and deck edge are separate entries in stageLines, so each half has
    // its own call.
    if (StabilityDrawing().marginLine != 0) {
        DrawCurveInView(rect, kind, scale, 1, set.stageLines[section_line::marginLine],
                        element_kind::marginLine);
        DrawCurveInView(rect, kind, scale, 1, set.stageLines[section_line::marginLineMirror],
                        element_kind::marginLine);
        DrawCurveInView(rect, kind, scale, 1, set.stageLines[section_line::deckEdge],
                        element_kind::sheerLine);
        DrawCurveInView(rect, kind, scale, 1, set.stageLines[section_line::deckEdgeMirror],
                        element_kind::sheerLine);
    }
}

std::int32_t& InternalEdges() {
    static std::int32_t on = 0;
    return on;
}
