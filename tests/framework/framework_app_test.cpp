// The application base: the start-up's order and its ends, the frame placement kept across
// runs, the preference wipe and the bitmap setting's switch, files dropped and opened, the
// recent-file list, the floating-point state after idle passes and system commands, help.
#include "foundation/settings_file.h"
#include "framework/framework_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>
#include <xmmintrin.h>

#include "drawing/bit_icon.h"
#include "drawing/bitmap_dib.h"
#include "foundation/alerts.h"
#include "foundation/file.h"
#include "foundation/foundation_services.h"
#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "framework/child_frame.h"
#include "framework/document_base.h"
#include "framework/framework_services.h"
#include "framework/main_frame.h"
#include "framework/runtime_class.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "platform/answers.h"
#include "platform/application.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/keys.h"
#include "platform/menu.h"
#include "platform/screen.h"
#include "platform/settings.h"
#include "platform/state_probe.h"
#include "platform/window_probe.h"
#include "tests/framework/plain_pane.h"
#include "tests/support/scoped_services.h"

namespace {

namespace fs = std::filesystem;

// Drives a recording application through whole runs, from InitInstance to ExitInstance, and checks
// what it called, showed and stored. The hooks of the test application, its document and the
// recorded services append to this one list, so their order can be compared across objects.
// AppBase empties the list before each test, and tests empty it again to look at a later phase
// alone. Settings, held keys, queued message answers and the window list outlive an application
// object, so the fixture resets them. An answer must be queued before the step that asks the
// question.
std::vector<std::string>& Trail() {
    static std::vector<std::string> trail;
    return trail;
}

// Every opened file offered to the recent-file list.
struct TRecentFileServices final : ScopedServices<TFoundationServices, SetFoundationServices> {
    // The fixture holds these services longer than a test holds its application, so the
    // application is looked up at each call and may be absent.
    void OfferRecentFile(const TFile& file) override {
        if (TFrameworkApp* app = TheFrameworkApp()) {
            app->NoteOpenedFile(file);
        }
    }
};

// What lies above the framework, recorded.
struct TRecordedServices final : ScopedServices<TFrameworkServices, SetFrameworkServices> {
    void StartGridComponent() override { Trail().push_back("grid start"); }
    void EndGridComponent() override { Trail().push_back("grid end"); }
    // The section name becomes part of the entry, so a comparison of the trail also checks which
    // settings section was used.
    void LoadPrintTitleSettings(const std::string& section) override {
        Trail().push_back("page titles read " + section);
    }
    void SavePrintTitleSettings(const std::string& section) override {
        Trail().push_back("page titles written " + section);
    }
    void LoadDrawingScales() override { Trail().push_back("scales load"); }
    void SaveDrawingScales() override { Trail().push_back("scales save"); }
    void ResetExportState() override { Trail().push_back("export reset"); }
    void ResetShadedRendering() override { Trail().push_back("shaded reset"); }
    void InitImport() override { Trail().push_back("imports load"); }
    void ExitImport() override { Trail().push_back("imports save"); }
};

// The document opens a file for reading, as the product's does.
class TTestDocument : public TDocument {
public:
    // The entry is written before the file is opened, so the trail shows the attempt even if
    // opening fails. The file is closed in either case; the caller gets just the answer whether it
    // could be opened.
    bool DoOpenFile(TFile* fileObject) override {
        Trail().push_back("DoOpenFile " + fileObject->GetFileName());
        TFileOpenSpec request;
        request.SetRead();
        const bool opened = fileObject->OpenWithSpec(request) != 0;
        fileObject->Close();
        return opened;
    }
};

// A product that records every hook; the answers of the hooks that can end the start-up are
// set by the test.
class TTestApp : public TFrameworkApp {
public:
    // The number selects the frame's resources. Tests pass one that does not exist to make the
    // creation of the frame fail.
    explicit TTestApp(int frameId = 128) : TFrameworkApp(frameId, "Corvalind") {}
    bool PrepareStartup() override { return Note("PrepareStartup", prepare); }
    bool FinishStartup() override { return Note("FinishStartup", finish); }
    // Replaces the base's behaviour. The file object is passed in without a command line file too,
    // so an empty path is what tells that there is nothing to open.
    void CreateStartupWindows(TFile* file) override {
        Trail().push_back("CreateStartupWindows");
        if (!file->GetFullPath().empty()) {
            OpenFile(file);
        }
    }
    void AfterStartupWindows(TFile* /*file*/) override { Trail().push_back("AfterStartupWindows"); }
    void OnExitApplication() override { Trail().push_back("OnExitApplication"); }
    bool OnCloseMainFrame() override { return Note("OnCloseMainFrame", closes); }
    // Hands out the list by address, and the application fills it during start-up. A test can
    // therefore count the icons afterwards in its own member.
    TIconList* GetIconList() override {
        Trail().push_back("GetIconList");
        return &icons;
    }
    void ArrangeWindows() override {
        Trail().push_back("ArrangeWindows");
        TFrameworkApp::ArrangeWindows();
    }
    TDocument* GetDocument() override { return &document; }
    bool CancelStartup() override { return Note("CancelStartup", cancel); }
    // This hook, like ArrangeWindows and the three for the start-up window, records the call and
    // then lets the base do its work. The hooks that go through Note replace the base's answer
    // instead.
    void GetStartupInfo(StartupInfo* info) override {
        Trail().push_back("GetStartupInfo");
        TFrameworkApp::GetStartupInfo(info);
    }
    bool CreateStartupWindow() override {
        // The base runs first here because its result decides which entry is recorded.
        const bool made = TFrameworkApp::CreateStartupWindow();
        Trail().push_back(made ? "start-up window" : "no start-up window");
        return made;
    }
    void ShowStartupStatus(const std::string& text) override {
        Trail().push_back("ShowStartupStatus " + text);
        TFrameworkApp::ShowStartupStatus(text);
    }
    void CloseStartupWindow() override {
        // The pointer must be looked at before the base call, which sets it to null. The hook also
        // runs when there was no start-up window, and the entry tells the two cases apart.
        Trail().push_back(startupWindow != nullptr ? "CloseStartupWindow" : "nothing to close");
        TFrameworkApp::CloseStartupWindow();
        EXPECT_EQ(startupWindow, nullptr);
    }

    // With these values a start-up runs to its end and the frame agrees to close. A test changes
    // one of them to stop at the matching hook.
    bool prepare = true, finish = true, cancel = false, closes = true;
    TTestDocument document;
    TIconList icons;

private:
    static bool Note(const char* hook, bool answer) {
        Trail().push_back(hook);
        return answer;
    }
};

// A window record that keeps the system commands it is given.
class TCommandRecord : public TWindowRecord {
public:
    // Keeps the command word alone, in order of arrival, so that a test can see that the current
    // window was told.
    void SysCommand(std::uintptr_t wParam, std::intptr_t /*lParam*/) override {
        commands.push_back(static_cast<unsigned>(wParam));
    }
    TWindowObject* GetView() const override { return nullptr; }
    std::vector<unsigned> commands;
};

// The values of the key and of every key below it (reads make empty keys on their way).
int StoredValueCount(const std::string& key) {
    // Adds the names stored under the key itself to the counts of its subkeys, level by level. One
    // value in "Settings" and one in "Settings\\Printer" give 0 + 1 + 1 = 2 from the root. Keys
    // without values add nothing.
    int count = static_cast<int>(platform::SettingNames(key).size());
    for (const std::string& sub : platform::SettingsSubKeys(key)) {
        // The root is the empty key, so its subkeys are passed on without a leading backslash.
        count += StoredValueCount(key.empty() ? sub : key + "\\" + sub);
    }
    return count;
}

// These select fields of the SSE control and status register: the exception masks, the rounding
// mode, flush to zero and the raised flags. After a reset the masks must all be set and the other
// three fields zero.
constexpr unsigned kExceptionMasks = 0x1F80;
constexpr unsigned kRounding = 0x6000;
constexpr unsigned kFlushToZero = 0x8000;
constexpr unsigned kFlags = 0x003F;

// Rounding upward, flush to zero and a raised flag (unmasked exceptions would trap in Qt).
void SpoilFloatingPoint() {
    std::fesetround(FE_UPWARD);
    // The register is read after fesetround, so the new rounding bits are kept and the two others
    // are added to them. The bit 0x20 is the flag for an inexact result.
    _mm_setcsr(_mm_getcsr() | kFlushToZero | 0x20);
}

bool FloatingPointIsReset() {
    const unsigned csr = _mm_getcsr();
    // The masks are compared with the full pattern, since a plain test for non-zero would also
    // pass with a single exception masked. The C library is asked for its rounding mode as well as
    // the register.
    return (csr & kExceptionMasks) == kExceptionMasks && (csr & kRounding) == 0u &&
           (csr & kFlushToZero) == 0u && (csr & kFlags) == 0u && std::fegetround() == FE_TONEAREST;
}

// Each test starts with an empty settings store and the screen's measures.
class AppBase : public testing::Test {
protected:
    void SetUp() override {
        // Checks that the path begins with the test folder's prefix, because the next line deletes
        // the whole folder around the settings file. The assertion leaves SetUp at once, so
        // nothing is deleted when the settings lie elsewhere.
        ASSERT_EQ(platform::SettingsFilePath().rfind("/tmp/corvalind-test-", 0), 0u);
        fs::remove_all(fs::path(platform::SettingsFilePath()).parent_path());
        // Removing the file is not enough: values read earlier may still be in memory, and the
        // reload drops them.
        platform::ReloadSettings();
        // The system information is taken down and made again once the application exists, so that
        // it is built from the screen's measures.
        DestroySystemInfo();
        platform::EnsureApplication(); // the screen's measures, as in the program
        CreateSystemInfo();
        Trail().clear();
        platform::ClearKeysForTest();
        const TMetricPair size = GetTheSystemInfo().maximisedSize;
        w = size.x;
        h = size.y;
        ASSERT_GT(w, 100);
    }
    void TearDown() override {
        platform::ClearKeysForTest();
        // The list holds pointers to records that belong to the test, so none may stay in it for
        // the next test.
        WindowList().Clear();
        // An answer still waiting means that an expected question was never asked. The check comes
        // before the clearing, which would hide it.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
    }
    // One run of the program with the command line's arguments, closed by the close box
    // (minimised or maximised first when asked), then shut down.
    void Run(const std::vector<std::string>& arguments, int closeState = 0) {
        TTestApp app;
        // A failed assertion returns from this helper, not from the test that called it.
        ASSERT_TRUE(app.InitInstance(platform::ParseCommandLine(arguments)));
        platform::Window* frame = app.GetMainFrame()->GetSafeHwnd();
        if (closeState != 0) {
            // The placement is read, changed in one field and written back, so the normal
            // rectangle stays as it was. A close state of 0 skips this and closes the frame as it
            // stands.
            platform::WindowPlacement placement = platform::GetWindowPlacement(frame);
            placement.showCommand = closeState;
            platform::SetWindowPlacement(frame, placement);
        }
        // The close box comes before ExitInstance because closing the frame is what writes its
        // placement. ExitInstance then shuts down the rest.
        platform::PressCloseBox(frame);
        app.ExitInstance();
    }
    static platform::WindowPlacement PlacementAfterStart(TTestApp* app) {
        // EXPECT is used here because the fatal ASSERT form cannot stand in a function that
        // returns a value. The application belongs to the caller and is still running on return.
        EXPECT_TRUE(app->InitInstance({}));
        return platform::GetWindowPlacement(app->GetMainFrame()->GetSafeHwnd());
    }

    // Members are constructed before SetUp and destroyed after TearDown, so both sets of services
    // outlast each application a test makes.
    TRecentFileServices recentFiles;
    TRecordedServices above;
    // Width and height of the maximised area, taken in SetUp. The expected rectangles are worked
    // out from them, so the tests do not depend on one screen size.
    int w = 0;
    int h = 0;
};

TEST_F(AppBase, StartUpRunsItsStepsInOrderAndAnswersFinishStartup) {
    TTestApp app;
    EXPECT_TRUE(app.InitInstance({}));
    // The settings section is known before PrepareStartup runs, since the page titles are already
    // read from it. Cancelling is asked after the loading steps and before the windows are made,
    // and the start-up window closes before FinishStartup.
    const std::vector<std::string> expected = {
        "grid start",           "page titles read Settings",
        "PrepareStartup",       "GetStartupInfo",
        "start-up window",      "ShowStartupStatus Initialising Application",
        "scales load",          "GetIconList",
        "export reset",         "shaded reset",
        "imports load",         "CancelStartup",
        "CreateStartupWindows", "ShowStartupStatus ",
        "AfterStartupWindows",  "CloseStartupWindow",
        "FinishStartup",
    };
    EXPECT_EQ(Trail(), expected);
    EXPECT_EQ(app.icons.Count(), 10); // the icon list was built
    EXPECT_EQ(app.GetSection(), "Settings");
    ASSERT_NE(app.GetMainFrame(), nullptr);
    EXPECT_TRUE(app.GetMainFrame()->GetSafeHwnd()->IsVisible());

    Trail().clear();
    EXPECT_EQ(app.ExitInstance(), 0);
    // The frame was not closed by its box here, so the trail has neither the writing of the page
    // titles nor OnCloseMainFrame.
    const std::vector<std::string> exit = {"OnExitApplication", "scales save", "imports save",
                                           "grid end"};
    EXPECT_EQ(Trail(), exit);
    EXPECT_EQ(GetMainFrame(), nullptr);
}

TEST_F(AppBase, NoStartupWindowSwitchSkipsTheWindow) {
    TTestApp app;
    EXPECT_TRUE(app.InitInstance(platform::ParseCommandLine({"--no-startup-window"})));
    // CloseStartupWindow is still called when no window was made, so it has to cope with a null
    // pointer.
    EXPECT_EQ(std::count(Trail().begin(), Trail().end(), "GetStartupInfo"), 0);
    EXPECT_EQ(std::count(Trail().begin(), Trail().end(), "nothing to close"), 1);
    app.ExitInstance();
}

TEST_F(AppBase, StartUpEndsWhereAHookSaysSo) {
    struct Case {
        const char* name;
        void (*set)(TTestApp* app);
        int frameId;
        const char* lastHook; // the last hook called
    };
    const Case cases[] = {
        {"prepare fails", [](TTestApp* a) { a->prepare = false; }, 128, "PrepareStartup"},
        {"no frame resource", [](TTestApp*) {}, 4999, "PrepareStartup"},
        // the start-up window goes with a cancelled start-up
        {"cancelled", [](TTestApp* a) { a->cancel = true; }, 128, "CloseStartupWindow"},
        {"finish fails", [](TTestApp* a) { a->finish = false; }, 128, "FinishStartup"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trail().clear();
        TTestApp app(c.frameId);
        c.set(&app);
        EXPECT_FALSE(app.InitInstance({}));
        ASSERT_FALSE(Trail().empty());
        EXPECT_EQ(Trail().back(), c.lastHook);
        // The last entry of a cancelled start-up is the closing of its window, so the hook that
        // caused the end is looked for one place earlier. The size check keeps that index within
        // the list.
        if (app.cancel) {
            ASSERT_GE(Trail().size(), 2u);
            EXPECT_EQ(Trail()[Trail().size() - 2], "CancelStartup");
        }
    }
}

TEST_F(AppBase, FirstRunIsMaximisedWithTheNormalRectangleInsetByAnEighth) {
    TTestApp app;
    const platform::WindowPlacement placement = PlacementAfterStart(&app);
    EXPECT_EQ(placement.showCommand, platform::kSwShowMaximized);
    // The inset is subtracted from the right and bottom, which differs from taking seven eighths
    // when the size does not divide evenly. For a width of 1023 the inset is 127 and the right
    // edge 896, while 7 * 1023 / 8 would give 895.
    const platform::WindowRect expected{w / 8, h / 8, w - w / 8, h - h / 8};
    EXPECT_EQ(placement.normal, expected);
}

TEST_F(AppBase, StoredRectangleIsLimitedToTheMaximisedArea) {
    const TRegistry settings("Settings");
    settings.PutShort("Window State", 5);
    // The rectangle reaches beyond the area on its left and top, and on ordinary screens on its
    // right and bottom too, so each edge has to be limited.
    settings.PutRect("Window Size", IntRect{-50, -20, 5000, 4000});
    TTestApp app;
    const platform::WindowPlacement placement = PlacementAfterStart(&app);
    EXPECT_EQ(placement.showCommand, platform::kSwShowNormal);
    // The whole maximised area; the window manager may keep the frame's border on screen.
    EXPECT_EQ(placement.normal.Width(), w);
    EXPECT_EQ(placement.normal.Height(), h);
    EXPECT_LE(placement.normal.left, 8);
    EXPECT_LE(placement.normal.top, 8);
}

TEST_F(AppBase, ClosingMinimisedStartsMaximisedNextTime) {
    Run({}, platform::kSwShowMinimized);
    // The state is stored as minimised, and it is the next start that turns it into maximised. The
    // program therefore does not come up as an icon.
    EXPECT_EQ(TRegistry("Settings").GetShort("Window State", 0), 2);
    TTestApp app;
    EXPECT_EQ(PlacementAfterStart(&app).showCommand, platform::kSwShowMaximized);
}

TEST_F(AppBase, ClosingMaximisedKeepsTheNormalRectangleForTheNextRun) {
    const platform::WindowRect normal{40, 30, 500, 400};
    {
        TTestApp app;
        ASSERT_TRUE(app.InitInstance({}));
        platform::Window* frame = app.GetMainFrame()->GetSafeHwnd();
        // State and rectangle are set together: the frame is maximised while its normal rectangle
        // is a different, smaller one. It is the smaller one that must be stored, not the area
        // covered on the screen.
        platform::SetWindowPlacement(frame, {platform::kSwShowMaximized, normal});
        platform::PressCloseBox(frame);
        app.ExitInstance();
    }
    const TRegistry settings("Settings");
    EXPECT_EQ(settings.GetShort("Window State", 0), 3);
    const IntRect stored = settings.GetRect("Window Size", IntRect{});
    // The stored rectangle is rebuilt as the platform's type so that the two can be compared. The
    // extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ((platform::WindowRect{stored.left, stored.top, stored.right, stored.bottom}), normal);
    TTestApp app;
    const platform::WindowPlacement placement = PlacementAfterStart(&app);
    EXPECT_EQ(placement.showCommand, platform::kSwShowMaximized);
    EXPECT_EQ(placement.normal, normal);
}

TEST_F(AppBase, CloseWritesPlacementAndBarsAlsoWhenTheProductRefuses) {
    TTestApp app;
    ASSERT_TRUE(app.InitInstance({}));
    // Set after the start-up, just before the close box is pressed, so the frame asks and is
    // refused.
    app.closes = false;
    Trail().clear();
    platform::PressCloseBox(app.GetMainFrame()->GetSafeHwnd());
    ASSERT_NE(GetMainFrame(), nullptr); // still open
    const TRegistry settings("Settings");
    EXPECT_EQ(settings.GetShort("TOOLBAR_VERSION", 0), 3);
    EXPECT_EQ(settings.GetShort("Window State", 0), 3);
    EXPECT_EQ(settings.ValueExists("Window Size"), 1);
    EXPECT_FALSE(platform::SettingsSubKeys("").empty()); // the bars' docking state
    // The page titles are written before the product is asked, so a refusal comes too late to
    // prevent the saving.
    const std::vector<std::string> expected = {"page titles written Settings", "OnCloseMainFrame"};
    EXPECT_EQ(Trail(), expected);
    app.closes = true;
    app.ExitInstance();
}

TEST_F(AppBase, BarLayoutOfAnotherVersionIsIgnored) {
    struct Case {
        const char* name;
        std::int16_t version;
        bool hiddenAfter;
    };
    for (const Case& c : {Case{"version 3", 3, true}, Case{"version 2", 2, false}}) {
        SCOPED_TRACE(c.name);
        // Empties the store from its root, so the second case does not inherit the layout saved by
        // the first.
        platform::DeleteSettingsKey("");
        {
            TTestApp app;
            ASSERT_TRUE(app.InitInstance({}));
            TControlBarList& bars = app.GetMainFrame()->GetControlBarList();
            // Hides bar 1 before the close, which saves the layout. The inner block then ends this
            // first application before the second is made.
            bars.ShowBar(1, false, false);
            platform::PressCloseBox(app.GetMainFrame()->GetSafeHwnd());
            app.ExitInstance();
        }
        // The run itself wrote version 3, so the number is overwritten afterwards. Both cases hold
        // the same saved layout, and the version alone decides whether bar 1 stays hidden.
        TRegistry("Settings").PutShort("TOOLBAR_VERSION", c.version);
        TTestApp app;
        ASSERT_TRUE(app.InitInstance({}));
        EXPECT_EQ(app.GetMainFrame()->GetControlBarList().IsBarVisible(1), !c.hiddenAfter);
        app.ExitInstance();
    }
}

TEST_F(AppBase, ShiftAndYesWipeEveryPreferenceButNotThisRunsBitmapSetting) {
    struct Case {
        const char* name;
        int answer;
        bool wiped;
    };
    for (const Case& c : {Case{"yes", kAlertAnswerYes, true}, Case{"no", kAlertAnswerNo, false}}) {
        SCOPED_TRACE(c.name);
        TRegistry("Settings").PutShort("DIB", 1);
        TRegistry("Settings\\Printer").PutString("Name", "plotter");
        // Shift must be down while InitInstance runs, and the answer must already be queued,
        // because the question comes up during that call.
        platform::SetKeyDownForTest(platform::kKeyShift, true);
        platform::QueueMessageAnswer(c.answer);
        TTestApp app;
        ASSERT_TRUE(app.InitInstance({}));
        platform::SetKeyDownForTest(platform::kKeyShift, false);
        EXPECT_EQ(platform::LastModalText(),
                  "Are you sure you wish to delete all saved preferences?");
        // Holds in both cases, also after a wipe: a stored 1 turns the drawing mode off, and it
        // was read before the values were deleted.
        EXPECT_FALSE(UseDrawDib()); // read before the question: 1 for this run
        // Writing the settings out and loading them again makes the checks below see what the file
        // holds, not what is left in memory.
        ASSERT_EQ(FlushSettingsFile(), 0); // as the run's end writes it
        platform::ReloadSettings();
        EXPECT_EQ(TRegistry("Settings\\Printer").GetString("Name", ""), c.wiped ? "" : "plotter");
        EXPECT_EQ(TRegistry("Settings").ValueExists("DIB"), c.wiped ? 0 : 1);
        // Counts values instead of keys, because the reads just above may have made empty keys
        // again.
        EXPECT_EQ(StoredValueCount("") == 0, c.wiped);
        app.ExitInstance();
    }
}

TEST_F(AppBase, ToggleDibSwitchInvertsTheSettingAtEachStart) {
    // The store is emptied before the test but not between the rounds, so each start finds what
    // the last one wrote. With nothing stored the first start gives 1, the next 0, and the third 1
    // again. A value of 0 means that UseDrawDib answers true.
    for (const int expected : {1, 0, 1}) {
        TTestApp app;
        ASSERT_TRUE(app.InitInstance(platform::ParseCommandLine({"--toggle-dib"})));
        EXPECT_EQ(TRegistry("Settings").GetShort("DIB", -1), expected);
        EXPECT_EQ(UseDrawDib(), expected == 0);
        app.ExitInstance();
    }
}

class AppFiles : public AppBase {
protected:
    void SetUp() override {
        AppBase::SetUp();
        // The process number in the name keeps test programs that run at the same time out of each
        // other's folder.
        folder = fs::temp_directory_path() / ("corvalind-app-files-" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        fs::remove_all(folder);
        AppBase::TearDown();
    }
    std::string MakeFile(const std::string& name) {
        const fs::path path = folder / name;
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before its path is returned.
        std::ofstream(path) << "data";
        return path.string();
    }
    fs::path folder;
};

TEST_F(AppFiles, DroppedFilesReachTheDocumentOnlyWhenTheyExist) {
    TTestApp app;
    ASSERT_TRUE(app.InitInstance({}));
    const std::string hull = MakeFile("hull.ved");
    const std::string missing = (folder / "gone.ved").string();
    Trail().clear();
    platform::QueueMessageAnswer(kAlertAnswerOk);
    // The missing file comes first, which shows that its message does not keep the files after it
    // from being opened.
    platform::DropFiles(app.GetMainFrame()->GetSafeHwnd(), {missing, hull});
    const std::vector<std::string> expected = {"DoOpenFile hull.ved"};
    EXPECT_EQ(Trail(), expected);
    EXPECT_EQ(platform::LastModalText(), "Unable to find file 'gone.ved'.");
    // Positions in the list count from 1, and 1 is the newest entry.
    EXPECT_EQ(app.RecentFiles().At(1), hull);
    app.ExitInstance();
}

TEST_F(AppFiles, CommandLineFileEntersTheRecentFileListKeptAcrossRuns) {
    const std::string first = MakeFile("first.ved");
    Run({first});
    // A separate list reads the stored settings after the application has gone, so the entry must
    // have been saved and not just held in memory.
    TRecentFileList list;
    list.Load();
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.At(1), first);
}

TEST(RecentFileList, NewestFirstMovesRepeatsAndDropsTheOldest) {
    TRecentFileList list;
    for (int i = 1; i <= 11; ++i) {
        list.Add("/f" + std::to_string(i));
    }
    ASSERT_EQ(list.Count(), 10);
    EXPECT_EQ(list.At(1), "/f11");
    EXPECT_EQ(list.At(10), "/f2"); // "/f1" dropped
    // After eleven additions "/f5" stands at place 7. Adding it again moves it to the front, and
    // the six entries before it, "/f11" to "/f6", each move down by one to places 2 to 7. "/f4"
    // stays at place 8.
    list.Add("/f5");
    EXPECT_EQ(list.Count(), 10);
    EXPECT_EQ(list.At(1), "/f5");
    EXPECT_EQ(list.At(2), "/f11");
    EXPECT_EQ(list.At(7), "/f6");
    EXPECT_EQ(list.At(8), "/f4"); // the later ones keep their order
}

TEST_F(AppBase, IdlePassesAndSystemCommandsResetTheFloatingPointState) {
    TTestApp app;
    ASSERT_TRUE(app.InitInstance({}));
    TCommandRecord record;
    WindowList().Add(7, &record);
    // System commands are passed to the current record, so the test record has to be made current
    // before any are sent.
    WindowList().SetCurrent(7);

    SpoilFloatingPoint();
    platform::RunIdlePasses(3);
    EXPECT_TRUE(FloatingPointIsReset());

    SpoilFloatingPoint();
    platform::Window* frame = app.GetMainFrame()->GetSafeHwnd();
    // Calls the frame's window procedure directly with the message, so the whole path from the
    // frame to the record runs within this line.
    frame->Procedure()(frame, platform::kWmSysCommand, platform::kScMinimize, 0);
    EXPECT_TRUE(FloatingPointIsReset());
    EXPECT_TRUE(platform::IsMinimized(frame));
    ASSERT_FALSE(record.commands.empty());
    EXPECT_EQ(record.commands.front(), platform::kScMinimize);

    SpoilFloatingPoint();
    record.commands.clear();
    // The answer false means that the message is not used up and goes on to its normal handling,
    // although the record has already been told.
    EXPECT_FALSE(app.PreTranslateMessage(platform::kWmSysCommand, platform::kScRestore, 0));
    EXPECT_TRUE(FloatingPointIsReset());
    EXPECT_EQ(record.commands, std::vector<unsigned>{platform::kScRestore});
    // The record was declared after the application and is destroyed before it, so the list must
    // let go of its address first.
    WindowList().Clear();
    app.ExitInstance();
}

TEST_F(AppBase, HelpOpensTheManualAtItsBeginning) {
    TTestApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_TRUE(app.CommandTarget()->DoCommand(kCommandHelpContents));
    EXPECT_EQ(platform::PendingAnswerCount(), 0); // no message: the manual is there
    // A starting value that differs from the expected one shows that the call really filled in the
    // topic.
    std::string topic = "none";
    EXPECT_TRUE(platform::HelpWindowOpen(&topic));
    EXPECT_EQ(topic, "");
    platform::CloseHelp();
    EXPECT_FALSE(platform::HelpWindowOpen(&topic));
    app.ExitInstance();
}

// Child windows name their view by class name, so a function that makes the pane has to be
// registered under that name. The registration is not tied to one application, and the test takes
// it back at its end.
std::unique_ptr<TPaneObject> MakePlainPane() {
    return std::make_unique<TPlainPane>();
}

TEST_F(AppBase, ChildWindowsAreMadeVisibleWithTheirTitleAndDocumentFile) {
    RegisterRuntimeClass("TPlainPane", MakePlainPane);
    TTestApp app;
    ASSERT_TRUE(app.InitInstance({}));
    // This is the address of the document's own file pointer, not a copy of the pointer. The child
    // must return the same address, so it sees whichever file the document refers to later.
    TFile** reference = app.document.FileReference();
    TChildFrame* child = app.CreateChildWindow(&app.document, reference, "TPlainPane", "Hull");
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(platform::ShownCaption(child->GetSafeHwnd()), "Hull");
    EXPECT_TRUE(child->GetSafeHwnd()->IsVisible());
    EXPECT_EQ(child->GetDocumentFileRef(), reference);
    EXPECT_EQ(child->GetActiveDocument(), &app.document);
    // A view class nobody makes leaves no window.
    const std::size_t frames = platform::ChildFrames(app.GetMainFrame()->GetSafeHwnd()).size();
    EXPECT_EQ(app.CreateChildWindow(&app.document, reference, "TNoSuchPane", "None"), nullptr);
    EXPECT_EQ(platform::ChildFrames(app.GetMainFrame()->GetSafeHwnd()).size(), frames);
    app.ExitInstance();
    UnregisterRuntimeClass("TPlainPane");
}

TEST_F(AppBase, FrameMenuBecomesTheDocumentsDefaultMenu) {
    TTestApp app;
    ASSERT_TRUE(app.InitInstance({}));
    ASSERT_TRUE(app.SetFrameMenu(&app.document, 128));
    EXPECT_NE(app.document.GetDefaultMenu(), 0u);
    // The document and the main frame share one menu handle. Asking for a menu that does not exist
    // answers false.
    EXPECT_EQ(app.document.GetDefaultMenu(), app.GetMainFrame()->GetMenu());
    EXPECT_FALSE(app.SetFrameMenu(&app.document, 4999)); // no such menu
    app.ExitInstance();
}

TEST(RecentFileList, MenuShowsTheEntriesInPlaceOfThePlaceholder) {
    const platform::MenuHandle bar = platform::CreateMenuBar();
    const platform::MenuHandle file = platform::CreatePopupMenu();
    platform::InsertMenuText(file, 0, "&Open", 57601);
    // The placeholder holds the first recent-file command number. The entries that replace it
    // count upwards from that number.
    platform::InsertMenuText(file, 1, "Recent File", kCommandRecentFileFirst);
    platform::InsertMenuText(file, 2, "E&xit", 57665);
    platform::InsertMenuPopup(bar, 0, "&File", file);
    TRecentFileList list;
    // The list gets the menu bar, not the popup, so it has to look for the placeholder inside the
    // submenus.
    EXPECT_TRUE(list.UpdateMenu(bar)); // empty: the placeholder stays
    EXPECT_EQ(platform::MenuItemCount(file), 3);
    list.Add("/a.ved");
    list.Add("/b.ved");
    ASSERT_TRUE(list.UpdateMenu(bar));
    // Three items, less the placeholder, plus two entries make four. With a third file the count
    // is two fixed items plus three entries, so five.
    ASSERT_EQ(platform::MenuItemCount(file), 4);
    EXPECT_EQ(platform::MenuItemId(file, 1), static_cast<std::uint32_t>(kCommandRecentFileFirst));
    EXPECT_EQ(platform::MenuItemId(file, 2),
              static_cast<std::uint32_t>(kCommandRecentFileFirst + 1));
    EXPECT_EQ(platform::MenuItemId(file, 3), 57665u);
    list.Add("/R&D/c.ved");
    ASSERT_TRUE(list.UpdateMenu(bar)); // the old entries replaced, not added to
    EXPECT_EQ(platform::MenuItemCount(file), 5);
    // the number is the mnemonic; the path's ampersand shows as itself
    platform::MenuItemInfo info;
    // The mask selects which fields the call fills in; here the item's text is wanted.
    info.mask = platform::kMiimType;
    ASSERT_TRUE(platform::GetMenuItemInfo(file, 1, true, &info));
    // A single ampersand in menu text marks the mnemonic, so the one in the path has to be doubled
    // to be shown.
    EXPECT_EQ(info.text, "&1 /R&&D/c.ved");
    const platform::MenuHandle other = platform::CreatePopupMenu(); // no placeholder
    platform::InsertMenuText(other, 0, "&Open", 57601);
    EXPECT_FALSE(list.UpdateMenu(other));
    platform::DestroyMenu(other);
    platform::DestroyMenu(bar);
}

TEST(ProgramPath, FolderEndsWithASlash) {
    const std::string path = GetProgramPath();
    ASSERT_FALSE(path.empty());
    // Adding 1 keeps the slash itself in the folder: "/opt/app/program" gives "/opt/app/".
    EXPECT_EQ(GetProgramFolder(), path.substr(0, path.rfind('/') + 1));
    EXPECT_EQ(GetProgramFolder().back(), '/');
}

TEST(CommandLine, SwitchesAndTheFirstFileName) {
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string file;
        bool startupWindow, toggleDib;
    };
    const Case cases[] = {
        {"none", {}, "", true, false},
        {"file", {"a.ved"}, "a.ved", true, false},
        {"switches", {"--no-startup-window", "--toggle-dib"}, "", false, true},
        {"second file ignored", {"a.ved", "--toggle-dib", "b.ved"}, "a.ved", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An argument that is not a switch is taken as the file, and the first one wins. Switches
        // are still recognised after it, as the last case shows.
        const platform::CommandLine line = platform::ParseCommandLine(c.arguments);
        EXPECT_EQ(line.fileName, c.file);
        EXPECT_EQ(line.showStartupWindow, c.startupWindow);
        EXPECT_EQ(line.toggleDib, c.toggleDib);
    }
}

} // namespace
