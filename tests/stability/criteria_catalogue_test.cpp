// The criteria records and results: the defaults InitCriteria writes, the two result resets,
// the stored 40-byte layout of a record and the stability graph's heeling-arm tables.
#include "stability/criteria_catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numbers>

#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/gz_curve.h"
#include "stability/stability_modules.h"
#include "tanks/heel_stages.h"

namespace {

// Tests the module-wide table of criteria settings and the results kept beside it, both reached
// through accessors that hand back references. A test first spoils that shared state, then runs
// one initialiser or reset and checks what it wrote and what it left alone. Other tests check the
// packed form of a setting, the mapping from graph order to heeling-arm curve, and the index
// ranges. Because the state outlives a test, the fixture resets it both before and after each one,
// and sets the stage hydrostatics up again after the modules are reset.
class CriteriaCatalogue : public testing::Test {
protected:
    void SetUp() override {
        ResetStabilityModules();
        SetUpStageHydrostatics();
    }
    void TearDown() override {
        ResetStabilityModules();
        SetUpStageHydrostatics();
        // InitCriteria leaves this index at 1, so it is put back to 0 for whatever test runs next.
        SetUprightStageIndex(0);
    }
};

// Every result written so a reset shows which it cleared.
void FillResults() {
    // Starts at 1 because results, unlike records, have no entry 0: asking for it ends the
    // program.
    for (int n = 1; n <= kCriteriaCount; ++n) {
        CriteriaResults(n).status = criterion_status::fail;
        CriteriaResults(n).actual = n;
        CriteriaResults(n).side = 1;
    }
}

// True only when all three fields that FillResults dirtied are back at their defaults, so a
// half-cleared result counts as not cleared. The group is left out because it is 1 or 2 after
// InitCriteria and is checked separately.
bool Cleared(int n) {
    const CriterionResult& r = CriteriaResults(n);
    return r.status == criterion_status::notAnalysed && r.actual == 0.0 && r.side == 0;
}

TEST_F(CriteriaCatalogue, InitCriteriaSwitchesEveryRuleOffWithItsDefaults) {
    for (int n = 0; n <= kCriteriaCount; ++n) {
        // Non-zero values everywhere, so a field InitCriteria does not write still shows 9 or 7
        // afterwards. Record 0 is spoilt too, to prove it is skipped.
        StabilityCriteria(n) = CriterionSetting{1, {9, 9, 9, 9}, 7, 7, 7, 7};
    }
    FillResults();
    MarkCriteriaDirty();
    CriteriaRowCount() = 12;
    InitCriteria();

    for (int n = 1; n <= kCriteriaCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(StabilityCriteria(n).enabled, 0);
        EXPECT_TRUE(Cleared(n));
        // Results 10 and 11 form group 2, the same pair that ResetEquilibriumResults clears.
        EXPECT_EQ(CriteriaResults(n).group, n == 10 || n == 11 ? 2 : 1);
    }
    EXPECT_EQ(CriteriaRowCount(), 0);
    EXPECT_EQ(IsCriteriaDirty(), 0);
    EXPECT_EQ(UprightStageIndex(), 1);
    EXPECT_EQ(StageModule().limitKGDisplacementCount, 1);
    EXPECT_EQ(GZCurveSmoothed(), 1);
    EXPECT_EQ(GZPointCount(), 33);
    // Record 0 is no rule's; criterion 35 keeps its required area and ends at angle 0.
    EXPECT_EQ(StabilityCriteria(0).param1, 7.0);
    EXPECT_EQ(StabilityCriteria(35).required, 7.0);
    EXPECT_EQ(StabilityCriteria(35).param1, 0.0);

    // The published limits, held in metre-degrees; back in metre-radians they are the limits
    // themselves, not a rounded value.
    const double deg = 180.0 / std::numbers::pi;
    // The tolerance is 0 where the default is a plain number and must match exactly, and 1e-12
    // where it is a product with deg, for example 0.055 * 57.29578 = 3.1513. Rules not listed,
    // such as 7 and 12, are checked above for being off but not for their numbers.
    const struct {
        int n;
        double param1, param2, param3, required, tolerance;
    } defaults[] = {
        {1, 0, 0, 0, 0.055 * deg, 1e-12},
        {2, 0, 0, 0, 0.09 * deg, 1e-12},
        {3, 0, 0, 0, 0.03 * deg, 1e-12},
        {4, 0, 0, 0, 0.2, 0},
        {5, 0, 0, 0, 25, 0},
        {6, 0, 0, 0, 0.15, 0},
        {8, 100, 0, 0, 0, 0},
        {9, 100, 0, 0, 0, 0},
        {10, 0, 0, 0, 0, 0},
        {13, 0, 0, 0, 20, 0},
        {15, 20, 1, 75, 10, 0},
        {16, 360, 0, 0, 10, 0},
        {17, 20, 0, 0, 10, 0},
        {18, 0, 0, 0, 15, 0},
        {19, 0, 0, 0, 0.055 * deg, 1e-12},
        {20, 0, 30, 0, 0.055 * deg, 1e-12},
        {21, 0, 40, 0, 0.09 * deg, 1e-12},
        {22, 0, 0, 0, 0, 0},
        {25, 60, 0, 0, 0, 0},
        {28, 0, 0, 0, 0, 0},
        {30, 0, 0, 0, 0.055 * deg, 1e-12},
        {31, 0, 0, 0, 0.03 * deg, 1e-12},
        {33, 0, 0, 0, 15, 0},
        {36, 0, 0, 0, 10, 0},
        {37, 0, 0, 0, 16, 0},
        {38, 10, 2, 0, 0, 0},
        {39, 100, 15, 0, 0, 0},
        {40, 0, 0, 0, 0.028 * deg, 1e-12},
    };
    // Exact equality is intended: multiplying by 180 / pi and back can end one bit away from the
    // limit, and the conversion pair must not.
    for (const double limit : {0.055, 0.09, 0.03}) {
        EXPECT_EQ(MetreRadians(MetreDegrees(limit)), limit);
    }
    EXPECT_EQ(MetreRadians(StabilityCriteria(1).required), 0.055);
    EXPECT_EQ(MetreRadians(StabilityCriteria(2).required), 0.09);
    EXPECT_EQ(MetreRadians(StabilityCriteria(3).required), 0.03);
    for (const auto& d : defaults) {
        SCOPED_TRACE(d.n);
        const CriterionSetting& s = StabilityCriteria(d.n);
        EXPECT_EQ(s.param1, d.param1);
        EXPECT_EQ(s.param2, d.param2);
        EXPECT_EQ(s.param3, d.param3);
        EXPECT_NEAR(s.required, d.required, d.tolerance);
    }
}

TEST_F(CriteriaCatalogue, TheTwoResetsLeaveEachOthersGroupAlone) {
    InitCriteria();
    FillResults();
    ResetEquilibriumResults();
    for (int n = 1; n <= kCriteriaCount; ++n) {
        SCOPED_TRACE(n);
        // Comparing the two truth values tests both directions: 10 and 11 must be cleared, and the
        // others must still hold what FillResults wrote.
        EXPECT_EQ(Cleared(n), n == 10 || n == 11);
    }
    // Filled again so that 10 and 11, cleared just now, can show that the second reset passes them
    // by.
    FillResults();
    // One inner point and the last point, index 24 of 25, are dirtied in two different curves, so
    // a reset that stops short of either is caught.
    NavyWindArm()[3] = {-15.0f, 0.2f};
    HSCCombinedArm()[24] = {90.0f, 0.1f};
    HSCAreaLimit() = 0;
    ResetCurveResults();
    for (int n = 1; n <= kCriteriaCount; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Cleared(n), n != 10 && n != 11);
    }
    for (int k = 0; k < kHeelingArmCurveCount; ++k) {
        for (const HeelingArmPoint& p : HeelingArmCurveAt(k)) {
            EXPECT_EQ(p.angle, 0.0f);
            EXPECT_EQ(p.lever, 0.0f);
        }
    }
    EXPECT_EQ(HSCAreaLimit(), 2);
    // This is a setting, not a result: InitCriteria left it at 0, and the resets have since made
    // it 30.
    EXPECT_EQ(StabilityCriteria(35).param1, 30.0);
    FillResults();
    ResetCriteriaResults();
    for (int n = 1; n <= kCriteriaCount; ++n) {
        EXPECT_TRUE(Cleared(n));
    }
}

TEST_F(CriteriaCatalogue, ARecordIsStoredAsFortyLittleEndianBytes) {
    // Four bytes of flag, four raw bytes and four doubles make 4 + 4 + 4 * 8 = 40. The raw bytes
    // must come through unchanged.
    const CriterionSetting s{1, {0xde, 0xad, 0xbe, 0xef}, 100.0, -2.5, 0.125, 3.15};
    const CriteriaRecordBytes bytes = PackCriterionSetting(s);
    const std::uint8_t head[8] = {1, 0, 0, 0, 0xde, 0xad, 0xbe, 0xef};
    EXPECT_EQ(std::memcmp(bytes.data(), head, 8), 0);
    // 100.0 is 0x4059000000000000; -2.5 is 0xc004000000000000.
    const std::uint8_t hundred[8] = {0, 0, 0, 0, 0, 0, 0x59, 0x40};
    const std::uint8_t minusTwoAndHalf[8] = {0, 0, 0, 0, 0, 0, 0x04, 0xc0};
    EXPECT_EQ(std::memcmp(bytes.data() + 8, hundred, 8), 0);
    EXPECT_EQ(std::memcmp(bytes.data() + 16, minusTwoAndHalf, 8), 0);

    CriteriaRecordBytes stored{};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        // The pattern runs 3, 20, 37 up to 105 and repeats every 7 bytes, so it does not line up
        // with the 8-byte doubles, and a shifted or swapped field changes the bytes.
        stored[i] = static_cast<std::uint8_t>(0x11 * (i % 7) + 3);
    }
    CriterionSetting& record = StabilityCriteria(7);
    ASSERT_TRUE(UnpackCriterionSetting(stored.data(), stored.size(), &record));
    EXPECT_EQ(PackCriterionSetting(record), stored);

    const CriterionSetting before = record;
    // One byte short of a record. The bytes offered differ from those already held, so a partial
    // write before the refusal would show.
    EXPECT_FALSE(UnpackCriterionSetting(bytes.data(), 39, &record));
    EXPECT_EQ(PackCriterionSetting(record), PackCriterionSetting(before));
}

TEST_F(CriteriaCatalogue, TheGraphReadsTheArmsInItsOwnOrder) {
    const struct {
        int order;
        HeelingArmCurve& arm;
    } order[] = {{1, NavyWindArm()},    {2, USLWindArm()},     {3, USLTurningArm()},
                 {4, USLPassengerArm()}, {5, USLCombinedArm()}, {6, HeelArm1()},
                 {7, HeelArm2()},        {8, HeelArm3()},       {9, HSCWindArm()},
                 {10, HSCCombinedArm()}};
    for (const auto& o : order) {
        for (int i = 0; i < kHeelingArmPoints; ++i) {
            // The lever of each point is the curve's own order number, so a value read back tells
            // which curve it came from. All ten curves are filled before any is read, so a table
            // taken from the wrong curve shows the other number.
            o.arm[i] = {static_cast<float>(HeelingArmAngle(i)), static_cast<float>(o.order)};
        }
    }
    for (const auto& o : order) {
        SCOPED_TRACE(o.order);
        const std::vector<TGraphPoint> points = HeelingArmTable(o.order);
        // An assertion that stops the test, since front() and back() on an empty vector are
        // undefined.
        ASSERT_EQ(points.size(), 25u);
        EXPECT_EQ(points.front().x, -30.0);
        EXPECT_EQ(points.back().x, 90.0);
        EXPECT_EQ(points[7].y, o.order);
    }
    // Orders run from 1 to 10. One outside gives an empty table instead of ending the program as a
    // bad record index does.
    EXPECT_TRUE(HeelingArmTable(0).empty());
    EXPECT_TRUE(HeelingArmTable(11).empty());
}

TEST_F(CriteriaCatalogue, TheModuleResetRestoresTheStartUpState) {
    InitCriteria();
    StabilityCriteria(3).enabled = 1;
    CriteriaResults(3).actual = 1.0;
    HeelArm2()[4].lever = 0.5f;
    HSCAreaLimit() = 1;
    USLWindArea() = 12.0;
    USLWindLever() = 3.0;
    CriteriaRowCount() = 4;
    ResetCriteriaModule();
    // Unlike InitCriteria, the module reset leaves no defaults behind: records are zero to the
    // last byte, so rule 1 requires 0 and groups are 0. The area limit is the exception and starts
    // at 2.
    EXPECT_EQ(PackCriterionSetting(StabilityCriteria(3)), CriteriaRecordBytes{});
    EXPECT_EQ(StabilityCriteria(1).required, 0.0);
    EXPECT_EQ(CriteriaResults(3).actual, 0.0);
    EXPECT_EQ(CriteriaResults(3).group, 0);
    EXPECT_EQ(HeelArm2()[4].lever, 0.0f);
    EXPECT_EQ(HSCAreaLimit(), 2);
    EXPECT_EQ(USLWindArea(), 0.0);
    EXPECT_EQ(USLWindLever(), 0.0);
    EXPECT_EQ(CriteriaRowCount(), 0);
    EXPECT_EQ(GZPointCount(), 0);
    EXPECT_EQ(GZCurveSmoothed(), 0);
}

TEST_F(CriteriaCatalogue, RecordsAndResultsOutsideTheirRangesAreRefused) {
    // The call runs in a child process, and the pattern is matched against what that process
    // prints as it dies. Records accept 0 but results do not, hence the different bounds tried.
    EXPECT_DEATH(StabilityCriteria(41), "StabilityCriteria: check failed: .*range");
    EXPECT_DEATH(CriteriaResults(0), "CriteriaResults: check failed: .*range");
}

} // namespace
