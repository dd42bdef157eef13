// Heel stages: the series of heel angles at which the large-angle stability, KN and limiting-KG
// analyses evaluate the ship. A set holds a start angle, ranges (increment, upper limit), a
// heel direction and an add-upright switch, and generates its angle list from them; the three
// process-wide sets, the heel-to-port switch and the upright stage index live here. Angles in
// degrees; ranges, angles and the cursor count from 1. Sets are kept in the registry under
// "Settings\HeelStages\" plus a caller's sub-key.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "foundation/dyn_array.h" // TDynArray, RealArray
#include "sections/stage_records.h" // THydroStageArray

// One range of a set: up to `limit` in steps of `increment`, degrees.
struct HeelStage {
    double increment = 0.0;
    double limit = 0.0;
};

namespace heel_direction {
inline constexpr std::int32_t starboard = 1;
inline constexpr std::int32_t port = 2;
inline constexpr std::int32_t both = 3; // the series mirrored about the upright
} // namespace heel_direction

// The most angles a set read from the registry may generate.
inline constexpr int kMaxStoredHeelAngles = 1000;

class HeelStageSet {
public:
    // Ranges (5, 20), (10, 90), (30, 180) from 0, starboard, with the upright; no angles yet.
    HeelStageSet();

    double Start() const { return start; }
    void SetStart(double degrees);
    int StageCount() const { return stages.Count(); }
    // 0.0 for i outside 1..StageCount.
    double StageIncrement(int i) const;
    double StageLimit(int i) const;
    // 1 <= i <= StageCount sets range i; i > StageCount appends one range (at StageCount + 1)
    // whose other value is 0; either gives 1. i <= 0 changes nothing and gives 0.
    int SetStageIncrement(int i, double degrees);
    int SetStageLimit(int i, double degrees);
    std::int32_t Direction() const { return direction; }
    void SetDirection(std::int32_t code); // heel_direction; any value is stored
    std::int32_t AddUpright() const { return addUpright; }
    void SetAddUpright(std::int32_t on);
    // The upright stage's position in the angle list (0 while none was generated or added).
    std::int32_t ZeroPoint() const { return zeroPoint; }
    std::int32_t Cursor() const { return cursor; }
    bool AnglesValid() const { return anglesValid != 0; }

    // These build the angles first when they are stale. display: in the current angle unit,
    // else in degrees.
    int AngleCount();
    // 0.0 for an empty list; else the cursor moves to 1 (first) or AngleCount (last).
    double FirstAngle(bool display = false);
    double LastAngle(bool display = false);
    double CurrentAngle(bool display = false); // the angle at the cursor; 0.0 outside the list
    // *angle := 0.0; false at the end (next) or the start (previous) of the list, the cursor
    // kept; else the cursor moves by one, *angle := CurrentAngle and true.
    bool NextAngle(double* angle, bool display = false);
    bool PreviousAngle(double* angle, bool display = false);
    // The angle list itself, after a build.
    const RealArray& Angles();

    // Text forms: AngleText of the value.
    std::string StartText() const;
    std::string StageIncrementText(int i) const;
    std::string StageLimitText(int i) const;
    std::string FirstAngleText();
    std::string LastAngleText();
    std::string CurrentAngleText();
    // The text of 0.0 at the ends of the list.
    bool NextAngleText(std::string* text);
    bool PreviousAngleText(std::string* text);

    // A value in degrees in the current angle unit.
    static double AngleToDisplay(double degrees);
    // A value in degrees in the current angle unit, no decimals, with the unit's name: "12 deg".
    static std::string AngleText(double degrees);

    // Makes the series reach the angle a (degrees): a one-sided set starting above a starts at
    // a; a two-sided set whose last limit is below |a| gets |a| as that limit.
    void ExtendToAngle(double a);
    // The stage array resized to the angles (added records zero) with both heel fields of
    // record i := angle i; *count := the angle count; *upright := ZeroPoint clamped to 1 and
    // then to the count (0 for no angles). 0 when the array ran out of memory (its error 8),
    // else 1.
    int ApplyToStageRecords(std::int32_t* count, THydroStageArray& stageArray,
                            std::int16_t* upright);
    // Generates the angle list when stale. Ranges whose increment is not above 0.001 are
    // removed from the set for good. 0 when the list ran out of memory (its error 8).
    int BuildAngleList();

    // The set's values under "Settings\HeelStages\" + subKey; 1 when every value was written.
    int Save(const std::string& subKey) const;
    // Reads the stored values; a missing one keeps the current value. Values of the wrong
    // kind or size, or a set that fails the checks (a direction outside 1..3, a two-sided set
    // not starting at 0, limits not rising above the start, a negative increment, an angle
    // beyond 180 degrees, more than kMaxStoredHeelAngles angles), leave the whole set as it
    // was. 1 when the stored values were taken, else 0.
    int Load(const std::string& subKey);

private:
    double start = 0.0;
    TDynArray<HeelStage> stages;
    std::int32_t direction = heel_direction::starboard;
    std::int32_t zeroPoint = 0;
    std::int32_t addUpright = 1;
    std::int32_t cursor = 0;
    RealArray angles;
    std::int32_t anglesValid = 0;

    bool StoredValuesValid() const;
    // A set's defaults: start, ranges, starboard, the upright switch; the angles stale.
    void GiveDefaults(double from, std::initializer_list<HeelStage> ranges, std::int32_t upright);
    friend void ResetHeelStageDefaults();
};

// The sets of the large-angle stability, KN and limiting-KG analyses.
HeelStageSet& StabilityHeelStages();
HeelStageSet& KNHeelStages();
HeelStageSet& LimitKGHeelStages();
// The three sets' defaults (their zero points untouched), then the heel-to-port switch from
// the large-angle set's direction.
void ResetHeelStageDefaults();

// The analyses heel to port (1) or to starboard (0); 0 when the program starts.
std::int32_t HeelToPort();
void SetHeelToPort(std::int32_t on);
// The stage of the upright heel in the current analysis's stage list; 0 when the program
// starts.
std::int16_t UprightStageIndex();
void SetUprightStageIndex(std::int16_t stage);
