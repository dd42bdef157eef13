// The Units dialog: one radio group per quantity, the current units selected when it opens,
// OK setting the chosen units and the default decimals, the display modes cutting it down.
#include "views/units_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/document/dialog_fixture.h"

namespace {

// Mode handling lives in DoUnitsDialog, but the template itself can be opened directly by this id,
// which is how TemplateLook gets a window that has not been cut down.
constexpr int kUnitsDialog = 5002;
// Kept in ascending order, since CheckedRadios returns its matches in this order and the full mode
// test compares them with a literal list. The ids 5015 and 5016 are left out; the radio buttons go
// on at 5017 with the speed group.
const int kRadioIds[] = {5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 5013,
                         5014, 5017, 5018, 5019, 5020, 5021, 5022, 5023, 5024,
                         5025, 5026, 5027, 5028, 5029, 5030, 5031, 5032, 5033};

// The fixture's units, with kilonewtons and kilowatts, so that every group starts off its
// first button.
void StartUnits() {
    // The units are set through free functions and outlive a dialog run, so a test that changes
    // them must be followed by this reset.
    SetLengthUnit(kLengthMetres);
    SetMassUnit(kMassKilograms);
    SetSpeedUnit(kSpeedMetresPerSecond);
    SetForceUnit(kForceKilonewtons);
    SetPowerUnit(kPowerKilowatts);
    SetAngleUnit(kAngleRadians);
    SetFreqUnit(kFreqRadiansPerSecond);
}

class UnitsDialogTest : public DialogFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, so that StartUnits has the last word on the units a test
        // begins with.
        DialogFixture::SetUp();
        StartUnits();
    }
    void TearDown() override {
        StartUnits(); // the length code 7 of a test, too, goes
        // StartUnits leaves kilonewtons and kilowatts behind, so force and power need their own
        // step back to newtons and watts.
        SetForceUnit(kForceNewtons);
        SetPowerUnit(kPowerWatts);
        DialogFixture::TearDown();
    }
};

// A group with nothing selected adds nothing to the result, so seven ids mean seven selected
// buttons, and an unlisted unit code would make the list shorter.
std::vector<int> CheckedRadios(platform::Window* w) {
    std::vector<int> checked;
    for (int id : kRadioIds) {
        if (platform::ProbeControl(w, id).check == platform::kChecked) {
            checked.push_back(id);
        }
    }
    return checked;
}

// The edges count as inside: a control whose right edge is 300 fits a client area ending at 300,
// but not one ending at 299. Both rectangles must be in the same coordinates.
bool Inside(const platform::WindowRect& r, const platform::WindowRect& client) {
    return r.left >= client.left && r.top >= client.top && r.right <= client.right &&
           r.bottom <= client.bottom;
}

// The template as it is built, uncut: its window and the OK button.
struct TTemplateLook {
    platform::WindowRect window;
    platform::WindowRect ok;
};

// Runs the dialog without DoUnitsDialog, so no display mode is applied. The answer must be queued
// before the modal run starts; it fills the local result by reference, which is sound because the
// run ends before the function returns.
TTemplateLook TemplateLook() {
    TTemplateLook look;
    QueueDialogAnswer(
        kUnitsDialog,
        [&](platform::Window* w) {
            look.window = w->ScreenRect();
            look.ok = platform::ProbeControl(w, platform::kIdOk).rect;
        },
        platform::kIdCancel);
    platform::RunModalDialog(kUnitsDialog, nullptr, nullptr);
    return look;
}

TEST_F(UnitsDialogTest, FullModeShowsEveryGroupAtTheTemplatesSizeWithTheCurrentUnits) {
    // Measured before this test queues its own answer, because TemplateLook queues and uses up one
    // for the same dialog id.
    const TTemplateLook uncut = TemplateLook();
    QueueDialogAnswer(
        kUnitsDialog,
        [&](platform::Window* w) {
            // m, kg, m/s, kN, kW, rad, rad/s
            EXPECT_EQ(CheckedRadios(w),
                      (std::vector<int>{5005, 5012, 5020, 5023, 5027, 5030, 5032}));
            // Sizes are compared rather than positions, so it does not matter where on the screen
            // each run places its window.
            EXPECT_EQ(w->ScreenRect().Width(), uncut.window.Width());
            EXPECT_EQ(w->ScreenRect().Height(), uncut.window.Height());
            for (int id : kRadioIds) {
                const platform::ControlView view = platform::ProbeControl(w, id);
                EXPECT_TRUE(view.visible && Inside(view.rect, w->ClientRect())) << id;
            }
            EXPECT_EQ(platform::ProbeControl(w, platform::kIdOk).rect, uncut.ok);
        },
        platform::kIdCancel);
    EXPECT_EQ(DoUnitsDialog(2), 0);
}

// Mode 0 keeps the top 38 % and 85 % of the width: the length and weight groups, and OK and
// Cancel moved up and left by what was cut off.
TEST_F(UnitsDialogTest, ModeZeroKeepsTheLengthAndWeightGroupsWithTheButtonsInView) {
    const TTemplateLook uncut = TemplateLook();
    QueueDialogAnswer(
        kUnitsDialog,
        [&](platform::Window* w) {
            const platform::WindowRect r = w->ScreenRect();
            // The one pixel of tolerance allows for rounding to whole pixels: 85 % of a width of
            // 401 is 340.85, so both 340 and 341 pass.
            EXPECT_NEAR(r.Width(), 0.85 * uncut.window.Width(), 1.0);
            EXPECT_NEAR(r.Height(), 0.38 * uncut.window.Height(), 1.0);
            // Taken from the real window sizes, not from the percentages, so the button positions
            // below can be compared exactly despite the rounding. With a cut of 60 pixels in
            // width, OK must sit exactly 60 further left.
            const int dw = uncut.window.Width() - r.Width();
            const int dh = uncut.window.Height() - r.Height();
            const platform::WindowRect client = w->ClientRect();
            for (int id : {platform::kIdOk, platform::kIdCancel}) {
                EXPECT_TRUE(Inside(platform::ProbeControl(w, id).rect, client)) << id;
            }
            const platform::WindowRect ok = platform::ProbeControl(w, platform::kIdOk).rect;
            EXPECT_EQ(ok.left, uncut.ok.left - dw);
            EXPECT_EQ(ok.top, uncut.ok.top - dh);
            EXPECT_EQ(ok.Width(), uncut.ok.Width());
            for (int id : {5005, 5010, 5011, 5014}) { // the corners of the two groups
                EXPECT_TRUE(Inside(platform::ProbeControl(w, id).rect, client)) << id;
            }
            // Inside fails as soon as one edge lies beyond the client area, so this also holds for
            // a button that is partly cut off.
            EXPECT_FALSE(Inside(platform::ProbeControl(w, 5017).rect, client)); // speed
        },
        platform::kIdCancel);
    EXPECT_EQ(DoUnitsDialog(0), 0);
}

// Each row states all seven resulting units, so it also checks that the groups it does not click
// keep their starting unit.
struct TUnitsCase {
    const char* name;
    // Clicked in this order; an empty list means OK is pressed on the untouched dialog.
    std::vector<int> clicked;
    std::int32_t length, mass, speed, force, power, angle, freq;
    // The decimals follow the chosen unit: 3 for metres and feet, 1 for millimetres, and 1 for
    // kilograms and pounds, 3 for tonnes and long tons.
    std::int16_t lengthDecimals, massDecimals;
};

TEST_F(UnitsDialogTest, OkSetsTheChosenUnitsAndTheirDecimals) {
    const TUnitsCase kCases[] = {
        {"decimal feet and pounds", {5008, 5014}, kLengthFeet, kMassPounds,
         kSpeedMetresPerSecond, kForceKilonewtons, kPowerKilowatts, kAngleRadians,
         kFreqRadiansPerSecond, 3, 1},
        {"no change still recomputes the decimals", {}, kLengthMetres, kMassKilograms,
         kSpeedMetresPerSecond, kForceKilonewtons, kPowerKilowatts, kAngleRadians,
         kFreqRadiansPerSecond, 3, 1},
        {"millimetres and tonnes", {5007, 5011}, kLengthMillimetres, kMassTonnes,
         kSpeedMetresPerSecond, kForceKilonewtons, kPowerKilowatts, kAngleRadians,
         kFreqRadiansPerSecond, 1, 3},
        {"one of every other group", {5021, 5025, 5029, 5031, 5033}, kLengthMetres,
         kMassKilograms, kSpeedFeetPerSecond, kForceKips, kPowerMetricHorsepower,
         kAngleDegrees, kFreqHertz, 3, 1},
        {"the last click of a group holds", {5017, 5018, 5019, 5013}, kLengthMetres,
         kMassLongTons, kSpeedMilesPerHour, kForceKilonewtons, kPowerKilowatts,
         kAngleRadians, kFreqRadiansPerSecond, 3, 3},
    };
    for (const TUnitsCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The OK of the previous row has left its units set, so each row starts again from the
        // same ones.
        StartUnits();
        // No row expects 7, so a 7 found afterwards would show that OK did not write the decimals.
        SetDefaultDecimals(7, 7);
        QueueDialogAnswer(
            kUnitsDialog,
            [&](platform::Window* w) {
                for (int id : c.clicked) {
                    // A failed ASSERT leaves this answer function, not the test, so the checks
                    // after the dialog still run.
                    ASSERT_TRUE(platform::ClickControl(w, id));
                }
                // An eighth checked button would mean that a click left the former choice of its
                // group checked.
                EXPECT_EQ(CheckedRadios(w).size(), 7u); // one per group
            },
            platform::kIdOk);
        EXPECT_EQ(DoUnitsDialog(2), 1);
        EXPECT_EQ(GetLengthUnit(), c.length);
        EXPECT_EQ(GetMassUnit(), c.mass);
        EXPECT_EQ(GetSpeedUnit(), c.speed);
        EXPECT_EQ(GetForceUnit(), c.force);
        EXPECT_EQ(GetPowerUnit(), c.power);
        EXPECT_EQ(GetAngleUnit(), c.angle);
        EXPECT_EQ(GetFreqUnit(), c.freq);
        EXPECT_EQ(DefaultLengthDecimals(), c.lengthDecimals);
        EXPECT_EQ(DefaultMassDecimals(), c.massDecimals);
    }
}

TEST_F(UnitsDialogTest, CancelChangesNoUnit) {
    SetDefaultDecimals(7, 7);
    QueueDialogAnswer(
        kUnitsDialog,
        [](platform::Window* w) {
            // One button from each of the seven groups, none of them the starting choice, so a
            // unit that slipped through on Cancel would show up below.
            for (int id : {5009, 5013, 5017, 5022, 5028, 5031, 5033}) {
                ASSERT_TRUE(platform::ClickControl(w, id));
            }
        },
        platform::kIdCancel);
    EXPECT_EQ(DoUnitsDialog(2), 0);
    EXPECT_EQ(GetLengthUnit(), kLengthMetres);
    EXPECT_EQ(GetMassUnit(), kMassKilograms);
    EXPECT_EQ(GetSpeedUnit(), kSpeedMetresPerSecond);
    EXPECT_EQ(GetForceUnit(), kForceKilonewtons);
    EXPECT_EQ(GetPowerUnit(), kPowerKilowatts);
    EXPECT_EQ(GetAngleUnit(), kAngleRadians);
    EXPECT_EQ(GetFreqUnit(), kFreqRadiansPerSecond);
    EXPECT_EQ(DefaultLengthDecimals(), 7);
}

// A code the dialog does not list (a length code 7) selects nothing in its group and is kept.
TEST_F(UnitsDialogTest, AnUnlistedCodeSelectsNothingAndIsKept) {
    SetLengthUnit(7);
    QueueDialogAnswer(
        kUnitsDialog,
        [](platform::Window* w) {
            // These six ids are the whole length group.
            for (int id : {5005, 5006, 5007, 5008, 5009, 5010}) {
                EXPECT_EQ(platform::ProbeControl(w, id).check, platform::kUnchecked) << id;
            }
            // A click in another group gives OK something to store, which shows that the mass is
            // taken while the length code stays at 7.
            ASSERT_TRUE(platform::ClickControl(w, 5014)); // pounds
        },
        platform::kIdOk);
    EXPECT_EQ(DoUnitsDialog(2), 1);
    EXPECT_EQ(GetLengthUnit(), 7);
    EXPECT_EQ(GetMassUnit(), kMassPounds);
}

} // namespace
