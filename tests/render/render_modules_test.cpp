// The render library's one reset: the pieces of its state that can be set from outside a
// drawing pass dirtied, then back at their start.
#include "render/render_modules.h"

#include <gtest/gtest.h>

#include "render/curve_drawing.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/point_drag.h"
#include "render/reference_marks.h"
#include "render/renderer.h"
#include "render/view_point.h"

namespace {

// Dirties the library's settings, flags, colour table entry and rubber band through their
// accessors, calls ResetRenderModules and reads them back. The reset before the dirtying makes the
// outcome independent of what earlier tests left in this shared state.
TEST(RenderModules, TheLibraryResetPutsEveryPieceBackToItsStart) {
    ResetRenderModules();
    // Read after the first reset, so it is the table's start value and no literal colour is needed
    // here.
    const RGBColour16 startColour = ElementTableColour(element_kind::sheerLine);
    DesignDrawingSettings().ShowLabels = 1;
    DesignDrawingSettings().BrightnessLevel = 2.0;
    SetTrimEditSurface(3);
    SetContoursChangedFlag();
    RGBColour16 other = startColour;
    // Flipping the top bit makes red differ from its start whatever that is. Green and blue stay
    // as they were, so comparing red is enough below.
    other.red = static_cast<std::uint16_t>(other.red ^ 0x8000);
    SetElementTableColour(element_kind::sheerLine, other);
    SetExportDrawingFlag(1);
    SetExportMeshOpen(1);
    RotationPointPixel() = IntPoint{7, 9};
    RubberBand().vertices.count = 2;
    RubberBand().edges = {{1, 2}};
    SetRendererPlainDrawing(0);

    ResetRenderModules();

    EXPECT_EQ(DesignDrawingSettings().ShowLabels, 0);
    EXPECT_EQ(DesignDrawingSettings().BrightnessLevel, 5.0);
    EXPECT_EQ(TrimEditSurface(), 0);
    EXPECT_EQ(ContoursChangedFlag(), 0);
    EXPECT_EQ(ElementTableColour(element_kind::sheerLine).red, startColour.red);
    EXPECT_EQ(ExportDrawingFlag(), 0);
    EXPECT_EQ(ExportMeshOpen(), 0);
    EXPECT_EQ(RotationPointPixel().x, 0);
    EXPECT_EQ(RotationPointPixel().y, 0);
    EXPECT_EQ(RubberBand().vertices.count, 0);
    EXPECT_TRUE(RubberBand().edges.empty());
    // Not dirtied above, so this checks just its start value.
    EXPECT_EQ(CtrlShiftRendering(), 0);
    EXPECT_EQ(RendererPlainDrawing(), 1);
}

} // namespace
