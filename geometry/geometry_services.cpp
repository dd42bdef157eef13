// The installed geometry services and the kernel's checked readings of them.
#include "geometry/geometry_services.h"

#include <cmath>

namespace {

constexpr double kClearedDesignSize = 20.0;
constexpr double kMinDesignSize = 0.01;

TServiceSeam<TGeometryServices>& Seam() {
    static TServiceSeam<TGeometryServices> seam;
    return seam;
}

int AsSwitch(int answer) {
    return answer != 0 ? 1 : 0;
}

} // namespace

TGeometryServices& GeometryServices() {
    return Seam().Get();
}

void SetGeometryServices(TGeometryServices* services) {
    Seam().Install(services);
}

bool GeometryServicesInstalled() {
    return Seam().IsInstalled();
}

TKernelBusyPeriod::TKernelBusyPeriod(int kind) {
    GeometryServices().BeginBusy(kind);
}

TKernelBusyPeriod::~TKernelBusyPeriod() {
    GeometryServices().EndBusy();
}

double KernelDesignSize() {
    const double size = GeometryServices().DesignSize();
    if (!std::isfinite(size)) {
        return kClearedDesignSize;
    }
    return size < kMinDesignSize ? kMinDesignSize : size;
}

int KernelExactContourSwitch() {
    return AsSwitch(GeometryServices().DesignExactContourSwitch());
}

int KernelExportActive() {
    return AsSwitch(GeometryServices().ExportActive());
}

int KernelPrintingActive() {
    return AsSwitch(GeometryServices().DesignViewPrinting());
}

void SurfaceMarker(int index, Point3D* position, std::int32_t* lastWord) {
    *position = Point3D{};
    *lastWord = 0;
    GeometryServices().DesignMarkerForKernel(index, position, lastWord);
}
