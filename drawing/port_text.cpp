// Text on ports and contexts, visibility, printer scaling and the small drawing utilities.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numbers>

#include "drawing/graphics_port.h"
#include "platform/font.h"
#include "platform/logical_font.h"
#include "platform/region.h"

namespace {

// Text is placed by its baseline throughout. Without the update flag TextOut uses the point it is
// given and leaves the pen alone; with it, text starts at the current position and moves it along.
constexpr std::uint32_t kBaselineNoUpdate = platform::kAlignBaseline;
constexpr std::uint32_t kBaselineUpdate = platform::kAlignBaseline | platform::kAlignUpdatePosition;

// A failed measurement counts as width 0, which places the text as if it were empty.
std::int32_t TextWidth(const platform::Dc& dc, const std::string& text) {
    int width = 0;
    int height = 0;
    return dc.GetTextExtent(text, &width, &height) ? width : 0;
}

// Reads the low 16 bits as a signed value, so 0xFFFF and 0xFFFFFFFF both mean -1. TextBoxPosition
// treats 1 as centred, -1 as right aligned and other values as left aligned.
std::int32_t Justification(const TextBoxRecord& r) {
    return static_cast<std::int16_t>(r.justification & 0xFFFF);
}

} // namespace

// Gives the baseline start of the text, measured with the font selected in dc, so the font must be
// in place beforehand. Text wider than the box is not shortened; when centred it sticks out on
// both sides.
platform::Point TextBoxPosition(const platform::Dc& dc, const TextBoxRecord& record) {
    platform::TextMetrics m;
    dc.GetTextMetrics(&m);
    const std::int32_t w = TextWidth(dc, record.text);
    const platform::Rect& r = record.rect;
    const std::int32_t j = Justification(record);
    if (record.vertical) {
        std::int32_t v = r.bottom;
        if (j == 1) {
            // Vertical text runs upwards from v. In a box from 0 to 100 with text 40 long, v is 70
            // and the text spans 70 up to 30.
            v = r.bottom - (r.bottom - r.top - w) / 2;
        } else if (j == -1) {
            v = r.top + w; // the text ends at the top
        }
        // Turned text has its ascent to the left of the baseline, so the baseline column lies one
        // ascent in from the left of the centred strip.
        return {r.left + (r.right - r.left - m.ascent - m.descent) / 2 + m.ascent, v};
    }
    std::int32_t h = r.left;
    if (j == 1) {
        h = r.left + (r.right - r.left - w) / 2;
    } else if (j == -1) {
        // Slanted letters lean past their measured width, so italic text is moved left by a fifth
        // of the ascent: 3 pixels for an ascent of 15.
        h = r.right - w - (m.italic != 0 ? m.ascent * 20 / 100 : 0);
    }
    // Centres the line including its external leading, then steps down to the baseline. With
    // ascent 12, descent 3, leading 1 and a box from 0 to 20, v is 2 + 12 = 14.
    const std::int32_t v =
        r.top + (r.bottom - r.top - (m.ascent + m.descent + m.externalLeading)) / 2 + m.ascent;
    return {h, v};
}

// Builds a copy of the current font turned by 90 degrees, draws with it and removes it again. If
// the font cannot be read, created or selected, nothing is drawn.
void DrawVerticalText(platform::Dc& dc, std::int32_t h, std::int32_t v, const std::string& text) {
    platform::LogicalFont current;
    if (!platform::GetFontRecord(dc.CurrentObject(platform::ObjectKind::kFont), &current)) {
        return;
    }
    platform::LogicalFont up;
    up.height = current.height;
    // Angles are in tenths of a degree, so 900 makes the text read upwards.
    up.escapement = 900;
    up.orientation = 900;
    up.weight = current.weight;
    up.italic = current.italic;
    up.underline = current.underline;
    up.strikeOut = current.strikeOut;
    up.charSet = current.charSet;
    up.outPrecision = 7; // outline fonts only
    up.pitchAndFamily = 0x22;
    platform::Font font(up);
    const platform::ObjectHandle previous = font ? dc.SelectObject(font.Get()) : 0;
    if (previous == 0) {
        return;
    }
    dc.SetTextAlign(kBaselineNoUpdate);
    dc.TextOut({h, v}, text);
    // The alignment left behind is the updating one, not the caller's; DrawTextBox sets its own
    // again after the call for that reason.
    dc.SetTextAlign(kBaselineUpdate);
    // The earlier font must go back before the local one is destroyed, since a selected object
    // cannot be deleted properly.
    dc.SelectObject(previous);
}

void DrawTextBox(platform::Dc& dc, const TextBoxRecord& record) {
    const platform::Rect& r = record.rect;
    // The product is taken in 64 bits because 60000 by 60000 already exceeds 32. A box without
    // area draws nothing.
    if (static_cast<std::int64_t>(r.right - r.left) * (r.bottom - r.top) <= 0) {
        return;
    }
    platform::OwnedObject saved(platform::CreateRectRegion({0, 0, 0, 0}));
    // A result of 1 means a clip region existed and was copied into saved. Otherwise the clip is
    // later reset to none by selecting 0.
    const bool hadClip = dc.GetClipRegion(saved.Get()) == 1;
    const std::uint32_t oldAlign = dc.SetTextAlign(kBaselineNoUpdate);
    if (record.clip) {
        dc.IntersectClipRect(r);
    }
    const platform::Point at = TextBoxPosition(dc, record);
    if (record.vertical) {
        DrawVerticalText(dc, at.x, at.y, record.text);
        dc.SetTextAlign(kBaselineNoUpdate);
    } else {
        dc.TextOut(at, record.text);
    }
    if (record.clip) {
        dc.SelectClipRegion(hadClip ? saved.Get() : 0);
    }
    dc.SetTextAlign(oldAlign);
}

std::int32_t TGraphicsPort::StringWidth(const std::string& text) const {
    return context != nullptr ? TextWidth(*context, text) : 0;
}

// Starts at the pen and advances it, so successive strings join up; DrawStringAt leaves the pen
// alone.
void TGraphicsPort::DrawString(const std::string& text) {
    if (context != nullptr) {
        const std::uint32_t old = context->SetTextAlign(kBaselineUpdate);
        context->TextOut(context->CurrentPosition(), text);
        context->SetTextAlign(old);
    }
}

void TGraphicsPort::DrawChars(const char* characters, int count) {
    if (characters != nullptr && count > 0) {
        DrawString(std::string(characters, static_cast<std::size_t>(count)));
    }
}

void TGraphicsPort::DrawStringAt(std::int32_t h, std::int32_t v, const std::string& text) {
    if (context != nullptr) {
        const std::uint32_t old = context->SetTextAlign(kBaselineNoUpdate);
        context->TextOut({h, v}, text);
        context->SetTextAlign(old);
    }
}

void TGraphicsPort::DrawVerticalStringAtPen(const std::string& text) {
    if (context != nullptr) {
        const platform::Point p = context->CurrentPosition();
        DrawVerticalText(*context, p.x, p.y, text);
    }
}

// Port counterpart of DrawTextBox. This port becomes current first because the clip saver is given
// no port of its own, and the pen returns to its old place at the end.
void TGraphicsPort::DrawTextItem(const TextBoxRecord& record) {
    const platform::Rect& r = record.rect;
    if (context == nullptr ||
        static_cast<std::int64_t>(r.right - r.left) * (r.bottom - r.top) <= 0) {
        return;
    }
    const platform::Point kept = context->CurrentPosition();
    TGraphicsPort* previous = CurrentPort();
    SetCurrentPort(this);
    {
        // The inner block ends the saver's life before the previous port becomes current again, so
        // the clip is restored on the port it was taken from.
        TClipSaver saver;
        if (record.clip) {
            saver.ClipTo(r);
        }
        const platform::Point at = TextBoxPosition(*context, record);
        context->MoveTo(at);
        if (record.vertical) {
            DrawVerticalStringAtPen(record.text);
        } else {
            DrawString(record.text);
        }
    }
    SetCurrentPort(previous);
    context->MoveTo(kept);
}

void TGraphicsPort::GetFontMetrics(platform::TextMetrics* out) const {
    font.GetMetrics(out);
}

bool TGraphicsPort::RectVisible(const platform::Rect& rect) const {
    // Export drawing reports everything as visible, so nothing is skipped for lying outside the
    // device.
    if (exportDrawing) {
        return true;
    }
    platform::Rect r = rect;
    ClampRectToDevice(&r);
    return context != nullptr && context->RectVisible(r);
}

bool TGraphicsPort::PtVisible(platform::Point point) const {
    if (exportDrawing) {
        return true;
    }
    ClampPointToDevice(&point);
    return context != nullptr && context->PtVisible(point);
}

// Utilities ----------------------------------------------------------------------------------

namespace {
// A point is 1/72 inch: at 600 pixels per inch the result is 8. Off the printer, or without a
// context, it is 1.
std::int32_t PixelsPerPoint(bool vertical) {
    const TGraphicsPort* port = CurrentPort();
    if (!IsPortPrinting(port) || port == nullptr || port->Context() == nullptr) {
        return 1;
    }
    const platform::Dc* dc = port->Context();
    const int ppi = vertical ? dc->PixelsPerInchY() : dc->PixelsPerInchX();
    return std::max(platform::MulDiv(ppi, 1, 72), 1);
}
} // namespace

std::int32_t PrinterPixelsPerPointH() {
    return PixelsPerPoint(false);
}

std::int32_t PrinterPixelsPerPointV() {
    return PixelsPerPoint(true);
}

// Below 4 pixels per point n stays as it is; above, it grows by half that number. With 8 pixels
// per point, 3 becomes 12, and UnscaleForPrinter turns 12 back into 3.
std::int32_t ScaleForPrinter(std::int32_t n) {
    const std::int32_t p = PrinterPixelsPerPointH();
    return p < 4 ? n : platform::MulDiv(n, p, 2);
}

std::int32_t UnscaleForPrinter(std::int32_t n) {
    const std::int32_t p = PrinterPixelsPerPointH();
    return p < 4 ? n : platform::MulDiv(n, 2, p);
}

// Maps each axis linearly: 25 within 0..100 goes to 100 within 50..250. Points outside the source
// rectangle land outside the target as well, and a source side of no length gives the target's
// left or top. Clamping keeps the rounded value within 32 bits.
void MapPointBetweenRects(platform::Point* point, const platform::Rect& from,
                          const platform::Rect& to) {
    const auto map = [](std::int32_t x, std::int32_t a0, std::int32_t a1, std::int32_t b0,
                        std::int32_t b1) {
        const double span = static_cast<double>(a1) - a0;
        if (span == 0) {
            return b0;
        }
        const double mapped =
            b0 + (static_cast<double>(x) - a0) * (static_cast<double>(b1) - b0) / span;
        return static_cast<std::int32_t>(
            std::lround(std::clamp(mapped, -2147483648.0, 2147483647.0)));
    };
    point->x = map(point->x, from.left, from.right, to.left, to.right);
    point->y = map(point->y, from.top, from.bottom, to.top, to.bottom);
}

// The counterpart of ArcAnglePoint: 0 at the top, clockwise, with the shorter axis stretched to
// make the rectangle square. In 0,0,200,100 the corner 200,0 has dh 100 and dv -50, stretched to
// -100, which gives 45. An empty rectangle gives 0.
std::int16_t PointAngleInRect(const platform::Rect& rect, platform::Point point) {
    const std::int64_t w = static_cast<std::int64_t>(rect.right) - rect.left;
    const std::int64_t h = static_cast<std::int64_t>(rect.bottom) - rect.top;
    if (w <= 0 || h <= 0) {
        return 0;
    }
    std::int64_t dh = point.x - (static_cast<std::int64_t>(rect.left) + rect.right) / 2;
    std::int64_t dv = point.y - (static_cast<std::int64_t>(rect.top) + rect.bottom) / 2;
    if (w >= h) {
        dv = dv * w / h;
    } else {
        dh = dh * h / w;
    }
    const auto g = static_cast<std::int32_t>(
        std::atan2(static_cast<double>(dv), static_cast<double>(dh)) * 180.0 / std::numbers::pi);
    std::int32_t angle = 0;
    if (dh > 0) {
        angle = g + 90;
    } else if (dh < 0 && dv < 0) {
        // In the upper left quarter atan2 lies between -180 and -90, so a full turn is added to
        // the usual 90: -135 becomes 315. Truncation just left of the top can yield 360.
        angle = g + 450;
    } else if (dh < 0 && dv > 0) {
        angle = g + 90;
    } else if (dh < 0) {
        angle = 270;
    } else {
        angle = dv >= 0 ? 180 : 0;
    }
    return static_cast<std::int16_t>(angle);
}

void SetNormalisedRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                       platform::Rect* out) {
    *out = {std::min(left, right), std::min(top, bottom), std::max(left, right),
            std::max(top, bottom)};
}

std::string ColourComponentToHex(std::uint16_t value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", static_cast<unsigned>(value));
    return text;
}

std::uint16_t HexToColourComponent(const std::string& text) {
    // As "%X" reads: leading space, an optional 0x, hexadecimal digits; 0 without any.
    const unsigned long value = std::strtoul(text.c_str(), nullptr, 16);
    // Keeps the low 16 bits, so 12345 in hexadecimal digits is read as 2345.
    return static_cast<std::uint16_t>(value);
}

std::string ColourToHexText(const RGBColour16& colour) {
    return ColourComponentToHex(colour.red) + ColourComponentToHex(colour.green) +
           ColourComponentToHex(colour.blue);
}

// Expects exactly twelve digits, four per component in the order ColourToHexText writes them. Text
// of another length gives a default colour.
RGBColour16 HexTextToColour(const std::string& text) {
    RGBColour16 colour;
    if (text.size() == 12) {
        colour.red = HexToColourComponent(text.substr(0, 4));
        colour.green = HexToColourComponent(text.substr(4, 4));
        colour.blue = HexToColourComponent(text.substr(8, 4));
    }
    return colour;
}
