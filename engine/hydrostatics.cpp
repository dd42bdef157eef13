// Strip hydrostatics and waterline finding.
#include "engine/hydrostatics.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/engine_status.h"

namespace {

constexpr int kMaxCorrections = 20; // the dynamic iteration stops after 21 corrections

// The count is clamped to the offsets held, so a negative or oversized pointCount can't send the
// loops below past the vector.
int PointCount(const THydroSection& section) {
    return std::clamp(section.pointCount, 0, static_cast<int>(section.offsets.size()));
}

// Height of the keel (last) point; +infinity for a section without points, which is dry.
double KeelHeight(const THydroSection& section) {
    const int m = PointCount(section);
    return m > 0 ? section.offsets[m - 1].z : std::numeric_limits<double>::infinity();
}

// A section beyond the end of the offset list keeps its level, so the list may be shorter than the
// hull.
double WaterlineOffset(const TUserOptions& options, int j) {
    return j < static_cast<int>(options.waterlineOffsets.size()) ? options.waterlineOffsets[j]
                                                                 : 0.0;
}

// Shifts section j by its waterline offset, in order; the first 61 ends the shifting.
int ShiftByWaterlineOffsets(const TUserOptions& options, THullRecord& hull) {
    const int n = std::min(hull.sectionCount, static_cast<int>(hull.sections.size()));
    for (int j = 0; j < n; ++j) {
        // A positive offset lowers the section's points, as if the water stood higher there. On a
        // failure the sections up to and including this one have already moved.
        const int status = ShiftSection(hull.sections[j], WaterlineOffset(options, j));
        if (status != kHydroOk) {
            return status;
        }
    }
    return kHydroOk;
}

// The hull integration's "nothing to integrate" told as the failure of the step running it.
int AsStepFailure(int status, int stepFailure) {
    // Other failures, such as too few wet sections, pass through unchanged.
    return status == kHydroUprightIntegration ? stepFailure : status;
}

// The first moment about the waterline of the strip of both sides between the half-breadths
// y1 at height z1 and y2 at z2 (z1 above z2), the half-breadth linear in between: its exact
// centroid, so a triangular strip's lies a third of its height from its wide end.
double StripMoment(double y1, double z1, double y2, double z2) {
    // For y1 = 3 at z1 = 0 and y2 = 0 at z2 = -3 this gives 3 * (3 * -3) / 3 = -9; the strip's
    // area is 9, so its centroid lies at -1.
    return (z1 - z2) * (y1 * (2.0 * z1 + z2) + y2 * (z1 + 2.0 * z2)) / 3.0;
}

// Sums of the strip integration (both sides unless named half).
struct THullSums {
    double volume = 0.0;         // V
    double momentX = 0.0;        // Mx, about section 0
    double momentZ = 0.0;        // Mz, about the waterline
    double halfWaterplane = 0.0; // Wh
    double momentW = 0.0;        // Mw, of the half waterplane about section 0
    double inertiaW = 0.0;       // Iw, of the half waterplane about section 0
    double surface = 0.0;        // S
    double inertiaT = 0.0;       // I_T
    double momentMid = 0.0;      // M_mid

    // Adds section s at lever x (m from section 0) with weight w (m of length).
    void Add(const THydroSection& s, double x, double w, double midships) {
        // The section values are held constant under the weight w, so the caller chooses the rule:
        // trapezoid weights inside the hull, triangle weights and levers at its ends.
        volume += w * s.area;
        momentX += w * x * s.area;
        momentZ += w * s.area * s.centroidZ;
        halfWaterplane += w * s.halfBreadth;
        momentW += w * x * s.halfBreadth;
        inertiaW += w * x * x * s.halfBreadth;
        surface += w * s.girth;
        momentMid += w * s.area * (x - midships);
    }
};

} // namespace

// Heights are positive upwards with the waterline at z = 0, so a positive d sinks the section. The
// points are moved even when the result is kHydroImmersed, which tells that the first (top) point
// has gone under water and no waterline crossing can be found.
int ShiftSection(THydroSection& section, double d) {
    const int m = PointCount(section);
    for (int k = 0; k < m; ++k) {
        section.offsets[k].z -= d;
    }
    return (m > 0 && section.offsets[0].z < 0.0) ? kHydroImmersed : kHydroOk;
}

int SinkHull(THullRecord& hull, double d) {
    int status = kHydroOk;
    for (THydroSection& section : hull.sections) {
        // The loop goes on after an immersed section so that the whole hull moves as one body.
        if (ShiftSection(section, d) == kHydroImmersed) {
            status = kHydroSinkImmersed;
        }
    }
    return status;
}

// Turns the hull about its centre of flotation by vertical shifts alone; the sections keep their
// stations. It reads hull.lcf, so the hull must have been integrated first. A positive angle sinks
// the sections of higher index: with spacing 5, lcf 50 and angle 0.01, section 12 has lever 10 and
// sinks by about 0.1.
int TrimHull(THullRecord& hull, double angle) {
    const double s = std::sin(angle);
    int status = kHydroOk;
    for (std::size_t j = 0; j < hull.sections.size(); ++j) {
        const double lever = static_cast<double>(j) * hull.spacing - hull.lcf;
        if (ShiftSection(hull.sections[j], s * lever) == kHydroImmersed) {
            status = kHydroTrimImmersed;
        }
    }
    return status;
}

int FindWetPoints(THullRecord& hull) {
    for (THydroSection& section : hull.sections) {
        const int m = PointCount(section);
        int w = 0;
        // Points exactly on the waterline are passed over, so the point before the one found is at
        // or above the water. The search stops at the keel point, which is therefore the result
        // for a dry section as well.
        while (w < m - 1 && section.offsets[w].z >= 0.0) {
            ++w;
        }
        section.firstWetPoint = w;
    }
    return kHydroOk;
}

int ClearSectionProperties(THydroSection& section) {
    section.halfBreadth = 0.0;
    section.draft = 0.0;
    section.area = 0.0;
    section.centroidZ = 0.0;
    section.girth = 0.0;
    return kHydroOk;
}

// Relies on firstWetPoint from FindWetPoints, which must be run again after every shift. The strip
// from the waterline to that point is taken first, then the strips between successive points down
// to the last one.
int IntegrateSection(THydroSection& section) {
    ClearSectionProperties(section);
    const int m = PointCount(section);
    if (m == 0 || KeelHeight(section) > 0.0) {
        return kHydroOk; // dry: nothing below the water
    }
    const std::vector<TOffsetPoint>& p = section.offsets;
    const int w = std::clamp(section.firstWetPoint, 0, m - 1);
    double b = p[w].y;
    // Only a keel lying exactly on the waterline comes here with z = 0 after FindWetPoints; its
    // own half-breadth then serves and the area stays 0.
    if (p[w].z != 0.0) {
        if (w < 1) {
            return kHydroImmersed;
        }
        const double rise = p[w].z - p[w - 1].z;
        if (rise == 0.0) {
            return kHydroEqualZ;
        }
        // Interpolates the half-breadth at z = 0 between the points on either side of it. From y =
        // 6 at z = 1 to y = 4 at z = -1 the rise is -2, so b = 4 + (-1) * 2 / (-2) = 5.
        b = p[w].y + p[w].z * (p[w - 1].y - p[w].y) / rise;
    }
    // The sum of the two half-breadths times the height is the trapezoid of both sides: 4 and 5
    // over a height of 1 give 9.
    double area = (p[w].y + b) * -p[w].z;
    double moment = StripMoment(b, 0.0, p[w].y, p[w].z);
    double draft = -p[w].z;
    double girth = std::sqrt(p[w].z * p[w].z + (b - p[w].y) * (b - p[w].y));
    for (int k = w + 1; k < m; ++k) {
        const double h = p[k - 1].z - p[k].z;
        const double breadth = p[k].y + p[k - 1].y;
        area += breadth * h;
        moment += StripMoment(p[k - 1].y, p[k - 1].z, p[k].y, p[k].z);
        // The deepest point need not be the last one, so the draft is tracked along the contour.
        if (std::fabs(draft) < std::fabs(p[k].z)) {
            draft = -p[k].z;
        }
        const double dy = p[k - 1].y - p[k].y;
        girth += std::sqrt(h * h + dy * dy);
    }
    section.halfBreadth = b;
    section.draft = draft;
    section.area = area;
    // A section of no area (a stem line, a keel on the waterline) has its centroid on the
    // waterline rather than 0/0.
    section.centroidZ = area != 0.0 ? moment / area : 0.0;
    // The contour was followed down one side only.
    section.girth = 2.0 * girth;
    return kHydroOk;
}

int IntegrateHull(THullRecord& hull) {
    const int n = std::min(hull.sectionCount, static_cast<int>(hull.sections.size()));
    const double dx = hull.spacing;
    std::vector<THydroSection>& sections = hull.sections;

    // The two searches close in from the ends, so a dry section between wet ones stays in the
    // range and adds zeros. An entirely dry hull, a single wet section or no section at all ends
    // with i0 >= i1.
    int i0 = 0;
    while (i0 < n - 1 && KeelHeight(sections[i0]) > 0.0) {
        ++i0;
    }
    int i1 = n - 1;
    while (i1 > 0 && KeelHeight(sections[i1]) > 0.0) {
        --i1;
    }
    hull.firstWetSection = i0;
    hull.lastWetSection = i1;
    if (i0 >= i1) {
        return kHydroWetSections;
    }
    const auto endFraction = [&](int wet, int dry) {
        const double zWet = KeelHeight(sections[wet]);
        // The keel line between the two sections is taken as straight, and this is the fraction of
        // the spacing from the wet one to where it meets the water. Keels at -3 and 1 give -3 / -4
        // = 0.75. A neighbour without points has an infinite keel height and gives 0, hence no end
        // triangle.
        return zWet / (zWet - KeelHeight(sections[dry]));
    };
    const double qa = i0 == 0 ? 0.0 : endFraction(i0, i0 - 1);
    const double qf = i1 == n - 1 ? 0.0 : endFraction(i1, i1 + 1);
    hull.aftFraction = qa;
    hull.forwardFraction = qf;

    for (int j = 0; j < n; ++j) {
        if (j < i0 || j > i1) {
            // Sections outside the wet range may still hold values from an earlier position of the
            // hull.
            ClearSectionProperties(sections[j]);
            continue;
        }
        if (PointCount(sections[j]) == 0) {
            return kHydroUprightIntegration; // a section missing inside the hull
        }
        const int status = IntegrateSection(sections[j]);
        if (status != kHydroOk) {
            return status;
        }
    }

    const double midships = (n - 1) * dx / 2.0;
    THullSums sums;
    for (int j = i0; j <= i1; ++j) {
        // Trapezoid rule: the two end sections of the wet range carry half a spacing each.
        const double c = (j == i0 || j == i1) ? 0.5 : 1.0;
        const THydroSection& s = sections[j];
        sums.Add(s, j * dx, c * dx, midships);
        // A waterplane strip of full breadth B has the second moment B^3 / 12 per unit length
        // about the centreline.
        sums.inertiaT += c * dx / 12.0 * std::pow(2.0 * s.halfBreadth, 3);
    }
    // End triangles: the keel line meets the waterline a fraction of dx beyond the wet range.
    if (i0 > 0) {
        // The section tapers to nothing over qa * dx, so it weighs half that length and acts a
        // third of it outwards. With i0 = 2, dx = 5 and qa = 0.75 the weight is 1.875 and the
        // lever 8.75.
        sums.Add(sections[i0], (i0 - qa / 3.0) * dx, qa * dx / 2.0, midships);
    }
    if (i1 < n - 1) {
        sums.Add(sections[i1], (i1 + qf / 3.0) * dx, qf * dx / 2.0, midships);
    }
    // Written as a negation so that a volume that is not a number fails too; the divisions below
    // need it positive.
    if (!(sums.volume > 0.0)) {
        return kHydroUprightIntegration;
    }

    const double volume = sums.volume;
    const double lcb = sums.momentX / volume;
    const double zB = sums.momentZ / volume;
    // Without a waterplane there is neither a centre of flotation nor a second moment.
    const double lcf = sums.halfWaterplane != 0.0 ? sums.momentW / sums.halfWaterplane : 0.0;
    const double waterplane = 2.0 * sums.halfWaterplane;
    // The sums are taken about section 0; the parallel axis theorem moves the second moment to the
    // centre of flotation.
    const double inertiaL =
        sums.halfWaterplane != 0.0 ? 2.0 * sums.inertiaW - waterplane * lcf * lcf : 0.0;
    // These values are tested before being stored, so a failure here leaves the hull's previous
    // totals in place, although its wet range and section properties have already been renewed.
    const double results[] = {
        volume, lcb, zB, lcf, waterplane, inertiaL, sums.surface, sums.inertiaT, sums.momentMid};
    for (double value : results) {
        if (!std::isfinite(value)) {
            return kHydroUprightIntegration;
        }
    }
    hull.volume = volume;
    hull.lcb = lcb;
    hull.zB = zB;
    hull.lcf = lcf;
    hull.waterplaneArea = waterplane;
    hull.wettedSurface = sums.surface;
    hull.bmT = sums.inertiaT / volume;
    hull.inertiaT = sums.inertiaT;
    hull.inertiaL = inertiaL;
    hull.bmL = inertiaL / volume;
    hull.momentMidships = sums.momentMid;
    return kHydroOk;
}

int CalcHullHydrostatics(THullRecord& hull) {
    const int status = FindWetPoints(hull);
    if (status != kHydroOk) {
        return status;
    }
    return IntegrateHull(hull);
}

int CalcUprightHydrostatics(const TUserOptions& options, TShipParameters& ship, THullRecord& hull) {
    const double datum = hull.waterlineDatum;
    // Sinking by -datum raises the points, so that one stored at z = -datum comes to lie on the
    // waterline.
    int status = SinkHull(hull, -datum);
    if (status != kHydroOk) {
        return status;
    }
    status = CalcHullHydrostatics(hull);
    if (status != kHydroOk) {
        return status;
    }
    ship.shipLength = (hull.sectionCount - 1) * hull.spacing;
    if (ship.volumeFromHull == 1) {
        ship.displacedVolume = hull.volume;
    }
    if (ship.lcbLcfFromHull == 1) {
        ship.lcbRequired = hull.lcb;
        ship.lcbUsed = hull.lcb;
        ship.lcf = hull.lcf;
    } else {
        ship.lcbUsed = ship.lcbRequired;
    }
    // Adding the datum back measures the depth of the centre of buoyancy from the z = 0 of the
    // offsets as they were supplied: datum 3 and zB -2 give 5.
    ship.depthB = datum - hull.zB;
    ship.waterlineDatum = datum;
    ship.transverseG = 0.0;
    ship.transverseB = 0.0;
    if (ship.trimAngle != 0.0) {
        // The trim turns about the lcf found by the integration above, so it can't be done before
        // it.
        if (TrimHull(hull, ship.trimAngle) != kHydroOk) {
            return kHydroTrimImmersed;
        }
        status = CalcHullHydrostatics(hull);
        if (status != kHydroOk) {
            return status;
        }
        // The trimmed hull sets the volume and centre of buoyancy that the dynamic balance below
        // must restore, whatever the two FromHull choices were.
        ship.displacedVolume = hull.volume;
        ship.lcbRequired = hull.lcb;
    }
    // Both depths are measured downwards, so a centre of gravity lower than the centre of buoyancy
    // adds to the metacentric height.
    hull.gmT = hull.bmT - ship.depthB + ship.depthG;
    hull.gmL = hull.bmL - ship.depthB + ship.depthG;
    const double results[] = {hull.gmT,     hull.gmL,         ship.displacedVolume,
                              ship.lcbUsed, ship.lcbRequired, ship.lcf};
    for (double value : results) {
        if (!std::isfinite(value)) {
            return kHydroUprightFailed;
        }
    }
    if (options.unbalancedKelvin != 0) {
        status = CalcLocalWaterlineHydrostatics(options, hull);
        if (status != kHydroOk) {
            return status;
        }
    }
    if (options.balancedKelvin != 0) {
        status = CalcDynamicWaterlineHydrostatics(options, ship, hull);
        if (status != kHydroOk) {
            return status;
        }
    }
    return kHydroOk;
}

int CalcLocalWaterlineHydrostatics(const TUserOptions& options, THullRecord& hull) {
    const int status = ShiftByWaterlineOffsets(options, hull);
    if (status != kHydroOk) {
        return status;
    }
    return AsStepFailure(CalcHullHydrostatics(hull), kHydroLocalIntegration);
}

// Moves the hull in the wavy waterline until it regains the required volume and centre of
// buoyancy. Each pass integrates the hull, tests both errors, then sinks and trims it; success is
// returned straight after an integration, so the stored values then belong to the final position.
int CalcDynamicWaterlineHydrostatics(const TUserOptions& options, const TShipParameters& ship,
                                     THullRecord& hull) {
    int status = ShiftByWaterlineOffsets(options, hull);
    if (status != kHydroOk) {
        return status;
    }
    const double requiredVolume = ship.displacedVolume;
    for (int k = 0;;) {
        status = AsStepFailure(CalcHullHydrostatics(hull), kHydroDynamicIntegration);
        if (status != kHydroOk) {
            return status;
        }
        const double dV = requiredVolume - hull.volume;
        const double dM = (ship.lcbRequired - hull.lcb) * hull.volume;
        // Near balance the second test holds the centre of buoyancy to about a thousandth of the
        // section spacing, 0.005 for a spacing of 5.
        if (std::fabs(dV) < 0.001 * requiredVolume &&
            std::fabs(dM) < 0.001 * hull.spacing * requiredVolume) {
            return kHydroOk;
        }
        if (hull.inertiaL == 0.0) {
            return kHydroZeroInertia;
        }
        const double ratio = dM / hull.inertiaL;
        // The sine of the trim is the missing moment over the longitudinal second moment. The
        // negated test rejects a ratio that is not a number as well as one that asin can't take.
        if (!(std::fabs(ratio) <= 1.0)) {
            return kHydroCannotBalance;
        }
        const double trim = std::asin(ratio);
        if (hull.waterplaneArea == 0.0) {
            return kHydroZeroWaterplane;
        }
        // To first order the volume changes by waterplane area times sinkage: 50 missing over an
        // area of 1000 sinks the hull by 0.05. A surplus gives a negative value and raises it.
        status = SinkHull(hull, dV / hull.waterplaneArea);
        if (status != kHydroOk) {
            return status;
        }
        // Sinking leaves hull.lcf as last integrated, so the trim turns about that centre and, to
        // first order, does not disturb the volume just corrected.
        status = TrimHull(hull, trim);
        if (status != kHydroOk) {
            return status;
        }
        if (++k > kMaxCorrections) {
            return kHydroNoConvergence;
        }
    }
}
