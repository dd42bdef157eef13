// Print jobs and the picture-page composer on an image page: the pen's lines and page breaks,
// the column table, the recorded pages played back, the fonts a run leaves selected, and the
// resolution a design job takes from the device.
#include "printing/print_job.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/picture.h"
#include "drawing/text_style.h"
#include "framework/print_context.h"
#include "platform/dc.h"
#include "platform/font.h"
#include "platform/window_surface.h"
#include "printing/print_context.h"
#include "printing/print_job_scaled.h"
#include "printing/printer_settings.h"
#include "printing/world_drawing.h"
#include "tests/support/pixels.h"

namespace {

constexpr std::uint32_t kInk = testsupport::Rgb(0, 0, 0);

// A job whose layout is given; each page header is counted and may ask for a new page.
class TGivenJob : public TPrintJob {
public:
    explicit TGivenJob(std::function<void(TPageComposer&)> layout) : layout(std::move(layout)) {
        SetComposer(std::make_unique<TPicturePageComposer>(this, &PrinterSettings()));
    }
    void Layout(TPrintContext* /*context*/) override { layout(Composer()); }
    void PageHeader(const platform::Rect& /*textArea*/, int page) override {
        headers.push_back(page);
        if (breakInHeader) {
            Composer().NewPage();
        }
    }
    std::function<void(TPageComposer&)> layout;
    std::vector<int> headers;
    bool breakInHeader = false;
};

class PrintJobTest : public testing::Test {
protected:
    void SetUp() override {
        CreatePrinterSettings();
        PrinterSettings().font = TTextStyle(1, 10, 1);
        port.BeginDrawing(&page, false);
        SetCurrentPort(&port);
        context = TPrintContext{&info, &page, 0};
    }
    void TearDown() override {
        SetCurrentPort(nullptr);
        port.EndDrawing();
        DestroyPrinterSettings();
    }
    // The page played onto a fresh image of the page's size.
    int InkOfPage(TPrintJob& job, int number) {
        platform::ImageDevice out{page.Width(), page.Height()};
        TGraphicsPort outPort;
        outPort.BeginDrawing(&out, false);
        SetCurrentPort(&outPort);
        info.currentPage = number;
        job.PrintPage(&context);
        SetCurrentPort(&port);
        outPort.EndDrawing();
        return testsupport::CountColour(testsupport::PixelsOf(out), kInk);
    }

    platform::ImageDevice page{1240, 1754};
    platform::PlainSurfaceWindow window{200, 100}; // pictures record through its ports
    TGraphicsPort port{&window.Surface()};
    TPrintInfo info;
    TPrintContext context;
};

TEST_F(PrintJobTest, LinesAdvanceByHeightAndGapAndBreakBeforeTheLastLinesRoom) {
    TGivenJob job([](TPageComposer&) {});
    TPageComposer& c = job.Composer();
    c.SetPageGeometry(platform::Rect{0, 0, 2000, 3200}, platform::Rect{0, 500, 2000, 3000}, 100);
    c.NewPage();
    EXPECT_EQ(c.GetPenY(), 600);
    EXPECT_EQ(c.LineGap(), 5);
    std::vector<int> ys;
    for (int i = 0; i < 22 && c.PageCount() == 1; ++i) {
        c.NewLine();
        ys.push_back(c.GetPenY());
    }
    // 600 + 105 k stays below 2900 up to k = 21 (2805); the next line would reach 2910
    ASSERT_EQ(ys.size(), 22u);
    EXPECT_EQ(ys[0], 705);
    EXPECT_EQ(ys[20], 2805);
    EXPECT_EQ(ys[21], 600);
    EXPECT_EQ(c.PageCount(), 2);
    EXPECT_EQ(job.headers, (std::vector<int>{1, 2}));
    c.EndPage();

    c.SetPageGeometry(platform::Rect{}, platform::Rect{0, 500, 2000, 3000}, 39);
    EXPECT_EQ(c.LineGap(), 1);
}

TEST_F(PrintJobTest, ALayoutThatDrawsNothingIsOneEmptyRecordedPage) {
    TGivenJob job([](TPageComposer&) {});
    EXPECT_EQ(job.CountPages(&context), 1);
    auto& pages = static_cast<TPicturePageComposer&>(job.Composer()).Pages();
    ASSERT_EQ(pages.Count(), 1);
    EXPECT_EQ(pages.Last()->RecordingState(), TkvPicture::kClosed);
    EXPECT_EQ(InkOfPage(job, 1), 0);
    EXPECT_FALSE(PrintingFlag()); // set only while the layout ran
}

TEST_F(PrintJobTest, PagesAreRecordedAndPlayedBackAndAPageBeyondTheJobDrawsNothing) {
    TGivenJob job([](TPageComposer& c) {
        PortMoveTo(100, 100);
        PortLineTo(300, 100);
        c.EndPage();
        c.NewPage();
        PortMoveTo(100, 200);
        PortLineTo(100, 260);
    });
    EXPECT_EQ(job.CountPages(&context), 2);
    EXPECT_EQ(InkOfPage(job, 1), 200);
    EXPECT_EQ(InkOfPage(job, 2), 60);
    EXPECT_EQ(InkOfPage(job, 3), 0);
    EXPECT_EQ(InkOfPage(job, 0), 0);
    // a second count lays out afresh: the old pictures go
    EXPECT_EQ(job.CountPages(&context), 2);
    EXPECT_EQ(static_cast<TPicturePageComposer&>(job.Composer()).Pages().Count(), 2);
}

TEST_F(PrintJobTest, ANewPageAskedForWhileAPageStartsStartsNone) {
    TGivenJob job([](TPageComposer& c) {
        c.EndPage();
        c.NewPage();
    });
    job.breakInHeader = true;
    EXPECT_EQ(job.CountPages(&context), 2);
    EXPECT_EQ(job.headers, (std::vector<int>{1, 2}));
}

TEST_F(PrintJobTest, ColumnTableEqualAndWeighted) {
    TGivenJob job([](TPageComposer&) {});
    TPageComposer& c = job.Composer();
    c.SetPageGeometry(platform::Rect{}, platform::Rect{10, 500, 1011, 3000}, 100);
    struct Case {
        int count;
        int columns;
        int width;
    };
    for (const Case& k : {Case{0, 1, 1001}, Case{1, 1, 1001}, Case{40, 30, 33}, Case{3, 3, 333}}) {
        SCOPED_TRACE(k.count);
        ColumnRect(k.columns + (k.columns < 30 ? 1 : 0)) = platform::Rect{-1, -1, -1, -1};
        c.SetEqualColumns(k.count);
        EXPECT_EQ(ColumnRect(1), (platform::Rect{10, 500, 10 + k.width, 600}));
        EXPECT_EQ(ColumnRect(k.columns).right, 10 + k.columns * k.width);
        if (k.columns < 30) { // entries above the count keep what they held
            EXPECT_EQ(ColumnRect(k.columns + 1), (platform::Rect{-1, -1, -1, -1}));
        }
    }
    const double weights[] = {1.0, 1.0, 2.0};
    c.SetWeightedColumns(3, weights);
    EXPECT_EQ(ColumnRect(1), (platform::Rect{10, 500, 260, 600}));
    EXPECT_EQ(ColumnRect(2), (platform::Rect{260, 500, 510, 600}));
    EXPECT_EQ(ColumnRect(3), (platform::Rect{510, 500, 1010, 600})); // 1 unit left free
    const double none[] = {1.0, -1.0, 0.0};
    c.SetWeightedColumns(3, none); // no sum to share: equal columns
    EXPECT_EQ(ColumnRect(3), (platform::Rect{676, 500, 1009, 600}));
}

TEST(PrintJobDeathTest, ColumnOutsideTheTable) {
    EXPECT_DEATH(ColumnRect(31), "ColumnRect: check failed: .*range 1..30");
}

TEST_F(PrintJobTest, ModeZeroGivesThePortFontBackModeOneKeepsThePrinterFont) {
    port.Font().SetTextStyle(TTextStyle(3, 12, 0));
    const TTextStyle before = port.Font().Style();
    TGivenJob job([](TPageComposer&) {});
    job.CountPages(&context);
    EXPECT_EQ(port.Font().Style().pointSize, before.pointSize);
    EXPECT_EQ(port.Font().Style().logFont.faceName, before.logFont.faceName);
    EXPECT_GT(job.Composer().LineHeight(), 0);

    context.mode = 1;
    job.CountPages(&context);
    const TTextStyle& printer = PrinterSettings().font;
    EXPECT_EQ(port.Font().Style().pointSize, printer.pointSize);
    EXPECT_EQ(port.Font().Style().logFont.faceName, printer.logFont.faceName);
    EXPECT_EQ(port.Font().Style().logFont.weight, printer.logFont.weight);
    // the line height of the printer font at the page's resolution
    TTextStyle measured = printer;
    measured.HeightFromPointSize(&page);
    platform::TextMetrics metrics;
    GetPortFontMetrics(&metrics);
    EXPECT_EQ(job.Composer().LineHeight(),
              metrics.ascent + metrics.descent + metrics.externalLeading);
    EXPECT_EQ(port.Font().Style().logFont.height, measured.logFont.height);
}

// Draws nothing; the layout's resolution is what is looked at.
class TBlankDesignJob : public TDesignPrintJob {
public:
    TBlankDesignJob() { SetComposer(std::make_unique<TPicturePageComposer>(this, nullptr)); }
    void Draw(TPrintContext*) override { active = WorldDrawingActive(); }
    int active = 0;
};

// The job laid out on the printer, its one page counted.
void LayOutOn(platform::Dc& printer, TDesignPrintJob* job, TPrintInfo* info,
              platform::WindowSurface* surface, TGraphicsPort* screen) {
    TGraphicsPort printerPort{surface};
    printerPort.BeginDrawing(&printer, false);
    SetCurrentPort(&printerPort);
    TPrintContext onPrinter{info, &printer, 0};
    EXPECT_EQ(job->CountPages(&onPrinter), 1);
    SetCurrentPort(screen);
    printerPort.EndDrawing();
}

TEST_F(PrintJobTest, DesignJobResolutionIsPixelsOverMillimetres) {
    platform::ImageDevice printer{4800, 6000};
    platform::SetPhysicalSizeMm(printer, 203, 254);
    TBlankDesignJob job;
    LayOutOn(printer, &job, &info, &window.Surface(), &port);
    double hres = 0.0;
    double vres = 0.0;
    GetWorldResolution(&hres, &vres);
    EXPECT_NEAR(hres, 23645.3, 0.05);
    EXPECT_NEAR(vres, 6000 / 0.254, 1e-9);
    EXPECT_DOUBLE_EQ(job.PaperWidth(), 0.203);
    EXPECT_EQ(job.active, 1);
    EXPECT_EQ(WorldDrawingActive(), 0);
}

TWorldBox Box(double left, double bottom, double right, double top) {
    TWorldBox box;
    box.Add(left, bottom);
    box.Add(right, top);
    return box;
}

// A printer's or a PDF's page gives its whole millimetres rounded from its pixels: the scale
// comes from its pixels per inch, exact in both directions on every paper.
TEST_F(PrintJobTest, DesignJobResolutionIsTheDevicesPixelsPerInch) {
    struct Case {
        const char* name;
        int width, height; // pixels at 300 dpi
    };
    const Case cases[] = {
        {"Letter landscape", 3300, 2550}, // 279.4 x 215.9 mm, 279 x 216 whole
        {"A4 portrait", 2480, 3508},      // 210 x 297 mm to the pixel
        {"A3 landscape", 4961, 3508},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::PrinterImageDevice printer{c.width, c.height, 300};
        TBlankDesignJob job;
        LayOutOn(printer, &job, &info, &window.Surface(), &port);
        double hres = 0.0;
        double vres = 0.0;
        GetWorldResolution(&hres, &vres);
        const double exact = 300 / 0.0254; // pixels per metre
        EXPECT_NEAR(hres / exact, 1.0, 1e-12);
        EXPECT_NEAR(vres / exact, 1.0, 1e-12);
        EXPECT_NEAR(job.PaperWidth(), c.width / exact, 1e-12);
    }
}

struct TileCase {
    const char* name;
    TWorldBox extents;
    double stepX, stepY; // world metres of one body
    int columns, rows;
    double firstX, lastX; // world metres at the middle of the first and last column
};

// A body holds its size on paper over the ratio: 184.6 mm at 1:100 is 18.46 m of world.
const TileCase kTiles[] = {
    {"a 100 m profile at 1:100 over 184.6 mm", Box(-50, -3, 50, 3.25), 18.46, 25, 6, 1, -46.15,
     46.15},
    {"a 60 m profile at 1:100 over 190 mm", Box(-20, -2, 40, 2), 19, 25, 4, 1, 10 - 28.5,
     10 + 28.5},
    {"0.999 of the body wide", Box(-9.22077, -1, 9.22077, 1), 18.46, 25, 1, 1, 0.0, 0.0},
    {"1.001 of the body wide", Box(-9.23923, -1, 9.23923, 1), 18.46, 25, 2, 1, -9.23, 9.23},
    {"taller than the body", Box(-5, -6, 5, 0.25), 1.846, 2.5, 6, 3, -4.615, 4.615},
    {"nothing drawn", TWorldBox{}, 1.0, 1.0, 1, 1, 0.0, 0.0},
};

TEST(TilesOver, ColumnsRowsAndCentres) {
    for (const TileCase& k : kTiles) {
        SCOPED_TRACE(k.name);
        const TTileGrid g = TilesOver(k.extents, {}, k.stepX, k.stepY);
        EXPECT_EQ(g.columns, k.columns);
        EXPECT_EQ(g.rows, k.rows);
        EXPECT_NEAR(g.CentreX(1), k.firstX, 1e-6);
        EXPECT_NEAR(g.CentreX(g.columns), k.lastX, 1e-6);
        // neighbouring bodies abut in the world: one body width apart
        if (g.columns > 1) {
            EXPECT_NEAR(g.CentreX(2) - g.CentreX(1), k.stepX, 1e-9);
        }
    }
    // rows run from the top down, round the middle of the height (world y up)
    const TTileGrid tall = TilesOver(Box(-5, -6, 5, 0.25), {}, 1.846, 2.5);
    EXPECT_NEAR(tall.CentreY(1), -2.875 + 2.5, 1e-9);
    EXPECT_NEAR(tall.CentreY(3), -2.875 - 2.5, 1e-9);
}

// With an even count of columns the middle joint falls on the drawing's middle; a text there
// moves the tiles within the room the last one leaves, the least that clears it.
TEST(TilesOver, TextsAtAJointMoveTheTilesAsLittleAsClearsThem) {
    const TWorldBox extents = Box(-50, -3, 50, 3);
    const std::vector<TWorldBox> middle = {Box(-0.5, -4, 0.6, -3.5)};
    const TTileGrid g = TilesOver(extents, middle, 18.46, 25); // 6 columns, 10.76 m of room
    ASSERT_EQ(g.columns, 6);
    const double joint = g.middleX; // between columns 3 and 4
    EXPECT_TRUE(joint <= -0.5 || joint >= 0.6) << joint;
    EXPECT_LE(std::fabs(g.middleX), 0.6 + 10.76 / 200.0 + 1e-9);
    // every column still inside the room: the drawing's ends on the end pages
    EXPECT_LE(g.CentreX(1) - 18.46 / 2, -50.0);
    EXPECT_GE(g.CentreX(6) + 18.46 / 2, 50.0);
    // no room left: the tiles stay on the middle
    const TTileGrid tight = TilesOver(Box(-18.46, -1, 18.46, 1), middle, 18.46, 25);
    EXPECT_EQ(tight.columns, 2);
    EXPECT_DOUBLE_EQ(tight.middleX, 0.0);
}

} // namespace

// A tile shows ink when a line crosses its body or a text's middle lies in it; on a 3 x 3 grid
// a waterline along the middle row and one label at the top left leave five tiles blank.
TEST(TileHoldsInk, LinesCrossingTheBodyAndTextsByTheirMiddle) {
    TTileGrid g;
    g.columns = 3;
    g.rows = 3;
    g.stepX = 10.0;
    g.stepY = 10.0; // bodies [-15, -5], [-5, 5], [5, 15] on each axis; row 1 on top
    TWorldMeasure d;
    d.lines.push_back({-14.0, 1.0, 14.0, -1.0});
    d.texts.push_back(Box(-14.0, 12.0, -10.0, 13.0));
    const bool inked[3][3] = {{true, false, false}, {true, true, true}, {false, false, false}};
    for (int row = 1; row <= 3; ++row) {
        for (int column = 1; column <= 3; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << " row " << row);
            EXPECT_EQ(TileHoldsInk(g, d, column, row), inked[row - 1][column - 1]);
        }
    }
    // a line running just below a tile misses it; one ending on its edge meets it
    d.texts.clear();
    d.lines = {{0.0, 4.0, 20.0, 4.9}};
    EXPECT_FALSE(TileHoldsInk(g, d, 3, 1));
    EXPECT_TRUE(TileHoldsInk(g, d, 3, 2));
    d.lines = {{-20.0, 0.0, -15.0, 0.0}};
    EXPECT_TRUE(TileHoldsInk(g, d, 1, 2));
    // a text straddling the joint at x = 5 belongs to the page of its middle alone
    d.lines.clear();
    d.texts = {Box(3.0, 0.0, 9.0, 1.0)};
    EXPECT_FALSE(TileHoldsInk(g, d, 2, 2));
    EXPECT_TRUE(TileHoldsInk(g, d, 3, 2));
    EXPECT_FALSE(TileHoldsInk(g, TWorldMeasure{}, 2, 2));
}
