// The stored-surface library: the registry form of an entry, the run of used slots, adding
// design surfaces with the overwrite question, deleting, renaming, damaged entries and the
// entries applied to and inserted into the design.
#include "trimming/stored_surface.h"

#include <gtest/gtest.h>

#include "foundation/alerts.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "tests/trimming/library_fixture.h"

namespace {

// Takes design surfaces and prepared entries through the stored-surface library and checks the
// result both in the raw registry values and in the loaded record. A slot counts as used by its
// name, and the used slots form a run from slot 1, which adding, deleting and renaming have to
// respect. Loading checks an entry's values before the net is sized from them. The last tests
// carry entries back into the design, where the first inserted surface also fixes the zero point.
class StoredSurfaces : public LibraryFixture {
protected:
    // A design surface of 2 x 3 points named `name`, NURB, with settings to carry.
    static int AddDesignSurface(const std::string& name) {
        if (AddSurface() == 0) {
            return 0;
        }
        const int s = SurfaceCount();
        TSurface& surface = *GetSurface(s);
        // The size is given as last indices, so 1 and 2 make the 2 x 3 net that the loops fill.
        SetControlNetSize(surface, 1, 2);
        for (int i = 0; i <= 1; ++i) {
            for (int j = 0; j <= 2; ++j) {
                TControlPoint& p = SurfaceNetPoint(surface, i, j);
                // Sets the fields not assigned below, such as the flags, and has to come first or
                // it would overwrite the values given here.
                InitControlPoint(p);
                p.x = i;
                p.y = j;
                p.z = -2.5 * i * j;
                // Column 2 gets weight 2.25, by which the overwrite test recognises this surface
                // in a slot.
                p.w = 0.25 + j;
                p.linkGroup = static_cast<std::int16_t>(i * 3 + j);
            }
        }
        surface.name = name;
        // The orders equal the point counts, 2 rows and 3 columns, the highest a load accepts
        // without clamping.
        surface.uOrder = 2;
        surface.vOrder = 3;
        surface.symmetrical = 0;
        surface.normalPositive = 1;
        surface.colour = TSurfaceColour{100, 200, 300, 0};
        surface.transparency = 40;
        surface.type = surface_type::nurb;
        return s;
    }
};

TEST_F(StoredSurfaces, EntryIsStoredValueByValueAndLoadsBack) {
    const int s = AddDesignSurface("Skeg");
    ASSERT_EQ(AddSurfaceToLibrary(s), 1);
    EXPECT_EQ(SlotName(1), "Skeg");
    const TRegistry slot(LibrarySlotSection(1));
    std::uint8_t limit[8];
    ASSERT_EQ(slot.GetBinary("PtLimit", limit, 8), 1);
    EXPECT_EQ(limit[0], 1); // last row 1, little-endian
    EXPECT_EQ(limit[4], 2); // last column 2
    std::uint8_t colour[8];
    ASSERT_EQ(slot.GetBinary("SurfColor", colour, 8), 1);
    // Blue is the third 16-bit value, low byte first: 300 is stored as 44 and 1, and 44 + 1 * 256
    // gives 300 again.
    EXPECT_EQ(colour[4] | colour[5] << 8, 300);
    const TRawPoint p = RawPoint(1, 1, 2);
    ASSERT_TRUE(p.present);
    EXPECT_EQ(p.x, 1.0);
    EXPECT_EQ(p.y, 2.0);
    EXPECT_EQ(p.z, -5.0);
    EXPECT_EQ(p.w, 2.25);
    // The link group was set to i * 3 + j, here 1 * 3 + 2.
    EXPECT_EQ(p.link, 5);

    StoredSurface record;
    ASSERT_TRUE(LoadLibrarySurface(1, &record));
    EXPECT_EQ(record.name, "Skeg");
    EXPECT_EQ(record.lastRow, 1);
    EXPECT_EQ(record.lastCol, 2);
    EXPECT_EQ(record.uOrder, 2);
    EXPECT_EQ(record.vOrder, 3);
    EXPECT_EQ(record.symmetrical, 0);
    EXPECT_EQ(record.normalPositive, 1);
    EXPECT_EQ(record.colour.green, 200);
    EXPECT_EQ(record.transparency, 40);
    EXPECT_EQ(record.surfaceType, surface_type::nurb);
    // Comparing whole points byte by byte also covers fields that are not checked one by one, such
    // as the flags.
    EXPECT_EQ(std::memcmp(&NetPoint(record.rows, 1, 1), &SurfaceNetPoint(*GetSurface(s), 1, 1),
                          sizeof(TControlPoint)),
              0);
}

// An empty name would mark the slot as free and end the library there, so storing substitutes one.
// The substitute is written into the caller's record as well.
TEST_F(StoredSurfaces, EmptyNameIsStoredAsUnnamed) {
    StoredSurface record;
    EXPECT_TRUE(StoreLibrarySurface(2, record));
    EXPECT_EQ(record.name, "Unnamed");
    EXPECT_EQ(SlotName(2), "Unnamed");
}

TEST_F(StoredSurfaces, AGapEndsTheLibrary) {
    StoreEntry(1, "A");
    StoreEntry(2, "B");
    StoreEntry(3, "C");
    StoreEntry(4, "D");
    // Blanking the name is enough to free the slot. "D" in slot 4 is still stored but lies behind
    // the gap and is not counted.
    TRegistry(LibrarySlotSection(3)).PutString("SurfName", "");
    EXPECT_EQ(CountLibrarySurfaces(), 2);
}

TEST_F(StoredSurfaces, MatchingNamesAreOfferedForOverwriting) {
    struct Case {
        const char* name;
        std::vector<int> answers;
        int result, slot; // the slot that holds the design surface afterwards (0 none)
    };
    // Slots 1 and 2 both hold "Fin", so each No moves the question on to the next match, and two
    // of them lead to slot 4, the first free one. Cancel ends the search at once, hence its single
    // answer.
    const Case cases[] = {
        {"No to both: the first free slot", {kAlertAnswerNo, kAlertAnswerNo}, 1, 4},
        {"No, then Yes: the second match", {kAlertAnswerNo, kAlertAnswerYes}, 1, 2},
        {"Cancel: nothing", {kAlertAnswerCancel}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TRegistry::DeleteTree("StoredSurfaces");
        InitSurfaceModule();
        StoreEntry(1, "Fin");
        StoreEntry(2, "Fin");
        StoreEntry(3, "Keel");
        const int s = AddDesignSurface("Fin");
        for (const int a : c.answers) {
            // The answers have to be queued before the call, because the questions are asked
            // inside it.
            platform::QueueMessageAnswer(a);
        }
        EXPECT_EQ(AddSurfaceToLibrary(s), c.result);
        EXPECT_EQ(platform::PendingAnswerCount(), 0); // asked once per answer
        for (int slot = 1; slot <= 4; ++slot) {
            const bool holdsSurface = RawPoint(slot, 0, 0).present &&
                                      RawPoint(slot, 1, 2).present &&
                                      RawPoint(slot, 1, 2).w == 2.25;
            // With c.slot 0 no slot from 1 to 4 may hold the surface, which covers the Cancel
            // case.
            EXPECT_EQ(holdsSurface, slot == c.slot) << slot;
        }
    }
    // The text is from the last question asked, the one in the Cancel case.
    EXPECT_NE(platform::LastModalText().find("'Fin' already exists"), std::string::npos);
}

TEST_F(StoredSurfaces, FullLibraryStoresNothingAndBeeps) {
    for (int slot = 1; slot <= kMaxAddedLibrarySlot; ++slot) {
        // A name alone makes a slot used, so the library can be filled without storing nets.
        TRegistry(LibrarySlotSection(slot)).PutString("SurfName", "Entry");
    }
    const int s = AddDesignSurface("New");
    const int beeps = platform::BeepCount();
    EXPECT_EQ(AddSurfaceToLibrary(s), 0);
    EXPECT_EQ(platform::BeepCount(), beeps + 1);
    EXPECT_EQ(SlotName(41), "");
}

TEST_F(StoredSurfaces, DeletingMovesLaterEntriesDown) {
    StoreEntry(1, "A");
    // The larger net, 4 x 4 against the usual 3 x 3, shows after the move that the whole entry
    // went down and not just its name.
    StoreEntry(2, "B", 4);
    StoreEntry(3, "C");
    DeleteLibrarySurface(1);
    EXPECT_EQ(CountLibrarySurfaces(), 2);
    EXPECT_EQ(SlotName(1), "B");
    EXPECT_EQ(SlotName(2), "C");
    StoredSurface moved;
    ASSERT_TRUE(LoadLibrarySurface(1, &moved));
    EXPECT_EQ(moved.lastRow, 3);
    DeleteLibrarySurface(2); // the last: only its name goes
    EXPECT_EQ(CountLibrarySurfaces(), 1);
    EXPECT_EQ(SlotName(2), "");
    EXPECT_TRUE(RawPoint(2, 0, 0).present);
    DeleteLibrarySurface(5); // beyond the count: nothing
    EXPECT_EQ(SlotName(1), "B");
}

TEST_F(StoredSurfaces, RenamingToAnEmptyNameIsRefused) {
    StoreEntry(1, "A");
    EXPECT_FALSE(RenameLibrarySurface(1, ""));
    // Slot 2 is empty, so a valid name is refused too: renaming must not create an entry without a
    // net.
    EXPECT_FALSE(RenameLibrarySurface(2, "B"));
    EXPECT_EQ(SlotName(1), "A");
    EXPECT_TRUE(RenameLibrarySurface(1, "Rudder"));
    EXPECT_EQ(SlotName(1), "Rudder");
}

TEST_F(StoredSurfaces, SmallerNetLeavesTheOldPointsUnread) {
    StoreEntry(1, "Big", 4);
    StoreEntry(1, "Small", 3);
    // Storing does not remove point values outside the new net. The stored limit is what keeps a
    // load from reading them.
    EXPECT_TRUE(RawPoint(1, 3, 3).present);
    EXPECT_EQ(RawPoint(1, 3, 3).x, 33.0);
    StoredSurface record;
    ASSERT_TRUE(LoadLibrarySurface(1, &record));
    EXPECT_EQ(record.rows.Count(), 3);
    EXPECT_EQ(NetRow(record.rows, 2).Count(), 3);
}

TEST_F(StoredSurfaces, DamagedEntriesFailToLoadWithoutSizingTheNet) {
    struct Case {
        const char* name;
        const char* value;
        std::vector<std::uint8_t> bytes; // empty: the value is removed
    };
    // Each case spoils one value of a sound 3 x 3 entry. The total number of points is limited as
    // well as the last row.
    const Case cases[] = {
        {"no orders", "KVal", {}},
        {"colour of six bytes", "SurfColor", {1, 2, 3, 4, 5, 6}},
        {"last row beyond the kernel's limit", "PtLimit", {0x81, 0x3e, 0, 0, 2, 0, 0, 0}},
        {"four million points", "PtLimit", {0xd0, 0x07, 0, 0, 0xd0, 0x07, 0, 0}},
        {"negative last column", "PtLimit", {2, 0, 0, 0, 0xff, 0xff, 0xff, 0xff}},
        {"surface type 7", "SurfType", {7, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storing the entry again replaces the value damaged by the previous case, so each failure
        // comes from its own value.
        StoreEntry(1, "Entry");
        const TRegistry slot(LibrarySlotSection(1));
        if (c.bytes.empty()) {
            slot.PutString(c.value, "");
        } else {
            slot.PutBinary(c.value, c.bytes.data(), static_cast<int>(c.bytes.size()));
        }
        StoredSurface record;
        EXPECT_FALSE(LoadLibrarySurface(1, &record));
        // An empty net shows that the load gave up before allocating anything from the damaged
        // limits.
        EXPECT_EQ(record.rows.Count(), 0);
    }
    // A missing point fails the load; the others are still read.
    StoreEntry(1, "Entry");
    TRegistry(LibraryPointsSection(1)).PutString("1,1", "");
    StoredSurface record;
    EXPECT_FALSE(LoadLibrarySurface(1, &record));
    // A failed load can therefore leave a partly filled record, and callers must go by the result,
    // not by the contents.
    EXPECT_EQ(NetPoint(record.rows, 2, 2).x, 22.0);
}

// Unlike the damaged entries, orders out of range are corrected and the load succeeds: 9 comes
// down to the 3 points of the net and 0 goes up to 1.
TEST_F(StoredSurfaces, OrdersAreClampedToTheNet) {
    StoreEntry(1, "Entry");
    const std::uint8_t orders[8] = {9, 0, 0, 0, 0, 0, 0, 0};
    TRegistry(LibrarySlotSection(1)).PutBinary("KVal", orders, 8);
    StoredSurface record;
    ASSERT_TRUE(LoadLibrarySurface(1, &record));
    EXPECT_EQ(record.uOrder, 3);
    EXPECT_EQ(record.vOrder, 1);
}

TEST_F(StoredSurfaces, AppliedEntryGivesTheSurfaceItsNetAndSettings) {
    const int source = AddDesignSurface("Bulb");
    AddSurfaceToLibrary(source);
    ASSERT_EQ(AddSurface(), 1);
    const int target = SurfaceCount();
    EXPECT_FALSE(ApplyLibrarySurface(7, target)); // empty slot: unchanged
    // A new surface starts with last row 15, so finding it here shows that the failed call did not
    // touch the net.
    EXPECT_EQ(GetSurface(target)->maxRow, 15);
    ASSERT_TRUE(ApplyLibrarySurface(1, target));
    const TSurface& t = *GetSurface(target);
    EXPECT_EQ(t.name, "Bulb");
    EXPECT_EQ(t.maxRow, 1);
    EXPECT_EQ(t.maxCol, 2);
    EXPECT_EQ(t.uOrder, 2);
    EXPECT_EQ(t.type, surface_type::nurb);
    EXPECT_EQ(t.transparency, 40);
    EXPECT_EQ(t.colour.blue, 300);
    EXPECT_EQ(SurfaceNetPoint(t, 1, 2).z, -5.0);
}

TEST_F(StoredSurfaces, InsertingTheFirstSurfaceFixesTheZeroPoint) {
    StoreEntry(1, "Entry");
    // Tried while the design is still empty, so it also shows that a failed insertion does not fix
    // the zero point.
    EXPECT_EQ(InsertLibrarySurface(9), 0); // nothing to apply: no surface is left behind
    EXPECT_EQ(SurfaceCount(), 0);
    EXPECT_FALSE(IsZeroPointFixed());
    ASSERT_EQ(InsertLibrarySurface(1), 1);
    EXPECT_EQ(SurfaceCount(), 1);
    EXPECT_EQ(GetSurface(1)->name, "Entry");
    EXPECT_TRUE(IsZeroPointFixed());
    // Released so that a second fixing by the next insertion would show.
    ReleaseZeroPointAxes(true, true, true);
    ASSERT_EQ(InsertLibrarySurface(1), 1);
    EXPECT_FALSE(IsZeroPointFixed()); // a second surface leaves it alone
}

} // namespace
