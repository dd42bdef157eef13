// Two contour families of the design drawing that no surface stores by station: the hull
// section through all surfaces at each grid station (body plan and perspective), and each
// surface's sections by the three-point grid planes. Both are drawn through DrawCurveInView
// under an export layer named after the station or the plane. Stations and planes are
// 1-based; mode is the pen mode of SetElementPen; kinds as in render/design_drawing.h.
#pragma once

#include "design/view_mapping.h"   // TViewScale
#include "foundation/rectangles.h" // IntRect

// DrawStationSection for stations 1..StationCount() while ShowStationSections is on; returns
// at once once the drawing is aborted.
void DrawStationSections(const IntRect& rect, int kind, int mode, const TViewScale& scale);
// The hull section at station i in the station-section colour; in a split body plan only the
// half of its side of the split (forward stations right, aft ones left). A station whose cut
// is empty draws nothing and leaves the pen alone.
void DrawStationSection(const IntRect& rect, int kind, int station, int mode,
                        const TViewScale& scale);
// 1 when the section of the station is shown for at least one surface.
int StationSectionShown(int station, int kind);
// The grid-plane sections of surface i in the plane-section colour, recut once while the
// surface's plane-section flag is set; the flag is cleared after the last plane (an abort
// before it leaves it set).
void DrawSurfacePlaneSections(const IntRect& rect, int kind, int surface, int mode,
                              const TViewScale& scale);
