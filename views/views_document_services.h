// TViewsDocumentServices: the analysis document's calls that the design views answer, over
// the views' dialogs; the calls not overridden here keep their fallbacks.
#pragma once

#include "document/document_services.h"

class TViewsDocumentServices : public TDocumentViewServices {
public:
    bool RunUnitsDialog(int unitSet) override;
    bool RunFrameOfReferenceDialog() override;
    bool RunZeroPointDialog() override;
    void SetSectionalAreaOutOfDate() override;
};
