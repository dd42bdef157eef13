// Tests of TDynArray: 1-based positions, growth steps, failure code 8, archive form.
#include "foundation/dyn_array.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Builds [1, 2, .., n] as doubles.
RealArray Numbered(int n) {
    // The count is set before the loop because a write through At to a position past the end is
    // lost. The first allocation is exact, so Numbered(10) also has capacity 10, and the failure
    // tests rely on that: one more element must then allocate.
    RealArray a;
    a.SetCount(n);
    for (int i = 1; i <= n; ++i) {
        a.At(i) = i;
    }
    return a;
}

std::vector<double> Contents(const RealArray& a) {
    std::vector<double> out;
    for (int i = 1; i <= a.Count(); ++i) {
        out.push_back(a.At(i));
    }
    return out;
}

// Counts live instances so that tests can see which elements were destroyed.
struct Tracked {
    static inline int live = 0;
    int tag = 0;
    Tracked() { ++live; }
    Tracked(const Tracked& o) : tag(o.tag) { ++live; }
    // A moved-from object still counts as live until its own destructor runs. Growth that moves
    // elements and forgets to destroy the old ones would therefore show as a number that is too
    // high.
    Tracked(Tracked&& o) noexcept : tag(o.tag) { ++live; }
    Tracked& operator=(const Tracked&) = default;
    Tracked& operator=(Tracked&&) = default;
    ~Tracked() { --live; }
};

} // namespace

// Capacities worked out by hand from the growth rule: the first allocation is exact,
// SetCount grows by 15, a jump past capacity + step allocates exactly n, and an automatic
// step is count / 8 clamped to 4..1024.
TEST(TDynArray, CapacityFollowsTheGrowthRule) {
    struct Step {
        int size;
        int growBy;
        int capacity;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Traced by the rule: 11 elements on a capacity of 10 give 10 + 15 = 25, while 100 lies past
    // 25 and is allocated exactly. For the automatic rows, 40 / 8 = 5 gives 45, 12 / 8 = 1 is
    // raised to 4 and gives 16, and 10000 / 8 = 1250 is cut to 1024 and gives 11024.
    const Case cases[] = {
        {"own step from 10", {{10, 15, 10}, {11, 15, 25}, {26, 15, 40}}},
        {"own step from 1", {{1, 15, 1}, {2, 15, 16}}},
        {"straight to 40", {{40, 15, 40}}},
        {"jump beyond step", {{10, 15, 10}, {100, 15, 100}}},
        {"automatic, 40 held", {{40, 0, 40}, {41, 0, 45}}},
        {"automatic, 12 held", {{12, 0, 12}, {13, 0, 16}}},
        {"automatic, 10000 held", {{10000, 0, 10000}, {10001, 0, 11024}}},
        {"automatic, 9000 held", {{9000, 0, 9000}, {9001, 0, 10024}}},
        {"shrink keeps storage", {{20, 15, 20}, {3, 15, 20}, {20, 15, 20}}},
        {"zero releases", {{20, 15, 20}, {0, 15, 0}, {5, 15, 5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RealArray a;
        // The steps of a case run on one array, so an expected capacity depends on the steps
        // before it. Size 0 gives the storage back, which makes the next allocation exact again.
        for (const Step& s : c.steps) {
            ASSERT_EQ(a.SetSize(s.size, s.growBy), 1);
            EXPECT_EQ(a.Count(), s.size);
            EXPECT_EQ(a.Capacity(), s.capacity);
        }
        EXPECT_EQ(a.Error(), 0);
    }
}

TEST(TDynArray, NewArrayStateAndSetCount) {
    RealArray a;
    EXPECT_EQ(a.Count(), 0);
    EXPECT_EQ(a.Capacity(), 0);
    EXPECT_EQ(a.GrowBy(), 0);
    EXPECT_EQ(a.OwnStep(), 15);
    EXPECT_EQ(a.Data(), nullptr);
    // The second argument picks the step that GrowBy reports: true stores the own step of 15,
    // false returns to 0, the automatic step.
    a.SetCount(3, true);
    EXPECT_EQ(a.GrowBy(), 15);
    a.SetCount(3, false);
    EXPECT_EQ(a.GrowBy(), 0);
    EXPECT_EQ(a.SetSize(-1), 0);
    EXPECT_EQ(a.Count(), 3);
}

// Appending one by one with the step still automatic: capacity 1, then +4 while count / 8
// is below 4 (worked by hand: 1, 5, 9, 13, 17, 21, 25, 29, 33, 37, then 37 + 4 = 41).
TEST(TDynArray, AppendingWithAutomaticStep) {
    RealArray a;
    std::vector<int> capacities;
    for (int i = 1; i <= 38; ++i) {
        ASSERT_EQ(a.InsertAt(a.Count() + 1, i), 1);
        if (capacities.empty() || capacities.back() != a.Capacity()) {
            capacities.push_back(a.Capacity());
        }
    }
    EXPECT_EQ(capacities, (std::vector<int>{1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41}));
    EXPECT_EQ(a.At(38), 38.0);
    // 41 held, automatic step 41 / 8 = 5.
    a.SetSize(41);
    a.SetSize(42);
    EXPECT_EQ(a.Capacity(), 46);
}

TEST(TDynArray, NewElementsAreZero) {
    PairArray pairs;
    pairs.SetCount(4);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(pairs.At(i).first, 0);
        EXPECT_EQ(pairs.At(i).second, 0);
    }
    RealArray a = Numbered(3);
    // Shrinking keeps the storage, so the slots of 2 and 3 are still there when the count goes
    // back up. They have to be reset on the way, or Contents would show 1, 2, 3.
    a.SetCount(1);
    a.SetCount(3); // regrown within the storage: the old values must not come back
    EXPECT_EQ(Contents(a), (std::vector<double>{1, 0, 0}));
}

TEST(TDynArray, InsertAndRemoveKeepOrder) {
    {
        SCOPED_TRACE("insert beyond the end fills with defaults");
        RealArray a = Numbered(3);
        ASSERT_EQ(a.InsertAt(6, 9.0), 1);
        EXPECT_EQ(Contents(a), (std::vector<double>{1, 2, 3, 0, 0, 9}));
    }
    {
        SCOPED_TRACE("three copies in the middle");
        RealArray a = Numbered(3);
        ASSERT_EQ(a.InsertAt(2, 9.0, 3), 1);
        EXPECT_EQ(Contents(a), (std::vector<double>{1, 9, 9, 9, 2, 3}));
    }
    {
        SCOPED_TRACE("insert at the front");
        RealArray a = Numbered(2);
        ASSERT_EQ(a.InsertAt(1, 7.0), 1);
        EXPECT_EQ(Contents(a), (std::vector<double>{7, 1, 2}));
    }
    {
        SCOPED_TRACE("insert a copy of an own element while the storage moves");
        RealArray a = Numbered(1);
        // The inserted value comes from the array itself, and growing from 1 to 21 replaces the
        // storage. The value has to be secured before the old storage goes. Positions 1 to 20 are
        // the copies, 21 is the original element.
        ASSERT_EQ(a.InsertAt(1, a.At(1), 20), 1);
        EXPECT_EQ(a.Count(), 21);
        EXPECT_EQ(a.At(20), 1.0);
    }
    {
        SCOPED_TRACE("remove two in the middle keeps the capacity");
        RealArray a = Numbered(4);
        const int capacity = a.Capacity();
        ASSERT_EQ(a.RemoveAt(2, 2), 1);
        EXPECT_EQ(Contents(a), (std::vector<double>{1, 4}));
        EXPECT_EQ(a.Capacity(), capacity);
    }
}

TEST(TDynArray, OutOfRangePositionsChangeNothing) {
    RealArray a = Numbered(3);
    EXPECT_EQ(a.At(0), 0.0);
    EXPECT_EQ(a.At(4), 0.0);
    // The read that follows must give zero again, so a value written out of range may not linger
    // for the next caller.
    a.At(4) = 5.0; // lost: not part of the array
    EXPECT_EQ(a.At(-7), 0.0);
    EXPECT_EQ(a.InsertAt(0, 1.0), 0);
    EXPECT_EQ(a.InsertAt(2, 1.0, -1), 0);
    EXPECT_EQ(a.RemoveAt(0), 0);
    // Only position 3 exists from there on, so a removal of two is refused whole instead of being
    // cut to one.
    EXPECT_EQ(a.RemoveAt(3, 2), 0);
    EXPECT_EQ(a.RemoveAt(2, -1), 0);
    EXPECT_EQ(a.RemoveAt(4, 0), 1);
    EXPECT_EQ(Contents(a), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(a.Error(), 0);
    const RealArray& view = a;
    EXPECT_EQ(view.At(9), 0.0);
    RealArray empty; // no storage: an empty removal has nothing to point into
    EXPECT_EQ(empty.RemoveAt(1, 0), 1);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(TDynArray, FailedAllocationRecordsEightAndKeepsContents) {
    {
        SCOPED_TRACE("SetCount beyond the capacity");
        RealArray a = Numbered(10);
        const double* storage = a.Data();
        // Has to come right before the call under test: another RealArray allocation in between,
        // such as the one in Numbered, would use up the request.
        RealArray::FailNextAllocation();
        EXPECT_EQ(a.SetCount(11), 0);
        EXPECT_EQ(a.Error(), 8);
        EXPECT_EQ(a.Count(), 10);
        EXPECT_EQ(a.Capacity(), 10);
        EXPECT_EQ(a.Data(), storage);
        EXPECT_EQ(Contents(a), Contents(Numbered(10)));
        EXPECT_EQ(a.SetCount(11), 1); // the hook fires once
        EXPECT_EQ(a.Capacity(), 25);
        EXPECT_EQ(a.Error(), 8); // never cleared
    }
    {
        SCOPED_TRACE("first allocation");
        RealArray a;
        RealArray::FailNextAllocation();
        EXPECT_EQ(a.SetSize(5), 0);
        EXPECT_EQ(a.Count(), 0);
        EXPECT_EQ(a.Capacity(), 0);
        EXPECT_EQ(a.Error(), 8);
    }
    {
        SCOPED_TRACE("InsertAt");
        RealArray a = Numbered(10);
        RealArray::FailNextAllocation();
        EXPECT_EQ(a.InsertAt(1, 5.0), 0);
        EXPECT_EQ(a.Error(), 8);
        EXPECT_EQ(Contents(a), Contents(Numbered(10)));
    }
    {
        SCOPED_TRACE("Assign keeps the previous contents");
        RealArray a = Numbered(2);
        const RealArray b = Numbered(30);
        RealArray::FailNextAllocation();
        a.Assign(b);
        EXPECT_EQ(a.Error(), 8);
        EXPECT_EQ(Contents(a), (std::vector<double>{1, 2}));
    }
    {
        SCOPED_TRACE("Assign of owning elements keeps the previous contents");
        TDynArray<std::string> a;
        a.InsertAt(1, "kept");
        TDynArray<std::string> b;
        b.InsertAt(1, "x", 3);
        TDynArray<std::string>::FailNextAllocation();
        // Three strings do not fit in room for one, so new storage is needed; the old string may
        // be destroyed only once that storage has been obtained.
        a.Assign(b);
        EXPECT_EQ(a.Error(), 8);
        ASSERT_EQ(a.Count(), 1);
        EXPECT_EQ(a.At(1), "kept");
    }
    {
        SCOPED_TRACE("ResizeStorage lets the condition through and leaves error alone");
        RealArray a = Numbered(3);
        RealArray::FailNextAllocation();
        // Unlike SetCount and InsertAt, which turn the failure into 0 and code 8, ResizeStorage
        // throws, so its caller has to catch std::bad_alloc.
        EXPECT_THROW(a.ResizeStorage(50), std::bad_alloc);
        EXPECT_EQ(a.Error(), 0);
        EXPECT_EQ(a.Count(), 3);
    }
}

TEST(TDynArray, AssignAndCopy) {
    RealArray a = Numbered(5);
    a.Assign(a);
    EXPECT_EQ(Contents(a), Contents(Numbered(5)));
    RealArray b;
    b.Assign(a);
    EXPECT_EQ(Contents(b), Contents(a));
    EXPECT_EQ(b.Capacity(), 5);
    const RealArray c(a);
    EXPECT_EQ(Contents(c), Contents(a));
    RealArray empty;
    b.Assign(empty);
    EXPECT_EQ(b.Count(), 0);
    EXPECT_EQ(b.Data(), nullptr);
}

// Elements that own memory survive growth, insertion and removal, and every element made
// is destroyed exactly once.
TEST(TDynArray, OwningElementsAreMovedAndDestroyed) {
    {
        TDynArray<std::string> names;
        for (int i = 1; i <= 40; ++i) {
            // Inserting at the front shifts the earlier strings each time, and 30 characters are
            // more than common libraries keep inside the string object, so heap memory changes
            // hands. The first string uses i = 1, 'b', and ends at position 40; the last uses 40 %
            // 26 = 14, 'o', at position 1.
            names.InsertAt(1, std::string(30, static_cast<char>('a' + i % 26)));
        }
        EXPECT_EQ(names.At(40), std::string(30, 'b'));
        EXPECT_EQ(names.At(1), std::string(30, 'o'));
        names.RemoveAt(1, 39);
        EXPECT_EQ(names.At(1), std::string(30, 'b'));
    }
    {
        TDynArray<RealArray> rows;
        rows.SetCount(2);
        rows.At(2) = Numbered(4);
        // Growing to 50 moves rows that hold arrays of their own; a byte copy followed by
        // destruction would leave row 2 pointing at released storage.
        rows.SetCount(50);
        EXPECT_EQ(Contents(rows.At(2)), Contents(Numbered(4)));
        rows.InsertAt(1, Numbered(2));
        EXPECT_EQ(Contents(rows.At(3)), Contents(Numbered(4)));
    }
    {
        Tracked::live = 0;
        TDynArray<Tracked> t;
        t.SetCount(10);
        EXPECT_EQ(Tracked::live, 10);
        t.SetCount(30);
        EXPECT_EQ(Tracked::live, 30);
        // The storage stays after shrinking, yet the 26 elements cut off must be destroyed at
        // once.
        t.SetCount(4);
        EXPECT_EQ(Tracked::live, 4);
        t.RemoveAt(1, 2);
        EXPECT_EQ(Tracked::live, 2);
    }
    // The array has gone out of scope; a count above zero would mean a missed destructor, one
    // below zero a second destruction.
    EXPECT_EQ(Tracked::live, 0);
}

// Archive form: a 16-bit little-endian count (0xFFFF then a 32-bit count from 0xFFFF on),
// then the raw element bytes.
TEST(TDynArray, ArchiveFormRoundTrip) {
    TDynArray<std::uint8_t> small;
    small.SetCount(3);
    small.At(1) = 0xAB;
    small.At(3) = 0xCD;
    std::vector<std::uint8_t> bytes;
    small.Serialize(&bytes);
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{3, 0, 0xAB, 0, 0xCD}));

    TDynArray<std::uint8_t> big;
    big.SetCount(0x10002);
    big.At(0x10002) = 7;
    std::vector<std::uint8_t> bigBytes;
    big.Serialize(&bigBytes);
    ASSERT_EQ(bigBytes.size(), 6u + 0x10002u);
    EXPECT_EQ(std::vector<std::uint8_t>(bigBytes.begin(), bigBytes.begin() + 6),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0x02, 0x00, 0x01, 0x00}));

    std::size_t position = 0;
    TDynArray<std::uint8_t> back;
    ASSERT_EQ(back.Serialize(bigBytes, &position), 1);
    EXPECT_EQ(position, bigBytes.size());
    EXPECT_EQ(back.Count(), 0x10002);
    EXPECT_EQ(back.At(0x10002), 7);

    RealArray reals = Numbered(3);
    std::vector<std::uint8_t> realBytes;
    reals.Serialize(&realBytes);
    RealArray realsBack;
    position = 0;
    ASSERT_EQ(realsBack.Serialize(realBytes, &position), 1);
    EXPECT_EQ(Contents(realsBack), Contents(reals));
}

TEST(TDynArray, ArchiveLoadRefusesShortInput) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    // The last row claims 0x7FFFFFFF elements with two bytes left. The count has to be compared
    // with the bytes that remain before it is used to size the array; Error staying 0 shows that
    // no allocation failure was recorded.
    const Case cases[] = {
        {"no count", {3}},
        {"fewer bytes than the count says", {3, 0, 1, 2}},
        {"long count cut short", {0xFF, 0xFF, 1}},
        {"huge count", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TDynArray<std::uint8_t> a;
        a.SetCount(2);
        std::size_t position = 0;
        EXPECT_EQ(a.Serialize(c.bytes, &position), 0);
        // A refused load consumes nothing and leaves the two old elements, so the caller sees the
        // state from before the call.
        EXPECT_EQ(position, 0u);
        EXPECT_EQ(a.Count(), 2);
        EXPECT_EQ(a.Error(), 0);
    }
}
