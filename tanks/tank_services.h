// The calls the tanks library makes upward, into the stability analyses. The program's
// start-up installs the real services; until then each call is the silent fallback written
// beside it.
#pragma once

class TTankServices {
public:
    virtual ~TTankServices() = default;
    // The stability criteria marked for evaluation. Fallback: nothing.
    virtual void MarkCriteriaDirty() {}
    // The stability criteria results cleared after a loading edit. Fallback: nothing.
    virtual void ResetCriteriaResults() {}
};

TTankServices& TankServices();                 // the installed services, or the defaults
void SetTankServices(TTankServices* services); // not owned; nullptr: defaults
bool TankServicesInstalled();
