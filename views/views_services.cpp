// The installed design-view services.
#include "views/views_services.h"

#include "drawing/graphics_port.h" // GetPenPosition

namespace {

TServiceSeam<TViewsServices>& Seam() {
    static TServiceSeam<TViewsServices> seam;
    return seam;
}

} // namespace

IntPoint TViewsServices::DrawToViewPoint(const Point3D& /*point*/, const TViewScale& /*scale*/,
                                        int /*kind*/, bool /*line*/) {
    platform::Point pen;
    GetPenPosition(&pen);
    return {pen.x, pen.y};
}

TViewsServices& ViewsServices() {
    return Seam().Get();
}

void SetViewsServices(TViewsServices* services) {
    Seam().Install(services);
}

bool ViewsServicesInstalled() {
    return Seam().IsInstalled();
}
