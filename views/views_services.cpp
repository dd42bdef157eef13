// The views' installed services.
#include "views/views_services.h"

#include "drawing/graphics_port.h" // GetPenPosition

// Point and scale are ignored: nothing moves the pen here, so the answer is where it already
// stood.
IntPoint TViewsRenderServices::DrawToViewPixel(const Point3D& /*point*/, int /*kind*/,
                                               const TViewScale& /*scale*/, bool /*line*/) {
    platform::Point pen;
    GetPenPosition(&pen);
    return {pen.x, pen.y};
}

TViewsSeams& ViewsServices() {
    static TViewsSeams seams;
    return seams;
}

void SetViewsServices(TViewsServices* services) {
    TViewsSeams& seams = ViewsServices();
    // The one pointer is offered to all five seams, each taking it as its own base class, so
    // groups installed singly before are replaced too.
    InstallInEvery(services, seams.render, seams.printing, seams.exchange, seams.designDialogs,
                   seams.stability);
}

bool ViewsServicesInstalled() {
    TViewsSeams& seams = ViewsServices();
    return AnyInstalled(seams.render, seams.printing, seams.exchange, seams.designDialogs,
                        seams.stability);
}
