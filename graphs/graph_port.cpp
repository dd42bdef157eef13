/*
 * Measures text and passes on invalidations for a graph through a replaceable access object kept
 * in one function-local seam. Each measurement tries the real port first and turns to plain
 * arithmetic when there is no port or the port has no context, so a size comes back even then.
 */
#include "graphs/graph_port.h"

#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "foundation/service_seam.h"
#include "platform/dc.h"
#include "platform/font.h"

namespace {

TServiceSeam<TGraphPortAccess>& Seam() {
    static TServiceSeam<TGraphPortAccess> seam;
    return seam;
}

// Rounds positive sizes to the nearest pixel, 36 being half of the divisor: 8 points give (768 +
// 36) / 72 = 11, where bare division would give 10.
std::int32_t PixelsAt96(std::int32_t points) {
    return (points * 96 + 36) / 72;
}

} // namespace

void TGraphPortAccess::InvalidateArea(TGraphicsPort* port, const IntRect& area, bool erase) {
    if (port == nullptr) {
        return;
    }
    TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
    const platform::Rect rect{area.left, area.top, area.right, area.bottom};
    port->InvalidateArea(&rect, erase);
}

GraphFontMetrics TGraphPortAccess::FontMetrics(TGraphicsPort* port, const FontRecord& font) {
    if (port != nullptr) {
        TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
        if (port->Context() != nullptr) {
            port->Font().SetTextStyle(TTextStyle::FromRecord(font));
            platform::TextMetrics metrics;
            port->Font().GetMetrics(&metrics);
            return {metrics.ascent, metrics.descent};
        }
    }
    const std::int32_t height = PixelsAt96(font.pointSize > 0 ? font.pointSize : 8);
    // At 8 points the height is 11, so the ascent is 44 / 5 = 8 and the descent 3. Taking the
    // descent as the remainder keeps the sum equal to the height.
    const std::int32_t ascent = height * 4 / 5;
    return {ascent, height - ascent};
}

std::int32_t TGraphPortAccess::StringWidth(TGraphicsPort* port, const FontRecord& font,
                                           const std::string& text) {
    if (port != nullptr) {
        TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
        if (port->Context() != nullptr) {
            port->Font().SetTextStyle(TTextStyle::FromRecord(font));
            int width = 0;
            int height = 0;
            // A failed measurement falls through to the estimate below, just as a port without a
            // context does.
            if (port->Context()->GetTextExtent(text, &width, &height)) {
                return width;
            }
        }
    }
    const std::int32_t size = font.pointSize > 0 ? font.pointSize : 8;
    return static_cast<std::int32_t>(text.size()) * (6 * size + 4) / 8;
}

std::int32_t TGraphPortAccess::PointsToPixelsX(TGraphicsPort* port, std::int32_t points) {
    if (port != nullptr) {
        TPortGuard guard(port, nullptr, PortGuardMode::kBeginDrawing);
        if (port->Context() != nullptr) {
            // The leading :: is needed: inside the class the plain name finds this method, which
            // does not take these arguments.
            return ::PointsToPixelsX(port->Context(), points, false);
        }
    }
    return PixelsAt96(points);
}

TGraphPortAccess& GraphPortAccess() {
    return Seam().Get();
}

void SetGraphPortAccess(TGraphPortAccess* access) {
    Seam().Install(access);
}

void SetPortFontFromRecord(FontRecord font) {
    if (TGraphicsPort* port = CurrentPort()) {
        port->Font().SetTextStyle(TTextStyle::FromRecord(font));
    }
}
