// The design-view base in child frames: the view kinds and their default places, the rotation
// sliders after opening, on resizing and while dragged, the drawing and its re-entrancy flag,
// the cross-hairs, the font setting, activation and deactivation.
#include "tests/views/design_view_fixture.h"

#include <algorithm>

#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "tests/design/design_fixtures.h"
#include "views/selection_sets.h"

namespace {

using namespace designviewtest;

// ---- the classes --------------------------------------------------------------------------

TEST_F(DesignViewTest, EachClassHasItsKindSliderRuleAndDefaultPlace) {
    // With this area the four placed views each take half the width, 500, and a third of the
    // height, 300, in two rows; the strip from 600 to 900 stays free.
    const IntRect area{0, 0, 1000, 900};
    // The kinds do not follow the numbers in the class names: TLView2 has kind 4 and TLView4 has
    // kind 2.
    const struct {
        const char* name;
        std::unique_ptr<TLView> view;
        int kind;
        bool slidersHidden;
        bool placed;
        IntRect rect;
    } cases[] = {
        {"TLView", std::make_unique<TLView>(), 0, false, false, {}},
        {"TLView1", std::make_unique<TLView1>(), 1, false, true, {0, 0, 500, 300}},
        {"TLView2", std::make_unique<TLView2>(), 4, true, true, {0, 300, 500, 600}},
        {"TLView3", std::make_unique<TLView3>(), 3, true, true, {500, 0, 1000, 300}},
        {"TLView4", std::make_unique<TLView4>(), 2, true, true, {500, 300, 1000, 600}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.view->GetId(), c.kind);
        EXPECT_EQ(c.view->FullWidthContent(), c.slidersHidden);
        TWindowPlacement placement;
        // A value no placement uses here, so the 2 checked below must have been written by the
        // call.
        placement.state = 7;
        EXPECT_EQ(c.view->GetDefaultPlacement(false, area, &placement), c.placed);
        if (c.placed) {
            EXPECT_EQ(placement.state, 2);
            EXPECT_EQ(placement.normal.left, c.rect.left);
            EXPECT_EQ(placement.normal.top, c.rect.top);
            EXPECT_EQ(placement.normal.right, c.rect.right);
            EXPECT_EQ(placement.normal.bottom, c.rect.bottom);
            TWindowPlacement minimised;
            // Four different numbers, so that any write to the normal rect by the minimised case
            // could be told from what was there.
            minimised.normal = IntRect{1, 2, 3, 4};
            EXPECT_TRUE(c.view->GetDefaultPlacement(true, area, &minimised));
            EXPECT_EQ(minimised.state, 0);
            EXPECT_EQ(minimised.normal.right, 3); // nothing else written
        }
    }
}

TEST_F(DesignViewTest, TheFiveClassesHaveRegisteredCreationFunctions) {
    RegisterDesignViewClasses();
    const struct {
        const char* name;
        int kind;
    } cases[] = {{"TLView", 0}, {"TLView1", 1}, {"TLView2", 4}, {"TLView3", 3}, {"TLView4", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<TPaneObject> object = CreateRuntimeObject(c.name);
        // The cast gives null both for a name that created nothing and for an object that is no
        // TLView, so the one check below covers both.
        const auto* view = dynamic_cast<const TLView*>(object.get());
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetId(), c.kind);
    }
    // Registration is shared by the whole process, so it is undone here, and the last check shows
    // that the names are gone.
    UnregisterDesignViewClasses();
    EXPECT_FALSE(IsRuntimeClassRegistered("TLView1"));
}

// ---- the sliders --------------------------------------------------------------------------

TEST_F(DesignViewTest, OpeningSetsTheSlidersAndTheFirstDrawingReadsThem) {
    // Values that differ from those expected at the end, so the drawing must have replaced all
    // three.
    ViewTables().roll = 5;
    ViewTables().yaw = 6;
    ViewTables().pitch = 7;
    TLView1* view = Open<TLView1>();
    EXPECT_EQ(view->Key(), "Settings\\Perspective Window");
    // The sliders are told apart by their control ids, which the other tests use directly: 2002
    // for Roll, 2001 for Yaw and 2000 for Pitch.
    const struct {
        const char* name;
        const TRotationSlider& slider;
        int id;
        int position, minimum, maximum;
    } sliders[] = {{"Roll", view->RollSlider(), 2002, 30, -180, 180},
                   {"Yaw", view->YawSlider(), 2001, 40, -180, 180},
                   {"Pitch", view->PitchSlider(), 2000, -10, -30, 30}};
    for (const auto& s : sliders) {
        SCOPED_TRACE(s.name);
        const platform::ControlView control = platform::ProbeControl(Window(view), s.id);
        ASSERT_TRUE(control.present);
        EXPECT_TRUE(control.visible);
        // The slider object and the child window found by id must be the same window, or the
        // positions read below would belong to another control.
        EXPECT_EQ(s.slider.GetSafeHwnd(), Window(view)->ChildById(s.id));
        EXPECT_EQ(s.slider.GetPos(), s.position);
        EXPECT_EQ(s.slider.GetRangeMin(), s.minimum);
        EXPECT_EQ(s.slider.GetRangeMax(), s.maximum);
    }
    // The drawing takes Roll and Pitch with the sign turned and Yaw as it stands: positions 30, 40
    // and -10 become -30, 40 and 10 in the view tables.
    Grab(view);
    EXPECT_EQ(ViewTables().roll, -30);
    EXPECT_EQ(ViewTables().yaw, 40);
    EXPECT_EQ(ViewTables().pitch, 10);
}

TEST_F(DesignViewTest, ResizePlacesTheSlidersAlongTheEdges) {
    TLView1* view = Open<TLView1>();
    // In 400 by 300 each slider is 16 thick: Roll on the right from 384 to 400, Yaw at the bottom
    // from 284 to 300, Pitch on the left from -2 to 14. The side sliders end at 285 and Yaw ends
    // at 385, so they overlap by one pixel where they meet.
    view->Resize(platform::Rect{0, 0, 400, 300});
    const struct {
        const char* name;
        int id;
        platform::WindowRect rect;
    } cases[] = {{"Roll", 2002, {384, -1, 400, 285}},
                 {"Yaw", 2001, {-2, 284, 385, 300}},
                 {"Pitch", 2000, {-2, -1, 14, 285}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const platform::ControlView control = platform::ProbeControl(Window(view), c.id);
        EXPECT_EQ(control.rect.left, c.rect.left);
        EXPECT_EQ(control.rect.top, c.rect.top);
        EXPECT_EQ(control.rect.right, c.rect.right);
        EXPECT_EQ(control.rect.bottom, c.rect.bottom);
        EXPECT_TRUE(control.visible);
    }
    IntRect area;
    view->GetDrawingArea(&area);
    platform::Rect port;
    view->GetPortRect(&port);
    // The drawing gives up 15 pixels at the left, right and bottom for the sliders. The port is
    // read back, so the check does not depend on the size the frame gave the window.
    EXPECT_EQ(area.left, port.left + 15);
    EXPECT_EQ(area.right, port.right - 15);
    EXPECT_EQ(area.bottom, port.bottom - 15);
}

TEST_F(DesignViewTest, ATwoDimensionalViewKeepsItsSlidersHiddenAndItsFullWidth) {
    TLView3* view = Open<TLView3>();
    // The slider exists in this view too, only hidden; its place is noted before the resize, to
    // show afterwards that Resize left it alone.
    const platform::ControlView before = platform::ProbeControl(Window(view), 2002);
    ASSERT_TRUE(before.present);
    // Drawn once before the resize, so the check below covers a slider shown by either step.
    Grab(view);
    view->Resize(platform::Rect{0, 0, 400, 300});
    for (const int id : {2000, 2001, 2002}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(platform::ProbeControl(Window(view), id).visible);
    }
    const platform::ControlView after = platform::ProbeControl(Window(view), 2002);
    EXPECT_EQ(after.rect.left, before.rect.left);
    EXPECT_EQ(after.rect.top, before.rect.top);
    IntRect area;
    view->GetDrawingArea(&area);
    platform::Rect port;
    view->GetPortRect(&port);
    EXPECT_EQ(area.left, port.left);
    EXPECT_EQ(area.right, port.right);
    // The strip at the bottom is kept even here, although the full width is used.
    EXPECT_EQ(area.bottom, port.bottom - 15);
}

// A drag of the Yaw thumb by posted input: the press lands on the thumb button over the thumb.
TEST_F(DesignViewTest, AYawDragDrawsTheReducedSetAndRestoresEverySwitch) {
    TLView1* view = Open<TLView1>();
    view->Select();
    // With every switch on, one that the drag turns off and does not put back shows up in the
    // comparison with before.
    AllSwitchesOn();
    // A copy, since DisplaySwitches gives the live switches, which the drag changes.
    const TDisplaySwitches before = DisplaySwitches();
    Grab(view);
    const TRotationSlider& yaw = view->YawSlider();
    yaw.GetSafeHwnd()->Invalidate(true);
    yaw.GetSafeHwnd()->UpdateNow(); // the thumb button laid over the thumb
    platform::Window* button = yaw.ThumbButton().GetSafeHwnd();
    ASSERT_NE(button, nullptr);
    // From here seen holds only the drawings the drag causes.
    services.seen.clear();
    // The press goes to the thumb button's window in its own coordinates; the moves and the
    // release go to the slider, in the slider's.
    Mouse(button, ProbeMouse::kPress, 3, 3);
    for (const int x : {260, 280, 300}) {
        Mouse(yaw.GetSafeHwnd(), ProbeMouse::kMove, x, 5);
    }
    // Taken before the release, because the release redraws with the full set and that drawing
    // must not be held to the reduced one.
    const std::vector<TDisplaySwitches> duringDrag = services.seen;
    Mouse(yaw.GetSafeHwnd(), ProbeMouse::kRelease, 300, 5);
    ASSERT_FALSE(duringDrag.empty());
    for (const TDisplaySwitches& seen : duringDrag) {
        for (std::int32_t TDisplaySwitches::*member : kReducedDrawingSet) {
            EXPECT_EQ(seen.*member, 0);
        }
        // These four are not part of the reduced set and stay on through the drag.
        EXPECT_EQ(seen.ShowEdges, 1);
        EXPECT_EQ(seen.ShowContours, 1);
        EXPECT_EQ(seen.SplitDisplaySwitch, 1);
        EXPECT_EQ(seen.Exaggerated, 1);
    }
    EXPECT_TRUE(SameSwitches(DisplaySwitches(), before));
    ASSERT_GT(services.seen.size(), duringDrag.size()); // redrawn after the release
    // The last drawing must have seen the restored switches; restoring them only after it would
    // leave a reduced picture on the screen.
    EXPECT_TRUE(SameSwitches(services.seen.back(), before));
    // The thumb started at 40 and was dragged to the right; the view table follows the slider with
    // the same sign.
    EXPECT_GT(yaw.GetPos(), 40);
    EXPECT_EQ(ViewTables().yaw, yaw.GetPos());
}

TEST_F(DesignViewTest, AClickInTheRollChannelMovesItByOneDegree) {
    TLView1* view = Open<TLView1>();
    view->Select();
    Grab(view);
    const TRotationSlider& roll = view->RollSlider();
    const platform::WindowRect thumb = roll.GetThumbRect();
    // Roll is an upright slider, so x is the middle of the thumb and only y decides where in the
    // channel the click falls.
    const int x = (thumb.left + thumb.right) / 2;
    const platform::ControlView control = platform::ProbeControl(Window(view), 2002);
    // The height is used and not the bottom edge, because the control's rect is in the view's
    // coordinates and the click is in the slider's.
    const int y = control.rect.Height() - 12; // far from the thumb, in the channel
    // Checks the precondition: a click on or near the thumb would start a drag in place of a step.
    ASSERT_TRUE(y > thumb.bottom + 10 || y < thumb.top - 10);
    Mouse(roll.GetSafeHwnd(), ProbeMouse::kPress, x, y);
    Mouse(roll.GetSafeHwnd(), ProbeMouse::kRelease, x, y);
    // Either direction is accepted: 29 or 31.
    EXPECT_EQ(std::abs(roll.GetPos() - 30), 1);
}

TEST_F(DesignViewTest, MovingAHiddenControlKeepsItHidden) {
    TLView1* view = Open<TLView1>();
    // A null control is accepted and ignored.
    MoveViewControl(nullptr, 1, 2, 3, 4); // nothing
    TLabelledSlider slider;
    // Id 3000 keeps clear of the view's own sliders at 2000 to 2002.
    slider.Create(0, 0, {20, 20, 220, 36}, 0, 90, 0, view->GetPort(), 3000, "");
    const struct {
        const char* name;
        bool shown;
        platform::WindowRect rect;
    } cases[] = {{"hidden", false, {5, 6, 105, 22}}, {"shown", true, {40, 50, 240, 66}}};
    // The two rects differ in place and size, so the shown case cannot pass on what the hidden one
    // left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.shown) {
            slider.ShowControlWindow();
        } else {
            slider.HideControlWindow();
        }
        // The call takes a width and a height, not the far corner: {5, 6, 105, 22} is passed as 5,
        // 6, 100, 16.
        MoveViewControl(&slider, c.rect.left, c.rect.top, c.rect.Width(), c.rect.Height());
        const platform::ControlView control = platform::ProbeControl(Window(view), 3000);
        EXPECT_EQ(control.visible, c.shown);
        EXPECT_EQ(control.rect.left, c.rect.left);
        EXPECT_EQ(control.rect.top, c.rect.top);
        EXPECT_EQ(control.rect.right, c.rect.right);
        EXPECT_EQ(control.rect.bottom, c.rect.bottom);
    }
}

// ---- drawing ------------------------------------------------------------------------------

TEST_F(DesignViewTest, ADrawingDrawsTheDesignAndTheFrameOfTheCurrentView) {
    TLView3* view = Open<TLView3>();
    SetDesignLoaded(1);
    view->Select();
    // Opening and selecting may already have drawn, so the record is emptied and holds just the
    // one grab.
    services.calls.clear();
    Grab(view);
    // The whole list is compared, so the order counts as well: the pen is set, the design is
    // drawn, and the frame of the current view goes on top.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"pen 0 2 0 0", "design 3", "frame 3"}));
    EXPECT_EQ(DrawingInProgress(), 0);
}

TEST_F(DesignViewTest, ADrawingUnderWaySkipsTheDrawAndLeavesTheFlag) {
    TLView1* view = Open<TLView1>();
    services.calls.clear();
    // Stands for a drawing already under way elsewhere when Draw is reached.
    SetDrawingInProgress(1);
    {
        // Draw is called directly and not through a paint, so the test begins the drawing on the
        // view's port itself; the block ends it before the checks.
        const TPortGuard guard(view->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
        view->Draw();
    }
    EXPECT_TRUE(services.calls.empty());
    // The flag belongs to the drawing that raised it. If the skipped call cleared it, the next
    // call would draw in the middle of that drawing.
    EXPECT_EQ(DrawingInProgress(), 1);
    SetDrawingInProgress(0);
}

TEST_F(DesignViewTest, WhilePrintingOrExportingNothingIsDrawnAndTheFlagIsCleared) {
    TLView1* view = Open<TLView1>();
    for (const bool printing : {true, false}) {
        SCOPED_TRACE(printing ? "printing" : "exporting");
        services.calls.clear();
        {
            // Created only in the exporting pass and gone at the end of the block, so that no
            // export is reported in the checks or in later tests.
            std::unique_ptr<TExportingGeometry> exporting;
            if (printing) {
                SetPrintingFlag(true);
            } else {
                exporting = std::make_unique<TExportingGeometry>();
            }
            const TPortGuard guard(view->GetPort(), nullptr, PortGuardMode::kBeginDrawing);
            view->Draw();
            SetPrintingFlag(false);
        }
        EXPECT_TRUE(services.calls.empty());
        // Unlike a draw skipped because the flag was already up, this one must leave the flag
        // down, or every later drawing would be skipped.
        EXPECT_EQ(DrawingInProgress(), 0);
    }
}

TEST_F(DesignViewTest, APaintSkippedDuringADrawingIsRedrawnWhenTheDrawingEnds) {
    TLView1* view = Open<TLView1>();
    view->Select();
    const platform::PixelImage undisturbed = Grab(view);
    // Makes sure the reference picture holds the red block; two blank pictures would also compare
    // equal at the end.
    ASSERT_GT(testsupport::CountColour(undisturbed, testsupport::Rgb(255, 0, 0)), 0);
    // A drawing elsewhere is under way when the view's paint comes: the paint finds the flag.
    SetDrawingInProgress(1);
    Window(view)->Invalidate(true);
    Window(view)->UpdateNow();
    // Counted after the paint that found the flag raised, so the one drawing more expected below
    // can only come from the events handled once the flag is down.
    const int drawn = services.DesignDrawings();
    SetDrawingInProgress(0);
    platform::ProcessWindowEvents();
    EXPECT_EQ(services.DesignDrawings(), drawn + 1);
    // Shown and not Grab: a grab would repaint the view and hide a missing redraw.
    EXPECT_EQ(testsupport::DifferingPixels(Shown(view), undisturbed), 0);
}

// ---- cross-hairs --------------------------------------------------------------------------

TEST_F(DesignViewTest, ACrossHairRemovedLeavesThePictureAsItWas) {
    TLView1* view = Open<TLView1>();
    view->Select();
    const platform::PixelImage before = Grab(view);
    IntRect area;
    view->GetDrawingArea(&area);
    for (const bool verticalOnly : {false, true}) {
        SCOPED_TRACE(verticalOnly);
        // The hair is drawn as soon as it is made, and Shown reads it without a repaint that would
        // wipe it out.
        TCrossHair hair(60, 50, area, verticalOnly);
        const platform::PixelImage drawn = Shown(view);
        EXPECT_GT(testsupport::DifferingPixels(drawn, before), 0);
        // Moving first means that both places must be put back: (60, 50) by the move and (100, 90)
        // by Remove.
        hair.MoveTo(100, 90);
        hair.Remove();
        EXPECT_EQ(testsupport::DifferingPixels(Shown(view), before), 0);
    }
}

TEST_F(DesignViewTest, TheInsetStationLineFollowsTheMouseOnlyWhileThePanelsShow) {
    for (const int panels : {1, 0}) {
        SCOPED_TRACE(panels);
        // Set before the view is opened, so opening, drawing and mouse moves all see the same
        // switch.
        SetBodyPlanPanelsSwitch(panels);
        TLView4* view = Open<TLView4>();
        SetDesignLoaded(1);
        view->Select();
        Grab(view);
        MoveTo(view, 5, 5);
        // The inset's place is read from the view tables after the drawing, so the moves below
        // follow it wherever the view puts it.
        const IntRect inset = ViewTables().keyPlanRect;
        // Guards the moves that follow: in an empty rect neither the middle nor the corner plus 2
        // would lie inside.
        ASSERT_GT(inset.right - inset.left, 10);
        MoveTo(view, (inset.left + inset.right) / 2, (inset.top + inset.bottom) / 2);
        EXPECT_EQ(InsetCrossHair() != nullptr, panels == 1);
        // Leaving the inset removes the line, and coming back near its corner makes one again, if
        // the panels show.
        MoveTo(view, inset.left - 20, inset.bottom + 20);
        EXPECT_EQ(InsetCrossHair(), nullptr);
        MoveTo(view, inset.left + 2, inset.top + 2);
        EXPECT_EQ(InsetCrossHair() != nullptr, panels == 1);
        // The next pass opens a view of the same kind, so this one goes completely first, its
        // cross-hair before it.
        DeleteCrossHairs();
        views.clear();
        frames.clear();
    }
}

TEST_F(DesignViewTest, WithTheZoomArmedThePerspectiveOnlyMovesTheCrossHair) {
    const struct {
        const char* name;
        bool perspective;
    } cases[] = {{"perspective", true}, {"profile", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both branches are cast because the conditional operator needs one common type for the
        // two view classes.
        TLView* view = c.perspective ? static_cast<TLView*>(Open<TLView1>())
                                     : static_cast<TLView*>(Open<TLView3>());
        SetDesignLoaded(1);
        view->Select();
        Grab(view);
        // Armed after Select, which puts the pick tool back.
        SetViewTool(TViewTool::zoom);
        IntRect area;
        view->GetDrawingArea(&area);
        ZoomCrossHair() = std::make_unique<TCrossHair>(40, 40, area, false);
        // Cleared just before the move, so that port saves from opening and drawing are not
        // counted.
        design.readouts = 0;
        MoveTo(view, 90, 70);
        EXPECT_EQ(ZoomCrossHair()->GetPoint().x, 90);
        EXPECT_EQ(ZoomCrossHair()->GetPoint().y, 70);
        // The hair moves in both views; the cursor read-out, seen by its port saves, runs in the
        // profile and must stay at none in the perspective.
        EXPECT_EQ(design.readouts > 0, !c.perspective);
        DeleteCrossHairs();
        ResetViewTool();
        views.clear();
        frames.clear();
    }
}

// ---- settings, activation -----------------------------------------------------------------

TEST_F(DesignViewTest, TheChosenFontIsStoredAndReadBackByTheNextView) {
    TLView3* first = Open<TLView3>();
    EXPECT_EQ(first->Key(), kProfileSection);
    TTextStyle chosen(2, 14, 1);
    first->GetPort()->Font().SetTextStyle(chosen);
    // Only the settings section carries the font from here on; the second view gets a port of its
    // own.
    first->SaveSettings(TRegistry(kProfileSection));
    unsigned char bytes[76];
    // The stored value is the whole font record of 76 bytes, the size the next test depends on.
    EXPECT_EQ(TRegistry(kProfileSection).GetBinary("Font Structure", bytes, 76), 1);
    TLView3* second = Open<TLView3>();
    TTextStyle read;
    GetPortFontRecord(*second->GetPort(), &read);
    EXPECT_EQ(read.pointSize, 14);
    // Built from the character data, so the names are compared up to their terminator and not by
    // what lies after it.
    EXPECT_EQ(std::string(read.logFont.faceName.data()),
              std::string(chosen.logFont.faceName.data()));
}

TEST_F(DesignViewTest, AFontValueOfTheWrongSizeOrPointSizeLeavesThePortFont) {
    TTextStyle chosen(2, 14, 1);
    const FontRecord good = chosen.ToRecord();
    const struct {
        const char* name;
        int size;
        // Each case breaks one thing: the short value still holds a good point size of 14, and the
        // other two have the right length with a point size of 0 or 73.
        std::int32_t points;
    } cases[] = {{"75 bytes", 75, 14}, {"point size 0", 76, 0}, {"point size 73", 76, 73}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TRegistry section(kProfileSection);
        FontRecord record = good;
        record.pointSize = 14;
        // A good record is stored first and read back as bytes, so that each case changes one
        // detail of the real stored form.
        section.PutFontRecord("Font Structure", record);
        unsigned char bytes[76];
        ASSERT_EQ(section.GetBinary("Font Structure", bytes, 76), 1);
        const std::int32_t points = c.points;
        // The point size is the four bytes from 68 to 71, so cutting the value to 75 bytes leaves
        // it whole and only the length can cause the refusal.
        std::memcpy(bytes + 68, &points, 4); // little-endian machine
        section.PutBinary("Font Structure", bytes, c.size);
        TLView3* plain = Open<TLView3>();
        TTextStyle portFont;
        GetPortFontRecord(*plain->GetPort(), &portFont);
        TTextStyle defaultFont;
        {
            // A view that was never opened has read no settings, so its port shows the font to
            // expect.
            TLView3 unopened;
            GetPortFontRecord(*unopened.GetPort(), &defaultFont);
        }
        EXPECT_EQ(portFont.pointSize, defaultFont.pointSize);
        // Without this a default of 14 points would let the 75-byte case pass even if the stored
        // font had been taken.
        EXPECT_NE(portFont.pointSize, 14);
        views.clear();
        frames.clear();
    }
}

TEST_F(DesignViewTest, TheTitleIsTheFramesFollowedByView) {
    TLView3* view = Open<TLView3>();
    view->SetTitle("Hull");
    std::string title;
    view->GetTitle(&title);
    EXPECT_EQ(title, "Hull View");
}

TEST_F(DesignViewTest, SelectMakesTheViewCurrentWithThePickToolAndTheArrow) {
    TLView3* view = Open<TLView3>();
    SetDesignLoaded(1);
    // Tool and cursor start away from what Select should leave, so the checks cannot pass on the
    // starting state.
    SetViewTool(TViewTool::addMarker);
    SetCursorKind(3);
    view->Select();
    EXPECT_EQ(WindowList().CurrentId(), 3);
    EXPECT_EQ(CurrentViewId(), 3);
    EXPECT_EQ(GetViewTool(), TViewTool::pick);
    // The cursor is looked up from the current kind, so kind 1 is set just long enough to note its
    // cursor; then kind 3 is set again for Select to undo.
    SetCursorKind(1);
    const PortCursor arrow = GetCursorForKind();
    SetCursorKind(3);
    view->Select();
    EXPECT_EQ(GetCursorForKind(), arrow); // kind 1 again
    // Two null cursors would also have compared equal.
    EXPECT_NE(arrow, nullptr);
}

TEST_F(DesignViewTest, DeselectEndsAPendingOneShotTool) {
    TLView3* view = Open<TLView3>();
    view->Select();
    // The order matters: the zoom is chosen over a tool already in use, and that tool is the one
    // Deselect must bring back, with nothing left pending.
    SetViewTool(TViewTool::addRowOrColumn);
    SetViewTool(TViewTool::zoom);
    view->Deselect();
    EXPECT_EQ(ViewToolState().pending, TViewTool::none);
    EXPECT_EQ(GetViewTool(), TViewTool::addRowOrColumn);
}

// The selected left edge of a surface, drawn in the profile, highlighted while the view is the
// current one: activation draws it in the Highlighting pen, deactivation erases it and draws
// it again in the Edges pen.
TEST_F(DesignViewTest, SelectHighlightsTheSelectionsAndDeselectUnhighlightsThem) {
    // Made after the fixture's own recorder, it takes the views' calls while it lives, so this
    // test reads rules.calls and not services.calls. It answers with the pass number: not shown in
    // pass 0, shown in pass 1.
    struct TShownRules : TRecordingViews {
        int IsSurfaceShown(int, int, int pass) override { return pass; }
        int IsContourDrawn(ContourFamily, int, int, int, int pass) override { return pass; }
    } rules;
    TLView3* view = Open<TLView3>();
    // The model and the selection sets are shared by the whole process, so they are reset here and
    // again at the end.
    design_fixtures::ResetDesignModel();
    ResetSelectionSets();
    ASSERT_EQ(AddSurface(), 1);
    // The sets are prepared after the surface is added, so that they are sized for a model that
    // has it and its edge can be found and selected.
    InitSelectionSets();
    ResizeSelectionSets();
    SetDesignLoaded(1);
    DisplaySwitches().ShowEdges = 1;
    const std::int32_t left = EdgeSet().ItemOf(EdgeItemIndex(1), 1);
    EdgeSet().Select(left);
    // Counts entries equal to the whole text, so "pen 0 2 0 0" from an ordinary drawing is not
    // taken for the foreground stroke "pen 0 2 1 0".
    auto used = [&rules](const std::string& pen) {
        return std::count(rules.calls.begin(), rules.calls.end(), pen);
    };
    view->Select();
    // At least one, since activation may draw the edge more than once; the plain Edges stroke must
    // not appear at all.
    EXPECT_GE(used("pen 0 26 1 0"), 1);
    EXPECT_EQ(used("pen 0 2 1 0"), 0);
    // Emptied so that the highlighting strokes of Select are not counted against Deselect.
    rules.calls.clear();
    view->Deselect();
    EXPECT_EQ(used("pen 0 26 1 0"), 0);
    EXPECT_EQ(used("pen 0 2 1 0"), 1);
    EXPECT_EQ(used("pen 0 4 1 0"), 1);
    ResetSelectionSets();
    design_fixtures::ResetDesignModel();
}

} // namespace
