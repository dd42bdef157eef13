// TViewsDocumentServices: the analysis document's calls that the design views answer, over
// the views' dialogs and the hull view; the calls not overridden here keep their fallbacks.
#pragma once

#include "document/document_services.h"

class TViewsDocumentServices : public TDocumentViewServices {
public:
    bool RunUnitsDialog(int unitSet) override;
    bool RunFrameOfReferenceDialog() override;
    bool RunZeroPointDialog() override;
    void SetSACOutOfDate() override;
    // The hull view: its window id and kind, and its contour switches (the Sections switch,
    // the Datum Waterline display switch and its own Mapped Sections switch).
    int HullViewId() override;
    void SetHullViewKind(int kind) override;
    TContourSwitches ContourSwitches() override;
    void SetContourSwitches(const TContourSwitches& switches) override;
};
