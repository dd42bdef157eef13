// The Section Calculation Options and Hydrostatic Contours dialogs run through the answer
// queue: radio buttons and check boxes clicked, OK and Cancel; what each leaves in the hull
// section set, the section switches and the display switches.
#include "stability/display_dialogs.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "design/design_file.h"
#include "design/design_state.h"
#include "foundation/display_units.h"
#include "geometry/geometry_modules.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/window_probe.h"
#include "sections/hull_section_cut.h"
#include "sections/hull_section_set.h"
#include "sections/section_modules.h"
#include "sections/section_services.h"
#include "stability/analysis_state.h"
#include "stability/hull_view_curves.h"
#include "stability/stability_modules.h"
#include "tanks/stability_tables.h"
#include "tanks/tank_model.h"
#include "tests/designdialogs/design_dialog_fixture.h" // ItemChecked
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

constexpr int kSectionOptions = 5061;
constexpr int kReadFromFile = 5063;
constexpr int kCalculate = 5064;
constexpr int kPlating = 5070;
constexpr int kRedundant = 5071;
constexpr int kTrimmed = 5072;
constexpr int kStationsLabel = 5069;
constexpr int kStations25 = 5065, kStations50 = 5066, kStations100 = 5067, kStations200 = 5068;
// These controls belong to calculating and are enabled or disabled as one when the choice between
// file and calculation changes.
constexpr int kCalculationGroup[] = {kPlating,    kRedundant,  kTrimmed,     kStationsLabel,
                                     kStations25, kStations50, kStations100, kStations200};
constexpr int kContours = 5129;

bool Enabled(platform::Window* dialog, int id) {
    return platform::ProbeControl(dialog, id).enabled;
}

void ExpectGroupEnabled(platform::Window* dialog, bool enabled) {
    for (const int id : kCalculationGroup) {
        EXPECT_EQ(Enabled(dialog, id), enabled) << "control " << id;
    }
}

// The stage resets mark the criteria as the program's start-up has them do.
class TCriteriaMarks final : public TSectionStabilityServices {
public:
    // The leading :: is needed: without it the name would find this member and the call would
    // recurse without end.
    void MarkCriteriaDirty() override { ::MarkCriteriaDirty(); }
};

class SectionCalcOptions : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ResetSectionModules();
        ResetStabilityModules();
        SetDesignTrimmingInUse(0);
        // Hands out the address of a fixture member, so TearDown has to withdraw it before the
        // fixture is destroyed.
        SectionServices().stability.Install(&marks);
    }
    void TearDown() override {
        SectionServices().stability.Install(nullptr);
        SetDesignTrimmingInUse(0);
        ResetStabilityModules();
        ResetSectionModules();
        DialogFixture::TearDown();
    }
    // Runs the dialog; *readSections starts at 7, the plating switch at `plating`.
    int Run(int sectionsInFile, const std::function<void(platform::Window*)>& act, int button) {
        // The answer has to be queued before the dialog runs: act works on the controls while the
        // dialog is open, then button closes it. RunSectionCalcOptionsDialog returns after that,
        // so the tests check what it left once Run is back.
        QueueDialogAnswer(kSectionOptions, act, button);
        return RunSectionCalcOptionsDialog(&plating, sectionsInFile, &readSections);
    }

    TCriteriaMarks marks;
    std::int32_t plating = 0;
    // 7 is neither of the values the dialog writes (0 to calculate, 1 to read), so an untouched
    // variable can be told from a written one.
    std::int32_t readSections = 7;
};

TEST_F(SectionCalcOptions, AFileWithoutSectionsCanOnlyCalculate) {
    SetLengthUnit(kLengthCentimetres);
    // The 7s differ from what centimetres call for, so the 2 found at the end shows that the
    // decimals are set even when the dialog is cancelled.
    SetDefaultDecimals(7, 7);
    const int result = Run(
        0,
        [](platform::Window* w) {
            EXPECT_EQ(w->Text(), "Section Calculation Options");
            EXPECT_FALSE(Enabled(w, kReadFromFile));
            EXPECT_TRUE(ItemChecked(w, kCalculate));
            EXPECT_FALSE(ItemChecked(w, kReadFromFile));
            ExpectGroupEnabled(w, true);
            // A failed ASSERT in this lambda leaves the lambda, not the test, so the checks after
            // Run still take place.
            ASSERT_TRUE(platform::ClickControl(w, kStations200));
            ASSERT_TRUE(platform::ClickControl(w, kPlating));
        },
        platform::kIdCancel);
    EXPECT_EQ(result, 0);
    EXPECT_EQ(readSections, 7);
    EXPECT_EQ(plating, 0);
    // 200 was clicked before the Cancel; the capacity of 50 shows that the click was dropped.
    EXPECT_EQ(HullSectionCapacity(), 50);
    EXPECT_EQ(DefaultLengthDecimals(), 2); // centimetres, set again on the way out
}

TEST_F(SectionCalcOptions, TheStationsShownAreTheCurrentBucket) {
    // The button shown is the smallest one that holds the count: 45 goes to 50, 150 to 200, while
    // 25 and 100 keep their own. Counts below 25, 0 among them, show 25.
    const struct {
        int sections, button;
    } cases[] = {{45, kStations50},   {150, kStations200}, {25, kStations25},
                 {100, kStations100}, {10, kStations25},   {0, kStations25}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sections);
        SetHullSectionCountBucket(c.sections);
        Run(
            1,
            [&](platform::Window* w) {
                for (const int id : {kStations25, kStations50, kStations100, kStations200}) {
                    EXPECT_EQ(ItemChecked(w, id), id == c.button) << "button " << id;
                }
            },
            platform::kIdCancel);
    }
}

TEST_F(SectionCalcOptions, ReadingFromTheFileChangesNothingElse) {
    SetHullSectionCountBucket(45);
    plating = 1;
    // The switches start at 1, 0 and 1 and each box is clicked once below. An OK that stored the
    // boxes would leave 0, 1 and 0, so the unchanged values show that reading from the file
    // ignores them.
    DeleteRedundantSections() = 0;
    SetDesignTrimmingInUse(1);
    const int result = Run(
        1,
        [](platform::Window* w) {
            EXPECT_TRUE(ItemChecked(w, kReadFromFile));
            EXPECT_TRUE(ItemChecked(w, kPlating));
            EXPECT_FALSE(ItemChecked(w, kRedundant));
            EXPECT_TRUE(ItemChecked(w, kTrimmed));
            ExpectGroupEnabled(w, false);
            // The group is disabled while the file is chosen, so calculation is selected before
            // the boxes are clicked; the last choice, back to the file, is what OK acts on.
            ASSERT_TRUE(platform::ClickControl(w, kCalculate));
            ExpectGroupEnabled(w, true);
            for (const int id : {kPlating, kRedundant, kTrimmed, kStations100}) {
                ASSERT_TRUE(platform::ClickControl(w, id));
            }
            ASSERT_TRUE(platform::ClickControl(w, kReadFromFile));
            ExpectGroupEnabled(w, false);
        },
        platform::kIdOk);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(readSections, 1);
    EXPECT_EQ(HullSectionCount(), 45);
    EXPECT_EQ(plating, 1);
    EXPECT_EQ(DeleteRedundantSections(), 0);
    EXPECT_EQ(DesignTrimmingInUse(), 1);
}

TEST_F(SectionCalcOptions, CalculatingSetsTheStationsAndTheSwitches) {
    SetHullSectionCountBucket(45);
    SetLengthUnit(kLengthFeet);
    SetMassUnit(kMassTonnes);
    SetDefaultDecimals(7, 7);
    // Cleared after the setup calls, so the mark found at the end was made by the dialog run.
    ClearCriteriaDirty();
    const int result = Run(
        1,
        [](platform::Window* w) {
            ASSERT_TRUE(platform::ClickControl(w, kCalculate));
            for (const int id : {kStations100, kPlating, kRedundant, kTrimmed}) {
                ASSERT_TRUE(platform::ClickControl(w, id));
            }
        },
        platform::kIdOk);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(readSections, 0);
    EXPECT_EQ(HullSectionCount(), 100);
    EXPECT_EQ(HullSectionCapacity(), 100);
    EXPECT_EQ(IsCriteriaDirty(), 1);
    EXPECT_EQ(plating, 1);
    EXPECT_EQ(DeleteRedundantSections(), 1);
    EXPECT_EQ(DesignTrimmingInUse(), 1);
    EXPECT_EQ(DefaultLengthDecimals(), 3); // feet
    EXPECT_EQ(DefaultMassDecimals(), 3);   // tonnes
}

// Hydrostatic contours ----------------------------------------------------------------------------

struct ContourBox {
    int id;
    // A function returning a reference lets one entry both read and write its switch, looked up at
    // each call. The lambdas need the written-out return type: without it they would return a copy
    // and not convert to this pointer.
    std::int32_t& (*value)();
};

// The order of this table fixes the index used by Switches, SetSwitches and the expected vectors;
// an entry moved here moves in all of them.
const std::vector<ContourBox>& ContourBoxes() {
    static const std::vector<ContourBox> boxes = {
        {5132, []() -> std::int32_t& { return TankModel().showIntactTanks; }},
        {5133, []() -> std::int32_t& { return TankModel().showDamagedTanks; }},
        {5134, []() -> std::int32_t& { return TankModel().showIntactCompartments; }},
        {5135, []() -> std::int32_t& { return TankModel().showDamagedCompartments; }},
        {5136, []() -> std::int32_t& { return TankModel().showTankNames; }},
        {5137, []() -> std::int32_t& { return TankModel().showTankSections; }},
        {5144, []() -> std::int32_t& { return StabilityDrawing().designEdges; }},
        {5145, []() -> std::int32_t& { return InternalEdges(); }},
        {5138, []() -> std::int32_t& { return StabilityDrawing().hydroSections; }},
        {5139, []() -> std::int32_t& { return DisplaySwitches().ShowDatumWaterline; }},
        {5140, []() -> std::int32_t& { return DisplaySwitches().ShowWaterlines; }},
        {5141, []() -> std::int32_t& { return StabilityDrawing().marginLine; }},
        {5142, []() -> std::int32_t& { return StabilityDrawing().dfPoints; }},
    };
    return boxes;
}
constexpr int kWaterlinesBox = 5140;

std::vector<std::int32_t> Switches() {
    std::vector<std::int32_t> values;
    for (const ContourBox& box : ContourBoxes()) {
        values.push_back(box.value());
    }
    return values;
}

void SetSwitches(const std::vector<std::int32_t>& values) {
    // Writes as many switches as there are values: an empty vector changes nothing, one longer
    // than the table would index past its end.
    for (std::size_t k = 0; k < values.size(); ++k) {
        ContourBoxes()[k].value() = values[k];
    }
}

std::vector<std::int32_t> WaterlineMarks() {
    std::vector<std::int32_t> marks;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        marks.push_back(GetSurface(s)->waterlinesDirty);
    }
    return marks;
}

class HydroContours : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ResetGeometryModules();
        ResetTankModel();
        // Two surfaces, so that a mark set or cleared on one alone would show.
        ASSERT_EQ(AddSurface(), 1);
        ASSERT_EQ(AddSurface(), 1);
        saved = Switches();
    }
    void TearDown() override {
        // If SetUp stops at a failed ASSERT, saved is still empty and this restores nothing;
        // TearDown runs in that case too.
        SetSwitches(saved);
        ResetTankModel();
        ResetGeometryModules();
        DialogFixture::TearDown();
    }
    static int Run(const std::function<void(platform::Window*)>& act, int button) {
        QueueDialogAnswer(kContours, act, button);
        return RunHydroContoursDialog();
    }

    std::vector<std::int32_t> saved;
};

TEST_F(HydroContours, EachBoxSetsExactlyItsSwitch) {
    const std::size_t n = ContourBoxes().size();
    for (std::size_t k = 0; k < n; ++k) {
        SCOPED_TRACE(ContourBoxes()[k].id);
        // Starting from all zeros, one click can turn exactly one switch to 1, so a box tied to a
        // wrong switch shows up as a 1 at the wrong index.
        SetSwitches(std::vector<std::int32_t>(n, 0));
        EXPECT_EQ(Run(
                      [&](platform::Window* w) {
                          ASSERT_TRUE(platform::ClickControl(w, ContourBoxes()[k].id));
                      },
                      platform::kIdOk),
                  1);
        std::vector<std::int32_t> expected(n, 0);
        expected[k] = 1;
        EXPECT_EQ(Switches(), expected);
        // The marks carry over from round to round: the waterlines box leaves 1 on both surfaces,
        // and the next round's OK, with that box unchecked, has to bring them back to 0.
        const std::int32_t mark = ContourBoxes()[k].id == kWaterlinesBox ? 1 : 0;
        EXPECT_EQ(WaterlineMarks(), std::vector<std::int32_t>(2, mark));
    }
}

TEST_F(HydroContours, OkWithoutChangesRewritesEverySwitch) {
    // every other switch shown, the waterlines among them; a 2 reads as shown
    std::vector<std::int32_t> pattern;
    for (std::size_t k = 0; k < ContourBoxes().size(); ++k) {
        // Thirteen entries: index 0 holds 2, the other even ones 1, the odd ones 0. The waterlines
        // sit at index 10 and so are shown, which the ASSERT below confirms.
        pattern.push_back(k % 2 == 0 ? (k == 0 ? 2 : 1) : 0);
    }
    SetSwitches(pattern);
    ASSERT_EQ(DisplaySwitches().ShowWaterlines, 1);
    EXPECT_EQ(Run(
                  [](platform::Window* w) {
                      EXPECT_EQ(w->Text(), "Hydrostatic Contours");
                      for (const ContourBox& box : ContourBoxes()) {
                          EXPECT_EQ(ItemChecked(w, box.id), box.value() != 0) << box.id;
                      }
                  },
                  platform::kIdOk),
              1);
    // OK writes the state of the box, not the old number, so the 2 comes back as 1.
    pattern[0] = 1;
    EXPECT_EQ(Switches(), pattern);
    // Both marks are set although the waterlines were already shown: OK marks the surfaces without
    // a change of the switch.
    EXPECT_EQ(WaterlineMarks(), std::vector<std::int32_t>(2, 1));
}

TEST_F(HydroContours, UncheckedWaterlinesClearTheMarks) {
    DisplaySwitches().ShowWaterlines = 1;
    GetSurface(1)->waterlinesDirty = 1;
    GetSurface(2)->waterlinesDirty = 1;
    Run([](platform::Window* w) { ASSERT_TRUE(platform::ClickControl(w, kWaterlinesBox)); },
        platform::kIdOk);
    EXPECT_EQ(DisplaySwitches().ShowWaterlines, 0);
    EXPECT_EQ(WaterlineMarks(), std::vector<std::int32_t>(2, 0));
}

TEST_F(HydroContours, CancelChangesNoSwitchAndNoMark) {
    const std::vector<std::int32_t> before = Switches();
    GetSurface(1)->waterlinesDirty = 0;
    // Unequal marks, so that setting both and clearing both would each be noticed.
    GetSurface(2)->waterlinesDirty = 1;
    EXPECT_EQ(Run(
                  [](platform::Window* w) {
                      for (const ContourBox& box : ContourBoxes()) {
                          ASSERT_TRUE(platform::ClickControl(w, box.id));
                      }
                  },
                  platform::kIdCancel),
              0);
    EXPECT_EQ(Switches(), before);
    // The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(WaterlineMarks(), (std::vector<std::int32_t>{0, 1}));
}

} // namespace
