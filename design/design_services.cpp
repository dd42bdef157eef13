#include "design/design_services.h"

#include "foundation/service_seam.h"
#include "platform/answers.h"

namespace {
TServiceSeam<TDesignServices>& Seam() {
    static TServiceSeam<TDesignServices> seam;
    return seam;
}
} // namespace

TDesignServices& DesignServices() {
    return Seam().Get();
}

void SetDesignServices(TDesignServices* services) {
    Seam().Install(services);
}

bool DesignServicesInstalled() {
    return Seam().IsInstalled();
}

int TDesignServices::RunChooseSurfacesDialog(ChooseSurfacesDialog& dialog) {
    platform::ModalAnswer answer;
    if (!platform::TakeAnswer("dialog", "Choose Surfaces", &answer)) {
        platform::ReportUnexpectedModal("dialog", "Choose Surfaces");
        return 2;
    }
    if (answer.fill) {
        answer.fill(&dialog);
    }
    return answer.button;
}
