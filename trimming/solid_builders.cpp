// Primitive solids built from design surfaces.
#include "trimming/solid_builders.h"

#include "design/design_state.h" // UpdateControlPointVisibility
#include "design/zero_point.h"
#include "foundation/string_list.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "trimming/stored_surface.h" // kSurfaceShapeNames

namespace {

// Turns the dimensions of a box, cylinder, sphere or hemisphere into design surfaces by writing
// their control nets directly. A builder first opens a TZeroPointFrame, then sends its pieces
// through BeginSurface, which adds and sizes a surface and hands back its index. The points follow
// through SetNetPoint, and UpdateControlPointVisibility ends the piece. Cylinder shells and round
// caps share the HalfEllipse pattern, so they meet on identical edge points and weights. The
// design's surface list is the shared state: a piece that cannot be created is passed over, and
// pieces already added stay.
constexpr int kNameCylinder = 1;
constexpr int kNameBox = 2;
constexpr int kNameSphere = 4;
constexpr int kNameHemisphere = 7;

constexpr TSurfaceColour kBoxFaceColour{7936, 12800, 56832, 0};
constexpr TSurfaceColour kBoxEndColour{36352, 17408, 47872, 0};
constexpr TSurfaceColour kShellColour{61952, 34048, 3328, 0};
constexpr TSurfaceColour kCapColour{53760, 11520, 11520, 0};
constexpr TSurfaceColour kSphereColour{7680, 57088, 57088, 0};
constexpr TSurfaceColour kDomeColour{56064, 57088, 8192, 0};

// The suffix is appended without a separator, so a caller that wants a space includes it: the box
// passes " #1", the cylinder "#1".
std::string ShapeName(int item, const char* suffix) {
    return GetIndString(kSurfaceShapeNames, item) + suffix;
}

// rows and cols count points, while SetControlNetSize takes last indices, hence the subtraction of
// one in BeginSurface. uOrder belongs to the rows and vOrder to the columns, and neither may
// exceed the number of points in its direction.
struct TSolidSurface {
    int rows, cols, uOrder, vOrder, type;
    TSurfaceColour colour;
};

// Adds a surface with the settings and a net of rows x cols; its index, or 0 when it could not
// be added or sized (then it is removed again).
int BeginSurface(const std::string& name, int symmetric, int sides, const TSolidSurface& shape,
                 std::int16_t normalPositive) {
    if (AddSurface() == 0) {
        return 0;
    }
    // The new surface is picked up as the current one, so this has to follow AddSurface directly.
    const int index = GetCurrentSurface();
    TSurface& s = *GetSurface(index);
    if (SetControlNetSize(s, shape.rows - 1, shape.cols - 1) == 0) {
        DeleteSurface(index);
        return 0;
    }
    s.name = name;
    s.uOrder = shape.uOrder;
    s.vOrder = shape.vOrder;
    // A full solid already has both sides, so mirroring it would lay a second copy over the first.
    s.symmetrical = symmetric != 0 && sides != kFullSolid ? 1 : 0;
    s.normalPositive = normalPositive;
    s.colour = shape.colour;
    s.transparency = 0;
    s.type = shape.type;
    return index;
}

struct TWeighted {
    double x, y, z, w;
};

// The four points of half an ellipse about the axis at `position`.
void HalfEllipse(int side, double position, double p, double q, int axis, double middle, double end,
                 TWeighted out[4]) {
    // With end weights 1 and middle weights 1/3 the four points are a rational cubic tracing half
    // an ellipse. The middle points stand at twice the semi-axis because the weights pull the
    // curve back: for q = 3 they lie at 6, and halfway along the curve reaches (2 * 3/8 * 1/3 * 6)
    // / 0.5 = 3.
    const double s = side == 0 ? 1.0 : -1.0;
    // p runs along z, z and y for axes 0, 1 and 2, and q along y, x and x. An axis outside 0 and 1
    // takes the z layout.
    switch (axis) {
    case 0:
        out[0] = {position, 0, -p, end};
        out[1] = {position, 2 * s * q, -p, middle};
        out[2] = {position, 2 * s * q, p, middle};
        out[3] = {position, 0, p, end};
        break;
    case 1:
        out[0] = {-q, position, 0, end};
        out[1] = {-q, position, 2 * s * p, middle};
        out[2] = {q, position, 2 * s * p, middle};
        out[3] = {q, position, 0, end};
        break;
    default:
        out[0] = {-q, 0, position, end};
        out[1] = {-q, 2 * s * p, position, middle};
        out[2] = {q, 2 * s * p, position, middle};
        out[3] = {q, 0, position, end};
        break;
    }
}

// Weights of a 4 x 4 net of two rational semicircles: corners 1, edges w, inner v.
double TensorWeight(int row, int col) {
    // A point's weight is the product of its weights in the two semicircles, so the inner value is
    // 1/3 * 1/3 = 1/9.
    const bool rowEdge = row == 0 || row == 3, colEdge = col == 0 || col == 3;
    return rowEdge && colEdge ? 1.0 : rowEdge || colEdge ? kSolidEdgeWeight : kSolidInnerWeight;
}

void SetPoint(int surface, int row, int column, const TWeighted& p) {
    SetNetPoint(surface, row, column, p.x, p.y, p.z, p.w, 0, 0);
}

void SetRow(int surface, int row, const TWeighted points[4]) {
    for (int j = 0; j < 4; ++j) {
        SetPoint(surface, row, j, points[j]);
    }
}

// The design had no surfaces before the builder ran: the zero point is recomputed and fixed.
class TZeroPointFrame {
public:
    // Takes the count before the builder adds anything, so the frame must be declared ahead of the
    // first surface and must have a name: an unnamed temporary would be destroyed at once.
    TZeroPointFrame() : wasEmpty(SurfaceCount() == 0) {}
    ~TZeroPointFrame() {
        // Runs on the builder's early returns too. If no surface could be added, the count is
        // still 0 and the zero point is left alone.
        if (wasEmpty && SurfaceCount() > 0) {
            ReleaseZeroPointAxes(true, true, true);
            RecomputeZeroPoint();
            const Point3D zero = GetZeroPoint();
            SetZeroPoint(zero.x, zero.y, zero.z);
        }
    }
    // A copy would carry wasEmpty along and repeat the zero point step in its own destructor.
    TZeroPointFrame(const TZeroPointFrame&) = delete;
    TZeroPointFrame& operator=(const TZeroPointFrame&) = delete;

private:
    bool wasEmpty;
};

// A B-spline plane of 2 x 2 points, rows (p00, p01) and (p10, p11).
void AddBoxEndCap(const std::string& name, int symmetric, int sides, const TWeighted (&p)[4],
                  std::int16_t normalPositive) {
    const int s = BeginSurface(name, symmetric, sides,
                               {2, 2, 2, 2, surface_type::bSpline, kBoxEndColour}, normalPositive);
    if (s == 0) {
        return;
    }
    // k walks the points row by row: k = 2 is row 1, column 0.
    for (int k = 0; k < 4; ++k) {
        SetPoint(s, k / 2, k % 2, p[k]);
    }
    UpdateControlPointVisibility(s);
}

} // namespace

void SetNetPoint(int surface, int row, int column, double x, double y, double z, double w,
                 std::uint16_t flags, std::int16_t linkGroup) {
    TSurface* s = GetSurface(surface);
    // maxRow and maxCol are the last valid indices, so equality is allowed. An unknown surface or
    // a position outside the net is ignored without a report.
    if (s == nullptr || row < 0 || row > s->maxRow || column < 0 || column > s->maxCol) {
        return;
    }
    TControlPoint& p = SurfaceNetPoint(*s, row, column);
    p.x = x;
    p.y = y;
    p.z = z;
    p.w = w;
    // The flag word is stored high byte first: 0x0102 puts 1 in flags[0] and 2 in flags[1].
    p.flags[1] = static_cast<std::uint8_t>(flags & 0xFF);
    p.flags[0] = static_cast<std::uint8_t>(flags >> 8);
    p.linkGroup = linkGroup;
}

void SetHalfEllipseRow(int surface, int index, int side, double position, double p, double q,
                       int axis, double middle, double end) {
    TWeighted points[4];
    HalfEllipse(side, position, p, q, axis, middle, end, points);
    for (int k = 0; k < 4; ++k) {
        // Matches the nets the cylinder uses: 2 x 4 for axis 0, 4 x 2 for the others. In a net of
        // the wrong shape SetNetPoint would drop the points that fall outside.
        if (axis == 0) {
            SetPoint(surface, index, k, points[k]);
        } else {
            SetPoint(surface, k, index, points[k]);
        }
    }
}

int AddBoxFacePair(const std::string& name, int symmetric, int sides, double x0, double x1,
                   double y0, double y1, double z0, double z1, int orientation,
                   std::int16_t normalPositive) {
    // Three points at order 2 form a polyline, so the middle one is a sharp corner and one surface
    // covers two sides of the box. The direction with two points carries that angle straight along
    // the axis.
    const bool rowsAlongX = orientation == 0;
    const int s = BeginSurface(
        name, symmetric, sides,
        {rowsAlongX ? 2 : 3, rowsAlongX ? 3 : 2, 2, 2, surface_type::bSpline, kBoxFaceColour},
        normalPositive);
    if (s == 0) {
        return 0;
    }
    for (int a = 0; a < 2; ++a) {
        for (int k = 0; k < 3; ++k) {
            // For y0 = 0, y1 = 1, z0 = 0, z1 = -3 both rows run through (y, z) = (0, -3), (1, -3),
            // (1, 0): first the face at z = -3, then the one at y = 1.
            if (orientation == 0) {
                const double x = a == 0 ? x0 : x1;
                const TWeighted column[3] = {{x, y0, z1, 1}, {x, y1, z1, 1}, {x, y1, z0, 1}};
                SetPoint(s, a, k, column[k]);
            } else if (orientation == 1) {
                // For axes y and z the angle runs down the rows and `a` picks the column. The
                // corner is at (x1, z1) here and at (x1, y1) in the last branch.
                const double y = a == 0 ? y0 : y1;
                const TWeighted row[3] = {{x1, y, z0, 1}, {x1, y, z1, 1}, {x0, y, z1, 1}};
                SetPoint(s, k, a, row[k]);
            } else {
                const double z = a == 0 ? z0 : z1;
                const TWeighted row[3] = {{x1, y0, z, 1}, {x1, y1, z, 1}, {x0, y1, z, 1}};
                SetPoint(s, k, a, row[k]);
            }
        }
    }
    UpdateControlPointVisibility(s);
    return s;
}

int AddEndCap(const std::string& name, int symmetric, int sides, double position, double p,
              double q, int axis, std::int16_t normalPositive) {
    const int s = BeginSurface(name, symmetric, sides, {2, 4, 2, 4, surface_type::nurb, kCapColour},
                               normalPositive);
    if (s == 0) {
        return 0;
    }
    const double w = kSolidEdgeWeight;
    TWeighted side0[4], side1[4];
    HalfEllipse(0, position, p, q, axis, w, 1.0, side0);
    HalfEllipse(1, position, p, q, axis, w, 1.0, side1);
    const bool full = sides == kFullSolid;
    if (axis == 0) {
        // The straight inner edge of a half cap repeats the z values and weights of side0 with y
        // at 0. Points at the same parameter therefore have the same z, and the cap is ruled by
        // lines parallel to y.
        const TWeighted onAxis[4] = {
            {position, 0, -p, 1}, {position, 0, -p, w}, {position, 0, p, w}, {position, 0, p, 1}};
        SetRow(s, 0, full ? side1 : onAxis);
        SetRow(s, 1, side0);
    } else if (axis == 1) {
        // This section lies in the xz plane, which the centreplane does not cut in two, so both
        // halves are needed even for a half solid.
        SetRow(s, 0, side1);
        SetRow(s, 1, side0);
    } else {
        const TWeighted onAxis[4] = {
            {-q, 0, position, 1}, {-q, 0, position, w}, {q, 0, position, w}, {q, 0, position, 1}};
        // The row order is the reverse of the axis 0 case. It keeps the row direction cross the
        // column direction pointing along the positive axis, here -y cross x = z, so a given
        // normalPositive means the same side for all three axes.
        SetRow(s, 0, side0);
        SetRow(s, 1, full ? side1 : onAxis);
    }
    UpdateControlPointVisibility(s);
    return s;
}

void AddBoxSolid(double length, double breadth, double depth, int axis, int symmetric, int ends,
                 int sides) {
    const TZeroPointFrame frame;
    const double a = length / 2.0, b = breadth / 2.0, c = depth / 2.0;
    const bool full = sides == kFullSolid;
    // The y where the solid begins: -b for a full one, the centreplane for a half.
    const double b0 = full ? -b : 0.0;
    struct TFace {
        const char* suffix;
        double x0, x1, y0, y1, z0, z1;
        std::int16_t normalPositive;
    };
    const auto face = [&](const TFace& f) {
        AddBoxFacePair(ShapeName(kNameBox, f.suffix), symmetric, sides, f.x0, f.x1, f.y0, f.y1,
                       f.z0, f.z1, axis, f.normalPositive);
    };
    if (axis == 0) {
        // Each pair covers a quarter of the section, between two mid-planes. Reflecting a pair in
        // one coordinate reverses the side its net faces, so the flag flips from #1 to #2; #4 is
        // reflected twice and has the flag of #1 again.
        face({" #1", -a, a, 0, b, 0, -c, 0});
        face({" #2", -a, a, 0, b, 0, c, 1});
        if (full) {
            face({" #3", -a, a, 0, -b, 0, -c, 1});
            face({" #4", -a, a, 0, -b, 0, c, 0});
        }
    } else if (axis == 1) {
        // Along y the section is not cut by the centreplane, so a half solid needs all four
        // quarters as well, shortened by b0 to y from 0 to b.
        face({" #1", 0, -a, b0, b, 0, -c, 0});
        face({" #2", 0, a, b0, b, 0, -c, 1});
        face({" #3", 0, -a, b0, b, 0, c, 1});
        face({" #4", 0, a, b0, b, 0, c, 0});
    } else {
        face({" #1", 0, -a, 0, b, -c, c, 0});
        face({" #2", 0, a, 0, b, -c, c, 1});
        if (full) {
            face({" #3", 0, -a, 0, -b, -c, c, 1});
            face({" #4", 0, a, 0, -b, -c, c, 0});
        }
    }
    if (ends == 0) {
        return;
    }
    const std::string end1 = ShapeName(kNameBox, " End #1"), end2 = ShapeName(kNameBox, " End #2");
    if (axis == 0) {
        AddBoxEndCap(end1, symmetric, sides,
                     {{-a, b, -c, 1}, {-a, b, c, 1}, {-a, b0, -c, 1}, {-a, b0, c, 1}}, 1);
        AddBoxEndCap(end2, symmetric, sides,
                     {{a, b, -c, 1}, {a, b, c, 1}, {a, b0, -c, 1}, {a, b0, c, 1}}, 0);
    } else if (axis == 1) {
        // A half solid along y stays open at y = 0, where a mirrored half would join it; a cap
        // there would lie inside the solid.
        if (full) {
            AddBoxEndCap(end1, symmetric, sides,
                         {{-a, -b, -c, 1}, {-a, -b, c, 1}, {a, -b, -c, 1}, {a, -b, c, 1}}, 1);
        }
        AddBoxEndCap(end2, symmetric, sides,
                     {{-a, b, -c, 1}, {-a, b, c, 1}, {a, b, -c, 1}, {a, b, c, 1}}, 0);
    } else {
        AddBoxEndCap(end1, symmetric, sides,
                     {{-a, b0, -c, 1}, {-a, b, -c, 1}, {a, b0, -c, 1}, {a, b, -c, 1}}, 1);
        AddBoxEndCap(end2, symmetric, sides,
                     {{-a, b0, c, 1}, {-a, b, c, 1}, {a, b0, c, 1}, {a, b, c, 1}}, 0);
    }
}

void AddCylinderSolid(double length, double b, double c, int axis, int symmetric, int ends,
                      int sides) {
    const TZeroPointFrame frame;
    const double h = length / 2.0;
    const bool full = sides == kFullSolid;
    const double h0 = full ? -h : 0.0;
    const bool alongRows = axis == 0;
    // Two points at order 2 run straight along the axis and four at order 4 go round the section.
    // The shape has to agree with where SetHalfEllipseRow writes.
    const TSolidSurface shell = alongRows
                                    ? TSolidSurface{2, 4, 2, 4, surface_type::nurb, kShellColour}
                                    : TSolidSurface{4, 2, 4, 2, surface_type::nurb, kShellColour};
    // Along y a half solid is cut across its length: length 10 gives y from 0 to 5 instead of -5
    // to 5. Along x or z it keeps the full length and loses a shell instead.
    const double first = axis == 1 ? h0 : -h;
    const auto addShell = [&](const char* suffix, int side, std::int16_t normalPositive) {
        const int s =
            BeginSurface(ShapeName(kNameCylinder, suffix), symmetric, sides, shell, normalPositive);
        if (s == 0) {
            return;
        }
        SetHalfEllipseRow(s, 0, side, first, b, c, axis, kSolidEdgeWeight, 1.0);
        SetHalfEllipseRow(s, 1, side, h, b, c, axis, kSolidEdgeWeight, 1.0);
        UpdateControlPointVisibility(s);
    };
    addShell("#1", 0, 0);
    // About x or z the shells split at the centreplane, so a half solid is finished with the
    // first. About y they split at z = 0, and both are needed.
    if (full || axis == 1) {
        addShell("#2", 1, axis == 1 ? 0 : 1);
    }
    if (ends == 0) {
        return;
    }
    AddEndCap(ShapeName(kNameCylinder, " End #1"), symmetric, sides, h, b, c, axis, 1);
    // A half cylinder along y starts at the centreplane and has no end at -h.
    if (!(axis == 1 && !full)) {
        AddEndCap(ShapeName(kNameCylinder, " End #2"), symmetric, sides, -h, b, c, axis, 0);
    }
}

void AddSphereSolid(double radius, int symmetric, int sides) {
    const TZeroPointFrame frame;
    const double r = radius;
    // d and z trace a half circle from pole to pole, d being the distance from the z axis; p and q
    // trace a unit half circle in x and y. Multiplied, they give the half sphere: for r = 1 the
    // point at row 1, column 1 is (-2, 4, -1), and the middle of the surface comes out at y = 1.
    const double d[4] = {0, 2 * r, 2 * r, 0}, z[4] = {-r, -r, r, r};
    const double p[4] = {-1, -1, 1, 1}, q[4] = {0, 2, 2, 0};
    const TSolidSurface half{4, 4, 4, 4, surface_type::nurb, kSphereColour};
    const auto addHalf = [&](const char* suffix, double ySign, double zSign) {
        const int s = BeginSurface(ShapeName(kNameSphere, suffix), symmetric, sides, half, 0);
        if (s == 0) {
            return 0;
        }
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                SetNetPoint(s, row, col, d[col] * p[row], ySign * d[col] * q[row], zSign * z[col],
                            TensorWeight(row, col), 0, 0);
            }
        }
        UpdateControlPointVisibility(s);
        return s;
    };
    const int first = addHalf(symmetric != 0 ? "" : "#1", 1.0, 1.0);
    if (first == 0 || sides != kFullSolid) {
        return;
    }
    // Negating y and z together is a half turn about x, not a reflection, so the second half faces
    // the same way relative to its net and both can share one normalPositive.
    const int second = addHalf("#2", -1.0, -1.0);
    if (second == 0) {
        return;
    }
    // Bonds are stored on both surfaces, each naming the other, so they can be written only once
    // both indices exist.
    for (int e = 0; e < 4; ++e) {
        GetSurface(first)->bonds[e] = TEdgeBond{static_cast<std::int16_t>(second), e, 0};
        GetSurface(second)->bonds[e] = TEdgeBond{static_cast<std::int16_t>(first), e, 0};
    }
    RepairBonds();
}

void AddHemisphereSolid(double radius, int axis, int symmetric, int ends, int sides) {
    const TZeroPointFrame frame;
    const double r = radius;
    // The dome's rows for each axis, corner weights 1, edges w, inner v.
    const double rows[3][4][4][3] = {
        {{{0, 0, -r}, {0, -2 * r, -r}, {0, -2 * r, r}, {0, 0, r}},
         {{0, 0, -r}, {-4 * r, -2 * r, -r}, {-4 * r, -2 * r, r}, {0, 0, r}},
         {{0, 0, -r}, {-4 * r, 2 * r, -r}, {-4 * r, 2 * r, r}, {0, 0, r}},
         {{0, 0, -r}, {0, 2 * r, -r}, {0, 2 * r, r}, {0, 0, r}}},
        {{{-r, 0, 0}, {-r, 0, -2 * r}, {r, 0, -2 * r}, {r, 0, 0}},
         {{-r, 0, 0}, {-r, 4 * r, -2 * r}, {r, 4 * r, -2 * r}, {r, 0, 0}},
         {{-r, 0, 0}, {-r, 4 * r, 2 * r}, {r, 4 * r, 2 * r}, {r, 0, 0}},
         {{-r, 0, 0}, {-r, 0, 2 * r}, {r, 0, 2 * r}, {r, 0, 0}}},
        {{{-r, 0, 0}, {-r, -2 * r, 0}, {r, -2 * r, 0}, {r, 0, 0}},
         {{-r, 0, 0}, {-r, -2 * r, -4 * r}, {r, -2 * r, -4 * r}, {r, 0, 0}},
         {{-r, 0, 0}, {-r, 2 * r, -4 * r}, {r, 2 * r, -4 * r}, {r, 0, 0}},
         {{-r, 0, 0}, {-r, 2 * r, 0}, {r, 2 * r, 0}, {r, 0, 0}}},
    };
    // An axis outside 0 to 2 falls back to the z net, as in HalfEllipse and AddEndCap, which also
    // keeps the table index in range. Inner points stand at 4r because weights act in both
    // directions: for r = 1 the four at z = -4 add 4 * 9/64 * 1/9 * -4 = -0.25 over a weight sum
    // of 0.25, putting the top at -1.
    const int k = axis >= 0 && axis <= 2 ? axis : 2;
    const int s = BeginSurface(ShapeName(kNameHemisphere, "#1"), symmetric, sides,
                               {4, 4, 4, 4, surface_type::nurb, kDomeColour}, axis == 0 ? 0 : 1);
    if (s != 0) {
        for (int row = 0; row < 4; ++row) {
            for (int col = 0; col < 4; ++col) {
                const double* p = rows[k][row][col];
                SetNetPoint(s, row, col, p[0], p[1], p[2], TensorWeight(row, col), 0, 0);
            }
        }
        UpdateControlPointVisibility(s);
    }
    // The dome bulges toward -x, +y or -z from the plane at 0. The flat face looks the opposite
    // way, so the y axis takes the other flag. The cap does not depend on the dome having been
    // added.
    if (ends != 0) {
        AddEndCap(ShapeName(kNameHemisphere, " End"), symmetric, sides, 0.0, r, r, axis,
                  axis == 1 ? 0 : 1);
    }
}
