// Rectangles and points of reals and of integers, integer ranges and a cyclic stepper.
#include "foundation/rectangles.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

std::int32_t ClampTo32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

std::int64_t ClampTo16(std::int64_t value) {
    return std::clamp<std::int64_t>(value, std::numeric_limits<std::int16_t>::min(),
                                    std::numeric_limits<std::int16_t>::max());
}

} // namespace

DoubleRect& SetDoubleRect(DoubleRect& r, double top, double left, double bottom, double right) {
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
    return r;
}

double DoubleRectWidth(const DoubleRect& r) {
    return r.right - r.left;
}

double DoubleRectHeight(const DoubleRect& r) {
    return r.bottom - r.top;
}

DoublePoint DoubleRectCentre(const DoubleRect& r) {
    return {r.top + (r.bottom - r.top) / 2.0, r.left + (r.right - r.left) / 2.0};
}

DoubleRect& OffsetDoubleRect(DoubleRect& r, double dv, double dh) {
    r.left += dh;
    r.right += dh;
    r.top += dv;
    r.bottom += dv;
    return r;
}

DoubleRect UnionDoubleRect(const DoubleRect& r1, const DoubleRect& r2) {
    return {std::min(r1.left, r2.left), std::min(r1.top, r2.top), std::max(r1.right, r2.right),
            std::max(r1.bottom, r2.bottom)};
}

bool IsPointRect(const DoubleRect& r) {
    return r.left == r.right && r.top == r.bottom;
}

bool IntersectDoubleRect(const DoubleRect& r1, const DoubleRect& r2, DoubleRect* out) {
    if (IsPointRect(r1) || IsPointRect(r2)) {
        return false;
    }
    if (!(r1.left <= r2.right && r1.right >= r2.left && r1.top <= r2.bottom &&
          r1.bottom >= r2.top)) {
        *out = DoubleRect{};
        return false;
    }
    *out = {std::max(r1.left, r2.left), std::max(r1.top, r2.top), std::min(r1.right, r2.right),
            std::min(r1.bottom, r2.bottom)};
    return true;
}

std::int32_t MaxInt(std::int32_t a, std::int32_t b) {
    return a > b ? a : b;
}

std::int32_t MinInt(std::int32_t a, std::int32_t b) {
    return a < b ? a : b;
}

bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi) {
    return lo <= v && v <= hi;
}

void SetIntPoint(IntPoint& p, std::int32_t x, std::int32_t y) {
    p.x = x;
    p.y = y;
}

bool IntPointsEqual(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return x1 == x2 && y1 == y2;
}

void OffsetPoint(IntPoint& p, std::int16_t dx, std::int16_t dy) {
    p.x = ClampTo32(std::int64_t{p.x} + dx);
    p.y = ClampTo32(std::int64_t{p.y} + dy);
}

std::int32_t IntDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    // Squares of 33-bit differences need more than 64 bits.
    __extension__ typedef unsigned __int128 Wide;
    const std::uint64_t dx = static_cast<std::uint64_t>(std::llabs(std::int64_t{x1} - x2));
    const std::uint64_t dy = static_cast<std::uint64_t>(std::llabs(std::int64_t{y1} - y2));
    const Wide sum = Wide{dx} * dx + Wide{dy} * dy;
    std::uint64_t root = static_cast<std::uint64_t>(std::sqrt(static_cast<long double>(sum)));
    while (root > 0 && Wide{root} * root > sum) {
        --root;
    }
    while (Wide{root + 1} * (root + 1) <= sum) {
        ++root;
    }
    return static_cast<std::int32_t>(
        std::min<std::uint64_t>(root, std::numeric_limits<std::int32_t>::max()));
}

void PinPointToRect(IntPoint& p, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom) {
    if (p.x > right) {
        p.x = right;
    } else if (p.x < left) {
        p.x = left;
    }
    if (p.y > bottom) {
        p.y = bottom;
    } else if (p.y < top) {
        p.y = top;
    }
}

void AspectRectFromPoints(std::int32_t x, std::int32_t y, std::int32_t anchorX,
                          std::int32_t anchorY, IntRect* out, double aspect) {
    std::int64_t dx = std::int64_t{x} - anchorX;
    std::int64_t dy = std::int64_t{y} - anchorY;
    const double f = dx == 0 ? 0.0 : std::fabs(static_cast<double>(dy) / static_cast<double>(dx));
    if (aspect != 0.0 && f != 0.0) {
        if (aspect >= f) {
            dy = ClampTo16(std::llround(static_cast<double>(dy) * aspect / f));
        } else {
            dx = ClampTo16(std::llround(static_cast<double>(dx) * f / aspect));
        }
    }
    const std::int64_t x2 = anchorX + dx;
    const std::int64_t y2 = anchorY + dy;
    out->left = ClampTo32(std::min<std::int64_t>(anchorX, x2));
    out->right = ClampTo32(std::max<std::int64_t>(anchorX, x2));
    out->top = ClampTo32(std::min<std::int64_t>(anchorY, y2));
    out->bottom = ClampTo32(std::max<std::int64_t>(anchorY, y2));
}

void SetIntRect(IntRect& r, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom) {
    r.left = left;
    r.top = top;
    r.right = right;
    r.bottom = bottom;
}

void SetHugeIntRect(IntRect& r) {
    SetIntRect(r, -32767, -32767, 32767, 32767);
}

void SetInvertedIntRect(IntRect& r) {
    SetIntRect(r, 32767, 32767, -32767, -32767);
}

IntRect& InsetIntRect(IntRect& r, std::int32_t dx, std::int32_t dy) {
    SetIntRect(r, ClampTo32(std::int64_t{r.left} + dx), ClampTo32(std::int64_t{r.top} + dy),
               ClampTo32(std::int64_t{r.right} - dx), ClampTo32(std::int64_t{r.bottom} - dy));
    return r;
}

IntRect& OffsetIntRect(IntRect& r, std::int32_t dx, std::int32_t dy) {
    SetIntRect(r, ClampTo32(std::int64_t{r.left} + dx), ClampTo32(std::int64_t{r.top} + dy),
               ClampTo32(std::int64_t{r.right} + dx), ClampTo32(std::int64_t{r.bottom} + dy));
    return r;
}

void UnionIntRect(const IntRect& r1, const IntRect& r2, IntRect* out) {
    const IntRect joined{MinInt(r1.left, r2.left), MinInt(r1.top, r2.top),
                         MaxInt(r1.right, r2.right), MaxInt(r1.bottom, r2.bottom)};
    *out = joined;
}

bool IntersectIntRect(const IntRect& r1, const IntRect& r2, IntRect* out) {
    if (IsIntRectEmpty(r1) || IsIntRectEmpty(r2)) {
        return false;
    }
    if (!(r1.top < r2.bottom && r2.top < r1.bottom && r1.left < r2.right && r2.left < r1.right)) {
        *out = IntRect{};
        return false;
    }
    const IntRect common{MaxInt(r1.left, r2.left), MaxInt(r1.top, r2.top),
                         MinInt(r1.right, r2.right), MinInt(r1.bottom, r2.bottom)};
    *out = common;
    return true;
}

bool IsIntRectEmpty(const IntRect& r) {
    return !(r.top < r.bottom && r.left < r.right);
}

bool IntRectsEqual(const IntRect& r1, const IntRect& r2) {
    return r1.left == r2.left && r1.top == r2.top && r1.right == r2.right && r1.bottom == r2.bottom;
}

bool PointStrictlyInIntRect(std::int32_t x, std::int32_t y, const IntRect& r) {
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

bool IntRectInRect(const IntRect& r1, const IntRect& r2) {
    return r1.top >= r2.top && r1.left >= r2.left && r1.right <= r2.right && r1.bottom <= r2.bottom;
}

void CentreRectOn(IntRect& rect, std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom) {
    // Integer division truncates toward zero, as the halves must.
    const std::int64_t dx =
        (std::int64_t{left} + right) / 2 - (std::int64_t{rect.right} + rect.left) / 2;
    const std::int64_t dy =
        (std::int64_t{top} + bottom) / 2 - (std::int64_t{rect.bottom} + rect.top) / 2;
    OffsetIntRect(rect, static_cast<std::int32_t>(ClampTo16(dx)),
                  static_cast<std::int32_t>(ClampTo16(dy)));
}

void CyclicStepper::Init(std::int32_t firstValue, std::int32_t lastValue) {
    first = firstValue;
    last = lastValue;
    if (first < last) {
        direction = 1;
        current = static_cast<std::int32_t>(std::int64_t{first} - 1);
    } else if (first > last) {
        direction = 2;
    } else {
        direction = 0;
    }
    fresh = 1;
}

std::int32_t CyclicStepper::Next() {
    if (fresh != 0) {
        fresh = 0;
        current = first;
    } else if (current == last) {
        current = first;
    } else if (direction == 2) {
        current = current > last ? current - 1 : first;
    } else {
        current = current < last ? current + 1 : first;
    }
    return current;
}
