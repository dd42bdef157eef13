// Copy of a design view as a picture.
#include "exchange/design_export.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "exchange/data_export_dialog.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h" // RoundToNearest
#include "foundation/string_list.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "printing/print_job_scaled.h" // DrawKindOnPaper
#include "printing/scales_dialog.h"
#include "printing/world_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/export_surfaces.h"

namespace {

// Copies a design view to the clipboard or exports it to a file by drawing it once more under
// temporary display settings. Both routes of ExportDesignView run a dialog through a helper,
// CopyAtChosenScale or ExportToChosenFile, and pass it a callback that ends in DrawIntoExport,
// where a null file choice means the clipboard. The drawing depends on shared state (display
// switches, view tables, export state), so this is set up before BeginExport, and DrawIntoExport
// and its callers put switches, zoom and view kind back afterwards. EndExport's answer decides
// whether the export counts as made.
constexpr int kExportMessages = 3900;
constexpr int kScaleMakesNoSense = 3;
// Must stay equal to case 5 of SetExportGeometrySwitches: DrawIntoExport compares the file's
// geometry with it to choose ExportDesignSurfaces instead of a drawing.
constexpr std::int32_t kNurbsSurfaces = 5;
constexpr int kDesignTexts = 143;
constexpr int kExportToFileItem = 14;
constexpr std::int32_t kPictureInkMargin = 6; // points round the ink of a copied view

// The display switches of the geometry type and format; the kind drawn for them.
int SetSwitchesForExport(const TExportFileChoice& file, int kind) {
    kind = SetExportGeometrySwitches(file.geometry, kind);
    TDisplaySwitches& d = DisplaySwitches();
    TDesignDrawingSettings& drawing = DesignDrawingSettings();
    // Runs after the geometry type's switches and overrides them, so a 3-D metafile is a
    // perspective with hidden surfaces eliminated whichever type was chosen.
    if (file.format == TExportFormat::metafile3D) {
        kind = 1;
        ClearDisplayFlags();
        drawing.ShowSurfaces = 1;
        d.HiddenSurfaceElimination = 1;
    }
    return kind;
}

// Draws the kind into the export at the scale, with the switches of the file's choice when
// there is one; true when the picture or file was made.
bool DrawIntoExport(int kind, double scale, const TExportFileChoice* file) {
    SaveDisplayFlags();
    // ShowSurfaces belongs to the drawing settings, not the display switches, so it is kept by
    // hand and put back beside both RestoreDisplayFlags calls below.
    const std::int32_t showSurfaces = DesignDrawingSettings().ShowSurfaces;
    EnsureUniqueSurfaceIds();
    if (file != nullptr) {
        kind = SetSwitchesForExport(*file, kind);
        // The geometry type may have turned the kind into 1; ExportDesignView makes the former
        // kind current again after the draw.
        WindowList().SetCurrent(kind);
    }
    // Made only once the kind is final, so that it keeps the values of the view really drawn. It
    // ends when the function returns, which holds zoom and aspect at 1.0 past EndExport.
    const TExportViewKeeper keeper(kind);
    const IntRect viewRect = keeper.ViewRect();
    BeginBusy(0);
    CentreViewOnDesign();
    // Read while the export's switches are in force, for the comparison after they have been
    // restored.
    const bool exactContours = DisplaySwitches().ExactContourSwitch != 0;
    bool made = false;
    if (kind >= view_kind::perspective && kind <= view_kind::plan) {
        DoubleRect extents;
        GetExportPictureExtents(kind, &extents);
        // A 3-D file takes code 1 for every kind, even the perspective, whose flat code is 7. A
        // clipboard copy has no file choice and so gets the flat code.
        const std::int16_t projection =
            file != nullptr && ViewExport3D() != 0 ? 1 : ViewProjectionCode(kind);
        if (file != nullptr && file->format == TExportFormat::renderMan &&
            kind == view_kind::perspective) {
            SetPerspectiveViewport(viewRect, kind); // the camera the RIB header takes
        }
        if (BeginExport(extents, projection)) {
            IntRect rect = viewRect;
            // The scale argument matters only here: the rendered perspective gets a rectangle
            // computed from extents and scale, while other drawings use the view's own rectangle.
            if (kind == view_kind::perspective && DisplaySwitches().HiddenSurfaceElimination != 0) {
                rect = RenderedPerspectiveRect(extents, scale);
            }
            // Type 5 in another format is not written as surfaces; it goes on to one of the
            // drawings below with the switches set for that type.
            const bool surfaces =
                file != nullptr && file->geometry == kNurbsSurfaces &&
                (file->format == TExportFormat::iges3D || file->format == TExportFormat::renderMan);
            if (surfaces) {
                ExportDesignSurfaces();
            } else if (file == nullptr) {
                // the copy is the view as printed, framed round its labels and marks too
                const TPaperLabelFont labels;
                DrawKindOnPaper(rect, kind);
                FramePictureInk(kPictureInkMargin);
            } else if (file->format == TExportFormat::postScript) {
                // the page as printed, its labels as large; its box is the ink's
                const TPaperLabelFont labels;
                DrawKindOnPaper(rect, kind);
            } else {
                DrawDesignView(rect, kind);
            }
        }
        // Reached after a failed BeginExport as well, so the switches come back and EndExport is
        // called either way.
        RestoreDisplayFlags();
        DesignDrawingSettings().ShowSurfaces = showSurfaces;
        made = EndExport();
    } else {
        RestoreDisplayFlags();
        DesignDrawingSettings().ShowSurfaces = showSurfaces;
    }
    // True when exact contours were on only for the export; the surfaces then hold contours that
    // no longer fit the restored switch.
    if (exactContours && DisplaySwitches().ExactContourSwitch == 0) {
        MarkSurfacesForRecomputation(); // back to the polyline contours
    }
    EndBusy();
    DrawViewControlStrip(kind);
    return made;
}

} // namespace

bool CopyAtChosenScale(const std::function<bool(double ratio)>& draw) {
    TExportFormat format = TExportFormat::none;
    std::int32_t threeD = 0;
    double scale = 1.0;
    // Kept before SetExportState overwrites it. Cancel, a bad ratio and a finished draw all run on
    // to the restoring calls at the end, so an early return in between would leave the clipboard
    // state behind.
    GetExportState(&format, &threeD, &scale);
    // the copy is a picture through the view plane, whatever 3-D choice the last file took
    const int view3D = ViewExport3D();
    SetViewExport3D(0);
    bool made = false;
    if (RunScalesDialog()) {
        const double ratio = GetCurrentDrawingScale();
        // A NaN, an infinity, zero or a negative ratio ends in the alert, and draw is not called.
        if (std::isfinite(ratio) && ratio > 0.0) {
            SetExportState(TExportFormat::clipboard, 0, ratio);
            made = draw(ratio);
        } else {
            ErrorAlertFromList(0, kExportMessages, kScaleMakesNoSense);
        }
    }
    SetExportState(format, threeD, scale);
    SetViewExport3D(view3D);
    return made;
}

bool ExportToChosenFile(
    const std::string& title,
    const std::function<bool(double scale, const TExportFileChoice& file)>& draw) {
    TExportGeometryTable table;
    BuildExportGeometryTable(&table);
    double scale = 1.0;
    GetExportScale(&scale);
    std::int32_t unit = GetLengthUnit();
    std::int32_t threeD = ViewExport3D();
    if (!RunDataExportDialog(title, &scale, &unit, &threeD, &table)) {
        return false;
    }
    SetViewExport3D(threeD);
    TExportFileChoice file;
    std::int32_t stateThreeD = 0;
    // The format comes from the export state, and the scale is read from there again, so draw gets
    // the values stored there.
    GetExportState(&file.format, &stateThreeD, &scale);
    GetExportGeometryType(&file.geometry);
    return draw(scale, file);
}

int ExportDesignView(bool toClipboard) {
    if (DesignLoaded() == 0) {
        return 1;
    }
    const int kind = CurrentViewNumber();
    const std::int32_t hidden = DisplaySwitches().HiddenSurfaceElimination;
    bool made = false;
    if (toClipboard) {
        // The kind is captured by value before the dialog opens, so the view that was current at
        // the call is the one drawn.
        made = CopyAtChosenScale(
            [kind](double ratio) { return DrawIntoExport(kind, ratio, nullptr); });
    } else {
        made = ExportToChosenFile(GetIndString(kDesignTexts, kExportToFileItem),
                                  [kind](double scale, const TExportFileChoice& file) {
                                      return DrawIntoExport(kind, scale, &file);
                                  });
        WindowList().SetCurrent(kind);
    }
    DisplaySwitches().HiddenSurfaceElimination = hidden;
    return made ? 0 : 1;
}

// The old values are saved before 1.0 goes into the tables; the other order would save 1.0. For a
// kind outside 0 to kViewCount - 1 the tables are not touched and ViewRect() stays empty.
TExportViewKeeper::TExportViewKeeper(int viewKind)
    : kind(viewKind), tabled(viewKind >= 0 && viewKind < kViewCount) {
    if (tabled) {
        TViewTables& tables = ViewTables();
        zoom = tables.zoom[viewKind];
        aspect = tables.aspect[viewKind];
        viewRect = tables.viewRect[viewKind];
        tables.zoom[viewKind] = 1.0;
        tables.aspect[viewKind] = 1.0;
    }
}

TExportViewKeeper::~TExportViewKeeper() {
    if (tabled) {
        TViewTables& tables = ViewTables();
        tables.aspect[kind] = aspect;
        // The constructor leaves the rectangle alone; putting it back undoes a change made during
        // the drawing.
        tables.viewRect[kind] = viewRect;
        tables.zoom[kind] = zoom;
    }
}

std::int16_t ViewProjectionCode(int kind) {
    switch (kind) {
    case view_kind::perspective:
        return 7;
    case view_kind::bodyPlan:
        return 3;
    case view_kind::plan:
        return 2;
    // The profile has no case of its own and gets its 1 here.
    default:
        return 1;
    }
}

void MarkSurfacesForRecomputation() {
    // Surfaces are numbered from 1 up to and including SurfaceCount().
    for (int i = 1; i <= SurfaceCount(); ++i) {
        InvalidateSurface(i);
    }
}

int SetExportGeometrySwitches(std::int32_t geometry, int kind) {
    TDisplaySwitches& d = DisplaySwitches();
    TDesignDrawingSettings& drawing = DesignDrawingSettings();
    switch (geometry) {
    // Types 1 and 2 change only the switches named and keep the kind, so the user's other switches
    // still show in the file; types 3 to 5 start from cleared switches.
    case 1: // polylines
        drawing.ShowSurfaces = 1;
        d.ShowNet = 0;
        d.ShowAllControlPoints = 0;
        d.Exaggerated = 0;
        d.HiddenSurfaceElimination = 0;
        break;
    case 2: // NURBS curves
        drawing.ShowSurfaces = 1;
        d.ShowNet = 0;
        d.ShowAllControlPoints = 0;
        d.ExactContourSwitch = 1;
        break;
    case 3: // faces
        ClearDisplayFlags();
        kind = 1;
        drawing.ShowSurfaces = 1;
        d.HiddenSurfaceElimination = 1;
        break;
    case 4: // meshes
        ClearDisplayFlags();
        kind = 1;
        d.ShowEdges = 1;
        drawing.ShowSurfaces = 1;
        d.ShowParametrics = 1;
        break;
    case 5: // NURBS surfaces
        ClearDisplayFlags();
        kind = 1;
        d.ShowNet = 1;
        break;
    default:
        break;
    }
    return kind;
}

IntRect RenderedPerspectiveRect(const DoubleRect& e, double scale) {
    // Picture points per design unit. With k = 10, left -2 and right 10, the rectangle runs from
    // -20 to 100 and the origin's x is -40, the middle with its sign turned.
    const double k = scale * kPointsPerMetre;
    ViewTables().viewOrigin[view_kind::perspective] = IntPoint{
        RoundToNearest(-(e.right + e.left) / 2.0 * k), RoundToNearest(-(e.bottom + e.top) / 2.0 * k)};
    // Bottom goes in before top because the extents have top as the larger value.
    return IntRect{RoundToNearest(e.left * k), RoundToNearest(e.bottom * k),
                   RoundToNearest(e.right * k), RoundToNearest(e.top * k)};
}

void GetExportPictureExtents(int kind, DoubleRect* out) {
    if (DesignLoaded() == 0) {
        *out = DoubleRect{-0.1, -0.1, 0.1, 0.1};
        return;
    }
    // Inverted limits, so that the first grid or surface point replaces them. The grid counts only
    // while it is shown.
    Point3D hi{-kFarExtent, -kFarExtent, -kFarExtent};
    Point3D lo{kFarExtent, kFarExtent, kFarExtent};
    if (DisplaySwitches().ShowGrid != 0) {
        GridExtents(hi, lo);
    }
    TCurvePoint max{};
    TCurvePoint min{};
    MakeCurvePoint(&max, hi.x, hi.y, hi.z);
    MakeCurvePoint(&min, lo.x, lo.y, lo.z);
    for (int i = 1; i <= SurfaceCount(); ++i) {
        ExtendExtentsBySurface(max, min, i);
    }
    const Point3D z = GetZeroPoint();
    // The larger distance to either side: y from -3 to 5 about a zero point of 0 gives 5, and the
    // body plan then spans -5 to 5 before margins.
    const double b = std::max(std::fabs(min.y - z.y), std::fabs(max.y - z.y));
    // Heights are the zero point minus z, so the smallest z is the top: with zero point 0, z from
    // -8 to 2 gives top 8 and bottom -2.
    const double hTop = z.z - min.z;
    const double hBottom = z.z - max.z;
    const double aft = min.x - z.x;
    const double fore = max.x - z.x;
    const double length = fore - aft;
    const TDesignDrawingSettings& drawing = DesignDrawingSettings();
    const bool labelled = DisplaySwitches().ShowGrid != 0 && drawing.ShowLabels != 0;
    // Room for the grid labels in proportion to the length: 120 units give 3 at the right and 2 in
    // height.
    const double mx = labelled ? length / 40.0 : 0.0;
    const double mz = labelled ? length / 60.0 : 0.0;
    switch (kind) {
    // Built from x alone: x from 0 to 100 gives left 0, right 100, top 50 and bottom 0.
    case view_kind::perspective:
        *out = DoubleRect{min.x, max.x / 2.0, max.x, min.x / 2.0};
        break;
    case view_kind::bodyPlan:
        *out = DoubleRect{-b, hTop, b + mx, hBottom - mz};
        break;
    case view_kind::profile: // the labels below the keel, as in the body plan
        *out = DoubleRect{aft, hTop, fore + mx, hBottom - mz};
        break;
    case view_kind::plan:
        *out = drawing.HalfDisplay != 0 ? DoubleRect{aft, b, fore + mx, mz}
                                        : DoubleRect{aft, b, fore + mx, -b - mz};
        break;
    default:
        break;
    }
}
