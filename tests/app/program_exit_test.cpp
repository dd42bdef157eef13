// Leaving the program: File > Exit and the main frame's close box end the run with status 0,
// the windows are freed only once their own event handling has returned, and what the run
// changed (the recent files, the drawing scales, the frame's place) is in the settings file
// for the next run.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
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
#include "platform/settings.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "printing/scale_list.h"
#include "tests/app/program_session.h"
#include "tests/app/sample_copy.h"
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
    const std::string sample = CopySample("wigley.tld", "program_exit_wigley.tld");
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

// ---- two copies of the program on one settings folder ---------------------------------------

// The frame's recent-file entries as the File menu lists them, newest first.
std::vector<std::string> RecentEntries(const std::string& file) {
    std::vector<std::string> entries;
    const std::string list = KeyText(file, "Recent File List");
    for (int i = 1; i <= 10; ++i) {
        const std::string name = "\"File" + std::to_string(i) + "\"=\"";
        const std::size_t at = list.find(name);
        if (at == std::string::npos) {
            break;
        }
        const std::size_t start = at + name.size();
        const std::string path = list.substr(start, list.find('"', start) - start);
        if (path.empty()) {
            break;
        }
        entries.push_back(path);
    }
    return entries;
}

void OpenWithFileOpen(const std::string& path) {
    QueueFileAnswer("open", path);
    ChooseFromTheEventLoop(kFileMenu, kCommandFileOpen);
    ASSERT_EQ(DesignLoaded(), 1) << path;
}

void LeaveByFileExit() {
    TheOndrelApp()->Document().Flags().DataSaved = 1; // no save question
    ClearDesignModified();
    ChooseFromTheEventLoop(kFileMenu, kCommandAppExit);
    EXPECT_EQ(GetMainFrame(), nullptr);
}

// The other copy: this test binary started once more on the one test below, which runs the
// program on the parent's settings folder, opens a design, tells the parent through a pipe,
// and (when told to wait) leaves by File > Exit only once the parent writes to another.
class TOtherCopy {
public:
    TOtherCopy(const std::string& design, bool waits) {
        EXPECT_EQ(pipe(ready), 0);
        EXPECT_EQ(pipe(go), 0);
        const std::string config = std::getenv("XDG_CONFIG_HOME");
        std::vector<std::string> environment;
        for (char** e = environ; *e != nullptr; ++e) {
            environment.emplace_back(*e);
        }
        environment.push_back("CORVALIND_OTHER_COPY_CONFIG=" + config);
        environment.push_back("CORVALIND_OTHER_COPY_DESIGN=" + design);
        environment.push_back("CORVALIND_OTHER_COPY_READY=" + std::to_string(ready[1]));
        environment.push_back("CORVALIND_OTHER_COPY_GO=" + (waits ? std::to_string(go[0]) : "-1"));
        std::vector<char*> envp;
        for (std::string& e : environment) {
            envp.push_back(e.data());
        }
        envp.push_back(nullptr);
        std::string self = std::filesystem::read_symlink("/proc/self/exe"); // under valgrind too
        std::string filter = "--gtest_filter=ProgramExitOtherCopy.DISABLED_RunsOnTheSharedFolder";
        std::string disabled = "--gtest_also_run_disabled_tests";
        char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
        EXPECT_EQ(posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
        close(ready[1]);
        close(go[0]);
    }
    ~TOtherCopy() {
        close(ready[0]);
        close(go[1]);
    }
    // Until the other copy has its design open (its settings loaded).
    bool WaitUntilReady() {
        char byte = 0;
        return read(ready[0], &byte, 1) == 1;
    }
    void Go() { EXPECT_EQ(write(go[1], "g", 1), 1); }
    // The other copy's end: true when its run passed.
    bool Ended() {
        int status = 0;
        return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t pid = -1;
    int ready[2] = {-1, -1};
    int go[2] = {-1, -1};
};

TEST(ProgramExitOtherCopy, DISABLED_RunsOnTheSharedFolder) {
    const char* config = std::getenv("CORVALIND_OTHER_COPY_CONFIG");
    ASSERT_NE(config, nullptr) << "started by TOtherCopy only";
    setenv("XDG_CONFIG_HOME", config, 1);
    Restart();
    const std::string design = std::getenv("CORVALIND_OTHER_COPY_DESIGN");
    const int ready = std::atoi(std::getenv("CORVALIND_OTHER_COPY_READY"));
    const int go = std::atoi(std::getenv("CORVALIND_OTHER_COPY_GO"));
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    OpenWithFileOpen(design);
                                    EXPECT_EQ(write(ready, "r", 1), 1);
                                    char byte = 0;
                                    EXPECT_TRUE(go < 0 || read(go, &byte, 1) == 1);
                                    LeaveByFileExit();
                                }),
              0);
}

// Two copies of the program started from one settings file, each opening a design, the first
// also placing its frame: whichever leaves first, and when both leave together, the file then
// holds both designs on the recent list before the older entry, and the frame's place.
TEST(ProgramExit, TwoCopiesOnOneSettingsFolderKeepEachOthersChanges) {
    const std::string older = CopySample("wigley.tld", "program_exit_older.tld");
    const std::string mine = CopySample("wigley.tld", "program_exit_mine.tld");
    const std::string theirs = CopySample("wigley.tld", "program_exit_theirs.tld");
    const platform::WindowRect placed{50, 40, 660, 480};
    enum class TOrder { kThisFirst, kOtherFirst, kTogether };
    const struct {
        const char* name;
        TOrder order;
    } orders[] = {{"this copy leaves first", TOrder::kThisFirst},
                  {"the other copy leaves first", TOrder::kOtherFirst},
                  {"both leave together", TOrder::kTogether}};
    for (const auto& o : orders) {
        SCOPED_TRACE(o.name);
        std::filesystem::remove_all(
            std::filesystem::path(platform::SettingsFilePath()).parent_path());
        Restart();
        EXPECT_EQ(RunProgramSession({}, [&] { OpenWithFileOpen(older); }), 0);
        Restart();
        std::unique_ptr<TOtherCopy> other;
        EXPECT_EQ(RunProgramSession({},
                                    [&] {
                                        OpenWithFileOpen(mine);
                                        platform::WindowPlacement placement;
                                        placement.normal = placed;
                                        platform::SetWindowPlacement(Frame(), placement);
                                        platform::ProcessPendingEvents();
                                        other = std::make_unique<TOtherCopy>(
                                            theirs, o.order != TOrder::kOtherFirst);
                                        ASSERT_TRUE(other->WaitUntilReady());
                                        if (o.order == TOrder::kOtherFirst) {
                                            EXPECT_TRUE(other->Ended());
                                        } else if (o.order == TOrder::kTogether) {
                                            other->Go();
                                        }
                                        LeaveByFileExit();
                                    }),
                  0);
        ASSERT_NE(other, nullptr);
        if (o.order == TOrder::kThisFirst) {
            other->Go();
        }
        if (o.order != TOrder::kOtherFirst) {
            EXPECT_TRUE(other->Ended());
        }
        const std::string file = SettingsFileText();
        const std::vector<std::string> recent = RecentEntries(file);
        ASSERT_EQ(recent.size(), 3u) << file;
        const std::vector<std::string> leftLast =
            o.order == TOrder::kThisFirst ? std::vector<std::string>{theirs, mine, older}
                                          : std::vector<std::string>{mine, theirs, older};
        if (o.order == TOrder::kTogether) { // either may write last
            const std::vector<std::string> otherLast{theirs, mine, older};
            EXPECT_TRUE(recent == leftLast || recent == otherLast) << file;
        } else { // the one that left last puts its design first
            EXPECT_EQ(recent, leftLast) << file;
        }
        EXPECT_FALSE(std::filesystem::exists(platform::SettingsFilePath() + ".lock"));
        Restart();
        EXPECT_EQ(RunProgramSession({},
                                    [&] {
                                        const platform::WindowRect normal =
                                            platform::GetWindowPlacement(Frame()).normal;
                                        EXPECT_EQ(normal.left, placed.left);
                                        EXPECT_EQ(normal.top, placed.top);
                                        EXPECT_EQ(normal.right, placed.right);
                                        EXPECT_EQ(normal.bottom, placed.bottom);
                                    }),
                  0);
    }
    for (const std::string& path : {older, mine, theirs}) {
        std::filesystem::remove(path);
    }
}

// ---- the settings file as the user keeps it --------------------------------------------------

// A damaged settings file is told at the start, in words, with where it was kept.
TEST(ProgramExit, ADamagedSettingsFileIsToldAtTheStart) {
    const std::filesystem::path file = platform::SettingsFilePath();
    std::filesystem::remove_all(file.parent_path());
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << "[Settings]\n\"Window State\"=dword:0000"; // cut
    Restart();
    platform::QueueMessageAnswer(platform::kIdOk);
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgramSession({}, [] { EXPECT_EQ(platform::PendingAnswerCount(), 0); }), 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform::LastModalText(),
              "The settings file '" + file.string() + "' was damaged; it was set aside as '" +
                  file.string() + ".damaged' and the program starts with its defaults.");
    EXPECT_TRUE(std::filesystem::exists(file.string() + ".damaged"));
    EXPECT_TRUE(std::filesystem::exists(file)) << "the run's settings were written anew";
}

// A settings file that is a link to a file elsewhere, or readable by its owner alone, stays
// so; a read-only one is left as it is and the user told why at the end of the run.
TEST(ProgramExit, TheSettingsFileKeepsItsLinkAndModeAndAReadOnlyOneIsTold) {
    const std::filesystem::path file = platform::SettingsFilePath();
    const std::filesystem::path kept = testing::TempDir() + "dotfiles/corvalind.conf";
    const std::string sample = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    const auto fresh = [&] {
        std::filesystem::remove_all(file.parent_path());
        std::filesystem::remove_all(kept.parent_path());
        Restart();
        EXPECT_EQ(RunProgramSession({}, [] {}), 0);
        Restart();
    };
    const auto modeOf = [](const std::filesystem::path& path) {
        struct stat st {};
        EXPECT_EQ(stat(path.c_str(), &st), 0);
        return st.st_mode & 07777;
    };
    const auto openTheSample = [&](bool told) {
        EXPECT_EQ(RunProgramSession({},
                                    [&] {
                                        OpenWithFileOpen(sample);
                                        if (told) { // at the end of the run
                                            platform::QueueMessageAnswer(platform::kIdOk);
                                        }
                                    }),
                  0);
    };

    fresh();
    std::filesystem::create_directories(kept.parent_path());
    std::filesystem::rename(file, kept);
    std::filesystem::create_symlink(kept, file);
    openTheSample(false);
    EXPECT_TRUE(std::filesystem::is_symlink(file));
    EXPECT_EQ(RecentEntries(SettingsFileText()), std::vector<std::string>{sample});

    fresh();
    ASSERT_EQ(chmod(file.c_str(), 0600), 0);
    openTheSample(false);
    EXPECT_EQ(modeOf(file), 0600u);
    EXPECT_EQ(RecentEntries(SettingsFileText()), std::vector<std::string>{sample});

    fresh();
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    const std::string before = SettingsFileText();
    testing::internal::CaptureStderr();
    openTheSample(true);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(),
              "Access denied to file '" + file.string() +
                  "'. The settings this run changed could not be saved in it.");
    EXPECT_NE(said.find(platform::LastModalText()), std::string::npos) << said;
    EXPECT_EQ(SettingsFileText(), before);
    EXPECT_EQ(modeOf(file), 0444u);
    std::filesystem::remove_all(kept.parent_path());
    std::filesystem::remove_all(file.parent_path()); // the later tests' runs write again
    Restart();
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
                      ViewTables().homeZoom[view_kind::perspective], DesignPrefValues()};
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
        ViewTables().homeZoom[view_kind::perspective] = 3.5;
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
