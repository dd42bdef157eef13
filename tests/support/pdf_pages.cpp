// Page counts of PDF files.
#include "tests/support/pdf_pages.h"

#include <fstream>
#include <sstream>

namespace testsupport {

int PdfPageCount(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string pdf = text.str();
    int count = 0;
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos;
         at = pdf.find("/Type /Page", at + 1)) {
        count += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return count;
}

} // namespace testsupport
