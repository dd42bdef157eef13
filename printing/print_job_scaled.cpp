// The design views' print jobs.
#include "printing/print_job_scaled.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "design/design_state.h"
#include "design/view_mapping.h" // DesignWorldRect
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/view_transform.h"
#include "foundation/rectangles.h"
#include "foundation/string_list.h"
#include "foundation/toolbox.h" // SysBeep
#include "foundation/utilities.h"
#include "framework/print_context.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/curve_point.h"
#include "geometry/surface_list.h" // SurfaceSettings
#include "printing/print_context.h"
#include "printing/print_titles.h"
#include "printing/scale_list.h"
#include "printing/scales_dialog.h"
#include "printing/world_drawing.h"
#include "render/design_drawing.h"
#include "render/view_point.h" // the export drawing flag
#include "views/design_view.h"
#include "views/drawing_in_progress.h"

namespace {

constexpr int kPrintMessages = 920;
constexpr int kTooManyPages = 1; // ^0 the pages, ^1 the scale
constexpr int kSmoothShadedRefused = 2;
constexpr int kExportMessages = 3900;
constexpr int kScaleMakesNoSense = 3;

// Whole tiles of size step over a length: an exact fit is one tile, at least 1.
int TileCount(double length, double step) {
    const double n = std::ceil(length / step);
    if (!(n >= 1.0)) {
        return 1;
    }
    return n >= static_cast<double>(INT_MAX) ? INT_MAX : static_cast<int>(n);
}

// The drawing scale as the user chose it: the list's name, or 1:n for a custom ratio.
std::string ScaleText() {
    const TScaleList& scales = GetScaleList();
    if (scales.GetCurrentIndex() >= 0) {
        return scales.GetScaleName(scales.GetCurrentIndex());
    }
    char text[40];
    std::snprintf(text, sizeof text, "1:%g", 1.0 / GetCurrentDrawingScale());
    return text;
}

// Markers and control points off, the busy flag set, for a scope.
class TPrintDrawingScope {
public:
    TPrintDrawingScope() : busy(DrawingInProgress()) {
        SetDrawingInProgress(1);
        SaveDisplayFlags();
        DisplaySwitches().ShowNet = 0;
        DisplaySwitches().MarkersMode = 0;
    }
    ~TPrintDrawingScope() {
        RestoreDisplayFlags();
        SetDrawingInProgress(busy);
    }
    TPrintDrawingScope(const TPrintDrawingScope&) = delete;
    TPrintDrawingScope& operator=(const TPrintDrawingScope&) = delete;

private:
    int busy;
};

} // namespace

void DrawKindOnPaper(const IntRect& rect, int kind) {
    // into an export, the view's datums, marks and labels go there as its lines do
    const int exporting = ExportDrawingFlag();
    SetExportDrawingFlag(IsGeometryExportDrawing());
    if (auto* view = dynamic_cast<TLView*>(GetViewWindow(static_cast<std::int16_t>(kind)))) {
        view->DrawOnPaper(rect, kind);
    } else {
        DrawDesignView(rect, kind);
    }
    SetExportDrawingFlag(exporting);
}

void TDesignPrintJob::Layout(TPrintContext* context) {
    const platform::Dc* dc = GetPrintDC(*context);
    if (dc == nullptr) {
        return;
    }
    paperWidth = dc->WidthMm() / 1000.0;
    paperHeight = dc->HeightMm() / 1000.0;
    const platform::Rect p = GetPrintableAreaRect(*context);
    SetWorldResolution((p.right - p.left) / paperWidth, (p.bottom - p.top) / paperHeight);
    SetWorldDrawingActive(1);
    Draw(context);
    SetWorldDrawingActive(0);
}

void TDesignPrintJob::PageHeader(const platform::Rect& /*textArea*/, int /*page*/) {
    for (int i = 0; i < 3; ++i) {
        Composer().NewLine();
    }
}

void GetDesignExtentsFromCentre(Point3D* max, Point3D* min) {
    TCurvePoint hi{};
    TCurvePoint lo{};
    DesignExtents(&hi, &lo);
    const Point3D c = ViewCentre();
    *max = Point3D{hi.x - c.x, hi.y - c.y, hi.z - c.z};
    *min = Point3D{lo.x - c.x, lo.y - c.y, lo.z - c.z};
}

TTileGrid PlanTiles(int kind, const Point3D& max, const Point3D& min, double ratio,
                    double bodyWidth, double bodyHeight) {
    TTileGrid grid;
    grid.stepX = bodyWidth / ratio;
    grid.stepY = bodyHeight / ratio;
    double width = 0.0; // world metres; world y runs up, design z down
    double height = 0.0;
    switch (kind) {
    case 2:
        width = 2.0 * std::max(std::fabs(max.y), std::fabs(min.y));
        height = max.z - min.z;
        grid.middleY = -(max.z + min.z) / 2.0;
        break;
    case 3:
        width = max.x - min.x;
        height = max.z - min.z;
        grid.middleX = (max.x + min.x) / 2.0;
        grid.middleY = -(max.z + min.z) / 2.0;
        break;
    case 4: // both sides of the centreline: the plan draws a symmetrical surface's mirror too
        width = max.x - min.x;
        height = 2.0 * std::max(std::fabs(max.y), std::fabs(min.y));
        grid.middleX = (max.x + min.x) / 2.0;
        break;
    default: // the perspective: one page on the view plane's origin
        return grid;
    }
    grid.columns = TileCount(width, grid.stepX);
    grid.rows = TileCount(height, grid.stepY);
    return grid;
}

platform::Rect TScaledPrintJob::PageBody() const {
    TPrintContext* context = Composer().Context();
    if (context == nullptr || context->info == nullptr) {
        return Composer().TextArea();
    }
    const platform::Rect drawRect = GetPrintDrawRect(*context);
    SetPrintDrawRect(context, Composer().TextArea());
    ReservePrintTitles(TitleLayout(), context);
    const platform::Rect body = GetPrintDrawRect(*context);
    SetPrintDrawRect(context, drawRect);
    return body;
}

TTileGrid TScaledPrintJob::Tiles() const {
    Point3D max;
    Point3D min;
    GetDesignExtentsFromCentre(&max, &min);
    double hres = 0.0;
    double vres = 0.0;
    GetWorldResolution(&hres, &vres);
    const platform::Rect body = PageBody();
    return PlanTiles(CurrentViewNumber(), max, min, GetCurrentDrawingScale(),
                     (body.right - body.left) / hres, (body.bottom - body.top) / vres);
}

void TScaledPrintJob::Draw(TPrintContext* /*context*/) {
    refused = 0;
    const TPrintDrawingScope scope;
    const TTileGrid grid = Tiles();
    if (grid.Pages() > kMostPrintedPages) {
        refused = grid.Pages() > INT_MAX ? INT_MAX : static_cast<int>(grid.Pages());
        return;
    }
    const double ratio = GetCurrentDrawingScale();
    const platform::Rect body = PageBody();
    const int kind = CurrentViewNumber();
    const TTransformGuard transform(&DesignViewTransform());
    for (int row = 1; row <= grid.rows; ++row) {
        for (int column = 1; column <= grid.columns; ++column) {
            SetWorldMapping(-grid.CentreX(column) * ratio, grid.CentreY(row) * ratio, ratio, body);
            {
                // texts and marks of the whole drawing reach this page only inside its body
                TClipSaver clip;
                clip.SetClip(body);
                DrawKindOnPaper(IntRect{body.left, body.top, body.right, body.bottom}, kind);
            }
            Composer().EndPage();
            if (row < grid.rows || column < grid.columns) {
                Composer().NewPage();
            }
        }
    }
}

int TScaledPrintJob::CountPages(TPrintContext* context) {
    const int pages = TDesignPrintJob::CountPages(context);
    if (refused == 0) {
        return pages;
    }
    Composer().Reset();
    ErrorAlertFromListParams(0, kPrintMessages, kTooManyPages, std::to_string(refused),
                             ScaleText(), "", "");
    return 0;
}

namespace {

int RoundHalfAway(double v) {
    return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// The busy flag set for a scope and put back as it was.
class TBusyScope {
public:
    TBusyScope() : busy(DrawingInProgress()) { SetDrawingInProgress(1); }
    ~TBusyScope() { SetDrawingInProgress(busy); }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    int busy;
};

} // namespace

void TPerspectivePrintJob::PlaceDrawing(double ratio, double hres, const platform::Rect& a,
                                        platform::Rect* drawing, platform::Point* origin) {
    DoubleRect e;
    double factor = 1.0;
    DesignWorldRect(1, &e, 1.0, &factor);
    // Points per metre over a shorter form of it, as the view's copy has it.
    const double f = ratio * 2834.6457 * hres / 2834.64;
    // The extents' top (negative, up) is the rectangle's top, as on screen.
    *drawing = platform::Rect{RoundHalfAway(e.left * f), RoundHalfAway(e.top * f),
                              RoundHalfAway(e.right * f), RoundHalfAway(e.bottom * f)};
    origin->x = RoundHalfAway(-(e.right + e.left) / 2.0 * f + (a.right - a.left) / 2.0) + a.left;
    origin->y = RoundHalfAway(-(e.bottom + e.top) / 2.0 * f + (a.bottom - a.top) / 2.0) + a.top;
}

void TPerspectivePrintJob::Draw(TPrintContext* /*context*/) {
    const TBusyScope busy;
    double hres = 0.0;
    double vres = 0.0;
    GetWorldResolution(&hres, &vres);
    platform::Rect drawing;
    platform::Point origin;
    PlaceDrawing(GetCurrentDrawingScale(), hres, Composer().TextArea(), &drawing, &origin);
    const int kind = CurrentViewNumber();
    TViewTables& views = ViewTables();
    views.viewOrigin[kind] = IntPoint{origin.x, origin.y};
    const double zoom = views.zoom[kind];
    views.zoom[kind] = 1.0;
    {
        const TTransformGuard transform(&DesignViewTransform());
        DrawKindOnPaper(IntRect{drawing.left, drawing.top, drawing.right, drawing.bottom}, kind);
    }
    views.zoom[kind] = zoom;
    Composer().EndPage();
}

void TViewPrintJob::Draw(TPrintContext* context) {
    TWindowRecord* record = GetViewWindow(window);
    if (record != nullptr) {
        record->PrintPage(context);
    }
}

namespace {

template <typename Job> std::unique_ptr<Job> WithComposer(std::unique_ptr<Job> job,
                                                          TPrinterSettings* settings) {
    job->SetComposer(std::make_unique<TPicturePageComposer>(job.get(), settings));
    return job;
}

// After the scale dialog ended with OK on a scale that makes sense (none while a design view
// draws), a job of the class with its composer.
template <typename Job> std::unique_ptr<Job> AfterScaleDialog(TPrinterSettings* settings) {
    if (DrawingInProgress() != 0 || !RunScalesDialog()) {
        return nullptr;
    }
    const double ratio = GetCurrentDrawingScale();
    if (!std::isfinite(ratio) || ratio <= 0.0) {
        ErrorAlertFromList(0, kExportMessages, kScaleMakesNoSense);
        return nullptr;
    }
    return WithComposer(std::make_unique<Job>(), settings);
}

} // namespace

std::unique_ptr<TScaledPrintJob> NewScaledPrintJob(TPrinterSettings* settings) {
    return AfterScaleDialog<TScaledPrintJob>(settings);
}

std::unique_ptr<TPerspectivePrintJob> NewPerspectivePrintJob(TPrinterSettings* settings) {
    return AfterScaleDialog<TPerspectivePrintJob>(settings);
}

std::unique_ptr<TDesignPrintJob> NewDesignViewPrintJob(int kind, TPrinterSettings* settings) {
    constexpr int kSimpleShading = 0;
    if (kind == view_kind::perspective && DisplaySwitches().HiddenSurfaceElimination != 0) {
        if (SurfaceSettings().shadingMode != kSimpleShading) {
            SysBeep(1);
            ErrorAlertFromList(0, kPrintMessages, kSmoothShadedRefused);
            return nullptr;
        }
        return NewPerspectivePrintJob(settings);
    }
    return NewScaledPrintJob(settings);
}

std::unique_ptr<TViewPrintJob> NewViewPrintJob(TPrinterSettings* settings, std::int16_t window) {
    return WithComposer(std::make_unique<TViewPrintJob>(window), settings);
}
