// The installed engine services.
#include "engine/engine_services.h"

namespace {

TServiceSeam<TEngineServices>& Seam() {
    static TServiceSeam<TEngineServices> seam;
    return seam;
}

} // namespace

TEngineServices& EngineServices() {
    return Seam().Get();
}

void SetEngineServices(TEngineServices* services) {
    Seam().Install(services);
}

bool EngineServicesInstalled() {
    return Seam().IsInstalled();
}

TEngineProgress& GetEngineProgress() {
    return EngineServices().EngineProgress();
}
