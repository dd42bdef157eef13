// Bonding surface edges from two picked points on small nets built here: the refusals with
// their message texts and nothing changed, the copy of the first edge onto the second running
// either way with its onward partners, the bonds both ways and their undo, and the unbonding.
#include "design/view_tables.h"
#include "views/surface_bonds.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "design/design_state.h"
#include "design/undo_manager.h"
#include "framework/window_list.h"
#include "geometry/bond_groups.h"
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "tests/views/point_nets.h"
#include "views/picked_points.h"
#include "views/views_services.h"

namespace {

// The selection messages' templates, which the design dialogs show.
constexpr int kNoPicks = 5018;
// These numbers arrive through ShowSelectionMessage, while the texts below appear in message
// boxes. The tests check the two routes separately.
constexpr int kOnePick = 5019;
constexpr int kNoBondedPoints = 5017;
// The texts are compared in full with what the box showed, so a change of wording in the program
// has to be made here as well.
constexpr const char* kAdjacentText =
    "The edges you have chosen are on the same surface and share a common corner point. It is "
    "not yet possible to bond adjacent edges of a surface";
constexpr const char* kNotEdgeText = "Bonding only applies to surface edges. One of the points "
                                     "you have chosen is not an edge point.";
constexpr const char* kCountsText =
    "The edges you have chosen have different numbers of control points. Add or delete points "
    "so that the edges share a common number of points.";
constexpr const char* kFlexibilityText =
    "The edges you have chosen do not share the same degree of flexibility. Please modify the "
    "surfaces so that the chosen edges have the same flexibility.";
constexpr const char* kSameEdgeText =
    "You have selected the same edge twice. As an edge cannot be bonded to itself, please "
    "select two different edges.";
constexpr const char* kCornerText =
    "One of the points you have selected is a corner point. A corner point is shared by two "
    "edges so cannot be used to select one particular edge.";
constexpr const char* kTooManyText = "You have selected more than two points. Please select two "
                                     "points from the edges you wish to bond together";

// A net of the given order whose point (i, j) lies at (x0 + j, y(i), z0); rows run along y.
int AddNet(int maxRow, int maxCol, int order, double x0, double z0,
           const std::function<double(int)>& y) {
    // The indices run from 0 to maxRow and maxCol inclusive, so a net of 4 and 3 has 5 by 4
    // points. The lambda copies x0, z0 and y.
    return AddPointNet(
        maxRow, maxCol, [=](int i, int j) { return Point3D{x0 + j, y(i), z0}; }, order);
}
// The plain form puts row i at y = i. With maxCol 3 the last column lies at x0 + 3, so a second
// net with x0 = 3 touches it exactly.
int AddNet(int maxRow, int maxCol, int order, double x0 = 0.0, double z0 = 0.0) {
    return AddNet(maxRow, maxCol, order, x0, z0, [](int i) { return double(i); });
}

// Every bond of every surface, as (partner, partner edge) by surface and edge.
std::vector<std::pair<int, int>> AllBonds() {
    // The surface and edge are not stored but follow from the place in the list, so two lists
    // compare well only while the surfaces stay the same.
    std::vector<std::pair<int, int>> bonds;
    for (int s = 1; s <= SurfaceCount(); ++s) {
        for (const TEdgeBond& b : GetSurface(s)->bonds) {
            bonds.emplace_back(b.partner, b.partnerEdge);
        }
    }
    return bonds;
}

std::pair<int, int> Bond(int s, int edge) {
    const TEdgeBond& b = GetSurface(s)->bonds[edge];
    return {b.partner, b.partnerEdge};
}
// An edge without a bond holds partner 0, which no surface has, as they count from 1.
const std::pair<int, int> kNoBond{0, edge_code::none};

std::vector<std::pair<int, int>> PickedEntries() {
    std::vector<std::pair<int, int>> picks;
    const TCPRefList& list = PickedPointList();
    for (int i = 1; i <= list.count; ++i) {
        const TCPRef& e = list.entries.At(i);
        // Row and column are packed into one number, row 2 and column 3 giving 2003. This is
        // unique as long as columns stay below 1000.
        picks.emplace_back(e.surface, e.row * 1000 + e.column);
    }
    return picks;
}

// Records the selection messages instead of showing them, so a test can check which came and that
// no other did.
class TMessageViews final : public TViewsServices {
public:
    void ShowSelectionMessage(int templateId) override { messages.push_back(templateId); }
    std::vector<int> messages;
};

class SurfaceBonds : public testing::Test {
protected:
    void SetUp() override {
        ResetPickedDesign();
        SetViewsServices(&views); // the other refusals are message boxes, answered from the queue
        WindowList().SetCurrent(view_kind::profile);
    }
    void TearDown() override {
        // An answer left in the queue means that a message box a test expected never opened.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        WindowList().SetCurrent(0);
        // The views object is a member of the fixture, so the pointer to it must be cleared before
        // the fixture goes.
        SetViewsServices(nullptr);
        ResetPickedDesign();
    }
    TMessageViews views;
    // A message that is not queued fails the test.
    static void Pick(int s, int i, int j) { ASSERT_NE(PickWithPartners(s, i, j), 0); }
};

// The first two numbers are the highest row and column index, not counts: 4 and 3 make 5 rows of 4
// points.
struct NetSpec {
    int maxRow, maxCol, order;
    double x0;
};
struct PickSpec {
    int surface, row, column;
};
struct RefusalCase {
    const char* name;
    std::vector<NetSpec> nets;
    std::vector<PickSpec> picks;
    bool bondFirstTwo; // A's last column to B's first column, before the picks
    const char* text;   // the message box's, or
    // Left at 0, the case expects a message box with the text above. Any other value means a
    // selection message and an unused, empty text.
    int templateId = 0; // the selection message's
};

TEST_F(SurfaceBonds, RefusalsShowTheirMessageAndChangeNothing) {
    const NetSpec plain{4, 3, 4, 0.0};
    // Its columns start at x = 5, clear of the plain net, whose last column is at x = 3. The two
    // nets share no point, and a pick on one brings in nothing from the other.
    const NetSpec beside{4, 3, 4, 5.0};
    // Some cases break two rules at once, so the expected text also fixes which check speaks
    // first: adjacent edges come before differing counts, and a corner before a point that is on
    // no edge.
    const RefusalCase cases[] = {
        {"no pick", {plain}, {}, false, "", kNoPicks},
        {"one pick", {plain}, {{1, 2, 3}}, false, "", kOnePick},
        {"one pick on a bonded edge, its partner second", {plain, {4, 3, 4, 3.0}}, {{1, 2, 3}},
         true, "", kOnePick},
        {"three picks", {plain, beside}, {{1, 2, 3}, {2, 2, 0}, {2, 3, 0}}, false, kTooManyText},
        {"edges of 7 and 8 points", {{6, 3, 4, 0.0}, {7, 3, 4, 5.0}}, {{1, 2, 3}, {2, 2, 0}},
         false, kCountsText},
        {"equal counts, orders 4 and 3", {plain, {4, 3, 3, 5.0}}, {{1, 2, 3}, {2, 2, 0}}, false,
         kFlexibilityText},
        // Column edges of 5 points and flexibility 4, row edges of 3 and 3.
        {"adjacent edges of one surface, counts and flexibilities differing too",
         {{4, 2, 4, 0.0}}, {{1, 2, 2}, {1, 0, 1}}, false, kAdjacentText},
        {"the same edge twice", {plain}, {{1, 1, 3}, {1, 3, 3}}, false, kSameEdgeText},
        {"a corner and an interior point", {plain}, {{1, 0, 0}, {1, 2, 1}}, false, kCornerText},
        {"an edge point and an interior point", {plain, beside}, {{1, 2, 3}, {2, 2, 1}}, false,
         kNotEdgeText},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        ResetPickedDesign();
        for (const NetSpec& n : c.nets) {
            AddNet(n.maxRow, n.maxCol, n.order, n.x0);
        }
        if (c.bondFirstTwo) {
            // The bond must exist before the picks, since picking a point is what brings in its
            // bonded partner.
            BondSurfaceEdges(1, 2, edge_code::top, edge_code::bottom, 0);
        }
        for (const PickSpec& p : c.picks) {
            Pick(p.surface, p.row, p.column);
        }
        if (c.bondFirstTwo) {
            // Two entries are in the list, but they are one point picked with its partner. The
            // refusal must still be the one for a single pick.
            ASSERT_EQ(PickedPointList().count, 2); // the pick and its partner
        }
        // The state is recorded after the picks, so what is compared later is the effect of
        // BondPickedEdges alone.
        const std::vector<Point3D> points = AllPoints();
        const auto bonds = AllBonds();
        const auto picks = PickedEntries();
        views.messages.clear();
        // Just the message boxes wait for an answer. One queued for a selection message would stay
        // in the queue and fail the check below.
        if (c.templateId == 0) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
        }
        BondPickedEdges();
        if (c.templateId == 0) {
            EXPECT_EQ(platform::LastModalText(), c.text);
            EXPECT_TRUE(views.messages.empty());
        } else {
            EXPECT_EQ(views.messages, std::vector<int>{c.templateId});
        }
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_TRUE(Same(AllPoints(), points));
        EXPECT_EQ(AllBonds(), bonds);
        EXPECT_EQ(PickedEntries(), picks);
        // A refusal must leave neither a modified mark nor an undo step, as undoing it would then
        // appear to do nothing.
        EXPECT_EQ(ModifiedLevel(), 0);
        EXPECT_FALSE(CanUndo());
    }
}

TEST_F(SurfaceBonds, EdgesRunningTheSameWayMeetPointByPointAndUndoInOneStep) {
    const int a = AddNet(4, 3, 4);
    // B's first column lies off A's last column by a varying gap, its rows running the same way.
    const int b = AddNet(4, 3, 4, 3.5, 0.2, [](int i) { return i + 0.1 * i * i; });
    const std::vector<Point3D> points = AllPoints();
    // The rows picked, 2 on A and 1 on B, need not match. A pick away from the corners only names
    // its edge, and the order of the picks decides which edge moves: the second goes to the first.
    Pick(a, 2, 3);
    Pick(b, 1, 0);
    BondPickedEdges();
    for (int i = 0; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Before the bond row 4 of B's edge was at (3.5, 5.6, 0.2). It now lies on A's point (3,
        // 4, 0).
        EXPECT_EQ(At(b, i, 0).x, 3.0);
        EXPECT_EQ(At(b, i, 0).y, double(i));
        EXPECT_EQ(At(b, i, 0).z, 0.0);
        EXPECT_EQ(At(b, i, 1).x, 4.5); // the rest of B stays
    }
    // Each side names the other. The partner edge is the plain edge code because the two edges run
    // the same way.
    EXPECT_EQ(Bond(a, edge_code::top), std::make_pair(b, int(edge_code::bottom)));
    EXPECT_EQ(Bond(b, edge_code::bottom), std::make_pair(a, int(edge_code::top)));
    EXPECT_EQ(PickedPointList().count, 0);
    EXPECT_EQ(ModifiedLevel(), 2);
    ASSERT_TRUE(CanUndo());
    // One undo must bring back both the moved points and the two bond entries, so they belong to
    // the same step.
    UndoLastChange();
    EXPECT_TRUE(Same(AllPoints(), points));
    EXPECT_EQ(Bond(a, edge_code::top), kNoBond);
    EXPECT_EQ(Bond(b, edge_code::bottom), kNoBond);
}

TEST_F(SurfaceBonds, AnEdgeRunningTheOtherWayMeetsFromItsFarEnd) {
    const int a = AddNet(4, 3, 4);
    // B's rows run from y = 4 down to y = 0, against those of A, so its row 0 faces A's row 4.
    const int b = AddNet(4, 3, 4, 3.5, 0.2, [](int i) { return 4.0 - i; });
    EXPECT_TRUE(AreEdgesReversed(a, b, edge_code::top, edge_code::bottom));
    // The first and last columns of one net run the same way.
    EXPECT_FALSE(AreEdgesReversed(a, a, edge_code::top, edge_code::bottom));
    // There are two surfaces, so number 3 names none and the answer is false rather than a
    // failure.
    EXPECT_FALSE(AreEdgesReversed(a, 3, edge_code::top, edge_code::bottom));
    Pick(a, 1, 3);
    Pick(b, 3, 0);
    BondPickedEdges();
    for (int g = 0; g <= 4; ++g) {
        SCOPED_TRACE(g);
        // Point g of A meets row 4 - g of B: row 1 of A goes to row 3 of B. Matching equal row
        // numbers would turn B's edge end for end.
        EXPECT_EQ(At(b, 4 - g, 0).x, At(a, g, 3).x);
        EXPECT_EQ(At(b, 4 - g, 0).y, At(a, g, 3).y);
        EXPECT_EQ(At(b, 4 - g, 0).z, At(a, g, 3).z);
    }
    // Adding 5 to the partner edge records that the edges run opposite ways, and both sides carry
    // it. Code that reads partnerEdge has to allow for this before using it as an edge code.
    EXPECT_EQ(Bond(a, edge_code::top), std::make_pair(b, edge_code::bottom + 5));
    EXPECT_EQ(Bond(b, edge_code::bottom), std::make_pair(a, edge_code::top + 5));
}

TEST_F(SurfaceBonds, TheWholeRecordIsCopiedAndOnwardPartnersFollow) {
    const int a = AddNet(4, 3, 4);
    const int b = AddNet(4, 3, 4, 3.5, 0.2);
    // C's last row lies on B's first row and is bonded to it.
    const int c = AddNet(2, 3, 4, 3.5, 0.2, [](int i) { return i - 2.0; });
    // This bond is made first, so that B's edge already has a partner of its own when it is moved
    // onto A.
    BondSurfaceEdges(b, c, edge_code::left, edge_code::right, 0);
    GetSurface(a)->type = surface_type::nurb; // weights count
    GetSurface(b)->type = surface_type::nurb;
    Net(a, 3, 3).w = 2.5;
    // The weight and the link group are set on A's corner alone. Finding them on B shows that more
    // than the coordinates is copied.
    Net(a, 3, 3).linkGroup = 17;
    Pick(a, 2, 3);
    Pick(b, 2, 0);
    // Neither pick lies on the row bonded to C, so no partner joins them and the count is exactly
    // the two that bonding needs.
    ASSERT_EQ(PickedPointList().count, 2);
    BondPickedEdges();
    EXPECT_EQ(Net(b, 3, 0).w, 2.5);
    EXPECT_EQ(Net(b, 3, 0).linkGroup, 17);
    // B's corner (0, 0) met A's (0, 3) and carried C's point across B's first row with it.
    EXPECT_EQ(At(c, 2, 0).x, 3.0);
    EXPECT_EQ(At(c, 2, 0).y, 0.0);
    EXPECT_EQ(At(c, 2, 0).z, 0.0);
    // Just the point bonded to B's corner moves. The next one in C's row stays at 3.5 + 1.
    EXPECT_EQ(At(c, 2, 1).x, 4.5);
    // The older bond between B and C is kept beside the new one on B's other edge.
    EXPECT_EQ(Bond(b, edge_code::left), std::make_pair(c, int(edge_code::right)));
}

TEST_F(SurfaceBonds, UnbondingClearsTheBondsThroughThePickOnBothSides) {
    const int a = AddNet(4, 3, 4);
    const int b = AddNet(4, 3, 4, 3.0);
    const int c = AddNet(2, 3, 4, 0.0, 0.0, [](int i) { return i - 2.0; });
    // A now has bonds on two edges, its last column to B and its first row to C. They meet at its
    // point (0, 3), which the end of the test picks.
    BondSurfaceEdges(a, b, edge_code::top, edge_code::bottom, 0);
    BondSurfaceEdges(a, c, edge_code::left, edge_code::right, 0);

    // With nothing picked the call shows its message, leaves the bonds as they are and records no
    // undo step.
    UnbondPickedEdges();
    EXPECT_EQ(views.messages, std::vector<int>{kNoBondedPoints});
    EXPECT_EQ(Bond(a, edge_code::top), std::make_pair(b, int(edge_code::bottom)));
    EXPECT_FALSE(CanUndo());

    Pick(a, 2, 3); // on A's last column only
    UnbondPickedEdges();
    EXPECT_EQ(Bond(a, edge_code::top), kNoBond);
    EXPECT_EQ(Bond(b, edge_code::bottom), kNoBond);
    EXPECT_EQ(Bond(a, edge_code::left), std::make_pair(c, int(edge_code::right)));
    // The partner on B came in with the pick and stays picked, although the bond that brought it
    // is gone.
    EXPECT_EQ(PickedPointList().count, 2);
    EXPECT_EQ(ModifiedLevel(), 2);
    // The undo puts the bond back, so the corner pick below starts from both bonds again.
    UndoLastChange();
    EXPECT_EQ(Bond(a, edge_code::top), std::make_pair(b, int(edge_code::bottom)));

    // A corner on both bonded edges frees both.
    ClearPickedPoints();
    Pick(a, 0, 3);
    UnbondPickedEdges();
    EXPECT_EQ(Bond(a, edge_code::top), kNoBond);
    EXPECT_EQ(Bond(a, edge_code::left), kNoBond);
    // The entry on C must go too. A bond cleared on one side only would leave C naming a partner
    // that no longer names it.
    EXPECT_EQ(Bond(c, edge_code::right), kNoBond);
}

} // namespace
