// The Contours and Rendering Selection dialogs run modally on the Wigley hull with a second
// surface, answered by clicking and typing: the display switches and recompute flags Contours
// sets, and the rendering settings Rendering Selection stores.
#include "designdialogs/display_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>

#include "design/design_state.h"
#include "foundation/number_text.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "platform/window_probe.h"
#include "render/element_pens.h"
#include "samples/sample_designs.h"
#include "tests/designdialogs/design_dialog_fixture.h"

namespace {

using Fill = std::function<void(platform::Window*)>;

// The ten recompute flags of a surface, in the record's order.
std::array<std::int32_t, 10> DirtyFlags(int i) {
    // The position in this list is the family number used by the table in
    // EachBoxSetsItsSwitchAndMarksItsFamilyOnEverySurface: 0 is edges, 1 sections, 2 buttocks, 3
    // waterlines and so on to 9. Reordering the list would silently change what that table means.
    const TSurface* s = GetSurface(i);
    return {s->edgesDirty,        s->sectionsDirty,      s->buttocksDirty,
            s->waterlinesDirty,   s->diagonalsDirty,     s->intersectionsDirty,
            s->stringersDirty,    s->featureLinesDirty,  s->inclinedDirty,
            s->paramLinesDirty};
}

// Fixture with default drawing settings and two surfaces, the Wigley hull as 1 and its copy as 2,
// whose recompute flags are all clear. Contours and Rendering each run one dialog from opening to
// closing and return its result, which the tests expect to be 1 for OK and 0 for Cancel.
class DisplayDialogs : public DesignDialogFixture {
protected:
    void SetUp() override {
        DesignDialogFixture::SetUp();
        // Put back to the defaults here and again in TearDown, so a brightness or sign stored by
        // one test is not what the next one opens with.
        DesignDrawingSettings() = TDesignDrawingSettings{};
        BuildWigleySample();
        const int second = AddSurface();
        // With a second surface the tests can tell flags set on every surface from flags set on
        // the first alone.
        CopySurface(1, second, 0);
        GetSurface(second)->name = "Copy";
        // Comes after the building and copying, so that flags raised by those steps are not taken
        // for ones the dialog set.
        ClearDirtyFlags();
    }
    void TearDown() override {
        DesignDrawingSettings() = TDesignDrawingSettings{};
        DesignDialogFixture::TearDown();
    }
    static void ClearDirtyFlags() {
        for (int i = 1; i <= SurfaceCount(); ++i) {
            TSurface* s = GetSurface(i);
            // The list holds pointers, so the assignment below reaches the surface's own flags and
            // not copies of them.
            for (std::int32_t* f : {&s->edgesDirty, &s->sectionsDirty, &s->buttocksDirty,
                                    &s->waterlinesDirty, &s->diagonalsDirty,
                                    &s->intersectionsDirty, &s->stringersDirty,
                                    &s->featureLinesDirty, &s->inclinedDirty,
                                    &s->paramLinesDirty}) {
                *f = 0;
            }
        }
    }
    static int Contours(const Fill& fill, int button) {
        // The answer is queued first because the dialog is modal: the runner returns only once it
        // has closed. While it is open, fill works on its window and then the button is pressed. A
        // button of 0 is for a fill that closes the dialog itself.
        QueueDialogAnswer(5029, fill, button);
        return RunContoursDialog();
    }
    static int Rendering(const Fill& fill, int button) {
        QueueDialogAnswer(5030, fill, button);
        return RunRenderingDialog();
    }
};

// The id is captured by value, since the returned function runs later, when the dialog is open.
Fill Click(int id) {
    return [id](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, id)); };
}

// ---- Contours ----

TEST_F(DisplayDialogs, ContoursOpensWithTheSwitchesAndOkWithoutChangesMarksNothing) {
    // One switch on and one off, so a dialog that opened with all boxes alike would fail.
    DisplaySwitches().ShowButtocks = 1;
    DisplaySwitches().ShowEdges = 0;
    const TDisplaySwitches before = DisplaySwitches();
    // Both start as the opposite of what is expected, so the test also fails if the fill never
    // runs.
    bool buttocks = false, edges = true;
    EXPECT_EQ(Contours(
                  [&](platform::Window* w) {
                      buttocks = platform::ProbeControl(w, 5034).check == 1;
                      edges = platform::ProbeControl(w, 5040).check == 1;
                  },
                  platform::kIdOk),
              1);
    EXPECT_TRUE(buttocks);
    EXPECT_FALSE(edges);
    EXPECT_EQ(DisplaySwitches().ShowButtocks, 1);
    EXPECT_EQ(DisplaySwitches().ShowEdges, 0);
    EXPECT_EQ(DisplaySwitches().ShowSections, before.ShowSections);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(DirtyFlags(i), (std::array<std::int32_t, 10>{}));
    }
}

TEST_F(DisplayDialogs, EachBoxSetsItsSwitchAndMarksItsFamilyOnEverySurface) {
    using S = TDisplaySwitches;
    // One row per box, in id order from 5032 without gaps, because the loop below finds a row by
    // id - 5032. Edges and bonded edges share family 0. Feature lines and parametrics have flags
    // of their own in the surface, at 7 and 9, yet their boxes are expected to raise none, hence
    // -1.
    const struct {
        const char* name;
        int id;
        std::int32_t S::*show;
        int family; // index into DirtyFlags, -1 none
    } cases[] = {
        {"sections", 5032, &S::ShowSections, 1},
        {"waterlines", 5033, &S::ShowWaterlines, 3},
        {"buttocks", 5034, &S::ShowButtocks, 2},
        {"diagonals", 5035, &S::ShowDiagonals, 4},
        {"intersections", 5036, &S::ShowIntersections, 5},
        {"bonded edges", 5037, &S::ShowBondedEdges, 0},
        {"feature lines", 5038, &S::ShowFeatureLines, -1},
        {"parametrics", 5039, &S::ShowParametrics, -1},
        {"edges", 5040, &S::ShowEdges, 0},
        {"surface curves", 5041, &S::ShowSurfaceCurves, 6},
        {"inclined sections", 5042, &S::ShowInclinedSections, 8},
        {"deducted sections", 5043, &S::ShowDeductedSections, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the flags are cleared between cases; the switches keep what earlier cases stored,
        // so the state before the click is read afresh each time.
        ClearDirtyFlags();
        const TDisplaySwitches before = DisplaySwitches();
        EXPECT_EQ(Contours(Click(c.id), platform::kIdOk), 1);
        // A click flips the box, so the expected value is the opposite of the earlier one,
        // whichever that was.
        EXPECT_EQ(DisplaySwitches().*c.show, before.*c.show != 0 ? 0 : 1);
        std::array<std::int32_t, 10> expected{};
        if (c.family >= 0) {
            expected[static_cast<std::size_t>(c.family)] = 1;
        }
        // The whole array is compared, so a flag raised for a family that was not clicked fails
        // too.
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(DirtyFlags(i), expected);
        }
        // The curves stay; only the flags ask for them afresh.
        for (int id : {5032, 5034, 5035, 5036, 5037, 5038, 5039, 5040, 5041, 5042, 5043}) {
            if (id != c.id) {
                // For example, id 5037 gives row 5, bonded edges.
                const auto& other = cases[id - 5032];
                EXPECT_EQ(DisplaySwitches().*other.show, before.*other.show) << other.name;
            }
        }
    }
}

TEST_F(DisplayDialogs, WaterlinesSetsBothWaterlineSwitches) {
    // Both start off, so the first click must turn the pair on; the second run opens on that
    // stored state and must turn it off again.
    DisplaySwitches().ShowWaterlines = 0;
    DisplaySwitches().ShowDatumWaterline = 0;
    EXPECT_EQ(Contours(Click(5033), platform::kIdOk), 1);
    EXPECT_EQ(DisplaySwitches().ShowWaterlines, 1);
    EXPECT_EQ(DisplaySwitches().ShowDatumWaterline, 1);
    EXPECT_EQ(GetSurface(1)->waterlinesDirty, 1);
    EXPECT_EQ(GetSurface(2)->waterlinesDirty, 1);
    EXPECT_EQ(Contours(Click(5033), platform::kIdOk), 1);
    EXPECT_EQ(DisplaySwitches().ShowDatumWaterline, 0);
}

TEST_F(DisplayDialogs, ContoursCancelAndEscapeChangeNothing) {
    const Fill clickAll = [](platform::Window* w) {
        for (int id = 5032; id <= 5043; ++id) {
            ASSERT_TRUE(platform::ClickControl(w, id));
        }
    };
    const TDisplaySwitches before = DisplaySwitches();
    EXPECT_EQ(Contours(clickAll, platform::kIdCancel), 0);
    EXPECT_EQ(Contours(
                  [&](platform::Window* w) {
                      // Escape closes the dialog from inside the fill, so no button is left to
                      // press and 0 is passed.
                      clickAll(w);
                      ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyEscape));
                  },
                  0),
              0);
    // Every box was clicked once in each run, so a switch that stored its box would now differ
    // from before.
    EXPECT_EQ(DisplaySwitches().ShowSections, before.ShowSections);
    EXPECT_EQ(DisplaySwitches().ShowEdges, before.ShowEdges);
    EXPECT_EQ(DisplaySwitches().ShowWaterlines, before.ShowWaterlines);
    EXPECT_EQ(DirtyFlags(1), (std::array<std::int32_t, 10>{}));
}

// ---- Rendering Selection ----

constexpr int kRenderingOn = 5033;
// Control ids of the Rendering Selection dialog. The Contours dialog uses the same numbers for
// other controls: 5033 is its waterlines box but the rendering switch here, so an id means
// something only together with its dialog.
constexpr int kSmooth = 5035;
constexpr int kGaussian = 5037;
constexpr int kTransverse = 5039;
constexpr int kBrightness = 5041;
constexpr int kNegative = 5042;
constexpr int kPositive = 5043;
constexpr int kContours = 5044;

// Sets the state the dialog opens on. The switch and the mode live in two separate records, and OK
// may store one without the other, as WithRenderingOffOnlyTheSwitchIsStored shows.
void SetRendering(std::int32_t on, std::int32_t mode) {
    DisplaySwitches().HiddenSurfaceElimination = on;
    SurfaceSettings().shadingMode = mode;
}

TEST_F(DisplayDialogs, SmoothShadingIsShownCheckedButCannotBeChosenAndOkKeepsIt) {
    SetRendering(1, kRenderSmooth);
    // The controls exist only while the dialog is open, so their states are copied out in the fill
    // and checked after it returns.
    platform::ControlView smooth, contours, brightness;
    EXPECT_EQ(Rendering(
                  [&](platform::Window* w) {
                      smooth = platform::ProbeControl(w, kSmooth);
                      contours = platform::ProbeControl(w, kContours);
                      brightness = platform::ProbeControl(w, kBrightness);
                      EXPECT_FALSE(platform::ProbeControl(w, 5036).visible); // no shading
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(smooth.check, 1);
    EXPECT_FALSE(smooth.enabled);
    EXPECT_FALSE(contours.enabled);
    EXPECT_FALSE(brightness.enabled);
    // The radio cannot be picked, but its tick still decides what OK stores, so a design already
    // in smooth mode is not changed by opening and confirming the dialog.
    EXPECT_EQ(SurfaceSettings().shadingMode, kRenderSmooth);
}

TEST_F(DisplayDialogs, AnUnknownModeOpensOnTheHiddenRadioAndIsStoredAsNoShading) {
    // No radio stands for mode 9.
    SetRendering(1, 9);
    // Set to 0 only inside the fill, so -1 would mean that the dialog never opened.
    int shownChecks = -1;
    EXPECT_EQ(Rendering(
                  [&](platform::Window* w) {
                      shownChecks = 0;
                      // The radios other than the hidden 5036; a sum of 0 means that none of them
                      // is ticked.
                      for (int id : {5034, 5035, 5037, 5038, 5039, 5040}) {
                          shownChecks += platform::ProbeControl(w, id).check;
                      }
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(shownChecks, 0);
    EXPECT_EQ(SurfaceSettings().shadingMode, kRenderNone);
}

TEST_F(DisplayDialogs, ACurvatureModeResetsTheBrightnessToItsDefault) {
    SetRendering(1, kRenderSimple);
    // Differs from the default 3 and from the 7 typed below, so each text read shows where it came
    // from.
    DesignDrawingSettings().BrightnessLevel = 6.25;
    std::string opened, chosen, again;
    bool enabled = false;
    EXPECT_EQ(Rendering(
                  [&](platform::Window* w) {
                      opened = platform::ProbeControl(w, kBrightness).text;
                      ASSERT_TRUE(platform::ClickControl(w, kTransverse));
                      chosen = platform::ProbeControl(w, kBrightness).text;
                      enabled = platform::ProbeControl(w, kBrightness).enabled;
                      ASSERT_TRUE(platform::TypeIntoControl(w, kBrightness, "7"));
                      // The mode is already chosen, yet clicking it again discards the typed 7 and
                      // brings back 3.
                      ASSERT_TRUE(platform::ClickControl(w, kTransverse));
                      again = platform::ProbeControl(w, kBrightness).text;
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(opened, "6.25");
    EXPECT_EQ(chosen, "3");
    EXPECT_TRUE(enabled);
    EXPECT_EQ(again, "3");
    EXPECT_EQ(SurfaceSettings().shadingMode, kRenderTransverse);
    // The default put in by the click is what gets stored, not the 6.25 the dialog opened with or
    // the 7 typed in between.
    EXPECT_DOUBLE_EQ(DesignDrawingSettings().BrightnessLevel, 3.0);
}

// The brightness stored is the one OK accepted: an expression, the user's decimal comma.
TEST_F(DisplayDialogs, ABrightnessIsStoredAsOkReadsIt) {
    const TScopedDecimalComma comma(true);
    // Both texts mean 8.5: the first is worked out as 17 divided by 2, the second is read with the
    // comma as decimal sign.
    for (const char* typed : {"17/2", "8,5"}) {
        SCOPED_TRACE(typed);
        SetRendering(1, kRenderGaussian);
        // Set again for each text, so the 8.5 stored by the first cannot make the second pass.
        DesignDrawingSettings().BrightnessLevel = 4.0;
        EXPECT_EQ(Rendering(
                      [typed](platform::Window* w) {
                          ASSERT_TRUE(platform::TypeIntoControl(w, kBrightness, typed));
                      },
                      platform::kIdOk),
                  1);
        EXPECT_DOUBLE_EQ(DesignDrawingSettings().BrightnessLevel, 8.5);
    }
}

TEST_F(DisplayDialogs, ATypedBrightnessIsStoredWithTheSignsAndContours) {
    SetRendering(1, kRenderGaussian);
    DesignDrawingSettings().BrightnessLevel = 4.0;
    EXPECT_EQ(Rendering(
                  [](platform::Window* w) {
                      ASSERT_TRUE(platform::TypeIntoControl(w, kBrightness, "8.5"));
                      // Clicks toggle, so the results below depend on the defaults from SetUp:
                      // both signs on, contours off.
                      ASSERT_TRUE(platform::ClickControl(w, kPositive)); // off
                      ASSERT_TRUE(platform::ClickControl(w, kContours)); // on
                  },
                  platform::kIdOk),
              1);
    EXPECT_DOUBLE_EQ(DesignDrawingSettings().BrightnessLevel, 8.5);
    EXPECT_EQ(DesignDrawingSettings().ShowPositiveValues, 0);
    EXPECT_EQ(DesignDrawingSettings().ShowNegativeValues, 1);
    EXPECT_EQ(DesignDrawingSettings().ShowSurfaceContours, 1);
}

TEST_F(DisplayDialogs, OneOfTheSignsStaysOn) {
    SetRendering(1, kRenderGaussian);
    int positiveAfter = -1, negativeAfter = -1;
    EXPECT_EQ(Rendering(
                  [&](platform::Window* w) {
                      // With positive off, negative is the only sign left. Clicking that off turns
                      // positive back on, so the pair ends as 1 and 0 and never as 0 and 0.
                      ASSERT_TRUE(platform::ClickControl(w, kPositive)); // positive off
                      ASSERT_TRUE(platform::ClickControl(w, kNegative)); // negative off
                      positiveAfter = platform::ProbeControl(w, kPositive).check;
                      negativeAfter = platform::ProbeControl(w, kNegative).check;
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(positiveAfter, 1);
    EXPECT_EQ(negativeAfter, 0);
    EXPECT_EQ(DesignDrawingSettings().ShowPositiveValues, 1);
    EXPECT_EQ(DesignDrawingSettings().ShowNegativeValues, 0);
}

TEST_F(DisplayDialogs, WithRenderingOffOnlyTheSwitchIsStored) {
    SetRendering(1, kRenderGaussian);
    // Neither the default 3 nor a value typed here, so finding it afterwards shows that OK left
    // the brightness alone.
    DesignDrawingSettings().BrightnessLevel = 4.5;
    DesignDrawingSettings().ShowNegativeValues = 1;
    bool radiosOff = false;
    EXPECT_EQ(Rendering(
                  [&](platform::Window* w) {
                      // These choices come before the switch is turned off, because that disables
                      // the mode radios. They give OK changed values which it must not store.
                      ASSERT_TRUE(platform::ClickControl(w, kTransverse));
                      ASSERT_TRUE(platform::ClickControl(w, kNegative));
                      ASSERT_TRUE(platform::ClickControl(w, kRenderingOn)); // off
                      // Turning rendering off both unticks and disables the radio chosen a moment
                      // ago, and disables the brightness with it.
                      radiosOff = !platform::ProbeControl(w, kTransverse).enabled &&
                                  platform::ProbeControl(w, kTransverse).check == 0 &&
                                  !platform::ProbeControl(w, kBrightness).enabled;
                  },
                  platform::kIdOk),
              1);
    EXPECT_TRUE(radiosOff);
    EXPECT_EQ(DisplaySwitches().HiddenSurfaceElimination, 0);
    // The mode is still Gaussian although Transverse was chosen, and the brightness is still 4.5
    // although that choice resets the field to 3.
    EXPECT_EQ(SurfaceSettings().shadingMode, kRenderGaussian);
    EXPECT_DOUBLE_EQ(DesignDrawingSettings().BrightnessLevel, 4.5);
    EXPECT_EQ(DesignDrawingSettings().ShowNegativeValues, 1);
    // Turned on again, the chosen mode is stored.
    EXPECT_EQ(Rendering(
                  [](platform::Window* w) {
                      // This run opens with rendering off, as stored above, so the click turns it
                      // on. It has to come first, as the mode radios are disabled until then.
                      ASSERT_TRUE(platform::ClickControl(w, kRenderingOn));
                      ASSERT_TRUE(platform::ClickControl(w, 5034)); // simple shading
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(DisplaySwitches().HiddenSurfaceElimination, 1);
    EXPECT_EQ(SurfaceSettings().shadingMode, kRenderSimple);
}

// A curvature mode's brightness that is no number or lies outside 1..10 is refused at OK with
// a message naming the field; the dialog stays open with the text selected, and the mended
// brightness is stored.
TEST_F(DisplayDialogs, ARefusedBrightnessIsNamedAndKeptToBeMended) {
    const char* kRange = "Brightness level must be between 1 and 10.";
    // Each text with the message it must bring up. 0 and 11 are the whole numbers just outside the
    // accepted range, and the text with a number followed by a word is quoted back.
    const std::pair<const char*, const char*> kRefused[] = {
        {"x", "Brightness level is not a number."},
        {"", "Brightness level is empty."},
        {"3 lux", "Brightness level is not a number: '3 lux'."},
        {"0", kRange},
        {"11", kRange},
    };
    for (const auto& refused : kRefused) {
        const char* typed = refused.first;
        const char* message = refused.second;
        SCOPED_TRACE(typed);
        SetRendering(1, kRenderGaussian);
        // Differs from the mended 7.5, so the final check can pass only if the second value was
        // stored.
        DesignDrawingSettings().BrightnessLevel = 9.0;
        EXPECT_EQ(Rendering(
                      [&](platform::Window* w) {
                          // The refusal happens inside the fill while the dialog stays open. The
                          // OK queued with the answer comes after the mended text and is the one
                          // that closes it, hence the single result of 1.
                          ExpectRefusedAndKept(w, kBrightness, typed, 0, true, message);
                          ASSERT_TRUE(platform::TypeIntoControl(w, kBrightness, "7.5"));
                      },
                      platform::kIdOk),
                  1);
        EXPECT_DOUBLE_EQ(DesignDrawingSettings().BrightnessLevel, 7.5);
    }
}

TEST_F(DisplayDialogs, RenderingCancelLeavesTheSettings) {
    // Rendering starts off, so the first click turns it on and makes the Gaussian radio available.
    // All three settings start at values the dialog would replace on OK: off, convexity, and 2.0
    // where the default is 3.
    SetRendering(0, kRenderConvexity);
    DesignDrawingSettings().BrightnessLevel = 2.0;
    EXPECT_EQ(Rendering(
                  [](platform::Window* w) {
                      ASSERT_TRUE(platform::ClickControl(w, kRenderingOn));
                      ASSERT_TRUE(platform::ClickControl(w, kGaussian));
                  },
                  platform::kIdCancel),
              0);
    EXPECT_EQ(DisplaySwitches().HiddenSurfaceElimination, 0);
    EXPECT_EQ(SurfaceSettings().shadingMode, kRenderConvexity);
    EXPECT_DOUBLE_EQ(DesignDrawingSettings().BrightnessLevel, 2.0);
}

} // namespace
