// Window and drawing utilities on the current port and the window list.
#include "drawing/window_utilities.h"

#include "foundation/number_text.h"
#include "foundation/toolbox.h"

namespace {

enum class Area { kWindow, kContent };

void ContentOf(const TGraphicsPort& port, platform::Rect* out) {
    port.GetWindowClientRect(out);
    out->right -= 15;
    out->bottom -= 15;
}

void Touch(TGraphicsPort* port, Area area, bool invalidate) {
    if (port == nullptr) {
        return;
    }
    TPortGuard guard(port, nullptr, true, false);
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

void PortContentRect(platform::Rect* out) {
    *out = platform::Rect{};
    if (const TGraphicsPort* port = CurrentPort()) {
        ContentOf(*port, out);
    }
}

void InvalidateAllWindows() {
    for (int i = 1; i <= DrawingServices().WindowCount(); ++i) {
        if (WindowRecord record = DrawingServices().WindowRecordAt(i)) {
            DrawingServices().InvalidateWindow(record);
        }
    }
}

void ValidateAllWindows() {
    for (int i = 1; i <= DrawingServices().WindowCount(); ++i) {
        if (WindowRecord record = DrawingServices().WindowRecordAt(i)) {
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
    PortLineTo(rect.right - 1, point.y);
}

void DrawVerticalLineInRect(platform::Point point, const platform::Rect& rect) {
    PortMoveTo(point.x, rect.top);
    PortLineTo(point.x, rect.bottom - 1);
}
