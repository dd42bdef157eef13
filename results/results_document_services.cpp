// The document's results-window entries over the one results tab window.
#include "results/results_document_services.h"

#include "platform/window.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/results_tab_window.h"

int TResultsDocumentServices::CurrentSheetKind() {
    const TOndrelResultsTabWnd* window = ResultsTabWindow();
    return window != nullptr ? window->CurrentResultSheet() : 0;
}

// The kind picks just the grid to redraw now; the refit marks and the captions are updated
// whichever kind is passed.
void TResultsDocumentServices::InvalidateSheetGrid(int kind) {
    // the results changed: every sheet fits its new texts when it is next drawn
    for (int sheet = 1; sheet <= kResultSheetCount; ++sheet) {
        if (TBrowserWnd* grid = ResultSheetGrid(sheet)) {
            grid->RefitColumnsWhenDrawn();
        }
    }
    UpdateResultSheetCaptions();
    BrowserInvalidate(ResultSheetGrid(kind));
}

TPaneObject* TResultsDocumentServices::CreateResultsTabWindow() {
    // The leading :: reaches the free function; without it the name would find this method again
    // and recurse without end. DeleteResultsTabWindow needs it for the same reason.
    return ::CreateResultsTabWindow();
}

void TResultsDocumentServices::DeleteResultsTabWindow() {
    ::DeleteResultsTabWindow();
}

// Null has two meanings here: another view class, or the right class while the results window does
// not exist.
TPaneObject* TResultsDocumentServices::FindTabWindowForView(const std::string& viewClass) {
    return viewClass == kResultsViewClass ? ResultsTabWindow() : nullptr;
}

void TResultsDocumentServices::ShowResultsTabWindow() {
    TOndrelResultsTabWnd* window = ResultsTabWindow();
    // Covers two cases with one test: no window object, and an object that has no platform window
    // yet.
    platform::Window* own = window != nullptr ? window->GetSafeHwnd() : nullptr;
    if (own == nullptr) {
        return; // no frame shows it
    }
    window->ShowInFront();
    own->Invalidate(true);
}

void TResultsDocumentServices::SetResultSheetHeaders(int kind, int flag) {
    if (TOndrelResultsTabWnd* window = ResultsTabWindow()) {
        window->SetResultSheetHeaders(kind, flag);
    }
}
