// The world-drawing state and its clipping and conversions.
#include "printing/world_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "platform/font.h" // TextMetrics
#include "printing/scale_list.h"

namespace {

// The resolution has to be set before the mapping, which derives the clip window and factors from
// it. Changing the resolution later does not update them; the mapping must be set again.
struct TWorldState {
    std::int32_t originX = 0; // device point of the world centre
    std::int32_t originY = 0;
    double centreX = 0.0; // world point at the device origin
    double centreY = 0.0;
    double ratio = 0.0;
    double hres = 0.0; // device pixels per metre
    double vres = 0.0;
    double factorX = 0.0; // device pixels per world metre
    double factorY = 0.0;
    double penX = 0.0;
    double penY = 0.0;
    double clipLeft = 0.0;
    double clipRight = 0.0;
    double clipBottom = 0.0;
    double clipTop = 0.0;
    platform::Rect rect; // of the mapping, device pixels
    bool mapped = false;
    int active = 0;
    bool measuring = false;
    TWorldMeasure measure;
};

TWorldState& World() {
    static TWorldState state;
    return state;
}

bool Positive(double value) { return std::isfinite(value) && value > 0.0; }

// origin + value rounded half away from zero, held to the 32-bit range (a text or mapping far
// off the page stays off it).
std::int32_t OffsetRounded(std::int32_t origin, double value) {
    constexpr double kLimit = 2147483647.0;
    // With origin 100, a value of -2.5 becomes -3 and gives 97.
    const double rounded = std::trunc(value >= 0.0 ? value + 0.5 : value - 0.5) + origin;
    // The negated test also catches NaN, which must not reach the integer conversion below.
    if (!(rounded > -kLimit)) {
        return -2147483647;
    }
    return rounded < kLimit ? static_cast<std::int32_t>(rounded) : 2147483647;
}

// One edge of the clip window on one axis. c are the coordinates on the edge's axis, p on the
// other; the points are put in increasing c first (swaps counted).
bool ClipEdge(double edge, bool lower, double* c1, double* p1, double* c2, double* p2,
              int* swaps) {
    // Ordered ends let one interpolation serve both directions; ClipWorldSegment undoes the swaps
    // afterwards.
    if (*c1 > *c2) {
        std::swap(*c1, *c2);
        std::swap(*p1, *p2);
        ++*swaps;
    }
    const double span = *c2 - *c1;
    if (lower) {
        // A segment that only touches the edge from outside is dropped, while one lying along the
        // edge is kept.
        if (*c2 < edge || (*c2 == edge && *c1 < edge)) {
            return false;
        }
        // These strict tests also mean span is above 0. For c from 0 to 10, p from 0 to 20 and a
        // lower edge at 4, p1 becomes 8 and then c1 becomes 4; p has to be worked out first
        // because it needs the old c1.
        if (*c1 < edge && edge < *c2) {
            *p1 = *p1 + (edge - *c1) / span * (*p2 - *p1);
            *c1 = edge;
        }
    } else {
        if (*c1 > edge || (*c1 == edge && *c2 > edge)) {
            return false;
        }
        if (*c1 < edge && edge < *c2) {
            *p2 = *p1 + (edge - *c1) / span * (*p2 - *p1);
            *c2 = edge;
        }
    }
    return true;
}

// Feeds the projected point to the 2D pen, so 2D and 3D calls share one pen position as well as
// the same clipping and measuring.
void WorldTo3D(double x, double y, double z, bool draw) {
    double u = 0.0;
    double v = 0.0;
    ProjectToViewPlane(x, y, z, &u, &v);
    if (CurrentTransform()->yDirection == 0) {
        v = -v;
    }
    if (draw) {
        WorldLineTo(u, v);
    } else {
        WorldMoveTo(u, v);
    }
}

} // namespace

double GetCurrentDrawingScale() {
    const TScaleList& scales = GetScaleList();
    // Looks the ratio up by index on each call, so a changed entry counts at once and -1 yields
    // the custom ratio.
    return scales.GetScaleRatio(scales.GetCurrentIndex());
}

void ResetWorldDrawing() {
    // The resolution goes back to 0 too, and SetWorldMapping refuses to map until it is set again.
    World() = TWorldState{};
}

void SetWorldResolution(double hres, double vres) {
    World().hres = hres;
    World().vres = vres;
}

void GetWorldResolution(double* hres, double* vres) {
    *hres = World().hres;
    *vres = World().vres;
}

void SetWorldMapping(double a, double b, double ratio, const platform::Rect& rect) {
    TWorldState& w = World();
    // Cleared first, so refused input turns drawing off instead of leaving the previous mapping in
    // force.
    w.mapped = false;
    if (!Positive(ratio) || !Positive(w.hres) || !Positive(w.vres) || !std::isfinite(a) ||
        !std::isfinite(b)) {
        return;
    }
    // Added in 64 bits, as two large edges could overflow 32.
    w.originX = static_cast<std::int32_t>((static_cast<std::int64_t>(rect.left) + rect.right) / 2);
    w.originY = static_cast<std::int32_t>((static_cast<std::int64_t>(rect.top) + rect.bottom) / 2);
    // Positive a and b shift the drawing right and down on the device. With a at 0.05 and ratio
    // 0.01 centreX is -5, so world x 0 lands 0.05 m right of the middle.
    w.centreX = -a / ratio;
    w.centreY = b / ratio;
    w.ratio = ratio;
    w.penX = 0.0;
    w.penY = 0.0;
    const double halfWidth =
        std::abs(static_cast<double>(rect.right) - static_cast<double>(rect.left)) / 2.0;
    const double halfHeight =
        std::abs(static_cast<double>(rect.top) - static_cast<double>(rect.bottom)) / 2.0;
    w.rect = rect;
    // Pixels become metres on the device, then world metres. For a rectangle 2400 pixels wide,
    // 12000 pixels per metre and ratio 0.01, 1200 / 12000 / 0.01 puts the edge 10 m from the
    // centre.
    w.clipLeft = w.centreX - halfWidth / w.hres / ratio;
    w.clipRight = w.centreX + halfWidth / w.hres / ratio;
    w.clipBottom = w.centreY - halfHeight / w.vres / ratio;
    w.clipTop = w.centreY + halfHeight / w.vres / ratio;
    w.factorX = w.hres * ratio;
    w.factorY = w.vres * ratio;
    // Extreme input can still overflow to infinity in the divisions and products above; such a
    // mapping is not used.
    w.mapped = std::isfinite(w.centreX) && std::isfinite(w.centreY) &&
               std::isfinite(w.factorX) && std::isfinite(w.factorY);
}

bool WorldMappingSet() { return World().mapped; }

std::int32_t WorldToDeviceX(double x) {
    const TWorldState& w = World();
    return OffsetRounded(w.originX, (x - w.centreX) * w.factorX);
}

std::int32_t WorldToDeviceY(double y) {
    const TWorldState& w = World();
    // The subtraction is reversed because world y grows upwards and device y downwards.
    return OffsetRounded(w.originY, (w.centreY - y) * w.factorY);
}

bool ClipWorldSegment(double* x1, double* y1, double* x2, double* y2) {
    const TWorldState& w = World();
    int swaps = 0;
    // For the bottom and top edges y is passed as the edge's axis and x as the other. The chain
    // stops at the first edge that rejects the segment, by which time the caller's points may
    // already be altered.
    const bool visible = ClipEdge(w.clipLeft, true, x1, y1, x2, y2, &swaps) &&
                         ClipEdge(w.clipRight, false, x1, y1, x2, y2, &swaps) &&
                         ClipEdge(w.clipBottom, true, y1, x1, y2, x2, &swaps) &&
                         ClipEdge(w.clipTop, false, y1, x1, y2, x2, &swaps);
    // After an odd number of swaps the ends are reversed; exchanging them again restores the
    // caller's direction.
    if (swaps % 2 == 1) {
        std::swap(*x1, *x2);
        std::swap(*y1, *y2);
    }
    return visible;
}

void WorldMoveTo(double x, double y) {
    World().penX = x;
    World().penY = y;
}

void WorldLineTo(double x, double y) {
    TWorldState& w = World();
    double x1 = w.penX;
    double y1 = w.penY;
    double x2 = x;
    double y2 = y;
    // The pen moves even if nothing is drawn, so the next line starts from the right point.
    w.penX = x;
    w.penY = y;
    if (!w.mapped || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) ||
        !std::isfinite(y2)) {
        return;
    }
    // Measuring records the whole line before clipping and draws nothing.
    if (w.measuring) {
        w.measure.extents.Add(x1, y1);
        w.measure.extents.Add(x2, y2);
        w.measure.lines.push_back({x1, y1, x2, y2});
        return;
    }
    if (ClipWorldSegment(&x1, &y1, &x2, &y2)) {
        // Moves for every segment, because clipping may have shifted the start away from where the
        // last line ended.
        PortMoveTo(WorldToDeviceX(x1), WorldToDeviceY(y1));
        PortLineTo(WorldToDeviceX(x2), WorldToDeviceY(y2));
    }
}

void WorldMoveTo3D(double x, double y, double z) { WorldTo3D(x, y, z, false); }
void WorldLineTo3D(double x, double y, double z) { WorldTo3D(x, y, z, true); }

namespace {

// The shift on one axis that brings the span [low, high) inside [from, to) when its middle lies
// there: 0 when it is inside already; false when its middle lies outside.
bool ShiftInside(int low, int high, int from, int to, int* shift) {
    *shift = 0;
    const double middle = (static_cast<double>(low) + high) / 2.0;
    if (middle < from || middle >= to) {
        return false;
    }
    // [90, 104) in [0, 100) has its middle at 97 and shifts by -4. A span wider than the range
    // lines up at its low side: [10, 130) gives max(-10, -30), so -10.
    if (low < from) {
        *shift = from - low;
    } else if (high > to) {
        *shift = std::max(from - low, to - high);
    }
    return true;
}

} // namespace

void WorldDrawText(double x, double y, const std::string& text) {
    TWorldState& w = World();
    TGraphicsPort* port = CurrentPort();
    if (!w.mapped || port == nullptr || !std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    // At least one pixel, so an empty text still has a span to test.
    const int width = std::max(1, port->StringWidth(text));
    const int left = WorldToDeviceX(x);
    const int baseline = WorldToDeviceY(y);
    if (w.measuring) {
        TWorldBox cell;
        // Font sizes are in pixels, and dividing by the factors turns them into world metres. The
        // point is the left end of the baseline, with the descent below it.
        cell.Add(x, y - metrics.descent / w.factorY);
        cell.Add(x + width / w.factorX, y + metrics.ascent / w.factorY);
        w.measure.extents.Add(cell);
        w.measure.texts.push_back(cell);
        return;
    }
    int dx = 0;
    int dy = 0;
    const platform::Rect& r = w.rect;
    // Text is moved whole or left out, not cut at the edge. The bounds are sorted because the
    // mapping rectangle may run either way.
    if (!ShiftInside(left, left + width, std::min(r.left, r.right), std::max(r.left, r.right),
                     &dx) ||
        !ShiftInside(baseline - metrics.ascent, baseline + metrics.descent + 1,
                     std::min(r.top, r.bottom), std::max(r.top, r.bottom), &dy)) {
        return;
    }
    PortMoveTo(left + dx, baseline + dy);
    port->DrawString(text);
}

void TWorldBox::Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    if (Empty()) {
        left = right = x;
        bottom = top = y;
        return;
    }
    left = std::min(left, x);
    right = std::max(right, x);
    bottom = std::min(bottom, y);
    top = std::max(top, y);
}

void TWorldBox::Add(const TWorldBox& box) {
    // An empty box has no real corners to add; for any other, two opposite corners are enough.
    if (!box.Empty()) {
        Add(box.left, box.bottom);
        Add(box.right, box.top);
    }
}

void BeginWorldMeasure() {
    // From here to EndWorldMeasure lines and texts are collected instead of drawn. A mapping is
    // still needed, and results not yet fetched are discarded.
    World().measuring = true;
    World().measure = TWorldMeasure{};
}

TWorldMeasure EndWorldMeasure() {
    World().measuring = false;
    // Hands the result over and leaves an empty one behind, so a second call returns nothing
    // collected.
    return std::exchange(World().measure, TWorldMeasure{});
}

void GetWorldPen(double* x, double* y) {
    *x = World().penX;
    *y = World().penY;
}

int WorldDrawingActive() { return World().active; }
// A flag, not a nesting count: one call with 0 ends it however often it was set.
void SetWorldDrawingActive(int active) { World().active = active != 0 ? 1 : 0; }
