/*
 * Copies the whole design into a TDesignSnapshot and writes such a snapshot back over the design.
 * Capture walks the global surface list in order and fills the element of the same number. Restore
 * first makes the number of surfaces match, then fills each surface, and only afterwards replaces
 * the markers and reports a shape change. Surfaces and markers are reached by 1-based index
 * through the list functions, so neither direction takes a design as an argument.
 */
#include "design/design_snapshot.h"

#include "design/design_services.h"
#include "design/design_state.h"
#include "foundation/string_list.h"
#include "geometry/surface_list.h"

int TUndoLabel::SetLabelFromList(int list, int item) {
    text = GetIndString(list, item);
    return 0;
}

TSurfaceSnapshot::TSurfaceSnapshot() {
    net.SetSize(0, 15);
    rowPairs.SetSize(0, 15);
    ConstructSurfaceTrim(trim);
}

TDesignSnapshot::TDesignSnapshot() {
    surfaces.SetSize(0, 15);
}

// Delegating to the default constructor sets up the surface array before AssignSnapshot fills it.
TDesignSnapshot::TDesignSnapshot(const TDesignSnapshot& source) : TDesignSnapshot() {
    AssignSnapshot(*this, source);
}

TDesignSnapshot& TDesignSnapshot::operator=(const TDesignSnapshot& source) {
    AssignSnapshot(*this, source);
    return *this;
}

void AssignSnapshot(TDesignSnapshot& target, const TDesignSnapshot& source) {
    if (&target == &source) {
        return;
    }
    target.name = source.name;
    target.surfaces.Assign(source.surfaces);
    target.markerChange = source.markerChange;
    target.markersCaptured = source.markersCaptured;
    target.markers = source.markers;
}

void ClearSnapshot(TDesignSnapshot& snapshot) {
    snapshot.name.clear();
    snapshot.surfaces.SetSize(0);
    snapshot.markerChange = false;
    snapshot.markersCaptured = false;
    snapshot.markers.clear();
}

int CaptureSnapshot(TDesignSnapshot& snapshot, int list, int item, bool withMarkers) {
    snapshot.name = GetIndString(list, item);
    snapshot.markerChange = false;
    snapshot.markersCaptured = withMarkers;
    snapshot.markers.clear();
    // Without withMarkers no marker is read. An empty list with markersCaptured set means that the
    // design had no markers, and restoring it can delete all present ones; with markersCaptured
    // clear, a restore leaves the markers alone.
    for (int i = 1; withMarkers && i <= MarkerCount(); ++i) {
        snapshot.markers.push_back(GetMarker(i));
    }
    snapshot.surfaces.SetSize(SurfaceCount());
    for (int i = 1; i <= snapshot.surfaces.Count(); ++i) {
        const TSurface& s = *GetSurface(i);
        TSurfaceSnapshot& e = snapshot.surfaces.At(i);
        e.lastRow = s.maxRow;
        e.lastColumn = s.maxCol;
        e.net.Assign(s.net);
        for (int k = 0; k < 4; ++k) {
            e.bonds[k] = s.bonds[k];
        }
        e.uOrder = s.uOrder;
        e.vOrder = s.vOrder;
        if (s.trim != nullptr) {
            e.trim = *s.trim;
        }
        e.rowPairs.Assign(s.stringerDefs);
        e.visible = s.visible;
        e.splitDisplay = s.splitDisplay;
        e.lockState = s.lockState;
        e.changeFlag = s.changeFlag;
        e.symmetrical = s.symmetrical;
        e.normalPositive = s.normalPositive;
        e.id = s.id;
        e.surfaceName = s.name;
        e.material = s.material;
        e.thickness = s.thickness;
        e.type = s.type;
        e.use = s.use;
        e.direction = s.direction;
        e.rotationPivot = s.rotationPivot;
        e.colour = s.colour;
        e.transparency = s.transparency;
    }
    return 0;
}

int RestoreSnapshot(const TDesignSnapshot& snapshot, bool withMarkers) {
    TDesignSeams& services = DesignServices();
    services.views->ClearPickedPoints();
    const int n = snapshot.surfaces.Count();
    // Surplus goes first, so at most n surfaces remain: with n = 3, a design of 5 loses surfaces 4
    // and 5, and a design of 2 gains one in the loop below.
    DeleteSurfacesAfter(n);
    int status = 0;
    while (SurfaceCount() < n) {
        if (AddSurface() == 0) {
            status = 8;
            break;
        }
    }
    // Runs to the real surface count, not to n, because a failed AddSurface leaves fewer surfaces
    // than the snapshot has elements.
    for (int i = 1; i <= SurfaceCount(); ++i) {
        const TSurfaceSnapshot& e = snapshot.surfaces.At(i);
        TSurface& s = *GetSurface(i);
        // Hands over the last row and column before the net is assigned, so that the points that
        // remain are the snapshot's and not what resizing left.
        SetControlNetSize(s, e.lastRow, e.lastColumn);
        s.net.Assign(e.net);
        for (int k = 0; k < 4; ++k) {
            s.bonds[k] = e.bonds[k];
        }
        s.uOrder = e.uOrder;
        s.vOrder = e.vOrder;
        if (s.trim == nullptr) {
            s.trim = std::make_unique<TSurfaceTrim>();
        }
        *s.trim = e.trim;
        RelinkSurfaceTrim(*s.trim);
        s.stringerDefs.Assign(e.rowPairs);
        // Taken from the restored array so that count and records agree; the design writer indexes
        // stringerDefs up to this count.
        s.stringerCount = s.stringerDefs.Count();
        s.visible = e.visible;
        s.splitDisplay = e.splitDisplay;
        s.lockState = e.lockState;
        s.changeFlag = e.changeFlag;
        s.symmetrical = e.symmetrical;
        s.normalPositive = e.normalPositive;
        s.id = e.id;
        s.name = e.surfaceName;
        s.material = e.material;
        s.thickness = e.thickness;
        s.type = e.type;
        s.use = e.use;
        s.direction = e.direction;
        s.rotationPivot = e.rotationPivot;
        s.colour = e.colour;
        s.transparency = e.transparency;
        // Needs the id restored above.
        SetTrimOwner(*s.trim, s.id);
        // Comes last because the visibility rule reads the restored visible and lockState values
        // and the net's points.
        UpdateControlPointVisibility(i);
    }
    if (withMarkers && snapshot.markersCaptured) {
        while (MarkerCount() > 0) {
            DeleteMarker(MarkerCount());
        }
        for (const TMarker& m : snapshot.markers) {
            // MarkerCount() is read again for each insertion, so every marker goes to the end and
            // the captured order is kept.
            InsertMarker(m, MarkerCount());
        }
    }
    // Level 2 recomputes the zero point, so it has to follow the filling of the surfaces.
    DesignChanged(2);
    services.views->ResizeSelectionSets();
    if (services.results->TableWindowOpen(TableWindow::controlPoints)) {
        services.results->BrowserUpdateRows(TableWindow::controlPoints);
    }
    return status;
}
