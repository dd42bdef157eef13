// The exchange library's one reset: the pieces of its state that can be set from outside an
// export or a read dirtied, then back at their start.
#include "exchange/exchange_modules.h"

#include <gtest/gtest.h>

#include "exchange/export_iges.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"

namespace {

// The reset runs twice: first so that nothing an earlier test left in the process can pass for a
// starting value, then after the dirtying, where its effect is measured.
TEST(ExchangeModules, TheLibraryResetPutsEveryPieceBackToItsStart) {
    ResetExchangeModules();
    // Read from the freshly reset options instead of written as a constant, because the
    // SetImportKind call below also passes a units argument.
    const std::int32_t startUnits = ImportOptions().GetUnits();
    SetExportActive(1);
    ExportState().scale = 3.0;
    ExportState().layerName = "Hull";
    SetViewExport3D(1);
    IgesState().counters[2] = 5;
    IgesState().pointBuffer.SetSize(3);
    ImportConfigurationList().SetSize(2);
    ImportKindList().SetSize(1);
    // The list counts from 1, so At(1) is the single element that SetSize(1) made.
    ImportKindList().At(1).KindName = "DXF";
    ImportOptions().SetImportKind("DXF", 2);
    AddImportPoint(0.0, 0.0, 0.0);
    AddImportPoint(1.0, 2.0, 3.0);
    FinishImportedLine();
    ImportStopFlag() = 1;

    ResetExchangeModules();

    EXPECT_EQ(ExportActive(), 0);
    EXPECT_EQ(ExportState().scale, 1.0);
    EXPECT_EQ(ExportState().layerName, "0");
    EXPECT_EQ(ViewExport3D(), 0);
    EXPECT_EQ(IgesState().counters[2], 0);
    EXPECT_EQ(IgesState().pointBuffer.Count(), 0);
    EXPECT_EQ(ImportConfigurationList().Count(), 0);
    EXPECT_EQ(ImportKindList().Count(), 0);
    EXPECT_EQ(ImportOptions().GetUnits(), startUnits);
    // No count can be -1, so an argument that GetImportedCounts left unwritten would fail the
    // checks on lines and points instead of passing as zero.
    int lines = -1;
    int circles = -1;
    int polylines = -1;
    int points = -1;
    int segments = -1;
    GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    EXPECT_EQ(lines, 0);
    EXPECT_EQ(points, 0);
    EXPECT_EQ(BufferedImportPointCount(), 0);
    EXPECT_EQ(ImportStopFlag(), 0);
}

} // namespace
