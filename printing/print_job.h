// Print jobs laid out page by page when printing begins: TPrintJob owns a page composer,
// which keeps the page geometry and text metrics, moves the pen line by line, breaks pages
// and counts them; TPicturePageComposer records every page as a picture and plays the
// requested one into the printer or preview device.
//
// Calling order for one print: build the job; CountPages once (the view's begin-printing
// step) with the port that prints current; PrintPage once per page.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/dyn_array.h"
#include "platform/draw_types.h"
#include "views/design_print_job.h"

class TkvPicture;
class TPageComposer;
class TPrinterSettings;
class TTextStyle;
struct TPrintContext;

namespace platform {
class Dc;
}

class TPrintJob : public TPageJob {
public:
    TPrintJob() = default;
    ~TPrintJob() override;
    TPrintJob(const TPrintJob&) = delete;
    TPrintJob& operator=(const TPrintJob&) = delete;

    int CountPages(TPrintContext* context) override;
    void PrintPage(TPrintContext* context) override; // the composer plays the page
    // The job's whole drawing, with the pen at the top of the first page.
    virtual void Layout(TPrintContext* context) = 0;
    // At the start of every page, with the pen at its top.
    virtual void PageHeader(const platform::Rect& textArea, int page);

    void SetComposer(std::unique_ptr<TPageComposer> made);
    TPageComposer& Composer() const;

private:
    std::unique_ptr<TPageComposer> composer;
};

// Justification codes of PrintInColumn.
inline constexpr std::int16_t kColumnRight = -1;
inline constexpr std::int16_t kColumnLeft = 0;
inline constexpr std::int16_t kColumnCentre = 1;

class TPageComposer {
public:
    TPageComposer(TPrintJob* job, TPrinterSettings* settings);
    virtual ~TPageComposer();
    TPageComposer(const TPageComposer&) = delete;
    TPageComposer& operator=(const TPageComposer&) = delete;

    // The printing flag set and the context held while the layout runs; the pages started.
    int CountPages(TPrintContext* context);
    // The fonts and the page geometry of the context (mode 0: the port's font, 1: the printer
    // settings' font), then the job's layout from a new page. Needs a current port.
    virtual void Run(TPrintContext* context);
    virtual void Reset();
    virtual void PlayPage(TPrintContext* context);
    virtual std::int32_t LineGap() const;
    virtual void BeginPage();
    virtual void EndPage();

    // A page started and the pen at its top; ignored while a page is being started.
    void NewPage();
    // The pen to the next line, or to the top of a new page when that line would reach the
    // last line's room.
    void NewLine();
    void MoveToPageTop();
    void MoveRight(std::int32_t n);
    void MoveDown(std::int32_t n);
    platform::Point GetPenPosition() const;
    std::int32_t GetPenX() const;
    std::int32_t GetPenY() const;
    void PrintText(const std::string& text);
    void PrintRule();
    // The column table (1..30) across the text area; a count outside 1..30 is clamped to it.
    void SetEqualColumns(int count);
    // Weights summing to 0 or less, or not finite, lay equal columns.
    void SetWeightedColumns(int count, const double* weights);
    void PrintInColumn(const std::string& text, const platform::Rect& column,
                       std::int16_t justification);
    platform::Dc* GetContextDC() const;

    // The geometry as the last run set it up.
    void SetPageGeometry(const platform::Rect& physical, const platform::Rect& textArea,
                         std::int32_t lineHeight);
    int PageCount() const { return pageCount; }
    std::int32_t LineHeight() const { return lineHeight; }
    std::int32_t AverageCharWidth() const { return averageWidth; }
    const platform::Rect& PhysicalPage() const { return physicalPage; }
    const platform::Rect& TextArea() const { return textArea; }
    TPrintContext* Context() const { return context; }
    TPrintJob* Job() const { return job; }

private:
    TPrintContext* context = nullptr;
    TPrinterSettings* settings;
    TPrintJob* job;
    int pageCount = 0;
    std::int32_t lineHeight = 0;
    std::int32_t averageWidth = 0;
    platform::Rect physicalPage;
    platform::Rect textArea;
};

class TPicturePageComposer;

// The pages' pictures, 1-based; each is framed on the owner's physical page.
class TPicturePageList {
public:
    explicit TPicturePageList(TPicturePageComposer* owner);
    ~TPicturePageList();
    TPicturePageList(const TPicturePageList&) = delete;
    TPicturePageList& operator=(const TPicturePageList&) = delete;

    // Fewer: the pictures above n deleted; more: an empty picture for each new slot. False,
    // the new slots removed again and error code 8, when a picture cannot be made.
    bool Resize(int n);
    void Clear() { Resize(0); }
    TkvPicture* Last() const;
    TkvPicture* At(int i) const; // none outside 1..Count()
    int Count() const { return pictures.Count(); }
    // A new last picture recording on the device; false when it could not be made.
    bool AddPage(platform::Dc* dc);
    void CloseLast();
    // The context's current page played into the owner's physical page, when it is closed.
    void PlayPage(TPrintContext* context);
    // Nothing for a range that is empty, starts below 1 or ends beyond the list.
    void RemoveRange(int start, int count);
    std::int32_t ErrorCode() const { return errorCode; }

private:
    std::int32_t errorCode = 0;
    TDynArray<TkvPicture*> pictures;
    TPicturePageComposer* owner;
};

class TPicturePageComposer : public TPageComposer {
public:
    TPicturePageComposer(TPrintJob* job, TPrinterSettings* settings);
    ~TPicturePageComposer() override;

    void Reset() override;
    void PlayPage(TPrintContext* context) override;
    void BeginPage() override;
    void EndPage() override;

    TPicturePageList& Pages() { return pages; }
    const TPicturePageList& Pages() const { return pages; }

private:
    TPicturePageList pages;
};

// Column i (1..30) of the process-wide column table.
platform::Rect& ColumnRect(int i);
inline constexpr int kColumnCount = 30;
// Every column rectangle empty and no page break under way.
void ResetPrintJobState();

TTextStyle GetPrinterTextStyle(const TPrinterSettings& settings);
void GetPortFont(TTextStyle* out); // the current port's; needs one
