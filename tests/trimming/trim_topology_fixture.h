// The fixture of the trimming-topology tests: the unit square z = 0 as a surface whose (u, v)
// are its (x, y), intersection curves with exact parameter pairs put straight into its list
// (intersections displayed, dirty flags clear, so the build keeps them), and the stages of the
// build run in order.
#pragma once

#include <cmath>
#include <utility>
#include <vector>

#include "geometry/curve_point.h"
#include "tests/trimming/trimming_fixture.h"
#include "trimming/boundary_loops.h"
#include "trimming/trim_pieces.h"

using UVList = std::vector<std::pair<double, double>>;

class TrimTopologyFixture : public TrimmingFixture {
protected:
    void SetUp() override {
        TrimmingFixture::SetUp();
        SetTrimmingServices(&services);
        DisplaySwitches().ShowIntersections = 1;
        square = AddQuad({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0});
        GetSurface(square)->intersectionsDirty = 0;
    }

    // Appends an intersection curve through the (u, v) points (3-D point (u, v, 0)); the points
    // numbered in penUps get their segment flag cleared.
    void AddCurve(const UVList& uv, const std::vector<int>& penUps = {}) {
        TSurface& s = *GetSurface(square);
        s.intersections.SetSize(s.intersectionCount + 1);
        TCurve& curve = s.intersections.At(s.intersectionCount + 1);
        SetupCurve(curve, static_cast<int>(uv.size()), 1, 0, 1);
        for (int i = 1; i <= curve.count; ++i) {
            MakeCurvePoint(&CurvePointAt(curve, i), uv[i - 1].first, uv[i - 1].second, 0.0);
            CurveParamAt(curve, i) = TParamPair{static_cast<float>(uv[i - 1].first),
                                                static_cast<float>(uv[i - 1].second)};
        }
        for (const int i : penUps) {
            SetCurvePointFlag(CurvePointAt(curve, i), curve_flag::segment, false);
        }
        curve.kind = 5;
        curve.surfaceId = 2;
        ++s.intersectionCount;
    }
    // A closed polygon of `sides` corners about (cu, cv), its last point repeating the first.
    void AddCircle(double cu, double cv, double r, int sides = 24) {
        UVList uv;
        for (int k = 0; k <= sides; ++k) {
            const double a = 2.0 * M_PI * (k % sides) / sides;
            uv.emplace_back(cu + r * std::cos(a), cv + r * std::sin(a));
        }
        AddCurve(uv);
    }

    TSurfaceTrim& Trim() { return *GetSurface(square)->trim; }
    TLoopTable& Loops() { return Trim().loopTable; }

    // Every stage of the build, the grid then dirty; the OR of their limit bits (BuildTrimCurves'
    // result too).
    int Build() {
        TSurfaceTrim& trim = Trim();
        int status = IntersectWithAllSurfaces(trim);
        int limits = 0;
        status |= BuildTrimCurves(trim.trimCurves, trim.owner, &limits) << 8;
        status |= limits;
        status |= FindCrossings(trim);
        status |= BuildPieces(trim);
        status |= BuildLoops(trim.loopTable, trim.pieces);
        trim.gridDirty = 1; // as a rebuild leaves it
        return status;
    }
    int FaceCount() {
        int faces = 0;
        for (int l = 1; l <= Loops().loops.count; ++l) {
            faces += Loops().loops.At(l).numberInGroup != 1 ? 1 : 0;
        }
        return faces;
    }

    TTestTrimmingServices services;
    int square = 0;
};
