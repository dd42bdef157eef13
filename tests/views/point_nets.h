// Small control nets for the tests of the point operations, placed point by point.
#pragma once

#include <functional>
#include <vector>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "foundation/vectors.h"
#include "geometry/control_point.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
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

inline TControlPoint& Net(int s, int i, int j) {
    return SurfaceNetPoint(*GetSurface(s), i, j);
}
inline Point3D At(int s, int i, int j) {
    const TControlPoint& p = Net(s, i, j);
    return Point3D{p.x, p.y, p.z};
}
inline void Place(int s, int i, int j, Point3D q) {
    Net(s, i, j).x = q.x;
    Net(s, i, j).y = q.y;
    Net(s, i, j).z = q.z;
}

// Every control point of every surface, in order.
inline std::vector<Point3D> AllPoints() {
    std::vector<Point3D> points;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int i = 0; i <= GetSurface(s)->maxRow; ++i) {
            for (int j = 0; j <= GetSurface(s)->maxCol; ++j) {
                points.push_back(At(s, i, j));
            }
        }
    }
    return points;
}

inline bool Same(const std::vector<Point3D>& a, const std::vector<Point3D>& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].x != b[k].x || a[k].y != b[k].y || a[k].z != b[k].z) {
            return false;
        }
    }
    return true;
}
