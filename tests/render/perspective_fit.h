// The design views' perspective worked out as a camera: the drawing's axes (y, z, x) turned
// about the view centre by roll, -pitch and -yaw (device y down), seen from the eye at half
// the design size over tan 7.5 degrees; and where the view draws a point, plainly or in the
// home view that fits a hull's projection to the view area (its larger extent 85 % of the
// area, centred).
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "foundation/rectangles.h"
#include "foundation/vectors.h"

namespace testsupport {

struct TPerspectiveCamera {
    Point3D centre;     // the view centre in design axes
    double designSize;  // the eye stands at half of it over tan 7.5 degrees
    double roll, pitch, yaw; // degrees

    static double Cotangent() { return 1.0 / std::tan(7.5 * std::numbers::pi / 180.0); }
    double Eye() const { return designSize / 2.0 * Cotangent(); }
    // The design point (x, y, z) in the drawing's frame: across, down and toward the eye.
    Point3D Turned(const Point3D& q) const {
        double p[3] = {q.y - centre.y, q.z - centre.z, q.x - centre.x};
        Turn(p, 0, 1, roll);
        Turn(p, 1, 2, -pitch);
        Turn(p, 2, 0, -yaw);
        return Point3D{p[0], p[1], p[2]};
    }
    // The point's offset from the device centre per device unit of the view's half-width.
    void Unit(const Point3D& q, double* across, double* down) const {
        const Point3D t = Turned(q);
        const double depth = Eye() - t.z;
        *across = Cotangent() * t.x / depth;
        *down = Cotangent() * t.y / depth;
    }

private:
    // Axis i turns away from axis j.
    static void Turn(double p[3], int i, int j, double degrees) {
        const double a = degrees * std::numbers::pi / 180.0;
        const double pi = p[i] * std::cos(a) + p[j] * std::sin(a);
        const double pj = p[j] * std::cos(a) - p[i] * std::sin(a);
        p[i] = pi;
        p[j] = pj;
    }
};

// Where a view draws: device = centre + halfWidth * unit offset.
struct TPerspectiveMapping {
    double centreX = 0.0;
    double centreY = 0.0;
    double halfWidth = 0.0; // device units

    // The exact device position of the design point q.
    void Place(const TPerspectiveCamera& camera, const Point3D& q, double* x, double* y) const {
        double a = 0.0;
        double d = 0.0;
        camera.Unit(q, &a, &d);
        *x = centreX + halfWidth * a;
        *y = centreY + halfWidth * d;
    }
    // The device units per design unit at the picture plane.
    double Scale() const { return halfWidth * TPerspectiveCamera::Cotangent(); }
};

// The plain perspective of an area width at zoom about origin.
inline TPerspectiveMapping PlainPerspective(int areaWidth, double zoom, IntPoint origin) {
    return {static_cast<double>(origin.x), static_cast<double>(origin.y),
            std::round(areaWidth / 2.0 * zoom)};
}

// The fitted perspective: at zoom 1 with the origin at the window's middle, the projection of
// the hull's points spans 85 % of the area in its larger extent and its extents' middle is
// the area's; zoom and origin act on that picture as on the plain one.
inline TPerspectiveMapping FittedPerspective(const TPerspectiveCamera& camera,
                                             const std::vector<Point3D>& hull, const IntRect& area,
                                             IntPoint middle, double zoom, IntPoint origin) {
    const double w = area.right - area.left;
    const double h = area.bottom - area.top;
    double left = 1e300, right = -1e300, top = 1e300, bottom = -1e300;
    for (const Point3D& q : hull) {
        double a = 0.0;
        double d = 0.0;
        camera.Unit(q, &a, &d);
        left = std::min(left, a * std::round(w / 2.0));
        right = std::max(right, a * std::round(w / 2.0));
        top = std::min(top, d * std::round(w / 2.0));
        bottom = std::max(bottom, d * std::round(w / 2.0));
    }
    const double fit = 0.85 / std::max((right - left) / w, (bottom - top) / h);
    const double shiftX = (area.left + area.right) / 2.0 - middle.x - fit * (left + right) / 2.0;
    const double shiftY = (area.top + area.bottom) / 2.0 - middle.y - fit * (top + bottom) / 2.0;
    return {std::round(origin.x + shiftX * zoom), std::round(origin.y + shiftY * zoom),
            std::round(w / 2.0 * zoom * fit)};
}

} // namespace testsupport
