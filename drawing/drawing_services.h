// The calls the drawing layer makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/service_seam.h"

class TDrawingServices {
public:
    virtual ~TDrawingServices() = default;
};

TDrawingServices& DrawingServices();                 // the installed services, or the defaults
void SetDrawingServices(TDrawingServices* services); // not owned; nullptr: defaults
bool DrawingServicesInstalled();
