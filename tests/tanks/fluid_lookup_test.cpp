// Typed specific-gravity and fluid texts against the standard fluid table.
#include "tanks/fluid_lookup.h"

#include <gtest/gtest.h>

#include <string>

#include "tanks/tank_model.h"

namespace {

constexpr double kUntouched = 0.5;
constexpr std::int32_t kUntouchedFluid = 9;

class FluidLookup : public testing::Test {
protected:
    void SetUp() override { ResetTankModel(); }
    void TearDown() override { ResetTankModel(); }
};

// The cell editor's order: a number first, else the names.
TEST_F(FluidLookup, TypedTextsGiveTheirGravityAndSlot) {
    const struct {
        const char* text;
        bool numeric;
        double sg;
        std::int32_t fluid;
    } cases[] = {
        {"1,025", true, 1.025, 0},
        {"1.025", true, 1.025, 0},
        {"12", true, kUntouched, kUntouchedFluid}, // out of range: kept
        {"", true, kUntouched, kUntouchedFluid},   // 0 would divide a weight: kept
        {"0", true, kUntouched, kUntouchedFluid},
        {"w", false, kUntouched, 1},          // code "W"
        {"go", false, kUntouched, 11},        // code "GO"
        {"sea", false, kUntouched, 2},        // name "Sea Water" at 3 letters
        {"Diesel oil", false, kUntouched, 4}, // "Diesel" at 6 letters
        {"FR", false, kUntouched, 1},         // no code; "Fresh Water" at 2 letters
        {"???", false, kUntouched, 17},       // the first placeholder searched
        {"XYZ", false, 1.0, 0},
        {"-1", false, 1.0, 0}, // the sign makes it a name
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double sg = kUntouched;
        std::int32_t fluid = kUntouchedFluid;
        const bool numeric = ParseSpecificGravity(c.text, &sg, &fluid);
        EXPECT_EQ(numeric, c.numeric);
        if (!numeric) {
            FindFluidByName(c.text, &sg, &fluid);
        }
        EXPECT_DOUBLE_EQ(sg, c.sg);
        EXPECT_EQ(fluid, c.fluid);
    }
}

TEST_F(FluidLookup, CodesMatchTheFirstTwoLettersUpperCased) {
    double sg = kUntouched;
    std::int32_t fluid = kUntouchedFluid;
    FindFluidByCode("gasoline", &sg, &fluid); // "GA" is no code
    EXPECT_EQ(fluid, 0);
    FindFluidByCode("slops", &sg, &fluid);
    EXPECT_EQ(fluid, 12);
    EXPECT_DOUBLE_EQ(sg, kUntouched);
    // A custom code stored in lower case never matches the upper-cased text.
    Fluid(13).code = "xq";
    FindFluidByCode("xq", &sg, &fluid);
    EXPECT_EQ(fluid, 0);
}

} // namespace
