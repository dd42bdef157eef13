// Pages of A4 portrait with half-inch margins, as the page set-up would leave them: the
// printer settings' stored page and margins (twips) and the page description.
#pragma once

#include "platform/printing.h"
#include "printing/printer_settings.h"

inline void UseA4HalfInchMargins() {
    TPrinterSettings& settings = PrinterSettings();
    settings.stored = 1;
    settings.pageRect = {0, 0, 11904, 16836};
    settings.margins = {720, 720, 720, 720};
    platform::PageDescription a4;
    a4.paper = 9;
    a4.orientation = 1;
    platform::SetPageDescription(a4);
}
