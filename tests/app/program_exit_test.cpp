// Leaving the program: File > Exit and the main frame's close box end the run with status 0,
// the windows are freed only once their own event handling has returned, and what the run
// changed (the recent files, the drawing scales, the frame's place) is in the settings file
// for the next run.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "design/design_prefs.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "framework/document_base.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/menu.h"
#include "platform/window.h"
#include "platform/settings.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "tests/app/program_session.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kFileMenu = 0;
constexpr int kWindowMenu = 6;
constexpr int kHelpMenu = 7;
constexpr int kAboutDialog = 5051;
constexpr int kCommandCopy = 57634;
constexpr int kScalesDialog = 3100;
constexpr int kScaleNumber = 3106;
constexpr int kScaleName = 3108;
constexpr int kAddScale = 3109;
constexpr int kMeasureHullDialog = 192;
constexpr int kSectionCount = 1059;

platform::Window* Frame() {
    return GetMainFrame()->GetSafeHwnd();
}

// The popup of the frame's bar opened, the command chosen, as one event of its own: what it
// left to be freed afterwards is freed before the next step, as between a person's clicks.
void ChooseFromTheEventLoop(int popup, int command) {
    bool done = false;
    platform::RunOnEventLoop([&] {
        EXPECT_TRUE(platform::OpenMenuBarPopup(Frame(), popup, static_cast<std::uint32_t>(command)));
        done = true;
    });
    while (!done) {
        platform::ProcessPendingEvents();
    }
    platform::ProcessPendingEvents();
}

TEST(ProgramExit, FileExitAndTheCloseBoxEndTheRunWithStatusZero) {
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    ASSERT_TRUE(platform::OpenMenuBarPopup(
                                        Frame(), kFileMenu, kCommandAppExit));
                                    EXPECT_EQ(GetMainFrame(), nullptr) << "ended by Exit";
                                }),
              0);
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    ASSERT_TRUE(platform::PressCloseBox(Frame()));
                                    EXPECT_EQ(GetMainFrame(), nullptr) << "ended by the close box";
                                }),
              0);
}

// The Window popup is rebuilt each time it opens, its Toolbar and Graph submenus with it; a
// modal dialog then disables the frame and its menus, and enables them again on closing.
TEST(ProgramExit, TheWindowMenuOpenedOftenThenAModalDialogLeaveTheMenusWhole) {
    EXPECT_EQ(RunProgramSession({},
                                [] {
                                    for (int i = 0; i < 10; ++i) {
                                        ChooseFromTheEventLoop(kWindowMenu,
                                                               i % 2 == 0 ? 0 : kCommandCascade);
                                    }
                                    QueueDialogAnswer(
                                        kAboutDialog, [](platform::Window*) {}, platform::kIdOk);
                                    ChooseFromTheEventLoop(kHelpMenu, kCommandAbout);
                                    EXPECT_EQ(platform::PendingAnswerCount(), 0);
                                    ChooseFromTheEventLoop(kWindowMenu, kCommandTileVertical);
                                    ChooseFromTheEventLoop(kFileMenu, kCommandAppExit);
                                }),
              0);
}

void Command(int id) {
    platform::SendMessageTo(Frame(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

std::string SettingsFileText() {
    std::ifstream in(platform::SettingsFilePath(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between a key's line and the next key's, empty when the file has no such key.
std::string KeyText(const std::string& file, const std::string& key) {
    const std::size_t start = file.find("[" + key + "]\n");
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t body = start + key.size() + 3;
    const std::size_t end = file.find("\n[", body);
    return file.substr(body, end == std::string::npos ? std::string::npos : end - body);
}

// Each run starts from the file alone, as a new process does.
void Restart() {
    platform::ReloadSettings();
}

// A person's first run from an empty settings folder: the sample opened with File > Open, a
// scale added in Customize Scales (reached from Edit > Copy in the profile), the RAOs
// calculated, the frame placed; left by File > Exit. The next run, left by the close box, and
// the one after find the design in File's recent list, the scale and the place.
TEST(ProgramExit, RecentFileScaleAndPlacementSurviveExitAndTheCloseBox) {
    std::filesystem::remove_all(std::filesystem::path(platform::SettingsFilePath()).parent_path());
    Restart();
    const std::string sample = testing::TempDir() + "program_exit_wigley.tld";
    std::filesystem::copy_file(std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld", sample,
                               std::filesystem::copy_options::overwrite_existing);
    const platform::WindowRect placed{40, 30, 640, 470};
    EXPECT_EQ(RunProgramSession(
                  {},
                  [&] {
                      QueueFileAnswer("open", sample);
                      ChooseFromTheEventLoop(kFileMenu, kCommandFileOpen);
                      ASSERT_EQ(DesignLoaded(), 1);
                      Command(kCommandMenuProfile);
                      QueueDialogAnswer(
                          kScalesDialog,
                          [](platform::Window* w) {
                              ASSERT_TRUE(platform::TypeIntoControl(w, kScaleName, "Plate 1:40"));
                              ASSERT_TRUE(platform::TypeIntoControl(w, kScaleNumber, "40"));
                              ASSERT_TRUE(platform::ClickControl(w, kAddScale));
                          },
                          platform::kIdOk);
                      Command(kCommandCopy);
                      QueueDialogAnswer(
                          kMeasureHullDialog,
                          [](platform::Window* w) {
                              ASSERT_TRUE(platform::TypeIntoControl(w, kSectionCount, "21"));
                          },
                          platform::kIdOk);
                      Command(kCommandMeasureHull);
                      Command(kCommandCalculateRAOs);
                      ASSERT_EQ(TheOndrelApp()->Document().Flags().RAOsValid, 1);
                      platform::WindowPlacement placement;
                      placement.normal = placed;
                      platform::SetWindowPlacement(Frame(), placement);
                      platform::ProcessPendingEvents();
                      EXPECT_FALSE(std::filesystem::exists(platform::SettingsFilePath()))
                          << "the settings were written during the run";
                      TheOndrelApp()->Document().Flags().DataSaved = 1; // no save question
                      ClearDesignModified();
                      ChooseFromTheEventLoop(kFileMenu, kCommandAppExit);
                      EXPECT_EQ(GetMainFrame(), nullptr);
                  }),
              0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    const std::string file = SettingsFileText();
    EXPECT_NE(KeyText(file, "Recent File List").find(sample), std::string::npos) << file;
    EXPECT_NE(KeyText(file, "Scales").find("Plate 1:40"), std::string::npos) << file;

    const auto findsWhatTheRunKept = [&] {
        EXPECT_GE(GetScaleList().FindScale("Plate 1:40"), 0);
        EXPECT_FLOAT_EQ(GetScaleList().GetRatioByName("Plate 1:40"), 1.0f / 40.0f);
        const platform::WindowRect normal = platform::GetWindowPlacement(Frame()).normal;
        EXPECT_EQ(normal.left, placed.left);
        EXPECT_EQ(normal.top, placed.top);
        EXPECT_EQ(normal.right - normal.left, placed.right - placed.left);
        EXPECT_EQ(normal.bottom - normal.top, placed.bottom - placed.top);
        platform::MenuHandle file = platform::SubMenu(GetMainFrame()->GetMenu(), kFileMenu);
        bool listed = false;
        for (int i = 0; i < platform::MenuItemCount(file); ++i) {
            platform::MenuItemInfo info;
            info.mask = platform::kMiimType;
            platform::GetMenuItemInfo(file, static_cast<std::uint32_t>(i), true, &info);
            listed = listed || info.text.find(sample) != std::string::npos;
        }
        EXPECT_TRUE(listed) << "the design is on File's recent list";
    };
    Restart();
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    findsWhatTheRunKept();
                                    ASSERT_TRUE(platform::PressCloseBox(Frame()));
                                    EXPECT_EQ(GetMainFrame(), nullptr);
                                }),
              0);
    Restart();
    EXPECT_EQ(RunProgramSession({}, findsWhatTheRunKept), 0);
    std::filesystem::remove(sample);
}

// What one run changed in memory stays out of the next run from an empty settings folder in
// the same process (as the program tests run): the perspective's angles and home view and
// the design preferences are those of the first run.
TEST(ProgramExit, ARunFromEmptySettingsStartsAsTheFirstRunWhateverRanBefore) {
    struct TStart {
        int roll, pitch, yaw;
        double homeZoom;
        TDesignPrefValues prefs;
    };
    const auto seen = [] {
        return TStart{ViewTables().roll, ViewTables().pitch, ViewTables().yaw,
                      ViewTables().homeZoom[1], DesignPrefValues()};
    };
    const std::string sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    const auto fromEmptySettings = [&](const std::function<void()>& session) {
        std::filesystem::remove_all(
            std::filesystem::path(platform::SettingsFilePath()).parent_path());
        Restart();
        EXPECT_EQ(RunProgramSession({sample}, [&] {
                      session();
                      TheOndrelApp()->Document().Flags().DataSaved = 1;
                  }),
                  0);
    };
    TStart first{};
    fromEmptySettings([&] {
        first = seen();
        ViewTables().roll = 75; // as the sliders, Set Home View and the dialogs leave them
        ViewTables().pitch = -25;
        ViewTables().yaw = 120;
        ViewTables().homeZoom[1] = 3.5;
        DesignPrefValues().sacStationCount = 60;
        DesignPrefValues().sacQuantity = 2;
        DesignPrefValues().surfaceTolerance = 0.004;
        DesignPrefValues().graphCurveType = 3;
    });
    fromEmptySettings([&] {
        const TStart next = seen();
        EXPECT_EQ(next.roll, first.roll);
        EXPECT_EQ(next.pitch, first.pitch);
        EXPECT_EQ(next.yaw, first.yaw);
        EXPECT_EQ(next.homeZoom, first.homeZoom);
        EXPECT_EQ(next.prefs.sacStationCount, first.prefs.sacStationCount);
        EXPECT_EQ(next.prefs.sacQuantity, first.prefs.sacQuantity);
        EXPECT_EQ(next.prefs.surfaceTolerance, first.prefs.surfaceTolerance);
        EXPECT_EQ(next.prefs.graphCurveType, first.prefs.graphCurveType);
    });
}

} // namespace
