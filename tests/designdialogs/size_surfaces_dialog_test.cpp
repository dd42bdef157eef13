// Size Surfaces headless through the answer queue on the Wigley sample (L 100, B 10, T 6.25,
// zero point at the aft perpendicular and the baseline): the opening sizes, typed sizes with
// proportional scaling, scaling about the zero point on OK, the markers, spinning in another
// unit, and the texts refused in words to be mended.
#include "designdialogs/size_surfaces_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "design/design_grid.h"
#include "design/undo_manager.h"
#include "design/zero_point.h"
#include "document/setup_dialog.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "foundation/string_list.h"
#include "platform/keys.h"
#include "samples/sample_designs.h"
#include "tests/design/design_fixtures.h"
#include "tests/designdialogs/choice_surfaces.h"
#include "tests/document/dialog_fixture.h" // ExpectRefusedAndKept, TypeAndLeave
#include "tests/support/dialog_answers.h"

namespace {

namespace fx = design_fixtures;

// Exercises the dialog on template 5050 by typing into its size fields and comparing the design
// before and after. Acts are built as Fill functions that can be chained, so one run can check
// sizes, type new ones and check again. ExpectSizes and Shown read the fields back in metres
// whatever the display unit, while the fixture supplies the hull and its zero point. Each run is
// queued before RunSizeSurfacesDialog is called, and its button decides whether the design may
// change. The last test calls the ratio and text helpers directly, without a window.
constexpr int kLength = 5053;
constexpr int kBeam = 5055;
constexpr int kDepth = 5057;

// The length a field shows, in metres.
double Shown(platform::Window* w, int id) {
    // Starts at a value that no size takes, so a text that cannot be read also fails the caller's
    // comparison.
    double v = -1.0;
    EXPECT_TRUE(ReadFieldText(TFieldKind::kLength, platform::ProbeControl(w, id).text, &v));
    return v;
}

// Returns an act instead of checking at once, because the dialog is not open yet. The sizes and
// the follow-up are captured by value, since the act runs after this function has returned. An
// empty follow-up is skipped.
Fill ExpectSizes(double length, double beam, double depth, Fill then = nullptr) {
    return [=](platform::Window* w) {
        EXPECT_NEAR(Shown(w, kLength), length, 1e-6);
        EXPECT_NEAR(Shown(w, kBeam), beam, 1e-6);
        EXPECT_NEAR(Shown(w, kDepth), depth, 1e-6);
        if (then) {
            then(w);
        }
    };
}

class SizeSurfacesDialog : public ChoiceSurfacesFixture {
protected:
    // The zero point is read last, after the sample has been built, because the expected positions
    // are worked out from it.
    void SetUp() override {
        ChoiceSurfacesFixture::SetUp();
        BuildWigleySample();
        SetCurrentSurface(1);
        UpdateDefaultDecimals();
        zero = GetZeroPoint();
    }
    // The display unit is global, and one test switches it to millimetres. It is put back to
    // metres, with the decimals that belong to it, before the base class cleans up.
    void TearDown() override {
        SetLengthUnit(kLengthMetres);
        UpdateDefaultDecimals();
        ChoiceSurfacesFixture::TearDown();
    }
    // Length typed with Length and Beam proportional, Depth not.
    static Fill Doubled(Fill then = nullptr) {
        // The two boxes must be ticked before the length is typed, because it is the typing that
        // carries the factor over. 200 for 100 is a factor of 2, so the beam goes from 10 to 20
        // and the depth stays at 6.25.
        return [then](platform::Window* w) {
            platform::ClickControl(w, 5059);
            platform::ClickControl(w, 5060);
            platform::TypeIntoControl(w, kLength, "200");
            if (then) {
                then(w);
            }
        };
    }
    Point3D zero;
};

TEST_F(SizeSurfacesDialog, TypedLengthScalesTheBeamWithItAboutTheZeroPoint) {
    ASSERT_NEAR(zero.x, -50.0, 1e-12);
    const TDesignState before = DesignState();
    // The first run shows the scaled sizes but is cancelled: neither the points nor the undo list
    // may have changed.
    QueueDialogAnswer(5050, ExpectSizes(100, 10, 6.25, Doubled(ExpectSizes(200, 20, 6.25))),
                      platform::kIdCancel);
    EXPECT_FALSE(RunSizeSurfacesDialog());
    EXPECT_EQ(DesignState(), before);
    EXPECT_FALSE(CanUndo());

    QueueDialogAnswer(5050, Doubled(), platform::kIdOk);
    EXPECT_TRUE(RunSizeSurfacesDialog());
    const std::vector<Point3D> after = AllPoints();
    ASSERT_EQ(after.size(), before.points.size());
    for (std::size_t k = 0; k < after.size(); ++k) {
        const Point3D& p = before.points[k];
        // Only the distance from the zero point is scaled. With the zero point at -50, a point at
        // x 50 goes to -50 + 2 * 100 = 150, and one at -50 stays put.
        EXPECT_NEAR(after[k].x, -50.0 + 2.0 * (p.x + 50.0), 1e-9);
        EXPECT_NEAR(after[k].y, 2.0 * p.y, 1e-9);
        // Compared exactly, because an unscaled depth must leave z untouched and not merely close.
        EXPECT_EQ(after[k].z, p.z);
    }
    // Reopening measures the design afresh and shows the new sizes. It is cancelled, so the
    // scaling remains the only step for the single undo that follows.
    QueueDialogAnswer(5050, ExpectSizes(200, 20, 6.25), platform::kIdCancel);
    EXPECT_FALSE(RunSizeSurfacesDialog());
    ExpectOneUndoRestores(before);
}

TEST_F(SizeSurfacesDialog, MarkersFollowOnlyCommonFactors) {
    TMarker m;
    m.x = 10.0f;
    m.y = 2.0f;
    m.z = 1.0f;
    InsertMarker(m, 0);
    QueueDialogAnswer(5050, Doubled([](platform::Window* w) { platform::ClickControl(w, 5069); }),
                      platform::kIdOk);
    EXPECT_TRUE(RunSizeSurfacesDialog());
    // The marker at x 10 lies 60 from the zero point, so it goes to -50 + 120 = 70. It was
    // inserted after position 0 and is read back as number 1.
    EXPECT_NEAR(GetMarker(1).x, -50.0 + 2.0 * 60.0, 1e-4);
    EXPECT_NEAR(GetMarker(1).y, 4.0, 1e-6);
    EXPECT_EQ(GetMarker(1).z, 1.0f);

    // A plate chosen after the hull was doubled again: the two factors differ.
    fx::AddPlateSurface({{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}});
    // Surface 1, the hull, is the one chosen as the dialog opens, so the 400 typed first scales
    // the hull alone.
    SetCurrentSurface(1);
    const std::vector<Point3D> before = AllPoints();
    QueueDialogAnswer(5050,
                      [](platform::Window* w) {
                          platform::ClickControl(w, 5069);
                          platform::TypeIntoControl(w, kLength, "400");
                          // Adds the plate to the choice. The plate lies within the hull's 400, so
                          // 800 is a further factor of 2 for both: the hull ends at 2 * 2 = 4 and
                          // the plate at 2.
                          platform::ClickListItem(w, 5070, 1);
                          platform::TypeIntoControl(w, kLength, "800");
                          // The message comes up when OK is pressed, after this act has finished,
                          // so its answer has to be waiting by then.
                          platform::QueueMessageAnswer(kAlertAnswerOk);
                      },
                      platform::kIdOk);
    EXPECT_TRUE(RunSizeSurfacesDialog());
    EXPECT_EQ(platform::LastModalText(), GetIndString(141, 2));
    // With factors of 4 and 2 there is no single one to apply, so the marker stays at 70 although
    // its box is ticked.
    EXPECT_NEAR(GetMarker(1).x, 70.0, 1e-4);
    const std::vector<Point3D> after = AllPoints();
    EXPECT_NEAR(after.back().x - zero.x, 2.0 * (before.back().x - zero.x), 1e-9);
    EXPECT_NEAR(after.front().x - zero.x, 4.0 * (before.front().x - zero.x), 1e-9);
}

TEST_F(SizeSurfacesDialog, SpinAndTextsInMillimetres) {
    SetLengthUnit(kLengthMillimetres);
    UpdateDefaultDecimals();
    // Taken as a baseline, because the count runs on across tests. The single extra beep at the
    // end also shows that the step up made none.
    const int beeps = platform::BeepCount();
    QueueDialogAnswer(5050,
                      [](platform::Window* w) {
                          platform::ClickSpinArrow(w, 5054, true);
                          // One step is 0.1 mm, or 0.0001 m. From the 0.1 mm typed next, a step
                          // down would reach exactly 0, which is not a size.
                          EXPECT_NEAR(Shown(w, kLength), 100.0001, 1e-9);
                          platform::TypeIntoControl(w, kLength, "0.1");
                          // a step down to 0 is not taken: a beep, no change
                          platform::ClickSpinArrow(w, 5054, false);
                          EXPECT_NEAR(Shown(w, kLength), 0.0001, 1e-12);
                      },
                      platform::kIdCancel);
    EXPECT_FALSE(RunSizeSurfacesDialog());
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
}

TEST_F(SizeSurfacesDialog, NoChoiceShowsZerosAndOkChangesNothing) {
    const TDesignState before = DesignState();
    // The click on item 0 takes away the only surface chosen. OK still returns true, but with
    // nothing to scale there is no undo step either.
    QueueDialogAnswer(5050, Click(5070, {0}, ExpectSizes(0, 0, 0)), platform::kIdOk);
    EXPECT_TRUE(RunSizeSurfacesDialog());
    EXPECT_EQ(DesignState(), before);
    EXPECT_FALSE(CanUndo());
}

// A size that is no length, or one typed as 0 or below or beyond 1e6 m, is refused with a
// message naming the field, left or read at OK alike; the dialog stays open with the text
// selected, and the mended size is taken (L 100, B 10, T 6.25).
TEST_F(SizeSurfacesDialog, ARefusedSizeIsNamedAndKeptToBeMended) {
    const char* kRange = " must be more than 0 and at most 1000000 m.";
    // The next field is where the focus goes when the field is left. The three sizes are the
    // opening 100, 10 and 6.25 with only the mended one replaced, so "40/2" for the beam gives
    // 100, 20 and 6.25.
    const struct {
        int field, next;
        const char* typed;
        std::string message;
        bool atOk;
        const char* mended;
        double length, beam, depth; // the sizes the mended text gives
    } kCases[] = {
        {kBeam, kDepth, "x", "Beam is not a number.", false, "20", 100, 20, 6.25},
        {kLength, kBeam, "", "Length is empty.", true, "50", 50, 10, 6.25},
        {kDepth, kLength, "0", std::string("Depth") + kRange, false, "12.5", 100, 10, 12.5},
        {kLength, kBeam, "-5", std::string("Length") + kRange, true, "150", 150, 10, 6.25},
        {kBeam, kDepth, "2e6", std::string("Beam") + kRange, false, "5", 100, 5, 6.25},
        {kBeam, kDepth, "20 parsecs", "Beam: 'parsecs' is not a unit of length.", false, "40/2",
         100, 20, 6.25},
        {kLength, kBeam, "1.2.3", "Length is not a number: '1.2.3'.", true, "150 m", 150, 10,
         6.25},
        {kDepth, kLength, "12,5", "Depth is not a number: '12,5'.", false, "12.5", 100, 10,
         12.5}, // the user writes a point
    };
    const TDesignState before = DesignState();
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        QueueDialogAnswer(
            5050,
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, c.field, c.typed, c.next, c.atOk, c.message);
                TypeAndLeave(w, c.field, c.mended, c.next);
                // The mark of refusal has to go once the text reads, or the field would still
                // count as wrong.
                EXPECT_FALSE(FieldRejected(w, c.field));
                ExpectSizes(c.length, c.beam, c.depth)(w);
            },
            platform::kIdCancel);
        EXPECT_FALSE(RunSizeSurfacesDialog());
        // Cancel discards the mended size, which is why each case can start from the same opening
        // sizes.
        EXPECT_EQ(DesignState(), before);
    }
}

TEST(SizeSurfacesParts, RatiosAndCombinedLengths) {
    // The first value is divided by the third, and the second stands in when the first is 0: 4 / 2
    // = 2, but 8 / 2 = 4 for a first value of 0. A divisor of 0 gives 0 instead of a division.
    EXPECT_EQ(SizeRatio(0.0, 0.0, 5.0), 0.0);
    EXPECT_EQ(SizeRatio(4.0, 8.0, 0.0), 0.0);
    EXPECT_EQ(SizeRatio(4.0, 8.0, 2.0), 2.0);
    EXPECT_EQ(SizeRatio(0.0, 8.0, 2.0), 4.0);
    EXPECT_TRUE(RelativelyEqual(0.0, 0.0, 1e-7));
    // The tolerance is relative, so however small 1e-12 is, it does not equal 0. Around 2, a
    // difference of 1e-8 is 5e-9 of the value and passes, while 1e-6 is 5e-7 and does not.
    EXPECT_FALSE(RelativelyEqual(0.0, 1e-12, 1e-7));
    EXPECT_TRUE(RelativelyEqual(2.0, 2.0 + 1e-8, 1e-7));
    EXPECT_FALSE(RelativelyEqual(2.0, 2.0 + 1e-6, 1e-7));

    // This test has no fixture to set the unit, and a bare "2" means 2 m only while metres are in
    // force.
    SetLengthUnit(kLengthMetres);
    UpdateDefaultDecimals();
    // Mode 1 adds and mode 2 multiplies: 2 + 3 = 5 and 2 * 3 = 6. A sum below 0 is held at 0, as
    // -5 + 3 shows. A written unit is converted before combining, so 200 cm times 0.5 is 1 m. Mode
    // 3 leaves the text alone and still returns true.
    const struct {
        const char* text;
        double x;
        int mode;
        double expected; // m; -1 the text kept
    } cases[] = {{"2", 3.0, 1, 5.0},  {"2", 3.0, 2, 6.0},   {"-5", 3.0, 1, 0.0},
                 {"2", 3.0, 3, -1.0}, {"200 cm", 0.5, 2, 1.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        EXPECT_TRUE(ParseAndCombineLength(text, c.x, c.mode));
        if (c.expected < 0) {
            EXPECT_EQ(text, c.text);
        } else {
            double v = -1.0;
            EXPECT_TRUE(ReadFieldText(TFieldKind::kLength, text, &v)) << text;
            EXPECT_NEAR(v, c.expected, 1e-9);
        }
    }
    // A text that does not read returns false and is left as typed.
    std::string word = "abc";
    EXPECT_FALSE(ParseAndCombineLength(word, 1.0, 1));
    EXPECT_EQ(word, "abc");
}

} // namespace
