// The drawing layer's seam to the layers above.
#include "drawing/drawing_services.h"

namespace {
TServiceSeam<TDrawingServices>& Seam() {
    static TServiceSeam<TDrawingServices> seam;
    return seam;
}
} // namespace

TDrawingServices& DrawingServices() {
    return Seam().Get();
}
void SetDrawingServices(TDrawingServices* services) {
    Seam().Install(services);
}
bool DrawingServicesInstalled() {
    return Seam().IsInstalled();
}
