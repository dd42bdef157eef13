// Printing and the print preview host: the print dialog's queued answers, pages through the
// painter into a PDF file, and the preview's bar, pages, zoom states and page stepping.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/draw_objects.h"
#include "platform/print_preview.h"
#include "platform/printing.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/support/pdf_pages.h"

namespace platform {
namespace {

// Passed to Open as the id of the bar. Swapping it for 9999 alone makes Open fail, so it has to
// name a bar that can be built.
constexpr int kBar = 3502;

using testsupport::PdfPageCount;

TEST(Printing, DefaultPageIsA4OrLetterAtThePageImageResolution) {
    int width = 0;
    int height = 0;
    DefaultPageSize(&width, &height);
    // 210 x 297 mm or 8.5 x 11 inches at 150 dots per inch.
    const bool a4 =
        std::abs(width - 210.0 / 25.4 * 150) <= 1 && std::abs(height - 297.0 / 25.4 * 150) <= 1;
    // A4 comes to about 1240 x 1754 pixels and the other sheet to 1275 x 1650, so a tolerance of
    // one pixel cannot take one for the other.
    const bool letter = std::abs(width - 8.5 * 150) <= 1 && std::abs(height - 11.0 * 150) <= 1;
    EXPECT_TRUE(a4 || letter) << width << " x " << height;
}

TEST(Printing, TheDialogsAnswerChoosesRangeAndFile) {
    struct Case {
        const char* name;
        int from, to, wantFrom, wantTo;
    };
    const Case cases[] = {{"inside", 2, 3, 2, 3}, {"beyond both ends", 0, 9, 1, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QueuePrintAnswer(c.from, c.to, "/tmp/out.pdf");
        // The first pair is the range allowed, the second the range asked for. An answer of 0 to 9
        // against 1 to 4 must come back cut to 1 and 4.
        PrintRequest request{1, 4, 1, 4, ""};
        EXPECT_TRUE(RunPrintDialog(&request));
        EXPECT_EQ(request.fromPage, c.wantFrom);
        EXPECT_EQ(request.toPage, c.wantTo);
        EXPECT_EQ(request.pdfPath, "/tmp/out.pdf");
    }
    ModalAnswer cancel;
    cancel.kind = "print";
    cancel.button = 2;
    QueueAnswer(cancel);
    PrintRequest request;
    EXPECT_FALSE(RunPrintDialog(&request));
}

TEST(Printing, PagesGoThroughThePainterIntoOnePdfPageEach) {
    const std::string path = testing::TempDir() + "/pages.pdf";
    std::vector<int> painted;
    // Pages of the job: the paper of the page description at its resolution, printing.
    PageDescription a4;
    a4.paper = 9;
    a4.quality = -3; // 300 dots per inch
    // The page description outlives this test, so it is saved here and put back on the last line.
    // The checks between must stay EXPECT: a failing ASSERT would return early and leave the
    // changed paper in force.
    const PageDescription saved = CurrentPageDescription();
    SetPageDescription(a4);
    bool pageDevices = true;
    const PagePainter painter = [&](int page, Dc& image) {
        painted.push_back(page);
        // 210 x 297 mm at 300 dots per inch, within a pixel or two of the toolkit's rounding
        pageDevices = pageDevices && std::abs(image.Width() - 210 / 25.4 * 300) < 3 &&
                      std::abs(image.Height() - 297 / 25.4 * 300) < 3 &&
                      image.PixelsPerInchX() == 300 && image.IsPrinting() &&
                      image.Technology() == kTechRasterPrinter;
        return true;
    };
    EXPECT_EQ(PrintPages(PrintRequest{1, 4, 2, 4, path}, painter), 3);
    EXPECT_EQ(painted, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(pageDevices);
    EXPECT_EQ(PdfPageCount(path), 3);

    // A painter that answers false ends the job after its page.
    painted.clear();
    const PagePainter stopping = [&](int page, Dc&) {
        painted.push_back(page);
        return page < 2;
    };
    // Page 2 answers false but still counts, giving 2. The path is that of the job before, and a
    // count of 2 rather than 5 shows that the file was replaced, not added to.
    EXPECT_EQ(PrintPages(PrintRequest{1, 4, 1, 4, path}, stopping), 2);
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_EQ(PrintPages(PrintRequest{1, 1, 1, 1, "/no/such/folder/x.pdf"}, painter), 0);
    SetPageDescription(saved);
}

// Gives the tests a visible frame whose client area is filled by one child, the view with id 1.
// The preview under test takes that child's place, while commands and painted record the calls it
// makes back into the fixture.
class PrintPreviewTest : public testing::Test {
protected:
    void SetUp() override {
        WindowCreation creation;
        creation.text = "Frame";
        creation.rect = {0, 0, 700, 500};
        creation.style = kWsVisible;
        frame = CreateWindowOfClass(creation);
        creation.parent = frame;
        creation.style = kWsChild | kWsVisible;
        creation.rect = frame->ClientRect();
        creation.id = 1;
        view = CreateWindowOfClass(creation);
    }
    void TearDown() override {
        // The preview is closed while the frame and view it was given still exist. This also runs
        // after tests that closed it themselves or never got it open, so Close has to bear being
        // called with nothing open.
        preview.Close();
        DestroyWindow(frame);
    }
    bool Open(int pages, bool onePage = false) {
        return preview.Open(frame, view, kBar, pages, onePage, painter,
                            [this](int id) { commands.push_back(id); });
    }

    Window* frame = nullptr;
    Window* view = nullptr;
    PrintPreview preview;
    std::vector<int> commands;
    std::vector<int> painted;
    // Page n is filled with the colour n * 40 in red.
    PagePainter painter = [this](int page, Dc& image) {
        painted.push_back(page);
        // Pages go up to 3 here, so the value stays at or below 120 and fits the lowest byte,
        // which is red. Page 1 gives the 40 read back from the screen later.
        const OwnedObject brush(CreateSolidBrush(static_cast<Colour>(page * 40)));
        image.FillRect({0, 0, image.Width(), image.Height()}, brush.Get());
        return true;
    };
};

TEST_F(PrintPreviewTest, OpeningFailsWithNothingChanged) {
    // Three ways to fail, one wrong argument at a time: the bar's id, a null frame, and no pages.
    // The single child left in the frame shows that a failed Open leaves no window behind.
    EXPECT_FALSE(preview.Open(frame, view, 9999, 2, false, painter, nullptr));
    EXPECT_FALSE(preview.Open(nullptr, view, kBar, 2, false, painter, nullptr));
    EXPECT_FALSE(Open(0));
    EXPECT_FALSE(preview.IsOpen());
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(frame->Children().size(), 1u);
}

TEST_F(PrintPreviewTest, TakesTheViewsPlaceWithTheBarAboveAndGivesItBack) {
    ASSERT_TRUE(Open(3));
    EXPECT_FALSE(view->IsShown());
    Window* bar = preview.Bar();
    // The bar is laid out in dialog units: x is scaled by base.x / 4 and y by base.y / 8. The
    // fourth button starts at 2 + 46 * 3 = 140 units, which is 210 pixels if base.x is 6.
    const DialogBaseUnits base = MeasureDialogBaseUnits("MS Sans Serif", 8);
    EXPECT_EQ(bar->ClientRect().Height(), 16 * base.y / 8);
    const std::vector<int> ids = {58116, 58114, 58115, 58113, 58117, 58118, 58119, 58120, 58112};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        SCOPED_TRACE(ids[i]);
        Window* button = bar->ChildById(ids[i]);
        ASSERT_NE(button, nullptr);
        const int left = static_cast<int>(2 + 46 * i);
        EXPECT_EQ(button->ScreenRect().left - bar->ScreenRect().left, left * base.x / 4);
    }
    EXPECT_EQ(bar->ChildById(58114)->Text(), "&Next Page");
    EXPECT_EQ(preview.PageWindow()->ScreenRect().top, bar->ScreenRect().bottom);
    EXPECT_EQ(frame->ChildById(1), bar->Parent()); // the preview's pane holds the view's id
    // The ids are exchanged so that looking up id 1 in the frame finds the pane. Close must undo
    // this as well as show the view again.
    EXPECT_EQ(view->Id(), 59937);

    ASSERT_TRUE(ClickControl(bar, 58114));
    ProcessWindowEvents();
    EXPECT_EQ(commands, (std::vector<int>{58114}));

    preview.Close();
    EXPECT_TRUE(view->IsShown());
    EXPECT_EQ(view->Id(), 1);
    EXPECT_EQ(frame->Children().size(), 1u);
}

TEST_F(PrintPreviewTest, PagesAreDrawnByThePainterFittedToTheWindow) {
    ASSERT_TRUE(Open(3));
    ProcessWindowEvents();
    // Opening leads to page 1 alone being painted, once pending events have run.
    EXPECT_EQ(painted, (std::vector<int>{1}));
    const Rect r = preview.PageRect(1);
    int width = 0;
    int height = 0;
    DefaultPageSize(&width, &height);
    EXPECT_NEAR(static_cast<double>(r.right - r.left) / (r.bottom - r.top),
                static_cast<double>(width) / height, 0.01);
    EXPECT_EQ(preview.PageWindow()->Surface().Device().GetPixel(
                  {(r.left + r.right) / 2, (r.top + r.bottom) / 2}),
              40u);

    // One step in doubles the page's width; the tolerance of 1 allows for rounding to whole
    // pixels.
    preview.ZoomIn();
    const Rect zoomed = preview.PageRect(1);
    EXPECT_NEAR(zoomed.right - zoomed.left, 2 * (r.right - r.left), 1);

    preview.ZoomOut();
    preview.SetTwoPages(true);
    ProcessWindowEvents();
    EXPECT_EQ(painted, (std::vector<int>{1, 2})); // page 1's image kept
    EXPECT_LT(preview.PageRect(1).right, preview.PageRect(2).left);
    // Repaint drops the kept images, so both visible pages go through the painter again.
    preview.Repaint();
    ProcessWindowEvents();
    EXPECT_EQ(painted, (std::vector<int>{1, 2, 1, 2}));
}

TEST_F(PrintPreviewTest, ZoomStatesPagesShownAndStepping) {
    ASSERT_TRUE(Open(3));
    preview.SetTwoPages(true);
    EXPECT_EQ(preview.PagesShown(), 2);
    // A step moves by one page even when two are shown: 1 becomes 2, and the second call changes
    // nothing because page 3 is already on the right.
    preview.NextPage();
    preview.NextPage();
    EXPECT_EQ(preview.CurrentPage(), 2); // pages 2 and 3 shown: the last pair
    preview.ZoomIn();
    EXPECT_EQ(preview.PagesShown(), 1);
    preview.ZoomIn();
    // The states run from 0 to 2. This third step in stays at 2, and the third step out below
    // stays at 0.
    preview.ZoomIn();
    EXPECT_EQ(preview.ZoomState(), 2);
    // With one page shown the last page can be the current one, which the pair did not allow.
    preview.NextPage();
    EXPECT_EQ(preview.CurrentPage(), 3);
    preview.ZoomOut();
    preview.ZoomOut();
    preview.ZoomOut();
    EXPECT_EQ(preview.ZoomState(), 0);
    preview.PrevPage();
    preview.PrevPage();
    preview.PrevPage();
    EXPECT_EQ(preview.CurrentPage(), 1);

    preview.Close();
    // The same preview object is opened again after Close, this time with the one page limit,
    // which SetTwoPages must not override.
    ASSERT_TRUE(Open(3, true));
    preview.SetTwoPages(true);
    EXPECT_EQ(preview.PagesShown(), 1); // limited to one page
    EXPECT_TRUE(preview.OnePageOnly());
    preview.Close();
    ASSERT_TRUE(Open(1));
    preview.SetTwoPages(true);
    EXPECT_EQ(preview.PagesShown(), 1); // a document of one page
}

} // namespace
} // namespace platform
