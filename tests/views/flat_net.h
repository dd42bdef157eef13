// A flat control net for the views' tests: (maxRow + 1) x (maxCol + 1) points at
// x = x0 + column, y = row, z = 0, weight 1, added as a new surface.
#pragma once

#include "geometry/control_net.h"
#include "geometry/control_point.h"
#include "samples/sample_designs.h"

inline int AddFlatNet(int maxRow, int maxCol, double x0) {
    TControlRowArray net;
    SizeControlRowArray(net, maxRow, maxCol);
    for (int i = 0; i <= maxRow; ++i) {
        for (int j = 0; j <= maxCol; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = x0 + j;
            p.y = i;
        }
    }
    return wigley::AddNetSurface(net, TNetShape{maxRow, maxCol, 2, 2, false}, 0);
}
