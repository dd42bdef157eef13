// Loop forming, hole lists and the point and crossing queries of the loop table.
#include "trimming/boundary_loops.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geometry/curve_ops.h" // TCrossingCounter
#include "trimming/trim_lists.h"
#include "trimming/trim_pieces.h"

namespace {

// Turns the trimming pieces of a surface into numbered loops and answers point and crossing
// questions about them. BuildLoops has TLoopFormer trace an outer loop and then the faces of each
// piece group, storing their piece numbers in loopIndex; FindHoles then appends the faces' hole
// lists to that same list. Tracing works in table.paths, which FindBoundaryCrossing later reuses
// as scratch space. The queries read a loop back as a list of pieces and test against the piece
// geometry, so BuildLoops has to run first and its piece list has to outlive the table's use.
constexpr int kLoopArray = 120;
// The piece lists of the loops and the hole lists of the faces both draw on these 240 entries.
constexpr int kLoopIndexArray = 240;
// Widens segment boxes on each side: a horizontal or vertical segment has a box without thickness
// and could otherwise miss a neighbour it just touches.
constexpr double kQueryMargin = 0.0001;
constexpr double kBorderInset = 0.00001;

// StoreLoop results.
constexpr int kStored = 0;
constexpr int kLoopsFull = 2;
constexpr int kIndexFull = 3; // stored, but not every piece fitted into the loop index list
// Group results of loop forming.
constexpr int kNoFurtherFace = 4;
constexpr int kNoOuterLoop = 5;

// Path classification.
constexpr int kClassOther = 0; // another live piece lies on the wrong side
// No piece lies on the wrong side, but more than two piece ends of the path meet at one point.
constexpr int kClassTouches = 1;
// No piece lies on the wrong side and, for a face, no point of the path is met by more than two
// piece ends.
constexpr int kClassClean = 2;

const TTrimPiece& PieceAt(const TLoopTable& table, int i) {
    return table.pieces->At(i);
}

// Adds the parameter polygon of the pieces in walking order to the counter; the first piece is
// walked from its start point.
template <class Pieces>
void AddPolygon(const TLoopTable& table, const Pieces& sequence, TCrossingCounter& counter) {
    int standing = 0;
    bool first = true;
    for (const int number : sequence) {
        const TTrimPiece& p = PieceAt(table, number);
        // A piece that does not start where the walk stands is read backwards, so the polygon runs
        // on without a jump: with 5 points, k = 1 to 5 reads points 5, 4, 3, 2, 1.
        const bool forward = first || p.startPoint == standing;
        standing = forward ? p.endPoint : p.startPoint;
        const TTrimCurve& g = p.geometry;
        if (first && g.count > 0) {
            const TParamPair& q = g.params.At(1);
            CrossingCounterAdd(counter, q.u, q.v);
        }
        for (int k = 1; k <= g.count; ++k) {
            const TParamPair& q = g.params.At(forward ? k : g.count + 1 - k);
            CrossingCounterAdd(counter, q.u, q.v);
        }
        first = false;
    }
}

// Takes piece numbers in walking order, whether from a stored loop or from a path still being
// judged, so both get the same even-odd test.
template <class Pieces>
int SequenceContains(const TLoopTable& table, const Pieces& sequence, double u, double v) {
    TCrossingCounter counter;
    CrossingCounterStart(counter, u, v);
    AddPolygon(table, sequence, counter);
    return CrossingCounterInside(counter);
}

// Copies out the loop's slice of loopIndex, whose entries are 1-based. A loop number outside
// 1..count gives an empty list, which callers rely on instead of checking the number themselves.
std::vector<int> LoopPieces(const TLoopTable& table, int loop) {
    std::vector<int> pieces;
    if (loop < 1 || loop > table.loops.count) {
        return pieces;
    }
    const TTrimLoop& l = table.loops.At(loop);
    for (int k = 0; k < l.pieceCount; ++k) {
        pieces.push_back(table.loopIndex.At(l.firstPiece + k));
    }
    return pieces;
}

std::vector<int> PathPieces(const TLoopTable& table) {
    std::vector<int> pieces;
    for (int k = 1; k <= table.paths.count; ++k) {
        pieces.push_back(table.paths.At(k));
    }
    return pieces;
}

// Unlike LoopPieces this does not check the loop number, so callers must pass one within 1..count.
std::vector<int> HolesOf(const TLoopTable& table, int loop) {
    std::vector<int> holes;
    const TTrimLoop& l = table.loops.At(loop);
    for (int k = 0; k < l.holeCount; ++k) {
        holes.push_back(table.loopIndex.At(l.firstHole + k));
    }
    return holes;
}

// FormLoops stores the outer loop of a group first, so number 1 is the outer loop and every higher
// number is a face.
bool IsFace(const TTrimLoop& loop) {
    return loop.numberInGroup != 1;
}

// The first parameter pair of a loop's first piece.
TParamPair LoopStart(const TLoopTable& table, int loop) {
    const std::vector<int> pieces = LoopPieces(table, loop);
    if (pieces.empty() || PieceAt(table, pieces.front()).geometry.count == 0) {
        // A pair outside the unit parameter square stands for a loop without geometry.
        return TParamPair{-1.0f, -1.0f};
    }
    return PieceAt(table, pieces.front()).geometry.params.At(1);
}

// A full list leaves the piece out without reporting it; TracePath therefore checks the count
// before it calls this.
void AppendToPath(TLoopTable& table, int piece) {
    std::int32_t* slot = nullptr;
    if (table.paths.Append(&slot) != 0) {
        *slot = piece;
    }
}

// The tracing of paths through the pieces of one loop table.
class TLoopFormer {
public:
    // Binds a reference to the table's piece list, so table.pieces must be set before a former is
    // created.
    explicit TLoopFormer(TLoopTable& table) : table(table), pieces(*table.pieces) {}
    int FormLoops();

private:
    int Occurrences(int piece) const {
        int n = 0;
        for (int k = 1; k <= table.paths.count; ++k) {
            n += table.paths.At(k) == piece ? 1 : 0;
        }
        return n;
    }
    void TracePath(int start, int turn);
    int NextPiece(int turn, bool* forward) const;
    int ClassifyPath(bool face) const;
    int StoreLoop();
    bool TraceOuterLoop(int group);

    TLoopTable& table;
    TTrimList<TTrimPiece>& pieces;
    // Direction in which the last piece of the path was walked. NextPiece needs it to know at
    // which end of that piece the walk stands.
    bool lastForward = true;
    bool closed = false; // the last traced path came back to its first piece
    int status = 0;
};

// Walks from the start of piece `start` and at each point lets NextPiece choose the way on. Turn
// -1 and +1 hug opposite sides, so the two traces from one piece can give different loops. The
// path stays in table.paths for ClassifyPath and StoreLoop.
void TLoopFormer::TracePath(int start, int turn) {
    table.paths.Clear();
    lastForward = true;
    closed = false;
    int current = start;
    for (;;) {
        // Checked before a 41st piece would be added, so a loop of exactly 40 pieces can still
        // close. `closed` stays false here and ClassifyPath rejects the path.
        if (table.paths.count >= kMaxPathPieces) {
            status |= trim_status::pathLimit;
            return;
        }
        AppendToPath(table, current);
        bool forward = true;
        const int next = NextPiece(turn, &forward);
        // Meeting the first piece again closes the path only when it would be walked forward, as
        // at the start. Met backwards, it is added as a further step, since the walk is then on
        // its other side.
        if (next == 0 || (next == start && forward)) {
            closed = next != 0;
            return;
        }
        current = next;
        lastForward = forward;
    }
}

// Picks the live piece end at the arrival point by its angle from the way back, and returns 0 at a
// dead end. For example, with back = 90 and ends at 0 and 180 degrees, d is 270 and 90: turn -1
// takes the largest, the end at 0, and turn +1 the smallest, the end at 180.
int TLoopFormer::NextPiece(int turn, bool* forward) const {
    const int last = table.paths.At(table.paths.count);
    const TTrimPiece& l = pieces.At(last);
    const int arrival = lastForward ? l.endPoint : l.startPoint;
    const double back = lastForward ? l.endAngle : l.startAngle;
    // Starts at -2000 or 2000, far outside the range of angle differences, so the first candidate
    // wins whatever its angle.
    double best = 2000.0 * turn;
    int winner = 0;
    const auto consider = [&](int i, double angle, bool dir) {
        double d = angle - back;
        if (d < 0.0) {
            d += 360.0;
        }
        // Strict comparisons keep the lower piece number when two ends leave at the same angle.
        if ((turn > 0 && d < best) || (turn < 0 && d > best)) {
            best = d;
            winner = i;
            *forward = dir;
        }
    };
    for (int i = 1; i <= pieces.count; ++i) {
        const TTrimPiece& p = pieces.At(i);
        // A piece may stand in the path twice, as when a walk passes along both of its sides, but
        // not a third time. Used-up pieces no longer take part.
        if (p.useCount <= 0 || Occurrences(i) > 1) {
            continue;
        }
        // Keeps the walk from turning straight back along the piece it came by. A piece whose two
        // ends are the same point may still follow itself in the same direction, which is how a
        // single closed piece forms a loop.
        if (!(i == last && !lastForward) && p.startPoint == arrival) {
            consider(i, p.startAngle, true);
        }
        if (!(i == last && lastForward) && p.endPoint == arrival) {
            consider(i, p.endAngle, false);
        }
    }
    return winner;
}

// The parameter point halfway along a piece's point sequence.
TParamPair PieceMidpoint(const TTrimPiece& piece) {
    const TTrimCurve& g = piece.geometry;
    if (g.count < 1) {
        return TParamPair{-1.0f, -1.0f};
    }
    // Halfway by point index, not by length. With 4 points x is 2.5, so points 2 and 3 are
    // averaged; with 1 point x is 1, and b is held at 1 so that nothing past the end is read.
    const double x = 1.0 + (g.count - 1) / 2.0;
    const int a = static_cast<int>(std::floor(x));
    const int b = std::min(a + 1, static_cast<int>(g.count));
    const double f = x - a;
    const TParamPair& p = g.params.At(a);
    const TParamPair& q = g.params.At(b);
    return TParamPair{static_cast<float>(p.u + f * (q.u - p.u)),
                      static_cast<float>(p.v + f * (q.v - p.v))};
}

// A path that ended in a dead end or at its 40 pieces is no loop.
int TLoopFormer::ClassifyPath(bool face) const {
    if (table.paths.count == 0 || !closed) {
        return kClassOther;
    }
    const std::vector<int> path = PathPieces(table);
    const int group = pieces.At(path.front()).group;
    // Only live pieces of the path's own group count; pieces on the path itself lie on the polygon
    // and would give no clear answer.
    for (int i = 1; i <= pieces.count; ++i) {
        const TTrimPiece& p = pieces.At(i);
        if (p.useCount <= 0 || p.group != group ||
            std::find(path.begin(), path.end(), i) != path.end()) {
            continue;
        }
        // One point stands for the whole piece. The midpoint is used because the ends may lie on
        // the path itself.
        const TParamPair m = PieceMidpoint(p);
        const bool inside = SequenceContains(table, path, m.u, m.v) != 0;
        // A face must have no other piece inside it, while an outer loop must have all of them
        // inside. One equality covers both: it rejects an inside piece for a face and an outside
        // piece for an outer loop.
        if (inside == face) {
            return kClassOther;
        }
    }
    if (face) {
        // Counts piece ends per point number. A simple loop has two at each point, one arriving
        // and one leaving; a third means the path passes through the point again, so it may be two
        // loops joined there.
        std::vector<int> uses(static_cast<std::size_t>(HighestPiecePoint(pieces)) + 1, 0);
        for (const int i : path) {
            for (const int point : {pieces.At(i).startPoint, pieces.At(i).endPoint}) {
                if (point >= 0 && ++uses[point] > 2) {
                    return kClassTouches;
                }
            }
        }
    }
    return kClassClean;
}

// Moves the traced path into the table as the next loop of the current group. Each piece taken
// loses one use, and a piece standing twice in the path loses two, which is what brings the search
// for faces to an end.
int TLoopFormer::StoreLoop() {
    TTrimLoop* loop = nullptr;
    if (table.loops.Append(&loop) == 0) {
        return kLoopsFull;
    }
    loop->group = table.groupCount;
    loop->numberInGroup = table.loopInGroup + 1;
    // The outer loop starts hidden and the faces visible.
    loop->visible = table.loopInGroup == 0 ? 0 : 1;
    loop->firstPiece = table.loopIndex.count + 1;
    loop->firstHole = 0;
    loop->holeCount = 0;
    ++table.loopInGroup;
    int stored = 0;
    for (int k = 1; k <= table.paths.count; ++k) {
        const int piece = table.paths.At(k);
        std::int32_t* slot = nullptr;
        // When the index list is full the loop keeps the pieces that fitted. The others keep their
        // use counts, and pieceCount tells how many entries belong to the loop.
        if (table.loopIndex.Append(&slot) == 0) {
            break;
        }
        *slot = piece;
        --pieces.At(piece).useCount;
        ++stored;
    }
    loop->pieceCount = stored;
    const bool complete = stored == table.paths.count;
    table.paths.Clear();
    return complete ? kStored : kIndexFull;
}

// Tries each piece of the group as a start, in both turns, until a path has all the group's other
// live pieces inside. The accepted path is left in table.paths for StoreLoop.
bool TLoopFormer::TraceOuterLoop(int group) {
    for (int p = NextPieceOfGroup(pieces, group, 1); p != 0;
         p = NextPieceOfGroup(pieces, group, p + 1)) {
        for (const int turn : {-1, +1}) {
            TracePath(p, turn);
            if (ClassifyPath(false) == kClassClean) {
                return true;
            }
        }
    }
    return false;
}

// For each group the outer loop comes first, because loopInGroup decides which loop counts as the
// outer one, and then faces are taken until no piece is left or one cannot be formed. A failure
// ends only its own group; the status bits of all groups are combined.
int TLoopFormer::FormLoops() {
    const int groups = GroupCount(pieces);
    int code = kStored;
    for (int g = 1; g <= groups; ++g) {
        // A group that stored nothing passes its number on; every other starts a new one.
        if (code == kStored || table.loopInGroup > 0) {
            // Loops carry this number, not the group number of their pieces. If piece group 1 has
            // no outer loop, the loops of piece group 2 are stored under number 1.
            ++table.groupCount;
            table.loopInGroup = 0;
        }
        if (!TraceOuterLoop(g)) {
            code = kNoOuterLoop;
            status |= trim_status::noOuterLoop;
            continue;
        }
        code = StoreLoop();
        // The search starts again at piece 1 after each face, since a piece can border more than
        // one face and may still have uses left.
        for (int b = NextPieceOfGroup(pieces, g, 1); code == kStored && b != 0;
             b = NextPieceOfGroup(pieces, g, 1)) {
            TracePath(b, -1);
            const int c = ClassifyPath(true);
            if (c != kClassClean) {
                TracePath(b, +1);
                const int d = ClassifyPath(true);
                if (d != kClassClean) {
                    // Neither turn gives an acceptable path, so the remaining pieces of this group
                    // are left without a face.
                    if (c == kClassOther && d == kClassOther) {
                        code = kNoFurtherFace;
                        break;
                    }
                    // The second trace has overwritten the first, so the touching path has to be
                    // traced again before it is stored. In the cases not caught here the +1 path
                    // is at least touching and is stored as it is.
                    if (c == kClassTouches && d == kClassOther) {
                        TracePath(b, -1);
                    }
                }
            }
            code = StoreLoop();
        }
        status |= code == kNoFurtherFace ? trim_status::noFurtherFace
                  : code == kLoopsFull   ? trim_status::loopListFull
                  : code == kIndexFull   ? trim_status::listFull
                                         : 0;
    }
    return status;
}

// Hole lists of the faces: the outer loops of other groups that start inside each face, then
// only those not inside another of its holes.
int FindHoles(TLoopTable& table) {
    int status = 0;
    for (int f = 1; f <= table.loops.count; ++f) {
        TTrimLoop& face = table.loops.At(f);
        if (!IsFace(face)) {
            continue;
        }
        const std::vector<int> boundary = LoopPieces(table, f);
        // The hole list is one unbroken run in loopIndex, so a face's holes must all be appended
        // before the next face is begun.
        face.firstHole = table.loopIndex.count + 1;
        face.holeCount = 0;
        for (int o = 1; o <= table.loops.count; ++o) {
            const TTrimLoop& outer = table.loops.At(o);
            // Only outer loops can be holes, and the outer loop of the face's own group surrounds
            // the face instead of lying in it.
            if (outer.numberInGroup != 1 || outer.group == face.group) {
                continue;
            }
            const TParamPair start = LoopStart(table, o);
            // One point decides for the whole loop, which holds as long as the loops of different
            // groups do not cross.
            if (SequenceContains(table, boundary, start.u, start.v) == 0) {
                continue;
            }
            std::int32_t* slot = nullptr;
            if (table.loopIndex.Append(&slot) == 0) {
                status |= trim_status::listFull;
                break;
            }
            *slot = o;
            ++face.holeCount;
        }
    }
    // Second pass: a loop inside another hole of the same face belongs to the region within that
    // hole, so it is taken off this face's list.
    for (int f = 1; f <= table.loops.count; ++f) {
        TTrimLoop& face = table.loops.At(f);
        for (int h = 0; h < face.holeCount; ++h) {
            const int hole = table.loopIndex.At(face.firstHole + h);
            const std::vector<int> boundary = LoopPieces(table, hole);
            for (int k = 0; k < face.holeCount;) {
                const int other = table.loopIndex.At(face.firstHole + k);
                const TParamPair start = LoopStart(table, other);
                if (other != hole && SequenceContains(table, boundary, start.u, start.v) != 0) {
                    // Closes the gap within this face's own run and clears the freed last entry.
                    // The runs of the other faces do not move, so their firstHole stays valid.
                    for (int m = k; m + 1 < face.holeCount; ++m) {
                        table.loopIndex.At(face.firstHole + m) =
                            table.loopIndex.At(face.firstHole + m + 1);
                    }
                    table.loopIndex.At(face.firstHole + face.holeCount - 1) = 0;
                    --face.holeCount;
                    // Removing an entry before h shifts the current hole down by one. With holes
                    // 5, 7, 9 and h = 2, dropping 5 leaves 7, 9 and h = 1, still on hole 9.
                    if (k < h) {
                        --h;
                    }
                } else {
                    ++k;
                }
            }
        }
    }
    return status;
}

TRange2D SegmentBox(double ua, double va, double ub, double vb) {
    TRange2D box;
    ExtendRange2D(box, ua, va);
    ExtendRange2D(box, ub, vb);
    InflateRange2D(box, kQueryMargin);
    return box;
}

TParamPair Pair(double u, double v) {
    return TParamPair{static_cast<float>(u), static_cast<float>(v)};
}

// Faces whose pieces include piece `piece`: the first and the last found after it (0 none).
void FacesOfPiece(const TLoopTable& table, int piece, int* first, int* second) {
    *first = 0;
    *second = 0;
    // A piece in a single face leaves *second at 0, even if that face walks it twice, because each
    // face is counted once.
    for (int l = 1; l <= table.loops.count; ++l) {
        if (!IsFace(table.loops.At(l))) {
            continue;
        }
        const std::vector<int> pieces = LoopPieces(table, l);
        if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) {
            continue;
        }
        (*first == 0 ? *first : *second) = l;
    }
}

// The point of line p1-p2 closest to line q1-q2; p1 for parallel lines.
Point3D ClosestPointOfLines(const Point3D& p1, const Point3D& p2, const Point3D& q1,
                            const Point3D& q2) {
    const Point3D d1 = VectorBetween(p1, p2);
    const Point3D w = VectorBetween(p1, q1);
    const Point3D d2 = VectorBetween(q1, q2);
    const Point3D n = CrossProduct(d1, d2);
    const double nn = DotProduct(n, n);
    if (nn == 0.0) {
        return p1;
    }
    // The result is not limited to the segment: s below 0 or above 1 gives a point beyond p1 or
    // p2. For d1 = (2, 0, 0), w = (1, -1, 1) and d2 = (0, 2, 0), n is (0, 0, 4) and s = 8 / 16 =
    // 0.5.
    const double s = DotProduct(w, CrossProduct(d2, n)) / nn;
    return AddVectors(p1, ScaledVector(d1, s));
}

} // namespace

// The table keeps a pointer to `pieces` and the queries read geometry through it, so the list must
// stay alive and keep its numbering. Any earlier contents of the table are discarded.
int BuildLoops(TLoopTable& table, TTrimList<TTrimPiece>& pieces) {
    table.pieces = &pieces;
    table.loops.SetCount(kLoopArray);
    table.loopIndex.SetCount(kLoopIndexArray);
    table.paths.SetCount(kMaxPathPieces);
    table.groupCount = 0;
    table.loopInGroup = 0;
    table.loops.Clear();
    table.loopIndex.Clear();
    table.paths.Clear();
    int status = TLoopFormer(table).FormLoops();
    table.loops.SetCount(table.loops.count);
    // Runs on finished loops, and before the index list is cut to size, because it still appends
    // the hole lists there.
    status |= FindHoles(table);
    table.loopIndex.SetCount(table.loopIndex.count);
    table.paths.Clear();
    table.paths.SetCount(0);
    return status;
}

int LoopContainsPoint(const TLoopTable& table, int loop, double u, double v) {
    return SequenceContains(table, LoopPieces(table, loop), u, v);
}

int PathContainsPoint(const TLoopTable& table, double u, double v) {
    return SequenceContains(table, PathPieces(table), u, v);
}

int LocateLoop(const TLoopTable& table, double u, double v) {
    // A point exactly on the border of the square would lie on the polygon edges, where an
    // even-odd test is undecided. Moving 0 to 0.00001 and 1 to 0.99999 settles it; other values
    // pass unchanged.
    const auto inset = [](double x) {
        return x == 1.0 ? 1.0 - kBorderInset : x == 0.0 ? kBorderInset : x;
    };
    u = inset(u);
    v = inset(v);
    for (int l = 1; l <= table.loops.count; ++l) {
        if (!IsFace(table.loops.At(l)) || LoopContainsPoint(table, l, u, v) == 0) {
            continue;
        }
        bool inHole = false;
        for (const int h : HolesOf(table, l)) {
            inHole = inHole || LoopContainsPoint(table, h, u, v) != 0;
        }
        if (!inHole) {
            return l;
        }
    }
    return 0;
}

TRange2D LoopBox(const TLoopTable& table, int loop) {
    TRange2D box;
    for (const int i : LoopPieces(table, loop)) {
        const TTrimCurve& g = PieceAt(table, i).geometry;
        for (int k = 1; k <= g.count; ++k) {
            ExtendRange2D(box, g.params.At(k).u, g.params.At(k).v);
        }
    }
    return box;
}

int HoleListContains(const TLoopTable& table, int loop, int other) {
    if (loop < 1 || loop > table.loops.count) {
        return 0;
    }
    const std::vector<int> holes = HolesOf(table, loop);
    return std::find(holes.begin(), holes.end(), other) != holes.end() ? 1 : 0;
}

// Appends to the path list as it stands, so the caller must give it room and clear it first, as
// FindBoundaryCrossing does. Holes are included because the border between a face and one lying in
// its hole runs along the hole's loop.
void SharedBoundaryPieces(TLoopTable& table, int a, int b) {
    if (a > b) {
        std::swap(a, b);
    }
    const auto withHoles = [&](int loop) {
        std::vector<int> loops{loop};
        if (loop >= 1 && loop <= table.loops.count) {
            for (const int h : HolesOf(table, loop)) {
                loops.push_back(h);
            }
        }
        return loops;
    };
    const std::vector<int> first = withHoles(a), second = withHoles(b);
    for (const int i : first) {
        const std::vector<int> pi = LoopPieces(table, i);
        for (const int j : second) {
            if (j <= i) {
                continue;
            }
            const std::vector<int> pj = LoopPieces(table, j);
            for (const int piece : pi) {
                if (std::find(pj.begin(), pj.end(), piece) != pj.end()) {
                    AppendToPath(table, piece);
                }
            }
        }
    }
}

// Looks first for a crossing with the shared pieces of a and b, and takes the first one in path
// order, not the nearest. It overwrites the path list, which is why the table is not const. When
// the answer is 0, *u and *v carry no crossing.
int FindBoundaryCrossing(TLoopTable& table, double ua, double va, double ub, double vb, int a,
                         int b, const Point3D& p1, const Point3D& p2, double* u, double* v,
                         double* t, Point3D* point) {
    *t = 1.0;
    const TRange2D query = SegmentBox(ua, va, ub, vb);
    // BuildLoops leaves the path list without room, so it is sized again before the shared pieces
    // are collected.
    table.paths.SetCount(kMaxPathPieces);
    table.paths.Clear();
    SharedBoundaryPieces(table, a, b);
    table.paths.SetCount(table.paths.count);
    for (int k = 1; k <= table.paths.count; ++k) {
        const TTrimCurve& g = PieceAt(table, table.paths.At(k)).geometry;
        for (int s = 1; s < g.count; ++s) {
            const TParamPair& q1 = g.params.At(s);
            const TParamPair& q2 = g.params.At(s + 1);
            double t2 = 0.0;
            // The box test is a cheap filter that spares the exact crossing for segments far
            // apart.
            if (!Range2DOverlap(SegmentBox(q1.u, q1.v, q2.u, q2.v), query) ||
                SegmentCrossing(Pair(ua, va), Pair(ub, vb), q1, q2, false, t, &t2, u, v) == 0) {
                continue;
            }
            *point = ClosestPointOfLines(p1, p2, CurvePointVector(TrimCurvePointAt(g, s)),
                                         CurvePointVector(TrimCurvePointAt(g, s + 1)));
            return 1;
        }
    }
    // This call also sets *t back to 1 when it finds nothing, whatever the tests above left there.
    if (FindNearestVisibilityCrossing(table, ua, va, ub, vb, u, v, t) != 0) {
        *point = AddVectors(p1, ScaledVector(VectorBetween(p1, p2), *t));
        return 1;
    }
    *point = p2;
    return 0;
}

// Collects the crossings with all pieces first and then keeps the nearest one that separates a
// visible from a hidden face. *u and *v are written only when one is found.
int FindNearestVisibilityCrossing(const TLoopTable& table, double ua, double va, double ub,
                                  double vb, double* u, double* v, double* t) {
    *t = 1.0;
    struct THit {
        int piece;
        double t, u, v;
    };
    std::vector<THit> hits;
    const TRange2D query = SegmentBox(ua, va, ub, vb);
    for (int i = 1; i <= table.pieces->count; ++i) {
        const TTrimCurve& g = PieceAt(table, i).geometry;
        for (int s = 1; s < g.count; ++s) {
            const TParamPair& q1 = g.params.At(s);
            const TParamPair& q2 = g.params.At(s + 1);
            THit hit{i, 0.0, 0.0, 0.0};
            double t2 = 0.0;
            if (Range2DOverlap(SegmentBox(q1.u, q1.v, q2.u, q2.v), query) &&
                SegmentCrossing(Pair(ua, va), Pair(ub, vb), q1, q2, false, &hit.t, &t2, &hit.u,
                                &hit.v) != 0) {
                hits.push_back(hit);
            }
        }
    }
    int found = 0;
    for (const THit& hit : hits) {
        int first = 0, second = 0;
        FacesOfPiece(table, hit.piece, &first, &second);
        // *t starts at 1 and drops with each accepted hit, so a crossing right at the far end does
        // not count. Hits at 0.7, 0.3 and 0.5 leave 0.3. Pieces bordering fewer than two faces
        // separate nothing and are passed over.
        if (first == 0 || second == 0 || hit.t >= *t ||
            table.loops.At(first).visible == table.loops.At(second).visible) {
            continue;
        }
        *t = hit.t;
        *u = hit.u;
        *v = hit.v;
        found = 1;
    }
    return found;
}
