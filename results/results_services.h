// The calls the results tables make into the design views: the row-count dialog and the
// active view tool. The program's start-up installs the real services; until then each call
// is the silent fallback written beside it.
#pragma once

#include "design/view_tool.h"
#include "foundation/service_seam.h"

class TResultsServices {
public:
    virtual ~TResultsServices() = default;
    // The row-count dialog: mode 1 add or 2 delete, the noun's item of string list 134, the
    // present count, the maximum and the proposed count; on OK 1 with the count clamped to
    // maximum - current (add) or current (delete). Fallback: 0, as Cancel.
    virtual int RunRowCountDialog(int /*mode*/, int /*noun*/, int /*current*/, int /*maximum*/,
                                  int* /*count*/) {
        return 0;
    }
    // The design views' active tool. Fallback: none.
    virtual TViewTool GetViewTool() { return TViewTool::none; }
};

TResultsServices& ResultsServices();                 // the installed services, or the defaults
void SetResultsServices(TResultsServices* services); // not owned; nullptr: defaults
bool ResultsServicesInstalled();
