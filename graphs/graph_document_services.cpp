/*
 * Connects the analysis document to the results curves and to the graph window. The curve list and
 * quantities go to the results functions and need no window, while the kind and the redraw go
 * through GraphView and do nothing when no such view is open.
 */
#include "graphs/graph_document_services.h"

#include "framework/view_services.h"
#include "graphs/ondrel_graph_view.h"
#include "graphs/results_graph.h"
#include "results/result_cells.h"

TOndrelGraphView* GraphView() {
    // The cast gives null both for a missing window and for one of another type.
    return dynamic_cast<TOndrelGraphView*>(GetViewWindow(kGraphWindowId));
}

std::vector<TGraphListEntry> TGraphDocumentServices::GraphList() {
    std::vector<TGraphListEntry> list;
    const ResultCurveArray& curves = ResultCurves();
    // Curves count from 1, so list element 0 is entry 1 for SetGraphShown.
    for (int i = 1; i <= curves.Count(); ++i) {
        const ResultCurveEntry& entry = curves.At(i);
        list.push_back({entry.kind, entry.name, entry.shown});
    }
    return list;
}

void TGraphDocumentServices::SetGraphShown(int entry, int shown) {
    if (entry >= 1 && entry <= ResultCurves().Count()) {
        ResultCurves().At(entry).shown = shown != 0 ? 1 : 0;
    }
}

int TGraphDocumentServices::GraphHorizontalQuantity() {
    // Without the leading :: the member would call itself endlessly.
    return ::GraphHorizontalQuantity();
}

void TGraphDocumentServices::SetGraphHorizontalQuantity(int index) {
    ::SetGraphHorizontalQuantity(index);
}

void TGraphDocumentServices::SetGraphKind(int kind) {
    TOndrelGraphView* view = GraphView();
    if (view != nullptr && kind >= kRaoSheet && kind <= kMsiSheet) {
        view->ShowResultKind(kind);
    }
}

int TGraphDocumentServices::GraphKind() {
    const TOndrelGraphView* view = GraphView();
    // 0 stands for no open view.
    return view != nullptr ? view->ShownKind() : 0;
}

void TGraphDocumentServices::DrawGraph() {
    if (TOndrelGraphView* view = GraphView()) {
        view->UpdateGraphAxes(1);
    }
}

void TGraphDocumentServices::SetResultCurvePointCounts(int waves, int sections) {
    ::SetResultCurvePointCounts(waves, sections);
}
