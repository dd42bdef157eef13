// A design view on a 1200 x 800 image port for the element-drawer tests: the model at its
// start-up state, trimming off, the design views' transform current, view origins at the
// port's centre, and the pixel arithmetic of the orthographic kinds and the perspective's
// home view.
#pragma once

#include <gtest/gtest.h>

#include <cmath>

#include "design/design_lifecycle.h"
#include "design/design_state.h"
#include "design/view_mapping.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "drawing/view_transform.h"
#include "framework/window_list.h"
#include "geometry/geometry_modules.h"
#include "platform/dc.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "tests/design/design_fixtures.h"
#include "tests/render/render_doubles.h"
#include "tests/render/perspective_fit.h"
#include "tests/support/pixels.h"
#include "render/render_modules.h"
#include "trimming/trim_operations.h"
#include "views/view_tool_state.h"

class DesignViewFixture : public testing::Test {
protected:
    static constexpr int kWidth = 1200;
    static constexpr int kHeight = 800;

    void SetUp() override {
        ResetGeometryModules();
        ResetDesignModules();
        ResetRenderModules();
        DisplaySwitches().ShowNet = 0;
        ReferenceSwitches().ShowReferencePoints = 0; // the point marks are tested on their own
        SetSurfaceTrimmingMode(kTrimmingOff);
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        Erase();
        WindowList().SetCurrent(0);
        InitViewTransform(0, &DesignViewTransform());
        SetCurrentTransform(&DesignViewTransform());
    }
    void TearDown() override {
        SetPrintingFlag(false);
        WindowList().SetCurrent(0);
        SetCurrentTransform(nullptr);
        SetViewTool(TViewTool::pick);
        DesignDrawingSettings() = TDesignDrawingSettings{};
        SetCurrentPort(nullptr);
        port.EndDrawing();
        ResetGeometryModules();
        ResetDesignModules();
    }
    void Erase() { port.EraseRect({0, 0, kWidth, kHeight}); }
    int Draw(int kind) {
        ViewTables().viewOrigin[kind] = IntPoint{kWidth / 2, kHeight / 2};
        return DrawDesignView(rect, kind);
    }
    platform::PixelImage Pixels() const { return testsupport::PixelsOf(device); }
    int Count(std::uint32_t colour) const { return testsupport::CountColour(Pixels(), colour); }
    // Pixel of a point of an orthographic kind whose view centre is the port's: h across, v
    // down from the centre in design units (the profile shows (x, z - T/2), the plan (x, y)).
    platform::Point Pixel(int kind, double h, double v) const {
        const TViewScale s = ViewScale(rect, kind);
        return {static_cast<int>(std::lround(kWidth / 2.0 + h / s.sx)),
                static_cast<int>(std::lround(kHeight / 2.0 + v / s.sy))};
    }
    // The perspective pixel of (x, y, z) for the view angles roll, pitch, yaw and zoom, in the
    // home view that fits the fixtures' Wigley hull (both sides) to the port.
    platform::Point PerspectivePixel(double x, double y, double z, double roll, double pitch,
                                     double yaw, double zoom) const {
        const testsupport::TPerspectiveCamera camera{ViewCentre(), DesignSize(), roll, pitch, yaw};
        const IntPoint middle{kWidth / 2, kHeight / 2};
        double px = 0.0;
        double py = 0.0;
        testsupport::FittedPerspective(camera, design_fixtures::WigleyHullPoints(), rect, middle, zoom, middle)
            .Place(camera, Point3D{x, y, z}, &px, &py);
        return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
    }
    // The colour within one pixel of p.
    bool Near(platform::Point p, std::uint32_t colour) const {
        return testsupport::CountColour(Pixels(), {p.x - 1, p.y - 1, p.x + 2, p.y + 2}, colour) >
               0;
    }

    RecordingRenderServices services;
    platform::ImageDevice device{kWidth, kHeight};
    TGraphicsPort port;
    IntRect rect{0, 0, kWidth, kHeight};
};
