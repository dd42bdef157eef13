// The design-drawing entry, the orthographic pass and the contour families of a surface.
#include "render/design_drawing.h"

#include "design/design_grid.h"
#include "design/design_state.h"
#include "framework/busy_state.h"
#include "framework/window_list.h" // CurrentViewNumber
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "render/curve_drawing.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "render/render_services.h"
#include "render/view_point.h"
#include "trimming/trim_operations.h" // SurfaceTrimmingMode
#include "trimming/trim_rebuild.h"
#include "views/view_tool_state.h"

namespace {

constexpr int kTrimSwitchOff = 1;
constexpr int kBusyDrawing = 1;
constexpr int kTrimTool = 13;

namespace family_element {
constexpr int sections = 6;
constexpr int buttocks = 7;
constexpr int waterlines = 8;
constexpr int diagonals = 9;
constexpr int datumWaterline = 13;
} // namespace family_element

int trimEditSurface = 0;

bool Aborted() {
    return ProgressAborted();
}

// Curves first..last of a family counted from 1, or from 0 (fromZero) as the waterlines,
// the parametric lines and the edges are.
void ClearMarks(CurveArray& curves, int first, int last, bool fromZero = false) {
    for (int k = first; k <= last; ++k) {
        (fromZero ? CurveAtPosition(curves, k) : curves.At(k)).viewStamp = 0;
    }
}

void DrawBothPasses(const IntRect& rect, int kind, const TViewScale& scale, int mode,
                    int element, TCurve& curve, int (*drawn)(int, int, int, int), int line,
                    int surface) {
    for (int pass = 0; pass <= 1; ++pass) {
        if (drawn(line, surface, kind, pass) != 0) {
            SetElementPen(mode, element, 1, 0);
            DrawCurveInView(rect, kind, scale, pass, curve, 1, 0, 0);
        }
    }
}

// The surface kernel's flag of a family: the OR of its cuts' statuses at this drawing.
struct TFamilyStatus {
    int flag = 0;
    void Note(int status) {
        if (status != 0) {
            flag = 1;
        }
    }
};

} // namespace

int TrimEditSurface() {
    return trimEditSurface;
}

void ClearContourViewMarks() {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        TSurface& s = *GetSurface(i);
        ClearMarks(s.sections, 1, kSectionCurves);
        ClearMarks(s.buttocks, 1, kButtockCurves);
        ClearMarks(s.waterlines, 1, kWaterlineCurves - 1, true);
        ClearMarks(s.diagonals, 1, kDiagonalCurves);
        ClearMarks(s.diagonalsUnfolded, 1, kDiagonalCurves);
        ClearMarks(s.intersections, 1, s.intersectionCount);
        ClearMarks(s.inclinedSections, 1, kInclinedCurves);
        ClearMarks(s.vLines, 0, SurfaceMeshResolution(), true);
        ClearMarks(s.uLines, 0, SurfaceMeshResolution(), true);
        ClearMarks(s.stringers, 1, 256);
        ClearMarks(s.edges, 0, 3, true);
        ClearMarks(s.featureLines, 1, 32);
    }
}

void DrawTrimRegionOverlay() {
    const int s = trimEditSurface;
    if (s < 1 || s > SurfaceCount()) {
        return;
    }
}

void ToggleTrimRegionAtPoint(int /*x*/, int /*y*/) {
    const int s = trimEditSurface;
    if (s < 1 || s > SurfaceCount()) {
        return;
    }
}

void DrawSurfaceSections(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale) {
    if (SectionsShownFor(surface, kind) == 0) {
        return;
    }
    TSurface& s = *GetSurface(surface);
    TFamilyStatus status;
    for (int i = 1; i <= StationCount(); ++i) {
        if (Aborted()) {
            return;
        }
        TCurve& curve = s.sections.At(i);
        if (s.sectionsDirty != 0 && SectionShownFor(i, surface, kind) != 0) {
            status.Note(CutSurfaceAtSection(surface, StationPosition(i), curve));
        }
        if (curve.count == 0) {
            continue;
        }
        DrawBothPasses(rect, kind, scale, mode, family_element::sections, curve, IsSectionDrawn, i,
                       surface);
    }
    s.sectionsDirty = status.flag;
}

void DrawSurfaceButtocks(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale) {
    if (ButtocksShownFor(surface, kind) == 0) {
        return;
    }
    TSurface& s = *GetSurface(surface);
    TFamilyStatus status;
    for (int i = 1; i <= ButtockCount(); ++i) {
        if (Aborted()) {
            return;
        }
        TCurve& curve = s.buttocks.At(i);
        if (s.buttocksDirty != 0) {
            status.Note(CutSurfaceAtButtock(surface, ButtockPosition(i), curve));
        }
        DrawBothPasses(rect, kind, scale, mode, family_element::buttocks, curve, IsButtockDrawn, i,
                       surface);
    }
    s.buttocksDirty = status.flag;
}

void DrawSurfaceWaterlines(const IntRect& rect, int kind, int surface, int mode,
                           const TViewScale& scale) {
    if (WaterlinesShownFor(surface, kind) == 0) {
        return;
    }
    TSurface& s = *GetSurface(surface);
    TFamilyStatus status;
    for (int i = 0; i <= WaterlineCount(); ++i) {
        if (Aborted()) {
            return;
        }
        const int element = i == 0 ? family_element::datumWaterline : family_element::waterlines;
        SetElementPen(mode, element, 1, 0);
        TCurve& curve = CurveAtPosition(s.waterlines, i);
        if (s.waterlinesDirty != 0 && WaterlineShownFor(i, surface, kind) != 0) {
            const double z = i == 0 ? DWLHeight() : WaterlinePosition(i);
            status.Note(CutSurfaceAtWaterline(surface, z, curve));
        }
        for (int pass = 0; pass <= 1; ++pass) {
            if (IsWaterlineDrawn(i, surface, kind, pass) != 0) {
                DrawCurveInView(rect, kind, scale, pass, curve, 1, 0, 0);
            }
        }
    }
    s.waterlinesDirty = status.flag;
}

void DrawSurfaceDiagonals(const IntRect& rect, int kind, int surface, int mode,
                          const TViewScale& scale) {
    if (DiagonalsShownFor(surface, kind) == 0) {
        return;
    }
    TSurface& s = *GetSurface(surface);
    TFamilyStatus status;
    SetElementPen(mode, family_element::diagonals, 1, 0);
    for (int i = 1; i <= DiagonalCount(); ++i) {
        if (Aborted()) {
            return;
        }
        TCurve& curve = s.diagonals.At(i);
        TCurve& unfolded = s.diagonalsUnfolded.At(i);
        if (s.diagonalsDirty != 0) {
            status.Note(CutSurfaceAtDiagonal(surface, DiagonalPosition(i), DiagonalAngle(i),
                                             curve, unfolded));
        }
        TCurve& drawn = kind == 4 ? unfolded : curve;
        for (int pass = 0; pass <= 1; ++pass) {
            if (IsDiagonalDrawn(i, surface, kind, pass) != 0) {
                DrawCurveInView(rect, kind, scale, pass, drawn, 1, 0, 0);
            }
        }
    }
    s.diagonalsDirty = status.flag;
}

namespace {

using TSurfaceDrawer = void (*)(const IntRect&, int, int, int, const TViewScale&);

void DrawFamily(TSurfaceDrawer drawer, const IntRect& rect, int kind, int mode,
                const TViewScale& scale) {
    if (Aborted()) {
        return;
    }
    for (int i = 1; i <= SurfaceCount(); ++i) {
        drawer(rect, kind, i, mode, scale);
    }
}

} // namespace

void DrawAllSections(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    DrawFamily(DrawSurfaceSections, rect, kind, mode, scale);
}
void DrawAllButtocks(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    DrawFamily(DrawSurfaceButtocks, rect, kind, mode, scale);
}
void DrawAllWaterlines(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    DrawFamily(DrawSurfaceWaterlines, rect, kind, mode, scale);
}
void DrawAllDiagonals(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    DrawFamily(DrawSurfaceDiagonals, rect, kind, mode, scale);
}

void DrawOrthographicView(const IntRect& rect, int kind) {
    const TViewScale scale = ViewScale(rect, kind);
    switch (kind) {
    case 2:
        DrawAllSections(rect, kind, 0, scale);
        break;
    case 3:
        DrawAllButtocks(rect, kind, 0, scale);
        DrawAllDiagonals(rect, kind, 0, scale);
        break;
    case 4:
        DrawAllWaterlines(rect, kind, 0, scale);
        DrawAllDiagonals(rect, kind, 0, scale);
        break;
    default:
        break;
    }
}

int DrawDesignView(const IntRect& rect, int kind) {
    SetExportDrawingFlag(IsGeometryExportDrawing());
    if (DesignLoaded() == 0) {
        SetExportDrawingFlag(0);
        return 1;
    }
    BeginBusy(kBusyDrawing);
    if (SurfaceTrimmingMode() != kTrimSwitchOff) {
        for (int i = 1; i <= SurfaceCount(); ++i) {
            TSurface& s = *GetSurface(i);
            if (s.trim != nullptr) {
                UpdateSurfaceTrim(*s.trim, kTrimCallerDrawing);
            }
        }
    }
    if (RenderServices().printing->WorldDrawingActive() == 0 && ExportDrawingFlag() == 0) {
        EnableClickAbort();
    }
    const bool current = CurrentViewNumber() == kind;
    if (current) {
        ClearContourViewMarks();
    }
    if (kind >= 2 && kind <= 4) {
        DrawOrthographicView(rect, kind);
    }
    if (current && GetViewTool() == kTrimTool) {
        DrawTrimRegionOverlay();
    }
    const int result = ProgressAborted() ? 0 : 1;
    EndBusy();
    SetExportDrawingFlag(0);
    return result;
}
