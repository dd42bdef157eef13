// The calls the framework makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include <string>

#include "foundation/rectangles.h"
#include "foundation/rgb_colour.h"
#include "foundation/service_seam.h"
#include "platform/draw_types.h"

namespace platform {
class GridWindow;
}

struct TPrintContext;
struct TPrintLayout;
struct TPreviewSource;

class TFrameworkServices {
public:
    virtual ~TFrameworkServices() = default;

    // Whether a drop-down list of a results grid is open. Fallback: false.
    virtual bool GridDropDownOpen() { return false; }

    // The design drawing's colour of element kind 1..37, and setting it. Fallback: false (no
    // colour table), nothing set.
    virtual bool GetElementColour(int /*element*/, RGBColour16* /*colour*/) { return false; }
    virtual void SetElementColour(int /*element*/, const RGBColour16& /*colour*/) {}
    // The drawing rectangle the design views keep for the current view. Fallback: false.
    virtual bool CurrentViewDrawRect(IntRect* /*rect*/) { return false; }

    // Printing. The page titles are laid out round the page rectangle that ApplyPageMargins
    // sets for each page, never round what an earlier call left as the drawing rectangle.
    // Fallbacks: pages 1 to the layout's page count (at least 1; one page in preview), the
    // whole printable page to draw in, no titles, no preview frame, the device unmapped, the
    // Titles and Colours dialogs declined.
    virtual void SetPrintPageRange(TPrintContext* context, TPrintLayout* layout);
    virtual void ApplyPageMargins(TPrintContext* context);
    virtual void DrawPreviewFrame(TPrintContext* /*context*/) {}
    virtual void LayoutPrintTitles(TPrintLayout* /*layout*/, TPrintContext* /*context*/) {}
    virtual void SetPrintMapping(TPrintContext* /*context*/) {}
    // The rectangle a grid prints into on the current page, after the page titles are laid
    // out round the page rectangle. Fallback: the page rectangle.
    virtual platform::Rect LayoutGridPrintArea(TPrintLayout* titles, platform::GridWindow* grid,
                                               TPrintContext* context);
    // The page titles laid out and drawn in the grid's standard font. Fallback:
    // LayoutPrintTitles.
    virtual void LayoutGridPrintTitles(TPrintLayout* titles, platform::GridWindow* grid,
                                       TPrintContext* context);
    // The page count the titles show. Fallback: stored as the layout's page count.
    virtual void SetPrintPageCount(TPrintLayout* titles, int count);
    virtual bool RunPageTitlesDialog(TPreviewSource* /*source*/) { return false; }
    virtual bool RunPrintColoursDialog(TPreviewSource* /*source*/) { return false; }
    // The application's page set-up with its printer settings. Fallback: nothing.
    virtual void RunPageSetup() {}
    // The printer settings read from and written to the settings section. Fallbacks: nothing.
    virtual void LoadPrinterSettings(const std::string& /*section*/) {}
    virtual void SavePrinterSettings(const std::string& /*section*/) {}

    // The start-up and shut-down of what lies above: the grid component, the page titles of
    // the settings section, the drawing scales, the export and shaded-rendering resets and
    // the import configurations. Fallbacks: nothing.
    virtual void StartGridComponent() {}
    virtual void EndGridComponent() {}
    virtual void LoadPrintTitleSettings(const std::string& /*section*/) {}
    virtual void SavePrintTitleSettings(const std::string& /*section*/) {}
    virtual void LoadDrawingScales() {}
    virtual void SaveDrawingScales() {}
    virtual void ResetExportState() {}
    virtual void ResetShadedRendering() {}
    virtual void InitImport() {}
    virtual void ExitImport() {}
};

TFrameworkServices& FrameworkServices();                 // the installed services, or defaults
void SetFrameworkServices(TFrameworkServices* services); // not owned; nullptr: defaults
bool FrameworkServicesInstalled();
