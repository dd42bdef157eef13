// The printing library's one reset: every piece of its state dirtied, then back at its start.
#include "printing/printing_modules.h"

#include <gtest/gtest.h>

#include "printing/print_job.h"
#include "printing/print_titles.h"
#include "printing/printer_settings.h"
#include "printing/scale_list.h"
#include "printing/world_drawing.h"

namespace {

// Changes printer settings, title fields, the scale list, the world resolution and mapping and one
// column rectangle, resets once, then reads them back. Settings and titles are compared with
// freshly constructed objects, so a new default needs no edit here; the rest must be empty, zero
// or unset.
TEST(PrintingModules, TheLibraryResetPutsEveryPieceBackToItsStart) {
    const bool madeHere = !PrinterSettingsExist();
    if (madeHere) {
        CreatePrinterSettings();
    }
    const TPrinterSettings fresh;
    PrinterSettings().paper = 5;
    PrinterSettings().copies = 3;
    PrinterSettings().font.pointSize = fresh.font.pointSize + 7;
    PrintTitleSettings().Field(1).SetActive(false);
    PrintTitleSettings().Field(2).AddChoice("Hull 7");
    GetScaleList().SetScale("1:7", 7.0f);
    SetWorldResolution(5.0, 6.0);
    SetWorldMapping(1.0, 2.0, 0.5, platform::Rect{0, 0, 100, 100});
    // Without this the later check that no mapping is set could pass although nothing was ever
    // mapped. The resolution has to be set first, because a mapping made at zero resolution does
    // not count as set.
    ASSERT_TRUE(WorldMappingSet());
    ColumnRect(3) = platform::Rect{1, 2, 3, 4};

    ResetPrintingModules();

    EXPECT_EQ(PrinterSettings().paper, fresh.paper);
    EXPECT_EQ(PrinterSettings().copies, fresh.copies);
    EXPECT_EQ(PrinterSettings().font.pointSize, fresh.font.pointSize);
    const TPrintTitleSettings titles;
    for (int i = 0; i < kPrintTitleFieldCount; ++i) {
        EXPECT_EQ(PrintTitleSettings().Field(i).Active(), titles.Field(i).Active()) << i;
        EXPECT_EQ(PrintTitleSettings().Field(i).CountChoices(), titles.Field(i).CountChoices());
    }
    EXPECT_EQ(GetScaleList().GetCount(), 0);
    EXPECT_EQ(GetScaleList().FindScale("1:7"), -1);
    // Starts off zero, so a getter that wrote nothing would fail.
    double hres = -1.0;
    double vres = -1.0;
    GetWorldResolution(&hres, &vres);
    EXPECT_EQ(hres, 0.0);
    EXPECT_EQ(vres, 0.0);
    EXPECT_FALSE(WorldMappingSet());
    EXPECT_EQ(ColumnRect(3).right, 0);
    EXPECT_EQ(ColumnRect(3).bottom, 0);
    if (madeHere) {
        DestroyPrinterSettings();
    }
}

} // namespace
