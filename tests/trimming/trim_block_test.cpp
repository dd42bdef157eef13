/*
 * Checks reading and writing of a surface's trimming block, first on bytes alone and then through
 * a whole design file. The block tests build bytes with the design-file fixture, run them through
 * ReadTrimBlock into a TRegionStore and compare both the stored lists and the reader's position,
 * because blocks lie back to back and a wrong length would spoil the next one. The design-file
 * tests install TBlockServices, reset the shared design model, parse an image and apply it, in
 * that order, then look at the region stores of the resulting surfaces.
 */
#include "trimming/trim_block.h"

#include <gtest/gtest.h>

#include <vector>

#include "design/design_file.h"
#include "design/design_services.h"
#include "geometry/surface_list.h"
#include "tests/design/design_file_fixture.h"
#include "tests/design/design_fixtures.h"

namespace {

namespace fx = design_file_fixture;
using Bytes = std::vector<std::uint8_t>;

// The design model reading its trimming blocks through this library, as the program does.
class TBlockServices : public TTrimBlockDesignServices {
public:
    // Puts a raw pointer to this object into the shared services, and the destructor sets it back
    // to null. A test has to declare the object before parsing and keep it alive until the design
    // has been applied.
    TBlockServices() { DesignServices().trimming.Install(this); }
    ~TBlockServices() override { DesignServices().trimming.Install(nullptr); }
};

// Reads one block from the start of the bytes. The position goes to end even when the read fails,
// so look at the result before relying on it.
bool Read(const Bytes& bytes, TRegionStore* store, std::size_t* end = nullptr) {
    TByteReader r(bytes.data(), bytes.size());
    const bool ok = ReadTrimBlock(r, store);
    if (end != nullptr) {
        *end = r.Position();
    }
    return ok;
}

Bytes Concat(std::vector<Bytes> parts) {
    Bytes all;
    for (const Bytes& p : parts) {
        all.insert(all.end(), p.begin(), p.end());
    }
    return all;
}

// Takes 64-bit values so that one braced list can hold both -5 and 0xFFFFFFFF; with signed 32-bit
// elements the latter would be a narrowing error.
Bytes Words(std::vector<std::int64_t> words) {
    fx::TBytes o;
    for (std::int64_t w : words) {
        o.I32(w);
    }
    return o.b;
}

} // namespace

// Kinds 3, 4 and 9 carry a length L after the kind word, so they take 8 + L bytes: 8 + 10 = 18, 8
// + 12 = 20 and 8 + 4 = 12. Zero and negative kinds end after their own 4 bytes. Kinds 1 and 2
// have no length word, only the counts A and B ahead of their entries.
TEST(TrimBlock, KindsAndTheirLengths) {
    struct Case {
        const char* name;
        Bytes bytes;
        std::size_t consumed;
    };
    // 27 bytes in all: three 4-byte words, two 2-byte values, two more words and three single
    // bytes.
    fx::TBytes kind1;
    kind1.I32(1);
    kind1.I32(2); // A
    kind1.I32(1); // B
    kind1.I16(7);
    kind1.I16(8);
    kind1.I32(-1);
    kind1.I32(5);
    kind1.U8(1);
    kind1.U8(2);
    kind1.U8(3);
    fx::TBytes kind2;
    kind2.I32(2);
    kind2.I32(1); // A
    kind2.I32(2); // B
    kind2.I16(1);
    kind2.I16(2);
    kind2.I16(3);
    kind2.I16(4);
    kind2.I16(5);
    const Case cases[] = {
        {"empty kind 4: L = 12", fx::EmptyBlock(), 20},
        {"kind 3 with L = 10", Concat({Words({3, 10}), Bytes(10, 0xAB)}), 18},
        {"kind 9 skipped by its length", Concat({Words({9, 4}), Bytes(4, 1)}), 12},
        {"kind 0: the word alone", Words({0}), 4},
        {"a negative kind: the word alone", Words({-5}), 4},
        {"kind 1", kind1.b, kind1.b.size()},
        {"kind 2", kind2.b, kind2.b.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The block, then an empty kind-4 block that must read as the next surface's.
        const Bytes bytes =
            Concat({c.bytes, fx::KindFourBlock({{1, 1, 1}}, {1}, {{-2, 0, 0, 0, 0}})});
        // One reader serves both calls, so the second starts exactly where the first stopped.
        TByteReader r(bytes.data(), bytes.size());
        TRegionStore first, second;
        ASSERT_TRUE(ReadTrimBlock(r, &first));
        EXPECT_EQ(r.Position(), c.consumed);
        ASSERT_TRUE(ReadTrimBlock(r, &second));
        EXPECT_EQ(r.Position(), bytes.size());
        EXPECT_EQ(second.regions.count, 1);
        EXPECT_EQ(second.signatures.At(1).curveId, -2);
    }
}

TEST(TrimBlock, EntriesAreNormalisedAndStretchesChecked) {
    TRegionStore store;
    // The first value of a region is a flag and is stored as 0 or 1, so 7 becomes 1. The other two
    // are the first piece and the number of pieces: {7, 1, 2} covers pieces 1 to 2, {0, 3, 1}
    // covers piece 3, and {1, 3, 5} would need pieces 3 to 7 of a list of three.
    ASSERT_TRUE(Read(fx::KindFourBlock({{7, 1, 2}, {0, 3, 1}, {1, 3, 5}}, {1, 2, 2},
                                       {{5, 0, 3, 0, 0}, {-1, 4, 2, 9, 0}}),
                     &store));
    ASSERT_EQ(store.regions.count, 2); // the third leaves the piece list: dropped
    EXPECT_EQ(store.regions.At(1).visible, 1);
    EXPECT_EQ(store.regions.At(2).visible, 0);
    EXPECT_EQ(store.regionPieces.count, 3);
    const TPieceSignature& s = store.signatures.At(1);
    EXPECT_EQ(s.curveId, 5);
    EXPECT_EQ(s.partners[0], 0);
    EXPECT_EQ(s.partners[1], 3);
    // The smaller partner comes first: the file's 4, 2 is stored with 2 in front, and the 9 that
    // stood first in the second pair is now at index 1.
    EXPECT_EQ(store.signatures.At(2).partners[0], 2);
    EXPECT_EQ(store.signatures.At(2).partnersB[1], 9);

    // A region naming piece 3 with two signatures is damage; so are counts beyond the bytes.
    EXPECT_FALSE(
        Read(fx::KindFourBlock({{1, 1, 1}}, {3}, {{-1, 0, 0, 0, 0}, {-2, 0, 0, 0, 0}}), &store));
    EXPECT_FALSE(Read(Words({4, 12, 0x10000000}), &store));
    EXPECT_FALSE(Read(Words({4, 12, 0, 0xFFFFFFFF}), &store));
    // Both counts are the largest signed 32-bit value, so even their sum does not fit in 32 signed
    // bits; the size check must refuse them without wrapping round.
    EXPECT_FALSE(Read(Words({1, 0x7FFFFFFF, 0x7FFFFFFF}), &store));
    const Bytes block = fx::KindFourBlock({{1, 1, 1}}, {1}, {{-1, 0, 0, 0, 0}});
    // Every proper prefix of a good block must fail, from no bytes at all up to one byte short.
    for (std::size_t n = 0; n < block.size(); ++n) {
        EXPECT_FALSE(
            Read(Bytes(block.begin(), block.begin() + static_cast<std::ptrdiff_t>(n)), &store))
            << n;
    }
}

TEST(TrimBlock, ListsKeepTheirLimitOf1000) {
    // Each of the 1005 regions is valid by itself, so only the limit can shorten the list.
    std::vector<fx::TRegion> regions(1005, fx::TRegion{1, 1, 1});
    TRegionStore store;
    std::size_t end = 0;
    const Bytes block = fx::KindFourBlock(regions, {1}, {{-1, 0, 0, 0, 0}});
    ASSERT_TRUE(Read(block, &store, &end));
    EXPECT_EQ(store.regions.count, kTrimListLimit);
    EXPECT_EQ(end, block.size()); // the surplus is read
}

TEST(TrimBlock, WriterGivesTheFixturesBytesAndTheFacesFlags) {
    TSurfaceTrim trim;
    ConstructSurfaceTrim(trim);
    TByteWriter empty;
    WriteTrimBlock(trim, empty);
    EXPECT_EQ(empty.Bytes(), fx::EmptyBlock());

    const Bytes block =
        fx::KindFourBlock({{1, 1, 2}, {1, 3, 1}}, {1, 2, 2}, {{-1, 0, 2, 0, 0}, {2, 1, 3, 0, 4}});
    ASSERT_TRUE(Read(block, &trim.regionStore));
    // Loops: group 1's outer loop, then two faces; the second face is hidden now.
    for (int k = 0; k < 3; ++k) {
        TTrimLoop* loop = nullptr;
        // Append returns 1 on success and hands back the new entry, which is filled in before the
        // next one is added.
        ASSERT_EQ(trim.loopTable.loops.Append(&loop), 1);
        loop->group = 1;
        loop->numberInGroup = k + 1;
        loop->visible = k == 1 ? 1 : 0;
    }
    TByteWriter w;
    WriteTrimBlock(trim, w);
    // The flags come from the loops, not from the stored regions. Loop 2 gives region 1 its 1, and
    // loop 3 turns region 2 from 1 to 0; the outer loop's own 0 appears nowhere. Stretches, pieces
    // and signatures come out as they were read.
    EXPECT_EQ(w.Bytes(), fx::KindFourBlock({{1, 1, 2}, {0, 3, 1}}, {1, 2, 2},
                                           {{-1, 0, 2, 0, 0}, {2, 1, 3, 0, 4}}));
}

TEST(TrimBlock, DesignFileAppliesOnlyTheChosenSurfacesBlocksRenumbered) {
    TBlockServices services;
    design_fixtures::ResetDesignModel();
    TDesignImage image;
    TDesignFileError error;
    const Bytes bytes = fx::Build(fx::SixPatchFile());
    ASSERT_EQ(ParseDesignImage(bytes.data(), bytes.size(), false, &image, &error), kDesignFileOk);
    std::int32_t a = 0, b = 0;
    // The selection has one entry per patch in file order, so patches 2 and 5 are taken and become
    // surfaces 1 and 2. A partner number has to follow: 2 turns into 1 and 5 into 2, while 0 stays
    // 0.
    ASSERT_EQ(ApplyDesignImage(image, {0, 1, 0, 0, 1, 0}, "six.tld", &a, &b), 1);
    ASSERT_EQ(SurfaceCount(), 2);
    for (int s = 1; s <= 2; ++s) {
        SCOPED_TRACE(s);
        const TRegionStore& store = GetSurface(s)->trim->regionStore;
        ASSERT_EQ(store.signatures.count, 1);
        // The signature named the patch's own file number: now its number in the list.
        EXPECT_EQ(store.signatures.At(1).partners[0], 0);
        EXPECT_EQ(store.signatures.At(1).partners[1], s);
        EXPECT_NE(GetSurface(s)->trim->rebuild, 0u);
    }
}

TEST(TrimBlock, TrimmedWigleyWithAPlateAndOlderKinds) {
    TBlockServices services;
    fx::TDesignFile f = fx::WigleyFile(false);
    f.version = 604;
    fx::TSurfaceFile plate;
    plate.name = "Plate";
    // The highest indices are 1 in both directions, which gives 2 x 2 = 4 net points.
    plate.maxRow = plate.maxCol = 1;
    plate.uOrder = plate.vOrder = 2;
    plate.net = {fx::TPoint{20, 0, -1}, fx::TPoint{20, 0, 8}, fx::TPoint{20, 7, -1},
                 fx::TPoint{20, 7, 8}};
    // The hull: an aft face (visible) and a forward face (hidden) split by the plate (file
    // surface 2); the plate: an old kind-1 block.
    f.surfaces[0].trimBlock =
        fx::KindFourBlock({{1, 1, 2}, {0, 3, 2}}, {1, 2, 2, 3},
                          {{-2, 0, 0, 0, 0}, {2, 0, 2, 0, 0}, {-3, 0, 0, 0, 0}});
    plate.trimBlock = Words({1, 0, 0});
    f.surfaces.push_back(plate);
    design_fixtures::ResetDesignModel();
    TDesignImage image;
    TDesignFileError error;
    const Bytes bytes = fx::Build(f);
    ASSERT_EQ(ParseDesignImage(bytes.data(), bytes.size(), false, &image, &error), kDesignFileOk);
    std::int32_t a = 0, b = 0;
    // With an empty selection both surfaces are loaded, so numbers stay the same and curve id 2 in
    // the hull's block still means the plate.
    ASSERT_EQ(ApplyDesignImage(image, {}, "trimmed.tld", &a, &b), 1);
    const TRegionStore& hull = GetSurface(1)->trim->regionStore;
    ASSERT_EQ(hull.regions.count, 2);
    EXPECT_EQ(hull.regions.At(1).visible, 1);
    EXPECT_EQ(hull.regions.At(2).visible, 0);
    EXPECT_EQ(hull.signatures.At(2).curveId, 2);
    EXPECT_EQ(GetSurface(2)->trim->regionStore.regions.count, 0);

    // Version 603: no blocks at all.
    f.version = 603;
    const Bytes old = fx::Build(f);
    // The plate's block is three 4-byte words, hence the 12. The equality also shows that nothing
    // else in the file changes size between the two versions.
    EXPECT_EQ(bytes.size() - old.size(), f.surfaces[0].trimBlock.size() + 12);
}
