// The page operations every print routine shares, on the print context of one call of the
// printing protocol (framework/print_context.h): the drawing rectangle, the page less the
// stored margins, the device mapping while printing, the print dialog's page range, the
// preview's dotted frame; the print layout's page count; TActiveWindowKeeper, which brings
// the printed window back to the front. Every operation returns at once with a neutral
// result when the context has no print info or no device.
#pragma once

#include <cstdint>
#include <string>

#include "framework/print_context.h"
#include "platform/dc.h"

class TWindowObject;

// Mode 1: the framework's views, the results sheets and the print lists; 0: the design views.
void InitPrintContext(TPrintContext* context, TPrintInfo* info, platform::Dc* dc,
                      std::int32_t mode);
TPrintInfo* GetPrintInfo(const TPrintContext& context);
platform::Dc* GetPrintDC(const TPrintContext& context);
std::int32_t GetPrintMode(const TPrintContext& context);

void StopPrinting(TPrintContext* context); // the job ends after the current page
void SetPrintDrawRect(TPrintContext* context, const platform::Rect& rect);
bool IsPrintPreview(const TPrintContext& context);
int GetPrintCurrentPage(const TPrintContext& context);
void SetPrintPageText(TPrintContext* context, const std::string& text);
std::string GetPrintPageText(const TPrintContext& context);

// 0, 0 and the paper's or the printable area's size in device pixels.
platform::Rect GetPhysicalPageRect(const TPrintContext& context);
platform::Rect GetPrintableAreaRect(const TPrintContext& context);
// The stored page less the stored margins (the application's printer settings, twips) in
// logical units, measured from the paper's corner.
platform::Rect GetMarginRect(const TPrintContext& context);
// GetMarginRect made the page and the drawing rectangle; returned.
platform::Rect ApplyPageMargins(TPrintContext* context);
// On a printing device: one logical unit per device pixel, logical 0, 0 at the paper's corner.
void SetPrintMapping(TPrintContext* context);
void OffsetToPaperOrigin(TPrintContext* context);
// The drawing rectangle moved by minus the physical offsets (in logical units), for
// drawing that is not mapped; stored and returned.
platform::Rect ShiftDrawRectToPaper(TPrintContext* context);
// In the preview only: the dotted frame round the drawing rectangle.
void DrawPreviewFrame(TPrintContext* context);

// The print dialog: a single page switches page numbers off and keeps the preview at one
// page; otherwise the dialog offers a page range.
void SetPrintDialogFlags(TPrintContext* context, bool singlePage);
// The page limits, only when 0 < minimum <= maximum.
void SetPrintPageLimits(TPrintContext* context, int minimum, int maximum);
// The page range from the layout: in the preview one page; otherwise 1..its page count.
int SetPrintPageRange(TPrintContext* context, TPrintLayout* layout);

void SetPrintPageCount(TPrintLayout* layout, int count);
int GetPrintPageCount(const TPrintLayout& layout); // at least 1
TWindowObject* GetLayoutView(const TPrintLayout& layout);
void ClearPrintLayoutCounts(TPrintLayout* layout);

// A cosmetic dotted pen in the text colour round the rectangle; the pen and the position
// are restored.
void DrawDottedFrame(platform::Dc* dc, const platform::Rect& rect);
// Device to logical units by the mapping's extents only, and with its origin as well.
void DeviceToLogicalByExtents(const platform::Dc* dc, platform::Rect* rect);
void DeviceRectToLogical(const platform::Dc* dc, platform::Rect* rect);

// Remembers the current window of the window list; Restore brings its frame to the front
// again when the window is still listed and its frame is flagged.
class TActiveWindowKeeper {
public:
    TActiveWindowKeeper();
    void Restore() const;
    void SetWindowId(std::int32_t id) { windowId = id; }
    std::int32_t WindowId() const { return windowId; }

private:
    std::int32_t windowId = 0;
};
