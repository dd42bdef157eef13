// The surfaces of the tests of the dialogs over a surface choice list: A and B of 4 x 6 points
// (A's Right edge bonded to B's Left) and a locked C, in metres, around a main window; and the
// clicks on the list's items; the design's points, bonds and names to compare.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/display_units.h"
#include "geometry/bond_groups.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "tests/support/main_frame.h"
#include "tests/views/point_nets.h"

using Fill = std::function<void(platform::Window*)>;

// Every control point and bond of every surface, and the surface names.
struct TDesignState {
    std::vector<Point3D> points;
    std::vector<int> bonds;
    std::vector<std::string> names;
    bool operator==(const TDesignState& o) const {
        return Same(points, o.points) && bonds == o.bonds && names == o.names;
    }
};

inline TDesignState DesignState() {
    TDesignState state{AllPoints(), {}, {}};
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (const TEdgeBond& b : GetSurface(s)->bonds) {
            state.bonds.insert(state.bonds.end(), {b.partner, b.partnerEdge});
        }
        state.names.push_back(GetSurface(s)->name);
    }
    return state;
}

class ChoiceSurfacesFixture : public testing::Test {
protected:
    void SetUp() override {
        main = testsupport::OpenMainFrame(400, 300);
        ResetPickedDesign();
        SetLengthUnit(kLengthMetres);
        const char* names[] = {"A", "B", "C"};
        for (int k = 0; k < 3; ++k) {
            const double x0 = 3.0 * k;
            AddPointNet(
                3, 5,
                [x0](int i, int j) {
                    return Point3D{x0 + i, 0.5 * j + 1.0, 0.3 * j};
                },
                4);
            GetSurface(k + 1)->name = names[k];
        }
        GetSurface(3)->lockState = 1;
        BondSurfaceEdges(1, 2, edge_code::right, edge_code::left, 0);
    }
    void TearDown() override {
        ResetPickedDesign();
        platform::DestroyWindow(main);
        platform::SetMainWindow(nullptr);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }

    // Clicks list items (0-based) of the dialog's surface list, then runs `then`.
    static Fill Click(int list, std::vector<int> items, Fill then = nullptr) {
        return [=](platform::Window* w) {
            for (int item : items) {
                platform::ClickListItem(w, list, item);
            }
            if (then) {
                then(w);
            }
        };
    }

    // After a dialog's OK: one Undo restores the design.
    static void ExpectOneUndoRestores(const TDesignState& before) {
        EXPECT_TRUE(CanUndo());
        UndoLastChange();
        EXPECT_EQ(DesignState(), before);
    }

    platform::Window* main = nullptr;
};
