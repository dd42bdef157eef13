// Set Calculation Limits run headless on a prism from x 0 to 120 m (DWL cut over its whole
// length): the DWL ends on opening, the range chosen by entering a field, typed limits and
// the preview's lines at the pixel columns of the profile drawn at zoom 0.98 about the
// preview's centre, the display switches put back after OK and Cancel, and the refusals in
// words.
#include "designdialogs/calc_limits_dialog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>

#include "design/position_text.h"
#include "design/view_tables.h"
#include "foundation/alerts.h"
#include "platform/keys.h"
#include "platform/window_surface.h"
#include "render/element_pens.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "tests/designdialogs/prism_hull.h"
#include "tests/support/pixels.h"

namespace {

using Fill = std::function<void(platform::Window*)>;

constexpr int kTemplate = 5080;
constexpr int kPreview = 5083;
constexpr int kUseDwl = 5084;
constexpr int kExtremities = 5085;
constexpr int kSetRange = 5086;
constexpr int kAft = 5087;
constexpr int kForward = 5088;
constexpr int kSurfaces = 5089;
constexpr int kProfile = 3;
constexpr double kLength = 120.0;

const std::uint32_t kRed = testsupport::Rgb(255, 0, 0);
const std::uint32_t kBlue = testsupport::Rgb(0, 0, 255);

std::string PositionText(double x) {
    return FormatLengthText(x - GetZeroPoint().x);
}

// The design x a limit field shows.
double ShownX(platform::Window* w, int id) {
    return std::stod(FieldText(w, id)) + GetZeroPoint().x;
}

platform::PixelImage PreviewPixels(platform::Window* dialog) {
    platform::Window* preview = platform::DialogItem(dialog, kPreview);
    preview->Invalidate(true);
    preview->UpdateNow();
    return testsupport::PixelsOf(preview->Surface().Device());
}

// The pixel column of design x in a preview of width w: the profile at zoom 0.98, the hull's
// length over 85 % of the width on screen, about the view centre, which sits at the middle
// column.
int ColumnOf(double x, int w) {
    const double pixelsPerMetre = w * 0.85 * 0.98 / kLength;
    return static_cast<int>(std::lround(w / 2 + (x - ViewCentre().x) * pixelsPerMetre));
}

int RedIn(const platform::PixelImage& image, int column) {
    return testsupport::CountColour(image, platform::Rect{column, 0, column + 1, image.height},
                                    kRed);
}

class CalcLimitsDialog : public DesignDialogFixture {
protected:
    void SetUp() override {
        DesignDialogFixture::SetUp();
        BuildPrism(0.0, kLength, 5.0, 5.0, 5.0);
        SetElementTableColour(element_kind::background, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF});
        SetElementTableColour(element_kind::labels, RGBColour16{0xFFFF, 0, 0});
        SetElementTableColour(element_kind::edges, RGBColour16{0, 0, 0xFFFF});
        SetElementTableColour(element_kind::sections, RGBColour16{0, 0x8000, 0});
        SetElementTableColour(element_kind::datumWaterline, RGBColour16{0, 0x8000, 0});
    }
    void TearDown() override {
        ResetElementColours();
        DesignDialogFixture::TearDown();
    }
    // Types both limits (design x) and leaves each field.
    static void TypeLimits(platform::Window* w, double aft, double forward) {
        TypeAndLeave(w, kAft, PositionText(aft), kForward);
        TypeAndLeave(w, kForward, PositionText(forward), kAft);
    }
};

TEST_F(CalcLimitsDialog, OpensOnTheDwlEndsAndEnteringAFieldChoosesTheTypedRange) {
    double aft = -3.0, forward = 7.0;
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            EXPECT_NEAR(ShownX(w, kAft), 0.0, 1e-3);
            EXPECT_NEAR(ShownX(w, kForward), kLength, 1e-3);
            EXPECT_TRUE(ItemChecked(w, kUseDwl));
            EXPECT_FALSE(ItemChecked(w, kSetRange));
            EXPECT_GE(platform::ProbeControl(w, kExtremities).rect.top, w->ClientRect().Height());

            ASSERT_TRUE(platform::FocusControl(w, kForward));
            EXPECT_TRUE(ItemChecked(w, kSetRange));
            EXPECT_FALSE(ItemChecked(w, kUseDwl));

            // A text that is no length (refused in words) leaves the limit and the preview.
            const platform::PixelImage before = PreviewPixels(w);
            ExpectRefusedAndKept(w, kAft, "abc", kForward, false, "Aft limit is not a number.");
            EXPECT_EQ(testsupport::DifferingPixels(PreviewPixels(w), before), 0);

            TypeAndLeave(w, kAft, PositionText(20.0), kForward);
            EXPECT_NE(testsupport::DifferingPixels(PreviewPixels(w), before), 0);
            EXPECT_NEAR(ShownX(w, kAft), 20.0, 1e-3);
            platform::ClickControl(w, kUseDwl);
            EXPECT_NEAR(ShownX(w, kAft), 0.0, 1e-3);
            EXPECT_NEAR(ShownX(w, kForward), kLength, 1e-3);
            EXPECT_EQ(testsupport::DifferingPixels(PreviewPixels(w), before), 0);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunCalcLimitsDialog(&aft, &forward), 0);
    EXPECT_EQ(aft, -3.0);
    EXPECT_EQ(forward, 7.0);
}

TEST_F(CalcLimitsDialog, PreviewDrawsTheLimitsDottedAndElevenStationsSolid) {
    ViewTables().zoom[kProfile] = 2.0; // the profile view's own zoom plays no part
    double aft = 0.0, forward = 0.0;
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            TypeLimits(w, 10.0, 110.0);
            const platform::PixelImage image = PreviewPixels(w);
            const int h = image.height;
            // The hull's ends, drawn by the design drawing, and the limits at one scale.
            for (double end : {0.0, kLength}) {
                SCOPED_TRACE(end);
                const int c = ColumnOf(end, image.width);
                EXPECT_GT(testsupport::CountColour(image, platform::Rect{c, 0, c + 1, h}, kBlue),
                          0);
            }
            for (double x : {10.0, 110.0}) {
                SCOPED_TRACE(x);
                const int red = RedIn(image, ColumnOf(x, image.width));
                EXPECT_GT(red, h / 5);
                EXPECT_LT(red, 4 * h / 5);
            }
            for (double x : {100.0, 90.0, 80.0, 70.0, 60.0, 50.0, 40.0, 30.0, 20.0, 105.0, 15.0}) {
                SCOPED_TRACE(x);
                EXPECT_GE(RedIn(image, ColumnOf(x, image.width)), h - 2);
            }
            // Nothing else in the label colour.
            int columns = 0;
            for (int c = 0; c < image.width; ++c) {
                columns += RedIn(image, c) > 0 ? 1 : 0;
            }
            EXPECT_EQ(columns, 13);
        },
        platform::kIdOk);
    EXPECT_EQ(RunCalcLimitsDialog(&aft, &forward), 1);
    EXPECT_NEAR(aft, 10.0, 1e-3);
    EXPECT_NEAR(forward, 110.0, 1e-3);
    EXPECT_EQ(ViewTables().zoom[kProfile], 2.0);
}

TEST_F(CalcLimitsDialog, DisplaySwitchesComeBackAfterOkAndCancel) {
    TDisplaySwitches& show = DisplaySwitches();
    show.ShowSections = 0;
    show.ShowWaterlines = 1;
    show.ShowNet = 1;
    show.ShowGrid = 1;
    show.ShowGridLabels = 1;
    show.ShowDatumWaterline = 0;
    show.MarkersMode = 2;
    const TDisplaySwitches before = show;
    const IntPoint origin = ViewTables().viewOrigin[kProfile];
    for (int button : {platform::kIdOk, platform::kIdCancel}) {
        SCOPED_TRACE(button);
        double aft = 0.0, forward = 0.0;
        QueueDialogAnswer(
            kTemplate,
            [](platform::Window* w) {
                PreviewPixels(w);
                EXPECT_EQ(DisplaySwitches().ShowSections, 1);
                EXPECT_EQ(DisplaySwitches().ShowNet, 0);
            },
            button);
        RunCalcLimitsDialog(&aft, &forward);
        EXPECT_EQ(std::memcmp(&DisplaySwitches(), &before, sizeof before), 0);
        EXPECT_EQ(ViewTables().viewOrigin[kProfile].x, origin.x);
        EXPECT_EQ(ViewTables().viewOrigin[kProfile].y, origin.y);
    }
}

// A limit that is no length, or one beyond 1e6 m, is refused with a message naming the field
// (and its range), on leaving it or at OK; the dialog stays open with the text selected and
// the limits as they were, and once mended it closes with them.
TEST_F(CalcLimitsDialog, ARefusedLimitIsNamedAndKeptToBeMended) {
    const struct {
        int field, next;
        const char* typed;
        bool atOk;
        const char* message;
    } kCases[] = {
        {kAft, kForward, "abc", false, "Aft limit is not a number."},
        {kForward, kAft, "", true, "Forward limit is empty."},
        {kAft, kForward, "2000000", false, "Aft limit must be between -1000000 and 1000000 m."},
        {kForward, kAft, "-3e6", true, "Forward limit must be between -1000000 and 1000000 m."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        double aft = 1.0, forward = 2.0;
        QueueDialogAnswer(
            kTemplate,
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, c.field, c.typed, c.next, c.atOk, c.message);
                EXPECT_NEAR(ShownX(w, c.next), c.next == kAft ? 0.0 : kLength, 1e-3);
                platform::ClickControl(w, kUseDwl); // mended
            },
            platform::kIdOk);
        EXPECT_EQ(RunCalcLimitsDialog(&aft, &forward), 1);
        EXPECT_NEAR(aft, 0.0, 1e-3);
        EXPECT_NEAR(forward, kLength, 1e-3);
    }
}

// Limits in the wrong order are refused at OK in words, the forward one selected; so are the
// ends of a design with no surface in use, which has no DWL cut (1e14 aft of -1e14).
TEST_F(CalcLimitsDialog, OkRefusesLimitsInTheWrongOrderInWords) {
    double aft = 1.0, forward = 2.0;
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            TypeLimits(w, 110.0, 10.0);
            const int beeps = platform::BeepCount();
            platform::QueueMessageAnswer(kAlertAnswerOk);
            platform::ClickControl(w, platform::kIdOk);
            ExpectRefusedInWords(w, kForward, PositionText(10.0),
                                 "Forward limit must be forward of Aft limit (more than " +
                                     PositionText(110.0) + ").",
                                 beeps);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunCalcLimitsDialog(&aft, &forward), 0);
    EXPECT_EQ(aft, 1.0);

    GetSurface(1)->visible = 0;
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            platform::QueueMessageAnswer(kAlertAnswerOk);
            platform::ClickControl(w, platform::kIdOk);
            EXPECT_EQ(platform::LastModalText().rfind(
                          "Forward limit must be forward of Aft limit (more than ", 0),
                      0u);
            EXPECT_TRUE(FieldRejected(w, kForward));
        },
        platform::kIdCancel);
    EXPECT_EQ(RunCalcLimitsDialog(&aft, &forward), 0);
}

TEST_F(CalcLimitsDialog, SurfacesChosenInvisibleStayInvisibleAfterCancel) {
    double aft = 0.0, forward = 0.0;
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            const platform::PixelImage before = PreviewPixels(w);
            QueueDialogAnswer(
                5048, [](platform::Window* c) { platform::ClickListItem(c, 5054, 0); },
                platform::kIdOk);
            platform::ClickControl(w, kSurfaces);
            EXPECT_EQ(GetSurface(1)->visible, 0);
            EXPECT_NE(testsupport::DifferingPixels(PreviewPixels(w), before), 0);
        },
        platform::kIdCancel);
    EXPECT_EQ(RunCalcLimitsDialog(&aft, &forward), 0);
    EXPECT_EQ(GetSurface(1)->visible, 0);
}

} // namespace
