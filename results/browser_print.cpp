// TBrowserWnd's printing: the grid's pages in the area left between the page titles.
#include "framework/framework_services.h"
#include "framework/print_context.h"
#include "results/browser_wnd.h"

namespace {

// The columns that name a row, repeated at the left of every further band of columns.
constexpr int kItemColumns = 1;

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

platform::GridPrintPages TBrowserWnd::PrintPages(TPrintLayout* titles, TPrintContext* context) {
    platform::Rect area;
    if (!PrintArea(titles, grid.get(), context, &area)) {
        return {};
    }
    return grid->LayOutPages(*context->dc, area, kItemColumns);
}

int TBrowserWnd::PrintPageCount(TPrintLayout* titles, TPrintContext* context) {
    return PrintPages(titles, context).Count();
}

bool TBrowserWnd::PrintPage(TPrintLayout* titles, TPrintContext* context) {
    return PrintPage(PrintPages(titles, context), titles, context);
}

bool TBrowserWnd::PrintPage(const platform::GridPrintPages& pages, TPrintLayout* titles,
                            TPrintContext* context) {
    platform::Rect area;
    if (!PrintArea(titles, grid.get(), context, &area)) {
        return false;
    }
    return grid->PrintPage(pages, context->info->currentPage, *context->dc, area);
}
