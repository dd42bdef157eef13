// The Preferences dialog run modally through the answer queue: the settings it opens with,
// the checks of its three fields, what OK stores (and that a refused OK stores nothing), the
// undo history it shortens and the registry after shut-down.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "design/design_lifecycle.h"
#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/undo_manager.h"
#include "designdialogs/preferences_dialog.h"
#include "foundation/registry.h"
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/design/design_fixtures.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "views/sectional_area.h"

namespace {

// Ids of the dialog and its controls. Each line from kSmall down to kFrontmostOnly holds the
// radios of one group, where choosing one clears its neighbours; kSurfaceColour is a box that a
// click toggles.
constexpr int kPreferences = 5060;
constexpr int kSmall = 5063, kLarge = 5064, kHuge = 5065;
constexpr int kArea = 5066, kAreaPerVolume = 5068;
constexpr int kLine = 5069, kAreaCurve = 5070, kPoint = 5071;
constexpr int kStations25 = 5073, kStations39 = 5074;
constexpr int kRowThenColumn = 5075, kColumnThenRow = 5076;
constexpr int kFrontmostOnly = 5085, kDynamically = 5087;
constexpr int kSurfaceColour = 5088;
constexpr int kTolerance = 5077;
constexpr int kCurvature = 5090;
constexpr int kUndo = 5091;
constexpr const char* kCurvatureMessage =
    "The Curvature Scaling Factor must be a value between 0 and 1000 %";
constexpr const char* kUndoMessage = "The Number of Undo Levels must be a value between 2 and 50 .";


// The settings the dialog edits, to compare a refused OK's with the opening's.
struct TSettings {
    // Held by value, so a snapshot taken before a run does not follow what the dialog stores
    // later.
    TDesignPrefValues prefs;
    int columnType;
    double curvature;
    double tolerance;
    int undoLevels;
};
// Tolerance and undo levels are taken twice, from the stored preferences and from the surfaces and
// the undo manager that act on them, so a change to either side alone shows up. The two undo
// figures differ by design: the manager's is one above the preference.
TSettings Current() {
    return {DesignPrefValues(), CPColumnType(), SurfaceSettings().curvatureScale,
            GetSurfaceTolerance(), DesignUndoManager().levels};
}
// Doubles are compared exactly on purpose: a setting nobody changed must come back bit for bit.
// The checks go field by field so that a failure names the setting.
void ExpectSame(const TSettings& a, const TSettings& b) {
    EXPECT_EQ(a.prefs.cpSize, b.prefs.cpSize);
    EXPECT_EQ(a.prefs.sacQuantity, b.prefs.sacQuantity);
    EXPECT_EQ(a.prefs.sacStationCount, b.prefs.sacStationCount);
    EXPECT_EQ(a.prefs.surfaceTolerance, b.prefs.surfaceTolerance);
    EXPECT_EQ(a.prefs.graphCurveType, b.prefs.graphCurveType);
    EXPECT_EQ(a.prefs.refreshType, b.prefs.refreshType);
    EXPECT_EQ(a.prefs.useSurfaceColour, b.prefs.useSurfaceColour);
    EXPECT_EQ(a.prefs.undoLevels, b.prefs.undoLevels);
    EXPECT_EQ(a.columnType, b.columnType);
    EXPECT_EQ(a.curvature, b.curvature);
    EXPECT_EQ(a.tolerance, b.tolerance);
    EXPECT_EQ(a.undoLevels, b.undoLevels);
}

class PreferencesDialog : public DesignDialogFixture {
protected:
    void SetUp() override {
        DesignDialogFixture::SetUp();
        // Runs after the base set-up and, in TearDown, before the base tear-down, so the settings
        // are reset while the base fixture is still in place.
        ResetPrefs();
    }
    void TearDown() override {
        ResetPrefs();
        DesignDialogFixture::TearDown();
    }
    // The order matters at the end: SetLevels reads the preference that was just put back to its
    // default. The tolerance in effect on the surfaces is not set here, so a test that changes it
    // more than once sets it back itself.
    static void ResetPrefs() {
        TRegistry::DeleteTree(kDesignPrefsSection);
        DesignPrefValues() = TDesignPrefValues{};
        ClearUndoHistory();
        DesignUndoManager().SetLevels(DesignPrefValues().undoLevels);
    }
    // The answer has to be queued first, because RunPreferencesDialog is modal and returns only
    // once the queued act has run and the button has closed it. The result is 1 for OK and 0 for
    // Cancel.
    static int Run(const std::function<void(platform::Window*)>& act, int button) {
        QueueDialogAnswer(kPreferences, act, button);
        return RunPreferencesDialog();
    }
    // Types into the field and leaves it: the message expected is answered OK.
    static void TypeRefused(platform::Window* w, int id, const std::string& text,
                            const char* message) {
        // Leaving the field is what triggers the check, and its message is modal, so the answer
        // must be waiting before the focus moves to kSmall.
        platform::QueueMessageAnswer(platform::kAnswerOk);
        TypeAndLeave(w, id, text, kSmall);
        EXPECT_EQ(platform::LastModalText(), message);
        EXPECT_TRUE(FieldRejected(w, id));
    }
};

TEST_F(PreferencesDialog, OpensOnTheCurrentSettingsWithTheToleranceSelected) {
    const TSettings before = Current();
    EXPECT_EQ(Run(
                  [](platform::Window* w) {
                      EXPECT_EQ(w->Text(), "Preferences");
                      for (const int id : {kLarge, kArea, kAreaCurve, kStations25,
                                           kRowThenColumn, kDynamically, kSurfaceColour}) {
                          EXPECT_TRUE(ItemChecked(w, id)) << id;
                      }
                      for (const int id : {kSmall, kHuge, kLine, kPoint, kStations39,
                                           kColumnThenRow, kFrontmostOnly}) {
                          EXPECT_FALSE(ItemChecked(w, id)) << id;
                      }
                      // 0.2 mm: below a quarter metre the tolerance shows in millimetres.
                      EXPECT_EQ(FieldText(w, kTolerance), "0.2 mm");
                      // FieldRejected looks at focus and selection, the state a refusal also
                      // leaves behind; here it holds without any refusal, because the dialog opens
                      // with this field selected.
                      EXPECT_TRUE(FieldRejected(w, kTolerance)); // focused, all selected
                      EXPECT_EQ(FieldText(w, kCurvature), "100.00");
                      EXPECT_EQ(FieldText(w, kUndo), "10");
                  },
                  platform::kIdOk),
              1);
    // OK without an edit must store what was there: reading "0.2 mm" and "100.00" back may not
    // shift the values by even a rounding error.
    ExpectSame(Current(), before);
}

TEST_F(PreferencesDialog, CurvatureMustLieAboveZeroAndAtMostAThousandPercent) {
    Run(
        [this](platform::Window* w) {
            // Zero itself is outside the range, and 1000.01 lies just past the upper end.
            for (const char* typed : {"0", "-5", "1000.01"}) {
                SCOPED_TRACE(typed);
                TypeRefused(w, kCurvature, typed, kCurvatureMessage);
            }
            TypeRefused(w, kCurvature, "wide", "Curvature Scaling Factor is not a number.");
            // Text that starts with a number is quoted in the message, while "wide", with no
            // number in it, is not. The decimal comma further down is refused too, not read as 0
            // or 5.
            TypeRefused(w, kCurvature, "50x", "Curvature Scaling Factor is not a number: '50x'.");
            TypeRefused(w, kCurvature, "1.2.3",
                        "Curvature Scaling Factor is not a number: '1.2.3'.");
            TypeRefused(w, kCurvature, "0,5", "Curvature Scaling Factor is not a number: '0,5'.");
            // Fields accept arithmetic: 2000/2 gives 1000, the upper bound, which is allowed, so
            // no message answer is queued.
            TypeAndLeave(w, kCurvature, "2000/2", kSmall);
        },
        platform::kIdOk);
    EXPECT_EQ(SurfaceSettings().curvatureScale, 1.0);
}

TEST_F(PreferencesDialog, UndoLevelsLieBetweenTwoAndTheManagersBound) {
    // Both bounds and an expression. Each run goes through all the refusals first, so it also
    // shows that a refused field can still take a good value.
    for (const char* accepted : {"2", "50", "5*4"}) {
        SCOPED_TRACE(accepted);
        Run(
            [&](platform::Window* w) {
                const std::pair<const char*, const char*> kRefused[] = {
                    {"1", kUndoMessage},
                    {"51", kUndoMessage},
                    {"3.5", "The Number of Undo Levels must be a whole number."},
                    {"many", "The Number of Undo Levels is not a number."},
                    {"8x", "The Number of Undo Levels is not a number: '8x'."},
                    {"", "The Number of Undo Levels is empty."},
                };
                for (const auto& [typed, message] : kRefused) {
                    SCOPED_TRACE(typed);
                    TypeRefused(w, kUndo, typed, message);
                }
                TypeAndLeave(w, kUndo, accepted, kSmall);
            },
            platform::kIdOk);
        // stoi would stop at the asterisk and give 5, so the expression's result is written out.
        const int levels = std::string(accepted) == "5*4" ? 20 : std::stoi(accepted);
        EXPECT_EQ(DesignPrefValues().undoLevels, levels);
        // The manager is set one above the preference: 20 typed gives 21 here.
        EXPECT_EQ(DesignUndoManager().levels, levels + 1);
    }
}

// Nine changes from states 0..8 leave eight snapshots, of states 0..7; three levels keep the
// newest three, 5, 6 and 7.
TEST_F(PreferencesDialog, FewerUndoLevelsKeepTheNewestSnapshots) {
    design_fixtures::BuildWigleyDesign();
    // Drops whatever building the design recorded, so the count below comes from the loop alone.
    ClearUndoHistory();
    for (int k = 1; k <= 9; ++k) {
        // Called before the point moves, so a snapshot holds the state before its change: at k = 6
        // it is the one with x = 5.
        BeginUndoableChange(145, 8);
        SurfaceNetPoint(*GetSurface(1), 1, 1).x = k;
    }
    TDesignUndoManager& m = DesignUndoManager();
    // Eight is under the default of ten levels, so nothing has been dropped before the dialog
    // runs.
    ASSERT_EQ(m.Count(), 8);
    Run([](platform::Window* w) { TypeAndLeave(w, kUndo, "3", kSmall); }, platform::kIdOk);
    ASSERT_EQ(m.Count(), 3);
    for (int n = 1; n <= 3; ++n) {
        // Entry 1 is the oldest one kept: n = 1, 2, 3 give x = 5, 6, 7.
        EXPECT_EQ(NetPoint(m.Entry(n).surfaces.At(1).net, 1, 1).x, n + 4.0) << n;
    }
}

TEST_F(PreferencesDialog, AStoredStationCountOffTheListOpensAsThirtyNine) {
    // The dialog offers only 25 and 39. OK then stores the radio shown, so 20 is replaced although
    // the user changed nothing.
    DesignPrefValues().sacStationCount = 20;
    Run([](platform::Window* w) { EXPECT_TRUE(ItemChecked(w, kStations39)); }, platform::kIdOk);
    EXPECT_EQ(GetSACStationCount(), 39);
}

// A tolerance the surfaces refuse (outside 0.01..5 mm) or that is no length gets a message
// naming the field and the range in the unit the tolerance shows in; the text stays selected
// to be mended, and only OK applies the mended one.
TEST_F(PreferencesDialog, ARefusedToleranceIsNamedAndKeptToBeMended) {
    const struct {
        std::int32_t unit;
        // A bare number is read in metres even though the field shows millimetres: "0.006" is 6
        // mm, above the range, and "0.000005" is 0.005 mm, below it. A unit typed with the number,
        // as in "0.02 mm", is honoured.
        const char* typed;
        const char* message;
        const char* mended;
        const char* shown;
        double tolerance; // m
    } kCases[] = {
        {kLengthMetres, "0.006", "Contour Tolerance must be between 0.01 and 5 mm.", "0.00035",
         "0.35 mm", 0.00035},
        {kLengthMetres, "0.000005", "Contour Tolerance must be between 0.01 and 5 mm.", "0.005",
         "5 mm", 0.005},
        {kLengthMetres, "fine", "Contour Tolerance is not a number.", "0.02 mm", "0.02 mm",
         0.00002},
        // in feet and inches the tolerance shows in inches: 0.00001 m and 0.005 m rounded
        // inward, 0.0004 and 0.1968 in
        {kLengthFeetInches, "1", "Contour Tolerance must be between 0.0004 and 0.1968 in.",
         "0.1 in", "0.1 in", 0.00254},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        ResetPrefs();
        // The case before ended in OK and left its own tolerance on the surfaces; the check inside
        // the dialog needs the default there again. The unit is set before the run because the
        // dialog shows and names the range in it.
        SetSurfaceTolerance(kDefaultSurfaceTolerance, 1);
        SetLengthUnit(c.unit);
        Run(
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, kTolerance, c.typed, kCurvature, false, c.message);
                TypeAndLeave(w, kTolerance, c.mended, kCurvature);
                EXPECT_FALSE(FieldRejected(w, kTolerance));
                EXPECT_EQ(FieldText(w, kTolerance), c.shown);
                EXPECT_EQ(GetSurfaceTolerance(), kDefaultSurfaceTolerance); // not before OK
            },
            platform::kIdOk);
        // A small margin, since converting from millimetres or inches can round the last digits.
        // The value must reach both the surfaces and the stored preference.
        EXPECT_NEAR(GetSurfaceTolerance(), c.tolerance, 1e-15);
        EXPECT_NEAR(DesignPrefValues().surfaceTolerance, c.tolerance, 1e-15);
    }
}

// Every setting changed, then one field refused at OK: nothing is stored, whichever field.
TEST_F(PreferencesDialog, ARefusedOkStoresNoSetting) {
    // Taken once for all cases, so anything a refused OK stored would also fail the cases after
    // it.
    const TSettings before = Current();
    const struct {
        int id;
        const char* text;
        const char* message;
    } cases[] = {
        {kUndo, "1", kUndoMessage},
        {kCurvature, "0", kCurvatureMessage},
        {kTolerance, "1", "Contour Tolerance must be between 0.01 and 5 mm."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Run(
                      [&](platform::Window* w) {
                          for (const int id : {kHuge, kAreaPerVolume, kPoint, kStations39,
                                               kColumnThenRow, kFrontmostOnly, kSurfaceColour}) {
                              // ASSERT leaves only this lambda; the dialog still gets its Cancel
                              // and closes.
                              ASSERT_TRUE(platform::ClickControl(w, id));
                          }
                          // All three fields first get good new values, then one is overwritten
                          // with a bad one. Only that field can be refused, and the other two
                          // would show up in the comparison if they were stored before the check.
                          ASSERT_TRUE(platform::TypeIntoControl(w, kTolerance, "0.0003"));
                          ASSERT_TRUE(platform::TypeIntoControl(w, kCurvature, "50"));
                          ASSERT_TRUE(platform::TypeIntoControl(w, kUndo, "20"));
                          ASSERT_TRUE(platform::TypeIntoControl(w, c.id, c.text));
                          platform::QueueMessageAnswer(platform::kAnswerOk);
                          // Return presses OK. The refusal keeps the dialog open, so the queued
                          // Cancel is what ends the run, hence the result 0.
                          ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
                          EXPECT_EQ(platform::LastModalText(), c.message);
                          EXPECT_TRUE(FieldRejected(w, c.id)); // still open
                      },
                      platform::kIdCancel),
                  0);
        ExpectSame(Current(), before);
    }
}

TEST_F(PreferencesDialog, OkThenShutDownLeavesTheNewSettingsInTheRegistry) {
    Run(
        [](platform::Window* w) {
            // No station radio is clicked, so 25 must survive the clicks in the other groups. The
            // surface colour box opens checked and this click clears it.
            for (const int id : {kSmall, kAreaPerVolume, kPoint, kColumnThenRow, kFrontmostOnly,
                                 kSurfaceColour}) {
                ASSERT_TRUE(platform::ClickControl(w, id));
            }
            // One group's radio leaves the others' alone.
            EXPECT_TRUE(ItemChecked(w, kSmall));
            EXPECT_TRUE(ItemChecked(w, kAreaPerVolume));
            EXPECT_TRUE(ItemChecked(w, kStations25));
        },
        platform::kIdOk);
    // The new settings hold as soon as OK returns, before the shut-down.
    EXPECT_EQ(GetSACQuantity(), 2);
    EXPECT_EQ(CPColumnType(), 1);
    ShutDownDesignModules();
    const TRegistry settings(kDesignPrefsSection);
    // The second argument is the fallback for a missing entry. It differs from the value expected,
    // 0 where a non-zero is due and 9 where 0 is, so an entry that was never written fails the
    // check.
    EXPECT_EQ(settings.GetShort("CP Size", 0), 2);
    EXPECT_EQ(settings.GetShort("Graph Curve Type", 0), 6);
    EXPECT_EQ(settings.GetShort("CP Column Type", 0), 1);
    EXPECT_EQ(settings.GetShort("Refresh Type", 9), 0);
    EXPECT_EQ(settings.GetShort("UseSurfColor", 9), 0);
    EXPECT_EQ(settings.GetShort("SAC Type", 0), 2);
}

} // namespace
