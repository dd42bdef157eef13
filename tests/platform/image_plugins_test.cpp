// Qt's image-format plugins stay unloaded through a start: a frame's menu bar, its child
// frames and the images of the formats Qt reads itself need none of them; a GIF image still
// loads the one it needs.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/dib.h"
#include "platform/frame.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "tests/support/bmp_files.h"
#include "tests/support/main_frame.h"

namespace {

bool MapsImageFormatPlugin() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("imageformats/") != std::string::npos) {
            return true;
        }
    }
    return false;
}

bool Loads(platform::ObjectHandle dib) {
    const platform::OwnedObject owned(dib);
    return owned.Get() != 0;
}

// Reports the first check that failed and ends the process with its verdict.
void ExitWith(const std::vector<std::pair<const char*, bool>>& checks) {
    for (const auto& [what, ok] : checks) {
        if (!ok) {
            std::fprintf(stderr, "failed: %s\n", what);
            std::exit(1);
        }
    }
    std::exit(0);
}

// What a start does with images, in a process that exits with the verdict.
void StartAndExit() {
    platform::EnsureApplication();
    const bool before = !MapsImageFormatPlugin();
    // narrow, so that the bar shows its extension button
    platform::Window* frame = testsupport::OpenMainFrame(120, 200);
    const platform::MenuHandle bar = platform::CreateMenuBar();
    for (const char* title : {"&File", "&Edit", "&View", "&Window", "&Help"}) {
        const platform::MenuHandle popup = platform::CreatePopupMenu();
        platform::InsertMenuText(popup, -1, "&Item", 100);
        platform::InsertMenuPopup(bar, -1, title, popup);
    }
    const bool menu = platform::SetWindowMenu(frame, bar);
    platform::WindowCreation child;
    child.text = "View";
    child.rect = {10, 10, 100, 80};
    child.style = platform::kWsVisible;
    const bool childFrame = platform::CreateChildFrame(frame, child) != nullptr;
    platform::ProcessPendingEvents();
    const bool picture = Loads(platform::LoadDibResource(666));
    const std::string png = testsupport::WriteTestFile(
        "plugins.png", testsupport::PngFileBytes(testsupport::TrueColourBmp()));
    const bool file = Loads(platform::LoadDibFile(png));
    const bool after = !MapsImageFormatPlugin();
    std::ifstream in(std::string(CORVALIND_PLATFORM_TEST_DATA) + "/six_colours.gif",
                     std::ios::binary);
    const std::vector<std::uint8_t> gif{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
    const bool gifRead = Loads(platform::LoadDibBytes(gif.data(), gif.size()));
    ExitWith({{"no plugin before", before},
              {"menu bar set", menu},
              {"child frame made", childFrame},
              {"start-up picture read", picture},
              {"PNG file read", file},
              {"no plugin after the frames and the PNG images", after},
              {"GIF read", gifRead},
              {"a plugin loaded for the GIF", MapsImageFormatPlugin()}});
}

// Checked in a process of its own, so that no earlier test has loaded a plugin.
TEST(ImageFormatPlugins, NoneIsLoadedByFramesAMenuBarOrPngImages) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(StartAndExit(), testing::ExitedWithCode(0), "");
}

} // namespace
