// The Appearances dialog on the Wigley hull and three copies, and the Animate dialog, run
// modally and answered by clicking and typing: which surfaces take a typed transparency or a
// picked colour, the swatch as drawn, one undo step; the animation settings written back.
#include "designdialogs/appearance_dialogs.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "design/design_prefs.h"
#include "design/undo_manager.h"
#include "foundation/number_text.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "render/element_pens.h"
#include "samples/sample_designs.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "tests/support/pixels.h"

namespace {

using Fill = std::function<void(platform::Window*)>;

constexpr int kList = 5015;
constexpr int kSwatch = 5016;
constexpr int kTransparency = 5017;

// The part of a surface this dialog can change. The comparison leaves out the colour's fourth
// component and looks at red, green and blue only.
struct TLook {
    std::int32_t transparency;
    TSurfaceColour colour;
    bool operator==(const TLook& o) const {
        return transparency == o.transparency && colour.red == o.colour.red &&
               colour.green == o.colour.green && colour.blue == o.colour.blue;
    }
};

// Surfaces are numbered from 1 but the vector from 0, so surface 2 is at index 1. The loops over
// 1, 2, 3 in the tests below therefore mean surfaces 2 to 4.
std::vector<TLook> Looks() {
    std::vector<TLook> looks;
    for (int i = 1; i <= SurfaceCount(); ++i) {
        looks.push_back({GetSurface(i)->transparency, GetSurface(i)->colour});
    }
    return looks;
}

class AppearancesDialog : public DesignDialogFixture {
protected:
    void SetUp() override {
        DesignDialogFixture::SetUp();
        BuildWigleySample();
        for (int k = 2; k <= 4; ++k) {
            const int s = AddSurface();
            CopySurface(1, s, 0);
            GetSurface(s)->name = "Copy " + std::to_string(k);
        }
        for (int i = 1; i <= 4; ++i) {
            // Each surface gets its own look, transparencies 10, 20, 30, 40 and greys 0x1000 to
            // 0x4000, so a change that lands on the wrong surface shows up in the comparison.
            GetSurface(i)->transparency = 10 * i;
            const auto c = static_cast<std::uint16_t>(0x1000 * i);
            GetSurface(i)->colour = {c, c, c, 0};
        }
        // The dialog opens with the current surface chosen, and the clicks of the tests toggle
        // from there; ChooseTheCopies relies on it being surface 1.
        SetCurrentSurface(1);
        // Building the samples must leave no undo step behind, or CanUndo after Cancel and the
        // single undo after OK would be judged on steps the dialog did not make.
        ClearUndoHistory();
    }
    static int Run(const Fill& fill, int button) {
        QueueDialogAnswer(5012, fill, button);
        return RunAppearancesDialog();
    }
};

// Chooses surfaces 2..4 besides the current surface 1, then unticks surface 1.
void ChooseTheCopies(platform::Window* w) {
    // The indices count list rows from 0, and a click toggles a row. Surface 1 is unticked last so
    // that the choice is not empty on the way, a state in which the transparency field is
    // disabled.
    for (int index : {1, 2, 3, 0}) {
        ASSERT_TRUE(platform::ClickListItem(w, kList, index));
    }
}

TEST_F(AppearancesDialog, OpensWithTheCurrentSurfaceChosenAndItsTransparency) {
    SetCurrentSurface(3);
    // The views are copied out of the dialog and checked after the run, since its controls exist
    // only while it is open.
    platform::ControlView field;
    std::vector<std::string> names;
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      field = platform::ProbeControl(w, kTransparency);
                      names = platform::ProbeListControl(w, kList).items;
                  },
                  platform::kIdCancel),
              0);
    EXPECT_EQ(field.text, "30");
    EXPECT_TRUE(field.focused);
    // The selection reaches the end of the two characters of "30", so typing replaces the old
    // value.
    EXPECT_EQ(field.selectionEnd, 2);
    EXPECT_EQ(names.size(), 4u);
}

TEST_F(AppearancesDialog, ATypedTransparencyGoesToExactlyTheChosenSurfaces) {
    // The expected looks start from the real ones and change only in the three transparencies;
    // comparing whole vectors also proves that surface 1 and the colours were left alone.
    std::vector<TLook> expected = Looks();
    EXPECT_EQ(Run(
                  [](platform::Window* w) {
                      ChooseTheCopies(w);
                      ASSERT_TRUE(platform::TypeIntoControl(w, kTransparency, "50"));
                  },
                  platform::kIdOk),
              1);
    for (int i : {1, 2, 3}) {
        expected[static_cast<std::size_t>(i)].transparency = 50;
    }
    EXPECT_EQ(Looks(), expected);
    EXPECT_NE(UndoMenuText().find("Appearances"), std::string::npos);
    // The looks from before the dialog are rebuilt from the present ones: index 1 goes back to 20,
    // index 2 to 30, index 3 to 40.
    std::vector<TLook> before = Looks();
    for (int i : {1, 2, 3}) {
        before[static_cast<std::size_t>(i)].transparency = 10 * (i + 1);
    }
    // A single undo has to bring back all three surfaces, which shows that OK recorded them as one
    // step.
    UndoLastChange();
    EXPECT_EQ(Looks(), before);
}

// What OK accepts is what the chosen surfaces take: an expression of whole value, and where the
// user writes a decimal comma a whole number written with one.
TEST_F(AppearancesDialog, AnExpressionOrADecimalCommaIsTakenAsOkReadsIt) {
    const TScopedDecimalComma comma(true);
    for (const char* typed : {"5*10", "50,0"}) {
        SCOPED_TRACE(typed);
        EXPECT_EQ(Run(
                      [typed](platform::Window* w) {
                          ChooseTheCopies(w);
                          ASSERT_TRUE(platform::TypeIntoControl(w, kTransparency, typed));
                      },
                      platform::kIdOk),
                  1);
        for (int i : {1, 2, 3}) {
            EXPECT_EQ(Looks()[static_cast<std::size_t>(i)].transparency, 50) << i;
        }
        // Undoing returns the copies to 20, 30 and 40. Without it the second text would start from
        // surfaces already at 50 and prove nothing.
        UndoLastChange();
    }
}

// A text that is no whole percentage is refused at OK with a message naming the field; the
// dialog stays open with the text selected, and the mended one goes to the chosen surfaces.
TEST_F(AppearancesDialog, ARefusedTransparencyIsNamedAndKeptToBeMended) {
    const char* kRange = "Transparency must be between 0 and 100.";
    // "x50" must not be read for the digits it contains. "2.5" lies inside the range and is
    // refused only for its fraction, so it needs a message of its own.
    const std::pair<const char*, const char*> kRefused[] = {
        {"x", "Transparency is not a number."},
        {"x50", "Transparency is not a number."},
        {"-5", kRange},
        {"150", kRange}, // "1" and "15" were read on the way
        {"2.5", "Transparency must be a whole number."},
    };
    for (const auto& refused : kRefused) {
        const char* typed = refused.first;
        const char* message = refused.second;
        SCOPED_TRACE(typed);
        // The looks are taken anew in each round because nothing is undone between them: from the
        // second round on, the copies start at the 40 of the round before.
        std::vector<TLook> expected = Looks();
        EXPECT_EQ(Run(
                      [&](platform::Window* w) {
                          ChooseTheCopies(w);
                          // The refusal happens at OK and leaves the dialog open, so the mended
                          // text can be typed in the same run and the queued OK then closes it
                          // with 1.
                          ExpectRefusedAndKept(w, kTransparency, typed, 0, true, message);
                          ASSERT_TRUE(platform::TypeIntoControl(w, kTransparency, "40"));
                      },
                      platform::kIdOk),
                  1);
        for (int i : {1, 2, 3}) {
            expected[static_cast<std::size_t>(i)].transparency = 40;
        }
        EXPECT_EQ(Looks(), expected);
    }
}

TEST_F(AppearancesDialog, NothingChosenDisablesTheFieldAndGreysTheSwatch) {
    platform::ControlView field, swatch;
    std::uint32_t shown = 0;
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      ASSERT_TRUE(platform::ClickListItem(w, kList, 0)); // the only chosen one
                      field = platform::ProbeControl(w, kTransparency);
                      swatch = platform::ProbeControl(w, kSwatch);
                      platform::Window* control = platform::DialogItem(w, kSwatch);
                      // Painting is forced before the pixel is read, so that it shows the swatch
                      // after the click and not before it.
                      control->UpdateNow();
                      const platform::PixelImage image =
                          testsupport::PixelsOf(control->Surface().Device());
                      // The middle of the swatch is sampled to stay clear of its border, and the
                      // mask drops the top byte so that only red, green and blue are compared.
                      shown = image.At(image.width / 2, image.height / 2) & 0xFFFFFFu;
                      // No colour answer is queued, so this click must not open the colour dialog.
                      // With nothing chosen there is no surface to give a colour to.
                      ASSERT_TRUE(platform::ClickControl(w, kSwatch)); // asks nothing
                  },
                  platform::kIdOk),
              1);
    EXPECT_FALSE(field.enabled);
    EXPECT_EQ(field.text, "0");
    EXPECT_FALSE(swatch.enabled);
    EXPECT_EQ(shown, testsupport::Rgb(0x7F, 0x7F, 0x7F)); // 0x7FFF of 0xFFFF per component
}

TEST_F(AppearancesDialog, TheSwatchPicksOneColourForEveryChosenSurface) {
    std::vector<TLook> expected = Looks();
    std::uint32_t shown = 0;
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      ChooseTheCopies(w);
                      // The colour dialog's answer is queued before the click that opens it, since
                      // that dialog is modal as well. The text holds red, green and blue as two
                      // hex digits each.
                      platform::QueueAnswer({"colour", 1, "336699", {}});
                      ASSERT_TRUE(platform::ClickControl(w, kSwatch));
                      platform::Window* control = platform::DialogItem(w, kSwatch);
                      control->UpdateNow();
                      const platform::PixelImage image =
                          testsupport::PixelsOf(control->Surface().Device());
                      // The swatch is read while the dialog is still open: it has to show the
                      // picked colour at once, before OK.
                      shown = image.At(image.width / 2, image.height / 2) & 0xFFFFFFu;
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(shown, testsupport::Rgb(0x33, 0x66, 0x99));
    for (int i : {1, 2, 3}) {
        // The colour dialog's bytes in the high bytes.
        expected[static_cast<std::size_t>(i)].colour = {0x33 << 8, 0x66 << 8, 0x99 << 8, 0};
    }
    EXPECT_EQ(Looks(), expected);
}

TEST_F(AppearancesDialog, CancelLeavesEverySurface) {
    const std::vector<TLook> before = Looks();
    EXPECT_EQ(Run(
                  [](platform::Window* w) {
                      ChooseTheCopies(w);
                      ASSERT_TRUE(platform::TypeIntoControl(w, kTransparency, "75"));
                      platform::QueueAnswer({"colour", 1, "FF0000", {}});
                      // Both ways of changing a look are used before Cancel, so neither a typed
                      // value nor a picked colour may remain on a surface or leave an undo step.
                      ASSERT_TRUE(platform::ClickControl(w, kSwatch));
                  },
                  platform::kIdCancel),
              0);
    EXPECT_EQ(Looks(), before);
    EXPECT_FALSE(CanUndo());
}

TEST_F(AppearancesDialog, AListThatCannotBeMadeShowsNoSurfaceAndOkKeepsThemAll) {
    const std::vector<TLook> before = Looks();
    // A starting value that no list here can have: reading 0 afterwards proves that the function
    // ran and found the list empty.
    std::size_t rows = 99;
    // The four surfaces need more items than the two allowed, so building the list fails half way.
    // The rows already made must not remain visible.
    TextList::FailItemAllocationAfter(2);
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      rows = platform::ProbeListControl(w, kList).items.size();
                      ASSERT_TRUE(platform::TypeIntoControl(w, kTransparency, "50"));
                  },
                  platform::kIdOk),
              1);
    // The limit is static and outlives the dialog; it is lifted here so that lists filled later
    // are not cut off too.
    TextList::FailItemAllocationAfter(-1);
    EXPECT_EQ(rows, 0u); // the list as it was: empty
    EXPECT_EQ(Looks(), before);
}

TEST(AppearancesValues, OutsideTheSurfacesBlackAndZero) {
    const TAppearancesDialog dialog;
    EXPECT_EQ(dialog.FirstChosenSurface(), -1);
    // An index without a surface has to give black and zero instead of reading past the surfaces,
    // on both sides of the valid range.
    for (int i : {0, 1, 401}) {
        const RGBColour16 c = dialog.SurfaceColourOf(i);
        EXPECT_EQ(c.red + c.green + c.blue, 0);
        EXPECT_EQ(dialog.SurfaceTransparencyOf(i), 0.0);
    }
}

// ---- Animate ----

class AnimateDialog : public DesignDialogFixture {
protected:
    void SetUp() override {
        DesignDialogFixture::SetUp();
        // The settings are shared by the whole program, so each test starts from default drawing
        // settings and 20 frames, and TearDown puts the defaults back for the tests that follow.
        DesignDrawingSettings() = TDesignDrawingSettings{};
        DesignPrefValues().animationFrames = 20;
    }
    void TearDown() override {
        DesignDrawingSettings() = TDesignDrawingSettings{};
        DesignPrefValues() = TDesignPrefValues{};
        DesignDialogFixture::TearDown();
    }
    static int Run(const Fill& fill, int button) {
        QueueDialogAnswer(5033, fill, button);
        return RunAnimateDialog();
    }
};

TEST_F(AnimateDialog, AnUnknownFrameCountOpensAsFortyAndIsWrittenBack) {
    DesignPrefValues().animationFrames = 30;
    std::vector<int> ticks;
    EXPECT_EQ(Run(
                  [&](platform::Window* w) {
                      for (int id : {5036, 5037, 5038, 5039, 5040, 5041, 5044}) {
                          ticks.push_back(platform::ProbeControl(w, id).check);
                      }
                  },
                  platform::kIdOk),
              1);
    // 30 matches none of the frame buttons, so the one for 40 is on. OK writes what the buttons
    // show, which turns the stored 30 into 40 without a click.
    EXPECT_EQ(ticks, (std::vector<int>{0, 1, 0, 0, 1, 1, 0})); // roll and yaw start on
    EXPECT_EQ(DesignPrefValues().animationFrames, 40);
}

TEST_F(AnimateDialog, TheButtonsStoreFramesAndFlags) {
    // The stored values are in the order frames, pitch, roll, yaw, save. The frame buttons replace
    // one another, while the axis and save boxes toggle, so clicking 5040 and 5041 turns roll and
    // yaw off.
    const struct {
        const char* name;
        std::vector<int> clicks;
        TAnimationChoice stored;
    } cases[] = {
        {"continuous", {5038}, {60, 0, 1, 1, 0}},
        {"forty", {5037}, {40, 0, 1, 1, 0}},
        {"every axis and save", {5039, 5044}, {20, 1, 1, 1, 1}},
        {"no axis", {5040, 5041}, {20, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Because the boxes toggle, the result depends on the starting state; it is set afresh so
        // that one case does not carry over into the next.
        SetAnimationSettings({20, 0, 1, 1, 0});
        EXPECT_EQ(Run(
                      [&](platform::Window* w) {
                          for (int id : c.clicks) {
                              ASSERT_TRUE(platform::ClickControl(w, id));
                          }
                      },
                      platform::kIdOk),
                  1);
        const TAnimationChoice a = AnimationSettings();
        EXPECT_EQ((std::vector<int>{a.frames, a.pitch, a.roll, a.yaw, a.save}),
                  (std::vector<int>{c.stored.frames, c.stored.pitch, c.stored.roll,
                                    c.stored.yaw, c.stored.save}));
    }
}

TEST_F(AnimateDialog, CancelLeavesTheSettings) {
    // Each starting value differs from what the clicks below would produce, so a setting wrongly
    // written on Cancel would show up in the comparison.
    SetAnimationSettings({60, 1, 0, 0, 1});
    EXPECT_EQ(Run(
                  [](platform::Window* w) {
                      for (int id : {5036, 5039, 5040, 5041, 5044}) {
                          ASSERT_TRUE(platform::ClickControl(w, id));
                      }
                  },
                  platform::kIdCancel),
              0);
    const TAnimationChoice a = AnimationSettings();
    EXPECT_EQ((std::vector<int>{a.frames, a.pitch, a.roll, a.yaw, a.save}),
              (std::vector<int>{60, 1, 0, 0, 1}));
    // Roll is on by default, so the 0 here comes from the settings made above, and Cancel has left
    // it in the drawing settings too.
    EXPECT_EQ(DesignDrawingSettings().AnimateRoll, 0);
}

} // namespace
