// A design of 3 surfaces, 12 stations and 2 waterlines with the selection sets initialised and
// sized to it, for the tests of the selection sets and of contour picking.
#pragma once

#include <gtest/gtest.h>

#include "design/design_grid.h"
#include "geometry/surface_list.h"
#include "tests/design/design_fixtures.h"
#include "views/selection_sets.h"
#include "views/views_modules.h"

namespace selectiontest {

constexpr int kStations = 12;

class SelectionDesign : public testing::Test {
protected:
    void SetUp() override {
        design_fixtures::ResetDesignModel();
        ResetViewsModules();
        for (int i = 1; i <= kStations; ++i) {
            AddStationIfRoom(double(i));
        }
        AddWaterlineIfRoom(1.0);
        AddWaterlineIfRoom(2.0);
        for (int s = 1; s <= 3; ++s) {
            ASSERT_EQ(AddSurface(), 1);
        }
        InitSelectionSets();
        ResizeSelectionSets();
    }
    void TearDown() override {
        ResetViewsModules();
        design_fixtures::ResetDesignModel();
    }
};

} // namespace selectiontest
