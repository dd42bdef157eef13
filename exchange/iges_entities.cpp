// IGES entities of the import.
#include "exchange/iges_entities.h"

#include <cmath>

namespace {

// Turns the numbered values of one parameter record into an entity that the import can query. The
// copious data entity stores each value as it comes, while the surface entity first collects four
// header values, sizes its arrays from them and then places every later value by its offset. Order
// therefore matters: Reset, values in rising number, then Finish, which drops a surface that came
// out incomplete. The bounded getters answer 0.0 outside the stored data, so callers can ask for
// any index.
bool IsIntegral(double v, double low, double high) {
    return std::isfinite(v) && v == std::floor(v) && v >= low && v <= high;
}

// The value as an integer, 0 for one that is not finite or beyond 32 bits.
std::int32_t AsInteger(double v) {
    // The range test must come before the cast, since converting a double that does not fit is
    // undefined in C++. A fraction is cut towards zero: 2.9 gives 2.
    return std::isfinite(v) && std::fabs(v) < 2147483647.0 ? static_cast<std::int32_t>(v) : 0;
}

} // namespace

std::string IgesEntityTypeName(std::int32_t type) {
    switch (type) {
    case 100: return "Circular Arc";
    case 102: return "Composite Curve";
    case 104: return "Conic Arc";
    case 106: return "Copious Data";
    case 108: return "Plane";
    case 110: return "Line";
    case 112: return "Parametric Spline Curve";
    case 114: return "Parametric Spline Surface";
    case 116: return "kvPoint";
    case 118: return "Ruled Surface";
    case 120: return "Surface of Revolution";
    case 122: return "Tabulated Cylinder";
    case 124: return "Transformation Matrix";
    case 125: return "Flash";
    case 126: return "Rational b-spline curve";
    case 128: return "Rational b-spline surface";
    case 130: return "Offset Curve";
    case 132: return "Connect kvPoint";
    case 134: return "Node";
    case 136: return "Finite element";
    case 138: return "Nodal displacement & rotation";
    case 140: return "Offset Surface";
    case 142: return "Curve on Parametric surface";
    case 144: return "Trimmed Surface";
    case 146: return "Nodal results";
    case 148: return "Element results";
    case 150: case 152: case 154: case 156: case 158: case 160: case 162: case 164: case 168:
    case 180: case 184: case 430:
        return "CSG model";
    default:
        break;
    }
    // The bands are reached only by numbers the switch did not name; both ends belong to them, so
    // 202 and 230 are annotations and 231 is not.
    if (type >= 202 && type <= 230) {
        return "Annotation";
    }
    if (type >= 302 && type <= 422) {
        return "Structure";
    }
    return "Wierd entity";
}

void IgesEntityBase::SetType(std::int32_t type) {
    typeNumber = type;
    typeName = IgesEntityTypeName(type);
}

// Copious data ------------------------------------------------------------------------------

IgesCopiousDataEntity::IgesCopiousDataEntity() {
    SetType(kIgesCopiousDataType);
}

void IgesCopiousDataEntity::Reset() {
    // The assignment below replaces the whole object, so points, N, IP and ZT of the previous
    // record cannot show through in a shorter one.
    IgesEntityBase::Reset();
    *this = IgesCopiousDataEntity();
}

void IgesCopiousDataEntity::SetParameter(std::int32_t n, double value) {
    if (!std::isfinite(value)) {
        invalid = true;
        return;
    }
    if (n == 1) {
        IP = static_cast<std::int16_t>(AsInteger(value));
        return;
    }
    if (n == 2) {
        N = AsInteger(value);
        return;
    }
    std::int32_t point = -1;
    double* target = nullptr;
    // IP decides what the numbers from 3 on mean, so it has to arrive before the points. With any
    // other IP no target is chosen and the values are dropped.
    if (IP == 1) {
        if (n == 3) {
            ZT = value;
        } else if (n % 2 == 0) {
            // For pairs, parameter 4 is x[0], 5 is y[0] and 6 is x[1]; parameter 3 was the common
            // z.
            point = (n - 4) / 2;
            target = x;
        } else {
            point = (n - 5) / 2;
            target = y;
            // This write does not pass through the range test at the end of the method, so it
            // needs its own.
            if (point < kIgesCopiousPoints) {
                z[point] = ZT;
            }
        }
    } else if (IP == 2 && n >= 3) {
        // For triples, 3, 4 and 5 are x, y and z of point 0, and 6 starts point 1.
        point = (n - 3) / 3;
        target = n % 3 == 0 ? x : n % 3 == 1 ? y : z;
    }
    // Points from index 80 on are dropped while N keeps the count the file gave, so N may be
    // larger than the number of points held.
    if (target != nullptr && point >= 0 && point < kIgesCopiousPoints) {
        target[point] = value;
    }
}

double IgesCopiousDataEntity::GetX(int index) const {
    return index >= 0 && index < kIgesCopiousPoints ? x[index] : 0.0;
}
double IgesCopiousDataEntity::GetY(int index) const {
    return index >= 0 && index < kIgesCopiousPoints ? y[index] : 0.0;
}
double IgesCopiousDataEntity::GetZ(int index) const {
    return index >= 0 && index < kIgesCopiousPoints ? z[index] : 0.0;
}

// Rational B-spline surface ------------------------------------------------------------------

IgesRationalSurfaceEntity::IgesRationalSurfaceEntity() {
    SetType(kIgesRationalSurfaceType);
}

void IgesRationalSurfaceEntity::Reset() {
    IgesEntityBase::Reset();
    S.SetSize(0);
    T.SetSize(0);
    weights.SetSize(0);
    controlPoints.SetSize(0);
    K1 = K2 = M1 = M2 = 0;
    U0 = U1 = V0 = V1 = 0.0;
    // The header and the last number must go too: the reader uses one surface object for every
    // record, and Finish judges completeness by them.
    for (double& h : header) {
        h = 0.0;
    }
    last = 0;
}

// Checks the header, then sizes the arrays; false means refused values or an array that could not
// be sized. The checks precede the casts and the product, which the limit of 1000 keeps to 1001 x
// 1001 points, well within an int. With K1 = K2 = M1 = M2 = 3 there are 8 knots each way and 16
// points.
bool IgesRationalSurfaceEntity::SizeNet() {
    if (!IsIntegral(header[0], 1, kMaxIgesSurfaceIndex) ||
        !IsIntegral(header[1], 1, kMaxIgesSurfaceIndex) ||
        !IsIntegral(header[2], 1, header[0]) || !IsIntegral(header[3], 1, header[1])) {
        return false;
    }
    K1 = static_cast<std::int32_t>(header[0]);
    K2 = static_cast<std::int32_t>(header[1]);
    M1 = static_cast<std::int32_t>(header[2]);
    M2 = static_cast<std::int32_t>(header[3]);
    const int points = (K1 + 1) * (K2 + 1);
    return S.SetSize(K1 + M1 + 2, 15) == 1 && T.SetSize(K2 + M2 + 2, 15) == 1 &&
           weights.SetSize(points, 15) == 1 && controlPoints.SetSize(points, 15) == 1;
}

void IgesRationalSurfaceEntity::SetParameter(std::int32_t n, double value) {
    if (invalid) {
        return;
    }
    if (!std::isfinite(value)) {
        invalid = true;
        return;
    }
    last = n;
    if (n <= 4) {
        header[n - 1] = value;
        // The fourth value completes the header, and the arrays must have their size before the
        // first knot is stored.
        if (n == 4 && !SizeNet()) {
            invalid = true;
        }
        return;
    }
    if (n <= 9) {
        return; // the property flags
    }
    // a and b are the last knot indices, c the number of points. With all four header values 1, a
    // = b = 3 and c = 4: parameters 10..13 are S, 14..17 T, 18..21 weights, 22..33 coordinates and
    // 34..37 the ranges.
    const std::int32_t a = K1 + M1 + 1;
    const std::int32_t b = K2 + M2 + 1;
    const std::int32_t c = (K1 + 1) * (K2 + 1);
    std::int32_t k = n - 10;
    if (k <= a) {
        S.At(k + 1) = value;
        return;
    }
    k -= a + 1;
    if (k <= b) {
        T.At(k + 1) = value;
        return;
    }
    k -= b + 1;
    if (k < c) {
        weights.At(k + 1) = value;
        return;
    }
    k -= c;
    if (k < 3 * c) {
        Point3D& p = controlPoints.At(k / 3 + 1);
        (k % 3 == 0 ? p.x : k % 3 == 1 ? p.y : p.z) = value;
        return;
    }
    k -= 3 * c;
    double* range[4] = {&U0, &U1, &V0, &V1};
    if (k < 4) {
        *range[k] = value;
    } // further values (pointers to associated entities) are not used
}

void IgesRationalSurfaceEntity::Finish() {
    // The number of the last range value: 15 + 3 + 3 + 16 = 37 for the smallest net. Values after
    // it do no harm to validity.
    const std::int32_t required =
        15 + (K1 + M1 + 1) + (K2 + M2 + 1) + 4 * (K1 + 1) * (K2 + 1);
    if (last < 4 || (!invalid && last < required)) {
        invalid = true;
    }
    if (invalid) {
        K1 = K2 = M1 = M2 = 0;
        S.SetSize(0);
        T.SetSize(0);
        weights.SetSize(0);
        controlPoints.SetSize(0);
    }
}

int IgesRationalSurfaceEntity::Position(int i, int j) const {
    if (i < 0 || j < 0 || i > K1 || j > K2) {
        return 0;
    }
    // i runs fastest: with K1 = 3, point (2, 1) is at 1 x 4 + 2 + 1 = 7. The comparison with the
    // count covers an emptied net, where (0, 0) still passes the index test.
    const int position = j * (K1 + 1) + i + 1;
    return position <= controlPoints.Count() ? position : 0;
}

double IgesRationalSurfaceEntity::GetX(int i, int j) const {
    const int p = Position(i, j);
    return p != 0 ? controlPoints.At(p).x : 0.0;
}
double IgesRationalSurfaceEntity::GetY(int i, int j) const {
    const int p = Position(i, j);
    return p != 0 ? controlPoints.At(p).y : 0.0;
}
double IgesRationalSurfaceEntity::GetZ(int i, int j) const {
    const int p = Position(i, j);
    return p != 0 ? controlPoints.At(p).z : 0.0;
}
double IgesRationalSurfaceEntity::GetW(int i, int j) const {
    const int p = Position(i, j);
    // Position checks against the control points only, so the weights need a check of their own.
    return p != 0 && p <= weights.Count() ? weights.At(p) : 0.0;
}
void IgesRationalSurfaceEntity::SetX(int i, int j, double v) {
    if (const int p = Position(i, j); p != 0) {
        controlPoints.At(p).x = v;
    }
}
void IgesRationalSurfaceEntity::SetY(int i, int j, double v) {
    if (const int p = Position(i, j); p != 0) {
        controlPoints.At(p).y = v;
    }
}
void IgesRationalSurfaceEntity::SetZ(int i, int j, double v) {
    if (const int p = Position(i, j); p != 0) {
        controlPoints.At(p).z = v;
    }
}
double IgesRationalSurfaceEntity::GetS(int index) const {
    return index >= 0 && index < S.Count() ? S.At(index + 1) : 0.0;
}
double IgesRationalSurfaceEntity::GetT(int index) const {
    return index >= 0 && index < T.Count() ? T.At(index + 1) : 0.0;
}
