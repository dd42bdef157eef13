// The Tank Specifications dialog on a box barge of two hull surfaces and 18 structure plates,
// and the Precision notice with the named-row array of the strength tables.
#include "tanks/tank_specifications_dialog.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/message_box.h"
#include "tanks/precision_dialog.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tests/document/dialog_fixture.h"
#include "tests/tanks/tank_section_fixture.h"

namespace {

constexpr int kTankSpecifications = 5130;
// Two more than the sixteen a tank can store, so that ticking every plate exceeds the limit.
constexpr int kPlates = 18;
// Compared character for character with the text shown, including the double space between the
// sentences.
constexpr const char* kSixteenMessage =
    "Currently only sixteen boundary surfaces may be selected for each tank.  Any additional "
    "surfaces selected that are over this limit will be ignored.";

// The barge's side and bottom (hull use), then plates 1..18 (structure use) as surfaces
// 3..20; one tank whose boundaries are plates 1 and 2.
class TankSpecificationsTest : public DialogFixture {
protected:
    // The base fixture comes up first, then both models are emptied, since the tank list and
    // design are global. Surfaces must exist and FinishBarge must have run before PlateId can
    // supply the ids stored in the tank.
    void SetUp() override {
        DialogFixture::SetUp();
        ResetTankModel();
        design_fixtures::ResetDesignModel();
        using tank_sections_fixture::AddFlatPatch;
        AddFlatPatch(-20.0, 20.0, 5.0, 0.0, 5.0, 5.0, 0, 1, "Side");
        AddFlatPatch(-20.0, 20.0, 5.0, 5.0, 0.0, 5.0, 0, 1, "Bottom");
        for (int p = 1; p <= kPlates; ++p) {
            // Plate 1 spans x -16..-15 and plate 18 spans 18..19, so the plates are separate, one
            // unit apart, and lie within the barge's length.
            const double x = -18.0 + 2.0 * p;
            AddFlatPatch(x, x + 1.0, 1.0, 1.0, 3.0, 1.0, 1, 0, "Plate " + std::to_string(p));
        }
        tank_sections_fixture::FinishBarge();
        // Inserting after position 0 makes this tank 1, the number used throughout these tests.
        InsertNewTank(0);
        TTank tank;
        GetTankCopy(&tank, 1);
        tank.boundarySurfaces[0] = PlateId(1);
        tank.boundarySurfaces[1] = PlateId(2);
        SetTankSpecification(1, tank);
    }
    void TearDown() override {
        ResetTankModel();
        design_fixtures::ResetDesignModel();
        DialogFixture::TearDown();
    }
    // Plate p is surface p + 2 because the two hull surfaces come first. The id is looked up
    // afresh at each call.
    static std::int32_t PlateId(int p) { return GetSurface(2 + p)->id; }
    // The stored ids in slot order, without the empty slots, which hold 0. Gaps between slots
    // therefore don't show in the result.
    static std::vector<std::int32_t> Boundaries() {
        const auto& b = TankAt(1).boundarySurfaces;
        std::vector<std::int32_t> ids(b.begin(), b.end());
        ids.erase(std::remove(ids.begin(), ids.end(), 0), ids.end());
        return ids;
    }
    // Ids of plates from..to, both ends included.
    static std::vector<std::int32_t> Plates(int from, int to) {
        std::vector<std::int32_t> ids;
        for (int p = from; p <= to; ++p) {
            ids.push_back(PlateId(p));
        }
        return ids;
    }
};

TEST_F(TankSpecificationsTest, ListsTheStructureSurfacesWithTheBoundariesTicked) {
    TTankSpecificationsDialog dialog(1);
    EXPECT_EQ(dialog.Count(), kPlates);
    EXPECT_EQ(dialog.IsSurfaceItemSelected(1), 1);
    EXPECT_EQ(dialog.IsSurfaceItemSelected(2), 1);
    EXPECT_EQ(dialog.IsSurfaceItemSelected(3), 0);
    // A position past the end of the list reads as not selected.
    EXPECT_EQ(dialog.IsSurfaceItemSelected(kPlates + 1), 0);
    // The answer has to be queued before DoModal, which runs the callback and then presses the
    // given button.
    QueueDialogAnswer(
        kTankSpecifications,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeListControl(w, 5133).items.size(), std::size_t{kPlates});
            // List clicks count from 0 while IsSurfaceItemSelected counts from 1, so index 1 is
            // plate 2 and index 4 is plate 5.
            ASSERT_TRUE(platform::ClickListItem(w, 5133, 1)); // plate 2 off
            ASSERT_TRUE(platform::ClickListItem(w, 5133, 4)); // plate 5 on
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    // Ids are stored in list order, so plate 5 follows plate 1 after plate 2 is dropped.
    EXPECT_EQ(Boundaries(), (std::vector<std::int32_t>{PlateId(1), PlateId(5)}));
}

TEST_F(TankSpecificationsTest, AtMostSixteenAreStoredInListOrder) {
    struct Case {
        const char* name;
        std::vector<int> untick; // list positions clicked after "Select All"
        std::vector<std::int32_t> stored;
        bool message;
    };
    const std::vector<std::int32_t> firstSixteen = Plates(1, 16);
    // Unticking positions 8 and 9 removes plates 9 and 10, which leaves 1..8 and 11..18: exactly
    // sixteen, the largest choice that brings no message.
    std::vector<std::int32_t> allButTwo = Plates(1, 8);
    for (std::int32_t id : Plates(11, 18)) {
        allButTwo.push_back(id);
    }
    const Case kCases[] = {
        {"eighteen ticked", {}, firstSixteen, true},
        {"sixteen ticked", {8, 9}, allButTwo, false},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        QueueDialogAnswer(
            kTankSpecifications,
            [&](platform::Window* w) {
                // Ticks all plates whatever the previous case stored, so the cases don't depend on
                // each other.
                ASSERT_TRUE(platform::ClickControl(w, 5136)); // "Select All"
                for (int index : c.untick) {
                    ASSERT_TRUE(platform::ClickListItem(w, 5133, index));
                }
                if (c.message) {
                    // Queued inside the callback, hence before OK is pressed and the message
                    // appears.
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
            },
            platform::kIdOk);
        EXPECT_EQ(RunTankSpecifications(1), 1);
        EXPECT_EQ(Boundaries(), c.stored);
        if (c.message) { // without one queued a message would fail the test
            EXPECT_EQ(platform::LastModalText(), kSixteenMessage);
        }
    }
}

TEST_F(TankSpecificationsTest, CancelAfterSelectAllChangesNothing) {
    QueueDialogAnswer(
        kTankSpecifications,
        [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 5136)); },
        platform::kIdCancel);
    EXPECT_EQ(RunTankSpecifications(1), 0);
    // Ticks live in the dialog until OK, so Cancel leaves the tank with its first two plates.
    EXPECT_EQ(Boundaries(), Plates(1, 2));

    QueueDialogAnswer(
        kTankSpecifications,
        [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 5135)); }, platform::kIdOk);
    EXPECT_EQ(RunTankSpecifications(1), 1);
    EXPECT_TRUE(Boundaries().empty()) << "Unselect All and OK clear them";
}

TEST_F(TankSpecificationsTest, ABoundarySwitchedToHullUseIsDropped) {
    // The tank still stores plate 2's id, but the plate no longer has structure use. The change
    // must precede the dialog's construction, since the list is checked straight after it.
    GetSurface(2 + 2)->use = 0; // plate 2
    TTankSpecificationsDialog dialog(1);
    EXPECT_EQ(dialog.Count(), kPlates - 1);
    // OK without a click is enough to rewrite the boundaries from the listed surfaces, and so the
    // id of plate 2 disappears.
    QueueDialogAnswer(
        kTankSpecifications, [](platform::Window*) {}, platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(Boundaries(), Plates(1, 1));
}

// The Precision notice ------------------------------------------------------------------------

using PrecisionNoticeTest = DialogFixture;

TEST_F(PrecisionNoticeTest, ShowsItsTextAndClosesOnOkOrEscape) {
    const std::string text =
        "Bracquet was not able to achieve the desired precision.\n\nYou may wish to try using "
        "the Error Values command to permit less precise calculations, or try using more "
        "stations for integrating the volume.";
    QueueDialogAnswer(
        5141, [&](platform::Window* w) { EXPECT_EQ(FieldText(w, 5143), text); }, platform::kIdOk);
    ShowPrecisionMessage();
    // Escape closes it before the queued OK is pressed
    TPrecisionDialog dialog;
    QueueDialogAnswer(
        5141,
        [](platform::Window* w) { ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyEscape)); },
        platform::kIdOk);
    // The result is Cancel although OK was queued: Escape inside the callback ends the dialog
    // first, and the queued answer still counts as used up.
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
}

TEST(NamedResultRecordArray, ShrinkingReleasesTheRowsAndGrowingGivesEmptyOnes) {
    NamedResultRecordArray rows;
    EXPECT_EQ(rows.GrowBy(), 15);
    ASSERT_EQ(rows.SetSize(3), 1);
    for (int i = 1; i <= 3; ++i) {
        rows.At(i).name = "Frame " + std::to_string(i);
        rows.At(i).values[0] = 10.0 * i;
        rows.At(i).furtherValues[9] = 1.5f;
        rows.At(i).flag = i;
    }
    // Shrinking to one row and growing back must not bring the old contents of rows 2 and 3 into
    // view, while row 1 keeps its values.
    ASSERT_EQ(rows.SetSize(1), 1);
    ASSERT_EQ(rows.SetSize(3), 1);
    EXPECT_EQ(rows.At(1).name, "Frame 1");
    EXPECT_EQ(rows.At(1).values[0], 10.0);
    for (int i = 2; i <= 3; ++i) {
        // Name, both number arrays and the flag are looked at separately, since a row that is only
        // partly cleared would carry old figures into a new table.
        const NamedResultRecord& row = rows.At(i);
        EXPECT_TRUE(row.name.empty());
        EXPECT_TRUE(std::all_of(std::begin(row.values), std::end(row.values),
                                [](double v) { return v == 0.0; }));
        EXPECT_EQ(row.furtherValues[9], 0.0f);
        EXPECT_EQ(row.flag, 0);
    }
}

} // namespace
