// Automatic section placement.
#include "sections/section_placement.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "design/design_grid.h"             // FrameOfReference
#include "design/design_services.h"         // SetProgressPosition
#include "design/zero_point.h"              // DesignExtents
#include "foundation/foundation_services.h" // ProgressTick
#include "geometry/curve_point.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_pieces.h"
#include "sections/section_properties.h"

namespace {

constexpr int kProgressStart = 37;
constexpr int kProgressSpan = 55;
// Fraction of the length by which the two end cuts move inward; 0.02 for a length of 100.
constexpr double kEndCutFraction = 1.0 / 5000.0;
constexpr double kEndSectionFraction = 1.0 / 1000.0;
// Fraction of the largest section breadth or depth, whereas the volume tolerance below is a
// fraction of the total volume.
constexpr double kExtentTolerance = 0.005;
constexpr double kVolumeTolerance = 0.00001;
constexpr int kMinPointsToDelete = 8;
constexpr int kPasses = 3;

// The measures of one section, kept with it while passes delete sections.
struct TSectionMeasure {
    double area = 0.0; // absolute
    double yMin = 0.0, yMax = 0.0, zMin = 0.0, zMax = 0.0;
};

TSectionMeasure Measure(const TCurve& c) {
    TSectionMeasure m;
    m.area = std::fabs(SignedSectionArea(c));
    // The first point seeds all four extremes, so the zero defaults never mix into them; a curve
    // without points keeps zeros.
    for (int i = 1; i <= c.count; ++i) {
        const TCurvePoint& p = CurvePointAt(c, i);
        m.yMin = i == 1 ? p.y : std::min(m.yMin, double(p.y));
        m.yMax = i == 1 ? p.y : std::max(m.yMax, double(p.y));
        m.zMin = i == 1 ? p.z : std::min(m.zMin, double(p.z));
        m.zMax = i == 1 ? p.z : std::max(m.zMax, double(p.z));
    }
    return m;
}

bool Near(double a, double b, double tolerance) {
    // The comparison is strict, so a tolerance of 0 makes even equal values differ, and no section
    // is then found redundant.
    return std::fabs(a - b) < tolerance;
}

bool SameExtents(const TSectionMeasure& a, const TSectionMeasure& b, double tolerance) {
    return Near(a.zMax, b.zMax, tolerance) && Near(a.zMin, b.zMin, tolerance) &&
           Near(a.yMax, b.yMax, tolerance) && Near(a.yMin, b.yMin, tolerance);
}

// Whether section k (2..count - 1) adds nothing to the volume or the shape in pass p.
bool Redundant(int k, int pass, const std::vector<TSectionMeasure>& m, double length, double volume,
               double tolerance) {
    // Section k is compared with its present neighbours k - 1 and k + 1, so m must stay in step
    // with the section set: m[k - 1] belongs to section k.
    const THullSectionSet& s = HullSectionSet();
    const double x0 = s.position[k - 2], x = s.position[k - 1], x1 = s.position[k];
    const double f = (x - s.position[0]) / length;
    const double lo = pass == 1 ? 0.1 : 0.25;
    // Only even sections can go, so two neighbours are never dropped in one pass. The range is
    // tested in negated form so that a NaN from a zero length also keeps the section.
    if (!(f > lo && f < 1.0 - lo) || k % 2 != 0 || HullSectionCurve(k).count < kMinPointsToDelete) {
        return false;
    }
    const TSectionMeasure& here = m[k - 1];
    if (!SameExtents(here, m[k - 2], tolerance) || !SameExtents(here, m[k], tolerance)) {
        return false;
    }
    // Strip volumes with and without the section. For areas 10, 10.2 and 10 one unit apart they
    // are 20.2 and 20; in a volume of 1000 that change is 0.0002, above the limit, so the section
    // stays.
    const double with = TrapezoidStrip(m[k - 2].area + here.area, x0, x) +
                        TrapezoidStrip(here.area + m[k].area, x, x1);
    const double without = TrapezoidStrip(m[k - 2].area + m[k].area, x0, x1);
    // Either sign of the change counts: a section below the chord matters as much as above.
    if (!(volume > 0.0) || !(std::fabs(with - without) / volume < kVolumeTolerance)) {
        return false;
    }
    const double depth = std::fabs(here.zMax - here.zMin);
    const double breadth = std::fabs(here.yMax - here.yMin);
    // The section must be larger both ways than four times the wider neighbouring spacing: with
    // gaps of 2 and 3, depth and breadth must exceed 12.
    const double gap = 4.0 * std::max(x - x0, x1 - x);
    return depth > gap && breadth > gap;
}

void DeleteRedundantSections(std::vector<TSectionMeasure>& measures, double length, double volume,
                             double tolerance) {
    // Deletions renumber the sections, so a later pass can reach former odd ones: if 2, 4, 6 and 8
    // of 9 go, old section 3 becomes 2. The volume stays that of the full set throughout.
    for (int pass = 1; pass <= kPasses; ++pass) {
        const int count = HullSectionCount();
        std::vector<bool> marked(static_cast<std::size_t>(count) + 1, false);
        for (int k = 2; k <= count - 1; ++k) {
            FoundationServices().ProgressTick();
            marked[k] = !marked[k - 1] && Redundant(k, pass, measures, length, volume, tolerance);
        }
        // Deleting from the back keeps the lower marked numbers valid, and the matching measure is
        // erased with each section.
        for (int k = count - 1; k >= 2; --k) {
            if (marked[k]) {
                DeleteHullSection(k);
                measures.erase(measures.begin() + (k - 1));
            }
        }
    }
}

// The first point of the largest 8 y - z: the outermost and highest.
int DeckEdgePoint(const TCurve& c) {
    // Needs at least one point. With z growing downward, one unit outward counts as much as eight
    // upward: (4.9, -1) scores 40.2 and beats (5, 0) with 40.
    int best = 1;
    for (int i = 2; i <= c.count; ++i) {
        const TCurvePoint& p = CurvePointAt(c, i);
        const TCurvePoint& q = CurvePointAt(c, best);
        if (8.0 * p.y - p.z > 8.0 * q.y - q.z) {
            best = i;
        }
    }
    return best;
}

void BuildSectionLines() {
    THullSectionSet& s = HullSectionSet();
    for (int k = 1; k <= s.count; ++k) {
        const TCurve& c = HullSectionCurve(k);
        if (c.count <= 1) {
            continue;
        }
        // A copy, changed step by step below to give all four lines: mirrored in y, lowered by the
        // margin drop, then mirrored back. The order of these steps matters.
        TCurvePoint p = CurvePointAt(c, DeckEdgePoint(c));
        SetCurvePointFlag(p, curve_flag::segment, true);
        AppendCurvePointValue(p, s.lines[section_line::deckEdge]);
        p.y = -p.y;
        AppendCurvePointValue(p, s.lines[section_line::deckEdgeMirror]);
        p.z = static_cast<float>(p.z + kMarginLineDrop);
        AppendCurvePointValue(p, s.lines[section_line::marginLineMirror]);
        p.y = -p.y;
        AppendCurvePointValue(p, s.lines[section_line::marginLine]);
    }
}

} // namespace

int CalculateHullSections() {
    THullSectionSet& s = HullSectionSet();
    ClearHullSectionCurves();
    ClearSectionLines();
    TCurvePoint max{}, min{};
    DesignExtents(&max, &min);
    DesignServices().framework->SetProgressPosition(kProgressStart);
    int status = 1;

    // The count is an input here, limited before it is used as an index. With 0 the placement and
    // cutting loops do nothing.
    const int n = std::clamp(static_cast<int>(s.count), 0, kMaxHullSections);
    s.count = n;
    const double length = double(max.x) - double(min.x);
    const double half = length / 2.0;
    const double m = n / 2.0;
    if (n > 0) {
        s.position[0] = min.x;
        s.position[n - 1] = max.x;
    }
    for (int k = 2; k <= n - 1; ++k) {
        FoundationServices().ProgressTick();
        double x = 0.0;
        // Above 50 sections the spacing is even. Otherwise a sine narrows it toward the ends: for
        // 10 sections from 0 to 100, sections 2, 5 and 9 lie at about 9.5, 50 and 97.6.
        if (n > 50) {
            x = min.x + (k - 1.0) / (n - 1.0) * length;
        } else if (k > m) {
            x = s.position[0] + half + std::sin((k - m) / m * std::numbers::pi / 2.0) * half;
        } else {
            x = s.position[0] + half - std::sin((m - k) / m * std::numbers::pi / 2.0) * half;
        }
        s.position[k - 1] = static_cast<float>(x);
    }

    std::vector<TSectionMeasure> measures(static_cast<std::size_t>(n));
    double volume = 0.0;
    double largestSize = 0.0;
    const TSectionCutSettings settings = HullSectionCutSettings();
    // Stops at the first cut that fails, leaving the later measures at zero and the volume
    // partial; this is why the deletion further down also requires status 1.
    for (int k = 1; k <= n && status == 1; ++k) {
        double x = s.position[k - 1];
        // Only the cutting plane moves inward; the stored position, which the volume strips use,
        // stays at the hull's extreme.
        if (k == 1) {
            x = s.position[0] + length * kEndCutFraction;
        } else if (k == n) {
            x = s.position[n - 1] - length * kEndCutFraction;
        }
        std::int32_t cutStatus = 0;
        CutHullSection(s.sectionCurves.At(k), x, settings, &cutStatus);
        status = cutStatus;
        TSectionMeasure& here = measures[static_cast<std::size_t>(k - 1)];
        here = Measure(s.sectionCurves.At(k));
        largestSize = std::max(
            {largestSize, std::fabs(here.yMax - here.yMin), std::fabs(here.zMax - here.zMin)});
        if (k > 1) {
            volume += TrapezoidStrip(measures[k - 2].area + here.area, s.position[k - 2],
                                     s.position[k - 1]);
        }
        // Multiplying before the integer division keeps the steps: section 10 of 20 gives 37 + 27
        // = 64, and the last section gives 92.
        DesignServices().framework->SetProgressPosition(kProgressStart + k * kProgressSpan / n);
    }
    const double tolerance = largestSize * kExtentTolerance;
    if (s.deleteRedundant != 0 && status == 1) {
        DeleteRedundantSections(measures, length, volume, tolerance);
    }

    const TFrameOfReference frame = FrameOfReference();
    const double d = length * kEndSectionFraction;
    const double ap = frame.aftPerpendicular, fp = frame.forwardPerpendicular;
    // Places a section just to each side of both perpendiculars wherever the hull reaches that
    // far. With a length of 100 and the aft one at 5, they lie at 5.1 and 4.9. Added after the
    // deletion, they cannot be removed by it and do not upset its measures.
    if (min.x < ap + d) {
        AddHullSection(ap + d, 0);
    }
    if (max.x > fp - d) {
        AddHullSection(fp - d, 0);
    }
    if (min.x < ap - d) {
        AddHullSection(ap - d, 0);
    }
    if (max.x > fp + d) {
        AddHullSection(fp + d, 0);
    }
    // The added sections must be in order along the length before the lines are built, since each
    // line takes its points in section order.
    SortHullSections();
    BuildSectionLines();
    return status;
}
