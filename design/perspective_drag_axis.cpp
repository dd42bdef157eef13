/*
 * Holds one process-wide axis number; an out-of-range set leaves the previous choice standing.
 */
#include "design/perspective_drag_axis.h"

namespace {

int& Axis() {
    static int axis = 0;
    return axis;
}

} // namespace

int PerspectiveDragAxis() {
    return Axis();
}

void SetPerspectiveDragAxis(int axis) {
    if (axis >= 0 && axis <= 2) {
        Axis() = axis;
    }
}
