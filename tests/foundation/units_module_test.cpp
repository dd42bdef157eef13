// The units module: the start-up's resets, cursors, tolerance and decimals, and the cursor of
// every cursor kind.
#include "foundation/units_module.h"

#include <gtest/gtest.h>

#include "foundation/display_units.h"
#include "foundation/tolerance.h"
#include "foundation/utilities.h"
#include "platform/cursor.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/support/scoped_services.h"

namespace {

int gExportResets = 0;
int gBusyResets = 0;

class UnitsModuleTest : public testing::Test {
protected:
    void SetUp() override {
        savedTolerance = EqualityTolerance();
        gExportResets = 0;
        gBusyResets = 0;
    }
    void TearDown() override {
        SetEqualityTolerance(savedTolerance);
        SetCursorKind(1);
    }

    DisplayUnitsScope units;
    double savedTolerance = 0.0;
};

TEST_F(UnitsModuleTest, StartUpResetsTheModuleState) {
    struct Resets final : ScopedServices<TFoundationServices, SetFoundationServices> {
        void ResetExportState() override { ++gExportResets; }
        void ResetBusyState() override { ++gBusyResets; }
    } resets;
    SetMassUnit(kMassLongTons);
    SetLengthUnit(kLengthFeet);
    SetDefaultDecimals(7, 7);
    SetEqualityTolerance(0.0);
    SetCursorKind(0);
    UnitsModuleFlag() = 1;

    StartUnitsModule();

    EXPECT_EQ(UnitsModuleFlag(), 0);

    EXPECT_EQ(gExportResets, 1);
    EXPECT_EQ(gBusyResets, 1);
    EXPECT_EQ(GetMassUnit(), kMassKilograms);
    EXPECT_EQ(GetLengthUnit(), kLengthFeet); // only the mass unit is reset
    EXPECT_EQ(DefaultLengthDecimals(), 3);
    EXPECT_EQ(DefaultMassDecimals(), 1);
    EXPECT_EQ(EqualWithinTolerance(0.0, 9e-7), 1);
    EXPECT_EQ(EqualWithinTolerance(0.0, 1e-6), 0); // the difference equals the tolerance
    // Kind 0 would be the cross; the start-up makes kind 1, the arrow, current.
    EXPECT_EQ(platform::CursorIdOf(GetCursorForKind()), 1014);
    EXPECT_EQ(platform::CursorIdOf(GetToolCursor()), 132);
    EXPECT_EQ(platform::ShapeOfCursor(GetToolCursor()), platform::CursorShape::kPicture);
}

TEST_F(UnitsModuleTest, StartUpRunsWithTheDefaultServices) {
    StartUnitsModule();
    EXPECT_EQ(gExportResets, 0);
    EXPECT_EQ(GetMassUnit(), kMassKilograms);
}

TEST_F(UnitsModuleTest, EveryKindHasItsCursor) {
    using platform::CursorShape;
    StartUnitsModule();
    const struct {
        std::int32_t kind;
        std::int32_t id;
        CursorShape shape;
    } cases[] = {
        {0, 2, CursorShape::kCross},           {1, 1014, CursorShape::kArrow},
        {2, 131, CursorShape::kPicture},       {3, 257, CursorShape::kSizeAll},
        {4, 1012, CursorShape::kCross},        {5, 1008, CursorShape::kSizeAll},
        {6, 137, CursorShape::kPicture},       {7, 1, CursorShape::kIBeam},
        {8, 3, CursorShape::kCross},           {9, 256, CursorShape::kSizeHorizontal},
        {10, 6, CursorShape::kSizeHorizontal}, {11, 5, CursorShape::kSizeVertical},
        {12, 1006, CursorShape::kArrow},       {13, 1007, CursorShape::kArrow},
        {14, 133, CursorShape::kPicture},      {15, 1014, CursorShape::kArrow},
        {-1, 1014, CursorShape::kArrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SetCursorKind(c.kind);
        const PortCursor cursor = GetCursorForKind();
        EXPECT_EQ(platform::CursorIdOf(cursor), c.id);
        EXPECT_EQ(platform::ShapeOfCursor(cursor), c.shape);
        EXPECT_EQ(cursor, platform::LoadCursor(c.id)); // one handle per id
    }
}

TEST_F(UnitsModuleTest, StandardKindsUseTheStandardCursors) {
    InitUtilities();
    StartUnitsModule();
    SetCursorKind(9); // id 256, the fifth standard cursor
    EXPECT_EQ(GetCursorForKind(), StandardCursors()[4]);
    SetCursorKind(13); // id 1007
    EXPECT_EQ(GetCursorForKind(), StandardCursors()[12]);
}

} // namespace
