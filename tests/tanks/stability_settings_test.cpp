/*
 * Checks how the stability settings start, are saved to and loaded from the registry, and refuse
 * stored values that do not fit. The fixture gives each test an empty section and a double that
 * holds the criteria records and calculation settings, so both ends of a save or load can be read
 * directly. The round-trip tests set values, save them, change them in memory and load again, so
 * that only the stored copy can bring them back. The settings are shared by the whole run, which
 * is why the fixture restores them after each test.
 */
#include "tanks/stability_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>

#include "document/document_services.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/result_tables.h"
#include "tanks/tank_section_services.h"
#include "tanks/tank_services.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// The stability services' criteria records and calculation settings, held in the double.
struct TCriteriaDouble final : TTankServices {
    // Records and settings are kept by number; a number with no entry counts as one that nobody
    // answers.
    std::map<int, CriteriaRecordBytes> records;
    std::map<int, double> settings;
    bool GetCriteriaRecord(int record, CriteriaRecordBytes* bytes) override {
        const auto it = records.find(record);
        if (it == records.end()) {
            return false;
        }
        *bytes = it->second;
        return true;
    }
    void SetCriteriaRecord(int record, const CriteriaRecordBytes& bytes) override {
        records[record] = bytes;
    }
    std::int32_t CriterionSwitch(int record) override {
        const auto it = records.find(record);
        return it != records.end() && it->second[0] != 0 ? 1 : 0; // the switch's low byte
    }
    // Answers false and leaves the value alone for a setting without an entry. The save test
    // relies on this: a setting that nobody answers must not be written.
    bool GetStabilitySetting(int setting, double* value) override {
        const auto it = settings.find(setting);
        if (it == settings.end()) {
            return false;
        }
        *value = it->second;
        return true;
    }
    void SetStabilitySetting(int setting, double value) override { settings[setting] = value; }
};

// A record of one repeated byte, so records filled from different numbers differ in each byte and
// a partial copy cannot pass as a whole one.
CriteriaRecordBytes Filled(std::uint8_t b) {
    CriteriaRecordBytes bytes;
    bytes.fill(b);
    return bytes;
}

// Each test in an empty "Settings" section of the run's private settings, the stability
// settings as the start-up leaves them and a criteria double installed.
class StabilitySettingsTest : public TankModelTest {
protected:
    // The double goes in last, after the start-up routines have run, so the records and settings
    // filled here are what the test body finds.
    void SetUp() override {
        TankModelTest::SetUp();
        TRegistry::DeleteTree("Settings");
        SetupLoadConditions();
        InitStabilitySettings();
        SetAnalysisKind(2);
        for (int k = 1; k <= 9; ++k) {
            AnalysisSettingsOf(k) = AnalysisSettings{};
        }
        // Record k is filled with byte k, so an untouched record 7 can be told by its sevens.
        for (int k = 0; k < kStabilityCriteria; ++k) {
            criteria.records[k] = Filled(static_cast<std::uint8_t>(k));
        }
        criteria.settings[stability_setting::useRadians] = 1.0;
        criteria.settings[stability_setting::heightTolerance] = 10000.0;
        SetTankServices(&criteria);
    }
    // The double is a member of the fixture, so it is taken out of service before the fixture is
    // destroyed. Answers still queued are dropped as well, since the density test ends with one
    // left over on purpose.
    void TearDown() override {
        SetTankServices(nullptr);
        platform::ClearAnswers();
        TRegistry::DeleteTree("Settings");
        SetAnalysisKind(2);
        StageModule().timeStepSwitch = 1;
        SetSimulateFluids(0);
        ResetWaterSurface();
        SetupLoadConditions();
        InitStabilitySettings();
        TankModelTest::TearDown();
    }

    static TRegistry Section() { return TRegistry("Settings"); }

    TCriteriaDouble criteria;
};

// The rules of a drawn graph colour, each checked on its own.
TEST_F(StabilitySettingsTest, StartUpDefaultsAndGraphColours) {
    // Each value is first moved off its default, so the checks below fail if the start-up leaves
    // it alone.
    StabilitySettingsRecord().graphKind = 5;
    StabilitySettingsRecord().showToAmidships = 0;
    StabilityDataFile().saved = 0;
    CalibrationGraphTank() = 4;
    StageLayout(stage_table::specified).transposed = 0;
    StabilityHeelStages().SetStart(10.0);
    // The start-up is called through the document's service table, which shows that the installed
    // services reach it; the table is emptied again straight after.
    DocumentServices().tanks.Install(&LoadingDocumentServices());
    DocumentServices().tanks->InitStabilitySettings();
    DocumentServices().tanks.Install(nullptr);

    EXPECT_EQ(StabilitySettingsRecord().graphKind, 0);
    EXPECT_EQ(StabilitySettingsRecord().showToAmidships, 1);
    EXPECT_EQ(StabilityDataFile().saved, 1);
    EXPECT_EQ(CalibrationGraphTank(), 1);
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(StageLayout(t).transposed, 1) << t;
    }
    EXPECT_EQ(StabilityHeelStages().Start(), 0.0);
    EXPECT_EQ(StabilityHeelStages().StageLimit(3), 180.0);

    // Colour 0 is a fixed grey. Its 0xBFFF is 49151, no multiple of 13107, so the rules for drawn
    // colours are checked from colour 1 on.
    const GraphColour& grey = GraphColourAt(0);
    EXPECT_EQ(grey.red, 0xBFFF);
    EXPECT_EQ(grey.green, 0xBFFF);
    EXPECT_EQ(grey.blue, 0xBFFF);
    // A channel is one of six levels 0..5 times 13107, where 5 gives the full 65535. The previous
    // colour starts as black, so colour 1 is compared with levels 0, 0, 0.
    int p1 = 0, p2 = 0, p3 = 0; // red, blue, green levels of the previous colour
    for (int i = 1; i <= 50; ++i) {
        SCOPED_TRACE(i);
        const GraphColour& c = GraphColourAt(i);
        ASSERT_EQ(c.red % 13107, 0);
        ASSERT_EQ(c.green % 13107, 0);
        ASSERT_EQ(c.blue % 13107, 0);
        const int r1 = c.red / 13107, r2 = c.blue / 13107, r3 = c.green / 13107;
        // One channel is full and one is empty, which rules out greys, black and white.
        EXPECT_TRUE(r1 == 5 || r2 == 5 || r3 == 5);
        EXPECT_TRUE(r1 == 0 || r2 == 0 || r3 == 0);
        // Only the first ten colours must all differ from one another; later ones may repeat an
        // earlier colour.
        for (int j = 1; i <= 10 && j < i; ++j) {
            const GraphColour& e = GraphColourAt(j);
            EXPECT_FALSE(e.red == c.red && e.green == c.green && e.blue == c.blue) << j;
        }
        // At least one channel must move three levels or more from the previous colour. Red,
        // green, blue levels 5, 2, 0 after 5, 0, 0 would fail, while 5, 3, 0 would pass.
        EXPECT_FALSE(std::abs(r1 - p1) < 3 && std::abs(r3 - p3) < 3 && std::abs(r2 - p2) < 3);
        // Next to a full red or a full green, no other channel may be at level 1.
        EXPECT_FALSE(r1 == 5 && (r2 == 1 || r3 == 1));
        EXPECT_FALSE(r3 == 5 && (r2 == 1 || r1 == 1));
        // A full blue needs red at 4 or more, or green at 3 or more: levels 0, 2, 5 fail and 0, 3,
        // 5 pass.
        EXPECT_FALSE(r2 == 5 && r1 < 4 && r3 < 3);
        p1 = r1;
        p2 = r2;
        p3 = r3;
    }
}

TEST_F(StabilitySettingsTest, SavedValuesLoadBackUnderTheirNames) {
    // The values differ from those written before the load below, and the three trim flags are 1,
    // 0, 1, so a load that gave these kinds one common flag would fail.
    SetLoadingColumnWidth(1, 123);
    SetAnalysisKind(5);
    StabilitySettingsRecord().graphKind = 3;
    AnalysisSettingsOf(2).solveTrim = 1;
    AnalysisSettingsOf(3).solveTrim = 0;
    AnalysisSettingsOf(5).solveTrim = 1;
    StageModule().timeStepSwitch = 0;
    SetSimulateFluids(1);
    StabilitySettingsRecord().showToAmidships = 0;
    WaterSurface().wavePhase = 0.25;
    Fluid(2).density = 1030.0;
    Fluid(2).name = "Brine";
    Fluid(2).code = "B";
    GraphColourAt(3) = GraphColour{13107, 26214, 65535, 7};
    criteria.records[7] = Filled(0xA7);
    criteria.settings[stability_setting::useRadians] = 0.0;
    criteria.settings[stability_setting::heightTolerance] = 2500.0;
    SaveStabilitySettings();

    // Read straight from the registry, so a wrong name fails here even where save and load agree
    // on it. The default of -1 cannot be taken for a stored value.
    const TRegistry r = Section();
    EXPECT_EQ(r.GetShort("StabFlags.FreeTrim", -1), 1);
    EXPECT_EQ(r.GetString("DensityRec-2-Dcode", ""), "B");
    EXPECT_EQ(r.GetLong("GraphColour3red", -1), 13107);
    // Column widths count from 0 in the registry and from 1 in memory: column 1 is CGColWidths-0.
    EXPECT_EQ(r.GetLong("CGColWidths-0", -1), 123);
    CriteriaRecordBytes stored{};
    EXPECT_EQ(r.GetBinary("StabilityCriteria-7", stored.data(), 40), 1);
    EXPECT_EQ(stored, Filled(0xA7));
    EXPECT_EQ(r.GetShort("UseRadians", -1), 0);
    // The setting is a double in memory and a float in the registry. 2500 is exact in both, so the
    // comparison needs no tolerance.
    EXPECT_EQ(r.GetFloat("HTolFactor", -1.0f), 2500.0f);
    EXPECT_EQ(r.ValueExists("TTolFactor"), 0); // no owner answered it: nothing written

    // Each value set before the save is overwritten, so whatever is read back after the load came
    // from the registry.
    SetLoadingColumnWidth(1, 50);
    SetAnalysisKind(2);
    StabilitySettingsRecord().graphKind = 0;
    AnalysisSettingsOf(2).solveTrim = 0;
    AnalysisSettingsOf(3).solveTrim = 1;
    AnalysisSettingsOf(5).solveTrim = 0;
    StageModule().timeStepSwitch = 1;
    SetSimulateFluids(0);
    StabilitySettingsRecord().showToAmidships = 1;
    WaterSurface().wavePhase = 0.0;
    Fluid(2) = FluidEntry{1025.0, "Sea", "S"};
    GraphColourAt(3) = GraphColour{};
    criteria.records[7] = Filled(0);
    criteria.settings[stability_setting::useRadians] = 1.0;
    criteria.settings[stability_setting::heightTolerance] = 1.0;
    LoadStabilitySettings();

    EXPECT_EQ(GetLoadingColumnWidth(1), 123);
    EXPECT_EQ(AnalysisKind(), 5);
    EXPECT_EQ(StabilitySettingsRecord().graphKind, 3);
    EXPECT_EQ(AnalysisSettingsOf(2).solveTrim, 1);
    EXPECT_EQ(AnalysisSettingsOf(3).solveTrim, 0);
    EXPECT_EQ(AnalysisSettingsOf(5).solveTrim, 1);
    EXPECT_EQ(StageModule().timeStepSwitch, 0);
    EXPECT_EQ(SimulateFluids(), 1);
    EXPECT_EQ(StabilitySettingsRecord().showToAmidships, 0);
    EXPECT_EQ(WaterSurface().wavePhase, 0.25);
    EXPECT_EQ(Fluid(2).density, 1030.0);
    EXPECT_EQ(Fluid(2).name, "Brine");
    EXPECT_EQ(Fluid(2).code, "B");
    EXPECT_EQ(GraphColourAt(3).red, 13107);
    EXPECT_EQ(GraphColourAt(3).green, 26214);
    EXPECT_EQ(GraphColourAt(3).blue, 65535);
    EXPECT_EQ(GraphColourAt(3).flag, 7);
    EXPECT_EQ(criteria.records[7], Filled(0xA7));
    EXPECT_EQ(criteria.settings[stability_setting::useRadians], 0.0);
    EXPECT_EQ(criteria.settings[stability_setting::heightTolerance], 2500.0);
}

TEST_F(StabilitySettingsTest, LoadedCriteriaSetTheCriteriaTableRows) {
    int on = 0;
    // Every third record from 3 on is switched on. The section holds no criteria, so the load
    // leaves the records as set here and the table must show one row for each that is on. Record 0
    // is filled with zeros and adds no row.
    for (int k = 1; k < kStabilityCriteria; ++k) {
        criteria.records[k] = Filled(k % 3 == 0 ? 1 : 0);
        on += k % 3 == 0 ? 1 : 0;
    }
    LoadStabilitySettings();
    EXPECT_EQ(CriteriaTableSource().RowCount(), on);
}

TEST_F(StabilitySettingsTest, StoredAnalysisKindsOutsideTheRangeLoadAsOne) {
    // Kinds 1..8 are kept and others become 1. 65539 is 65536 + 3: it loads as 3, its low sixteen
    // bits, which lie in the range.
    const struct {
        std::int32_t stored, loaded;
    } cases[] = {{0, 1}, {9, 1}, {-1, 1}, {8, 8}, {65539, 3}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.stored);
        // Starts from kind 2, which no case expects, so a load that did nothing would fail.
        SetAnalysisKind(2);
        Section().PutLong("AnalysisKind", k.stored);
        LoadStabilitySettings();
        EXPECT_EQ(AnalysisKind(), k.loaded);
    }
}

TEST_F(StabilitySettingsTest, InvalidDensitiesAreReportedOnceAndKept) {
    const std::string message = GetIndString(kStabilityMessageList, 43);
    // Finding the text at position 0 means that the message begins with it, so a shifted message
    // list is noticed before the text is compared with the box.
    ASSERT_EQ(message.rfind("Some invalid density values", 0), 0u);
    Section().PutFloat("DensityRec-1-Density", 0.0f);
    Section().PutFloat("DensityRec-4-Density", 15000.0f);
    // Two answers stand ready for two bad densities. One left over proves that a single box
    // reported both.
    platform::QueueMessageAnswer(platform::kAnswerOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    LoadStabilitySettings();
    EXPECT_EQ(platform::PendingAnswerCount(), 1); // one box
    EXPECT_EQ(platform::LastModalText(), message);
    // The report does not mend anything: the invalid densities are loaded as stored.
    EXPECT_EQ(Fluid(1).density, 0.0);
    EXPECT_EQ(Fluid(4).density, 15000.0);

    // The answer left over is dropped first, or the count below would be 2 even with no box shown.
    platform::ClearAnswers();
    Section().PutFloat("DensityRec-1-Density", 1000.0f);
    // The upper limit is itself invalid: 15000 is reported and 14999.9 is not.
    Section().PutFloat("DensityRec-4-Density", 14999.9f);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    LoadStabilitySettings();
    EXPECT_EQ(platform::PendingAnswerCount(), 1); // no box
    // The density passed through a float, so it equals 14999.9f widened to double and not the
    // double 14999.9.
    EXPECT_EQ(Fluid(4).density, static_cast<double>(14999.9f));
}

// Values of another size leave their fields: a criteria record of 39 or 41 bytes, a float of
// 8; widths outside 0..999.
TEST_F(StabilitySettingsTest, MisfitValuesLeaveTheirFields) {
    // One byte short and one byte long: only a value of exactly 40 bytes replaces a record.
    for (int size : {39, 41}) {
        SCOPED_TRACE(size);
        const std::string bytes(static_cast<std::size_t>(size), '\x55');
        Section().PutBinary("StabilityCriteria-7", bytes.data(), size);
        LoadStabilitySettings();
        EXPECT_EQ(criteria.records[7], Filled(7));
    }
    const double eight = 0.5;
    Section().PutBinary("WavePhase", &eight, 8);
    // 0.125 is neither the stored 0.5 nor the start value, so a read of the 8-byte value would
    // show.
    WaterSurface().wavePhase = 0.125;
    LoadStabilitySettings();
    EXPECT_EQ(WaterSurface().wavePhase, 0.125);

    const std::int16_t before = GetLoadingColumnWidth(3);
    for (std::int32_t w : {1200, -5}) {
        SCOPED_TRACE(w);
        Section().PutLong("CGColWidths-2", w);
        LoadStabilitySettings();
        EXPECT_EQ(GetLoadingColumnWidth(3), before);
    }
    // A width within the range loads under the same name, which shows that the two before were
    // refused for their values.
    Section().PutLong("CGColWidths-2", 80);
    LoadStabilitySettings();
    EXPECT_EQ(GetLoadingColumnWidth(3), 80);
}

TEST_F(StabilitySettingsTest, VisibilityDefaultsCaptureApplyAndRegistry) {
    // With nothing stored, Load must fall back on the defaults of the window's view kind, here
    // kind 1.
    TRegistry::DeleteTree("Settings\\Visibility");
    VisibilitySettings one("Kind1Window", 1);
    one.Load();
    const StabilitySwitchSet kindOne = {1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(one.Flags(), kindOne);
    EXPECT_EQ(GenAnalysisVisibility().Name(), "GenAnalysis");
    EXPECT_EQ(GenAnalysisVisibility().ViewKind(), 0);

    const StabilitySwitchSet set = {1, 1, 0, 1, 0, 1, 0, 1, 1, 0, 1, 0};
    SetDisplaySwitches(set);
    // Three switches are looked up where they live, so the set is known to reach the drawing state
    // and not merely to read back.
    EXPECT_EQ(TankModel().showIntactTanks, 1);
    EXPECT_EQ(TankModel().showTankSections, 1);
    EXPECT_EQ(StabilityDrawing().dfPoints, 1);
    VisibilitySettings& gen = GenAnalysisVisibility();
    gen.Capture();
    // All switches are cleared between Capture and Apply, so the set can only come back from the
    // captured copy. The same is done with SetFlags before Load further down.
    SetDisplaySwitches(StabilitySwitchSet{});
    gen.Apply();
    EXPECT_EQ(CurrentDisplaySwitches(), set);

    gen.Save();
    const TRegistry r("Settings\\Visibility\\GenAnalysis");
    // Switch names count from 1 and the set from 0.
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(r.GetShort(DisplaySwitchName(i), -1), set[i - 1]) << DisplaySwitchName(i);
    }
    EXPECT_STREQ(DisplaySwitchName(8), "DWL");
    gen.SetFlags(StabilitySwitchSet{});
    gen.Load();
    EXPECT_EQ(gen.Flags(), set);
    TRegistry::DeleteTree("Settings\\Visibility");
    // The settings object is shared by the run, so it is put back to a fresh one after its
    // registry tree is gone.
    gen = VisibilitySettings("GenAnalysis", 0);
}

TEST(StabilityHelpers, LargerOfAndTheCurveHolder) {
    // The comparison is by value and not by size: 3 wins over -7 in either order.
    EXPECT_EQ(LargerOf(3, -7), 3);
    EXPECT_EQ(LargerOf(-7, 3), 3);
    EXPECT_EQ(LargerOf(4, 4), 4);
    TCurveHolder holder;
    // A count other than 0 shows that InitCurveHolder resets it and does not rely on a new holder
    // being empty.
    holder.count = 9;
    InitCurveHolder(&holder);
    EXPECT_EQ(holder.count, 0);
    EXPECT_EQ(holder.curves.Count(), 0);
    EXPECT_EQ(holder.curves.GrowBy(), 15);
    EXPECT_EQ(holder.curves.Error(), 0);
}

} // namespace
