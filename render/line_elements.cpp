// Line elements of developable surfaces: the tangent-plane search along an edge, the end
// elements and the march from the middle.
#include "render/line_elements.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "foundation/curvature.h"
#include "foundation/utilities.h" // WarningBeep
#include "geometry/curve_point.h"
#include "geometry/net_evaluation.h" // TSurfaceDerivatives
#include "geometry/surface.h"
#include "geometry/surface_derivatives.h"
#include "geometry/surface_evaluation.h" // GetSurfacePoint
#include "geometry/surface_list.h"

namespace {

constexpr double kCoarse = 0.00025;
constexpr double kFine = kCoarse / 100.0;
constexpr double kCurved = 0.05;
constexpr double kNoValue = 2.0;
constexpr int kMaxBisections = 50;
constexpr double kEndStep = 0.01;

double Clamp01(double u) {
    return std::clamp(u, 0.0, 1.0);
}

bool Opposite(double a, double b) {
    return a != kNoValue && b != kNoValue && ((a > 0.0 && b < 0.0) || (a < 0.0 && b > 0.0));
}

bool SameStrictSign(double a, double b) {
    return (a > 0.0 && b > 0.0) || (a < 0.0 && b < 0.0);
}

// The tangent-plane test of a trial second end: f is 0 when TA lies in the plane of TB and
// the element; c the size of the edge's curvature across the plane of TA and the element.
struct TTrial {
    double f = kNoValue;
    double c = 0.0;
    double sigma = 0.0;
};

TTrial TangentPlaneTest(const Point3D& a, const Point3D& ta, const Point3D& b, const Point3D& tb,
                        const Point3D& kb, double u1) {
    TTrial t;
    const Point3D r = VectorBetween(a, b);
    const Point3D na = CrossProduct(ta, r);
    const Point3D nb = CrossProduct(tb, r);
    if (!IsZeroVector(tb)) {
        t.f = CosAngleBetween(ta, nb);
    }
    if ((u1 == 0.0 || u1 == 1.0) && std::abs(CosAngleBetween(r, tb)) > 0.9999) {
        t.f = -CosAngleBetween(tb, na);
    }
    if (!IsZeroVector(tb) && !IsZeroVector(kb)) {
        Point3D kappa;
        CurvatureVector(tb, kb, &kappa);
        const double length = VectorLength(na);
        t.c = length > 0.0 ? std::abs(DotProduct(kappa, na) / length) : 0.0;
        t.sigma = CosAngleBetween(kappa, na);
    }
    return t;
}

// One side of the two-sided start: the march state it left off at.
struct TSide {
    double lastParameter = 0.0;
    double lastValue = kNoValue;
    double parameter = 0.0;
    double value = kNoValue;
};

enum class TState { up, down, bisection };

} // namespace

int LineElementCount(const TSurface& surface) {
    return surface.developableData.Count();
}

TLineElement GetLineElement(const TSurface& surface, int i) {
    TLineElement e;
    std::memcpy(&e, surface.developableData.At(i).bytes, sizeof e);
    return e;
}

bool AppendLineElement(TSurface& surface, const TLineElement& element) {
    TSurfaceEdgeData data;
    std::memcpy(data.bytes, &element, sizeof element);
    const int n = surface.developableData.Count();
    surface.developableData.InsertAt(n + 1, data);
    return surface.developableData.Count() == n + 1;
}

double DistanceSquared(const Point3D& a, const Point3D& b) {
    const double dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return dx * dx + dy * dy + dz * dz;
}

void EdgePointDerivatives(int surface, double u, double v, Point3D* point, Point3D* su,
                          Point3D* suu) {
    TSurfaceDerivatives d;
    EvaluateSurfaceDerivatives(surface, u, v, &d);
    *point = d.s;
    *su = d.su;
    *suu = d.suu;
}

double EdgeFootParameter(int surface, double u, double vA, double vB) {
    Point3D t, tu, tuu;
    EdgePointDerivatives(surface, u, vA, &t, &tu, &tuu);
    const int n = SurfaceMeshResolution();
    const int row = vB != 0.0 ? n : 0;
    int nearest = 0;
    double best = 0.0;
    for (int i = 0; i <= n; ++i) {
        TCurvePoint m;
        GetSurfacePoint(&m, surface, i, row, n);
        const double d = DistanceSquared(Point3D{m.x, m.y, m.z}, t);
        if (i == 0 || d < best) {
            best = d;
            nearest = i;
        }
    }
    double w = static_cast<double>(nearest) / n;
    double lo = 0.0, hi = 0.0;
    for (int step = 0; step < 30; ++step) {
        Point3D q, tq, kq;
        EdgePointDerivatives(surface, w, vB, &q, &tq, &kq);
        if (IsZeroVector(tq)) { // a zero tangent: the chord to w + 0.02 stands for it
            Point3D ahead, ta, ka;
            EdgePointDerivatives(surface, w + 0.02, vB, &ahead, &ta, &ka);
            tq = VectorBetween(q, ahead);
        }
        const Point3D gap = VectorBetween(q, t);
        if (IsZeroVector(gap)) {
            break;
        }
        const double k = CosAngleBetween(gap, tq);
        if (k > 0.0001) {
            if (step == 0) {
                hi = std::min(1.0, w + 1.0 / n);
            }
            lo = w;
        } else if (k < -0.0001) {
            if (step == 0) {
                lo = std::max(0.0, w - 1.0 / n);
            }
            hi = w;
        } else {
            break;
        }
        w = (lo + hi) / 2.0;
    }
    return Clamp01(w);
}

bool FindLineElement(int surface, double u0, double* u1, double vA, double vB, double middle,
                     Point3D* first, Point3D* second, const Point3D& lowDirection,
                     const Point3D& highDirection, double delta) {
    const double minStep = delta / 10000.0;
    const int passLimit = std::max(100, static_cast<int>(1.5 / delta));
    double u = Clamp01(*u1);
    u0 = Clamp01(u0);
    if (NearlyEqual(u, u0)) {
        u = u0;
    }
    const double entry = u;
    Point3D a, ta, ka;
    EdgePointDerivatives(surface, u0, vA, &a, &ta, &ka);
    if (IsZeroVector(ta)) {
        *u1 = entry;
        return false;
    }
    TState state = TState::up;
    bool twoSided = true, sidesSet = false, lowEnd = false, highEnd = false;
    double lastParameter = u, lastValue = kNoValue;
    double lo = 0.0, hi = 1.0, loValue = kNoValue, hiValue = kNoValue;
    bool footTaken = false;
    double foot = 0.0;
    int bisections = 0;
    TSide sides[2];
    int side = 0;
    bool found = false, failed = false, fallback = false;
    Point3D b, tb, kb, end;
    const bool noFallbacks = IsZeroVector(lowDirection) && IsZeroVector(highDirection);
    for (int pass = 0; pass < passLimit && !found && !failed; ++pass) {
        EdgePointDerivatives(surface, u, vB, &b, &tb, &kb);
        TTrial t;
        bool signChange = false;
        if (NearlyEqual(u, u0) && PointsNearlyEqual(tb, ta)) {
            found = true;
        } else if (PointsNearlyEqual(b, a)) {
            found = true;
        } else {
            t = TangentPlaneTest(a, ta, b, tb, kb, u);
            if (twoSided && !sidesSet) {
                sides[0] = sides[1] = TSide{u, kNoValue, u, t.f};
                sidesSet = true;
                lastParameter = u;
            }
            signChange = Opposite(t.f, lastValue);
        }
        const double f = t.f;
        if (!found && noFallbacks && ((u0 == 0.0 && u == 0.0) || (u0 == 1.0 && u == 1.0)) &&
            std::abs(f) < kCoarse) {
            found = true;
        }
        if (!found && t.c >= kCurved) {
            const bool agree = SameStrictSign(f, t.sigma);
            if (std::abs(f) < kFine) {
                found = true;
            } else {
                if (pass == 0 || (twoSided && footTaken && u == foot)) {
                    twoSided = false;
                    state = agree ? TState::up : TState::down;
                    (agree ? lowEnd : highEnd) = true;
                }
                if (state == TState::bisection) {
                    if (bisections > kMaxBisections) {
                        failed = true;
                    } else if (agree) {
                        lo = u;
                        loValue = f;
                        u = (u + hi) / 2.0;
                    } else {
                        hi = u;
                        hiValue = f;
                        u = (lo + u) / 2.0;
                    }
                    ++bisections;
                } else if (!signChange) {
                    lastParameter = u;
                    lastValue = f;
                    if (state == TState::up) {
                        if (u == 1.0) {
                            highEnd = true;
                        } else {
                            u = std::min(1.0, u + delta);
                        }
                    } else if (u == 0.0) {
                        lowEnd = true;
                    } else {
                        u = std::max(0.0, u - delta);
                    }
                } else {
                    lo = state == TState::up ? lastParameter : u;
                    loValue = state == TState::up ? lastValue : f;
                    hi = state == TState::up ? u : lastParameter;
                    hiValue = state == TState::up ? f : lastValue;
                    state = TState::bisection;
                    twoSided = false;
                    u = (lo + hi) / 2.0;
                    bisections = 1;
                }
            }
        } else if (!found) {
            if (footTaken && u == foot && (IsZeroVector(tb) || std::abs(f) < kCoarse)) {
                found = true;
            } else if (!footTaken && pass == 0) {
                u = EdgeFootParameter(surface, u0, vA, vB);
                foot = u;
                footTaken = true;
                state = TState::up;
                lowEnd = highEnd = false;
                twoSided = true;
                sidesSet = false;
            } else if (twoSided && sidesSet && Opposite(f, sides[1 - side].value)) {
                // The root lies between the two sides' last evaluated points.
                const TSide& other = sides[1 - side];
                const double p = other.lastValue == kNoValue ? other.parameter
                                                             : other.lastParameter;
                lo = std::min(u, p);
                hi = std::max(u, p);
                loValue = lo == u ? f : other.value;
                hiValue = lo == u ? other.value : f;
                state = TState::bisection;
                twoSided = false;
                bisections = 1;
                u = (lo + hi) / 2.0;
            } else if (state == TState::bisection) {
                if (IsZeroVector(tb)) {
                    state = TState::up;
                    lowEnd = true;
                    highEnd = false;
                    delta = std::min((hi - lo) / 11.0, 0.01);
                    lastParameter = lo;
                    lastValue = loValue;
                    u = lo + delta;
                } else if (std::abs(f) < kFine) {
                    found = true;
                } else if (bisections > kMaxBisections) {
                    failed = true;
                } else if (SameStrictSign(f, loValue)) {
                    lo = u;
                    loValue = f;
                    u = (u + hi) / 2.0;
                    ++bisections;
                } else if (SameStrictSign(f, hiValue)) {
                    hi = u;
                    hiValue = f;
                    u = (lo + u) / 2.0;
                    ++bisections;
                } else {
                    // f keeps the sign of neither bound: nothing would change on later passes.
                    WarningBeep();
                    failed = true;
                }
            } else {
                const bool up = state == TState::up;
                const double bound = up ? 1.0 : 0.0;
                const double step = up ? delta : -delta;
                if (std::abs(f) >= kCoarse) {
                    if (f == kNoValue || !signChange) {
                        if (f != kNoValue) {
                            lastParameter = u;
                            lastValue = f;
                        }
                        if (u == bound) {
                            (up ? highEnd : lowEnd) = true;
                        } else {
                            u += step;
                        }
                    } else {
                        twoSided = false;
                        delta /= 2.0;
                        u = lastParameter + (up ? delta : -delta);
                    }
                } else if (delta >= minStep) {
                    twoSided = false;
                    delta /= 2.0;
                    u = lastParameter + (up ? delta : -delta);
                } else {
                    found = true;
                }
                u = Clamp01(u);
            }
        }
        if (!found && !failed && lowEnd && highEnd) {
            const bool low = u0 <= middle;
            const Point3D& direction = low ? lowDirection : highDirection;
            if (IsZeroVector(direction)) {
                failed = true;
            } else {
                end = AddVectors(a, direction);
                u = low ? -0.1 : 1.1;
                found = fallback = true;
            }
        }
        if (!found && !failed && state != TState::bisection && twoSided && sidesSet) {
            if (lowEnd || highEnd) {
                twoSided = false;
            }
            sides[side] = TSide{lastParameter, lastValue, u, f};
            side = 1 - side;
            lastParameter = sides[side].lastParameter;
            lastValue = sides[side].lastValue;
            u = sides[side].parameter;
            state = state == TState::up ? TState::down : TState::up;
        }
    }
    if (!found) {
        *u1 = entry;
        return false;
    }
    *first = a;
    *second = fallback ? end : b;
    *u1 = u;
    return true;
}

void GenerateLineElements(int surface, int kind) {
    TSurface* s = GetSurface(surface);
    if (s == nullptr || s->visible == 0 || s->type != surface_type::developable || kind < 1 ||
        LineElementCount(*s) != 0) {
        return;
    }
    const int n = SurfaceMeshResolution();
    const double h = 1.0 / (1.5 * n);
    const Point3D none{};
    // The end elements: parameters on the edges v = 1 and v = 0 and the direction from the
    // v = 0 end to the v = 1 end, at the high (u = 1) and low (u = 0) ends.
    double on1[2] = {0.0, 1.0}, on0[2] = {0.0, 1.0};
    Point3D toEdge1[2] = {none, none};
    for (int high : {1, 0}) {
        const double u = high;
        Point3D a, b;
        double answer = u;
        TLineElement e;
        e.type = 1;
        if (FindLineElement(surface, u, &answer, 1.0, 0.0, 0.0, &a, &b, none, none, kEndStep)) {
            on1[high] = u;
            on0[high] = answer;
            e.first = a;
            e.second = b;
            toEdge1[high] = VectorBetween(b, a);
        } else {
            answer = u;
            if (!FindLineElement(surface, u, &answer, 0.0, 1.0, 0.0, &a, &b, none, none,
                                 kEndStep)) {
                continue;
            }
            on0[high] = u;
            on1[high] = answer;
            e.first = a;
            e.second = b;
            toEdge1[high] = VectorBetween(a, b);
        }
        AppendLineElement(*s, e);
    }
    const double m1 = (on1[1] + on1[0]) / 2.0;
    const double m0 = (on0[1] + on0[0]) / 2.0;
    const Point3D d10low = toEdge1[0], d10high = toEdge1[1];
    const Point3D d01low = ScaledVector(d10low, -1.0), d01high = ScaledVector(d10high, -1.0);
    double sp = 0.5, tp = 0.5; // parameters on the edges v = 1 and v = 0
    bool forward = true;
    for (int pass = 0; pass <= 2 * n; ++pass) {
        TLineElement e;
        e.type = 2;
        bool ok = false;
        Point3D a, b;
        if (sp >= 0.0 && sp <= 1.0) {
            double answer = tp;
            ok = FindLineElement(surface, sp, &answer, 1.0, 0.0, m1, &a, &b, d01low, d01high, h);
            tp = answer;
            e.first = a;
            e.second = b;
        } else if (tp >= 0.0 && tp <= 1.0) {
            double answer = sp;
            ok = FindLineElement(surface, tp, &answer, 0.0, 1.0, m0, &a, &b, d10low, d10high, h);
            sp = answer;
            e.first = b;
            e.second = a;
        }
        if (ok) {
            AppendLineElement(*s, e);
        }
        sp += forward ? h : -h;
        tp += forward ? h : -h;
        if (sp > 1.0 && tp > 1.0) {
            sp = tp = 0.5 - h;
            forward = false;
        } else if (sp < 0.0 && tp < 0.0) {
            break;
        }
    }
}
