// The installation of built tank sections and the twelve lengthwise corner lines.
#include <algorithm>
#include <cmath>

#include "foundation/tolerance.h"
#include "foundation/vectors.h"
#include "geometry/curve_ops.h" // ThinCurve
#include "geometry/surface_evaluation.h" // GetSurfaceTolerance
#include "tanks/tank_list.h"
#include "tanks/tank_sections.h"

namespace {

// Close to the tangent of 30 degrees: the weights (1, k) look 30 degrees off the y axis and (k, 1)
// 30 degrees off the z axis.
constexpr float kDiagonalSlope = 0.5773f;
constexpr double kCornerCosine = 0.866; // a turn of more than 30 degrees
constexpr double kLevelBand = 0.001;    // the points at a top or bottom level
constexpr double kLevelStep = 0.0005;   // a level that is higher or lower

bool Same(double a, double b) {
    return EqualWithinTolerance(a, b) != 0;
}

struct TYZ {
    double y, z;
};

TYZ YZ(const TCurvePoint& p) {
    return TYZ{p.y, p.z};
}

// Whether the polyline turns by more than 30 degrees at cur; a zero edge is no turn.
bool Corner(TYZ prev, TYZ cur, TYZ next) {
    // x stays 0, so only the turn within the section plane counts. A square corner has cosine 0
    // and passes the test; a bend of 20 degrees has about 0.94 and does not.
    const Point3D in{0.0, cur.y - prev.y, cur.z - prev.z};
    const Point3D out{0.0, next.y - cur.y, next.z - cur.z};
    if ((in.y == 0.0 && in.z == 0.0) || (out.y == 0.0 && out.z == 0.0)) {
        return false;
    }
    return CosAngleBetween(in, out) < kCornerCosine;
}

// Replaces the whole record. found becomes 1 even for a point that is not definite, so later
// points are compared with it.
void Take(TSectionExtremePoint& r, double y, double z, bool definite) {
    r.y = static_cast<float>(y);
    r.z = static_cast<float>(z);
    r.definite = definite ? 1 : 0;
    r.found = 1;
}

// Curves 1 and 2: the smallest (sign -1) or largest (+1) y; a point at the recorded y with
// exactly one neighbour there ends a flat side, which is not a definite extreme.
void SideRule(TSectionExtremePoint& r, double sign, TYZ prev, TYZ cur, TYZ next) {
    // For the closed box (2,0), (2,1), (5,1), (5,0) and sign -1, the first point is taken as
    // definite. The second has the same y and only its previous neighbour shares it, so it
    // replaces the first as not definite. A point inside a flat side has both neighbours at that y
    // and changes nothing.
    if (r.found == 0 || sign * cur.y > sign * r.y) {
        Take(r, cur.y, cur.z, true);
    } else if (Same(cur.y, r.y) && (Same(prev.y, r.y) != Same(next.y, r.y))) {
        Take(r, cur.y, cur.z, false);
    }
}

// Curves 3 and 4: among the points within 0.001 of the section's top (sign -1) or bottom (+1)
// level, the higher (lower) one by more than 0.0005, then the one nearer the centre plane,
// then the one at larger y: a flat top or bottom has a definite corner.
void LevelRule(TSectionExtremePoint& r, double sign, double level, TYZ cur) {
    // Until a point is found the band lies around the section's own level, afterwards around the
    // recorded point.
    const double z = r.found != 0 ? r.z : level;
    if (std::fabs(cur.z - z) > kLevelBand) {
        return;
    }
    bool better = r.found == 0 || sign * (cur.z - r.z) > kLevelStep;
    if (!better && std::fabs(cur.z - r.z) <= kLevelStep) {
        const double a = std::fabs(cur.y), b = std::fabs(r.y);
        // On the flat top of that box, y = 2 beats y = 5 as nearer the centre plane. With y = -3
        // and y = 3 the distances tie and 3 wins, so the result does not depend on the point
        // order.
        better = (a < b && !Same(a, b)) || (Same(a, b) && cur.y > r.y && !Same(cur.y, r.y));
    }
    if (better) {
        Take(r, cur.y, cur.z, true);
    }
}

} // namespace

// Fills the twelve records in one pass: 0 and 1 by SideRule, 2 and 3 by LevelRule, 4 to 11 by the
// diagonal measures. z grows downwards, so the top is the smallest z. With fewer than two points
// the records stay not found.
void FindSectionExtremePoints(const TCurve& section, TSectionExtremePoints* records) {
    records->fill(TSectionExtremePoint{});
    const int n = section.count;
    if (n < 2) {
        return;
    }
    double top = CurvePointAt(section, 1).z, bottom = top;
    for (int i = 1; i <= n - 1; ++i) {
        top = std::min(top, static_cast<double>(CurvePointAt(section, i).z));
        bottom = std::max(bottom, static_cast<double>(CurvePointAt(section, i).z));
    }
    // The diagonal measures: (weight of y, weight of z) of curves 5..12.
    static constexpr float k = kDiagonalSlope;
    static constexpr float diagonals[8][2] = {{-1, -k}, {-1, k}, {1, -k}, {1, k},
                                              {-k, -1}, {-k, 1}, {k, -1}, {k, 1}};
    std::array<double, 8> best{};
    auto& r = *records;
    for (int i = 1; i <= n - 1; ++i) {
        // The section is taken as closed, its last point repeating the first. The loop therefore
        // ends at n - 1, and the point before the first is number n - 1; using n would give a zero
        // edge and hide a corner there.
        const TYZ prev = YZ(CurvePointAt(section, i == 1 ? n - 1 : i - 1));
        const TYZ cur = YZ(CurvePointAt(section, i));
        const TYZ next = YZ(CurvePointAt(section, i + 1));
        SideRule(r[0], -1.0, prev, cur, next);
        SideRule(r[1], 1.0, prev, cur, next);
        LevelRule(r[2], -1.0, top, cur);
        LevelRule(r[3], 1.0, bottom, cur);
        const bool corner = Corner(prev, cur, next);
        for (int d = 0; d < 8; ++d) {
            // The largest measure wins, and on a tie the later point. For the box above, weights
            // (1, -k) give 2, 1.42, 4.42 and 5, so (5,0) is taken, definite because the outline
            // turns there by 90 degrees.
            const double measure = diagonals[d][0] * cur.y + diagonals[d][1] * cur.z;
            TSectionExtremePoint& record = r[4 + d];
            if (record.found == 0 || measure >= best[d]) {
                best[d] = measure;
                Take(record, cur.y, cur.z, corner);
            }
        }
    }
}

// Moves the builder's sections into tank i and derives the lengthwise lines from them. The builder
// is changed on the way: its empty sections are closed up, so its contents should not be read by
// their old numbers afterwards.
void InstallTankSections(int i, TTank& builder) {
    if (!TankIndexValid(i)) {
        return;
    }
    ClearTankSections(i);
    TTank& tank = TankAt(i);
    tank.sectionCount = 0;
    for (int r = 1; r <= kTankSections; ++r) {
        TCurve& section = builder.builtSections.At(r);
        if (section.count == 0) {
            ClearCurveKeepFlags(section);
            continue;
        }
        ++tank.sectionCount;
        // Closes the gaps while keeping the order: if section 1 is empty and 2 and 3 are filled,
        // they become 1 and 2. The x position must move with its curve.
        if (tank.sectionCount < r) {
            AssignCurve(builder.builtSections.At(tank.sectionCount), section);
            ClearCurveKeepFlags(section);
            builder.sectionX[tank.sectionCount - 1] = builder.sectionX[r - 1];
        }
    }
    const int count = tank.sectionCount;
    tank.sectionX = builder.sectionX;
    tank.stageSectionX = builder.sectionX;
    tank.builtSections = builder.builtSections;
    for (int r = 1; r <= count; ++r) {
        CopyCurve(tank.filledSections.At(r), tank.builtSections.At(r));
        CopyCurve(tank.stageSections.At(r), tank.builtSections.At(r));
    }
    for (int p = 1; p <= kTankSections; ++p) {
        ClearCurve(tank.lengthwiseCurves.At(p));
        SetupCurve(tank.lengthwiseCurves.At(p), count, 0, 0, 0);
    }
    for (int r = 1; r <= count; ++r) {
        const TCurve& section = tank.builtSections.At(r);
        TSectionExtremePoints records;
        FindSectionExtremePoints(section, &records);
        for (int p = 1; p <= kTankSections; ++p) {
            TCurvePoint& point = CurvePointAt(tank.lengthwiseCurves.At(p), r);
            // Copying the section's first point brings its x and remaining fields along; only y
            // and z are then replaced. Point r of each line thus belongs to section r until
            // ThinCurve runs.
            point = CurvePointAt(section, 1);
            point.y = records[p - 1].y;
            point.z = records[p - 1].z;
            SetCurvePointFlag(point, curve_flag::segment,
                              records[p - 1].found != 0 && records[p - 1].definite != 0);
        }
    }
    const double tolerance = GetSurfaceTolerance();
    for (int p = 1; p <= kTankSections; ++p) {
        TCurve& line = tank.lengthwiseCurves.At(p);
        ThinCurve(tolerance, 5.0 * tolerance, 1, line);
        for (int s = line.count - 1; s >= 1; --s) {
            if (!HasCurvePointFlag(CurvePointAt(line, s), curve_flag::segment)) {
                SetCurvePointFlag(CurvePointAt(line, s + 1), curve_flag::segment, false);
            }
        }
        for (int s = 1; s <= line.count; ++s) {
            if (!HasCurvePointFlag(CurvePointAt(line, s), curve_flag::segment)) {
                ClearCurveKeepFlags(line);
                break;
            }
        }
        CopyCurve(tank.stageLengthwiseCurves.At(p), line);
    }
    tank.sectionsBuilt = 1;
}

// sections picks which of the tank's curve arrays is measured, so one routine can serve the built,
// filled or stage sections. Both results are 0 when the index is invalid or the tank's sections
// are not built.
bool TankGroupZRange(int i, CurveArray TTank::*sections, double* zMin, double* zMax) {
    *zMin = *zMax = 0.0;
    if (!TankIndexValid(i) || TankAt(i).sectionsBuilt == 0) {
        return false;
    }
    bool any = false;
    // any marks the first point seen. Without it the starting zeros would count as a height, and a
    // tank between z = 4 and z = 6 would report 0 to 6.
    const auto widen = [&](int item) {
        const TTank& tank = TankAt(item);
        for (int k = 1; k <= std::clamp(tank.sectionCount, 0, kTankSections); ++k) {
            const TCurve& section = (tank.*sections).At(k);
            for (int p = 1; p <= section.count; ++p) {
                const double z = CurvePointAt(section, p).z;
                *zMin = any ? std::min(*zMin, z) : z;
                *zMax = any ? std::max(*zMax, z) : z;
                any = true;
            }
        }
    };
    // The tank itself comes first, then the linked tanks whose parentId is its id, so parentId
    // must be up to date.
    widen(i);
    for (int j = 1; j <= TankCount(); ++j) {
        if (j != i && TankAt(j).kind == tank_kind::linkedTank &&
            TankAt(j).parentId == TankAt(i).id) {
            widen(j);
        }
    }
    // False also for a range without height, such as no points at all.
    return *zMin < *zMax;
}

bool TankBuiltZRange(int i, double* zMin, double* zMax) {
    return TankGroupZRange(i, &TTank::builtSections, zMin, zMax);
}
