// The installed results services.
#include "results/results_services.h"

namespace {

// Keeps one seam object, built on first use, through which the results services are read, replaced
// and tested for presence.
TServiceSeam<TResultsServices>& Seam() {
    static TServiceSeam<TResultsServices> seam;
    return seam;
}

} // namespace

TResultsServices& ResultsServices() {
    return Seam().Get();
}

void SetResultsServices(TResultsServices* services) {
    Seam().Install(services);
}

bool ResultsServicesInstalled() {
    return Seam().IsInstalled();
}
