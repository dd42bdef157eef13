// The zero point (a mode and a fixed mark per axis), the extents of the design measured in
// several ways, the design size, the view centre and a few measurements of the hull; the
// body-plan split station. Surfaces are 1-based indices of the surface list; extents are given
// as the maximum corner first, the minimum corner second. Design z grows downward.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/vectors.h"   // Point3D
#include "geometry/curve_point.h" // TCurvePoint

// Where zero x comes from while x is not fixed.
namespace zero_x_mode {
inline constexpr int aftEnd = 0; // smallest edge x
inline constexpr int aftPerpendicular = 1;
inline constexpr int midships = 2;
inline constexpr int forwardPerpendicular = 3;
inline constexpr int forwardEnd = 4; // largest edge x
} // namespace zero_x_mode
namespace zero_z_mode {
inline constexpr int baseline = 0;
inline constexpr int dwl = 1;
} // namespace zero_z_mode

inline constexpr double kClearedDesignSize = 20.0;
inline constexpr double kMinDesignSize = 0.01;
inline constexpr double kFarExtent = 99999999999999.0;

struct TZeroPointState {
    Point3D zero;
    std::int32_t fixed[3] = {0, 0, 0}; // x, y, z
    std::int32_t xMode = zero_x_mode::midships;
    std::int32_t thirdMode = 0; // kept for the design file only
    std::int32_t zMode = zero_z_mode::dwl;
    double designSize = kClearedDesignSize;
    Point3D viewCentre;
    // The design's extents that the home views fit to their windows: both sides' breadth (the
    // body plan, the plan), the depth (the body plan, the profile) and the length (the profile,
    // the plan); 0 until the view is centred on the design.
    double sectionWidth = 0.0;
    double sectionDepth = 0.0;
    double sectionLength = 0.0;
    Point3D rotationPoint;
    Point3D furtherPoint; // kept for the design file only
    std::int32_t SectionalAreaStale = 1;
    double snapSize = 0.001;
    std::int32_t snapSwitch = 1;
    std::int32_t readoutSwitch = 1;
    std::int16_t splitStation = 0;
    double splitPosition = 0.0;
    // The last exact extents and what they were computed from (the mesh resolution, every
    // surface's type, orders and control net): computed again only when that changes.
    std::vector<double> exactExtentsKey;
    TCurvePoint exactMax, exactMin;
};

TZeroPointState& ZeroPointState();

// Three values of the design model that the analysis preparation sets to (0, 0, 0).
Point3D& DesignReferenceRecord();

// Start-up: indicator and modified level cleared, every point zero, x mode midships, z mode
// DWL, no axis fixed, read-out and snap on, snap size 0.001, sectional area stale, no split.
void InitZeroPointModule();

Point3D GetZeroPoint();
// Stores the point and fixes all three axes.
void SetZeroPoint(double x, double y, double z);
bool IsZeroPointFixed(); // any axis
void ReleaseZeroPointAxes(bool releaseX, bool releaseY, bool releaseZ);
// Without a design (0, 0, 0); otherwise each axis that is not fixed from its mode (y is 0).
void RecomputeZeroPoint();

// The characteristic length of the design: 20.0 cleared, never below 0.01.
double DesignSize();
void SetDesignSize(double size);
Point3D ViewCentre();

// Extents over the evaluated meshes of every surface (start values -+9999999).
void DesignExtents(TCurvePoint* max, TCurvePoint* min);
void ExtendExtentsBySurface(TCurvePoint& max, TCurvePoint& min, int surface);
// Extents over the exact surfaces (start values as DesignExtents). A surface lies inside its
// control net's box, so only surfaces whose net reaches past the best extreme so far are
// searched: at a net corner the surface passes through, the corner is the extreme; otherwise
// the mesh's extreme is sought on the surface within the cells around it, so a greatest
// breadth between mesh points is found. Kept until a surface or the mesh resolution changes.
void ExactDesignExtents(TCurvePoint* max, TCurvePoint* min);
// Over the visible surfaces only (start values -+99999999999999); FromCentre subtracts the
// view centre from both corners.
void VisibleMeshExtents(TCurvePoint* max, TCurvePoint* min);
void VisibleMeshExtentsFromCentre(TCurvePoint* max, TCurvePoint* min);
// Over the edge curves of every surface (brought up to date first).
void EdgeExtents(TCurvePoint* max, TCurvePoint* min);
void ExtendExtentsByEdges(TCurvePoint& max, TCurvePoint& min, int surface);
// Over the control points of the visible surfaces (of all when none is visible); the first
// point sets both corners.
void ControlNetExtents(Point3D* max, Point3D* min);
void ControlNetExtentsOfSurface(int surface, Point3D* max, Point3D* min);
// Widens x by the stations, y by the buttocks, z by the waterlines and diagonal positions.
void GridExtents(Point3D& max, Point3D& min);
// What the views fit: the control nets, the grid while shown, the markers' x while shown;
// +-DesignSize/2 without a surface.
void DisplayExtents(Point3D* max, Point3D* min);
// ExactDesignExtents, and DesignSize their x extent (the larger of y and z below 0.01).
// Without a surface: the grid and markers shown in a box of DesignSize about their middle,
// and DesignSize the larger of itself and their x extent, so that it holds steady.
void ComputeDesignExtents(TCurvePoint* max, TCurvePoint* min);
// View centre = the middle of the design extents in x and z, y 0.
void CentreViewOnDesign();
// x range of the visible surfaces' DWL cuts and of their edge points at or below the DWL;
// the start values (+-99999999999999 as floats) when nothing is found.
void DWLLengthExtents(double* minX, double* maxX);
// x range of the untrimmed points of the visible surfaces' cuts at height z (structure
// surfaces only with includeStructure). 1; 0 with both 0 when no such point was cut.
int FindWaterlineEnds(double z, double* minX, double* maxX, bool includeStructure);
// The surface of the largest x extent of its edges (the first of equal ones); 1 when none.
std::int16_t LongestSurface();
// From the edge extents of the visible unlocked surfaces, or of all with includeAll.
void OverallDimensions(double* length, double* middleX, double* breadth, double* depth,
                       double* maxZ, bool includeAll);

// The largest z of every surface's section at x, at least DWLHeight().
double DeepestPointAtStation(double x);
// The largest mesh z minus DWLHeight() and its x; 0 and 0 without surfaces.
double DeepestMeshPoint(double* x);
// The largest |y| of the surface's mesh and the x of that point.
void MaxHalfBreadthOnMesh(int surface, double* maxY, double* x);
// The largest |y| of the surface's section at x; 0 when the cut has no point.
void MaxHalfBreadthAtStation(double* value, double x, int surface);
// The larger of referenceZ - z of the surface's points on v = 0 and v = 1 at station x;
// 0 when neither is found.
double EdgeHeightAtStation(int surface, double x, double referenceZ);
// The larger y of surface 1's points on v = 0 and v = 1 at station x; 0 when neither is found.
double EdgeHalfBreadthAtStation(double x);
// (x, y, z) refined onto the grid line: its y for cut kind 0 and line kind 2, its z for cut
// kind 0 and line kind 1, else its x.
double GridLinePointCoordinate(int surface, double x, double y, double z, int cutKind,
                               int lineKind);

// The station at which the body plan divides its halves, and its x (0 for no such station).
std::int16_t GetBodyPlanSplitStation();
void SetBodyPlanSplitStation(std::int16_t station);
// The split x less 0.001, so that a section exactly at the station counts as forward.
double BodyPlanSplitPosition();
