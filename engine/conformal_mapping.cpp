// Lewis-form conformal mapping of sections.
#include "engine/conformal_mapping.h"

#include <algorithm>
#include <cmath>

#include "engine/engine_constants.h"
#include "engine/engine_status.h"

namespace {

constexpr double kLimitFraction = 0.95;                       // limits applied at 95 %
constexpr double kAreaFactorDraft = 64.0 / (3.0 * kEnginePi); // 6.790610905232139
constexpr double kAreaFactorBreadth = 16.0 / (3.0 * kEnginePi);
constexpr double kFourOverPi = 4.0 / kEnginePi;
// A value set to its limit may exceed the limit recomputed from it by a rounding error.
constexpr double kRoundingTolerance = 1e-12;
constexpr int kMaxLimitPasses = 200;

bool Exceeds(double value, double limit) {
    return value > limit * (1.0 + kRoundingTolerance);
}

// Number of coefficients the point sums use.
int TermCount(const TSectionMap& map) {
    return std::clamp(map.numTerms, 0, static_cast<int>(map.coefficients.size()));
}

// +1 for odd i, -1 for even i.
double TermSign(int i) {
    return (i % 2 == 1) ? 1.0 : -1.0;
}

// Brings area, half-breadth and draft within 95 % of the existence limits of Lewis forms on
// the area coefficient sigma = A / (2 b T) with H = b / T:
//   sigma < (pi/32)(10 + H + 1/H), lowering the area;
//   sigma > (3 pi/32)(2 - H) for H <= 1, lowering the draft;
//   sigma > (3 pi/32)(2 - 1/H) for H >= 1, lowering the half-breadth.
void ApplyLewisLimits(double& area, double& b, double& t) {
    for (int pass = 0; pass < kMaxLimitPasses; ++pass) {
        const double q = 2.0 * b / t;
        const double upper = kLimitFraction * kEnginePi * (q * (q + 20.0) + 4.0) / (64.0 * q);
        bool changed = false;
        if (Exceeds(area / (2.0 * b * t), upper)) {
            area = 2.0 * upper * b * t;
            changed = true;
        }
        if (q <= 2.0) {
            const double limit =
                kLimitFraction * (4.0 * b * b + area * kAreaFactorDraft) / (8.0 * b);
            if (Exceeds(t, limit)) {
                t = limit;
                changed = true;
            }
        }
        if (2.0 * b / t >= 2.0) {
            const double limit = kLimitFraction * (t * t + area * kAreaFactorBreadth) / t * 0.5;
            if (Exceeds(b, limit)) {
                b = limit;
                continue;
            }
        }
        if (!changed) {
            return;
        }
    }
}

} // namespace

int LewisMapSection(TSectionMap& map, double area, double halfBreadth, double draft) {
    double a = area, b = halfBreadth, t = draft;
    if (!(a > 0.0 && b > 0.0 && t > 0.0) || !std::isfinite(a + b + t)) {
        return kConfSqrtNegative;
    }
    ApplyLewisLimits(a, b, t);
    const double h = b / t;
    const double f = (h - 1.0) / (h + 1.0);
    const double s = (a / (2.0 * b * t)) * kFourOverPi;
    const double c = s + f * f * (1.0 - s) + 3.0;
    const double discriminant = 9.0 - 2.0 * c;
    if (discriminant < 0.0) {
        return kConfSqrtNegative;
    }
    const double a3 = (std::sqrt(discriminant) + 3.0 - c) / c;
    const double a1 = f * (1.0 + a3);
    const double m = t / (1.0 - a1 + a3);
    if (!std::isfinite(a3) || !std::isfinite(a1) || !std::isfinite(m)) {
        return kConfSqrtNegative;
    }
    if (map.numTerms < 3) {
        map.numTerms = 3;
    }
    if (static_cast<int>(map.coefficients.size()) < map.numTerms) {
        map.coefficients.resize(static_cast<std::size_t>(map.numTerms), 0.0);
    }
    map.coefficients[0] = m;
    map.coefficients[1] = a1;
    map.coefficients[2] = a3;
    return kConfOk;
}

TSectionScale LargestSectionScale(const THullRecord& hull) {
    TSectionScale scale;
    for (const THydroSection& section : hull.sections) {
        scale.area = std::fmax(scale.area, section.area);
        scale.halfBreadth = std::fmax(scale.halfBreadth, section.halfBreadth);
        scale.draft = std::fmax(scale.draft, section.draft);
    }
    return scale;
}

bool SectionExceeds(const THydroSection& section, const TSectionScale& scale, double fraction) {
    return section.area > fraction * scale.area &&
           section.halfBreadth > fraction * scale.halfBreadth &&
           section.draft > fraction * scale.draft && scale.area > 0.0 && scale.halfBreadth > 0.0 &&
           scale.draft > 0.0;
}

int MapAllSections(const TUserOptions& options, THullRecord& hull) {
    (void)options;
    const int n = std::min({hull.sectionCount, static_cast<int>(hull.maps.size()),
                            static_cast<int>(hull.sections.size())});
    for (int i = 0; i < n; ++i) {
        TSectionMap& map = hull.maps[i];
        map.coefficients.assign(static_cast<std::size_t>(std::max(map.numTerms, 0)), 0.0);
    }
    const TSectionScale scale = LargestSectionScale(hull);
    for (int i = std::max(hull.firstWetSection, 0); i <= hull.lastWetSection && i < n; ++i) {
        const THydroSection& section = hull.sections[i];
        if (!SectionExceeds(section, scale, kMappedSectionFraction)) {
            continue;
        }
        if (hull.maps[i].numTerms > 3) {
            return kConfMultiParameter;
        }
        if (LewisMapSection(hull.maps[i], section.area, section.halfBreadth, section.draft) !=
            kConfOk) {
            return kConfSqrtNegative;
        }
    }
    return kConfOk;
}

int MappedPoint(const TSectionMap& map, double theta, double* y, double* d) {
    const int n = TermCount(map);
    if (n < 1) {
        *y = 0.0;
        *d = 0.0;
        return kConfOk;
    }
    double sumY = std::sin(theta);
    double sumD = std::cos(theta);
    for (int i = 1; i < n; ++i) {
        const double angle = (2 * i - 1) * theta;
        sumY += TermSign(i) * map.coefficients[i] * std::sin(angle);
        sumD -= TermSign(i) * map.coefficients[i] * std::cos(angle);
    }
    *y = map.coefficients[0] * sumY;
    *d = map.coefficients[0] * sumD;
    return kConfOk;
}

int MappedPointDerivative(const TSectionMap& map, double theta, double* dy, double* dd) {
    const int n = TermCount(map);
    if (n < 1) {
        *dy = 0.0;
        *dd = 0.0;
        return kConfOk;
    }
    double sumY = std::cos(theta);
    double sumD = std::sin(theta);
    for (int i = 1; i < n; ++i) {
        const double order = 2 * i - 1;
        sumY += TermSign(i) * order * map.coefficients[i] * std::cos(order * theta);
        sumD -= TermSign(i) * order * map.coefficients[i] * std::sin(order * theta);
    }
    *dy = map.coefficients[0] * sumY;
    *dd = -map.coefficients[0] * sumD;
    return kConfOk;
}
