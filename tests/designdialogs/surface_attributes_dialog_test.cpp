// The Attributes dialog run modally on the Wigley sample (4 x 4 points) and a deck of 6 columns
// by 3 rows whose bottom edge is bonded to the hull's top edge, answered through the queue: what
// it shows in its small length unit, what OK stores and carries to the deck, and what Cancel
// leaves.
#include "designdialogs/surface_attributes_dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "foundation/alerts.h"
#include "foundation/display_units.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/designdialogs/design_dialog_fixture.h"
#include "tests/designdialogs/hull_and_deck.h"
#include "tests/support/dialog_answers.h"

namespace {

using Fill = std::function<void(platform::Window*)>;

// The number of the dialog template, by which a queued answer finds its dialog. The constants
// below are the numbers of controls in it.
constexpr int kTemplate = 5014;
constexpr int kName = 5018;
constexpr int kThickness = 5040;
constexpr int kLongList = 5024;
constexpr int kTransList = 5026;
constexpr int kMaterialList = 5043;
constexpr int kVisible = 5020;
constexpr int kLocked = 5019;

class SurfaceAttributesDialog : public DesignDialogFixture {
protected:
    // The base class and the two surfaces come first, and the undo and modified state are cleared
    // afterwards, so that whatever a test finds there was caused by the dialog and not by the
    // building.
    void SetUp() override {
        DesignDialogFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(BuildHullAndDeck());
        // The deck is made current while the tests edit the hull, so a change of the current
        // surface can be seen.
        SetCurrentSurface(kDeck);
        ResetUndoManager();
        ClearDesignModified();
        // A fixed unit to start from, since some tests change it.
        SetLengthUnit(kLengthMetres);
    }
    void TearDown() override {
        DropMaterialLibrary();
        ResetUndoManager();
        DesignDialogFixture::TearDown();
    }
    // The answer is queued first because the edit call runs the dialog modally and returns only
    // when it closes. fill acts on the open window, then the button is pressed. The result is 1
    // for OK and 0 for Cancel.
    static int Run(int surface, const Fill& fill, int button) {
        QueueDialogAnswer(kTemplate, fill, button);
        return EditSurfaceAttributes(surface);
    }
    // The zero-based index of the chosen item, or -1 if none is chosen.
    static int Current(platform::Window* w, int id) {
        return platform::ProbeListControl(w, id).current;
    }
};

TEST_F(SurfaceAttributesDialog, AnInvalidSurfaceShowsNothing) {
    // The design holds two surfaces, so these numbers lie outside the valid range on both sides.
    // No answer is queued, as no dialog may appear.
    for (const int s : {0, 3, -1}) {
        EXPECT_EQ(EditSurfaceAttributes(s), 0) << s;
    }
}

// While the dialog is open lengths are in a small unit of the same system; the unit comes back
// after OK and after Cancel.
TEST_F(SurfaceAttributesDialog, ThicknessShowsInASmallUnitWhileOpen) {
    const struct {
        const char* name;
        std::int32_t unit;
        std::int32_t shown;
        double thickness; // m: 12 mm or half an inch
        double number;    // in the shown unit
    } cases[] = {
        {"metres", kLengthMetres, kLengthMillimetres, 0.012, 12.0},
        {"centimetres", kLengthCentimetres, kLengthMillimetres, 0.012, 12.0},
        {"millimetres", kLengthMillimetres, kLengthMillimetres, 0.012, 12.0},
        {"feet", kLengthFeet, kLengthInches, 0.0127, 0.5},
        {"feet and inches", kLengthFeetInches, kLengthInches, 0.0127, 0.5},
        {"inches", kLengthInches, kLengthInches, 0.0127, 0.5},
    };
    for (const auto& c : cases) {
        for (const int button : {platform::kIdOk, platform::kIdCancel}) {
            SCOPED_TRACE(std::string(c.name) + (button == platform::kIdOk ? " OK" : " Cancel"));
            SetLengthUnit(c.unit);
            // The thickness is stored in metres whatever unit is shown: 0.0127 m is half an inch,
            // so it must read 0.5 in all three foot and inch cases.
            GetSurface(kHull)->thickness = c.thickness;
            // Both values are ones the open dialog cannot show, so they reveal whether the fill
            // function ran.
            std::int32_t unitWhileOpen = -1;
            std::string shown;
            Run(
                kHull,
                [&](platform::Window* w) {
                    unitWhileOpen = GetLengthUnit();
                    shown = FieldText(w, kThickness);
                },
                button);
            EXPECT_EQ(unitWhileOpen, c.shown);
            ASSERT_FALSE(shown.empty());
            // stod reads the leading number and stops at the unit name, which the next check looks
            // for in the same text.
            EXPECT_NEAR(std::stod(shown), c.number, 1e-9) << shown;
            EXPECT_NE(shown.find(LengthUnitName(c.shown)), std::string::npos) << shown;
            EXPECT_EQ(GetLengthUnit(), c.unit);
            // OK converts the shown number back to metres, and an untouched thickness must survive
            // that without drifting.
            EXPECT_NEAR(GetSurface(kHull)->thickness, c.thickness, 1e-12);
        }
    }
}

TEST_F(SurfaceAttributesDialog, OkStoresTheValuesAsOneUndoableChange) {
    TSurface& s = *GetSurface(kHull);
    ASSERT_EQ(s.visible, 1);
    // The check boxes are toggled by a click, so the starting states must be known: visible on and
    // unlocked, to become hidden and locked.
    s.lockState = 0;
    // Cleared so that a 1 afterwards proves that OK marked the surface's lines and edges for a new
    // calculation.
    s.sectionsDirty = s.buttocksDirty = s.waterlinesDirty = s.diagonalsDirty = s.edgesDirty = 0;
    std::string shownName;
    int nameCheck = -1;
    EXPECT_EQ(Run(
                  kHull,
                  [&](platform::Window* w) {
                      shownName = FieldText(w, kName);
                      nameCheck = platform::ProbeControl(w, 5027).check;
                      ASSERT_TRUE(platform::TypeIntoControl(w, kName, "Shell"));
                      ASSERT_TRUE(platform::ClickControl(w, 5028)); // NURB
                      ASSERT_TRUE(platform::ClickControl(w, 5034)); // internal structure
                      ASSERT_TRUE(platform::ClickControl(w, kVisible));
                      ASSERT_TRUE(platform::ClickControl(w, kLocked));
                      ASSERT_TRUE(platform::ClickControl(w, 5021)); // symmetrical off
                      ASSERT_TRUE(platform::ClickControl(w, 5037)); // inside
                      // The typed 8 is in millimetres, the unit shown while the dialog is open on
                      // metres, and is stored as 0.008 m. Moving on to the name field makes the
                      // dialog take in the thickness.
                      TypeAndLeave(w, kThickness, "8", kName);
                  },
                  platform::kIdOk),
              1);
    EXPECT_EQ(shownName, "Wigley hull");
    EXPECT_EQ(nameCheck, 1) << "B-spline checked at the start";
    EXPECT_EQ(s.name, "Shell");
    EXPECT_EQ(s.type, 1);
    EXPECT_EQ(s.use, 1);
    EXPECT_EQ(s.visible, 0);
    EXPECT_EQ(s.lockState, 1);
    EXPECT_EQ(s.symmetrical, 0);
    EXPECT_EQ(s.splitDisplay, 1);
    EXPECT_EQ(s.direction, 2);
    EXPECT_DOUBLE_EQ(s.thickness, 0.008);
    EXPECT_EQ(s.material, 0);
    for (const int dirty :
         {s.sectionsDirty, s.buttocksDirty, s.waterlinesDirty, s.diagonalsDirty, s.edgesDirty}) {
        EXPECT_EQ(dirty, 1);
    }
    EXPECT_EQ(GetCurrentSurface(), kDeck) << "a hidden, locked surface cannot be current";
    EXPECT_EQ(ModifiedLevel(), 2);
    ASSERT_TRUE(CanUndo());
    EXPECT_NE(UndoMenuText().find("Attributes"), std::string::npos) << UndoMenuText();
    // A single undo brings back both the name and the type, so the whole dialog counts as one
    // change. The surface is looked up again here instead of read through the reference taken
    // before the undo.
    UndoLastChange();
    EXPECT_EQ(GetSurface(kHull)->name, "Wigley hull");
    EXPECT_EQ(GetSurface(kHull)->type, 0);
}

TEST_F(SurfaceAttributesDialog, TheRadioButtonsMapToTheirValues) {
    const struct {
        int typeButton, type, useButton, use, directionButton, direction;
    } cases[] = {
        {5032, 2, 5033, 0, 5038, 1}, {5029, 3, 5034, 1, 5039, 0}, {5027, 0, 5033, 0, 5037, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typeButton);
        Run(
            kHull,
            [&](platform::Window* w) {
                ASSERT_TRUE(platform::ClickControl(w, c.typeButton));
                ASSERT_TRUE(platform::ClickControl(w, c.useButton));
                ASSERT_TRUE(platform::ClickControl(w, c.directionButton));
            },
            platform::kIdOk);
        EXPECT_EQ(GetSurface(kHull)->type, c.type);
        EXPECT_EQ(GetSurface(kHull)->use, c.use);
        EXPECT_EQ(GetSurface(kHull)->direction, c.direction);
        // OK makes an edited surface current if it is visible and not locked. The deck is then
        // made current again, so that the next case can show the change too.
        EXPECT_EQ(GetCurrentSurface(), kHull);
        SetCurrentSurface(kDeck);
    }
}

TEST_F(SurfaceAttributesDialog, CancelChangesNothing) {
    GetSurface(kHull)->thickness = 0.01;
    EXPECT_EQ(Run(
                  kHull,
                  [](platform::Window* w) {
                      ASSERT_TRUE(platform::TypeIntoControl(w, kName, "Other"));
                      ASSERT_TRUE(platform::ClickControl(w, 5029));
                      ASSERT_TRUE(platform::ClickControl(w, kVisible));
                      // Item 0 stands for order 2, while the hull has order 3, so a choice that
                      // leaked through Cancel would show in uOrder.
                      ASSERT_TRUE(platform::ClickListItem(w, kLongList, 0));
                      TypeAndLeave(w, kThickness, "3", kName);
                  },
                  platform::kIdCancel),
              0);
    const TSurface& s = *GetSurface(kHull);
    EXPECT_EQ(s.name, "Wigley hull");
    EXPECT_EQ(s.type, 0);
    EXPECT_EQ(s.visible, 1);
    EXPECT_EQ(s.uOrder, 3);
    EXPECT_DOUBLE_EQ(s.thickness, 0.01);
    EXPECT_EQ(ModifiedLevel(), 0);
    EXPECT_FALSE(CanUndo());
    // Cancel leaves the current surface alone as well, whereas OK would have switched to the hull.
    EXPECT_EQ(GetCurrentSurface(), kDeck);
}

TEST_F(SurfaceAttributesDialog, ASurfaceLockedForGoodStaysLocked) {
    GetSurface(kHull)->lockState = 2;
    // A state of 2 shows as an unchecked box. It must survive OK both with a click on the box and
    // without one, and not be turned into the 0 or 1 of an ordinary lock.
    for (const bool click : {true, false}) {
        Run(
            kHull,
            [click](platform::Window* w) {
                EXPECT_EQ(platform::ProbeControl(w, kLocked).check, 0);
                if (click) {
                    ASSERT_TRUE(platform::ClickControl(w, kLocked));
                }
            },
            platform::kIdOk);
        EXPECT_EQ(GetSurface(kHull)->lockState, 2);
    }
}

// A click on a type button updates the control-point visibility, which starts from a fresh
// mesh; on a surface locked for good nothing else does.
TEST_F(SurfaceAttributesDialog, ATypeButtonUpdatesTheControlPointVisibility) {
    GetSurface(kHull)->lockState = 2;
    // 0 stands for no click and is the control case: OK alone must not renew the mesh, or the two
    // type buttons would prove nothing.
    for (const int button : {0, 5028, 5032}) {
        SCOPED_TRACE(button);
        // A marker that a freshly calculated mesh replaces, as this point then lies at x = 0.
        MeshPoint(*GetSurface(kHull), 0, 0).x = 123.0F;
        Run(
            kHull,
            [button](platform::Window* w) {
                if (button != 0) {
                    ASSERT_TRUE(platform::ClickControl(w, button));
                }
            },
            platform::kIdOk);
        // Compares two truths: the marker must be gone exactly when a type button was clicked.
        EXPECT_EQ(MeshPoint(*GetSurface(kHull), 0, 0).x == 0.0F, button != 0);
    }
}

// The hull has 4 columns and 4 rows; the list offers 2..6.
TEST_F(SurfaceAttributesDialog, AChosenFlexibilityIsLimitedAndCarriedToTheDeck) {
    TSurface& hull = *GetSurface(kHull);
    TSurface& deck = *GetSurface(kDeck);
    // The deck starts with orders that differ from the hull's, so a value carried over the bonded
    // edge can be told from one that was there before.
    deck.uOrder = 5;
    deck.vOrder = 2;
    std::vector<std::string> items;
    int shownAfterChoice = -1;
    Run(
        kHull,
        [&](platform::Window* w) {
            items = platform::ProbeListControl(w, kLongList).items;
            EXPECT_EQ(Current(w, kLongList), 1) << "order 3";
            // An item's index is its order less 2. Index 4 asks for order 6, but the hull has 4
            // columns, so the order is cut to 4 and the list moves to index 2 at once.
            ASSERT_TRUE(platform::ClickListItem(w, kLongList, 4)); // "6 (stiff)"
            shownAfterChoice = Current(w, kLongList);
        },
        platform::kIdOk);
    EXPECT_EQ(items,
              (std::vector<std::string>{"2 (linear)", "3 (flexible)", "4 ", "5 ", "6 (stiff)"}));
    EXPECT_EQ(shownAfterChoice, 2) << "the list shows the 4 it stores";
    EXPECT_EQ(hull.uOrder, 4);
    EXPECT_EQ(hull.vOrder, 3) << "the transverse one was not touched";
    EXPECT_EQ(deck.uOrder, 4) << "across the top edge";
    EXPECT_EQ(deck.vOrder, 2);

    // Only the transverse one: the deck, above the top edge, is not reached and the untouched
    // longitudinal one is not carried to it.
    deck.uOrder = 5;
    Run(
        kHull, [](platform::Window* w) { ASSERT_TRUE(platform::ClickListItem(w, kTransList, 0)); },
        platform::kIdOk);
    EXPECT_EQ(hull.vOrder, 2);
    EXPECT_EQ(hull.uOrder, 4);
    EXPECT_EQ(deck.uOrder, 5);
    EXPECT_EQ(deck.vOrder, 2);
}

// A stored order above the column count is shown at the limit; Cancel keeps the stored value,
// OK stores the limit.
TEST_F(SurfaceAttributesDialog, AStoredFlexibilityAboveTheLimitIsLimitedOnlyOnOk) {
    TSurface& hull = *GetSurface(kHull);
    // Order 7 exceeds both the 4 columns and the largest item of the list, so it has no entry of
    // its own to show.
    hull.uOrder = 7;
    int shown = -1;
    Run(
        kHull, [&](platform::Window* w) { shown = Current(w, kLongList); }, platform::kIdCancel);
    // Showing the limited order must not write it to the surface: after Cancel the 7 is still
    // there. An OK without any input then stores the 4.
    EXPECT_EQ(shown, 2) << "order 4";
    EXPECT_EQ(hull.uOrder, 7);
    Run(
        kHull, [](platform::Window*) {}, platform::kIdOk);
    EXPECT_EQ(hull.uOrder, 4);
}

TEST_F(SurfaceAttributesDialog, AMaterialFillsItsThicknessAndAnotherThicknessDropsIt) {
    MakeTwoMaterialLibrary();
    SetLengthUnit(kLengthMetres);
    // The surface refers to its material by id: 501 is the first item, Steel, and 502 the second,
    // Alloy.
    GetSurface(kHull)->material = 501;
    GetSurface(kHull)->thickness = 0.012;
    struct Seen {
        std::vector<std::string> items;
        int atStart = -1, chosen = -1, close = -1, away = -1;
        std::string thickness;
    } seen;
    Run(
        kHull,
        [&](platform::Window* w) {
            seen.items = platform::ProbeListControl(w, kMaterialList).items;
            seen.atStart = Current(w, kMaterialList);
            // Choosing a material writes its thickness, 8 mm here, into the thickness field.
            ASSERT_TRUE(platform::ClickListItem(w, kMaterialList, 1)); // Alloy
            seen.chosen = Current(w, kMaterialList);
            seen.thickness = FieldText(w, kThickness);
            // 8.05 lies 0.05 mm from the material's 8, inside the tolerance of 0.1, so Alloy stays
            // chosen. What gets stored is still the typed 8.05 and not the material's own value.
            TypeAndLeave(w, kThickness, "8.05", kName);
            seen.close = Current(w, kMaterialList);
        },
        platform::kIdOk);
    EXPECT_EQ(seen.items, (std::vector<std::string>{"Steel", "Alloy"}));
    EXPECT_EQ(seen.atStart, 0);
    EXPECT_EQ(seen.chosen, 1);
    EXPECT_NEAR(std::stod(seen.thickness), 8.0, 1e-4) << seen.thickness;
    EXPECT_EQ(seen.close, 1) << "within 0.1 mm";
    EXPECT_EQ(GetSurface(kHull)->material, 502);
    EXPECT_NEAR(GetSurface(kHull)->thickness, 0.00805, 1e-12);

    Run(
        kHull,
        [&](platform::Window* w) {
            // 8.2 lies 0.2 mm away, beyond the tolerance. The list loses its selection (-1), and
            // OK stores material 0, which stands for none.
            TypeAndLeave(w, kThickness, "8.2", kName);
            seen.away = Current(w, kMaterialList);
        },
        platform::kIdOk);
    EXPECT_EQ(seen.away, -1);
    EXPECT_EQ(GetSurface(kHull)->material, 0);
    EXPECT_NEAR(GetSurface(kHull)->thickness, 0.0082, 1e-12);
}

TEST_F(SurfaceAttributesDialog, WithoutALibraryTheMaterialListIsEmpty) {
    GetSurface(kHull)->material = 7;
    // Starts with an entry, so an empty list at the end proves that it was read from the dialog.
    std::vector<std::string> items{"unread"};
    Run(
        kHull,
        [&](platform::Window* w) { items = platform::ProbeListControl(w, kMaterialList).items; },
        platform::kIdOk);
    EXPECT_TRUE(items.empty());
    // Id 7 matches nothing without a library, so OK replaces it with 0 instead of keeping it.
    EXPECT_EQ(GetSurface(kHull)->material, 0);
}

// A thickness that is no length, or one below 0, is refused at OK or on leaving it with a
// message naming the field (and its range); the dialog stays open with the text selected until
// it reads.
TEST_F(SurfaceAttributesDialog, ABadThicknessIsNamedAndKeptToBeMended) {
    // atOk tells whether the text is refused on pressing OK or on leaving the field. The range in
    // the message is in millimetres, the unit shown while the dialog is open.
    const struct {
        const char* typed;
        bool atOk;
        const char* message;
    } kCases[] = {
        {"thick", true, "Thickness is not a number."},
        {"-2", true, "Thickness must be between 0 and 1000000000 mm."},
        {"", false, "Thickness is empty."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        QueueDialogAnswer(
            kTemplate,
            [&](platform::Window* w) {
                ExpectRefusedAndKept(w, kThickness, c.typed, kName, c.atOk, c.message);
                // The refusal keeps the dialog open, so a valid number must be typed before the
                // queued OK, or the modal run could not end with 1.
                ASSERT_TRUE(platform::TypeIntoControl(w, kThickness, "5"));
            },
            platform::kIdOk);
        EXPECT_EQ(EditSurfaceAttributes(kHull), 1);
        // The 5 typed last is stored, as 0.005 m, and nothing of the refused text remains.
        EXPECT_DOUBLE_EQ(GetSurface(kHull)->thickness, 0.005);
    }
}

} // namespace
