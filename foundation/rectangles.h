// Rectangles and points of reals and of integers, integer ranges and a cyclic stepper.
#pragma once

#include <cstdint>

// A real point, vertical coordinate first.
struct DoublePoint {
    double v = 0.0;
    double h = 0.0;
};

// A real rectangle; nothing keeps left <= right or top <= bottom.
struct DoubleRect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
};

// An integer rectangle (pixels); empty unless left < right and top < bottom.
struct IntRect {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};

struct IntPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// Conventions: "out" results are pointers; arguments changed in place are references.
// Integer results that would leave the 32-bit range are held at its ends.

// Takes the values vertical before horizontal: top, left, bottom, right. Returns r.
DoubleRect& SetDoubleRect(DoubleRect& r, double top, double left, double bottom, double right);
double DoubleRectWidth(const DoubleRect& r);  // right - left
double DoubleRectHeight(const DoubleRect& r); // bottom - top
DoublePoint DoubleRectCentre(const DoubleRect& r);
DoubleRect& OffsetDoubleRect(DoubleRect& r, double dv, double dh);
// The smallest rectangle holding both, whatever their state.
DoubleRect UnionDoubleRect(const DoubleRect& r1, const DoubleRect& r2);
// True when left == right and top == bottom exactly.
bool IsPointRect(const DoubleRect& r);
// Touching rectangles overlap (the result may have no width or height). False with *out
// untouched when either is a point; false with *out zeroed when they are apart.
bool IntersectDoubleRect(const DoubleRect& r1, const DoubleRect& r2, DoubleRect* out);

std::int32_t MaxInt(std::int32_t a, std::int32_t b);
std::int32_t MinInt(std::int32_t a, std::int32_t b);
bool InRange(std::int32_t v, std::int32_t lo, std::int32_t hi); // lo <= v <= hi
void SetIntPoint(IntPoint& p, std::int32_t x, std::int32_t y);
bool IntPointsEqual(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void OffsetPoint(IntPoint& p, std::int16_t dx, std::int16_t dy);
// sqrt(dx^2 + dy^2) truncated toward zero, exact for any coordinates.
std::int32_t IntDistance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// Moves p onto the nearest point of the rectangle, edges included.
void PinPointToRect(IntPoint& p, std::int32_t left, std::int32_t top, std::int32_t right,
                    std::int32_t bottom);
void SetIntRect(IntRect& r, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom);
// The rectangle from the anchor to (x, y) held to aspect (height / width; 0 free): the shorter
// side is lengthened to the aspect, rounded half away from zero and held in 16 bits; normalised.
void AspectRectFromPoints(std::int32_t x, std::int32_t y, std::int32_t anchorX,
                          std::int32_t anchorY, IntRect* out, double aspect);
// (-32767, -32767, 32767, 32767): the whole 16-bit drawing plane.
void SetHugeIntRect(IntRect& r);
// (32767, 32767, -32767, -32767): the start of a bounding box accumulated by union.
void SetInvertedIntRect(IntRect& r);
IntRect& InsetIntRect(IntRect& r, std::int32_t dx, std::int32_t dy);
IntRect& OffsetIntRect(IntRect& r, std::int32_t dx, std::int32_t dy);
void UnionIntRect(const IntRect& r1, const IntRect& r2, IntRect* out);
// Rectangles that only touch do not overlap. False with *out untouched when either is empty;
// false with *out zeroed when they are apart.
bool IntersectIntRect(const IntRect& r1, const IntRect& r2, IntRect* out);
bool IsIntRectEmpty(const IntRect& r);
bool IntRectsEqual(const IntRect& r1, const IntRect& r2);
// left < x < right and top < y < bottom.
bool PointStrictlyInIntRect(std::int32_t x, std::int32_t y, const IntRect& r);
// r1 inside r2 or on its border.
bool IntRectInRect(const IntRect& r1, const IntRect& r2);
// Moves rect so that its centre meets the centre of the given rectangle; the halves truncate
// toward zero and each offset is held within the signed 16-bit range.
void CentreRectOn(IntRect& rect, std::int32_t left, std::int32_t top, std::int32_t right,
                  std::int32_t bottom);

// Steps endlessly through first..last: first, first + 1, ..., last, first, ...; from a first
// above last it steps downward: first, first - 1, ..., last, first, ...
struct CyclicStepper {
    std::int32_t first = 0;
    std::int32_t last = 0;
    std::int32_t direction = 0; // 0 first = last, 1 first < last, 2 first > last
    std::int32_t current = 0;
    std::int32_t fresh = 0; // 1 until the first Next

    void Init(std::int32_t firstValue, std::int32_t lastValue);
    std::int32_t Next();
};
