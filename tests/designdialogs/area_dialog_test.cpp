// The Area dialog run modally through the answer queue: its rows and columns, "&Overall" and
// "&Immersed" read back from the grid as shown, against closed forms.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "design/design_grid.h"
#include "design/zero_point.h"
#include "designdialogs/area_dialog.h"
#include "platform/window_probe.h"
#include "samples/sample_designs.h"
#include "tests/design/design_fixtures.h"
#include "tests/designdialogs/wigley_area.h"
#include "tests/designdialogs/design_dialog_fixture.h"

namespace {

namespace fx = design_fixtures;

constexpr int kAreaDialog = 5021;
constexpr int kOverall = 5024;
constexpr int kImmersed = 5025;
constexpr int kFinished = 5022;

TBrowserWnd& GridOf(platform::Window* dialog) { return DialogGrid(dialog, 5023); }

// The grid's rows as shown, each its five cells.
using Rows = std::vector<std::vector<std::string>>;
Rows Shown(platform::Window* dialog) {
    TBrowserWnd& grid = GridOf(dialog);
    Rows rows;
    for (int r = 1; r <= grid.Data().DisplayedRows(); ++r) {
        std::vector<std::string> row;
        for (int c = 1; c <= 5; ++c) {
            row.push_back(platform::GridShownText(grid.Grid(), r, c));
        }
        rows.push_back(row);
    }
    return rows;
}

class AreaDialog : public DesignDialogFixture {
protected:
    // Runs the dialog; act runs on it, then button is pressed. The dialog's answer.
    static int Run(const std::function<void(platform::Window*)>& act, int button) {
        QueueDialogAnswer(kAreaDialog, act, button);
        return RunAreaDialog();
    }
    static int Plate(const Point3D (&corners)[2][2], const char* name, int symmetrical) {
        const int s = fx::AddPlateSurface(corners);
        GetSurface(s)->symmetrical = symmetrical;
        GetSurface(s)->name = name;
        return s;
    }
};

TEST_F(AreaDialog, WithoutVisibleSurfacesOnlyTheTotalShows) {
    const int hidden = Plate({{{0, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}}}, "Hidden", 0);
    GetSurface(hidden)->visible = 0;
    const Rows zeros = {{"Total", "0.000", "0.000", "0.000", "0.000"}};
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      TBrowserWnd& grid = GridOf(w);
                      ASSERT_EQ(grid.Data().DisplayedColumns(), 5);
                      EXPECT_EQ(Shown(w), zeros);
                      ASSERT_TRUE(platform::ClickControl(w, kOverall));
                      EXPECT_EQ(Shown(w), zeros);
                  },
                  platform::kIdCancel),
              0);
}

TEST_F(AreaDialog, PlatesOverallWithTheirTotal) {
    SetZeroPoint(-1.0, 0.0, 4.0);
    // 2 x 3 m at z = 2, centre (2, 2, 2); and mirrored, 3 x 1 m at z = 1, centre (4.5, 1, 1).
    Plate({{{1, 0.5, 2}, {1, 3.5, 2}}, {{3, 0.5, 2}, {3, 3.5, 2}}}, "Flat", 0);
    Plate({{{3, 0.5, 1}, {3, 1.5, 1}}, {{6, 0.5, 1}, {6, 1.5, 1}}}, "Mirrored", 1);
    Rows shown;
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      EXPECT_EQ(w->Text(), "Area");
                      const std::vector<std::pair<std::string, std::string>> titles = {
                          {"Surface", ""}, {"Area", "m^2"}, {"LCG", "m"}, {"VCG", "m"},
                          {"TCG", "m"}};
                      for (int c = 1; c <= 5; ++c) {
                          const BrowserColumn* column = GridOf(w).Data().Column(c);
                          ASSERT_NE(column, nullptr);
                          EXPECT_EQ(std::make_pair(column->title, column->units), titles[c - 1]);
                      }
                      EXPECT_EQ(Shown(w)[0][1], "0.000"); // a fresh dialog shows zeros
                      ASSERT_TRUE(platform::ClickControl(w, kOverall));
                      shown = Shown(w);
                  },
                  kFinished),
              1);
    // LCG x + 1, VCG 4 - z, TCG y; the total 12 m2 at x (6 * 2 + 6 * 4.5) / 12 = 3.25,
    // y (6 * 2) / 12 = 1, z (6 * 2 + 6 * 1) / 12 = 1.5.
    const Rows expected = {{"Flat", "6.000", "3.000", "2.000", "2.000"},
                           {"Mirrored", "6.000", "5.500", "3.000", "0.000"},
                           {"Total", "12.000", "4.250", "2.500", "1.000"}};
    EXPECT_EQ(shown, expected);
    // The table keeps its last contents after the dialog.
    ASSERT_EQ(AreaTable().count, 2);
    EXPECT_NEAR(AreaTable().rows.At(3).area, 12.0, 1e-5);
}

TEST_F(AreaDialog, ImmersedCountsThePartBelowTheWaterline) {
    SetFrameOfReference(-fx::kLength / 2.0, 0.0, 0.0, fx::kLength / 2.0, fx::kDraft);
    SetZeroPoint(0.0, 0.0, DWLHeight());
    // 2 x 2 m upright at y = 1, z from -1 to 1: half below the DWL.
    Plate({{{0, 1, -1}, {0, 1, 1}}, {{2, 1, -1}, {2, 1, 1}}}, "Plate", 0);
    Rows overall, immersed;
    Run(
        [&](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kImmersed));
            immersed = Shown(w);
            ASSERT_TRUE(platform::ClickControl(w, kOverall));
            overall = Shown(w);
        },
        platform::kIdCancel);
    EXPECT_EQ(immersed[0], (std::vector<std::string>{"Plate", "2.000", "1.000", "-0.500",
                                                     "1.000"}));
    EXPECT_EQ(overall[0], (std::vector<std::string>{"Plate", "4.000", "1.000", "0.000",
                                                    "1.000"}));
}

TEST_F(AreaDialog, TheWigleyHullsWettedSurface) {
    BuildWigleySample();
    SetSurfacePrecision(4);
    const double expected = wigley_area::HullArea(fx::kLength, fx::kBeam, fx::kDraft);
    for (const int button : {kOverall, kImmersed}) {
        SCOPED_TRACE(button);
        Rows shown;
        Run(
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::ClickControl(w, button));
                shown = Shown(w);
            },
            platform::kIdCancel);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0][0], "Wigley hull");
        EXPECT_NEAR(std::atof(shown[0][1].c_str()) / expected, 1.0, 0.005);
        EXPECT_EQ(shown[0][2], "50.000"); // midships, from the zero point at the AP
        EXPECT_EQ(shown[0][4], "0.000");
        // A single surface: the total is its row.
        EXPECT_EQ(std::vector<std::string>(shown[1].begin() + 1, shown[1].end()),
                  std::vector<std::string>(shown[0].begin() + 1, shown[0].end()));
    }
}

} // namespace
