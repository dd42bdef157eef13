// The calls the tanks library makes upward, into the stability analyses. The program's
// start-up installs the real services; until then each call is the silent fallback written
// beside it.
#pragma once

#include <cstdint>

class TTankServices {
public:
    virtual ~TTankServices() = default;
    // The stability criteria marked for evaluation. Fallback: nothing.
    virtual void MarkCriteriaDirty() {}
    // The stability criteria results cleared after a loading edit. Fallback: nothing.
    virtual void ResetCriteriaResults() {}
    // The switch of stability criterion `record` (0..40): non-zero when it is on. Fallback: 0.
    virtual std::int32_t CriterionSwitch(int /*record*/) { return 0; }
};

TTankServices& TankServices();                 // the installed services, or the defaults
void SetTankServices(TTankServices* services); // not owned; nullptr: defaults
bool TankServicesInstalled();
