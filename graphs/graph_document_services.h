// TGraphDocumentServices: the analysis document's calls that graphs answers, over the graph
// window and the results graph (the graph list, the horizontal quantity, the shown kind and
// the redraw).
#pragma once

#include <vector>

#include "document/document_services.h"

class TOndrelGraphView;

class TGraphDocumentServices : public TDocumentGraphServices {
public:
    std::vector<TGraphListEntry> GraphList() override; // the curves of ResultCurves
    void SetGraphShown(int entry, int shown) override;
    int GraphHorizontalQuantity() override;
    void SetGraphHorizontalQuantity(int index) override;
    void SetGraphKind(int kind) override; // kinds 2..7; others change nothing
    int GraphKind() override;
    void DrawGraph() override; // the axes updated with fresh bounds
    void SetResultCurvePointCounts(int waves, int sections) override;
};

// The open graph window's view, or none.
TOndrelGraphView* GraphView();
