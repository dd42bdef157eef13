/*
 * Reads and changes the print info, device and layout that a print routine is handed, and converts
 * its rectangles. The context carries bare pointers to the info and the device, and the functions
 * that follow those pointers test them first, so either may be null. Margins start as twips in the
 * printer settings, become device pixels through the device's resolution, then logical units
 * through its mapping extents. A mapping must therefore be set before the margins are computed, or
 * the rectangle belongs to the old mapping.
 */
#include "printing/print_context.h"

#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/draw_objects.h"
#include "printing/page_units.h"
#include "printing/printer_settings.h"

// The pointers are stored as they come and nothing is copied, so info and dc must stay alive as
// long as the context is used.
void InitPrintContext(TPrintContext* context, TPrintInfo* info, platform::Dc* dc,
                      std::int32_t mode) {
    context->info = info;
    context->dc = dc;
    context->mode = mode;
}

TPrintInfo* GetPrintInfo(const TPrintContext& context) {
    return context.info;
}

platform::Dc* GetPrintDC(const TPrintContext& context) {
    return context.dc;
}

std::int32_t GetPrintMode(const TPrintContext& context) {
    return context.mode;
}

void StopPrinting(TPrintContext* context) {
    if (context->info != nullptr) {
        context->info->continuePrinting = false;
    }
}

void SetPrintDrawRect(TPrintContext* context, const platform::Rect& rect) {
    if (context->info != nullptr) {
        context->info->drawRect = rect;
    }
}

bool IsPrintPreview(const TPrintContext& context) {
    return context.info != nullptr && context.info->preview;
}

int GetPrintCurrentPage(const TPrintContext& context) {
    return context.info != nullptr ? context.info->currentPage : 0;
}

void SetPrintPageText(TPrintContext* context, const std::string& text) {
    if (context->info != nullptr) {
        context->info->pageText = text;
    }
}

std::string GetPrintPageText(const TPrintContext& context) {
    return context.info != nullptr ? context.info->pageText : std::string();
}

platform::Rect GetPhysicalPageRect(const TPrintContext& context) {
    return context.dc != nullptr ? context.dc->PhysicalPage() : platform::Rect{};
}

platform::Rect GetPrintableAreaRect(const TPrintContext& context) {
    if (context.dc == nullptr) {
        return {};
    }
    const platform::Rect area = context.dc->PrintableArea();
    // The size is kept and the position dropped: an area from 100, 50 to 4900, 6550 gives 0, 0,
    // 4800, 6500.
    return {0, 0, area.right - area.left, area.bottom - area.top};
}

platform::Rect GetMarginRect(const TPrintContext& context) {
    if (context.dc == nullptr) {
        return {};
    }
    const TPrinterSettings& settings = PrinterSettings();
    const platform::Rect page = settings.Page();
    platform::Rect rect{settings.margins.left, settings.margins.top,
                        page.right - settings.margins.right, page.bottom - settings.margins.bottom};
    // The two steps must run in this order, since the second expects device pixels. A 12240-twip
    // page with a 1440-twip right margin has its right side at 10800 twips, which is 4500 pixels
    // at 600 per inch, and 4500 logical units when the extents are equal.
    TwipsToPixels(context.dc, &rect);
    DeviceToLogicalByExtents(context.dc, &rect);
    return rect;
}

platform::Rect ApplyPageMargins(TPrintContext* context) {
    const platform::Rect rect = GetMarginRect(*context);
    SetPrintPageRect(context, rect);
    return rect;
}

void SetPrintMapping(TPrintContext* context) {
    if (context->dc == nullptr || !context->dc->IsPrinting()) {
        return;
    }
    const platform::Rect area = GetPrintableAreaRect(*context);
    // Window and viewport get the same extents, so the scale is one to one whatever the size of
    // the area.
    context->dc->SetMapExtents({area.right, area.bottom}, {area.right, area.bottom});
    OffsetToPaperOrigin(context);
}

void OffsetToPaperOrigin(TPrintContext* context) {
    if (context->dc == nullptr || !context->dc->IsPrinting()) {
        return;
    }
    const platform::Point offset = context->dc->PhysicalOffset();
    // Device 0, 0 is the corner of the printable area, not of the paper. With a physical offset of
    // 100, 50 the origin goes to -100, -50, so logical 100, 50 falls on device 0, 0.
    context->dc->SetViewportOrigin({-offset.x, -offset.y});
}

// The shift is added to the stored rectangle and written back, so a second call moves it again.
// Without a device the rectangle is stored back unchanged.
platform::Rect ShiftDrawRectToPaper(TPrintContext* context) {
    platform::Rect rect = GetPrintDrawRect(*context);
    if (context->dc != nullptr) {
        const platform::Point offset = context->dc->PhysicalOffset();
        // The offset is put in both corners because the conversion works on a whole rectangle;
        // left and top alone are used afterwards.
        platform::Rect size{-offset.x, -offset.y, -offset.x, -offset.y};
        DeviceToLogicalByExtents(context->dc, &size);
        rect = {rect.left + size.left, rect.top + size.top, rect.right + size.left,
                rect.bottom + size.top};
    }
    SetPrintDrawRect(context, rect);
    return rect;
}

void DrawPreviewFrame(TPrintContext* context) {
    if (context->dc != nullptr && IsPrintPreview(*context)) {
        DrawDottedFrame(context->dc, GetPrintDrawRect(*context));
    }
}

void SetPrintDialogFlags(TPrintContext* context, bool singlePage) {
    TPrintInfo* info = context->info;
    if (info == nullptr) {
        return;
    }
    if (singlePage) {
        info->pageNumbers = false;
        info->previewOnePage = true;
    } else {
        info->pageNumbers = true;
    }
}

// Accepted limits also overwrite the from and to pages, so an earlier selection is lost. Refused
// limits leave all four values as they were.
void SetPrintPageLimits(TPrintContext* context, int minimum, int maximum) {
    TPrintInfo* info = context->info;
    if (info == nullptr || minimum <= 0 || minimum > maximum) {
        return;
    }
    info->minPage = minimum;
    info->maxPage = maximum;
    info->fromPage = minimum;
    info->toPage = maximum;
}

// The result is 1 on every path, so it tells the caller nothing about whether a range was set.
int SetPrintPageRange(TPrintContext* context, TPrintLayout* layout) {
    if (context->info == nullptr || layout == nullptr) {
        return 1;
    }
    if (context->info->preview) {
        // The preview overwrites the layout's own count, so a later GetPrintPageCount gives 1
        // until a new count is set.
        layout->pageCount = 1;
        SetPrintPageLimits(context, 1, 1);
        SetPrintDialogFlags(context, layout->previewMultiPage == 0);
    } else {
        // This count is at least 1, so the limits below are not refused, even for a layout whose
        // count was never set.
        const int pages = GetPrintPageCount(*layout);
        SetPrintDialogFlags(context, pages == 1);
        SetPrintPageLimits(context, 1, pages);
    }
    return 1;
}

// The count is stored unchecked; zero and negative values are turned into one page when
// GetPrintPageCount reads them.
void SetPrintPageCount(TPrintLayout* layout, int count) {
    if (layout != nullptr) {
        layout->pageCount = count;
    }
}

int GetPrintPageCount(const TPrintLayout& layout) {
    return layout.pageCount > 0 ? layout.pageCount : 1;
}

TWindowObject* GetLayoutView(const TPrintLayout& layout) {
    return layout.record != nullptr ? layout.record->GetView() : nullptr;
}

// With previewMultiPage at 0, SetPrintPageRange asks for a one-page preview.
void ClearPrintLayoutCounts(TPrintLayout* layout) {
    layout->previewMultiPage = 0;
    layout->pageCount = 0;
}

void DrawDottedFrame(platform::Dc* dc, const platform::Rect& rect) {
    if (dc == nullptr) {
        return;
    }
    platform::OwnedObject pen(platform::CreatePen(platform::kPenDot, 0, dc->TextColour()));
    const platform::ObjectHandle previous = dc->SelectObject(pen.Get());
    // MoveTo hands back the position it replaces, which is kept so the caller's pen position can
    // be put back at the end.
    const platform::Point position = dc->MoveTo({rect.left, rect.top});
    dc->LineTo({rect.right, rect.top});
    dc->LineTo({rect.right, rect.bottom});
    dc->LineTo({rect.left, rect.bottom});
    dc->LineTo({rect.left, rect.top});
    dc->MoveTo(position);
    // The old pen must be selected again before the function returns, because the owned dotted pen
    // is released there and must not still be in use by the device.
    dc->SelectObject(previous);
}

// Logical size is device size times window extent over viewport extent: with a window of 1000 and
// a viewport of 500, device 200 becomes logical 400.
void DeviceToLogicalByExtents(const platform::Dc* dc, platform::Rect* rect) {
    if (dc == nullptr) {
        return;
    }
    const platform::Point window = dc->WindowExtent();
    const platform::Point viewport = dc->ViewportExtent();
    ScaleRectXY(rect, window.x, viewport.x, window.y, viewport.y);
}

void DeviceRectToLogical(const platform::Dc* dc, platform::Rect* rect) {
    if (dc == nullptr) {
        return;
    }
    // The viewport origin is in device units, so it is taken off before scaling: with origin 50
    // and the extents 1000 over 500, device 250 becomes 200, then logical 400.
    const platform::Point origin = dc->ViewportOrigin();
    *rect = {rect->left - origin.x, rect->top - origin.y, rect->right - origin.x,
             rect->bottom - origin.y};
    DeviceToLogicalByExtents(dc, rect);
}

// An id is kept rather than a record pointer, so a window closed in the meantime is simply not
// found in Restore instead of leaving a stale pointer.
TActiveWindowKeeper::TActiveWindowKeeper() : windowId(WindowList().CurrentId()) {}

void TActiveWindowKeeper::Restore() const {
    if (windowId <= 0) {
        return;
    }
    TWindowRecord* record = WindowList().FindById(windowId);
    if (record != nullptr && record->GetFrame() != nullptr) {
        record->BringToFront();
    }
}
