// The 3-D viewing transform.
#include "drawing/view_transform.h"

#include <cmath>
#include <cstring>
#include <numbers>

#include "drawing/graphics_port.h"
#include "foundation/check.h"
#include "foundation/rectangles.h"
#include "foundation/segments.h"

namespace {

constexpr double kDegreesToRadians = std::numbers::pi / 180.0;
// Stored as the eye's z for parallel projection; the projections below do not divide by depth in
// that case.
constexpr double kParallelEyeDistance = 20000.0;
// Below the 32-bit integer maximum, so a clamped value can be converted without overflow.
constexpr double kWideLimit = 1024000000.0;
// Stays inside the signed 16-bit range.
constexpr double kShortDeviceLimit = 32000.0;

// The pointer is not owned: whoever sets a transform must keep it alive while it is current or
// remembered by a guard.
TViewTransform*& Current() {
    static TViewTransform* current = nullptr;
    return current;
}

// The current transform, which the operations on it need.
TViewTransform& CurrentTransformRecord() {
    TViewTransform* t = Current();
    CORVALIND_CHECK(t != nullptr, "no current viewing transform");
    return *t;
}

using Matrix = double[4][4];

void SetIdentity(Matrix m) {
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            m[r][c] = r == c ? 1.0 : 0.0;
        }
    }
}

// matrix := matrix x e; the identity flag is cleared.
void PostMultiply(const Matrix e) {
    TViewTransform* t = &CurrentTransformRecord();
    double out[16];
    MultiplyMatrix4(&t->matrix[0][0], &e[0][0], out);
    std::memcpy(t->matrix, out, sizeof out);
    t->identity = 0;
}

// Post-multiplies the scaling (sx, sy, sz) followed by the translation (dx, dy, dz).
void PostMultiplyAffine(double sx, double sy, double sz, double dx, double dy, double dz) {
    Matrix e;
    SetIdentity(e);
    e[0][0] = sx;
    e[1][1] = sy;
    e[2][2] = sz;
    e[3][0] = dx;
    e[3][1] = dy;
    e[3][2] = dz;
    PostMultiply(e);
}

// An elementary rotation in the plane of axes i and j: i turns toward j for the flag 1.
void Rotate(int i, int j, double degrees) {
    const double a = degrees * kDegreesToRadians;
    const double c = std::cos(a);
    // The sign follows the y direction: with flag 1, RotateTransformZ(90) takes (1, 0, 0) to (0,
    // 1, 0), otherwise to (0, -1, 0).
    const double s = CurrentTransformRecord().yDirection == 1 ? std::sin(a) : -std::sin(a);
    Matrix e;
    SetIdentity(e);
    e[i][i] = c;
    e[j][j] = c;
    e[i][j] = s;
    e[j][i] = -s;
    PostMultiply(e);
}

// Clamps an exact device coordinate to -limit..limit and rounds half away from zero; NaN gives
// the centre.
std::int32_t ToDevice(double value, double limit, std::int32_t centre) {
    // NaN fails both comparisons below and would reach the integer conversion, whose result is
    // then undefined.
    if (std::isnan(value)) {
        return centre;
    }
    if (value > limit) {
        value = limit;
    } else if (value < -limit) {
        value = -limit;
    }
    // The conversion truncates toward zero, so half is added away from zero first: 2.5 gives 3 and
    // -2.5 gives -3.
    return static_cast<std::int32_t>(value >= 0.0 ? value + 0.5 : value - 0.5);
}

struct ExactPoint {
    double x;
    double y;
};

// The path of every projected point: matrix, offset from the world centre, scale, division by
// depth, then the device centre. With scale 100 and the eye at z 50, an offset of 10 gives 20
// pixels at z 0 and 40 at z 25.
ExactPoint ExactDevicePoint(double x, double y, double z) {
    const TViewTransform* t = &CurrentTransformRecord();
    const Point3D p = TransformPoint3D(x, y, z);
    double h = t->scale * (p.x - t->worldCentreX);
    double v = t->scale * (p.y - t->worldCentreY);
    if (t->perspective != 0.0) {
        // The depth is zero in the eye's plane, so the division gives an infinity or NaN; ToDevice
        // turns those into a limit or the centre.
        const double depth = t->eye.z - p.z;
        h /= depth;
        v /= depth;
    }
    // With flag 1 world y grows upward while device y grows downward, hence the subtraction.
    return {t->deviceCentreX + h, t->yDirection == 1 ? t->deviceCentreY - v : t->deviceCentreY + v};
}

double DeviceLimit(bool clampFlag) {
    return clampFlag && !IsNTFamilySystem() ? kShortDeviceLimit : kWideLimit;
}

} // namespace

// Sets up t from the current port without making it current. The world window equals the client
// rectangle, so in the plane z = 0 one world unit is one pixel.
TViewTransform* InitViewTransform(std::int32_t yDirection, TViewTransform* t) {
    t->port = CurrentPort();
    t->yDirection = yDirection;
    platform::Rect r;
    if (t->port != nullptr) {
        t->port->GetWindowClientRect(&r);
    }
    t->deviceLeft = r.left;
    t->deviceTop = r.top;
    t->deviceRight = r.right;
    t->deviceBottom = r.bottom;
    t->deviceCentreX = (r.left + r.right) / 2;
    t->deviceCentreY = (r.top + r.bottom) / 2;
    t->worldLeft = r.left;
    t->worldRight = r.right;
    t->worldTop = yDirection == 1 ? r.top : r.bottom;
    t->worldBottom = yDirection == 1 ? r.bottom : r.top;
    t->worldCentreX = (t->worldLeft + t->worldRight) / 2.0;
    t->worldCentreY = (t->worldTop + t->worldBottom) / 2.0;
    // Half of a 30 degree view angle, the value SetViewAngle(30) would store.
    t->perspective = 1.0 / std::tan(15.0 * kDegreesToRadians);
    t->identity = 1;
    SetIdentity(t->matrix);
    // Comes last because it reads the window, viewport and perspective set above.
    UpdateProjection(t);
    return t;
}

// Recomputes the eye and scale, and must run after any change to the window, viewport or view
// angle. Only the widths count; one scale serves both axes, so heights never distort the picture.
void UpdateProjection(TViewTransform* t) {
    const double w = t->worldRight - t->worldLeft;
    const double deviceWidth = static_cast<double>(t->deviceRight) - t->deviceLeft;
    t->eye.x = t->worldCentreX;
    t->eye.y = t->worldCentreY;
    if (t->perspective == 0.0) {
        t->eye.z = kParallelEyeDistance;
        t->scale = w != 0.0 ? deviceWidth / w : 1.0;
    } else {
        // Eye distance and scale share the perspective factor, so it cancels at z = 0: device
        // width 200, world width 100 and factor 1 give 100 / 50 = 2 pixels per unit, the same as
        // in parallel projection.
        t->eye.z = (w / 2.0) * t->perspective;
        t->scale = (deviceWidth / 2.0) * t->perspective;
    }
}

void InitTransformModule() {}

// One shared instance; the caller still has to set it up with InitViewTransform and make it
// current.
TViewTransform& DesignViewTransform() {
    static TViewTransform transform;
    return transform;
}

// Returns the transform just set, not the one it replaces; use TTransformGuard where the earlier
// one must come back.
TViewTransform* SetCurrentTransform(TViewTransform* transform) {
    Current() = transform;
    return transform;
}

TViewTransform* CurrentTransform() {
    return Current();
}

TTransformGuard::TTransformGuard(TViewTransform* transform) : remembered(Current()) {
    Current() = transform;
}

TTransformGuard::~TTransformGuard() {
    Current() = remembered;
}

// Changes what the destructor restores: the transform current now instead of the one at
// construction.
void TTransformGuard::Remember() {
    remembered = Current();
}

void SetTransformViewport(std::int32_t left, std::int32_t top, std::int32_t right,
                          std::int32_t bottom) {
    TViewTransform* t = &CurrentTransformRecord();
    t->deviceLeft = left;
    t->deviceTop = top;
    t->deviceRight = right;
    t->deviceBottom = bottom;
    // The sum is formed in 64 bits because two large 32-bit edges could overflow before the
    // halving.
    t->deviceCentreX = static_cast<std::int32_t>((static_cast<std::int64_t>(left) + right) / 2);
    t->deviceCentreY = static_cast<std::int32_t>((static_cast<std::int64_t>(top) + bottom) / 2);
    UpdateProjection(t);
}

bool SetTransformWindow(double left, double top, double right, double bottom) {
    TViewTransform* t = &CurrentTransformRecord();
    // Rejected before anything is stored, so a false result leaves the transform as it was. A zero
    // height is accepted, as the scale depends on the width alone.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(right) ||
        !std::isfinite(bottom) || right - left == 0.0) {
        return false;
    }
    t->worldLeft = left;
    t->worldTop = top;
    t->worldRight = right;
    t->worldBottom = bottom;
    t->worldCentreX = (left + right) / 2.0;
    t->worldCentreY = (top + bottom) / 2.0;
    UpdateProjection(t);
    return true;
}

void SetViewAngle(double degrees) {
    TViewTransform* t = &CurrentTransformRecord();
    // Takes the full angle: 90 degrees give 1 / tan(45) = 1. Zero selects parallel projection and
    // must skip the division, since tan(0) is 0.
    t->perspective = degrees == 0.0 ? 0.0 : 1.0 / std::tan(degrees / 2.0 * kDegreesToRadians);
    UpdateProjection(t);
}

// Matrix and flag are reset together; window, viewport and view angle stay.
void ResetTransform() {
    TViewTransform& t = CurrentTransformRecord();
    SetIdentity(t.matrix);
    t.identity = 1;
}

void GetTransformMatrix(double out[16]) {
    // Row by row, so the translation is in elements 12 to 14.
    std::memcpy(out, CurrentTransformRecord().matrix, 16 * sizeof(double));
}

void SetTransformMatrix(const double m[16]) {
    TViewTransform* t = &CurrentTransformRecord();
    // memmove lets m point into the current matrix itself.
    std::memmove(t->matrix, m, 16 * sizeof(double));
    bool identity = true;
    for (int i = 0; i < 16; ++i) {
        // The flag is worked out by exact comparison. It must not be set for any other matrix,
        // because TransformPoint3D would then skip the multiplication.
        identity = identity && t->matrix[i / 4][i % 4] == (i / 4 == i % 4 ? 1.0 : 0.0);
    }
    t->identity = identity ? 1 : 0;
}

void TranslateTransform(double dx, double dy, double dz) {
    PostMultiplyAffine(1.0, 1.0, 1.0, dx, dy, dz);
}

// Scales about the origin, so translations already in the matrix are scaled as well.
void ScaleTransform(double sx, double sy, double sz) {
    PostMultiplyAffine(sx, sy, sz, 0.0, 0.0, 0.0);
}

void RotateTransformX(double degrees) {
    Rotate(1, 2, degrees);
}

void RotateTransformY(double degrees) {
    // The axes run from z to x, keeping the cyclic order of the other two rotations.
    Rotate(2, 0, degrees);
}

void RotateTransformZ(double degrees) {
    Rotate(0, 1, degrees);
}

void MultiplyMatrix4(const double a[16], const double b[16], double out[16]) {
    // Both inputs are copied first, so out may be the same array as a or b.
    double x[16];
    double y[16];
    std::memcpy(x, a, sizeof x);
    std::memcpy(y, b, sizeof y);
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k) {
                sum += x[r * 4 + k] * y[k * 4 + c];
            }
            out[r * 4 + c] = sum;
        }
    }
}

// Unlike the projections, this works without a current transform and then returns the point
// unchanged. The fourth matrix column is not used. The result is complete before it is stored, so
// out may point to p.
void TransformPoint3D(const Point3D& p, Point3D* out) {
    const TViewTransform* t = Current();
    if (t == nullptr || t->identity != 0) {
        *out = p;
        return;
    }
    const auto& m = t->matrix;
    *out = Point3D{p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0],
                   p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1],
                   p.x * m[0][2] + p.y * m[1][2] + p.z * m[2][2] + m[3][2]};
}

Point3D TransformPoint3D(double x, double y, double z) {
    Point3D out;
    TransformPoint3D(Point3D{x, y, z}, &out);
    return out;
}

platform::Point ProjectPoint3D(double x, double y, double z, bool clampFlag) {
    const ExactPoint e = ExactDevicePoint(x, y, z);
    const double limit = DeviceLimit(clampFlag);
    return {ToDevice(e.x, limit, CurrentTransformRecord().deviceCentreX),
            ToDevice(e.y, limit, CurrentTransformRecord().deviceCentreY)};
}

// Neither rounded nor clamped, so infinities and NaN reach the caller.
void ProjectPoint3DExact(double x, double y, double z, double* h, double* v) {
    const ExactPoint e = ExactDevicePoint(x, y, z);
    *h = e.x;
    *v = e.y;
}

void ProjectedMoveTo(double x, double y, double z) {
    const platform::Point p = ProjectPoint3D(x, y, z, true);
    // While a polygon is open, this moves its pen instead of the port's.
    PortMoveTo(p.x, p.y);
}

void ProjectedLineTo(double x, double y, double z) {
    const platform::Point p = ProjectPoint3D(x, y, z, true);
    PortLineTo(p.x, p.y);
}

// Clips in device coordinates, after both ends have been rounded and clamped. When nothing remains
// inside, the pen does not move; otherwise it ends at the clipped second point.
bool ProjectedClippedLine(const Point3D& p1, const Point3D& p2, const platform::Rect& rect) {
    const platform::Point a = ProjectPoint3D(p1.x, p1.y, p1.z, true);
    const platform::Point b = ProjectPoint3D(p2.x, p2.y, p2.z, true);
    IntPoint u{a.x, a.y};
    IntPoint v{b.x, b.y};
    if (!ClipSegmentToRect(u, v, rect.left, rect.top, rect.right, rect.bottom)) {
        return false;
    }
    PortMoveTo(u.x, u.y);
    PortLineTo(v.x, v.y);
    return true;
}

bool IsProjectionInRange(double x, double y, double z) {
    const ExactPoint e = ExactDevicePoint(x, y, z);
    const double limit = DeviceLimit(true);
    // The comparisons are strict, so a coordinate exactly on the limit counts as out of range, and
    // NaN fails them too.
    return e.x > -limit && e.x < limit && e.y > -limit && e.y < limit;
}

bool IsProjectionInRange(const Point3D& p) {
    return IsProjectionInRange(p.x, p.y, p.z);
}

void ProjectToViewPlane(double x, double y, double z, double* h, double* v) {
    const TViewTransform* t = &CurrentTransformRecord();
    const Point3D p = TransformPoint3D(x, y, z);
    if (t->perspective == 0.0) {
        *h = p.x;
        *v = p.y;
        return;
    }
    // Results stay in world units and are scaled about the origin, not the world centre: with the
    // eye at z 50, a point at z 25 has its x and y doubled, and one at z 0 keeps them.
    const double ratio = t->eye.z / (t->eye.z - p.z);
    *h = p.x * ratio;
    *v = p.y * ratio;
}

void SetPoint3D(Point3D* point, double x, double y, double z) {
    *point = Point3D{x, y, z};
}
