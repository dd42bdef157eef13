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

namespace {

// The state of one search for the second end along the edge v = vB: the trial parameter and
// step, the march direction or bisection, the bracket, the two sides of the two-sided start
// (from the entry value and later from the foot of the perpendicular) and the outcome.
struct TSearchState {
    double u = 0.0;
    double delta = 0.0;
    TState state = TState::up;
    bool twoSided = true;
    bool sidesSet = false;
    bool lowEnd = false;  // the march reached u = 0
    bool highEnd = false; // the march reached u = 1
    double lastParameter = 0.0;
    double lastValue = kNoValue;
    double lo = 0.0;
    double hi = 1.0;
    double loValue = kNoValue;
    double hiValue = kNoValue;
    bool footTaken = false;
    double foot = 0.0;
    int bisections = 0;
    TSide sides[2];
    int side = 0;
    bool found = false;
    bool failed = false;
    bool fallback = false; // the second end is A + a fallback direction
    Point3D b, tb, kb;     // the trial end and its derivatives along the edge
    Point3D end;           // the fallback's second end
};

// One search: the fixed first end A with its tangent, and the passes that move the trial.
class TElementSearcher {
public:
    TElementSearcher(int surface, const TLineElementSearch& search, double u0, const Point3D& a,
                     const Point3D& ta, double entry)
        : surfaceIndex(surface), request(search), fixed(u0), first(a), firstTangent(ta),
          noFallbacks(IsZeroVector(search.lowDirection) && IsZeroVector(search.highDirection)),
          minStep(search.delta / 10000.0) {
        s.u = entry;
        s.delta = search.delta;
        s.lastParameter = entry;
    }

    const TSearchState& State() const { return s; }

    void Pass(int pass) {
        bool signChange = false;
        const TTrial t = Trial(&signChange);
        const double f = t.f;
        if (!s.found && noFallbacks &&
            ((fixed == 0.0 && s.u == 0.0) || (fixed == 1.0 && s.u == 1.0)) &&
            std::abs(f) < kCoarse) {
            s.found = true;
        }
        if (!s.found && t.c >= kCurved) {
            CurvedStep(pass, f, SameStrictSign(f, t.sigma), signChange);
        } else if (!s.found) {
            FlatStep(pass, f, signChange);
        }
        TakeFallback();
        SwitchSides(f);
    }

private:
    // The trial end at s.u evaluated; found when it meets A or its tangent is A's at A's
    // parameter. The first trial of a two-sided start sets both sides.
    TTrial Trial(bool* signChange) {
        EdgePointDerivatives(surfaceIndex, s.u, request.vB, &s.b, &s.tb, &s.kb);
        TTrial t;
        if (NearlyEqual(s.u, fixed) && PointsNearlyEqual(s.tb, firstTangent)) {
            s.found = true;
        } else if (PointsNearlyEqual(s.b, first)) {
            s.found = true;
        } else {
            t = TangentPlaneTest(first, firstTangent, s.b, s.tb, s.kb, s.u);
            if (s.twoSided && !s.sidesSet) {
                s.sides[0] = s.sides[1] = TSide{s.u, kNoValue, s.u, t.f};
                s.sidesSet = true;
                s.lastParameter = s.u;
            }
            *signChange = Opposite(t.f, s.lastValue);
        }
        return t;
    }

    // A curved edge: the sign of the test against the curvature's tells the direction.
    void CurvedStep(int pass, double f, bool agree, bool signChange) {
        if (std::abs(f) < kFine) {
            s.found = true;
            return;
        }
        if (pass == 0 || (s.twoSided && s.footTaken && s.u == s.foot)) {
            s.twoSided = false;
            s.state = agree ? TState::up : TState::down;
            (agree ? s.lowEnd : s.highEnd) = true;
        }
        if (s.state == TState::bisection) {
            if (s.bisections > kMaxBisections) {
                s.failed = true;
            } else if (agree) {
                s.lo = s.u;
                s.loValue = f;
                s.u = (s.u + s.hi) / 2.0;
            } else {
                s.hi = s.u;
                s.hiValue = f;
                s.u = (s.lo + s.u) / 2.0;
            }
            ++s.bisections;
        } else if (!signChange) {
            s.lastParameter = s.u;
            s.lastValue = f;
            if (s.state == TState::up) {
                if (s.u == 1.0) {
                    s.highEnd = true;
                } else {
                    s.u = std::min(1.0, s.u + s.delta);
                }
            } else if (s.u == 0.0) {
                s.lowEnd = true;
            } else {
                s.u = std::max(0.0, s.u - s.delta);
            }
        } else {
            const bool up = s.state == TState::up;
            s.lo = up ? s.lastParameter : s.u;
            s.loValue = up ? s.lastValue : f;
            s.hi = up ? s.u : s.lastParameter;
            s.hiValue = up ? f : s.lastValue;
            s.state = TState::bisection;
            s.twoSided = false;
            s.u = (s.lo + s.hi) / 2.0;
            s.bisections = 1;
        }
    }

    // A nearly straight edge: the foot of the perpendicular starts a new two-sided search, a
    // sign change between the sides or along the march brackets the root.
    void FlatStep(int pass, double f, bool signChange) {
        if (s.footTaken && s.u == s.foot && (IsZeroVector(s.tb) || std::abs(f) < kCoarse)) {
            s.found = true;
        } else if (!s.footTaken && pass == 0) {
            s.u = EdgeFootParameter(surfaceIndex, fixed, request.vA, request.vB);
            s.foot = s.u;
            s.footTaken = true;
            s.state = TState::up;
            s.lowEnd = s.highEnd = false;
            s.twoSided = true;
            s.sidesSet = false;
        } else if (s.twoSided && s.sidesSet && Opposite(f, s.sides[1 - s.side].value)) {
            BracketBetweenSides(f);
        } else if (s.state == TState::bisection) {
            BisectFlat(f);
        } else {
            March(f, signChange);
        }
    }

    // The root lies between the two sides' last evaluated points.
    void BracketBetweenSides(double f) {
        const TSide& other = s.sides[1 - s.side];
        const double p = other.lastValue == kNoValue ? other.parameter : other.lastParameter;
        s.lo = std::min(s.u, p);
        s.hi = std::max(s.u, p);
        s.loValue = s.lo == s.u ? f : other.value;
        s.hiValue = s.lo == s.u ? other.value : f;
        s.state = TState::bisection;
        s.twoSided = false;
        s.bisections = 1;
        s.u = (s.lo + s.hi) / 2.0;
    }

    void BisectFlat(double f) {
        if (IsZeroVector(s.tb)) {
            s.state = TState::up;
            s.lowEnd = true;
            s.highEnd = false;
            s.delta = std::min((s.hi - s.lo) / 11.0, 0.01);
            s.lastParameter = s.lo;
            s.lastValue = s.loValue;
            s.u = s.lo + s.delta;
        } else if (std::abs(f) < kFine) {
            s.found = true;
        } else if (s.bisections > kMaxBisections) {
            s.failed = true;
        } else if (SameStrictSign(f, s.loValue)) {
            s.lo = s.u;
            s.loValue = f;
            s.u = (s.u + s.hi) / 2.0;
            ++s.bisections;
        } else if (SameStrictSign(f, s.hiValue)) {
            s.hi = s.u;
            s.hiValue = f;
            s.u = (s.lo + s.u) / 2.0;
            ++s.bisections;
        } else {
            // f keeps the sign of neither bound: nothing would change on later passes.
            WarningBeep();
            s.failed = true;
        }
    }

    // A step of the march up or down; the step halves near a root or a sign change.
    void March(double f, bool signChange) {
        const bool up = s.state == TState::up;
        const double bound = up ? 1.0 : 0.0;
        const double step = up ? s.delta : -s.delta;
        if (std::abs(f) >= kCoarse) {
            if (f == kNoValue || !signChange) {
                if (f != kNoValue) {
                    s.lastParameter = s.u;
                    s.lastValue = f;
                }
                if (s.u == bound) {
                    (up ? s.highEnd : s.lowEnd) = true;
                } else {
                    s.u += step;
                }
            } else {
                s.twoSided = false;
                s.delta /= 2.0;
                s.u = s.lastParameter + (up ? s.delta : -s.delta);
            }
        } else if (s.delta >= minStep) {
            s.twoSided = false;
            s.delta /= 2.0;
            s.u = s.lastParameter + (up ? s.delta : -s.delta);
        } else {
            s.found = true;
        }
        s.u = Clamp01(s.u);
    }

    // Both ends reached without a root: the direction of the side of the middle that u0
    // lies on gives the second end.
    void TakeFallback() {
        if (s.found || s.failed || !s.lowEnd || !s.highEnd) {
            return;
        }
        const bool low = fixed <= request.middle;
        const Point3D& direction = low ? request.lowDirection : request.highDirection;
        if (IsZeroVector(direction)) {
            s.failed = true;
        } else {
            s.end = AddVectors(first, direction);
            s.u = low ? -0.1 : 1.1;
            s.found = s.fallback = true;
        }
    }

    // The two-sided start marches each side in turn.
    void SwitchSides(double f) {
        if (s.found || s.failed || s.state == TState::bisection || !s.twoSided || !s.sidesSet) {
            return;
        }
        if (s.lowEnd || s.highEnd) {
            s.twoSided = false;
        }
        s.sides[s.side] = TSide{s.lastParameter, s.lastValue, s.u, f};
        s.side = 1 - s.side;
        s.lastParameter = s.sides[s.side].lastParameter;
        s.lastValue = s.sides[s.side].lastValue;
        s.u = s.sides[s.side].parameter;
        s.state = s.state == TState::up ? TState::down : TState::up;
    }

    const int surfaceIndex;
    const TLineElementSearch& request;
    const double fixed; // u0 clamped
    const Point3D first;
    const Point3D firstTangent;
    const bool noFallbacks;
    const double minStep;
    TSearchState s;
};

} // namespace

bool FindLineElement(int surface, const TLineElementSearch& search, double* u1, Point3D* first,
                     Point3D* second) {
    const int passLimit = std::max(100, static_cast<int>(1.5 / search.delta));
    double u = Clamp01(*u1);
    const double u0 = Clamp01(search.u0);
    if (NearlyEqual(u, u0)) {
        u = u0;
    }
    const double entry = u;
    Point3D a, ta, ka;
    EdgePointDerivatives(surface, u0, search.vA, &a, &ta, &ka);
    if (IsZeroVector(ta)) {
        *u1 = entry;
        return false;
    }
    TElementSearcher searcher(surface, search, u0, a, ta, entry);
    for (int pass = 0; pass < passLimit && !searcher.State().found && !searcher.State().failed;
         ++pass) {
        searcher.Pass(pass);
    }
    const TSearchState& result = searcher.State();
    if (!result.found) {
        *u1 = entry;
        return false;
    }
    *first = a;
    *second = result.fallback ? result.end : result.b;
    *u1 = result.u;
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
        TLineElementSearch search;
        search.u0 = u;
        search.delta = kEndStep;
        if (FindLineElement(surface, search, &answer, &a, &b)) {
            on1[high] = u;
            on0[high] = answer;
            e.first = a;
            e.second = b;
            toEdge1[high] = VectorBetween(b, a);
        } else {
            answer = u;
            search.vA = 0.0; // from the other edge
            search.vB = 1.0;
            if (!FindLineElement(surface, search, &answer, &a, &b)) {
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
            ok = FindLineElement(surface, {sp, 1.0, 0.0, m1, d01low, d01high, h}, &answer, &a, &b);
            tp = answer;
            e.first = a;
            e.second = b;
        } else if (tp >= 0.0 && tp <= 1.0) {
            double answer = sp;
            ok = FindLineElement(surface, {tp, 0.0, 1.0, m0, d10low, d10high, h}, &answer, &a, &b);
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
