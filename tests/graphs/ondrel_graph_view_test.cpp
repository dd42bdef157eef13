// The graph window's view in a child frame: opening builds the results graph and shows the
// RAOs, destruction saves its font and colours only when it was opened, Graph Options and the
// document's calls, and the default placement.
#include "graphs/ondrel_graph_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/font_record.h"
#include "foundation/registry.h"
#include "framework/child_frame.h"
#include "framework/frame_app.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "graphs/graph.h"
#include "graphs/graph_document_services.h"
#include "graphs/graph_records.h"
#include "graphs/results_graph.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/picture.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "results/result_cells.h"
#include "tests/graphs/copied_graph.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/main_frame.h"

namespace {

// The registry section the view saves under. It is deleted before and after each test, so that no
// saved font carries over from one to the next.
constexpr char kSection[] = "Settings\\Graphs";

class TGraphHostApp : public TFrameApp {
public:
    // Hands the frame the view prepared by Open, whatever class is asked for. Outside Open,
    // pending is null, and a frame has to make its view from the registered class.
    TPaneObject* FindClientForView(const std::string& /*viewClass*/) override { return pending; }
    TPaneObject* pending = nullptr;
};

class OndrelGraphViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree(kSection);
        WindowList().Clear();
        main = testsupport::OpenMainFrame(800, 600);
        SetFrameApp(&app);
        DocumentServices().graphs.Install(&services);
    }
    void TearDown() override {
        // Comes first because destroying an opened view writes to the registry, which is deleted
        // further down, and because the child frame must go before the main window.
        Close();
        WindowList().Clear();
        platform::DestroyWindow(main);
        SetFrameApp(nullptr);
        DocumentServices().graphs.Install(nullptr);
        TRegistry::DeleteTree(kSection);
        // Every queued dialog answer must have been used; one left over means that an expected
        // dialog never opened. Clearing afterwards keeps it from answering a dialog in the next
        // test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
    }
    // Puts a view into a child frame. Loading the frame only attaches the view; OnInitialUpdate is
    // what builds the graph, so passing false gives a view that was never opened.
    TOndrelGraphView* Open(bool open = true) {
        view = std::make_unique<TOndrelGraphView>();
        app.pending = view.get();
        frame = std::make_unique<TChildFrame>();
        const TCreateContext context{"TOndrelGraphView", nullptr};
        EXPECT_TRUE(
            frame->LoadFrame(main, platform::kWsVisible, "Graph", &context, {10, 10, 410, 310}));
        app.pending = nullptr;
        if (open) {
            view->OnInitialUpdate();
        }
        platform::ProcessWindowEvents();
        return view.get();
    }
    // The view goes before its frame, the same order in which the members would be destroyed. A
    // second call finds both pointers empty and does nothing, so a test may close the view itself
    // before TearDown does.
    void Close() {
        view.reset();
        frame.reset();
    }
    std::set<int> VisibleCurves() const {
        std::set<int> curves;
        // Curves and axes are numbered from 1, so the loops run up to and including the count.
        for (int i = 1; i <= GraphCurveCount(ResultsGraph()); ++i) {
            if (ResultsGraph()->curves.At(i).visible) {
                curves.insert(i);
            }
        }
        return curves;
    }
    int ShownVerticalAxes() const {
        int shown = 0;
        for (int i = 1; i <= GraphAxisCount(ResultsGraph()); ++i) {
            shown += ResultsGraph()->axes.At(i).yAxisShown;
        }
        return shown;
    }
    TGraphHostApp app;
    TGraphDocumentServices services;
    platform::Window* main = nullptr;
    std::unique_ptr<TChildFrame> frame;
    std::unique_ptr<TOndrelGraphView> view;
};

TEST_F(OndrelGraphViewTest, OpeningBuildsTheGraphAndShowsTheRaos) {
    // Set to something other than the encounter frequency, so that the check below shows that
    // opening resets the quantity.
    SetGraphHorizontalQuantity(kHorizontalWavePeriod);
    Open();
    TGraph* graph = ResultsGraph();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(GraphCurveCount(graph), 51);
    EXPECT_EQ(ResultCurves().Count(), 51);
    EXPECT_EQ(view->ShownKind(), kRaoSheet);
    EXPECT_EQ(GraphHorizontalQuantity(), kHorizontalEncounterFrequency);
    EXPECT_EQ(view->Key(), kSection);
    EXPECT_EQ(GetViewWindow(kGraphWindowId), view.get());
    EXPECT_EQ(graph->curves.At(1).visible, 1);
    EXPECT_EQ(graph->curves.At(2).visible, 0);
    Close();
    EXPECT_EQ(ResultsGraph(), nullptr);
    EXPECT_EQ(ResultCurves().Count(), 0) << "the curves' entries end with the graph";
}

TEST_F(OndrelGraphViewTest, AFrameMakesTheViewFromItsClassNameTitledGraphView) {
    RegisterGraphViewClass();
    RegisterGraphViewClass(); // a second call keeps the one factory
    TChildFrame made;
    const TCreateContext context{"TOndrelGraphView", nullptr};
    ASSERT_TRUE(made.LoadFrame(main, platform::kWsVisible, "Graph", &context, {10, 10, 410, 310}));
    auto* graphView = dynamic_cast<TOndrelGraphView*>(made.GetActiveView());
    ASSERT_NE(graphView, nullptr);
    graphView->OnInitialUpdate();
    EXPECT_NE(ResultsGraph(), nullptr);
    EXPECT_EQ(GetViewWindow(kGraphWindowId), graphView);
    std::string title;
    graphView->GetTitle(&title);
    EXPECT_EQ(title, "Graph View");
    // The registration is global and would otherwise outlast this test.
    UnregisterRuntimeClass(kGraphViewClass);
}

TEST_F(OndrelGraphViewTest, ReopeningRestoresTheFont) {
    Open();
    FontRecord font;
    GetGraphFont(&font, ResultsGraph());
    font.pointSize = 17;
    SetGraphFont(font, ResultsGraph());
    Close();
    // The second view builds a new graph, so the size 17 can only reach it through what the first
    // view saved when it was destroyed.
    Open();
    FontRecord restored;
    GetGraphFont(&restored, ResultsGraph());
    EXPECT_EQ(restored.pointSize, 17);
}

TEST_F(OndrelGraphViewTest, AViewNeverOpenedSavesNothing) {
    Open(false);
    EXPECT_EQ(ResultsGraph(), nullptr);
    view->Draw(); // no graph: nothing to do
    view->MouseDown(5, 5, TMouseFlags(0), 1);
    Close();
    // Writing here would store a font that was never loaded from a graph; the missing value shows
    // that the destructor skipped the save.
    EXPECT_EQ(TRegistry(kSection).ValueExists("Font Structure"), 0);
}

const int kAxisButtons[7] = {1111, 1112, 1113, 1116, 1114, 1115, 1117};

TEST_F(OndrelGraphViewTest, GraphOptionsOfTheMsiGraphListEightCurvesWithTheAxisFixed) {
    Open();
    DocumentServices().graphs->SetGraphKind(kMsiSheet);
    SetGraphHorizontalQuantity(kHorizontalWaveLength);
    // The answer is queued before the command because the dialog runs inside DoCommand; the checks
    // in the lambda are made while it is open.
    QueueDialogAnswer(
        205,
        [](platform::Window* w) {
            EXPECT_EQ(platform::ProbeListControl(w, 1118).items.size(), 8u);
            for (int id : kAxisButtons) {
                EXPECT_FALSE(platform::ProbeControl(w, id).enabled) << id;
            }
            EXPECT_EQ(platform::ProbeControl(w, 1113).check, platform::kChecked);
        },
        platform::kIdOk);
    EXPECT_TRUE(view->DoCommand(kCommandGraphOptions));
    // Pressing OK with the axis buttons disabled must leave the wave length as it was.
    EXPECT_EQ(GraphHorizontalQuantity(), kHorizontalWaveLength);
    EXPECT_EQ(VisibleCurves(), (std::set<int>{44, 45, 46, 51}));
    EXPECT_EQ(ResultsGraph()->readoutCurve, 44);
}

TEST_F(OndrelGraphViewTest, UntickingEveryCurveLeavesNoCurveAndNoVerticalAxis) {
    Open();
    QueueDialogAnswer(
        205,
        [](platform::Window* w) {
            // List rows count from 0 and curves from 1, so rows 0, 2, 4 and 6 are curves 1, 3, 5
            // and 7. A click turns a tick over, which here clears it.
            for (int row : {0, 2, 4, 6}) { // the four ticked RAO curves
                ASSERT_TRUE(platform::ClickListItem(w, 1118, row));
            }
        },
        platform::kIdOk);
    EXPECT_TRUE(view->DoCommand(kCommandGraphOptions));
    EXPECT_TRUE(VisibleCurves().empty());
    EXPECT_EQ(ShownVerticalAxes(), 0);
    EXPECT_EQ(ResultsGraph()->readoutShown, 0);

    // With everything unticked, one click on row 6 brings back curve 7 alone, and with it only its
    // own vertical axis, number 3.
    QueueDialogAnswer(
        205, [](platform::Window* w) { ASSERT_TRUE(platform::ClickListItem(w, 1118, 6)); },
        platform::kIdOk);
    EXPECT_TRUE(view->DoCommand(kCommandGraphOptions));
    EXPECT_EQ(VisibleCurves(), std::set<int>{7}); // added resistance
    EXPECT_EQ(ShownVerticalAxes(), 1);
    EXPECT_EQ(ResultsGraph()->axes.At(3).yAxisShown, 1);
}

TEST_F(OndrelGraphViewTest, WaveLoadsLeaveTheShownKind) {
    Open();
    // Selects a kind that has curves first, so that the refused change to wave loads has something
    // to leave in place: kind and visible curves both stay.
    DocumentServices().graphs->SetGraphKind(kGlobalCoefficientsSheet);
    DocumentServices().graphs->SetGraphKind(kWaveLoadsSheet);
    EXPECT_EQ(DocumentServices().graphs->GraphKind(), kGlobalCoefficientsSheet);
    EXPECT_EQ(VisibleCurves(), (std::set<int>{33, 34, 35, 36}));
}

TEST_F(OndrelGraphViewTest, CopyPutsTheClientAreaOnTheClipboardWithTheDrawingMarked) {
    Open();
    EXPECT_TRUE(view->DoCommand(kCommandGraphCopy));
    const platform::Picture picture = CopiedGraph(view.get());
    const platform::WindowRect client = view->GetSafeHwnd()->ClientRect();
    platform::ImageDevice device(client.Width(), client.Height());
    // Comment 130, the drawing, comment 131 (the recording's own state records round them).
    const std::vector<int> order = PictureRecordOrder(picture, device);
    const std::vector<int> marked = {130, 0, 131};
    // The search wants the three entries side by side, so the drawing must lie directly between
    // its two marks. The counts below rule out a second pair.
    EXPECT_NE(std::search(order.begin(), order.end(), marked.begin(), marked.end()), order.end());
    EXPECT_EQ(std::count(order.begin(), order.end(), 130), 1);
    EXPECT_EQ(std::count(order.begin(), order.end(), 131), 1);
}

TEST_F(OndrelGraphViewTest, FontChosenBecomesTheGraphsFont) {
    Open();
    platform::ModalAnswer answer;
    answer.kind = "font";
    answer.button = 1;
    // A negative height gives the character height in pixels, so -16 becomes 16 * 72 / 96 = 12
    // points.
    answer.fill = [](void* record) { static_cast<platform::LogicalFont*>(record)->height = -16; };
    platform::QueueAnswer(answer);
    EXPECT_TRUE(view->DoCommand(kCommandGraphFont));
    FontRecord font;
    GetGraphFont(&font, ResultsGraph());
    EXPECT_EQ(font.pointSize, 12); // 16 pixels at 96 per inch
    answer.button = 2;
    platform::QueueAnswer(answer);
    EXPECT_TRUE(view->DoCommand(kCommandGraphFont));
    GetGraphFont(&font, ResultsGraph());
    EXPECT_EQ(font.pointSize, 12);
}

TEST_F(OndrelGraphViewTest, DefaultPlacementTakesTheRightHalfAndUpperPart) {
    TOndrelGraphView placed;
    TWindowPlacement placement;
    // The view has no window here: the placement is worked out from the given rectangle alone.
    // Half of 1001 gives the left edge and 0.66 of 601 the bottom, both cut to whole pixels.
    EXPECT_TRUE(placed.GetDefaultPlacement(false, {0, 0, 1001, 601}, &placement));
    EXPECT_EQ(placement.state, 2);
    EXPECT_EQ(placement.normal.left, 500); // 500.5 truncated
    EXPECT_EQ(placement.normal.top, 0);
    EXPECT_EQ(placement.normal.right, 1001);
    EXPECT_EQ(placement.normal.bottom, 396); // 396.66 truncated
    // The first argument changes the state from 2 to 0.
    EXPECT_TRUE(placed.GetDefaultPlacement(true, {0, 0, 1001, 601}, &placement));
    EXPECT_EQ(placement.state, 0);
}

} // namespace
