// Entities of an IGES file as the import reads them: a base that takes any entity by type
// number and name, the copious data entity (106) and the rational B-spline surface (128).
// A parameter-data record is given to an entity by Reset, then SetParameter for every value
// after the type (numbered from 1), then Finish at the record's end.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/dyn_array.h"
#include "foundation/vectors.h" // Point3D

inline constexpr int kIgesCopiousDataType = 106;
inline constexpr int kIgesRationalSurfaceType = 128;
inline constexpr int kIgesCopiousPoints = 80;
inline constexpr int kMaxIgesSurfaceIndex = 1000; // K1, K2 of an entity 128 read

// "Copious Data", "Rational b-spline surface", ..., "Wierd entity" for an unknown number.
std::string IgesEntityTypeName(std::int32_t type);

class IgesEntityBase {
public:
    IgesEntityBase() = default;
    IgesEntityBase(const IgesEntityBase&) = default;
    IgesEntityBase& operator=(const IgesEntityBase&) = default;
    virtual ~IgesEntityBase() = default;

    virtual void Finish() {}
    virtual void SetParameter(std::int32_t, double) {}
    virtual void Reset() { invalid = false; }
    // The type number and its name.
    void SetType(std::int32_t type);
    // False once the record gave a value that is not finite, or values the entity refuses.
    bool IsValid() const { return !invalid; }

    std::string typeName;
    std::int32_t typeNumber = 0;

protected:
    bool invalid = false;
};

// Copious data: IP 1 gives pairs x, y at the common z ZT, IP 2 triples x, y, z; N points of
// which the first 80 are kept.
class IgesCopiousDataEntity : public IgesEntityBase {
public:
    IgesCopiousDataEntity();
    void SetParameter(std::int32_t n, double value) override;
    void Reset() override;
    // 0.0 for an index outside 0..79.
    double GetX(int index) const;
    double GetY(int index) const;
    double GetZ(int index) const;

    double x[kIgesCopiousPoints] = {};
    double y[kIgesCopiousPoints] = {};
    double z[kIgesCopiousPoints] = {};
    std::int32_t N = 0;
    std::int16_t IP = 0;
    double ZT = 0.0;
};

// A rational B-spline surface: the upper indices K1, K2 of the control points, the degrees M1,
// M2, the knot sequences S and T, the weights and control points (point (i, j), 0 <= i <= K1,
// 0 <= j <= K2, at position j * (K1 + 1) + i + 1), and the parameter ranges U0..U1, V0..V1.
// Read from a file, K1 and K2 must lie in 1 .. 1000 and M1, M2 in 1 .. K1, K2, integral, and
// the record must hold every value: otherwise the entity is not valid and holds no net.
class IgesRationalSurfaceEntity : public IgesEntityBase {
public:
    IgesRationalSurfaceEntity();
    void SetParameter(std::int32_t n, double value) override;
    void Finish() override;
    void Reset() override;

    // 0.0 outside the net; the setters do nothing there.
    double GetX(int i, int j) const;
    double GetY(int i, int j) const;
    double GetZ(int i, int j) const;
    double GetW(int i, int j) const;
    void SetX(int i, int j, double v);
    void SetY(int i, int j, double v);
    void SetZ(int i, int j, double v);
    // 0.0 at or beyond the knots stored.
    double GetS(int index) const;
    double GetT(int index) const;

    std::int32_t K1 = 0;
    std::int32_t K2 = 0;
    std::int32_t M1 = 0;
    std::int32_t M2 = 0;
    TDynArray<double> S;
    TDynArray<double> T;
    TDynArray<double> weights;
    TDynArray<Point3D> controlPoints;
    double U0 = 0.0;
    double U1 = 0.0;
    double V0 = 0.0;
    double V1 = 0.0;

private:
    int Position(int i, int j) const; // 1-based, 0 outside the net
    bool SizeNet();
    double header[4] = {}; // K1, K2, M1, M2 as read
    std::int32_t last = 0; // the last parameter number taken
};
