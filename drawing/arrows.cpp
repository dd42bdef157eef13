// Arrow symbols: a shaft with one or two triangular heads filled in mask-pen mode.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "drawing/graphics_port.h"
#include "drawing/regions.h"
#include "foundation/toolbox.h"

namespace {

// Draws straight and rotating arrows with the port's pen. The styled methods unpack a flags word
// into a pen size and a size word into head or arc dimensions, set the pen and hand over to the
// plain methods. Those work in device pixels, converting head and radius sizes from points, and
// draw nothing without a context. Shafts and arcs are drawn first and the heads over their ends.
// The pen mode is put back after a straight arrow, but the pen size set by a styled call stays.
constexpr std::int32_t kMaskPenMode = 9;

// Rounds to the nearest pixel: 6 points at 96 pixels per inch give 8, and 10 points give 13.
std::int32_t PointsToPixels(std::int32_t points, int pixelsPerInch) {
    return static_cast<std::int32_t>(std::lround(double(points) * pixelsPerInch / 72.0));
}

} // namespace

void TGraphicsPort::DrawArrowLine(platform::Point start, platform::Point end, bool doubleHead,
                                  std::int32_t headLength, std::int32_t headWidth) {
    if (context == nullptr) {
        return;
    }
    const int ppi = context->PixelsPerInchX();
    const double lengthPx = PointsToPixels(headLength, ppi);
    const double widthPx = PointsToPixels(headWidth, ppi);
    PenState state;
    GetPenState(&state);
    const std::int32_t halfH = ScaleForPrinter(state.sizeH) / 2;
    const std::int32_t halfV = ScaleForPrinter(state.sizeV) / 2;
    const std::int32_t dh = end.x - start.x;
    const std::int32_t dv = end.y - start.y;

    platform::Point shaftStart = start;
    platform::Point shaftEnd = end;
    if (headLength > 0) {
        // Since n exceeds the longer axis distance divided by headLength, the shaft stops short of
        // the tip by less than headLength on either axis, and n is at least 1. With dh = 100 and
        // headLength = 10, n is 11 and the shaft ends 9 before the tip.
        const std::int32_t n = std::max(std::abs(dh) / headLength, std::abs(dv) / headLength) + 1;
        shaftEnd = {end.x - dh / n, end.y - dv / n};
    }
    // Only an exactly horizontal or vertical shaft is shifted by half the pen; the heads below are
    // still placed from the unshifted end point.
    if (dv == 0) {
        shaftStart.y += halfV;
        shaftEnd.y += halfV;
    } else if (dh == 0) {
        shaftStart.x += halfH;
        shaftEnd.x += halfH;
    }
    MoveTo(shaftStart.x, shaftStart.y);
    LineTo(shaftEnd.x, shaftEnd.y);

    const double length = std::hypot(double(dh), double(dv));
    // Too short to give a direction, and a length of zero would divide by zero below; the shaft is
    // already drawn.
    if (length <= 1.0) {
        return;
    }
    const double ux = dh / length;
    const double uy = dv / length;
    // The reach is measured from the axis to one side, so the base of the head is twice this wide.
    const double reach = widthPx + std::max(halfH, halfV);
    const std::int32_t oldMode = SetPenMode(kMaskPenMode);
    for (int head = 0; head < (doubleHead ? 2 : 1); ++head) {
        // The second head has its tip on the base of the first, so both point towards the end and
        // none sits at the start.
        const double tipX = end.x - ux * lengthPx * head;
        const double tipY = end.y - uy * lengthPx * head;
        const double baseX = tipX - ux * lengthPx;
        const double baseY = tipY - uy * lengthPx;
        TPolygon polygon;
        polygon.PenMoveTo(static_cast<std::int32_t>(std::lround(tipX)),
                          static_cast<std::int32_t>(std::lround(tipY)));
        // The base corners lie at right angles to the direction. For a tip at (100, 50) pointing
        // right, length 10 and reach 4, they are (90, 54) and (90, 46).
        polygon.PenLineTo(static_cast<std::int32_t>(std::lround(baseX - uy * reach)),
                          static_cast<std::int32_t>(std::lround(baseY + ux * reach)));
        polygon.PenLineTo(static_cast<std::int32_t>(std::lround(baseX + uy * reach)),
                          static_cast<std::int32_t>(std::lround(baseY - ux * reach)));
        polygon.PenLineTo(static_cast<std::int32_t>(std::lround(tipX)),
                          static_cast<std::int32_t>(std::lround(tipY)));
        FillPolygon(polygon, 1, 1);
    }
    SetPenMode(oldMode);
}

void TGraphicsPort::DrawArrowLineStyled(platform::Point start, platform::Point end,
                                        std::uint32_t headSize, std::uint32_t flags) {
    // Bit 16 asks for the second head and the low 16 bits hold the pen size: 0x10002 means a pen
    // of 2 and two heads. Higher bits are refused before the pen is touched.
    if (flags > 0x1ffffu) {
        return;
    }
    const auto size = static_cast<std::int32_t>(flags & 0xffffu);
    SetPenSize(size, size);
    DrawArrowLine(start, end, flags > 0xffffu, static_cast<std::int32_t>(headSize >> 16),
                  static_cast<std::int32_t>(headSize & 0xffffu));
}

void TGraphicsPort::DrawRotationArrow(platform::Point start, platform::Point end,
                                      std::int32_t radius, std::int32_t headWidth,
                                      std::int32_t direction) {
    if (context == nullptr) {
        return;
    }
    const int ppi = context->PixelsPerInchX();
    const auto r = static_cast<std::int32_t>(std::lround(1.5 * PointsToPixels(radius, ppi)));
    const std::int32_t dh = end.x - start.x;
    const std::int32_t dv = end.y - start.y;
    const std::int32_t least = PointsToPixels(3, ppi);
    const platform::Point centre{(start.x + end.x) / 2, (start.y + end.y) / 2};
    const platform::Rect circle{centre.x - r, centre.y - r, centre.x + r, centre.y + r};
    std::int32_t angle = PointToAngle(dh, dv);
    if (dh < 0) {
        angle -= 360;
    }
    // The arc runs from 120 degrees before the segment's angle to 90 degrees after it; an angle of
    // 90 gives -30 to 180.
    const std::int32_t arcStart = angle - 120;
    // A segment of at most 3 points on both axes is left out and only the arc is drawn. The
    // erasing must follow the line and precede FrameArc, or it would miss the line or wipe the
    // arc.
    if (std::abs(dh) > least || std::abs(dv) > least) {
        MoveTo(start.x, start.y);
        LineTo(end.x, end.y);
        // A 5-pixel gap in the segment under the arc keeps the symbol readable.
        const std::int32_t width = pen.Width();
        SetPenSize(5, 5);
        EraseArc(circle, arcStart, 210);
        SetPenSize(width, width);
    }
    FrameArc(circle, arcStart, 210);
    // The head's wedge opens backward from the arc's end in the direction of travel.
    const std::int32_t w = PointsToPixels(headWidth, ppi);
    const std::int32_t headAngle = direction > 0 ? arcStart + 210 : arcStart;
    const platform::Point tip = ArcAnglePoint(circle, headAngle);
    const platform::Rect head{tip.x - w, tip.y - w, tip.x + w, tip.y + w};
    // The wedge spans 40 degrees about the backward direction. An arc from -30 to 180 travelled
    // forward has its head at 180 and the wedge from 70 to 110; travelled the other way, the head
    // is at -30 and the wedge runs from 40 to 80.
    PaintArc(head, direction > 0 ? headAngle - 90 - 20 : headAngle + 90 - 20, 40);
}

void TGraphicsPort::DrawRotationArrowStyled(platform::Point start, platform::Point end,
                                            std::uint32_t sizeWord, std::uint32_t flags,
                                            std::int32_t direction) {
    const auto size = static_cast<std::int32_t>(flags & 0xffffu);
    SetPenSize(size, size);
    // The pen size is set in either case, but flags with a bit above the low 16 draw nothing.
    if (flags < 0x10000u) {
        DrawRotationArrow(start, end, static_cast<std::int32_t>(sizeWord >> 16),
                          static_cast<std::int32_t>(sizeWord & 0xffffu), direction);
    }
}
