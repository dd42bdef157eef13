// The design-drawing entry, the orthographic pass and the contour families of a surface.
#include "render/design_drawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "design/design_grid.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/offsets_rows.h" // DiscardOffsets
#include "design/view_mapping.h" // MiddleViewOrigin
#include "design/view_tables.h"
#include "design/zero_point.h" // DesignSize, ViewCentre
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/number_text.h" // RoundToNearest
#include "foundation/units_module.h" // GetCursorForKind
#include "framework/busy_state.h"
#include "framework/view_services.h" // GetViewWindow
#include "framework/window_list.h"   // CurrentViewNumber
#include "framework/window_record.h"
#include "geometry/curve.h"
#include "geometry/surface.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_evaluation.h" // GetSurfacePoint
#include "geometry/surface_list.h"
#include "render/control_nets.h"
#include "render/curve_drawing.h"
#include "render/display_rules.h"
#include "render/element_pens.h"
#include "render/grid_drawing.h"
#include "render/label_layout.h"
#include "render/orientation_indicator.h"
#include "render/reference_marks.h"
#include "render/render_services.h"
#include "render/render_fill.h"
#include "render/renderer.h"
#include "render/section_drawing.h"
#include "render/surface_lines.h"
#include "render/trim_drawing.h"
#include "render/view_point.h"
#include "trimming/surface_intersection.h" // UpdateIntersections
#include "trimming/trim_operations.h"      // SurfaceTrimmingMode
#include "trimming/trim_rebuild.h"
#include "views/view_tool_state.h"

namespace {

constexpr int kTrimSwitchOff = 1;
constexpr int kBusyDrawing = 1;

// Surface numbers run from 1 and 0 names none. The setter stores whatever it is given, so the
// range test sits in EditedTrim, which is where a number left over from a shorter surface list is
// caught.
int trimEditSurface = 0;
int contoursChanged = 0;
// Holds a meaningful value just while DrawDesignView runs: set there from the current port and put
// back to 0 at its end, so DesignViewPrinting answers 0 between drawings.
int drawingOnPrinter = 0;

bool Aborted() {
    return ProgressAborted();
}

// Curves first..last of a family counted from 1, or from 0 (fromZero) as the waterlines,
// the parametric lines and the edges are.
void ClearMarks(CurveArray& curves, int first, int last, bool fromZero = false) {
    // Both bounds are included, and a last below first clears nothing, as for a surface whose
    // intersectionCount is 0.
    for (int k = first; k <= last; ++k) {
        (fromZero ? CurveAtPosition(curves, k) : curves.At(k)).viewStamp = 0;
    }
}

void SetLayer(const std::string& name) {
    RenderServices().exchange->SetExportLayerName(name);
}

// The layer is named after the grid line before each drawn pass.
void DrawBothPasses(const IntRect& rect, int kind, const TViewScale& scale, int mode, int element,
                    TCurve& curve, int (*drawn)(int, int, int, int), int line, int surface,
                    const std::string& layer) {
    // Pass 0 is the modelled side and pass 1 its mirror image in y, the convention FitPerspective
    // follows too. Layer and pen are set inside the test, so a line shown on neither side leaves
    // both as they were.
    for (int pass = 0; pass <= 1; ++pass) {
        if (drawn(line, surface, kind, pass) != 0) {
            SetLayer(layer);
            SetElementPen(mode, element, 1, 0);
            DrawCurveInView(rect, kind, scale, pass, curve, 1, 0, 0);
        }
    }
}

// The surface kernel's flag of a family: the OR of its cuts' statuses at this drawing.
struct TFamilyStatus {
    // Starts at 0 for each surface's drawing. One nonzero cut status is enough to leave the family
    // dirty, so it is cut again at the next drawing; if all of them are 0 the family is taken as
    // up to date.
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

void SetTrimEditSurface(int surface) {
    trimEditSurface = surface;
}

int ContoursChangedFlag() {
    return contoursChanged;
}

void SetContoursChangedFlag() {
    contoursChanged = 1;
}

int DesignViewPrinting() {
    return drawingOnPrinter;
}

// Resets the view stamp of the stored curves, mostly over a family's whole capacity rather than
// the number of lines in use. DrawDesignView calls it before drawing the current view; drawing
// another view leaves the stamps alone.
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

namespace {

// The trimming of TrimEditSurface, or none while it names no trimmed surface of the list.
TSurfaceTrim* EditedTrim() {
    // Gives a null pointer both for a number outside the list and for a surface without trimming,
    // so callers need a single test. The surface keeps ownership of the trimming; the pointer is
    // for use within the call.
    const int s = trimEditSurface;
    if (s < 1 || s > SurfaceCount()) {
        return nullptr;
    }
    return GetSurface(s)->trim.get();
}

} // namespace

void DrawTrimRegionOverlay() {
    TSurfaceTrim* trim = EditedTrim();
    const TWindowRecord* window = GetViewWindow(static_cast<std::int16_t>(CurrentViewNumber()));
    if (trim == nullptr || window == nullptr) {
        return;
    }
    // The guard lives to the end of the function, so both calls below run under the view window's
    // port.
    const TPortGuard guard(window->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    ToggleRegionAt(*trim, -1, -1);
    DrawTrimOverlay(*trim);
}

void ToggleTrimRegionAtPoint(int x, int y) {
    TSurfaceTrim* trim = EditedTrim();
    if (trim == nullptr) {
        return;
    }
    ToggleRegionAt(*trim, x, y);
    // What was derived from the untrimmed or differently trimmed surface no longer holds, so the
    // design is marked changed, the offsets dropped and the sectional areas marked stale. This
    // happens after each call that finds a trimming, since ToggleRegionAt's outcome is not looked
    // at here.
    DesignChanged(1);
    DiscardOffsets();
    ZeroPointState().SectionalAreaStale = 1;
}

// Sections are cut lazily: a drawing that finds the family dirty cuts the curves it needs and then
// draws them, while later drawings reuse the stored curves. The buttocks, waterlines and diagonals
// below follow the same scheme with small differences.
void DrawSurfaceSections(const IntRect& rect, int kind, int surface, int mode,
                         const TViewScale& scale) {
    if (SectionsShownFor(surface, kind) == 0) {
        return;
    }
    TSurface& s = *GetSurface(surface);
    TFamilyStatus status;
    for (int i = 1; i <= StationCount(); ++i) {
        if (Aborted()) {
            // Leaving here skips the store to sectionsDirty at the end, so an aborted drawing
            // keeps the family dirty and the next one starts the cuts afresh.
            return;
        }
        // Two conditions must hold for a cut: the stored curves are out of date and this station
        // is shown. In the other cases the curve is read as it stands, without asking for a slot
        // to fill.
        const bool cut = s.sectionsDirty != 0 && SectionShownFor(i, surface, kind) != 0;
        TCurve& curve = cut ? SurfaceCurveSlot(s.sections, i) : s.sections.At(i);
        if (cut) {
            status.Note(CutSurfaceAtSection(surface, StationPosition(i), curve));
        }
        // A station plane that misses the surface leaves a curve without points, and then neither
        // the layer nor the pen is touched.
        if (curve.count == 0) {
            continue;
        }
        DrawBothPasses(rect, kind, scale, mode, element_kind::sections, curve, IsSectionDrawn, i,
                       surface, GetStationName(i));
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
        // Unlike the sections, there is no test here whether the single buttock is shown: while
        // the family is dirty, each one up to ButtockCount is cut, and IsButtockDrawn decides
        // later about drawing it.
        TCurve& curve = s.buttocksDirty != 0 ? SurfaceCurveSlot(s.buttocks, i) : s.buttocks.At(i);
        if (s.buttocksDirty != 0) {
            status.Note(CutSurfaceAtButtock(surface, ButtockPosition(i), curve));
        }
        DrawBothPasses(rect, kind, scale, mode, element_kind::buttocks, curve, IsButtockDrawn, i,
                       surface, GetButtockName(i));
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
    // Counts from 0 because position 0 holds the datum waterline. It is cut at DWLHeight instead
    // of a grid position and has a pen element of its own, which is why the pen is set per line.
    for (int i = 0; i <= WaterlineCount(); ++i) {
        if (Aborted()) {
            return;
        }
        SetLayer(GetWaterlineName(i));
        const int element = i == 0 ? element_kind::datumWaterline : element_kind::waterlines;
        SetElementPen(mode, element, 1, 0);
        const bool cut = s.waterlinesDirty != 0 && WaterlineShownFor(i, surface, kind) != 0;
        TCurve& curve =
            cut ? SurfaceCurveSlotAtPosition(s.waterlines, i) : CurveAtPosition(s.waterlines, i);
        if (cut) {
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
    // One pen serves the whole family, so it is set once before the loop; just the layer changes
    // from line to line.
    SetElementPen(mode, element_kind::diagonals, 1, 0);
    for (int i = 1; i <= DiagonalCount(); ++i) {
        if (Aborted()) {
            return;
        }
        SetLayer(GetDiagonalName(i));
        const bool cut = s.diagonalsDirty != 0;
        TCurve& curve = cut ? SurfaceCurveSlot(s.diagonals, i) : s.diagonals.At(i);
        TCurve& unfolded =
            cut ? SurfaceCurveSlot(s.diagonalsUnfolded, i) : s.diagonalsUnfolded.At(i);
        // One cut fills two curves, the diagonal in place on the hull and its unfolded form. They
        // share the dirty flag, so both must be fetched as slots and filled together.
        if (cut) {
            status.Note(CutSurfaceAtDiagonal(surface, DiagonalPosition(i), DiagonalAngle(i), curve,
                                             unfolded));
        }
        // The plan shows the unfolded curve, other views the curve as it lies on the surface.
        TCurve& drawn = kind == view_kind::plan ? unfolded : curve;
        for (int pass = 0; pass <= 1; ++pass) {
            if (IsDiagonalDrawn(i, surface, kind, pass) != 0) {
                DrawCurveInView(rect, kind, scale, pass, drawn, 1, 0, 0);
            }
        }
    }
    s.diagonalsDirty = status.flag;
}

void DrawSurfaceIntersections(const IntRect& rect, int kind, int surface, int mode,
                              const TViewScale& scale) {
    // Nothing is cut here: the curves and intersectionCount are taken as they stand, so
    // UpdateIntersections has to run first, as DrawAllIntersections sees to.
    TSurface& s = *GetSurface(surface);
    if (s.visible == 0) {
        return;
    }
    // Depends on view and surface but not on the pass, so it is asked once and handed to
    // DrawCurveInView for each curve.
    const int split = IsSurfaceShownInMode(kind, surface);
    for (int pass = 0; pass <= 1; ++pass) {
        if (IsSurfaceShown(surface, kind, pass) == 0) {
            continue;
        }
        for (int i = 1; i <= s.intersectionCount; ++i) {
            if (Aborted()) {
                return;
            }
            SetElementPen(mode, element_kind::intersections, 1, 0);
            DrawCurveInView(rect, kind, scale, pass, s.intersections.At(i), 1, split, 0);
        }
    }
}

namespace {

using TSurfaceDrawer = void (*)(const IntRect&, int, int, int, const TViewScale&);

// Runs one family's drawer over the surfaces in list order. Whether a surface is shown is left to
// the drawer. An abort found on entry returns before the changed flag is cleared, so the flag
// survives for the next drawing.
void DrawFamily(TSurfaceDrawer drawer, const IntRect& rect, int kind, int mode,
                const TViewScale& scale) {
    if (Aborted()) {
        return;
    }
    for (int i = 1; i <= SurfaceCount(); ++i) {
        drawer(rect, kind, i, mode, scale);
    }
    contoursChanged = 0;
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

void DrawAllPlaneSections(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    DrawFamily(DrawSurfacePlaneSections, rect, kind, mode, scale);
}

void DrawAllIntersections(const IntRect& rect, int kind, int mode, const TViewScale& scale) {
    if (Aborted() || DisplaySwitches().ShowIntersections == 0) {
        return;
    }
    // Has to come before the family pass, which reads the stored intersection curves. The return
    // above it spares this calculation while intersections are switched off.
    UpdateIntersections();
    SetLayer("Intersections");
    DrawFamily(DrawSurfaceIntersections, rect, kind, mode, scale);
}

namespace {

// The lines and line elements of every surface, mode 0.
void DrawAllSurfaceLines(const IntRect& rect, int kind, const TViewScale& scale) {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        if (GetSurface(i)->visible != 0) {
            DrawSurfaceLines(rect, kind, i, 0, scale);
        }
    }
    // A second loop, so that the lines of all visible surfaces are down before the first line
    // elements and a later surface's lines cannot cover them.
    for (int i = 1; i <= SurfaceCount(); ++i) {
        DrawSurfaceLineElements(i, rect, kind, scale, 1, 0);
    }
}

void DrawReferenceMarks(const IntRect& rect, int kind, const TViewScale& scale) {
    const int label = DesignDrawingSettings().ShowLabels;
    DrawDesignZeroPoint(rect, kind, 0, scale, label);
    DrawRotationPoint(rect, kind, 0, scale, label);
}

} // namespace

void DrawViewBackdrop(const IntRect& rect, int kind) {
    const TViewScale scale = ViewScale(rect, kind);
    DrawGrid(rect, kind, scale);
    DrawDatumWaterline(rect, kind, scale);
    DrawBackgroundGeometry(rect, kind, scale);
    DrawMarkers(rect, kind, scale);
}

void DrawOrthographicView(const IntRect& rect, int kind) {
    const TViewScale scale = ViewScale(rect, kind);
    DrawViewBackdrop(rect, kind);
    TDesignDrawingSettings& settings = DesignDrawingSettings();
    // The key plan is drawn with HalfDisplay off. The setting is shared, so the old value is kept
    // here and put back before the reference marks; a return added in between would leave it
    // changed for other views.
    const int halfDisplay = settings.HalfDisplay;
    if (kind == view_kind::keyPlan) {
        settings.HalfDisplay = 0;
    }
    if (settings.ShowSurfaces != 0) {
        DrawAllSurfaceLines(rect, kind, scale);
        // Each view draws the family whose true shape it shows: 2, the body plan, the sections; 3,
        // the profile, the buttocks; 4, the plan, the waterlines. Diagonals come in both long
        // views, unfolded in the plan.
        switch (kind) {
        case 2:
            DrawAllSections(rect, kind, 0, scale);
            DrawStationSections(rect, kind, 0, scale);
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
        // The key plan stays light: backdrop, surface lines and reference marks, without plane
        // sections, intersections, normals or control nets.
        if (kind != view_kind::keyPlan) {
            DrawAllPlaneSections(rect, kind, 0, scale);
            DrawAllIntersections(rect, kind, 0, scale);
            DrawSurfaceNormals(rect, kind, scale);
        }
    }
    if (kind != view_kind::keyPlan) {
        DrawControlNets(rect, kind, 1, scale);
    }
    settings.HalfDisplay = halfDisplay;
    DrawReferenceMarks(rect, kind, scale);
}

namespace {

// These three values describe the latest perspective drawing and are handed out by the accessors
// below. DrawPerspectiveScene sets the matrix and the depth, DrawRenderedPicture the shade scale,
// so the last one keeps its older value through a wireframe drawing.
TViewMatrix inverseViewMatrix;
double picturePlaneDepth = 0.0;
double shadeScale = 0.0;

// The viewing transform takes a design point (x, y, z) as (y, z, x).
Point3D ViewAxes(const Point3D& p) {
    return Point3D{p.y, p.z, p.x};
}

// 2n vertices and n - 1 quads for a curve of n points that carries secondary points.
void CountStrip(const TCurve& curve, int* vertices, int* quads) {
    // A curve of 5 points adds 10 vertices and 4 quads. The test on count matters because an empty
    // curve would otherwise take one quad off the total.
    if (curve.withSecondary != 0 && curve.count > 0) {
        *vertices += 2 * curve.count;
        *quads += curve.count - 1;
    }
}

void CountSurfacePass(int surface, int* vertices, int* quads, TMeshIndexRect& r) {
    TSurface& s = *GetSurface(surface);
    const int n = SurfaceMeshResolution();
    // Starts as an inverted rectangle, so the first mesh point inside the region sets all four
    // bounds. With no such point it stays inverted, fails the test further down and adds no mesh.
    r = TMeshIndexRect{n, n, 0, 0};
    for (int i = 1; i <= StationCount(); ++i) {
        CountStrip(s.sections.At(i), vertices, quads);
    }
    for (int i = 1; i <= ButtockCount(); ++i) {
        CountStrip(s.buttocks.At(i), vertices, quads);
    }
    // Starts at 1, so the datum waterline at position 0 is not counted into the picture, although
    // DrawSurfaceWaterlines draws it.
    for (int i = 1; i <= WaterlineCount(); ++i) {
        CountStrip(CurveAtPosition(s.waterlines, i), vertices, quads);
    }
    for (int i = 1; i <= DiagonalCount(); ++i) {
        CountStrip(s.diagonals.At(i), vertices, quads);
    }
    for (int edge = 0; edge <= 3; ++edge) {
        if (EdgeDrawnInPicture(surface, edge) != 0) {
            CountStrip(CurveAtPosition(s.edges, edge), vertices, quads);
        }
    }
    for (int row = 0; row <= n; ++row) {
        for (int column = 0; column <= n; ++column) {
            if (HasCurvePointFlag(MeshPoint(s, row, column), curve_flag::inRegion)) {
                r.firstRow = std::min(r.firstRow, row);
                r.firstColumn = std::min(r.firstColumn, column);
                r.lastRow = std::max(r.lastRow, row);
                r.lastColumn = std::max(r.lastColumn, column);
            }
        }
    }
    // The region is widened by one mesh line on each side, held within 0..n, to take in the cells
    // its edge runs through. With n 20, rows 3..7 and columns 0..10 become 2..8 and 0..11: 6 by 11
    // cells, so 6*7*12 = 504 vertices and 3*6*11 = 198 quads. A region of a single row or column
    // adds nothing.
    if (r.firstColumn < r.lastColumn && r.firstRow < r.lastRow) {
        r.firstRow = std::max(r.firstRow - 1, 0);
        r.firstColumn = std::max(r.firstColumn - 1, 0);
        r.lastRow = std::min(r.lastRow + 1, n);
        r.lastColumn = std::min(r.lastColumn + 1, n);
        const int rows = r.lastRow - r.firstRow;
        const int columns = r.lastColumn - r.firstColumn;
        *vertices += 6 * (rows + 1) * (columns + 1);
        *quads += 3 * rows * columns;
    }
}

// The renderer of the render kind, or none (also for a kind without one).
TShadeRenderer* MakeRenderer(int vertices, int quads) {
    const int renderKind = SurfaceSettings().shadingMode;
    const TDesignDrawingSettings& settings = DesignDrawingSettings();
    const RGBColour16 parametrics = ElementColour(element_kind::parametrics);
    const RGBColour16 edges = ElementColour(element_kind::edges);
    // Kinds 0 and 1 get the same renderer type, 1, and kind 2 gets type 0. What sets kind 1 apart
    // comes later: DrawRenderedPicture leaves out the second DrawRenderer call for it.
    if (renderKind == 0 || renderKind == 1 || renderKind == 2) {
        return NewRenderer(vertices, quads, 0, nullptr, parametrics, edges, renderKind == 2 ? 0 : 1,
                           0);
    }
    if (renderKind >= 3 && renderKind <= 6) {
        // With both value switches on the type becomes 3, with just the negative one 5; 4 stands
        // for the positive switch alone and also when neither is on.
        int type = 4; // 4: only the values of 0 and more coloured, 5: only those below 0
        if (settings.ShowPositiveValues != 0 && settings.ShowNegativeValues != 0) {
            type = 3;
        } else if (settings.ShowNegativeValues != 0) {
            type = 5;
        }
        // A side effect beyond making the renderer: the flag is on while the picture is filled and
        // drawn, and DrawPerspectiveScene switches it off at its end.
        SurfaceSettings().curvatureShadingOn = 1;
        return NewRenderer(vertices, quads, 0, nullptr, edges, parametrics, type, 0);
    }
    return nullptr;
}

// 0 when no renderer could be made.
int DrawRenderedPicture() {
    // Dividing by ln 10 turns natural logarithms into decades. At a brightness level of 4 the
    // scale is 128 / (4 * 2.3026), about 13.9, so a natural logarithm times it rises by 32 for
    // each factor of ten. The level must not be 0.
    shadeScale = 128.0 / (DesignDrawingSettings().BrightnessLevel * std::log(10.0));
    SetElementPen(pen_mode::copy, element_kind::parametrics, 1, 0);
    int vertices = 0;
    int quads = 0;
    static TMeshIndexRect rects[kMaxSurfaces + 1];
    // Comes before MakeRenderer, which is given the vertex and quad totals to size the renderer.
    // The rectangles are indexed by surface number, hence the extra entry.
    SizeRenderedPicture(&vertices, &quads, rects);
    TShadeRenderer* renderer = MakeRenderer(vertices, quads);
    int made = 1;
    // Export is tested first: the surfaces go to the writer and the renderer made above stays
    // unfilled. The result is then 1 even for a shading mode without a renderer.
    if (ExportDrawingFlag() != 0) {
        ExportRenderedSurfaces();
    } else if (renderer != nullptr) {
        FillRenderer(renderer, rects);
        if (!Aborted()) {
            DrawRenderer(renderer, 0, nullptr);
        }
    } else {
        made = 0;
    }
    if (renderer != nullptr) {
        // The second stage is left out for shading mode 1, on export and after an abort. The
        // deletion stands outside this test, so a renderer is released on each of those paths too.
        if (SurfaceSettings().shadingMode != 1 && ExportDrawingFlag() == 0 && !Aborted()) {
            DrawRenderer(renderer, 1, nullptr);
        }
        DeleteRenderer(&renderer);
    }
    return made;
}

void DrawWireframe(const IntRect& rect, int kind, const TViewScale& scale) {
    DrawGrid(rect, kind, scale);
    // In the perspective the datum waterline goes with the grid switch, whereas DrawViewBackdrop
    // calls for it without that condition.
    if (DisplaySwitches().ShowGrid != 0) {
        DrawDatumWaterline(rect, kind, scale);
    }
    DrawBackgroundGeometry(rect, kind, scale);
    DrawMarkers(rect, kind, scale);
    DrawAllSurfaceLines(rect, kind, scale);
    DrawAllSections(rect, kind, 0, scale);
    DrawStationSections(rect, kind, 0, scale);
    DrawAllWaterlines(rect, kind, 0, scale);
    DrawAllButtocks(rect, kind, 0, scale);
    DrawAllDiagonals(rect, kind, 0, scale);
    DrawAllPlaneSections(rect, kind, 0, scale);
    DrawAllIntersections(rect, kind, 0, scale);
    DrawSurfaceNormals(rect, kind, scale);
}

} // namespace

const TViewMatrix& InverseViewMatrix() {
    return inverseViewMatrix;
}

double PicturePlaneDepth() {
    return picturePlaneDepth;
}

double ShadeScale() {
    return shadeScale;
}

// Returns the state held in this unit to its starting values; the trimmed surface, the changed
// flag and the matrices of the last drawing must not carry over.
void ResetDesignDrawingState() {
    trimEditSurface = 0;
    contoursChanged = 0;
    drawingOnPrinter = 0;
    inverseViewMatrix = TViewMatrix{};
    picturePlaneDepth = 0.0;
    shadeScale = 0.0;
}

void SizeRenderedPicture(int* vertices, int* quads, TMeshIndexRect* rects) {
    *vertices = 0;
    *quads = 0;
    for (int pass = 1; pass <= RenderedPassCount(); ++pass) {
        const int surface = RenderedPassSurface(pass);
        if (surface != 0) {
            // The totals add up over passes, so a surface with two passes counts twice. Its
            // rectangle is worked out afresh each time and comes out the same.
            CountSurfacePass(surface, vertices, quads, rects[surface]);
        }
    }
}

namespace {

// The viewing matrix after the current one: the centre to the origin, then roll, pitch, yaw.
void ApplyViewRotation(const Point3D& centre, int roll, int pitch, int yaw) {
    // The order counts, since rotations do not commute, and the centre must be at the origin
    // before turning. DrawPerspectiveScene builds the inverse from the opposite steps in reverse
    // order, so a change here needs the matching change there.
    TranslateTransform(-centre.x, -centre.y, -centre.z);
    RotateTransformZ(roll);
    RotateTransformX(-pitch);
    RotateTransformY(-yaw);
}

// The part of the view the projected hull fills in its home view.
constexpr double kPerspectiveFill = 0.85;

// The perspective's own scale and the pixels it is moved by, both at zoom 1.
struct TPerspectiveFit {
    double scale = 1.0;
    double shiftX = 0.0;
    double shiftY = 0.0;
};

// On screen, once the view is centred on the design: the scale and shift at which the
// projection of the visible surfaces (the mesh points of every side drawn) at the view's
// angles spans kPerspectiveFill of rect in its larger extent, centred in rect while the view
// is neither zoomed nor panned. Printing, drawing to scale and export keep the plain
// projection. Needs the window and the view angle set; leaves the matrix and the viewport to
// the caller.
TPerspectiveFit FitPerspective(const IntRect& rect, int kind) {
    const double w = static_cast<double>(rect.right) - rect.left;
    const double h = static_cast<double>(rect.bottom) - rect.top;
    // The empty result is scale 1 and shift 0, which is the plain projection. Writing the
    // comparisons as !(x > 0.0) also turns away a value that is not a number.
    if (IsPortPrinting(CurrentPort()) || RenderServices().printing->WorldDrawingActive() != 0 ||
        RenderServices().exchange->ExportActive() != 0 || ExportDrawingFlag() != 0 ||
        !(ZeroPointState().sectionLength > 0.0) || !(w > 0.0) || !(h > 0.0)) {
        return {};
    }
    double matrix[16];
    GetTransformMatrix(matrix);
    // The plain projection at zoom 1 about the device origin.
    SetTransformViewport(-RoundToNearest(w / 2.0), -RoundToNearest(h / 2.0), RoundToNearest(w / 2.0),
                         RoundToNearest(h / 2.0));
    ResetTransform();
    const TViewTables& views = ViewTables();
    ApplyViewRotation(ViewAxes(ViewCentre()), views.roll, views.pitch, views.yaw);
    // An inverted box again: if no surface is shown the extents come out negative, and the test on
    // larger below returns the plain projection.
    double left = kFarExtent, right = -kFarExtent, top = kFarExtent, bottom = -kFarExtent;
    const int n = SurfaceMeshResolution();
    for (int s = 1; s <= SurfaceCount(); ++s) {
        if (GetSurface(s)->visible == 0) {
            continue;
        }
        for (int pass = 0; pass <= 1; ++pass) {
            if (IsSurfaceShown(s, kind, pass) == 0) {
                continue;
            }
            for (int i = 0; i <= n; ++i) {
                for (int j = 0; j <= n; ++j) {
                    TCurvePoint p;
                    GetSurfacePoint(&p, s, i, j, n);
                    double x = 0.0;
                    double y = 0.0;
                    // The mirrored side is measured with y negated, and the coordinates go in as
                    // (y, z, x), the order ViewAxes gives the centre.
                    ProjectPoint3DExact(pass != 0 ? -p.y : p.y, p.z, p.x, &x, &y);
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
    }
    // Puts back the caller's matrix before either return below. The viewport is not put back;
    // SetPerspectiveViewport sets its own right after.
    SetTransformMatrix(matrix);
    const double across = (right - left) / w;
    const double down = (bottom - top) / h;
    const double larger = std::max(across, down);
    if (!std::isfinite(larger) || !(larger > 0.0)) {
        return {};
    }
    TPerspectiveFit fit;
    // In a view of 800 by 600, a projection of 400 by 150 pixels fills 0.5 across and 0.25 down.
    // The scale is 0.85 / 0.5 = 1.7, giving 680 by 255 pixels, so the larger share is what fills
    // the view.
    fit.scale = kPerspectiveFill / larger;
    IntPoint middle{RoundToNearest((rect.left + rect.right) / 2.0),
                    RoundToNearest((rect.top + rect.bottom) / 2.0)};
    MiddleViewOrigin(kind, &middle);
    // The shift is measured from the home origin that MiddleViewOrigin gives. With the view and
    // that origin both centred at 400, scale 1.7 and a box from -180 to 220, it is 400 - 400 - 1.7
    // * 20 = -34, and the box's middle lands back on 400.
    fit.shiftX = (rect.left + rect.right) / 2.0 - middle.x - fit.scale * (left + right) / 2.0;
    fit.shiftY = (rect.top + rect.bottom) / 2.0 - middle.y - fit.scale * (top + bottom) / 2.0;
    return fit;
}

} // namespace

void SetZeroRelativeViewMatrix() {
    if (CurrentTransform() == nullptr) {
        SetCurrentTransform(&DesignViewTransform());
    }
    const Point3D centre = ViewAxes(ViewCentre());
    const Point3D zero = ViewAxes(GetZeroPoint());
    const TViewTables& views = ViewTables();
    ResetTransform();
    // For points given relative to the zero point: moving by centre minus zero brings them to the
    // same place as design points moved by the centre, so both kinds of coordinates share one
    // picture.
    ApplyViewRotation(Point3D{centre.x - zero.x, centre.y - zero.y, centre.z - zero.z}, views.roll,
                      views.pitch, views.yaw);
}

void DrawPerspectiveView(const IntRect& rect, int kind) {
    SetPerspectiveViewport(rect, kind);
    const TViewTables& views = ViewTables();
    DrawPerspectiveScene(rect, kind, views.roll, views.pitch, views.yaw);
}

void SetPerspectiveViewport(const IntRect& rect, int kind) {
    if (CurrentTransform() == nullptr) {
        SetCurrentTransform(&DesignViewTransform());
    }
    // The window is a square of the design's size about the origin. It and the view angle have to
    // be set before FitPerspective, which projects through them.
    const double h = DesignSize() / 2.0;
    SetTransformWindow(-h, -h, h, h);
    SetViewAngle(15.0);
    const TViewTables& views = ViewTables();
    const double zoom = views.zoom[kind];
    const TPerspectiveFit fit = FitPerspective(rect, kind);
    // Half the viewport's height. A view 600 high at zoom 2 and fit scale 1.7 gives 1020, so the
    // viewport is 2040 pixels high and reaches beyond the view.
    const int dy = RoundToNearest((rect.bottom - rect.top) / 2.0 * zoom * fit.scale);
    const int dx = RoundToNearest((rect.right - rect.left) / 2.0 * zoom * fit.scale);
    const IntPoint o = views.viewOrigin[kind];
    // The shift grows with the zoom because zooming scales the picture about the view origin;
    // unscaled, the hull would drift as the zoom changes.
    const int x = RoundToNearest(o.x + fit.shiftX * zoom);
    const int y = RoundToNearest(o.y + fit.shiftY * zoom);
    SetTransformViewport(x - dx, y - dy, x + dx, y + dy);
}

// Expects the current transform and its viewport to be set, as DrawPerspectiveView does through
// SetPerspectiveViewport, since the eye and device centre are read from it. Roll, pitch and yaw
// come from the caller and need not be those in the view tables.
void DrawPerspectiveScene(const IntRect& rect, int kind, int roll, int pitch, int yaw) {
    const TViewScale scale = ViewScale(rect, kind);
    ResetControlPointPixels(kind);
    int made = 1;

    ResetTransform();
    // The length is divided out again below, so apart from rounding it does not affect the result;
    // past zoom 4 the shorter one keeps the projected pixel position smaller.
    const double length = ViewTables().zoom[kind] > 4.0 ? DesignSize() / 3.0 : DesignSize();
    const int h = ProjectPoint3D(length, 0.0, 0.0, true).x;
    const double eye = CurrentTransform()->eye.z;
    // The eye distance expressed in pixels. If a length of 100 projects 400 pixels from the centre
    // with the eye at 380, n is 400 / 100 * 380 = 1520 and the depth 380 - 1520 = -1140, where one
    // unit covers one pixel. The matrix must still be plain here, before any rotation.
    const int n = RoundToNearest((h - CurrentTransform()->deviceCentreX) / length * eye);
    picturePlaneDepth = eye - n;

    const Point3D centre = ViewAxes(ViewCentre());
    // Builds the way back from view to design axes: yaw, pitch and roll undone in reverse order,
    // then the centre added again. It is copied out before the reset, because the same transform
    // then takes the forward matrix for drawing.
    RotateTransformY(yaw);
    RotateTransformX(pitch);
    RotateTransformZ(-roll);
    TranslateTransform(centre.x, centre.y, centre.z);
    GetTransformMatrix(&inverseViewMatrix.m[0][0]);
    ResetTransform();
    ApplyViewRotation(centre, roll, pitch, yaw);

    const TDesignDrawingSettings& settings = DesignDrawingSettings();
    const bool rendered =
        settings.ShowSurfaces != 0 && DisplaySwitches().HiddenSurfaceElimination != 0;
    if (settings.ShowSurfaces != 0 && !rendered) {
        DrawWireframe(rect, kind, scale);
    }
    if (rendered) {
        made = DrawRenderedPicture();
    } else {
        // Reached by the wireframe and also with surfaces switched off. Control nets stay out of
        // an export, the reference marks are drawn regardless, and the orientation indicator is
        // for the screen alone.
        if (RenderServices().exchange->ExportActive() == 0) {
            DrawControlNets(rect, kind, 1, scale);
        }
        DrawReferenceMarks(rect, kind, scale);
        if (!IsPortPrinting(CurrentPort()) &&
            RenderServices().printing->WorldDrawingActive() == 0 &&
            RenderServices().exchange->ExportActive() == 0) {
            DrawOrientationIndicator(rect, kind, roll, pitch, yaw);
        }
    }
    // No renderer exists for the shading mode, so nothing was drawn. Switching hidden surface
    // elimination off before asking for the redraw makes the next drawing take the wireframe path
    // instead of failing the same way again.
    if (made == 0) {
        DisplaySwitches().HiddenSurfaceElimination = 0;
        DesignServices().framework->InvalidateView(-1);
    }
    SurfaceSettings().curvatureShadingOn = 0;
}

// Returns 0 when the drawing was aborted and 1 otherwise, also when no design is loaded. A kind
// that is neither the perspective nor one of the three hull views draws no view but still goes
// through the set-up and closing steps.
int DrawDesignView(const IntRect& rect, int kind) {
    // the flag as the caller had it afterwards: set, when the view's overlays follow into the
    // export
    const int exporting = ExportDrawingFlag();
    SetExportDrawingFlag(IsGeometryExportDrawing());
    if (DesignLoaded() == 0) {
        // This early return comes before the busy state and the label batch are opened, so the
        // export flag is all there is to put back. Past this point each Begin needs its End, and a
        // return in between would leave them open.
        SetExportDrawingFlag(exporting);
        return 1;
    }
    BeginBusy(kBusyDrawing);
    BeginLabelBatch(); // the grid's labels laid out with those that follow in the batch
    drawingOnPrinter = IsPortPrinting(CurrentPort()) ? 1 : 0;
    // Trimmings are brought up to date before any view is drawn, as the curves and the mesh region
    // flags drawn afterwards depend on them.
    if (SurfaceTrimmingMode() != kTrimSwitchOff) {
        for (int i = 1; i <= SurfaceCount(); ++i) {
            TSurface& s = *GetSurface(i);
            if (s.trim != nullptr) {
                UpdateSurfaceTrim(*s.trim, kTrimCallerDrawing);
            }
        }
    }
    // Clicking to abort is offered for drawings that go neither to scale nor to an export. The
    // flag tested is the one set above for this drawing, not the caller's.
    if (RenderServices().printing->WorldDrawingActive() == 0 && ExportDrawingFlag() == 0) {
        EnableClickAbort();
    }
    const bool current = CurrentViewNumber() == kind;
    if (current) {
        ClearContourViewMarks();
    }
    if (kind == view_kind::perspective) {
        DrawPerspectiveView(rect, kind);
    } else if (kind >= view_kind::bodyPlan && kind <= view_kind::plan) {
        DrawOrthographicView(rect, kind);
    }
    // Comes after the view so that the region overlay lies on top, and just for the current view,
    // whose window DrawTrimRegionOverlay looks up itself.
    if (current && GetViewTool() == TViewTool::trim) {
        DrawTrimRegionOverlay();
    }
    // Read while the busy state is still open, so the answer belongs to this drawing.
    const int result = ProgressAborted() ? 0 : 1;
    drawingOnPrinter = 0;
    EndLabelBatch();
    EndBusy();
    SetPortCursor(GetCursorForKind(), false);
    SetExportDrawingFlag(exporting);
    return result;
}
