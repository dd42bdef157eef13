/*
 * Turns an item's built sections and lengthwise curves into the frame of a heeled and trimmed
 * stage, cuts them at the sea surface or at a fluid level, and looks after the flag and the order
 * of the calibration rows. Each section passes from its built form to the stage, is clipped in
 * place there, and returns through fromStage as the filled section. Stage z grows downward, so
 * "below" means a larger z throughout. On the calibration side the flag has to be settled first:
 * sorting does nothing and the full volume reads 0 while it is 0.
 */
#include "tanks/tank_stage.h"

#include <algorithm>

#include "framework/utilities.h" // SortByKey
#include "geometry/curve_ops.h"
#include "sections/section_clipping.h"
#include "sections/water_surface.h"
#include "tanks/damage_cases.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_sections.h"

namespace {

// The case number is checked first, so TankDamageState is asked only about a case that exists;
// with no current case the kind alone decides.
bool OpenToTheSea(int i) {
    const TDamageCaseList& cases = DamageCases();
    const int current = cases.CurrentCaseIndex();
    const bool damaged = current >= 1 && current <= DamageCases().CaseCount() &&
                         TankDamageState(current, i) != 0;
    const std::int32_t kind = TankAt(i).kind;
    return damaged || kind == tank_kind::nonBuoyant || kind == tank_kind::linkedNonBuoyant;
}

// Keeps what lies below h; the two crossing points, true when the surface crossed.
bool ClipBelow(double h, TCurve& curve, TCurvePoint* inner, TCurvePoint* outer) {
    std::int32_t crossed = 0;
    ClipSectionBelowWaterline(static_cast<float>(h), curve, inner, outer, &crossed);
    return crossed != 0;
}

// A lengthwise curve below the sea surface: each stretch between points kept while both ends
// lie below the surface at their own x, crossings interpolated.
void ClipLineBelowSea(TCurve& line) {
    TCurve kept;
    SetupCurve(kept, 0, 0, 0, 0);
    const auto below = [](const TCurvePoint& p) {
        return p.z > WaterSurfaceHeightAt(p.x);
    };
    const auto append = [&kept](const TCurvePoint& p, bool drawn) {
        // When no point can be added, this one is left out and the rest of the line is still
        // processed.
        if (AppendCurvePoint(kept) != 0) {
            CurvePointAt(kept, kept.count) = p;
            SetCurvePointFlag(CurvePointAt(kept, kept.count), curve_flag::segment, drawn);
        }
    };
    for (int s = 1; s <= line.count; ++s) {
        const TCurvePoint& p = CurvePointAt(line, s);
        const bool in = below(p);
        if (s > 1) {
            const TCurvePoint& q = CurvePointAt(line, s - 1);
            if (in != below(q)) {
                const double hq = q.z - WaterSurfaceHeightAt(q.x);
                const double hp = p.z - WaterSurfaceHeightAt(p.x);
                // One depth is above 0 and the other is not, so the divisor cannot be 0. With q 2
                // below the surface and p 1 above it, t = 2 / (2 + 1) = 0.667: the crossing lies
                // two thirds of the way from q to p.
                const double t = hq / (hq - hp);
                TCurvePoint c = q;
                c.x = static_cast<float>(q.x + (p.x - q.x) * t);
                c.y = static_cast<float>(q.y + (p.y - q.y) * t);
                c.z = static_cast<float>(q.z + (p.z - q.z) * t);
                append(c, !in); // leaving the water ends a drawn stretch
            }
        }
        // The last point kept is now either q or the crossing just added, so p is joined to it;
        // only the first point of the line has nothing to join.
        if (in) {
            append(p, s > 1);
        }
    }
    ClearCurveKeepFlags(line);
    AssignCurve(line, kept);
}

class TRowKey final : public TSortKey {
public:
    double KeyOf(std::int16_t n) override { return CalibrationSortKey(n); }
};
class TRowSwap final : public TSortSwap {
public:
    void SwapItems(std::int16_t n, std::int16_t m) override { CalibrationSortSwap(n, m); }
};

} // namespace

void UpdateTankStageSections(int i, double level, const TStageMatrix& toStage,
                             const TStageMatrix& fromStage, const TStageMatrix& vertical,
                             int sectionsOnly, int clipIntact) {
    if (!TankIndexValid(i) || !TankGroupSectionsBuilt(i)) {
        return;
    }
    TTank& t = TankAt(i);
    const int n = std::clamp(t.sectionCount, 0, kTankSections);
    for (int k = 1; k <= n; ++k) {
        TCurve& stage = t.stageSections.At(k);
        // The heights are taken while the section is still whole; the clipping further down
        // overwrites this same curve.
        TransformCurveByStageMatrix(toStage, t.builtSections.At(k), stage);
        double yMin = 0.0, yMax = 0.0;
        GetCurveYZRange(stage, &yMin, &yMax, &t.sectionMinZ[k - 1], &t.sectionMaxZ[k - 1], 1);
    }
    for (int p = 1; p <= kTankSections; ++p) {
        TransformCurveByStageMatrix(toStage, t.lengthwiseCurves.At(p),
                                    t.stageLengthwiseCurves.At(p));
    }
    t.stageCentroid = TransformByStageMatrix(toStage, t.centroid);
    const Point3D d = TransformedVertical(vertical);
    for (int k = 1; k <= n; ++k) {
        const Point3D p = TransformByStageMatrix(vertical, Point3D{t.sectionX[k - 1], 0.0, 0.0});
        t.stageSectionX[k - 1] = LineCrossingHeight(level, p, d);
    }
    // At most one of the two is true, and the sea takes precedence over the level. With
    // sectionsOnly both are false and the filled sections become the whole ones.
    const bool open = sectionsOnly == 0 && OpenToTheSea(i);
    const bool atLevel = sectionsOnly == 0 && !open && clipIntact != 0;
    TCurve& outerPoints = t.waterlinePoints.At(1);
    TCurve& innerPoints = t.waterlinePoints.At(2);
    // Sized for one crossing per section and cut to the real number after the loop. The points are
    // packed: if only sections 2 and 5 cross, they become points 1 and 2, so a point number is not
    // a section number.
    SetupCurve(outerPoints, n, 0, 0, 0);
    SetupCurve(innerPoints, n, 0, 0, 0);
    int crossings = 0;
    for (int k = 1; k <= n; ++k) {
        TCurve& stage = t.stageSections.At(k);
        TCurvePoint inner{}, outer{};
        bool crossed = false;
        if (open) {
            crossed = ClipBelow(WaterHeightAtSection(stage), stage, &inner, &outer);
        } else if (atLevel) {
            crossed = ClipBelow(level, stage, &inner, &outer);
        }
        if (crossed) {
            ++crossings;
            CurvePointAt(outerPoints, crossings) = outer;
            CurvePointAt(innerPoints, crossings) = inner;
        }
        // Has to follow the cut, since it maps back whatever the clipping left; an uncut section
        // goes through whole.
        TransformCurveByStageMatrix(fromStage, stage, t.filledSections.At(k));
    }
    ResizeCurve(outerPoints, crossings);
    ResizeCurve(innerPoints, crossings);
    if (open || atLevel) {
        for (int p = 1; p <= kTankSections; ++p) {
            TCurve& line = t.stageLengthwiseCurves.At(p);
            if (open) {
                ClipLineBelowSea(line);
            } else {
                // The crossing points of a lengthwise curve are not kept; only the sections feed
                // the waterline points.
                TCurvePoint inner{}, outer{};
                ClipBelow(level, line, &inner, &outer);
            }
        }
    }
}

double TankSectionBottomZ(int i, int k) {
    return TankIndexValid(i) && k >= 1 && k <= kTankSections ? TankAt(i).sectionMaxZ[k - 1] : 0.0;
}

double TankSectionTopZ(int i, int k) {
    return TankIndexValid(i) && k >= 1 && k <= kTankSections ? TankAt(i).sectionMinZ[k - 1] : 0.0;
}

bool TankStageZRange(int i, double* zMin, double* zMax) {
    return TankGroupZRange(i, &TTank::stageSections, zMin, zMax);
}

void SetTankCentroidInStage(int i, const Point3D& centre, const TStageMatrix& stage) {
    if (TankIndexValid(i)) {
        TankAt(i).centroid = centre;
        TankAt(i).stageCentroid = TransformByStageMatrix(stage, centre);
    }
}

void UpdateCalibratedFlag(int i) {
    if (!TankIndexValid(i)) {
        return;
    }
    const int n = TankCalibrationRowCount(i);
    // A provisional value from the row count alone stands while the rows are read; the final one
    // replaces it below.
    TankAt(i).calibrated = n > 1 ? 1 : 0;
    int empty = 0;
    for (int k = 1; k <= n; ++k) {
        if (GetCalibrationRow(i, k).fillFraction == 0.0) {
            ++empty;
        }
    }
    // Five rows with one empty give 1, five rows with two empty give 0, and a single row gives 0
    // whatever it holds.
    const std::int32_t calibrated = n > 1 && empty <= 1 ? 1 : 0;
    TankAt(i).calibrated = calibrated;
    for (int j = 1; j <= TankCount(); ++j) {
        if (j != i && TankAt(j).kind == tank_kind::linkedTank &&
            TankAt(j).parentId == TankAt(i).id) {
            TankAt(j).calibrated = calibrated;
        }
    }
}

void SortCalibrationRows(int i) {
    if (!TankIndexValid(i) || TankAt(i).calibrated == 0) {
        return;
    }
    // The key and swap objects receive row numbers only, so the item they work on has to be set
    // here before the sort starts.
    TankModel().sortTank = i;
    TRowKey key;
    TRowSwap swap;
    SortByKey(1, static_cast<std::int16_t>(TankCalibrationRowCount(i)), false, key, swap);
}

// Row 1 holds the largest sounding only once SortCalibrationRows has run.
double TankFullVolume(int i) {
    return CalibrationRowValid(i, 1) && TankAt(i).calibrated != 0
               ? TankAt(i).calibrationRows.At(1).volume
               : 0.0;
}
