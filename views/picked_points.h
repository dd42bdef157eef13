// The picked control points of the design views: the one list the tools share, the rules that
// widen a pick to the points tied to it (link groups and bonded edges), the search for the
// point under the mouse, the pick tool, the point step of the rubber band, and the keyboard
// edits of the picked points.
//
// Entries are TCPRef records (surface 1-based, row and column from 0); value is 0 for a point
// the user picked (a primary entry) and 1 for a point added because it is tied to one. Every
// operation passes over entries whose surface, row or column no longer exists. Edge codes are
// the kernel's: 0 last column, 1 row 0, 2 last row, 3 column 0; a bond kind k names the
// partner's edge k mod 5, kinds 5..8 running the other way.
#pragma once

#include <utility>

#include "foundation/rectangles.h" // IntRect
#include "geometry/cp_ref_list.h"

struct TSurface;

// The shared list; empty at start.
TCPRefList& PickedPointList();
// The point last found under the mouse or made current by a pick.
TCPRef& LastPickedPoint();
// Empties the list without drawing and clears LastPickedPoint (a new or cleared design).
void ResetPickState();

// True when the entry's surface, row and column exist.
bool PickedEntryExists(const TCPRef& ref);
// Inverts the highlight of every entry on the current view: first to last, or last to first.
void InvertPickHighlights(bool lastFirst);
// Removes every highlight (last entry first), then every entry.
void ClearPickedPoints();
// Appends the point as a primary entry, then its link group and its bonded partners. The
// index of the point's entry; 0 when the list could not grow.
int PickWithPartners(int surface, int row, int column);
// A new list of the point (a primary entry), its link group and its bonded partners.
TCPRefList PointGroup(int surface, int row, int column);
// Appends as partner entries, without duplicates, every point whose link id is id (surfaces
// in order, rows, then columns). Nothing for id 0.
void AddLinkGroup(TCPRefList& list, int id);
// For every entry present at the start: a corner's partners round both its edges, any other
// edge point's partner across its edge, appended as partner entries without duplicates.
void AddBondedPartners(TCPRefList& list);
// The partner across the point's column edge (column 0 or last) or row edge (row 0 or last),
// appended when that edge is bonded. Whether it is bonded.
bool AddColumnEdgePartner(int surface, int row, int column, TCPRefList& list);
bool AddRowEdgePartner(int surface, int row, int column, TCPRefList& list);
// From corner `corner` of `surface` across `edge`: the bonded surface's corner at the same end
// of the shared edge, then on across that surface's other edge at the corner, until an edge
// without a bond, the start corner, or a corner already visited.
void AddCornerPartners(int startSurface, int surface, int startCorner, int corner, int edge,
                       TCPRefList& list);
// The (row, column) of t's point at `position` along its edge (k mod 5), counted from the
// edge's other end for a reversed kind 5..8.
std::pair<int, int> PointOnPartnerEdge(const TSurface& t, int k, int position);

// The shown control point whose stored pixel lies within "CP Size" of (x, y) on a visible,
// unlocked surface, preferring one in line with (and not equal to) the first pick whose group
// touches no locked surface. On success LastPickedPoint is set too.
bool FindControlPointAt(int x, int y, int* surface, int* row, int* column);
// Makes the surface and its bonded group show the point's row in the current view kind;
// LastPickedPoint is the point in every case.
void MakePickedSurfaceCurrent(int surface, int row, int column);
// The pick tool at the pixel (x, y); extend while Shift or Ctrl is held. 1 when it handled a
// point; 0 with *doubleClick cleared when no point is there, 0 with it kept on a double click.
int PickControlPoint(int x, int y, bool extend, bool* doubleClick);
// Removes from list the point, its link group and its bonded partners.
void DeselectPointGroup(int surface, int row, int column, TCPRefList& list);
// The point step of the rubber band: toggles the points of visible, unlocked surfaces whose
// stored pixel lies in rect and in the current port, with their groups. Whether any was hit.
bool SelectPointsInRect(const IntRect& rect);
// Drops the entries that are on no edge of their net (after removing the highlights).
void KeepEdgePickedPoints();
// A new link id on every entry's point / link id 0, each as an undoable change.
void LinkPickedPoints();
void UnlinkPickedPoints();
// 1 for a list with entries, else 0; the index of the first primary entry after entry 1, else
// 0.
int FirstPickIndex(const TCPRefList& list);
int SecondPickIndex(const TCPRefList& list);

// An arrow key (codes 37..40) moves every entry by the snap size ("Snap To Grid" on) or
// 0.001 in the plane of the current view (the perspective: the plane across its drag axis);
// one undo step. Nothing for another code or an empty list.
void NudgePickedPoints(int key);
// A typed character: '*' doubles every entry's weight, '+' adds 0.1, '-' takes 0.1 away (not
// from a weight it would bring to 0 or below: that one stays, with a beep), '/' halves it,
// '1'..'9' set 1..9 and '0' sqrt(2) / 2; one undo step when a weight was set. Nothing for
// another character or an empty list.
void ChangePickedWeights(int key);
