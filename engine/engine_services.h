// The calls the engine makes into the layers above it: the progress of its long commands. The
// program's start-up installs the real services; until then the progress shows nothing.
#pragma once

#include "engine/engine_progress.h"
#include "foundation/service_seam.h"

class TEngineServices {
public:
    virtual ~TEngineServices() = default;
    // The progress display of the long commands. Fallback: one that shows nothing.
    virtual TEngineProgress& EngineProgress() { return silent; }

private:
    TEngineProgress silent;
};

TEngineServices& EngineServices();                 // the installed services, or the defaults
void SetEngineServices(TEngineServices* services); // not owned; nullptr: defaults
bool EngineServicesInstalled();
