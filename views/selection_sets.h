// Selection sets of the contour families: one program-wide set per family (sections,
// waterlines, diagonals, buttocks, inclined sections, w and u parametric lines, edges, feature
// lines, intersections). A set numbers its family's elements across the surfaces: element k
// (1..per-surface count) of surface s is item (s - 1) * perSurface + k. It keeps one bit per
// item and the order of selection; picking, drawing and naming follow its family.
// User-interface thread only.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h" // PtrArray
#include "framework/bit_array.h"

enum class ContourFamily {
    sections,
    waterlines,
    diagonals,
    buttocks,
    inclinedSections,
    wLines,
    uLines,
    edges,
    featureLines,
    intersections,
};
inline constexpr int kSelectionSetCount = 10;

class TSelectionSet {
public:
    explicit TSelectionSet(ContourFamily family);
    TSelectionSet(const TSelectionSet&) = delete;
    TSelectionSet& operator=(const TSelectionSet&) = delete;

    bool IsInitialised() const { return initialised; }
    // Initialised, with no items, the element kind and per-surface count given.
    void Init(std::int16_t kind, std::int32_t perSurface);
    // Frees the order and stamp lists; counts and bits stay.
    void ReleaseLists();
    // The start-up state: not initialised, no items, kind and per-surface count 0.
    void Clear();

    // Items outside 1..ItemCount() are ignored. In read-out mode Select names the item in the
    // status bar instead; otherwise it highlights it, appends it to the order and makes its
    // surface current. Select does not test whether the item is already selected.
    void Select(std::int32_t i);
    // Unhighlights, clears the bit and removes the last order entry of i.
    void Deselect(std::int32_t i);
    void Toggle(std::int32_t i);
    // Every item whose surface is visible (or 0) selected, in item order; nothing drawn. The
    // selected count becomes the item count.
    void SelectAll();
    // Nothing selected; nothing drawn.
    void DeselectAll();
    // A smaller item count, or another per-surface count, deselects everything first; a larger
    // one with the same per-surface count keeps bits and order.
    void Resize(std::int32_t n, std::int32_t perSurface);

    // The element under the view pixel, or in the pixel rectangle, selected (toggled in toggle
    // mode). *item the last one found.
    bool PickAt(int x, int y, std::int32_t* item);
    bool PickInRect(std::int32_t* item, int left, int top, int right, int bottom);
    // Element i drawn with the current pen.
    void DrawItem(std::int32_t i);
    // Element i drawn selected (Highlighting pen, 2 pixels) or unselected (its family's pen).
    void Highlight(std::int32_t i);
    void Unhighlight(std::int32_t i);
    // Every selected item in ascending order, until the running calculation is aborted.
    void HighlightAll();
    void UnhighlightAll();

    bool IsSelected(std::int32_t i) const;
    // With a per-surface count of 0: surface 0, index 0, and ItemOf gives k.
    std::int16_t SurfaceOfItem(std::int32_t i) const;
    std::int32_t IndexInSurface(std::int32_t i) const;
    std::int32_t ItemOf(std::int32_t k, std::int16_t s) const;
    // The first item selected; 0 when none is.
    std::int32_t FirstSelected() const;
    // The element's name within its surface (the family's grid name, "u=0.5", "Left", ...).
    std::string ItemName(std::int32_t i) const;

    ContourFamily Family() const { return family; }
    std::int32_t ItemCount() const { return itemCount; }
    std::int32_t SelectedCount() const { return selectedCount; }
    std::int32_t PerSurface() const { return perSurface; }
    std::int16_t ElementKind() const { return elementKind; }
    // Order entry n, 1..SelectedCount().
    std::int32_t OrderAt(int n) const { return std::int32_t(order.At(n)); }

private:
    bool InBounds(std::int32_t i) const { return i >= 1 && i <= itemCount; }
    void SizeLists(int n);

    ContourFamily family;
    std::int32_t itemCount = 0;
    std::int32_t selectedCount = 0;
    std::int32_t perSurface = 0;
    std::int16_t elementKind = 0;
    PtrArray order;  // item numbers in the order selected
    PtrArray stamps; // the selection counter at each selection
    TBitArray bits;
    bool initialised = false;
};

// The set of a family.
TSelectionSet& SelectionSet(ContourFamily family);
TSelectionSet& SectionSet();
TSelectionSet& WaterlineSet();
TSelectionSet& DiagonalSet();
TSelectionSet& ButtockSet();
TSelectionSet& InclinedSectionSet();
TSelectionSet& WParametricSet();
TSelectionSet& UParametricSet();
TSelectionSet& EdgeSet();
TSelectionSet& FeatureLineSet();
TSelectionSet& IntersectionSet();

// The per-surface count of a family from the design grid and the mesh resolution now.
std::int32_t FamilyPerSurface(ContourFamily family);
// The family's display switch on, and the contours switch too for the families cut from the
// design grid and the mesh: its elements can be picked and drawn.
bool FamilyPickable(ContourFamily family);
// Every set initialised with its kind and per-surface count and no items; toggle mode off.
void InitSelectionSets();
// Every set resized to the surface count times its per-surface count.
void ResizeSelectionSets();
void DeselectAllSelections();
std::int32_t SelectedElementCount();
// Every shown element of the shown families selected (the sections of the current station
// only while just the current section is shown).
void SelectAllShown();
// The sets of the families not shown emptied.
void DeselectHiddenFamilies();
// The mark bit (flag bit 0) of the section, buttock, waterline and diagonal curves set on
// every surface for the selected elements, that of the edge curves on the selected edge's
// surface only; the marks of the others cleared.
void MarkSelectedContours();

// The smallest or largest parametric line number (0..resolution) selected; 0 or the
// resolution when fewer than two are.
std::int16_t MinSelectedULine();
std::int16_t MaxSelectedULine();
std::int16_t MinSelectedWLine();
std::int16_t MaxSelectedWLine();

// Edge code 0..3 to element index 1..4 (1 for any other code), and back (a beep and 0 for an
// index outside 1..4); the edge's name, "Bad Edge" for a code outside 0..3.
std::int32_t EdgeItemIndex(int code);
int EdgeCode(std::int32_t k);
std::string GetEdgeName(int code);

// Toggle mode: a pick toggles the element instead of selecting it. Read-out mode: Select names
// the element in the status bar instead of selecting it.
bool& SelectionToggleMode();
bool& SelectionReadOutMode();

// Every set back to its start-up state (not initialised, empty); the selection stamps from 0
// again, both modes off, the last hovered pixel (0, 0).
void ResetSelectionSets();
