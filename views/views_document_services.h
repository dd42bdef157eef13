// The design views' answers to the analysis document's calls (its views seam), installed by
// the program's start-up.
#pragma once

#include "document/document_services.h"

class TViewsDocumentServices : public TDocumentViewServices {
public:
    // The hull view: its window id and kind, and its contour switches (the Sections switch,
    // the Datum Waterline display switch and its own Mapped Sections switch).
    int HullViewWindowId() override;
    void SetHullViewKind(int kind) override;
    TContourSwitches ContourSwitches() override;
    void SetContourSwitches(const TContourSwitches& switches) override;
};

TViewsDocumentServices& ViewsDocumentServices();
