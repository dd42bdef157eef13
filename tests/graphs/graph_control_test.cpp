// The graph control in a test dialog: its graph inside a one-pixel frame, the paint, the
// cross-hair dragged by posted input, the hover cursor, and the font with and without a graph.
#include "graphs/graph_control.h"

#include <gtest/gtest.h>

#include <string>

#include "drawing/graphics_port.h"
#include "framework/control_item.h"
#include "framework/data_exchange.h"
#include "framework/dialog.h"
#include "graphs/graph.h"
#include "graphs/graph_records.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/graphs/synthetic_sources.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"
#include "platform/state_probe.h"

namespace {

// Runs the graph control inside a real modal dialog and checks it through its window: what it
// paints, how it answers the mouse and which font it reports. The checks sit in a callback queued
// before DoModal, which runs while the dialog is open. They build on each other in order: the
// graph is created, painted, dragged, hovered over, given a font and at last released.
constexpr int kTemplate = 2720;
constexpr int kControl = 501;

class TGraphDialog : public TDialog {
public:
    TGraphDialog() : TDialog(kTemplate, nullptr) {}
    // Ties the control member to the dialog item with id 501, so the callback can use the same
    // object as the window on screen.
    void DoDataExchange(TDataExchange* dx) override { ExchangeControl(dx, kControl, &control); }
    TGraphControl control;
};

class GraphControlTest : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The template must be registered before a dialog is built from it; a failure here is
        // fatal, so the test body does not run.
        ASSERT_TRUE(
            platform::AddResourcesForTest(CORVALIND_GRAPHS_TEST_DATA "/graph_dialogs.rc", &error))
            << error;
    }
    // A queued answer that is still pending means that its dialog never came up and the checks in
    // it never ran.
    void TearDown() override { EXPECT_EQ(platform::PendingAnswerCount(), 0); }
};

TEST_F(GraphControlTest, HostsOneGraphThatItDrawsDragsAndGivesItsFont) {
    // Declared before the dialog so that it is destroyed after it, since the graph in the control
    // is given a pointer to this source.
    TListSource source({{{0, 0}, {10, 20}}});
    TGraphDialog dialog;
    QueueDialogAnswer(
        kTemplate,
        [&](platform::Window* w) {
            platform::Window* window = platform::DialogItem(w, kControl);
            // A failed ASSERT leaves only this callback, not the whole test.
            ASSERT_NE(window, nullptr);
            TGraphControl& control = dialog.control;
            FontRecord font;
            control.GetFont(&font);
            EXPECT_EQ(font.pointSize, 8); // no graph yet

            ASSERT_EQ(control.CreateGraph(kGraphCartesian, &source), 1);
            TGraph* graph = control.Graph();
            ASSERT_NE(graph, nullptr);
            EXPECT_EQ(control.CreateGraph(kGraphCartesian, &source), 1);
            EXPECT_EQ(control.Graph(), graph); // made once
            const platform::WindowRect client = window->ClientRect();
            EXPECT_EQ(graph->frameRect.left, 1);
            EXPECT_EQ(graph->frameRect.top, 1);
            // The frame takes one pixel on each side, so the graph ends one pixel short of the
            // client area.
            EXPECT_EQ(graph->frameRect.right, client.right - 1);
            EXPECT_EQ(graph->frameRect.bottom, client.bottom - 1);
            EXPECT_EQ(graph->port, control.GetPort());

            AddGraphCurve(2, 1, 1, "RAO", graph);
            // Fixed ranges of 0 to 10 and 0 to 20 let the drag check below turn a pixel into x
            // with a plain proportion.
            SetGraphXRange(1, 0, 0, 10, graph);
            SetGraphYRange(1, 0, 0, 20, graph);
            graph->readoutX = 5.0;
            window->Invalidate(false);
            // Handles the repaint now, so that the pixels read next are those of the new graph and
            // crossX is read after the paint.
            platform::ProcessPendingEvents();
            const platform::PixelImage shown = testsupport::PixelsOf(window->Surface().Device());
            ASSERT_GT(shown.width, 0);
            // The mask drops the top byte, leaving only the colour to compare.
            EXPECT_EQ(shown.At(0, 0) & 0xFFFFFFu, 0u); // the frame, in the black pen
            EXPECT_EQ(shown.At(client.right - 1, client.bottom / 2) & 0xFFFFFFu, 0u);
            const IntRect& plot = graph->plotRect;
            EXPECT_EQ(shown.At(plot.left + 3, plot.top + 3) & 0xFFFFFFu,
                      testsupport::Rgb(223, 223, 223));

            // A drag from the cross-hair, through the control's press.
            const int from = graph->crossX;
            // The press lands on the cross-hair and the pointer then moves 40 pixels right. All
            // three events are posted before any is processed, so the move and release are already
            // waiting when the press is handled.
            const int to = from + 40;
            ASSERT_TRUE(platform::PostMouseEvent(window, platform::ProbeMouse::kPress,
                                                 platform::ProbeButton::kLeft, from, graph->crossY,
                                                 3000000100u));
            ASSERT_TRUE(platform::PostMouseEvent(window, platform::ProbeMouse::kMove,
                                                 platform::ProbeButton::kLeft, to, graph->crossY,
                                                 3000000200u));
            ASSERT_TRUE(platform::PostMouseEvent(window, platform::ProbeMouse::kRelease,
                                                 platform::ProbeButton::kLeft, to, graph->crossY,
                                                 3000000300u));
            platform::ProcessPendingEvents();
            EXPECT_EQ(graph->crossX, to);
            const double x = 10.0 * (to - plot.left) / (plot.right - plot.left);
            // The source line runs from (0, 0) to (10, 20), so y is 2x: a quarter of the way
            // across the plot, x is 2.5 and the read-out is 5.
            EXPECT_NEAR(graph->readoutY, 2.0 * x, 1e-9);

            // The hover cursor.
            for (const auto& [dx, shape] : {std::pair{0, "left-right"}, std::pair{10, "arrow"}}) {
                SCOPED_TRACE(dx);
                ASSERT_TRUE(platform::SetPointerPosition(window, to + dx, plot.top + 10));
                ASSERT_TRUE(platform::MoveMouseOver(w, kControl, to + dx, plot.top + 10));
                EXPECT_EQ(platform::WindowCursorOf(window->Surface().Cursor()).shape, shape);
            }

            font.pointSize = 12;
            control.SetFont(font);
            FontRecord back;
            control.GetFont(&back);
            EXPECT_EQ(back.pointSize, 12);
            EXPECT_EQ(graph->font.pointSize, 12);

            control.ReleaseGraph();
            EXPECT_EQ(control.Graph(), nullptr);
            // The 12 points set above went with the graph, and the control is back at 8, as before
            // the graph was made.
            control.GetFont(&back);
            EXPECT_EQ(back.pointSize, 8);
            EXPECT_EQ(control.MouseDown(10, 10), 1); // nothing to do, still handled
        },
        platform::kIdOk);
    // DoModal returns the id that was queued with the callback.
    EXPECT_EQ(dialog.DoModal(), platform::kIdOk);
}

} // namespace
