// Set Grid Size, Calculate Offsets and OffSelect run modally through the answer queue: the
// snapping switch and spacing they store, the length unit while open and after, and the
// offsets station.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "designdialogs/grid_size_dialog.h"
#include "designdialogs/offsets_dialogs.h"
#include "foundation/display_units.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/design/recording_services.h"
#include "tests/designdialogs/design_dialog_fixture.h"

namespace {

// Runs three modal dialogs without a user and checks what they leave in the design. A test queues
// a lambda under a dialog's template id together with the button that ends it, then calls the
// dialog's run function, which plays the lambda while the dialog is open. The queueing has to come
// first, because the run call does not return until the dialog is answered. Field texts and
// refusals are checked inside the lambda; the stored spacing, switches, length unit and offsets
// station are checked after the run.
constexpr int kGridSize = 5070;
constexpr int kOn = 5074;
constexpr int kOff = 5075;
constexpr int kSpacing = 5076;
constexpr int kCalcOffsets = 5090;
constexpr int kDeductSkin = 5093;
constexpr int kCreateMarkers = 5094;
constexpr int kOffSelect = 5036;
constexpr int kStation = 5039;


// Holds the queue-then-run pair for the grid size dialog. The result handed back is the dialog's
// own, 1 where the tests close it with OK.
class SmallDesignDialogs : public DesignDialogFixture {
protected:
    static int RunGridSize(const std::function<void(platform::Window*)>& act, int button) {
        QueueDialogAnswer(kGridSize, act, button);
        return RunGridSizeDialog();
    }
};

TEST_F(SmallDesignDialogs, GridSizeOffKeepsTheSpacingAndOnStoresIt) {
    ZeroPointState().snapSize = 0.002;
    EXPECT_EQ(RunGridSize(
                  [](platform::Window* w) {
                      EXPECT_EQ(w->Text(), "Set Grid Size");
                      EXPECT_TRUE(ItemChecked(w, kOn));
                      EXPECT_FALSE(ItemChecked(w, kOff));
                      EXPECT_EQ(FieldText(w, kSpacing), "0.002 m");
                      ASSERT_TRUE(platform::ClickControl(w, kOff));
                      // Typed while snapping is off, so OK has to drop it: the stored spacing is
                      // still 0.002 afterwards, not 0.5.
                      ASSERT_TRUE(platform::TypeIntoControl(w, kSpacing, "0.5"));
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(ZeroPointState().snapSwitch, 0);
    EXPECT_EQ(ZeroPointState().snapSize, 0.002);

    // The second run builds on the first: it opens with Off chosen because that is what the first
    // run stored.
    SetLengthUnit(kLengthFeet);
    RunGridSize(
        [](platform::Window* w) {
            EXPECT_TRUE(ItemChecked(w, kOff));
            ASSERT_TRUE(platform::ClickControl(w, kOn));
            // Leaving the field for the On button is what makes it rewrite the text with its unit,
            // so "0.25" reads "0.25 ft". The store stays in metres: 0.25 * 0.3048 = 0.0762.
            TypeAndLeave(w, kSpacing, "0.25", kOn);
            EXPECT_EQ(FieldText(w, kSpacing), "0.25 ft");
        },
        platform::kIdOk);
    EXPECT_EQ(ZeroPointState().snapSwitch, 1);
    EXPECT_DOUBLE_EQ(ZeroPointState().snapSize, 0.25 * 0.3048);

    // Cancel must discard the click on Off, so the switch keeps the 1 of the run before.
    RunGridSize([](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, kOff)); },
                platform::kIdCancel);
    EXPECT_EQ(ZeroPointState().snapSwitch, 1);
}

// A spacing that is no length or lies outside 0.1 mm..10 m is refused with a message naming
// the field and its range, left or read at OK alike: the dialog stays open with the text
// selected, and the mended spacing is stored. The smallest, 0.1 mm, is kept as typed although
// three decimals of a metre would show it as 0.
TEST_F(SmallDesignDialogs, ARefusedSpacingIsNamedAndKeptToBeMended) {
    const char* kInMetres = "Spacing must be between 0.0001 and 10 m.";
    const struct {
        std::int32_t unit;
        const char* typed;
        const char* message;
        // True has the text refused when OK is pressed, false when the field is left.
        bool atOk;
        const char* mended;
        const char* shown;
        // Metres whatever the unit of the row: 0.1 typed in millimetres is stored as 0.0001.
        double stored; // m
    } kCases[] = {
        {kLengthMetres, "0.00005", kInMetres, false, "0.0001", "0.0001 m", 0.0001},
        {kLengthMetres, "11", kInMetres, true, "10", "10 m", 10.0},
        {kLengthMetres, "fine", "Spacing is not a number.", false, "0.5", "0.5 m", 0.5},
        {kLengthMetres, "", "Spacing is empty.", true, "2", "2 m", 2.0},
        {kLengthMillimetres, "-1", "Spacing must be between 0.1 and 10000 mm.", false, "0.1",
         "0.1 mm", 0.0001},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        SetLengthUnit(c.unit);
        // Differs from each mended value in the table, so an unchanged 0.001 proves the refusal
        // stored nothing and a changed one proves OK did.
        ZeroPointState().snapSize = 0.001;
        EXPECT_EQ(RunGridSize(
                      [&](platform::Window* w) {
                          // The spacing is stored only with snapping on, so On is chosen before
                          // anything is typed.
                          ASSERT_TRUE(platform::ClickControl(w, kOn));
                          ExpectRefusedAndKept(w, kSpacing, c.typed, kOn, c.atOk, c.message);
                          EXPECT_EQ(ZeroPointState().snapSize, 0.001);
                          TypeAndLeave(w, kSpacing, c.mended, kOn);
                          EXPECT_FALSE(FieldRejected(w, kSpacing));
                          EXPECT_EQ(FieldText(w, kSpacing), c.shown);
                      },
                      platform::kIdOk),
                  1);
        EXPECT_DOUBLE_EQ(ZeroPointState().snapSize, c.stored);
    }
}

// The dialog swaps the length unit for a finer one while open, feet to inches and metres to
// millimetres, and puts the caller's unit back on closing. Inches have nothing finer and stay as
// they are.
TEST_F(SmallDesignDialogs, CalculateOffsetsShowsFinerLengthsWhileOpenOnly) {
    const struct {
        const char* name;
        std::int32_t unit, whileOpen;
    } cases[] = {
        {"feet", kLengthFeet, kLengthInches},
        {"feet and inches", kLengthFeetInches, kLengthInches},
        {"metres", kLengthMetres, kLengthMillimetres},
        {"centimetres", kLengthCentimetres, kLengthMillimetres},
        {"inches", kLengthInches, kLengthInches},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int button : {platform::kIdOk, platform::kIdCancel}) {
            SetLengthUnit(c.unit);
            // The switches start opposite to each other, so one click on each shows both
            // directions: OK turns 1, 0 into 0, 1, and Cancel leaves the caller's variables at 1,
            // 0.
            std::int32_t deduct = 1;
            std::int32_t markers = 0;
            QueueDialogAnswer(
                kCalcOffsets,
                [&](platform::Window* w) {
                    EXPECT_EQ(GetLengthUnit(), c.whileOpen);
                    EXPECT_TRUE(ItemChecked(w, kDeductSkin));
                    EXPECT_FALSE(ItemChecked(w, kCreateMarkers));
                    ASSERT_TRUE(platform::ClickControl(w, kDeductSkin));
                    ASSERT_TRUE(platform::ClickControl(w, kCreateMarkers));
                },
                button);
            EXPECT_EQ(RunCalcOffsetsDialog(&deduct, &markers), button == platform::kIdOk ? 1 : 0);
            EXPECT_EQ(GetLengthUnit(), c.unit);
            EXPECT_EQ(deduct, button == platform::kIdOk ? 0 : 1);
            EXPECT_EQ(markers, button == platform::kIdOk ? 1 : 0);
        }
    }
}

// Three stations at 0, 10 and 20 m, the third named "aft", with station 2 as the offsets station
// and the offsets window marked open. The recorder is a member so that its titles and calls can be
// read after each run.
class OffSelectDialog : public SmallDesignDialogs {
protected:
    void SetUp() override {
        SmallDesignDialogs::SetUp();
        for (const double x : {0.0, 10.0, 20.0}) {
            AddStationIfRoom(x);
        }
        SetStationName(3, "aft");
        SetOffsetsStation(2);
        services.open[static_cast<int>(TableWindow::offsets)] = true;
    }
    TRecordingDesignServices services;
};

// Accepting the proposed station 2 must cause no title and no other service call. Choosing 3 sets
// one title, which carries the station's name "aft" and not its number.
TEST_F(OffSelectDialog, TheSameStationClosesWithoutRedrawingANewOneRetitles) {
    QueueDialogAnswer(
        kOffSelect, [](platform::Window* w) { EXPECT_EQ(FieldText(w, kStation), "2"); },
        platform::kIdOk);
    EXPECT_EQ(RunOffSelectDialog(), 1);
    EXPECT_TRUE(services.titles.empty());
    EXPECT_TRUE(services.calls.empty());

    QueueDialogAnswer(
        kOffSelect,
        [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, kStation, "3")); },
        platform::kIdOk);
    EXPECT_EQ(RunOffSelectDialog(), 1);
    EXPECT_EQ(OffsetsStation(), 3);
    EXPECT_EQ(services.titles, std::vector<std::string>{"13:Offsets - aft"});
}

// A station outside the three of the grid or that is no whole number is refused with a
// message naming the field and its range; the dialog stays open with the text selected, and
// the mended station is taken.
TEST_F(OffSelectDialog, ARefusedStationIsNamedAndKeptToBeMended) {
    const char* kRange = "Station must be between 1 and 3.";
    const std::pair<const char*, const char*> kRefused[] = {
        {"0", kRange},
        {"4", kRange},
        {"-1", kRange},
        {"1.5", "Station must be a whole number."},
        {"aft", "Station is not a number."},
    };
    // One run takes all five refusals in turn, which works only because each leaves the dialog
    // open. The table is captured by reference and outlives the run.
    QueueDialogAnswer(
        kOffSelect,
        [&](platform::Window* w) {
            for (const auto& [typed, message] : kRefused) {
                SCOPED_TRACE(typed);
                ExpectRefusedAndKept(w, kStation, typed, 0, true, message);
            }
            // Checked before the good entry: the refusals have neither moved the offsets station
            // from 2 nor retitled the window.
            EXPECT_EQ(OffsetsStation(), 2);
            EXPECT_TRUE(services.titles.empty());
            ASSERT_TRUE(platform::TypeIntoControl(w, kStation, "3"));
        },
        platform::kIdOk);
    EXPECT_EQ(RunOffSelectDialog(), 1);
    EXPECT_EQ(OffsetsStation(), 3);
}

TEST_F(SmallDesignDialogs, OffSelectWithoutStationsSaysSo) {
    QueueDialogAnswer(
        kOffSelect,
        [](platform::Window* w) {
            // The message box opens inside the key press below, so its answer has to be waiting
            // already.
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
            EXPECT_EQ(platform::LastModalText(), "There are no stations to show the offsets of.");
            // The message does not close the dialog; the queued Cancel does, which gives the
            // result 0.
            EXPECT_TRUE(platform::ProbeControl(w, kStation).present);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunOffSelectDialog(), 0);
}

} // namespace
