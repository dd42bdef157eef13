// Heel-stage sets: the series they generate, their stage records and their registry values.
#include "tanks/heel_stages.h"

#include <cmath>
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <limits>
#include <vector>

#include "foundation/display_units.h"
#include "foundation/registry.h"
#include "foundation/value_text.h"
#include "tanks/registry_values.h"

namespace {

constexpr int kArrayStep = 15;
constexpr double kLeastIncrement = 0.001; // a range stepping by no more is dropped
constexpr double kZeroAngle = 0.01;       // an angle nearer 0 is the upright
constexpr double kHalfTurn = 180.0;
constexpr int kMaxStoredRanges = 3;
const char kHeelStagesKey[] = "Settings\\HeelStages\\";

// A NaN increment compares false and is dropped. An infinite limit has to go as well, as steps of
// a finite increment would never reach it and the generating loop would not end.
bool KeptRange(const HeelStage& range) {
    return range.increment > kLeastIncrement && std::isfinite(range.limit);
}

int SignOf(double a) {
    return a > 0.0 ? 1 : (a < 0.0 ? -1 : 0);
}

bool WithinHalfTurn(double a) {
    return std::abs(a) <= kHalfTurn; // false for NaN
}

// The angle list of a set and the position of its upright (0 when none was generated or
// added). Generation stops once the list would hold more than `cap` angles.
struct TSeries {
    std::vector<double> angles;
    // Counts from 1, like the positions in the set's own angle list.
    int zeroPoint = 0;
};

// From `start` through the ranges (every increment above kLeastIncrement, every limit finite)
// in passes: each pass emits a and steps it by the range's increment; a step that reaches the
// range's limit stops on it and moves to the next range, and the pass after the last range's
// limit is the last. Two-sided sets put the negated angle of every non-upright angle in front,
// the latest first, so their list is the mirrored part followed by the emitted part.
TSeries GenerateSeries(double start, const std::vector<HeelStage>& ranges, std::int32_t direction,
                       bool addUpright, std::size_t cap) {
    TSeries series;
    // With a direction outside 1..3 the passes still run but emit nothing, so the list ends up
    // empty or, with addUpright, holds a single 0.0.
    const bool emits = direction >= heel_direction::starboard && direction <= heel_direction::both;
    const bool mirrored = direction == heel_direction::both;
    std::vector<double> emitted;
    std::size_t mirrors = 0;
    std::size_t zeroAt = 0; // 1-based in emitted
    const std::size_t n = ranges.size();
    if (n > 0) {
        double a = start;
        std::size_t k = 0;
        bool done = false;
        bool last = false;
        // Mirrored angles count towards the cap although they are put in the list later. The test
        // comes before each pass, so a series cut short here is always longer than the cap, which
        // is how StoredValuesValid recognises it.
        while (!last && emitted.size() + mirrors <= cap) {
            // Taken from the pass before, so the last limit is still emitted after it sets done.
            // From 0 with (5, 20), (10, 90), (30, 180) the passes emit 0, 5, 10, 15, 20, 30 and so
            // on to 90, then 120, 150 and 180: 15 angles.
            last = done;
            if (emits) {
                emitted.push_back(a);
                // An angle this close to 0 serves as the upright with its value unchanged, and it
                // gets no mirror image, which would nearly repeat it. If several are this close,
                // the last one gives the position.
                if (std::abs(a) < kZeroAngle) {
                    zeroAt = emitted.size();
                } else if (mirrored) {
                    ++mirrors;
                }
            }
            a += ranges[k].increment;
            if (a >= ranges[k].limit) {
                // An overshooting step is cut back to the limit: from 0 the range (7, 20) gives 0,
                // 7, 14, 20.
                a = ranges[k].limit;
                if (k + 1 < n) {
                    ++k;
                } else {
                    done = true;
                }
            }
        }
    }

    std::vector<double>& list = series.angles;
    list.reserve(mirrors + emitted.size() + 1);
    if (mirrored) {
        // Walking backwards keeps the negated angles rising. From 0 with (10, 30) on both sides,
        // 0, 10, 20, 30 becomes -30, -20, -10, 0, 10, 20, 30; with 3 mirrors and the upright first
        // in emitted, the zero point is 4.
        for (auto e = emitted.rbegin(); e != emitted.rend(); ++e) {
            if (std::abs(*e) >= kZeroAngle) {
                list.push_back(-*e);
            }
        }
    }
    list.insert(list.end(), emitted.begin(), emitted.end());
    if (zeroAt > 0) {
        series.zeroPoint = static_cast<int>(mirrors + zeroAt);
    } else if (addUpright) {
        // Between the first two neighbours of different sign; else in front of a list that
        // starts at or above 0 and behind one that starts below.
        std::size_t j = 1;
        // From -15 with (10, 5) the list is -15, -5, 5. The signs first differ at index 2, so 0.0
        // goes in there and the zero point is 3. A list of fewer than two angles skips the loop
        // and is handled by the branches below.
        while (j < list.size() && SignOf(list[j]) == SignOf(list[j - 1])) {
            ++j;
        }
        if (j < list.size()) {
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(j), 0.0);
            series.zeroPoint = static_cast<int>(j + 1);
        } else if (list.empty() || list.front() >= 0.0) {
            list.insert(list.begin(), 0.0);
            series.zeroPoint = 1;
        } else {
            list.push_back(0.0);
            series.zeroPoint = static_cast<int>(list.size());
        }
    }
    return series;
}

// Copies the useful ranges and leaves the set as it is, which the const check of stored values
// needs. BuildAngleList has already removed the others from the set itself when it calls this.
std::vector<HeelStage> KeptRanges(const TDynArray<HeelStage>& stages) {
    std::vector<HeelStage> kept;
    for (int i = 1; i <= stages.Count(); ++i) {
        if (KeptRange(stages.At(i))) {
            kept.push_back(stages.At(i));
        }
    }
    return kept;
}

// RangeValueName(2, "Inc") gives "Stage2Inc". Save and Load must build the same names, or stored
// ranges would not be found again.
std::string RangeValueName(int i, const char* what) {
    return "Stage" + std::to_string(i) + what;
}

struct THeelState {
    std::int32_t heelToPort = 0;
    std::int16_t uprightStage = 0;
};

// The static is created on the first call, so it is ready even for code that runs while other
// statics are being initialised.
THeelState& HeelState() {
    static THeelState state;
    return state;
}

} // namespace

// The angle list starts empty and stale, so the first query for an angle builds it.
HeelStageSet::HeelStageSet() {
    angles.SetSize(0, kArrayStep);
    stages.SetSize(3, kArrayStep);
    stages.At(1) = {5.0, 20.0};
    stages.At(2) = {10.0, 90.0};
    stages.At(3) = {30.0, 180.0};
}

// Like the other setters this only marks the list stale, so several changes in a row cost one
// build. That build also puts the cursor back to 1.
void HeelStageSet::SetStart(double degrees) {
    start = degrees;
    anglesValid = 0;
}

double HeelStageSet::StageIncrement(int i) const {
    return i >= 1 && i <= stages.Count() ? stages.At(i).increment : 0.0;
}

double HeelStageSet::StageLimit(int i) const {
    return i >= 1 && i <= stages.Count() ? stages.At(i).limit : 0.0;
}

// The new range goes right behind the last one whatever i was: with 3 ranges, i = 9 creates range
// 4, and its limit must then be set through index 4.
int HeelStageSet::SetStageIncrement(int i, double degrees) {
    if (i <= 0) {
        return 0;
    }
    anglesValid = 0;
    if (i > stages.Count()) {
        return stages.InsertAt(stages.Count() + 1, HeelStage{degrees, 0.0});
    }
    stages.At(i).increment = degrees;
    return 1;
}

// A range appended here has increment 0, and the next build removes such a range for good. Its
// increment must be set before anything asks for an angle.
int HeelStageSet::SetStageLimit(int i, double degrees) {
    if (i <= 0) {
        return 0;
    }
    anglesValid = 0;
    if (i > stages.Count()) {
        return stages.InsertAt(stages.Count() + 1, HeelStage{0.0, degrees});
    }
    stages.At(i).limit = degrees;
    return 1;
}

void HeelStageSet::SetDirection(std::int32_t code) {
    direction = code;
    anglesValid = 0;
}

void HeelStageSet::SetAddUpright(std::int32_t on) {
    addUpright = on;
    anglesValid = 0;
}

int HeelStageSet::AngleCount() {
    BuildAngleList();
    return angles.Count();
}

double HeelStageSet::FirstAngle(bool display) {
    if (AngleCount() == 0) {
        return 0.0;
    }
    cursor = 1;
    return CurrentAngle(display);
}

double HeelStageSet::LastAngle(bool display) {
    if (AngleCount() == 0) {
        return 0.0;
    }
    // The cursor is set after AngleCount has built the list, because a build resets it to 1.
    // CurrentAngle then finds the list valid and leaves the cursor alone.
    cursor = angles.Count();
    return CurrentAngle(display);
}

double HeelStageSet::CurrentAngle(bool display) {
    BuildAngleList();
    // A build sets the cursor to 1 even when the list comes out empty, so the upper bound matters
    // as well.
    if (cursor < 1 || cursor > angles.Count()) {
        return 0.0;
    }
    const double a = angles.At(cursor);
    return display ? AngleToDisplay(a) : a;
}

// On a stale list the build puts the cursor on angle 1 and the step then gives angle 2. A walk
// over the whole series therefore has to begin with FirstAngle.
bool HeelStageSet::NextAngle(double* angle, bool display) {
    BuildAngleList();
    *angle = 0.0;
    if (cursor >= angles.Count()) {
        return false;
    }
    ++cursor;
    *angle = CurrentAngle(display);
    return true;
}

bool HeelStageSet::PreviousAngle(double* angle, bool display) {
    BuildAngleList();
    *angle = 0.0;
    if (cursor < 2) {
        return false;
    }
    --cursor;
    *angle = CurrentAngle(display);
    return true;
}

// The reference is to the set's own list, so its contents change with the next build after a
// setter call.
const RealArray& HeelStageSet::Angles() {
    BuildAngleList();
    return angles;
}

std::string HeelStageSet::StartText() const {
    return AngleText(start);
}

std::string HeelStageSet::StageIncrementText(int i) const {
    return AngleText(StageIncrement(i));
}

std::string HeelStageSet::StageLimitText(int i) const {
    return AngleText(StageLimit(i));
}

// The angle is taken in degrees because AngleText does the conversion; asking for the display unit
// here would convert twice. The cursor moves just as with FirstAngle.
std::string HeelStageSet::FirstAngleText() {
    return AngleText(FirstAngle());
}

std::string HeelStageSet::LastAngleText() {
    return AngleText(LastAngle());
}

std::string HeelStageSet::CurrentAngleText() {
    return AngleText(CurrentAngle());
}

bool HeelStageSet::NextAngleText(std::string* text) {
    double a = 0.0;
    // The returned flag is the only sign of the list's end, since an upright angle also gives the
    // text of 0.0.
    const bool moved = NextAngle(&a);
    *text = AngleText(a);
    return moved;
}

bool HeelStageSet::PreviousAngleText(std::string* text) {
    double a = 0.0;
    const bool moved = PreviousAngle(&a);
    *text = AngleText(a);
    return moved;
}

double HeelStageSet::AngleToDisplay(double degrees) {
    return AngleToUnit(AngleFromUnit(degrees, kAngleDegrees), GetAngleUnit());
}

std::string HeelStageSet::AngleText(double degrees) {
    return AngleToString(AngleFromUnit(degrees, kAngleDegrees), GetAngleUnit(), 0, true, true,
                         false);
}

void HeelStageSet::ExtendToAngle(double a) {
    // Building first removes the ranges that generate nothing. Otherwise the last range could be
    // one of those, and a limit raised on it would vanish with it at the next build.
    BuildAngleList();
    // A one-sided set is extended downwards only: with start 0, an angle of -20 moves the start to
    // -20, while 200 changes nothing even if the last limit is 180.
    if (direction == heel_direction::starboard || direction == heel_direction::port) {
        if (start > a) {
            SetStart(a);
        }
    } else if (direction == heel_direction::both && stages.Count() >= 1) {
        HeelStage& lastRange = stages.At(stages.Count());
        // The mirrored series is as wide on both sides, so the size of the angle decides: with a
        // last limit of 60, an angle of -75 raises it to 75 and the series then reaches both -75
        // and 75.
        if (std::abs(a) > lastRange.limit) {
            lastRange.limit = std::abs(a);
            anglesValid = 0;
        }
    }
}

int HeelStageSet::ApplyToStageRecords(std::int32_t* count, THydroStageArray& stageArray,
                                      std::int16_t* upright) {
    // When either step fails, *count and *upright keep the caller's values; a failed build also
    // leaves the stage array unresized.
    if (BuildAngleList() == 0 || stageArray.SetSize(angles.Count()) == 0) {
        return 0;
    }
    const int n = angles.Count();
    *count = n;
    int stage = static_cast<std::int16_t>(zeroPoint);
    // The order of the two clamps matters for an empty list: raising to 1 first and then lowering
    // to n = 0 gives 0, while the reverse order would give 1.
    stage = std::max(stage, 1);
    stage = std::min(stage, n);
    *upright = static_cast<std::int16_t>(stage);
    for (int i = 1; i <= n; ++i) {
        THydroStage& record = stageArray.At(i);
        record.T[stage_value::appliedHeel] = angles.At(i);
        record.T[stage_value::heel] = angles.At(i);
    }
    return 1;
}

int HeelStageSet::BuildAngleList() {
    if (anglesValid != 0) {
        return 1;
    }
    angles.SetSize(0);
    // Going from the last range down means a removal shifts only ranges that have already been
    // checked.
    for (int i = stages.Count(); i >= 1; --i) {
        if (!KeptRange(stages.At(i))) {
            stages.RemoveAt(i);
        }
    }
    // No cap here: the series runs until the last limit, unlike the trial run in
    // StoredValuesValid.
    const TSeries series = GenerateSeries(start, KeptRanges(stages), direction, addUpright != 0,
                                          std::numeric_limits<std::size_t>::max());
    // On failure the list stays marked stale, so the next query tries the build again.
    if (angles.SetSize(static_cast<int>(series.angles.size())) == 0) {
        return 0;
    }
    std::copy(series.angles.begin(), series.angles.end(), angles.Data());
    // A series without an upright leaves the zero point at its earlier value.
    if (series.zeroPoint > 0) {
        zeroPoint = series.zeroPoint;
    }
    cursor = 1;
    anglesValid = 1;
    return 1;
}

int HeelStageSet::Save(const std::string& subKey) const {
    const TRegistry registry(kHeelStagesKey + subKey);
    int written = registry.PutFloat("Start", static_cast<float>(start));
    // Using &= rather than stopping means one failed write does not keep the later values from
    // being tried.
    written &= registry.PutInt("Direction", static_cast<std::int16_t>(direction));
    written &= registry.PutLong("ZeroPoint", zeroPoint);
    written &= registry.PutShort("AddUpright", static_cast<std::int16_t>(addUpright));
    written &= registry.PutLong("NumOfStages", StageCount());
    for (int i = 1; i <= StageCount(); ++i) {
        written &= registry.PutFloat(RangeValueName(i, "Inc"),
                                     static_cast<float>(stages.At(i).increment));
        written &= registry.PutFloat(RangeValueName(i, "Lim"),
                                     static_cast<float>(stages.At(i).limit));
    }
    return written;
}

int HeelStageSet::Load(const std::string& subKey) {
    // Values are read straight into the set and checked only afterwards, so a refused load needs
    // this copy to go back to.
    const HeelStageSet kept = *this;
    const TRegistry registry(kHeelStagesKey + subKey);
    start = ReadRegistryFloat(registry, "Start", start);
    direction = static_cast<std::int16_t>(
        registry.GetInt("Direction", static_cast<std::int16_t>(direction)));
    zeroPoint = registry.GetLong("ZeroPoint", zeroPoint);
    addUpright = registry.GetShort("AddUpright", static_cast<std::int16_t>(addUpright));
    // A stored count of 0 is read as 1 and one of 5 as 3, so at least one range is present for the
    // checks below.
    const std::int32_t n =
        std::clamp(registry.GetLong("NumOfStages", StageCount()), 1, kMaxStoredRanges);
    if (stages.SetSize(n) == 0) {
        *this = kept;
        return 0;
    }
    for (int i = 1; i <= n; ++i) {
        HeelStage& range = stages.At(i);
        range.increment = ReadRegistryFloat(registry, RangeValueName(i, "Inc"), range.increment);
        range.limit = ReadRegistryFloat(registry, RangeValueName(i, "Lim"), range.limit);
    }
    if (!StoredValuesValid()) {
        *this = kept;
        return 0;
    }
    // Marked stale only once the values are accepted; a refused load gets back the flag that
    // belongs to its old list.
    anglesValid = 0;
    return 1;
}

bool HeelStageSet::StoredValuesValid() const {
    // A two-sided set has to start at 0 because the whole series is mirrored: from -10 with (10,
    // 10) the list would run -10, 10, -10, 0, 10. The first limit is tested as !(limit > start) so
    // that a NaN is refused too.
    if (direction < heel_direction::starboard || direction > heel_direction::both ||
        (addUpright != 0 && addUpright != 1) || zeroPoint < 0 ||
        zeroPoint > kMaxStoredHeelAngles || !WithinHalfTurn(start) ||
        (direction == heel_direction::both && start != 0.0) || !(StageLimit(1) > start)) {
        return false;
    }
    for (int i = 1; i <= stages.Count(); ++i) {
        const HeelStage& range = stages.At(i);
        // An increment of 0 passes, as KeptRanges skips such a range. Limits have to rise because
        // each one stops the series: after 20, a range limited to 10 would take it back down to
        // 10.
        if (!(range.increment >= 0.0) || !WithinHalfTurn(range.increment) ||
            !WithinHalfTurn(range.limit) || (i >= 2 && !(range.limit > stages.At(i - 1).limit))) {
            return false;
        }
    }
    // A trial run, as the count depends on all the ranges together. The cap keeps it short: steps
    // of 0.002 from 0 to 180 would otherwise make about 90000 angles.
    const TSeries series = GenerateSeries(start, KeptRanges(stages), direction, addUpright != 0,
                                          kMaxStoredHeelAngles);
    return series.angles.size() <= static_cast<std::size_t>(kMaxStoredHeelAngles);
}

HeelStageSet& StabilityHeelStages() {
    static HeelStageSet set;
    return set;
}

// Holds the constructor's three ranges from 0, with the upright, until ResetHeelStageDefaults or a
// setter changes them.
HeelStageSet& KNHeelStages() {
    static HeelStageSet set;
    return set;
}

HeelStageSet& LimitKGHeelStages() {
    static HeelStageSet set;
    return set;
}

// The cursor and zero point keep their old values until the next build.
void HeelStageSet::GiveDefaults(double from, std::initializer_list<HeelStage> ranges,
                                std::int32_t upright) {
    start = from;
    stages.SetSize(0);
    for (const HeelStage& range : ranges) {
        stages.InsertAt(stages.Count() + 1, range);
    }
    direction = heel_direction::starboard;
    addUpright = upright;
    anglesValid = 0;
}

void ResetHeelStageDefaults() {
    StabilityHeelStages().GiveDefaults(0.0, {{5.0, 20.0}, {10.0, 90.0}, {30.0, 180.0}}, 1);
    // Has to follow GiveDefaults, which has just set starboard, so the switch becomes 0; read
    // earlier, a port direction would have set it to 1.
    SetHeelToPort(StabilityHeelStages().Direction() == heel_direction::port ? 1 : 0);
    // Gives 10, 20 and so on to 90, nine angles without an upright.
    KNHeelStages().GiveDefaults(10.0, {{10.0, 90.0}}, 0);
    // The series begins at 0, which already is the upright, so the switch adds no further angle:
    // ten in all.
    LimitKGHeelStages().GiveDefaults(0.0, {{10.0, 90.0}}, 1);
}

std::int32_t HeelToPort() {
    return HeelState().heelToPort;
}

// Changes the switch alone; the directions of the three sets stay as they are.
void SetHeelToPort(std::int32_t on) {
    HeelState().heelToPort = on;
}

std::int16_t UprightStageIndex() {
    return HeelState().uprightStage;
}

// ApplyToStageRecords hands the upright position only to its caller and does not store it here.
void SetUprightStageIndex(std::int16_t stage) {
    HeelState().uprightStage = stage;
}
