/*
 * Converts one surface's region store to and from the trimming block of the design file.
 * ReadTrimBlock looks at the kind first, passes over blocks it does not keep, reads a kind-4 block
 * completely into temporary vectors and only then refills the store. WriteTrimBlock first lets
 * StoreVisibleFlags copy the loops' current flags into the region records, then writes the three
 * lists. Both sides must keep the same order: regions, piece list, signatures, each preceded by
 * its count.
 */
#include "trimming/trim_block.h"

#include <algorithm>
#include <vector>

namespace {

// Appends one element while the list has room; the value is dropped otherwise.
template <class T> void AppendDropping(TTrimList<T>& list, const T& value) {
    T* slot = nullptr;
    if (list.Append(&slot) != 0) {
        *slot = value;
    }
}

// Counts A (4) and B (4), then A shorts; the rest by kind.
bool SkipOldKind(TByteReader& r, std::uint32_t kind) {
    std::uint32_t a = 0, b = 0;
    if (!r.U32(&a) || !r.U32(&b)) {
        return false;
    }
    // These kinds carry no length, so the size comes from the counts: A = 3 and B = 2 give 6 + 2 *
    // 12 = 30 bytes for kind 1 and 6 + 4 + 12 = 22 for kind 2.
    const std::uint64_t aa = a, bb = b;
    const std::uint64_t rest = kind == 1 ? 2 * aa + bb * (9 + aa) : 2 * aa + 2 * bb + 2 * aa * bb;
    // Counts beyond the bytes left are refused before the products can wrap.
    if (aa > r.Remaining() || bb > r.Remaining()) {
        r.Fail();
        return false;
    }
    return r.Skip(rest);
}

} // namespace

bool ReadTrimBlock(TByteReader& r, TRegionStore* store) {
    std::uint32_t kind = 0;
    if (!r.U32(&kind)) {
        return false;
    }
    // The kind is compared as signed, so a value with the top bit set counts as negative and ends
    // the block here.
    const auto signedKind = static_cast<std::int32_t>(kind);
    std::uint32_t length = 0;
    if (signedKind > 2 && !r.U32(&length)) {
        return false;
    }
    if (signedKind <= 0) {
        return true;
    }
    if (kind == 1 || kind == 2) {
        return SkipOldKind(r, kind);
    }
    if (kind != kTrimBlockKind) {
        return r.Skip(length);
    }
    struct TEntry {
        std::int32_t visible, first, count;
    };
    std::uint32_t regions = 0;
    // The bytes left are checked before the vector is sized, so a damaged count cannot request a
    // huge allocation. Five regions need 60 bytes, three 32-bit values each.
    if (!r.U32(&regions) || !r.Has(std::uint64_t{regions} * 12)) {
        r.Fail();
        return false;
    }
    std::vector<TEntry> entries(regions);
    for (TEntry& e : entries) {
        r.I32(&e.visible);
        r.I32(&e.first);
        r.I32(&e.count);
    }
    std::uint32_t pieces = 0;
    if (!r.U32(&pieces) || !r.Has(std::uint64_t{pieces} * 4)) {
        r.Fail();
        return false;
    }
    std::vector<std::int32_t> pieceList(pieces);
    for (std::int32_t& p : pieceList) {
        r.I32(&p);
    }
    std::uint32_t signatures = 0;
    if (!r.U32(&signatures) || !r.Has(std::uint64_t{signatures} * 20)) {
        r.Fail();
        return false;
    }
    std::vector<TPieceSignature> signatureList(signatures);
    for (TPieceSignature& s : signatureList) {
        std::int32_t values[5] = {0, 0, 0, 0, 0};
        for (std::int32_t& v : values) {
            r.I32(&v);
        }
        s.curveId = values[0];
        // Each partner pair is kept in ascending order, so 7, 3 and 3, 7 give the same signature.
        s.partners[0] = std::min(values[1], values[2]);
        s.partners[1] = std::max(values[1], values[2]);
        s.partnersB[0] = std::min(values[3], values[4]);
        s.partnersB[1] = std::max(values[3], values[4]);
    }
    // Up to this point the store is untouched, so a failed read leaves its old contents in place.
    if (r.Failed()) {
        return false;
    }
    // Rebuilt from the block: the stored lists keep at most their limit.
    store->regions.Clear();
    store->regionPieces.Clear();
    store->signatures.Clear();
    store->regions.SetCount(static_cast<int>(std::min<std::uint32_t>(regions, kTrimListLimit)));
    store->regionPieces.SetCount(static_cast<int>(std::min<std::uint32_t>(pieces, kTrimListLimit)));
    store->signatures.SetCount(
        static_cast<int>(std::min<std::uint32_t>(signatures, kTrimListLimit)));
    for (const TEntry& e : entries) {
        // Computed in 64 bits because first + count could overflow 32. First 3 and count 2 give
        // last 4; a count of 0 gives an empty stretch, which is kept.
        const std::int64_t last = std::int64_t{e.first} + e.count - 1;
        if (e.count < 0 || e.first < 1 || last > static_cast<std::int64_t>(pieces)) {
            continue; // the stretch leaves the region piece list
        }
        for (std::int64_t k = e.first; k <= last; ++k) {
            const std::int32_t piece = pieceList[static_cast<std::size_t>(k - 1)];
            if (piece < 1 || piece > static_cast<std::int32_t>(signatures)) {
                r.Fail();
                return false;
            }
        }
        TRegionRecord record;
        record.visible = e.visible != 0 ? 1 : 0;
        record.first = e.first;
        record.count = e.count;
        AppendDropping(store->regions, record);
    }
    for (std::int32_t p : pieceList) {
        AppendDropping(store->regionPieces, p);
    }
    for (const TPieceSignature& s : signatureList) {
        AppendDropping(store->signatures, s);
    }
    return true;
}

void StoreVisibleFlags(TSurfaceTrim& trim, TRegionStore& store) {
    const TTrimList<TTrimLoop>& loops = trim.loopTable.loops;
    if (loops.count <= 1) {
        return;
    }
    int face = 0;
    for (int i = 1; i <= loops.count; ++i) {
        const TTrimLoop& loop = loops.At(i);
        // Only the other loops of a group are faces. Loops numbered 1, 2, 3, 1, 2 in their groups
        // make loops 2, 3 and 5 the faces 1, 2 and 3.
        if (loop.numberInGroup == 1) {
            continue;
        }
        ++face;
        if (face <= store.regions.count) {
            store.regions.At(face).visible = loop.visible;
        }
    }
}

void WriteTrimBlock(TSurfaceTrim& trim, TByteWriter& w) {
    TRegionStore& store = trim.regionStore;
    StoreVisibleFlags(trim, store);
    w.U32(kTrimBlockKind);
    const std::size_t lengthAt = w.Position();
    // Placeholder for the length, patched at the end once the size is known. It counts the bytes
    // after the length field itself: one region, two pieces and two signatures give 16 + 12 + 44 =
    // 72.
    w.U32(0);
    const std::size_t start = w.Position();
    w.U32(static_cast<std::uint32_t>(store.regions.count));
    for (int i = 1; i <= store.regions.count; ++i) {
        const TRegionRecord& e = store.regions.At(i);
        w.I32(e.visible != 0 ? 1 : 0);
        w.I32(e.first);
        w.I32(e.count);
    }
    w.U32(static_cast<std::uint32_t>(store.regionPieces.count));
    for (int i = 1; i <= store.regionPieces.count; ++i) {
        w.I32(store.regionPieces.At(i));
    }
    w.U32(static_cast<std::uint32_t>(store.signatures.count));
    for (int i = 1; i <= store.signatures.count; ++i) {
        const TPieceSignature& s = store.signatures.At(i);
        w.I32(s.curveId);
        w.I32(s.partners[0]);
        w.I32(s.partners[1]);
        w.I32(s.partnersB[0]);
        w.I32(s.partnersB[1]);
    }
    w.PatchU32(lengthAt, static_cast<std::uint32_t>(w.Position() - start));
}
