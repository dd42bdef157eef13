// The Waveform and Grounding dialogs on the Wigley sample (L 100 m between the perpendiculars
// AP x -50 and FP x 50, DWL z 0, keel z 6.25, the zero point at the AP and the baseline),
// answered as a person does, and their previews read back from the controls' pixels.
#include "stability/condition_dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "design/design_grid.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "foundation/rgb_colour.h"
#include "foundation/tolerance.h"
#include "platform/message_box.h"
#include "platform/window_surface.h"
#include "render/element_pens.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/stage_records.h"
#include "sections/water_surface.h"
#include "stability/analysis_state.h"
#include "stability/stability_modules.h"
#include "tanks/stability_settings.h"
#include "tests/design/design_fixtures.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/pixels.h"

namespace {

constexpr int kWaveform = 5112;
constexpr int kWavePreview = 5115;
constexpr int kHeight = 5116;
constexpr int kLength = 5117;
constexpr int kPhase = 5118;
constexpr int kPhaseLabel = 5121; // the labels of the three fields are 5119..5121
constexpr int kFlat = 5122;
constexpr int kSine = 5123;
constexpr int kTrochoid = 5124;

constexpr int kGrounding = 5116;
constexpr int kGroundPreview = 5119;
constexpr int kSingle = 5120;
constexpr int kDual = 5121;
constexpr int kCentre1 = 5122, kLength1 = 5123, kDepth1 = 5124;
constexpr int kCentre2 = 5125, kLength2 = 5126, kDepth2 = 5127;

constexpr int kCheckChange = 5114; // the results gate's dialog
constexpr double kKeelZ = 6.25;
constexpr int kGroundBandGap = 54; // pixels between the lowest contact and the ground band

// Colours the previews are drawn in, apart from every other element's.
constexpr RGBColour16 kWaterColour{0x2000, 0x9000, 0xF000};
constexpr RGBColour16 kLineColour{0xF000, 0x1000, 0x8000}; // element kind 1
constexpr RGBColour16 kGroundColour{0x6000, 0x3000, 0x0000};
constexpr RGBColour16 kEdgeColour{0x0000, 0xC000, 0x0000}; // the hull's edges
constexpr RGBColour16 kWhite{0xFFFF, 0xFFFF, 0xFFFF};
const std::uint32_t kWaterPixel = testsupport::Rgb(0x20, 0x90, 0xF0);
const std::uint32_t kLinePixel = testsupport::Rgb(0xF0, 0x10, 0x80);
const std::uint32_t kGroundPixel = testsupport::Rgb(0x60, 0x30, 0x00);
const std::uint32_t kEdgePixel = testsupport::Rgb(0x00, 0xC0, 0x00);

class ConditionDialogs : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        SetEqualityTolerance(1e-6);
        ResetSectionModules();
        ResetStabilityModules();
        ResetWaterSurface();
        InitViewTables();
        StageModule().grounding = TGroundingState();
        BuildWigleySample();
        GenerateHullSections(21);
        SetElementTableColour(element_kind::markers, kWaterColour);
        SetElementTableColour(element_kind::black, kLineColour);
        SetElementTableColour(element_kind::background, kWhite);
        SetElementTableColour(element_kind::controlPoints, kGroundColour);
        SetElementTableColour(element_kind::edges, kEdgeColour);
    }
    void TearDown() override {
        ResetElementColours();
        design_fixtures::ResetDesignModel();
        StageModule().grounding = TGroundingState();
        AnalysisSettingsOf(2).status = 0;
        ResetWaterSurface();
        ResetStabilityModules();
        ResetSectionModules();
        InitViewTables();
        SetEqualityTolerance(0.0);
        DialogFixture::TearDown();
    }
    // The current kind's analysis under way, so that OK asks the results gate.
    static void AnalysisUnderWay() {
        SetAnalysisKind(2);
        AnalysisSettingsOf(2).status = 1;
    }
};

bool Enabled(platform::Window* w, int id) {
    return platform::DialogItem(w, id)->IsEnabled();
}

bool Checked(platform::Window* w, int id) {
    return platform::CheckStateOf(platform::DialogItem(w, id)) == platform::kChecked;
}

// The preview as shown, with its dialog moved to the screen's corner so that all of it is on
// the screen whatever the font makes of the template's size.
platform::PixelImage PreviewPixels(platform::Window* w, int id) {
    const platform::WindowRect r = w->ScreenRect();
    w->Move({0, 0, r.Width(), r.Height()});
    platform::ProcessPendingEvents();
    platform::PixelImage image;
    EXPECT_TRUE(platform::GrabShownPixels(platform::DialogItem(w, id)->Surface(), &image));
    return image;
}

// The profile mapping of a preview of the image's size, found as the preview's drawing must:
// zoom 0.98, the view centre at the middle pixel.
struct PreviewMapping {
    TViewScale scale;
    int originX = 0, originY = 0;
    int Row(double z) const {
        return originY + static_cast<int>(std::lround((z - ViewCentre().z) / scale.sy));
    }
    int Column(double x) const {
        return originX + static_cast<int>(std::lround((x - ViewCentre().x) / scale.sx));
    }
};

PreviewMapping MappingOf(const platform::PixelImage& image) {
    const IntRect rect{0, 0, image.width, image.height};
    const double zoom = ViewTables().zoom[view_kind::profile];
    ViewTables().zoom[view_kind::profile] = 0.98;
    PreviewMapping m;
    m.scale = ViewScale(rect, 3);
    ViewTables().zoom[view_kind::profile] = zoom;
    m.originX = image.width / 2;
    m.originY = image.height / 2;
    return m;
}

// The first row from the top (inside the frame) where the column shows the water or its line.
int WaterTop(const platform::PixelImage& image, int column) {
    for (int y = 1; y < image.height - 1; ++y) {
        const std::uint32_t p = image.pixels[std::size_t(y) * image.width + column] & 0xFFFFFF;
        if (p == kWaterPixel || p == kLinePixel) {
            return y;
        }
    }
    return -1;
}

// Waveform -----------------------------------------------------------------------------------

// 12 steps per wave length between the perpendiculars (100 m), kept within 20..100.
TEST_F(ConditionDialogs, TheWaterLineTakesTwelveStepsPerWaveWithinTwentyAndAHundred) {
    WaterSurface().kind = water_kind::sine;
    struct StepCase {
        const char* length;
        double metres;
        int steps;
    };
    const StepCase cases[] = {{"120", 120.0, 20}, {"5", 5.0, 100}, {"50", 50.0, 24}};
    QueueDialogAnswer(
        kWaveform,
        [&](platform::Window* w) {
            for (const StepCase& c : cases) {
                SCOPED_TRACE(c.length);
                TypeAndLeave(w, kLength, c.length, kPhase);
                EXPECT_DOUBLE_EQ(WaterSurface().wavelength, c.metres);
                EXPECT_EQ(WaveStepCount(), c.steps);
            }
        },
        platform::kIdOk);
    EXPECT_EQ(RunWaveformDialog(), 1);
    EXPECT_DOUBLE_EQ(WaterSurface().wavelength, 50.0);
    WaterSurface().wavelength = 0.0; // infinitely many steps: limited before made whole
    EXPECT_EQ(WaveStepCount(), 100);
}

// A wave length of 0 would divide the steps and the surface by 0: refused at OK, the typed text
// kept, the length unchanged and the preview still drawn.
TEST_F(ConditionDialogs, AWaveLengthOfZeroIsRefusedAndThePreviewStillDraws) {
    WaterSurface().kind = water_kind::sine;
    QueueDialogAnswer(
        kWaveform,
        [&](platform::Window* w) {
            ASSERT_TRUE(platform::TypeIntoControl(w, kLength, "0"));
            platform::QueueMessageAnswer(platform::kAnswerOk);
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
            EXPECT_TRUE(platform::ProbeControl(w, kLength).present); // still open
            EXPECT_EQ(platform::LastModalText(),
                      "Wave Length must be between 0.001 and 1000000 m.");
            EXPECT_EQ(FieldText(w, kLength), "0");
            EXPECT_DOUBLE_EQ(WaterSurface().wavelength, 20.0);
            EXPECT_GT(testsupport::CountColour(PreviewPixels(w, kWavePreview), kWaterPixel), 0);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunWaveformDialog(), 0);
}

TEST_F(ConditionDialogs, ThePhaseIsTakenOnLeavingAndBecomesTheOffsetAtOk) {
    WaterSurface().kind = water_kind::sine;
    QueueDialogAnswer(
        kWaveform,
        [](platform::Window* w) {
            EXPECT_EQ(FieldText(w, kPhase), "0.00");
            TypeAndLeave(w, kPhase, "0.7", kHeight);
            EXPECT_EQ(FieldText(w, kPhase), "0.70");
            EXPECT_DOUBLE_EQ(WaterSurface().wavePhase, 0.7);
            EXPECT_DOUBLE_EQ(WaterSurface().wavePhaseOffset, 0.0);
            ASSERT_TRUE(platform::TypeIntoControl(w, kPhase, "1"));
            ASSERT_TRUE(platform::PressKeyIn(w, platform::kKeyReturn));
        },
        platform::kIdOk);
    EXPECT_EQ(RunWaveformDialog(), 1);
    EXPECT_DOUBLE_EQ(WaterSurface().wavePhase, 1.0);
    EXPECT_DOUBLE_EQ(WaterSurface().wavePhaseOffset, 1.0);
}

TEST_F(ConditionDialogs, TheWaveHeightIsTwiceTheAmplitude) {
    WaterSurface().kind = water_kind::trochoid;
    QueueDialogAnswer(
        kWaveform,
        [](platform::Window* w) {
            EXPECT_TRUE(Checked(w, kTrochoid));
            EXPECT_EQ(FieldText(w, kHeight), "1 m"); // the amplitude of 0.5 m at start
            TypeAndLeave(w, kHeight, "3", kLength);
            EXPECT_DOUBLE_EQ(WaterSurface().amplitude, 1.5);
            EXPECT_EQ(FieldText(w, kHeight), "3 m");
        },
        platform::kIdOk);
    EXPECT_EQ(RunWaveformDialog(), 1);
    EXPECT_DOUBLE_EQ(WaterSurface().amplitude, 1.5);
}

// A size, position or phase that does not read, or lies outside its range, is refused with a
// message naming the field by its label; the text stays, selected, to be mended, the setting
// keeps its value, and the mended text is taken. Left or read at OK alike.
TEST_F(ConditionDialogs, ARefusedEntryIsNamedAndKeptToBeMended) {
    struct Case {
        int templateId, field, next;
        const char* typed;
        const char* message;
        const char* mended;
        bool atOk; // typed and read at OK rather than left
        const char* shown; // the mended text as taken
    };
    const Case kCases[] = {
        {kWaveform, kHeight, kLength, "high", "Wave Height is not a number.", "3", false, "3 m"},
        {kWaveform, kHeight, kLength, "-2", "Wave Height must be between 0 and 1000000 m.", "2",
         true, "2 m"},
        {kWaveform, kLength, kPhase, "4 x", "Wave Length: 'x' is not a unit of length.", "50", false, "50 m"},
        {kWaveform, kPhase, kHeight, "1.7", "Phase offset must be between 0 and 1.", "0.5",
         false, "0.50"},
        {kWaveform, kPhase, kHeight, "half", "Phase offset is not a number.", "0.25", true,
         "0.25"},
        {kGrounding, kCentre1, kLength1, "mid", "Centre of Contact is not a number.", "30", false,
         "30 m"},
        {kGrounding, kLength2, kDepth2, "-1", "Length of Contact must be between 0 and 1000000 m.",
         "20", true, "20 m"},
        {kGrounding, kDepth1, kCentre1, "2e7", "Depth 1 must be between -1000000 and 1000000 m.",
         "5", false, "5 m"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.typed);
        WaterSurface().kind = water_kind::sine;
        StageModule().grounding.mode = 2;
        const WaterSurfaceRecord water = WaterSurface();
        const TGroundingState ground = StageModule().grounding;
        QueueDialogAnswer(
            c.templateId,
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, c.field, c.typed, c.next, c.atOk, c.message);
                EXPECT_EQ(WaterSurface().amplitude, water.amplitude);
                EXPECT_EQ(WaterSurface().wavelength, water.wavelength);
                EXPECT_EQ(WaterSurface().wavePhase, water.wavePhase);
                for (int k = 0; k < 6; ++k) {
                    EXPECT_EQ(StageModule().grounding.values[k], ground.values[k]);
                }
                TypeAndLeave(w, c.field, c.mended, c.next);
                EXPECT_FALSE(FieldRejected(w, c.field));
                EXPECT_EQ(FieldText(w, c.field), c.shown);
            },
            platform::kIdCancel);
        EXPECT_EQ(c.templateId == kWaveform ? RunWaveformDialog() : RunGroundingDialog(), 0);
    }
}

// Cancel, and a declined results gate at OK, give back the kind and the four wave values.
TEST_F(ConditionDialogs, CancelAndADeclinedGateGiveBackTheWaveOfTheOpening) {
    for (const bool gate : {false, true}) {
        SCOPED_TRACE(gate ? "gate declined" : "Cancel");
        WaterSurfaceRecord& water = WaterSurface();
        water.kind = water_kind::sine;
        water.amplitude = 0.75;
        water.wavelength = 40.0;
        water.wavePhase = 0.25;
        water.wavePhaseOffset = 0.125;
        if (gate) {
            AnalysisUnderWay();
        }
        QueueDialogAnswer(
            kWaveform,
            [](platform::Window* w) {
                TypeAndLeave(w, kHeight, "4", kLength);
                TypeAndLeave(w, kLength, "60", kPhase);
                TypeAndLeave(w, kPhase, "0.5", kHeight);
                ASSERT_TRUE(platform::ClickControl(w, kTrochoid));
                EXPECT_EQ(WaterSurface().kind, water_kind::trochoid);
                EXPECT_DOUBLE_EQ(WaterSurface().amplitude, 2.0);
                EXPECT_DOUBLE_EQ(WaterSurface().wavelength, 60.0);
                EXPECT_DOUBLE_EQ(WaterSurface().wavePhase, 0.5);
            },
            gate ? platform::kIdOk : platform::kIdCancel);
        if (gate) {
            QueueDialogAnswer(kCheckChange, [](platform::Window*) {}, platform::kIdCancel);
        }
        EXPECT_EQ(RunWaveformDialog(), 0);
        EXPECT_EQ(water.kind, water_kind::sine);
        EXPECT_DOUBLE_EQ(water.amplitude, 0.75);
        EXPECT_DOUBLE_EQ(water.wavelength, 40.0);
        EXPECT_DOUBLE_EQ(water.wavePhase, 0.25);
        EXPECT_DOUBLE_EQ(water.wavePhaseOffset, 0.125);
    }
}

// Flat still water: the three fields off, no water above the DWL's pixel row, the fill below
// it beside the hull and under the deck, which lies at the DWL. The profile view's own zoom
// (3 here) does not scale the preview's water: it shares the hull's zoom 0.98.
TEST_F(ConditionDialogs, FlatWaterMeetsTheHullAlongTheDesignWaterline) {
    WaterSurface().kind = water_kind::sine;
    ViewTables().zoom[view_kind::profile] = 3.0;
    QueueDialogAnswer(
        kWaveform,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kTrochoid));
            ASSERT_TRUE(platform::ClickControl(w, kFlat));
            for (int id = kHeight; id <= kPhaseLabel; ++id) { // the fields and their labels
                EXPECT_FALSE(Enabled(w, id)) << id;
            }
            EXPECT_EQ(WaterSurface().kind, water_kind::flat);
            ASSERT_TRUE(platform::ClickControl(w, kSine));
            EXPECT_TRUE(Enabled(w, kHeight));
            EXPECT_TRUE(Enabled(w, kPhaseLabel));
            EXPECT_EQ(WaterSurface().kind, water_kind::sine);
            ASSERT_TRUE(platform::ClickControl(w, kFlat));
            const platform::PixelImage image = PreviewPixels(w, kWavePreview);
            const PreviewMapping m = MappingOf(image);
            const int dwl = m.Row(DWLHeight());
            ASSERT_GT(dwl, 2);
            ASSERT_LT(dwl, image.height - 4);
            const platform::Rect above{1, 1, image.width - 1, dwl - 1};
            EXPECT_EQ(testsupport::CountColour(image, above, kWaterPixel), 0);
            EXPECT_EQ(testsupport::CountColour(image, above, kLinePixel), 0);
            // the hull's edges from the stem to the stern and from the deck, under the water
            // line, to the keel: drawn at the same scale as the water
            const platform::Rect hull = testsupport::ColourBounds(image, kEdgePixel);
            EXPECT_NEAR(hull.left, m.Column(FrameOfReference().aftPerpendicular), 1);
            EXPECT_NEAR(hull.right - 1, m.Column(FrameOfReference().forwardPerpendicular), 1);
            EXPECT_NEAR(hull.top, dwl + 1, 1);
            EXPECT_NEAR(hull.bottom - 1, m.Row(kKeelZ), 1);
            const int beside = (m.Column(FrameOfReference().aftPerpendicular) + 1) / 2;
            ASSERT_GT(beside, 1);
            for (int column : {beside, m.Column(0.0) + 3}) {
                SCOPED_TRACE(column);
                EXPECT_NEAR(WaterTop(image, column), dwl, 1);
                const platform::Rect below{column - 1, dwl + 2, column + 1, dwl + 4};
                EXPECT_GT(testsupport::CountColour(image, below, kWaterPixel), 0);
            }
        },
        platform::kIdCancel);
    EXPECT_EQ(RunWaveformDialog(), 0);
}

// A sine wave of height 2 m and length 50 m with its crest at x 0: the water's top edge on the
// rows of DWL -+ 1 m at the crests (x 0) and the troughs (x -25, 25).
TEST_F(ConditionDialogs, ASineWaveTopsTheWaterAtItsCrestsAndTroughs) {
    WaterSurface().kind = water_kind::sine;
    WaterSurface().crestOrigin = 0.0;
    ViewTables().zoom[view_kind::profile] = 3.0;
    QueueDialogAnswer(
        kWaveform,
        [](platform::Window* w) {
            TypeAndLeave(w, kHeight, "2", kLength);
            TypeAndLeave(w, kLength, "50", kPhase);
            const platform::PixelImage image = PreviewPixels(w, kWavePreview);
            const PreviewMapping m = MappingOf(image);
            const double dwl = DWLHeight(); // z grows downward: the crest is DWL - 1
            for (double x : {0.0, -50.0, 50.0}) {
                SCOPED_TRACE(x);
                EXPECT_NEAR(WaterTop(image, m.Column(x)), m.Row(dwl - 1.0), 1);
            }
            for (double x : {-25.0, 25.0}) {
                SCOPED_TRACE(x);
                EXPECT_NEAR(WaterTop(image, m.Column(x)), m.Row(dwl + 1.0), 1);
            }
        },
        platform::kIdCancel);
    EXPECT_EQ(RunWaveformDialog(), 0);
    EXPECT_DOUBLE_EQ(ViewTables().zoom[view_kind::profile], 3.0);
}

// Grounding ----------------------------------------------------------------------------------

// Each click on a box; then both boxes and the mode.
TEST_F(ConditionDialogs, TheGroundingBoxesKeepDualWithinSingleAndSetTheMode) {
    struct Click {
        int box;
        bool single, dual;
        int mode;
    };
    const Click clicks[] = {{kSingle, true, false, 1}, {kDual, true, true, 2},
                            {kSingle, false, false, 0}, {kDual, true, true, 2},
                            {kDual, true, false, 1}};
    QueueDialogAnswer(
        kGrounding,
        [&](platform::Window* w) {
            EXPECT_FALSE(Checked(w, kSingle));
            EXPECT_FALSE(Enabled(w, kCentre1));
            EXPECT_FALSE(Enabled(w, kCentre2));
            for (const Click& c : clicks) {
                SCOPED_TRACE(testing::Message() << "click " << c.box << " to mode " << c.mode);
                ASSERT_TRUE(platform::ClickControl(w, c.box));
                EXPECT_EQ(Checked(w, kSingle), c.single);
                EXPECT_EQ(Checked(w, kDual), c.dual);
                EXPECT_EQ(StageModule().grounding.mode, c.mode);
                for (int id : {kCentre1, kLength1, kDepth1}) {
                    EXPECT_EQ(Enabled(w, id), c.single);
                }
                for (int id : {kCentre2, kLength2, kDepth2}) {
                    EXPECT_EQ(Enabled(w, id), c.dual);
                }
            }
        },
        platform::kIdOk);
    EXPECT_EQ(RunGroundingDialog(), 1);
    EXPECT_EQ(StageModule().grounding.mode, 1);
}

// With the DWL moved to z 1: centres typed from the zero point (x -50), depths below the DWL.
// Contact 1 is stored at values 3..5 (depth, length, centre), contact 2 at 0..2.
TEST_F(ConditionDialogs, ContactsAreTypedFromTheZeroPointAndTheDesignWaterline) {
    const TFrameOfReference f = FrameOfReference();
    SetFrameOfReference(f.aftPerpendicular, f.midships, 1.0, f.forwardPerpendicular, f.baseline);
    double* values = StageModule().grounding.values;
    StageModule().grounding.mode = 2;
    values[5] = -10.0; // contact 1's centre: 40 m from the zero point
    values[3] = 4.0;   // its depth: 3 m below the DWL
    QueueDialogAnswer(
        kGrounding,
        [](platform::Window* w) {
            EXPECT_TRUE(Checked(w, kSingle));
            EXPECT_TRUE(Checked(w, kDual));
            EXPECT_EQ(FieldText(w, kCentre1), "40 m");
            EXPECT_EQ(FieldText(w, kDepth1), "3 m");
            TypeAndLeave(w, kCentre1, "30", kLength1);
            TypeAndLeave(w, kLength1, "10", kDepth1);
            TypeAndLeave(w, kDepth1, "5", kCentre2);
            TypeAndLeave(w, kCentre2, "70", kLength2);
            TypeAndLeave(w, kLength2, "20", kDepth2);
            TypeAndLeave(w, kDepth2, "5.5", kCentre1);
            EXPECT_EQ(FieldText(w, kDepth2), "5.5 m");
        },
        platform::kIdOk);
    EXPECT_EQ(RunGroundingDialog(), 1);
    const double expected[6] = {6.5, 20.0, 20.0, 6.0, 10.0, -20.0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_DOUBLE_EQ(values[k], expected[k]) << "value " << k;
    }
}

// OK finds the keel under each centre and each end of contact, in every mode, and the
// floating points start there; a centre past the hull's end finds the origin.
TEST_F(ConditionDialogs, OkStoresTheKeelPointsUnderTheContactsEvenAfloat) {
    QueueDialogAnswer(
        kGrounding,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kDual));
            TypeAndLeave(w, kCentre1, "30", kLength1); // x -20
            TypeAndLeave(w, kLength1, "10", kCentre2);
            TypeAndLeave(w, kCentre2, "70", kLength2); // x 20
            TypeAndLeave(w, kLength2, "20", kCentre1);
            ASSERT_TRUE(platform::ClickControl(w, kSingle)); // both off: afloat
        },
        platform::kIdOk);
    EXPECT_EQ(RunGroundingDialog(), 1);
    const TGroundingState& g = StageModule().grounding;
    EXPECT_EQ(g.mode, 0);
    // hull points 1 and 2, then contact 1's ends (aft, forward) and contact 2's
    const double xs[6] = {-20.0, 20.0, -25.0, -15.0, 10.0, 30.0};
    for (int p = 0; p < 6; ++p) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(g.points[p].x, xs[p], 1e-9);
        EXPECT_NEAR(g.points[p].y, 0.0, 1e-9);
        EXPECT_NEAR(g.points[p].z, kKeelZ, 1e-3);
        EXPECT_EQ(g.stagePoints[p].x, g.points[p].x);
        EXPECT_EQ(g.stagePoints[p].z, g.points[p].z);
    }

    QueueDialogAnswer(
        kGrounding,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kSingle));
            TypeAndLeave(w, kCentre1, "150", kLength1); // x 100, past the FP at 50
        },
        platform::kIdOk);
    EXPECT_EQ(RunGroundingDialog(), 1);
    EXPECT_EQ(g.points[0].x, 0.0);
    EXPECT_EQ(g.points[0].z, 0.0);
}

TEST_F(ConditionDialogs, GroundingCancelGivesBackTheModeAndValuesAndLeavesThePoints) {
    TGroundingState& g = StageModule().grounding;
    g.mode = 1;
    for (int k = 0; k < 6; ++k) {
        g.values[k] = k + 0.5;
        g.points[k] = Point3D{double(k), 1.0, 2.0};
    }
    const TGroundingState before = g;
    QueueDialogAnswer(
        kGrounding,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kDual));
            for (int id : {kCentre1, kLength1, kDepth1, kCentre2, kLength2, kDepth2}) {
                TypeAndLeave(w, id, "12", id == kDepth2 ? kCentre1 : id + 1);
            }
            EXPECT_EQ(StageModule().grounding.mode, 2);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunGroundingDialog(), 0);
    EXPECT_EQ(g.mode, 1);
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(g.values[k], before.values[k]) << "value " << k;
        EXPECT_EQ(g.points[k].x, before.points[k].x) << "point " << k;
    }
}

// The ground band of a single contact 0.5 m below the keel starts 54 pixels below it.
TEST_F(ConditionDialogs, TheGroundBandLiesBelowTheLowestContact) {
    TGroundingState& g = StageModule().grounding;
    g.mode = 1;
    g.values[5] = 0.0;          // contact 1 amidships
    g.values[4] = 10.0;         // 10 m long
    g.values[3] = kKeelZ + 0.5; // under the keel
    QueueDialogAnswer(
        kGrounding,
        [](platform::Window* w) {
            const platform::PixelImage image = PreviewPixels(w, kGroundPreview);
            const PreviewMapping m = MappingOf(image);
            const int band = m.Row(kKeelZ + 0.5) + kGroundBandGap;
            ASSERT_LT(band, image.height - 2) << "the preview is too low for the band";
            for (int column : {3, image.width - 4}) {
                SCOPED_TRACE(column);
                int top = -1;
                for (int y = 1; y < image.height - 1 && top < 0; ++y) {
                    if ((image.pixels[std::size_t(y) * image.width + column] & 0xFFFFFF) ==
                        kGroundPixel) {
                        top = y;
                    }
                }
                EXPECT_NEAR(top, band, 1);
            }
        },
        platform::kIdCancel);
    EXPECT_EQ(RunGroundingDialog(), 0);
}

} // namespace
