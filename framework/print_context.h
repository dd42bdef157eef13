// What one print call of a view carries: TPrintInfo (preview flag, page range, current page,
// the drawing rectangle), TPrintContext (the info and the device of the call) and
// TPreviewSource, the object the printing module gives the print preview.
#pragma once

#include <cstdint>

#include "platform/dc.h"

class kvTView;
struct TPrintLayout;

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
    platform::Rect drawRect;      // device pixels; the page less margins and titles
};

struct TPrintContext {
    TPrintInfo* info = nullptr;
    platform::Dc* dc = nullptr; // none while the job is prepared
};

// The rectangle pages draw in; empty without print info.
platform::Rect GetPrintDrawRect(const TPrintContext& context);

struct TPreviewSource {
    kvTView* view = nullptr;          // previewed and printed
    TPrintLayout* titles = nullptr;   // the page-title record
    std::int32_t twoPagesAllowed = 1; // 32-bit flags
    std::int32_t colourChoiceAllowed = 0;
};
