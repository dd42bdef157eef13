// The stability library's service seam.
#include "stability/stability_services.h"

#include "foundation/service_seam.h"

namespace {

// A function-local static is built on the first call, so services can be installed from another
// file's static initialisers without depending on initialisation order.
TServiceSeam<TStabilityServices>& Seam() {
    static TServiceSeam<TStabilityServices> seam;
    return seam;
}

} // namespace

TStabilityServices& StabilityServices() {
    return Seam().Get();
}

void SetStabilityServices(TStabilityServices* services) {
    Seam().Install(services);
}

bool StabilityServicesInstalled() {
    return Seam().IsInstalled();
}
