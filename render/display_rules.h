// Which surface elements a design view draws in each of its two passes: pass 1 the half every
// display shows, pass 0 the other half, reflected in the centre plane. Pure predicates over
// the display switches, the surfaces' attributes, the view kind (1 perspective, 2 body plan,
// 3 profile, 4 plan), the current station and the body-plan split; the picking of the design
// views asks the same ones, so that what is drawn is what can be picked. Each answers 0 or 1;
// surface is 1..SurfaceCount(), station or j a curve number within its family.
#pragma once

int IsSurfaceShown(int surface, int kind, int pass);
// The surface is drawn on both sides of a split body plan.
int IsSurfaceShownInMode(int kind, int surface);

int SectionsShownFor(int surface, int kind);
int SectionShownFor(int station, int surface, int kind);
// station is 1..the surface's section count.
int IsSectionDrawn(int station, int surface, int kind, int pass);
int ButtocksShownFor(int surface, int kind);
int IsButtockDrawn(int j, int surface, int kind, int pass);
int WaterlinesShownFor(int surface, int kind);
int WaterlineShownFor(int j, int surface, int kind); // waterline 0 lies at the datum
int IsWaterlineDrawn(int j, int surface, int kind, int pass);
int DiagonalsShownFor(int surface, int kind);
int IsDiagonalDrawn(int j, int surface, int kind, int pass);
int PlaneSectionsShownFor(int surface, int kind);
int IsPlaneSectionDrawn(int j, int surface, int kind, int pass);
// Edge 0..3, or 4 to skip the bonding test.
int IsEdgeDrawn(int edge, int surface, int kind, int pass);
// The edge shared with neighbour (0 none) is not drawn as a line by this surface; a shared
// edge is drawn once, by the lower-numbered surface. edgeTest 0 asks for the control net.
int SkipSharedEdge(int surface, int neighbour, int edgeTest);
int AreStringersDrawn(int j, int surface, int kind, int pass);
// No view kind is passive.
int IsViewKindPassive(int kind);
