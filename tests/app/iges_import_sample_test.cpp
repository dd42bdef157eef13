// The sample's surfaces exported as exact NURBS in a 3D IGES file through the Data Export
// dialog, then read back by the IGES import with the second default configuration: the hull
// and its mirror image, their control points those of the design less the zero point.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "design/view_tables.h"
#include "design/zero_point.h"
#include "exchange/design_export.h"
#include "exchange/export_state.h"
#include "exchange/iges_import.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "render/element_pens.h"
#include "tests/app/wigley_program.h"
#include "tests/exchange/data_export_answers.h"
#include "tests/exchange/import_reader_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

namespace fs = std::filesystem;

constexpr int kIges3DRadio = 3909;
constexpr int kSurfacesRadio = 3929;
constexpr int kMetresRadio = 2;

TEST_F(WigleyProgramTest, TheSamplesNurbsExportReadsBackAsItsNets) {
    DesignDrawingSettings().HalfDisplay = 0;
    ResetExportState();
    WindowList().SetCurrent(view_kind::profile);
    ViewTables().viewRect[view_kind::profile] = IntRect{0, 0, 600, 400};
    const fs::path path =
        fs::temp_directory_path() / ("corvalind-import-" + std::to_string(::getpid()) + ".igs");
    QueueDataExportAnswer(kIges3DRadio, kSurfacesRadio, path.string());
    ASSERT_EQ(ExportDesignView(false), 0);

    TRegistry::DeleteTree("Import Configurations");
    LoadImportConfigurations();
    ImportReaderTest::QueueImportOptions(2, kMetresRadio);
    TFile file(path.string());
    ReadIgesFile(file, false, false);
    fs::remove(path);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    ASSERT_EQ(SurfaceCount(), 1);
    ASSERT_EQ(CountImportedSurfaces(), 2); // the hull and its mirror image
    const TSurface& s = *GetSurface(1);
    const Point3D zero = GetZeroPoint();
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE(n);
        const double sign = n == 1 ? 1.0 : -1.0;
        const IgesRationalSurfaceEntity& imported = GetStoredSurface(n);
        ASSERT_EQ(imported.K1, s.maxRow);
        ASSERT_EQ(imported.K2, s.maxCol);
        for (int i = 0; i <= s.maxRow; ++i) {
            for (int j = 0; j <= s.maxCol; ++j) {
                const TControlPoint& p = SurfaceNetPoint(s, i, j);
                EXPECT_NEAR(imported.GetX(i, j), p.x - zero.x, 1e-4);
                EXPECT_NEAR(imported.GetY(i, j), sign * (p.y - zero.y), 1e-4);
                EXPECT_NEAR(imported.GetZ(i, j), p.z - zero.z, 1e-4);
            }
        }
    }
    ResetImportedGeometry();
    LoadImportConfigurations();
}

} // namespace
