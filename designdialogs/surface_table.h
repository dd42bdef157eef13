// The surfaces table: one row per surface of the surface list (1-based) and one column per
// surface property, edited in place; the flexibility rule it shares with the Attributes
// dialog and the material library's lookups both use. Thickness in metres, shown in the
// current length unit.
#pragma once

#include <cstdint>
#include <string>

#include "results/browser_types.h" // TGridDataSource

class TBrowserWnd;

// Columns 1..17, titled from string list 5027.
namespace surface_column {
inline constexpr int name = 1;
inline constexpr int type = 2;
inline constexpr int use = 3;
inline constexpr int rows = 4; // read-only
inline constexpr int cols = 5; // read-only
inline constexpr int longFlex = 6;
inline constexpr int transFlex = 7;
inline constexpr int visibility = 8;
inline constexpr int locking = 9;
inline constexpr int symmetry = 10;
inline constexpr int split = 11;
inline constexpr int material = 12;
inline constexpr int thickness = 13;
inline constexpr int direction = 14;
inline constexpr int colour = 15;
inline constexpr int transparency = 16;
inline constexpr int bonding = 17; // read-only
inline constexpr int count = 17;
} // namespace surface_column

// Every edit redraws the current view. Typed texts that do not read (a choice that matches
// nothing, an unknown material, a thickness that is no length of 0 m or more, a transparency
// outside 0..100, a colour that is not 12 hexadecimal digits) leave the field, the last three
// and the unknown material with a warning beep. A surface locked for good (lock state 2) shows
// empty cells.
class TSurfaceTableSource final : public TGridDataSource {
public:
    void GetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override;
    void SetCell(std::int16_t row, std::int16_t column, BrowserCell* cell) override;
    std::int32_t RowCount() override;
    // The Colour column opens the colour dialog on the surface's colour.
    void CellClicked(std::int32_t row, std::int32_t column) override;
    // Type, Use, Material (an empty item, then the library's materials) and Direction; no
    // items for the other columns. Always 1.
    std::int32_t GetCellChoices(std::int32_t row, std::int32_t column,
                                StringArray* choices) override;
};

// The 17 columns with their titles and cell kinds added to the grid; the Thickness column
// carries the current length unit in its units line.
void AddSurfaceTableColumns(TBrowserWnd* grid);

// Edge code 0..3 "Top", "Left", "Right", "Bottom", 5..8 "FTop", "FLeft", "FRight", "FBott";
// "Null" for any other code.
std::string SurfaceEdgeName(int edge);

// The longitudinal (uOrder, along the columns) or the transverse (vOrder) flexibility of
// surface s becomes n, and every surface bonded to s across the edges that order runs along
// follows by its bond mark: mark 1 or 3 takes n as its longitudinal flexibility, 2 or 3 as its
// transverse one. The control-point visibility of each is updated. Nothing for an invalid s.
void SetBondedFlexibility(int s, bool longitudinal, int n);

// The structure model's material list, through the materials library; all empty (count 0,
// index 0, thickness 0) while no library exists. Indexes are 1-based.
int SurfaceMaterialCount();
std::string SurfaceMaterialName(int i);
std::uint32_t SurfaceMaterialId(int i);
double SurfaceMaterialThickness(int i); // m
int SurfaceMaterialIndex(std::uint32_t id);
// Case-blind; 1 with *id set, else 0 with *id 0.
int FindSurfaceMaterial(const std::string& name, std::uint32_t* id);
