// The tanks library's service seam.
#include "tanks/tank_services.h"

#include "foundation/service_seam.h"

namespace {

TServiceSeam<TTankServices>& Seam() {
    // Made on first use, so services can be installed before or after other static objects are set
    // up.
    static TServiceSeam<TTankServices> seam;
    return seam;
}

} // namespace

TTankServices& TankServices() {
    return Seam().Get();
}

void SetTankServices(TTankServices* services) {
    Seam().Install(services);
}

bool TankServicesInstalled() {
    return Seam().IsInstalled();
}
