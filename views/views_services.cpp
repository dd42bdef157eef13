// The installed design-view services.
#include "views/views_services.h"

namespace {

TServiceSeam<TViewsServices>& Seam() {
    static TServiceSeam<TViewsServices> seam;
    return seam;
}

} // namespace

TViewsServices& ViewsServices() {
    return Seam().Get();
}

void SetViewsServices(TViewsServices* services) {
    Seam().Install(services);
}

bool ViewsServicesInstalled() {
    return Seam().IsInstalled();
}
