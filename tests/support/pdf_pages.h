// Reading printed PDF files back in tests: page objects counted in the file, and what
// poppler's tools (pdfinfo, pdftotext, pdfimages) and ghostscript read in it.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_types.h"

namespace testsupport {

// The page objects of a PDF file ("/Type /Page", not "/Pages"); 0 for a missing file.
int PdfPageCount(const std::string& path);

// What pdfinfo reads: the page count and the first page's size in points; false when it
// cannot read the file.
struct PdfInfo {
    int pages = 0;
    double width = 0.0;
    double height = 0.0;
};
bool ReadPdfInfo(const std::string& path, PdfInfo* info);

// The text pdftotext finds, all pages.
std::string PdfText(const std::string& path);

// The words pdftotext -bbox places, in points from the page's top left corner.
struct PdfWord {
    int page = 0; // 1-based
    double xMin = 0.0, yMin = 0.0, xMax = 0.0, yMax = 0.0;
    std::string text;
};
std::vector<PdfWord> PdfWords(const std::string& path);

// The images pdfimages -list lists; -1 when it cannot read the file.
int PdfImageCount(const std::string& path);

// The page rendered by pdftoppm at the resolution; false when it cannot be.
bool RenderPdfPage(const std::string& path, int page, int dpi, platform::PixelImage* image);
// The page's texts alone (its lines and images left out), rendered by ghostscript.
bool RenderPdfPageText(const std::string& path, int page, int dpi, platform::PixelImage* image);

} // namespace testsupport
