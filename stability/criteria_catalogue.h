// The forty stability criteria: their settings records (0..40, record 0 unused) and results
// (1..40), the heeling-arm curves the evaluation builds, the further values the last
// evaluation found, and the resets. Angles in degrees, lengths in metres, areas under the GZ
// curve in metre-degrees, masses in kilograms. Process-wide; user-interface thread only.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <vector>

#include "tanks/tank_services.h" // CriteriaRecordBytes, TGraphPoint

inline constexpr int kCriteriaCount = 40;

// Areas under the GZ curve are held in metre-degrees; the rules state their limits in
// metre-radians. The two conversions are exact inverses for the published limits.
inline constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;
constexpr double MetreDegrees(double metreRadians) {
    return metreRadians * kDegreesPerRadian;
}
constexpr double MetreRadians(double metreDegrees) {
    return metreDegrees / kDegreesPerRadian;
}
// Whether criterion n judges an area under the GZ curve against its required area.
bool IsAreaCriterion(int n);

// One rule's settings; stored as 40 little-endian bytes in this order.
struct CriterionSetting {
    std::int32_t enabled = 0;
    std::array<std::uint8_t, 4> reserved = {}; // kept as loaded, never read
    double param1 = 0.0;
    double param2 = 0.0;
    double param3 = 0.0;
    double required = 0.0;
};

namespace criterion_group {
inline constexpr std::int16_t curve = 1;       // judged from the GZ curve
inline constexpr std::int16_t equilibrium = 2; // judged from one equilibrium condition
} // namespace criterion_group

namespace criterion_status {
inline constexpr std::int32_t pass = 0;
inline constexpr std::int32_t fail = 1;
inline constexpr std::int32_t notAnalysed = 2;
} // namespace criterion_status

struct CriterionResult {
    std::int16_t group = 0;
    std::int32_t status = 0; // criterion_status
    double actual = 0.0;     // in the unit of the rule's required value
    std::int32_t side = 0;   // 0 not set, 1 heel to starboard, 2 heel to port
};

// Record n, 0..40 (checked).
CriterionSetting& StabilityCriteria(int n);
// Result of criterion n, 1..40 (checked).
CriterionResult& CriteriaResults(int n);

// The stored layout of a record.
CriteriaRecordBytes PackCriterionSetting(const CriterionSetting& setting);
// Replaces *setting by the bytes when there are exactly 40 of them; false (the record left)
// otherwise.
bool UnpackCriterionSetting(const std::uint8_t* bytes, std::size_t size, CriterionSetting* setting);

// A heeling-arm curve: 25 points (angle, lever) on the angles -30..90 every 5 degrees.
inline constexpr int kHeelingArmPoints = 25;
struct HeelingArmPoint {
    float angle = 0.0f;
    float lever = 0.0f;
};
using HeelingArmCurve = std::array<HeelingArmPoint, kHeelingArmPoints>;
// The angle of point i (0..24): 5 i - 30.
inline double HeelingArmAngle(int i) {
    return 5.0 * i - 30.0;
}

inline constexpr int kHeelingArmCurveCount = 12;
// Curve k, 0..11 in the order of the accessors below (checked).
HeelingArmCurve& HeelingArmCurveAt(int k);
inline HeelingArmCurve& NavyWindArm() { return HeelingArmCurveAt(0); }
inline HeelingArmCurve& USLPassengerArm() { return HeelingArmCurveAt(1); }
inline HeelingArmCurve& USLWindArm() { return HeelingArmCurveAt(2); }
inline HeelingArmCurve& USLTurningArm() { return HeelingArmCurveAt(3); }
inline HeelingArmCurve& USLCombinedArm() { return HeelingArmCurveAt(4); }
inline HeelingArmCurve& HeelArm1() { return HeelingArmCurveAt(5); }
inline HeelingArmCurve& HeelArm2() { return HeelingArmCurveAt(6); }
inline HeelingArmCurve& HeelArm3() { return HeelingArmCurveAt(7); }
inline HeelingArmCurve& HSCWindArm() { return HeelingArmCurveAt(8); }
inline HeelingArmCurve& HSCPassengerArm() { return HeelingArmCurveAt(9); }
inline HeelingArmCurve& HSCTurningArm() { return HeelingArmCurveAt(10); }
inline HeelingArmCurve& HSCCombinedArm() { return HeelingArmCurveAt(11); }

// The stability graph's heeling-arm table `order` (1..10: Navy wind, USL wind, turning,
// crowding and combined, arms 1..3, HSC wind and combined), points 1..25; empty for another
// order.
std::vector<TGraphPoint> HeelingArmTable(int order);

// The number of switched-on criteria the criteria table counted; 0 after InitCriteria.
std::int16_t& CriteriaRowCount();
// Which angle bounded criterion 35's area: 0 the down-flooding angle, 1 the angle of maximum
// GZ, 2 30 degrees.
std::int32_t& HSCAreaLimit();
// Criterion 16's total windage area (m^2) and wind-moment lever (m) of the last evaluation.
double& USLWindArea();
double& USLWindLever();

// Every record off with its defaults (criterion 35's required value kept), every result not
// analysed, the GZ fit prepared for 32 steps, the flag clear, the upright stage 1 and one
// limiting-KG displacement.
void InitCriteria();
void ResetCriteriaResults(); // equilibrium results, then curve results
void ResetEquilibriumResults();
// The curve results, the heeling arms zeroed, HSCAreaLimit 2 and criterion 35's upper angle
// 30.
void ResetCurveResults();
// Start-up state: records and results zero, arms zero, HSCAreaLimit 2, the GZ curve empty.
void ResetCriteriaModule();
