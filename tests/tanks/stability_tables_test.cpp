/*
 * Checks the functions that turn stability results into table texts, values, titles and units, and
 * the calls that redraw the grids showing them. The first fixture fixes the units, the frame of
 * reference and the shown columns, so that expected texts can be worked out by hand. A sample
 * stage with known numbers is then read back through both catalogues, row by row. A second fixture
 * adds real browser windows whose sources count the cell texts asked for, which tells which grids
 * a refresh reached. Units, settings, heel direction and column flags are shared by the whole
 * program, so whatever a test changes has to be put back in the teardown.
 */
#include "tanks/stability_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "foundation/value_text.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/browser_functions.h"
#include "results/browser_types.h"
#include "sections/stage_hydrostatics.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_settings.h"
#include "tests/tanks/counting_source.h"
#include "tests/tanks/stability_units_scope.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// Metres and tonnes, amidships at x 10 (perpendiculars 0 and 20), the DWL at z 4, the
// stability settings as the start-up leaves them.
class StabilityTablesTest : public TankModelTest {
protected:
    void SetUp() override {
        TankModelTest::SetUp();
        // Built after the base setup, so the units it stores for later are those in force at that
        // point, and its own frame and settings are the last ones applied.
        units = std::make_unique<TStabilityUnitsScope>();
        for (int t = 1; t <= 4; ++t) {
            StageLayout(t).shownFlags.fill(0);
        }
    }
    void TearDown() override {
        // The large-angle test switches this to port. Resetting it here also covers a test that
        // stops early on a failed assertion.
        StabilityHeelStages().SetDirection(heel_direction::starboard);
        for (int t = 1; t <= 4; ++t) {
            StageLayout(t).shownFlags.fill(0);
        }
        // Ends the scope explicitly, in the reverse order of SetUp. Left to the member's
        // destructor, the units would come back only after the base teardown had run.
        units.reset();
        TankModelTest::TearDown();
    }

    // A pointer rather than a plain member, because the scope acts in its constructor and
    // destructor and must do so inside SetUp and TearDown.
    std::unique_ptr<TStabilityUnitsScope> units;
};

TEST_F(StabilityTablesTest, HeelTrimAndMassTexts) {
    // The sign only picks the side and the number is printed as a magnitude; portPositive swaps
    // the sides. At 0.01 degrees no side is named yet, at 0.02 it is, and 0.004 rounds to a bare
    // 0.
    const struct {
        double degrees;
        bool portPositive;
        const char* text;
    } heels[] = {
        {12.5, false, "12.5 deg. Starb."}, {0.004, false, "0 deg."},
        {0.01, false, "0.01 deg."},        {-0.02, false, "0.02 deg. Port."},
        {-0.02, true, "0.02 deg. Starb."}, {0.02, true, "0.02 deg. Port."},
    };
    for (const auto& h : heels) {
        EXPECT_EQ(HeelText(h.degrees, h.portPositive), h.text) << h.degrees;
    }
    EXPECT_EQ(TrimText(-0.25, 3), "0.250 Aft");
    EXPECT_EQ(TrimText(0.0, 3), "0.000");
    EXPECT_EQ(TrimText(0.5, 2), "0.50 Fwd");
    SetLengthUnit(kLengthFeet);
    // The argument stays in metres whatever unit is shown: 0.3048 m is 1 foot.
    EXPECT_EQ(TrimText(0.3048, 3), "1.000 Fwd");
    // Takes kilograms: 600000 / 1000 gives 600 tonnes. The switch to feet above leaves it alone.
    EXPECT_EQ(StageMassText(600000.0), "600");
    SetMassUnit(kMassKilograms);
    EXPECT_EQ(StageMassText(600000.0), "600000");
}

TEST_F(StabilityTablesTest, LongitudinalPositionsFromAmidshipsOrTheZeroPoint) {
    // An assertion that stops the test, since the next expectations all measure from x = 10.
    ASSERT_EQ(StabilitySettingsRecord().showToAmidships, 1);
    // 10.0004 - 10 = 0.0004 prints as zero and so gets no side, while 0.002 still shows one.
    EXPECT_EQ(LongitudinalPositionText(10.0004), "0.000");
    EXPECT_EQ(LongitudinalPositionText(10.002), "0.002 Fwd");
    EXPECT_EQ(LongitudinalPositionText(7.5), "2.500 Aft");
    EXPECT_NEAR(LongitudinalPositionValue(12.0), 2.0, 1e-12);
    // Measured from the zero point, the position carries a plain sign instead of Fwd or Aft.
    StabilitySettingsRecord().showToAmidships = 0;
    const double x0 = GetZeroPoint().x;
    EXPECT_EQ(LongitudinalPositionText(x0 - 2.5), "-2.500");
    EXPECT_EQ(LongitudinalPositionText(x0 + 2.5), "2.500");
    SetLengthUnit(kLengthFeet);
    EXPECT_NEAR(LongitudinalPositionValue(x0 + 0.3048), 1.0, 1e-12);
}

TEST_F(StabilityTablesTest, ImmersionAndTrimmingMomentUnits) {
    // Input is kilograms per metre of immersion: 100000 kg is 100 t, and a hundredth of that per
    // centimetre is 1.
    EXPECT_NEAR(TPcValue(100000.0), 1.0, 1e-12); // 100 t per metre
    EXPECT_NEAR(MTcValue(2.0e6), 20.0, 1e-9);    // 2000 t m per metre
    EXPECT_EQ(TPcUnitText(), "tonne/cm");
    EXPECT_EQ(MTcUnitText(), "tonne.m");
    EXPECT_EQ(HydroQuantityTitle(26), "TPc");
    EXPECT_EQ(HydroQuantityTitle(27), "MTc");

    // The mass unit alone keeps the per-centimetre form; the length unit is what turns TPc into
    // TPi.
    SetMassUnit(kMassLongTons);
    EXPECT_EQ(HydroQuantityTitle(26), "TPc");
    EXPECT_EQ(HydroQuantityUnits(26), "Long Ton/cm");
    SetLengthUnit(kLengthFeet);
    EXPECT_EQ(HydroQuantityTitle(26), "TPi");
    EXPECT_EQ(HydroQuantityTitle(27), "MTi");
    EXPECT_EQ(HydroQuantityUnits(26), "Long Ton/in");
    EXPECT_EQ(HydroQuantityUnits(27), "Long Ton.ft");
    // 1016.0469088 kg make a long ton and 0.0254 m an inch: about 98.42 long tons per metre, or
    // 2.5 per inch.
    EXPECT_NEAR(TPcValue(100000.0), 100000.0 / 1016.0469088 * 0.0254, 1e-9);
    // kg m per metre: long-ton feet per inch.
    EXPECT_NEAR(MTcValue(1.0e6), 1.0e6 / 1016.0469088 / 0.3048 * 0.0254, 1e-9);
}

TEST_F(StabilityTablesTest, ColumnMapsHoldTheShownKinds) {
    for (int t = 1; t <= 4; ++t) {
        SCOPED_TRACE(t);
        // Kinds 1 and 2 are in the map even with every flag cleared.
        EXPECT_EQ(BuildColumnMap(t), 2);
        EXPECT_EQ(ColumnKindAt(t, 1), 1);
        EXPECT_EQ(ColumnKindAt(t, 2), 2);
        EXPECT_EQ(ColumnKindAt(t, 3), 0);
        // Fills the whole flag array, yet the map ends at the table's own last kind: 16 for the
        // large-angle table, 27 for the others.
        StageLayout(t).shownFlags.fill(1);
        const int n = BuildColumnMap(t);
        EXPECT_EQ(n, t == stage_table::largeAngle ? 16 : 27);
        EXPECT_EQ(ColumnKindAt(t, n), t == stage_table::largeAngle ? 16 : 27);
        EXPECT_EQ(ColumnKindAt(t, n + 1), 0);
        StageLayout(t).shownFlags.fill(0);
        // Flags are indexed by kind, not by position: with 5 and 9 set the columns are 1, 2, 5, 9,
        // and position 5 is past the end and gives 0.
        StageLayout(t).shownFlags[5] = 1;
        StageLayout(t).shownFlags[9] = 1;
        EXPECT_EQ(BuildColumnMap(t), 4);
        EXPECT_EQ(ColumnKindAt(t, 3), 5);
        EXPECT_EQ(ColumnKindAt(t, 4), 9);
        EXPECT_EQ(ColumnKindAt(t, 5), 0);
    }
}

// A stage record with a distinct value in every field the catalogues read.
THydroStage SampleStage() {
    using namespace stage_result;
    // Starts from zeros, so a row that reads a slot not set below shows up as a wrong text.
    THydroStage s{};
    s.T[0] = 12.5; // heel
    s.T[displacement] = 600000.0;
    s.T[waterlineLength] = 98.7654;
    s.T[draftAP] = 2.2;
    s.T[draftMidships] = 2.5;
    s.T[draftFP] = 2.8;
    s.T[draftCF] = 2.45;
    s.T[largestDepth] = 3.1;
    s.T[largestBeam] = 12.3456;
    s.T[wettedSurface] = 1234.5;
    s.T[waterplaneArea] = 987.25;
    s.T[prismatic] = 0.7123;
    s.T[block] = 0.6512;
    s.T[lcb] = 10.25;     // 0.25 forward of amidships
    s.T[26] = 5.5;        // the buoyancy centre's z
    s.T[rightingLever] = 0.875;
    s.T[heeledFlotation] = 9.5; // LCF 0.5 aft
    s.T[tcf] = 0.5;
    s.T[kg] = 5.0;
    s.T[kb] = 1.4;
    s.T[gmt] = 1.25;
    s.T[gml] = 120.5;
    s.T[bmt] = 4.85;
    s.T[bml] = 124.1;
    s.T[kmt] = 6.25;
    s.T[kml] = 125.5;
    s.T[immersionRepeated] = 100000.0;
    s.T[trimMoment] = 2.0e6;
    s.T[midshipCoefficient] = 0.9812;
    s.T[waterplaneCoefficient] = 0.8123;
    s.T[51] = 1.0; // a down-flooding point immersed
    s.T[53] = 0.2; // the transverse reference
    return s;
}

TEST_F(StabilityTablesTest, HydroCatalogueRowsReadTheStage) {
    const THydroStage s = SampleStage();
    // Indexed by row number from 1, hence the empty first entry. Some rows are derived: row 7 is
    // the trim, 2.8 - 2.2 = 0.600 Fwd, and row 17 is 9.5 against amidships at 10, so 0.500 Aft.
    const char* texts[28] = {"",          "2.500",     "600",      "12.5 deg. Starb.",
                             "2.800",     "2.200",     "2.450",    "0.600 Fwd",
                             "98.765",    "12.346",    "1234.500", "987.250",
                             "0.712",     "0.651",     "0.981",    "0.812",
                             "0.250 Fwd", "0.500 Aft", "1.400",    "5.000",
                             "4.850",     "124.100",   "1.250",    "120.500",
                             "6.250",     "125.500",   "1.000",    "20.000"};
    for (int k = 1; k <= kHydroQuantities; ++k) {
        EXPECT_EQ(HydroQuantityText(s, k), texts[k]) << HydroQuantityTitle(k);
    }
    // Row numbers just outside 1 to 27 give an empty text.
    EXPECT_EQ(HydroQuantityText(s, 0), "");
    EXPECT_EQ(HydroQuantityText(s, 28), "");
    EXPECT_EQ(HydroQuantityTitle(16), "LCB to Amidsh.");
    StabilitySettingsRecord().showToAmidships = 0;
    EXPECT_EQ(HydroQuantityTitle(17), "LCF to zero pt.");
    EXPECT_EQ(HydroQuantityUnits(2), "tonne");
    EXPECT_EQ(HydroQuantityUnits(3), "degrees");
    EXPECT_EQ(HydroQuantityUnits(10), AreaUnitName(kLengthMetres));
    EXPECT_EQ(HydroQuantityUnits(13), "Coeff.");
    EXPECT_EQ(HydroQuantityUnits(25), "m");
}

TEST_F(StabilityTablesTest, LargeAngleCatalogueRowsReadTheStage) {
    THydroStage s = SampleStage();
    // Row 13 shows the buoyancy centre's z of 5.5 as 1.500, which is its height above the DWL at
    // 4. Row 16 is the tcf less the transverse reference, 0.5 - 0.2 = 0.300.
    const char* texts[18] = {"",         "12.5 deg. Starb.", "600",   "2.800", "2.200", "98.765",
                             "3.100",    "12.346",           "1234.500", "987.250", "0.712",
                             "0.651",    "0.250 Fwd",        "1.500", "0.875", "0.500 Aft",
                             "0.300",    "Yes"};
    for (int k = 1; k <= kStabilityQuantities; ++k) {
        EXPECT_EQ(StabilityQuantityText(s, k), texts[k]) << StabilityQuantityTitle(k);
    }
    // The stage still holds 12.5; the side in this row follows the shared heel direction.
    StabilityHeelStages().SetDirection(heel_direction::port);
    EXPECT_EQ(StabilityQuantityText(s, 1), "12.5 deg. Port.");
    s.T[51] = 0.0;
    EXPECT_EQ(StabilityQuantityText(s, 17), "No");
    // At 90 degrees of heel, to either side, the two draft rows read zero; at 89.99 they still
    // show the stored drafts.
    s.T[0] = -90.0;
    EXPECT_EQ(StabilityQuantityText(s, 3), RealToText(0.0));
    EXPECT_EQ(StabilityQuantityText(s, 4), RealToText(0.0));
    EXPECT_EQ(RealToText(0.0), "0.000");
    s.T[0] = 89.99;
    EXPECT_EQ(StabilityQuantityText(s, 3), "2.800");
    EXPECT_EQ(StabilityQuantityTitle(12), "LCB to Amidsh.");
    EXPECT_EQ(StabilityQuantityTitle(16), "TCF to zero pt.");
    EXPECT_EQ(StabilityQuantityUnits(17), "");
    EXPECT_EQ(StabilityQuantityUnits(11), "Coeff.");
}

// Three stacked grids in one parent window, each with its own counting source. The third belongs
// to load condition 1; the first two stay unattached until a test puts them into slots.
class StabilityGridsTest : public StabilityTablesTest {
protected:
    void SetUp() override {
        StabilityTablesTest::SetUp();
        platform::WindowCreation creation;
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 600, 400};
        parent = platform::CreateWindowOfClass(creation);
        for (int g = 0; g < 3; ++g) {
            grids[g] = NewBrowserWnd(parent, static_cast<std::int16_t>(g + 1),
                                     {0, 100 * g, 600, 100 * g + 100}, 0, &sources[g], 0);
            BrowserAddColumn("A", "", 0, 80, 0, grids[g], 0);
        }
        SetupLoadConditions();
        // Comes after SetupLoadConditions, which prepares the condition that takes the grid.
        LoadConditionAt(1).SetGrid(grids[2]);
        platform::ProcessWindowEvents();
    }
    void TearDown() override {
        // The shared pointers are cleared before the windows go, so nothing outside the fixture
        // keeps a deleted grid. The grids are then deleted ahead of their parent.
        LoadConditionAt(1).SetGrid(nullptr);
        StabilityGridSlot(stability_window::equilibrium) = nullptr;
        FurtherStabilityGridSlot() = nullptr;
        for (TBrowserWnd*& g : grids) {
            DeleteBrowserWnd(&g);
        }
        platform::DestroyWindow(parent);
        SetupLoadConditions();
        StabilityTablesTest::TearDown();
    }
    // The counts of cell texts drawn since the last call.
    std::array<int, 3> Drawn() {
        // Pending paints run here, so the counters are read only once the redraws asked for have
        // taken place. Zeroing them makes each call report just the refreshes since the previous
        // one.
        platform::ProcessWindowEvents();
        std::array<int, 3> counts{};
        for (int g = 0; g < 3; ++g) {
            counts[g] = sources[g].texts;
            sources[g].texts = 0;
        }
        return counts;
    }

    platform::Window* parent = nullptr;
    // The grids hold the addresses of these sources, so the sources must outlive them; TearDown
    // deletes the grids while the members still exist.
    TCountingSource sources[3];
    TBrowserWnd* grids[3] = {};
};

TEST_F(StabilityGridsTest, RefreshRedrawsTheFilledSlotsAndTheLoadingGrid) {
    EXPECT_FALSE(IsStabilityGridKind(stability_window::loading));
    EXPECT_FALSE(IsStabilityGridKind(3));
    EXPECT_TRUE(IsStabilityGridKind(stability_window::damageCases));
    // Throws away the counts left from creating the windows.
    Drawn();
    RefreshAllStabilityTables(); // no slot filled: only the loading grid
    std::array<int, 3> d = Drawn();
    EXPECT_EQ(d[0], 0);
    EXPECT_EQ(d[1], 0);
    EXPECT_GT(d[2], 0);

    StabilityGridSlot(stability_window::equilibrium) = grids[0];
    FurtherStabilityGridSlot() = grids[1];
    RefreshAllStabilityTables();
    d = Drawn();
    EXPECT_GT(d[0], 0);
    EXPECT_GT(d[1], 0);
    EXPECT_GT(d[2], 0);

    // The loading view is reached through the load condition's grid, not through a slot, so the
    // filled equilibrium slot stays undrawn.
    RefreshStabilityTable(stability_window::loading);
    d = Drawn();
    EXPECT_EQ(d[0], 0);
    EXPECT_GT(d[2], 0);
    RefreshStabilityTable(stability_window::equilibrium);
    d = Drawn();
    EXPECT_GT(d[0], 0);
    EXPECT_EQ(d[2], 0);
    // Both calls must be harmless and draw nothing.
    RefreshStabilityTable(stability_window::kn); // an empty slot
    RefreshStabilityTable(77);                   // no such view
    d = Drawn();
    EXPECT_EQ(d[0] + d[1] + d[2], 0);
}

TEST_F(StabilityTablesTest, SnapshotPutsTheTwelveSwitchesBack) {
    const StabilitySwitchSet on = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    SetDisplaySwitches(on);
    SaveDisplaySwitches();
    SetDisplaySwitches(StabilitySwitchSet{});
    // Shows that the cleared set really took effect, so the restore below has something to undo.
    EXPECT_EQ(StabilityDrawing().marginLine, 0);
    RestoreDisplaySwitches();
    EXPECT_EQ(CurrentDisplaySwitches(), on);
    // This switch is kept in the tank model rather than with the drawing switches, and the
    // snapshot has to cover it too.
    EXPECT_EQ(TankModel().showDamagedCompartments, 1);
    // The fixture's teardown does not set these shared switches itself, so the test turns them
    // off.
    SetDisplaySwitches(StabilitySwitchSet{});
}

} // namespace
