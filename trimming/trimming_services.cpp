// The trimming library's service seam.
#include "trimming/trimming_services.h"

#include "foundation/service_seam.h"

namespace {

// The function-local static is built on the first call, so the seam is ready even for callers that
// run during static initialisation.
TServiceSeam<TTrimmingServices>& Seam() {
    static TServiceSeam<TTrimmingServices> seam;
    return seam;
}

} // namespace

TTrimmingServices& TrimmingServices() {
    return Seam().Get();
}

void SetTrimmingServices(TTrimmingServices* services) {
    Seam().Install(services);
}

bool TrimmingServicesInstalled() {
    return Seam().IsInstalled();
}
