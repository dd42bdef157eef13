/*
 * Puts one module-wide results graph on screen as a window's view: it creates the graph, forwards
 * window events to it and disposes of it on closing. The graph, its curve entries and the
 * horizontal quantity live in the results graph module, while the view itself keeps just the
 * result kind on show. Setup has to run before the other operations have an effect, since they
 * test the shared graph pointer and do nothing while it is null. Commands arrive through
 * DoCommand, which passes the shown kind or the graph on to dialogs or to the clipboard copy.
 */
#include "graphs/ondrel_graph_view.h"

#include <memory>

#include "document/display_option_dialogs.h"
#include "drawing/graphics_port.h"
#include "drawing/picture.h"
#include "drawing/text_style.h"
#include "foundation/registry.h"
#include "foundation/string_list.h"
#include "framework/print_context.h"
#include "framework/small_dialogs.h"
#include "graphs/graph.h"
#include "graphs/graph_layout.h"
#include "graphs/graph_plot.h"
#include "graphs/graph_settings.h"
#include "graphs/graph_tracker.h"
#include "graphs/results_graph.h"
#include "results/result_cells.h"

namespace {

constexpr int kSettingsSections = 298;
constexpr int kWindowTexts = 403; // item 1 "View"
constexpr std::int32_t kCommentDrawingStarts = 130;
constexpr std::int32_t kCommentDrawingEnds = 131;

} // namespace

TOndrelGraphView::~TOndrelGraphView() {
    TGraph* graph = ResultsGraph();
    if (graph == nullptr) {
        return;
    }
    // The font and colours are read from the graph, so they are saved before it is disposed of.
    SaveGraphSettings(TRegistry(Key()), graph);
    DisposeGraph(&graph);
    // Clearing the shared pointer lets a later Setup build a new graph instead of returning early
    // with a dangling one.
    SetResultsGraph(nullptr);
    ResultCurves().SetSize(0); // the entries of the curves that went with it
}

void TOndrelGraphView::MouseDown(int x, int y, TMouseFlags /*flags*/, int /*doubleClick*/) {
    if (ResultsGraph() != nullptr) {
        GraphMouseDown(x, y, ResultsGraph());
    }
}

void TOndrelGraphView::Draw() {
    if (ResultsGraph() != nullptr) {
        PlotGraph(ResultsGraph());
    }
}

void TOndrelGraphView::AdjustCursor() {
    if (ResultsGraph() != nullptr) {
        UpdateGraphCursor(ResultsGraph());
    }
}

void TOndrelGraphView::Setup() {
    // This and the key are set even when a graph exists already, because the early return comes
    // after them; reopening therefore goes back to encounter frequency.
    SetGraphHorizontalQuantity(kHorizontalEncounterFrequency);
    SetKey(GetIndString(kSettingsSections, GetId()));
    if (ResultsGraph() != nullptr) {
        return; // one results graph at a time
    }
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    platform::Rect frame;
    GetPort()->GetPortRect(&frame);
    SetResultsGraph(NewGraph(GetPort(), frame.left, frame.top, frame.right, frame.bottom,
                             kGraphCartesian, &ResultsGraphSource()));
    // The entries start empty because CreateResultCurves appends an entry and a curve together,
    // and curve i must stay entry i. The axis systems come before the curves, which refer to them
    // by number, and the kind is shown last, once there are curves to switch on.
    ResultCurves().SetSize(0, 15);
    CreateResultAxisSystems();
    CreateResultCurves();
    ShowResultKind(kRaoSheet);
}

void TOndrelGraphView::LoadSettings(const TRegistry& section) {
    if (ResultsGraph() != nullptr) {
        // Order matters: the spread replaces the default curve colours, and the stored settings
        // are loaded last so that they can override both.
        AssignDefaultGraphColours(ResultsGraph(), 1);
        SpreadResultCurveColours(1);
        LoadGraphSettings(section, ResultsGraph(), 1, 1);
    }
}

void TOndrelGraphView::Resize(platform::Rect client) {
    if (ResultsGraph() != nullptr) {
        SetGraphRect(client.left, client.top, client.right, client.bottom, ResultsGraph());
    }
}

bool TOndrelGraphView::GetDefaultPlacement(bool minimiseAll, const IntRect& area,
                                           TWindowPlacement* placement) {
    // The normal rectangle is left untouched here, so a caller must not rely on it when
    // minimising.
    if (minimiseAll) {
        placement->state = 0;
        return true;
    }
    placement->state = 2;
    // The casts drop fractions: an area from 0, 0 to 1201, 775 gives left 600 (from 600.5) and
    // bottom 511 (from 511.5).
    placement->normal = {static_cast<int>(area.left + (area.right - area.left) * 0.5), area.top,
                         area.right, static_cast<int>(area.top + (area.bottom - area.top) * 0.66)};
    return true;
}

void TOndrelGraphView::PrintPage(TPrintContext* context) {
    if (ResultsGraph() != nullptr && context != nullptr) {
        PrintGraphPage(context, ResultsGraph());
    }
}

void TOndrelGraphView::GetTitle(std::string* out) const {
    TWindowRecord::GetTitle(out);
    *out += " " + GetIndStringOr(kWindowTexts, 1, "View");
}

void TOndrelGraphView::ShowResultKind(std::int32_t kind) {
    // Kept even without a graph, for later axis updates and the options dialog.
    shownKind = kind;
    ShowResultGraphKind(kind);
}

void TOndrelGraphView::UpdateGraphAxes(std::int32_t refreshBounds) {
    UpdateResultGraphAxes(shownKind, refreshBounds);
}

bool TOndrelGraphView::HandlesCommand(int id) {
    return id == kCommandGraphOptions || id == kCommandGraphColour || id == kCommandGraphFont ||
           id == kCommandGraphCopy || kvTView::HandlesCommand(id);
}

bool TOndrelGraphView::DoCommand(int id) {
    switch (id) {
    case kCommandGraphOptions:
        if (ResultsGraph() != nullptr) {
            RunGraphOptions(shownKind);
        }
        // Returns true without a graph too, so the command counts as handled and never reaches the
        // base class.
        return true;
    case kCommandGraphColour:
        if (ResultsGraph() != nullptr) {
            ChooseGraphColours(ResultsGraph());
        }
        return true;
    case kCommandGraphFont:
        ChooseFont();
        return true;
    case kCommandGraphCopy:
        CopyToClipboard();
        return true;
    default:
        return kvTView::DoCommand(id);
    }
}

void TOndrelGraphView::CopyToClipboard() {
    if (ResultsGraph() == nullptr) {
        return;
    }
    const TPortGuard guard(GetPort(), nullptr, PortGuardMode::kBeginDrawing);
    platform::Rect client;
    GetPort()->GetWindowClientRect(&client);
    TkvPicture picture;
    picture.BeginRecording(client, nullptr);
    picture.AddComment(kCommentDrawingStarts, 0, nullptr);
    Draw();
    picture.AddComment(kCommentDrawingEnds, 0, nullptr);
    picture.EndRecording();
    picture.CopyToClipboard();
    picture.Discard();
}

void TOndrelGraphView::ChooseFont() {
    if (ResultsGraph() == nullptr) {
        return;
    }
    FontRecord font;
    GetGraphFont(&font, ResultsGraph());
    TTextStyle style = TTextStyle::FromRecord(font);
    // The dialog edits a copy, so the graph keeps its font unless the dialog reports success.
    if (RunFontDialog(&style)) {
        SetGraphFont(style.ToRecord(), ResultsGraph());
    }
}

void RegisterGraphViewClass() {
    if (!IsRuntimeClassRegistered(kGraphViewClass)) {
        RegisterRuntimeClass(kGraphViewClass, []() -> std::unique_ptr<TPaneObject> {
            return std::make_unique<TOndrelGraphView>();
        });
    }
}
