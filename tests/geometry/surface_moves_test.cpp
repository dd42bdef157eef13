// Incremental mesh updates after control-point moves against full re-evaluation, conic weights,
// local and whole invalidation, region flags, bond groups and control-point reference lists.
#include "geometry/surface_moves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/bond_groups.h"
#include "geometry/cp_ref_list.h"
#include "geometry/spline_basis.h"
#include "geometry/surface.h"
#include "geometry/surface_evaluation.h"
#include "geometry/surface_list.h"
#include "tests/geometry/wigley_nets.h"

namespace {

class SurfaceMoves : public ::testing::Test {
protected:
    void SetUp() override { InitSurfaceModule(); }
    void TearDown() override { InitSurfaceModule(); }

    static int AddWigley4(int type) {
        TControlRowArray net;
        const TNetShape shape = wigley::BuildNet4(wigley::THull{}, &net);
        return wigley::AddNetSurface(net, shape, type);
    }
    // Reads every mesh point (evaluating the misses) and returns a copy of the mesh.
    static std::vector<TCurvePoint> ReadMesh(int s) {
        const int n = SurfaceMeshResolution();
        std::vector<TCurvePoint> mesh;
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                TCurvePoint p;
                GetSurfacePoint(&p, s, i, j, n);
                mesh.push_back(p);
            }
        }
        return mesh;
    }
    // visit(i, j, nu, mv) for every mesh point with the order-3 basis of four points at u and v,
    // from EvaluateBasis.
    template <class Visit> static void ForEachMeshBasis(Visit visit) {
        const int n = SurfaceMeshResolution();
        double nu[8], mv[8];
        for (int i = 0; i <= n; ++i) {
            EvaluateBasis(3, 3, static_cast<double>(i) / n, nu);
            for (int j = 0; j <= n; ++j) {
                EvaluateBasis(3, 3, static_cast<double>(j) / n, mv);
                visit(i, j, nu, mv);
            }
        }
    }
    static void Move(int s, int a, int b, double dx, double dy, double dz) {
        TControlPoint& p = SurfaceNetPoint(*GetSurface(s), a, b);
        p.x += dx;
        p.y += dy;
        p.z += dz;
        ApplyControlPointMove(s, a, b, dx, dy, dz);
    }
};

// The mesh after an incremental move equals the mesh evaluated afresh from the moved net.
TEST_F(SurfaceMoves, IncrementalMoveGivesTheMeshOfAFullReevaluation) {
    struct Case {
        const char* name;
        int type;
        int a, b;
    };
    const Case cases[] = {{"B-spline, interior point", surface_type::bSpline, 1, 2},
                          {"B-spline, corner point", surface_type::bSpline, 3, 0},
                          {"developable", surface_type::developable, 2, 3},
                          {"NURB with uneven weights", surface_type::nurb, 2, 1},
                          {"conic", surface_type::conic, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InitSurfaceModule();
        const int s = AddWigley4(c.type);
        TSurface& surface = *GetSurface(s);
        if (c.type == surface_type::nurb) {
            for (int i = 0; i <= 3; ++i) {
                for (int j = 0; j <= 3; ++j) {
                    SurfaceNetPoint(surface, i, j).w = 0.5 + 0.25 * ((i + 2 * j) % 3);
                }
            }
        }
        ReadMesh(s);
        Move(s, c.a, c.b, 0.7, -1.3, 0.4);
        const std::vector<TCurvePoint> moved = ReadMesh(s);
        InvalidateSurfaceMesh(s);
        const std::vector<TCurvePoint> fresh = ReadMesh(s);
        ASSERT_EQ(moved.size(), fresh.size());
        for (std::size_t k = 0; k < moved.size(); ++k) {
            ASSERT_NEAR(moved[k].x, fresh[k].x, 2e-5) << k;
            ASSERT_NEAR(moved[k].y, fresh[k].y, 2e-5) << k;
            ASSERT_NEAR(moved[k].z, fresh[k].z, 2e-5) << k;
        }
    }
}

// Moving a control point by (0, 0, 1) changes each valid point by N_a(u) M_b(v) in z, and points
// outside the point's support not at all. Expected basis values from EvaluateBasis.
TEST_F(SurfaceMoves, PolynomialMoveAddsTheBasisProductWithinTheSupportOnly) {
    const int s = AddWigley4(surface_type::bSpline);
    const std::vector<TCurvePoint> before = ReadMesh(s);
    GetSurface(s)->sectionsDirty = 0;
    const int a = 1, b = 3;
    Move(s, a, b, 0.0, 0.0, 1.0);
    const int n = SurfaceMeshResolution();
    const TSurface& surface = *GetSurface(s);
    ForEachMeshBasis([&](int i, int j, const double* nu, const double* mv) {
        const TCurvePoint& p = MeshPoint(surface, i, j);
        const TCurvePoint& q = before[static_cast<std::size_t>(i * (n + 1) + j)];
        const double expected = nu[a] * mv[b];
        if (expected == 0.0) {
            EXPECT_EQ(p.z, q.z) << i << ", " << j;
        } else {
            EXPECT_NEAR(p.z - q.z, expected, 1e-6) << i << ", " << j;
        }
        EXPECT_EQ(p.x, q.x);
        EXPECT_EQ(p.y, q.y);
    });
    EXPECT_EQ(surface.sectionsDirty, 1);
}

TEST_F(SurfaceMoves, MovesInTheFirstOrLastColumnEmptyTheDevelopableData) {
    const int s = AddWigley4(surface_type::developable);
    TSurface& surface = *GetSurface(s);
    for (int b : {1, 2, 0, 3}) {
        SCOPED_TRACE(b);
        surface.developableData.SetSize(3, -1);
        Move(s, 1, b, 0.0, 0.1, 0.0);
        EXPECT_EQ(surface.developableData.Count(), (b == 0 || b == 3) ? 0 : 3);
    }
}

// Three rows: the middle weight of each column is sin(theta / 2) of the angle at the middle
// point. A middle point on the chord gives theta = 180 degrees and weight 1; a middle point on
// an outer one takes its neighbour's weight; with no neighbour to take, 1.0 (never the marker).
TEST_F(SurfaceMoves, ConicWeightsFollowTheAngleAtTheMiddlePoint) {
    TControlRowArray net;
    wigley::BuildQuarterCylinder(1.0, 1.0, 1.0, &net);
    const int s = wigley::AddNetSurface(net, TNetShape{2, 1, 3, 2, true}, surface_type::conic);
    TSurface& surface = *GetSurface(s);
    UpdateConicWeights(s);
    EXPECT_NEAR(SurfaceNetPoint(surface, 1, 0).w, std::sqrt(0.5), 1e-15);
    EXPECT_EQ(SurfaceNetPoint(surface, 0, 0).w, 1.0);

    // Column 0 straight (middle on the chord), column 1 degenerate.
    SurfaceNetPoint(surface, 1, 0).x = 0.5;
    SurfaceNetPoint(surface, 1, 0).y = 0.5;
    SurfaceNetPoint(surface, 1, 1).x = SurfaceNetPoint(surface, 0, 1).x;
    SurfaceNetPoint(surface, 1, 1).y = SurfaceNetPoint(surface, 0, 1).y;
    UpdateConicWeights(s);
    EXPECT_NEAR(SurfaceNetPoint(surface, 1, 0).w, 1.0, 1e-15);
    EXPECT_NEAR(SurfaceNetPoint(surface, 1, 1).w, 1.0, 1e-15);

    // A 90-degree column next to a degenerate one lends it its weight.
    SurfaceNetPoint(surface, 1, 0).x = 1.0;
    SurfaceNetPoint(surface, 1, 0).y = 1.0;
    UpdateConicWeights(s);
    EXPECT_NEAR(SurfaceNetPoint(surface, 1, 1).w, std::sqrt(0.5), 1e-15);

    // Every column degenerate: nothing to take, the weights stay 1.0.
    for (int j = 0; j <= 1; ++j) {
        SurfaceNetPoint(surface, 1, j) = SurfaceNetPoint(surface, 2, j);
    }
    UpdateConicWeights(s);
    for (int j = 0; j <= 1; ++j) {
        EXPECT_EQ(SurfaceNetPoint(surface, 1, j).w, 1.0);
    }
    // Other types are left alone.
    surface.type = surface_type::nurb;
    SurfaceNetPoint(surface, 0, 0).w = 3.0;
    UpdateConicWeights(s);
    EXPECT_EQ(SurfaceNetPoint(surface, 0, 0).w, 3.0);
}

// Three rows and three columns: the centre weight is the product of both middle weights.
TEST_F(SurfaceMoves, ConicWithThreeRowsAndColumnsMultipliesTheCentreWeight) {
    TControlRowArray net;
    SizeControlRowArray(net, 2, 2);
    // A doubly curved patch: rows bend 90 degrees in x-y, columns 90 degrees in x-z.
    for (int i = 0; i <= 2; ++i) {
        for (int j = 0; j <= 2; ++j) {
            TControlPoint& p = NetPoint(net, i, j);
            InitControlPoint(p);
            p.x = (i == 0 ? 0.0 : 1.0) + (j == 0 ? 0.0 : 1.0);
            p.y = i == 2 ? 0.0 : 1.0;
            p.z = j == 2 ? 0.0 : 1.0;
        }
    }
    const int s = wigley::AddNetSurface(net, TNetShape{2, 2, 3, 3, true}, surface_type::conic);
    UpdateConicWeights(s);
    const TSurface& surface = *GetSurface(s);
    EXPECT_NEAR(SurfaceNetPoint(surface, 1, 0).w, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(SurfaceNetPoint(surface, 0, 1).w, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(SurfaceNetPoint(surface, 1, 1).w, 0.5, 1e-15);
}

TEST_F(SurfaceMoves, WeightChangeInvalidatesTheMeshUnderThePointOnly) {
    const int s = AddWigley4(surface_type::nurb);
    ReadMesh(s);
    TSurface& surface = *GetSurface(s);
    SetCurvePointFlag(MeshPoint(surface, 0, 0), curve_flag::trimmed, true);
    SetCurvePointFlag(MeshPoint(surface, 0, 0), mesh_flag::gaussianValue, true);
    InvalidateMeshAroundPoint(s, 0, 0);
    ForEachMeshBasis([&](int i, int j, const double* nu, const double* mv) {
        EXPECT_EQ(HasCurvePointFlag(MeshPoint(surface, i, j), curve_flag::valid),
                  nu[0] * mv[0] == 0.0)
            << i << ", " << j;
    });
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, 0, 0), curve_flag::trimmed));
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, 0, 0), mesh_flag::gaussianValue));
    EXPECT_TRUE(HasCurvePointFlag(MeshPoint(surface, 0, 0), curve_flag::evaluated));
}

TEST_F(SurfaceMoves, RationalDenominatorSumsTheWeightedBasis) {
    const int s = AddWigley4(surface_type::nurb);
    TSurface& surface = *GetSurface(s);
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            SurfaceNetPoint(surface, i, j).w = 1.0 + i + 10.0 * j;
        }
    }
    const int n = 16;
    double nu[8], mv[8];
    EvaluateBasis(3, 3, 5.0 / n, nu);
    EvaluateBasis(3, 3, 11.0 / n, mv);
    double expected = 0.0;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            expected += nu[i] * mv[j] * (1.0 + i + 10.0 * j);
        }
    }
    double w = 0.0;
    RationalDenominator(s, 5, 11, n, &w);
    EXPECT_NEAR(w, expected, 1e-5);
}

TEST_F(SurfaceMoves, ShownRegionsFollowTheControlPointsThatAreNotHidden) {
    const int s = AddWigley4(surface_type::bSpline);
    TSurface& surface = *GetSurface(s);
    const int n = SurfaceMeshResolution();
    const auto regionCount = [&] {
        int count = 0;
        for (int i = 0; i <= n; ++i) {
            for (int j = 0; j <= n; ++j) {
                count += HasCurvePointFlag(MeshPoint(surface, i, j), curve_flag::inRegion) ? 1 : 0;
            }
        }
        return count;
    };
    const int all = (n + 1) * (n + 1);
    MarkShownRegions();
    EXPECT_EQ(regionCount(), all);

    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 3; ++j) {
            SetControlPointFlag(SurfaceNetPoint(surface, i, j), control_flag::hidden, true);
        }
    }
    MarkShownRegions();
    EXPECT_EQ(regionCount(), 0);

    // Only control point (0, 0) shown: its support u, v in [0, 0.5) (knots 0, 0, 0, 1), widened
    // by one step: mesh rows and columns 0..n/2 (the last row of the support is n/2 - 1).
    SetControlPointFlag(SurfaceNetPoint(surface, 0, 0), control_flag::hidden, false);
    MarkShownRegions();
    EXPECT_EQ(regionCount(), (n / 2 + 1) * (n / 2 + 1));
    EXPECT_TRUE(HasCurvePointFlag(MeshPoint(surface, n / 2, n / 2), curve_flag::inRegion));
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, n / 2 + 1, 0), curve_flag::inRegion));

    surface.visible = 0;
    MarkShownRegions();
    EXPECT_EQ(regionCount(), all);
}

TEST_F(SurfaceMoves, PickedRegionsCoverTheListedPointsOfEachSurface) {
    const int a = AddWigley4(surface_type::bSpline);
    const int b = AddWigley4(surface_type::bSpline);
    TCPRefList list;
    AddControlPointRef(a, 3, 3, list, 0, 1);
    AddControlPointRef(a, 0, 0, list, 0, 1);
    MarkPickedRegions(list);
    const int n = SurfaceMeshResolution();
    const TSurface& sa = *GetSurface(a);
    // Two corner rectangles of (n/2 + 1)^2 points each, sharing the centre point.
    int count = 0;
    for (int i = 0; i <= n; ++i) {
        for (int j = 0; j <= n; ++j) {
            count += HasCurvePointFlag(MeshPoint(sa, i, j), curve_flag::inRegion) ? 1 : 0;
        }
    }
    EXPECT_EQ(count, 2 * (n / 2 + 1) * (n / 2 + 1) - 1);
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(sa, 0, n), curve_flag::inRegion));
    // The surface without entries keeps its flags.
    EXPECT_TRUE(HasCurvePointFlag(MeshPoint(*GetSurface(b), 0, n), curve_flag::inRegion));
}

// A stack of three surfaces bonded bottom to top, and a fourth bonded to the first's left edge.
TEST_F(SurfaceMoves, BondGroupsFollowTheEdgesAskedFor) {
    for (int k = 0; k < 4; ++k) {
        ASSERT_EQ(AddSurface(), 1);
    }
    BondSurfaceEdges(1, 2, edge_code::bottom, edge_code::top, 0);
    BondSurfaceEdges(2, 3, edge_code::bottom, edge_code::top, 0);
    BondSurfaceEdges(4, 1, edge_code::right, edge_code::left, 1);
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::bottom].partner, 2);
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::top].partnerEdge, edge_code::bottom);
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::left].partnerEdge,
              edge_code::right + edge_code::reversed);

    struct Case {
        const char* name;
        int start, a, b;
        int marks[4];
    };
    const Case cases[] = {{"top and bottom from 1", 1, 1, 0, {1, 1, 1, 0}},
                          {"left and right from 1", 1, 0, 1, {2, 0, 0, 2}},
                          {"both from 3", 3, 1, 1, {3, 3, 3, 3}},
                          {"top and bottom from 4", 4, 1, 0, {0, 0, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PropagateToBondedSurfaces(c.start, c.a, c.b);
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(BondFollowState(k), c.marks[k - 1]) << "surface " << k;
        }
    }
    UnbondSurfaceEdge(2, edge_code::bottom);
    PropagateToBondedSurfaces(1, 1, 0);
    EXPECT_EQ(BondFollowState(3), 0);
    BondSurfaceEdges(1, 9, edge_code::top, edge_code::top, 0); // no such surface
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::top].partner, 0);
}

TEST_F(SurfaceMoves, ReferenceListsHoldEachPointOnceUnlessForced) {
    TCPRefList list;
    AddControlPointRef(2, 3, 4, list, 0, 1);
    AddControlPointRef(2, 3, 4, list, 0, 0);
    EXPECT_EQ(list.count, 1);
    AddControlPointRef(2, 3, 4, list, 1, 0);
    EXPECT_EQ(list.count, 2);
    AddControlPointRef(1, 0, 0, list, 0, 1);
    EXPECT_EQ(list.entries.Count(), 3);
    int position = -1;
    EXPECT_EQ(FindControlPointRef(1, 0, 0, &position, list), 1);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(FindControlPointRef(1, 0, 1, &position, list), 0);
    EXPECT_EQ(position, 0);
    RemoveControlPointRef(1, list);
    EXPECT_EQ(list.count, 2);
    EXPECT_EQ(list.entries.Count(), 2);
    EXPECT_EQ(list.entries.At(1).value, 0); // the forced copy moved down
    RemoveControlPointRef(5, list);
    EXPECT_EQ(list.count, 2);
}

TEST_F(SurfaceMoves, RefreshEvaluatesTheWholeMeshAndInvalidateResetsIt) {
    const int s = AddWigley4(surface_type::bSpline);
    TSurface& surface = *GetSurface(s);
    surface.developableData.SetSize(2, -1);
    RefreshSurfaceMesh(s);
    const int n = SurfaceMeshResolution();
    EXPECT_TRUE(HasCurvePointFlag(MeshPoint(surface, n, n), curve_flag::valid));
    EXPECT_EQ(surface.edgesDirty, 0);
    EXPECT_EQ(surface.developableData.Count(), 0);
    InvalidateSurfaceMesh(s);
    EXPECT_FALSE(HasCurvePointFlag(MeshPoint(surface, n, n), curve_flag::valid));
    EXPECT_EQ(surface.edgesDirty, 1);
}

// Inside a batch an invalidation resets its own surface only; the outermost batch's end marks
// the shown regions and dirties every surface once, as one unbatched invalidation does.
TEST_F(SurfaceMoves, ABatchMarksTheShownRegionsOnceAtItsEnd) {
    const int a = AddWigley4(surface_type::bSpline);
    const int b = AddWigley4(surface_type::bSpline);
    const int n = SurfaceMeshResolution();
    const auto inRegion = [n](int s) {
        return HasCurvePointFlag(MeshPoint(*GetSurface(s), n / 2, n / 2), curve_flag::inRegion);
    };
    TSurface& sa = *GetSurface(a);
    for (int i = 0; i <= sa.maxRow; ++i) {
        for (int j = 0; j <= sa.maxCol; ++j) {
            SetControlPointFlag(SurfaceNetPoint(sa, i, j), control_flag::hidden, true);
        }
    }
    RefreshSurfaceMesh(a);
    RefreshSurfaceMesh(b);
    ASSERT_FALSE(inRegion(a)); // no point shown
    ASSERT_EQ(GetSurface(b)->edgesDirty, 0);
    {
        const TSurfaceMeshBatch outer;
        {
            const TSurfaceMeshBatch inner;
            InvalidateSurfaceMesh(a);
        }
        EXPECT_EQ(GetSurface(a)->edgesDirty, 1);
        EXPECT_EQ(GetSurface(b)->edgesDirty, 0) << "the inner end did the batch's work";
        EXPECT_TRUE(inRegion(a)) << "the reset point, not marked yet";
    }
    EXPECT_EQ(GetSurface(b)->edgesDirty, 1);
    EXPECT_FALSE(inRegion(a)) << "marked at the end";

    RefreshSurfaceMesh(a);
    RefreshSurfaceMesh(b);
    { const TSurfaceMeshBatch idle; }
    EXPECT_EQ(GetSurface(b)->edgesDirty, 0) << "a batch without an invalidation does nothing";
    InvalidateEverySurfaceMesh();
    EXPECT_EQ(GetSurface(a)->edgesDirty, 1);
    EXPECT_EQ(GetSurface(b)->edgesDirty, 1);
    EXPECT_FALSE(inRegion(a));
    EXPECT_TRUE(inRegion(b));
}

} // namespace
