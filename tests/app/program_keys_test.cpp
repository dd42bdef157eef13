// The program's keys and menu commands as a person uses them, the program started as the
// executable starts it: Ctrl+O opens the design dialog, Ctrl+C copies the CG RAOs sheet,
// Ctrl+P previews the graph (and the program still closes cleanly from the preview), the
// Window menu lists the open windows and brings a minimised one back, child windows outside a
// shrunk main window are reached by scrolling, Section Data shows the chosen section and
// frequency, sheet columns fit their texts, Ctrl+Z and Ctrl+Y take a sheet's edit back and
// forth, and the fonts chosen for a sheet and for the graph are there again after a restart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "document/document_services.h"
#include "document/ondrel_app.h"
#include "document/ondrel_document.h"
#include "foundation/display_units.h"
#include "foundation/font_record.h"
#include "foundation/registry.h"
#include "framework/child_frame.h"
#include "framework/command_target.h"
#include "framework/framework_app.h"
#include "framework/main_frame.h"
#include "framework/preview_view.h"
#include "framework/runtime_class.h"
#include "framework/status_bar.h"
#include "framework/view_services.h"
#include "framework/window_record.h"
#include "graphs/graph.h"
#include "graphs/ondrel_graph_view.h"
#include "graphs/results_graph.h"
#include "platform/answers.h"
#include "platform/clipboard.h"
#include "platform/dialog.h"
#include "platform/frame.h"
#include "platform/frame_probe.h"
#include "platform/menu.h"
#include "platform/settings.h"
#include "platform/toolbar.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "resources/resource_ids.h"
#include "results/browser_functions.h"
#include "results/browser_wnd.h"
#include "results/results_tab_window.h"
#include "results/sheet_views.h"
#include "samples/sample_designs.h"
#include "tests/app/program_session.h"
#include "tests/foundation/display_units_scope.h"
#include "tests/results/fake_grid_source.h"
#include "tests/results/sheet_copy.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kMeasureHullDialog = 192;
// Sheets are numbered from one, as ResultSheetGrid takes them. ShowSheet subtracts one for the
// zero-based tab strip, so this sheet, 2, is tab 1.
constexpr int kCgRaoSheet = 2;
constexpr int kCgSpectraSheet = 3;
constexpr int kSummarySheet = 1;
// This number serves twice: as the sheet's number for ShowSheet and ResultSheetGrid, and as the
// kind that SectionalCurve looks for among the result curves.
constexpr int kSectionalSheet = 6;
constexpr int kSectionDataDialog = 203;
constexpr int kEnvironmentDialog = 188;

TOndrelDocument& Document() {
    return TheOndrelApp()->Document();
}

// Delivers a menu command straight to the main frame and then works off the pending events, so the
// next line of a test can check the outcome. It needs a living main frame, so call it only from
// the body of a program session. A dialog the command opens must have its answer queued
// beforehand.
void Send(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
    platform::ProcessPendingEvents();
}

// The key pressed with the modifiers held, as the keyboard sends it to the frame in front.
void PressKey(int key, bool control, bool shift = false, bool alt = false) {
    // A fatal failure here returns from PressKey alone, so the calling test runs on to its own
    // checks.
    ASSERT_TRUE(platform::PressFrameKey(GetMainFrame()->GetSafeHwnd(), key, control, shift, alt))
        << "no key of the frame took " << key;
    platform::ProcessPendingEvents();
}

// Collects the windows that opened without an answer queued.
class TUnexpected {
public:
    // The handler captures this, so the object must stay where it was built until its destructor
    // removes the handler. The tests create it before RunProgramSession, so windows that open
    // while the program starts or closes are caught too.
    TUnexpected() {
        platform::SetUnexpectedModalHandler(
            [this](const std::string& kind, const std::string& text) {
                seen.push_back(kind + ": " + text);
            });
    }
    ~TUnexpected() {
        // The handler goes first because it points into this object. After that nothing may have
        // been seen and no answer may be left, since a leftover answer means that a dialog the
        // test counted on never opened. The failure message is built only when the check fails, so
        // seen.front() is not read from an empty list. Clearing the queue keeps a leftover from
        // answering a dialog of the next test.
        platform::SetUnexpectedModalHandler(nullptr);
        EXPECT_TRUE(seen.empty()) << seen.front();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
    }

private:
    std::vector<std::string> seen;
};

// The sample measured with 21 sections and its RAOs calculated through the menu commands.
void CalculateRaos() {
    // The answer has to be queued before the command is sent, because Send runs the dialog to its
    // end. The filler types the number of sections as a person would and OK is pressed afterwards.
    QueueDialogAnswer(
        kMeasureHullDialog,
        [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1059, "21")); },
        platform::kIdOk);
    Send(kCommandMeasureHull);
    Send(kCommandCalculateRAOs);
    // This ends only the helper when it fails. Callers wrap the call in ASSERT_NO_FATAL_FAILURE so
    // that they stop as well.
    ASSERT_EQ(Document().Flags().RAOsValid, 1);
}

// However the session ends, the program closes without a save question.
struct TNoSaveQuestion {
    // The work is in the destructor, so it also happens when a failed ASSERT leaves the session
    // body early. The object belongs inside that body: the document must still exist when it is
    // destroyed, and the flags must be set before the program starts to close. Otherwise a save
    // question could open with no answer queued, and TUnexpected would report it.
    ~TNoSaveQuestion() {
        Document().Flags().DataSaved = 1;
        ClearDesignModified();
    }
};

// The design file opened with Ctrl+O, then its RAOs calculated.
void OpenAndCalculate(const std::string& path) {
    // The file answer waits in the queue until the dialog opened by the key takes it. Checking
    // DesignLoaded before calculating separates a failure to open the file from a failure to
    // calculate.
    QueueFileAnswer("open", path);
    PressKey('O', true);
    ASSERT_EQ(DesignLoaded(), 1);
    ASSERT_NO_FATAL_FAILURE(CalculateRaos());
}

// The program run with the sample written to the file named, opened and its RAOs calculated,
// then body; it closes without a save question.
void RunWithTheSamplesRaos(const std::string& name, const std::function<void()>& body) {
    // The lifetimes nest on purpose. The sample file is written first, TUnexpected spans the whole
    // session including its close, and TNoSaveQuestion lives only within the session body. A
    // failed ASSERT in body returns from body alone, and the session still closes in the usual way
    // with 0 expected as its result.
    const std::string path = testing::TempDir() + name;
    ASSERT_EQ(WriteWigleySample(path), 1);
    TUnexpected unexpected;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    const TNoSaveQuestion noQuestion;
                                    ASSERT_NO_FATAL_FAILURE(OpenAndCalculate(path));
                                    body();
                                }),
              0);
}

// The results window shown with the sheet's tab clicked.
TOndrelResultsTabWnd* ShowSheet(int sheet) {
    // The command comes first so that the results window is up before its tabs are used. Without
    // such a window the result is null, so callers check it before going on to the sheet.
    Send(kCommandShowResults);
    TOndrelResultsTabWnd* results = ResultsTabWindow();
    if (results != nullptr) {
        platform::ClickTab(*results->Tabs(), sheet - 1);
        platform::ProcessPendingEvents();
    }
    return results;
}

// The Window popup of the menu bar, its open-window list brought up to date as opening it does.
platform::MenuHandle OpenWindowPopup() {
    // The popup is found by its text, ampersand included, so its place in the menu bar may change
    // but its wording may not.
    const platform::MenuHandle bar = GetMainFrame()->GetMenu();
    for (int i = 0; i < platform::MenuItemCount(bar); ++i) {
        platform::MenuItemInfo info;
        info.mask = platform::kMiimType | platform::kMiimSubmenu;
        if (platform::GetMenuItemInfo(bar, static_cast<std::uint32_t>(i), true, &info) &&
            info.text == "&Window") {
            // The message carries the popup's handle and its position in the bar, as Win32's
            // WM_INITMENUPOPUP does. Reading the popup without sending it could show the list as
            // it stood at an earlier opening.
            platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmInitMenuPopup,
                                    info.submenu, i);
            return info.submenu;
        }
    }
    ADD_FAILURE() << "no Window popup";
    return 0;
}

// One entry of the open-window list: its text with the ampersand and number, such as "&2 Results",
// and whether it has the check mark, which the tests expect on the window in front.
struct TListed {
    std::string text;
    bool checked = false;
};

std::vector<TListed> ListedWindows(platform::MenuHandle popup) {
    std::vector<TListed> listed;
    for (int i = 0; i < platform::MenuItemCount(popup); ++i) {
        // The window entries have ids from kCommandFirstChildWindow upwards, so lower ids are
        // passed over as other commands. An entry that opens a submenu reports kMenuPopupId in
        // place of a command and needs its own test.
        const std::uint32_t id = platform::MenuItemId(popup, i);
        if (id < static_cast<std::uint32_t>(kCommandFirstChildWindow) ||
            id == platform::kMenuPopupId) {
            continue;
        }
        platform::MenuItemInfo info;
        info.mask = platform::kMiimType | platform::kMiimState;
        platform::GetMenuItemInfo(popup, static_cast<std::uint32_t>(i), true, &info);
        listed.push_back({info.text, (info.state & platform::kMfsChecked) != 0});
    }
    return listed;
}

TEST(ProgramKeys, KeysOpenTheDesignCopyTheSheetAndPreviewTheGraph) {
    const std::string path = testing::TempDir() + "program_keys_wigley.tld";
    ASSERT_EQ(WriteWigleySample(path), 1);
    // Kept outside the session because the preview closes with the program. The session body notes
    // whether it was there, and the check follows once the program has ended.
    bool previewing = false;
    {
        TUnexpected unexpected;
        EXPECT_EQ(RunProgramSession(
                      {},
                      [&] {
                          const TNoSaveQuestion noQuestion;
                          // Ctrl+O: the design dialog, cancelled, then a design
                          QueueFileAnswer("open", "");
                          PressKey('O', true);
                          // An empty queue shows that the key did open the dialog and that it took
                          // the answer. The next check shows that cancelling loaded nothing.
                          EXPECT_EQ(platform::PendingAnswerCount(), 0);
                          EXPECT_EQ(DesignLoaded(), 0);
                          ASSERT_NO_FATAL_FAILURE(OpenAndCalculate(path));

                          // Ctrl+C on the CG RAOs sheet, every cell selected
                          ASSERT_NE(ShowSheet(kCgRaoSheet), nullptr);
                          TBrowserWnd* grid = ResultSheetGrid(kCgRaoSheet);
                          ASSERT_NE(grid, nullptr);
                          grid->Data().RefreshRows(false);
                          // Cell 0, 0 is the corner where the row and column headings meet, and a
                          // click there selects the whole sheet. The click goes to the middle of
                          // the cell: with edges at 0 and 40, for example, x is 20.
                          const platform::ProbeRect corner =
                              platform::GridCellRect(grid->Grid(), 0, 0);
                          platform::SendGridMouse(grid->Grid(), platform::ProbeMouse::kClick,
                                                  platform::ProbeButton::kLeft,
                                                  (corner.left + corner.right) / 2,
                                                  (corner.top + corner.bottom) / 2);
                          // Emptied first, so that text already on the clipboard cannot pass for
                          // the sheet's copy.
                          platform::SetClipboardText("");
                          PressKey('C', true);
                          std::string copied;
                          ASSERT_TRUE(platform::GetClipboardText(&copied));
                          std::vector<std::vector<std::string>> lines;
                          ASSERT_TRUE(sheet_copy::SplitLines(copied, &lines)) << copied;
                          int waves = 0;
                          ASSERT_TRUE(Document().Engine().GetNumWaves(&waves));
                          // One line per wave means that the copy holds the data rows alone,
                          // without a line of titles. Each line is then expected to have ten
                          // cells.
                          ASSERT_EQ(lines.size(), std::size_t(waves)) << copied;
                          for (const auto& line : lines) {
                              ASSERT_EQ(line.size(), 10u);
                              // Head seas roll the ship not at all: no roll phase.
                              for (std::size_t i = 0; i < line.size(); ++i) {
                                  // The index counts from zero, so this is the seventh of the ten
                                  // cells.
                                  if (i == 6) {
                                      EXPECT_EQ(line[i], "");
                                  } else {
                                      EXPECT_TRUE(sheet_copy::PlainNumber(line[i])) << line[i];
                                  }
                              }
                          }

                          // Ctrl+P with the graph in front: its preview
                          Send(kCommandShowGraph);
                          PressKey('P', true);
                          // The preview is left open on purpose: the session ends from here, which
                          // tests that the program can close while previewing.
                          previewing = CurrentPreview() != nullptr;
                      }),
                  0);
    }
    EXPECT_TRUE(previewing);
    EXPECT_EQ(CurrentPreview(), nullptr); // closed with the program
    EXPECT_EQ(GetMainFrame(), nullptr);
}

TEST(ProgramKeys, TheWindowMenuListsTheOpenWindowsAndRestoresTheOneChosen) {
    TUnexpected unexpected;
    EXPECT_EQ(RunProgramSession(
                  {},
                  [&] {
                      // Showing the results brings that window to the front, which is why the
                      // second entry, and not the others, is expected to be checked below.
                      Send(kCommandShowResults);
                      const std::vector<TListed> listed = ListedWindows(OpenWindowPopup());
                      ASSERT_EQ(listed.size(), 3u);
                      EXPECT_EQ(listed[0].text, "&1 Perspective View");
                      EXPECT_EQ(listed[1].text, "&2 Results");
                      EXPECT_EQ(listed[2].text, "&3 Graph");
                      EXPECT_FALSE(listed[0].checked);
                      EXPECT_TRUE(listed[1].checked);
                      EXPECT_FALSE(listed[2].checked);

                      platform::Window* graph = GetViewWindow(kGraphWindowId)->GetFrameWindow();
                      graph->Show(platform::kSwMinimize);
                      platform::ProcessPendingEvents();
                      ASSERT_TRUE(platform::IsMinimized(graph));
                      // The commands count from zero while the texts count from one, so an offset
                      // of 2 picks "&3 Graph".
                      Send(kCommandFirstChildWindow + 2);
                      EXPECT_FALSE(platform::IsMinimized(graph));
                      EXPECT_EQ(platform::ActiveChildFrame(GetMainFrame()->GetSafeHwnd()), graph);
                      const std::vector<TListed> again = ListedWindows(OpenWindowPopup());
                      ASSERT_EQ(again.size(), 3u); // listed once, not twice
                      EXPECT_TRUE(again[2].checked);
                  }),
              0);
}

TEST(ProgramKeys, ClosedChildWindowsComeBackFromTheWindowsToolBarAndTheWindowList) {
    TUnexpected unexpected;
    EXPECT_EQ(
        RunProgramSession(
            {},
            [&] {
                platform::Window* bar = TheOndrelApp()->WindowsToolBar().GetSafeHwnd();
                ASSERT_NE(bar, nullptr);
                // Send delivers a command whether or not a button for it exists. This search
                // through the toolbar's buttons is what proves that a person could press one.
                const auto onTheBar = [bar](int command) {
                    for (int i = 0; i < platform::ToolBarButtonCount(bar); ++i) {
                        platform::ToolButton button;
                        if (platform::GetToolBarButton(bar, i, &button) &&
                            button.command == command) {
                            return true;
                        }
                    }
                    return false;
                };
                platform::Window* main = GetMainFrame()->GetSafeHwnd();
                // A window under test: the name for the failure trace, the id that finds its view,
                // and the command of the toolbar button that brings it back.
                struct Case {
                    const char* name;
                    std::int16_t windowId;
                    int button;
                };
                for (const Case& c : {Case{"Results", 57, kCommandShowResults},
                                      Case{"Graph", kGraphWindowId, kCommandShowGraph}}) {
                    SCOPED_TRACE(c.name);
                    ASSERT_TRUE(onTheBar(c.button));
                    ASSERT_NE(GetViewWindow(c.windowId), nullptr);
                    platform::Window* frame = GetViewWindow(c.windowId)->GetFrameWindow();
                    // Presses the frame's close box and expects it to be minimised, not destroyed.
                    // The frame pointer taken above is used again after closing, which works only
                    // because of that. It is called twice, once before each way of bringing the
                    // window back.
                    const auto close = [frame] {
                        ASSERT_TRUE(platform::PressCloseBox(frame));
                        platform::ProcessPendingEvents();
                        ASSERT_TRUE(platform::IsMinimized(frame)); // closing minimises
                    };
                    close();
                    Send(c.button); // the Windows toolbar's button
                    EXPECT_FALSE(platform::IsMinimized(frame));
                    EXPECT_EQ(platform::ActiveChildFrame(main), frame);

                    close();
                    // The window list's command is worked out from the frame's place among the
                    // child frames. A frame found third has offset 2 and so the command
                    // kCommandFirstChildWindow + 2. The search is made for each window anew, so no
                    // fixed order is assumed.
                    const std::vector<platform::Window*> children = platform::ChildFrames(main);
                    const auto listed = std::find(children.begin(), children.end(), frame);
                    ASSERT_NE(listed, children.end());
                    Send(kCommandFirstChildWindow +
                         static_cast<int>(listed - children.begin())); // the Window menu's list
                    EXPECT_FALSE(platform::IsMinimized(frame));
                    EXPECT_EQ(platform::ActiveChildFrame(main), frame);
                }
            }),
        0);
}

TEST(ProgramKeys, ChildWindowsOutsideAShrunkMainWindowAreReachedByScrolling) {
    TUnexpected unexpected;
    EXPECT_EQ(
        RunProgramSession(
            {},
            [&] {
                platform::Window* main = GetMainFrame()->GetSafeHwnd();
                main->Move({0, 0, 1000, 800});
                platform::ProcessPendingEvents();
                // True when r lies wholly within area. Edges that touch count as inside.
                const auto inside = [](const platform::WindowRect& r,
                                       const platform::WindowRect& area) {
                    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
                           r.bottom <= area.bottom;
                };
                // The cast gives both entries the same type, which the braced list needs for its
                // element type to be deduced.
                for (const std::int16_t id : {std::int16_t(57), kGraphWindowId}) {
                    SCOPED_TRACE(id);
                    ASSERT_NE(GetViewWindow(id), nullptr);
                    platform::Window* frame = GetViewWindow(id)->GetFrameWindow();
                    // The frame is 300 by 220, placed towards the lower right of the large main
                    // window. That is small enough to fit whole into the shrunk one later, yet far
                    // enough out to lie beyond its edges.
                    frame->Move({560, 420, 860, 640});
                    platform::ProcessPendingEvents();
                    ASSERT_TRUE(
                        inside(platform::ShownFrameRect(frame), platform::ShownClientArea(main)));

                    main->Move({0, 0, 420, 340});
                    platform::ProcessPendingEvents();
                    // Both rectangles are taken after the shrinking. The check on them makes sure
                    // that the frame really is out of reach, as otherwise the scrolling below
                    // would prove nothing.
                    const platform::WindowRect area = platform::ShownClientArea(main);
                    const platform::WindowRect outside = platform::ShownFrameRect(frame);
                    EXPECT_FALSE(inside(outside, area));
                    // The frame's own right and bottom edges are used as the distances, which is
                    // at least as far as is needed to bring it into view. The return value is
                    // asserted, so a main window that cannot scroll stops the test here.
                    ASSERT_TRUE(platform::ScrollFrameClient(main, outside.right, outside.bottom));
                    EXPECT_TRUE(
                        inside(platform::ShownFrameRect(frame), platform::ShownClientArea(main)));
                    // Scrolls back by the same amounts and restores the large size, so that the
                    // second window starts from the layout the first one had.
                    ASSERT_TRUE(platform::ScrollFrameClient(main, -outside.right, -outside.bottom));
                    main->Move({0, 0, 1000, 800});
                    platform::ProcessPendingEvents();
                }
            }),
        0);
}

// A command's state as the menu sets it, through the frame's update route.
bool CommandEnabled(int id) {
    class TEnableProbe : public TCmdUI {
    public:
        explicit TEnableProbe(int id) : TCmdUI(id) {}
        void Enable(bool on) override { enabled = on; }
        bool enabled = true;
    } probe(id);
    probe.DoUpdate(GetMainFrame(), true);
    return probe.enabled;
}

// The engine's heave added mass and damping per length of a section at a wave, in kg/m and
// kg/(m s), with two decimals and the trailing zeros dropped.
struct TSectionValues {
    double addedMass = 0.0;
    double damping = 0.0;
};

std::string TwoDecimalsStripped(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2f", value);
    std::string shown = text;
    while (shown.back() == '0') {
        shown.pop_back();
    }
    if (shown.back() == '.') {
        shown.pop_back();
    }
    return shown == "-0" ? "0" : shown;
}

// A cell's text with the decimal separator a point, whatever the user's locale.
std::string CellText(int row, int column, TBrowserWnd* grid) {
    // Row and column are those of the grid as drawn, with the header rows counted, so callers add
    // HeaderRows() to the number of a data row.
    std::string text;
    BrowserGridCellText(&text, row, column, grid);
    std::replace(text.begin(), text.end(), ',', '.');
    return text;
}

// The results graph's curve of the sectional sheet's column.
int SectionalCurve(int column) {
    // Curves are counted from one, and a curve's kind is compared with the sheet's number. When
    // none matches, the failure is recorded and curve 1 is returned, so that the test can go on
    // with an index in the usual range.
    for (int i = 1; i <= ResultCurves().Count(); ++i) {
        if (ResultCurves().At(i).kind == kSectionalSheet && ResultCurves().At(i).column == column) {
            return i;
        }
    }
    ADD_FAILURE() << "no sectional curve of column " << column;
    return 1;
}

TEST(ProgramKeys, SectionDataShowsTheChosenSectionAndFrequencyOnTheSheetAndTheGraph) {
    const DisplayUnitsScope units;
    RunWithTheSamplesRaos("program_keys_sections.tld", [] {
        // The engine's values are compared in kilograms and metres, so the sheet is set to show
        // the same units and its texts can be compared without converting.
        SetMassUnit(kMassKilograms);
        SetLengthUnit(kLengthMetres);
        ASSERT_NE(ShowSheet(kCgRaoSheet), nullptr);
        // The command depends on what is in front: it is off for the CG RAOs sheet and on for the
        // sectional sheet, and later also on for the graph.
        EXPECT_FALSE(CommandEnabled(kCommandSectionData));
        ASSERT_NE(ShowSheet(kSectionalSheet), nullptr);
        EXPECT_EQ(CurrentViewId(), 49);
        ASSERT_TRUE(CommandEnabled(kCommandSectionData));

        int waves = 0;
        int sections = 0;
        ASSERT_TRUE(Document().Engine().GetNumWaves(&waves));
        ASSERT_TRUE(Document().Engine().GetNumSections(&sections));
        ASSERT_GE(waves, 3);
        ASSERT_GE(sections, 5);
        TSectionValues expected;
        // The engine counts sections and waves from zero, so index 4 is section 5 and index 2 is
        // frequency 3. The dialog's options below are stored in the same way.
        ASSERT_EQ(Document().Engine().GetSectionAddedMass(4, 3, 2, &expected.addedMass), 1);
        ASSERT_EQ(Document().Engine().GetSectionDamping(4, 3, 2, &expected.damping), 1);
        ASSERT_NE(TwoDecimalsStripped(expected.addedMass), "0"); // a value to tell apart

        // section 5 and frequency 3 chosen, shown by section: one row per wave, all of
        // section 5; the third is frequency 3
        QueueDialogAnswer(
            kSectionDataDialog,
            [](platform::Window* w) {
                // Control 1107 chooses the view by frequency and 1105 the view by section, as
                // modes 1 and 0 show afterwards. Both numbers are typed, and 1105 is clicked last
                // so that the dialog closes with the view by section.
                ASSERT_TRUE(platform::TypeIntoControl(w, 1085, "5"));
                ASSERT_TRUE(platform::ClickControl(w, 1107));
                ASSERT_TRUE(platform::TypeIntoControl(w, 1057, "3"));
                ASSERT_TRUE(platform::ClickControl(w, 1105));
            },
            platform::kIdOk);
        Send(kCommandSectionData);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(Document().SectionDataOptions().section, 4);
        EXPECT_EQ(Document().SectionDataOptions().frequency, 2);
        EXPECT_EQ(Document().SectionDataOptions().mode, 0);
        TBrowserWnd* grid = ResultSheetGrid(kSectionalSheet);
        ASSERT_NE(grid, nullptr);
        BrowserUpdateRows(0, grid);
        // Data row n stands at grid row top + n. With two header rows, for example, the third wave
        // would be at row 5.
        const int top = grid->Data().HeaderRows();
        ASSERT_EQ(BrowserVisibleRowCount(grid), waves);
        for (int row = 1; row <= waves; ++row) {
            EXPECT_EQ(CellText(top + row, 1, grid), "5") << row;
        }
        EXPECT_EQ(CellText(top + 3, 4, grid), TwoDecimalsStripped(expected.addedMass));
        EXPECT_EQ(CellText(top + 3, 5, grid), TwoDecimalsStripped(expected.damping));

        // the graph of kind 6 plots the same section: its third point is that value
        Send(kCommandGraphSectionHydro);
        ASSERT_NE(ResultsGraph(), nullptr);
        // Reads a point from the graph's data source and keeps only y. Points are counted from one
        // here, so point 3 belongs to frequency 3 like the sheet's third row.
        const auto plotted = [](int curve, int point) {
            double x = 0.0;
            double y = 0.0;
            ResultsGraphSource().GetCurvePoint(curve, point, &x, &y);
            return y;
        };
        const int massCurve = SectionalCurve(4);
        const int dampingCurve = SectionalCurve(5);
        EXPECT_EQ(ResultsGraph()->curves.At(massCurve).visible, 1);
        EXPECT_EQ(ResultsGraph()->curves.At(massCurve).pointCount, waves);
        // The curve is compared with the engine's unrounded value, while the sheet is compared
        // with two decimals. The tolerance is relative: for a value of 500 it allows a difference
        // of 0.0000005.
        EXPECT_NEAR(plotted(massCurve, 3), expected.addedMass, 1e-9 * std::abs(expected.addedMass));
        EXPECT_NEAR(plotted(dampingCurve, 3), expected.damping, 1e-9 * std::abs(expected.damping));

        // shown by frequency, from the graph in front: one row and one point per
        // section at frequency 3; the fifth is section 5
        ASSERT_TRUE(CommandEnabled(kCommandSectionData));
        // Only the view is changed this time. Frequency 3 has to be remembered from the first
        // dialog, or the values expected in row 5 would not appear.
        QueueDialogAnswer(
            kSectionDataDialog,
            [](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, 1107)); },
            platform::kIdOk);
        Send(kCommandSectionData);
        EXPECT_EQ(Document().SectionDataOptions().mode, 1);
        BrowserUpdateRows(0, grid);
        ASSERT_EQ(BrowserVisibleRowCount(grid), sections);
        EXPECT_EQ(CellText(top + 5, 1, grid), "5");
        EXPECT_EQ(CellText(top + 5, 4, grid), TwoDecimalsStripped(expected.addedMass));
        EXPECT_EQ(CellText(top + 5, 5, grid), TwoDecimalsStripped(expected.damping));
        // The same curve number is read again. Its point count must have gone from one per wave to
        // one per section.
        EXPECT_EQ(ResultsGraph()->curves.At(massCurve).pointCount, sections);
        EXPECT_NEAR(plotted(massCurve, 5), expected.addedMass, 1e-9 * std::abs(expected.addedMass));
        EXPECT_NEAR(plotted(dampingCurve, 5), expected.damping, 1e-9 * std::abs(expected.damping));
    });
}

// The pixel width of a column's widest title line or cell text in the sheet's font.
int WidestText(TBrowserWnd* grid, int c) {
    // Measures the title and the units line, then the shown cells, with the grid's own text
    // metrics. A column number that does not exist is recorded as a failure and gives 0.
    const TBrowserData& data = grid->Data();
    const platform::GridWindow& metrics = grid->Grid();
    const BrowserColumn* column = data.Column(c);
    if (column == nullptr) {
        ADD_FAILURE() << "no column " << c;
        return 0;
    }
    int widest = std::max(metrics.TextWidth(column->title), metrics.TextWidth(column->units));
    // The parameter c is the column's own number, whereas cell texts are asked for by the place
    // where a column is shown, so the number is translated first.
    const int shownAt = data.DisplayedColumnOf(c);
    for (int row = data.HeaderRows() + 1; row <= data.DisplayedRows(); ++row) {
        std::string text;
        widest =
            std::max(widest, metrics.TextWidth(BrowserGridCellText(&text, row, shownAt, grid)));
    }
    return widest;
}

TEST(ProgramKeys, SheetColumnsFitTheirTitlesAndCellsUnlessAWidthIsStored) {
    const std::string path = testing::TempDir() + "program_keys_widths.tld";
    ASSERT_EQ(WriteWigleySample(path), 1);
    TUnexpected unexpected;
    // a run with empty sheets keeps no width fitted to their titles alone for the next run
    EXPECT_EQ(RunProgramSession({}, [] {}), 0);
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    const TNoSaveQuestion noQuestion;
                                    ASSERT_NO_FATAL_FAILURE(OpenAndCalculate(path));
                                    for (int n = 1; n <= 7; ++n) {
                                        SCOPED_TRACE(n);
                                        TBrowserWnd* grid = ResultSheetGrid(n);
                                        ASSERT_NE(grid, nullptr);
                                        BrowserUpdateRows(0, grid);
                                        const TBrowserData& data = grid->Data();
                                        for (int c = 1; c <= data.ColumnCount(); ++c) {
                                            SCOPED_TRACE(c);
                                            // The width may exceed the widest text because a
                                            // margin is added. A smaller width would mean that a
                                            // text is cut off.
                                            EXPECT_GE(data.ColumnWidth(c), WidestText(grid, c));
                                        }
                                    }
                                    // a width stored for the Summary's first column wins over the
                                    // fit, also after the rows are filled again
                                    TOndrelResultsTabWnd* window = ResultsTabWindow();
                                    ASSERT_NE(window, nullptr);
                                    // Widths are stored under the window's key followed by the
                                    // sheet's name, in a value named after the column. The name
                                    // and the key have to match what RestoreColumnWidths reads, or
                                    // 33 would not be found.
                                    const TRegistry stored(window->Key() + "\\" +
                                                           window->SheetName(1));
                                    ASSERT_NE(stored.PutLong("Column1", 33), 0);
                                    window->RestoreColumnWidths(window->Key());
                                    TBrowserWnd* summary = ResultSheetGrid(1);
                                    // Refilling the rows is the moment at which a fitted column
                                    // would take a new width, so it is done before checking that
                                    // 33 still stands.
                                    summary->Data().RefreshRows(true);
                                    EXPECT_EQ(summary->Data().ColumnWidth(1), 33);
                                }),
              0);
}

// The Units dialog stood in for by a double that answers as a person choosing
// millimetres.
class TUnitsToMillimetres final : public TDocumentViewServices {
public:
    // Changes the length unit alone and returns true, as for a dialog closed with OK. Other view
    // services fall back to the base class, so the double should be installed only around the
    // Units command.
    bool RunUnitsDialog(int /*unitSet*/) override {
        SetLengthUnit(kLengthMillimetres);
        return true;
    }
};

// Each column's width over its widest text: the same margin for every column fitted to its
// texts.
std::vector<int> Margins(TBrowserWnd* grid) {
    // A column 60 pixels wide with a widest text of 48 gives 12. A negative margin means that a
    // text does not fit.
    std::vector<int> margins;
    for (int c = 1; c <= grid->Data().ColumnCount(); ++c) {
        margins.push_back(grid->Data().ColumnWidth(c) - WidestText(grid, c));
    }
    return margins;
}

// Lists the data cells row by row. BrowserCellText takes data rows counted from one, so no header
// rows are added here, unlike in CellText.
std::vector<std::string> CellTexts(TBrowserWnd* grid) {
    std::vector<std::string> texts;
    for (int row = 1; row <= BrowserVisibleRowCount(grid); ++row) {
        for (int c = 1; c <= grid->Data().ColumnCount(); ++c) {
            std::string text;
            texts.push_back(BrowserCellText(&text, row, c, grid));
        }
    }
    return texts;
}

// Unlike Send, this leaves the pending events waiting, so several commands can change the results
// before the sheet is next drawn.
void SendWithoutWaiting(int id) {
    platform::SendMessageTo(GetMainFrame()->GetSafeHwnd(), platform::kWmCommand, id);
}

// Each change of a sheet's texts that keeps its rows, with the sheet in front: once it is
// drawn, every column again fits its widest text by the margin all of them had before.
TEST(ProgramKeys, SheetColumnsRefitToNewTextsWithTheRowsKept) {
    // A stored width wins over the fit, as the test above shows. One left behind would give its
    // column a margin unlike the others, and the check for equal margins would fail before any
    // change is made.
    platform::DeleteSettingsKey(""); // no width stored by an earlier run
    const DisplayUnitsScope units;
    RunWithTheSamplesRaos("program_keys_refit.tld", [] {
        SetLengthUnit(kLengthMetres);
        Send(kCommandCalculateSeakeeping);
        ASSERT_EQ(Document().Flags().SpectraValid, 1);
        // Runs one change with its sheet in front and compares the margins before and after. The
        // events are processed before the first measurement, so that it sees a drawn sheet, and
        // again after act, so that the refit has had its chance to happen.
        const auto change = [](const char* what, int sheet, const std::function<void()>& act) {
            SCOPED_TRACE(what);
            ASSERT_NE(ShowSheet(sheet), nullptr);
            platform::ProcessWindowEvents();
            TBrowserWnd* grid = ResultSheetGrid(sheet);
            ASSERT_NE(grid, nullptr);
            const int rows = grid->Data().DisplayedRows();
            const std::vector<int> margins = Margins(grid);
            ASSERT_FALSE(margins.empty());
            ASSERT_GE(margins.front(), 0);
            // All margins must be equal before the change. Only then is a column known to be
            // fitted to its texts, and not merely wide enough by chance.
            ASSERT_EQ(margins, std::vector<int>(margins.size(), margins.front()));
            const std::vector<std::string> texts = CellTexts(grid);
            act();
            platform::ProcessWindowEvents();
            // These two checks guard the case itself. With other rows the refit could come from
            // refilling the sheet, and with unchanged texts the old widths would still be right,
            // so either way the comparison below would prove nothing.
            ASSERT_EQ(grid->Data().DisplayedRows(), rows);
            ASSERT_NE(CellTexts(grid), texts); // the texts changed
            EXPECT_EQ(Margins(grid), margins);
        };
        // a sea of 100 m calculated again: larger amplitudes in as many rows
        change("a recalculation", kSummarySheet, [] {
            QueueDialogAnswer(
                kEnvironmentDialog,
                [](platform::Window* w) { ASSERT_TRUE(platform::TypeIntoControl(w, 1025, "100")); },
                platform::kIdOk);
            // The three commands run in this order without events in between: the new sea is set,
            // then the RAOs are calculated, then the seakeeping results. The sheet is drawn only
            // after the last one, when change processes the events.
            SendWithoutWaiting(kCommandEnvironment);
            SendWithoutWaiting(kCommandCalculateRAOs);
            SendWithoutWaiting(kCommandCalculateSeakeeping);
            ASSERT_EQ(Document().Flags().SpectraValid, 1);
        });
        // square metres read in square millimetres
        change("other units", kCgSpectraSheet, [] {
            TDocumentSeams& seams = DocumentServices();
            // Remembers the service in use, or null when there is none. The double is a local
            // object, so the earlier service must be put back before this block ends, or the seam
            // would keep a pointer to an object that is gone.
            TDocumentViewServices* installed =
                seams.views.IsInstalled() ? &seams.views.Get() : nullptr;
            TUnitsToMillimetres millimetres;
            seams.views.Install(&millimetres);
            // An area of 0.25 square metres becomes 250000 square millimetres, so the texts grow
            // while the number of rows stays the same.
            Send(kCommandUnits);
            seams.views.Install(installed);
            ASSERT_EQ(GetLengthUnit(), kLengthMillimetres);
        });
    });
}

// A sheet window whose cells take edits, as a tank or loading grid's would; the program's
// results sheets are read-only.
constexpr const char* kEditableSheetClass = "TKeysTestSheet";
constexpr std::int16_t kEditableSheetId = 70;

class TEditableSheet final : public TSingleSheetView {
public:
    TEditableSheet() { SetKey("Settings\\Keys Test Sheet"); }
    std::int16_t GetId() const override { return kEditableSheetId; }
    // Fills the grid from the fake source: its columns are added first, then the sheet that reads
    // its cells, and last the rows are refreshed.
    void Setup() override {
        for (const BrowserColumn& column : fake::Columns()) {
            Grid()->AddColumn(column);
        }
        AddSheet("Sheet", &source, 0);
        Grid()->Data().RefreshRows(false);
    }
    // A member because the sheet is given its address, so it must live as long as the window. It
    // is public so that the test can read the stored texts directly, without going through the
    // grid.
    fake::FakeGridSource source;
};

TEST(ProgramKeys, UndoAndRedoKeysTakeASheetEditBackAndForth) {
    // The class must be registered before the session, because the child window is created from
    // its name. It is removed at the end of the test, once the program has closed and no window of
    // the class is left.
    RegisterRuntimeClass(kEditableSheetClass, []() -> std::unique_ptr<TPaneObject> {
        return std::make_unique<TEditableSheet>();
    });
    {
        TUnexpected unexpected;
        EXPECT_EQ(
            RunProgramSession(
                {},
                [&] {
                    TheFrameworkApp()->CreateChildWindow(TheFrameworkApp()->GetDocument(), nullptr,
                                                         kEditableSheetClass, "Sheet");
                    platform::ProcessPendingEvents();
                    auto* sheet = dynamic_cast<TEditableSheet*>(GetViewWindow(kEditableSheetId));
                    ASSERT_NE(sheet, nullptr);
                    // Undo, redo and Fill Down act on the sheet in front, so the new window is
                    // activated before anything is sent.
                    platform::ActivateChildFrame(sheet->GetFrameWindow());
                    platform::ProcessPendingEvents();
                    // Selects rows 2 to 5 of the number column. Fill Down copies the top row of
                    // the selection into the rows below, so rows 3 to 5 all take the number of row
                    // 2.
                    ASSERT_TRUE(sheet->Grid()->Grid().Select(
                        {platform::GridRangeKind::kCells, 2, fake::kNumber, 5, fake::kNumber}));
                    Send(IDM_GRID_FILL_DOWN);
                    // A reference to the source's own texts, so later reads see what undo and redo
                    // have written. The extra parentheses around the lookups keep the test macros
                    // from splitting them at the comma inside the braces.
                    auto& texts = sheet->source.texts;
                    ASSERT_EQ((texts[{5, fake::kNumber}]), fake::NumberOf(2));
                    PressKey('Z', true);
                    // One undo must give back all three filled rows, so the fill counts as a
                    // single step.
                    for (int row = 3; row <= 5; ++row) {
                        EXPECT_EQ((texts[{row, fake::kNumber}]), fake::NumberOf(row)) << row;
                    }
                    PressKey('Y', true);
                    EXPECT_EQ((texts[{5, fake::kNumber}]), fake::NumberOf(2));
                    PressKey(0x08, false, false, true); // Alt+Backspace
                    EXPECT_EQ((texts[{5, fake::kNumber}]), fake::NumberOf(5));
                }),
            0);
    }
    UnregisterRuntimeClass(kEditableSheetClass);
}

// Pointing at an item shows its prompt, the line before the tool tip; a closed menu "Ready".
TEST(ProgramKeys, MenuItemsShowTheirPromptsInTheStatusBar) {
    struct TPrompt {
        int id;
        const char* prompt;
    };
    const TPrompt kPrompts[] = {
        {57643, "Undo the last action"},
        {57634, "Copy the selection and put it on the Clipboard"},
        {32776, "Enlarges an area to fill the window"},
        {33029, "Sets the image back to its home view"},
        {33001, "Sets the default units"},
        {57609, "Preview the printed output on screen"},
    };
    TUnexpected unexpected;
    EXPECT_EQ(RunProgramSession(
                  {},
                  [&] {
                      platform::Window* frame = GetMainFrame()->GetSafeHwnd();
                      for (const TPrompt& p : kPrompts) {
                          SCOPED_TRACE(p.id);
                          // The menu holding the command is looked up first, because the message
                          // names both the item and its menu. Asserting that it exists also shows
                          // that the command can be reached from the menus.
                          const platform::MenuHandle holder = GetMainFrame()->FindCommandMenu(p.id);
                          ASSERT_NE(holder, 0u);
                          platform::SendMessageTo(frame, platform::kWmMenuSelect,
                                                  std::uintptr_t(p.id), holder);
                          EXPECT_EQ(GetStatusText(), p.prompt);
                      }
                      // As with Win32's WM_MENUSELECT, the upper 16 bits carry the flags. The
                      // closed mark there together with a menu of 0 says that the menu has been
                      // left.
                      platform::SendMessageTo(frame, platform::kWmMenuSelect,
                                              std::uintptr_t(platform::kMenuSelectClosed) << 16, 0);
                      EXPECT_EQ(GetStatusText(), "Ready");
                  }),
              0);
}

// A font answer of the given pixel height.
void QueueFont(int height) {
    platform::ModalAnswer answer;
    answer.kind = "font";
    answer.button = 1;
    // The font dialog hands its font over as an untyped pointer, so this cast is right only for
    // answers of the kind "font". Only the height is changed, and the other fields stay as the
    // dialog had them.
    answer.fill = [height](void* font) {
        static_cast<platform::LogicalFont*>(font)->height = height;
    };
    platform::QueueAnswer(answer);
}

TEST(ProgramKeys, FontsChosenForTheSheetsAndTheGraphSurviveARestart) {
    // Settings left by earlier runs are removed first, so that the fonts found in the second
    // session can only have come from the first. They are removed again at the end, so that the
    // chosen fonts do not carry over into other tests.
    platform::DeleteSettingsKey("");
    {
        TUnexpected unexpected;
        EXPECT_EQ(RunProgramSession(
                      {},
                      [&] {
                          Send(kCommandShowResults);
                          QueueFont(-19);
                          Send(kCommandSheetFont); // View > Font
                          EXPECT_EQ(TSheetRecord::GetGridLogFont(*ResultSheetGrid(1)).height, -19);
                          Send(kCommandShowGraph);
                          // A negative height gives the character height in pixels, as in Win32's
                          // LOGFONT. At 96 pixels per inch, 16 pixels are 16 * 72 / 96 = 12
                          // points, the size checked below.
                          QueueFont(-16);
                          Send(kCommandGraphFont);
                          FontRecord font;
                          GetGraphFont(&font, ResultsGraph());
                          EXPECT_EQ(font.pointSize, 12); // 16 px at 96 per inch
                      }),
                  0);
    }
    {
        TUnexpected unexpected;
        // The values are copied out because the windows are gone once the session ends. Starting
        // from 0 makes the checks fail if the session body did not run.
        int sheetHeight = 0;
        int graphPoints = 0;
        EXPECT_EQ(RunProgramSession(
                      {},
                      [&] {
                          // Read straight after the start, with no command sent and no font answer
                          // queued, so the font must have been restored from the settings.
                          sheetHeight = TSheetRecord::GetGridLogFont(*ResultSheetGrid(1)).height;
                          FontRecord font;
                          GetGraphFont(&font, ResultsGraph());
                          graphPoints = font.pointSize;
                      }),
                  0);
        EXPECT_EQ(sheetHeight, -19);
        EXPECT_EQ(graphPoints, 12);
    }
    platform::DeleteSettingsKey("");
}

} // namespace
