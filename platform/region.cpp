// Regions over the layer's pixel sets.
#include "platform/region.h"

#include <vector>

#include "platform/object_table.h"

namespace platform {
namespace {

// Keeps regions as pixel sets in the table of drawing objects and works on them through handles.
// The Create functions build a SpanSet and store it with AddRegion; the other public functions
// look the set up with RegionSet, which gives nullptr when no region is found, and then answer
// kRegionError, false or 0. Changes are made to the stored set itself, so a handle keeps its
// value. KindOfSet derives the returned kind from the set's emptiness and its number of bands.
std::int32_t KindOfSet(const SpanSet& set) {
    if (set.Empty()) {
        return kRegionNull;
    }
    return set.BandCount() == 1 ? kRegionSimple : kRegionComplex;
}

ObjectHandle AddRegion(SpanSet set) {
    ObjectRecord r;
    r.kind = ObjectKind::kRegion;
    r.region = std::move(set);
    return AddObject(std::move(r));
}

SpanSet* RegionSet(ObjectHandle region) {
    ObjectRecord* r = FindObject(region, ObjectKind::kRegion);
    return r == nullptr ? nullptr : &r->region;
}

} // namespace

ObjectHandle CreateRectRegion(const Rect& rect) {
    return AddRegion(SpanSet::FromRect(rect));
}

ObjectHandle CreatePolygonRegion(const Point* points, int count, std::int32_t fillMode,
                                 const Rect& guard) {
    if (points == nullptr || count < 2 || (fillMode != 1 && fillMode != 2)) {
        return 0;
    }
    std::vector<PointF> contour;
    contour.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        contour.push_back({static_cast<double>(points[i].x), static_cast<double>(points[i].y)});
    }
    return AddRegion(
        ScanPolygons({contour}, fillMode == 2 ? FillRule::kWinding : FillRule::kAlternate, guard));
}

std::int32_t CombineRegion(ObjectHandle target, ObjectHandle a, ObjectHandle b, std::int32_t op) {
    SpanSet* t = RegionSet(target);
    const SpanSet* sa = RegionSet(a);
    // A copy needs no second region: sa stands in for sb, so an unknown b is not an error for this
    // op.
    const SpanSet* sb = op == kRegionCopy ? sa : RegionSet(b);
    if (t == nullptr || sa == nullptr || sb == nullptr) {
        return kRegionError;
    }
    // The result is built apart and moved in last, because t may be the same set as sa or sb, and
    // because an unknown op must return before the target is touched.
    SpanSet result;
    switch (op) {
    case kRegionAnd:
        result = SpanSet::Combine(*sa, *sb, SetOp::kAnd);
        break;
    case kRegionOr:
        result = SpanSet::Combine(*sa, *sb, SetOp::kOr);
        break;
    case kRegionXor:
        result = SpanSet::Combine(*sa, *sb, SetOp::kXor);
        break;
    case kRegionDiff:
        result = SpanSet::Combine(*sa, *sb, SetOp::kDiff);
        break;
    case kRegionCopy:
        result = *sa;
        break;
    default:
        return kRegionError;
    }
    *t = std::move(result);
    return KindOfSet(*t);
}

bool RegionContainsPoint(ObjectHandle region, Point point) {
    const SpanSet* s = RegionSet(region);
    return s != nullptr && s->Contains(point.x, point.y);
}

bool RegionIntersectsRect(ObjectHandle region, const Rect& rect) {
    const SpanSet* s = RegionSet(region);
    return s != nullptr && s->Intersects(rect);
}

bool EqualRegions(ObjectHandle a, ObjectHandle b) {
    const SpanSet* sa = RegionSet(a);
    const SpanSet* sb = RegionSet(b);
    return sa != nullptr && sb != nullptr && *sa == *sb;
}

std::int32_t OffsetRegion(ObjectHandle region, std::int32_t dx, std::int32_t dy) {
    SpanSet* s = RegionSet(region);
    if (s == nullptr) {
        return kRegionError;
    }
    s->Offset(dx, dy);
    return KindOfSet(*s);
}

std::int32_t RegionBox(ObjectHandle region, Rect* box) {
    const SpanSet* s = RegionSet(region);
    if (s == nullptr) {
        return kRegionError;
    }
    // A caller that wants just the kind may pass a null box; for an unknown region the box is left
    // as it was.
    if (box != nullptr) {
        *box = s->Bounds();
    }
    return KindOfSet(*s);
}

bool SetRegionToRect(ObjectHandle region, const Rect& rect) {
    SpanSet* s = RegionSet(region);
    if (s == nullptr) {
        return false;
    }
    *s = SpanSet::FromRect(rect);
    return true;
}

std::int32_t RegionDataSize(ObjectHandle region) {
    const SpanSet* s = RegionSet(region);
    // One band gives 32 + 16 = 48 bytes, three give 80.
    return s == nullptr ? 0 : 32 + 16 * s->BandCount();
}

std::int32_t RegionKindOf(ObjectHandle region) {
    const SpanSet* s = RegionSet(region);
    return s == nullptr ? kRegionError : KindOfSet(*s);
}

} // namespace platform
