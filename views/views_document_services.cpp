#include "views/views_document_services.h"

#include "design/design_state.h"
#include "views/hull_view.h"

int TViewsDocumentServices::HullViewWindowId() {
    return HullViewId();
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

void TViewsDocumentServices::SetContourSwitches(const TContourSwitches& switches) {
    SetShowHullSections(switches.sections);
    DisplaySwitches().ShowDatumWaterline = switches.datumWaterline != 0 ? 1 : 0;
    if (OndrelView* view = FindHullView()) {
        view->SetMappedSectionsShown(switches.mappedSections != 0 ? 1 : 0);
    }
}

TViewsDocumentServices& ViewsDocumentServices() {
    static TViewsDocumentServices services;
    return services;
}
