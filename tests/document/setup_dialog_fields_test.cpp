// Every typed field of every set-up dialog at OK: a text that does not read, or lies outside
// the field's range, is refused with one message naming the field and the dialog stays open;
// a text inside the range is stored as typed; Cancel changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "document/damping_factors_dialog.h"
#include "document/display_option_dialogs.h"
#include "document/environment_dialog.h"
#include "document/frequency_range_dialog.h"
#include "document/mass_distribution_dialog.h"
#include "document/measure_hull_dialog.h"
#include "document/remote_location_dialog.h"
#include "engine/environment_data.h"
#include "platform/message_box.h"
#include "tests/document/dialog_fixture.h"

namespace {

constexpr double kNotProbed = std::numeric_limits<double>::quiet_NaN();

// One field: how to make its dialog (filled as its command fills it), the value the field
// sets, its name in the message and its range in the fixture's SI display units.
struct FieldCase {
    const char* name; // the field's name as the message gives it and its label reads
    int templateId;
    int id;
    std::function<std::unique_ptr<TDialog>()> make;
    std::function<double(TDialog&)> stored;
    double lo, hi;     // kNotProbed: that end is not typed here
    double step;       // beyond an end by this much is outside
    bool wholeNumbers; // bounds written without decimals
};

template <class D> std::function<double(TDialog&)> Stored(std::function<double(D&)> get) {
    return [get](TDialog& d) { return get(static_cast<D&>(d)); };
}

std::unique_ptr<TDialog> MakeMeasureHull() {
    auto d = std::make_unique<TMeasureHullDialog>();
    d->surfaces.SetCount(1);
    d->surfaces.Item(1).value = 1;
    return d;
}

std::unique_ptr<TDialog> MakeMass() {
    auto d = std::make_unique<TMassDistributionDialog>();
    d->pitchPercent = 25.0;
    d->rollPercent = 40.0;
    d->vcg = 2.0;
    return d;
}

std::unique_ptr<TDialog> MakeDamping() {
    auto d = std::make_unique<TDampingFactorsDialog>();
    d->factor = 0.15;
    return d;
}

std::unique_ptr<TDialog> MakeRemote() {
    auto d = std::make_unique<TRemoteLocationDialog>();
    d->remote[0] = 10.0;
    return d;
}

std::unique_ptr<TDialog> MakeEnvironment() {
    auto d = std::make_unique<TEnvironmentDialog>();
    FillEnvironmentDialog(TEnvironmentData(), d.get()); // JONSWAP, T0 10 s
    return d;
}

std::unique_ptr<TDialog> MakeFrequencyRange() {
    auto d = std::make_unique<TFrequencyRangeDialog>(); // JONSWAP, T0 10 s, 21 steps
    return d;
}

std::unique_ptr<TDialog> MakeSectionData(int mode) {
    auto d = std::make_unique<TSectionDataDialog>();
    d->sectionCount = 21;
    d->frequencyCount = 30;
    d->section = 1;
    d->frequency = 1;
    d->mode = mode;
    return d;
}

using Env = TEnvironmentDialog;
const double kTwoPi = 2.0 * 3.1415926536;
const double kPeak = kTwoPi / 10.0; // the default sea's modal frequency, rad/s

std::vector<FieldCase> AllFields() {
    return {
        {"Number of mapped sections", 192, 1059, MakeMeasureHull,
         Stored<TMeasureHullDialog>([](auto& d) { return double(d.sectionCount); }), 11, 200, 1,
         true},
        {"Pitch gyradius", 200, 1008, MakeMass,
         Stored<TMassDistributionDialog>([](auto& d) { return d.pitchPercent; }), 0, 100, 0.01,
         false},
        {"Roll gyradius", 200, 1009, MakeMass,
         Stored<TMassDistributionDialog>([](auto& d) { return d.rollPercent; }), 0, 100, 0.01,
         false},
        {"VCG", 200, 1083, MakeMass, Stored<TMassDistributionDialog>([](auto& d) { return d.vcg; }),
         -1e6, 1e6, 1, false},
        {"Roll (total)", 204, 1108, MakeDamping,
         Stored<TDampingFactorsDialog>([](auto& d) { return d.factor; }), 0.001, 1, 0.001, false},
        {"Longitudinal (+ve fwd)", 189, 1029, MakeRemote,
         Stored<TRemoteLocationDialog>([](auto& d) { return d.remote[0]; }), -1e6, 1e6, 1, false},
        {"Transverse (+ve stbd)", 189, 1034, MakeRemote,
         Stored<TRemoteLocationDialog>([](auto& d) { return d.remote[1]; }), -1e6, 1e6, 1, false},
        {"Vertical (+ve up)", 189, 1037, MakeRemote,
         Stored<TRemoteLocationDialog>([](auto& d) { return d.remote[2]; }), -1e6, 1e6, 1, false},
        {"Characteristic wave height", 188, 1025, MakeEnvironment,
         Stored<Env>([](auto& d) { return d.spectrum.significantHeight; }), 0.001, 100, 0.001,
         false},
        {"Modal period, T0", 188, 1028, MakeEnvironment,
         Stored<Env>([](auto& d) { return d.spectrum.GetModalPeriod(); }), 0.1, 100, 0.001, false},
        // the other two periods: T0 0.1..100 s seen through their ratio; only the low end typed
        {"Average period, Tave", 188, 1033, MakeEnvironment,
         Stored<Env>([](auto& d) { return d.spectrum.GetMeanPeriod(); }), 0.1, kNotProbed, 0.001,
         false},
        {"Zero crossing period, Tz", 188, 1036, MakeEnvironment,
         Stored<Env>([](auto& d) { return d.spectrum.GetZeroCrossingPeriod(); }), 0.1, kNotProbed,
         0.001, false},
        {"Vessel speed", 188, 1040, MakeEnvironment, Stored<Env>([](auto& d) { return d.speed; }),
         0, 50, 0.001, false},
        // a full turn, 2 pi rad, the engine's highest heading
        {"Wave heading", 188, 1044, MakeEnvironment, Stored<Env>([](auto& d) { return d.heading; }),
         0, 6.283185307, 0.001, false},
        {"Water density", 188, 1006, MakeEnvironment,
         Stored<Env>([](auto& d) { return d.density; }), 900, 1035, 0.001, false},
        {"Number of frequency steps", 201, 1084, MakeFrequencyRange,
         Stored<TFrequencyRangeDialog>([](auto& d) { return double(d.steps); }), 5, 100, 1, true},
        {"Modal frequency factor", 201, 1104, MakeFrequencyRange,
         Stored<TFrequencyRangeDialog>([](auto& d) { return d.spectrum.GetLimitFactor(); }), 2, 20,
         0.001, false},
        // 2 and 20 times the modal frequency, written inward to four decimals
        {"Upper frequency cut off", 201, 1106, MakeFrequencyRange,
         Stored<TFrequencyRangeDialog>([](auto& d) { return d.spectrum.GetLimitFrequency(); }),
         std::ceil(2 * kPeak * 1e4) / 1e4, std::floor(20 * kPeak * 1e4) / 1e4, 0.001, false},
        {"Current section", 203, 1085, [] { return MakeSectionData(0); },
         Stored<TSectionDataDialog>([](auto& d) { return double(d.section); }), 1, 21, 1, true},
        {"Current frequency", 203, 1057, [] { return MakeSectionData(1); },
         Stored<TSectionDataDialog>([](auto& d) { return double(d.frequency); }), 1, 30, 1, true},
    };
}

std::string Number(double v, bool whole) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, whole ? "%.0f" : "%.10g", v);
    return buffer;
}

// How a typed text is answered: stored, or refused with the message that starts so.
enum class Answer { kStored, kNotANumber, kOutOfRange, kNotWhole, kEmpty };

struct Typed {
    std::string text;
    Answer answer;
    double value; // when stored
};

std::vector<Typed> TextsFor(const FieldCase& f) {
    using enum Answer;
    std::vector<Typed> texts = {{"abc", kNotANumber, 0},  {"1e300", kOutOfRange, 0},
                                {"-1e300", kOutOfRange, 0}, {"", kEmpty, 0},
                                {"nan", kNotANumber, 0},  {"inf", kNotANumber, 0},
                                {"-inf", kNotANumber, 0}, {"NaN", kNotANumber, 0}};
    if (!std::isnan(f.lo)) {
        texts.push_back({Number(f.lo - f.step, f.wholeNumbers), kOutOfRange, 0});
        texts.push_back({Number(f.lo, f.wholeNumbers), kStored, f.lo});
    }
    if (!std::isnan(f.hi)) {
        texts.push_back({Number(f.hi, f.wholeNumbers), kStored, f.hi});
        texts.push_back({Number(f.hi + f.step, f.wholeNumbers), kOutOfRange, 0});
    }
    if (f.wholeNumbers) { // a fraction inside the range, and one beyond it; no key is dropped
        texts.push_back({Number(f.lo + 0.5, false), kNotWhole, 0});
        texts.push_back({Number(f.hi + 0.5, false), kNotWhole, 0});
    }
    return texts;
}

std::string ExpectedStart(const FieldCase& f, Answer answer) {
    switch (answer) {
    case Answer::kNotANumber:
        return std::string(f.name) + " is not a number.";
    case Answer::kNotWhole:
        return std::string(f.name) + " must be a whole number.";
    case Answer::kEmpty:
        return std::string(f.name) + " is empty.";
    default:
        return std::string(f.name) + " must be between ";
    }
}

using SetupDialogFieldsTest = DialogFixture;

// Tab out of the field (onto OK for the last one) and then OK: each refuses with one message.
TEST_F(SetupDialogFieldsTest, TabAndOkRefuseWhatTheFieldCannotTakeAndOkStoresWhatItCan) {
    for (const FieldCase& f : AllFields()) {
        for (const Typed& t : TextsFor(f)) {
            SCOPED_TRACE(std::string(f.name) + " typed '" + t.text + "'");
            std::unique_ptr<TDialog> dialog = f.make();
            const int id = f.id;
            const std::string typed = t.text;
            if (t.answer == Answer::kStored) {
                QueueDialogAnswer(
                    f.templateId,
                    [id, typed](platform::Window* w) {
                        ASSERT_TRUE(platform::TypeIntoControl(w, id, typed));
                    },
                    platform::kIdOk);
                ASSERT_EQ(dialog->DoModal(), platform::kIdOk);
                EXPECT_NEAR(f.stored(*dialog), t.value, 1e-9 * std::max(1.0, std::fabs(t.value)));
                continue;
            }
            std::string message;
            std::string onTab;
            bool stillOpen = false;
            QueueDialogAnswer(
                f.templateId,
                [&](platform::Window* w) {
                    ASSERT_TRUE(platform::TypeIntoControl(w, id, typed));
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                    ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyTab));
                    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message on Tab";
                    onTab = platform::LastModalText();
                    EXPECT_TRUE(FieldRejected(w, id));
                    EXPECT_EQ(FieldText(w, id), typed);
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                    ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn)); // OK
                    // the message was the only window: nothing else was asked
                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                    message = platform::LastModalText();
                    stillOpen = platform::IsWindow(w) && w->IsShown();
                    EXPECT_TRUE(FieldRejected(w, id));
                },
                platform::kIdCancel);
            EXPECT_EQ(dialog->DoModal(), platform::kIdCancel);
            EXPECT_TRUE(stillOpen);
            EXPECT_EQ(message.rfind(ExpectedStart(f, t.answer), 0), 0u) << message;
            EXPECT_EQ(onTab, message);
        }
    }
}

// The texts of the dialog's labels, without mnemonic marks and trailing blanks.
std::vector<std::string> LabelTexts(platform::Window* dialog) {
    std::vector<std::string> labels;
    for (platform::Window* child : dialog->Children()) {
        if (platform::IsEdit(child)) {
            continue;
        }
        std::string text = child->Text();
        std::erase(text, '&');
        while (!text.empty() && text.back() == ' ') {
            text.pop_back();
        }
        labels.push_back(text);
    }
    return labels;
}

// Every message names its field as the field's label reads (a unit the label adds in
// parentheses, "(%Loa)", is the message's unit).
TEST_F(SetupDialogFieldsTest, EveryFieldIsNamedAsItsLabelReads) {
    for (const FieldCase& f : AllFields()) {
        SCOPED_TRACE(f.name);
        std::unique_ptr<TDialog> dialog = f.make();
        const std::string name = f.name;
        QueueDialogAnswer(
            f.templateId,
            [&name](platform::Window* w) {
                const std::vector<std::string> labels = LabelTexts(w);
                const bool found = std::any_of(labels.begin(), labels.end(), [&](const auto& l) {
                    return l == name || (l.rfind(name + " (%", 0) == 0 && l.back() == ')');
                });
                EXPECT_TRUE(found) << "no label reads '" << name << "'";
            },
            platform::kIdCancel);
        dialog->DoModal();
    }
}

// The message names the range in the display unit and the unit itself.
TEST_F(SetupDialogFieldsTest, TheMessageNamesTheRangeAndUnit) {
    struct Case {
        const char* name;
        std::function<std::unique_ptr<TDialog>()> make;
        int templateId, id;
        const char* typed;
        const char* message;
    };
    SetLengthUnit(kLengthFeet);
    const Case kCases[] = {
        {"percent of the length", MakeMass, 200, 1008, "-1e9",
         "Pitch gyradius must be between 0 and 100 %Loa."},
        {"a period in seconds", MakeEnvironment, 188, 1028, "-1e9",
         "Modal period, T0 must be between 0.1 and 100 s."},
        // 0.001 m and 100 m in feet (0.00328 and 328.08399), to the nearest of four decimals
        {"a length in feet", MakeEnvironment, 188, 1025, "-1e9",
         "Characteristic wave height must be between 0.0033 and 328.084 ft."},
        {"a whole number", MakeMeasureHull, 192, 1059, "999",
         "Number of mapped sections must be between 11 and 200."},
        // the text quoted as typed, markers of the message's own included
        {"a power with text after it", MakeDamping, 204, 1108, "2^2x",
         "Roll (total) is not a number: '2^2x'."},
        {"an area unit for a length", MakeMass, 200, 1083, "3 m^2",
         "VCG: 'm^2' is not a unit of length."},
        // 2 pi rad to four decimals, not a hair below it
        {"a full turn in radians", MakeEnvironment, 188, 1044, "7",
         "Wave heading must be between 0 and 6.2832 rad."},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TDialog> dialog = c.make();
        const int id = c.id;
        const std::string typed = c.typed;
        std::string message;
        QueueDialogAnswer(
            c.templateId,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::TypeIntoControl(w, id, typed));
                platform::QueueMessageAnswer(platform::kAnswerOk);
                ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                message = platform::LastModalText();
            },
            platform::kIdCancel);
        dialog->DoModal();
        EXPECT_EQ(message, c.message);
    }
    SetLengthUnit(kLengthMetres);
}

// A bound typed as the message writes it is taken, as the bound itself: 6.2832 rad is a full
// turn (2 pi is 6.28319), which the engine takes.
TEST_F(SetupDialogFieldsTest, ABoundTypedAsShownIsTheBound) {
    TEnvironmentDialog dialog;
    FillEnvironmentDialog(TEnvironmentData(), &dialog);
    QueueDialogAnswer(
        188, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "6.2832")); },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.heading, 2.0 * kEnginePi);
    TEnvironmentDialog beyond;
    QueueDialogAnswer(
        188,
        [](platform::Window* w) {
            ExpectRefusedAndKept(w, 1044, "6.28325", 1025, false,
                                 "Wave heading must be between 0 and 6.2832 rad.");
        },
        platform::kIdCancel);
    EXPECT_EQ(beyond.DoModal(), platform::kIdCancel);
}

// Leaving a refused field shows its message once; OK right after it shows it once more and
// keeps the dialog open. Typing the bound as the message writes it is accepted.
TEST_F(SetupDialogFieldsTest, LeavingARefusedFieldAndThenOk) {
    TMassDistributionDialog dialog;
    dialog.pitchPercent = 35.0;
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
            TypeAndLeave(w, 1008, "abc", 1009);
            EXPECT_EQ(platform::LastModalText(), "Pitch gyradius is not a number.");
            EXPECT_TRUE(FieldRejected(w, 1008));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(FieldText(w, 1008), "abc"); // never replaced
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "1e300"));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "100"));
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.pitchPercent, 100.0);
}

TEST_F(SetupDialogFieldsTest, CancelKeepsTheCallersValues) {
    TMassDistributionDialog dialog;
    dialog.pitchPercent = 35.0;
    dialog.vcg = 2.0;
    QueueDialogAnswer(
        200,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1008, "50"));
            TypeAndLeave(w, 1083, "3", 1009);
        },
        platform::kIdCancel);
    ASSERT_EQ(dialog.DoModal(), platform::kIdCancel);
    // the command reads the members only on OK; what the dialog read stays in the dialog
    TEnvironmentDialog environment;
    TEnvironmentData record;
    FillEnvironmentDialog(record, &environment);
    QueueDialogAnswer(
        188, [](platform::Window* w) { TypeAndLeave(w, 1025, "7", 1028); }, platform::kIdCancel);
    ASSERT_EQ(environment.DoModal(), platform::kIdCancel);
    EXPECT_EQ(record.spectrum.significantHeight, 4.0);
}

// Leaving a refused text for Cancel shows no message: the dialog can always be cancelled.
// Clicking OK shows the one message of OK's check.
TEST_F(SetupDialogFieldsTest, CancelIsReachedWithoutAMessage) {
    TDampingFactorsDialog dialog;
    dialog.factor = 0.15;
    QueueDialogAnswer(
        204,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "lots"));
            ASSERT_TRUE(platform::FocusControl(w, platform::kIdCancel));
            EXPECT_TRUE(platform::ProbeControl(w, platform::kIdCancel).focused);
        },
        platform::kIdCancel);
    EXPECT_EQ(dialog.DoModal(), platform::kIdCancel);
    EXPECT_EQ(dialog.factor, 0.15);

    // a click on OK: the one message comes from OK's check of every field
    TDampingFactorsDialog clicked;
    clicked.factor = 0.15;
    QueueDialogAnswer(
        204,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "lots"));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_TRUE(FieldRejected(w, 1108));
        },
        platform::kIdCancel);
    EXPECT_EQ(clicked.DoModal(), platform::kIdCancel);
}

// Return in a field holding a number outside the type's range: one message, and the keys
// still reach the dialog (its next answer is taken).
TEST_F(SetupDialogFieldsTest, ReturnWithAHugeCountShowsOneMessage) {
    TMeasureHullDialog dialog;
    dialog.surfaces.SetCount(1);
    dialog.surfaces.Item(1).value = 1;
    QueueDialogAnswer(
        192,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "999999"));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::PressKeyIn(platform::DialogItem(w, 1059), platform::kKeyReturn));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(platform::LastModalText(),
                      "Number of mapped sections must be between 11 and 200.");
            ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "150"));
        },
        platform::kIdOk);
    ASSERT_EQ(dialog.DoModal(), platform::kIdOk);
    EXPECT_EQ(dialog.sectionCount, 150);
}

} // namespace
