// The framework's upward services.
#include "framework/framework_services.h"

#include <algorithm>

#include "framework/print_context.h"
#include "framework/window_record.h"

namespace {

// Gives the framework one replaceable services object and the fallback printing behaviour used
// when nothing else is installed. The free functions below share a single seam object made on
// first use, so installing services changes what later calls of FrameworkServices reach. The
// fallbacks pass their results on through the print context and the layout rather than returning
// them, apart from the grid's rectangle.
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

void TFrameworkServices::SetPrintPageRange(TPrintContext* context, TPrintLayout* layout) {
    TPrintInfo* info = context->info;
    if (info == nullptr || layout == nullptr) {
        return;
    }
    // Preview gets one page whatever the layout holds. Otherwise a page count of 0 is raised to 1,
    // which leaves pageNumbers false, while 5 gives the range 1 to 5 and pageNumbers true.
    const int pages = info->preview ? 1 : std::max(1, static_cast<int>(layout->pageCount));
    info->minPage = 1;
    info->maxPage = pages;
    info->fromPage = 1;
    info->toPage = pages;
    info->pageNumbers = pages > 1;
}

void TFrameworkServices::ApplyPageMargins(TPrintContext* context) {
    if (context->dc != nullptr) {
        SetPrintPageRect(context, context->dc->PrintableArea());
    }
}

void TFrameworkServices::LayoutGridPrintTitles(TPrintLayout* titles, platform::GridWindow* /*grid*/,
                                               TPrintContext* context) {
    LayoutPrintTitles(titles, context);
}

void TFrameworkServices::SetPrintPageCount(TPrintLayout* titles, int count) {
    if (titles != nullptr) {
        titles->pageCount = count;
    }
}

platform::Rect TFrameworkServices::LayoutGridPrintArea(TPrintLayout* /*titles*/,
                                                       platform::GridWindow* /*grid*/,
                                                       TPrintContext* context) {
    return context != nullptr ? GetPrintPageRect(*context) : platform::Rect{};
}
