// TBrowserWnd's printing: the grid's pages in the area left between the page titles.
#include "framework/framework_services.h"
#include "framework/print_context.h"
#include "results/browser_wnd.h"

namespace {

// The grid's area under the titles, laid out from the page rectangle and stored as the
// drawing rectangle; false without a device.
bool PrintArea(TPrintLayout* titles, platform::GridWindow* grid, TPrintContext* context,
               platform::Rect* area) {
    if (context == nullptr || context->info == nullptr || context->dc == nullptr) {
        return false;
    }
    *area = FrameworkServices().LayoutGridPrintArea(titles, grid, context);
    context->info->drawRect = *area;
    return true;
}

} // namespace

int TBrowserWnd::PrintPageCount(TPrintLayout* titles, TPrintContext* context) {
    platform::Rect area;
    if (!PrintArea(titles, grid.get(), context, &area)) {
        return 0;
    }
    return grid->PageCount(*context->dc, area);
}

bool TBrowserWnd::PrintPage(TPrintLayout* titles, TPrintContext* context) {
    platform::Rect area;
    if (!PrintArea(titles, grid.get(), context, &area)) {
        return false;
    }
    return grid->PrintPage(context->info->currentPage, *context->dc, area);
}
