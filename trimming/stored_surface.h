// The stored-surface library: named surface templates (control net, orders, flags, colour,
// transparency, type) kept in numbered registry slots "StoredSurfaces\<slot>" with their
// points in the sub-key "ControlPoints", outside any design. Slots count from 1; a slot is in
// use while its name is not empty and the library is the run of used slots from slot 1.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/rgb_colour.h"
#include "geometry/control_net.h" // TControlRowArray

inline constexpr int kMaxAddedLibrarySlot = 40;  // slots a design surface may be added to
inline constexpr int kSurfaceShapeNames = 144;   // string list of the shape names
inline constexpr int kOverwriteLibraryItem = 22; // list 145: the overwrite question

// One library entry in memory; built empty.
struct StoredSurface {
    std::string name;
    TControlRowArray rows; // rows 0..lastRow of columns 0..lastCol
    std::int32_t lastRow = 0;
    std::int32_t lastCol = 0;
    std::int32_t uOrder = 0; // along the rows
    std::int32_t vOrder = 0;
    std::int32_t symmetrical = 0;
    std::int32_t normalPositive = 0;
    RGBColour16 colour;
    std::int32_t transparency = 0;
    std::int32_t surfaceType = 0; // surface_type
};

// The registry section of a slot and of its control points.
std::string LibrarySlotSection(int slot);
std::string LibraryPointsSection(int slot);

// Writes the record into the slot (an empty name becomes "Unnamed", in the record too), then
// its points. true when every value was written; a failed write does not stop the others.
bool StoreLibrarySurface(int slot, StoredSurface& record);
// *name = the slot's name ("" when absent); true when it is not empty.
bool GetLibrarySurfaceName(int slot, std::string* name);
// Reads the slot into *record: true when every value was read. A missing or wrongly sized
// "PtLimit", "KVal", "SurfColor" or "SurfType" fails the load and leaves its fields; a
// "PtLimit" outside the kernel's net limits or a "SurfType" outside 0..3 fails it with the
// record untouched; orders are clamped to the net; a missing point fails it and the rest
// are read.
bool LoadLibrarySurface(int slot, StoredSurface* record);
// The count of consecutive used slots from slot 1.
int CountLibrarySurfaces();
// Stores design surface `surface` in the slot of the same name (after Yes to the overwrite
// question; No looks further, Cancel stores nothing) or the first free slot up to 40. 1 when
// stored; 0 for Cancel, an invalid surface, or a full library (with a warning beep).
int AddSurfaceToLibrary(int surface);
// Loads slot `from` and stores it into slot `to`; true when both succeed.
bool CopyLibrarySlot(int from, int to);
// Removes entry slot (1..count): later entries move down one slot, the last one's name is
// emptied.
void DeleteLibrarySurface(int slot);
// false for a slot outside 1..count or an empty name; otherwise whether the name was written.
bool RenameLibrarySurface(int slot, const std::string& name);
// Design surface `surface` takes the entry's net, name, orders, flags, colour, transparency
// and type. false, with the surface unchanged, when the entry cannot be loaded.
bool ApplyLibrarySurface(int slot, int surface);
// A new design surface made from the entry; for the design's first surface the zero point is
// recomputed and fixed. 1; 0 when no surface could be added or the entry could not be applied
// (the new surface is removed again).
int InsertLibrarySurface(int slot);
