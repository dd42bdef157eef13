#include "graphs/graph_port.h"

#include "foundation/service_seam.h"

namespace {

TServiceSeam<TGraphPortAccess>& Seam() {
    static TServiceSeam<TGraphPortAccess> seam;
    return seam;
}

std::int32_t PixelsAt96(std::int32_t points) {
    return (points * 96 + 36) / 72;
}

} // namespace

void TGraphPortAccess::InvalidateArea(TGraphicsPort*, const IntRect&, bool) {}

GraphFontMetrics TGraphPortAccess::FontMetrics(TGraphicsPort*, const FontRecord& font) {
    const std::int32_t height = PixelsAt96(font.pointSize > 0 ? font.pointSize : 8);
    const std::int32_t ascent = height * 4 / 5;
    return {ascent, height - ascent};
}

std::int32_t TGraphPortAccess::StringWidth(TGraphicsPort*, const FontRecord& font,
                                           const std::string& text) {
    const std::int32_t size = font.pointSize > 0 ? font.pointSize : 8;
    return static_cast<std::int32_t>(text.size()) * (6 * size + 4) / 8;
}

std::int32_t TGraphPortAccess::PointsToPixelsX(TGraphicsPort*, std::int32_t points) {
    return PixelsAt96(points);
}

TGraphPortAccess& GraphPortAccess() {
    return Seam().Get();
}

void SetGraphPortAccess(TGraphPortAccess* access) {
    Seam().Install(access);
}
