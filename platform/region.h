// Regions: pixel sets as objects of the drawing table, made from rectangles and polygons and
// combined in place. Only standard types cross this header.
//
// A polygon region holds exactly the pixels the polygon fills with the null pen, and its point
// test answers true for exactly those. Polygons are scan converted within a guard rectangle
// (kDefaultRegionGuard unless the caller passes one); nothing outside it is held. No region
// holds pixels beyond +-65536 (a rectangle region is cut there).
#pragma once

#include <cstdint>

#include "platform/draw_objects.h"
#include "platform/draw_types.h"

namespace platform {

enum RegionKind : std::int32_t {
    kRegionError = 0,
    kRegionNull = 1,    // empty
    kRegionSimple = 2,  // one rectangle
    kRegionComplex = 3, // more than one
};

enum RegionCombine : std::int32_t {
    kRegionAnd = 1,
    kRegionOr = 2,
    kRegionXor = 3,
    kRegionDiff = 4, // first less second
    kRegionCopy = 5, // the first
};

constexpr Rect kDefaultRegionGuard{-32768, -32768, 32768, 32768};

ObjectHandle CreateRectRegion(const Rect& rect); // left..right-1, top..bottom-1
// fillMode: kFillAlternate (1) or kFillWinding (2); 0 for a bad mode or fewer than 2 points.
ObjectHandle CreatePolygonRegion(const Point* points, int count, std::int32_t fillMode,
                                 const Rect& guard = kDefaultRegionGuard);

// target = a op b; target may be a or b. The kind of the result, kRegionError for an unknown
// handle or op (target unchanged).
std::int32_t CombineRegion(ObjectHandle target, ObjectHandle a, ObjectHandle b, std::int32_t op);
bool RegionContainsPoint(ObjectHandle region, Point point);
bool RegionIntersectsRect(ObjectHandle region, const Rect& rect);
bool EqualRegions(ObjectHandle a, ObjectHandle b); // false when either is unknown
std::int32_t OffsetRegion(ObjectHandle region, std::int32_t dx, std::int32_t dy); // kind
std::int32_t RegionBox(ObjectHandle region, Rect* box);                           // kind
bool SetRegionToRect(ObjectHandle region, const Rect& rect);
// Bytes of the region's data record: a 32-byte header and 16 bytes per rectangle of its
// banded form; 0 for an unknown handle.
std::int32_t RegionDataSize(ObjectHandle region);
std::int32_t RegionKindOf(ObjectHandle region);

struct Region : OwnedObject {
    explicit Region(const Rect& rect) : OwnedObject(CreateRectRegion(rect)) {}
    Region(const Point* points, int count, std::int32_t fillMode,
           const Rect& guard = kDefaultRegionGuard)
        : OwnedObject(CreatePolygonRegion(points, count, fillMode, guard)) {}
};

} // namespace platform
