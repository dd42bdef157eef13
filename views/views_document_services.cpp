/*
 * Passes the document's requests on to the views' dialogs, display switches and hull view. The
 * hull view is looked up for each call that needs it and may be absent, so no pointer to it is
 * kept.
 */
#include "views/views_document_services.h"

#include "design/design_state.h"
#include "views/frame_of_reference_dialog.h"
#include "views/hull_view.h"
#include "views/sectional_area.h"
#include "views/units_dialog.h"
#include "views/zero_point_dialog.h"

bool TViewsDocumentServices::RunUnitsDialog(int unitSet) {
    return DoUnitsDialog(unitSet) != 0;
}

bool TViewsDocumentServices::RunFrameOfReferenceDialog() {
    return DoFrameOfReferenceDialog() != 0;
}

bool TViewsDocumentServices::RunZeroPointDialog() {
    return DoZeroPointDialog() != 0;
}

// The leading :: reaches the free function of the same name; without it the method would call
// itself without end.
void TViewsDocumentServices::SetSACOutOfDate() {
    ::SetSACOutOfDate();
}

int TViewsDocumentServices::HullViewId() {
    return ::HullViewId();
}

void TViewsDocumentServices::SetHullViewKind(int kind) {
    if (OndrelView* view = FindHullView()) {
        view->ChangeViewKind(kind);
    }
}

TContourSwitches TViewsDocumentServices::ContourSwitches() {
    const OndrelView* view = FindHullView();
    return TContourSwitches{ShowHullSections(), DisplaySwitches().ShowDatumWaterline,
                            view != nullptr ? view->MappedSectionsShown() : 0};
}

// Sections and datum waterline are stored even without a hull view, but the mapped sections value
// is then dropped and reads back as 0.
void TViewsDocumentServices::SetContourSwitches(const TContourSwitches& switches) {
    SetShowHullSections(switches.sections);
    DisplaySwitches().ShowDatumWaterline = switches.datumWaterline != 0 ? 1 : 0;
    if (OndrelView* view = FindHullView()) {
        view->SetMappedSectionsShown(switches.mappedSections != 0 ? 1 : 0);
    }
}
