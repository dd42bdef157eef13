// The sections library's service seam.
#include "sections/section_services.h"

#include "foundation/service_seam.h"

namespace {

TServiceSeam<TSectionServices>& Seam() {
    static TServiceSeam<TSectionServices> seam;
    return seam;
}

} // namespace

TSectionServices& SectionServices() {
    return Seam().Get();
}

void SetSectionServices(TSectionServices* services) {
    Seam().Install(services);
}

bool SectionServicesInstalled() {
    return Seam().IsInstalled();
}
