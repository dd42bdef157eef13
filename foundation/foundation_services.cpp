// The installed foundation services.
#include "foundation/foundation_services.h"

namespace {

TServiceSeam<TFoundationServices>& Seam() {
    static TServiceSeam<TFoundationServices> seam;
    return seam;
}

} // namespace

TFoundationServices& FoundationServices() {
    return Seam().Get();
}

void SetFoundationServices(TFoundationServices* services) {
    Seam().Install(services);
}

bool FoundationServicesInstalled() {
    return Seam().IsInstalled();
}

void TickProgress() {
    FoundationServices().ProgressTick();
}
