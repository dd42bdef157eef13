// A fresh tank model and intact damage cases for each test, and items made the way the
// program makes them.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "design/design_grid.h"
#include "tanks/damage_cases.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_modules.h"

class TankModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
        ResetTankModules();
        DamageCases().ResetToIntact();
    }
    void TearDown() override {
        ResetTankModules();
        DamageCases().ResetToIntact();
    }

    // Appends an item with the name, kind and id.
    static int AddItem(const std::string& name, std::int32_t kind, std::int32_t id) {
        InsertNewTank(TankCount());
        const int i = TankCount();
        TankAt(i).name = name;
        TankAt(i).kind = kind;
        TankAt(i).id = id;
        return i;
    }
    // T (id 7), the linked tanks L1 and L2 (parent 7) and the compartment C, in that order.
    static void AddTankGroup() {
        AddItem("T", tank_kind::tank, 7);
        AddItem("L1", tank_kind::linkedTank, 11);
        AddItem("L2", tank_kind::linkedTank, 12);
        AddItem("C", tank_kind::compartment, 13);
        TankAt(2).parentId = TankAt(3).parentId = 7;
    }
};
