// Print preview of a view: the preview mode of its child frame (the partner frame, the main
// frame's menu, accelerators and bars, the placements given back), the bar's Print, Colours
// and one/two-page rules, and a preview that cannot start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "design/view_tables.h"
#include "framework/control_bar_list.h"
#include "framework/framework_services.h"
#include "framework/preview_view.h"
#include "framework/tool_bar.h"
#include "platform/answers.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/printing.h"
#include "platform/resources.h"
#include "platform/window_surface.h"
#include "tests/support/pdf_pages.h"
#include "tests/support/pixels.h"
#include "view_host.h"

namespace {

// The main frame's object with a bar list of two toolbars, the second hidden.
class TMainHost : public TWindowObject, public TBarHost {
public:
    // Attaches to a window that already exists, then adds both bars visible and hides the second.
    // Bars are numbered from 1 in ShowBar and IsBarVisible. One visible and one hidden bar let a
    // test tell restoring the former state from simply showing everything.
    explicit TMainHost(platform::Window* main) : bars(this) {
        Attach(main);
        for (auto* bar : {&first, &second}) {
            int index = 0;
            bars.AddToolBar(bar, &index, 0, platform::kWsChild | platform::kWsVisible);
        }
        bars.ShowBar(2, false, false);
    }
    // The window belongs to the base fixture and outlives this object, so the object only lets go
    // of it.
    ~TMainHost() override { Detach(); }
    platform::Window* GetFrameWindow() const override { return GetSafeHwnd(); }

    TControlBarList bars;
    TToolBar first;
    TToolBar second;
};

using testsupport::PdfPageCount;

// Builds a main frame with a menu, accelerators and bars, and two child frames: a normal one to be
// previewed and a minimised one that is active. Everything the preview takes over therefore has a
// distinct state that can be compared after closing. Tests open the preview with Preview and work
// its bar with Press.
class PrintPreviewOfAView : public ViewHostFixture {
protected:
    void SetUp() override {
        ViewHostFixture::SetUp();
        host = std::make_unique<TMainHost>(main);
        menu = platform::CreateMenuBar();
        platform::InsertMenuText(menu, 0, "&File", 100);
        platform::SetWindowMenu(main, menu);
        accelerators.entries.push_back({'P', kCommandPrintPreview, true, false, true, false});
        platform::SetFrameAccelerators(main, &accelerators);
        previewed = AddView(1, "", true, {10, 10, 210, 160});
        active = AddView(2, "", true, {220, 10, 420, 160});
        // The active frame is minimised, so that giving it back its placement and selecting the
        // previewed frame do not meet (MDI maximises every frame activated beside a maximised
        // one).
        platform::ActivateChildFrame(FrameOf(active)->GetSafeHwnd());
        Place(FrameOf(active), platform::kSwShowMinimized, {220, 10, 420, 160});
        WindowList().SetCurrent(view_kind::bodyPlan);
    }
    // The order matters: a preview left open by a test is closed while the host, menu and frames
    // it has to restore still exist. The accelerator table is a member of this fixture, so the
    // main frame must drop its pointer before the fixture goes.
    void TearDown() override {
        if (TPreviewView* preview = CurrentPreview()) {
            preview->Close();
        }
        platform::SetFrameAccelerators(main, nullptr);
        host.reset();
        ViewHostFixture::TearDown();
    }
    // The titles point at the view's own print layout, so a test sets pageCount or
    // coloursSelectable there before calling this. By default two pages are allowed and the choice
    // of colours is not.
    void Preview(std::int32_t twoPages = 1, std::int32_t colours = 0) {
        TPreviewSource source;
        source.view = previewed;
        source.titles = &previewed->PrintLayout();
        source.twoPagesAllowed = twoPages;
        source.colourChoiceAllowed = colours;
        StartPrintPreview(&source);
    }
    // Presses a bar button as a person does.
    void Press(int id) {
        // A failed assertion here returns from Press only; the calling test goes on with its next
        // statement.
        ASSERT_NE(CurrentPreview(), nullptr);
        ASSERT_TRUE(platform::ClickControl(CurrentPreview()->Host().Bar(), id));
        // Runs the events the click left behind, such as repaints, so that callers can check the
        // result at once.
        platform::ProcessWindowEvents();
    }
    // Needs an open preview, so tests assert CurrentPreview() before they call it.
    platform::Window* BarButton(int id) { return CurrentPreview()->Host().Bar()->ChildById(id); }

    std::unique_ptr<TMainHost> host;
    platform::MenuHandle menu = 0;
    platform::AcceleratorTable accelerators;
    TLogView* previewed = nullptr;
    TLogView* active = nullptr;
};

// Records both frames' placements, checks what changes while the preview is open, then closes it
// and compares everything with the start.
TEST_F(PrintPreviewOfAView, TakesOverTheMainFrameAndGivesEverythingBack) {
    const platform::WindowPlacement activeBefore = PlacementOf(FrameOf(active));
    const platform::WindowPlacement ownBefore = PlacementOf(FrameOf(previewed));
    ASSERT_EQ(platform::ActiveChildFrame(main), FrameOf(active)->GetSafeHwnd());
    Preview();
    ASSERT_NE(CurrentPreview(), nullptr);
    // The minimised frame is brought to its normal state while the previewed one is maximised, so
    // both placements have to be given back.
    EXPECT_EQ(PlacementOf(FrameOf(active)).showCommand, platform::kSwShowNormal);
    EXPECT_EQ(PlacementOf(FrameOf(previewed)).showCommand, platform::kSwShowMaximized);
    EXPECT_EQ(platform::WindowMenu(main), 0u);
    EXPECT_EQ(platform::FrameAccelerators(main), nullptr);
    EXPECT_FALSE(host->bars.IsBarVisible(1));
    EXPECT_FALSE(host->bars.IsBarVisible(2));
    EXPECT_FALSE(previewed->GetSafeHwnd()->IsShown()); // the pages take the view's place

    Press(kPreviewClose);
    EXPECT_EQ(CurrentPreview(), nullptr);
    EXPECT_EQ(PlacementOf(FrameOf(active)).showCommand, activeBefore.showCommand);
    // The normal rectangle is compared apart from the show command because a minimised frame still
    // has one, and it could be lost while the command came back right.
    EXPECT_EQ(PlacementOf(FrameOf(active)).normal, activeBefore.normal);
    EXPECT_EQ(PlacementOf(FrameOf(previewed)).showCommand, ownBefore.showCommand);
    EXPECT_EQ(PlacementOf(FrameOf(previewed)).normal, ownBefore.normal);
    EXPECT_EQ(platform::WindowMenu(main), menu);
    EXPECT_EQ(platform::FrameAccelerators(main), &accelerators);
    EXPECT_TRUE(host->bars.IsBarVisible(1));
    EXPECT_FALSE(host->bars.IsBarVisible(2)); // exactly the bars that were visible
    EXPECT_TRUE(previewed->GetSafeHwnd()->IsShown());
    // Activation is not put back: the other frame was active before the preview, but the previewed
    // frame is active after it.
    EXPECT_EQ(platform::ActiveChildFrame(main), FrameOf(previewed)->GetSafeHwnd());
}

// The preview has to show a hidden frame to be seen at all; closing it must bring back the hidden
// state and not leave the frame on screen.
TEST_F(PrintPreviewOfAView, AHiddenFrameIsHiddenAgain) {
    FrameOf(previewed)->GetSafeHwnd()->Show(platform::kSwHide);
    Preview();
    ASSERT_NE(CurrentPreview(), nullptr);
    EXPECT_TRUE(FrameOf(previewed)->GetSafeHwnd()->IsShown());
    Press(kPreviewClose);
    EXPECT_FALSE(FrameOf(previewed)->GetSafeHwnd()->IsShown());
}

TEST_F(PrintPreviewOfAView, PrintClosesThePreviewAndPrintsThroughTheDialog) {
    const std::string path = testing::TempDir() + "/preview_print.pdf";
    previewed->PrintLayout().pageCount = 2;
    int drawn = 0;
    previewed->onDraw = [&drawn] { ++drawn; };
    Preview();
    ASSERT_NE(CurrentPreview(), nullptr);
    // Lets the preview do its own painting first, so that after the reset the counter holds only
    // draws that follow the Print button.
    platform::ProcessWindowEvents();
    drawn = 0;
    // Queued before the press because the print dialog runs while the click is handled. It asks
    // for pages 1 to 2, matching the page count set above.
    platform::QueuePrintAnswer(1, 2, path);
    Press(kPreviewPrint);
    EXPECT_EQ(CurrentPreview(), nullptr);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(PdfPageCount(path), 2);
    // A lower bound, because the view may also be painted on screen once the preview has closed.
    EXPECT_GE(drawn, 2); // each printed page through PrintPage, which draws
    EXPECT_EQ(platform::WindowMenu(main), menu);
}

// Colours are enabled when either the source or the layout offers them: the third row has 0 from
// the source and 1 from the layout and still enables the button. The page button stays disabled in
// all four rows, even where two pages are allowed.
TEST_F(PrintPreviewOfAView, ColoursAndThePageButtonFollowTheSource) {
    struct Case {
        const char* name;
        std::int32_t twoPages;
        std::int32_t colours;
        std::int32_t layoutColours; // the layout's coloursSelectable
        bool coloursEnabled;
        bool pagesEnabled;
    };
    // The preview shows one page of the view, so the page button needs two pages shown.
    const Case cases[] = {{"colours forbidden", 1, 0, 0, false, false},
                          {"colours allowed", 1, 1, 0, true, false},
                          {"colours offered by the layout", 1, 0, 1, true, false},
                          {"two pages forbidden", 0, 1, 0, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the preview starts, and on every pass, since the layout belongs to the view
        // and keeps the value of the row before.
        previewed->PrintLayout().coloursSelectable = c.layoutColours;
        Preview(c.twoPages, c.colours);
        ASSERT_NE(CurrentPreview(), nullptr);
        EXPECT_EQ(BarButton(kPreviewColours)->IsEnabled(), c.coloursEnabled);
        EXPECT_EQ(BarButton(kPreviewNumPages)->IsEnabled(), c.pagesEnabled);
        // The caption names what a press would switch to, not the present state, so it offers two
        // pages while one is shown.
        EXPECT_EQ(BarButton(kPreviewNumPages)->Text(), "&Two Page");
        Press(kPreviewClose);
    }
}

// A printing module whose page range gives the preview three pages.
class TThreePages : public TFrameworkServices {
public:
    void SetPrintPageRange(TPrintContext* context, TPrintLayout*) override {
        context->info->maxPage = 3;
        context->info->toPage = 3;
    }
};

TEST_F(PrintPreviewOfAView, ThePageButtonTogglesOneAndTwoPagesWhenAllowed) {
    TThreePages pages;
    // Must be installed before Preview, so that the preview takes its page range from this module
    // and has more than one page to show. It is removed at the end because the module is a local
    // object.
    SetFrameworkServices(&pages);
    Preview(1, 0);
    ASSERT_NE(CurrentPreview(), nullptr);
    EXPECT_TRUE(BarButton(kPreviewNumPages)->IsEnabled());
    Press(kPreviewNumPages);
    EXPECT_EQ(CurrentPreview()->Host().PagesShown(), 2);
    // With two pages shown the caption has turned round and offers one page.
    EXPECT_EQ(BarButton(kPreviewNumPages)->Text(), "&One Page");
    Press(kPreviewZoomIn);
    EXPECT_FALSE(BarButton(kPreviewNumPages)->IsEnabled()); // zoomed in
    Press(kPreviewClose);
    SetFrameworkServices(nullptr);
}

// The view sits directly in the main window without a child frame, so there is nothing to switch
// to preview mode. The failure is reported in a message box and the main frame keeps its menu.
TEST_F(PrintPreviewOfAView, APreviewThatCannotStartSaysSo) {
    TLogView outside; // a view in no frame
    ASSERT_TRUE(outside.Create(main, {0, 0, 50, 50}, platform::kWsChild, 9));
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TPreviewSource source;
    source.view = &outside;
    StartPrintPreview(&source);
    EXPECT_EQ(platform::LastModalText(), "Command failed.");
    EXPECT_EQ(CurrentPreview(), nullptr);
    // The source is remembered even though no preview came up.
    EXPECT_EQ(LastPreviewSource().view, &outside);
    EXPECT_EQ(platform::WindowMenu(main), menu);
}

// A printing module that logs its calls, keeps 50-pixel margins and takes 100 pixels of
// titles off the top.
class TRecordingPrinting : public TFrameworkServices {
public:
    // Logs the call and still runs the base version, so the page range is worked out as usual.
    void SetPrintPageRange(TPrintContext* context, TPrintLayout* layout) override {
        calls.push_back("range");
        TFrameworkServices::SetPrintPageRange(context, layout);
    }
    void ApplyPageMargins(TPrintContext* context) override {
        // The page number goes into the log so that the expected list can tell the pages apart.
        calls.push_back("margins " + std::to_string(context->info->currentPage));
        const platform::Rect page = context->dc->PrintableArea();
        SetPrintPageRect(context, {page.left + 50, page.top + 50, page.right - 50,
                                   page.bottom - 50});
    }
    void DrawPreviewFrame(TPrintContext*) override { calls.push_back("frame"); }
    void LayoutPrintTitles(TPrintLayout*, TPrintContext* context) override {
        calls.push_back("titles");
        // Starts from the page rectangle on every call, not from the previous drawRect. With a
        // page top of 50 the result is 150 each time; cutting from the old drawRect would give 150
        // and then 250.
        context->info->drawRect = GetPrintPageRect(*context);
        context->info->drawRect.top += 100;
    }
    void SetPrintMapping(TPrintContext*) override { calls.push_back("mapping"); }
    std::vector<std::string> calls;
};

// Covers three runs in turn: a cancelled print, a print of two pages, and one page drawn twice
// into an image. The log proves the order of the service calls, the image proves the rectangle.
TEST_F(PrintPreviewOfAView, PagesGoThroughThePrintingServicesAndDrawInsideTheirRectangle) {
    TRecordingPrinting printing;
    SetFrameworkServices(&printing);
    previewed->PrintLayout().pageCount = 2;
    // Fills the whole port with red, so the bounds of the red pixels are exactly the area the view
    // was given to draw in.
    previewed->onDraw = [] {
        platform::Rect all;
        CurrentPort()->GetPortRect(&all);
        CurrentPort()->FillRectColour(all, RGBColour16{0xFFFF, 0, 0});
    };
    platform::ModalAnswer cancel;
    cancel.kind = "print";
    cancel.button = 2;
    platform::QueueAnswer(cancel);
    // Clears any update already pending; otherwise the check after the cancelled print could not
    // tell an old update from a new one.
    previewed->Validate();
    previewed->OnFilePrint(); // cancelled: no page, no redraw
    EXPECT_FALSE(previewed->GetSafeHwnd()->Surface().HasUpdate());
    // The page range is settled even when the dialog is cancelled, but no page service is called.
    EXPECT_EQ(printing.calls, (std::vector<std::string>{"range"}));
    printing.calls.clear();

    platform::QueuePrintAnswer(1, 2, testing::TempDir() + "/services.pdf");
    previewed->OnFilePrint();
    EXPECT_TRUE(previewed->GetSafeHwnd()->Surface().HasUpdate()); // redrawn after printing
    // The entry "margins " is a prefix that gets the page number below. One range call and four
    // calls for each of two pages make nine entries.
    const std::vector<std::string> perPage = {"mapping", "margins ", "titles", "frame"};
    std::vector<std::string> expected = {"range"};
    for (const char* page : {"1", "2"}) {
        for (const std::string& call : perPage) {
            expected.push_back(call == "margins " ? call + page : call);
        }
    }
    EXPECT_EQ(printing.calls, expected);

    // The same record serves both passes, so anything the first pass leaves in it is there for the
    // second.
    TPrintInfo info;
    for (int twice = 0; twice < 2; ++twice) { // the titles never shrink the page further
        platform::PrinterImageDevice image(400, 600, 150);
        previewed->PrintPageImage(&info, 1, image);
        EXPECT_EQ(
            testsupport::ColourBounds(testsupport::PixelsOf(image), testsupport::Rgb(255, 0, 0)),
            (platform::Rect{50, 150, 350, 550}));
    }
    SetFrameworkServices(nullptr);
}

// A printing module whose Titles and Colours dialogs are accepted or declined.
class TAnsweringDialogs : public TFrameworkServices {
public:
    explicit TAnsweringDialogs(bool accept) : accept(accept) {}
    // Notes which view the dialog was opened for and returns the fixed answer in place of a real
    // dialog.
    bool RunPageTitlesDialog(TPreviewSource* source) override {
        titlesFor = source->view;
        return accept;
    }
    bool RunPrintColoursDialog(TPreviewSource* source) override {
        coloursFor = source->view;
        return accept;
    }
    const bool accept;
    const TPrintableView* titlesFor = nullptr;
    const TPrintableView* coloursFor = nullptr;
};

// Runs the same steps with accepting and with declining dialogs. The draw count must rise after a
// button exactly when its dialog was accepted.
TEST_F(PrintPreviewOfAView, AcceptedTitlesAndColoursDrawThePagesAgainDeclinedOnesDoNot) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        TAnsweringDialogs dialogs(accept);
        SetFrameworkServices(&dialogs);
        int drawn = 0;
        previewed->onDraw = [&drawn] { ++drawn; };
        // The second argument allows the choice of colours; without it the Colours button would be
        // disabled and its press would test nothing.
        Preview(1, 1);
        ASSERT_NE(CurrentPreview(), nullptr);
        platform::ProcessWindowEvents();
        // The baseline is taken after the first paint has run, so that paint is not mistaken for a
        // redraw caused by a button.
        const int first = drawn;
        EXPECT_GE(first, 1);
        Press(kPreviewTitles);
        EXPECT_EQ(dialogs.titlesFor, previewed);
        EXPECT_EQ(drawn > first, accept);
        const int afterTitles = drawn;
        Press(kPreviewColours);
        EXPECT_EQ(dialogs.coloursFor, previewed);
        EXPECT_EQ(drawn > afterTitles, accept);
        // Holds on both passes: a declined dialog counts as an action too.
        EXPECT_TRUE(CurrentPreview()->ActionTaken());
        Press(kPreviewClose);
        // The callback refers to the counter of this pass, which ends here, so it must not stay on
        // the view.
        previewed->onDraw = nullptr;
    }
    SetFrameworkServices(nullptr);
}

} // namespace
