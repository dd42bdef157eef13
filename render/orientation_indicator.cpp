// The orientation indicator and the perspective view's drag plane.
#include "render/orientation_indicator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "design/perspective_drag_axis.h"
#include "design/view_mapping.h" // DominantViewAxis
#include "design/zero_point.h"   // DesignSize
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "foundation/check.h"
#include "render/element_pens.h"

namespace {

// Projects a small square and the axis through it into pixel offsets from the view's centre, then
// draws them around a point near the lower right corner. The projection borrows the current
// transform, which is copied first and put back before any drawing. Depth is shown by paint order:
// the rear half of the axis, the filled and outlined square, then the front half. On the way the
// dominant axis is stored, and PerspectiveDragPlane hands it to the drag tools, so their plane
// follows the indicator.
constexpr int kCornerInset = 32;
constexpr int kMaxReach = kCornerInset - 4; // pixels from the centre, the pen's width left clear

// Per plane code, the two components of the square and the axis component.
constexpr int kComponents[3][3] = {{0, 1, 2}, {2, 1, 0}, {0, 2, 1}};

Point3D FromComponents(const double c[3]) {
    return Point3D{c[0], c[1], c[2]};
}

platform::Point Projected(const Point3D& p) {
    ProjectedMoveTo(p.x, p.y, p.z);
    platform::Point pen;
    GetPenPosition(&pen);
    return pen;
}

} // namespace

int PerspectiveDragPlane() {
    return PerspectiveDragAxis();
}

void DrawOrientationIndicator(const IntRect& rect, int /*kind*/, int roll, int pitch, int yaw) {
    TViewTransform* transform = CurrentTransform();
    CORVALIND_CHECK(transform != nullptr, "the orientation indicator needs a current transform");
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "the orientation indicator is drawn on a current port");
    const TViewTransform saved = *transform;
    const int hx = static_cast<int>(std::lround((rect.right - rect.left) / 2.0));
    const int hy = static_cast<int>(std::lround((rect.bottom - rect.top) / 2.0));
    // A viewport centred on zero makes projected pixels come out as offsets: an 800 by 600 view
    // gives (-400, -300)..(400, 300).
    SetTransformViewport(-hx, -hy, hx, hy);
    // Taken before ResetTransform below, while the pass's own rotation is still in the transform.
    const int plane = DominantViewAxis();
    SetPerspectiveDragAxis(plane);
    // A plane outside 0..2 uses row 0. Plane 1 takes {2, 1, 0}: the square spans components 2 and
    // 1 and the axis runs along component 0.
    const int* c = kComponents[plane < 0 || plane > 2 ? 0 : plane];
    const double l = DesignSize() / 45.0;
    const double signs[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    Point3D corners[4];
    for (int k = 0; k < 4; ++k) {
        double v[3] = {0.0, 0.0, 0.0};
        v[c[0]] = signs[k][0] * l;
        v[c[1]] = signs[k][1] * l;
        corners[k] = FromComponents(v);
    }
    double plus[3] = {0.0, 0.0, 0.0};
    double minus[3] = {0.0, 0.0, 0.0};
    plus[c[2]] = 2.0 * l;
    minus[c[2]] = -2.0 * l;
    // Rotations alone are put back, without a shift, so the figure turns with the design but stays
    // centred on the origin.
    ResetTransform();
    RotateTransformZ(roll);
    RotateTransformX(-pitch);
    RotateTransformY(-yaw);
    platform::Point square[5];
    for (int k = 0; k < 4; ++k) {
        square[k] = Projected(corners[k]);
    }
    const platform::Point plusEnd = Projected(FromComponents(plus));
    const platform::Point minusEnd = Projected(FromComponents(minus));
    Point3D plusDepth, minusDepth;
    TransformPoint3D(FromComponents(plus), &plusDepth);
    TransformPoint3D(FromComponents(minus), &minusDepth);
    // The smaller transformed z counts as farther away; on a tie the minus end is taken as the
    // front.
    const bool plusBehind = plusDepth.z < minusDepth.z;
    platform::Point back = plusBehind ? plusEnd : minusEnd;
    platform::Point front = plusBehind ? minusEnd : plusEnd;
    *transform = saved;
    // The projection grows with the view; past the corner's inset the indicator is shrunk to
    // it, so that it stays wholly inside a large view.
    int reach = 0;
    for (const platform::Point& p : {square[0], square[1], square[2], square[3], back, front}) {
        reach = std::max({reach, std::abs(p.x), std::abs(p.y)});
    }
    // With a reach of 56 the factor is 28 / 56 = 0.5, and an end at (56, -20) moves to (28, -10).
    // One factor for all points keeps the shape.
    if (reach > kMaxReach) {
        const double shrink = static_cast<double>(kMaxReach) / reach;
        for (platform::Point* p : {&square[0], &square[1], &square[2], &square[3], &back, &front}) {
            p->x = static_cast<int>(std::lround(p->x * shrink));
            p->y = static_cast<int>(std::lround(p->y * shrink));
        }
    }

    const platform::Point o{rect.right - kCornerInset, rect.bottom - kCornerInset};
    SetElementPen(0, element_kind::labels, 1, 0);
    port->SetPenSize(2, 2);
    PortMoveTo(o.x + back.x, o.y + back.y);
    PortLineTo(o.x, o.y);
    port->SetPenSize(1, 1);
    for (int k = 0; k < 4; ++k) {
        square[k] = platform::Point{o.x + square[k].x, o.y + square[k].y};
    }
    square[4] = square[0];
    port->FillPointList(square, 5, 2, 2);
    PortMoveTo(square[0].x, square[0].y);
    for (int k = 1; k < 5; ++k) {
        PortLineTo(square[k].x, square[k].y);
    }
    port->SetPenSize(2, 2);
    PortMoveTo(o.x + front.x, o.y + front.y);
    PortLineTo(o.x, o.y);
    port->SetPenSize(1, 1);
    SetElementPen(0, element_kind::background, 0, 0);
}
