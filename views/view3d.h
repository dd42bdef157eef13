// The 3-D view component: one record (TView3D) per view of a 3-D model with its seven
// orientations, world extents and fit per orientation, rotation angles, depth box, snapping
// grid and rotation sliders; the current view; and the world-pixel conversions.
//
// Orientations: 1 front (+x right, +y up), 2 top (+x right, -z up), 3 right (-z right, +y up),
// 4 left (+z right, +y up), 5 rear (-x right, +y up), 6 bottom (+x right, +z up), 7 the rotated
// 3-D view through the view's transform. Arrays "by orientation" are indexed 1..7 (slot 0 is
// unused). World values are internal units; pixels are the view window's client pixels.
//
// Functions without a view argument work on the current view; they need one (a check stops
// the program without it).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/vectors.h"
#include "platform/draw_types.h"

class TView3DSlider;

// The owner that draws the model of a view.
class TView3DClient {
public:
    virtual ~TView3DClient() = default;
    virtual void BeginRotate() = 0;                 // a rotation slider was pressed
    virtual void DrawModel() = 0;                   // into the current port and transform
    virtual void EndRotate() = 0;                   // the rotation slider was released
    virtual bool WantsOffscreenFeedback() = 0;      // drag feedback through an offscreen buffer
};

template <class T> using TByOrientation = std::array<T, 8>; // indexed 1..7

// The world box each orientation shows.
struct TView3DExtents {
    TByOrientation<double> xMax{};
    TByOrientation<double> xMin{};
    TByOrientation<double> yMax{};
    TByOrientation<double> yMin{};
    TByOrientation<double> zMax{};
    TByOrientation<double> zMin{};
};

// The depth box: the open box xLow < x < xHigh, yLow < y < yHigh, zLow < z < zHigh.
struct TDepthLimits {
    double xLow = -10.0;
    double xHigh = 10.0;
    double yHigh = 10.0;
    double yLow = -10.0;
    double zHigh = 10.0;
    double zLow = -10.0;
};

// Depth handles: pixel positions in the current axis-aligned orientation.
enum TDepthHandle : int {
    kDepthLine1 = 0,        // vertical position of the upper line
    kDepthLine2 = 1,        // the lower line
    kDepthLine3 = 2,        // horizontal position of the left line
    kDepthLine4 = 3,        // the right line
    kDepthCentreV = 4,      // the depth centre, vertical
    kDepthCentreH = 5,      // and horizontal
};

struct TView3D {
    TView3D();
    ~TView3D();
    TView3D(const TView3D&) = delete;
    TView3D& operator=(const TView3D&) = delete;

    TViewTransform transform; // its port draws in the view's window
    std::int32_t orientation = 1;
    std::int32_t nearestOrientation = 0; // cache for orientation 7; 0 when not computed
    TView3DExtents extents;
    std::int32_t pitch = 35; // degrees about x
    std::int32_t yaw = -35;  // about y
    std::int32_t roll = 0;   // about z
    std::int32_t viewAngle = 0; // perspective angle in degrees; 0 parallel projection
    TView3DExtents homeExtents;
    std::int32_t homePitch = 35;
    std::int32_t homeYaw = -35;
    std::int32_t homeRoll = 0;
    std::int32_t homeViewAngle = 0;
    Point3D depthCentre;
    TDepthLimits depth;
    TByOrientation<double> scale{}; // pixels per world unit
    TByOrientation<double> halfX{};
    TByOrientation<double> halfY{};
    TByOrientation<double> halfZ{};
    TByOrientation<double> centreX{};
    TByOrientation<double> centreY{};
    TByOrientation<double> centreZ{};
    platform::Point origin;   // pixel of the current orientation's centre
    platform::Rect viewRect;  // the window area given to the view
    platform::Rect innerRect; // less the roll slider's strip and the margin
    std::unique_ptr<TView3DSlider> pitchSlider;
    std::unique_ptr<TView3DSlider> yawSlider;
    std::unique_ptr<TView3DSlider> rollSlider;
    TByOrientation<bool> needsFit{};
    bool interactive = false;
    bool shown = true;
    bool showAxes = true;
    bool reserve = false; // the yaw slider leaves 45 pixels free at its left end
    bool hasSliders = false;
    std::int32_t depthMode = 1; // 1 all drawn, 2 outside the depth box dimmed, 3 hidden
    std::array<std::int32_t, 6> depthHandles{}; // by TDepthHandle
    TView3DClient* client = nullptr;
    bool snapping = false;
    bool gridVisible = false;
    double gridSpacingX = 1.0; // positive
    double gridSpacingY = 1.0;
    double gridSpacingZ = 1.0;
    TByOrientation<bool> gridCacheValid{};
    TByOrientation<std::vector<std::int32_t>> gridColumns; // pixel positions
    TByOrientation<std::vector<std::int32_t>> gridRows;
    Point3D anchor; // world point of the last mouse-down
    std::int32_t unitKind = 2; // 2 lengths; any other value deflections
    std::int32_t mouseMode = 1; // 0 cross-hair, 1 normal, 2 pan, 3 zoom rectangle
    bool crossHairShown = false;
    bool captured = false;
    platform::Point lastMouse{-4000, -4000}; // (-4000, -4000): none
    bool twoDimensional = false; // the grid dialog and read-out leave z out
};

// Creation and the current view --------------------------------------------------------------

// How a 3-D view is made: with the yaw and pitch sliders (and the roll slider), in
// perspective, the yaw slider leaving room at its left end.
struct TView3DOptions {
    bool sliders = false;
    bool rollSlider = false;
    bool perspective = false;
    bool reserve = false;
};
// A view of the rectangle in the current port's window, fitted, made current (with its
// transform); none when it cannot be allocated.
TView3D* CreateView3D(const platform::Rect& rect, TView3DClient* client,
                      const TView3DOptions& options = {});
// Nothing for none. Destroying the current view leaves no current view and, when its
// transform was the current one, no current transform.
void DestroyView3D(TView3D* view);

void SetCurrentView3D(TView3D* view); // and its transform current, unless none
TView3D* GetCurrentView3D();
void SaveCurrentView3D(TView3D** out);
void SetCurrentView3DPointer(TView3D* view); // the transform left as it is

// For a scope: the view's port current with drawing begun, the current transform and, for a
// view, the current view remembered and the view made current; all put back at the end.
class TView3DScope {
public:
    explicit TView3DScope(TView3D* view);
    ~TView3DScope();
    TView3DScope(const TView3DScope&) = delete;
    TView3DScope& operator=(const TView3DScope&) = delete;

private:
    TView3D* view;
    TView3D* previousView = nullptr;
    TViewTransform* previousTransform = nullptr;
    std::unique_ptr<TPortGuard> portGuard;
};

// The view (and its transform) current for a scope; the previous ones put back at the end.
class TCurrentView3DGuard {
public:
    explicit TCurrentView3DGuard(TView3D* view);
    ~TCurrentView3DGuard();
    TCurrentView3DGuard(const TCurrentView3DGuard&) = delete;
    TCurrentView3DGuard& operator=(const TCurrentView3DGuard&) = delete;

private:
    TView3D* previousView;
    TViewTransform* previousTransform;
};

// Orientation and fit -------------------------------------------------------------------------

void SetView3DOrientation(std::int32_t orientation, TView3D* view); // 1..7; refits when marked
void GetView3DOrientation(std::int16_t* out, TView3D* view);
// The axis-aligned orientation nearest the current view's 3-D view (cached), or its
// orientation when that is 1..6.
std::int32_t NearestOrthoOrientation();
// Fits the current orientation into the rectangle, less a 15-point margin (and the roll
// slider's strip in orientation 7); in orientation 7 also sets the transform up.
void FitView3D(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
               TView3D* view);

// Conversions on the current view; whole pixels round half away from the centre. Conversions
// from pixels snap to the grid while snapping is on.
std::int32_t WorldXToPixel(double x);
std::int32_t WorldYToPixel(double y);
std::int32_t WorldZToPixel(double z);
double PixelToWorldX(std::int32_t p);
double PixelToWorldY(std::int32_t p);
double PixelToWorldZ(std::int32_t p);
// The two coordinates the nearest axis-aligned orientation shows; the depth one is kept.
void PixelToWorld3D(std::int32_t h, std::int32_t v, double* x, double* y, double* z);
platform::Point ViewPoint3D(double x, double y, double z);
bool ViewPointFits(double x, double y, double z);
void MoveTo3D(double x, double y, double z);
void LineTo3D(double x, double y, double z);
// The world length of a horizontal distance of pixels, unsnapped.
double PixelLengthToWorld(std::int32_t pixels, TView3D* view);
void SnapPixelPoint(platform::Point* point);
void SnapWorldPoint(double* x, double* y, double* z);

// False, the spacings as they were, unless all three are finite and above 0; the grid is
// laid out again at its next drawing.
bool SetGridSpacing(TView3D* view, double x, double y, double z);
void SetView3DUnitKind(std::int32_t kind, TView3D* view);
// Typed values and their texts in the unit set's Length unit (unit kind 2) or Deflection unit.
double DisplayToInternal(double value, const TView3D* view);
std::string FormatView3DValue(double value, const TView3D* view);
std::string View3DUnitName(const TView3D* view);

// The decorations' entries the operations here reach ------------------------------------------

// The view rectangle, its left edge 15 pixels further right for the roll slider in 3-D.
platform::Rect View3DDrawingRect(const TView3D* view);
void InvalidateView3DWindow(TView3D* view); // the window's whole client area, erased
void InvalidateView3DArea(TView3D* view);   // the drawing rectangle, erased
// Marks every orientation for a fit and fits the current one into the rectangle.
void LayoutView3DSliders(std::int32_t left, std::int32_t top, std::int32_t right,
                         std::int32_t bottom, TView3D* view);
void SetSlidersMode(TView3D* view, bool sliderMode);
// Stores the mouse mode and forgets the last mouse point; mode 1 also releases the capture.
void SetView3DMode(std::int32_t mode, TView3D* view);
// Releases a mouse capture the view's own window holds; the view no longer counts it held.
void ReleaseView3DCapture(TView3D* view);
