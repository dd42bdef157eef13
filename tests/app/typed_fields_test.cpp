// Every typed field of the dialogs of the program's menus, in the program on samples/wigley.tld
// as a person types: a fraction in a whole-number field, a number with text after it, a unit
// the field does not know, a decimal comma where the user writes a point and an empty field
// are each refused on leaving the field and again at OK, naming the field, with the text kept
// and selected and nothing changed; a number, an expression or a number with a unit the field
// knows is stored converted to SI. A second session does the same where the user's locale
// writes a decimal comma (a de_DE locale generated into a temporary folder).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/display_units.h"
#include "framework/main_frame.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/dialog.h"
#include "platform/grid.h"
#include "platform/keys.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "results/results_tab_window.h"
#include "tests/app/menu_commands.h"
#include "tests/app/sample_session.h"
#include "tests/document/dialog_fixture.h"
#include "tests/document/document_snapshot.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/generated_locale.h"

namespace {

// The unit factors of the display units (definitions, and the system's own literals for the
// knot and the degree).
constexpr double kFoot = 0.3048;
constexpr double kKnot = 0.51444;
constexpr double kDegree = 0.01745329252;
constexpr double kHertz = 6.283185307;

constexpr int kCommandCopy = 57634;
constexpr int kSectionalSheet = 6;

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

// How a field's text reads, for the texts every field is given.
enum class Kind { kWhole, kPlain, kUnit };

// One typed field: the command that opens its dialog, the field, a control to leave it for
// (0: the dialog has no other field), the value it holds as SI, and texts it takes with the
// values they give.
struct Field {
    const char* name;
    int command;
    int templateId;
    int id;
    int next;
    Kind kind;
    const char* quantity; // the quantity's name in the unknown-unit message (kUnit)
    std::function<double()> stored;
    std::vector<std::pair<const char*, double>> taken; // typed text and the SI value stored
    int prepare = 0; // a control clicked before typing (a radio that enables the field)
};

// A refused text and its message.
struct Refused {
    std::string typed;
    std::string message;
};

// The texts every field refuses: empty, trailing text, a decimal comma (the user writes a
// point), a fraction where whole numbers go, and units the field does not know.
std::vector<Refused> RefusedTexts(const Field& f) {
    const std::string name = f.name;
    std::vector<Refused> texts = {
        {"", name + " is empty."},
        {"  ", name + " is empty."},
        {"abc", name + " is not a number."},
        {"12)", name + " is not a number: '12)'."},
        {"12,5", name + " is not a number: '12,5'."},
        {"1.2.3", name + " is not a number: '1.2.3'."},
    };
    if (f.kind == Kind::kUnit) {
        const std::string quantity = f.quantity;
        texts.push_back({"90 parsecs", name + ": 'parsecs' is not a unit of " + quantity + "."});
        texts.push_back({"12x", name + ": 'x' is not a unit of " + quantity + "."});
        // a unit of another quantity
        const char* other = quantity == "speed" ? "10 m^2" : "10 kn";
        const std::string unit = quantity == "speed" ? "m^2" : "kn";
        texts.push_back({other, name + ": '" + unit + "' is not a unit of " + quantity + "."});
    } else {
        texts.push_back({"12x", name + " is not a number: '12x'."});
        texts.push_back({"12 m", name + " is not a number: '12 m'."});
    }
    if (f.kind == Kind::kWhole) {
        texts.push_back({"1.5", name + " must be a whole number."});
        texts.push_back({"20.5", name + " must be a whole number."});
    }
    return texts;
}

double Remote(int axis) {
    double p[3];
    Document().Environment().GetRemoteLocation(1, &p[0], &p[1], &p[2]);
    return p[axis];
}

double CentreHeight() {
    double x, y, z;
    Document().Environment().GetCentreOfGravity(&x, &y, &z);
    return z;
}

double Sections() {
    int n = 0;
    Document().Engine().GetNumSections(&n);
    return n;
}

double Damping() {
    double ratio = 0.0;
    Document().Engine().GetRollDampingRatio(&ratio);
    return ratio;
}

// The sample's frame: AP at x -50 and the zero point there.
const double kAftPerpendicular = -50.0;

std::vector<Field> Fields() {
    TEnvironmentData& e = Document().Environment();
    return {
        // Section Data first, while the RAOs are valid (every later OK clears them)
        // each left for its mode's radio button: the other number field is disabled
        {"Current section",
         kCommandSectionData,
         203,
         1085,
         1105,
         Kind::kWhole,
         "",
         [] { return Document().SectionDataOptions().section + 1.0; },
         {{"5", 5.0}, {"2*3", 6.0}}},
        {"Current frequency",
         kCommandSectionData,
         203,
         1057,
         1107,
         Kind::kWhole,
         "",
         [] { return Document().SectionDataOptions().frequency + 1.0; },
         {{"4", 4.0}},
         1107},
        {"Characteristic wave height",
         kCommandEnvironment,
         188,
         1025,
         1040,
         Kind::kUnit,
         "length",
         [&e] { return e.spectrum.significantHeight; },
         {{"3", 3.0}, {"10 ft", 10 * kFoot}, {"1/2 m", 0.5}}},
        {"Modal period, T0",
         kCommandEnvironment,
         188,
         1028,
         1025,
         Kind::kUnit,
         "time",
         [&e] { return e.spectrum.GetModalPeriod(); },
         {{"9", 9.0}, {"11 s", 11.0}, {"2*6 sec", 12.0}}},
        {"Average period, Tave",
         kCommandEnvironment,
         188,
         1033,
         1025,
         Kind::kUnit,
         "time",
         [&e] { return e.spectrum.GetMeanPeriod(); },
         {{"7", 7.0}, {"8 s", 8.0}}},
        {"Zero crossing period, Tz",
         kCommandEnvironment,
         188,
         1036,
         1025,
         Kind::kUnit,
         "time",
         [&e] { return e.spectrum.GetZeroCrossingPeriod(); },
         {{"7", 7.0}}},
        {"Vessel speed",
         kCommandEnvironment,
         188,
         1040,
         1025,
         Kind::kUnit,
         "speed",
         [&e] { return e.speed; },
         {{"12", 12 * kKnot}, {"5 m/s", 5.0}, {"10 kn", 10 * kKnot}}},
        // a full turn is the highest heading the engine takes
        {"Wave heading",
         kCommandEnvironment,
         188,
         1044,
         1025,
         Kind::kUnit,
         "angle",
         [&e] { return e.heading; },
         {{"150", 150 * kDegree}, {"1 rad", 1.0}, {"360", 2 * std::numbers::pi}}},
        {"Water density",
         kCommandEnvironment,
         188,
         1006,
         1025,
         Kind::kUnit,
         "density",
         [&e] { return e.density; },
         {{"1020", 1020.0}, {"1.03 t/m^3", 1030.0}}},
        {"Number of frequency steps",
         kCommandFrequencyRange,
         201,
         1084,
         1104,
         Kind::kWhole,
         "",
         [&e] { return double(e.frequencySteps); },
         {{"30", 30.0}, {"5*5", 25.0}}},
        {"Modal frequency factor",
         kCommandFrequencyRange,
         201,
         1104,
         1084,
         Kind::kPlain,
         "",
         [&e] { return e.spectrum.GetLimitFactor(); },
         {{"8", 8.0}, {"15/2", 7.5}}},
        {"Upper frequency cut off",
         kCommandFrequencyRange,
         201,
         1106,
         1084,
         Kind::kUnit,
         "frequency",
         [&e] { return e.spectrum.GetLimitFrequency(); },
         {{"3", 3.0}, {"0.5 hz", 0.5 * kHertz}}},
        {"Pitch gyradius",
         kCommandMassDistribution,
         200,
         1008,
         1009,
         Kind::kPlain,
         "",
         [] { return Document().PitchGyradiusPercent(); },
         {{"30", 30.0}, {"26 %Loa", 26.0}}},
        {"Roll gyradius",
         kCommandMassDistribution,
         200,
         1009,
         1008,
         Kind::kPlain,
         "",
         [] { return Document().RollGyradiusPercent(); },
         {{"35", 35.0}, {"70/2", 35.0}}},
        {"VCG",
         kCommandMassDistribution,
         200,
         1083,
         1008,
         Kind::kUnit,
         "length",
         CentreHeight,
         {{"3", 3.0}, {"10 ft", 10 * kFoot}}},
        {"Roll (total)",
         kCommandDampingFactors,
         204,
         1108,
         0,
         Kind::kPlain,
         "",
         Damping,
         {{"0.1", 0.1}, {"1/20", 0.05}}},
        {"Longitudinal (+ve fwd)",
         kCommandRemoteLocation,
         189,
         1029,
         1034,
         Kind::kUnit,
         "length",
         [] { return Remote(0); },
         {{"10", 10.0}, {"10 ft", 10 * kFoot}}},
        {"Transverse (+ve stbd)",
         kCommandRemoteLocation,
         189,
         1034,
         1029,
         Kind::kUnit,
         "length",
         [] { return Remote(1); },
         {{"-2", -2.0}}},
        {"Vertical (+ve up)",
         kCommandRemoteLocation,
         189,
         1037,
         1029,
         Kind::kUnit,
         "length",
         [] { return Remote(2); },
         {{"4", 4.0}, {"5'6\"", 5.5 * kFoot}}},
        {"Number of mapped sections",
         kCommandMeasureHull,
         192,
         1059,
         1082,
         Kind::kWhole,
         "",
         Sections,
         {{"25", 25.0}, {"3*7", 21.0}}},
        // the frame of reference last: its OK clears the measured hull
        {"Aft Perp.",
         kCommandFrameOfReference,
         5103,
         5109,
         5110,
         Kind::kUnit,
         "length",
         [] { return FrameOfReference().aftPerpendicular; },
         {}},
        {"DWL",
         kCommandFrameOfReference,
         5103,
         5107,
         5110,
         Kind::kUnit,
         "length",
         [] { return FrameOfReference().dwl; },
         {}},
        {"Fwd Perp.",
         kCommandFrameOfReference,
         5103,
         5110,
         5109,
         Kind::kUnit,
         "length",
         [] { return FrameOfReference().forwardPerpendicular; },
         {{"90", kAftPerpendicular + 90}, {"300 ft", kAftPerpendicular + 300 * kFoot}}},
    };
}

// Types the refused text into the field and leaves it for the next field (when there is one),
// then with Tab (onto OK from a last field), then presses OK: each time the one message, the
// dialog open and the text kept and selected.
void ExpectRefusedEachWay(platform::Window* w, const Field& f, const Refused& r) {
    if (f.next != 0) {
        ExpectRefusedAndKept(w, f.id, r.typed, f.next, false, r.message);
    }
    ExpectRefusedOnTab(w, f.id, r.typed, r.message);
    ExpectRefusedAndKept(w, f.id, r.typed, 0, true, r.message);
}

// The sectional sheet in front, as Section Data needs.
void ShowSectionalSheet() {
    SendMenuCommand(kCommandShowResults);
    TOndrelResultsTabWnd* results = ResultsTabWindow();
    ASSERT_NE(results, nullptr);
    platform::ClickTab(*results->Tabs(), kSectionalSheet - 1);
    platform::ProcessPendingEvents();
}

void OpenDialog(const Field& f) {
    if (f.command == kCommandSectionData) {
        ASSERT_NO_FATAL_FAILURE(ShowSectionalSheet());
    }
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(f.command));
}

// The sample measured and its RAOs calculated, in the display units the expected values use.
void PrepareTheSample() {
    SetLengthUnit(kLengthMetres);
    SetMassUnit(kMassKilograms);
    SetSpeedUnit(kSpeedKnots);
    SetAngleUnit(kAngleDegrees);
    SetFreqUnit(kFreqRadiansPerSecond);
    UpdateDefaultDecimals();
    QueueDialogAnswer(
        192, [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21")); },
        platform::kIdOk);
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
    ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCalculateRAOs));
    ASSERT_EQ(Document().Flags().RAOsValid, 1);
}

TEST(TypedFields, EveryFieldRefusesWhatItCannotReadAndStoresWhatItCan) {
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(PrepareTheSample());
        for (const Field& f : Fields()) {
            SCOPED_TRACE(f.name);
            for (const Refused& r : RefusedTexts(f)) {
                SCOPED_TRACE("typed '" + r.typed + "'");
                const std::vector<char> before = DocumentSnapshot(Document());
                const double held = f.stored();
                QueueDialogAnswer(
                    f.templateId,
                    [&](platform::Window* w) {
                        if (f.prepare != 0) {
                            ASSERT_TRUE(platform::ClickControl(w, f.prepare));
                        }
                        ExpectRefusedEachWay(w, f, r);
                    },
                    platform::kIdCancel);
                ASSERT_NO_FATAL_FAILURE(OpenDialog(f));
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_TRUE(DocumentSnapshot(Document()) == before) << "changed silently";
                EXPECT_EQ(f.stored(), held);
            }
            for (const auto& [typed, si] : f.taken) {
                SCOPED_TRACE(std::string("typed '") + typed + "'");
                const std::string text = typed;
                QueueDialogAnswer(
                    f.templateId,
                    [&](platform::Window* w) {
                        if (f.prepare != 0) {
                            ASSERT_TRUE(platform::ClickControl(w, f.prepare));
                        }
                        ASSERT_TRUE(platform::TypeIntoControl(w, f.id, text));
                    },
                    platform::kIdOk);
                ASSERT_NO_FATAL_FAILURE(OpenDialog(f));
                EXPECT_EQ(platform::PendingAnswerCount(), 0);
                EXPECT_NEAR(f.stored(), si, 1e-9 * std::max(1.0, std::fabs(si)));
            }
        }
    });
}

// The heading typed and left with Tab (onto OK), then another field typed and left and the
// spectrum changed: the heading stays as typed and OK stores it; one left by a press on OK
// that ended elsewhere stays too, to be read at OK.
TEST(TypedFields, ATypedHeadingIsKeptWhateverTheFocusDoesNext) {
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(PrepareTheSample());
        for (const bool tab : {true, false}) {
            SCOPED_TRACE(tab ? "left with Tab" : "left for OK without a click");
            QueueDialogAnswer(
                188,
                [tab](platform::Window* w) {
                    ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "100 deg"));
                    if (tab) {
                        ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyTab));
                    } else {
                        ASSERT_TRUE(platform::FocusControl(w, platform::kIdOk));
                    }
                    ASSERT_TRUE(platform::ClickControl(w, 1025));
                    TypeAndLeave(w, 1025, "3", 1040);
                    ASSERT_TRUE(platform::ClickListItem(w, 1075, 3)); // DNV
                    EXPECT_EQ(FieldText(w, 1044), "100 deg");
                },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandEnvironment));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_NEAR(Document().Environment().heading, 100 * kDegree, 1e-9);
            EXPECT_EQ(Document().Environment().spectrum.significantHeight, 3.0);
            // back to the sample's heading for the next round
            QueueDialogAnswer(
                188,
                [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1044, "180")); },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandEnvironment));
        }
    });
}

// Customize Scales, opened by Edit > Copy in the profile: one message for a bad scale on
// leaving the field, at Add and at OK, naming the field; a number or an expression is the
// scale of the copy.
TEST(TypedFields, CustomizeScalesRefusesABadScaleInOneMessage) {
    constexpr int kScales = 3100;
    constexpr int kNumber = 3106;
    constexpr int kName = 3108;
    constexpr int kAdd = 3109;
    RunOnTheSample([] {
        const std::vector<Refused> kRefused = {
            {"", "Scale 1:n is empty."},
            {"abc", "Scale 1:n is not a number."},
            {"50x", "Scale 1:n is not a number: '50x'."},
            {"50,5", "Scale 1:n is not a number: '50,5'."},
            {"0", "Scale 1:n must be more than 0."},
            {"-50", "Scale 1:n must be more than 0."},
        };
        for (const Refused& r : kRefused) {
            SCOPED_TRACE("typed '" + r.typed + "'");
            const float ratio = GetScaleList().GetCurrentRatio();
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMenuProfile));
            QueueDialogAnswer(
                kScales,
                [&](platform::Window* w) {
                    ExpectRefusedAndKept(w, kNumber, r.typed, kName, false, r.message);
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                    ASSERT_TRUE(platform::ClickControl(w, kAdd));
                    ExpectRefusedInWords(w, kNumber, r.typed, r.message, platform::BeepCount());
                    ExpectRefusedAndKept(w, kNumber, r.typed, 0, true, r.message);
                },
                platform::kIdCancel);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCopy));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(GetScaleList().GetCurrentRatio(), ratio);
        }
        for (const char* typed : {"50", "2*25"}) {
            SCOPED_TRACE(typed);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMenuProfile));
            QueueDialogAnswer(
                kScales,
                [typed](platform::Window* w) {
                    ASSERT_TRUE(platform::TypeIntoControl(w, kNumber, typed));
                },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandCopy));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_EQ(GetScaleList().GetCurrentRatio(), 1.0f / 50.0f);
        }
    });
}

// Where the user writes a decimal comma, every field reads the comma and the point alike, and
// the range messages write their bounds with the comma.
TEST(TypedFields, ACommaLocaleReadsTheCommaAndThePointInEveryField) {
    // the toolkit's own view of the system locale taken before the German one is the user's,
    // so that the tests after this one see the machine's
    platform::EnsureApplication();
    platform::SetGridLocale("");
    const GermanLocale german;
    ASSERT_TRUE(german.usable) << "localedef could not build de_DE.UTF-8";
    RunOnTheSample([] {
        ASSERT_NO_FATAL_FAILURE(PrepareTheSample());
        for (const Field& f : Fields()) {
            SCOPED_TRACE(f.name);
            if (f.kind == Kind::kWhole || f.command == kCommandFrameOfReference) {
                continue; // no fraction to write; the frame moves the zero point
            }
            for (const auto& [typed, si] : f.taken) {
                std::string comma = typed;
                const std::size_t point = comma.find('.');
                if (point == std::string::npos) {
                    continue;
                }
                comma[point] = ',';
                for (const std::string& text : {std::string(typed), comma}) {
                    SCOPED_TRACE("typed '" + text + "'");
                    QueueDialogAnswer(
                        f.templateId,
                        [&](platform::Window* w) {
                            ASSERT_TRUE(platform::TypeIntoControl(w, f.id, text));
                        },
                        platform::kIdOk);
                    ASSERT_NO_FATAL_FAILURE(OpenDialog(f));
                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                    EXPECT_NEAR(f.stored(), si, 1e-9 * std::max(1.0, std::fabs(si)));
                }
            }
        }
        // fractions of plain fields, with the comma
        const struct {
            int command, templateId, id;
            const char* typed;
            std::function<double()> stored;
            double si;
        } kCommas[] = {
            {kCommandDampingFactors, 204, 1108, "0,5", Damping, 0.5},
            {kCommandMassDistribution, 200, 1008, "30,5",
             [] { return Document().PitchGyradiusPercent(); }, 30.5},
            {kCommandMassDistribution, 200, 1083, "2,5 m", CentreHeight, 2.5},
            {kCommandEnvironment, 188, 1028, "9,5 s",
             [] { return Document().Environment().spectrum.GetModalPeriod(); }, 9.5},
        };
        for (const auto& c : kCommas) {
            SCOPED_TRACE(c.typed);
            const std::string text = c.typed;
            const int id = c.id;
            QueueDialogAnswer(
                c.templateId,
                [&](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, id, text)); },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(c.command));
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_NEAR(c.stored(), c.si, 1e-12);
        }
        // the bounds as the user writes them: 0,001 typed as shown is taken
        QueueDialogAnswer(
            204,
            [](platform::Window* w) {
                ExpectRefusedAndKept(w, 1108, "2", 0, true,
                                     "Roll (total) must be between 0,001 and 1.");
                ExpectRefusedAndKept(w, 1108, "1.000,5", 0, true,
                                     "Roll (total) is not a number: '1.000,5'.");
                ASSERT_TRUE(platform::TypeIntoControl(w, 1108, "0,001"));
            },
            platform::kIdOk);
        ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandDampingFactors));
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_NEAR(Damping(), 0.001, 1e-15);
    });
}

} // namespace
