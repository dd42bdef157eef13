// The installed design-view services.
#include "views/views_services.h"

#include "drawing/graphics_port.h" // GetPenPosition
#include "platform/message_box.h"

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

void TViewsServices::ShowSelectionMessage(int templateId) {
    const struct {
        int id;
        const char* caption;
        const char* text;
    } messages[] = {
        {5017, "No Bonded Edge Points",
         "No bonded edge points have been selected. Please select one point from a bonded edge."},
        {5018, "Vertex Count",
         "No Control Points have been selected.   Depress the Shift key and select two points."},
        {5019, "Vertex Count",
         "Only one Control Point has been selected.  Please select another point."},
        {5020, "Row Column Message", "The points selected do not lie on the same Row or Column."},
    };
    for (const auto& m : messages) {
        if (m.id == templateId) {
            platform::RunMessageBox(m.text, platform::kOk, m.caption);
        }
    }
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
