/*
 * Overwrites the title settings, scale list and printer settings in place and resets the rest by
 * calls; PrinterSettings() demands an existing object, hence the test.
 */
#include "printing/printing_modules.h"

#include "printing/print_job.h"
#include "printing/print_titles.h"
#include "printing/printer_settings.h"
#include "printing/scale_list.h"
#include "printing/world_drawing.h"

void ResetPrintingModules() {
    PrintTitleSettings() = TPrintTitleSettings{};
    GetScaleList() = TScaleList{};
    ResetWorldDrawing();
    ResetPrintJobState();
    if (PrinterSettingsExist()) {
        PrinterSettings() = TPrinterSettings{};
    }
}
