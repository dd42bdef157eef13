// Reading printed PDF files back in tests.
#pragma once

#include <string>

namespace testsupport {

// The page objects of a PDF file ("/Type /Page", not "/Pages"); 0 for a missing file.
int PdfPageCount(const std::string& path);

} // namespace testsupport
