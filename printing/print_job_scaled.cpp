// The design views' print jobs.
#include "printing/print_job_scaled.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "design/design_state.h"
#include "design/view_mapping.h" // DesignWorldRect
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "drawing/view_transform.h"
#include "foundation/number_text.h" // RoundToNearest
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
#include "platform/font.h"              // TextMetrics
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

namespace {

// Every surface's contours to be cut again at their next drawing.
void MarkContoursForRecut() {
    for (int i = 1; i <= SurfaceCount(); ++i) {
        InvalidateSurface(i);
    }
}

// A side of the device in metres: its pixels over its pixels per inch where its whole
// millimetres are those rounded (a printer's, a PDF's), so that the scale holds exactly;
// else the millimetres it gives.
double ExactSize(int millimetres, int pixels, int pixelsPerInch) {
    constexpr double kMetresPerInch = 0.0254;
    if (pixelsPerInch > 0) {
        const double exact = pixels * kMetresPerInch / pixelsPerInch;
        if (std::lround(exact * 1000.0) == millimetres) {
            return exact;
        }
    }
    return millimetres / 1000.0;
}

} // namespace

TPaperLabelFont::TPaperLabelFont() : port(CurrentPort()) {
    if (port == nullptr || port->Context() == nullptr) {
        return;
    }
    saved = port->Font().Style();
    const platform::Dc* dc = port->Context();
    const int least =
        static_cast<int>(std::ceil(kPaperLabelPoints * dc->PixelsPerInchY() / 72.0));
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    const int character = saved.logFont.height < 0 ? -saved.logFont.height
                                                   : metrics.height - metrics.internalLeading;
    if (character >= least) {
        return;
    }
    TTextStyle label = saved;
    label.pointSize = kPaperLabelPoints;
    label.logFont.height = -least;
    port->Font().SetTextStyle(label);
    changed = true;
}

TPaperLabelFont::~TPaperLabelFont() {
    if (changed) {
        port->Font().SetTextStyle(saved);
    }
}

void TDesignPrintJob::Layout(TPrintContext* context) {
    const platform::Dc* dc = GetPrintDC(*context);
    if (dc == nullptr) {
        return;
    }
    paperWidth = ExactSize(dc->WidthMm(), dc->Width(), dc->PixelsPerInchX());
    paperHeight = ExactSize(dc->HeightMm(), dc->Height(), dc->PixelsPerInchY());
    const platform::Rect p = GetPrintableAreaRect(*context);
    SetWorldResolution((p.right - p.left) / paperWidth, (p.bottom - p.top) / paperHeight);
    // the paper's contours cut afresh on the exact surface, not taken from the screen's cache;
    // the screen cuts its own again afterwards
    MarkContoursForRecut();
    SetWorldDrawingActive(1);
    Draw(context);
    SetWorldDrawingActive(0);
    MarkContoursForRecut();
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

namespace {

// The text cells crossing a joint of the tiles of the given count, step and middle on one axis.
int CrossingCells(const std::vector<TWorldBox>& texts, int count, double step, double middle,
                  bool vertical) {
    int crossing = 0;
    for (const TWorldBox& t : texts) {
        const double low = vertical ? t.bottom : t.left;
        const double high = vertical ? t.top : t.right;
        for (int joint = 1; joint < count; ++joint) {
            const double at = middle + (joint - count / 2.0) * step;
            if (low < at && at < high) {
                ++crossing;
                break;
            }
        }
    }
    return crossing;
}

// The middle on one axis within the room the tiles leave over [low, high] with the fewest
// cells across a joint; the nearest the extents' middle among equals.
double BestMiddle(const std::vector<TWorldBox>& texts, int count, double step, double low,
                  double high, bool vertical) {
    const double middle = (low + high) / 2.0;
    const double room = count * step - (high - low);
    if (count < 2 || count > kMostPrintedPages || !(room > 0.0)) {
        return middle;
    }
    constexpr int kTries = 100; // each side of the middle
    double best = middle;
    int fewest = CrossingCells(texts, count, step, middle, vertical);
    for (int i = 1; i <= kTries && fewest > 0; ++i) {
        for (const double side : {1.0, -1.0}) {
            const double at = middle + side * room / 2.0 * i / kTries;
            const int crossing = CrossingCells(texts, count, step, at, vertical);
            if (crossing < fewest) {
                fewest = crossing;
                best = at;
            }
        }
    }
    return best;
}

} // namespace

TTileGrid TilesOver(const TWorldBox& extents, const std::vector<TWorldBox>& texts, double stepX,
                    double stepY) {
    TTileGrid grid;
    grid.stepX = stepX;
    grid.stepY = stepY;
    if (extents.Empty()) {
        return grid;
    }
    grid.columns = TileCount(extents.right - extents.left, stepX);
    grid.rows = TileCount(extents.top - extents.bottom, stepY);
    grid.middleX = BestMiddle(texts, grid.columns, stepX, extents.left, extents.right, false);
    grid.middleY = BestMiddle(texts, grid.rows, stepY, extents.bottom, extents.top, true);
    return grid;
}

namespace {

// Whether the segment meets the box [left, right] x [bottom, top] (Liang-Barsky).
bool SegmentMeetsBox(const TWorldSegment& s, double left, double right, double bottom,
                     double top) {
    double t0 = 0.0;
    double t1 = 1.0;
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {s.x1 - left, right - s.x1, s.y1 - bottom, top - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0.0) {
            if (q[i] < 0.0) {
                return false;
            }
        } else {
            const double t = q[i] / p[i];
            if (p[i] < 0.0) {
                t0 = std::max(t0, t);
            } else {
                t1 = std::min(t1, t);
            }
        }
    }
    return t0 <= t1;
}

} // namespace

bool TileHoldsInk(const TTileGrid& grid, const TWorldMeasure& drawing, int column, int row) {
    const double left = grid.CentreX(column) - grid.stepX / 2.0;
    const double right = grid.CentreX(column) + grid.stepX / 2.0;
    const double bottom = grid.CentreY(row) - grid.stepY / 2.0;
    const double top = grid.CentreY(row) + grid.stepY / 2.0;
    for (const TWorldBox& t : drawing.texts) {
        const double x = (t.left + t.right) / 2.0;
        const double y = (t.bottom + t.top) / 2.0;
        if (x >= left && x < right && y >= bottom && y < top) {
            return true;
        }
    }
    return std::any_of(drawing.lines.begin(), drawing.lines.end(), [&](const TWorldSegment& s) {
        return SegmentMeetsBox(s, left, right, bottom, top);
    });
}

platform::Rect TDesignPrintJob::PageBody() const {
    TPrintContext* context = Composer().Context();
    if (context == nullptr || context->info == nullptr) {
        return laidBody.right > laidBody.left ? laidBody : Composer().TextArea();
    }
    const platform::Rect drawRect = GetPrintDrawRect(*context);
    SetPrintDrawRect(context, Composer().TextArea());
    ReservePrintTitles(TitleLayout(), context);
    laidBody = GetPrintDrawRect(*context);
    SetPrintDrawRect(context, drawRect);
    return laidBody;
}

TTileGrid TScaledPrintJob::Tiles(TWorldMeasure* drawing) const {
    double hres = 0.0;
    double vres = 0.0;
    GetWorldResolution(&hres, &vres);
    const double ratio = GetCurrentDrawingScale();
    const platform::Rect body = PageBody();
    const int kind = CurrentViewNumber();
    // the drawing measured once on a page at the view's centre, drawing nothing
    SetWorldMapping(0.0, 0.0, ratio, body);
    BeginWorldMeasure();
    {
        const TPaperLabelFont labels;
        DrawKindOnPaper(IntRect{body.left, body.top, body.right, body.bottom}, kind);
    }
    TWorldMeasure measure = EndWorldMeasure();
    // a hair of paper round it, so that no stroke or glyph at its edge falls off the page
    constexpr double kEdgeRoom = 0.0002; // metres of paper
    measure.extents.Add(measure.extents.left - kEdgeRoom / ratio,
                        measure.extents.bottom - kEdgeRoom / ratio);
    measure.extents.Add(measure.extents.right + kEdgeRoom / ratio,
                        measure.extents.top + kEdgeRoom / ratio);
    const TTileGrid grid = TilesOver(measure.extents, measure.texts,
                                     (body.right - body.left) / hres / ratio,
                                     (body.bottom - body.top) / vres / ratio);
    if (drawing != nullptr) {
        *drawing = std::move(measure);
    }
    return grid;
}

void TScaledPrintJob::Draw(TPrintContext* /*context*/) {
    refused = 0;
    const TPrintDrawingScope scope;
    const TTransformGuard transform(&DesignViewTransform());
    TWorldMeasure drawing;
    const TTileGrid grid = Tiles(&drawing);
    if (grid.Pages() > kMostPrintedPages) {
        refused = grid.Pages() > INT_MAX ? INT_MAX : static_cast<int>(grid.Pages());
        return;
    }
    // the tiles that show nothing of the drawing are left out; one page when none shows any
    std::vector<std::pair<int, int>> tiles;
    for (int row = 1; row <= grid.rows; ++row) {
        for (int column = 1; column <= grid.columns; ++column) {
            if (TileHoldsInk(grid, drawing, column, row)) {
                tiles.emplace_back(column, row);
            }
        }
    }
    if (tiles.empty()) {
        tiles.emplace_back((grid.columns + 1) / 2, (grid.rows + 1) / 2);
    }
    const double ratio = GetCurrentDrawingScale();
    const platform::Rect body = PageBody();
    const int kind = CurrentViewNumber();
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const auto [column, row] = tiles[i];
        SetWorldMapping(-grid.CentreX(column) * ratio, grid.CentreY(row) * ratio, ratio, body);
        {
            // texts and marks of the whole drawing reach this page only inside its body
            TClipSaver clip;
            clip.SetClip(body);
            const TPaperLabelFont labels;
            DrawKindOnPaper(IntRect{body.left, body.top, body.right, body.bottom}, kind);
        }
        Composer().EndPage();
        if (i + 1 < tiles.size()) {
            Composer().NewPage();
        }
    }
}

int TDesignPrintJob::CountPages(TPrintContext* context) {
    const int pages = TPrintJob::CountPages(context);
    if (refused == 0) {
        return pages;
    }
    Composer().Reset();
    ErrorAlertFromListParams(0, kPrintMessages, kTooManyPages, std::to_string(refused),
                             ScaleText(), "", "");
    return 0;
}

namespace {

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
    *drawing = platform::Rect{RoundToNearest(e.left * f), RoundToNearest(e.top * f),
                              RoundToNearest(e.right * f), RoundToNearest(e.bottom * f)};
    origin->x = RoundToNearest(-(e.right + e.left) / 2.0 * f + (a.right - a.left) / 2.0) + a.left;
    origin->y = RoundToNearest(-(e.bottom + e.top) / 2.0 * f + (a.bottom - a.top) / 2.0) + a.top;
}

void TPerspectivePrintJob::Draw(TPrintContext* /*context*/) {
    refused = 0;
    const TBusyScope busy;
    double hres = 0.0;
    double vres = 0.0;
    GetWorldResolution(&hres, &vres);
    const platform::Rect body = PageBody();
    platform::Rect drawing;
    platform::Point origin;
    PlaceDrawing(GetCurrentDrawingScale(), hres, body, &drawing, &origin);
    const int stepX = body.right - body.left;
    const int stepY = body.bottom - body.top;
    const int columns = TileCount(std::abs(static_cast<double>(drawing.right) - drawing.left), stepX);
    const int rows = TileCount(std::abs(static_cast<double>(drawing.bottom) - drawing.top), stepY);
    const double pages = static_cast<double>(columns) * rows;
    if (pages > kMostPrintedPages) {
        refused = pages > INT_MAX ? INT_MAX : static_cast<int>(pages);
        return;
    }
    const int kind = CurrentViewNumber();
    TViewTables& views = ViewTables();
    const double zoom = views.zoom[kind];
    views.zoom[kind] = 1.0;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= columns; ++column) {
            // this page's body shows the part of the drawing one body further on
            views.viewOrigin[kind] =
                IntPoint{origin.x - RoundToNearest((column - (columns + 1) / 2.0) * stepX),
                         origin.y - RoundToNearest((row - (rows + 1) / 2.0) * stepY)};
            {
                const TTransformGuard transform(&DesignViewTransform());
                TClipSaver clip;
                clip.SetClip(body);
                const TPaperLabelFont labels;
                DrawKindOnPaper(IntRect{drawing.left, drawing.top, drawing.right, drawing.bottom},
                                kind);
            }
            Composer().EndPage();
            if (row < rows || column < columns) {
                Composer().NewPage();
            }
        }
    }
    views.viewOrigin[kind] = IntPoint{origin.x, origin.y};
    views.zoom[kind] = zoom;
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
