/*
 * Hosts one graph inside a dialog control, creating it on request and passing paint, mouse, cursor
 * and font calls to the graph functions. CreateGraph has to succeed before the control shows
 * anything; until then painting does nothing, presses and cursor calls still count as handled, and
 * GetFont supplies a default. The control owns the graph and releases it in its destructor.
 */
#include "graphs/graph_control.h"

#include "drawing/graphics_port.h"

#include "graphs/graph.h"
#include "graphs/graph_plot.h"
#include "graphs/graph_records.h"
#include "graphs/graph_tracker.h"

TGraphControl::~TGraphControl() {
    ReleaseGraph();
}

// Moves the bounds to origin (0, 0): bounds from (30, 20) to (230, 120) give (0, 0, 200, 100).
platform::Rect TGraphControl::LocalRect() const {
    const platform::WindowRect bounds = GetBounds();
    return {0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

std::int32_t TGraphControl::CreateGraph(std::int32_t kind, TGraphDataSource* source) {
    TGraphicsPort* port = GetPort();
    if (port == nullptr) {
        return 0;
    }
    const TPortGuard guard(port, nullptr, PortGuardMode::kMakeCurrent);
    // An existing graph is kept, so the kind and source of a second call have no effect.
    if (graph == nullptr) {
        const platform::Rect local = LocalRect();
        // The one-pixel inset leaves room for the border that Draw frames.
        graph = NewGraph(port, local.left + 1, local.top + 1, local.right - 1, local.bottom - 1,
                         kind, source);
        if (graph != nullptr) {
            SetControlFont(graph->font);
            port->SetBackColour(graph->background);
        }
    }
    return graph != nullptr ? 1 : 0;
}

void TGraphControl::ReleaseGraph() {
    DisposeGraph(&graph);
}

void TGraphControl::Draw() {
    TGraphicsPort* port = CurrentPort();
    if (graph == nullptr || port == nullptr) {
        return;
    }
    const platform::Rect local = LocalRect();
    port->FrameRect(local);
    port->ValidateArea(&local);
    PlotGraph(graph);
}

std::int32_t TGraphControl::MouseDown(std::int32_t x, std::int32_t y) {
    if (graph != nullptr) {
        GraphMouseDown(x, y, graph);
    }
    // Reports the press as handled even without a graph, which makes Click return true.
    return 1;
}

std::int32_t TGraphControl::SetCursor() {
    if (graph != nullptr) {
        UpdateGraphCursor(graph);
    }
    return 1;
}

void TGraphControl::GetFont(FontRecord* font) const {
    if (graph != nullptr) {
        GetGraphFont(font, graph);
        return;
    }
    *font = FontRecord{};
    font->pointSize = 8;
}

void TGraphControl::SetFont(const FontRecord& font) {
    if (graph != nullptr) {
        SetGraphFont(font, graph);
    }
}

bool TGraphControl::Click(int x, int y, bool) {
    return MouseDown(x, y) != 0;
}

bool TGraphControl::CursorAt(int, int) {
    return SetCursor() != 0;
}
