// The calls the framework makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/rectangles.h"
#include "foundation/rgb_colour.h"
#include "foundation/service_seam.h"

class TFrameworkServices {
public:
    virtual ~TFrameworkServices() = default;

    // Whether a drop-down list of a results grid is open. Fallback: false.
    virtual bool GridDropDownOpen() { return false; }

    // The design drawing's colour of element kind 1..37, and setting it. Fallback: false (no
    // colour table), nothing set.
    virtual bool GetElementColour(int /*element*/, RGBColour16* /*colour*/) { return false; }
    virtual void SetElementColour(int /*element*/, const RGBColour16& /*colour*/) {}
    // The drawing rectangle the design views keep for the current view. Fallback: false.
    virtual bool CurrentViewDrawRect(IntRect* /*rect*/) { return false; }
};

TFrameworkServices& FrameworkServices();                 // the installed services, or defaults
void SetFrameworkServices(TFrameworkServices* services); // not owned; nullptr: defaults
bool FrameworkServicesInstalled();
