// The graph window in the program as the start-up makes it, after the Wigley sample's RAOs and
// seakeeping data: the RAO curves on screen at their points' pixels, the Window > Graph
// commands, Copy, the Units refresh, printing, and the font and colours kept across a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "document/ondrel_app.h"
#include "drawing/paper_ink.h"
#include "foundation/display_units.h"
#include "foundation/file.h"
#include "foundation/font_record.h"
#include "foundation/rgb_colour.h"
#include "foundation/string_list.h"
#include "framework/main_frame.h"
#include "framework/print_context.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "graphs/axis_scales.h"
#include "graphs/graph.h"
#include "graphs/graph_document_services.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_port.h"
#include "graphs/graph_records.h"
#include "graphs/ondrel_graph_view.h"
#include "graphs/results_graph.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/picture.h"
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/printer_settings.h"
#include "results/document_results_reader.h"
#include "results/result_cells.h"
#include "results/results_reader.h"
#include "samples/sample_designs.h"
#include "sections/down_flooding.h"
#include "tests/app/program_app.h"
#include "tests/document/design_model.h"
#include "tests/graphs/copied_graph.h"
#include "tests/printing/untitled_pages.h"
#include "tests/support/dialog_answers.h"
#include "tests/support/pixels.h"

namespace {

// The Units dialog stood in for by a double that answers as a person switching the
// frequencies to hertz.
class TUnitsToHertz final : public TDocumentViewServices {
public:
    bool RunUnitsDialog(int /*flag*/) override {
        SetFreqUnit(kFreqHertz);
        return true;
    }
};

std::uint32_t PixelOf(RGBColour16 c) {
    return testsupport::Rgb(c.red >> 8, c.green >> 8, c.blue >> 8);
}

class GraphWindow : public ProgramAppTest {
protected:
    void SetUp() override {
        SetFreqUnit(kFreqRadiansPerSecond);
        StartLibraries();
        DocumentServices().views.Install(&services);
    }
    void TearDown() override {
        EndProgram();
        SetFreqUnit(kFreqRadiansPerSecond);
        ExpectNothingLeftOver();
    }
    // The program's application with its results reader, as the program's run makes them,
    // started; its graph window's view, in front.
    TOndrelGraphView* Start() {
        EXPECT_TRUE(StartApplication());
        auto* view = dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
        if (view != nullptr && GetMainFrame() != nullptr) { // as a person enlarges them
            GetMainFrame()->GetSafeHwnd()->Move({0, 0, 1000, 800});
            view->GetFrameWindow()->Move({0, 0, 640, 480});
        }
        Choose(kCommandShowGraph);
        platform::ProcessWindowEvents();
        return view;
    }
    // The item of a menu command: its state from the main frame's update route, or enabled
    // without one when the route handles the command.
    struct TMenuItem final : TCmdUI {
        explicit TMenuItem(int id) : TCmdUI(id) {}
        void Enable(bool on) override { enabled = on; }
        void SetCheck(int state) override { checked = state; }
        bool enabled = true;
        int checked = 0;
    };
    static TMenuItem MenuItem(int id) {
        TMenuItem item(id);
        TMainFrame* frame = GetMainFrame();
        EXPECT_TRUE(frame != nullptr &&
                    (frame->OnUpdateCommand(&item) || frame->HandlesCommand(id)))
            << "command " << id;
        return item;
    }
    // Chooses the command as its menu item does: only while enabled, through the main frame.
    static void Choose(int id) {
        ASSERT_TRUE(MenuItem(id).enabled) << "command " << id;
        EXPECT_TRUE(GetMainFrame()->DoCommand(id)) << "command " << id;
    }
    // The Wigley sample opened, its RAOs and seakeeping data calculated with 21 sections.
    void CalculateSample() {
        TOndrelDocument& document = app->Document();
        TFile file(WrittenWigley());
        ASSERT_TRUE(document.DoOpenFile(&file));
        document.SetRequestedSections(21);
        ASSERT_NO_FATAL_FAILURE(Choose(kCommandCalculateRAOs));
        ASSERT_NO_FATAL_FAILURE(Choose(kCommandCalculateSeakeeping));
        ASSERT_EQ(document.Flags().RAOsValid, 1);
        ASSERT_EQ(document.Flags().SpectraValid, 1);
        platform::ProcessWindowEvents();
    }
    // The graph's curves shown, by their names.
    static std::vector<std::string> VisibleCurveNames() {
        std::vector<std::string> names;
        for (int i = 1; i <= GraphCurveCount(ResultsGraph()); ++i) {
            if (ResultsGraph()->curves.At(i).visible != 0) {
                names.push_back(ResultCurves().At(i).name);
            }
        }
        return names;
    }
    // Curve i's points inside the plot (off its axes and frame), and how many of them have the
    // curve's colour at their pixel or a neighbour, or at their pixel the colour of a shown
    // curve drawn after it (where the curves meet, as at peaks on axes that end just above
    // them).
    struct TPointsSeen {
        int inside = 0;
        int coloured = 0;
    };
    static TPointsSeen PointsInColour(const platform::PixelImage& image, int i) {
        const TGraph* graph = ResultsGraph();
        const GraphCurve& curve = graph->curves.At(i);
        const IntRect& plot = graph->plotRect;
        const std::uint32_t colour = PixelOf(curve.colours.fore);
        std::set<std::uint32_t> later;
        for (int j = i + 1; j <= graph->curves.Count(); ++j) {
            if (graph->curves.At(j).visible != 0) {
                later.insert(PixelOf(graph->curves.At(j).colours.fore));
            }
        }
        later.erase(colour);
        TPointsSeen seen;
        for (int k = 1; k <= curve.pointCount; ++k) {
            double x = 0.0, y = 0.0;
            ResultsGraphSource().GetCurvePoint(i, k, &x, &y);
            const int px = XToPixel(x, curve.xAxis, graph);
            const int py = YToPixel(y, curve.yAxis, graph);
            if (px <= plot.left + 2 || px >= plot.right - 2 || py <= plot.top + 2 ||
                py >= plot.bottom - 2) {
                continue;
            }
            ++seen.inside;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy) {
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    near = image.At(px + dx, py + dy) == colour;
                }
            }
            seen.coloured += near || later.count(image.At(px, py)) != 0 ? 1 : 0;
        }
        return seen;
    }
    static int CurveNamed(const std::string& name) {
        for (int i = 1; i <= ResultCurves().Count(); ++i) {
            if (ResultCurves().At(i).name == name) {
                return i;
            }
        }
        ADD_FAILURE() << "no curve " << name;
        return 1;
    }
    static platform::PixelImage Shown(TOndrelGraphView* view) {
        platform::PixelImage image;
        EXPECT_TRUE(platform::GrabShownPixels(view->GetSafeHwnd()->Surface(), &image));
        return image;
    }

    TUnitsToHertz services;
};

TEST_F(GraphWindow, ShowsTheRaosAgainstTheEncounterFrequency) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    EXPECT_EQ(view->ShownKind(), kRaoSheet);
    const GraphAxis& horizontal = ResultsGraph()->axes.At(1);
    EXPECT_EQ(horizontal.xName + "  " + horizontal.xUnits, "Encounter Frequency  rad/s");
    EXPECT_EQ(VisibleCurveNames(),
              (std::vector<std::string>{"Heave RAO", "Roll RAO", "Pitch RAO", "Added resistance"}));
    // The RAOs die out well inside the table's frequencies (the roll RAO in head seas is
    // nothing but rounding): the axis ends short of the table's end, past the heave peak.
    const GraphCurve& heave = ResultsGraph()->curves.At(CurveNamed("Heave RAO"));
    EXPECT_LT(horizontal.xMax, 0.5 * heave.xMax);
    double peakAt = 0.0;
    double peak = 0.0;
    for (int k = 1; k <= heave.pointCount; ++k) {
        double x = 0.0, y = 0.0;
        ResultsGraphSource().GetCurvePoint(CurveNamed("Heave RAO"), k, &x, &y);
        if (y > peak) {
            peak = y;
            peakAt = x;
        }
    }
    EXPECT_GT(horizontal.xMax, peakAt);
    const platform::PixelImage image = Shown(view);
    for (const char* name : {"Heave RAO", "Pitch RAO", "Added resistance"}) {
        SCOPED_TRACE(name);
        const int curve = CurveNamed(name);
        EXPECT_EQ(ResultsGraph()->curves.At(curve).pointCount, 21);
        const TPointsSeen seen = PointsInColour(image, curve);
        EXPECT_GE(seen.inside, 4);
        EXPECT_EQ(seen.coloured, seen.inside);
    }
}

TEST_F(GraphWindow, WindowGraphMsiSwitchesTheCurves) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    const platform::PixelImage raos = Shown(view);
    Choose(kCommandGraphMSI);
    platform::ProcessWindowEvents();
    EXPECT_EQ(view->ShownKind(), kMsiSheet);
    EXPECT_EQ(MenuItem(kCommandGraphMSI).checked, 1);
    EXPECT_EQ(MenuItem(kCommandGraphRAOs).checked, 0);
    const std::vector<std::string> shown = VisibleCurveNames();
    EXPECT_EQ(shown.size(), 4u); // three ISO limits and the remote location's curve
    for (const std::string& name : shown) {
        EXPECT_EQ(ResultCurves().At(CurveNamed(name)).kind, kMsiSheet) << name;
    }
    EXPECT_GT(testsupport::DifferingPixels(raos, Shown(view)), 0);
    Choose(kCommandGraphRAOs);
    EXPECT_EQ(view->ShownKind(), kRaoSheet);
}

// Display > Graph Options as the menu sends it: the RAOs against the wave length without the
// heave curve; the axis spans the wave table's lengths, and Cancel changes nothing.
TEST_F(GraphWindow, GraphOptionsPlotAgainstTheWaveLengthWithoutTheUntickedCurve) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    const std::uint32_t heave =
        PixelOf(ResultsGraph()->curves.At(CurveNamed("Heave RAO")).colours.fore);
    const std::uint32_t pitch =
        PixelOf(ResultsGraph()->curves.At(CurveNamed("Pitch RAO")).colours.fore);
    ASSERT_GT(testsupport::CountColour(Shown(view), heave), 20);
    // the list of the shown kind, the heave line unticked, the wave length chosen
    const auto untickHeave = [](platform::Window* w, int axisButton) {
        const std::vector<std::string> names = platform::ProbeListControl(w, 1118).items;
        const auto heaveLine = std::find(names.begin(), names.end(), "Heave RAO");
        ASSERT_NE(heaveLine, names.end());
        for (const std::string& name : names) {
            EXPECT_EQ(ResultCurves().At(CurveNamed(name)).kind, kRaoSheet) << name;
        }
        ASSERT_TRUE(platform::ClickListItem(w, 1118, int(heaveLine - names.begin())));
        ASSERT_TRUE(platform::ClickControl(w, axisButton));
    };
    QueueDialogAnswer(
        205, [&](platform::Window* w) { untickHeave(w, 1113); }, platform::kIdOk);
    Choose(kCommandGraphOptions);
    platform::ProcessWindowEvents();

    const GraphAxis& horizontal = ResultsGraph()->axes.At(1);
    EXPECT_EQ(horizontal.xName + "  " + horizontal.xUnits, "Wave Length  m");
    // The axis runs from 0 to the first wave's length, at most 500 m; its ticks from 0 by a
    // whole step to the end, with waves of the table inside it.
    double first = 0.0, shortest = 0.0;
    int waves = 0;
    ASSERT_TRUE(app->Document().Engine().GetNumWaves(&waves));
    ASSERT_TRUE(app->Document().Engine().GetWaveLength(0, &first));
    ASSERT_TRUE(app->Document().Engine().GetWaveLength(waves - 1, &shortest));
    ASSERT_LT(shortest, 500.0);
    EXPECT_EQ(horizontal.xMin, 0.0);
    EXPECT_NEAR(horizontal.xMax, std::min(first, 500.0), 1e-9);
    const double step = horizontal.xTickStep;
    ASSERT_GT(step, 0.0);
    EXPECT_NEAR(horizontal.xFirstTick, 0.0, 1e-9);
    const double ticks = horizontal.xMax / step;
    EXPECT_NEAR(ticks, std::round(ticks), 1e-9) << "a tick at the axis's end";
    EXPECT_GE(ticks, 2.0);
    EXPECT_LE(ticks, 20.0);

    EXPECT_EQ(VisibleCurveNames(),
              (std::vector<std::string>{"Roll RAO", "Pitch RAO", "Added resistance"}));
    const platform::PixelImage shown = Shown(view);
    EXPECT_EQ(testsupport::CountColour(shown, heave), 0);
    EXPECT_GT(testsupport::CountColour(shown, pitch), 20);

    QueueDialogAnswer(
        205, [&](platform::Window* w) { untickHeave(w, 1111); }, platform::kIdCancel);
    Choose(kCommandGraphOptions);
    platform::ProcessWindowEvents();
    EXPECT_EQ(testsupport::DifferingPixels(shown, Shown(view)), 0);
    EXPECT_EQ(horizontal.xName, "Wave Length");

    // back as the other tests expect it: heave ticked, the encounter frequency
    QueueDialogAnswer(
        205, [&](platform::Window* w) { untickHeave(w, 1111); }, platform::kIdOk);
    Choose(kCommandGraphOptions);
    EXPECT_EQ(VisibleCurveNames().size(), 4u);
}

TEST_F(GraphWindow, CopyRecordsTheClientAreaWithTheCurves) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    Choose(kCommandGraphCopy); // Edit > Copy with the graph window in front
    const platform::Picture picture = CopiedGraph(view);
    const platform::WindowRect client = view->GetSafeHwnd()->ClientRect();
    platform::ImageDevice device(client.Width(), client.Height());
    // the recording's own state records before and after
    EXPECT_EQ(PictureRecordOrder(picture, device), (std::vector<int>{0, 130, 0, 131, 0}));
    const platform::PixelImage played = testsupport::PixelsOf(device);
    for (const char* name : {"Heave RAO", "Pitch RAO", "Added resistance"}) {
        SCOPED_TRACE(name);
        const RGBColour16 colour = ResultsGraph()->curves.At(CurveNamed(name)).colours.fore;
        EXPECT_GT(testsupport::CountColour(played, PixelOf(colour)), 20);
    }
}

TEST_F(GraphWindow, UnitsRefreshRelabelsTheAxisInHertz) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    const double highest = ResultsGraph()->curves.At(CurveNamed("Heave RAO")).xMax;
    Choose(kCommandUnits); // hertz chosen
    const GraphAxis& horizontal = ResultsGraph()->axes.At(1);
    EXPECT_EQ(horizontal.xName + "  " + horizontal.xUnits, "Encounter Frequency  Hz");
    EXPECT_NEAR(ResultsGraph()->curves.At(CurveNamed("Heave RAO")).xMax,
                highest / (2.0 * 3.14159265358979), 1e-6 * highest);
}

// The Window > Graph commands and the result kinds they show.
struct TGraphCommand {
    int command;
    int kind;
};
constexpr TGraphCommand kGraphCommands[] = {
    {kCommandGraphRAOs, kRaoSheet},
    {kCommandGraphCGSpectra, kCgSpectraSheet},
    {kCommandGraphRemoteSpectra, kRemoteSpectraSheet},
    {kCommandGraphGlobalHydro, kGlobalCoefficientsSheet},
    {kCommandGraphSectionHydro, kSectionalCoefficientsSheet},
    {kCommandGraphMSI, kMsiSheet}};

// The tick labels of an axis as drawn, with the values of their ticks.
struct TTickLabel {
    double value;
    std::string text;
};

std::vector<TTickLabel> TickLabels(int i, bool horizontal) {
    const TGraph* graph = ResultsGraph();
    const GraphAxis& axis = graph->axes.At(i);
    const double first = horizontal ? axis.xFirstTick : axis.yFirstTick;
    const double step = horizontal ? axis.xTickStep : axis.yTickStep;
    const double last = horizontal ? axis.xMax : axis.yMax;
    const int count = std::min(horizontal ? axis.xTickCount : axis.yTickCount, kMaxAxisTicks);
    std::vector<TTickLabel> labels;
    for (int k = 1; k <= count; ++k) {
        const double v = (k - 1) * step + first;
        if (v <= last) {
            labels.push_back(
                {v, horizontal ? XTickLabelText(k, i, graph) : YTickLabelText(k, i, graph)});
        }
    }
    return labels;
}

// A label read back whatever the decimal separator, and the half unit of its last decimal.
bool ReadLabel(std::string text, double* value, double* halfUnit) {
    std::replace(text.begin(), text.end(), ',', '.');
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return false;
    }
    const std::size_t point = text.find('.');
    const int decimals = point == std::string::npos ? 0 : int(text.size() - point - 1);
    *halfUnit = 0.5 * std::pow(10.0, -decimals);
    return true;
}

// Every graph kind of the sample, against every horizontal quantity: on each axis drawn, the
// tick labels differ from one another and each reads back to its tick within half a unit of
// its last decimal.
// The texts the graph draws, with their rectangles, over the real port operations.
class TDrawnTexts final : public TGraphPortAccess {
public:
    void TextDrawn(const std::string& text, const IntRect& rect) override {
        texts.push_back({text, rect});
    }
    std::vector<std::pair<std::string, IntRect>> texts;
};

// The graph drawn again: the rectangles of the labels of its visible curves.
std::vector<std::pair<std::string, IntRect>> DrawnCurveLabels(TOndrelGraphView* view,
                                                              TDrawnTexts* drawn) {
    drawn->texts.clear();
    view->GetSafeHwnd()->Invalidate(true);
    platform::ProcessWindowEvents();
    const TGraph* graph = ResultsGraph();
    std::vector<std::pair<std::string, IntRect>> labels;
    for (const auto& text : drawn->texts) {
        for (int i = 1; i <= graph->curves.Count(); ++i) {
            const GraphCurve& curve = graph->curves.At(i);
            const std::string& t = text.first;
            const bool shortened = t.size() > 3 && t.ends_with("...") &&
                                   curve.label.starts_with(t.substr(0, t.size() - 3));
            if (curve.visible != 0 && !curve.label.empty() && (curve.label == t || shortened)) {
                labels.push_back(text);
                break;
            }
        }
    }
    return labels;
}

// Before any calculation no curve is labelled; after it, every graph at two window sizes
// labels each of its shown curves inside the plot with no label over another.
TEST_F(GraphWindow, CurveLabelsStayApartAtTwoWindowSizes) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    TDrawnTexts drawn;
    SetGraphPortAccess(&drawn);
    EXPECT_TRUE(DrawnCurveLabels(view, &drawn).empty()) << "no legend without results";
    CalculateSample();
    const int commands[] = {kCommandGraphRAOs,         kCommandGraphCGSpectra,
                            kCommandGraphRemoteSpectra, kCommandGraphGlobalHydro,
                            kCommandGraphSectionHydro,  kCommandGraphMSI};
    for (const platform::WindowRect& size :
         {platform::WindowRect{0, 0, 640, 480}, platform::WindowRect{0, 0, 420, 300}}) {
        view->GetFrameWindow()->Move(size);
        for (const int command : commands) {
            SCOPED_TRACE("window " + std::to_string(size.right) + ", command " +
                         std::to_string(command));
            Choose(command);
            const auto labels = DrawnCurveLabels(view, &drawn);
            EXPECT_FALSE(labels.empty());
            // every shown curve labelled, whole or shortened with trailing dots
            const TGraph* graph = ResultsGraph();
            for (int i = 1; i <= graph->curves.Count(); ++i) {
                const GraphCurve& curve = graph->curves.At(i);
                if (curve.visible == 0 || curve.label.empty()) {
                    continue;
                }
                const bool labelled =
                    std::any_of(labels.begin(), labels.end(), [&curve](const auto& text) {
                        const std::string& t = text.first;
                        return t == curve.label ||
                               (t.size() > 3 && t.ends_with("...") &&
                                curve.label.starts_with(t.substr(0, t.size() - 3)));
                    });
                EXPECT_TRUE(labelled) << "no label for " << curve.label;
            }
            const IntRect& plot = ResultsGraph()->plotRect;
            for (std::size_t a = 0; a < labels.size(); ++a) {
                const IntRect& r = labels[a].second;
                EXPECT_TRUE(r.left >= plot.left && r.right <= plot.right && r.top >= plot.top &&
                            r.bottom <= plot.bottom)
                    << labels[a].first;
                for (std::size_t b = a + 1; b < labels.size(); ++b) {
                    const IntRect& o = labels[b].second;
                    EXPECT_TRUE(r.right <= o.left || o.right <= r.left || r.bottom <= o.top ||
                                o.bottom <= r.top)
                        << labels[a].first << " over " << labels[b].first;
                }
            }
        }
    }
    SetGraphPortAccess(nullptr);
}

// The graph as drawn: each vertical axis drawn holds the shown curves of one unit, names that
// unit and ends on the tick just above their data, one axis for every unit of the shown
// curves; the one horizontal axis drawn carries every shown curve and names one quantity.
void ExpectOneAxisPerUnit() {
    const TGraph* graph = ResultsGraph();
    std::map<int, std::set<std::string>> unitsOfAxis;
    std::set<std::string> units;
    for (int i = 1; i <= graph->curves.Count(); ++i) {
        const GraphCurve& curve = graph->curves.At(i);
        if (curve.visible == 0) {
            continue;
        }
        const ResultCurveEntry& entry = ResultCurves().At(i);
        std::string title;
        std::string unit;
        BuildResultHeaders(entry.kind, entry.column, &title, &unit);
        SCOPED_TRACE(title);
        EXPECT_FALSE(unit.empty());
        unitsOfAxis[curve.yAxis].insert(unit);
        units.insert(unit);
        EXPECT_EQ(curve.xAxis, 1);
    }
    ASSERT_FALSE(units.empty());
    std::set<int> vertical;
    std::set<int> horizontal;
    for (int i = 1; i <= graph->axes.Count(); ++i) {
        const GraphAxis& axis = graph->axes.At(i);
        if (axis.yUsed != 0 && axis.yAxisShown != 0) {
            vertical.insert(i);
        }
        if (axis.xUsed != 0 && axis.xAxisShown != 0) {
            horizontal.insert(i);
        }
    }
    std::set<int> axesOfCurves;
    for (const auto& [axis, onIt] : unitsOfAxis) {
        axesOfCurves.insert(axis);
        SCOPED_TRACE("vertical axis " + std::to_string(axis));
        ASSERT_EQ(onIt.size(), 1u) << *onIt.begin() << " and " << *onIt.rbegin();
        EXPECT_EQ(graph->axes.At(axis).yUnits, *onIt.begin());
    }
    EXPECT_EQ(vertical, axesOfCurves);
    EXPECT_EQ(vertical.size(), units.size());
    // each vertical axis ends on the first tick at or above its curves' highest value
    for (const int i : vertical) {
        double highest = -HUGE_VAL;
        for (int k = 1; k <= graph->curves.Count(); ++k) {
            const GraphCurve& curve = graph->curves.At(k);
            if (curve.visible != 0 && curve.yAxis == i) {
                highest = std::max(highest, curve.yMax);
            }
        }
        const GraphAxis& axis = graph->axes.At(i);
        if (highest > 0.0) {
            SCOPED_TRACE("vertical axis " + std::to_string(i));
            EXPECT_GE(axis.yMax, highest);
            EXPECT_LT(axis.yMax - axis.yTickStep, highest) << "stretched past its data";
        }
    }
    ASSERT_EQ(horizontal, std::set<int>{1});
    const std::string& name = graph->axes.At(1).xName;
    std::set<std::string> quantities;
    for (const int item : {1, 2, 3, 4, 5, 6, 28, 34, 39}) { // the horizontal quantities' names
        quantities.insert(GetIndString(308, item));
    }
    EXPECT_EQ(quantities.count(name), 1u) << name;
}

// Every graph command, with the curves ticked at start and then with every curve of its kind
// ticked in Graph Options.
// The sample's frequency graphs as drawn: the horizontal axis ends on a tick, and no shown
// curve goes on beyond it with more than 1 % of its own largest value (a small curve's tail
// beside a large one of its unit stays on the axis). A curve within 1 % of the largest value
// on its vertical axis (rounding noise beside the others of its unit) never shows and is not
// held to it.
TEST_F(GraphWindow, TheFrequencyAxisTakesInEveryShownCurve) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    for (const TGraphCommand& g : kGraphCommands) {
        if (g.kind != kRaoSheet && g.kind != kCgSpectraSheet && g.kind != kRemoteSpectraSheet) {
            continue;
        }
        SCOPED_TRACE("kind " + std::to_string(g.kind));
        Choose(g.command);
        platform::ProcessWindowEvents();
        Shown(view); // drawn, so laid out
        const TGraph* graph = ResultsGraph();
        const GraphAxis& axis = graph->axes.At(1);
        ASSERT_GT(axis.xTickStep, 0.0);
        const double ticks = (axis.xMax - axis.xFirstTick) / axis.xTickStep;
        EXPECT_NEAR(ticks, std::round(ticks), 1e-9);
        struct ShownCurve {
            int curve;
            double peak = 0.0;
            std::vector<std::pair<double, double>> points;
        };
        std::vector<ShownCurve> shown;
        std::map<int, double> axisPeaks;
        for (int i = 1; i <= graph->curves.Count(); ++i) {
            const GraphCurve& curve = graph->curves.At(i);
            if (curve.visible == 0 || ResultCurves().At(i).kind != g.kind) {
                continue;
            }
            ShownCurve& c = shown.emplace_back();
            c.curve = i;
            for (int k = 1; k <= curve.pointCount; ++k) {
                double x = 0.0;
                double y = 0.0;
                graph->source->GetCurvePoint(i, k, &x, &y);
                if (std::isfinite(x) && std::isfinite(y)) {
                    c.points.emplace_back(x, y);
                    c.peak = std::max(c.peak, std::fabs(y));
                }
            }
            axisPeaks[curve.yAxis] = std::max(axisPeaks[curve.yAxis], c.peak);
        }
        EXPECT_FALSE(shown.empty());
        for (const ShownCurve& c : shown) {
            const int i = c.curve;
            const double peak = c.peak;
            if (!(peak > 0.01 * axisPeaks[graph->curves.At(i).yAxis])) {
                continue;
            }
            for (const auto& [x, y] : c.points) {
                if (x > axis.xMax) {
                    EXPECT_LE(std::fabs(y), 0.01 * peak)
                        << ResultCurves().At(i).name << " cut at " << axis.xMax << ": " << y
                        << " at " << x;
                }
            }
        }
    }
}

TEST_F(GraphWindow, EveryGraphHasOneVerticalAxisPerUnitAndOneHorizontalQuantity) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    for (const TGraphCommand& g : kGraphCommands) {
        // the list holds the kind's curves in order; a click on an unticked one ticks it
        const auto tickEveryCurve = [kind = g.kind](platform::Window* w) {
            std::vector<int> curves;
            for (int i = 1; i <= ResultCurves().Count(); ++i) {
                if (ResultCurves().At(i).kind == kind) {
                    curves.push_back(i);
                }
            }
            const std::vector<std::string> names = platform::ProbeListControl(w, 1118).items;
            ASSERT_EQ(names.size(), curves.size());
            for (std::size_t k = 0; k < curves.size(); ++k) {
                ASSERT_EQ(names[k], ResultCurves().At(curves[k]).name);
                if (ResultCurves().At(curves[k]).shown == 0) {
                    ASSERT_TRUE(platform::ClickListItem(w, 1118, int(k)));
                }
            }
        };
        SCOPED_TRACE("kind " + std::to_string(g.kind));
        Choose(g.command);
        platform::ProcessWindowEvents();
        Shown(view); // drawn, so laid out
        {
            SCOPED_TRACE("curves ticked at start");
            ExpectOneAxisPerUnit();
        }
        QueueDialogAnswer(205, tickEveryCurve, platform::kIdOk);
        Choose(kCommandGraphOptions);
        platform::ProcessWindowEvents();
        Shown(view);
        int shown = 0;
        for (int i = 1; i <= ResultCurves().Count(); ++i) {
            if (ResultCurves().At(i).kind == g.kind) {
                EXPECT_NE(ResultsGraph()->curves.At(i).visible, 0) << ResultCurves().At(i).name;
                ++shown;
            }
        }
        EXPECT_GT(shown, 0);
        SCOPED_TRACE("every curve ticked");
        ExpectOneAxisPerUnit();
    }
}

TEST_F(GraphWindow, TickLabelsOfEveryAxisTellTheTicksApart) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    int axesSeen = 0;
    for (const TGraphCommand& k : kGraphCommands) {
        for (std::int32_t quantity = kHorizontalEncounterFrequency;
             quantity <= kHorizontalWavePeriod; ++quantity) {
            SCOPED_TRACE("kind " + std::to_string(k.kind) + ", horizontal " +
                         std::to_string(quantity));
            SetGraphHorizontalQuantity(quantity);
            Choose(k.command);
            platform::ProcessWindowEvents();
            ASSERT_EQ(view->ShownKind(), k.kind);
            Shown(view); // drawn, so laid out
            const TGraph* graph = ResultsGraph();
            for (int i = 1; i <= graph->axes.Count(); ++i) {
                const GraphAxis& axis = graph->axes.At(i);
                for (const bool horizontal : {true, false}) {
                    if ((horizontal ? axis.xUsed * axis.xAxisShown
                                    : axis.yUsed * axis.yAxisShown) == 0) {
                        continue;
                    }
                    SCOPED_TRACE((horizontal ? "horizontal axis " : "vertical axis ") +
                                 std::to_string(i));
                    ++axesSeen;
                    const std::vector<TTickLabel> labels = TickLabels(i, horizontal);
                    EXPECT_GE(labels.size(), 2u);
                    for (std::size_t a = 0; a < labels.size(); ++a) {
                        double read = 0.0;
                        double half = 0.0;
                        ASSERT_TRUE(ReadLabel(labels[a].text, &read, &half)) << labels[a].text;
                        EXPECT_LE(std::abs(read - labels[a].value),
                                  half + 1e-9 * std::abs(labels[a].value))
                            << labels[a].text << " for " << labels[a].value;
                        for (std::size_t b = a + 1; b < labels.size(); ++b) {
                            EXPECT_NE(labels[a].text, labels[b].text);
                        }
                    }
                }
            }
        }
    }
    EXPECT_GE(axesSeen, 6 * 7 * 2); // a horizontal and at least one vertical axis a kind
    SetGraphHorizontalQuantity(kHorizontalEncounterFrequency);
}

TEST_F(GraphWindow, PrintingDrawsAxesAndCurvesWithoutTheReadout) {
    TOndrelGraphView* view = Start();
    ASSERT_NE(view, nullptr);
    CalculateSample();
    const platform::PixelImage screen = Shown(view);
    const IntRect strip = ResultsGraph()->readoutArea;
    const platform::Rect stripRect{strip.left, strip.top, strip.right, strip.bottom};
    const std::uint32_t black = testsupport::Rgb(0, 0, 0);
    ASSERT_GT(testsupport::CountColour(screen, stripRect, black), 0); // the read-out's text

    // A page of 8 by 6 inches stored in the printer settings, half-inch margins: at 100 dots
    // per inch an 800 by 600 page drawn inside 50, 50, 750, 550.
    const TUntitledPages untitled; // below the axes nothing but the read-out could show
    TPrinterSettings& settings = PrinterSettings();
    settings.stored = 1;
    settings.pageRect = {0, 0, 8 * 1440, 6 * 1440};
    settings.margins = {720, 720, 720, 720};
    TPrintInfo info;
    platform::PrinterImageDevice page(800, 600, 100);
    view->PrintPageImage(&info, 1, page);
    const platform::PixelImage printed = testsupport::PixelsOf(page);
    const platform::Rect axes = testsupport::ColourBounds(printed, black);
    EXPECT_GE(axes.left, 50);
    EXPECT_GE(axes.top, 50);
    EXPECT_LE(axes.right, 750);
    EXPECT_GT(axes.right - axes.left, 500);
    for (const char* name : {"Heave RAO", "Pitch RAO", "Added resistance"}) {
        SCOPED_TRACE(name);
        // on paper in ink that reads on white
        const RGBColour16 ink = InkOnPaper(ResultsGraph()->curves.At(CurveNamed(name)).colours.fore);
        EXPECT_LE((0.2126 * ink.red + 0.7152 * ink.green + 0.0722 * ink.blue) / 65535.0, 0.6);
        EXPECT_GT(testsupport::CountColour(printed, PixelOf(ink)), 20);
    }
    // Below the horizontal axis's name the page stays empty: no read-out strip.
    EXPECT_LT(axes.bottom, 550 - 16 * 100 / 72);

    // The same page again, with the print info the first call left: the same pixels.
    platform::PrinterImageDevice again(800, 600, 100);
    view->PrintPageImage(&info, 1, again);
    EXPECT_EQ(testsupport::DifferingPixels(printed, testsupport::PixelsOf(again)), 0);
}

TEST_F(GraphWindow, ReopeningRestoresTheFontAndColours) {
    ASSERT_NE(Start(), nullptr);
    FontRecord font;
    GetGraphFont(&font, ResultsGraph());
    font.pointSize = 15;
    SetGraphFont(font, ResultsGraph());
    const RGBColour16 green{0, 0x8000, 0};
    const RGBColour16 white{0xFFFF, 0xFFFF, 0xFFFF};
    SetGraphColours(3, green, white, ResultsGraph());
    app->ExitInstance();
    WindowList().Clear();
    app.reset();
    SetResultsReader(nullptr);
    reader.reset();
    EXPECT_EQ(ResultsGraph(), nullptr);

    ASSERT_NE(Start(), nullptr);
    FontRecord restored;
    GetGraphFont(&restored, ResultsGraph());
    EXPECT_EQ(restored.pointSize, 15);
    RGBColour16 fore{}, back{};
    GetGraphColours(3, &fore, &back, ResultsGraph());
    EXPECT_EQ(PixelOf(fore), PixelOf(green));
}

} // namespace
