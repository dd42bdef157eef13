#include "stability/criteria_catalogue.h"

#include <cstring>
#include <iterator>

#include "foundation/check.h"
#include "sections/stage_records.h" // limiting-KG displacement count
#include "stability/analysis_state.h"
#include "stability/gz_curve.h"
#include "tanks/heel_stages.h" // SetUprightStageIndex

namespace {

struct TCriteriaModule {
    CriterionSetting settings[kCriteriaCount + 1];
    CriterionResult results[kCriteriaCount + 1]; // 1..40
    HeelingArmCurve arms[kHeelingArmCurveCount] = {};
    std::int16_t rowCount = 0;
    std::int32_t hscAreaLimit = 2;
    double uslWindArea = 0.0;
    double uslWindLever = 0.0;
};

TCriteriaModule& CriteriaModule() {
    static TCriteriaModule module;
    return module;
}

// The values InitCriteria writes; every other field becomes 0.
struct TCriterionDefault {
    double param1 = 0.0, param2 = 0.0, param3 = 0.0, required = 0.0;
};
constexpr int kHSCAreaCriterion = 35;
constexpr TCriterionDefault kDefaults[kCriteriaCount + 1] = {
    {},                              // record 0, unused
    {0, 0, 0, MetreDegrees(0.055)},  // 1 area 0 to 30
    {0, 0, 0, MetreDegrees(0.09)},   // 2 area 0 to 40 or down-flooding
    {0, 0, 0, MetreDegrees(0.03)},   // 3 area 30 to 40 or down-flooding
    {0, 0, 0, 0.2},                  // 4 GZ at 30 or greater
    {0, 0, 0, 25},                   // 5 angle of maximum GZ
    {0, 0, 0, 0.15},                 // 6 GM
    {0, 0, 0, 20},                   // 7 angle of heel
    {100, 0, 0, 0},                  // 8 wind heeling levers
    {100, 0, 0, 0},                  // 9 wind heeling areas
    {},                              // 10 margin line immersion
    {},                              // 11 final waterline
    {0, 0, 0, 25},                   // 12 angle of heel
    {0, 0, 0, 20},                   // 13 range of positive stability
    {0, 0, 0, 0.1},                  // 14 residual righting lever
    {20, 1, 75, 10},                 // 15 passenger crowding
    {360, 0, 0, 10},                 // 16 wind heeling moment
    {20, 0, 0, 10},                  // 17 turning
    {0, 0, 0, 15},                   // 18 combined
    {0, 0, 0, MetreDegrees(0.055)},  // 19 area to maximum GZ
    {0, 30, 0, MetreDegrees(0.055)}, // 20 area between two angles
    {0, 40, 0, MetreDegrees(0.09)},  // 21 area between two angles
    {},                              // 22 heeling arm 1
    {},                              // 23 heeling arm 2
    {},                              // 24 heeling arm 3
    {60, 0, 0, 0},                   // 25 area under heeling arm 1
    {60, 0, 0, 0},                   // 26 area under heeling arm 2
    {60, 0, 0, 0},                   // 27 area under heeling arm 3
    {0, 0, 0, 0},                    // 28 angle of equilibrium
    {0, 0, 0, 20},                   // 29 range of positive stability
    {0, 0, 0, MetreDegrees(0.055)},  // 30 area 0 to 30 or maximum GZ
    {0, 0, 0, MetreDegrees(0.03)},   // 31 area 30 to 40 or down-flooding
    {0, 0, 0, 0.2},                  // 32 GZ at 30 or greater
    {0, 0, 0, 15},                   // 33 angle of maximum GZ
    {0, 0, 0, 0.15},                 // 34 GM
    {},                              // 35 area up to an angle (required kept)
    {0, 0, 0, 10},                   // 36 maximum GZ
    {0, 0, 0, 16},                   // 37 angle of heel due to wind
    {10, 2, 0, 0},                   // 38 passenger crowding parameters
    {100, 15, 0, 0},                 // 39 turning parameters
    {0, 0, 0, MetreDegrees(0.028)},  // 40 residual area
};

bool IsEquilibriumCriterion(int n) {
    return n == 10 || n == 11;
}

void ClearResult(CriterionResult& r) {
    r.status = criterion_status::notAnalysed;
    r.actual = 0.0;
    r.side = 0;
}

void ResetResultsOfGroup(std::int16_t group) {
    for (int n = 1; n <= kCriteriaCount; ++n) {
        CriterionResult& r = CriteriaModule().results[n];
        if (r.group == group) {
            ClearResult(r);
        }
    }
}

// Little-endian field access; the host order is not assumed.
void PutLittle(std::uint8_t* out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out[i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

std::uint64_t GetLittle(const std::uint8_t* in, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i) {
        v |= static_cast<std::uint64_t>(in[i]) << (8 * i);
    }
    return v;
}

void PutDouble(std::uint8_t* out, double d) {
    std::uint64_t v = 0;
    std::memcpy(&v, &d, sizeof v);
    PutLittle(out, v, 8);
}

double GetDouble(const std::uint8_t* in) {
    const std::uint64_t v = GetLittle(in, 8);
    double d = 0.0;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

} // namespace

bool IsAreaCriterion(int n) {
    switch (n) {
    case 1:
    case 2:
    case 3:
    case 19:
    case 20:
    case 21:
    case 30:
    case 31:
    case 35:
    case 40:
        return true;
    default:
        return false;
    }
}

CriterionSetting& StabilityCriteria(int n) {
    CORVALIND_CHECK(n >= 0 && n <= kCriteriaCount, "a criteria record is in the range 0..40");
    return CriteriaModule().settings[n];
}

CriterionResult& CriteriaResults(int n) {
    CORVALIND_CHECK(n >= 1 && n <= kCriteriaCount, "a criterion result is in the range 1..40");
    return CriteriaModule().results[n];
}

CriteriaRecordBytes PackCriterionSetting(const CriterionSetting& setting) {
    CriteriaRecordBytes bytes{};
    PutLittle(bytes.data(), static_cast<std::uint32_t>(setting.enabled), 4);
    std::memcpy(bytes.data() + 4, setting.reserved.data(), 4);
    PutDouble(bytes.data() + 8, setting.param1);
    PutDouble(bytes.data() + 16, setting.param2);
    PutDouble(bytes.data() + 24, setting.param3);
    PutDouble(bytes.data() + 32, setting.required);
    return bytes;
}

bool UnpackCriterionSetting(const std::uint8_t* bytes, std::size_t size, CriterionSetting* setting) {
    if (bytes == nullptr || size != CriteriaRecordBytes().size()) {
        return false;
    }
    setting->enabled = static_cast<std::int32_t>(static_cast<std::uint32_t>(GetLittle(bytes, 4)));
    std::memcpy(setting->reserved.data(), bytes + 4, 4);
    setting->param1 = GetDouble(bytes + 8);
    setting->param2 = GetDouble(bytes + 16);
    setting->param3 = GetDouble(bytes + 24);
    setting->required = GetDouble(bytes + 32);
    return true;
}

HeelingArmCurve& HeelingArmCurveAt(int k) {
    CORVALIND_CHECK(k >= 0 && k < kHeelingArmCurveCount, "a heeling-arm curve is in the range 0..11");
    return CriteriaModule().arms[k];
}

std::vector<TGraphPoint> HeelingArmTable(int order) {
    // The graph's order of the curves.
    constexpr int kCurveOfOrder[] = {0, 2, 3, 1, 4, 5, 6, 7, 8, 11};
    std::vector<TGraphPoint> points;
    if (order < 1 || order > static_cast<int>(std::size(kCurveOfOrder))) {
        return points;
    }
    for (const HeelingArmPoint& p : CriteriaModule().arms[kCurveOfOrder[order - 1]]) {
        points.push_back(TGraphPoint{p.angle, p.lever});
    }
    return points;
}

std::int16_t& CriteriaRowCount() {
    return CriteriaModule().rowCount;
}

std::int32_t& HSCAreaLimit() {
    return CriteriaModule().hscAreaLimit;
}

double& USLWindArea() {
    return CriteriaModule().uslWindArea;
}

double& USLWindLever() {
    return CriteriaModule().uslWindLever;
}

void InitCriteria() {
    ClearCriteriaDirty();
    SetUprightStageIndex(1);
    StageModule().limitKGDisplacementCount = 1;
    ResetCriteriaResults();
    GZCurveSmoothed() = 1;
    InitGZCurveFit(32);
    TCriteriaModule& m = CriteriaModule();
    for (int n = 1; n <= kCriteriaCount; ++n) {
        CriterionResult& r = m.results[n];
        r.group = IsEquilibriumCriterion(n) ? criterion_group::equilibrium : criterion_group::curve;
        ClearResult(r);
        CriterionSetting& s = m.settings[n];
        const TCriterionDefault& d = kDefaults[n];
        s.enabled = 0;
        s.param1 = d.param1;
        s.param2 = d.param2;
        s.param3 = d.param3;
        if (n != kHSCAreaCriterion) {
            s.required = d.required;
        }
    }
    m.rowCount = 0;
}

void ResetCriteriaResults() {
    ResetEquilibriumResults();
    ResetCurveResults();
}

void ResetEquilibriumResults() {
    ResetResultsOfGroup(criterion_group::equilibrium);
}

void ResetCurveResults() {
    ResetResultsOfGroup(criterion_group::curve);
    TCriteriaModule& m = CriteriaModule();
    for (HeelingArmCurve& arm : m.arms) {
        arm.fill(HeelingArmPoint{});
    }
    m.hscAreaLimit = 2;
    m.settings[kHSCAreaCriterion].param1 = 30.0;
}

void ResetCriteriaModule() {
    CriteriaModule() = TCriteriaModule();
    ResetGZCurve();
}
