// Window and drawing utilities on the current port and the window list.
#include "drawing/window_utilities.h"

#include "foundation/number_text.h"
#include "foundation/toolbox.h"
#include "foundation/utilities.h"
#include "platform/font.h"
#include "platform/window_surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Marks window areas as needing or not needing repaint, draws text, labels and outlines on the
// current port, and works out constrained points and rectangles for dragging. The per-port repaint
// calls funnel through one helper that picks the area and the action, while the text, label and
// animation helpers look up the current port and do nothing when there is none. Labels chain three
// steps: two points give an angle, the angle a sector from 1 to 16, and the sector the side of the
// point where the box goes. The geometry at the end is plain arithmetic that draws nothing.
enum class Area { kWindow, kContent };

void ContentOf(const TGraphicsPort& port, platform::Rect* out) {
    port.GetWindowClientRect(out);
    out->right -= 15;
    out->bottom -= 15;
}

// The four public invalidate and validate functions differ only in the two arguments they pass
// here. A null port is ignored.
void Touch(TGraphicsPort* port, Area area, bool invalidate) {
    if (port == nullptr) {
        return;
    }
    // The guard has to outlive the calls below, so it is a named local that lasts to the end of
    // the function.
    TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    platform::Rect r;
    if (area == Area::kWindow) {
        port->GetWindowClientRect(&r);
    } else {
        ContentOf(*port, &r);
    }
    if (invalidate) {
        port->InvalidateArea(&r, true);
    } else {
        port->ValidateArea(&r);
    }
}

void DrawBox(const std::string& text, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, std::int16_t justification, std::int32_t option) {
    // The option is the only thing that separates TextBox (0) from TextBoxOpt (1).
    if (TGraphicsPort* port = CurrentPort()) {
        port->DrawTextItem({{left, top, right, bottom}, text, justification, option, true, false});
    }
}

void DrawAtPen(const std::string& text) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->DrawString(text);
    }
}

} // namespace

void InvalidatePortWindow(TGraphicsPort* port) {
    Touch(port, Area::kWindow, true);
}
void InvalidatePortContent(TGraphicsPort* port) {
    Touch(port, Area::kContent, true);
}
void ValidatePortWindow(TGraphicsPort* port) {
    Touch(port, Area::kWindow, false);
}
void ValidatePortContent(TGraphicsPort* port) {
    Touch(port, Area::kContent, false);
}

// The result is cleared first, so without a current port the caller gets an all-zero rectangle
// instead of stale values.
void PortContentRect(platform::Rect* out) {
    *out = platform::Rect{};
    if (const TGraphicsPort* port = CurrentPort()) {
        ContentOf(*port, out);
    }
}

void InvalidateAllWindows() {
    // Window positions count from 1, and a position that yields no record is skipped.
    for (int i = 1; i <= DrawingServices().WindowCount(); ++i) {
        if (WindowRecord record = DrawingServices().WindowRecordAt(i)) {
            DrawingServices().InvalidateWindow(record);
        }
    }
}

void ValidateAllWindows() {
    for (int i = 1; i <= DrawingServices().WindowCount(); ++i) {
        if (WindowRecord record = DrawingServices().WindowRecordAt(i)) {
            // Validation goes through the window's port and so through Touch, whereas invalidation
            // above hands the record straight to the drawing services.
            ValidatePortWindow(DrawingServices().WindowPort(record));
        }
    }
}

WindowRecord GetWindowRecordAt(int position) {
    return DrawingServices().WindowRecordAt(position);
}

int GetWindowCount() {
    return DrawingServices().WindowCount();
}

void DrawIntText(std::int32_t n) {
    DrawAtPen(IntToText(n));
}

void DrawRealText(double x) {
    DrawAtPen(RealToText(x));
}

void DrawRealExpText(double x) {
    // The digits come from the shared number format, so changing that setting changes this output
    // too.
    DrawAtPen(RealToExpText(x, NumberFormat().precision));
}

void DrawVerticalString(const std::string& text) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->DrawVerticalStringAtPen(text);
    }
}

void TextBox(const std::string& text, std::int32_t left, std::int32_t top, std::int32_t right,
             std::int32_t bottom, std::int16_t justification) {
    DrawBox(text, left, top, right, bottom, justification, 0);
}

void TextBoxOpt(const std::string& text, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom, std::int16_t justification) {
    DrawBox(text, left, top, right, bottom, justification, 1);
}

std::int32_t AngleBetweenPoints(std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                std::int32_t y2) {
    return PointToAngle(x2 - x1, y2 - y1);
}

std::int32_t DirectionSector(std::int32_t angle) {
    // Works in hundredths of a degree so that half a sector, 11.25, stays an integer. Angle 11
    // gives 2225 / 2250 + 1 = 1 and angle 12 gives 2325 / 2250 + 1 = 2. From 349 up the formula
    // would give 17, so those angles wrap to sector 1.
    return angle > 348 ? 1 : (angle * 100 + 1125) / 2250 + 1;
}

void DefaultTextStyle() {
    SetCurrentFontRecord(TTextStyle(1, 12, 0));
}

void GetCurrentFontRecord(TTextStyle* style) {
    if (const TGraphicsPort* port = CurrentPort()) {
        GetPortFontRecord(*port, style);
    }
}

void SetCurrentFontRecord(TTextStyle style) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->Font().SetTextStyle(style);
    }
}

// Without a current port the pen member keeps its old value, but the colours are still requested.
// Pair with SetDrawingState to put the state back.
void GetDrawingState(DrawingState* state) {
    if (const TGraphicsPort* port = CurrentPort()) {
        port->GetPenState(&state->pen);
    }
    GetPortColours(&state->fore, &state->back);
}

void SetDrawingState(const DrawingState& state) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->SetPenState(state.pen);
    }
    SetPortColours(state.fore, state.back);
}

bool IsColourPort(const TGraphicsPort* /*port*/) {
    return true;
}

bool CurrentPortIsColour() {
    return IsColourPort(CurrentPort());
}

void SetLineWidthStub(double /*width*/) {}

void DrawHorizontalLineInRect(platform::Point point, const platform::Rect& rect) {
    PortMoveTo(rect.left, point.y);
    // The right edge is treated as exclusive: a rectangle from 10 to 20 gets a line ending at 19.
    PortLineTo(rect.right - 1, point.y);
}

void DrawVerticalLineInRect(platform::Point point, const platform::Rect& rect) {
    PortMoveTo(point.x, rect.top);
    PortLineTo(point.x, rect.bottom - 1);
}

void DrawPointLabel(std::int32_t x, std::int32_t y, std::int32_t sector, const std::string& text) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr || !FitsDeviceCoordinates({x, y})) {
        return;
    }
    // Font and colours are saved before the label is drawn and put back at the end, so the
    // caller's settings survive.
    TTextStyle font;
    GetCurrentFontRecord(&font);
    RGBColour16 fore;
    RGBColour16 back;
    GetPortColours(&fore, &back);
    SetPortForeColour(RGBColour16{});
    const std::int32_t w = port->StringWidth(text);
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    const std::int32_t a = metrics.ascent;
    platform::Rect box{x, y, x, y};
    // Sectors 3 to 7 put the box right of the point, 11 to 15 left of it, and the rest centre it.
    // With x = 100 and a text width of 40, sector 5 spans 100 to 142 and sector 1 spans 79 to 121.
    if (sector >= 3 && sector <= 7) {
        box.right = x + w + 2;
    } else if (sector >= 11 && sector <= 15) {
        box.left = x - w - 2;
    } else {
        box.left = x - w / 2 - 1;
        box.right = box.left + w + 2;
    }
    // The vertical side is chosen separately, so the diagonal sectors 3, 7, 11 and 15 move the box
    // both ways. Sectors 4 to 6 and 12 to 14 centre it on the point's height.
    if (sector <= 3 || sector >= 15) {
        box.top = y - a - 2;
    } else if (sector >= 7 && sector <= 11) {
        box.bottom = y + a + 2;
    } else {
        box.top = y - a / 2 - 1;
        box.bottom = y - a / 2 + a;
    }
    port->EraseRect(box);
    // The pen sits one pixel inside the left and bottom edges, within the box just erased.
    PortMoveTo(box.left + 1, box.bottom - 1);
    port->DrawString(text);
    SetPortColours(fore, back);
    SetCurrentFontRecord(font);
}

void DrawLabelTowards(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                      const std::string& text) {
    DrawPointLabel(x2, y2, DirectionSector(AngleBetweenPoints(x1, y1, x2, y2)), text);
}

namespace {
std::int32_t Between(std::int32_t a, std::int32_t b, int i) {
    // Step i of 8 from a to b: 0 to 80 at i = 3 gives 30, and i = 8 lands exactly on b.
    // Subtracting in double avoids integer overflow.
    return static_cast<std::int32_t>(std::lround(a + (static_cast<double>(b) - a) * i / 8.0));
}
} // namespace

void ZoomRectAnimation(const platform::Rect& r1, const platform::Rect& r2, bool fromFirst) {
    TGraphicsPort* port = CurrentPort();
    if (port == nullptr) {
        return;
    }
    port->SetPenPattern(3);
    port->SetPenMode(platform::kModeNotXorPen);
    const platform::Rect& start = fromFirst ? r1 : r2;
    const platform::Rect& end = fromFirst ? r2 : r1;
    // The second pass must repeat exactly the same frames with the same pen, since that is what
    // cancels the first.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 1; i <= 8; ++i) {
            port->FrameRect({Between(start.left, end.left, i), Between(start.top, end.top, i),
                             Between(start.right, end.right, i),
                             Between(start.bottom, end.bottom, i)});
            if (port->Window() != nullptr) {
                port->Window()->Flush();
            }
            DelayTicks(1);
        }
    }
    port->ResetPen();
}

void ConstrainToAxis(std::int32_t ax, std::int32_t ay, platform::Point* point) {
    // Eighths 1 and 2 (45 to 134 degrees) and 5 and 6 (225 to 314) lie nearer the horizontal, so
    // the point takes the anchor's y; otherwise it takes the anchor's x.
    const std::int32_t sector = PointToAngle(point->x - ax, point->y - ay) / 45;
    if (sector == 1 || sector == 2 || sector == 5 || sector == 6) {
        point->y = ay;
    } else {
        point->x = ax;
    }
}

void ConstrainToEightDirections(std::int32_t ax, std::int32_t ay, platform::Point* point) {
    const std::int32_t dx = point->x - ax;
    const std::int32_t dy = point->y - ay;
    // A diagonal keeps the shorter of the two distances: an offset of (30, -20) becomes (20, -20).
    const std::int32_t m = std::min(std::abs(dx), std::abs(dy));
    std::int32_t angle = PointToAngle(dx, dy);
    if (dx < 0) {
        // Angles on the left become negative, and since division truncates toward zero, the
        // left-hand cases mirror the right-hand ones.
        angle -= 360;
    }
    // Steps of 22.5 degrees: 23 to 67 gives 1 or 2, a diagonal; 68 to 112 gives 3 or 4,
    // horizontal; what reaches the default is near vertical.
    switch ((2 * angle) / 45) {
    case 1:
    case 2:
        *point = {ax + m, ay - m};
        break;
    case 5:
    case 6:
        *point = {ax + m, ay + m};
        break;
    case -1:
    case -2:
        *point = {ax - m, ay - m};
        break;
    case -5:
    case -6:
        *point = {ax - m, ay + m};
        break;
    case -4:
    case -3:
    case 3:
    case 4:
        point->y = ay;
        break;
    default:
        point->x = ax;
        break;
    }
}

namespace {
std::int32_t RoundedShort(double value) {
    // Clamping first keeps the value within what llround can return. Only the low 16 bits are then
    // kept as a signed number, so 40000 becomes -25536.
    const auto r = static_cast<std::int64_t>(std::llround(std::clamp(value, -1e15, 1e15)));
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(r & 0xFFFF));
}
} // namespace

void ConstrainRectToRatio(std::int32_t x, std::int32_t y, std::int32_t ax, std::int32_t ay,
                          platform::Rect* out, double ratio) {
    std::int32_t dx = x - ax;
    std::int32_t dy = y - ay;
    const double slope = dx == 0 ? 0.0 : std::abs(static_cast<double>(dy) / dx);
    // A zero or non-finite ratio, or a drag with no width or no height, leaves the rectangle as
    // dragged.
    if (ratio != 0 && slope != 0 && std::isfinite(ratio)) {
        // For a positive ratio of height to width, the side that is too short grows. A drag of 10
        // by 40 with ratio 2 has slope 4, so dx becomes 20.
        if (ratio < slope) {
            dx = RoundedShort(slope / ratio * dx);
        } else {
            dy = RoundedShort(ratio / slope * dy);
        }
    }
    SetNormalisedRect(ax, ay, ax + dx, ay + dy, out);
}

// The shape is both input and output: its proportions are read before it is overwritten with the
// largest centred fit.
void FitRectToShape(platform::Rect* shape, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    const auto cx = static_cast<std::int16_t>((left + right) / 2);
    const auto cy = static_cast<std::int16_t>((top + bottom) / 2);
    const double w = std::abs(static_cast<double>(right) - left);
    const double h = std::abs(static_cast<double>(bottom) - top);
    const double sw = std::abs(static_cast<double>(shape->right) - shape->left);
    const double sh = std::abs(static_cast<double>(shape->bottom) - shape->top);
    // Half the scale factor, because the result is built outward from the centre; a zero side
    // gives 0 instead of dividing by zero.
    const double sx = sw == 0 ? 0.0 : w / sw / 2;
    const double sy = sh == 0 ? 0.0 : h / sh / 2;
    // The smaller scale decides which side fills the box. A 100 by 50 shape in a 200 by 200 box at
    // the origin has scales 1 and 2, so k = 50 and the result runs from (0, 50) to (200, 150).
    if (sx < sy) {
        const auto k = static_cast<std::int32_t>(std::lround(sh * sx));
        *shape = {left, cy - k, right, cy + k};
    } else {
        const auto k = static_cast<std::int32_t>(std::lround(sw * sy));
        *shape = {cx - k, top, cx + k, bottom};
    }
}
