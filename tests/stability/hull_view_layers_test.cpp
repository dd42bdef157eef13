// The tank and centre-mark layers of the hull views on an image port: outlines, contours,
// marks and arrows at the pixels the view mapping gives their design points.
#include "stability/hull_view_layers.h"
#include "stability/hydro_view.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>

#include "design/design_state.h"
#include "geometry/curve.h"
#include "render/datum_drawing.h"
#include "render/view_point.h"
#include "sections/hull_section_set.h"
#include "sections/stage_records.h"
#include "stability/analysis_state.h"
#include "stability/hull_view_curves.h"
#include "tanks/damage_cases.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_edits.h"
#include "tanks/tank_list.h"
#include "tanks/tank_model.h"
#include "tests/render/view_fixture.h"
#include "tests/stability/held_escape.h"

namespace {

constexpr int kPerspective = 1;
constexpr int kBodyPlan = 2;
constexpr int kProfile = 3;
constexpr int kPlan = 4;

TCurve Polyline(std::initializer_list<Point3D> points) {
    TCurve curve;
    for (const Point3D& p : points) {
        TCurvePoint q;
        MakeCurvePoint(&q, p.x, p.y, p.z);
        SetCurvePointFlag(q, curve_flag::segment, true);
        AppendCurvePointValue(q, curve);
    }
    return curve;
}

// Distinct colours for the element kinds the layers draw in.
class HullViewLayers : public DesignViewFixture {
protected:
    void SetUp() override {
        DesignViewFixture::SetUp();
        SetDesignSize(40.0);
        for (int kind = 1; kind <= 4; ++kind) {
            ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        }
        ResetTankModel();
        DamageCases().ResetToIntact();
        const std::uint16_t f = 0xFFFF, h = 0x8080;
        const struct {
            int kind;
            RGBColour16 colour;
        } colours[] = {
            {element_kind::waterlines, {f, f, 0}},    {element_kind::diagonals, {0, f, f}},
            {element_kind::intersections, {f, 0, 0}}, {element_kind::markers, {0, 0, f}},
            {element_kind::labels, {0, h, 0}},        {element_kind::tanks, {h, 0, h}},
            {element_kind::compartments, {h, h, 0}},  {element_kind::damagedTanks, {f, h, 0}}};
        for (const auto& c : colours) {
            SetElementTableColour(c.kind, c.colour);
        }
        SetDesignLoaded(1);
    }
    void TearDown() override {
        ResetTankModel();
        DamageCases().ResetToIntact();
        ResetAnalysisSettings();
        StageArrayOf(2).SetSize(0);
        SetAnalysisKind(2);
        ResetElementColours();
        DesignViewFixture::TearDown();
    }
    std::uint32_t Rgb(int kind) const {
        const RGBColour16 c = ElementColour(kind);
        return testsupport::Rgb(c.red >> 8, c.green >> 8, c.blue >> 8);
    }
    platform::Point At(int kind, const Point3D& p) const {
        if (kind == kPerspective) { // the pen's pixel after a move there
            const IntPoint q = DrawToViewPixel(p, kind, ViewScale(rect, kind), false);
            return {q.x, q.y};
        }
        const IntPoint q = ProjectToView(p.x, p.y, p.z, kind, ViewScale(rect, kind), true);
        return {q.x, q.y};
    }
    bool Drawn(int kind, const Point3D& p, int element) const {
        return Near(At(kind, p), Rgb(element));
    }
    // Pixels of the colour in the square of half-size r about p.
    int CountNear(platform::Point p, int r, int element) const {
        return testsupport::CountColour(Pixels(), {p.x - r, p.y - r, p.x + r + 1, p.y + r + 1},
                                        Rgb(element));
    }
};

// --- tanks -----------------------------------------------------------------------------------

// A box tank 20 x 6 x 3 m without sections (x -10..10, y -3..3, z 4..7) and a tank of the same
// box with five section contours at x = -10, -5, 0, 5, 10 and one lengthwise curve along its
// top at y = 3.
class TankLayer : public HullViewLayers {
protected:
    void SetUp() override {
        HullViewLayers::SetUp();
        InsertNewTank(TankCount());
        box = TankCount();
        TTank& b = TankAt(box);
        b.kind = tank_kind::tank;
        b.sectionsBuilt = 0;
        b.foreX = 10, b.aftX = -10;
        b.forePortY = b.aftPortY = -3, b.foreStarboardY = b.aftStarboardY = 3;
        b.foreTopZ = b.aftTopZ = 4, b.foreBottomZ = b.aftBottomZ = 7;
        b.stageCentroid = Point3D{0, 0, 5.5};
        InsertNewTank(TankCount());
        sectioned = TankCount();
        TTank& s = TankAt(sectioned);
        s.kind = tank_kind::tank;
        s.sectionsBuilt = 1;
        s.sectionCount = 5;
        for (int k = 1; k <= 5; ++k) {
            const double x = -10.0 + 5.0 * (k - 1);
            s.stageSections.At(k) =
                Polyline({{x, -3, 4}, {x, 3, 4}, {x, 3, 7}, {x, -3, 7}, {x, -3, 4}});
        }
        s.stageLengthwiseCurves.At(1) = Polyline({{-10, 3, 4}, {10, 3, 4}});
        s.stageCentroid = Point3D{0, 0, 5.5};
        TankModel().showIntactTanks = 1;
    }
    void OnlyTank(int keep) {
        const int other = keep == box ? sectioned : box;
        TankAt(other).kind = tank_kind::compartment; // not shown: IntactCompts is clear
    }
    int box = 0, sectioned = 0;
};

// The sixteen-point outline at the corners' pixels; the diagonals through the box's middle only
// in the profile and plan.
TEST_F(TankLayer, ABoxTankIsItsOutlineWithDiagonalsInProfileAndPlan) {
    OnlyTank(box);
    const int element = element_kind::intersections;
    const struct {
        int kind;
        Point3D edgeMiddle; // the middle of one outline edge
        Point3D middle;     // the box's middle in the view
        bool diagonals;
    } cases[] = {{kProfile, {0, 3, 4}, {0, 0, 5.5}, true},
                 {kPlan, {0, 3, 4}, {0, 0, 5.5}, true},
                 {kBodyPlan, {10, 3, 5.5}, {10, 0, 5.5}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        Erase();
        DrawTanks(rect, c.kind);
        EXPECT_TRUE(Drawn(c.kind, c.edgeMiddle, element));
        for (const Point3D& corner : {Point3D{-10, -3, 4}, Point3D{10, 3, 7}, Point3D{10, -3, 7}}) {
            EXPECT_TRUE(Drawn(c.kind, corner, element));
        }
        EXPECT_EQ(Drawn(c.kind, c.middle, element), c.diagonals);
    }
    TankModel().showIntactTanks = 0;
    Erase();
    DrawTanks(rect, kProfile);
    EXPECT_EQ(Count(Rgb(element)), 0);
}

TEST_F(TankLayer, TankSectionsChoosesBetweenAllContoursAndTheEndsWithTheLengthwiseCurves) {
    OnlyTank(sectioned);
    const int element = element_kind::tanks;
    const Point3D inner{-5, 0, 5.5};      // on contour 2
    const Point3D lengthwise{-7.5, 3, 4}; // on the lengthwise curve, between two contours
    for (int all : {0, 1}) {
        SCOPED_TRACE(all);
        TankModel().showTankSections = all;
        Erase();
        DrawTanks(rect, kProfile);
        EXPECT_TRUE(Drawn(kProfile, {-10, 0, 5.5}, element));
        EXPECT_TRUE(Drawn(kProfile, {10, 0, 5.5}, element));
        EXPECT_EQ(Drawn(kProfile, inner, element), all == 1);
        EXPECT_EQ(Drawn(kProfile, lengthwise, element), all == 0);
    }
}

// Damaged in the current case: drawn in the second pass only, in the damaged colour, only with
// DamagedTanks set; intact tanks show in the upright condition whatever IntactTanks is.
TEST_F(TankLayer, DamagedTanksAndTheUprightConditionFollowTheirSwitches) {
    OnlyTank(sectioned);
    DamageCases().AddCase();
    DamageCases().SetCurrentCase(2);
    DamageCases().CurrentCase().Flag(sectioned) = 1;
    const Point3D end{-10, 0, 5.5};
    for (int shown : {0, 1}) {
        SCOPED_TRACE(shown);
        TankModel().showDamagedTanks = shown;
        Erase();
        DrawTanks(rect, kProfile);
        EXPECT_EQ(Drawn(kProfile, end, element_kind::damagedTanks), shown == 1);
        EXPECT_EQ(Count(Rgb(element_kind::tanks)), 0);
    }
    DamageCases().CurrentCase().Flag(sectioned) = 0;
    TankModel().showIntactTanks = 0;
    Erase();
    DrawTanks(rect, kProfile);
    EXPECT_EQ(Count(Rgb(element_kind::tanks)), 0);
    SetAnalysisKind(analysis_kind::uprightCondition);
    DrawTanks(rect, kProfile);
    EXPECT_TRUE(Drawn(kProfile, end, element_kind::tanks));
}

// "cg" for a calibrated tank below its centre; a linked tank gets no label.
TEST_F(TankLayer, ACalibratedTankIsLabelledAtItsCentreAndALinkedOneIsNot) {
    OnlyTank(sectioned);
    TankAt(sectioned).calibrated = 1;
    const platform::Point c = At(kBodyPlan, {0, 0, 5.5});
    const platform::Rect label{c.x - 8, c.y - 3, c.x + 60, c.y + 14};
    DrawTanks(rect, kBodyPlan);
    EXPECT_GT(testsupport::CountColour(Pixels(), label, Rgb(element_kind::labels)), 0);
    TankAt(sectioned).kind = tank_kind::linkedTank;
    TankModel().showTankNames = 1;
    Erase();
    DrawTanks(rect, kBodyPlan);
    EXPECT_EQ(Count(Rgb(element_kind::labels)), 0);
    EXPECT_TRUE(Drawn(kBodyPlan, {0, 3, 5.5}, element_kind::tanks));
}

// --- centre marks ----------------------------------------------------------------------------

// Stage 1 of the large-angle analysis with B = (2, 1, 7) and G = (2, 0, 5): the arrows are
// L = 2 long, the buoyancy arrow from B up to (2, 1, 5), the weight arrow from G down to
// (2, 0, 7).
class CentreMarks : public HullViewLayers {
protected:
    void SetUp() override {
        HullViewLayers::SetUp();
        for (int kind : {2, 4, 5}) {
            StageArrayOf(kind).SetSize(1);
            double* t = StageArrayOf(kind).At(1).T;
            t[25] = b.x, t[26] = b.z, t[27] = b.y;
            t[32] = -4, t[33] = 2, t[34] = 6; // F away from B and G in every view
            t[58] = g.x, t[59] = g.y, t[60] = g.z;
            StageRunStateOf(kind).shownStage = 1;
        }
        SetAnalysisKind(2);
    }
    void TearDown() override {
        for (int kind : {4, 5}) {
            StageArrayOf(kind).SetSize(0);
        }
        HullViewLayers::TearDown();
    }
    bool Marked(int kind, const Point3D& p) const {
        return CountNear(At(kind, p), 2, element_kind::labels) > 0;
    }
    const Point3D b{2, 1, 7}, g{2, 0, 5};
};

TEST_F(CentreMarks, TheBodyPlanShowsTheMarksAndBothArrowsWithHeads) {
    DrawCentreMarks(rect, kBodyPlan);
    EXPECT_TRUE(Marked(kBodyPlan, b));
    EXPECT_TRUE(Marked(kBodyPlan, g));
    const platform::Point bTop = At(kBodyPlan, {b.x, b.y, b.z - 2});
    const platform::Point gBottom = At(kBodyPlan, {g.x, g.y, g.z + 2});
    const platform::Point bMiddle = At(kBodyPlan, {b.x, b.y, b.z - 1});
    const platform::Point gMiddle = At(kBodyPlan, {g.x, g.y, g.z + 1});
    const std::uint32_t arrow = Rgb(element_kind::markers);
    EXPECT_TRUE(Near(bMiddle, arrow));
    EXPECT_TRUE(Near(gMiddle, arrow));
    // the heads: 3 pixels back from the tip on both sides
    EXPECT_TRUE(Near({bTop.x - 3, bTop.y + 3}, arrow));
    EXPECT_TRUE(Near({bTop.x + 3, bTop.y + 3}, arrow));
    EXPECT_TRUE(Near({gBottom.x - 3, gBottom.y - 3}, arrow));
    EXPECT_TRUE(Near({gBottom.x + 3, gBottom.y - 3}, arrow));
    // the buoyancy arrow points up (smaller v), the weight arrow down
    EXPECT_LT(bTop.y, At(kBodyPlan, b).y);
    EXPECT_GT(gBottom.y, At(kBodyPlan, g).y);
}

TEST_F(CentreMarks, ThePlanHasNoArrowsThePerspectiveNoHeadsAndTheUprightConditionNothing) {
    DrawCentreMarks(rect, kPlan);
    EXPECT_TRUE(Marked(kPlan, g));
    EXPECT_EQ(Count(Rgb(element_kind::markers)), 0);
    ViewTables().roll = 12;
    ViewTables().pitch = -10;
    ViewTables().yaw = 40;
    Draw(kPerspective); // the perspective's viewing transform
    Erase();
    DrawCentreMarks(rect, kPerspective);
    const int perspectiveArrow = Count(Rgb(element_kind::markers));
    EXPECT_GT(perspectiveArrow, 0);
    const platform::Point tip = At(kPerspective, {b.x, b.y, b.z - 2});
    EXPECT_EQ(CountNear({tip.x - 3, tip.y + 3}, 1, element_kind::markers), 0);
    SetAnalysisKind(analysis_kind::uprightCondition);
    Erase();
    DrawCentreMarks(rect, kBodyPlan);
    EXPECT_EQ(Count(Rgb(element_kind::labels)), 0);
    EXPECT_EQ(Count(Rgb(element_kind::markers)), 0);
}

// Equal heights of B and G: no arrow; no shown stage: "cg" alone at the condition's centre.
TEST_F(CentreMarks, NoArrowsWithoutALengthAndTheConditionCentreWithoutAStage) {
    StageArrayOf(2).At(1).T[60] = b.z;
    DrawCentreMarks(rect, kProfile);
    EXPECT_EQ(Count(Rgb(element_kind::markers)), 0);
    StageRunStateOf(2).shownStage = 0;
    StageModule().conditionCentreOfGravity = Point3D{-8, 0, 3};
    Erase();
    DrawCentreMarks(rect, kProfile);
    EXPECT_TRUE(Marked(kProfile, {-8, 0, 3}));
    EXPECT_FALSE(Marked(kProfile, b));
    EXPECT_EQ(Count(Rgb(element_kind::markers)), 0);
}

// The specified condition with one of its two freedoms solved marks G only in the views that
// show it; the KN analysis draws "K" left of G and no "cg" or arrow.
TEST_F(CentreMarks, TheSolvedFreedomsOfTheSpecifiedConditionChooseTheViews) {
    SetAnalysisKind(analysis_kind::freeSinkageTrim);
    double* t = StageArrayOf(4).At(1).T;
    t[25] = -8, t[26] = g.z; // B level with G, apart from it in every view: no arrow
    const struct {
        int heel, trim;
        bool shown[4]; // perspective, body plan, profile, plan
    } cases[] = {{1, 0, {true, true, false, true}}, {0, 1, {true, false, true, true}}};
    for (const auto& c : cases) {
        StageRunStateOf(4).solveHeel = c.heel;
        StageRunStateOf(4).solveTrim = c.trim;
        for (int kind = 1; kind <= 4; ++kind) {
            SCOPED_TRACE(std::to_string(c.heel) + " " + std::to_string(kind));
            Erase();
            DrawCentreMarks(rect, kind);
            EXPECT_EQ(Marked(kind, g), c.shown[kind - 1]);
        }
    }
}

// The KN analysis marks G ("K") without the weight arrow; the upright hydrostatics mark nothing
// at G.
TEST_F(CentreMarks, TheKNAnalysisMarksGWithoutTheWeightArrow) {
    const Point3D gMiddle{g.x, g.y, g.z + 1};
    const struct {
        int analysis;
        bool marked;
    } cases[] = {{analysis_kind::knValues, true}, {analysis_kind::uprightHydrostatics, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.analysis);
        SetAnalysisKind(c.analysis);
        Erase();
        DrawCentreMarks(rect, kBodyPlan);
        EXPECT_EQ(Marked(kBodyPlan, g), c.marked);
        EXPECT_FALSE(Near(At(kBodyPlan, gMiddle), Rgb(element_kind::markers)));
    }
}

} // namespace

namespace {

// --- the whole view --------------------------------------------------------------------------

// The large-angle stage of the centre marks with a box tank and one immersed section through
// B, so that the layers overlap.
class HydroView : public CentreMarks {
protected:
    void SetUp() override {
        CentreMarks::SetUp();
        InsertNewTank(TankCount());
        TTank& box = TankAt(TankCount());
        box.foreX = 10, box.aftX = -10;
        box.forePortY = box.aftPortY = -3, box.foreStarboardY = box.aftStarboardY = 3;
        box.foreTopZ = box.aftTopZ = 5, box.foreBottomZ = box.aftBottomZ = 7;
        TankModel().showIntactTanks = 1;
        SetUpHullSectionSet();
        SetHullSectionCountBucket(1);
        HullSectionSet().stageImmersedCurves.At(1) =
            Polyline({{2, -5, 7}, {2, 5, 7}, {2, 5, 3}, {2, -5, 3}});
        StabilityDrawing().hydroSections = 1;
        ViewTables().viewRect[kBodyPlan] = rect;
        WindowList().SetCurrent(kBodyPlan);
    }
    void TearDown() override {
        StabilityDrawing() = StabilityDrawingSwitches{};
        SetUpHullSectionSet();
        HullViewLayers::TearDown();
    }
};

TEST_F(HydroView, TheViewIsItsLayersDrawnInOrder) {
    DrawHydroView();
    const platform::PixelImage whole = Pixels();
    EXPECT_TRUE(Drawn(kBodyPlan, {2, 5, 5}, element_kind::immersedSections));
    EXPECT_TRUE(Drawn(kBodyPlan, {0, 3, 6}, element_kind::intersections));
    EXPECT_TRUE(Marked(kBodyPlan, g));

    platform::ImageDevice fresh{kWidth, kHeight};
    TGraphicsPort other;
    other.BeginDrawing(&fresh, false);
    SetCurrentPort(&other);
    other.EraseRect({0, 0, kWidth, kHeight});
    other.ResetPen();
    DrawDesignView(rect, kBodyPlan);
    DrawDatumLines(rect, kBodyPlan);
    DrawHydroEdges(rect, kBodyPlan);
    DrawHydroSections(rect, kBodyPlan);
    DrawTanks(rect, kBodyPlan);
    DrawDownFloodingPoints(rect, kBodyPlan);
    DrawCentreMarks(rect, kBodyPlan);
    DrawZeroPointMark(rect, kBodyPlan);
    const platform::PixelImage layers = testsupport::PixelsOf(fresh);
    SetCurrentPort(&port);
    other.EndDrawing();
    EXPECT_TRUE(whole.pixels == layers.pixels);
    WindowList().SetCurrent(5); // not a hull view: nothing drawn
    port.SetBackColour(RGBColour16{}); // erased in black, not the sections' white
    Erase();
    DrawHydroView();
    EXPECT_EQ(Count(Rgb(element_kind::immersedSections)), 0);
}

// Escape taken by a progress tick during the sections of the profile: the sections drawn so far
// stay, the rest and the layers after them are not drawn.
TEST_F(HydroView, AnAbortDuringTheSectionsKeepsWhatWasDrawn) {
    constexpr int kCount = 8;
    SetHullSectionCountBucket(kCount);
    const auto x = [](int i) { return -24.0 + 6.0 * i; };
    for (int i = 1; i <= kCount; ++i) {
        HullSectionSet().stageImmersedCurves.At(i) = Polyline({{x(i), -5, 7}, {x(i), -5, 3}});
    }
    ViewTables().viewRect[kProfile] = rect;
    WindowList().SetCurrent(kProfile);
    {
        const THeldEscape escape(1);
        DrawHydroView();
        EXPECT_TRUE(ProgressAborted());
    }
    const int sections = element_kind::immersedSections;
    EXPECT_TRUE(Drawn(kProfile, {x(1), -5, 5}, sections));
    EXPECT_FALSE(Drawn(kProfile, {x(kCount), -5, 5}, sections));
    EXPECT_EQ(Count(Rgb(element_kind::intersections)), 0); // the box tank comes after
}

} // namespace
