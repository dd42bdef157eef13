// The stability graph's points, read from the analyses and the tank model on every request.
#include "tanks/stability_graph_source.h"

#include <algorithm>
#include <cstddef>
#include <numbers>

#include "design/zero_point.h" // GetZeroPoint
#include "foundation/display_units.h"
#include "sections/down_flooding.h"
#include "sections/stage_hydrostatics.h" // stage_result
#include "sections/stage_records.h"
#include "tanks/heel_stages.h" // UprightStageIndex
#include "tanks/stability_settings.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_list.h"
#include "tanks/tank_services.h"
#include "views/sectional_area.h"

namespace {

// Turns a curve number and a point number, both counted from 1, into one x, y pair for the graph
// kind in the settings. GetCurvePoint sets both values to 0 and then hands over to a helper, a
// service or the sectional-area source. A helper with nothing to give simply returns, and the
// zeros stand. The helpers keep no points between calls, so changed analyses, tanks or display
// units show at the next request.
constexpr int kKindHydrostatics = 1;
constexpr int kKindLargeAngle = 2;
constexpr int kMetacentricHeightCriterion = 6;
// The criterion switching each heeling-arm curve on, in the order of TGZCurveNumbers.
constexpr int kHeelingArmCriteria[kHeelingArmCurves] = {8, 16, 17, 15, 18, 22, 23, 24, 35, 35};

double Length(double v) {
    return LengthToUnit(v, GetLengthUnit());
}

double Mass(double v) {
    return MassToUnit(v, GetMassUnit());
}

bool Switched(int criterion) {
    return TankServices().CriterionSwitch(criterion) != 0;
}

// Curve c's value (1-based) of a curve's values; 0 for another curve.
template <std::size_t n> double Pick(const double (&values)[n], int c) {
    // Curve 2 takes values[1]; with four values, curve 5 gives 0.
    return c >= 1 && c <= static_cast<int>(n) ? values[c - 1] : 0.0;
}

void SetPoint(const TGraphPoint& p, double* x, double* y) {
    *x = p.x;
    *y = p.y;
}

// The GZ curve and its companions (graph kind 0).
void GZPoint(int curve, int k, double* x, double* y) {
    // Curve 1 is the GZ curve; the other numbers are matched against the slots the services hand
    // out. The tests run in order, and a curve that matches none, or whose switch is off, falls
    // through to the large-angle stages at the end.
    TTankServices& services = TankServices();
    const TGZCurveNumbers numbers = services.GZGraphCurveSlots();
    if (curve == 1) {
        const std::vector<TGraphPoint> gz = services.GZCurvePoints();
        if (k >= 1 && k <= static_cast<int>(gz.size())) {
            *x = gz[k - 1].x;
            *y = Length(gz[k - 1].y);
        }
        return;
    }
    if (curve == numbers.metacentricHeight && Switched(kMetacentricHeightCriterion)) {
        // For small heel GZ is about GMT times the heel in radians, so the line rises to GMT at
        // one radian, 57.3 degrees. A third point drops it to the axis there.
        const double radian = 180.0 / std::numbers::pi;
        const THydroStage& upright = StageArrayOf(kKindLargeAngle).At(UprightStageIndex());
        const TGraphPoint line[3] = {{0.0, Length(upright.T[stage_result::rightingLever])},
                                     {radian, Length(services.StoredUprightGMT())},
                                     {radian, 0.0}};
        if (k >= 1 && k <= 3) {
            SetPoint(line[k - 1], x, y);
        }
        return;
    }
    if (curve == numbers.downFlooding && DownFloodingPointCount() >= 1) {
        // Points 1 to 3 draw a vertical line at the smallest down-flooding angle: from the axis up
        // to GZ and back down.
        if (k >= 1 && k <= 3) {
            const double a = services.MinDownFloodingAngle();
            *x = a;
            *y = k == 2 ? Length(services.GZAt(a)) : 0.0;
            return;
        }
        // After that, each down-flooding point has three graph points: 4 to 6 for the first, 7 to
        // 9 for the second. Point 8 gives j = 2 and is the middle one, which takes the GZ value.
        const int j = (k - 4) / 3 + 1;
        double b = 0.0;
        // The range tests must stand before the record is read: k = 0 would give j = 0 and record
        // index -1. When no angle is found, the point stays at 0, 0.
        if (k >= 4 && j <= DownFloodingPointCount() &&
            SearchAngle(DownFloodRecordAt(j - 1).first, &b) != 0) {
            *x = b;
            *y = (k - 3) % 3 == 2 ? Length(services.GZAt(b)) : 0.0;
        }
        return;
    }
    for (int i = 0; i < kHeelingArmCurves; ++i) {
        // The last two heeling-arm curves share criterion 35, so they switch on and off together.
        // Tables are numbered from 1, hence i + 1.
        if (curve == numbers.heelingArms[i] && Switched(kHeelingArmCriteria[i])) {
            const std::vector<TGraphPoint> arms = services.HeelingArmTable(i + 1);
            if (k >= 1 && k <= static_cast<int>(arms.size())) {
                *x = arms[k - 1].x;
                *y = Length(arms[k - 1].y);
            }
            return;
        }
    }
    // What remains is plotted straight from the calculated stages, the righting lever over the
    // applied heel.
    if (k >= 1 && k <= AnalysisSettingsOf(kKindLargeAngle).stageCount) {
        const THydroStage& s = StageArrayOf(kKindLargeAngle).At(k);
        *x = s.T[stage_value::appliedHeel];
        *y = Length(s.T[stage_result::rightingLever]);
    }
}

// The hydrostatic curves (kind 1) and the coefficients of form (kind 2) over the drafts.
void HydrostaticPoint(int graphKind, int curve, int k, double* x, double* y) {
    using namespace stage_result;
    const int n = AnalysisSettingsOf(kKindHydrostatics).stageCount;
    // Has to come before the clamp, whose upper bound must not be below its lower one.
    if (n < 1) {
        return;
    }
    // A point number outside the stages gives the nearest stage instead of 0, 0: with 10 stages,
    // point 12 repeats point 10.
    const double* T = StageArrayOf(kKindHydrostatics).At(std::clamp(k, 1, n)).T;
    *y = Length(T[draftMidships] + HeightDatumOffset());
    const std::int32_t unit = GetLengthUnit();
    if (graphKind == 1) {
        // The place in this list is the curve number, so curve 1 is the displacement and curve 10
        // the trim moment; reordering it would swap curves. An unknown curve keeps its draft in y
        // and gets x = 0.
        const double values[] = {Mass(T[displacement]),
                                 AreaToUnit(T[wettedSurface], unit),
                                 AreaToUnit(T[waterplaneArea], unit),
                                 LongitudinalPositionValue(T[lcb]),
                                 LongitudinalPositionValue(T[lcf]),
                                 Length(T[kb]),
                                 Length(T[kmt]),
                                 Length(T[kml]),
                                 TPcValue(T[immersionRepeated]),
                                 MTcValue(T[trimMoment])};
        *x = Pick(values, curve);
        return;
    }
    const double coefficients[] = {T[prismatic], T[block], T[midshipCoefficient],
                                   T[waterplaneCoefficient]};
    *x = Pick(coefficients, curve);
}

// The calibration curves of the graph's tank (kind 6).
void CalibrationPoint(int curve, int k, double* x, double* y) {
    if (TankCount() == 0) {
        return;
    }
    const int t = CalibrationGraphTank();
    const CalibrationRow row = GetCalibrationRow(t, k);
    const double gravity = TankSpecificGravity(t);
    const Point3D zero = GetZeroPoint();
    *y = row.fillFraction * 100.0;
    // Curves 1 to 7 in order. A volume of 2 at specific gravity 0.85 becomes 1700 before the
    // conversion to the mass unit. The vertical centre is subtracted the other way round from x
    // and y, so it grows as the stored z falls.
    const double values[] = {
        Length(row.sounding),
        Length(row.ullage),
        Mass(gravity * row.volume * 1000.0),
        Length(row.centreX - zero.x),
        Length(row.centreY - zero.y),
        Length(zero.z - row.centreZ),
        MomentToUnit(gravity * row.freeSurfaceInertia * 1000.0, GetLengthUnit(), GetMassUnit())};
    *x = Pick(values, curve);
}

} // namespace

void StabilityGraphSource::GetCurvePoint(std::int32_t curve, std::int32_t k, double* x, double* y) {
    *x = 0.0;
    *y = 0.0;
    switch (const int kind = StabilitySettingsRecord().graphKind) {
    case 0:
        GZPoint(curve, k, x, y);
        break;
    case 1:
    case 2:
        HydrostaticPoint(kind, curve, k, x, y);
        break;
    case 3: {
        double displacement = 0.0, kg = 0.0;
        if (TankServices().LimitKGPoint(k, &displacement, &kg)) {
            *x = Mass(displacement);
            *y = Length(kg);
        }
        break;
    }
    case 4: {
        const TStageModule& module = StageModule();
        // Both limits are needed: the stage count can differ from the size of the KN set. Entries
        // are read from index 1.
        if (k >= 1 &&
            k <= std::min(AnalysisSettingsOf(kKNDisplacementRecord).stageCount, kKNDisplacements)) {
            *x = Mass(module.knDisplacements[k]);
            *y = Length(module.knResults[k].At(curve));
        }
        break;
    }
    case 5:
        StabilitySACGraphSource().GetCurvePoint(curve, k, x, y);
        break;
    case 6:
        CalibrationPoint(curve, k, x, y);
        break;
    case 7:
        TankServices().StrengthGraphPoint(curve, k, x, y);
        break;
    default:
        *x = k;
        *y = k;
        break;
    }
}

StabilityGraphSource& StabilityGraphPointSource() {
    // Built at the first call; each later call returns the same object.
    static StabilityGraphSource source;
    return source;
}

TSACGraphSource& StabilitySACGraphSource() {
    static TSACGraphSource source;
    return source;
}
