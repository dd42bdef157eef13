#include "stability/hydro_view.h"

#include "design/view_tables.h"
#include "drawing/graphics_port.h"
#include "framework/view_services.h" // CurrentViewId
#include "render/datum_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h" // DrawingPort
#include "stability/hull_view_curves.h"
#include "stability/hull_view_layers.h"

namespace {

bool IsHullView(int kind) {
    return kind >= 1 && kind <= 4;
}

} // namespace

void DrawHydroLayers(const IntRect& rect, int kind) {
    DrawingPort().ResetPen();
    DrawDesignView(rect, kind);
    DrawDatumLines(rect, kind);
    DrawHydroEdges(rect, kind);
    DrawHydroSections(rect, kind);
    DrawTanks(rect, kind);
    DrawDownFloodingPoints(rect, kind);
    DrawCentreMarks(rect, kind);
    DrawZeroPointMark(rect, kind);
}

void DrawHydroView() {
    const int kind = CurrentViewId();
    if (IsHullView(kind)) {
        DrawHydroLayers(ViewTables().viewRect[kind], kind);
    }
}
