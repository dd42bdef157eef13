// The longitudinal strength results shown: the strength table's rows (the named calculation
// points), titles and cell texts in the display units, and the strength graph's nine curves
// with their points. Shear and moment switch to thousands when the largest shear exceeds
// 100 000 kg.
#pragma once

#include <string>

class TBrowserWnd;
struct TGraph;

inline constexpr int kStrengthColumns = 7;
inline constexpr int kStrengthCurves = 9;

int NamedStrengthPointCount();
int NamedStrengthPointIndex(int row); // the row-th named point; n with fewer named points
bool ShowInThousands();

double ForceValueToUnit(double v);      // kg, in thousands when shown so
double MomentValueToUnit(double v);     // kg m, in thousands when shown so
double LoadIntensityToUnit(double v);   // kg/m
std::string StrengthForceUnitText();    // "t" "x10^3" in thousands, else "tonne"
std::string StrengthMomentUnitText();
std::string StrengthLoadUnitText();     // "t/m"

// The table: columns 1 name, 2 position, 3 buoyancy, 4 weight, 5 net load, 6 shear (its
// sign turned), 7 moment; *bold when the shear or moment exceeds the allowable value in
// magnitude. "" for any other column.
int StrengthRowCount();
std::string StrengthCellText(int row, int column, bool* bold);
void SetStrengthColumnTitles(TBrowserWnd* grid);

// The graph: curves 1 -buoyancy, 2 weight, 3 net load (2n - 2 segment ends), 4 -shear,
// 5 moment, 6 and 8 the allowable shear and its negative, 7 and 9 the allowable moment and its
// negative; the allowable curves are hidden without allowable values.
void SetupStrengthGraph(TGraph* graph);
void UpdateStrengthGraphCounts(TGraph* graph); // curves 6..9 with n points
// Point index of the curve: x from the zero point in the display length unit, *y its value;
// *y unchanged for another curve.
void StrengthGraphPoint(int curve, int index, double* x, double* y);
