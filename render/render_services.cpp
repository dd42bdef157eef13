// The installed design-drawing services.
#include "render/render_services.h"

TRenderSeams& RenderServices() {
    // Built on the first call and shared by the whole program, so the seams exist whenever a
    // caller first asks for them.
    static TRenderSeams seams;
    return seams;
}

void SetRenderServices(TRenderServices* services) {
    TRenderSeams& seams = RenderServices();
    InstallInEvery(services, seams.printing, seams.exchange);
}

bool RenderServicesInstalled() {
    TRenderSeams& seams = RenderServices();
    return AnyInstalled(seams.printing, seams.exchange);
}
