/*
 * Returns the render library's shared state to its starting values in one call, writing some
 * through the modules' reference accessors and the rest through their own setters and reset
 * functions; the kept drawing buffers go last.
 */
#include "render/render_modules.h"

#include "render/curve_drawing.h"
#include "render/datum_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/point_drag.h"
#include "render/reference_marks.h"
#include "render/renderer.h"
#include "render/view_point.h"

void ResetRenderModules() {
    DesignDrawingSettings() = TDesignDrawingSettings{};
    ResetDesignDrawingState();
    ResetElementColours();
    SetExportDrawingFlag(0);
    SetExportMeshOpen(0);
    ForgetPlacedLabels();
    RotationPointPixel() = IntPoint{};
    RubberBand() = TRubberBand{};
    ResetShadedRendering();
    SetRendererPlainDrawing(1);
    ReleaseKeptRenderBuffers();
}
