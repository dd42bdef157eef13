// The trimmed Wigley hull: a version-604 design file holding the hull (surface 1) and a flat
// plate at x = 20 (surface 2, 2 x 2 of orders 2, y and z from -1 to 8), and the hull's trimming
// block that stores its two faces, aft (u < 0.7, x < 20) and forward, each shown or hidden.
// ReadTrimmedDesign reads such a file into an empty design, switches trimming on and rebuilds
// it; without the program's start-up, a TTrimmedDesignSetUp stands in
// for what it sets up.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "design/design_file.h"
#include "design/design_services.h"
#include "design/zero_point.h" // DesignSize
#include "foundation/tolerance.h"
#include "geometry/geometry_services.h"
#include "geometry/surface_list.h"
#include "tests/design/design_file_fixture.h"
#include "trimming/surface_intersection.h"
#include "trimming/trim_block.h"
#include "trimming/trim_operations.h"
#include "trimming/trim_rebuild.h"
#include "trimming/trim_visibility.h" // TrimContourCurve

namespace trimmed_design {

namespace fx = design_file_fixture;

inline constexpr double kPlateX = 20.0;

// What the program's start-up sets up for the trimmed cuts and the design reader, for the
// object's lifetime: the comparison tolerance, empty intersection buffers, the design size and
// trimming mode to the surface kernel and its cuts clipped by the trimming, the trimming's
// block reader and mode to the design library.
class TTrimmedDesignSetUp {
public:
    TTrimmedDesignSetUp() {
        SetEqualityTolerance(1e-6);
        ClearIntersectionBuffers();
        SetGeometryServices(&geometry);
        DesignServices().trimming.Install(&design);
    }
    ~TTrimmedDesignSetUp() {
        DesignServices().trimming.Install(nullptr);
        SetGeometryServices(nullptr);
    }
    TTrimmedDesignSetUp(const TTrimmedDesignSetUp&) = delete;
    TTrimmedDesignSetUp& operator=(const TTrimmedDesignSetUp&) = delete;

private:
    struct TGeometry final : TGeometryServices {
        double DesignSize() override { return ::DesignSize(); }
        int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
        void TrimContourCurve(TSurfaceTrim& trim, TCurve& curve) override {
            ::TrimContourCurve(trim, curve);
        }
    } geometry;
    struct TDesign final : TTrimBlockDesignServices {
        int SurfaceTrimmingMode() override { return ::SurfaceTrimmingMode(); }
        void SetSurfaceTrimmingMode(int mode) override { ::SetSurfaceTrimmingMode(mode); }
    } design;
};

// The hull's two faces as the trimming stores them, by curve identifier: the edges -1 (v = 1),
// -2 (u = 0, aft), -3 (u = 1, forward), -4 (v = 0) and the plate's run (file surface 2) at
// u = 0.7; each piece with the curves meeting its ends.
inline std::vector<std::uint8_t> HullBlock(int aftVisible, int foreVisible) {
    return fx::KindFourBlock({{aftVisible, 1, 4}, {foreVisible, 5, 4}}, {1, 2, 3, 4, 5, 6, 7, 8},
                             {{-2, -4, -1, 0, 0},
                              {-1, -2, 2, 0, 0},
                              {-4, -2, 2, 0, 0},
                              {2, -4, -1, 0, 0},
                              {-3, -4, -1, 0, 0},
                              {-1, -3, 2, 0, 0},
                              {-4, -3, 2, 0, 0},
                              {2, -4, -1, 0, 0}});
}

// A surface whose only face is bounded by its four edges.
inline std::vector<std::uint8_t> OneFaceBlock(int visible) {
    return fx::KindFourBlock({{visible, 1, 4}}, {1, 2, 3, 4},
                             {{-2, -4, -1, 0, 0},
                              {-1, -3, -2, 0, 0},
                              {-3, -4, -1, 0, 0},
                              {-4, -3, -2, 0, 0}});
}

inline fx::TDesignFile TrimmedFile(const std::vector<std::uint8_t>& hullBlock) {
    fx::TDesignFile f = fx::WigleyFile(false);
    f.version = 604;
    f.surfaces[0].trimBlock = hullBlock;
    fx::TSurfaceFile plate;
    plate.name = "Plate";
    plate.id = 8;
    plate.maxRow = plate.maxCol = 1;
    plate.uOrder = plate.vOrder = 2;
    for (const double y : {-1.0, 8.0}) {
        for (const double z : {-1.0, 8.0}) {
            plate.net.push_back(fx::TPoint{kPlateX, y, z});
        }
    }
    f.surfaces.push_back(plate);
    return f;
}

// Reads the file into an empty design, switches trimming on and rebuilds every surface's
// trimming. Use with ASSERT_NO_FATAL_FAILURE.
inline void ReadTrimmedDesign(const fx::TDesignFile& file) {
    design_fixtures::ResetDesignModel();
    const std::vector<std::uint8_t> bytes = fx::Build(file);
    const std::string path = testing::TempDir() + "trimmed.tld";
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    ASSERT_EQ(ReadDesign(path, {}), 1);
    ASSERT_EQ(SurfaceCount(), static_cast<int>(file.surfaces.size()));
    SetSurfaceTrimmingMode(kTrimmingOn);
    MarkAllTrimmingDirty();
    EXPECT_EQ(RebuildAllSurfaceTrim(), 0);
    EXPECT_EQ(GetSurface(1)->trim->rebuild, 0u);
}

} // namespace trimmed_design
