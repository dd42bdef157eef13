// The Environment dialog: the texts of a new record, the period relations, the peak factor of
// the DNV spectrum, the derived spectra, the field states by type, the ranges and the rule
// that a field is read back only after its text changed.
#include "document/environment_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/environment_data.h"
#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"

namespace {

using EnvironmentDialogTest = DialogFixture;

constexpr double kG = 9.81;

// ITTC: S = A w^-5 exp(-B w^-4), B = 1949 / T0^4, so T1 = 2 pi m0 / m1 = 2 pi B^(-1/4) /
// Gamma(3/4) and Tz = 2 pi sqrt(m0 / m2) = 2 pi B^(-1/4) / pi^(1/4): ratios to T0.
const double kIttcMeanRatio = 2.0 * M_PI / (std::pow(1949.0, 0.25) * std::tgamma(0.75));
const double kIttcZeroRatio = 2.0 * M_PI / std::pow(1949.0 * M_PI, 0.25);

// Tz = 2 pi sqrt(m0 / m2) of the spectrum's density: Simpson's rule over 0.001..80 rad/s and
// the omega^-5 tail beyond in closed form.
double ZeroCrossingPeriodOf(const TWaveSpectrum& s) {
    const int intervals = 200000;
    const double from = 1e-3, to = 80.0, h = (to - from) / intervals;
    double m0 = 0.0, m2 = 0.0;
    for (int i = 0; i <= intervals; ++i) {
        const double w = from + i * h;
        const double weight = (i == 0 || i == intervals) ? 1.0 : (i % 2 ? 4.0 : 2.0);
        m0 += weight * s.SpectralDensity(w);
        m2 += weight * s.SpectralDensity(w) * w * w;
    }
    const double a = s.SpectralDensity(to) * std::pow(to, 5.0);
    m0 = m0 * h / 3.0 + a / (4.0 * std::pow(to, 4.0));
    m2 = m2 * h / 3.0 + a / (2.0 * to * to);
    return 2.0 * M_PI * std::sqrt(m0 / m2);
}

// The number of a period field's text ("7.773 s").
double ShownSeconds(const std::string& text) {
    return std::stod(text.substr(0, text.find(' ')));
}

TEST_F(EnvironmentDialogTest, ANewRecordShowsTheDefaults) {
    TEnvironmentData environment;
    TEnvironmentDialog dialog;
    FillEnvironmentDialog(environment, &dialog);
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeListControl(w, 1075).items.size(), 5u);
            EXPECT_EQ(platform::ProbeListControl(w, 1075).current, 2); // JONSWAP
            EXPECT_EQ(FieldText(w, 1025), "4 m");
            EXPECT_EQ(FieldText(w, 1028), "10 s");
            // 2 pi m0 / m1 of the JONSWAP spectrum (Simpson's rule over 0..40 rad/s in 200000
            // steps, a script outside the program): 8.3426 s
            EXPECT_EQ(FieldText(w, 1033), "8.343 s");
            // the spectrum's own Tz, not the fit 10 sqrt(8.3 / 14.3) = 7.619 s
            EXPECT_NEAR(ShownSeconds(FieldText(w, 1036)), ZeroCrossingPeriodOf(TWaveSpectrum{}),
                        0.0005);
            EXPECT_EQ(FieldText(w, 1048), "3.3");
            EXPECT_EQ(FieldText(w, 1044), "3.142 rad");
            EXPECT_EQ(FieldText(w, 1040), "7.717 m/s");
            EXPECT_EQ(FieldText(w, 1006), "1025 kg/m^3");
            EXPECT_TRUE(FieldRejected(w, 1025));
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    TEnvironmentData stored;
    stored.density = 0.0;
    StoreEnvironment(dialog, &stored);
    EXPECT_EQ(stored.spectrum.spectrumType, 3);
    EXPECT_EQ(stored.spectrum.modalPeriod, 10.0);
    EXPECT_EQ(stored.spectrum.peakEnhancement, 3.3);
    EXPECT_EQ(stored.heading, environment.heading);
    EXPECT_EQ(stored.speed, 7.7166);
    EXPECT_EQ(stored.density, 1025.0);
    EXPECT_EQ(stored.depth, 100000.0);
}

TEST_F(EnvironmentDialogTest, PeriodsAreViewsOfTheModalPeriod) {
    TEnvironmentDialog dialog;
    dialog.spectrum.SetSpectrumType(1);
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            TypeAndLeave(w, 1033, "10", 1025);
            const double t0 = 10.0 / kIttcMeanRatio;
            EXPECT_NEAR(ShownSeconds(FieldText(w, 1028)), t0, 0.0005);
            EXPECT_NEAR(ShownSeconds(FieldText(w, 1036)), t0 * kIttcZeroRatio, 0.0005);
            TypeAndLeave(w, 1036, "8", 1025);
            EXPECT_NEAR(ShownSeconds(FieldText(w, 1028)), 8.0 / kIttcZeroRatio, 0.001);
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_NEAR(dialog.spectrum.modalPeriod, 8.0 / kIttcZeroRatio, 0.001); // Tz within 0.0005

    // JONSWAP: typing the mean period the dialog shows for T0 10 s gives T0 back
    TEnvironmentDialog jonswap;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            const std::string shown = FieldText(w, 1033);
            TypeAndLeave(w, 1033, shown.substr(0, shown.find(' ')), 1025);
            EXPECT_EQ(FieldText(w, 1028), "10 s");
        },
        platform::kIdOk);
    ASSERT_EQ(jonswap.DoModal(), platform::kIdOk);
    EXPECT_NEAR(jonswap.spectrum.modalPeriod, 10.0, 1e-3);
}

TEST_F(EnvironmentDialogTest, DnvPeakFactorFollowsTheSteepness) {
    struct Case {
        const char* name;
        const char* modal;
        const char* gamma; // r = T0 / sqrt(H): 5 or more gives 1, 3.6 or less 5
    };
    const Case kCases[] = {{"r = 5", "10", "1"},
                           {"r = 3.5", "7", "5"},
                           {"r = 4.25", "8.5", "2.37"}}; // exp(5.75 - 1.15 r)
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TEnvironmentDialog dialog;
        dialog.spectrum.SetSpectrumType(4);
        QueueDialogAnswer(
            188,
            [&](platform::Window* w) {
                TypeAndLeave(w, 1028, c.modal, 1025);
                EXPECT_EQ(FieldText(w, 1048), c.gamma);
            },
            platform::kIdCancel);
        dialog.DoModal();
    }
}

TEST_F(EnvironmentDialogTest, FieldStatesFollowTheSpectrumType) {
    struct Case {
        int type;
        bool heightReadOnly, periodsReadOnly, gammaEnabled, windEnabled;
    };
    const Case kCases[] = {{1, false, false, false, false},
                           {2, false, true, false, false},
                           {3, false, false, true, false},
                           {4, false, false, true, false},
                           {5, true, true, false, true}};
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.type);
        TEnvironmentDialog dialog;
        QueueDialogAnswer(
            188,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::ClickListItem(w, 1075, c.type - 1));
                EXPECT_EQ(platform::ProbeControl(w, 1025).readOnly, c.heightReadOnly);
                for (int id : {1028, 1033, 1036}) {
                    EXPECT_EQ(platform::ProbeControl(w, id).readOnly, c.periodsReadOnly);
                    EXPECT_TRUE(platform::ProbeControl(w, id).enabled);
                }
                EXPECT_EQ(platform::ProbeControl(w, 1048).enabled, c.gammaEnabled);
                EXPECT_EQ(platform::ProbeControl(w, 1080).enabled, c.gammaEnabled);
                if (c.gammaEnabled) {
                    EXPECT_TRUE(platform::ProbeControl(w, 1048).readOnly);
                }
                EXPECT_EQ(platform::ProbeControl(w, 1052).enabled, c.windEnabled);
                EXPECT_EQ(platform::ProbeControl(w, 1081).enabled, c.windEnabled);
            },
            platform::kIdOk);
        ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
        EXPECT_EQ(dialog.spectrum.spectrumType, c.type);
    }
}

// One-parameter Bretschneider: S = A w^-5 exp(-B w^-4), B = 3.11 / H^2, peaks at
// (4B / 5)^(1/4), so T0 = 2 pi (5 H^2 / (4 * 3.11))^(1/4) grows with sqrt(H).
TEST_F(EnvironmentDialogTest, OneParameterSpectrumDerivesThePeriodFromTheHeight) {
    TEnvironmentDialog dialog;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickListItem(w, 1075, 1));
            TypeAndLeave(w, 1025, "9", 1033);
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    const double t0 = 2.0 * M_PI * std::pow(5.0 * 81.0 / (4.0 * 3.11), 0.25);
    EXPECT_NEAR(dialog.spectrum.modalPeriod, t0, 0.01 * t0);
}

// Pierson-Moskowitz: S = A w^-5 exp(-B w^-4), B = 0.74 (g / U)^4, so the mean period
// T1 = 2 pi m0 / m1 = 2 pi B^(-1/4) / Gamma(3/4) and T0 = 1.296 T1 grow with U, and the
// height is 4 sqrt(m0), m0 = A / 4B.
TEST_F(EnvironmentDialogTest, PiersonMoskowitzDerivesTheSeaFromTheWind) {
    TEnvironmentDialog dialog;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickListItem(w, 1075, 4));
            TypeAndLeave(w, 1052, "10", 1040);
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    const double b = 0.74 * std::pow(kG / 10.0, 4.0);
    const double t0 = 1.296 * 2.0 * M_PI * std::pow(b, -0.25) / std::tgamma(0.75);
    EXPECT_NEAR(dialog.spectrum.modalPeriod, t0, 1e-5 * t0);
    const double hm0 = 4.0 * std::sqrt(0.00811 * kG * kG / (4.0 * b));
    EXPECT_NEAR(dialog.spectrum.significantHeight, hm0, 1e-5 * hm0);

    TEnvironmentDialog calm;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickListItem(w, 1075, 4));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, 1052, "0", 1040); // a calm: no modal period to divide by
            EXPECT_EQ(platform::LastModalText(),
                      "Characteristic wind speed must be between 1 and 100 m/s.");
            EXPECT_EQ(FieldText(w, 1052), "0");
            EXPECT_TRUE(FieldRejected(w, 1052));
        },
        platform::kIdCancel);
    ASSERT_EQ(calm.DoModal(), platform::kIdCancel);

    // a calm wind spectrum given to the dialog opens with 1 m/s
    TEnvironmentDialog opened;
    opened.spectrum.SetSpectrumType(5);
    opened.spectrum.windSpeed = 0.0;
    QueueDialogAnswer(
        188, [](platform::Window* w) { EXPECT_EQ(FieldText(w, 1052), "1 m/s"); }, platform::kIdOk);
    ASSERT_EQ(opened.DoModal(), platform::kIdOk);
    EXPECT_EQ(opened.spectrum.windSpeed, 1.0);
    EXPECT_GT(opened.spectrum.modalPeriod, 0.0);
}

// A field left with a text outside its range is refused with one message naming it and keeps
// the text; inside the range it is rewritten in the display unit.
TEST_F(EnvironmentDialogTest, LeavingAFieldChecksItsRange) {
    SetAngleUnit(kAngleDegrees);
    struct Case {
        const char* name;
        int field;
        const char* typed;
        const char* message; // nullptr: accepted
        const char* shown;
    };
    const Case kCases[] = {
        // the engine takes headings up to a full turn
        {"a full turn", 1044, "360", nullptr, "360 deg"},
        {"beyond a full turn", 1044, "360.0001", "Wave heading must be between 0 and 360 deg.",
         "360.0001"},
        {"a negative heading", 1044, "-10", "Wave heading must be between 0 and 360 deg.", "-10"},
        {"a heading with its unit", 1044, "1.5 rad", nullptr, "85.944 deg"},
        {"a heading in an unknown unit", 1044, "90 grad",
         "Wave heading: 'grad' is not a unit of angle.", "90 grad"},
        {"a heading inside", 1044, "90", nullptr, "90 deg"},
        {"too fast", 1040, "60", "Vessel speed must be between 0 and 50 m/s.", "60"},
        {"denser than the engine takes", 1006, "1100",
         "Water density must be between 900 and 1035 kg/m^3.", "1100"},
        {"a period that is no number", 1028, "abc", "Modal period, T0 is not a number.", "abc"},
        {"a height that does not parse", 1025, "high",
         "Characteristic wave height is not a number.", "high"},
        {"a peak factor above 5", 1048, "7", "Peak enhancement factor must be between 1 and 5.",
         "7"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TEnvironmentDialog dialog;
        QueueDialogAnswer(
            188,
            [&](platform::Window* w) {
                platform::SetEditReadOnly(platform::DialogItem(w, 1048), false);
                if (c.message != nullptr) {
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                }
                TypeAndLeave(w, c.field, c.typed, c.field == 1025 ? 1040 : 1025);
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                if (c.message != nullptr) {
                    EXPECT_EQ(platform::LastModalText(), c.message);
                }
                EXPECT_EQ(FieldText(w, c.field), c.shown);
                EXPECT_EQ(FieldRejected(w, c.field), c.message != nullptr);
            },
            platform::kIdCancel);
        dialog.DoModal();
    }
}

// A field is read back only when its text changed since it was last read; the dialog's own
// rewrites count as changes.
TEST_F(EnvironmentDialogTest, OnlyAChangedFieldIsReadBack) {
    TEnvironmentDialog dialog;
    dialog.spectrum.SetSpectrumType(kSpectrumIttc); // Tave = T0 kIttcMeanRatio
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            TypeAndLeave(w, 1025, "4.0004", 1040); // shown rounded as 4 m
            EXPECT_EQ(FieldText(w, 1025), "4 m");
            ASSERT_TRUE(platform::FocusControl(w, 1025)); // through it unchanged
            ASSERT_TRUE(platform::FocusControl(w, 1040));
            TypeAndLeave(w, 1033, "7.7173", 1040); // rewrites T0 as 10.001 s
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.spectrum.significantHeight, 4.0004);
    EXPECT_NEAR(dialog.spectrum.modalPeriod, 7.7173 / kIttcMeanRatio, 1e-5);

    TEnvironmentDialog rewritten;
    rewritten.spectrum.SetSpectrumType(kSpectrumIttc);
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            TypeAndLeave(w, 1033, "7.7173", 1040);
            // T0 became 10.0006 s, shown as 10.001 s: passing through reads that text
            ASSERT_TRUE(platform::FocusControl(w, 1028));
            ASSERT_TRUE(platform::FocusControl(w, 1040));
        },
        platform::kIdOk);
    ASSERT_EQ(rewritten.DoModal(), platform::kIdOk);
    EXPECT_NEAR(rewritten.spectrum.modalPeriod, 10.001, 1e-9);
}

// A heading typed and Tabbed away from is read as it is left, though Tab lands on OK; a text
// Tab cannot leave is refused there. One clicked away from onto OK (the button pressed, the
// click not ended on it) stays as typed while another field is read and the spectrum type
// changes, and OK reads it: a typed value is never lost.
TEST_F(EnvironmentDialogTest, ATypedHeadingIsNeverLost) {
    SetAngleUnit(kAngleDegrees);
    const double kDegree = M_PI / 180.0;
    TEnvironmentDialog tabbed;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "100 deg"));
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyTab));
            EXPECT_TRUE(platform::ProbeControl(w, platform::kIdOk).focused);
            EXPECT_EQ(FieldText(w, 1044), "100 deg"); // read: rewritten in the display unit
            ASSERT_TRUE(platform::ClickControl(w, 1025));
            TypeAndLeave(w, 1025, "5", 1040);
            EXPECT_EQ(FieldText(w, 1044), "100 deg");
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "100 parsecs"));
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyTab));
            ExpectRefusedInWords(w, 1044, "100 parsecs",
                                 "Wave heading: 'parsecs' is not a unit of angle.",
                                 platform::BeepCount());
            ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "100"));
        },
        platform::kIdOk);
    ASSERT_EQ(tabbed.DoModal(), platform::kIdOk);
    EXPECT_NEAR(tabbed.heading, 100 * kDegree, 1e-9);
    EXPECT_EQ(tabbed.spectrum.significantHeight, 5.0);

    TEnvironmentDialog clicked;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "100 deg"));
            ASSERT_TRUE(platform::FocusControl(w, platform::kIdOk)); // no Tab: not read here
            EXPECT_EQ(FieldText(w, 1044), "100 deg");
            TypeAndLeave(w, 1025, "5", 1040); // rewrites the others
            EXPECT_EQ(FieldText(w, 1044), "100 deg");
            ASSERT_TRUE(platform::ClickListItem(w, 1075, 0)); // ITTC
            EXPECT_EQ(FieldText(w, 1044), "100 deg");
            ASSERT_TRUE(platform::TypeIntoControl(w, 1040, "3"));
        },
        platform::kIdOk);
    ASSERT_EQ(clicked.DoModal(), platform::kIdOk);
    EXPECT_NEAR(clicked.heading, 100 * kDegree, 1e-9);
    EXPECT_EQ(clicked.speed, 3.0);
    EXPECT_EQ(clicked.spectrum.significantHeight, 5.0);
    EXPECT_EQ(clicked.spectrum.spectrumType, kSpectrumIttc);

    // a text typed and not read that OK refuses: the message names it, nothing is taken
    TEnvironmentDialog refused;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "400"));
            ASSERT_TRUE(platform::FocusControl(w, platform::kIdOk));
            TypeAndLeave(w, 1025, "5", 1040);
            ExpectRefusedAndKept(w, 1044, "400", 0, true,
                                 "Wave heading must be between 0 and 360 deg.");
        },
        platform::kIdCancel);
    ASSERT_EQ(refused.DoModal(), platform::kIdCancel);
    SetAngleUnit(kAngleRadians);
}

} // namespace
