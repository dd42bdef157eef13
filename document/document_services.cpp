// The installed document services.
#include "document/document_services.h"

namespace {

TServiceSeam<TDocumentServices>& Seam() {
    static TServiceSeam<TDocumentServices> seam;
    return seam;
}

} // namespace

TDocumentServices& DocumentServices() {
    return Seam().Get();
}

void SetDocumentServices(TDocumentServices* services) {
    Seam().Install(services);
}

bool DocumentServicesInstalled() {
    return Seam().IsInstalled();
}
