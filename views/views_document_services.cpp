#include "views/views_document_services.h"

#include "views/frame_of_reference_dialog.h"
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

void TViewsDocumentServices::SetSectionalAreaOutOfDate() {
    SetSACOutOfDate();
}
