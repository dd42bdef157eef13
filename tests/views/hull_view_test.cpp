// The hull view in a child frame of its analysis document, with a recording double of the
// views' services: changing the view kind in place, the overlays and their order over the
// Wigley sample's hull sections, the mapped sections and the centre marks, the contour-switch
// commands, the default place, and a paint that arrives while the view draws.
#include "views/hull_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "design/design_services.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "document/ondrel_document.h"
#include "foundation/registry.h"
#include "foundation/tolerance.h"
#include "framework/child_frame.h"
#include "framework/command_target.h"
#include "framework/frame_app.h"
#include "framework/runtime_class.h"
#include "framework/view_services.h"
#include "framework/window_list.h"
#include "geometry/curve.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/frame.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "samples/sample_designs.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "trimming/trim_block.h"
#include "tests/support/pixels.h"
#include "tests/support/scoped_services.h"
#include "views/drawing_in_progress.h"
#include "views/views_document_services.h"
#include "views/views_modules.h"
#include "views/views_services.h"
#include "tests/support/main_frame.h"

namespace {

// One curve drawing as the view asked for it. The test curves each lie at a constant x, so the x
// of the first point is enough to tell which curve it was.
struct TCurveCall {
    int kind;
    int side;
    double x; // of the curve's first point
    int element;
};

struct TLabelCall {
    Point3D point;
    std::string text;
    int shape;
    int markKind;
    int textKind;
    int placement;
};

// Records the drawing's calls in order; the design drawing paints a block so that grabs show
// it, and answers `designAnswer`.
struct TRecordingViews : ScopedServices<TViewsServices, SetViewsServices> {
    int DrawDesignView(const IntRect& rect, int kind) override {
        calls.push_back("design");
        // Read while the drawing runs, because the view may set the switch for this call alone; a
        // look after the paint could miss it.
        edgesSeen = DisplaySwitches().ShowEdges;
        if (TGraphicsPort* port = CurrentPort()) {
            port->FillRectColour({rect.left + 20, rect.top + 20, rect.left + 80, rect.top + 60},
                                 RGBColour16{0xFFFF, 0, 0});
        }
        if (paintDuringDrawing != nullptr) {
            // Invalidating first gives the nested update something to paint. The pointer is
            // cleared afterwards, so one drawing is disturbed and the next ones run as usual.
            paintDuringDrawing->Invalidate(true);
            paintDuringDrawing->UpdateNow(); // a paint while the drawing runs
            paintDuringDrawing = nullptr;
        }
        (void)kind;
        return designAnswer;
    }
    void DrawDatumLines(const IntRect&, int) override { calls.push_back("datum"); }
    void DrawDownFloodingPoints(const IntRect&, int) override { calls.push_back("water"); }
    void DrawZeroPointMark(const IntRect&, int) override { calls.push_back("zero"); }
    void DrawViewFrameOverlay(int) override { calls.push_back("frame"); }
    void DrawHullViewLabel(const Point3D& point, const TViewScale&, int, int placement,
                           const std::string& text, int shape, int markKind,
                           int textKind) override {
        calls.push_back("label");
        labels.push_back({point, text, shape, markKind, textKind, placement});
    }
    void DrawCurveInView(const IntRect&, int kind, const TViewScale&, int side, TCurve& curve,
                         int element) override {
        // Element 28 marks a hull section; anything else is logged as mapped, so tests that care
        // check the element number itself.
        calls.push_back(element == 28 ? "section" : "mapped");
        curves.push_back({kind, side, CurvePointAt(curve, 1).x, element});
    }
    // The calls with each run of one name shown once.
    std::vector<std::string> Runs() const {
        // Four sections in a row become one "section", but a name that comes back after another
        // one is listed again, so overlays mixed in the wrong order still show.
        std::vector<std::string> runs;
        for (const std::string& c : calls) {
            if (runs.empty() || runs.back() != c) {
                runs.push_back(c);
            }
        }
        return runs;
    }
    // Empties the logs and leaves the settings, so a designAnswer of 0 or a waiting
    // paintDuringDrawing stays in force.
    void Clear() {
        calls.clear();
        curves.clear();
        labels.clear();
    }
    int designAnswer = 1;
    int edgesSeen = -1;
    platform::Window* paintDuringDrawing = nullptr;
    std::vector<std::string> calls;
    std::vector<TCurveCall> curves;
    std::vector<TLabelCall> labels;
};

// Hands the frame the view object a test has already made, whatever class name is asked for, so
// that the test keeps its own pointer to it.
class THullViewHostApp : public TFrameApp {
public:
    TPaneObject* FindClientForView(const std::string& /*viewClass*/) override { return pending; }
    TPaneObject* pending = nullptr;
};

// The update handler's answer for a command.
struct TUpdateProbe : TCmdUI {
    explicit TUpdateProbe(int id) : TCmdUI(id) {}
    void Enable(bool on) override { enabled = on ? 1 : 0; }
    void SetCheck(int state) override { check = state; }
    // The value -1 means the update handler never called the matching function, which differs from
    // a command greyed or unchecked with 0.
    int enabled = -1;
    int check = -1;
};

constexpr double kSectionXs[] = {-30.0, -10.0, 10.0, 30.0};

class HullViewTest : public testing::Test {
protected:
    // The order matters: modules and flags are reset first, then the tolerance is set and the hull
    // built, since the section cuts at the end need both. Each cut must report 1, or the set-up
    // stops there.
    void SetUp() override {
        WindowList().Clear();
        main = testsupport::OpenMainFrame(900, 700);
        SetFrameApp(&app);
        ResetViewsModules();
        ResetDisplayFlags();
        DesignServices().trimming.Install(&trimBlocks);
        ResetSectionModules();
        SetEqualityTolerance(1e-6); // the section cut's joining needs it
        BuildWigleySample();
        SetDesignLoaded(1);
        SetHullSectionCountBucket(0);
        for (const double x : kSectionXs) {
            ASSERT_EQ(AddHullSection(x, 1), 1) << x;
        }
    }
    // Takes things down from the inside out: view, frame, then main window. The global settings
    // are put back too, because the next test shares them.
    void TearDown() override {
        DeleteCrossHairs();
        view.reset();
        frame.reset();
        WindowList().Clear();
        platform::DestroyWindow(main);
        SetFrameApp(nullptr);
        // Counts down from the last surface, so that removing one does not shift the numbers of
        // those still to go.
        for (int i = SurfaceCount(); i >= 1; --i) {
            DeleteSurface(i);
        }
        ResetSectionModules();
        SetEqualityTolerance(0.0);
        DesignServices().trimming.Install(nullptr);
        SetDesignLoaded(0);
        ResetDisplayFlags();
        ResetViewsModules();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // The app must have the view pending before LoadFrame asks for it, and the pointer is cleared
    // afterwards so that no later request gets the same object. The check is an EXPECT because
    // ASSERT needs a function that returns nothing.
    OndrelView* Open() {
        view = std::make_unique<OndrelView>();
        app.pending = view.get();
        frame = std::make_unique<TChildFrame>();
        const TCreateContext context{kHullViewClass, &document};
        EXPECT_TRUE(frame->LoadFrame(main, platform::kWsVisible, "Perspective View", &context,
                                     {10, 10, 610, 460}));
        app.pending = nullptr;
        view->OnInitialUpdate();
        platform::ProcessWindowEvents();
        view->Select();
        platform::ProcessWindowEvents();
        return view.get();
    }
    platform::Window* Window() const { return view->GetSafeHwnd(); }
    // Forces a full repaint at once and reads the pixels back. The repaint also goes through the
    // recording services, so many tests call this for the logged calls and not for the picture.
    platform::PixelImage Grab() {
        Window()->Invalidate(true);
        Window()->UpdateNow();
        return testsupport::PixelsOf(Window()->Surface().Device());
    }
    std::string Title() const {
        std::string title;
        view->GetTitle(&title);
        return title;
    }
    void DrawKind(int kind) {
        view->ChangeViewKind(kind);
        // The kind change may paint by itself; that is processed and its calls thrown away, so
        // that the log holds the one repaint made by Grab. This also works when the view already
        // has the kind.
        platform::ProcessWindowEvents();
        services.Clear();
        Grab();
    }

    THullViewHostApp app;
    TRecordingViews services;
    TViewsDocumentServices answers;
    TTrimBlockDesignServices trimBlocks;
    TOndrelDocument document;
    platform::Window* main = nullptr;
    std::unique_ptr<TChildFrame> frame;
    std::unique_ptr<OndrelView> view;
};

// ---- the classes and the view kind --------------------------------------------------------

TEST_F(HullViewTest, TheRegisteredClassesHaveTheirKindsAndSliderRules) {
    RegisterHullViewClasses();
    // The names don't follow the kind numbers: OndrelView4 is kind 2 and OndrelView2 is kind 4.
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"OndrelView", 1}, {"OndrelView1", 1}, {"OndrelView2", 4},
                 {"OndrelView3", 3}, {"OndrelView4", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TPaneObject> object = CreateRuntimeObject(c.name);
        const auto* made = dynamic_cast<const OndrelView*>(object.get());
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetId(), c.kind);
        EXPECT_EQ(made->FullWidthContent(), c.kind != 1);
        // Making an object doesn't change the current hull view id, which stays 1 even for the
        // other kinds.
        EXPECT_EQ(HullViewId(), 1);
    }
    UnregisterHullViewClasses();
    EXPECT_FALSE(IsRuntimeClassRegistered("OndrelView"));
}

TEST_F(HullViewTest, TheDefaultPlaceIsTheLeftHalfTwoThirdsHigh) {
    OndrelView hull;
    TWindowPlacement placement;
    EXPECT_TRUE(hull.GetDefaultPlacement(false, IntRect{0, 0, 1001, 701}, &placement));
    EXPECT_EQ(placement.state, 2);
    EXPECT_EQ(placement.normal.left, 0);
    EXPECT_EQ(placement.normal.top, 0);
    // A width of 1001 gives 500, the half pixel dropped. For the height, two thirds of 701 would
    // be 467; the expected 462 is a little less.
    EXPECT_EQ(placement.normal.right, 500);
    EXPECT_EQ(placement.normal.bottom, 462);
    TWindowPlacement minimised;
    // A minimised placement gets state 0 and keeps the rectangle passed in; these odd numbers show
    // that it was left alone.
    minimised.normal = IntRect{1, 2, 3, 4};
    EXPECT_TRUE(hull.GetDefaultPlacement(true, IntRect{0, 0, 1001, 701}, &minimised));
    EXPECT_EQ(minimised.state, 0);
    EXPECT_EQ(minimised.normal.right, 3);
}

TEST_F(HullViewTest, ChangingTheKindRenumbersRetitlesAndHidesTheSliders) {
    Open();
    Grab();
    EXPECT_TRUE(view->YawSlider().IsVisible());
    view->ChangeViewKind(2);
    platform::ProcessWindowEvents();
    EXPECT_EQ(Title(), "Body Plan View");
    EXPECT_EQ(view->GetId(), 2);
    EXPECT_EQ(HullViewId(), 2);
    // The window list must move the view from 1 to 2 and not hold it under both, or a lookup by
    // the old id would still find it.
    EXPECT_EQ(GetViewWindow(2), view.get());
    EXPECT_EQ(GetViewWindow(1), nullptr);
    EXPECT_EQ(CurrentViewId(), 2);
    for (const TRotationSlider* slider :
         {&view->YawSlider(), &view->RollSlider(), &view->PitchSlider()}) {
        EXPECT_FALSE(slider->IsVisible());
    }
    EXPECT_EQ(FindHullView(), view.get());
    EXPECT_EQ(answers.HullViewId(), 2);

    // the document's view-direction call reaches it too
    answers.SetHullViewKind(4);
    platform::ProcessWindowEvents();
    EXPECT_EQ(Title(), "Plan View");
    answers.SetHullViewKind(3);
    EXPECT_EQ(Title(), "Profile View");

    view->ChangeViewKind(1);
    platform::ProcessWindowEvents();
    EXPECT_EQ(Title(), "Perspective View");
    EXPECT_TRUE(view->YawSlider().IsVisible());
    EXPECT_TRUE(view->PitchSlider().IsVisible());

    // the own kind changes nothing, not even a title set since
    view->SetTitle("Renamed");
    // Asking for kind 1 while it is 1 must not set the title again, or the new name would be lost.
    view->ChangeViewKind(1);
    EXPECT_EQ(Title(), "Renamed");
    EXPECT_EQ(HullViewId(), 1);
}

// ---- the overlays -------------------------------------------------------------------------

TEST_F(HullViewTest, TheOverlaysFollowTheDesignInTheirOrder) {
    Open();
    SetShowHullSections(1);
    // Mapped sections need the document's valid flag as well as the view's switch, so both are set
    // to get the overlays into one drawing.
    document.Flags().MappedSectionsValid = 1;
    view->SetMappedSectionsShown(1);
    CurveArray& mapped = document.MappedContours();
    mapped.SetCount(1);
    TCurvePoint p;
    AppendCurvePointValue(MakeCurvePoint(&p, 5.0, 1.0, 2.0), mapped.At(1));
    AppendCurvePointValue(MakeCurvePoint(&p, 5.0, 0.0, 3.0), mapped.At(1));
    DisplaySwitches().ShowEdges = 0; // as command 33722 leaves it
    DrawKind(3);
    // The switch was off before, so 1 here shows that the view turned it on before the design was
    // drawn.
    EXPECT_EQ(services.edgesSeen, 1);
    // Runs folds the sections and the labels into one name each. The frame overlay comes last,
    // over the rest.
    EXPECT_EQ(services.Runs(), (std::vector<std::string>{"design", "datum", "section", "water",
                                                          "label", "zero", "mapped", "frame"}));

    // an aborted design drawing draws no overlay
    services.designAnswer = 0;
    services.Clear();
    Grab();
    EXPECT_EQ(services.Runs(), (std::vector<std::string>{"design", "frame"}));
    // Put back before the next step, which expects the same two calls; a leftover 0 would give
    // them without the motion display doing anything.
    services.designAnswer = 1;

    // with the motion display on the analysis overlays give way
    view->SetMotionDisplay(1);
    services.Clear();
    Grab();
    EXPECT_EQ(services.Runs(), (std::vector<std::string>{"design", "frame"}));
    view->SetMotionDisplay(0);

    // without a design only the background
    SetDesignLoaded(0);
    services.Clear();
    Grab();
    EXPECT_TRUE(services.calls.empty());
}

TEST_F(HullViewTest, HullSectionsAreDrawnOnTheSidesOfTheSideRule) {
    Open();
    SetShowHullSections(1);
    const int n = HullSectionCount();
    ASSERT_EQ(n, 4);
    for (const int kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        DrawKind(kind);
        // The profile view draws each of the 4 sections once; the other kinds draw both sides, 8
        // curves in all.
        ASSERT_EQ(static_cast<int>(services.curves.size()), kind == 3 ? n : 2 * n);
        for (int i = 0; i < n; ++i) {
            // With per 2 the pair for section i stands at 2i and 2i + 1, side 1 first, then side 0
            // of the same curve.
            const int per = kind == 3 ? 1 : 2;
            EXPECT_NEAR(services.curves[per * i].x, kSectionXs[i], 1e-4);
            EXPECT_EQ(services.curves[per * i].side, 1);
            EXPECT_EQ(services.curves[per * i].element, 28);
            if (per == 2) {
                EXPECT_EQ(services.curves[2 * i + 1].side, 0);
                EXPECT_EQ(services.curves[2 * i + 1].x, services.curves[2 * i].x);
            }
        }
    }

    // split body plan: once each, the side by the split position in the body plan only
    DisplaySwitches().SplitDisplaySwitch = 1;
    const double split = BodyPlanSplitPosition();
    // The split has to fall among the sections; otherwise one side would have none and the check
    // below would prove less.
    ASSERT_GT(split, kSectionXs[0]);
    ASSERT_LT(split, kSectionXs[3]);
    for (const int kind : {1, 2, 3, 4}) {
        SCOPED_TRACE(kind);
        DrawKind(kind);
        ASSERT_EQ(static_cast<int>(services.curves.size()), n);
        for (int i = 0; i < n; ++i) {
            // In the body plan a section with x below the split goes to side 0 and the others to
            // side 1: x -30 gives 0, x 30 gives 1. The other kinds use side 1 throughout.
            EXPECT_EQ(services.curves[i].side, kind == 2 && kSectionXs[i] < split ? 0 : 1) << i;
        }
    }

    // the Sections switch off: none
    SetShowHullSections(0);
    DrawKind(2);
    EXPECT_TRUE(services.curves.empty());
}

TEST_F(HullViewTest, MappedSectionsOnlyWhileValidAndSwitchedOn) {
    Open();
    CurveArray& mapped = document.MappedContours();
    mapped.SetCount(3);
    for (int i = 1; i <= 3; ++i) {
        TCurvePoint p;
        AppendCurvePointValue(MakeCurvePoint(&p, 10.0 * i, 2.0, 1.0), mapped.At(i));
        AppendCurvePointValue(MakeCurvePoint(&p, 10.0 * i, 0.0, 4.0), mapped.At(i));
    }
    // Either flag alone draws nothing. With both on, the body plan draws 3 curves on two sides,
    // which makes 6.
    const struct {
        int valid, shown, curves;
    } cases[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.valid << " " << c.shown);
        document.Flags().MappedSectionsValid = c.valid;
        view->SetMappedSectionsShown(c.shown);
        DrawKind(c.curves == 0 ? 4 : 2);
        EXPECT_EQ(static_cast<int>(services.curves.size()), c.curves);
        for (const TCurveCall& call : services.curves) {
            EXPECT_EQ(call.element, 6);
        }
    }
}

TEST_F(HullViewTest, TheCentreMarksStandAtTheDocumentsPoints) {
    Open();
    document.Environment().SetCentreOfGravity(1.0, 0.0, 2.0);
    document.Environment().SetAuxPoint1(3.0, 0.0, 4.0); // buoyancy
    document.Environment().SetAuxPoint2(5.0, 0.0, 6.0); // flotation
    // The marks are worked out from the environment's three points, so this has to follow the
    // setters.
    document.UpdateReferenceMarks();
    DrawKind(3);
    ASSERT_EQ(services.labels.size(), 3u);
    const struct {
        const char* text;
        const Point3D& point;
        int shape;
    } marks[] = {{"cf", document.CentreOfFlotationMark(), 2},
                 {"cb", document.CentreOfBuoyancyMark(), 0},
                 {"cg", document.CentreOfGravityMark(), 1}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(marks[i].text);
        const TLabelCall& call = services.labels[i];
        EXPECT_EQ(call.text, marks[i].text);
        EXPECT_EQ(call.shape, marks[i].shape);
        EXPECT_EQ(call.point.x, marks[i].point.x);
        EXPECT_EQ(call.point.z, marks[i].point.z);
        EXPECT_EQ(call.markKind, 14);
        EXPECT_EQ(call.textKind, 14);
        EXPECT_EQ(call.placement, 0);
    }
    // the zero point at the origin: design x is the environment's x, z its height upward
    EXPECT_EQ(services.labels[2].point.x, GetZeroPoint().x + 1.0);
    // Height counts upward in the environment and z downward in the design, so a height of 2 lies
    // at the zero point's z minus 2.
    EXPECT_EQ(services.labels[2].point.z, GetZeroPoint().z - 2.0);
}

// ---- commands -----------------------------------------------------------------------------

TEST_F(HullViewTest, TheSwitchCommandsToggleCheckAndRedraw) {
    Open();
    const struct {
        int id;
        std::int32_t* displaySwitch; // none: the hull view's own
        std::int32_t TSurface::*dirty;
    } cases[] = {
        {kCommandToggleSections, nullptr, nullptr},
        {kCommandToggleWaterlines, &DisplaySwitches().ShowDatumWaterline, nullptr},
        {kCommandToggleMappedSections, nullptr, nullptr},
        {kCommandToggleDiagonals, &DisplaySwitches().ShowDiagonals, &TSurface::diagonalsDirty},
        {kCommandToggleIntersections, &DisplaySwitches().ShowIntersections,
         &TSurface::intersectionsDirty},
        {kCommandToggleEdges, &DisplaySwitches().ShowEdges, &TSurface::edgesDirty},
    };
    // Reads the two switches for which the table has no pointer; the -1 is for ids that do have
    // one and are read through it.
    const auto on = [&](int id) {
        switch (id) {
        case kCommandToggleSections:
            return ShowHullSections();
        case kCommandToggleMappedSections:
            return view->MappedSectionsShown();
        default:
            return -1;
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const int before = c.displaySwitch != nullptr ? *c.displaySwitch : on(c.id);
        if (c.dirty != nullptr) {
            // Cleared first, so that a 1 afterwards comes from the command.
            GetSurface(1)->*c.dirty = 0;
        }
        Grab(); // nothing left to paint
        EXPECT_TRUE(view->HandlesCommand(c.id));
        EXPECT_TRUE(view->DoCommand(c.id));
        const int after = c.displaySwitch != nullptr ? *c.displaySwitch : on(c.id);
        EXPECT_EQ(after, before == 0 ? 1 : 0);
        if (c.dirty != nullptr) {
            EXPECT_EQ(GetSurface(1)->*c.dirty, 1);
        }
        // The Grab before the command left no update pending, so one here was asked for by the
        // command.
        EXPECT_TRUE(Window()->Surface().HasUpdate());
        TUpdateProbe probe(c.id);
        EXPECT_TRUE(view->OnUpdateCommand(&probe));
        EXPECT_EQ(probe.enabled, 1);
        EXPECT_EQ(probe.check, after);
    }
    // the Contours dialog's switches are these
    const TContourSwitches shown = answers.ContourSwitches();
    EXPECT_EQ(shown.sections, ShowHullSections());
    EXPECT_EQ(shown.datumWaterline, DisplaySwitches().ShowDatumWaterline);
    EXPECT_EQ(shown.mappedSections, view->MappedSectionsShown());
    answers.SetContourSwitches(TContourSwitches{0, 1, 0});
    EXPECT_EQ(ShowHullSections(), 0);
    EXPECT_EQ(DisplaySwitches().ShowDatumWaterline, 1);
    EXPECT_EQ(view->MappedSectionsShown(), 0);

    // without surfaces the switches are greyed
    SetDesignLoaded(0);
    TUpdateProbe probe(kCommandToggleSections);
    view->OnUpdateCommand(&probe);
    EXPECT_EQ(probe.enabled, 0);
}

TEST_F(HullViewTest, UndoIsGreyedAndKeysMoveNothing) {
    Open();
    TUpdateProbe undo(kCommandHullUndo);
    // True says that the view handles the command, greyed or not; DoCommand below likewise takes
    // the undo and reports it as handled.
    EXPECT_TRUE(view->OnUpdateCommand(&undo));
    EXPECT_EQ(undo.enabled, 0);
    EXPECT_TRUE(view->DoCommand(kCommandHullUndo));
    TUpdateProbe colour(kCommandHullColour);
    EXPECT_TRUE(view->OnUpdateCommand(&colour));
    EXPECT_EQ(colour.enabled, 1);

    const TCurvePoint before = CurvePointAt(HullSectionSet().sectionCurves.At(1), 1);
    // A waiting paint is done now and its calls dropped, so that a call found in the log later
    // comes from the keys.
    Grab();
    services.Clear();
    Window()->SetFocus();
    for (const int key : {37, 38, 39, 40, 107, 109}) { // the arrows and the keypad's + and -
        ASSERT_TRUE(platform::PostKeyEvent(key, true));
        ASSERT_TRUE(platform::PostKeyEvent(key, false));
    }
    platform::ProcessWindowEvents();
    EXPECT_EQ(CurvePointAt(HullSectionSet().sectionCurves.At(1), 1).x, before.x);
    EXPECT_TRUE(services.calls.empty()); // nothing moved, nothing redrawn
}

// ---- drawing --------------------------------------------------------------------------------

TEST_F(HullViewTest, APaintDuringTheDrawingLeavesTheFullPicture) {
    Open();
    SetShowHullSections(1);
    const platform::PixelImage undisturbed = Grab();
    services.Clear();
    services.paintDuringDrawing = Window();
    // The nested paint comes while this drawing runs, is skipped, and waits for the event
    // processing below.
    Grab();
    EXPECT_EQ(DrawingInProgress(), 0);
    platform::ProcessWindowEvents(); // the skipped paint arrives
    // The pixels are read directly; Grab would force another repaint and hide a picture left
    // incomplete.
    const platform::PixelImage after = testsupport::PixelsOf(Window()->Surface().Device());
    EXPECT_EQ(testsupport::DifferingPixels(undisturbed, after), 0);
    // One design drawing is from Grab and one from the postponed paint. A nested paint that was
    // not skipped would add a third.
    EXPECT_EQ(std::count(services.calls.begin(), services.calls.end(), "design"), 2);
}

} // namespace
