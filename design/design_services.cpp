#include "design/design_services.h"

#include "foundation/service_seam.h"

namespace {
TServiceSeam<TDesignServices>& Seam() {
    static TServiceSeam<TDesignServices> seam;
    return seam;
}
} // namespace

TDesignServices& DesignServices() {
    return Seam().Get();
}

void SetDesignServices(TDesignServices* services) {
    Seam().Install(services);
}

bool DesignServicesInstalled() {
    return Seam().IsInstalled();
}
