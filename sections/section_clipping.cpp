/*
 * Cuts closed curves at the water surface or at axis limits by walking their segments and
 * collecting the kept parts in a work curve, which then replaces the original. A segment's drawn
 * flag sits on the point where it ends, so clearing it on a point turns the way there into a jump.
 * The waterline clip leaves jumps at its gaps and adds separate waterline segments afterwards,
 * while the limit clips draw along the limit and feed each other in turn. Spike removal tidies the
 * curve after each limit clip.
 */
#include "sections/section_clipping.h"

#include <algorithm>
#include <vector>

#include "foundation/foundation_services.h" // TickProgress
#include "geometry/curve_ops.h"
#include "sections/section_pieces.h"

namespace {

bool Below(const TCurvePoint& p, float h) {
    // Strict, so a point exactly at h counts as dry, including the crossing points the clip places
    // there.
    return p.z > h;
}

bool Drawn(const TCurvePoint& p) {
    return HasCurvePointFlag(p, section_flag::segment);
}

void SetDrawn(TCurvePoint& p, bool on) {
    SetCurvePointFlag(p, section_flag::segment, on);
}

// Appends p; a point that cannot be appended is left out.
void Append(TCurve& c, const TCurvePoint& p) {
    AppendCurvePointValue(p, c);
}

TCurve EmptyWorkCurve() {
    TCurve c;
    SetupCurve(c, 0, 0, 0, 0);
    return c;
}

void OfferWaterlinePoint(const TCurvePoint& p, TCurvePoint* inner, TCurvePoint* outer,
                         std::int32_t* crossed) {
    // While *crossed is 0 the first crossing overwrites both points, whatever they held. Crossings
    // at y = 3, -2, 5 then leave inner at -2 and outer at 5.
    if (p.y > outer->y || *crossed == 0) {
        *outer = p;
    }
    if (p.y < inner->y || *crossed == 0) {
        *inner = p;
    }
    *crossed = 1;
}

float Coordinate(const TCurvePoint& p, int axis) {
    return axis == 0 ? p.x : axis == 1 ? p.y : p.z;
}

// Moves the two coordinates other than axis of p to a + (b - a) t and sets axis to v.
void PlaceOnLimit(TCurvePoint& p, const TCurvePoint& a, const TCurvePoint& b, double t, int axis,
                  double v) {
    const auto lerp = [t](float from, float to) {
        return static_cast<float>(from + (double(to) - from) * t);
    };
    // All three values are computed before p is written, because p may be the same object as a or
    // b, as in the departing case of ClipAtLimit.
    const float x = lerp(a.x, b.x), y = lerp(a.y, b.y), z = lerp(a.z, b.z);
    p.x = axis == 0 ? static_cast<float>(v) : x;
    p.y = axis == 1 ? static_cast<float>(v) : y;
    p.z = axis == 2 ? static_cast<float>(v) : z;
}

// One clip keeping c > v (keepAbove) or c < v along axis 0 x, 1 y, 2 z.
void ClipAtLimit(TCurve& curve, int axis, double v, bool keepAbove) {
    const auto inside = [&](const TCurvePoint& p) {
        const double c = Coordinate(p, axis);
        return keepAbove ? c > v : c < v;
    };
    TCurve work = EmptyWorkCurve();
    for (int i = 2; i <= curve.count; ++i) {
        TickProgress();
        TCurvePoint a = CurvePointAt(curve, i - 1);
        TCurvePoint b = CurvePointAt(curve, i);
        if (i > 2) {
            SetDrawn(a, true);
        }
        SetDrawn(b, true);
        const bool aIn = inside(a), bIn = inside(b);
        const double ca = Coordinate(a, axis), cb = Coordinate(b, axis);
        // With v = 2, a segment from 1 to 5 gives t = 0.25. Equal coordinates put both ends on the
        // same side, so the 0 used there never places a point.
        const double t = cb == ca ? 0.0 : (v - ca) / (cb - ca);
        if (aIn && bIn) {
            // Later segments find their start already appended as the end of the one before; the
            // first segment has to add its own.
            if (i == 2) {
                Append(work, a);
            }
            Append(work, b);
        } else if (!aIn && bIn) {
            const TCurvePoint from = a;
            PlaceOnLimit(a, from, b, t, axis, v);
            Append(work, a);
            Append(work, b);
        } else if (aIn && !bIn) {
            PlaceOnLimit(b, a, b, t, axis, v);
            Append(work, b);
        }
    }
    std::swap(curve, work);
    RemoveSpikes(curve);
    // A curve that started outside now runs from its first entry to its last exit, so a drawn
    // segment back to the start closes it.
    if (curve.count >= 2 && !IsCurveClosed(curve)) {
        TCurvePoint first = CurvePointAt(curve, 1);
        SetDrawn(first, true);
        Append(curve, first);
    }
}

} // namespace

void ClipSectionBelowWaterline(float h, TCurve& curve, TCurvePoint* inner, TCurvePoint* outer,
                               std::int32_t* crossed) {
    // Starting at the top makes the walk begin dry whenever part of the curve is dry, so no
    // immersed stretch is split between the start and the end.
    StartCurveAtTopPoint(curve);
    const int n = curve.count;
    TCurve work = EmptyWorkCurve();
    work.surfaceId = curve.surfaceId;
    *crossed = 0;
    for (int i = 2; i <= n; ++i) {
        TickProgress();
        TCurvePoint a = CurvePointAt(curve, i - 1);
        TCurvePoint b = CurvePointAt(curve, i);
        const bool aBelow = Below(a, h), bBelow = Below(b, h);
        if (aBelow && bBelow) {
            if (i == 2) {
                Append(work, a);
            }
            Append(work, b);
        } else if (!aBelow && bBelow) {
            // The divisor can't be zero, as b.z > h >= a.z here. For depths 1 to 5 and h = 2, t is
            // 0.25.
            const double t = (double(h) - a.z) / (double(b.z) - a.z);
            a.x = static_cast<float>(a.x + (double(b.x) - a.x) * t);
            a.y = static_cast<float>(a.y + (double(b.y) - a.y) * t);
            // Assigned rather than interpolated, because the waterline search below finds these
            // points by exact equality with h.
            a.z = h;
            SetDrawn(a, false);
            OfferWaterlinePoint(a, inner, outer, crossed);
            Append(work, a);
            Append(work, b);
        } else if (aBelow && !bBelow) {
            const double t = b.z == a.z ? 0.0 : (double(h) - a.z) / (double(b.z) - a.z);
            b.x = static_cast<float>(a.x + (double(b.x) - a.x) * t);
            b.y = static_cast<float>(a.y + (double(b.y) - a.y) * t);
            b.z = h;
            OfferWaterlinePoint(b, inner, outer, crossed);
            Append(work, b);
        }
    }
    CloseCurve(work, SectionEngine().tolerance, 1, 1);
    std::swap(curve, work);

    // Waterline segments: points at h where an immersed stretch arrives or departs.
    const int last = curve.count - 1;
    std::vector<int> arrivals, departures;
    const auto add = [](std::vector<int>& list, int i) {
        if (std::find(list.begin(), list.end(), i) == list.end()) {
            list.push_back(i);
        }
    };
    // The last point repeats the first after closing, so it is left out; point 1 takes point last
    // as its predecessor, and i + 1 stays within the curve.
    for (int i = 1; i <= last; ++i) {
        const TCurvePoint& p = CurvePointAt(curve, i);
        if (p.z != h) {
            continue;
        }
        if (Below(CurvePointAt(curve, i == 1 ? last : i - 1), h) && Drawn(p)) {
            add(arrivals, i);
        }
        const TCurvePoint& next = CurvePointAt(curve, i + 1);
        if (Below(next, h) && Drawn(next)) {
            add(departures, i);
        }
    }
    const std::size_t m = std::min(arrivals.size(), departures.size());
    const auto byY = [&curve](int a, int b) {
        return CurvePointAt(curve, a).y < CurvePointAt(curve, b).y;
    };
    // Sorting both lists by y pairs neighbours across the water: departures at 1 and -3 with
    // arrivals at 3 and -1 become -3 to -1 and 1 to 3.
    std::sort(arrivals.begin(), arrivals.begin() + m, byY);
    std::sort(departures.begin(), departures.begin() + m, byY);
    if (m > 0) {
        for (std::size_t k = 0; k < m; ++k) {
            // The flags are changed on copies, so the points already in the outline keep theirs.
            TCurvePoint departure = CurvePointAt(curve, departures[k]);
            TCurvePoint arrival = CurvePointAt(curve, arrivals[k]);
            if (departure.y < arrival.y) {
                SetDrawn(departure, false);
                SetDrawn(arrival, true);
                Append(curve, departure);
                Append(curve, arrival);
            }
        }
        // Two jumps lead home: first to the departure of smallest y, then to the curve's first
        // point.
        TCurvePoint first = CurvePointAt(curve, departures[0]);
        SetDrawn(first, false);
        Append(curve, first);
        CloseCurve(curve, SectionEngine().tolerance, 1, 1);
    }
    // Without a crossing these keep the caller's coordinates and just gain the flag.
    SetDrawn(*inner, true);
    SetDrawn(*outer, true);
    for (int i = 1; i <= curve.count; ++i) {
        TCurvePoint& p = CurvePointAt(curve, i);
        SetCurvePointFlag(p, section_flag::immersed, Below(p, h));
    }
}

void ClipCurveToLimits(TCurve& curve, const TSectionLimits& limits) {
    if (curve.count <= 0) {
        return;
    }
    struct TClip {
        bool use;
        int axis;
        double value;
        bool keepAbove;
    };
    const TClip clips[] = {
        {limits.useYLow, 1, limits.yLow, true}, {limits.useYHigh, 1, limits.yHigh, false},
        {limits.useZLow, 2, limits.zLow, true}, {limits.useZHigh, 2, limits.zHigh, false},
        {limits.useXLow, 0, limits.xLow, true}, {limits.useXHigh, 0, limits.xHigh, false}};
    // Each clip works on the closed result of the one before, which is how corners arise: a square
    // from 0 to 4 cut at yLow 1 gets an edge along y = 1, and zHigh 3 then cuts that edge at (1,
    // 3).
    for (const TClip& clip : clips) {
        if (clip.use) {
            ClipAtLimit(curve, clip.axis, clip.value, clip.keepAbove);
        }
    }
    if (curve.count >= 1) {
        SetDrawn(CurvePointAt(curve, 1), true);
    }
    OrientCurvePositive(curve);
}

void RemoveSpikes(TCurve& curve) {
    int i = curve.count - 2;
    while (i >= 1) {
        const TCurvePoint& a = CurvePointAt(curve, i);
        const TCurvePoint& b = CurvePointAt(curve, i + 1);
        const TCurvePoint& c = CurvePointAt(curve, i + 2);
        // A middle point that repeats either neighbour goes alone, which leaves both outer points
        // in place.
        if (CurvePointsCoincide(b, c) || CurvePointsCoincide(b, a)) {
            DeleteCurvePoint(curve, i + 1);
        } else if (CurvePointsCoincide(a, c)) {
            // Here b is the tip of a spike and c the return to a: A, B, A, D becomes A, D. The
            // higher number is deleted first so that i + 1 still means b.
            DeleteCurvePoint(curve, i + 2);
            DeleteCurvePoint(curve, i + 1);
        } else {
            --i;
            continue;
        }
        // A deletion creates new neighbours, so the scan restarts from the end. It terminates
        // because every restart follows the loss of at least one point.
        i = curve.count - 2;
    }
}
