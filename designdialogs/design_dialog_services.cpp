// The design dialogs' service seam.
#include "designdialogs/design_dialog_services.h"

#include "foundation/service_seam.h"

namespace {

// Built on the first call, so the seam is ready even when the static initialiser of another source
// file installs or asks for services.
TServiceSeam<TDesignDialogServices>& Seam() {
    static TServiceSeam<TDesignDialogServices> seam;
    return seam;
}

} // namespace

TDesignDialogServices& DesignDialogServices() {
    return Seam().Get();
}

void SetDesignDialogServices(TDesignDialogServices* services) {
    Seam().Install(services);
}

bool DesignDialogServicesInstalled() {
    return Seam().IsInstalled();
}
