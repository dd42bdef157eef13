// The Units dialog on a working copy of the six unit sets.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>

#include "foundation/unit_sets.h"
#include "framework/unit_sets_dialog.h"
#include "framework_fixture.h"
#include "platform/window_surface.h"

namespace {

// Builds the unit tables for each test and puts the global sets back afterwards.
class UnitSetsDialogTest : public MainWindowFixture {
protected:
    // The tables must exist before the sets are copied. The copies are made by value, so later
    // edits through GetUnitSet do not reach them. Sets count from 1 and the array from 0.
    void SetUp() override {
        MainWindowFixture::SetUp();
        BuildUnitTables();
        SetCurrentUnitSet(1);
        for (int s = 1; s <= kUnitSetCount; ++s) {
            saved[static_cast<std::size_t>(s - 1)] = *GetUnitSet(s);
        }
    }
    // The sets are global and would carry a test's edits into the next one. They are put back
    // before set 1 is made current again, and the base fixture is taken down last.
    void TearDown() override {
        for (int s = 1; s <= kUnitSetCount; ++s) {
            *GetUnitSet(s) = saved[static_cast<std::size_t>(s - 1)];
        }
        SetCurrentUnitSet(1);
        MainWindowFixture::TearDown();
    }
    static bool SameSet(const TUnitSet& a, const TUnitSet& b) {
        return a.name == b.name && a.measurementSystem == b.measurementSystem &&
               a.inUse == b.inUse && a.selected == b.selected;
    }
    std::array<TUnitSet, kUnitSetCount> saved;
};

// The combo of quantity 1 is control 2106, that of quantity 2 is 2108, and so on. The list counts
// from 0 and units from 1, hence the added 1.
int SelectedUnit(platform::Window* w, int quantity) {
    return platform::ProbeListControl(w, 2104 + 2 * quantity).current + 1;
}

TEST_F(UnitSetsDialogTest, LabelsAndCombosShowTheQuantitiesAndTheirUnits) {
    const std::string png = testing::TempDir() + "units_2100.png";
    double ratio = 1.0; // device pixels per unit: the grab is in device pixels
    TUnitSetsDialog dialog;
    QueueDialogAnswer(
        2100,
        [&](platform::Window* w) {
            // Labels have the odd numbers and combos the even ones: quantity 1 uses 2105 and 2106.
            for (int q = 1; q <= kUnitQuantityCount; ++q) {
                SCOPED_TRACE(q);
                const TUnitQuantity* quantity = GetUnitQuantity(q);
                EXPECT_EQ(platform::ProbeControl(w, 2103 + 2 * q).text, quantity->name);
                const platform::ListControlView combo = platform::ProbeListControl(w, 2104 + 2 * q);
                // The counts must agree before the loop below indexes the items by unit number.
                ASSERT_EQ(static_cast<int>(combo.items.size()), quantity->unitCount);
                for (int u = 1; u <= quantity->unitCount; ++u) {
                    EXPECT_EQ(combo.items[static_cast<std::size_t>(u - 1)],
                              quantity->units[static_cast<std::size_t>(u - 1)].name);
                }
                EXPECT_EQ(SelectedUnit(w, q),
                          GetUnitSet(1)->selected[static_cast<std::size_t>(q - 1)]);
            }
            // This is the list of the sets themselves, one step before the first quantity's combo.
            // Its current item 0 stands for set 1.
            const platform::ListControlView sets = platform::ProbeListControl(w, 2104);
            ASSERT_EQ(sets.items.size(), 6u);
            EXPECT_EQ(sets.items[4], GetUnitSet(5)->name);
            EXPECT_EQ(sets.current, 0);
            EXPECT_FALSE(platform::ProbeControl(w, 2103).visible);
            EXPECT_EQ(w->Text(), "Units");
            // The ratio and the picture are taken while the dialog is open; the size is checked
            // after it has closed.
            ratio = w->Surface().DevicePixelRatio();
            ASSERT_TRUE(w->Grab(png));
        },
        platform::kIdCancel);
    dialog.DoModal();
    int width = 0;
    int height = 0;
    ASSERT_TRUE(platform::ReadPngSize(png, &width, &height));
    const platform::DialogBaseUnits units = platform::MeasureDialogBaseUnits("", 8);
    // Dialog units are quarters of the base width and eighths of the base height, and the added 2
    // and 4 round to the nearest pixel. With a base width of 6 and a ratio of 1, 375 units give
    // (2250 + 2) / 4 = 563.
    EXPECT_EQ(width, std::lround((375 * units.x + 2) / 4 * ratio));
    EXPECT_EQ(height, std::lround((206 * units.y + 4) / 8 * ratio));
    std::filesystem::remove(png);
}

TEST_F(UnitSetsDialogTest, EachSetKeepsItsChoicesAndOkMakesTheEditedSetCurrent) {
    // A length unit that set 2 does not choose already.
    const int before = GetUnitSet(2)->selected[0];
    // The choice must differ from the present unit, or the test could not tell an edit from no
    // edit: 1 becomes 2, and anything else becomes 1.
    const int chosen = before == 1 ? 2 : 1;
    const int set4Length = GetUnitSet(4)->selected[0];
    TUnitSetsDialog dialog;
    QueueDialogAnswer(
        2100,
        [&](platform::Window* w) {
            // Clicks count from 0, so item 1 is set 2 and item 3 is set 4.
            platform::ClickListItem(w, 2104, 1); // set 2
            EXPECT_EQ(SelectedUnit(w, 1), before);
            platform::ClickListItem(w, 2106, chosen - 1);
            platform::ClickListItem(w, 2104, 3); // set 4 shows its own
            EXPECT_EQ(SelectedUnit(w, 1), set4Length);
            // Coming back to set 2 last also makes it the edited set, which is the one OK makes
            // current.
            platform::ClickListItem(w, 2104, 1); // set 2 again keeps the change
            EXPECT_EQ(SelectedUnit(w, 1), chosen);
        },
        platform::kIdOk);
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.EditedSet(), 2);
    for (int s = 1; s <= kUnitSetCount; ++s) {
        SCOPED_TRACE(s);
        // OK must copy the whole working copy back, including the sets that were merely looked at
        // or left alone.
        EXPECT_TRUE(SameSet(*GetUnitSet(s), dialog.WorkingSet(s)));
    }
    EXPECT_EQ(GetUnitSet(2)->selected[0], chosen);
    EXPECT_EQ(GetUnitSet(4)->selected[0], set4Length);
    EXPECT_EQ(GetCurrentUnitSet(), 2);
    // The value is read before the set is made current by hand. If that call changes it, OK had
    // not done the same work.
    const std::int16_t smallUnit = GetSmallSizeUnit();
    SetCurrentUnitSet(2); // what making set 2 current gives
    EXPECT_EQ(GetSmallSizeUnit(), smallUnit);
}

TEST_F(UnitSetsDialogTest, CancelChangesNothing) {
    // The value is set after SetUp has made set 1 current, so it is still 4 at the end only if
    // Cancel does not make a set current in a way that changes it.
    SetSmallSizeUnit(4);
    TUnitSetsDialog dialog;
    QueueDialogAnswer(
        2100,
        [](platform::Window* w) {
            // Set 3 is chosen and then given the first unit for quantities 1 and 2. These edits go
            // to the working copy, which Cancel drops.
            platform::ClickListItem(w, 2104, 2);
            platform::ClickListItem(w, 2106, 0);
            platform::ClickListItem(w, 2108, 0);
        },
        platform::kIdCancel);
    EXPECT_FALSE(dialog.Ref().RunModal());
    for (int s = 1; s <= kUnitSetCount; ++s) {
        SCOPED_TRACE(s);
        // The reference is the copy made in SetUp, before the dialog existed.
        EXPECT_TRUE(SameSet(*GetUnitSet(s), saved[static_cast<std::size_t>(s - 1)]));
    }
    EXPECT_EQ(GetCurrentUnitSet(), 1);
    EXPECT_EQ(GetSmallSizeUnit(), 4);
}

} // namespace
