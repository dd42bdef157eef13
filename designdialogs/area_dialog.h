// The Area dialog and its geometry: the area of each visible surface's cached mesh, whole or
// below the design waterline, with the trimmed-away parts left out, and the centre of that
// area. Points are design coordinates (z grows downward).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/vectors.h"
#include "designdialogs/dialog_parts.h"
#include "results/browser_types.h"

// One row of the table: a surface, or the total row after the surfaces.
struct TAreaRow {
    double area = 0.0;
    Point3D centroid;
    std::int32_t surface = 0;
};

// Rows 1..count are the visible surfaces in list order; row count + 1 is the total.
struct TAreaTable {
    std::int32_t count = 0;
    TDynArray<TAreaRow> rows;
};
TAreaTable& AreaTable();

// Moment sums and area of the triangles accumulated so far.
struct TAreaSums {
    Point3D moments;
    double area = 0.0;
};

double TriangleArea(const Point3D& p0, const Point3D& p1, const Point3D& p2);
Point3D TriangleCentroid(const Point3D& p0, const Point3D& p1, const Point3D& p2);
// Ascending z by three compare-and-swap steps.
void SortByHeight3(Point3D& p0, Point3D& p1, Point3D& p2);
// When a.z < h < b.z the point of a-b at height h; otherwise a.
Point3D PointAtHeight(const Point3D& a, const Point3D& b, double h);

// Adds the triangle (with immersed, only its part below the DWL) to sums; *centroid becomes
// the centre of the last triangle added.
void AccumulateTriangle(int immersed, Point3D p0, Point3D p1, Point3D p2, Point3D* centroid,
                        TAreaSums& sums);
// The quadrilateral a, b, c, d as (a, b, c) and (c, d, a).
void AccumulateTwoTriangles(int immersed, const Point3D& a, const Point3D& b, const Point3D& c,
                            const Point3D& d, Point3D* centroid, TAreaSums& sums);

// Area and centre of area of surface s on its cached mesh, clipped to the visible region;
// a symmetric surface counts twice with centroid y 0. 0 and (0, 0, 0) for a hidden surface or
// one with no (immersed) visible part.
void SurfaceAreaAndCentroid(int s, double* area, Point3D* centroid, int immersed);
// The same with every mesh cell counted whole.
void SurfaceAreaAndCentroidUntrimmed(int s, double* area, Point3D* centroid, int immersed);
// The total row: the sum of the areas and their area-weighted centre.
void AreaTotals(TAreaRow& total);

// The table's rows: the visible surfaces, then the total, all with area 0 at (0, 0, 0).
void FillAreaTable();
// Every surface row's area and centroid (immersed: below the DWL), then the total row.
void ComputeAreaTable(int immersed);

// Runs the modal dialog; 1 when closed with "&Finished".
int RunAreaDialog();

// The rows of AreaTable for the grid: surface name, area, LCG, VCG and TCG.
class TAreaTableSource final : public TGridDataSource {
public:
    void GetCellText(std::int16_t row, std::int16_t column, std::string* text,
                     std::int32_t reserved) override;
    void SetCellText(std::int16_t, std::int16_t, const std::string&, std::int32_t) override {}
    std::int32_t RowCount() override { return AreaTable().count + 1; }
};
TAreaTableSource& AreaTableSource();

// "Area" (template 5021): the visible surfaces' areas, computed by "&Overall" or "&Immersed".
class TAreaDialog final : public TGridDialog {
public:
    explicit TAreaDialog(platform::Window* parent = nullptr);

    bool OnInitDialog() override;
    bool OnCommand(std::uintptr_t wParam, std::intptr_t lParam) override;

private:
    void Compute(int immersed);
};
