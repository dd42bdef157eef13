// The program's application object as the start-up installs it: its three windows, the icon
// list shared with the drawing layer, and the Choose Surfaces dialog of a design too large for
// the surface list.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "document/document_services.h"
#include "document/ondrel_app.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "drawing/drawing_services.h"
#include "foundation/file.h"
#include "framework/main_frame.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "framework/window_record.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/command_line.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/list_control.h"
#include "platform/message_box.h"
#include "platform/settings.h"
#include "printing/scale_list.h"
#include "samples/sample_designs.h"
#include "sections/down_flooding.h"
#include "tests/design/design_file_fixture.h"

namespace {

namespace fx = design_file_fixture;

// Runs the program's start-up, application and document objects inside the test process and checks
// them through the shared state they leave behind: the window list, the surface list, the last
// file path, the scale list and the import configurations. That state outlives a TOndrelApp or
// TOndrelDocument, so the fixture brackets each test with StartProgram and ShutDownProgram and
// empties the windows, surfaces and design flags in between. Tests of stored settings end one
// application with ExitInstance, spoil the copy in memory, then start another, so a value that
// returns must come from the settings. Such a test may call ShutDownProgram and StartProgram
// itself, provided it leaves the program started for TearDown.
class ProgramApp : public testing::Test {
protected:
    void SetUp() override {
        // The deletion comes before any start-up code reads settings; the tests of default
        // placement and default counts depend on it.
        platform::DeleteSettingsKey("");
        StartProgram();
    }
    void TearDown() override {
        WindowList().Clear();
        ShutDownDesignModules();
        // Surfaces are numbered from 1. Counting down keeps the numbers still to be visited valid:
        // with three surfaces it deletes 3, 2, 1, and with none the loop does not run.
        for (int i = SurfaceCount(); i >= 1; --i) {
            DeleteSurface(i);
        }
        SetDesignLoaded(0);
        ClearDownFloodingPoints();
        ShutDownProgram();
        // An answer still queued here means a modal window the test expected never opened.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
};

TEST_F(ProgramApp, StartsWithThePerspectiveWindowAndSharesItsIconList) {
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    const TWindowRecord* hull = GetViewWindow(1);
    ASSERT_NE(hull, nullptr);
    std::string title;
    hull->GetTitle(&title);
    EXPECT_EQ(title, "Perspective View");
    EXPECT_NE(app.ResultsWindow(), nullptr);
    EXPECT_NE(GetViewWindow(kResultsWindowId), nullptr);
    EXPECT_NE(GetViewWindow(kGraphWindowId), nullptr);
    // This compares pointers, so a second list holding the same icons would fail.
    EXPECT_EQ(DrawingServices().IconList(), app.GetIconList());
    EXPECT_EQ(app.GetIconList()->Count(), 73);
    app.ExitInstance();
    // ExitInstance itself must drop the results window, since the application object is still
    // alive here.
    EXPECT_EQ(app.ResultsWindow(), nullptr);
}

// Without saved placements the windows take their default places in the client area of the
// frame as it is shown (placed before it showed, they shared a client area not yet laid out).
TEST_F(ProgramApp, TheFirstStartPlacesTheGraphInTheClientAreasUpperRight) {
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    const platform::Window* client = platform::MdiClient(app.GetMainFrame()->GetSafeHwnd());
    const TWindowRecord* graph = GetViewWindow(kGraphWindowId);
    ASSERT_NE(client, nullptr);
    ASSERT_NE(graph, nullptr);
    const platform::WindowRect area = client->ScreenRect();
    const platform::WindowRect frame = graph->GetFrameWindow()->ScreenRect();
    // An area that was not laid out could have no size, and the proportional checks below would
    // then hold for a frame of no size too.
    ASSERT_GT(area.Width(), 300);
    // With a client area of 1000 by 600 at 0,0 the graph runs from 500 to 1000 across and from 0
    // to 396 down. The two computed edges may be off by one pixel for rounding; the right and top
    // edges must match exactly.
    EXPECT_NEAR(frame.left, area.left + area.Width() / 2, 1);
    EXPECT_EQ(frame.right, area.right);
    EXPECT_EQ(frame.top, area.top);
    EXPECT_NEAR(frame.bottom, area.top + area.Height() * 0.66, 1);
    app.ExitInstance();
}

TEST_F(ProgramApp, ADesignNamedOnTheCommandLineIsOpenedAndRemembered) {
    const std::string path = testing::TempDir() + "wigley-start.tld";
    ASSERT_EQ(WriteWigleySample(path), 1);
    // With the shared list emptied, the design checked below can only have come from the file.
    for (int i = SurfaceCount(); i >= 1; --i) {
        DeleteSurface(i);
    }
    {
        TOndrelApp app;
        ASSERT_TRUE(app.InitInstance(platform::ParseCommandLine({path})));
        EXPECT_EQ(DesignLoaded(), 1);
        EXPECT_EQ(app.Document().GetTitle(), path);
        EXPECT_EQ(LastFilePath(), path);
        EXPECT_EQ(app.Document().Flags().AnalysisPrepared, 1);
        EXPECT_NEAR(app.Document().GetOverallLength(), 100.0, 1e-4);
        // opening the design changed no analysis data: no save question
        platform::PressCloseBox(app.GetMainFrame()->GetSafeHwnd()); // writes the unit settings
        app.ExitInstance();
    }
    // the next run starts from the design's path, the design in the recent-file list
    LastFilePath().clear();
    TOndrelApp again;
    ASSERT_TRUE(again.InitInstance({}));
    // No path was passed to this run and the one in memory was cleared, so the value comes from
    // the settings. The recent list counts from 1.
    EXPECT_EQ(LastFilePath(), path);
    ASSERT_GE(again.RecentFiles().Count(), 1);
    EXPECT_EQ(again.RecentFiles().At(1), path);
    again.ExitInstance();
    std::remove(path.c_str());
}

// The plates file of n surfaces, written.
std::string WrittenPlates(int n) {
    const std::vector<std::uint8_t> bytes = fx::Build(fx::PlatesFile(n));
    const std::string path = testing::TempDir() + "/plates.tld";
    // The stream is closed by its destructor on return, so the file is complete before a caller
    // opens it.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST_F(ProgramApp, TooManySurfacesAreChosenInDialog5401) {
    // One surface more than the 400 named in the dialog's text, the smallest count over that
    // limit.
    const std::string path = WrittenPlates(401);
    const struct {
        const char* name;
        std::vector<int> picked; // list items, 0-based
        int button;
        // Cancel has an item selected as well, which shows that the button decides and the
        // selection is then ignored.
        int surfaces; // loaded
    } cases[] = {
        {"OK with P2 and P5", {1, 4}, platform::kIdOk, 2},
        {"Cancel", {0}, platform::kIdCancel, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int offered = 0;
        std::string text;
        // The answer must be queued before DoOpenFile, which opens the dialog and runs this
        // callback. It captures the locals by reference, so it has to be used within this pass of
        // the loop.
        platform::QueueAnswer(platform::ModalAnswer{
            "dialog", c.button, "", [&](void* window) {
                auto* dialog = static_cast<platform::Window*>(window);
                platform::Window* list = platform::DialogItem(dialog, kChooseSurfacesList);
                offered = platform::ItemCount(list);
                text = platform::DialogItem(dialog, kChooseSurfacesText)->Text();
                // Item -1 stands for the whole list, so only the picked items remain selected.
                // Items 1 and 4, counted from 0, are P2 and P5, which load as surfaces 1 and 2.
                platform::SetItemSelected(list, -1, false);
                for (const int item : c.picked) {
                    platform::SetItemSelected(list, item, true);
                }
            }});
        TOndrelDocument document;
        TFile file(path);
        document.DoOpenFile(&file);
        EXPECT_EQ(offered, 401);
        EXPECT_NE(text.find("400"), std::string::npos) << text;
        ASSERT_EQ(SurfaceCount(), c.surfaces);
        if (c.surfaces == 2) {
            EXPECT_EQ(GetSurface(1)->name, "P2");
            EXPECT_EQ(GetSurface(2)->name, "P5");
            EXPECT_EQ(document.Flags().AnalysisPrepared, 1);
            // Unloading here keeps P2 and P5 out of the Cancel pass, which expects no surfaces.
            document.UnloadDesign();
        }
    }
    std::remove(path.c_str());
}

// The scale list is loaded by the start-up and saved at exit: a second start reads what the
// first one confirmed.
TEST_F(ProgramApp, ASecondStartReadsTheScalesTheFirstSaved) {
    {
        TOndrelApp app;
        ASSERT_TRUE(app.InitInstance({}));
        ASSERT_EQ(GetScaleList().GetCount(), 10);
        EXPECT_EQ(GetScaleList().GetScaleName(GetScaleList().GetCurrentIndex()), "1:100");
        GetScaleList().SetScale("1:75", 1.0f / 75.0f);
        GetScaleList().Commit();
        app.ExitInstance();
    }
    GetScaleList().DeleteScale("1:75"); // only the stored list can bring it back
    GetScaleList().Commit();
    // The list was stored by ExitInstance, before 1:75 was deleted. If ShutDownProgram stored it
    // again, the scale would be missing below.
    ShutDownProgram();
    StartProgram();
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    EXPECT_EQ(GetScaleList().GetCount(), 11);
    // Indexes count from 0, so the scale added to the ten defaults is last, at 10.
    EXPECT_EQ(GetScaleList().FindScale("1:75"), 10);
    EXPECT_EQ(GetScaleList().GetScaleRatio(10), 1.0f / 75.0f);
    app.ExitInstance();
}

TEST_F(ProgramApp, ImportConfigurationsSurviveARestart) {
    {
        TOndrelApp app;
        ASSERT_TRUE(app.InitInstance({}));
        TImportOptionsDialog& options = ImportOptions();
        ASSERT_EQ(options.GetConfigurationCount(), 2);
        ASSERT_EQ(options.AppendImportConfiguration(), 3);
        // The setters below act on the current configuration, so number 3 must be selected first.
        options.SetCurrentConfigurationNumber(3);
        ImportConfigurationList().At(3).Name = "Yard";
        options.SetUnits(4);
        options.AssignZDir(kImportAxisX);
        options.SetArcRes(0.5);
        app.ExitInstance();
    }
    ImportConfigurationList().At(3).Name = "lost"; // only the stored list can bring it back
    ShutDownProgram();
    StartProgram();
    TOndrelApp app;
    ASSERT_TRUE(app.InitInstance({}));
    const TImportOptionsDialog& options = ImportOptions();
    ASSERT_EQ(options.GetConfigurationCount(), 3);
    const ImportConfiguration c = ImportOptions().GetImportConfiguration(3);
    EXPECT_EQ(c.Name, "Yard");
    EXPECT_EQ(c.Units, 4);
    EXPECT_EQ(c.ZDir, kImportAxisX);
    // Only the Z direction was assigned, but XDir is checked too, since both belong to the stored
    // axis assignment.
    EXPECT_EQ(c.XDir, 0);
    EXPECT_EQ(c.ArcRes, 0.5);
    // The added configuration must not displace the first of the two that were there at the start.
    EXPECT_EQ(ImportOptions().GetImportConfiguration(1).Name, "Default - Trellin");
    app.ExitInstance();
}

} // namespace
