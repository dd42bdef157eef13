// Integration of section properties along the length.
#include "sections/section_integration.h"

#include <algorithm>
#include <cmath>

#include "foundation/foundation_services.h" // ProgressTick
#include "foundation/segments.h"
#include "sections/section_properties.h"
#include "sections/section_services.h"
#include "sections/water_surface.h"

namespace {

// Positions and extremes of one body's sections.
struct TBody {
    int mode = integration_mode::hull;
    int tank = 0;
    bool stage = false; // stage positions (the waterplane) instead of design positions

    double X(int i) const {
        if (mode == integration_mode::hull) {
            return stage ? HullSectionStagePosition(i) : HullSectionPosition(i);
        }
        return stage ? SectionServices().tanks->TankStageSectionX(tank, i)
                     : SectionServices().tanks->TankSectionX(tank, i);
    }
    double Bottom(int i) const {
        return mode == integration_mode::hull
                   ? HullSectionBottomZ(i)
                   : SectionServices().tanks->TankSectionBottomZ(tank, i);
    }
    double Top(int i) const {
        return mode == integration_mode::hull ? HullSectionTopZ(i)
                                              : SectionServices().tanks->TankSectionTopZ(tank, i);
    }
    // Where the strip i..j crosses the water surface, by its bottom chord, else its top chord.
    bool Crossing(int i, int j, double* x) const {
        return StrikeWaterSurface(X(i), X(j), Bottom(i), Bottom(j), x) != 0 ||
               StrikeWaterSurface(X(i), X(j), Top(i), Top(j), x) != 0;
    }
};

// The three sections an end estimate is taken from, the nearest first.
struct TNeighbours {
    int a = 0, b = 0, c = 0;
};

// The end of the body in strip i..i+1 (dry i + 1): from i, i - 1 and i - 2 (or i - 1 again).
TNeighbours BeforeTheEnd(int i) {
    return {i, i - 1, i > 2 ? i - 2 : i - 1};
}

// Its start in strip i..i+1 (dry i): from i + 1, i + 2 and i + 3 (or i + 2 again).
TNeighbours AfterTheStart(int i, int n) {
    return {i + 1, i + 2, i < n - 2 ? i + 3 : i + 2};
}

double Quadratic(const TBody& body, const TNeighbours& k, const double* v, double x) {
    return QuadraticEndEstimate(x, body.X(k.a), body.X(k.b), body.X(k.c), v[k.a - 1], v[k.b - 1],
                                v[k.c - 1]);
}

double Linear(const TBody& body, const TNeighbours& k, const double* v, double x) {
    return LinearEstimate(x, body.X(k.a), body.X(k.b), v[k.a - 1], v[k.b - 1]);
}

double VolumeFactor(int mode, int tank) {
    switch (mode) {
    case integration_mode::hull:
        return 1.0;
    case integration_mode::nonBuoyant:
        return -SectionServices().tanks->TankIntactPermeability(tank);
    case integration_mode::flooded:
        return -SectionServices().tanks->TankEffectivePermeability(tank);
    default:
        return SectionServices().tanks->TankIntactPermeability(tank);
    }
}

double WaterplaneFactor(int mode) {
    return mode == integration_mode::nonBuoyant || mode == integration_mode::flooded ? -1.0 : 1.0;
}

// The values of one strip's two ends, estimates applied there only.
struct TStripEnds {
    double x[2] = {0, 0};
    double v[2] = {0, 0}; // area or breadth
    double c[2] = {0, 0}; // girth or waterline moment (quadratic estimates)
    double p[2] = {0, 0}; // centroid z or waterline centre (linear estimates)
    double q[2] = {0, 0}; // centroid y (linear estimates)
};

// The arrays an end estimate draws on: quadratic for v and c, linear for p and q (optional).
struct TEstimated {
    const double* v;
    const double* c;
    const double* p;
    const double* q;
};

// Moves the dry end (side 0 the start, 1 the finish) of strip i..i+1 to the crossing and,
// when the neighbours exist, estimates its values there. true when estimated.
bool CorrectDryEnd(const TBody& body, int i, int n, int side, const TEstimated& a, TStripEnds* e) {
    double xc = 0.0;
    if (!body.Crossing(i, i + 1, &xc)) {
        return false;
    }
    e->x[side] = xc;
    if (side == 1 ? i <= 1 : i >= n - 1) {
        return false;
    }
    const TNeighbours k = side == 1 ? BeforeTheEnd(i) : AfterTheStart(i, n);
    e->v[side] = Quadratic(body, k, a.v, xc);
    e->c[side] = Quadratic(body, k, a.c, xc);
    e->p[side] = Linear(body, k, a.p, xc);
    if (a.q != nullptr) {
        e->q[side] = Linear(body, k, a.q, xc);
    }
    return true;
}

// The strip's two ends as the table holds them.
TStripEnds StripEnds(const TBody& body, int i, const TEstimated& a) {
    TStripEnds e;
    for (int s = 0; s < 2; ++s) {
        const int k = i + s;
        e.x[s] = body.X(k);
        e.v[s] = a.v[k - 1];
        e.c[s] = a.c[k - 1];
        e.p[s] = a.p[k - 1];
        e.q[s] = a.q != nullptr ? a.q[k - 1] : 0.0;
    }
    return e;
}

} // namespace

double LinearEstimate(double x, double x1, double x2, double y1, double y2) {
    if (std::fabs(x1 - x2) < 1e-6) {
        return (y1 + y2) / 2.0;
    }
    return y2 + (y1 - y2) * (x - x2) / (x1 - x2);
}

double QuadraticEndEstimate(double x, double x1, double x2, double x3, double y1, double y2,
                            double y3) {
    if (x1 == x2 || x1 == x3 || x2 == x3) {
        // The line through two distinct sections, the nearest one first when it can be.
        const bool first = x1 != x2;
        const double value =
            first ? LinearEstimate(x, x1, x2, y1, y2) : LinearEstimate(x, x1, x3, y1, y3);
        return std::max(0.0, std::min(y1, value));
    }
    const double l1 = (x - x2) * (x - x3) / ((x1 - x2) * (x1 - x3));
    const double l2 = (x - x1) * (x - x3) / ((x2 - x1) * (x2 - x3));
    const double l3 = (x - x1) * (x - x2) / ((x3 - x1) * (x3 - x2));
    const double quadratic = y1 * l1 + y2 * l2 + y3 * l3;
    return std::max(0.0, std::min({y1, quadratic, LinearEstimate(x, x1, x2, y1, y2)}));
}

int StrikeWaterSurface(double x1, double x2, double z1, double z2, double* x) {
    const DoublePoint w1{WaterSurfaceHeightAt(x1), x1};
    const DoublePoint w2{WaterSurfaceHeightAt(x2), x2};
    DoublePoint crossing;
    if (SegmentsCross(w1, w2, DoublePoint{z1, x1}, DoublePoint{z2, x2}, &crossing)) {
        *x = crossing.h;
        return 1;
    }
    *x = x1;
    return 0;
}

void IntegrateSectionVolume(TVolumeIntegrals* out, const TSectionTable& t) {
    FoundationServices().ProgressTick();
    const int n = std::clamp(static_cast<int>(t.count), 0, kMaxHullSections);
    const TBody body{t.mode, t.tank, false};
    const double f = VolumeFactor(t.mode, t.tank);
    const bool hull = t.mode == integration_mode::hull;
    const TEstimated arrays{t.area, t.girth, t.centroidZ, t.centroidY};
    double startArea = n > 0 ? t.area[0] : 0.0;
    double finishArea = n > 0 ? t.area[n - 1] : 0.0;
    for (int i = 1; i <= n - 1; ++i) {
        const int j = i + 1;
        if (t.area[i - 1] == 0.0 && t.area[j - 1] == 0.0) {
            continue;
        }
        TStripEnds e = StripEnds(body, i, arrays);
        if (e.v[0] > 0.0 && e.v[1] == 0.0) {
            if (CorrectDryEnd(body, i, n, 1, arrays, &e)) {
                finishArea = e.v[1];
            }
        } else if (e.v[0] == 0.0 && e.v[1] > 0.0) {
            if (CorrectDryEnd(body, i, n, 0, arrays, &e)) {
                startArea = e.v[0];
            }
        }
        const double sum = e.v[0] + e.v[1];
        const double dv = f * TrapezoidStrip(sum, e.x[0], e.x[1]);
        out->volume += dv;
        out->longitudinalMoment += f * StripZMoment(e.v[0], e.v[1], e.x[0], e.x[1]);
        if (sum != 0.0) { // mixed signs: no centroid to weigh with
            const double c = dv / sum;
            out->verticalMoment += (e.v[0] * e.p[0] + e.v[1] * e.p[1]) * c;
            out->transverseMoment += (e.v[0] * e.q[0] + e.v[1] * e.q[1]) * c;
        }
        if (hull) {
            out->wettedSurface += TrapezoidStrip(e.c[0] + e.c[1], e.x[0], e.x[1]);
        }
    }
    if (hull) {
        out->wettedSurface += startArea + finishArea;
    }
}

void IntegrateWaterplane(TWaterplaneIntegrals* out, const TWaterlineTable& t) {
    FoundationServices().ProgressTick();
    const int n = std::clamp(static_cast<int>(t.count), 0, kMaxHullSections);
    const TBody body{t.mode, t.tank, true};
    const double f = WaterplaneFactor(t.mode);
    const bool estimate = t.mode != integration_mode::contents;
    const TEstimated arrays{t.breadth, t.moment, t.centre, nullptr};
    for (int i = 1; i <= n - 1; ++i) {
        const int j = i + 1;
        if (t.breadth[i - 1] == 0.0 && t.breadth[j - 1] == 0.0) {
            continue;
        }
        TStripEnds e = StripEnds(body, i, arrays);
        if (estimate && e.v[0] == 0.0 && e.v[1] > 0.0) {
            CorrectDryEnd(body, i, n, 0, arrays, &e);
        } else if (estimate && e.v[0] > 0.0 && e.v[1] == 0.0) {
            CorrectDryEnd(body, i, n, 1, arrays, &e);
        }
        const double sum = e.v[0] + e.v[1];
        const double s = TrapezoidStrip(sum, e.x[0], e.x[1]);
        out->area += f * s;
        out->longitudinalMoment += f * StripZMoment(e.v[0], e.v[1], e.x[0], e.x[1]);
        out->longitudinalSecondMoment += f * StripSecondMoment(e.v[0], e.v[1], e.x[0], e.x[1], s);
        out->transverseSecondMoment += f * TrapezoidStrip(e.c[0] + e.c[1], e.x[0], e.x[1]);
        if (sum != 0.0) {
            const double h0 = WaterSurfaceHeightAt(e.x[0]);
            const double h1 = WaterSurfaceHeightAt(e.x[1]);
            out->transverseMoment += f * s * (e.v[0] * e.p[0] + e.v[1] * e.p[1]) / sum;
            out->verticalMoment += f * s * (e.v[0] * h0 + e.v[1] * h1) / sum;
        }
    }
}

void TabulateSections(int n, const std::function<const TCurve&(int)>& section, bool wantGirth,
                      TSectionTable* volume, TWaterlineTable* waterline,
                      const std::function<void(int, const TSectionProperties&)>& each) {
    n = std::clamp(n, 0, kMaxHullSections);
    for (int i = 1; i <= n; ++i) {
        const TSectionProperties p = SectionProperties(section(i), wantGirth);
        volume->area[i - 1] = p.area;
        volume->centroidZ[i - 1] = p.centroidZ;
        volume->centroidY[i - 1] = p.centroidY;
        volume->girth[i - 1] = p.girth;
        waterline->breadth[i - 1] = p.waterlineWidth;
        waterline->centre[i - 1] = p.waterlineCentre;
        waterline->moment[i - 1] = p.waterlineMoment;
        if (each) {
            each(i, p);
        }
    }
    volume->count = waterline->count = n;
}
