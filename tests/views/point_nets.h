// Small control nets for the tests of the point operations, placed point by point.
#pragma once

#include <functional>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "foundation/vectors.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "tests/design/design_fixtures.h"
#include "tests/geometry/wigley_nets.h"
#include "views/picked_points.h"

using PointAt = std::function<Point3D(int row, int column)>;

// A net of (maxRow + 1) x (maxCol + 1) points placed by `at`, of the given orders. Its index.
inline int AddPointNet(int maxRow, int maxCol, const PointAt& at, int order) {
    TControlRowArray net;
    SizeControlRowArray(net, maxRow, maxCol);
    for (int i = 0; i <= maxRow; ++i) {
        for (int j = 0; j <= maxCol; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            const Point3D q = at(i, j);
            p.x = q.x;
            p.y = q.y;
            p.z = q.z;
        }
    }
    return wigley::AddNetSurface(net, TNetShape{maxRow, maxCol, order, order, false}, 0);
}

// No surfaces, no picks, no undo history, the modified indicator off.
inline void ResetPickedDesign() {
    design_fixtures::ResetDesignModel();
    ResetPickState();
    ClearUndoHistory();
    ClearDesignModified();
}
