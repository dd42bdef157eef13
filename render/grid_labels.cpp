// Grid-line labels in the world, export and screen targets.
#include "render/grid_labels.h"

#include <cmath>

#include "design/view_tables.h" // view_kind
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/check.h"
#include "platform/dc.h"
#include "platform/font.h" // TextMetrics
#include "render/element_pens.h"
#include "render/label_layout.h"
#include "render/render_services.h"

namespace {

constexpr int kBesideGap = 5; // pixels right of the pen

bool IsBodyPlanKind(int kind) {
    return kind == view_kind::bodyPlan || kind == view_kind::planeView;
}

bool IsLabelledKind(int kind) {
    return IsBodyPlanKind(kind) || kind == view_kind::profile || kind == view_kind::plan;
}

bool IsBeside(int kind, int placement) {
    if (placement == 0) {
        return IsBodyPlanKind(kind);
    }
    if (placement == 1) {
        return !IsBodyPlanKind(kind);
    }
    return true;
}

// Offsets on paper as design lengths: a right, b down (beside), c half the text's width.
struct TLabelOffsets {
    double a = 0.0;
    double b = 0.0;
    double c = 0.0;
};

// A scaled target's label held for the layout, its frame axes set; k is one point's length.
void QueueScaled(TLabelText* label, const std::string& text, int size, double k, int textKind) {
    label->text = text;
    label->textKind = textKind;
    label->gridsize = size;
    SetScaledCell(label, k);
    label->aloneOutsideBatch = true;
    QueueLabelText(*label);
}

void ToWorld(const std::string& text, int kind, const Point3D& point, int mirror, int size,
             bool beside, double width, int textKind) {
    if (!IsLabelledKind(kind)) {
        return;
    }
    TRenderPrintingServices& printing = RenderServices().printing.Get();
    const double r = printing.GetCurrentDrawingScale();
    const TLabelOffsets o{(size / 5) / kPointsPerMetre / r, (size / 3) / kPointsPerMetre / r,
                          (width / 2.0) / kPointsPerMetre / r};
    double X = point.x;
    double Y = point.y;
    double Z = point.z;
    if (kind != view_kind::planeView) {
        const Point3D centre = ViewCentre();
        X -= centre.x;
        Y -= centre.y;
        Z -= centre.z;
    }
    if (mirror == 1) {
        Y = -Y;
    }
    const double h = IsBodyPlanKind(kind) ? -Y : X;
    const double v = kind == view_kind::plan ? -Y : -Z;
    const double wx = beside ? h + o.a : h - o.c;
    const double wy = beside ? v - o.b : v - 3.0 * o.b;
    printing.WorldMoveTo(wx, wy);
    const double k = 1.0 / kPointsPerMetre / r;
    TLabelText label;
    label.target = TLabelTarget::world;
    label.at[0] = wx;
    label.at[1] = wy;
    label.up[1] = 1.0;
    QueueScaled(&label, text, size, k, textKind);
}

void ToExport(const std::string& text, int kind, const Point3D& point, int mirror, int size,
              bool beside, double width, int textKind) {
    if (!IsLabelledKind(kind)) {
        return;
    }
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    const double s = exchange.ExportScale();
    const TLabelOffsets o{size / kPointsPerMetre / 5.0 / s, size / kPointsPerMetre / 3.0 / s,
                          width / 2.0 / kPointsPerMetre / s};
    const double Y = mirror == 1 ? -point.y : point.y;
    const Point3D zero = GetZeroPoint();
    const double along = point.x - zero.x;
    const double up = zero.z - point.z;
    const double across = Y - zero.y;
    double a = along;
    double u = up;
    double c = across;
    if (IsBodyPlanKind(kind)) {
        u -= beside ? o.b : 3.0 * o.b;
        c += beside ? -o.a : o.c;
    } else if (kind == view_kind::profile) {
        a += beside ? o.a : -o.c;
        u -= beside ? o.b : 3.0 * o.b;
    } else { // the plan: the label moves across the ship
        a += beside ? o.a : -o.c;
        c += beside ? o.b : 3.0 * o.b;
    }
    TLabelText label;
    label.target = TLabelTarget::exporting;
    label.at[0] = a;
    label.at[1] = u;
    label.at[2] = c;
    label.up[1] = 1.0;
    if (IsBodyPlanKind(kind)) {
        label.right[0] = 0.0;
        label.right[2] = 1.0;
    } else if (kind == view_kind::plan) {
        label.up[1] = 0.0;
        label.up[2] = 1.0;
    }
    QueueScaled(&label, text, size, 1.0 / kPointsPerMetre / s, textKind);
}

void ToPort(const std::string& text, int size, bool beside, int width,
            int textKind) {
    platform::Point pen;
    GetPenPosition(&pen);
    const int x = beside ? pen.x + kBesideGap : pen.x - width / 2;
    const int y = pen.y + static_cast<int>(std::lround((beside ? 0.35 : 1.35) * size));
    TLabelText label;
    label.text = text;
    label.textKind = textKind;
    SetScreenText(&label, x, y, pen.x, pen.y);
    label.aloneOutsideBatch = true;
    QueueLabelText(label);
}

} // namespace

namespace {

// Texts are measured in points on a device this fine, whatever the port's resolution, so
// that a label's cell is the same on a page of any resolution and in a copy of 72 to the inch
// (whose whole-pixel glyph advances would be some tenths of a point off each).
constexpr int kFinePixelsPerInch = 2400;

struct TFineText {
    int width = 0; // fine pixels
    platform::TextMetrics metrics;
};

// The text in the current port's font as it is on the fine device; false when the port's font
// cannot be read, or the port's device is as fine already.
bool MeasureFine(const std::string& text, TFineText* out) {
    const TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "a text is measured on a current port");
    const platform::Dc* dc = port->Context();
    const int ppi = dc != nullptr ? dc->PixelsPerInchY() : 0;
    LogicalFont font;
    if (ppi <= 0 || ppi >= kFinePixelsPerInch ||
        !platform::GetFontRecord(port->Font().FontHandle(), &font)) {
        return false;
    }
    font.height = static_cast<std::int32_t>(
        std::lround(static_cast<double>(font.height) * kFinePixelsPerInch / ppi));
    static platform::ImageDevice fine(8, 8, kFinePixelsPerInch);
    const platform::Font measured(font);
    const platform::ObjectHandle old = fine.SelectObject(measured.Get());
    int height = 0;
    const bool done = old != 0 && fine.GetTextMetrics(&out->metrics) &&
                      (text.empty() || fine.GetTextExtent(text, &out->width, &height));
    if (old != 0) {
        fine.SelectObject(old);
    }
    return done;
}

} // namespace

void TextHeightInPoints(double* ascent, double* descent) {
    TFineText fine;
    if (MeasureFine("", &fine)) {
        constexpr double toPoints = 72.0 / kFinePixelsPerInch;
        *ascent = fine.metrics.ascent * toPoints;
        // a fine pixel below the descent, as the cell on the port holds one of its own: the
        // same height on every device, so that labels stack alike on paper and in the copy
        *descent = (fine.metrics.descent + 1) * toPoints;
        return;
    }
    const TGraphicsPort* port = CurrentPort();
    const platform::Dc* dc = port->Context();
    const int ppi = dc != nullptr ? dc->PixelsPerInchY() : 0;
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    const double toPoints = ppi > 0 ? 72.0 / ppi : 1.0;
    *ascent = metrics.ascent * toPoints;
    *descent = (metrics.descent + 1) * toPoints;
}

double TextWidthInPoints(const std::string& text) {
    TFineText fine;
    if (MeasureFine(text, &fine)) {
        return fine.width * 72.0 / kFinePixelsPerInch;
    }
    const TGraphicsPort* port = CurrentPort();
    const platform::Dc* dc = port->Context();
    const int ppi = dc != nullptr ? dc->PixelsPerInchX() : 0;
    const double width = port->StringWidth(text);
    return ppi > 0 ? width * 72.0 / ppi : width;
}

void PlaceGridLabel(const std::string& text, int kind, int line, int family, int placement,
                    const Point3D& point, int mirror, std::int16_t size) {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "a grid label is drawn on a current port");
    const PenAndColours saved = SavePenAndColours();
    const bool datum = family == grid_family::waterlines && line == 0;
    const int textKind = datum ? element_kind::datumWaterline : element_kind::labels;
    SetElementPen(pen_mode::copy, textKind, 1, 0);
    const bool beside = IsBeside(kind, placement);
    if (RenderServices().printing->WorldDrawingActive() != 0) {
        ToWorld(text, kind, point, mirror, size, beside, TextWidthInPoints(text), textKind);
    } else if (RenderServices().exchange->ExportActive() != 0) {
        ToExport(text, kind, point, mirror, size, beside, TextWidthInPoints(text), textKind);
    } else {
        ToPort(text, size, beside, port->StringWidth(text), textKind);
    }
    RestorePenAndColours(saved);
}
