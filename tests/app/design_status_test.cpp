// The design's modified marker and status text in pane 1 of the framework's real status bar,
// headless, with the program's services.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/startup.h"
#include "design/cursor_readout.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "foundation/file.h"
#include "geometry/surface_list.h"
#include "samples/sample_designs.h"
#include "tests/framework/status_window.h"

namespace {

// Starts the program's services for each test before creating the status window, and destroys the
// window before shutting them down. The tests change the text and marker through the design's
// functions and read the outcome back from the bar itself.
class DesignStatus : public testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        window.Create("");
    }
    void TearDown() override {
        window.Destroy();
        ShutDownProgram();
    }
    std::string Pane() const { return window.bar.GetPaneText(1); }
    TStatusWindow window;
};

TEST_F(DesignStatus, MarkerAndTextOfPaneOne) {
    SetDesignStatusText("Wigley hull");
    ShowModifiedIndicator(1);
    // A second call while the marker is already showing must not add another asterisk.
    ShowModifiedIndicator(1);
    EXPECT_EQ(Pane(), "Wigley hull*");
    SetDesignStatusText("Trial design");
    EXPECT_EQ(Pane(), "Trial design*"); // a new text keeps the marker
    ShowModifiedIndicator(0);
    EXPECT_EQ(Pane(), "Trial design");
    SetDesignStatusText("Trial design*, copy");
    ShowModifiedIndicator(0); // cut at the first "*"
    EXPECT_EQ(Pane(), "Trial design");
    ShowModifiedIndicator(1);
    // The marker is on at this point, so this checks that an empty text leaves the pane empty
    // rather than showing a lone "*".
    SetDesignStatusText("");
    EXPECT_EQ(Pane(), "");
    // Fills the pane again, since clearing one that is already empty would prove nothing.
    SetDesignStatusText("Hull");
    ClearDesignStatusText();
    EXPECT_EQ(Pane(), "");
}

TEST_F(DesignStatus, ChangesAndASuccessfulSaveSwitchTheMarker) {
    BuildWigleySample();
    SetDesignStatusText("Wigley hull");
    DesignChanged(1);
    EXPECT_EQ(Pane(), "Wigley hull*");
    const std::string path = testing::TempDir() + "status.tld";
    DesignFileObject().Reset();
    DesignFileObject().SetFullPath(path);
    std::size_t end = 0;
    // Any result but 1 ends the test here, so the marker is checked only after a successful save.
    ASSERT_EQ(SaveDesignAs(&end, SurfaceCount(), false), 1);
    EXPECT_EQ(Pane(), "Wigley hull");
    std::filesystem::remove(path);
}

} // namespace
