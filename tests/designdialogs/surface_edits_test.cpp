// The whole-surface edits on surfaces A and B of 4 x 6 points, A's Right edge bonded to B's
// Left, beside a locked C: re-ordering a net with its bonds, stringer parameters and picks, the
// shape it keeps, passes of copies with their names, offsets and bonds, and mirroring.
#include "designdialogs/surface_edits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "foundation/text_list.h"
#include "geometry/bond_groups.h"
#include "geometry/cp_ref_list.h"
#include "geometry/net_evaluation.h"
#include "geometry/surface_evaluation.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "tests/views/point_nets.h"
#include "views/selection_sets.h"

namespace {

struct TBondState {
    std::int16_t partner;
    std::int32_t partnerEdge;
    bool operator==(const TBondState&) const = default;
};

std::vector<TBondState> Bonds(int s) {
    std::vector<TBondState> bonds;
    for (const TEdgeBond& b : GetSurface(s)->bonds) {
        bonds.push_back({b.partner, b.partnerEdge});
    }
    return bonds;
}

Point3D Eval(int s, double u, double v) {
    const TSurface& surface = *GetSurface(s);
    return EvaluateNetPoint(surface.net, SurfaceNetShape(surface), u, v);
}

double Distance(Point3D a, Point3D b) {
    return std::hypot(a.x - b.x, a.y - b.y, a.z - b.z);
}

// The parameters of edge e at t along it.
std::pair<double, double> EdgeParameters(int e, double t) {
    switch (e) {
    case edge_code::top:
        return {t, 1.0};
    case edge_code::left:
        return {0.0, t};
    case edge_code::right:
        return {1.0, t};
    default:
        return {t, 0.0};
    }
}

// Every bond of a valid partner is recorded on both sides with agreeing edges and marks, and
// the two edges meet point by point in the recorded direction.
void ExpectBondsMeet() {
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (int e = 0; e < 4; ++e) {
            const TEdgeBond& b = GetSurface(s)->bonds[e];
            if (IsValidSurfaceIndex(b.partner) == 0 || EdgeCodeBase(b.partnerEdge) == 4) {
                continue;
            }
            SCOPED_TRACE(testing::Message() << "surface " << s << " edge " << e);
            const int pe = EdgeCodeBase(b.partnerEdge);
            const bool reversed = b.partnerEdge >= 5;
            const TEdgeBond& back = GetSurface(b.partner)->bonds[pe];
            EXPECT_EQ(back.partner, s);
            EXPECT_EQ(back.partnerEdge, e + (reversed ? 5 : 0));
            for (double t : {0.0, 0.3, 1.0}) {
                const auto [u, v] = EdgeParameters(e, t);
                const auto [pu, pv] = EdgeParameters(pe, reversed ? 1.0 - t : t);
                EXPECT_LT(Distance(Eval(s, u, v), Eval(b.partner, pu, pv)), 1e-9) << t;
            }
        }
    }
}

class SurfaceEdits : public testing::Test {
protected:
    void SetUp() override {
        ResetPickedDesign();
        // A curved in z so that a wrong parameter shows; B continues it along x.
        const char* names[] = {"A", "B", "C"};
        for (int k = 0; k < 3; ++k) {
            const double x0 = 3.0 * k;
            AddPointNet(
                3, 5,
                [x0](int i, int j) {
                    return Point3D{x0 + i, 0.5 * j, 0.1 * (x0 + i) * (x0 + i) + 0.2 * j * j};
                },
                4);
            GetSurface(k + 1)->name = names[k];
        }
        GetSurface(a)->uOrder = 3; // orders that differ show the exchange
        GetSurface(b)->uOrder = 3;
        GetSurface(c)->lockState = 1;
        BondSurfaceEdges(a, b, edge_code::right, edge_code::left, 0);
    }
    void TearDown() override { ResetPickedDesign(); }

    // A list with the given surfaces chosen.
    const TextList& Choice(const std::vector<int>& chosen) {
        choices.SetCount(0);
        choices.SetCount(SurfaceCount());
        for (int s : chosen) {
            choices.Item(s).value = 1;
        }
        return choices;
    }

    static constexpr std::int16_t a = 1, b = 2, c = 3;
    TextList choices;
};

TEST_F(SurfaceEdits, SwappingExchangesPointsOrdersEdgesAndPicks) {
    const std::vector<Point3D> before = AllPoints();
    std::vector<Point3D> oldA;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 5; ++j) {
            oldA.push_back(At(a, i, j));
        }
    }
    // Edge records that name no neighbour: code none with an index, an index past the list.
    GetSurface(a)->bonds[edge_code::top] = {b, edge_code::none, 7};
    GetSurface(a)->bonds[edge_code::bottom] = {500, edge_code::top, 9};
    const std::vector<TBondState> bondsOfB = Bonds(b);
    GetSurface(a)->normalPositive = 1;
    GetSurface(a)->bodyPlanRow = 3;
    AddControlPointRef(a, 1, 4, PickedPointList(), 0, 0);
    AddControlPointRef(b, 1, 4, PickedPointList(), 0, 0);
    InitSelectionSets();
    ResizeSelectionSets();
    EdgeSet().SelectAll();
    ASSERT_GT(SelectedElementCount(), 0);

    ASSERT_EQ(TransposeSurface(a, false, false, true), 1);

    const TSurface& s = *GetSurface(a);
    ASSERT_EQ(s.maxRow, 5);
    ASSERT_EQ(s.maxCol, 3);
    for (int c2 = 0; c2 <= 5; ++c2) {
        for (int r = 0; r <= 3; ++r) {
            const Point3D old = oldA[r * 6 + c2];
            EXPECT_EQ(At(a, c2, r).x, old.x);
            EXPECT_EQ(At(a, c2, r).z, old.z);
        }
    }
    EXPECT_EQ(s.uOrder, 4);
    EXPECT_EQ(s.vOrder, 3);
    // Top -> Right, Left -> Bottom, Right -> Top, Bottom -> Left; B points at A's Top now.
    EXPECT_EQ(Bonds(a), (std::vector<TBondState>{{b, edge_code::left},
                                                 {500, edge_code::top},
                                                 {b, edge_code::none},
                                                 {0, edge_code::none}}));
    std::vector<TBondState> expectedB = bondsOfB;
    expectedB[edge_code::left].partnerEdge = edge_code::top;
    EXPECT_EQ(Bonds(b), expectedB);
    const TCPRefList& picked = PickedPointList();
    EXPECT_EQ(picked.entries.At(1).row, 4);
    EXPECT_EQ(picked.entries.At(1).column, 1);
    EXPECT_EQ(picked.entries.At(2).row, 1);
    EXPECT_EQ(picked.entries.At(2).column, 4);
    EXPECT_EQ(s.normalPositive, 0);
    EXPECT_EQ(SelectedElementCount(), 0);
    ASSERT_NE(s.trim, nullptr);
    EXPECT_EQ(s.trim->owner, s.id);
    EXPECT_EQ(s.trim->trimCurves.count, 0);
    EXPECT_NE(s.trim->rebuild, 0u);
    // Back to 4 columns: the current column 5 is pulled back to 3.
    GetSurface(a)->bodyPlanRow = 5;
    TransposeSurface(a, false, false, true);
    EXPECT_EQ(GetSurface(a)->bodyPlanRow, 3);
    EXPECT_TRUE(Same(AllPoints(), before));
}

TEST_F(SurfaceEdits, ReversingBothWaysMirrorsNetMarksAndParameters) {
    std::vector<Point3D> oldA;
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 5; ++j) {
            oldA.push_back(At(a, i, j));
        }
    }
    TRowPairRecord stringer;
    stringer.lastIndex = 1;
    stringer.paramRow.SetCount(2);
    stringer.paramRow.At(1).x = 0.25;
    stringer.paramRow.At(1).y = 0.5;
    stringer.paramRow.At(2).x = 0.75;
    stringer.paramRow.At(2).y = 0.125;
    InsertStringer(a, stringer, 0);
    ASSERT_EQ(GetSurface(a)->stringerDefs.Count(), 1);

    TransposeSurface(a, true, true, false);

    for (int c2 = 0; c2 <= 3; ++c2) {
        for (int r = 0; r <= 5; ++r) {
            EXPECT_EQ(At(a, c2, r).z, oldA[(3 - c2) * 6 + (5 - r)].z);
        }
    }
    // A's old Right is its Left now, joined the other way on both records.
    EXPECT_EQ(GetSurface(a)->bonds[edge_code::left].partner, b);
    EXPECT_EQ(GetSurface(a)->bonds[edge_code::left].partnerEdge, edge_code::left + 5);
    EXPECT_EQ(GetSurface(b)->bonds[edge_code::left].partnerEdge, edge_code::left + 5);
    EXPECT_EQ(GetSurface(a)->bonds[edge_code::right].partner, 0);
    const TControlPointRow& row = GetSurface(a)->stringerDefs.At(1).paramRow;
    EXPECT_DOUBLE_EQ(row.At(1).x, 0.75);
    EXPECT_DOUBLE_EQ(row.At(1).y, 0.5);
    EXPECT_DOUBLE_EQ(row.At(2).x, 0.25);
    EXPECT_DOUBLE_EQ(row.At(2).y, 0.875);
    EXPECT_EQ(GetSurface(a)->normalPositive, 0);
    ExpectBondsMeet();
}

TEST_F(SurfaceEdits, EachOptionTwiceRestoresNetBondsAndParameters) {
    TRowPairRecord stringer;
    stringer.lastIndex = 0;
    stringer.paramRow.SetCount(1);
    stringer.paramRow.At(1).x = 0.2;
    stringer.paramRow.At(1).y = 0.7;
    InsertStringer(a, stringer, 0);
    const std::vector<Point3D> points = AllPoints();
    const std::vector<TBondState> bondsA = Bonds(a), bondsB = Bonds(b);
    const bool options[][3] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, true, true}};
    for (const auto& o : options) {
        SCOPED_TRACE(testing::Message() << o[0] << o[1] << o[2]);
        TransposeSurface(a, o[0], o[1], o[2]);
        TransposeSurface(a, o[0], o[1], o[2]);
        EXPECT_TRUE(Same(AllPoints(), points));
        EXPECT_EQ(Bonds(a), bondsA);
        EXPECT_EQ(Bonds(b), bondsB);
        EXPECT_DOUBLE_EQ(GetSurface(a)->stringerDefs.At(1).paramRow.At(1).x, 0.2);
        EXPECT_DOUBLE_EQ(GetSurface(a)->stringerDefs.At(1).paramRow.At(1).y, 0.7);
    }
}

// New point (c, r) comes from old (a, b) or, swapped, (b, a), with a and b reversed in the new
// net; on the clamped uniform knots the new surface at (u, v) is then the old one at the
// parameters mapped the same way, and the bonds still join edges that meet.
TEST_F(SurfaceEdits, EveryCombinationKeepsTheShapeAndTheBonds) {
    for (int option = 0; option < 8; ++option) {
        const bool revColumns = (option & 1) != 0, revRows = (option & 2) != 0,
                   swap = (option & 4) != 0;
        SCOPED_TRACE(option);
        SetUp();
        std::vector<Point3D> old;
        const double ts[] = {0.0, 0.17, 0.5, 0.83, 1.0};
        for (double u : ts) {
            for (double v : ts) {
                old.push_back(Eval(a, u, v));
            }
        }
        TransposeSurface(a, revColumns, revRows, swap);
        int k = 0;
        for (double u : ts) {
            for (double v : ts) {
                const Point3D expected = old[k++];
                // Old (u, v) shows at the new parameters.
                const double first = swap ? v : u, second = swap ? u : v;
                const double nu = revColumns ? 1.0 - first : first;
                const double nv = revRows ? 1.0 - second : second;
                EXPECT_LT(Distance(Eval(a, nu, nv), expected), 1e-6) << u << ", " << v;
            }
        }
        ExpectBondsMeet();
        TearDown();
    }
}

TEST_F(SurfaceEdits, PassesOfCopiesAreNamedOffsetAndBondedWithinTheirPass) {
    const Point3D a00 = At(a, 0, 0);
    DuplicateSurfaces(Choice({a, b}), 3, 1.0, 0.0, 0.0);
    ASSERT_EQ(SurfaceCount(), 9);
    const char* names[] = {"Copy of A #1", "Copy of B #1", "Copy of A #2",
                           "Copy of B #2", "Copy of A #3", "Copy of B #3"};
    for (int k = 0; k < 6; ++k) {
        const int s = 4 + k;
        const int pass = k / 2 + 1;
        SCOPED_TRACE(s);
        EXPECT_EQ(GetSurface(s)->name, names[k]);
        const int source = k % 2 == 0 ? a : b;
        for (int i = 0; i <= 3; ++i) {
            for (int j = 0; j <= 5; ++j) {
                EXPECT_DOUBLE_EQ(At(s, i, j).x, At(source, i, j).x + pass);
                EXPECT_EQ(At(s, i, j).z, At(source, i, j).z);
            }
        }
        const int partner = k % 2 == 0 ? s + 1 : s - 1;
        const int edge = k % 2 == 0 ? edge_code::right : edge_code::left;
        EXPECT_EQ(GetSurface(s)->bonds[edge].partner, partner);
    }
    EXPECT_EQ(At(a, 0, 0).x, a00.x); // the sources stay
    EXPECT_EQ(GetSurface(a)->bonds[edge_code::right].partner, b);
    ExpectBondsMeet();
}

TEST_F(SurfaceEdits, OnePassIsNamedPlainlyAndMovedByTheSpacingWithHeightsUpward) {
    DuplicateSurfaces(Choice({a}), 1, 1.0, 2.0, 1.0);
    ASSERT_EQ(SurfaceCount(), 4);
    EXPECT_EQ(GetSurface(4)->name, "Copy of A");
    for (int i = 0; i <= 3; ++i) {
        for (int j = 0; j <= 5; ++j) {
            EXPECT_DOUBLE_EQ(At(4, i, j).x, At(a, i, j).x + 1.0);
            EXPECT_DOUBLE_EQ(At(4, i, j).y, At(a, i, j).y + 2.0);
            EXPECT_DOUBLE_EQ(At(4, i, j).z, At(a, i, j).z - 1.0);
        }
    }
    // B was not copied: the bond to it is cut.
    EXPECT_EQ(GetSurface(4)->bonds[edge_code::right].partner, 0);
    DuplicateSurfaces(Choice({a}), 0, 1.0, 0.0, 0.0);
    EXPECT_EQ(SurfaceCount(), 4);
}

// Two passes of A and B with room for one copy: A's first copy is made, the three others are
// skipped and one message says so.
TEST_F(SurfaceEdits, AFullListSkipsTheCopiesAndSaysHowMany) {
    while (SurfaceCount() < kMaxSurfaces - 1) {
        ASSERT_EQ(AddSurface(), 1);
    }
    platform::QueueMessageAnswer(platform::kAnswerOk);
    DuplicateSurfaces(Choice({a, b}), 2, 0.0, 0.0, 0.0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
    EXPECT_EQ(platform::LastModalText(),
              "The design holds the most surfaces it can (400): 3 of the copies could not be "
              "made.");
    EXPECT_EQ(SurfaceCount(), kMaxSurfaces);
    EXPECT_EQ(GetSurface(kMaxSurfaces)->name, "Copy of A #1");
    EXPECT_EQ(GetSurface(kMaxSurfaces)->bonds[edge_code::right].partner, 0);
}

TEST_F(SurfaceEdits, FlippingMirrorsNetAndMeshAboutThePlane) {
    const struct {
        int axis;
        double position;
    } cases[] = {{1, 0.0}, {0, 2.5}, {2, -1.0}};
    for (const auto& f : cases) {
        SCOPED_TRACE(f.axis);
        SetUp();
        const std::vector<Point3D> before = AllPoints();
        const TCurvePoint mesh = MeshPoint(*GetSurface(a), 2, 3);
        FlipSurface(a, f.axis, f.position);
        const std::vector<Point3D> after = AllPoints();
        for (std::size_t k = 0; k < after.size(); ++k) {
            Point3D expected = before[k];
            if (k < 24) {
                double& coordinate = f.axis == 0   ? expected.x
                                     : f.axis == 1 ? expected.y
                                                   : expected.z;
                coordinate = 2.0 * f.position - coordinate;
            }
            EXPECT_EQ(after[k].x, expected.x);
            EXPECT_EQ(after[k].y, expected.y);
            EXPECT_EQ(after[k].z, expected.z);
        }
        const TCurvePoint flipped = MeshPoint(*GetSurface(a), 2, 3);
        const float m[3] = {mesh.x, mesh.y, mesh.z};
        const float n[3] = {flipped.x, flipped.y, flipped.z};
        EXPECT_FLOAT_EQ(n[f.axis], static_cast<float>(2.0 * f.position - m[f.axis]));
        EXPECT_EQ(GetSurface(a)->sectionsDirty, 1);
        TearDown();
    }
}

} // namespace
