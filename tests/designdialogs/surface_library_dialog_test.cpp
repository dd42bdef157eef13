// The stored-surface library dialog run headless through the answer queue over the design
// surfaces A, B and C and the run's private registry: the selection after Delete, Delete with
// nothing selected, renaming as typed, Add with the overwrite question and a full library.
// Each step is read back from the registry while the dialog is still open.
#include "designdialogs/surface_library_dialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/registry.h"
#include "platform/keys.h"
#include "tests/designdialogs/choice_surfaces.h"
#include "tests/support/dialog_answers.h"
#include "trimming/stored_surface.h"

namespace {

using Names = std::vector<std::string>;
constexpr int kTemplate = 671;
constexpr int kList = 1704;
constexpr int kName = 1705;
constexpr int kDelete = 1706;
constexpr int kAdd = 1708;
constexpr int kChoice = 5048; // the surface choice of Add
constexpr int kChoiceList = 5054;
constexpr int kBackspace = 0x08;

class SurfaceLibraryDialog : public ChoiceSurfacesFixture {
protected:
    void SetUp() override {
        ChoiceSurfacesFixture::SetUp();
        TRegistry::DeleteTree("StoredSurfaces");
    }
    void TearDown() override {
        TRegistry::DeleteTree("StoredSurfaces");
        ChoiceSurfacesFixture::TearDown();
    }
    // The stored names, entry 1 up to the first unnamed one.
    static Names Stored() {
        Names names;
        std::string name;
        for (int entry = 1; GetLibrarySurfaceName(entry, &name); ++entry) {
            names.push_back(name);
        }
        return names;
    }
    // Entries A, B, C from the design surfaces.
    static void StoreABC() {
        for (int s = 1; s <= 3; ++s) {
            ASSERT_EQ(AddSurfaceToLibrary(s), 1);
        }
        ASSERT_EQ(Stored(), (Names{"A", "B", "C"}));
    }
    static Names Shown(platform::Window* w) { return platform::ProbeListControl(w, kList).items; }
    static int Selected(platform::Window* w) {
        return platform::ProbeListControl(w, kList).current;
    }
    static std::string NameText(platform::Window* w) {
        return platform::ProbeControl(w, kName).text;
    }
    // The name edit has the focus with its whole text selected.
    static bool NameSelected(platform::Window* w) {
        const platform::ControlView v = platform::ProbeControl(w, kName);
        return v.focused && v.selectionStart == 0 &&
               v.selectionEnd == static_cast<int>(v.text.size());
    }
    // Add with the surfaces of the 0-based items ticked in the choice, then OK there, and
    // the answers to the overwrite questions it asks.
    static void Add(platform::Window* w, std::vector<int> items, std::vector<int> answers = {}) {
        QueueDialogAnswer(kChoice, Click(kChoiceList, std::move(items)), platform::kIdOk);
        for (int answer : answers) {
            platform::QueueMessageAnswer(answer);
        }
        platform::ClickControl(w, kAdd);
    }
};

TEST_F(SurfaceLibraryDialog, DeleteSelectsTheNextEntryOrTheLastOne) {
    StoreABC();
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            // Opening: the list, line 1 selected and its name in the focused edit.
            EXPECT_EQ(Shown(w), (Names{"A", "B", "C"}));
            EXPECT_EQ(Selected(w), 0);
            EXPECT_EQ(NameText(w), "A");
            EXPECT_TRUE(NameSelected(w));

            platform::ClickListItem(w, kList, 1);
            EXPECT_EQ(NameText(w), "B");
            EXPECT_TRUE(NameSelected(w));
            platform::ClickControl(w, kDelete);
            EXPECT_EQ(Stored(), (Names{"A", "C"}));
            EXPECT_EQ(Shown(w), (Names{"A", "C"}));
            EXPECT_EQ(Selected(w), 1);
            EXPECT_EQ(NameText(w), "C");
            EXPECT_TRUE(NameSelected(w));

            platform::ClickControl(w, kDelete);
            EXPECT_EQ(Stored(), (Names{"A"}));
            EXPECT_EQ(Selected(w), 0);
            EXPECT_EQ(NameText(w), "A");

            // The only entry deleted: nothing left to select; Delete then only beeps.
            platform::ClickControl(w, kDelete);
            EXPECT_EQ(Stored(), Names{});
            EXPECT_EQ(Shown(w), Names{});
            EXPECT_EQ(Selected(w), -1);
            EXPECT_EQ(NameText(w), "");
            const int beeps = platform::BeepCount();
            platform::ClickControl(w, kDelete);
            EXPECT_EQ(platform::BeepCount(), beeps + 1);
        },
        platform::kIdOk);
    RunSurfaceLibraryDialog();
}

TEST_F(SurfaceLibraryDialog, DeleteAfterAnAddChangesNothing) {
    StoreABC();
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            platform::ClickListItem(w, kList, 0);
            Add(w, {}); // nothing ticked: nothing added, and no line is selected after
            EXPECT_EQ(Selected(w), -1);
            EXPECT_EQ(NameText(w), "A");
            const int beeps = platform::BeepCount();
            platform::ClickControl(w, kDelete);
            EXPECT_EQ(platform::BeepCount(), beeps + 1);
            EXPECT_EQ(Stored(), (Names{"A", "B", "C"}));
            EXPECT_EQ(Shown(w), (Names{"A", "B", "C"}));
            // Typing with nothing selected renames no entry.
            platform::TypeIntoControl(w, kName, "Z");
            EXPECT_EQ(Stored(), (Names{"A", "B", "C"}));
        },
        platform::kIdOk);
    RunSurfaceLibraryDialog();
}

TEST_F(SurfaceLibraryDialog, TypingRenamesAndAnEmptyNameIsNotStored) {
    StoreABC();
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            platform::ClickListItem(w, kList, 1);
            platform::TypeIntoControl(w, kName, "Keel");
            EXPECT_EQ(Stored(), (Names{"A", "Keel", "C"}));
            EXPECT_EQ(Shown(w), (Names{"A", "Keel", "C"}));

            // Emptied: the line shows the empty text, the registry keeps "Keel" until the
            // list is filled again by the next Add.
            platform::TypeIntoControl(w, kName, "");
            platform::PressKeyIn(w, kBackspace);
            EXPECT_EQ(NameText(w), "");
            EXPECT_EQ(Stored(), (Names{"A", "Keel", "C"}));
            EXPECT_EQ(Shown(w), (Names{"A", "", "C"}));
            Add(w, {});
            EXPECT_EQ(Shown(w), (Names{"A", "Keel", "C"}));
        },
        platform::kIdOk);
    RunSurfaceLibraryDialog();
    EXPECT_EQ(Stored(), (Names{"A", "Keel", "C"}));
}

TEST_F(SurfaceLibraryDialog, AddAsksBeforeOverwritingAnEntryOfTheSameName) {
    ASSERT_EQ(AddSurfaceToLibrary(1), 1); // A
    ASSERT_EQ(AddSurfaceToLibrary(2), 1); // B
    GetSurface(3)->lockState = 0;
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            // Yes for the surface now named A overwrites entry 1 with its net.
            GetSurface(1)->name = "B";
            GetSurface(2)->name = "A";
            Add(w, {1}, {kAlertAnswerYes});
            EXPECT_EQ(Stored(), (Names{"A", "B"}));
            EXPECT_EQ(platform::LastModalText().find("A surface with the name 'A'"), 0u);

            // No stores a second B; Cancel for B skips it, and C, chosen after it, is still
            // stored.
            Add(w, {0}, {kAlertAnswerNo});
            EXPECT_EQ(Stored(), (Names{"A", "B", "B"}));
            EXPECT_EQ(Shown(w), (Names{"A", "B", "B"}));
            Add(w, {0, 2}, {kAlertAnswerCancel});
            EXPECT_EQ(Stored(), (Names{"A", "B", "B", "C"}));
        },
        platform::kIdOk);
    RunSurfaceLibraryDialog();
    StoredSurface entry;
    ASSERT_TRUE(LoadLibrarySurface(1, &entry));
    EXPECT_DOUBLE_EQ(NetPoint(entry.rows, 0, 0).x, 3.0); // the second surface's first x
}

TEST_F(SurfaceLibraryDialog, AFullLibraryTakesNoFurtherSurface) {
    for (int entry = 1; entry <= kMaxAddedLibrarySlot; ++entry) {
        GetSurface(1)->name = "S" + std::to_string(entry);
        ASSERT_EQ(AddSurfaceToLibrary(1), 1);
    }
    QueueDialogAnswer(
        kTemplate,
        [](platform::Window* w) {
            EXPECT_EQ(Shown(w).size(), 40u);
            Add(w, {1});
            EXPECT_EQ(Stored().size(), 40u);
            EXPECT_EQ(Stored().back(), "S40");
        },
        platform::kIdOk);
    RunSurfaceLibraryDialog();
}

} // namespace
