// Section properties and the strip formulas.
#include "sections/section_properties.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/curve_point.h"
#include "sections/section_pieces.h"

namespace {

// A stretch of waterline between two crossings of the outline: start is where the outline enters
// the water, end where it leaves, so end can be the smaller y.
struct TStrip {
    double start = 0.0;
    double end = 0.0;
};

constexpr double kNarrowStrip = 0.001;

} // namespace

TSectionProperties SectionProperties(const TCurve& section, bool wantGirth) {
    TSectionProperties out;
    if (section.count <= 0) {
        return out;
    }
    out.area = SignedSectionArea(section);
    std::vector<TStrip> strips(1);
    bool newStrip = true;
    double zMoment = 0.0;
    double yMoment = 0.0;
    double zMin = 0.0;
    double zMax = 0.0;
    for (int j = 1; j < section.count; ++j) {
        const TCurvePoint& a = CurvePointAt(section, j);
        const TCurvePoint& b = CurvePointAt(section, j + 1);
        const double ya = a.y, za = a.z, yb = b.y, zb = b.z;
        const bool immA = HasCurvePointFlag(a, section_flag::immersed);
        const bool immB = HasCurvePointFlag(b, section_flag::immersed);
        const bool segB = HasCurvePointFlag(b, section_flag::segment);
        if (segB) {
            if (immA && !immB) {
                // Leaving the water. If the outline began immersed, this strip's start is still 0
                // until the closing step below supplies it.
                strips.back().end = yb;
                newStrip = false;
            } else if (immB && !immA) {
                if (!newStrip) {
                    strips.emplace_back();
                }
                strips.back().start = ya;
                newStrip = false;
            }
            // An outline ending under water continues its last strip into the first.
            if (j + 1 == section.count && immB && !strips.empty()) {
                // Example: an outline starts immersed, leaves at y = 3, enters again at -3 and
                // ends immersed. Its strips (0, 3) and (-3, 0) merge into (-3, 3). A wholly
                // immersed outline drops its only strip here and ends with none.
                strips.front().start = strips.back().start;
                strips.pop_back();
            }
            if (wantGirth && (immA || immB)) {
                // A segment with neither end immersed, such as a run along the waterline, is not
                // wetted.
                out.girth += std::hypot(yb - ya, zb - za);
            }
        }
        // Seeded from the first z read, because starting at 0 would stretch the depth to the z = 0
        // plane.
        zMin = j == 1 ? zb : std::min(zMin, zb);
        zMax = j == 1 ? zb : std::max(zMax, zb);
        // A level segment has no dz, so runs along the waterline add nothing to either moment.
        zMoment -= StripZMoment(ya, yb, za, zb);
        yMoment -= StripYMoment(ya, yb, za, zb);
    }
    out.depth = zMax - zMin;
    if (out.area != 0.0) {
        out.centroidZ = zMoment / out.area;
        out.centroidY = yMoment / out.area;
    }
    double lo = 0.0;
    double hi = 0.0;
    for (const TStrip& s : strips) {
        const double w = std::fabs(s.end - s.start);
        const double m = (s.end + s.start) / 2.0;
        // Parallel-axis sum: a strip from 2 to 4 has w = 2 and m = 3, which gives 8 / 12 + 18 =
        // 18.67.
        out.waterlineMoment += w * w * w / 12.0 + m * m * w;
        out.waterlineWidth += w;
        out.waterlineCentre += m * w;
        if (w > kNarrowStrip) {
            // For that strip alone the extent is 4 and not 2, because lo and hi begin at 0.
            lo = std::min({lo, s.start, s.end});
            hi = std::max({hi, s.start, s.end});
        }
    }
    out.waterlineCentre =
        out.waterlineWidth == 0.0 ? 0.0 : out.waterlineCentre / out.waterlineWidth;
    out.waterlineExtent = hi - lo;
    out.strips = static_cast<int>(strips.size());
    return out;
}

double TrapezoidStrip(double s, double x1, double x2) {
    return (x2 - x1) * 0.5 * s;
}

double StripYMoment(double a, double b, double c, double d) {
    return (d - c) * (a * a + a * b + b * b) / 6.0;
}

double StripZMoment(double a, double b, double c, double d) {
    return (d - c) * ((2.0 * c + d) * a + (c + 2.0 * d) * b) / 6.0;
}

double StripCubicMoment(double a, double b, double c, double d) {
    return (a * a * a + a * a * b + a * b * b + b * b * b) * (d - c) / 12.0;
}

void TrapezoidCentroid(double a, double b, double c, double d, double* cy, double* cz) {
    // Splits the trapezoid into a rectangle of height a and a triangle; h is the mean ordinate.
    // With a = 0, b = 2, c = 0, d = 3 the results are cz = 2 and cy = 0.67.
    const double g = (b - a) / 2.0;
    const double h = a + g;
    const double delta = c - d;
    if (a == b) {
        *cy = a / 2.0;
    } else if (a + b == 0.0 || h == 0.0) {
        *cy = 0.0;
    } else {
        *cy = (a * a / 2.0 + g * (b - (2.0 / 3.0) * (b - a))) / h;
    }
    *cz = h == 0.0 ? 0.0 : (a * (d + delta / 2.0) + g * (d + delta / 3.0)) / h;
}

// The moment about the trapezoid's own centroid plus area times cz squared: a = b = 2 from 0 to 3
// with area 6 gives 4.5 + 13.5 = 18.
double StripSecondMoment(double a, double b, double c, double d, double area) {
    const double span = d - c;
    const double own =
        a + b == 0.0 ? 0.0 : (a * a + 4.0 * a * b + b * b) * span * span * span / (36.0 * (a + b));
    double cy = 0.0;
    double cz = 0.0;
    TrapezoidCentroid(a, b, c, d, &cy, &cz);
    return own + cz * cz * area;
}
