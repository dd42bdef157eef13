/*
 * Judges the enabled stability criteria after an analysis and writes actual values and pass or
 * fail into the shared results. EvaluateCriteria takes one of two paths: equilibrium looks at
 * stage 1, and the other walks the records in ascending order through TLargeAngleEvaluation. There
 * Judge either supplies an actual value for the common comparison or settles the record itself.
 * The heeling-arm curves are shared state that later records read, so the ascending order matters:
 * 18 combines the arms of 15 to 17, and 25 to 27 integrate those of 22 to 24. Several steps also
 * write a derived limit back into the criterion's setting.
 */
#include "stability/criteria_evaluation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "design/design_grid.h" // FrameOfReference
#include "sections/down_flooding.h"
#include "sections/hull_section_set.h"
#include "sections/stage_hydrostatics.h" // stage_result
#include "stability/criteria_catalogue.h"
#include "stability/gz_curve.h"
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h" // HeelToPort

namespace {

// 0.028 metre-radians, about 1.604 in the metre-degrees that the GZ areas use.
constexpr double kHSCResidualArea = MetreDegrees(0.028);
constexpr double kGravity = 9.806658848;
constexpr int kDownFloodingMargin = 51; // stage value written by the equilibrium search

double Heel(const THydroStage& s) {
    return s.T[stage_value::heel];
}

// What the evaluation takes of the upright stage: the first of the run with heel 0, else
// stage 1.
struct TUpright {
    double displacement = 0.0; // kg
    double draft = 0.0;        // above the datum
    double waterlineLength = 0.0;
};

TUpright UprightOf(const THydroStageArray& stages, const StageRunState& run) {
    int upright = 1;
    for (int i = 1; i <= run.stageCount; ++i) {
        // The comparison is exact, so a stage at 0.01 degrees does not count as upright.
        if (Heel(stages.At(i)) == 0.0) {
            upright = i;
            break;
        }
    }
    const THydroStage& s = stages.At(upright);
    // The values fill TUpright by position, so their order must follow its members.
    return {s.T[stage_result::displacement], DraftAboveDatum(s.T[stage_result::draftMidships]),
            s.T[stage_result::waterlineLength]};
}

// Samples a lever function of the heel in degrees at the fixed curve angles and overwrites the
// whole curve. Arms built here share their angle at a given index, which lets them be added point
// by point.
template <typename Lever> void BuildArm(HeelingArmCurve& arm, Lever lever) {
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        const double a = HeelingArmAngle(i);
        arm[i] = HeelingArmPoint{static_cast<float>(a), static_cast<float>(lever(a))};
    }
}

// The lever factor is 1 upright and 0.25 at 60 degrees.
double CosSquared(double degrees) {
    const double c = std::cos(degrees / kDegreesPerRadian);
    return c * c;
}

// The absolute value keeps the factor from turning negative beyond 90 degrees: at 120 it is 0.5,
// as at 60.
double AbsCos(double degrees) {
    return std::fabs(std::cos(degrees / kDegreesPerRadian));
}

// Used when a lever cannot be computed, so that the curve of an earlier run does not remain.
void ZeroArm(HeelingArmCurve& arm) {
    BuildArm(arm, [](double) { return 0.0; });
}

bool Enabled(int n) {
    return StabilityCriteria(n).enabled != 0;
}

// A criterion that cannot be judged: actual 0, not analysed.
void NotJudged(int n) {
    CriteriaResults(n).actual = 0.0;
    CriteriaResults(n).status = criterion_status::notAnalysed;
}

void SetStatus(int n, bool fails) {
    CriteriaResults(n).status = fails ? criterion_status::fail : criterion_status::pass;
}

// An area short of its limit; both in metre-degrees.
bool AreaShort(double actual, double required) {
    // An area equal to its limit passes.
    return actual < required;
}

// The smallest down-flooding angle, when there are points and one immerses; else *angle is
// left.
bool DownFloodingAngle(double* angle) {
    double found = 0.0;
    std::string name;
    // The result is written to the caller's variable on success alone, so a caller can preset the
    // angle that applies without flooding, as HSCArea does with 90.
    if (DownFloodingPointCount() < 1 || MinDownFloodingAngle(&found, &name) == 0) {
        return false;
    }
    *angle = found;
    return true;
}

// The wind moment of the windage above water and an extra area at a height above the
// baseline, about the centre of the area below water.
double WindMoment(double draft, double extraArea, double extraHeight, double* areaAbove) {
    const TWindage w = WindageAreas(draft);
    const double h = std::fabs(w.zBelow - w.zAbove);
    // draft - zBelow is the height of the underwater centre above the baseline. With draft 4,
    // zBelow 2 and an extra area at height 10, its arm is 10 - 2 = 8. Unlike h it keeps its sign.
    const double e = extraHeight - (draft - w.zBelow);
    *areaAbove = w.areaAbove;
    return w.areaAbove * h + e * extraArea;
}

// Criterion 15, 16, 17 or 18's judgement of the heel at the first crossing with its arm.
void JudgeCrossing(int n, const HeelingArmCurve& arm) {
    double angle = 0.0;
    // The record is written when a crossing exists. A heel equal to the limit passes, unlike under
    // HeelRule.
    if (FirstArmCrossing(&angle, arm) != 0) {
        CriteriaResults(n).actual = angle;
        SetStatus(n, angle > StabilityCriteria(n).required);
    }
}

// Range of positive stability against the required range; a range not found fails.
void JudgeRange(int n) {
    CriterionResult& r = CriteriaResults(n);
    const double required = StabilityCriteria(n).required;
    // The call fills in the actual range itself; the comparison below then lets a range equal to
    // the requirement pass.
    if (RangeOfPositiveStability(&r.actual, required) == 0) {
        r.status = criterion_status::fail;
        return;
    }
    SetStatus(n, r.actual < required);
}

// Carries the run through the individual criterion steps. It holds references to the stages and
// run state, which must outlive it, and works out the upright figures once at construction.
class TLargeAngleEvaluation {
public:
    TLargeAngleEvaluation(const THydroStageArray& stageArray, const StageRunState& runState)
        : stages(stageArray), run(runState), upright(UprightOf(stageArray, runState)) {}

    // Criterion n's own step; false when the common rule is not to follow.
    bool Judge(int n);

private:
    double Area(double from, double to) const { return GZArea(stages, run, from, to); }
    void AreaToFlooding(int n, double from);
    void NavyWind();
    void USLPassengers();
    void USLWind();
    void USLTurning();
    void USLCombined();
    void HSCArea();
    void HSCHeeling();

    const THydroStageArray& stages;
    const StageRunState& run;
    TUpright upright;
};

void TLargeAngleEvaluation::AreaToFlooding(int n, double from) {
    double d = 0.0;
    // The area ends at 40 degrees or at flooding if that comes sooner, but not before its start.
    // From 30, flooding at 35 gives 30 to 35, while flooding at 25 gives an empty interval instead
    // of a reversed one.
    const double to = DownFloodingAngle(&d) ? std::max(from, std::min(40.0, d)) : 40.0;
    CriteriaResults(n).actual = Area(from, to);
}

// Settles records 8 and 9 in one pass, since both need the same wind arm and crossings; Judge does
// nothing on record 9's own turn.
void TLargeAngleEvaluation::NavyWind() {
    CriterionSetting& s = StabilityCriteria(8);
    const bool areas = Enabled(9);
    // The lever is divided by the displacement, so a zero one makes both records unjudged and
    // flattens the arm.
    if (upright.displacement == 0.0) {
        ZeroArm(NavyWindArm());
        NotJudged(8);
        if (areas) {
            NotJudged(9);
        }
        return;
    }
    double aa = 0.0;
    const double m = WindMoment(upright.draft, s.param2, s.param3, &aa);
    // Displacement is in kg here. A param1 of 50, a moment of 1000 and 1,000,000 kg give 2500 *
    // 0.0195 * 1000 / 1,000,000 = 0.04875.
    const double l0 = s.param1 * s.param1 * 0.0195 * m / upright.displacement;
    HeelingArmCurve& arm = NavyWindArm();
    BuildArm(arm, [l0](double a) { return l0 * CosSquared(a); });

    TArmCrossing x[2];
    const int found = ArmCrossings(arm, 2, x);
    double eqGZ = 0.0, a1 = 0.0, a2 = 0.0;
    if (found >= 1) {
        const double x1 = x[0].heel;
        // Without a second crossing the righting area runs to the vanishing angle.
        const double x2 = found == 2 ? x[1].heel : VanishingAngle();
        eqGZ = x[0].lever;
        // a1 is the GZ area above the arm past the equilibrium heel; a2 is the arm's area above GZ
        // over the 25 degrees before it. For a crossing at 10 degrees a2 spans -15 to 10.
        a1 = Area(x1, x2) - HeelingArmArea(arm, x1, x2);
        a2 = HeelingArmArea(arm, x1 - 25.0, x1) - Area(x1 - 25.0, x1);
    }
    // The setting keeps the full maximum GZ and the factor 0.6 is applied in the test, so with a
    // maximum of 0.5 the equilibrium lever may reach 0.3.
    s.required = MaxGZFrom(0.0);
    CriteriaResults(8).actual = eqGZ;
    SetStatus(8, 0.6 * s.required < eqGZ);
    if (!areas) {
        return;
    }
    StabilityCriteria(9).required = a2;
    CriteriaResults(9).actual = a1;
    // The limit stored is a2 itself; with a2 of 2, a1 must reach 2.8.
    SetStatus(9, 1.4 * a2 > a1);
}

void TLargeAngleEvaluation::USLPassengers() {
    const CriterionSetting& s = StabilityCriteria(15);
    if (upright.displacement == 0.0) {
        ZeroArm(USLPassengerArm());
        NotJudged(15);
        return;
    }
    // Count times weight times distance over displacement in kg: 100 * 75 * 3 / 225,000 = 0.1.
    const double l0 = s.param1 * s.param3 * s.param2 / upright.displacement;
    BuildArm(USLPassengerArm(), [l0](double a) { return l0 * AbsCos(a); });
    JudgeCrossing(15, USLPassengerArm());
}

void TLargeAngleEvaluation::USLWind() {
    const CriterionSetting& s = StabilityCriteria(16);
    // This lever is worked out in tonnes, hence the division by 1000.
    const double dt = upright.displacement / 1000.0;
    if (dt == 0.0) {
        ZeroArm(USLWindArm());
        NotJudged(16);
        return;
    }
    double aa = 0.0;
    const double m = WindMoment(upright.draft, s.param2, s.param3, &aa);
    // With a pressure of 500, a moment of 1000 and 1000 tonnes the lever is 0.051.
    const double l0 = s.param1 * 0.000102 * m / dt;
    USLWindArea() = aa + s.param2;
    // The mean lever is the moment over the total area; a zero area gives 0 instead of a division
    // by zero.
    USLWindLever() = USLWindArea() != 0.0 ? m / USLWindArea() : 0.0;
    BuildArm(USLWindArm(), [l0](double a) { return l0 * CosSquared(a); });
    JudgeCrossing(16, USLWindArm());
}

void TLargeAngleEvaluation::USLTurning() {
    const CriterionSetting& s = StabilityCriteria(17);
    // This lever is divided by the waterline length and not the displacement, so the length is
    // what must not be zero.
    if (upright.waterlineLength == 0.0) {
        ZeroArm(USLTurningArm());
        NotJudged(17);
        return;
    }
    const TWindage w = WindageAreas(upright.draft);
    // The centre of gravity's depth below the same waterline as the lateral centre's.
    const double waterline = FrameOfReference().baseline - upright.draft;
    // Both terms are depths below the waterline, with z growing downwards, so h is the vertical
    // distance between the two centres.
    const double h = std::fabs(w.zBelow - (w.vcg - waterline));
    const double l0 = 0.0053 * s.param1 * s.param1 * h / upright.waterlineLength;
    BuildArm(USLTurningArm(), [l0](double a) { return l0 * AbsCos(a); });
    JudgeCrossing(17, USLTurningArm());
}

// Must run after records 15 to 17 have built their arms in the same pass.
void TLargeAngleEvaluation::USLCombined() {
    const HeelingArmCurve& wind = USLWindArm();
    const HeelingArmCurve& passengers = USLPassengerArm();
    const HeelingArmCurve& turning = USLTurningArm();
    const bool useWind = Enabled(16), usePassengers = Enabled(15), useTurning = Enabled(17);
    HeelingArmCurve& combined = USLCombinedArm();
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        // A switched-off rule counts as 0, because its curve was not rebuilt in this run.
        const double w = useWind ? wind[i].lever : 0.0;
        const double p = usePassengers ? passengers[i].lever : 0.0;
        const double t = useTurning ? turning[i].lever : 0.0;
        // Subtracting the smallest keeps the two largest levers: 0.10, 0.04 and 0.06 give 0.20 -
        // 0.04 = 0.16.
        combined[i] = HeelingArmPoint{static_cast<float>(HeelingArmAngle(i)),
                                      static_cast<float>(w + p + t - std::min({w, p, t}))};
    }
    JudgeCrossing(18, combined);
}

void TLargeAngleEvaluation::HSCArea() {
    CriterionSetting& s = StabilityCriteria(35);
    // Stays at 90 when no flooding angle is found.
    double d = 90.0;
    DownFloodingAngle(&d);
    const double m = AngleOfMaxGZ();
    double u = d;
    // The area ends at the smallest of 30 degrees, the angle of maximum GZ and flooding, and
    // HSCAreaLimit records which one ruled: 2, 1 or 0. A maximum at 24 with flooding at 50 gives
    // 24 and code 1; a maximum at 40 with flooding at 20 gives 20 and code 0.
    if (m >= 30.0 && d >= 30.0) {
        u = 30.0;
        HSCAreaLimit() = 2;
    } else if (m <= 30.0 && m <= d) {
        u = m;
        HSCAreaLimit() = 1;
    } else {
        HSCAreaLimit() = 0;
    }
    s.param1 = u;
    // Written as a negated test so that NaN is caught too; it also protects the division by u
    // below.
    if (!(u > 0.0)) {
        NotJudged(35);
        return;
    }
    CriteriaResults(35).actual = Area(0.0, u);
    // A shorter range demands more area: 0.055 metre-radians at 30 degrees, 0.06875 at 24.
    s.required = MetreDegrees((30.0 / u) * 0.055);
    SetStatus(35, AreaShort(CriteriaResults(35).actual, s.required));
}

// Settles records 37 and 40 and builds the arms they use. Records 38 and 39 supply parameters, and
// the current damage case decides between the intact and damaged rules.
void TLargeAngleEvaluation::HSCHeeling() {
    CriterionSetting& s = StabilityCriteria(37);
    const bool residual = Enabled(40);
    const bool intact = DamageCases().CurrentCaseIndex() == 1;
    const double dt = upright.displacement / 1000.0;
    if (dt == 0.0) {
        for (HeelingArmCurve* arm :
             {&HSCWindArm(), &HSCPassengerArm(), &HSCTurningArm(), &HSCCombinedArm()}) {
            ZeroArm(*arm);
        }
        NotJudged(37);
        if (residual) {
            NotJudged(40);
        }
        return;
    }
    const double pressure = intact ? 500.0 : 120.0;
    // The lever does not vary with heel. An intact pressure of 500 with parameters 200 and 5 at
    // 100 tonnes gives 500,000 / 980,000, about 0.51.
    const double windLever = pressure * s.param1 * s.param2 / (9800.0 * dt);
    BuildArm(HSCWindArm(), [windLever](double) { return windLever; });
    double angle = 0.0;
    if (FirstArmCrossing(&angle, HSCWindArm()) != 0) {
        CriteriaResults(37).actual = angle;
        s.required = intact ? 16.0 : 20.0;
        SetStatus(37, angle > s.required);
    }

    const CriterionSetting& crowding = StabilityCriteria(38);
    const double passengerLever = crowding.param1 * 0.075 * crowding.param2 / dt;
    BuildArm(HSCPassengerArm(), [passengerLever](double) { return passengerLever; });

    const CriterionSetting& turn = StabilityCriteria(39);
    // Stays true in a damaged case, where the turning lever plays no part and record 40 can still
    // be judged.
    bool turningKnown = true;
    if (intact) {
        const THydroStage& first = stages.At(1);
        const double t = DraftAboveDatum(first.T[stage_result::draftMidships]);
        const double kg = first.T[stage_result::kg];
        turningKnown = turn.param1 != 0.0;
        const double lever =
            turningKnown ? (kg - t * 0.5) * turn.param2 * turn.param2 / (kGravity * turn.param1)
                         : 0.0;
        BuildArm(HSCTurningArm(), [lever](double) { return lever; });
    }

    HeelingArmCurve& combined = HSCCombinedArm();
    for (int i = 0; i < kHeelingArmPoints; ++i) {
        const double w = HSCWindArm()[i].lever, p = HSCPassengerArm()[i].lever;
        // With levers of 0.10 wind, 0.05 passengers and 0.08 turning, intact gives 0.15 + 0.08 =
        // 0.23 and damaged 0.15. The explicit double is needed because p is a double and the
        // stored lever a float.
        const double lever = intact ? 1.5 * w + std::max<double>(p, HSCTurningArm()[i].lever)
                                    : w + p;
        combined[i] = HeelingArmPoint{HSCWindArm()[i].angle, static_cast<float>(lever)};
    }
    // The combined arm is filled in even when record 40 is off; only the judgement below depends
    // on it.
    if (!residual) {
        return;
    }
    if (!turningKnown) { // no turning radius: the combined lever has no turning part
        NotJudged(40);
        return;
    }
    CriterionResult& r40 = CriteriaResults(40);
    // Starting from 0 means that a missing crossing fails the residual area test.
    r40.actual = 0.0;
    double e = 0.0;
    if (FirstArmCrossing(&e, combined) != 0) {
        double d = 0.0;
        const double limit = DownFloodingAngle(&d) ? std::min(90.0, d) : 90.0;
        // The window is 15 degrees from equilibrium, cut at flooding or 90: equilibrium at 8 with
        // flooding at 20 leaves 12.
        const double w = std::min(15.0, limit - e);
        r40.actual = Area(e, e + w) - HeelingArmArea(combined, e, e + w);
    }
    StabilityCriteria(40).required = kHSCResidualArea;
    SetStatus(40, AreaShort(r40.actual, kHSCResidualArea));
}

// Returning true asks the caller to compare the actual value with the limit. Returning false means
// the status has been settled here, or this record has no comparison of its own.
bool TLargeAngleEvaluation::Judge(int n) {
    CriterionResult& r = CriteriaResults(n);
    CriterionSetting& s = StabilityCriteria(n);
    switch (n) {
    case 1:
        r.actual = Area(0.0, 30.0);
        return true;
    case 2:
        AreaToFlooding(n, 0.0);
        return true;
    case 3:
    case 31:
        AreaToFlooding(n, 30.0);
        return true;
    case 4:
    case 32:
        r.actual = MaxGZFrom(30.0);
        return true;
    case 5:
    case 33:
        r.actual = AngleOfMaxGZ();
        return true;
    case 6:
    case 34:
        r.actual = UprightGM(stages);
        return true;
    case 7:
    case 12:
    case 28:
        r.actual = EquilibriumAngle();
        return true;
    case 8:
        NavyWind();
        return false;
    case 13:
    case 29:
        JudgeRange(n);
        return false;
    case 14:
        r.actual = MaxGZFrom(0.0);
        return true;
    case 15:
        USLPassengers();
        return false;
    case 16:
        USLWind();
        return false;
    case 17:
        USLTurning();
        return false;
    case 18:
        USLCombined();
        return false;
    case 19:
        r.actual = Area(0.0, AngleOfMaxGZ());
        return true;
    case 20:
    case 21:
        r.actual = Area(s.param1, s.param2);
        return true;
    case 22:
    case 23:
    case 24:
        // Curves 5 to 7 belong to records 22 to 24, and the index in the next case leads 25 to 27
        // to the same three.
        BuildArm(HeelingArmCurveAt(5 + n - 22),
                 [lever = s.param1](double a) { return lever * CosSquared(a); });
        return false;
    case 25:
    case 26:
    case 27:
        r.actual = HeelingArmArea(HeelingArmCurveAt(5 + n - 25), 0.0, s.param1);
        // The area is reported for information and not compared with a limit.
        r.status = criterion_status::pass;
        return false;
    case 30: {
        const double m = AngleOfMaxGZ();
        r.actual = Area(0.0, std::min(m, 30.0));
        // 0.055 m.rad at 30 degrees and beyond, 0.001 more per degree down to 15.
        s.required = MetreDegrees(0.055 + 0.001 * (30.0 - std::clamp(m, 15.0, 30.0)));
        return true;
    }
    case 35:
        HSCArea();
        return false;
    case 36:
        // The limit is fixed at 10 degrees and written before the caller compares against it.
        s.required = 10.0;
        r.actual = AngleOfMaxGZ();
        return true;
    case 37:
        HSCHeeling();
        return false;
    default: // 9 and 40 are judged with 8 and 37; 10 and 11 only at equilibrium; 38, 39 hold
             // parameters
        return false;
    }
}

// Names the records judged on heel, where a larger angle is worse and the sense of the comparison
// is reversed.
bool HeelRule(int n) {
    return n == 7 || n == 12 || n == 28;
}

void EvaluateLargeAngle(const THydroStageArray& stages, const StageRunState& run) {
    TLargeAngleEvaluation evaluation(stages, run);
    const std::int32_t side = HeelToPort() != 0 ? 2 : 1;
    for (int n = 1; n <= kCriteriaCount; ++n) {
        if (!Enabled(n)) {
            continue;
        }
        if (evaluation.Judge(n)) {
            const CriterionResult& r = CriteriaResults(n);
            // Read after Judge, because records 30 and 36 set their limit there.
            const double required = StabilityCriteria(n).required;
            // Heel is compared by magnitude, so the side does not matter, and reaching the limit
            // fails. For the other records reaching the limit passes.
            SetStatus(n, HeelRule(n)          ? std::fabs(r.actual) >= required
                         : IsAreaCriterion(n) ? AreaShort(r.actual, required)
                                              : r.actual < required);
        }
        CriteriaResults(n).side = side;
    }
}

// Judges records 7, 12 and 28 by heel, 10 by the margin lines and 11 by flooding; results of other
// records are left untouched.
void EvaluateEquilibrium(const THydroStageArray& stages) {
    const THydroStage& first = stages.At(1);
    const THullSectionSet& sections = HullSectionSet();
    for (int n = 1; n <= kCriteriaCount; ++n) {
        if (!Enabled(n)) {
            continue;
        }
        if (HeelRule(n)) {
            CriteriaResults(n).actual = Heel(first);
            SetStatus(n, std::fabs(Heel(first)) >= StabilityCriteria(n).required);
        } else if (n == 10) {
            // Immersion on either side fails, so the line and its mirror are both tested.
            SetStatus(n, MarginLineImmersed(sections.stageLines[section_line::marginLine]) != 0 ||
                             MarginLineImmersed(
                                 sections.stageLines[section_line::marginLineMirror]) != 0);
        } else if (n == 11) {
            // A margin of exactly zero fails, and so does NaN, since the test is negated.
            SetStatus(n, !(first.T[kDownFloodingMargin] > 0.0));
        }
    }
}

} // namespace

void EvaluateCriteria(const THydroStageArray& stages, const StageRunState& run, int kind) {
    // A kind other than equilibrium is treated as a large-angle run. The criteria are marked dirty
    // after either path because both may change results.
    if (kind == analysis_kind::equilibrium) {
        EvaluateEquilibrium(stages);
    } else {
        EvaluateLargeAngle(stages, run);
    }
    MarkCriteriaDirty();
}
