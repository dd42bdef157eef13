// The Density and Fluid Analysis dialogs run through the answer queue: cells typed into as a
// person does, Default Densities, OK, Cancel and the results gate, with two tanks loaded in all
// four loading conditions.
#include "stability/fluid_dialogs.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <string>

#include "foundation/display_units.h"
#include "foundation/number_text.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/stability_modules.h"
#include "tanks/load_conditions.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_table.h"
#include "tests/designdialogs/design_dialog_fixture.h" // DialogGrid
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

// kDensity, kFluidAnalysis and kCheckChange are dialogs, passed to QueueDialogAnswer; the other
// ids are controls inside them that the tests click or read.
constexpr int kDensity = 5109;
constexpr int kFluidAnalysis = 5120;
constexpr int kCheckChange = 5114;
constexpr int kDefaultDensities = 5113;
constexpr int kCorrectedVcg = 5123;
constexpr int kSimulate = 5124;
// Not zero, so an item that was emptied can be told from one left alone.
constexpr double kLoad = 5000.0; // kg in every tank item

// Rows of the grid and the slots they show.
constexpr int kSeaWaterRow = 1, kBallastRow = 2, kFreshWaterRow = 3, kDieselRow = 4;
// Rows and slots are numbered differently: row 1 shows slot 2 and row 3 shows slot 1, while diesel
// happens to be 4 in both. Cells are typed and read by row, but Fluid() takes a slot, so mixing
// the two sets of constants would check the wrong fluid.
constexpr int kSeaWater = 2, kFreshWater = 1, kDiesel = 4;

// Exact unit sizes: the international foot, the long ton, the 42-gallon barrel.
constexpr double kFoot = 0.3048;
// 2240 pounds of 0.45359237 kg. The barrel below is 42 gallons of 3.785411784 litres, in cubic
// metres.
constexpr double kLongTon = 1016.0469088;
constexpr double kBarrel = 0.158987294928;

// Copies every slot by value, so edits made in a dialog afterwards cannot change the snapshot.
std::array<FluidEntry, kFluidSlots> FluidSnapshot() {
    std::array<FluidEntry, kFluidSlots> slots;
    for (int s = 0; s < kFluidSlots; ++s) {
        slots[static_cast<std::size_t>(s)] = Fluid(s);
    }
    return slots;
}

// Compares densities with exact equality: a table put back must hold the very values it had, not
// values that went through the shown text and were rounded.
void ExpectSameFluids(const std::array<FluidEntry, kFluidSlots>& expected) {
    for (int s = 0; s < kFluidSlots; ++s) {
        SCOPED_TRACE("slot " + std::to_string(s));
        const FluidEntry& e = expected[static_cast<std::size_t>(s)];
        EXPECT_EQ(Fluid(s).density, e.density);
        EXPECT_EQ(Fluid(s).name, e.name);
        EXPECT_EQ(Fluid(s).code, e.code);
    }
}

TBrowserWnd& Grid(platform::Window* dialog) {
    return DialogGrid(dialog, 5112);
}

std::string Shown(platform::Window* dialog, int row, int column) {
    return platform::GridShownText(Grid(dialog).Grid(), row, column);
}

// A shown number read back, whatever the decimal separator.
double ShownNumber(platform::Window* dialog, int row, int column) {
    return TextToReal(Shown(dialog, row, column));
}

// A double-click on the cell, its text selected and typed over, the edit stored as when the
// focus moves on (Return would also press the dialog's default button).
void Type(platform::Window* dialog, int row, int column, const std::string& text) {
    // A message that the entry raises appears before this function returns, so its answer has to
    // be queued before the call. The ASSERT checks leave this function but not the caller, whose
    // later expectations still run after a failed entry.
    platform::GridWindow& grid = Grid(dialog).Grid();
    const platform::ProbeRect cell = platform::GridCellRect(grid, row, column);
    ASSERT_LT(cell.left, cell.right) << "cell " << row << ", " << column << " out of view";
    platform::SendGridMouse(grid, platform::ProbeMouse::kDoubleClick, platform::ProbeButton::kLeft,
                            (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
    ASSERT_TRUE(grid.IsEditing());
    platform::SendGridKey(grid, 'A', platform::kGridCtrl);
    platform::SendGridText(grid, text);
    ASSERT_TRUE(grid.TransferPendingEdit());
    // Lets the events that follow the stored edit run before the caller reads the table or the
    // other cells of the row.
    platform::ProcessWindowEvents();
}

// Gives each test a fresh model with two tanks and an item of kLoad for each tank in every load
// condition. Tests then tell what a dialog emptied by looking for zeros.
class FluidDialogs : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ResetSectionModules();
        ResetStabilityModules();
        ResetTankModel();
        SetupLoadConditions();
        for (int n = 1; n <= kLoadConditionCount; ++n) {
            LoadConditionAt(n).Activate();
        }
        InsertNewTank(0);
        InsertNewTank(1);
        // Has to follow both insertions: the loop below looks up an item by tank id in each
        // condition and fails the setup if one is not there.
        SyncAllTankLoadItems();
        for (int n = 1; n <= kLoadConditionCount; ++n) {
            for (int i = 1; i <= TankCount(); ++i) {
                LoadCondition& c = LoadConditionAt(n);
                int r = 0;
                ASSERT_TRUE(c.FindTankItem(TankId(i), &r));
                // A copy, so the new weight reaches the condition only through SetItem.
                LoadItem item = c.Row(r);
                item.weight = kLoad;
                c.SetItem(r, item);
            }
        }
    }
    // Undoes the setup in reverse, tanks before the modules and the base fixture last.
    void TearDown() override {
        SetupLoadConditions();
        ResetTankModel();
        ResetStabilityModules();
        ResetSectionModules();
        DialogFixture::TearDown();
    }
    // The tank's item weight in condition n.
    static double Load(int n, int i) {
        int r = 0;
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. A failed lookup is reported and the read below still happens.
        EXPECT_TRUE(LoadConditionAt(n).FindTankItem(TankId(i), &r));
        return LoadConditionAt(n).Row(r).weight;
    }
    // The current kind's analysis under way, so that OK asks the results gate.
    static void AnalysisUnderWay() {
        // Tests that do not call this queue no kCheckChange answer, so OK has to go through in
        // them without that dialog.
        SetAnalysisKind(2);
        AnalysisSettingsOf(2).status = 1;
    }
    // The answer is queued first because the dialog is modal: act works on the open window, then
    // button closes it. The result is 1 when OK is accepted and 0 after Cancel or a declined gate.
    static int RunDensity(const std::function<void(platform::Window*)>& act, int button) {
        QueueDialogAnswer(kDensity, act, button);
        return RunDensityDialog();
    }
};

// Density ----------------------------------------------------------------------------------------

TEST_F(FluidDialogs, MetresAndKilogramsShowEveryFormOfTheDensity) {
    RunDensity(
        [](platform::Window* w) {
            EXPECT_EQ(w->Text(), "Density");
            const TBrowserData& data = Grid(w).Data();
            ASSERT_EQ(data.DisplayedRows(), kDensityRows);
            const char* titles[][2] = {{"Fluid", ""},           {"Code", ""},
                                       {"Specific", "Gravity"}, {"Density", "kg/m^3"},
                                       {"Density", "bbls/kg"},  {"API Gravity", ""}};
            // Grid columns count from 1 and the titles array from 0.
            for (int c = 1; c <= kDensityColumns; ++c) {
                SCOPED_TRACE(c);
                EXPECT_EQ(data.Column(c)->title, titles[c - 1][0]);
                EXPECT_EQ(data.Column(c)->units, titles[c - 1][1]);
            }
            EXPECT_EQ(Shown(w, kSeaWaterRow, 1), "Sea Water");
            EXPECT_EQ(Shown(w, kSeaWaterRow, 2), "S");
            EXPECT_NEAR(ShownNumber(w, kSeaWaterRow, 3), 1.0252, 1e-9);
            EXPECT_NEAR(ShownNumber(w, kSeaWaterRow, 4), 1025.2, 1e-9);
            // About 0.006135 barrels per kilogram, so the tolerance has to allow for the few
            // decimals a cell shows.
            EXPECT_NEAR(ShownNumber(w, kSeaWaterRow, 5), 1.0 / (1025.2 * kBarrel), 1e-4);
            // The three waters have no API gravity, so their cells stay empty rather than showing
            // a computed figure.
            for (const int row : {kSeaWaterRow, kBallastRow, kFreshWaterRow}) {
                EXPECT_EQ(Shown(w, row, 6), "") << "row " << row;
            }
            // Diesel, 820.3 kg/m^3: 141.5 / 0.8203 - 131.5 = 41.00 degrees API
            EXPECT_NEAR(ShownNumber(w, kDieselRow, 6), 141.5 / 0.8203 - 131.5, 0.005);
        },
        platform::kIdCancel);
}

TEST_F(FluidDialogs, SpecificGravityMustStayBelowFifteen) {
    RunDensity(
        [](platform::Window* w) {
            const int beeps = platform::BeepCount();
            platform::QueueMessageAnswer(platform::kAnswerOk);
            Type(w, kDieselRow, 3, "15");
            // The message takes the queued answer; one still pending means that no message
            // appeared.
            EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
            EXPECT_NE(platform::LastModalText().find("invalid specific gravity value"),
                      std::string::npos);
            EXPECT_EQ(platform::BeepCount(), beeps) << "the message, not a beep";
            EXPECT_EQ(Fluid(kDiesel).density, 820.3);

            // The limit is exclusive: 15 was refused above and 14.99 is stored as 14990 kg/m^3.
            // The other forms follow from it, even an API gravity of about -122, which is shown
            // and not refused.
            Type(w, kDieselRow, 3, "14.99");
            EXPECT_DOUBLE_EQ(Fluid(kDiesel).density, 14990.0);
            EXPECT_NEAR(ShownNumber(w, kDieselRow, 4), 14990.0, 1e-9);
            EXPECT_NEAR(ShownNumber(w, kDieselRow, 5), 1.0 / (14990.0 * kBarrel), 1e-4);
            EXPECT_NEAR(ShownNumber(w, kDieselRow, 6), 141.5 / 14.99 - 131.5, 0.005);

            platform::QueueMessageAnswer(platform::kAnswerOk);
            Type(w, kDieselRow, 3, "0");
            // Zero is refused as well, and what stays is the last accepted density, not the 820.3
            // the dialog opened with.
            EXPECT_DOUBLE_EQ(Fluid(kDiesel).density, 14990.0);
        },
        platform::kIdOk);
}

TEST_F(FluidDialogs, ApiGravityGivesTheDensityExceptForWater) {
    RunDensity(
        [](platform::Window* w) {
            Type(w, kDieselRow, 6, "10");
            // Exact equality works because 10 API makes the quotient 141.5 / 141.5, which is
            // exactly 1.
            EXPECT_EQ(Fluid(kDiesel).density, 1000.0); // 141.5 / (10 + 131.5) x 1000
            EXPECT_NEAR(ShownNumber(w, kDieselRow, 3), 1.0, 1e-9);
            for (const int row : {kSeaWaterRow, kBallastRow, kFreshWaterRow}) {
                SCOPED_TRACE(row);
                // Ballast has no slot constant here, so the slot is looked up from the row.
                const int slot = FluidRowSlot(row);
                const double before = Fluid(slot).density;
                platform::QueueMessageAnswer(platform::kAnswerOk);
                Type(w, row, 6, "10");
                EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
                EXPECT_EQ(platform::LastModalText(), Fluid(slot).name + " has no API gravity.");
                EXPECT_EQ(Fluid(slot).density, before);
                EXPECT_EQ(Shown(w, row, 6), "");
            }
        },
        platform::kIdOk);
}

// A density typed is read whole: a number or expression, the density in the current units
// or with a density unit word. Anything else, text after the number included, is refused with
// a message naming the column and what is wrong; the density stays.
TEST_F(FluidDialogs, TypedDensityIsReadWhole) {
    // The wording depends on how the text starts. Text that begins with a number is quoted
    // ('1.2.3', '10x'), text without a leading number is not ("abc", "-"), blanks count as empty,
    // and a number followed by an unknown word names that word as the unit.
    const struct {
        const char* text;
        int column;
        double density;      // 0: refused, kept
        const char* message; // the refusal's
    } cases[] = {
        {"1 0 2 5 . 2", 4, 1025.2, ""},
        {"1025.2 kg/m^3", 4, 1025.2, ""},
        {"1.0252 t/m^3", 4, 1025.2, ""},
        {"2050.4/2", 4, 1025.2, ""},
        {"1020,5", 4, 0.0, "Density is not a number: '1020,5'."}, // the user writes a point
        {"abc", 4, 0.0, "Density is not a number."},
        {"   ", 4, 0.0, "Density is empty."},
        {"kg 1025", 4, 0.0, "Density is not a number."},
        {"1025 parsecs", 4, 0.0, "Density: 'parsecs' is not a unit of density."},
        {"0.9", 3, 900.0, ""},
        {"0.9 sg", 3, 0.0, "Specific Gravity is not a number: '0.9 sg'."},
        {"1.2.3", 3, 0.0, "Specific Gravity is not a number: '1.2.3'."},
        {"x", 3, 0.0, "Specific Gravity is not a number."},
        {"1", 5, 1.0 / kBarrel, ""}, // one barrel per kilogram
        {"many", 5, 0.0, "Barrels per mass is not a number."},
        {"10x", 6, 0.0, "API Gravity is not a number: '10x'."},
        {"-", 6, 0.0, "API Gravity is not a number."},
    };
    RunDensity(
        [&](platform::Window* w) {
            for (const auto& c : cases) {
                SCOPED_TRACE(c.text);
                // Each case starts from the same density; otherwise a refusal after "0.9" would be
                // compared with 820.3 while the table held 900.
                Fluid(kDiesel).density = 820.3;
                const int beeps = platform::BeepCount();
                if (c.density == 0.0) {
                    // Queued for refusals alone: an accepted entry would leave the answer pending,
                    // and a later message would take it.
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
                Type(w, kDieselRow, c.column, c.text);
                if (c.density == 0.0) {
                    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
                    EXPECT_EQ(platform::LastModalText(), c.message);
                    EXPECT_EQ(platform::BeepCount(), beeps) << "the message, not a beep";
                    EXPECT_EQ(Fluid(kDiesel).density, 820.3);
                } else {
                    // The tolerance is relative because the expected densities run from about 6.29
                    // (one barrel per kilogram) to 1025.2.
                    EXPECT_NEAR(Fluid(kDiesel).density, c.density, 1e-5 * c.density);
                }
            }
        },
        platform::kIdOk);
}

TEST_F(FluidDialogs, CodesAreUniqueAndNamesShort) {
    RunDensity(
        [](platform::Window* w) {
            ASSERT_EQ(Fluid(kFreshWater).code, "W");
            platform::QueueMessageAnswer(platform::kAnswerOk);
            // Codes are compared in capitals, so a small w clashes with the W of Fresh Water.
            Type(w, kDieselRow, 2, "w");
            EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
            EXPECT_EQ(platform::LastModalText(), "The code W is already the code of Fresh Water.");
            EXPECT_EQ(Fluid(kDiesel).code, "D");
            // Retyping a fluid's own code is no clash, so no answer is queued. The next entry
            // shows the limit: "dxy" is put in capitals and cut to two characters.
            Type(w, kDieselRow, 2, "d");
            EXPECT_EQ(Fluid(kDiesel).code, "D");
            Type(w, kDieselRow, 2, "dxy");
            EXPECT_EQ(Fluid(kDiesel).code, "DX");
            EXPECT_EQ(Shown(w, kDieselRow, 2), "DX");

            Type(w, kDieselRow, 1, "Marine diesel oil AB"); // 20 characters
            // Names are cut to 15 characters.
            EXPECT_EQ(Fluid(kDiesel).name, "Marine diesel o");
            Type(w, kDieselRow, 1,
                 "\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l");
            EXPECT_EQ(Fluid(kDiesel).name,
                      "\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6l\u00d6");
            // The cell opens for editing, but the name of Sea Water is fixed and the entry is
            // dropped without a message.
            Type(w, kSeaWaterRow, 1, "Brine");
            EXPECT_EQ(Fluid(kSeaWater).name, "Sea Water");
        },
        platform::kIdOk);
}

TEST_F(FluidDialogs, FeetAndLongTonsShowVolumePerMass) {
    SetLengthUnit(kLengthFeet);
    SetMassUnit(kMassLongTons);
    RunDensity(
        [](platform::Window* w) {
            const TBrowserData& data = Grid(w).Data();
            EXPECT_EQ(data.Column(4)->units, "cu.ft/LT");
            EXPECT_EQ(data.Column(5)->units, "bbls/LT");
            const double cubicFeet = kFoot * kFoot * kFoot;
            // one long ton of sea water fills LT / (rho ft^3) cubic feet
            EXPECT_NEAR(ShownNumber(w, kSeaWaterRow, 4), kLongTon / (1025.2 * cubicFeet), 1e-4);
            EXPECT_NEAR(ShownNumber(w, kSeaWaterRow, 5), kLongTon / (1025.2 * kBarrel), 1e-4);
            Type(w, kDieselRow, 4, "40");
            // The column holds volume per mass, so the entry is inverted: 40 cubic feet per long
            // ton gives about 897 kg/m^3, and a larger entry means a lighter fluid.
            EXPECT_NEAR(Fluid(kDiesel).density, kLongTon / (40.0 * cubicFeet), 1e-6);
        },
        platform::kIdOk);
}

TEST_F(FluidDialogs, DefaultDensitiesThenCancelLeavesTheTable) {
    // These changes precede the dialog and differ from the defaults, so Cancel has to bring back
    // the opening table; restoring the defaults would fail the comparison.
    Fluid(kDiesel).density = 830.0;
    Fluid(13).name = "Brine";
    const auto opening = FluidSnapshot();
    const int result = RunDensity(
        [](platform::Window* w) {
            Type(w, kFreshWaterRow, 3, "1.01");
            ASSERT_TRUE(platform::ClickControl(w, kDefaultDensities));
            // The button writes the defaults to the table at once, while the dialog is still open,
            // and also replaces the 1.01 just typed. Cancel therefore has both the entry and the
            // defaults to undo.
            EXPECT_EQ(Fluid(kDiesel).density, 820.3);
            EXPECT_EQ(Fluid(kFreshWater).density, 1000.0);
            EXPECT_NEAR(ShownNumber(w, kDieselRow, 3), 0.8203, 1e-9);
        },
        platform::kIdCancel);
    EXPECT_EQ(result, 0);
    ExpectSameFluids(opening);
    EXPECT_EQ(Load(1, 1), kLoad);
}

TEST_F(FluidDialogs, OkKeepsTheEditsAndEmptiesEveryTankItem) {
    const int result =
        RunDensity([](platform::Window* w) { Type(w, kDieselRow, 3, "0.85"); }, platform::kIdOk);
    EXPECT_EQ(result, 1);
    EXPECT_DOUBLE_EQ(Fluid(kDiesel).density, 850.0);
    // All conditions are emptied, not just the current one, unlike leaving simulation in the fluid
    // analysis dialog.
    for (int n = 1; n <= kLoadConditionCount; ++n) {
        for (int i = 1; i <= TankCount(); ++i) {
            EXPECT_EQ(Load(n, i), 0.0) << "condition " << n << ", tank " << i;
        }
    }
}

TEST_F(FluidDialogs, ADeclinedGatePutsTheTableBack) {
    AnalysisUnderWay();
    const auto opening = FluidSnapshot();
    const int result = RunDensity(
        [](platform::Window* w) {
            Type(w, kDieselRow, 3, "0.85");
            // Queued from inside the open dialog, whose own answer is already in use; the gate
            // takes this one once OK is pressed. Its Cancel makes OK return 0, with the typed
            // density undone and the tanks still loaded.
            QueueDialogAnswer(
                kCheckChange, [](platform::Window*) {}, platform::kIdCancel);
        },
        platform::kIdOk);
    EXPECT_EQ(result, 0);
    ExpectSameFluids(opening);
    EXPECT_EQ(Load(4, 2), kLoad);
}

// Fluid analysis
// -----------------------------------------------------------------------------------

class FluidAnalysis : public FluidDialogs {
protected:
    // Every run first checks that the dialog opens on the stored choice: simulation for 1,
    // corrected VCG for any other value. It then clicks choice, calls afterChoice if there is one,
    // and closes with button.
    static int Run(int choice, int button = platform::kIdOk,
                   const std::function<void()>& afterChoice = {}) {
        QueueDialogAnswer(
            kFluidAnalysis,
            [=](platform::Window* w) {
                EXPECT_EQ(ItemChecked(w, kSimulate), SimulateFluids() == 1);
                EXPECT_EQ(ItemChecked(w, kCorrectedVcg), SimulateFluids() != 1);
                ASSERT_TRUE(platform::ClickControl(w, choice));
                // Calling an empty std::function throws, and the default argument is empty.
                if (afterChoice) {
                    afterChoice();
                }
            },
            button);
        return RunFluidAnalysisDialog();
    }
};

TEST_F(FluidAnalysis, LeavingSimulationClearsTheCurrentConditionOnly) {
    // Simulation has to be on beforehand, since it is the change away from it that empties tanks;
    // choosing corrected VCG when it was already set clears nothing.
    SetSimulateFluids(1);
    ASSERT_EQ(SelectLoadCondition(2), 1);
    EXPECT_EQ(Run(kCorrectedVcg), 1);
    EXPECT_EQ(SimulateFluids(), 0);
    for (int n = 1; n <= kLoadConditionCount; ++n) {
        for (int i = 1; i <= TankCount(); ++i) {
            // Both tanks of condition 2 go to zero and the other three conditions keep their load.
            EXPECT_EQ(Load(n, i), n == 2 ? 0.0 : kLoad) << "condition " << n << ", tank " << i;
        }
    }
}

TEST_F(FluidAnalysis, OtherChoicesClearNothing) {
    const struct {
        const char* name;
        int before, choice, button, result, after;
    } cases[] = {
        {"corrected VCG kept", 0, kCorrectedVcg, platform::kIdOk, 1, 0},
        {"simulation chosen", 0, kSimulate, platform::kIdOk, 1, 1},
        {"simulation kept", 1, kSimulate, platform::kIdOk, 1, 1},
        {"cancelled", 1, kCorrectedVcg, platform::kIdCancel, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The setting carries over from one case to the next, so each case sets its own starting
        // value.
        SetSimulateFluids(c.before);
        EXPECT_EQ(Run(c.choice, c.button), c.result);
        // In the cancelled case corrected VCG was clicked but the setting stays 1: the choice is
        // stored on OK, not on the click.
        EXPECT_EQ(SimulateFluids(), c.after);
        EXPECT_EQ(Load(1, 1), kLoad);
        EXPECT_EQ(Load(1, 2), kLoad);
    }
}

TEST_F(FluidAnalysis, ADeclinedGateKeepsSimulationAndTheCondition) {
    SetSimulateFluids(1);
    AnalysisUnderWay();
    // The gate's answer is queued after the click, for the question that OK brings up.
    const int result = Run(kCorrectedVcg, platform::kIdOk, [] {
        QueueDialogAnswer(
            kCheckChange, [](platform::Window*) {}, platform::kIdCancel);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(SimulateFluids(), 1);
    EXPECT_EQ(Load(1, 1), kLoad);
    // Declining also leaves the analysis under way, with its status unchanged.
    EXPECT_EQ(AnalysisSettingsOf(2).status, 1);
}

} // namespace
