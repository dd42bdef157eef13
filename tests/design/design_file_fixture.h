// Hull-design files built byte by byte for the reader's tests, independently of the program's
// writer: its own big-endian and text-field writers, every field written explicitly and the
// version gates of the layout written out again. Designs: the Wigley hull (one symmetric 3 x 3
// surface, with or without grid, markers, names and a plane), the box barge, the Wigley hull
// in two and in six bonded patches, and trimmed files with kind-4 (and older kind) blocks.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "tests/design/design_fixtures.h"

namespace design_file_fixture {

// Big-endian bytes.
struct TBytes {
    // Each writer appends at the end, so what was written before a field fixes its offset. Adding
    // or dropping a field moves everything behind it, and with it the offsets that the tests patch
    // or quote as numbers.
    std::vector<std::uint8_t> b;
    void U8(int v) { b.push_back(static_cast<std::uint8_t>(v)); }
    // The high byte goes first. The masks also work for negative values, so -2 comes out as FF FE;
    // a value wider than 16 bits loses its upper part without notice.
    void I16(int v) {
        U8((v >> 8) & 0xFF);
        U8(v & 0xFF);
    }
    // The 64-bit parameter takes signed values as well as unsigned 32-bit patterns such as the
    // ones F32 passes. The conversion keeps the value modulo 2^32, so -1 gives four bytes FF.
    void I32(std::int64_t v) {
        const auto u = static_cast<std::uint32_t>(v);
        U8(static_cast<int>(u >> 24));
        U8(static_cast<int>((u >> 16) & 0xFF));
        U8(static_cast<int>((u >> 8) & 0xFF));
        U8(static_cast<int>(u & 0xFF));
    }
    // Rounds to single precision and then writes the bit pattern, so NaN and infinity reach the
    // file as they are. A value such as 3.39e38 stays finite, being just below the largest float
    // of about 3.40e38.
    void F32(double v) { I32(std::bit_cast<std::uint32_t>(static_cast<float>(v))); }
    // A text field is a length byte followed by field - 1 characters, padded with zeros, so it
    // takes the same room whatever the text. Longer text is cut: an 8-byte field keeps 7
    // characters, a 26-byte one 25.
    void Text(int field, const std::string& s) {
        const int n = std::min<int>(static_cast<int>(s.size()), field - 1);
        U8(n);
        for (int i = 0; i < field - 1; ++i) {
            U8(i < n ? static_cast<unsigned char>(s[static_cast<std::size_t>(i)]) : 0);
        }
    }
    void Zeros(int n) { b.insert(b.end(), static_cast<std::size_t>(n), 0); }
    void Append(const std::vector<std::uint8_t>& more) {
        b.insert(b.end(), more.begin(), more.end());
    }
};

struct TPoint {
    double x = 0, y = 0, z = 0, w = 1.0;
    int link = 0;
};

// lastIndex is one less than the number of points. Build writes both as they stand without
// comparing them, so whoever fills in a stringer must keep them in step.
struct TStringer {
    int lastIndex = 0;
    int order = 4;
    std::vector<TPoint> points;
};

// The index in the bonds array is the surface's own edge, while partner and edge name the other
// side. File positions count from 1, so the default partner 0 leaves the edge unbonded.
struct TBond {
    int partner = 0; // file position
    int edge = 4;
    int value = 0;
};

struct TSurfaceFile {
    int lockState = 0, splitDisplay = 1, symmetrical = 1, type = 0;
    TBond bonds[4];
    std::string name = "Wigley hull";
    // These are last indices, not counts: the net must hold (maxRow + 1) * (maxCol + 1) points, 3
    // x 3 = 9 by default. Build does not check it, and a net of another length would shift every
    // byte after it.
    int maxRow = 2, maxCol = 2;
    double pivot[3] = {0, 0, 0};
    double angles[3] = {0, 0, 0};
    int uOrder = 3, vOrder = 3;
    bool ownPivot = false; // the 'RPV1' marker at settings offset 0
    double ownPivotXyz[3] = {0, 0, 0};
    // Element 3 is read back as the forward perpendicular and element 4 as the baseline, which
    // here equals the z of the default zero point.
    double frame[5] = {-50, 0, 0, 50, 6.25};
    int normalPositive = 0, direction = 0, use = 0;
    std::int64_t id = 7;
    double thickness = 0.0;
    int material = 0;
    double transparency = 0.0;
    int colour[3] = {1, 35534, 35534};
    std::int64_t fileValue = 0;
    std::vector<TStringer> stringers;
    std::vector<TPoint> net;             // row by row
    std::vector<std::uint8_t> trimBlock; // empty: an empty kind-4 block
};

struct TPlaneFile {
    std::string name = "i1";
    int kind = 1;
    // Three points of three coordinates each, (20, 0, 0), (20, 1, 0) and (20, 0, 1), which
    // together span the plane x = 20.
    double c[9] = {20, 0, 0, 20, 1, 0, 20, 0, 1};
};

struct TDesignFile {
    // A test for another version changes this number, and Build then leaves out or narrows the
    // parts which that version does not have.
    int version = 607;
    int stamp = 0x1234;
    double designSize = 100.0;
    int split = 0; // header offset 6: split station, or the stringer count below 570
    int trimmed = 0;
    int showGrid = 1, showSurfaceCurves = 0, splitDisplay = 0, reserved = 1;
    int zeroFixed = 1; // the raw byte 20
    int showBondedEdges = 0;
    int opener[2] = {0, 0};
    double zero[3] = {-50, 0, 6.25};
    int xMode = 1, thirdMode = 0, zMode = 0;
    double furtherPoint[3] = {0, 0, 0};
    double tolerance = 0.0002;
    std::vector<TSurfaceFile> surfaces;
    std::vector<double> stations, buttocks, waterlines;
    std::vector<std::pair<double, double>> diagonals;
    std::vector<TPoint> markers;
    // This list may be shorter than markers, as Build writes station 1 for a marker without an
    // entry. The name lists below may be short in the same way and are filled up with "*".
    std::vector<int> markerStations;
    std::vector<std::string> stationNames, buttockNames, waterlineNames, diagonalNames;
    std::vector<TPlaneFile> planes;
    int reservedPlanes = 0;
};

// A net or stringer point takes 20 bytes: four floats, a zero word and the link. Markers do not go
// through here; Build writes only their x, y and z, 12 bytes.
inline void Point(TBytes& o, const TPoint& p) {
    o.F32(p.x);
    o.F32(p.y);
    o.F32(p.z);
    o.F32(p.w);
    o.I16(0);
    o.I16(p.link);
}

// An empty kind-4 block: kind, L = 12, R = P = S = 0.
inline std::vector<std::uint8_t> EmptyBlock() {
    TBytes o;
    o.I32(4);
    o.I32(12);
    o.I32(0);
    o.I32(0);
    o.I32(0);
    return o.b;
}

struct TRegion {
    int visible, first, count;
};
struct TSignature {
    int curve, a, b, c, d;
};
// The length word counts the bytes after itself: 12 for the three counts, 12 for each region, 4
// for each piece and 20 for each signature. One of each gives 12 + 12 + 4 + 20 = 48, and the whole
// block is 8 bytes longer. A reader that skips a block by its length relies on this sum.
inline std::vector<std::uint8_t> KindFourBlock(const std::vector<TRegion>& regions,
                                               const std::vector<int>& pieces,
                                               const std::vector<TSignature>& signatures) {
    TBytes o;
    o.I32(4);
    o.I32(12 + 12 * static_cast<int>(regions.size()) + 4 * static_cast<int>(pieces.size()) +
          20 * static_cast<int>(signatures.size()));
    o.I32(static_cast<int>(regions.size()));
    for (const TRegion& r : regions) {
        o.I32(r.visible);
        o.I32(r.first);
        o.I32(r.count);
    }
    o.I32(static_cast<int>(pieces.size()));
    for (int p : pieces) {
        o.I32(p);
    }
    o.I32(static_cast<int>(signatures.size()));
    for (const TSignature& s : signatures) {
        o.I32(s.curve);
        o.I32(s.a);
        o.I32(s.b);
        o.I32(s.c);
        o.I32(s.d);
    }
    return o.b;
}

// The version decides which parts appear, and their order here is the order in the file. The
// counts of surfaces, grid lines, markers and planes come from the lists, so they agree with what
// follows; split, reservedPlanes and the last indices are written as given, which lets a test set
// them on their own.
inline std::vector<std::uint8_t> Build(const TDesignFile& f) {
    // Version 606 is gated as 604, while the header still carries the number set in f.
    const int v = f.version == 606 ? 604 : f.version;
    TBytes o;
    // File header, 52 bytes.
    o.I16(f.stamp);
    o.F32(f.designSize);
    // This is offset 6. For versions 440 to 569 the caller must set split to the number of
    // stringers, because the reader takes the count in the surface settings only from 570.
    o.I16(f.split);
    o.I16(static_cast<int>(f.planes.size()));
    o.I16(f.reservedPlanes);
    o.U8(f.trimmed);
    o.U8(0);
    o.I16(f.version);
    o.U8(f.showGrid);
    o.U8(f.showSurfaceCurves);
    o.U8(f.splitDisplay);
    o.U8(f.reserved);
    o.U8(f.zeroFixed);
    o.U8(f.showBondedEdges);
    o.U8(f.opener[0]);
    o.U8(f.opener[1]);
    for (double c : f.zero) {
        o.F32(c);
    }
    o.U8(f.xMode);
    o.U8(f.thirdMode);
    o.U8(f.zMode);
    // The z mode fills both byte 38 and byte 39, so the counts begin at offset 40.
    o.U8(f.zMode);
    o.I16(static_cast<int>(f.surfaces.size()));
    o.I16(static_cast<int>(f.stations.size()));
    o.I16(static_cast<int>(f.buttocks.size()));
    o.I16(static_cast<int>(f.waterlines.size()));
    o.I16(static_cast<int>(f.diagonals.size()));
    o.I16(static_cast<int>(f.markers.size()));
    if (v >= 576) { // design settings block, 108 bytes
        for (double c : f.furtherPoint) {
            o.F32(c);
        }
        o.F32(f.tolerance);
        o.Zeros(92);
    }
    for (const TSurfaceFile& s : f.surfaces) {
        // Surface header, 78 bytes.
        o.U8(s.lockState);
        o.U8(s.splitDisplay);
        o.U8(s.symmetrical);
        o.U8(s.type);
        for (const TBond& b : s.bonds) {
            o.I16(b.partner);
            o.U8(b.edge);
            o.U8(b.value);
        }
        o.Text(26, s.name);
        // The column value comes before the row value, at offsets 46 and 48 of the surface header.
        // The orders at its end follow the same pattern, v before u.
        o.I16(s.maxCol);
        o.I16(s.maxRow);
        for (double c : s.pivot) {
            o.F32(c);
        }
        for (double c : s.angles) {
            o.F32(c);
        }
        o.I16(s.vOrder);
        o.I16(s.uOrder);
        if (v >= 500) { // surface settings block, 92 bytes
            // Both branches write 32 bytes, 4 + 12 + 16 or 32 zeros, so the frame starts at the
            // same offset either way. The marker does not depend on the version, so a test can put
            // it into a file whose version does not use it.
            if (s.ownPivot) {
                o.U8('R');
                o.U8('P');
                o.U8('V');
                o.U8('1');
                for (double c : s.ownPivotXyz) {
                    o.F32(c);
                }
                o.Zeros(16);
            } else {
                o.Zeros(32);
            }
            for (double c : s.frame) {
                o.F32(c);
            }
            o.U8(s.normalPositive);
            o.U8(0);
            o.U8(s.direction);
            o.U8(s.use);
            o.I32(s.id);
            o.F32(s.thickness);
            o.I32(s.material);
            o.F32(s.transparency);
            for (int c : s.colour) {
                o.I16(c);
            }
            o.I16(0);
            o.I32(s.fileValue);
            o.I32(0);
            // The count takes the last four bytes of the block, from offset 88.
            o.I32(static_cast<int>(s.stringers.size()));
        }
        if (v >= 440) {
            // A stringer is a 68-byte header followed by 20 bytes for each point, so three points
            // make 128 bytes. The whole list is written, whatever count the file header gives.
            for (const TStringer& d : s.stringers) {
                o.I16(d.lastIndex);
                o.I16(d.order);
                o.U8(1);
                o.U8(0);
                o.U8(0);
                o.U8(0);
                o.I32(0);
                o.F32(0.0);
                o.I32(0);
                o.Zeros(48);
                for (const TPoint& p : d.points) {
                    Point(o, p);
                }
            }
        }
        for (const TPoint& p : s.net) {
            Point(o, p);
        }
    }
    for (double x : f.stations) {
        o.F32(x);
    }
    for (double y : f.buttocks) {
        o.F32(y);
    }
    for (double z : f.waterlines) {
        o.F32(z);
    }
    for (const auto& d : f.diagonals) {
        o.F32(d.first);
        o.F32(d.second);
    }
    for (const TPoint& m : f.markers) {
        o.F32(m.x);
        o.F32(m.y);
        o.F32(m.z);
    }
    if (v >= 420) {
        for (std::size_t i = 0; i < f.markers.size(); ++i) {
            o.I32(i < f.markerStations.size() ? f.markerStations[i] : 1);
        }
    }
    if (v >= 421) {
        // Names can hold 7 characters up to version 429 and 15 from 430 on, the length byte taking
        // the remaining one.
        const int field = v < 430 ? 8 : 16;
        const std::vector<std::string>* names[4] = {&f.stationNames, &f.buttockNames,
                                                    &f.waterlineNames, &f.diagonalNames};
        const std::size_t counts[4] = {f.stations.size(), f.buttocks.size(), f.waterlines.size(),
                                       f.diagonals.size()};
        for (int k = 0; k < 4; ++k) {
            for (std::size_t i = 0; i < counts[k]; ++i) {
                o.Text(field, i < names[k]->size() ? (*names[k])[i] : std::string("*"));
            }
        }
    }
    if (v >= 573) {
        for (const TPlaneFile& p : f.planes) {
            o.Text(16, p.name);
            o.I16(p.kind);
            for (double c : p.c) {
                o.F32(c);
            }
        }
        // A reserved plane takes 22 bytes, unlike the 54 of a plane written above (16 + 2 + 36).
        o.Zeros(22 * f.reservedPlanes);
    }
    if (v >= 604) {
        for (const TSurfaceFile& s : f.surfaces) {
            // There is one block for each surface, in surface order. A surface without trimming
            // still needs its empty 20-byte block, or the blocks after it would go to the wrong
            // surfaces.
            o.Append(s.trimBlock.empty() ? EmptyBlock() : s.trimBlock);
        }
    }
    return o.b;
}

// The Wigley hull over [u0, u1] x [v0, v1] as a 3 x 3 patch, by the blossoms of the fixture.
inline TSurfaceFile WigleyPatch(double u0, double u1, double v0, double v1,
                                const std::string& name) {
    const double L = design_fixtures::kLength, B = design_fixtures::kBeam;
    const double T = design_fixtures::kDraft;
    TSurfaceFile s;
    s.name = name;
    // The control points of a quadratic patch come from its polynomial with u replaced by (a + b)
    // / 2 and u * u by a * b, and v treated likewise with c and d. The three pairs of ends give
    // the three rows and columns, for a part of the hull just as for the whole.
    const double us[3][2] = {{u0, u0}, {u0, u1}, {u1, u1}};
    const double vs[3][2] = {{v0, v0}, {v0, v1}, {v1, v1}};
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const double a = us[i][0], b = us[i][1], c = vs[j][0], d = vs[j][1];
            TPoint p;
            p.x = -L / 2 + L * (a + b) / 2;
            // This stands for y = B/2 * 4u(1 - u) * (1 - v * v). Over the whole hull at v = 0 the
            // three rows get 0, B and 0, and the curve at u = 0.5 reaches half of the middle one,
            // B/2.
            p.y = B / 2 * (2 * (a + b) - 4 * a * b) * (1 - c * d);
            p.z = T * (c + d) / 2;
            s.net.push_back(p);
        }
    }
    return s;
}

// The Wigley hull as one surface; with the grid: stations every 10 m, waterlines every T/4,
// buttocks every B/8 (named "*"), two markers and a plane at x = 20.
inline TDesignFile WigleyFile(bool withGrid) {
    TDesignFile f;
    f.surfaces.push_back(WigleyPatch(0, 1, 0, 1, "Wigley hull"));
    if (withGrid) {
        for (int k = -5; k <= 5; ++k) {
            f.stations.push_back(10.0 * k);
        }
        for (int k = 1; k <= 3; ++k) {
            f.waterlines.push_back(design_fixtures::kDraft * k / 4);
            f.buttocks.push_back(design_fixtures::kBeam / 8 * k);
        }
        f.diagonals.push_back({1.0, 45.0});
        f.markers = {TPoint{10, 2, 3}, TPoint{-20, 1, 1}};
        f.markerStations = {7, 4};
        f.stationNames = {"AP"};
        f.planes.push_back(TPlaneFile{});
    }
    return f;
}

// The box barge: rows at x = -+50, columns deck side, bilge, bottom centre; orders 2.
inline TDesignFile BargeFile() {
    TDesignFile f;
    TSurfaceFile s;
    s.name = "Box barge";
    s.maxRow = 1;
    s.maxCol = 2;
    // Order 2 is linear between control points, so the side and the bottom stay flat and meet in a
    // sharp corner at y = 10, z = 5.
    s.uOrder = s.vOrder = 2;
    s.frame[4] = 5.0;
    const double ys[3] = {10, 10, 0}, zs[3] = {0, 5, 5};
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 3; ++j) {
            s.net.push_back(TPoint{i == 0 ? -50.0 : 50.0, ys[j], zs[j]});
        }
    }
    f.surfaces.push_back(s);
    f.zero[2] = 5.0;
    return f;
}

// Edge e of file surface a (1-based) bonded to edge pe of file surface b, both sides.
inline void BondFile(TDesignFile& f, int a, int e, int b, int pe) {
    f.surfaces[static_cast<std::size_t>(a - 1)].bonds[e] = TBond{b, pe, 0};
    f.surfaces[static_cast<std::size_t>(b - 1)].bonds[pe] = TBond{a, e, 0};
}

// The hull is cut at v = 0.5. The common line is edge 0 of the upper patch, where its v is
// largest, and edge 3 of the lower one, where its v is smallest.
inline TDesignFile TwoPatchFile() {
    TDesignFile f;
    f.surfaces.push_back(WigleyPatch(0, 1, 0, 0.5, "Upper"));
    f.surfaces.push_back(WigleyPatch(0, 1, 0.5, 1, "Lower"));
    f.surfaces[1].id = 8;
    BondFile(f, 1, 0, 2, 3);
    return f;
}

// Six patches numbered as the in-memory fixture: 1 + a + 3d; each carries a kind-4 block with
// one visible region of one piece whose signature names the patch's own file number.
inline TDesignFile SixPatchFile() {
    TDesignFile f;
    for (int d = 0; d < 2; ++d) {
        for (int a = 0; a < 3; ++a) {
            const int n = 1 + a + 3 * d;
            TSurfaceFile s = WigleyPatch(a / 3.0, (a + 1) / 3.0, d / 2.0, (d + 1) / 2.0,
                                         "Patch " + std::to_string(n));
            s.id = 100 + n;
            s.trimBlock = KindFourBlock({{1, 1, 1}}, {1}, {{-1, n, 0, 0, 0}});
            f.surfaces.push_back(s);
        }
    }
    // Edge 2 of a patch meets edge 1 of the next one along the hull, which gives four bonds; the
    // loop below adds three between the two rows. Neighbours compute their common u by the same
    // division, so their corners agree exactly.
    for (int d = 0; d < 2; ++d) {
        for (int a = 0; a < 2; ++a) {
            BondFile(f, 1 + a + 3 * d, 2, 2 + a + 3 * d, 1);
        }
    }
    for (int a = 0; a < 3; ++a) {
        BondFile(f, 1 + a, 0, 4 + a, 3);
    }
    return f;
}

// A file of n small plates named P1, P2, ...
inline TDesignFile PlatesFile(int n) {
    TDesignFile f;
    for (int k = 1; k <= n; ++k) {
        TSurfaceFile s;
        s.name = "P" + std::to_string(k);
        s.maxRow = s.maxCol = 1;
        s.uOrder = s.vOrder = 2;
        s.id = k;
        // The plates all lie on the same unit square in z = 0 and differ only in name and id.
        s.net = {TPoint{0, 0, 0}, TPoint{0, 1, 0}, TPoint{1, 0, 0}, TPoint{1, 1, 0}};
        f.surfaces.push_back(s);
    }
    return f;
}

} // namespace design_file_fixture
