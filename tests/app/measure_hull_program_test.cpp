// Measure Hull's surface list in the program as a person uses it: what the list shows on the
// screen after Measure all, Measure none and a click on a line is what OK measures, and OK
// with nothing ticked says so and measures nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/draw_types.h"
#include "platform/list_control.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "tests/app/menu_commands.h"
#include "tests/app/sample_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kMeasureHullDialog = 192;
constexpr int kSurfaceList = 1098;
constexpr int kMeasureAll = 1099;
constexpr int kMeasureNone = 1100;
constexpr std::uint32_t kTickColour = 0x0000C8; // the tick's blue, 0x00RRGGBB

std::string SamplePath(const std::string& name) {
    return std::string(CORVALIND_SOURCE_DIR) + "/samples/" + name;
}

// The ticks the list shows on the screen, one per line: a line is ticked when the tick's blue
// shows in the strip left of its text.
std::vector<bool> ShownTicks(platform::Window* dialog) {
    platform::ProcessPendingEvents();
    platform::Window* list = platform::DialogItem(dialog, kSurfaceList);
    std::vector<bool> ticks;
    platform::PixelImage shown;
    if (list == nullptr || !platform::GrabShownPixels(list->Surface(), &shown)) {
        ADD_FAILURE() << "the surface list is not shown";
        return ticks;
    }
    for (int i = 0; i < platform::ItemCount(list); ++i) {
        const platform::WindowRect r = platform::ItemRect(list, i);
        bool blue = false;
        for (int y = std::max(r.top, 0); y < std::min(r.bottom, shown.height); ++y) {
            for (int x = std::max(r.left, 0); x < std::min(r.left + 14, shown.width); ++x) {
                blue = blue || (shown.At(x, y) & 0xFFFFFF) == kTickColour;
            }
        }
        ticks.push_back(blue);
    }
    return ticks;
}

std::vector<bool> SurfacesInUse() {
    std::vector<bool> used;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        used.push_back(GetSurface(i)->visible != 0);
    }
    return used;
}

TEST(MeasureHullList, WhatTheListShowsIsWhatOkMeasures) {
    struct HullCase {
        const char* file;
        int surfaces;
    };
    const HullCase cases[] = {{"box_barge.tld", 4}, {"wigley.tld", 1}, {"wigley_split.tld", 2}};
    for (const HullCase& c : cases) {
        SCOPED_TRACE(c.file);
        RunOnDesignFile(SamplePath(c.file), [&] {
            ASSERT_EQ(SurfaceCount(), c.surfaces);
            std::vector<bool> shownAtOk;
            QueueDialogAnswer(
                kMeasureHullDialog,
                [&](platform::Window* w) {
                    const std::vector<bool> none(c.surfaces, false);
                    const std::vector<bool> all(c.surfaces, true);
                    ASSERT_TRUE(platform::ClickControl(w, kMeasureNone));
                    EXPECT_EQ(ShownTicks(w), none);

                    // OK with nothing ticked: a message, the dialog open, nothing ticked
                    platform::QueueMessageAnswer(platform::kAnswerOk);
                    ASSERT_TRUE(platform::ClickControl(w, platform::kIdOk));
                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                    EXPECT_EQ(platform::LastModalText(),
                              "No surface is ticked: tick the surfaces to measure.");
                    ASSERT_TRUE(platform::ProbeControl(w, kSurfaceList).present);
                    EXPECT_EQ(ShownTicks(w), none);

                    ASSERT_TRUE(platform::ClickControl(w, kMeasureAll));
                    EXPECT_EQ(ShownTicks(w), all);
                    ASSERT_TRUE(platform::ClickControl(w, kMeasureNone));
                    ASSERT_TRUE(platform::ClickControl(w, kMeasureAll));
                    EXPECT_EQ(ShownTicks(w), all);
                    // a click on the last line unticks it, a second ticks it again
                    std::vector<bool> rest = all;
                    rest.back() = false;
                    ASSERT_TRUE(platform::ClickListItem(w, kSurfaceList, c.surfaces - 1));
                    EXPECT_EQ(ShownTicks(w), rest);
                    ASSERT_TRUE(platform::ClickListItem(w, kSurfaceList, c.surfaces - 1));
                    EXPECT_EQ(ShownTicks(w), all);
                    shownAtOk = ShownTicks(w);
                },
                platform::kIdOk);
            ASSERT_NO_FATAL_FAILURE(SendMenuCommand(kCommandMeasureHull));
            EXPECT_EQ(SurfacesInUse(), shownAtOk);
            EXPECT_EQ(TheOndrelApp()->Document().Flags().HullMeasured, 1);
        });
    }
}

} // namespace
