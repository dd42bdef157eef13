// The calls the analysis document makes into the layers above it (design views and
// interaction). The program's start-up installs the real services; until then each call is
// the silent fallback written beside it.
#pragma once

#include "foundation/service_seam.h"

class TDocumentServices {
public:
    virtual ~TDocumentServices() = default;
    // The sectional-area curve is to be recomputed before it is next drawn. Fallback: nothing.
    virtual void SetSectionalAreaOutOfDate() {}
};

TDocumentServices& DocumentServices();                 // the installed services, or the defaults
void SetDocumentServices(TDocumentServices* services); // not owned; nullptr: defaults
bool DocumentServicesInstalled();
