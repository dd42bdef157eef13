// What one print call of a view carries: TPrintInfo (preview flag, page range, current page,
// the page and drawing rectangles), TPrintContext (the info and the device of the call), TPrintableView
// (what printing and the print preview ask of a view) and TPreviewSource, the object the
// printing module gives the print preview.
#pragma once

#include <cstdint>
#include <string>

#include "platform/dc.h"

class TControlBarList;
struct TPrintLayout;

namespace platform {
class Window;
}

struct TPrintInfo {
    bool preview = false;
    int minPage = 1; // the document's pages
    int maxPage = 1;
    int fromPage = 1; // the pages chosen
    int toPage = 1;
    int currentPage = 1;
    bool pageNumbers = false;     // the print dialog offers a page range
    bool previewOnePage = false;  // the preview never shows two pages
    bool continuePrinting = true; // cleared to end the job after the current page
    std::string pageText;         // the page description text
    // Device pixels. The page less the margins, set for each page (ApplyPageMargins): what
    // the page titles and a page's layout start from. The drawing rectangle, the page less
    // margins and titles, is what the page's layout answers: an output, never read back by
    // the next call.
    platform::Rect pageRect;
    platform::Rect drawRect;
};

struct TPrintContext {
    TPrintInfo* info = nullptr;
    platform::Dc* dc = nullptr; // none while the job is prepared
    // 1 from the framework's views, the results sheets and the print lists, 0 from the
    // design views: how the page composer measures text.
    std::int32_t mode = 1;
};

// The rectangle pages draw in; empty without print info.
platform::Rect GetPrintDrawRect(const TPrintContext& context);
// The page less the margins; empty without print info.
platform::Rect GetPrintPageRect(const TPrintContext& context);
// A new page: the page less the margins made both the page and the drawing rectangle.
void SetPrintPageRect(TPrintContext* context, const platform::Rect& page);

// A view that prints its pages and can be previewed.
class TPrintableView {
public:
    virtual ~TPrintableView() = default;
    // The child frame holding the view, its bars, and the frame's pane that holds the view
    // (the view's window or a window round it), which the preview takes the place of.
    virtual platform::Window* PreviewFrame() const = 0;
    virtual TControlBarList* PreviewFrameBars() const = 0;
    virtual platform::Window* PreviewPane() const = 0;
    // The page range and, printing, the print dialog (false: cancelled).
    virtual bool OnPreparePrinting(TPrintInfo* info) = 0;
    // One page of the job drawn on its image.
    virtual void PrintPageImage(TPrintInfo* info, int page, platform::Dc& image) = 0;
    virtual void OnEndPrinting(TPrintInfo* info) = 0;
    // After the preview: the view drawn again; the preview's Print command.
    virtual void RedrawAfterPreview() = 0;
    virtual void PrintFromPreview() = 0;
};

struct TPreviewSource {
    TPrintableView* view = nullptr;   // previewed and printed
    TPrintLayout* titles = nullptr;   // the page-title record
    std::int32_t twoPagesAllowed = 1; // 32-bit flags
    std::int32_t colourChoiceAllowed = 0;
};
