/*
 * Starts the program inside the test process and checks what the start-up leaves behind: the
 * services installed, the operations still answered by fallbacks, and the state the modules begin
 * in. The ledger of services at their defaults is held against three sources in turn: hand-written
 * behaviour probes, a table that asks AtFallback about each operation, and the text of the
 * services headers. Other tests make a call through one library's services and look for its effect
 * in the module at the far end. The tank model, damage cases, window list, preferences and
 * registry are shared by the whole process, so tests put a known value in place first and set it
 * back by hand afterwards. A program session runs start-up, callback and exit in one call, and
 * what the callback sees is copied out and checked after it returns.
 */
#include "app/startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

#include "design/design_grid.h"
#include "design/design_lifecycle.h"
#include "design/design_prefs.h"
#include "design/design_services.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "designdialogs/design_dialog_services.h"
#include "document/ondrel_app.h"
#include "drawing/drawing_services.h"
#include "drawing/fill_patterns.h"
#include "drawing/graphics_port.h"
#include "drawing/palettes.h"
#include "drawing/view_transform.h"
#include "drawing/window_utilities.h"
#include "engine/engine_services.h"
#include "foundation/foundation_services.h"
#include "foundation/registry.h"
#include "foundation/system_info.h"
#include "foundation/unit_sets.h"
#include "foundation/units_module.h"
#include "foundation/utilities.h"
#include "framework/busy_state.h"
#include "framework/framework_services.h"
#include "framework/kv_view.h"
#include "framework/main_frame.h"
#include "framework/runtime_class.h"
#include "framework/user_control.h"
#include "framework/window_list.h"
#include "geometry/geometry_services.h"
#include "graphs/ondrel_graph_view.h"
#include "graphs/results_graph.h"
#include "platform/application.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/dialog.h"
#include "platform/menu.h"
#include "platform/printing.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "render/render_services.h"
#include "results/browser_wnd.h"
#include "results/results_services.h"
#include "results/table_grids.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_pieces.h"
#include "sections/section_services.h"
#include "sections/stage_records.h"
#include "sections/stage_refresh.h"
#include "stability/analysis_state.h"
#include "stability/criteria_catalogue.h"
#include "stability/stability_graph.h"
#include "stability/stability_services.h"
#include "tanks/damage_cases.h"
#include "tanks/heel_stages.h"
#include "tanks/load_conditions.h"
#include "tanks/stability_settings.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tanks/tank_services.h"
#include "tests/app/fallback_probe.h"
#include "tests/app/program_session.h"
#include "tests/app/services_headers.h"
#include "tests/design/design_fixtures.h"
#include "tests/foundation/pretended_locale.h"
#include "tests/support/dialog_answers.h"
#include "trimming/surface_intersection.h"
#include "trimming/trim_operations.h"
#include "trimming/trimming_services.h"
#include "views/sectional_area.h"
#include "views/view_tool_state.h"
#include "views/views_services.h"

namespace {

// The fixture leaves the start to the test bodies, because several must prepare state before
// StartProgram, hand it a test double, or run a whole program session instead.
class Startup : public testing::Test {
protected:
    // GoogleTest runs this even when a fatal assertion ended the body early, so an installed
    // service does not leak into the next test. Some bodies have already shut the program down,
    // and one does not start it at all, so ShutDownProgram has to accept being called with nothing
    // running.
    void TearDown() override { ShutDownProgram(); }

    // The probe's answer on a model of one tank; the model and the damage cases reset after.
    static bool OnOneTank(const std::function<bool()>& probe) {
        // Starting from an empty model makes the inserted tank number 1, which is the number the
        // probes pass to TankAt and to the services.
        ResetTankModel();
        // The damage cases are reset along with the tanks because a probe may add a case and make
        // it current, which would change what later probes read about damage.
        DamageCases().ResetToIntact();
        InsertNewTank(0);
        // The answer is held in a variable because the resets below have to run after the probe
        // has read the model and before the caller moves on.
        const bool answer = probe();
        ResetTankModel();
        DamageCases().ResetToIntact();
        return answer;
    }

    // Collects the ledger's names into a set for quick lookup with count(). A set drops duplicates
    // silently, so a caller that cares about them must compare its size with that of
    // ServicesAtDefault().
    static std::set<std::string> PendingNames() {
        std::set<std::string> names;
        for (const TPendingService& s : ServicesAtDefault()) {
            names.insert(s.operation);
        }
        return names;
    }
};

TEST_F(Startup, InstallsEveryLibrarysServices) {
    // Nothing is prepared beforehand, so the checks below describe a plain start with the
    // program's own services.
    StartProgram();
    EXPECT_TRUE(ProgramStarted());
    // These predicates tell whether a library's services have been replaced, not whether each
    // operation in them has; the ledger tests further down answer that finer question.
    EXPECT_TRUE(FoundationServicesInstalled());
    EXPECT_TRUE(EngineServicesInstalled());
    EXPECT_TRUE(GeometryServicesInstalled());
    EXPECT_TRUE(DesignServicesInstalled());
    EXPECT_TRUE(TrimmingServicesInstalled());
    EXPECT_TRUE(SectionServicesInstalled());
    EXPECT_TRUE(TankServicesInstalled());
    EXPECT_TRUE(DesignDialogServicesInstalled());
    EXPECT_TRUE(StabilityServicesInstalled());
    EXPECT_TRUE(DrawingServicesInstalled());
    EXPECT_TRUE(FrameworkServicesInstalled());
    EXPECT_TRUE(ViewsServicesInstalled());
    // A filled table shows that the foundation's pattern request reached the drawing layer. The
    // fallback leaves the count at 0, which is how the Foundation.InitPatterns probe below
    // recognizes it.
    EXPECT_EQ(PatternCount(), 148);
    // The modules' start-up ran with the program's cursors in place.
    EXPECT_EQ(StandardCursors()[1], platform::LoadCursor(4));
    // The cursor is turned back into its resource id, so the check does not depend on the handle
    // the platform gave out.
    EXPECT_EQ(platform::CursorIdOf(GetToolCursor()), 132);
}

// The views' selection messages and Set Calculation Limits are the design dialogs' own.
TEST_F(Startup, TheViewsMessagesAndLimitsAreTheDesignDialogs) {
    StartProgram();
    std::string caption;
    // The answer has to be queued before the call that opens the dialog, since that call does not
    // return until the dialog has been answered. The callback receives the dialog's window while
    // it is open, which is the moment to read its caption; the last argument is the button that
    // closes it.
    QueueDialogAnswer(5020, [&](platform::Window* w) { caption = w->Text(); }, platform::kIdOk);
    ViewsServices().designDialogs->ShowSelectionMessage(5020);
    // The caption is filled in by the callback alone, so an empty string here would mean that no
    // dialog with this id was opened.
    EXPECT_EQ(caption, "Row Column Message");
    bool opened = false;
    // The starting values are negative markers. After the cancelled dialog they must still be
    // -1.0, which shows that Cancel writes nothing through the two pointers.
    double aft = -1.0, forward = -1.0;
    // The flag is needed because a false result proves little by itself: a service that opened no
    // dialog could return false as well. With the flag set, false can be read as the user's
    // Cancel.
    QueueDialogAnswer(5080, [&](platform::Window* /*w*/) { opened = true; }, platform::kIdCancel);
    EXPECT_FALSE(ViewsServices().designDialogs->RunCalcLimitsDialog(&aft, &forward));
    EXPECT_TRUE(opened);
    EXPECT_EQ(aft, -1.0);
    EXPECT_EQ(forward, -1.0);
}

// The stage resets of the hull sections and the tanks' totals reach the stability criteria's
// dirty mark through the seams the start-up installs.
// A start-up leaves no stability graph from an earlier run.
TEST_F(Startup, StartsTheStabilityGraphAndTablesAfresh) {
    StartProgram();
    // A small off-screen image is enough here: CreateStabilityGraph needs a graphics port, and the
    // port needs a device to draw on, but no pixel is looked at.
    platform::ImageDevice device{200, 100};
    TGraphicsPort port;
    // The port is put into drawing before the graph is made on it, and EndDrawing at the end
    // closes the pair. The assertion is fatal because the rest makes no sense without a working
    // port.
    ASSERT_TRUE(port.BeginDrawing(&device, false));
    CreateStabilityGraph(&port);
    // Establishes that there is a graph to lose; without this the null check after the second
    // start could pass for the wrong reason.
    ASSERT_NE(StabilityGraph(), nullptr);
    // The second start follows without a shut-down in between, so it is the start-up itself that
    // has to drop the old graph. A shut-down here would hide whether it does.
    StartProgram();
    EXPECT_EQ(StabilityGraph(), nullptr);
    // Drawing ends after the graph has gone, so the port and its device outlast the graph that was
    // made on them.
    port.EndDrawing();
}

TEST_F(Startup, TheStageResetsMarkTheStabilityCriteriaDirty) {
    StartProgram();
    // The mark is cleared before each trigger, so that a 1 read afterwards must come from the
    // calls in between and not from the start-up or the previous step.
    ClearCriteriaDirty();
    // The hull section set belongs to the sections library and the mark to the stability library,
    // so this step crosses the seam named MarkCriteriaDirty in the section services.
    SetHullSectionCount(45);
    EXPECT_EQ(IsCriteriaDirty(), 1);
    ClearCriteriaDirty();
    // The tanks have a MarkCriteriaDirty of their own, separate from the sections' one; both must
    // end at the same mark.
    TankServices().MarkCriteriaDirty();
    EXPECT_EQ(IsCriteriaDirty(), 1);
    ClearCriteriaDirty();
    // The intact case is number 1, so the added one is number 2. The mark is not cleared between
    // adding the case and selecting it, so the check covers the two steps as a pair.
    DamageCases().AddCase();
    DamageCases().SetCurrentCase(2); // the damage-case hook
    EXPECT_EQ(IsCriteriaDirty(), 1);
    // Selecting case 2 would outlive this test, since the damage cases are shared by the whole
    // process.
    DamageCases().ResetToIntact();
}

// The stability design opening asks the Section Calculation Options dialog with the tank
// builder's plating switch, which the dialog sets when the sections are calculated.
TEST_F(Startup, TheStabilityOpeningAsksTheSectionOptions) {
    StartProgram();
    // The function returns a reference to the switch itself, so it can be assigned. Starting at 0
    // makes the later 1 the work of the click in the dialog.
    IncludePlatingThickness() = 0;
    QueueDialogAnswer(
        5061,
        [](platform::Window* w) {
            // A fatal assertion inside the lambda leaves the lambda and not the test, so the
            // dialog is still closed with its queued button. The checks after the call then fail
            // too if a click found no control.
            ASSERT_TRUE(platform::ClickControl(w, 5064)); // "Calculate sections"
            // Clicked after "Calculate sections", because the plating switch matters when the
            // sections are calculated and not when stored ones are used.
            ASSERT_TRUE(platform::ClickControl(w, 5070)); // "Include Plating Thickness"
        },
        platform::kIdOk);
    // Starts at the opposite of the expected answer: 1 goes in, and the choice to calculate must
    // turn it into 0.
    int useStored = 1;
    EXPECT_TRUE(TankServices().RunSectionCalculationOptions(1, &useStored));
    EXPECT_EQ(useStored, 0);
    EXPECT_EQ(IncludePlatingThickness(), 1);
    // The second round leaves the controls alone and cancels. The call must report false, and
    // useStored keeps the 0 from the accepted round.
    QueueDialogAnswer(5061, [](platform::Window*) {}, platform::kIdCancel);
    EXPECT_FALSE(TankServices().RunSectionCalculationOptions(1, &useStored));
    EXPECT_EQ(useStored, 0);
    // An empty queue shows that both answers were used up, so both calls did open dialog 5061.
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    IncludePlatingThickness() = 0;
}

// The unit sets are built at start-up, with the user's measurement system current, whatever the
// locale says it is.
TEST_F(Startup, BuildsTheUnitSetsForTheUsersMeasurementSystem) {
    // Both systems are tried whatever machine the test runs on. A pass starts and shuts down the
    // program for itself, so the second one builds its unit sets from the beginning.
    for (const bool isMetric : {true, false}) {
        SCOPED_TRACE(isMetric ? "metric" : "U.S. customary");
        // The last text carries the measurement system, "0" for metric and "1" for U.S. customary.
        // "Nowhere" names no real locale, so that digit has to decide the outcome.
        const TUserLocaleFacts facts{".", "Nowhere", isMetric ? "0" : "1"};
        // Must be declared before StartProgram and stay in scope, because the unit sets are built
        // during the start-up and the measurement system is asked for then.
        const TPretendedLocale locale(facts);
        StartProgram();
        EXPECT_EQ(GetUnitSystem(), isMetric ? kMetricSystem : kUSCustomarySystem);
        // The system and the current unit set are numbered separately: metric goes with set 2 and
        // U.S. customary with set 1.
        EXPECT_EQ(GetCurrentUnitSet(), isMetric ? 2 : 1);
        // Fatal because the next line follows the pointer.
        ASSERT_NE(GetUnitQuantity(1), nullptr);
        EXPECT_GT(GetUnitQuantity(1)->unitCount, 0);
        // Done while the pretended locale is still in place, so start and shut-down see the same
        // facts. TearDown then finds nothing running.
        ShutDownProgram();
    }
}

// Each operation whose fallback can be told from outside: it acts as the fallback after the
// start-up exactly when the list of services at their defaults names it.
TEST_F(Startup, ListsExactlyTheServicesStillAtTheirDefaults) {
    StartProgram();
    const std::set<std::string> pending = PendingNames();
    // PendingNames drops duplicates, so the two sizes agree just when no operation is listed
    // twice. With 10 entries of which 2 share a name, the set would hold 9.
    EXPECT_EQ(pending.size(), ServicesAtDefault().size()) << "an operation is listed twice";

    // A probe returns true when the service behaves as its fallback. The usual pattern is to put a
    // telling value into the module that owns it, ask for it through the service and compare; a
    // difference means that the question never reached the owner. Probes run in one process, one
    // after another, so they undo the state that a later one could trip over.
    const struct {
        // Has to be spelled as in the ledger, because the name is the key by which the outcome is
        // looked up.
        const char* operation;
        std::function<bool()> actsAsFallback;
    } probes[] = {
        {"Geometry.DesignSize",
         [] {
             // 77.0 differs from the 20.0 that the design starts with, so getting it back shows
             // that the kernel's question reaches the design model.
             SetDesignSize(77.0);
             return GeometryServices().DesignSize() != 77.0;
         }},
        {"Geometry.DesignExactContourSwitch",
         [] {
             // The switch is turned on, read through the kernel's services and turned off again
             // before the result is returned. The fallback is recognized by its answer of 0.
             DisplaySwitches().ExactContourSwitch = 1;
             const bool fallback = GeometryServices().DesignExactContourSwitch() == 0;
             DisplaySwitches().ExactContourSwitch = 0;
             return fallback;
         }},
        {"Geometry.MarkerCount",
         [] {
             // Inserting at position 0 makes the marker number 1, which is the number deleted
             // afterwards. A count of 0 while it exists is the fallback's.
             InsertMarker(TMarker{}, 0);
             const bool fallback = GeometryServices().MarkerCount() == 0;
             DeleteMarker(1);
             return fallback;
         }},
        {"Geometry.DesignMarkerForKernel",
         [] {
             TMarker m;
             // 4 is exact in single and double precision, so the comparison with 4.0 below needs
             // no tolerance.
             m.x = 4.0f;
             InsertMarker(m, 0);
             // The tag is set separately and checked together with the position: a service that
             // passed on just one of the two would still count as a fallback.
             SetMarkerTag(1, 9);
             Point3D p;
             // Starts at 0 so that a service that writes nothing cannot be mistaken for one that
             // delivers the tag 9.
             std::int32_t tag = 0;
             GeometryServices().DesignMarkerForKernel(1, &p, &tag);
             DeleteMarker(1);
             return !(p.x == 4.0 && tag == 9);
         }},
        {"Geometry.TransformPoint3D",
         [] {
             TViewTransform transform;
             // Makes the local transform the current one for the length of the probe. It is
             // declared after the transform and so destroyed before it, which means the current
             // transform does not outlive its object.
             TTransformGuard guard(&transform);
             TranslateTransform(1.0, 2.0, 3.0);
             const Point3D p = GeometryServices().TransformPoint3D(1.0, 1.0, 1.0);
             // The point (1, 1, 1) moved by (1, 2, 3) gives (2, 3, 4), exact in floating point. A
             // service that handed the point back unchanged would give (1, 1, 1) and be taken for
             // the fallback.
             return !(p.x == 2.0 && p.y == 3.0 && p.z == 4.0);
         }},
        {"Foundation.InitPatterns",
         [] {
             // The start-up has already loaded the patterns, so they are freed first. Without this
             // the count would be above 0 whether or not the service did anything.
             FreePatterns();
             FoundationServices().InitPatterns();
             return PatternCount() == 0;
         }},
        {"Sections.ProgressAborted",
         [] {
             GeometryServices().BeginBusy(1);
             // The abort is raised inside a busy spell and read through the section services
             // before the spell is closed, so that neither the flag's owner nor the busy count is
             // disturbed in between.
             SetProgressAborted(1);
             const bool fallback = !SectionServices().framework->ProgressAborted();
             GeometryServices().EndBusy();
             return fallback;
         }},
        {"Design.ResetViewTool",
         [] {
             // Zoom is chosen first so that a reset has something to change. If zoom is still the
             // tool afterwards, the request went nowhere.
             SetViewTool(TViewTool::zoom);
             DesignServices().views->ResetViewTool();
             const bool fallback = GetViewTool() == TViewTool::zoom;
             // Puts the tool state back to its start, since the following probes share it.
             InitViewToolState();
             return fallback;
         }},
        {"Design.SetViewTool",
         [] {
             // The opposite direction to the results probe further down: here the tool is set
             // through the service and read back from the views' own state.
             DesignServices().views->SetViewTool(TViewTool::addMarker);
             const bool fallback = GetViewTool() != TViewTool::addMarker;
             InitViewToolState();
             return fallback;
         }},
        {"Design.SetDefaultTool",
         [] {
             DesignServices().views->SetDefaultTool(TViewTool::deleteMarker);
             // Looks at the default tool and not at the current one, because the service sets the
             // tool the view falls back to.
             const bool fallback = ViewToolState().defaultTool != TViewTool::deleteMarker;
             InitViewToolState();
             return fallback;
         }},
        {"Results.GetViewTool",
         [] {
             // Set directly in the views and read through the results library's services, which is
             // how a table would learn which tool is active.
             SetViewTool(TViewTool::deleteRowOrColumn);
             const bool fallback = ResultsServices().GetViewTool() != TViewTool::deleteRowOrColumn;
             InitViewToolState();
             return fallback;
         }},
        {"Design.ResetTankModel",
         [] {
             // One tank is added so that the reset has something to remove; on an empty model the
             // count would be 0 with or without it.
             InsertNewTank(0);
             DesignServices().tanks->ResetTankModel();
             const bool fallback = TankCount() != 0;
             // The direct call empties the model in the case where the service did not, so the
             // probe leaves no tank behind either way.
             ResetTankModel();
             return fallback;
         }},
        {"Sections.TankCount",
         [] { return OnOneTank([] { return SectionServices().tanks->TankCount() != 1; }); }},
        {"Sections.TankKind",
         [] {
             // The outer lambda fits the probe table and the inner one runs while exactly one tank
             // exists.
             return OnOneTank([] {
                 TankAt(1).kind = tank_kind::nonBuoyant;
                 return SectionServices().tanks->TankKind(1) != tank_kind::nonBuoyant;
             });
         }},
        {"Sections.TankId",
         [] {
             // The id is given out when the tank is inserted, so the probe compares with the
             // model's own record and does not expect a fixed number.
             return OnOneTank([] { return SectionServices().tanks->TankId(1) != TankAt(1).id; });
         }},
        {"Sections.TankDamaged",
         [] {
             return OnOneTank([] {
                 DamageCases().AddCase();
                 // Arguments are case, tank and damaged flag: tank 1 is damaged in case 2. The
                 // case must also be made current, because TankDamaged is given a tank number and
                 // no case.
                 DamageCases().SetTankDamage(2, 1, 1);
                 DamageCases().SetCurrentCase(2);
                 return !SectionServices().tanks->TankDamaged(1);
             });
         }},
        {"Sections.TankIntactPermeability",
         [] {
             return OnOneTank([] {
                 // 0.7 is stored and read back without arithmetic, so an installed service returns
                 // the identical value and an exact comparison is right.
                 TankAt(1).intactPermeability = 0.7;
                 return SectionServices().tanks->TankIntactPermeability(1) != 0.7;
             });
         }},
        {"Sections.TankEffectivePermeability",
         [] {
             return OnOneTank([] {
                 // In the intact case nothing alters the permeability, so the effective value must
                 // equal the intact 0.7. The helper's reset of the damage cases is what guarantees
                 // that condition.
                 TankAt(1).intactPermeability = 0.7;
                 return SectionServices().tanks->TankEffectivePermeability(1) != 0.7;
             });
         }},
        {"Sections.EnsureTankBuilt",
         [] {
             return OnOneTank([] {
                 // Marking the sections as built means that the answer can be true without any
                 // geometry. The single new tank has no length and could not be built for real.
                 TankAt(1).sectionsBuilt = 1;
                 return !SectionServices().tanks->EnsureTankBuilt(1);
             });
         }},
        {"Sections.SeaWaterDensity",
         [] {
             // Fluid 2 is the one the service reports as sea water. 1030.0 differs from the
             // standard 1025.2, so the answer shows whether the live fluid table is read.
             Fluid(2).density = 1030.0;
             const bool fallback = SectionServices().tanks->SeaWaterDensity() != 1030.0;
             // Resets the fluids together with the tanks, which puts the standard density back.
             ResetTankModel();
             return fallback;
         }},
        {"Framework.GridDropDownOpen", [] { return !FrameworkServices().GridDropDownOpen(); }},
        {"Design.CurrentViewNumber",
         [] {
             // Setting the current entry is enough; no window has to exist for the number to be
             // reported. Clearing the list afterwards removes the 12 again.
             WindowList().SetCurrent(12);
             const bool fallback = DesignServices().framework->CurrentViewNumber() != 12;
             WindowList().Clear();
             return fallback;
         }},
        {"Design.CurrentViewId",
         [] {
             // The id and the number are separate operations with separate ledger entries, so both
             // are probed although the same 12 comes back from each.
             WindowList().SetCurrent(12);
             const bool fallback = DesignServices().framework->CurrentViewId() != 12;
             WindowList().Clear();
             return fallback;
         }},
        {"Engine.EngineProgress",
         [] {
             // A plain TEngineServices object supplies the fallback's own answer for comparison,
             // because a progress object has no value that could be read from outside.
             TEngineServices fallback;
             const TEngineProgress& installed = EngineServices().EngineProgress();
             const TEngineProgress& silent = fallback.EngineProgress();
             // On a reference to a class with virtual functions typeid gives the type of the
             // actual object. Equal types therefore mean that the installed services still hand
             // out the silent progress of the base class.
             return typeid(installed) == typeid(silent);
         }},
        {"Drawing.IconList",
         [] {
             // An application object is created for the probe, and the service has to return the
             // very list that this object owns. It is destroyed when the probe ends.
             TOndrelApp app;
             return DrawingServices().IconList() != app.GetIconList();
         }},

    };
    for (const auto& probe : probes) {
        SCOPED_TRACE(probe.operation);
        // Checks both directions at once. A probe that finds a fallback must be listed, and one
        // that finds a working service must not be: true against a count of 0 fails, and so does
        // false against a count of 1.
        EXPECT_EQ(probe.actsAsFallback(), pending.count(probe.operation) == 1);
    }

    // Prints the open entries with the subsystem each waits for. This is for the reader of the
    // log; nothing is checked here.
    std::cout << "Services at their defaults after the start-up:\n";
    for (const TPendingService& s : ServicesAtDefault()) {
        std::cout << "  " << s.operation << " (until " << s.subsystem << ")\n";
    }
}

// Every operation of every library's services, and whether the installed services answer it
// with the group's fallback. The list of services at their defaults names exactly those.
struct TOperationState {
    // The key shared with the ledger and with the header scan, in the form "Library.Operation".
    const char* operation;
    // Taken when the table is built. It describes the start-up's result only if StartProgram ran
    // before OperationStates was called.
    bool atFallback;
};

// Builds the table afresh on each call, asking AtFallback about one operation per row. Libraries
// with a single services class pass that object, while those split into groups pass the group
// obtained with Get(), and the member pointer names the same group's class. The key holds the
// library but not the group: Design's framework, drawing and view operations all begin with
// "Design.", so operation names have to be unique within a library.
std::vector<TOperationState> OperationStates() {
    using testsupport::AtFallback;
    // A new virtual operation in a services header needs a row here. Until it has one, the header
    // scan below fails with the name in one set and not in the other.
    return {
        {"Foundation.ProgressTick",
         AtFallback(FoundationServices(), &TFoundationServices::ProgressTick)},
        {"Foundation.AdvanceStatusProgress",
         AtFallback(FoundationServices(), &TFoundationServices::AdvanceStatusProgress)},
        {"Foundation.OfferRecentFile",
         AtFallback(FoundationServices(), &TFoundationServices::OfferRecentFile)},
        {"Foundation.InitPatterns",
         AtFallback(FoundationServices(), &TFoundationServices::InitPatterns)},
        {"Foundation.SetPortCursor",
         AtFallback(FoundationServices(), &TFoundationServices::SetPortCursor)},
        {"Foundation.ResetExportState",
         AtFallback(FoundationServices(), &TFoundationServices::ResetExportState)},
        {"Foundation.ResetBusyState",
         AtFallback(FoundationServices(), &TFoundationServices::ResetBusyState)},
        {"Engine.EngineProgress", AtFallback(EngineServices(), &TEngineServices::EngineProgress)},
        {"Geometry.DesignSize", AtFallback(GeometryServices(), &TGeometryServices::DesignSize)},
        {"Geometry.DesignExactContourSwitch",
         AtFallback(GeometryServices(), &TGeometryServices::DesignExactContourSwitch)},
        {"Geometry.ExportActive", AtFallback(GeometryServices(), &TGeometryServices::ExportActive)},
        {"Geometry.DesignViewPrinting",
         AtFallback(GeometryServices(), &TGeometryServices::DesignViewPrinting)},
        {"Geometry.SurfaceTrimmingMode",
         AtFallback(GeometryServices(), &TGeometryServices::SurfaceTrimmingMode)},
        {"Geometry.TrimContourCurve",
         AtFallback(GeometryServices(), &TGeometryServices::TrimContourCurve)},
        {"Geometry.MarkerCount", AtFallback(GeometryServices(), &TGeometryServices::MarkerCount)},
        {"Geometry.DesignMarkerForKernel",
         AtFallback(GeometryServices(), &TGeometryServices::DesignMarkerForKernel)},
        {"Geometry.AdvanceProgress",
         AtFallback(GeometryServices(), &TGeometryServices::AdvanceProgress)},
        {"Geometry.BeginBusy", AtFallback(GeometryServices(), &TGeometryServices::BeginBusy)},
        {"Geometry.EndBusy", AtFallback(GeometryServices(), &TGeometryServices::EndBusy)},
        {"Geometry.TransformPoint3D",
         AtFallback(GeometryServices(), &TGeometryServices::TransformPoint3D)},
        {"Geometry.SetContoursChangedFlag",
         AtFallback(GeometryServices(), &TGeometryServices::SetContoursChangedFlag)},
        {"Design.InvalidateView",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::InvalidateView)},
        {"Design.SetViewTitle",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::SetViewTitle)},
        {"Design.CurrentViewNumber", AtFallback(DesignServices().framework.Get(),
                                                &TDesignFrameworkServices::CurrentViewNumber)},
        {"Design.CurrentViewId",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::CurrentViewId)},
        {"Design.ViewPortRect",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::ViewPortRect)},
        {"Design.InvalidateFrontWindow",
         AtFallback(DesignServices().framework.Get(),
                    &TDesignFrameworkServices::InvalidateFrontWindow)},
        {"Design.InvalidateAllWindows",
         AtFallback(DesignServices().framework.Get(),
                    &TDesignFrameworkServices::InvalidateAllWindows)},
        {"Design.SetStatusFieldMarker",
         AtFallback(DesignServices().framework.Get(),
                    &TDesignFrameworkServices::SetStatusFieldMarker)},
        {"Design.SetStatusFieldText", AtFallback(DesignServices().framework.Get(),
                                                 &TDesignFrameworkServices::SetStatusFieldText)},
        {"Design.ClearStatusField",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::ClearStatusField)},
        {"Design.BeginBusy",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::BeginBusy)},
        {"Design.EndBusy",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::EndBusy)},
        {"Design.OpenProgress",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::OpenProgress)},
        {"Design.AdvanceProgress",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::AdvanceProgress)},
        {"Design.SetProgressMessage", AtFallback(DesignServices().framework.Get(),
                                                 &TDesignFrameworkServices::SetProgressMessage)},
        {"Design.CloseProgress",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::CloseProgress)},
        {"Design.SetProgressPosition", AtFallback(DesignServices().framework.Get(),
                                                  &TDesignFrameworkServices::SetProgressPosition)},
        {"Design.ProgressAborted",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::ProgressAborted)},
        {"Design.RunColourPicker",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::RunColourPicker)},
        {"Design.SavePalette",
         AtFallback(DesignServices().framework.Get(), &TDesignFrameworkServices::SavePalette)},
        {"Design.PortPrinting",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::PortPrinting)},
        {"Design.SavePortState",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::SavePortState)},
        {"Design.RestorePortState",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::RestorePortState)},
        {"Design.SetPortTextFont",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::SetPortTextFont)},
        {"Design.PixelsToPointsY",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::PixelsToPointsY)},
        {"Design.EraseRectInColours",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::EraseRectInColours)},
        {"Design.DrawTextClipped",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::DrawTextClipped)},
        {"Design.DrawIcon",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::DrawIcon)},
        {"Design.ElementColour",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::ElementColour)},
        {"Design.SetElementColour",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::SetElementColour)},
        {"Design.InitDesignDrawing",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::InitDesignDrawing)},
        {"Design.InitViewTransform",
         AtFallback(DesignServices().drawing.Get(), &TDesignDrawingServices::InitViewTransform)},
        {"Design.SetDefaultTool",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::SetDefaultTool)},
        {"Design.ResetViewTool",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::ResetViewTool)},
        {"Design.ShowCursorKind",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::ShowCursorKind)},
        {"Design.ClearPickedPoints",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::ClearPickedPoints)},
        {"Design.ResetPickState",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::ResetPickState)},
        {"Design.ResizeSelectionSets",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::ResizeSelectionSets)},
        {"Design.SetViewTool",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::SetViewTool)},
        {"Design.EditControlPointValue",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::EditControlPointValue)},
        {"Design.InitViewTools",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::InitViewTools)},
        {"Design.InitMouseTools",
         AtFallback(DesignServices().views.Get(), &TDesignViewServices::InitMouseTools)},
        {"Design.TableWindowOpen",
         AtFallback(DesignServices().results.Get(), &TDesignResultServices::TableWindowOpen)},
        {"Design.BrowserInvalidate",
         AtFallback(DesignServices().results.Get(), &TDesignResultServices::BrowserInvalidate)},
        {"Design.BrowserUpdateRows",
         AtFallback(DesignServices().results.Get(), &TDesignResultServices::BrowserUpdateRows)},
        {"Design.BrowserSetColumnTitles",
         AtFallback(DesignServices().results.Get(),
                    &TDesignResultServices::BrowserSetColumnTitles)},
        {"Design.BrowserGetSelection",
         AtFallback(DesignServices().results.Get(), &TDesignResultServices::BrowserGetSelection)},
        {"Design.BrowserSelectCells",
         AtFallback(DesignServices().results.Get(), &TDesignResultServices::BrowserSelectCells)},
        {"Design.ClearDesignOffset",
         AtFallback(DesignServices().document.Get(), &TDesignDocumentServices::ClearDesignOffset)},
        {"Design.RunChooseSurfacesWindow",
         AtFallback(DesignServices().document.Get(),
                    &TDesignDocumentServices::RunChooseSurfacesWindow)},
        {"Design.SurfaceTrimmingMode", AtFallback(DesignServices().trimming.Get(),
                                                  &TDesignTrimmingServices::SurfaceTrimmingMode)},
        {"Design.SetSurfaceTrimmingMode",
         AtFallback(DesignServices().trimming.Get(),
                    &TDesignTrimmingServices::SetSurfaceTrimmingMode)},
        {"Design.IsTrimParamVisible",
         AtFallback(DesignServices().trimming.Get(), &TDesignTrimmingServices::IsTrimParamVisible)},
        {"Design.ReadTrimBlock",
         AtFallback(DesignServices().trimming.Get(), &TDesignTrimmingServices::ReadTrimBlock)},
        {"Design.WriteTrimBlock",
         AtFallback(DesignServices().trimming.Get(), &TDesignTrimmingServices::WriteTrimBlock)},
        {"Design.ClearIntersectionBuffers",
         AtFallback(DesignServices().trimming.Get(),
                    &TDesignTrimmingServices::ClearIntersectionBuffers)},
        {"Design.InitSectionEngine",
         AtFallback(DesignServices().sections.Get(), &TDesignSectionServices::InitSectionEngine)},
        {"Design.SetUpHullSectionSet",
         AtFallback(DesignServices().sections.Get(), &TDesignSectionServices::SetUpHullSectionSet)},
        {"Design.SetUpStageHydrostatics",
         AtFallback(DesignServices().sections.Get(),
                    &TDesignSectionServices::SetUpStageHydrostatics)},
        {"Design.ResetTankModel",
         AtFallback(DesignServices().tanks.Get(), &TDesignTankServices::ResetTankModel)},
        {"Trimming.DebugTraceLine", AtFallback(TrimmingServices(), &TTrimmingServices::DebugTraceLine)},
        {"Sections.OpenProgress",
         AtFallback(SectionServices().framework.Get(), &TSectionFrameworkServices::OpenProgress)},
        {"Sections.AdvanceProgress", AtFallback(SectionServices().framework.Get(),
                                                &TSectionFrameworkServices::AdvanceProgress)},
        {"Sections.CloseProgress",
         AtFallback(SectionServices().framework.Get(), &TSectionFrameworkServices::CloseProgress)},
        {"Sections.ProgressAborted", AtFallback(SectionServices().framework.Get(),
                                                &TSectionFrameworkServices::ProgressAborted)},
        {"Sections.TankCount",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankCount)},
        {"Sections.TankKind",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankKind)},
        {"Sections.TankDamaged",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankDamaged)},
        {"Sections.TankId",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankId)},
        {"Sections.TankSectionX",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankSectionX)},
        {"Sections.TankStageSectionX",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankStageSectionX)},
        {"Sections.TankSectionBottomZ",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankSectionBottomZ)},
        {"Sections.TankSectionTopZ",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankSectionTopZ)},
        {"Sections.TankIntactPermeability",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankIntactPermeability)},
        {"Sections.TankEffectivePermeability",
         AtFallback(SectionServices().tanks.Get(),
                    &TSectionTankServices::TankEffectivePermeability)},
        {"Sections.TankSectionCount",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankSectionCount)},
        {"Sections.TankSectionContour",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankSectionContour)},
        {"Sections.TankMemberCount",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankMemberCount)},
        {"Sections.TankMember",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankMember)},
        {"Sections.TankStageSectionContour",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankStageSectionContour)},
        {"Sections.TankStageZRange",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankStageZRange)},
        {"Sections.GetTankLevelGuess",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::GetTankLevelGuess)},
        {"Sections.SetTankLevelGuess",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::SetTankLevelGuess)},
        {"Sections.EnsureTankBuilt",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::EnsureTankBuilt)},
        {"Sections.TankCalibrated",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankCalibrated)},
        {"Sections.TankFullVolume",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankFullVolume)},
        {"Sections.TankCentre",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankCentre)},
        {"Sections.TankCalibrationRowCount",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankCalibrationRowCount)},
        {"Sections.TankCalibrationRow",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::TankCalibrationRow)},
        {"Sections.SetTankCalibrationRowCount",
         AtFallback(SectionServices().tanks.Get(),
                    &TSectionTankServices::SetTankCalibrationRowCount)},
        {"Sections.SetTankCalibrationRow",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::SetTankCalibrationRow)},
        {"Sections.UpdateCalibratedFlag",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::UpdateCalibratedFlag)},
        {"Sections.SortCalibrationRows",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::SortCalibrationRows)},
        {"Sections.SetTankCentroidInStage",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::SetTankCentroidInStage)},
        {"Sections.SeaWaterDensity",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::SeaWaterDensity)},
        {"Sections.UpdateTankStageSections",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::UpdateTankStageSections)},
        {"Sections.UpdateAllTankCentroids",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::UpdateAllTankCentroids)},
        {"Sections.ClearTankItemLoad",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::ClearTankItemLoad)},
        {"Sections.LoadingConditionTotals",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::LoadingConditionTotals)},
        {"Sections.ResetAllTankLevelGuesses",
         AtFallback(SectionServices().tanks.Get(),
                    &TSectionTankServices::ResetAllTankLevelGuesses)},
        {"Sections.HydrostaticReadersInstalled",
         AtFallback(SectionServices().tanks.Get(),
                    &TSectionTankServices::HydrostaticReadersInstalled)},
        {"Sections.StageBlockLoadingCondition",
         AtFallback(SectionServices().tanks.Get(),
                    &TSectionTankServices::StageBlockLoadingCondition)},
        {"Sections.StageBlockTankModel",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::StageBlockTankModel)},
        {"Sections.FinishStagedBlockData",
         AtFallback(SectionServices().tanks.Get(), &TSectionTankServices::FinishStagedBlockData)},
        {"Sections.SetSACStationCount",
         AtFallback(SectionServices().views.Get(), &TSectionViewServices::SetSACStationCount)},
        {"Sections.SetSACRange",
         AtFallback(SectionServices().views.Get(), &TSectionViewServices::SetSACRange)},
        {"Sections.SetSACStation",
         AtFallback(SectionServices().views.Get(), &TSectionViewServices::SetSACStation)},
        {"Sections.GetSACQuantity",
         AtFallback(SectionServices().views.Get(), &TSectionViewServices::GetSACQuantity)},
        {"Sections.HeelToPort",
         AtFallback(SectionServices().stability.Get(), &TSectionStabilityServices::HeelToPort)},
        {"Sections.MarkCriteriaDirty", AtFallback(SectionServices().stability.Get(),
                                                  &TSectionStabilityServices::MarkCriteriaDirty)},
        {"Drawing.IconList", AtFallback(DrawingServices(), &TDrawingServices::IconList)},
        {"Drawing.IsFocusedUserControlWindow",
         AtFallback(DrawingServices(), &TDrawingServices::IsFocusedUserControlWindow)},
        {"Drawing.WindowCount", AtFallback(DrawingServices(), &TDrawingServices::WindowCount)},
        {"Drawing.WindowRecordAt",
         AtFallback(DrawingServices(), &TDrawingServices::WindowRecordAt)},
        {"Drawing.WindowPort", AtFallback(DrawingServices(), &TDrawingServices::WindowPort)},
        {"Drawing.InvalidateWindow",
         AtFallback(DrawingServices(), &TDrawingServices::InvalidateWindow)},
        {"Drawing.HookPaletteHandler",
         AtFallback(DrawingServices(), &TDrawingServices::HookPaletteHandler)},
        {"Drawing.PassPaletteMessageOn",
         AtFallback(DrawingServices(), &TDrawingServices::PassPaletteMessageOn)},
        {"Drawing.PaletteChangingWindow",
         AtFallback(DrawingServices(), &TDrawingServices::PaletteChangingWindow)},
        {"Drawing.HasParentWindowObject",
         AtFallback(DrawingServices(), &TDrawingServices::HasParentWindowObject)},
        {"Drawing.IsFrameWindow", AtFallback(DrawingServices(), &TDrawingServices::IsFrameWindow)},
        {"Drawing.ActiveViewOfFrame",
         AtFallback(DrawingServices(), &TDrawingServices::ActiveViewOfFrame)},
        {"Drawing.SendToDescendants",
         AtFallback(DrawingServices(), &TDrawingServices::SendToDescendants)},
        {"Drawing.BringToForeground",
         AtFallback(DrawingServices(), &TDrawingServices::BringToForeground)},
        {"Framework.GridDropDownOpen",
         AtFallback(FrameworkServices(), &TFrameworkServices::GridDropDownOpen)},
        {"Framework.GetElementColour",
         AtFallback(FrameworkServices(), &TFrameworkServices::GetElementColour)},
        {"Framework.SetElementColour",
         AtFallback(FrameworkServices(), &TFrameworkServices::SetElementColour)},
        {"Framework.CurrentViewDrawRect",
         AtFallback(FrameworkServices(), &TFrameworkServices::CurrentViewDrawRect)},
        {"Framework.SetPrintPageRange",
         AtFallback(FrameworkServices(), &TFrameworkServices::SetPrintPageRange)},
        {"Framework.ApplyPageMargins",
         AtFallback(FrameworkServices(), &TFrameworkServices::ApplyPageMargins)},
        {"Framework.DrawPreviewFrame",
         AtFallback(FrameworkServices(), &TFrameworkServices::DrawPreviewFrame)},
        {"Framework.LayoutPrintTitles",
         AtFallback(FrameworkServices(), &TFrameworkServices::LayoutPrintTitles)},
        {"Framework.SetPrintMapping",
         AtFallback(FrameworkServices(), &TFrameworkServices::SetPrintMapping)},
        {"Framework.LayoutGridPrintArea",
         AtFallback(FrameworkServices(), &TFrameworkServices::LayoutGridPrintArea)},
        {"Framework.LayoutGridPrintTitles",
         AtFallback(FrameworkServices(), &TFrameworkServices::LayoutGridPrintTitles)},
        {"Framework.SetPrintPageCount",
         AtFallback(FrameworkServices(), &TFrameworkServices::SetPrintPageCount)},
        {"Framework.RunPageTitlesDialog",
         AtFallback(FrameworkServices(), &TFrameworkServices::RunPageTitlesDialog)},
        {"Framework.RunPrintColoursDialog",
         AtFallback(FrameworkServices(), &TFrameworkServices::RunPrintColoursDialog)},
        {"Framework.RunPageSetup",
         AtFallback(FrameworkServices(), &TFrameworkServices::RunPageSetup)},
        {"Framework.LoadPrinterSettings",
         AtFallback(FrameworkServices(), &TFrameworkServices::LoadPrinterSettings)},
        {"Framework.SavePrinterSettings",
         AtFallback(FrameworkServices(), &TFrameworkServices::SavePrinterSettings)},
        {"Framework.StartGridComponent",
         AtFallback(FrameworkServices(), &TFrameworkServices::StartGridComponent)},
        {"Framework.EndGridComponent",
         AtFallback(FrameworkServices(), &TFrameworkServices::EndGridComponent)},
        {"Framework.LoadPrintTitleSettings",
         AtFallback(FrameworkServices(), &TFrameworkServices::LoadPrintTitleSettings)},
        {"Framework.SavePrintTitleSettings",
         AtFallback(FrameworkServices(), &TFrameworkServices::SavePrintTitleSettings)},
        {"Framework.LoadDrawingScales",
         AtFallback(FrameworkServices(), &TFrameworkServices::LoadDrawingScales)},
        {"Framework.SaveDrawingScales",
         AtFallback(FrameworkServices(), &TFrameworkServices::SaveDrawingScales)},
        {"Framework.ResetExportState",
         AtFallback(FrameworkServices(), &TFrameworkServices::ResetExportState)},
        {"Framework.ResetShadedRendering",
         AtFallback(FrameworkServices(), &TFrameworkServices::ResetShadedRendering)},
        {"Framework.InitImport", AtFallback(FrameworkServices(), &TFrameworkServices::InitImport)},
        {"Framework.ExitImport", AtFallback(FrameworkServices(), &TFrameworkServices::ExitImport)},
        {"Document.SetSACOutOfDate",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::SetSACOutOfDate)},
        {"Document.RunUnitsDialog",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::RunUnitsDialog)},
        {"Document.HullViewId",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::HullViewId)},
        {"Document.SetHullViewKind",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::SetHullViewKind)},
        {"Document.RunFrameOfReferenceDialog",
         AtFallback(DocumentServices().views.Get(),
                    &TDocumentViewServices::RunFrameOfReferenceDialog)},
        {"Document.RunZeroPointDialog",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::RunZeroPointDialog)},
        {"Document.ContourSwitches",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::ContourSwitches)},
        {"Document.SetContourSwitches",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::SetContourSwitches)},
        {"Document.DesignQuery",
         AtFallback(DocumentServices().views.Get(), &TDocumentViewServices::DesignQuery)},
        {"Document.GraphList",
         AtFallback(DocumentServices().graphs.Get(), &TDocumentGraphServices::GraphList)},
        {"Document.SetGraphShown",
         AtFallback(DocumentServices().graphs.Get(), &TDocumentGraphServices::SetGraphShown)},
        {"Document.GraphHorizontalQuantity",
         AtFallback(DocumentServices().graphs.Get(),
                    &TDocumentGraphServices::GraphHorizontalQuantity)},
        {"Document.SetGraphHorizontalQuantity",
         AtFallback(DocumentServices().graphs.Get(),
                    &TDocumentGraphServices::SetGraphHorizontalQuantity)},
        {"Document.SetGraphKind",
         AtFallback(DocumentServices().graphs.Get(), &TDocumentGraphServices::SetGraphKind)},
        {"Document.GraphKind",
         AtFallback(DocumentServices().graphs.Get(), &TDocumentGraphServices::GraphKind)},
        {"Document.DrawGraph",
         AtFallback(DocumentServices().graphs.Get(), &TDocumentGraphServices::DrawGraph)},
        {"Document.SetResultCurvePointCounts",
         AtFallback(DocumentServices().graphs.Get(),
                    &TDocumentGraphServices::SetResultCurvePointCounts)},
        {"Document.CurrentSheetKind",
         AtFallback(DocumentServices().results.Get(), &TDocumentResultServices::CurrentSheetKind)},
        {"Document.InvalidateSheetGrid", AtFallback(DocumentServices().results.Get(),
                                                    &TDocumentResultServices::InvalidateSheetGrid)},
        {"Document.CreateResultsTabWindow",
         AtFallback(DocumentServices().results.Get(),
                    &TDocumentResultServices::CreateResultsTabWindow)},
        {"Document.DeleteResultsTabWindow",
         AtFallback(DocumentServices().results.Get(),
                    &TDocumentResultServices::DeleteResultsTabWindow)},
        {"Document.FindTabWindowForView",
         AtFallback(DocumentServices().results.Get(),
                    &TDocumentResultServices::FindTabWindowForView)},
        {"Document.ShowResultsTabWindow",
         AtFallback(DocumentServices().results.Get(),
                    &TDocumentResultServices::ShowResultsTabWindow)},
        {"Document.SetResultSheetHeaders",
         AtFallback(DocumentServices().results.Get(),
                    &TDocumentResultServices::SetResultSheetHeaders)},
        {"Document.InitStabilitySettings",
         AtFallback(DocumentServices().tanks.Get(), &TDocumentTankServices::InitStabilitySettings)},
        {"Document.SetupLoadConditions",
         AtFallback(DocumentServices().tanks.Get(), &TDocumentTankServices::SetupLoadConditions)},
        {"Document.RunLoadingConditionDialog",
         AtFallback(DocumentServices().tanks.Get(),
                    &TDocumentTankServices::RunLoadingConditionDialog)},
        {"Document.RunSurfaceDialog", AtFallback(DocumentServices().designDialogs.Get(),
                                                 &TDocumentDesignDialogServices::RunSurfaceDialog)},
        {"Results.RunRowCountDialog",
         AtFallback(ResultsServices(), &TResultsServices::RunRowCountDialog)},
        {"Results.GetViewTool", AtFallback(ResultsServices(), &TResultsServices::GetViewTool)},
        {"Views.DrawDesignView",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawDesignView)},
        {"Views.ToggleTrimRegionAtPoint",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::ToggleTrimRegionAtPoint)},
        {"Views.DrawViewFrameOverlay",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawViewFrameOverlay)},
        {"Views.DrawSurfaceColumnPanel",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawSurfaceColumnPanel)},
        {"Views.DrawStationPanel",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawStationPanel)},
        {"Views.ColumnMarkerX",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::ColumnMarkerX)},
        {"Views.DrawDatumLines",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawDatumLines)},
        {"Views.DrawZeroPointMark",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawZeroPointMark)},
        {"Views.DrawDownFloodingPoints",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawDownFloodingPoints)},
        {"Views.DrawHullViewLabel",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawHullViewLabel)},
        {"Views.BeginLabelBatch",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::BeginLabelBatch)},
        {"Views.EndLabelBatch",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::EndLabelBatch)},
        {"Views.DrawFrameOfReferenceMarks",
         AtFallback(ViewsServices().render.Get(),
                    &TViewsRenderServices::DrawFrameOfReferenceMarks)},
        {"Views.HighlightPickedPoint",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::HighlightPickedPoint)},
        {"Views.DragPickedPoints",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DragPickedPoints)},
        {"Views.ChooseConstrainedAxis",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::ChooseConstrainedAxis)},
        {"Views.DragPointOnAxis",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DragPointOnAxis)},
        {"Views.DrawToViewPixel",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawToViewPixel)},
        {"Views.SetElementPen",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::SetElementPen)},
        {"Views.DrawSurfaceOutlines",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::DrawSurfaceOutlines)},
        {"Views.IsSurfaceShown",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::IsSurfaceShown)},
        {"Views.IsSurfaceShownInMode",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::IsSurfaceShownInMode)},
        {"Views.IsContourDrawn",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::IsContourDrawn)},
        {"Views.RotationPointPixel",
         AtFallback(ViewsServices().render.Get(), &TViewsRenderServices::RotationPointPixel)},
        {"Views.CanMakeDesignPrintJob", AtFallback(ViewsServices().printing.Get(),
                                                   &TViewsPrintingServices::CanMakeDesignPrintJob)},
        {"Views.NewDesignViewPrintJob", AtFallback(ViewsServices().printing.Get(),
                                                   &TViewsPrintingServices::NewDesignViewPrintJob)},
        {"Views.NewMovieRecorder",
         AtFallback(ViewsServices().printing.Get(), &TViewsPrintingServices::NewMovieRecorder)},
        {"Views.CanExportDesignView",
         AtFallback(ViewsServices().exchange.Get(), &TViewsExchangeServices::CanExportDesignView)},
        {"Views.ExportDesignView",
         AtFallback(ViewsServices().exchange.Get(), &TViewsExchangeServices::ExportDesignView)},
        {"Views.ShowSelectionMessage",
         AtFallback(ViewsServices().designDialogs.Get(),
                    &TViewsDesignDialogServices::ShowSelectionMessage)},
        {"Views.RunCalcLimitsDialog", AtFallback(ViewsServices().designDialogs.Get(),
                                                 &TViewsDesignDialogServices::RunCalcLimitsDialog)},
        {"Views.DrawCurveInView",
         AtFallback(ViewsServices().stability.Get(), &TViewsStabilityServices::DrawCurveInView)},
        {"Render.WorldDrawingActive",
         AtFallback(RenderServices().printing.Get(), &TRenderPrintingServices::WorldDrawingActive)},
        {"Render.WorldMoveTo",
         AtFallback(RenderServices().printing.Get(), &TRenderPrintingServices::WorldMoveTo)},
        {"Render.WorldLineTo",
         AtFallback(RenderServices().printing.Get(), &TRenderPrintingServices::WorldLineTo)},
        {"Render.WorldMoveTo3D",
         AtFallback(RenderServices().printing.Get(), &TRenderPrintingServices::WorldMoveTo3D)},
        {"Render.WorldLineTo3D",
         AtFallback(RenderServices().printing.Get(), &TRenderPrintingServices::WorldLineTo3D)},
        {"Render.WorldDrawText",
         AtFallback(RenderServices().printing.Get(), &TRenderPrintingServices::WorldDrawText)},
        {"Render.GetCurrentDrawingScale",
         AtFallback(RenderServices().printing.Get(),
                    &TRenderPrintingServices::GetCurrentDrawingScale)},
        {"Render.PrinterColourSetting", AtFallback(RenderServices().printing.Get(),
                                                   &TRenderPrintingServices::PrinterColourSetting)},
        {"Render.ViewPrintsBlackAndWhite",
         AtFallback(RenderServices().printing.Get(),
                    &TRenderPrintingServices::ViewPrintsBlackAndWhite)},
        {"Render.ExportActive",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportActive)},
        {"Render.ExportFormat",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportFormat)},
        {"Render.IsExportWriting",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::IsExportWriting)},
        {"Render.ExportScale",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportScale)},
        {"Render.SetExportLayerName",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::SetExportLayerName)},
        {"Render.ExportLayerName",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportLayerName)},
        {"Render.ViewExport3D",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ViewExport3D)},
        {"Render.ExportMoveTo",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportMoveTo)},
        {"Render.ExportLineTo",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportLineTo)},
        {"Render.ExportFace",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportFace)},
        {"Render.ExportBeginPolyline", AtFallback(RenderServices().exchange.Get(),
                                                  &TRenderExchangeServices::ExportBeginPolyline)},
        {"Render.ExportEndPolyline",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportEndPolyline)},
        {"Render.ExportBeginMesh",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportBeginMesh)},
        {"Render.ExportEndMesh",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportEndMesh)},
        {"Render.BeginNurbsCurve",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::BeginNurbsCurve)},
        {"Render.AddNurbsPoint",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::AddNurbsPoint)},
        {"Render.EndNurbsCurve",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::EndNurbsCurve)},
        {"Render.BeginTrimmedSurface", AtFallback(RenderServices().exchange.Get(),
                                                  &TRenderExchangeServices::BeginTrimmedSurface)},
        {"Render.EndTrimmedSurface",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::EndTrimmedSurface)},
        {"Render.BeginNurbsSurface",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::BeginNurbsSurface)},
        {"Render.EndNurbsSurface",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::EndNurbsSurface)},
        {"Render.WriteIgesCurveOnSurface",
         AtFallback(RenderServices().exchange.Get(),
                    &TRenderExchangeServices::WriteIgesCurveOnSurface)},
        {"Render.ExportText",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::ExportText)},
        {"Render.GetImportedCounts",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::GetImportedCounts)},
        {"Render.GetImportedLine",
         AtFallback(RenderServices().exchange.Get(), &TRenderExchangeServices::GetImportedLine)},
        {"Render.GetImportedPolylineInfo",
         AtFallback(RenderServices().exchange.Get(),
                    &TRenderExchangeServices::GetImportedPolylineInfo)},
        {"Render.GetImportedPolylinePoint",
         AtFallback(RenderServices().exchange.Get(),
                    &TRenderExchangeServices::GetImportedPolylinePoint)},
        {"Tanks.MarkCriteriaDirty", AtFallback(TankServices(), &TTankServices::MarkCriteriaDirty)},
        {"Tanks.ResetCriteriaResults",
         AtFallback(TankServices(), &TTankServices::ResetCriteriaResults)},
        {"Tanks.CriterionSwitch", AtFallback(TankServices(), &TTankServices::CriterionSwitch)},
        {"Tanks.GetCriteriaRecord", AtFallback(TankServices(), &TTankServices::GetCriteriaRecord)},
        {"Tanks.SetCriteriaRecord", AtFallback(TankServices(), &TTankServices::SetCriteriaRecord)},
        {"Tanks.GetStabilitySetting",
         AtFallback(TankServices(), &TTankServices::GetStabilitySetting)},
        {"Tanks.SetStabilitySetting",
         AtFallback(TankServices(), &TTankServices::SetStabilitySetting)},
        {"Tanks.CollectSurfaceEdges",
         AtFallback(TankServices(), &TTankServices::CollectSurfaceEdges)},
        {"Tanks.ClearSurfaceEdges", AtFallback(TankServices(), &TTankServices::ClearSurfaceEdges)},
        {"Tanks.SetupKNColumns", AtFallback(TankServices(), &TTankServices::SetupKNColumns)},
        {"Tanks.SetupLimitingKGColumns",
         AtFallback(TankServices(), &TTankServices::SetupLimitingKGColumns)},
        {"Tanks.RebuildResultTable",
         AtFallback(TankServices(), &TTankServices::RebuildResultTable)},
        {"Tanks.DamageCaseChanged", AtFallback(TankServices(), &TTankServices::DamageCaseChanged)},
        {"Tanks.GZCurvePoints", AtFallback(TankServices(), &TTankServices::GZCurvePoints)},
        {"Tanks.GZGraphCurveSlots", AtFallback(TankServices(), &TTankServices::GZGraphCurveSlots)},
        {"Tanks.HeelingArmTable", AtFallback(TankServices(), &TTankServices::HeelingArmTable)},
        {"Tanks.StoredUprightGMT", AtFallback(TankServices(), &TTankServices::StoredUprightGMT)},
        {"Tanks.MinDownFloodingAngle",
         AtFallback(TankServices(), &TTankServices::MinDownFloodingAngle)},
        {"Tanks.GZAt", AtFallback(TankServices(), &TTankServices::GZAt)},
        {"Tanks.LimitKGPoint", AtFallback(TankServices(), &TTankServices::LimitKGPoint)},
        {"Tanks.StrengthGraphPoint",
         AtFallback(TankServices(), &TTankServices::StrengthGraphPoint)},
        {"Tanks.LimitKGRowCount", AtFallback(TankServices(), &TTankServices::LimitKGRowCount)},
        {"Tanks.LimitKGCriterion", AtFallback(TankServices(), &TTankServices::LimitKGCriterion)},
        {"Tanks.CriterionCellText", AtFallback(TankServices(), &TTankServices::CriterionCellText)},
        {"Tanks.SetupStrengthColumns",
         AtFallback(TankServices(), &TTankServices::SetupStrengthColumns)},
        {"Tanks.RunSectionCalculationOptions",
         AtFallback(TankServices(), &TTankServices::RunSectionCalculationOptions)},
        {"Tanks.PrepareStabilityDrawing",
         AtFallback(TankServices(), &TTankServices::PrepareStabilityDrawing)},
        {"Tanks.ClearStabilityDrawing",
         AtFallback(TankServices(), &TTankServices::ClearStabilityDrawing)},
        {"Tanks.SetStabilityDesignOpen",
         AtFallback(TankServices(), &TTankServices::SetStabilityDesignOpen)},
        {"Tanks.MarkStabilityDataLoaded",
         AtFallback(TankServices(), &TTankServices::MarkStabilityDataLoaded)},
    };
}

TEST_F(Startup, ListsEveryOperationAtItsFallbackAndNothingElse) {
    // Has to come before the table is built, since the rows record the services installed at that
    // moment.
    StartProgram();
    const std::set<std::string> pending = PendingNames();
    // Gathers the names on the way through, for the reverse check after the loop.
    std::set<std::string> probed;
    for (const TOperationState& state : OperationStates()) {
        SCOPED_TRACE(state.operation);
        probed.insert(state.operation);
        // The ledger is wrong in two ways that this tells apart: an operation at its fallback that
        // nobody listed, and one that has been installed while its entry stayed behind. The
        // message names which of the two it is.
        EXPECT_EQ(state.atFallback, pending.count(state.operation) == 1)
            << (state.atFallback ? "at its fallback but not listed" : "installed but listed");
    }
    // The loop above starts from the table, so it cannot notice a ledger name that has no row. An
    // entry kept under an operation's former name would be found here.
    for (const std::string& name : pending) {
        EXPECT_EQ(probed.count(name), 1u) << name << " is listed but no such operation exists";
    }
}

// The table above holds every virtual operation the services headers declare.
TEST_F(Startup, ProbesEveryOperationOfTheServicesHeaders) {
    // Only the names are used in this test. The program is therefore not started, and whatever the
    // rows say about fallbacks is ignored.
    std::set<std::string> probed;
    for (const TOperationState& state : OperationStates()) {
        probed.insert(state.operation);
    }
    std::set<std::string> declared;
    // Matches the word virtual, a return type made of word characters, colons, angle brackets, &,
    // *, commas and white space, then captures the name in front of the opening parenthesis. From
    // "virtual double DesignSize()" it takes DesignSize. A destructor is passed over because ~ is
    // not among the permitted characters, and an override written without virtual is not matched.
    const std::regex operation(R"(virtual\s+[\w:<>&*,\s]+?\b(\w+)\s*\()");
    for (const testsupport::TServicesHeader& h : testsupport::ServicesHeaders()) {
        // The headers are read as text from the source tree while the test runs, so the tree must
        // be present at the path compiled in.
        std::ifstream in(std::filesystem::path(CORVALIND_SOURCE_DIR) / h.header);
        // A header that has been moved or renamed ends the test here with its path, before its
        // operations could show up as a long list of differences.
        ASSERT_TRUE(in) << h.header;
        std::stringstream text;
        text << in.rdbuf();
        // Line comments are cut out first, so that the word virtual in a remark is not taken for a
        // declaration. The pattern stops before the line break, which keeps the words on either
        // side apart.
        const std::string source = std::regex_replace(text.str(), std::regex("//[^\n]*"), "");
        // The iterator refers to characters inside source, so the stripped text has to be a named
        // variable that lives through the loop. The default-constructed end marks the finish of
        // the sequence.
        for (std::sregex_iterator it(source.begin(), source.end(), operation), end; it != end;
             ++it) {
            // Group 1 is the captured name; with the library in front it has the same form as a
            // table key, for example "Tanks.GZAt".
            declared.insert(std::string(h.library) + "." + (*it)[1].str());
        }
    }
    // Comparing whole sets covers both directions: a declared operation without a row, and a row
    // whose operation is no longer declared.
    EXPECT_EQ(declared, probed);
}

TEST_F(Startup, InstallsTestDoublesInPlaceOfTheProgramsOwn) {
    // Overrides a single operation and inherits the rest from the base class, so the kernel's
    // other questions get the fallback answers. It is declared ahead of the start because
    // StartProgram takes its address.
    struct Design final : TGeometryServices {
        double DesignSize() override { return 150.0; }
    } design;
    // Only the geometry member is named in the initializer. The others keep their default values,
    // and the program installs its own services for them.
    StartProgram({.geometry = &design});
    // Compares addresses: the double itself must be in place, not some other object that happens
    // to give the same answers.
    EXPECT_EQ(&GeometryServices(), &design);
    // The kernel obtains its design size through the installed services, so 150.0 shows that the
    // double is being asked and not merely stored.
    EXPECT_EQ(KernelDesignSize(), 150.0);
    EXPECT_TRUE(FoundationServicesInstalled());
    EXPECT_TRUE(EngineServicesInstalled());
    ShutDownProgram(); // while the double lives: the shut-down still calls it
}

TEST_F(Startup, ProgramOpensItsWindowStartsTheDesignModulesAndExitsCleanly) {
    // Both results are filled in by the callback and checked after the session, because the main
    // frame and the running design belong to the session and are gone once it returns.
    bool designStarted = false;
    int menuTitles = 0;
    // Runs the program from start-up to exit and calls the function while the main window is open.
    // The return value is the exit code, so 0 stands for an orderly end.
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    // Combines three signs that the design modules really started:
                                    // their services are in place, the design has its starting
                                    // size, and the zero point has been cleared. If one of them is
                                    // absent the flag stays false.
                                    designStarted = DesignServicesInstalled() &&
                                                    DesignSize() == 20.0 &&
                                                    ZeroPointState().fixed[0] == 1; // cleared
                                    // The menu is counted here because GetMainFrame() is null
                                    // after the session.
                                    menuTitles = platform::MenuItemCount(GetMainFrame()->GetMenu());
                                }),
              0);
    EXPECT_TRUE(designStarted);
    EXPECT_EQ(menuTitles, 8); // the product menu 129
    // The exit has to clear the pointer to the frame and not just close the window, since later
    // code tests it to learn whether a frame exists.
    EXPECT_EQ(GetMainFrame(), nullptr);
    EXPECT_FALSE(ProgramStarted());
}

// The printing system is loaded when a printer is first asked about, not by the program's
// start. Checked in a process of its own, so no earlier test has loaded it.
TEST_F(Startup, LoadsThePrintingSystemOnlyWhenAPrinterIsAskedAbout) {
    // With the threadsafe style GoogleTest starts the test binary anew for the child and runs it
    // up to the statement. The default style would fork this process, and the child would inherit
    // a printing system that an earlier test had loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Looks through the list of files mapped into the process, which Linux offers under /proc. It
    // is evaluated anew at each call, so the same function can be asked before and after the
    // printer query.
    const auto printingLoaded = [] {
        std::ifstream maps("/proc/self/maps");
        // The extra parentheses around the first iterator keep the compiler from reading the line
        // as a function declaration. If the file cannot be opened the text is empty and the answer
        // is false, which fails the last condition of the exit code.
        const std::string all((std::istreambuf_iterator<char>(maps)),
                              std::istreambuf_iterator<char>());
        // A loaded file whose path runs through a directory named printsupport counts as the
        // printing system.
        return all.find("/printsupport/") != std::string::npos;
    };
    // The statement runs in the child process, so variables set there are lost to the parent. The
    // outcome is packed into the exit code: 0 when printing was not loaded at the start, the two
    // answers agreed, and printing was loaded afterwards.
    EXPECT_EXIT(
        {
            bool loadedAtStart = true;
            bool answerKept = false;
            RunProgramSession({}, [&] {
                // Read before the printer question, because that question is what loads the
                // printing system. The flag begins as true and answerKept as false, so a session
                // that never reached this function would count as a failure.
                loadedAtStart = printingLoaded();
                // The program's answer must agree with the platform's, whatever this machine has;
                // the test does not need a printer to be installed.
                answerKept = SystemHasDefaultPrinter() == platform::HasDefaultPrinter();
            });
            std::exit(!loadedAtStart && answerKept && printingLoaded() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// The hull section set gives the sectional-area curve its 45 stations at start-up; the count
// and the quantity go back to the settings at exit.
TEST_F(Startup, TheSectionalAreaCurveStartsWithFortyFiveStationsAndIsSaved) {
    const TRegistry settings(kDesignPrefsSection);
    // Stored before the session so that the start-up has something to read: the quantity 1 seen
    // inside must come from here.
    settings.PutInt("SAC Type", 1);
    int stations = 0, quantity = -1;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    // Copied while the session runs, because the values belong to
                                    // the running program.
                                    stations = GetSACStationCount();
                                    quantity = GetSACQuantity();
                                    // Changes the quantity from the 1 that was loaded to 2, so
                                    // that the value found in the settings afterwards must have
                                    // been written at exit.
                                    SetSACQuantity(2);
                                }),
              0);
    EXPECT_EQ(stations, 45);
    EXPECT_EQ(quantity, 1);
    // The default of 0 differs from the expected 2, so an entry that was not written cannot pass.
    EXPECT_EQ(settings.GetInt("SAC Type", 0), 2);
    // The number of stations is kept under the name "SAC Precision"; it is written at exit
    // together with the quantity.
    EXPECT_EQ(settings.GetLong("SAC Precision", 0), 45);
}

TEST_F(Startup, TheProgramStartsWithAnEmptySavedTankModelReadByTheSections) {
    // Leaves a tank and an unsaved mark behind on purpose. The empty model and the saved mark seen
    // inside the session are then the start-up's doing.
    InsertNewTank(0);
    TankModel().saved = 0;
    // -1 is neither a possible count nor one of the expected marks, so a callback that did not run
    // is noticed.
    int tanks = -1, saved = -1;
    double standard = 0.0, changed = 0.0;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    // Asks through the section services and not the model, which
                                    // checks the seam and the reset together.
                                    tanks = SectionServices().tanks->TankCount();
                                    saved = TankModel().saved;
                                    standard = SectionServices().tanks->SeaWaterDensity();
                                    // Changed between two questions to show that the service reads
                                    // the fluid table at each call. A copy taken at start-up would
                                    // still give 1025.2 the second time.
                                    Fluid(2).density = 1030.0;
                                    changed = SectionServices().tanks->SeaWaterDensity();
                                }),
              0);
    EXPECT_EQ(tanks, 0);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(standard, 1025.2);
    EXPECT_EQ(changed, 1030.0);
    // Puts the standard density back, since 1030.0 was written into the shared fluid table.
    ResetTankModel();
}

// The start-up resets the stability settings before the loading conditions are set up.
TEST_F(Startup, TheProgramStartsWithTheStabilitySettingsAtTheirDefaults) {
    // This line and the four after it move a setting off the default that is expected later: the
    // saved mark from 1 to 0, the colour from grey to an empty one, the heel start from 0.0 to
    // 10.0. A start-up that skipped one of them would leave the altered value to be found.
    StabilityDataFile().saved = 0;
    GraphColourAt(0) = GraphColour{};
    StabilitySettingsRecord().showToAmidships = 0;
    StageLayout(stage_table::equilibrium).transposed = 0;
    StabilityHeelStages().SetStart(10.0);
    // The -1 values cannot be confused with the 0 put in above or with the defaults expected
    // below.
    int saved = -1, amidships = -1, transposed = -1, conditions = -1;
    GraphColour grey;
    double start = -1.0;
    EXPECT_EQ(RunProgramSession({},
                                [&] {
                                    // Copied inside the session, so the values are those right
                                    // after the start-up and not those left by the exit.
                                    saved = StabilityDataFile().saved;
                                    grey = GraphColourAt(0);
                                    amidships = StabilitySettingsRecord().showToAmidships;
                                    transposed = StageLayout(stage_table::equilibrium).transposed;
                                    start = StabilityHeelStages().Start();
                                    // Condition 4 must know its own number, which shows that the
                                    // loading conditions have been set up and not merely
                                    // allocated.
                                    conditions = LoadConditionAt(4).ConditionNumber();
                                }),
              0);
    EXPECT_EQ(saved, 1);
    // 0xBFFF is 49151, three quarters of the 65535 that a 16-bit channel can hold. Equal channels
    // make a light grey.
    EXPECT_EQ(grey.red, 0xBFFF);
    EXPECT_EQ(grey.blue, 0xBFFF);
    EXPECT_EQ(amidships, 1);
    EXPECT_EQ(transposed, 1);
    EXPECT_EQ(start, 0.0);
    EXPECT_EQ(conditions, 4);
}

TEST_F(Startup, GraphsMakeTheirViewByNameAndTakeTheDocumentsShipLength) {
    StartProgram();
    // Registration by name lets the framework create the graph view without the framework knowing
    // its class. The start-up has to do it, and the last part of the test expects the shut-down to
    // undo it.
    EXPECT_TRUE(IsRuntimeClassRegistered(kGraphViewClass));
    // The first value is the aft end and the fourth the fore end of the length, so 105.0 - 5.0
    // gives the 100.0 checked below.
    SetFrameOfReference(5.0, 0.0, 4.0, 105.0, 0.0);
    {
        // The graphs take the ship length from the application's document, so an application
        // object has to exist. The block ends its life before the program is shut down.
        TOndrelApp app;
        // Compared with the document first and with the number afterwards, so a failure shows
        // whether the seam or the arithmetic is off.
        EXPECT_DOUBLE_EQ(ResultsGraphShipLength(), app.Document().GetLengthBetweenPerpendiculars());
        EXPECT_DOUBLE_EQ(ResultsGraphShipLength(), 100.0);
        // Moving the fore end to 125.0 gives 125.0 - 5.0 = 120.0. A length remembered from the
        // first question would still be 100.0.
        SetFrameOfReference(5.0, 0.0, 4.0, 125.0, 0.0); // read at every use
        EXPECT_DOUBLE_EQ(ResultsGraphShipLength(), 120.0);
    }
    ShutDownProgram();
    EXPECT_FALSE(IsRuntimeClassRegistered(kGraphViewClass));
    // The frame of reference belongs to the shared design model, so it goes back to zeros for the
    // tests that follow.
    SetFrameOfReference(0.0, 0.0, 0.0, 0.0, 0.0);
}

TEST_F(Startup, ShutDownRestoresEveryDefault) {
    StartProgram();
    // Checked while the program runs, so that the same names reported as unregistered afterwards
    // show a change and not a misspelled class name.
    EXPECT_TRUE(IsRuntimeClassRegistered("TOndrelResultsView"));
    EXPECT_TRUE(IsRuntimeClassRegistered("TLView4"));
    // Called by the test itself because the checks need the state after it. TearDown shuts down
    // once more and must find nothing to do.
    ShutDownProgram();
    EXPECT_FALSE(ProgramStarted());
    // The predicates that were true after the start have to turn false again; otherwise a later
    // test would work with services whose modules have been closed.
    EXPECT_FALSE(FoundationServicesInstalled());
    EXPECT_FALSE(EngineServicesInstalled());
    EXPECT_FALSE(GeometryServicesInstalled());
    EXPECT_FALSE(DesignServicesInstalled());
    EXPECT_FALSE(TrimmingServicesInstalled());
    EXPECT_FALSE(SectionServicesInstalled());
    EXPECT_FALSE(TankServicesInstalled());
    EXPECT_FALSE(ViewsServicesInstalled());
    EXPECT_FALSE(ResultsServicesInstalled());
    EXPECT_FALSE(IsRuntimeClassRegistered("TOndrelResultsView"));
    EXPECT_FALSE(IsRuntimeClassRegistered("TLView4"));
}

TEST_F(Startup, SetsUpTheSectionEngineAndTheHullSectionSet) {
    // Puts the section count on another setting first, so the 50 found below must have been set by
    // the start-up.
    SetHullSectionCountBucket(7);
    StartProgram();
    // The engine's pieces are available in full from the start, before a section has been cut.
    EXPECT_EQ(SectionEngine().pieces.Count(), kMaxSectionPieces);
    EXPECT_EQ(HullSectionCount(), 50);
    // The count in use and the room reserved are separate values, and the start-up has to bring
    // both to 50.
    EXPECT_EQ(HullSectionCapacity(), 50);
    EXPECT_EQ(AnalysisKind(), 2);

    // The design modules' start-up sets the three up again in its order.
    SetHullSectionCountBucket(7);
    // Together with the bucket above and the analysis kind below, this moves the three modules off
    // their starting values: the join mode from 1 to 0 and the analysis kind from 2 to 5.
    SectionEngine().joinMode = 0;
    SetAnalysisKind(5);
    // Called directly, without a new StartProgram. The design library reaches the section engine,
    // the hull section set and the stage hydrostatics through its section services, so those must
    // already be installed.
    InitDesignModules();
    EXPECT_EQ(HullSectionCount(), 50);
    EXPECT_EQ(SectionEngine().joinMode, 1);
    EXPECT_EQ(AnalysisKind(), 2);
}

TEST_F(Startup, StartsTrimmingWithEmptyBuffersAndTrimmingOff) {
    // Keeps a reference into the shared buffer, so the curve examined after the start is the same
    // object that was filled before it.
    TCurve& start = IntersectionSegmentBuffer().startA;
    // Gives the curve some content beforehand; a count of 0 after the start then means that the
    // buffer was emptied.
    SetupCurve(start, 3, 1, 0, 1);
    // Turned on ahead of the start so that the off state found afterwards is the start-up's work.
    SetSurfaceTrimmingMode(kTrimmingOn);
    StartProgram();
    EXPECT_EQ(start.count, 0);
    // Read through the kernel's services, so the check covers the trimming module's state and the
    // way the kernel learns of it.
    EXPECT_EQ(GeometryServices().SurfaceTrimmingMode(), kTrimmingOff);
    SetSurfaceTrimmingMode(kTrimmingOn);
    EXPECT_EQ(GeometryServices().SurfaceTrimmingMode(), kTrimmingOn); // the kernel asks trimming
    // The mode is shared by the process and would otherwise influence surfaces evaluated in later
    // tests.
    SetSurfaceTrimmingMode(kTrimmingOff);
}

} // namespace

namespace {

// A data source whose row count the test can change behind the grid's back. It starts empty, and
// the grid learns of a change when it is told to update its rows.
class ThreeRows final : public TGridDataSource {
public:
    std::int32_t RowCount() override { return rows; }
    // Public so that the test can set it directly. Writing it sends no notice to the grid, which
    // is what makes the update call below observable.
    int rows = 0;
};

// The design model's table refreshes reach the table window's grid once it exists.
TEST_F(Startup, TableWindowRefreshesReachTheirGrid) {
    StartProgram();
    // With no grid in the table's slot the window counts as closed. The update that follows must
    // cope with that too, since the design model reports changes whether or not a table is shown.
    EXPECT_FALSE(DesignServices().results->TableWindowOpen(TableWindow::markers));
    DesignServices().results->BrowserUpdateRows(TableWindow::markers); // no grid: nothing

    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 300, 200};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    {
        // Declared before the grid and therefore destroyed after it, because the grid keeps using
        // the source it was given.
        ThreeRows source;
        TBrowserWnd grid(parent, {0, 0, 300, 200}, 1);
        grid.AttachSource(&source, 0);
        // TableGrid returns a reference to the slot for this table, so the assignment registers
        // the grid. The design library's calls find their target through this slot.
        TableGrid(TableWindow::markers) = &grid;
        EXPECT_TRUE(DesignServices().results->TableWindowOpen(TableWindow::markers));
        // The slots are kept per table: opening the markers' grid must not make the offsets' table
        // look open.
        EXPECT_FALSE(DesignServices().results->TableWindowOpen(TableWindow::offsets));
        // The source now has 3 rows while the grid still shows what it read when the source was
        // attached. Only the update through the design services brings the two together.
        source.rows = 3;
        DesignServices().results->BrowserUpdateRows(TableWindow::markers);
        EXPECT_EQ(grid.Data().DisplayedRows(), 3);
        // No result is checked here; the call has to reach a live grid and return.
        DesignServices().results->BrowserInvalidate(TableWindow::markers);
        // Cleared while the grid still exists. If the slot kept its address past the end of the
        // block, the next table refresh would use a destroyed object.
        TableGrid(TableWindow::markers) = nullptr;
    }
    // The parent goes last, after the grid inside it has been destroyed by the end of the block.
    platform::DestroyWindow(parent);
}

// The smallest user control that can be created: Draw is overridden to do nothing, because the
// test is about keyboard focus and not about appearance.
class TBlankControl final : public TUserControl {
public:
    void Draw() override {}
};

// A palette handler sees its window's messages through the framework's hooks and passes the
// rest on; ending it gives the window back its procedure.
TEST_F(Startup, PaletteHandlerIsHookedIntoItsWindow) {
    StartProgram();
    platform::WindowCreation creation;
    // The window is not given the visible style, since the messages are sent to it directly and
    // nothing has to appear on screen.
    creation.rect = {0, 0, 60, 40};
    platform::Window* window = platform::CreateWindowOfClass(creation);
    // Remembered before the handler is attached, as the value that must be back once the handler
    // ends.
    const platform::WindowProcedure before = window->Procedure();
    {
        TPalMsgHandler handler;
        // Attaching puts the handler in front of the window's own procedure. The surrounding block
        // sets how long it stays there, because its destructor undoes the hook.
        handler.Attach(window, nullptr);
        // The 1 is the handler's own answer. The same message gives 0 after the block, which shows
        // that the window itself does not handle it.
        EXPECT_EQ(platform::SendMessageTo(window, kWmQueryNewPalette), 1);
        // A message that is not about palettes has to come out at the window's own procedure,
        // which answers 1 for the erased background.
        EXPECT_EQ(platform::SendMessageTo(window, platform::kWmEraseBackground), 1); // passed on
    }
    // The destructor must put back the exact procedure found at the start; leaving its own would
    // send later messages to an object that is gone.
    EXPECT_EQ(window->Procedure(), before);
    EXPECT_EQ(platform::SendMessageTo(window, kWmQueryNewPalette), 0);
    platform::DestroyWindow(window);
}

// The drawing layer learns from the framework which window is a focused user control.
TEST_F(Startup, DrawingAsksTheFrameworkForTheFocusedUserControl) {
    StartProgram();
    platform::WindowCreation creation;
    // Visible, as a window has to be shown before it can receive the focus in the steps below.
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 200, 100};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    {
        TBlankControl control;
        // Fatal on failure, because the following lines use the control's window without testing
        // it.
        ASSERT_TRUE(control.Create(parent, {0, 0, 50, 40}, platform::kWsVisible, 5));
        // The drawing layer knows windows by their surfaces, so the question is put with the
        // surface and the framework has to find the control that belongs to it.
        const platform::WindowSurface* surface = &control.GetSafeHwnd()->Surface();
        platform::ProcessPendingEvents(); // the parent shown and active
        // The focus goes to the parent first. The control exists but does not have the focus, so
        // being a user control is not enough for a true answer.
        parent->SetFocus();
        EXPECT_FALSE(DrawingServices().IsFocusedUserControlWindow(surface));
        control.GetSafeHwnd()->SetFocus();
        EXPECT_TRUE(DrawingServices().IsFocusedUserControlWindow(surface));
        // The control still has the focus here, but the question is about the parent's surface.
        // The answer must depend on the surface asked about and not just on some control being
        // focused.
        EXPECT_FALSE(DrawingServices().IsFocusedUserControlWindow(&parent->Surface()));
    }
    platform::DestroyWindow(parent);
}

// A view with no content of its own; the id it reports is the one by which the design model
// addresses it below.
class TBlankView final : public kvTView {
public:
    // 4 is the id that InvalidateView and ViewPortRect are given below, while 3 stands for a view
    // that is not open.
    std::int16_t GetId() const override { return 4; }
};

// The design model's view invalidation and the drawing utilities' window walk reach the
// windows of the application's window list.
TEST_F(Startup, DesignAndDrawingReachTheWindowList) {
    StartProgram();
    // Starts from an empty list, so that the count of 1 further down is this view alone.
    WindowList().Clear();
    // The preference is saved, set to 0 for the test and put back at the end, so the outcome does
    // not depend on the refresh type that happens to be in force.
    const std::int32_t refreshType = DesignPrefValues().refreshType;
    DesignPrefValues().refreshType = 0;
    platform::WindowCreation creation;
    creation.style = platform::kWsVisible;
    creation.rect = {0, 0, 200, 100};
    platform::Window* parent = platform::CreateWindowOfClass(creation);
    {
        TBlankView view;
        ASSERT_TRUE(
            view.Create(parent, {0, 0, 80, 60}, platform::kWsChild | platform::kWsVisible, 1));
        // Called by hand because the view is created directly here. After it the view must be in
        // the window list, which the count of 1 confirms.
        view.OnInitialUpdate();
        const platform::WindowSurface& surface = view.GetSafeHwnd()->Surface();
        EXPECT_EQ(GetWindowCount(), 1);
        // Clears the pending update before the next call. The same is done between the later
        // steps, so an update that is found must come from the call just before it.
        view.Validate();
        // There is no view with id 3, so the only window in the list has to stay untouched. This
        // rules out a service that simply invalidates everything.
        DesignServices().framework->InvalidateView(3);
        EXPECT_FALSE(surface.HasUpdate());
        DesignServices().framework->InvalidateView(4);
        EXPECT_TRUE(surface.HasUpdate());
        view.Validate();
        // The drawing library's own function, which walks the windows through its services. The
        // design services' operation of the same name is tried separately below, as it takes
        // another route to the same list.
        InvalidateAllWindows();
        EXPECT_TRUE(surface.HasUpdate());
        view.Validate();
        DesignServices().framework->InvalidateAllWindows();
        EXPECT_TRUE(surface.HasUpdate());
        view.Validate();
        DesignServices().framework->InvalidateFrontWindow(); // no current window yet
        EXPECT_FALSE(surface.HasUpdate());
        // Once the list has a current view, the call that did nothing a moment ago must reach the
        // window.
        WindowList().SetCurrent(view_kind::plan);
        DesignServices().framework->InvalidateFrontWindow();
        EXPECT_TRUE(surface.HasUpdate());
        IntRect port;
        // For an id without a window the service returns false, and the rectangle is not looked
        // at.
        EXPECT_FALSE(DesignServices().framework->ViewPortRect(3, &port));
        // Fatal on failure, since the rectangle holds nothing meaningful unless the service
        // returned true.
        ASSERT_TRUE(DesignServices().framework->ViewPortRect(4, &port));
        // The view was created from (0, 0) to (80, 60), so its port must end at 80 and 60.
        EXPECT_EQ(port.right, 80);
        EXPECT_EQ(port.bottom, 60);
    }
    // The view has to take itself off the list when it is destroyed; an entry left behind would
    // point at a window that no longer exists.
    EXPECT_EQ(GetWindowCount(), 0);
    DesignPrefValues().refreshType = refreshType;
    platform::DestroyWindow(parent);
}

// The stage hydrostatics' tank check builds every item's sections through the program's
// services; an item that cannot be built makes the condition fail.
TEST_F(Startup, TheAnalysisConditionBuildsTheTankSections) {
    StartProgram();
    design_fixtures::BuildBoxBargeDesign();
    // Two boxes of length 10 are made, one from x = 5 to 15 and one from x = -20 to -10, so the
    // condition has to build more than a single item.
    for (double aftX : {5.0, -20.0}) {
        // Inserting at TankCount() appends, and after that TankCount() is the new tank's own
        // number. The lines below rely on this.
        InsertNewTank(TankCount());
        TTank box;
        // The tank is edited as a copy and stored with SetTankSpecification. Starting from the
        // copy keeps the fields that this test does not set.
        GetTankCopy(&box, TankCount());
        box.aftX = aftX;
        box.foreX = aftX + 10.0;
        // Aft and fore ends get the same values, which makes a plain box: 5 wide from y = -2 to 3,
        // and 3 high from z = 1 at the top to 4 at the bottom, as z grows downwards.
        box.aftPortY = box.forePortY = -2.0;
        box.aftStarboardY = box.foreStarboardY = 3.0;
        box.aftTopZ = box.foreTopZ = 1.0;
        box.aftBottomZ = box.foreBottomZ = 4.0;
        // Storing goes through the model's own routine and not by writing the record, since the
        // model has to learn that the tank's shape has changed.
        SetTankSpecification(TankCount(), box);
    }
    // 2 is the result for a condition that failed, so the check accepts the other outcomes.
    EXPECT_NE(SetAnalysisCondition(1), 2);
    // The sections exist although the test did not ask for them, which shows that setting the
    // condition had them built.
    EXPECT_EQ(TankSectionCount(1), 12);
    EXPECT_EQ(TankSectionCount(2), 12);
    // The new tank keeps the shape it was inserted with and has nothing to cut sections from. One
    // such item is enough to fail the condition, although the two boxes before it can be built.
    InsertNewTank(TankCount()); // a box of no length
    EXPECT_EQ(SetAnalysisCondition(1), 2);
    ResetTankModel();
    // The barge is a separate model from the tanks and needs its own reset.
    design_fixtures::ResetDesignModel();
}

// The tanks' settings routine stores the criteria records through the program's services:
// byte for byte, a value of another size refused; the criteria's graph values read back.
TEST_F(Startup, TheStabilitySettingsKeepTheCriteriaRecords) {
    StartProgram();
    // Removes settings left by earlier tests, so the load below finds just what this test has
    // saved.
    TRegistry::DeleteTree("Settings");
    InitCriteria();
    // A reference to the live record and not a copy. The assignments here and after the save
    // therefore change what the settings routines see.
    CriterionSetting& seven = StabilityCriteria(7);
    // The values differ from field to field, so a record whose fields were mixed up on the way
    // would not pack to the same bytes.
    seven = CriterionSetting{1, {1, 2, 3, 4}, 0.5, -1.0, 2.0, 19.5};
    // The expected bytes are taken before the record is saved and cleared. Comparing packed
    // records checks the whole record in one step.
    const CriteriaRecordBytes stored = PackCriterionSetting(seven);
    // Criterion 8 keeps its starting values, and they are what it must still have after its stored
    // value has been refused.
    const CriteriaRecordBytes eight = PackCriterionSetting(StabilityCriteria(8));
    SaveStabilitySettings();
    // Clears the record in memory, so that the values found after loading can come only from the
    // registry.
    seven = CriterionSetting{};
    const std::uint8_t shortValue[39] = {1};
    // Replaces the record that was just saved for criterion 8 with one of 39 bytes, which is not a
    // record's size. It has to follow the save, which would overwrite it, and precede the load.
    TRegistry("Settings").PutBinary("StabilityCriteria-8", shortValue, 39);
    LoadStabilitySettings();
    EXPECT_EQ(PackCriterionSetting(StabilityCriteria(7)), stored);
    EXPECT_EQ(PackCriterionSetting(StabilityCriteria(8)), eight);
    // The first field of the record is the switch: criterion 7 was stored with 1, and criterion 8
    // still has the 0 it started with.
    EXPECT_EQ(TankServices().CriterionSwitch(7), 1);
    EXPECT_EQ(TankServices().CriterionSwitch(8), 0);

    // Written straight into the results so that no calculation is needed. The upright GMT that the
    // tanks ask for is the value held in result 6.
    CriteriaResults(6) = CriterionResult{1, 0, 0.65, 1};
    EXPECT_EQ(TankServices().StoredUprightGMT(), 0.65);
    // No flooding angle has been calculated in this test, and 200.0 is the answer in that state.
    EXPECT_EQ(TankServices().MinDownFloodingAngle(), 200.0);
    // The size is fixed and does not wait for a calculation, so a graph can count on 33 points
    // here and on 25 entries in the heeling arm table below.
    EXPECT_EQ(TankServices().GZCurvePoints().size(), 33u);
    EXPECT_EQ(TankServices().HeelingArmTable(1).size(), 25u);
    TankServices().ResetCriteriaResults();
    // A reset result has status 2 and not 0, so code that looks for results without a value must
    // test for 2.
    EXPECT_EQ(CriteriaResults(6).status, 2);
    EXPECT_EQ(CriteriaResults(6).actual, 0.0);
    // The settings written here would otherwise be loaded by the next program start in this
    // process, so the tree is removed and the criteria module is reset as well.
    TRegistry::DeleteTree("Settings");
    ResetCriteriaModule();
}

} // namespace
