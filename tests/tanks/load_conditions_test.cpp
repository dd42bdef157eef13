/*
 * Exercises the four loading conditions from their item rows up to the totals, the stage records
 * and the grid that shows them. The fixture builds one calibrated tank and resets the shared
 * conditions, analysis kind and run states around each test, since all of these are global. Tests
 * put items into condition 1, have its totals computed and compare them with figures worked out by
 * hand for the box. Edits pass a gate that may ask before results are dropped, so dialog answers
 * are queued before the edit that opens the dialog. A derived fixture repeats the edits through a
 * real grid window.
 */
#include "tanks/load_conditions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "foundation/number_text.h"
#include "platform/answers.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "sections/stage_matrices.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "sections/tank_fluids.h"
#include "sections/water_surface.h"
#include "tanks/tank_section_services.h"
#include "tests/tanks/grid_typing.h"
#include "tests/tanks/tank_section_fixture.h"

namespace {

constexpr double kSeaWater = 1.0252;
constexpr int kSeaWaterSlot = 2;
constexpr int kDeleteKey = 0x2E;

// The barge's box tank x 5..15, y -2..3, z 1..4 (permeability 0.98, sea water), and the four
// loading conditions set up afresh with condition 1 in use.
class LoadConditionsTest : public TankSectionsTest {
protected:
    // The tank services go in before the box is added, and permeability and fluid are set before
    // calibration, whose figures the weight tests rely on.
    void SetUp() override {
        TankSectionsTest::SetUp();
        SectionServices().tanks.Install(&TankModelSectionServices());
        tank = AddBox("Tank", 5.0, 15.0, -2.0, 3.0, 1.0, 4.0);
        TankAt(tank).intactPermeability = 0.98;
        // The gravity passed is 0 because the slot picks the fluid; the weights expected later use
        // the slot's 1.0252.
        SetTankFluid(tank, 0.0, kSeaWaterSlot);
        CalibrateTank(tank);
        // Leaves all four conditions out of use; a test that needs one in use calls Activate
        // itself.
        SetupLoadConditions();
        SetAnalysisKind(2);
        // With no run state left over, edits pass the gate without opening a dialog that has no
        // queued answer.
        for (int k = 1; k <= 9; ++k) {
            AnalysisSettingsOf(k).status = 0;
        }
        // Arms and totals refer to this point, so tests place weights relative to it rather than
        // assume it lies at the origin.
        zero = GetZeroPoint();
    }
    // Undoes the global state in the same terms as SetUp, drops answers a failed test left queued,
    // and takes the tank services out before the base fixture goes down.
    void TearDown() override {
        SetupLoadConditions();
        SetAnalysisKind(2);
        for (int k = 1; k <= 9; ++k) {
            AnalysisSettingsOf(k).status = 0;
        }
        platform::ClearAnswers();
        SectionServices().tanks.Install(nullptr);
        TankSectionsTest::TearDown();
    }

    // Condition 1 is also the current one after set-up, which is why the stage test below finds
    // its totals.
    static LoadCondition& Condition() { return LoadConditionAt(1); }

    // A weight item appended to condition 1: quantity, unit weight and its centre.
    static int AddWeight(const std::string& name, double quantity, double weight, double x,
                         double y, double z) {
        // InsertItem puts the row after the given one, so passing the count appends. The new item
        // is read back first, so that fields not set here keep the defaults it was made with.
        LoadCondition& c = Condition();
        const int r = c.InsertItem(c.ItemCount());
        LoadItem item;
        c.GetItem(r, &item);
        item.name = name;
        item.quantity = quantity;
        item.weight = weight;
        item.lcg = x;
        item.tcg = y;
        item.vcg = z;
        c.SetItem(r, item);
        return r;
    }

    // The second argument 1 lets changed tank items be recomputed; the result is 1 when the totals
    // are known and 0 otherwise.
    static LoadTotals Totals(int expectedResult = 1) {
        LoadTotals t;
        EXPECT_EQ(Condition().ComputeTotals(&t, 1), expectedResult);
        return t;
    }

    int tank = 0;
    Point3D zero;
};

// Measures with the current port or, when there is none, with a temporary one that the unique_ptr
// keeps alive until the width has been taken.
std::int32_t PortWidth(const std::string& text) {
    TGraphicsPort* port = CurrentPort();
    std::unique_ptr<TGraphicsPort> scratch;
    if (port == nullptr) {
        scratch = std::make_unique<TGraphicsPort>();
        port = scratch.get();
    }
    return port->StringWidth(text);
}

TEST_F(LoadConditionsTest, StartUpHoldsFourNumberedConditionsNoneInUse) {
    EXPECT_EQ(CurrentLoadConditionIndex(), 1);
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        LoadCondition& c = LoadConditionAt(n);
        EXPECT_FALSE(c.IsInUse());
        EXPECT_EQ(c.ConditionNumber(), n);
        EXPECT_EQ(c.File().GetDisplayName(), "Loadcase" + std::to_string(n));
        // No summary row is counted while a condition is not in use; after Activate the count
        // grows by them.
        EXPECT_EQ(c.RowCount(), 0);
        EXPECT_EQ(c.ColumnCount(), 9);
    }
    EXPECT_FALSE(IsValidLoadConditionNumber(0));
    EXPECT_FALSE(IsValidLoadConditionNumber(5));
    // A number outside 1..4 returns 0 and leaves the selection where it was.
    EXPECT_EQ(SelectLoadCondition(5), 0);
    EXPECT_EQ(CurrentLoadConditionIndex(), 1);
    EXPECT_EQ(SelectLoadCondition(3), 1);
    EXPECT_EQ(CurrentLoadConditionIndex(), 3);
    EXPECT_EQ(SaveLoadingTitle(), "Save loading condition as");
    EXPECT_EQ(OpenLoadingTitle(), "Open loading condition");

    const char* titles[9] = {"Item Name", "Qty.", "Weight", "Long.Arm", "Fwd. Limit",
                             "Aft. Limit", "Vert.Arm", "Trans.Arm", "FS Mom."};
    // True marks the columns whose sample figure has seven digits before the point instead of
    // four.
    const bool wide[9] = {true, false, true, true, false, false, false, false, false};
    for (int c = 1; c <= 9; ++c) {
        SCOPED_TRACE(titles[c - 1]);
        // A column is 1.5 times the wider of its title and the sample figure, rounded down: a text
        // width of 41 gives 61.5 and so 61. Column 7 is measured by its longer "VCG Fluid" text
        // alone.
        const std::int32_t figure = PortWidth(wide[c - 1] ? "0000000.000" : "0000.000");
        const std::int32_t w =
            c == 7 ? PortWidth("VCG Fluid = 000.00") : std::max(PortWidth(titles[c - 1]), figure);
        EXPECT_EQ(GetLoadingColumnWidth(c), static_cast<std::int16_t>(std::floor(1.5 * w)));
    }
    // A width of 1000, a negative one and a column past 9 are ignored, while 999 is accepted;
    // reading column 0 gives 0.
    SetLoadingColumnWidth(2, 1000);
    SetLoadingColumnWidth(2, -1);
    SetLoadingColumnWidth(10, 50);
    EXPECT_NE(GetLoadingColumnWidth(2), 1000);
    SetLoadingColumnWidth(2, 999);
    EXPECT_EQ(GetLoadingColumnWidth(2), 999);
    EXPECT_EQ(GetLoadingColumnWidth(0), 0);
}

TEST_F(LoadConditionsTest, ItemOperations) {
    LoadCondition& c = Condition();
    // The argument is the row to insert after, 0 meaning before the first, and the result is the
    // new row's number.
    EXPECT_EQ(c.InsertItem(0), 1);
    LoadItem item;
    c.GetItem(1, &item);
    EXPECT_EQ(item.name, "item: 2"); // the count is already 1 when the item is made
    EXPECT_DOUBLE_EQ(item.quantity, 1.0);
    EXPECT_EQ(item.fluidCode, 17);

    // Three rows are given distinct names so that the later inserts and deletes can be followed by
    // name.
    c.InsertItem(1);
    c.InsertItem(2);
    for (int r = 1; r <= 3; ++r) {
        c.GetItem(r, &item);
        item.name = "row " + std::to_string(r);
        c.SetItem(r, item);
    }
    EXPECT_EQ(c.InsertItem(9), 4); // appended
    EXPECT_EQ(c.InsertItem(2), 3); // after row 2; the old row 3 moves down
    EXPECT_EQ(c.ItemCount(), 5);
    c.GetItem(4, &item);
    EXPECT_EQ(item.name, "row 3");
    // Removes the unnamed row inserted just above, which brings "row 3" back to place 3; the
    // deletes of rows 0 and 9 do nothing.
    c.DeleteItem(3);
    c.DeleteItem(0);
    c.DeleteItem(9);
    EXPECT_EQ(c.ItemCount(), 4);
    c.GetItem(3, &item);
    EXPECT_EQ(item.name, "row 3");

    // A total row is known by "total" in its name whatever the case, a comment by a leading dot or
    // an empty name.
    struct {
        const char* name;
        bool total, comment;
    } names[] = {{"ToTaL weights", true, false}, {"subtotal", true, false},
                 {"TOTALS", true, false},       {".note", false, true},
                 {"", false, true},             {"Cargo", false, false}};
    for (const auto& n : names) {
        SCOPED_TRACE(n.name);
        EXPECT_EQ(LoadCondition::IsTotalName(n.name), n.total);
        EXPECT_EQ(LoadCondition::IsCommentName(n.name), n.comment);
    }

    // The summary rows behind the items are fresh after every resize.
    c.Activate();
    // Four items and one summary row; the summary row is a newly made item, hence its default name
    // with the number 5.
    EXPECT_EQ(c.RowCount(), 5);
    c.GetItem(5, &item);
    EXPECT_EQ(item.name, "item: 5");

    // Once a fluid slot is given the 0.9 is not kept: the gravity becomes the marker that sends
    // readers to the fluid table.
    c.SetItemFluid(1, 0.9, 3);
    c.GetItem(1, &item);
    EXPECT_EQ(item.fluidCode, 3);
    EXPECT_DOUBLE_EQ(item.specificGravity, kTableFluidGravity);
}

TEST_F(LoadConditionsTest, TankItemsFollowTheTankModel) {
    LoadCondition& c = Condition();
    const int compartment = AddBox("Void", -15.0, -5.0, -2.0, 2.0, 1.0, 4.0);
    // Only the kind differs in its effect here: a compartment gets no item even when the condition
    // is in use.
    TankAt(compartment).kind = tank_kind::compartment;
    c.AddTankItem(tank);
    EXPECT_EQ(c.ItemCount(), 0) << "nothing while the condition is not in use";
    c.Activate();
    c.AddTankItem(compartment);
    EXPECT_EQ(c.ItemCount(), 0);
    c.AddTankItem(tank);
    ASSERT_EQ(c.ItemCount(), 1);
    LoadItem item;
    c.GetItem(1, &item);
    EXPECT_EQ(item.name, "Tank");
    // A tank item's quantity is its filling as a fraction, and a new one starts half full.
    EXPECT_DOUBLE_EQ(item.quantity, 0.5);
    EXPECT_EQ(item.tankId, TankId(tank));
    EXPECT_EQ(item.isTank, 1);
    // The fluid is set on the item so that the second AddTankItem has something to overwrite if it
    // made the item anew.
    c.SetItemFluid(1, 1.0252, kSeaWaterSlot);
    c.AddTankItem(tank);
    ASSERT_EQ(c.ItemCount(), 1);
    double sg = 0.0;
    std::int32_t code = 0;
    ASSERT_TRUE(c.GetTankItemFluid(TankId(tank), &sg, &code));
    EXPECT_EQ(code, kSeaWaterSlot) << "the second call keeps the item's fluid";
    c.GetItem(1, &item);
    EXPECT_DOUBLE_EQ(item.quantity, 0.5) << "the filling stays";
    c.RemoveTankItem(tank);
    EXPECT_EQ(c.ItemCount(), 0);
}

TEST_F(LoadConditionsTest, WeightItemTotals) {
    Condition().Activate();
    AddWeight("Cargo", 2.0, 1000.0, zero.x + 10.0, zero.y, zero.z - 3.0);
    const LoadTotals t = Totals();
    // Displacement is quantity times unit weight, 2 x 1000, and the centres come back as
    // positions, not as distances from the zero point.
    EXPECT_DOUBLE_EQ(t.displacement, 2000.0);
    EXPECT_NEAR(t.lcg, zero.x + 10.0, 1e-12);
    EXPECT_NEAR(t.vcg, zero.z - 3.0, 1e-12);
    EXPECT_NEAR(t.tcg, zero.y, 1e-12);
    EXPECT_EQ(Condition().TotalsState(), 1);
}

TEST_F(LoadConditionsTest, SubtotalRowsSumOnlyTheirRun) {
    LoadCondition& c = Condition();
    c.Activate();
    // Unequal weights and arms, so that a run summed from the wrong row or without weighting gives
    // a different figure.
    const double w[4] = {1000.0, 3000.0, 500.0, 2500.0};
    const double x[4] = {1.0, 5.0, -4.0, 8.0};
    const double z[4] = {2.0, 1.0, 3.0, 0.5};
    AddWeight("a", 1.0, w[0], x[0], 0.0, z[0]);
    AddWeight("b", 1.0, w[1], x[1], 0.0, z[1]);
    // The zeros passed here are replaced by the sums of the run above when the totals are
    // computed.
    const int first = AddWeight("SUBTOTAL", 0.0, 0.0, 0.0, 0.0, 0.0);
    AddWeight("c", 1.0, w[2], x[2], 0.0, z[2]);
    AddWeight("d", 1.0, w[3], x[3], 0.0, z[3]);
    const int second = AddWeight("Total", 0.0, 0.0, 0.0, 0.0, 0.0);
    const LoadTotals t = Totals();
    // Works out items from..to-1 by hand: moments about the zero point, divided by the weight and
    // shifted back. The vertical moment is taken as zero.z - z and turned round again at the end.
    const auto run = [&](int from, int to, double* weight, double* lcg, double* vcg) {
        double W = 0.0, mx = 0.0, mz = 0.0;
        for (int k = from; k < to; ++k) {
            W += w[k];
            mx += w[k] * (x[k] - zero.x);
            mz += w[k] * (zero.z - z[k]);
        }
        *weight = W;
        *lcg = mx / W + zero.x;
        *vcg = zero.z - mz / W;
    };
    double W = 0.0, lcg = 0.0, vcg = 0.0;
    // Items a and b: 4000 in weight, LCG (1 x 1000 + 5 x 3000) / 4000 = 4, VCG (2 x 1000 + 1 x
    // 3000) / 4000 = 1.25.
    run(0, 2, &W, &lcg, &vcg);
    EXPECT_DOUBLE_EQ(c.Row(first).weight, W);
    EXPECT_NEAR(c.Row(first).lcg, lcg, 1e-9);
    EXPECT_NEAR(c.Row(first).vcg, vcg, 1e-9);
    // The second run starts afresh after the first total row: 3000 in weight with LCG (-4 x 500 +
    // 8 x 2500) / 3000 = 6.
    run(2, 4, &W, &lcg, &vcg);
    EXPECT_DOUBLE_EQ(c.Row(second).weight, W);
    EXPECT_NEAR(c.Row(second).lcg, lcg, 1e-9);
    run(0, 4, &W, &lcg, &vcg);
    EXPECT_DOUBLE_EQ(t.displacement, W) << "total rows add nothing themselves";
    EXPECT_NEAR(t.lcg, lcg, 1e-9);
    EXPECT_NEAR(t.vcg, vcg, 1e-9);
}

TEST_F(LoadConditionsTest, TankItemWeighsItsCalibratedFluid) {
    LoadCondition& c = Condition();
    c.Activate();
    c.AddTankItem(tank);
    const LoadTotals t = Totals();
    const LoadItem& item = c.Row(1);
    // The box holds 10 x 5 x 3 = 150 m3, of which 0.98 can be filled; half of that is 73.5 m3, or
    // 73500 litres, times the gravity for kilograms.
    EXPECT_NEAR(item.weight, kSeaWater * 73500.0, 0.5);
    EXPECT_NEAR(item.lcg, 10.0, 1e-4);
    // z grows downwards, so half full means fluid from z = 2.5 to the bottom at 4, with its centre
    // at 3.25.
    EXPECT_NEAR(item.vcg, 3.25, 1e-3);
    EXPECT_NEAR(item.tcg, 0.5, 1e-4);
    // Length times breadth cubed over 12. The permeability reduces the weight but does not enter
    // the free surface moment.
    const double inertia = 10.0 * 125.0 / 12.0; // 10 m long, 5 m wide
    EXPECT_NEAR(item.fsMoment, kSeaWater * 1000.0 * inertia, 0.1);
    // Computing the totals clears the mark that the item needs recomputing.
    EXPECT_EQ(item.changed, 0);
    EXPECT_NEAR(t.displacement, item.weight, 1e-9);
    EXPECT_NEAR(c.Row(2).fsMoment, item.fsMoment, 1e-9) << "the TOTAL row's moment";

    // From 98 % full and up to 0.1 % full: no free surface.
    const struct {
        // Both limits belong to the side without a surface: 0.98 and 0.001 give no moment, 0.975
        // and 0.0015 give the full one, which does not depend on the level in a box.
        double fill;
        bool surface;
    } fills[] = {{0.99, false},   {0.985, false}, {0.98, false}, {0.975, true},
                 {0.0005, false}, {0.001, false}, {0.0015, true}};
    for (const auto& f : fills) {
        SCOPED_TRACE(f.fill);
        // The row is copied, changed and stored through SetItem, and takes its new moment when the
        // totals are next computed.
        LoadItem changed = c.Row(1);
        changed.quantity = f.fill;
        c.SetItem(1, changed);
        Totals();
        EXPECT_NEAR(c.Row(1).fsMoment, f.surface ? kSeaWater * 1000.0 * inertia : 0.0, 0.1);
    }
}

TEST_F(LoadConditionsTest, FreeSurfaceRowsAndTypedWeight) {
    LoadCondition& c = Condition();
    c.Activate();
    c.SetColumnOptions(false, true, false); // no grid: a beep, three summary rows
    EXPECT_EQ(c.SummaryRows(), 3);
    AddWeight("Hull", 1.0, 500000.0, 0.0, 0.0, 2.0);
    c.AddTankItem(tank);
    const LoadTotals t = Totals();
    // The three summary rows follow the items: n + 1 holds the plain total and n + 2 the free
    // surface correction.
    const int n = c.ItemCount();
    ASSERT_EQ(c.RowCount(), n + 3);
    const double W = c.Row(n + 1).weight;
    const double F = c.Row(n + 1).fsMoment;
    EXPECT_NEAR(W, 500000.0 + c.Row(2).weight, 1e-6);
    // The correction is the summed moment divided by the total weight.
    EXPECT_NEAR(c.Row(n + 2).vcg, F / W, 1e-12);
    // Since z grows downwards, a rise of the centre of gravity is a subtraction.
    EXPECT_NEAR(t.vcg, c.Row(n + 1).vcg - F / W, 1e-12) << "the VCG with fluids";
    // With fluids simulated the totals leave the correction out, so the VCG equals the plain total
    // row. The setting is shared and goes back to 0 before the rest of the test.
    SetSimulateFluids(1);
    LoadTotals solid;
    c.ComputeTotals(&solid, 0);
    EXPECT_NEAR(solid.vcg, c.Row(n + 1).vcg, 1e-12);
    SetSimulateFluids(0);

    // The weight at half full typed back gives the filling.
    const double weight = c.Row(2).weight;
    c.SetCellText(2, 2, "30", 0);
    Totals();
    c.SetCellText(2, 3, std::to_string(weight) + " kg", 0);
    EXPECT_EQ(c.Row(2).weightGiven, 1);
    Totals();
    EXPECT_NEAR(c.Row(2).quantity, 0.5, 1e-3);
    EXPECT_GT(c.Row(2).fsMoment, 0.0) << "a typed weight always gets the free surface";
}

TEST_F(LoadConditionsTest, DamagedTanksAndEmptyConditions) {
    LoadCondition& c = Condition();
    c.Activate();
    LoadTotals t;
    EXPECT_EQ(c.ComputeTotals(&t, 1), 0) << "no items yet";
    // A row with no weight still counts as an item, so the totals are known; with nothing to
    // divide by, the centre falls back to the zero point.
    const int r = AddWeight("Nothing", 1.0, 0.0, 7.0, 1.0, 1.0);
    t = Totals();
    EXPECT_DOUBLE_EQ(t.displacement, 0.0);
    EXPECT_DOUBLE_EQ(t.lcg, zero.x);
    EXPECT_DOUBLE_EQ(t.vcg, zero.z);
    EXPECT_DOUBLE_EQ(t.tcg, zero.y);
    // Leaves the tank item to become row 1, the row the damage checks below read.
    c.DeleteItem(r);

    c.AddTankItem(tank);
    // The added case is number 2; the damage counts for the condition once that case is made the
    // current one.
    DamageCases().AddCase();
    DamageCases().SetTankDamage(2, tank, 1);
    DamageCases().SetCurrentCase(2);
    ASSERT_NE(c.IsTankItemDamaged(1), 0);
    t = Totals();
    EXPECT_DOUBLE_EQ(t.displacement, 0.0) << "a damaged tank's item adds nothing";
    std::string text;
    c.GetCellText(1, 2, &text, 0);
    // The filling cell shows the damage in words and the weight cell 0, while the name stays as it
    // was.
    EXPECT_EQ(text, "Damaged");
    c.GetCellText(1, 3, &text, 0);
    EXPECT_EQ(text, "0");
    c.GetCellText(1, 1, &text, 0);
    EXPECT_EQ(text, "Tank");
}

TEST_F(LoadConditionsTest, AnItemOfADeletedTankCountsWithItsValuesWhenTanksAreRecomputed) {
    LoadCondition& c = Condition();
    c.Activate();
    AddWeight("Cargo", 1.0, 1000.0, zero.x, zero.y, zero.z);
    c.AddTankItem(tank);
    DeleteTank(tank);
    // The item outlives its tank and is marked as changed; its values are copied here to compare
    // with after the recomputation.
    LoadItem kept;
    c.GetItem(2, &kept);
    ASSERT_NE(kept.changed, 0);

    // Recomputing the tanks: the item cannot be, and counts as it stands.
    LoadTotals t;
    EXPECT_EQ(c.ComputeTotals(&t, 1), 1);
    EXPECT_EQ(c.TotalsState(), 1);
    // The cargo sits at the zero point and adds weight but no moment, so the LCG is moved by the
    // kept item alone.
    const double w = 1000.0 + kept.weight;
    EXPECT_DOUBLE_EQ(t.displacement, w);
    EXPECT_NEAR(t.lcg, zero.x + (kept.lcg - zero.x) * kept.weight / w, 1e-9);
    LoadItem after;
    c.GetItem(2, &after);
    EXPECT_EQ(after.weight, kept.weight);
    // It stays marked, since there was no tank to recompute it from, and this mark is what makes
    // the next call fail.
    EXPECT_NE(after.changed, 0);

    // Without recomputation the changed item leaves the totals unknown.
    c.InvalidateTotals();
    EXPECT_EQ(c.ComputeTotals(&t, 0), 0);
    EXPECT_DOUBLE_EQ(t.displacement, 0.0);
    // State 2 stands for unknown totals, against 1 for known ones; the summary row then shows
    // question marks instead of figures.
    EXPECT_EQ(c.TotalsState(), 2);
    std::string text;
    c.GetCellText(static_cast<std::int16_t>(c.ItemCount() + 1), 3, &text, 0);
    EXPECT_EQ(text, "?");
    c.GetCellText(static_cast<std::int16_t>(c.ItemCount() + 1), 4, &text, 0);
    EXPECT_EQ(text, "LCG=?");
}

TEST_F(LoadConditionsTest, CellEditsOfWeightAndTankItems) {
    LoadCondition& c = Condition();
    c.Activate();
    const int weightRow = AddWeight("Cargo", 1.0, 1000.0, 0.0, 0.0, 0.0);
    c.AddTankItem(tank);
    const int tankRow = c.ItemCount();
    Totals();

    // A tank's filling is typed in percent, with or without the sign: "55%" is stored as 0.55 and
    // "100" as 1.0.
    c.SetCellText(tankRow, 2, "55%", 0);
    EXPECT_DOUBLE_EQ(c.Row(tankRow).quantity, 0.55);
    std::string text;
    c.GetCellText(tankRow, 3, &text, 0);
    // After the filling changes, the weight is unknown and shown as "?" until the totals have been
    // computed again.
    EXPECT_EQ(text, "?");
    Totals();
    c.GetCellText(tankRow, 3, &text, 0);
    EXPECT_NE(text, "?");
    c.SetCellText(tankRow, 2, "100", 0);
    EXPECT_DOUBLE_EQ(c.Row(tankRow).quantity, 1.0);
    c.SetCellText(tankRow, 2, "0", 0);
    EXPECT_DOUBLE_EQ(c.Row(tankRow).quantity, 0.0);

    c.SetCellText(weightRow, 3, "", 0);
    EXPECT_DOUBLE_EQ(c.Row(weightRow).weight, 0.0) << "an empty text is 0";
    c.SetCellText(weightRow, 2, "3", 0);
    EXPECT_DOUBLE_EQ(c.Row(weightRow).quantity, 3.0);

    // An aft limit forward of the centre stores no extent.
    c.SetCellText(weightRow, 4, "2", 0);
    c.SetColumnOptions(false, false, true);
    c.SetCellText(weightRow, 6, "5", 0);
    EXPECT_DOUBLE_EQ(c.Row(weightRow).aftExtent, 0.0);
    c.SetCellText(weightRow, 5, "5", 0);
    EXPECT_NEAR(c.Row(weightRow).forwardExtent, 3.0, 1e-12);

    // An empty name makes the row a comment, which carries no figures.
    c.SetCellText(weightRow, 1, "", 0);
    EXPECT_DOUBLE_EQ(c.Row(weightRow).quantity, 0.0) << "a cleared name zeroes the values";
}

TEST_F(LoadConditionsTest, DisplayColumnsFollowTheOptions) {
    LoadCondition& c = Condition();
    struct {
        bool transverse, freeSurface, limits;
        int columns;
        // Display columns run without gaps, and this gives the logical column behind each: the
        // limits are 5 and 6, the transverse arm 8 and the free surface 9. With only the free
        // surface on, display column 6 is logical column 9.
        int logical[9];
    } cases[] = {
        {false, false, false, 5, {1, 2, 3, 4, 7}},
        {false, true, false, 6, {1, 2, 3, 4, 7, 9}},
        {false, false, true, 7, {1, 2, 3, 4, 5, 6, 7}},
        {true, true, true, 9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.columns);
        c.SetColumnOptions(k.transverse, k.freeSurface, k.limits);
        ASSERT_EQ(c.ColumnCount(), k.columns);
        for (int d = 1; d <= k.columns; ++d) {
            EXPECT_EQ(c.LogicalColumn(d), k.logical[d - 1]);
        }
    }
}

TEST_F(LoadConditionsTest, StageHydrostaticsTakeTheCurrentConditionsTotals) {
    Condition().Activate();
    AddWeight("Cargo", 2.0, 1000.0, zero.x + 10.0, zero.y + 1.0, zero.z - 3.0);
    SetAnalysisKind(3);
    // No ComputeTotals call comes before this: setting the analysis condition works out the totals
    // and puts them into the stage record.
    EXPECT_EQ(SetAnalysisCondition(0), 0);
    EXPECT_DOUBLE_EQ(StageModule().conditionDisplacement, 2000.0);
    EXPECT_NEAR(StageModule().conditionCentreOfGravity.x, zero.x + 10.0, 1e-12);
    EXPECT_NEAR(StageModule().conditionCentreOfGravity.y, zero.y + 1.0, 1e-12);
    EXPECT_NEAR(StageModule().conditionCentreOfGravity.z, zero.z - 3.0, 1e-12);
}

// The gate, by run state; the dialog's answer comes from the queue.
struct GateCase {
    int kind;
    // The settings record whose run state is set; mostly the one numbered like the kind, but kind
    // 5 also looks at record 9.
    int record;
    // In the cases below 1 and 2 bring up the question, while 0 and 3 pass without one.
    std::int32_t state;
    int answer; // 0 none expected, kIdOk, kIdCancel, 3 Escape, 4 close box
    // 1 lets the edit go ahead, 0 holds it back.
    int result;
    // True when agreeing must clear the run state and refresh the sections.
    bool reset;
};

class ResultsGateTest : public LoadConditionsTest,
                        public ::testing::WithParamInterface<GateCase> {};

TEST_P(ResultsGateTest, AsksOnlyWhileAnAnalysisIsUnderWay) {
    const GateCase& k = GetParam();
    SetAnalysisKind(k.kind);
    AnalysisSettingsOf(k.record).status = k.state;
    // Marked out of date so that a refresh shows as a change to 1.
    StageModule().sectionsCurrent = 0;
    std::string caption;
    if (k.answer != 0) {
        platform::ModalAnswer answer;
        answer.kind = "dialog";
        // For Escape and the close box the queued button is OK on purpose: the expected 0 can then
        // only come from the key or the close message.
        answer.button = k.answer <= platform::kIdCancel ? k.answer : platform::kIdOk;
        // Keeps the caption while the window still exists; the local string is captured by
        // reference, which holds because the dialog runs and ends within the call below.
        const auto read = [&caption](void* window) {
            caption = static_cast<platform::Window*>(window)->Text();
        };
        answer.fill = read;
        if (k.answer == 3) {
            answer.fill = [read](void* window) {
                read(window);
                // The key is only posted, so pending events must be processed here for it to reach
                // the dialog before the queued button does.
                platform::PostKeyEvent(platform::kKeyEscape, true);
                platform::ProcessPendingEvents();
            };
        } else if (k.answer == 4) {
            answer.fill = [read](void* window) {
                read(window);
                platform::PostMessageTo(static_cast<platform::Window*>(window),
                                        platform::kWmClose);
                platform::ProcessPendingEvents();
            };
        }
        platform::QueueAnswer(std::move(answer));
    }
    EXPECT_EQ(ConfirmInvalidateResults(), k.result);
    // An answer still in the queue would mean that the dialog never opened.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    if (k.answer != 0) {
        EXPECT_EQ(platform::LastModalText(), "5114");
        EXPECT_EQ(caption, "Check Change");
    }
    if (k.reset) {
        EXPECT_EQ(AnalysisSettingsOf(k.record).status, k.record == 9 ? k.state : 0);
        EXPECT_EQ(StageModule().sectionsCurrent, 1) << "the hydrostatic sections refreshed";
        // No answer is queued for this call; it passes because the first one left no analysis
        // under way.
        EXPECT_EQ(ConfirmInvalidateResults(), 1) << "a second edit passes without a question";
    } else {
        // A refusal, like a pass without a question, leaves the run state and the out-of-date
        // sections alone.
        EXPECT_EQ(AnalysisSettingsOf(k.record).status, k.state);
        EXPECT_EQ(StageModule().sectionsCurrent, 0);
    }
}

// The cases cover the passing states, agreement for kinds 1, 2 and 6, and refusal by button, key
// and close box. In the last two, kinds 0 and 9 ask nothing although record 1 is under way.
INSTANTIATE_TEST_SUITE_P(
    States, ResultsGateTest,
    ::testing::Values(GateCase{2, 2, 0, 0, 1, false}, GateCase{2, 2, 3, 0, 1, false},
                      GateCase{2, 2, 1, platform::kIdOk, 1, true},
                      GateCase{1, 1, 2, platform::kIdOk, 1, true},
                      GateCase{6, 6, 1, platform::kIdOk, 1, true},
                      GateCase{2, 2, 1, platform::kIdCancel, 0, false},
                      GateCase{3, 3, 2, 3, 0, false}, GateCase{4, 4, 1, 4, 0, false},
                      GateCase{5, 5, 3, 0, 1, false}, GateCase{5, 9, 1, platform::kIdCancel, 0, false},
                      GateCase{0, 1, 1, 0, 1, false}, GateCase{9, 1, 1, 0, 1, false}));

TEST_F(LoadConditionsTest, CellEditWaitsForTheGate) {
    LoadCondition& c = Condition();
    c.Activate();
    const int r = AddWeight("Cargo", 1.0, 1000.0, 0.0, 0.0, 0.0);
    SetAnalysisKind(2);
    AnalysisSettingsOf(2).status = 1;
    // Cancel makes SetCellText return with the old weight in place; the same edit with OK then
    // goes through, so the gate sits inside the cell edit itself.
    platform::QueueAnswer({"dialog", platform::kIdCancel, "", nullptr});
    c.SetCellText(r, 3, "2000", 0);
    EXPECT_DOUBLE_EQ(c.Row(r).weight, 1000.0);
    platform::QueueAnswer({"dialog", platform::kIdOk, "", nullptr});
    c.SetCellText(r, 3, "2000", 0);
    EXPECT_DOUBLE_EQ(c.Row(r).weight, 2000.0);
}

// Condition 1 in use (a weight item, the tank item, a comment) drawn by a grid window in a
// shown parent, edited as a person does: a double-click, the text, Return.
class LoadingGridTest : public LoadConditionsTest {
protected:
    // The items are complete and totalled before the window exists. The grid takes the condition
    // as its data source, the condition is then told of the grid, and the events are run so that
    // cells can be read.
    void SetUp() override {
        LoadConditionsTest::SetUp();
        LoadCondition& c = Condition();
        c.Activate();
        weightRow = AddWeight("Cargo", 1.0, 1000.0, zero.x + 2.0, zero.y, zero.z - 1.0);
        c.AddTankItem(tank);
        tankRow = c.ItemCount();
        commentRow = AddWeight(".Stores", 0.0, 0.0, 0.0, 0.0, 0.0);
        Totals();
        platform::WindowCreation creation;
        // The parent must be visible, as the tests read drawn cells and send mouse input to them.
        creation.style = platform::kWsVisible;
        creation.rect = {0, 0, 1200, 400};
        parent = platform::CreateWindowOfClass(creation);
        grid = NewBrowserWnd(parent, 1, {0, 0, 1200, 400}, 0, &c, 0);
        c.SetGrid(grid);
        // With every option on, display and logical column numbers are the same, so the tests can
        // use one number for both.
        c.SetColumnOptions(true, true, true);
        platform::ProcessWindowEvents();
    }
    void TearDown() override {
        // The condition lets go of the grid first, so it holds no pointer to a deleted window; the
        // grid then goes before its parent.
        Condition().SetGrid(nullptr);
        DeleteBrowserWnd(&grid);
        platform::DestroyWindow(parent);
        LoadConditionsTest::TearDown();
    }
    platform::GridWindow& Grid() { return grid->Grid(); }
    std::string Shown(int row, int column) { return platform::GridShownText(Grid(), row, column); }
    void Type(int row, int column, const std::string& text) {
        const platform::ProbeRect cell = platform::GridCellRect(Grid(), row, column);
        // A cell without width cannot be hit by the click, so the helper stops here instead of
        // typing into nothing.
        ASSERT_LT(cell.left, cell.right);
        platform::SendGridMouse(Grid(), platform::ProbeMouse::kDoubleClick,
                                platform::ProbeButton::kLeft, (cell.left + cell.right) / 2,
                                (cell.top + cell.bottom) / 2);
        ASSERT_EQ(platform::GridOpenEditor(Grid()).kind, "edit");
        // Clears the text the editor opened with, so that the typed text replaces it rather than
        // joins it.
        platform::SendGridKey(Grid(), kDeleteKey);
        platform::SendGridText(Grid(), text);
        platform::SendGridKey(Grid(), platform::kKeyReturn);
        // Lets the committed value and the repaint settle before the caller reads the item or the
        // cell.
        platform::ProcessWindowEvents();
    }

    int weightRow = 0, tankRow = 0, commentRow = 0;
    platform::Window* parent = nullptr;
    TBrowserWnd* grid = nullptr;
};

TEST_F(LoadingGridTest, ColumnOptionsGiveTheTitledColumns) {
    struct {
        bool transverse, freeSurface, limits;
        std::vector<std::string> titles;
    } cases[] = {
        {false, false, false, {"Item Name", "Qty.", "Weight", "Long.Arm", "Vert.Arm"}},
        {false, true, false, {"Item Name", "Qty.", "Weight", "Long.Arm", "Vert.Arm", "FS Mom."}},
        {false, false, true,
         {"Item Name", "Qty.", "Weight", "Long.Arm", "Fwd. Limit", "Aft. Limit", "Vert.Arm"}},
        {true, true, true,
         {"Item Name", "Qty.", "Weight", "Long.Arm", "Fwd. Limit", "Aft. Limit", "Vert.Arm",
          "Trans.Arm", "FS Mom."}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.titles.size());
        Condition().SetColumnOptions(k.transverse, k.freeSurface, k.limits);
        // The grid takes over the new columns while handling events, so they are run before it is
        // asked for its columns.
        platform::ProcessWindowEvents();
        ASSERT_EQ(BrowserColumnCount(grid), static_cast<int>(k.titles.size()));
        for (std::size_t d = 1; d <= k.titles.size(); ++d) {
            EXPECT_EQ(grid->Data().Column(static_cast<int>(d))->title, k.titles[d - 1]);
        }
        // Three items with one summary row, or with three when the free surface is shown: 4 or 6
        // rows.
        EXPECT_EQ(BrowserSourceRowCount(grid), Condition().ItemCount() + (k.freeSurface ? 3 : 1));
    }
}

TEST_F(LoadingGridTest, TypedCellsReachTheItems) {
    LoadCondition& c = Condition();
    // Kept so that the cell's own formatted text can be typed back further down.
    const std::string quantity = Shown(weightRow, 2);
    {
        // The comma setting ends with this block; the entries after it are read with a decimal
        // point again.
        const TScopedDecimalComma comma(true); // the user's decimal comma reads as the point
        // A comma, a space and a percent sign together: 12.5 % is stored as 0.125. The weight
        // item's quantity below is a plain number, so "1,5" stays 1.5.
        Type(tankRow, 2, "12,5 %");
        EXPECT_DOUBLE_EQ(c.Row(tankRow).quantity, 0.125);
        Type(weightRow, 2, "1,5");
        EXPECT_DOUBLE_EQ(c.Row(weightRow).quantity, 1.5);
    }
    // A fraction is accepted as well and worked out, 3/2 = 1.5.
    Type(weightRow, 2, "3/2");
    EXPECT_DOUBLE_EQ(c.Row(weightRow).quantity, 1.5);
    Type(weightRow, 2, quantity);
    Type(tankRow, 2, "55%");
    EXPECT_DOUBLE_EQ(c.Row(tankRow).quantity, 0.55);
    EXPECT_EQ(Shown(tankRow, 3), "?");
    Totals();
    // Totals changes the condition without going through the grid, so the window is invalidated
    // and redrawn before its text is read.
    BrowserInvalidate(grid);
    platform::ProcessWindowEvents();
    EXPECT_NE(Shown(tankRow, 3), "?");
    Type(tankRow, 2, "100");
    EXPECT_DOUBLE_EQ(c.Row(tankRow).quantity, 1.0);
}

// A text a cell cannot take, a filling outside 0..100 % and any edit of a tank's derived cell
// are refused at once with a message saying why; the item keeps its values.
TEST_F(LoadingGridTest, ARefusedCellSaysWhyAndKeepsTheItem) {
    const std::string calibration =
        "This field can not be changed as it is derived from the tank calibration data";
    const struct {
        // Chooses the tank's row or the weight's row for the entry.
        bool tank;
        int column;
        const char* text;
        std::string message;
    } cases[] = {
        {false, 3, "12x", "Weight is not a number."},
        {false, 2, "some", "Qty. is not a number."},
        {false, 4, "aft", "Long.Arm is not a number."},
        {false, 2, "2.5x", "Qty. is not a number: '2.5x'."},
        {false, 4, "1.2.3", "Long.Arm is not a number: '1.2.3'."},
        {false, 4, "12 parsecs", "Long.Arm: 'parsecs' is not a unit of length."},
        {false, 2, "2,5", "Qty. is not a number: '2,5'."}, // the user writes a point
        {true, 2, "5%0", "Qty. is not a number: '5%0'."},
        {true, 2, "150", "Qty. must be between 0 and 100 %."},
        {true, 2, "-5%", "Qty. must be between 0 and 100 %."},
        {true, 4, "3", calibration},
        {true, 4, "3", calibration}, // every time, not only when repeated
        {true, 1, "Renamed",
         "This field can not be changed as it is derived from the compartment definition data"},
    };
    LoadCondition& c = Condition();
    // Copies, since Row gives access to the live item, which would change along with any edit.
    const LoadItem weight = c.Row(weightRow);
    const LoadItem tank = c.Row(tankRow);
    for (const auto& k : cases) {
        SCOPED_TRACE(k.text);
        EXPECT_EQ(TypeRefusedIntoGridCell(grid, k.tank ? tankRow : weightRow, k.column, k.text),
                  k.message);
        // Both rows are checked after every entry, so a value that lands in the wrong row is
        // noticed too.
        EXPECT_EQ(c.Row(weightRow).weight, weight.weight);
        EXPECT_EQ(c.Row(weightRow).quantity, weight.quantity);
        EXPECT_EQ(c.Row(weightRow).lcg, weight.lcg);
        EXPECT_EQ(c.Row(tankRow).quantity, tank.quantity);
        EXPECT_EQ(c.Row(tankRow).lcg, tank.lcg);
        EXPECT_EQ(c.Row(tankRow).name, tank.name);
    }
}

// The summary rows below the items are worked out from them: a text typed there is refused in
// words, every item stays, and the cell's own text back is no edit.
TEST_F(LoadingGridTest, ASummaryRowSaysItIsWorkedOutFromTheItems) {
    LoadCondition& c = Condition();
    // The first row behind the items, the one with their total.
    const int summary = c.ItemCount() + 1;
    ASSERT_GE(c.SummaryRows(), 1);
    const LoadItem weight = c.Row(weightRow);
    EXPECT_EQ(TypeRefusedIntoGridCell(grid, summary, 3, "5000"),
              "This field can not be changed as it is worked out from the items above");
    EXPECT_EQ(c.Row(weightRow).weight, weight.weight);
    BrowserCell shown;
    c.GetCell(static_cast<std::int16_t>(summary), 3, &shown);
    // An empty result means that no message came up, so leaving a derived cell with its text
    // unchanged passes quietly.
    EXPECT_EQ(TypeRefusedIntoGridCell(grid, summary, 3, shown.text), "");
}

TEST_F(LoadingGridTest, ACommentIsDrawnBold) {
    BrowserCell cell;
    Condition().GetCell(static_cast<std::int16_t>(commentRow), 1, &cell);
    // The leading dot marks the comment and is not part of the text shown; the figure columns of
    // such a row stay blank.
    EXPECT_EQ(cell.text, "Stores");
    EXPECT_EQ(cell.style.bold, 1);
    Condition().GetCell(static_cast<std::int16_t>(weightRow), 1, &cell);
    EXPECT_EQ(cell.style.bold, 0);
    EXPECT_EQ(Shown(commentRow, 1), "Stores");
    EXPECT_EQ(Shown(commentRow, 3), "");
    // The comment's text is drawn with a heavier stroke than the same text in plain style.
    const auto inkIn = [this](int row) {
        const platform::ProbeImage image = platform::GrabGrid(Grid());
        const platform::ProbeRect r = platform::GridCellRect(Grid(), row, 1);
        int dark = 0;
        for (int y = r.top; y < r.bottom; ++y) {
            for (int x = r.left; x < r.right; ++x) {
                const std::uint32_t p = image.Pixel(x, y);
                dark += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 3 * 96 ? 1 : 0;
            }
        }
        return dark;
    };
    // The same word without the dot, so the two cells differ in stroke and not in letters.
    const int plainRow = AddWeight("Stores", 0.0, 0.0, 0.0, 0.0, 0.0);
    BrowserSelectCells(3, 3, weightRow, weightRow, grid); // no highlight on either name
    BrowserInvalidate(grid);
    platform::ProcessWindowEvents();
    ASSERT_EQ(Shown(plainRow, 1), "Stores");
    EXPECT_GT(inkIn(commentRow), inkIn(plainRow));
}

TEST_F(LoadingGridTest, AnEditWhileAnAnalysisRunsAsksFirst) {
    AnalysisSettingsOf(2).status = 1;
    const std::string before = Shown(weightRow, 3);
    platform::QueueAnswer({"dialog", platform::kIdCancel, "", nullptr});
    Type(weightRow, 3, "2500");
    // The answer has been used, which shows that the question did come up on the way from the
    // typed cell.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_DOUBLE_EQ(Condition().Row(weightRow).weight, 1000.0);
    // The cell goes back to its earlier text, so the refused 2500 does not stay on view.
    EXPECT_EQ(Shown(weightRow, 3), before);
}

} // namespace
