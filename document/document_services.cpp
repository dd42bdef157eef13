// The document library's service seams.
#include "document/document_services.h"

// The function-local static is built on the first call, so callers need no particular
// initialisation order.
TDocumentSeams& DocumentServices() {
    static TDocumentSeams seams;
    return seams;
}

void SetDocumentServices(TDocumentServices* services) {
    TDocumentSeams& seams = DocumentServices();
    // One object fills five seams, and nothing here keeps it alive.
    InstallInEvery(services, seams.views, seams.graphs, seams.results, seams.tanks,
                   seams.designDialogs);
}

bool DocumentServicesInstalled() {
    TDocumentSeams& seams = DocumentServices();
    return AnyInstalled(seams.views, seams.graphs, seams.results, seams.tanks, seams.designDialogs);
}
