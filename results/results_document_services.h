// TResultsDocumentServices: the analysis document's calls that results answers, over the results
// tab window (making and deleting it, finding it for its view class, bringing it to the front,
// its column titles, the sheet in front and its redraw).
#pragma once

#include <string>

#include "document/document_services.h"

class TResultsDocumentServices : public TDocumentResultServices {
public:
    int CurrentSheetKind() override;             // the sheet in front; 0 without the window
    void InvalidateSheetGrid(int kind) override; // nothing for a kind without a sheet
    TPaneObject* CreateResultsTabWindow() override;
    void DeleteResultsTabWindow() override;
    TPaneObject* FindTabWindowForView(const std::string& viewClass) override;
    void ShowResultsTabWindow() override;
    void SetResultSheetHeaders(int kind, int flag) override;
};
