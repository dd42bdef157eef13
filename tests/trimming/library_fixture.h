// The fixture of the stored-surface library tests: an empty library in the run's private
// settings, a fresh surface list and zero point, and the raw bytes of stored values.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "design/design_lifecycle.h"
#include "design/zero_point.h"
#include "foundation/registry.h"
#include "foundation/tolerance.h"
#include "geometry/geometry_modules.h"
#include "geometry/surface_list.h"
#include "trimming/stored_surface.h"

class LibraryFixture : public ::testing::Test {
protected:
    void SetUp() override {
        TRegistry::DeleteTree("StoredSurfaces");
        SetEqualityTolerance(1e-6);
        ResetGeometryModules();
        ResetDesignModules();
    }
    void TearDown() override {
        TRegistry::DeleteTree("StoredSurfaces");
        ResetGeometryModules();
        ResetDesignModules();
    }

    // Control point (row, column) of the slot decoded from its 40 stored bytes: four
    // little-endian doubles, the two flag bytes, the 16-bit link group.
    struct TRawPoint {
        double x = 0, y = 0, z = 0, w = 0;
        std::uint8_t flags[2] = {0, 0};
        std::int16_t link = 0;
        bool present = false;
    };
    static TRawPoint RawPoint(int slot, int row, int column) {
        TRawPoint p;
        std::uint8_t b[40];
        const TRegistry points(LibraryPointsSection(slot));
        const std::string name = std::to_string(row) + "," + std::to_string(column);
        if (points.GetBinary(name, b, 40) == 0) {
            return p;
        }
        const auto le = [&](int at, int n) {
            std::uint64_t v = 0;
            for (int k = n - 1; k >= 0; --k) {
                v = (v << 8) | b[at + k];
            }
            return v;
        };
        double* fields[4] = {&p.x, &p.y, &p.z, &p.w};
        for (int k = 0; k < 4; ++k) {
            const std::uint64_t bits = le(8 * k, 8);
            std::memcpy(fields[k], &bits, 8);
        }
        p.flags[0] = b[32];
        p.flags[1] = b[33];
        p.link = static_cast<std::int16_t>(le(34, 2));
        p.present = le(36, 4) == 0;
        return p;
    }
    static std::string SlotName(int slot) {
        std::string name;
        GetLibrarySurfaceName(slot, &name);
        return name;
    }
    // A stored entry of n x n points named `name`.
    static void StoreEntry(int slot, const std::string& name, int n = 3) {
        StoredSurface record;
        record.name = name;
        record.lastRow = n - 1;
        record.lastCol = n - 1;
        SizeControlRowArray(record.rows, n - 1, n - 1);
        record.uOrder = 3;
        record.vOrder = 3;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                NetPoint(record.rows, i, j).x = 10 * i + j;
                NetPoint(record.rows, i, j).w = 1.0;
            }
        }
        ASSERT_TRUE(StoreLibrarySurface(slot, record));
    }
};
