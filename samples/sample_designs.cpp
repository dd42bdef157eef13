#include "samples/sample_designs.h"

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "geometry/control_net.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

constexpr double kLength = 100.0;
constexpr double kBeam = 10.0;
constexpr double kDraft = 6.25;

} // namespace

void BuildWigleySample() {
    InitSurfaceModule();
    InitZeroPointModule();
    InitDesignGrid();
    DiscardOffsets();
    AddSurface();
    TSurface& s = *GetSurface(1);
    SetControlNetSize(s, 3, 3);
    // Knots 0,0,0,1,2,2,2 along both directions: x and z at the Greville points, the y
    // ordinates the blossoms of f(U) = 2U - U^2 and g(U) = 1 - U^2/4 (U = 2u, 2v).
    const double x[4] = {-kLength / 2, -kLength / 4, kLength / 4, kLength / 2};
    const double f[4] = {0.0, 1.0, 1.0, 0.0};
    const double z[4] = {0.0, kDraft / 4, 3 * kDraft / 4, kDraft};
    const double g[4] = {1.0, 1.0, 0.5, 0.0};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            TControlPoint& p = SurfaceNetPoint(s, i, j);
            InitControlPoint(p);
            p.x = x[i];
            p.y = kBeam / 2 * f[i] * g[j];
            p.z = z[j];
        }
    }
    s.uOrder = 3;
    s.vOrder = 3;
    s.name = "Wigley hull";
    s.id = 1; // a fixed id, so that the file is the same on every run
    s.symmetrical = 1;
    SetFrameOfReference(-kLength / 2, 0.0, 0.0, kLength / 2, kDraft);
    for (int k = -5; k <= 5; ++k) {
        AddStationIfRoom(10.0 * k);
        SetStationName(StationCount(), "*");
    }
    for (int k = 1; k <= 3; ++k) {
        AddWaterlineIfRoom(kDraft * k / 4);
        SetWaterlineName(WaterlineCount(), "*");
        AddButtockIfRoom(kBeam * k / 8);
        SetButtockName(ButtockCount(), "*");
    }
    SetDesignLoaded(1);
    TZeroPointState& zero = ZeroPointState();
    zero.xMode = zero_x_mode::aftPerpendicular;
    zero.zMode = zero_z_mode::baseline;
    SetZeroPoint(-kLength / 2, 0.0, kDraft);
    EnsureUniqueSurfaceIds();
    CentreViewOnDesign();
    SetCurrentStation((StationCount() + 1) / 2);
    ClearDesignModified();
}

int WriteWigleySample(const std::string& path) {
    BuildWigleySample();
    TFile file(path);
    std::size_t end = 0;
    return WriteDesign(&end, SurfaceCount(), file);
}
