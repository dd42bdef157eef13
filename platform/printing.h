// Printing: the page description (paper, orientation, copies, colour, resolution) that print
// jobs and the preview use, the page-setup dialog over it (answered in tests by a queued
// answer of kind "pagesetup"), the print dialog (kind "print") and print jobs whose pages a
// callback draws on page devices: each page is recorded as a picture and played onto the
// printer or a PDF file as vector output. Only standard types cross this header.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/dc.h"

namespace platform {

// The resolution of page images (the preview's pages).
inline constexpr int kPageImageDpi = 150;

// Whether the system has a default printer.
bool HasDefaultPrinter();

// The page of print jobs: paper code 1..68 of the classic device mode (1 Letter, 9 A4,
// 11 A5, ...), orientation 1 portrait or 2 landscape, copies, colour 1 monochrome or
// 2 colour, quality -4 (600 dots per inch), -3 (300), -2 (150) or -1 (75).
struct PageDescription {
    int paper = 9;
    int orientation = 1;
    int copies = 1;
    int colour = 2;
    int quality = -4;
};
// Until set: the default printer's paper, or without a printer the locale's (Letter where
// the locale measures in inches, else A4), portrait, one copy, colour, 600 dots per inch.
PageDescription CurrentPageDescription();
// Values out of range (a paper code the toolkit does not know, an orientation other than
// 1 or 2, copies below 1, a colour other than 1 or 2, a quality outside -4..-1) keep the
// current ones.
void SetPageDescription(const PageDescription& page);
// Dots per inch of a quality code; 600 for a code outside -4..-1.
int QualityResolution(int quality);
// The paper of a code in the orientation, in hundredths of a millimetre (metric) or
// thousandths of an inch; false for an unknown code.
bool PaperSizeInUnits(int paper, int orientation, bool metric, int* width, int* height);

// The page of the current description in pixels at kPageImageDpi.
void DefaultPageSize(int* width, int* height);

// The page-setup dialog's record: flags (2 margins given, 4 thousandths of an inch,
// 8 hundredths of a millimetre), the margins from the left, top, right and bottom paper
// edges and the paper's width and height in those units, and the printer's values where
// hasDevice holds (the fields it takes in deviceFields).
enum PageSetupFlag : unsigned {
    kPageSetupMargins = 0x2,
    kPageSetupThousandthsOfInch = 0x4,
    kPageSetupHundredthsOfMm = 0x8,
};
enum PageDeviceField : unsigned {
    kDeviceOrientation = 0x1,
    kDevicePaper = 0x2,
    kDeviceCopies = 0x100,
    kDeviceQuality = 0x400,
    kDeviceColour = 0x800,
};
struct PageSetupRecord {
    unsigned flags = kPageSetupMargins;
    Rect margins;
    Point paperSize;
    bool hasDevice = false;
    unsigned deviceFields = 0;
    int paper = 0;
    int orientation = 0;
    int copies = 0;
    int quality = 0;
    int colour = 0;
};
// The printer's values: the current page description, every field taken.
void GetPrinterDevice(PageSetupRecord* record);
// Runs the page-setup dialog on the record; true on OK with the record as the user left it.
// A queued "pagesetup" answer (button 1 OK, 2 Cancel) gives the choice: its fill receives
// the PageSetupRecord*; then, as the dialog does, the paper size follows the paper code and
// orientation chosen (unchanged for an unknown code).
bool RunPageSetupDialog(PageSetupRecord* record);

// What the print dialog offers and what the user chose: the pages minPage..maxPage, the
// range fromPage..toPage chosen (the whole document unless a range is chosen) and, when the
// user prints to a file, its PDF path ("" for the printer).
struct PrintRequest {
    int minPage = 1;
    int maxPage = 1;
    int fromPage = 1;
    int toPage = 1;
    std::string pdfPath;
};

// Runs the print dialog; true when the user chose Print, with the range cut to
// minPage..maxPage. A queued "print" answer (button 1 Print, 2 Cancel) gives the choice: its
// fill receives the PrintRequest*, its text is the PDF path.
bool RunPrintDialog(PrintRequest* request);
// Tests: the next print dialog prints fromPage..toPage to the PDF file.
void QueuePrintAnswer(int fromPage, int toPage, const std::string& pdfPath);

// Draws one page (1-based) on a page device of printer technology; false stops the job
// after that page. Printing, the device is a page of the job (Dc::IsPrinting): the printable
// area at the description's resolution, recorded and played onto the paper through the
// page's mapping. In the preview it is a page image of the paper at kPageImageDpi.
using PagePainter = std::function<bool(int page, Dc& image)>;

// A page to lay out on before a job: for the preview a page image of the paper at
// kPageImageDpi, else a page of a print job to the current printer (its printable area at
// the description's resolution, drawing nowhere).
std::unique_ptr<Dc> NewPageDevice(bool preview);

// A page of the preview: the painter draws it on a page of the paper at kPageImageDpi (printer
// technology, not printing, as NewPageDevice(true) gives), recorded as the pages of a print
// job are, and it is shown as they are printed: the recording played at the size shown, each
// line and text drawn at that resolution.
class PreviewPage {
public:
    PreviewPage(int page, const PagePainter& painter);
    ~PreviewPage();
    PreviewPage(const PreviewPage&) = delete;
    PreviewPage& operator=(const PreviewPage&) = delete;
    // The page on white paper in width x height pixels.
    PixelImage Shown(int width, int height) const;

private:
    struct Recording;
    std::unique_ptr<Recording> recording;
};

// Prints request.fromPage..toPage of the current page description through the painter to
// request.pdfPath (no physical offsets, the paper as the page), or to the default printer
// when it is empty; the number of pages printed, 0 when no page was (the output could not
// be opened, or there is no printer).
int PrintPages(const PrintRequest& request, const PagePainter& painter);

} // namespace platform
