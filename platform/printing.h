// Printing: the default page, the print dialog (answered in tests by a queued answer of kind
// "print") and print jobs whose pages a callback draws into page images that go to the
// default printer or to a PDF file, one page each. Only standard types cross this header.
#pragma once

#include <functional>
#include <string>

#include "platform/dc.h"

namespace platform {

// The resolution of page images.
inline constexpr int kPageImageDpi = 150;

// Whether the system has a default printer.
bool HasDefaultPrinter();

// The default page in pixels at kPageImageDpi: the default printer's paper, or without a
// printer the locale's (Letter where the locale measures in inches, else A4).
void DefaultPageSize(int* width, int* height);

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

// Draws one page (1-based) on a page image of the default page size at kPageImageDpi, which
// has printer technology; false stops the job after that page.
using PagePainter = std::function<bool(int page, Dc& image)>;

// Prints request.fromPage..toPage through the painter to request.pdfPath, or to the default
// printer when it is empty; the number of pages printed, 0 when no page was (the output
// could not be opened, or there is no printer).
int PrintPages(const PrintRequest& request, const PagePainter& painter);

} // namespace platform
