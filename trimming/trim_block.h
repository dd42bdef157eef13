// The trimming block of the design file: one surface's region store (each face's visible flag,
// its stretch of the region piece list, the signatures of the pieces), and the copying of the
// faces' current flags into the store before it is written. Big-endian.
#pragma once

#include "design/byte_stream.h"
#include "design/design_services.h"
#include "geometry/surface_trim.h"

inline constexpr std::uint32_t kTrimBlockKind = 4; // the only kind written

// Reads one block into *store. Kinds 1 and 2 are read and discarded, kind 3 and kinds 5 and up
// skipped by their length, kinds 0 and below hold nothing further. Entries beyond the lists'
// limit of 1000 are dropped; a region whose stretch leaves the region piece list is dropped.
// false (damage) when a count does not fit in the bytes left or a region names a piece
// without a signature.
bool ReadTrimBlock(TByteReader& reader, TRegionStore* store);
// Stores the faces' visible flags, then writes a kind-4 block of the store.
void WriteTrimBlock(TSurfaceTrim& trim, TByteWriter& writer);
// With more than one loop: face i (the i-th loop not first in its group) gives its visible
// flag to region record i, while the store has one.
void StoreVisibleFlags(TSurfaceTrim& trim, TRegionStore& store);

// The design library's trimming services that read and write the design file's trimming
// blocks with this library (the others keep their fallbacks).
class TTrimBlockDesignServices : public TDesignTrimmingServices {
public:
    bool ReadTrimBlock(TByteReader& reader, TRegionStore* store) override {
        return ::ReadTrimBlock(reader, store);
    }
    bool WriteTrimBlock(TSurfaceTrim& trim, TByteWriter& writer) override {
        ::WriteTrimBlock(trim, writer);
        return true;
    }
};
