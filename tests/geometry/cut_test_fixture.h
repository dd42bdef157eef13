// The fixture of the plane-cut tests: a fresh surface module, the global comparison tolerance,
// no keys held, the diagnostic switch off and a design size of 100 (the Wigley hull's length).
#pragma once

#include <gtest/gtest.h>

#include "foundation/tolerance.h"
#include "geometry/geometry_modules.h"
#include "geometry/geometry_services.h"
#include "geometry/plane_cut.h"
#include "geometry/surface_list.h"
#include "platform/keys.h"
#include "tests/geometry/wigley_nets.h"
#include "platform/state_probe.h"

class CutTestFixture : public ::testing::Test {
protected:
    static constexpr double kDesignSize = 100.0;

    struct Design final : TGeometryServices {
        double DesignSize() override { return kDesignSize; }
    } design;

    void SetUp() override {
        platform::ClearKeysForTest();
        SetEqualityTolerance(1e-6);
        ResetGeometryModules();
        SetGeometryServices(&design);
    }
    void TearDown() override {
        platform::ClearKeysForTest();
        SetGeometryServices(nullptr);
        ResetGeometryModules();
    }

    // y of the hull at (x, z): (B/2)(1 - (2x/L)^2)(1 - (z/T)^2).
    static double HalfBreadth(const wigley::THull& h, double x, double z) {
        const double a = 2.0 * x / h.length;
        const double b = z / h.draft;
        return h.beam / 2.0 * (1.0 - a * a) * (1.0 - b * b);
    }
};
