// Pages of A4, portrait or landscape, with half-inch margins, as the page set-up would leave
// them: the printer settings' stored page and margins (twips) and the page description.
#pragma once

#include "platform/printing.h"
#include "printing/printer_settings.h"

inline void UseA4HalfInchMargins(bool landscape = false) {
    TPrinterSettings& settings = PrinterSettings();
    settings.stored = 1;
    settings.pageRect =
        landscape ? platform::Rect{0, 0, 16836, 11904} : platform::Rect{0, 0, 11904, 16836};
    settings.margins = {720, 720, 720, 720};
    platform::PageDescription a4;
    a4.paper = 9;
    a4.orientation = landscape ? 2 : 1;
    platform::SetPageDescription(a4);
}
