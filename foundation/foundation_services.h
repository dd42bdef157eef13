// The calls foundation makes into the layers above it: the busy period's tick, the recent-file
// list, the drawing layer's patterns and shown cursor, and the resets the units start-up
// repeats. The program's start-up installs the real services; until then each operation has
// the silent fallback stated.
#pragma once

#include <cstdint>

#include "foundation/service_seam.h"
#include "platform/cursor.h"

class TFile;

// A cursor of the platform, opaque.
using PortCursor = platform::CursorHandle;

class TFoundationServices {
public:
    virtual ~TFoundationServices() = default;

    // Gives the running busy period a tick: keeps the progress display alive and notices
    // Escape. Fallback: nothing.
    virtual void ProgressTick() {}
    // A file with its progress flag moved bytes. Fallback: nothing.
    virtual void AdvanceStatusProgress(std::int64_t /*bytes*/) {}
    // Offers a file just opened with a path to the recent-file list. Fallback: nothing.
    virtual void OfferRecentFile(const TFile& /*file*/) {}

    // The drawing layer's pattern table and the current port's shown cursor. Fallbacks:
    // nothing.
    virtual void InitPatterns() {}
    virtual void SetPortCursor(PortCursor /*cursor*/, bool /*forced*/) {}

    // The exchange layer's data-export state and the framework's busy state, made inactive.
    // Fallback: nothing.
    virtual void ResetExportState() {}
    virtual void ResetBusyState() {}
};

TFoundationServices& FoundationServices(); // the installed services, or the defaults
void SetFoundationServices(TFoundationServices* services); // not owned; nullptr: defaults
bool FoundationServicesInstalled();

// The busy period's tick through the installed services (long foundation and kernel work).
void TickProgress();
