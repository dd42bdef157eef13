// The perspective print job on an A4 page of 1240 x 1754 pixels (150 dpi): the Customize
// Scales dialog answered from the queue, the shaded Wigley hull (L 100 m) seen from the side
// at 1:1000 laid out on one page and played back, its ink centred on the text area and its
// stem and stern 100 W / DesignSize pixels apart, W the drawing rectangle's width from the
// design's extents at the scale; the zoom and the busy flag put back; no job after Cancel or
// while a view draws; the print command's choice of job by the rendering.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/rectangles.h"
#include "foundation/registry.h"
#include "framework/print_context.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/state_probe.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "printing/print_context.h"
#include "printing/print_job_scaled.h"
#include "printing/printer_settings.h"
#include "printing/scale_list.h"
#include "printing/world_drawing.h"
#include "render/element_pens.h"
#include "tests/design/design_fixtures.h"
#include "tests/printing/a4_pages.h"
#include "tests/printing/scale_answers.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"
#include "trimming/trim_operations.h"
#include "views/drawing_in_progress.h"

namespace {

constexpr int kPerspective = 1;
constexpr int kPageWidth = 1240; // A4 at 150 dpi
constexpr int kPageHeight = 1754;
constexpr std::uint32_t kWhite = 0xffffff;

struct TInk {
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
TInk InkOf(const platform::PixelImage& image) {
    TInk ink;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if ((image.At(x, y) & 0xffffff) != kWhite) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// The drawing rectangle's width and height from the design's extents at the ratio, in the
// page's pixels.
struct TDrawingSize {
    double width;
    double height;
};
TDrawingSize DrawingSizeAt(double ratio) {
    const double hres = kPageWidth / 0.210;
    const double f = ratio * 2834.6457 * hres / 2834.64;
    DoubleRect e;
    double factor = 0.0;
    DesignWorldRect(kPerspective, &e, 1.0, &factor);
    return {std::round(e.right * f) - std::round(e.left * f),
            std::fabs(std::round(e.bottom * f) - std::round(e.top * f))};
}

class PerspectivePrint : public testing::Test {
protected:
    void SetUp() override {
        CreatePrinterSettings();
        UseA4HalfInchMargins();
        TRegistry::DeleteTree("Scales");
        GetScaleList().Load();
        design_fixtures::ResetDesignModel();
        design_fixtures::BuildWigleyDesign();
        InitViewTables();
        ResetElementColours();
        DisplaySwitches() = TDisplaySwitches{};
        DisplaySwitches().HiddenSurfaceElimination = 1;
        SurfaceSettings().shadingMode = 0;
        SetSurfaceTrimmingMode(kTrimmingOff);
        ViewTables().yaw = 90;
        ViewTables().pitch = 0;
        ViewTables().roll = 0;
        WindowList().SetCurrent(kPerspective);
        platform::SetPhysicalSizeMm(page, 210, 297);
        port.BeginDrawing(&page, false);
        SetCurrentPort(&port);
        context = TPrintContext{&info, &page, 0};
        platform::ClearAnswers();
    }
    void TearDown() override {
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        SetCurrentPort(nullptr);
        port.EndDrawing();
        WindowList().SetCurrent(0);
        DisplaySwitches() = TDisplaySwitches{};
        SurfaceSettings().shadingMode = 1;
        InitViewTables();
        design_fixtures::ResetDesignModel();
        DestroyPrinterSettings();
    }
    // The page played onto an image of the page's size.
    platform::PixelImage PlayPage(TPrintJob& job, int number = 1) {
        platform::ImageDevice out{kPageWidth, kPageHeight};
        TGraphicsPort outPort;
        outPort.BeginDrawing(&out, false);
        SetCurrentPort(&outPort);
        info.currentPage = number;
        job.PrintPage(&context);
        SetCurrentPort(&port);
        outPort.EndDrawing();
        return testsupport::PixelsOf(out);
    }

    platform::ImageDevice page{kPageWidth, kPageHeight};
    platform::PlainSurfaceWindow window{200, 100}; // pictures record through its ports
    TGraphicsPort port{&window.Surface()};
    TPrintInfo info;
    TPrintContext context;
};

TEST_F(PerspectivePrint, TheSideViewAtOneToThousandLiesCentredAtTrueScale) {
    ViewTables().zoom[kPerspective] = 0.8;
    QueueScaleAnswer("1000");
    const std::unique_ptr<TPerspectivePrintJob> job = NewPerspectivePrintJob(&PrinterSettings());
    ASSERT_NE(job, nullptr);
    const double ratio = GetCurrentDrawingScale(); // held as a float
    ASSERT_NEAR(ratio, 0.001, 1e-9);
    ASSERT_EQ(job->CountPages(&context), 1);
    EXPECT_DOUBLE_EQ(ViewTables().zoom[kPerspective], 0.8);
    EXPECT_EQ(DrawingInProgress(), 0);
    EXPECT_EQ(WorldDrawingActive(), 0);

    const double width = DrawingSizeAt(ratio).width;
    const double apart = design_fixtures::kLength * width / DesignSize();
    ASSERT_GT(apart, 100.0);

    const TInk ink = InkOf(PlayPage(*job));
    ASSERT_GE(ink.right, 0) << "nothing printed";
    EXPECT_NEAR(ink.right + 1 - ink.left, apart, 0.01 * apart);
    const platform::Rect text = job->Composer().TextArea();
    EXPECT_NEAR((ink.left + ink.right + 1) / 2.0, (text.left + text.right) / 2.0, 2.0);
    EXPECT_NEAR((ink.top + ink.bottom + 1) / 2.0, (text.top + text.bottom) / 2.0, 2.0);
    // The zoom back, the origin as printed.
    EXPECT_DOUBLE_EQ(ViewTables().zoom[kPerspective], 0.8);
    EXPECT_NEAR(ViewTables().viewOrigin[kPerspective].x, (text.left + text.right) / 2.0, 1.0);
}

// At 1:100 the side view, ten times as wide as at 1:1000, is tiled over as many page bodies as
// its drawing rectangle covers, columns by rows; every page of the middle row holds some of
// the hull, and their ink, the pages laid side by side a body's width apart, spans stem to
// stern 100 W / DesignSize pixels.
TEST_F(PerspectivePrint, AtOneToHundredTheSideViewTilesOverThePagesItCovers) {
    QueueScaleAnswer("1:100");
    const std::unique_ptr<TPerspectivePrintJob> job = NewPerspectivePrintJob(&PrinterSettings());
    ASSERT_NE(job, nullptr);
    const double ratio = GetCurrentDrawingScale();
    ASSERT_NEAR(ratio, 0.01, 1e-9);
    const int pages = job->CountPages(&context);
    const auto [width, height] = DrawingSizeAt(ratio);
    const platform::Rect body = job->PageBody();
    const int step = body.right - body.left;
    const int columns = static_cast<int>(std::ceil(width / step));
    const int rows = static_cast<int>(std::ceil(height / (body.bottom - body.top)));
    ASSERT_GE(columns, 2);
    EXPECT_EQ(pages, columns * rows);
    const int middleRow = (rows + 1) / 2;
    double left = 1e9;
    double right = -1e9;
    for (int column = 1; column <= columns; ++column) {
        SCOPED_TRACE(column);
        const TInk ink = InkOf(PlayPage(*job, (middleRow - 1) * columns + column));
        ASSERT_GE(ink.right, 0) << "nothing printed";
        EXPECT_GE(ink.left, body.left);
        EXPECT_LT(ink.right, body.right);
        left = std::min(left, static_cast<double>(ink.left + (column - 1) * step));
        right = std::max(right, static_cast<double>(ink.right + 1 + (column - 1) * step));
    }
    const double apart = design_fixtures::kLength * width / DesignSize();
    EXPECT_NEAR(right - left, apart, 0.01 * apart);
    EXPECT_EQ(DrawingInProgress(), 0);
}

TEST_F(PerspectivePrint, NoJobAfterCancelOrWhileAViewDraws) {
    QueueScaleAnswer("1000", platform::kIdCancel);
    EXPECT_EQ(NewPerspectivePrintJob(&PrinterSettings()), nullptr);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);

    SetDrawingInProgress(1);
    QueueScaleAnswer("1000");
    EXPECT_EQ(NewPerspectivePrintJob(&PrinterSettings()), nullptr);
    EXPECT_EQ(platform::PendingAnswerCount(), 1) << "the dialog opened";
    platform::ClearAnswers();
    SetDrawingInProgress(0);
}

// The print command's job: the perspective job for simple shading, none with a beep and a
// message saying why for another rendering, the scaled job for the wireframe.
TEST_F(PerspectivePrint, ThePrintCommandChoosesTheJobByTheRendering) {
    QueueScaleAnswer("1000");
    std::unique_ptr<TDesignPrintJob> job = NewDesignViewPrintJob(kPerspective, &PrinterSettings());
    EXPECT_NE(dynamic_cast<TPerspectivePrintJob*>(job.get()), nullptr);

    SurfaceSettings().shadingMode = 1;
    const int beeps = platform::BeepCount();
    platform::QueueMessageAnswer(1);
    EXPECT_EQ(NewDesignViewPrintJob(kPerspective, &PrinterSettings()), nullptr);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
    EXPECT_EQ(platform::LastModalText(),
              "Corvalind cannot currently print any of the smooth-shaded views. However, you can "
              "copy the window to the clipboard and paste it into another application.");

    DisplaySwitches().HiddenSurfaceElimination = 0;
    QueueScaleAnswer("1000");
    job = NewDesignViewPrintJob(kPerspective, &PrinterSettings());
    EXPECT_NE(dynamic_cast<TScaledPrintJob*>(job.get()), nullptr);
}

} // namespace
