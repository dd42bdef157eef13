// The design library's installed services.
#include "design/design_services.h"

#include "platform/answers.h"

TDesignSeams& DesignServices() {
    static TDesignSeams seams;
    return seams;
}

void SetDesignServices(TDesignServices* services) {
    TDesignSeams& seams = DesignServices();
    // One object serves all eight seams because TDesignServices derives from every group. It is
    // not owned, so it must outlive its installation.
    InstallInEvery(services, seams.framework, seams.drawing, seams.views, seams.results,
                   seams.document, seams.trimming, seams.sections, seams.tanks);
}

bool DesignServicesInstalled() {
    TDesignSeams& seams = DesignServices();
    return AnyInstalled(seams.framework, seams.drawing, seams.views, seams.results, seams.document,
                        seams.trimming, seams.sections, seams.tanks);
}

int TDesignDocumentServices::RunChooseSurfacesWindow(ChooseSurfacesDialog& dialog) {
    platform::ModalAnswer answer;
    if (!platform::TakeAnswer("dialog", "Choose Surfaces", &answer)) {
        platform::ReportUnexpectedModal("dialog", "Choose Surfaces");
        return 2;
    }
    // The fill is optional. It acts before the button is returned, so its selection is in place
    // when RunChooseSurfaces calls Ok.
    if (answer.fill) {
        answer.fill(&dialog);
    }
    return answer.button;
}
