// The calls the framework makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/service_seam.h"

class TFrameworkServices {
public:
    virtual ~TFrameworkServices() = default;

    // Whether a drop-down list of a results grid is open. Fallback: false.
    virtual bool GridDropDownOpen() { return false; }
};

TFrameworkServices& FrameworkServices();                 // the installed services, or defaults
void SetFrameworkServices(TFrameworkServices* services); // not owned; nullptr: defaults
bool FrameworkServicesInstalled();
