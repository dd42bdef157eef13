#include "samples/sample_designs.h"

#include <array>

#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "design/offsets_rows.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "foundation/vectors.h"
#include "geometry/bond_groups.h"
#include "geometry/control_net.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"

namespace {

constexpr double kLength = 100.0;
constexpr double kBeam = 10.0;
constexpr double kDraft = 6.25;

// Edge codes of a patch whose rows run along x (u) and columns along z (v).
constexpr int kEdgeVHigh = 0;
constexpr int kEdgeUHigh = 2;
constexpr int kEdgeULow = 1;
constexpr int kEdgeVLow = 3;

void StartDesign() {
    InitSurfaceModule();
    InitZeroPointModule();
    InitDesignGrid();
    DiscardOffsets();
}

// The design's grid, perpendiculars and zero point, then loaded and unmodified.
void FinishDesign(double aft, double fore, double baseline, double beam) {
    SetFrameOfReference(aft, (aft + fore) / 2.0, 0.0, fore, baseline);
    for (int k = 0; k <= 10; ++k) {
        AddStationIfRoom(aft + (fore - aft) * k / 10.0);
        SetStationName(StationCount(), "*");
    }
    for (int k = 1; k <= 3; ++k) {
        AddWaterlineIfRoom(baseline * k / 4);
        SetWaterlineName(WaterlineCount(), "*");
        AddButtockIfRoom(beam * k / 8);
        SetButtockName(ButtockCount(), "*");
    }
    SetDesignLoaded(1);
    TZeroPointState& zero = ZeroPointState();
    zero.xMode = zero_x_mode::aftPerpendicular;
    zero.zMode = zero_z_mode::baseline;
    SetZeroPoint(aft, 0.0, baseline);
    EnsureUniqueSurfaceIds();
    CentreViewOnDesign();
    SetCurrentStation((StationCount() + 1) / 2);
    ClearDesignModified();
}

// A new symmetric surface of (rows + 1) x (cols + 1) points at point(i, j), with a fixed id so
// that the file is the same on every run. Its index.
template <class PointAt>
int AddPatch(const char* name, int id, int rows, int cols, int uOrder, int vOrder,
             PointAt point) {
    AddSurface();
    const int index = SurfaceCount();
    TSurface& s = *GetSurface(index);
    SetControlNetSize(s, rows, cols);
    for (int i = 0; i <= rows; ++i) {
        for (int j = 0; j <= cols; ++j) {
            TControlPoint& p = SurfaceNetPoint(s, i, j);
            InitControlPoint(p);
            const Point3D q = point(i, j);
            p.x = q.x;
            p.y = q.y;
            p.z = q.z;
        }
    }
    s.uOrder = uOrder;
    s.vOrder = vOrder;
    s.name = name;
    s.id = static_cast<std::int16_t>(id);
    s.symmetrical = 1;
    return index;
}

// A flat four-sided patch with corners (0, 0), (1, 0), (0, 1), (1, 1) of its parameters.
int AddFlatPanel(const char* name, int id, const std::array<Point3D, 4>& corner) {
    return AddPatch(name, id, 1, 1, 2, 2,
                    [&corner](int i, int j) { return corner[static_cast<std::size_t>(i + 2 * j)]; });
}

// The Wigley hull's factors and their blossoms: along, f(x) = 1 - (2x/L)^2; down, g(z) =
// 1 - (z/T)^2. A quadratic Bezier span from a to b has the control values f(a), f(a, b), f(b).
std::array<double, 3> AlongFactors(double a, double b) {
    const auto f = [](double s, double t) { return 1.0 - 4.0 * s * t / (kLength * kLength); };
    return {f(a, a), f(a, b), f(b, b)};
}
std::array<double, 3> DownFactors(double a, double b) {
    const auto g = [](double s, double t) { return 1.0 - s * t / (kDraft * kDraft); };
    return {g(a, a), g(a, b), g(b, b)};
}

// The Wigley hull between x = aft and fore, from the waterline to the keel, as one exact
// quadratic span each way.
int AddWigleySpan(const char* name, int id, double aft, double fore) {
    const std::array<double, 3> f = AlongFactors(aft, fore);
    const std::array<double, 3> g = DownFactors(0.0, kDraft);
    return AddPatch(name, id, 2, 2, 3, 3, [&](int i, int j) {
        return Point3D{aft + (fore - aft) * i / 2.0, kBeam / 2 * f[i] * g[j], kDraft * j / 2.0};
    });
}

void BuildBoxBarge() {
    constexpr double l = 60.0, b = 12.0, t = 4.0, freeboard = 2.0;
    constexpr double a = -l / 2, f = l / 2, y = b / 2, top = -freeboard;
    StartDesign();
    AddFlatPanel("Bottom", 1, {{{a, 0, t}, {f, 0, t}, {a, y, t}, {f, y, t}}});
    AddFlatPanel("Side", 2, {{{a, y, top}, {f, y, top}, {a, y, t}, {f, y, t}}});
    AddFlatPanel("Aft end", 3, {{{a, 0, top}, {a, y, top}, {a, 0, t}, {a, y, t}}});
    AddFlatPanel("Forward end", 4, {{{f, 0, top}, {f, y, top}, {f, 0, t}, {f, y, t}}});
    FinishDesign(a, f, t, b);
}

void BuildWigleyTransom() {
    constexpr double transom = -40.0;
    StartDesign();
    AddWigleySpan("Wigley hull", 1, transom, kLength / 2);
    // The transom: the hull's section at x = -40 from the centre plane to the hull.
    const std::array<double, 3> g = DownFactors(0.0, kDraft);
    const double half = kBeam / 2 * AlongFactors(transom, transom)[0];
    AddPatch("Transom", 2, 2, 1, 3, 2, [&](int i, int j) {
        return Point3D{transom, j * half * g[i], kDraft * i / 2.0};
    });
    FinishDesign(transom, kLength / 2, kDraft, kBeam);
}

void BuildHardChine() {
    constexpr double a = -30.0, f = 30.0, keel = 3.0, chine = 2.0, sheer = -1.0, c = 5.0;
    StartDesign();
    AddFlatPanel("Bottom", 1, {{{a, 0, keel}, {f, 0, keel}, {a, c, chine}, {f, 0, chine}}});
    AddFlatPanel("Side", 2, {{{a, c, chine}, {f, 0, chine}, {a, c, sheer}, {f, 0, sheer}}});
    AddFlatPanel("Transom", 3, {{{a, 0, keel}, {a, c, chine}, {a, 0, sheer}, {a, c, sheer}}});
    FinishDesign(a, f, keel, 2 * c);
}

void BuildWigleySplit() {
    StartDesign();
    const int aft = AddWigleySpan("Wigley aft body", 1, -kLength / 2, 0.0);
    const int fore = AddWigleySpan("Wigley fore body", 2, 0.0, kLength / 2);
    BondSurfaceEdges(aft, fore, kEdgeUHigh, kEdgeULow, 0);
    FinishDesign(-kLength / 2, kLength / 2, kDraft, kBeam);
}

void BuildWigleyTopsides() {
    constexpr double freeboard = 2.0;
    StartDesign();
    const int body = AddWigleySpan("Wigley hull", 1, -kLength / 2, kLength / 2);
    const std::array<double, 3> f = AlongFactors(-kLength / 2, kLength / 2);
    const int topsides = AddPatch("Topsides", 2, 2, 1, 3, 2, [&](int i, int j) {
        return Point3D{-kLength / 2 + kLength * i / 2.0, kBeam / 2 * f[i], -freeboard * (1 - j)};
    });
    BondSurfaceEdges(body, topsides, kEdgeVLow, kEdgeVHigh, 0);
    FinishDesign(-kLength / 2, kLength / 2, kDraft, kBeam);
}

struct TSample {
    const char* name;
    void (*build)();
};

constexpr TSample kSamples[] = {
    {"wigley.tld", BuildWigleySample},         {"box_barge.tld", BuildBoxBarge},
    {"wigley_transom.tld", BuildWigleyTransom}, {"hard_chine.tld", BuildHardChine},
    {"wigley_split.tld", BuildWigleySplit},     {"wigley_topsides.tld", BuildWigleyTopsides},
};

} // namespace

void BuildWigleySample() {
    StartDesign();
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
    FinishDesign(-kLength / 2, kLength / 2, kDraft, kBeam);
}

int WriteWigleySample(const std::string& path) {
    return WriteSampleDesign("wigley.tld", path);
}

std::vector<std::string> SampleDesignNames() {
    std::vector<std::string> names;
    for (const TSample& sample : kSamples) {
        names.emplace_back(sample.name);
    }
    return names;
}

int BuildSampleDesign(const std::string& name) {
    for (const TSample& sample : kSamples) {
        if (name == sample.name) {
            sample.build();
            return 1;
        }
    }
    return 0;
}

int WriteSampleDesign(const std::string& name, const std::string& path) {
    if (BuildSampleDesign(name) == 0) {
        return 0;
    }
    TFile file(path);
    std::size_t end = 0;
    return WriteDesign(&end, SurfaceCount(), file);
}
