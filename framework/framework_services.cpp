// The framework's upward services.
#include "framework/framework_services.h"

namespace {

TServiceSeam<TFrameworkServices>& Seam() {
    static TServiceSeam<TFrameworkServices> seam;
    return seam;
}

} // namespace

TFrameworkServices& FrameworkServices() {
    return Seam().Get();
}

void SetFrameworkServices(TFrameworkServices* services) {
    Seam().Install(services);
}

bool FrameworkServicesInstalled() {
    return Seam().IsInstalled();
}
