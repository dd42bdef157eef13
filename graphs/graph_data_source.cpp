/*
 * Answers what value a curve has at a given position, in either direction, from points fetched one
 * at a time through GetCurvePoint. Both public directions share one search that differs in which
 * coordinate serves as the key. The search brackets the wanted key between two finite points by
 * bisection and then interpolates linearly between them.
 */
#include "graphs/graph_data_source.h"

#include <cmath>

#include "graphs/graph_records.h"

void TGraphDataSource::GetCurvePoint(std::int32_t, std::int32_t, double* x, double* y) {
    *x = 0.0;
    *y = 0.0;
}

void TGraphDataSource::Interpolate(std::int32_t mode, double value, double* result,
                                   std::int32_t curve, TGraph* graph) {
    *result = 0.0;
    // The result is already 0 here, so a call without a graph still leaves a defined value.
    if (graph == nullptr) {
        return;
    }
    if (mode == 0) {
        InterpolateXAtY(*this, value, result, curve, *graph);
    } else {
        InterpolateYAtX(*this, value, result, curve, *graph);
    }
}

bool ValueBetween(double a, double b, double c) {
    // Both orders of the ends are tested so that falling stretches of a curve work like rising
    // ones; the ends themselves count as inside.
    return (b <= a && a <= c) || (c <= a && a <= b);
}

namespace {

struct Sample {
    double key = 0.0;   // the value searched along
    double value = 0.0; // the value interpolated
};

// Reads point k as (key, value); false when either is not finite.
bool ReadPoint(TGraphDataSource& source, std::int32_t curve, std::int32_t k, bool keyIsX,
               Sample* out) {
    double x = 0.0;
    double y = 0.0;
    source.GetCurvePoint(curve, k, &x, &y);
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    *out = keyIsX ? Sample{x, y} : Sample{y, x};
    return true;
}

// The finite point nearest to mid strictly between lo and hi; 0 when there is none.
std::int32_t FiniteNear(TGraphDataSource& source, std::int32_t curve, std::int32_t mid,
                        std::int32_t lo, std::int32_t hi, bool keyIsX, Sample* out) {
    // Looks outward from mid, the lower side first: mid 5 between 2 and 8 tries 5, 4, 6, 3, 7.
    // Since lo is at least 0, a found index is at least 1 and 0 can stand for none.
    for (std::int32_t d = 0; mid - d > lo || mid + d < hi; ++d) {
        if (mid - d > lo && ReadPoint(source, curve, mid - d, keyIsX, out)) {
            return mid - d;
        }
        if (d > 0 && mid + d < hi && ReadPoint(source, curve, mid + d, keyIsX, out)) {
            return mid + d;
        }
    }
    return 0;
}

void Interpolate(TGraphDataSource& source, double v, double* result, std::int32_t curve,
                 const TGraph& graph, bool keyIsX) {
    *result = 0.0;
    const std::int32_t n = graph.curves.At(curve).pointCount;
    if (n < 1 || !std::isfinite(v)) {
        return;
    }
    Sample first;
    Sample last;
    // Starting at 1 with bounds 0 and n + 1 turns the outward search into a plain forward one,
    // giving the first finite point.
    std::int32_t lo = FiniteNear(source, curve, 1, 0, n + 1, keyIsX, &first);
    if (lo == 0) {
        return;
    }
    // The last finite point, searched from the end.
    std::int32_t hi = n;
    while (hi > lo && !ReadPoint(source, curve, hi, keyIsX, &last)) {
        --hi;
    }
    // With a single finite point the loop above stops before reading it into last, so it is copied
    // from first.
    if (hi == lo) {
        last = first;
    }
    // Keys beyond both end points are not extrapolated; the value of the nearer end in point order
    // is returned. Past this and the next test, v lies between the two end keys, which the
    // bisection relies on.
    if (v < first.key && v < last.key) {
        *result = first.value;
        return;
    }
    if (v > first.key && v > last.key) {
        *result = last.value;
        return;
    }
    Sample low = first;
    Sample high = last;
    // Keeps v between low.key and high.key. With keys 0, 10, 20, 30 and v = 12, point 2 becomes
    // low, point 3 becomes high, and t is (12 - 10) / 10 = 0.2.
    while (hi - lo > 1) {
        Sample mid;
        const std::int32_t m = FiniteNear(source, curve, (lo + hi) / 2, lo, hi, keyIsX, &mid);
        // No finite point is left between the two, so the line spans the gap.
        if (m == 0) {
            break;
        }
        if (ValueBetween(v, mid.key, low.key)) {
            hi = m;
            high = mid;
        } else {
            lo = m;
            low = mid;
        }
    }
    const double span = high.key - low.key;
    // Equal keys would divide by zero; the low point's value is taken instead.
    const double t = span == 0.0 ? 0.0 : (v - low.key) / span;
    *result = low.value + (high.value - low.value) * t;
}

} // namespace

void InterpolateYAtX(TGraphDataSource& source, double v, double* result, std::int32_t curve,
                     const TGraph& graph) {
    Interpolate(source, v, result, curve, graph, true);
}

void InterpolateXAtY(TGraphDataSource& source, double v, double* result, std::int32_t curve,
                     const TGraph& graph) {
    Interpolate(source, v, result, curve, graph, false);
}
