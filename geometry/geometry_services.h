// The calls the geometry kernel makes into the layers above it: design-wide values, the
// surface trimming, the design markers, the framework's progress and busy period, the current
// viewing transform and the design drawing's contours-changed flag. The program's start-up
// installs the real services; until then each operation has the fallback stated.
#pragma once

#include <cstdint>

#include "foundation/service_seam.h"
#include "foundation/vectors.h" // Point3D

struct TCurve;
struct TSurfaceTrim;

class TGeometryServices {
public:
    virtual ~TGeometryServices() = default;

    // The design data model: its characteristic length (fallback 20.0, a cleared design) and
    // whether a view is exported as exact contours (fallback 0).
    virtual double DesignSize() { return 20.0; }
    virtual int DesignExactContourSwitch() { return 0; }
    // 1 while an export writer draws a design view, or a printer does. Fallback 0.
    virtual int ExportActive() { return 0; }
    virtual int DesignViewPrinting() { return 0; }

    // The surface-trimming mode, 1 off or 3 on (fallback 1), and the marking of the points of a
    // cut curve (with params) that fall in hidden regions of the trim (fallback nothing).
    virtual int SurfaceTrimmingMode() { return 1; }
    virtual void TrimContourCurve(TSurfaceTrim& /*trim*/, TCurve& /*curve*/) {}

    // The design markers 1..count: position and the marker's last 32-bit word. Fallback none.
    virtual int MarkerCount() { return 0; }
    virtual void DesignMarkerForKernel(int /*index*/, Point3D* /*position*/,
                                       std::int32_t* /*lastWord*/) {}

    // The open progress display moved on, and an abortable busy period begun and ended.
    // Fallback nothing.
    virtual void AdvanceProgress(int /*steps*/) {}
    virtual void BeginBusy(int /*kind*/) {}
    virtual void EndBusy() {}
    // The point multiplied by the current viewing transform. Fallback: the point itself.
    virtual Point3D TransformPoint3D(double x, double y, double z) { return Point3D{x, y, z}; }

    // The design drawing's contours-changed flag set. Fallback nothing.
    virtual void SetContoursChangedFlag() {}
};

// An abortable busy period of the services for one scope.
class TKernelBusyPeriod {
public:
    explicit TKernelBusyPeriod(int kind);
    ~TKernelBusyPeriod();
    TKernelBusyPeriod(const TKernelBusyPeriod&) = delete;
    TKernelBusyPeriod& operator=(const TKernelBusyPeriod&) = delete;
};

TGeometryServices& GeometryServices();                 // the installed services, or the defaults
void SetGeometryServices(TGeometryServices* services); // not owned; nullptr: defaults
bool GeometryServicesInstalled();

// The design size of the services: 20.0 when the answer is not finite; never below 0.01.
double KernelDesignSize();
// The switches of the services as 0 or 1 (any non-zero answer is 1).
int KernelExactContourSwitch();
int KernelExportActive();
int KernelPrintingActive();
// Marker index's position and last word; (0, 0, 0) and 0 unless the services set them.
void SurfaceMarker(int index, Point3D* position, std::int32_t* lastWord);
