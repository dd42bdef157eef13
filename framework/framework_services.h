// The calls the framework makes into the layers above it. The program's start-up installs
// the real services; until then each operation has the silent fallback stated.
#pragma once

#include "foundation/service_seam.h"

struct TPrintContext;
struct TPrintLayout;
struct TPreviewSource;

class TFrameworkServices {
public:
    virtual ~TFrameworkServices() = default;

    // Whether a drop-down list of a results grid is open. Fallback: false.
    virtual bool GridDropDownOpen() { return false; }

    // Printing. Fallbacks: pages 1 to the layout's page count (at least 1; one page in
    // preview), the whole printable page to draw in, no titles, no preview frame, the device
    // unmapped, the Titles and Colours dialogs declined.
    virtual void SetPrintPageRange(TPrintContext* context, const TPrintLayout& layout);
    virtual void ApplyPageMargins(TPrintContext* context);
    virtual void DrawPreviewFrame(TPrintContext* /*context*/) {}
    virtual void LayoutPrintTitles(TPrintLayout* /*layout*/, TPrintContext* /*context*/) {}
    virtual void SetPrintDeviceMapping(TPrintContext* /*context*/) {}
    virtual bool RunPageTitlesDialog(TPreviewSource* /*source*/) { return false; }
    virtual bool RunPrintColoursDialog(TPreviewSource* /*source*/) { return false; }
    // The application's page set-up with its printer settings. Fallback: nothing.
    virtual void RunPageSetup() {}
};

TFrameworkServices& FrameworkServices();                 // the installed services, or defaults
void SetFrameworkServices(TFrameworkServices* services); // not owned; nullptr: defaults
bool FrameworkServicesInstalled();
