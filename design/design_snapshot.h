// Whole-design snapshots: every surface's net, orders, bonds, trimming record, stringers and
// settings, deep enough that restoring brings the surfaces back exactly. No derived data
// (mesh, contours, dirty flags, screen positions) and nothing of the grid, zero point or frame
// of reference. The marker list only around a change that edits it: the before-state of such a
// change (markerChange) and the state after it hold the markers, and only the undo or redo of
// that change restores them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "design/design_grid.h" // TMarker

#include "foundation/dyn_array.h" // TDynArray
#include "foundation/vectors.h"   // Point3D
#include "geometry/control_net.h"
#include "geometry/surface.h"      // TEdgeBond, TSurfaceColour
#include "geometry/surface_trim.h" // TSurfaceTrim

// A label text no operation sets; it stays empty and is never copied.
class TUndoLabel {
public:
    TUndoLabel() = default;
    TUndoLabel(const TUndoLabel&) {}
    TUndoLabel& operator=(const TUndoLabel& source) {
        if (this != &source) {
            text = source.text;
        }
        return *this;
    }
    int SetLabelFromList(int list, int item);
    void ClearLabel() { text.clear(); }
    int LabelQuery() const { return 0; }
    const std::string& Text() const { return text; }

private:
    std::string text;
};

// One surface; the comments name the surface member each field holds.
struct TSurfaceSnapshot {
    std::int32_t lastRow = 0;    // maxRow
    std::int32_t lastColumn = 0; // maxCol
    TControlRowArray net;
    TEdgeBond bonds[4];
    std::int32_t uOrder = 0;
    std::int32_t vOrder = 0;
    TSurfaceTrim trim;            // a copy refers its loop table to its own pieces
    TRowPairRecordArray rowPairs; // stringerDefs
    std::int32_t visible = 0;
    std::int32_t splitDisplay = 0;
    std::int32_t lockState = 0;
    std::int32_t changeFlag = 0;
    std::int32_t symmetrical = 0;
    std::int32_t normalPositive = 0;
    std::int16_t id = 0;
    std::string surfaceName; // name
    std::int32_t material = 0;
    double thickness = 0.0;
    std::int32_t type = 0;
    std::int32_t use = 0;
    std::int32_t direction = 0;
    Point3D rotationPivot;
    TSurfaceColour colour;
    std::int32_t transparency = 0;

    TSurfaceSnapshot();
};

// Element i - 1 holds surface i.
using TSurfaceSnapshotArray = TDynArray<TSurfaceSnapshot>;

struct TDesignSnapshot {
    TDesignSnapshot();
    TDesignSnapshot(const TDesignSnapshot& source); // CopySnapshot: the label stays empty
    TDesignSnapshot& operator=(const TDesignSnapshot& source); // AssignSnapshot
    ~TDesignSnapshot() = default;

    TUndoLabel label;
    std::string name; // the action name given at capture
    TSurfaceSnapshotArray surfaces;
    bool markerChange = false; // the change that follows this state edits the markers
    bool markersCaptured = false;
    std::vector<TMarker> markers;
};

// target = source's name and surfaces (nothing for the same object); the label is untouched.
void AssignSnapshot(TDesignSnapshot& target, const TDesignSnapshot& source);
// Empty name, no surfaces.
void ClearSnapshot(TDesignSnapshot& snapshot);
// The design into the snapshot, named by item `item` of string list `list`, with the marker
// list when withMarkers is set. 0.
int CaptureSnapshot(TDesignSnapshot& snapshot, int list, int item, bool withMarkers = false);
// The snapshot into the design: surplus surfaces deleted from the end, missing ones appended,
// every surface filled, its mesh invalidated and its trimming record owned by its restored id;
// the marker list replaced when withMarkers is set and the snapshot holds one; then a shape
// change. 0; 8 when a surface could not be added (the surfaces that exist are
// restored).
int RestoreSnapshot(const TDesignSnapshot& snapshot, bool withMarkers = false);
