// The sections library's service seams.
#include "sections/section_services.h"

// Callers share one set of seams, built on the first call and returned by reference, so services
// installed through it reach later callers too.
TSectionSeams& SectionServices() {
    static TSectionSeams seams;
    return seams;
}

void SetSectionServices(TSectionServices* services) {
    TSectionSeams& seams = SectionServices();
    InstallInEvery(services, seams.framework, seams.tanks, seams.views, seams.stability);
}

bool SectionServicesInstalled() {
    TSectionSeams& seams = SectionServices();
    return AnyInstalled(seams.framework, seams.tanks, seams.views, seams.stability);
}
