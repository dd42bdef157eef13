// Widening a pair of extent corners by a point, for any point type with x, y and z.
#pragma once

#include <algorithm>

template <class P, class Q> void WidenCorners(P& max, P& min, const Q& p) {
    max.x = std::max(max.x, p.x);
    max.y = std::max(max.y, p.y);
    max.z = std::max(max.z, p.z);
    min.x = std::min(min.x, p.x);
    min.y = std::min(min.y, p.y);
    min.z = std::min(min.z, p.z);
}
