// A design view on a 1200 x 800 image port for the element-drawer tests: the model at its
// start-up state, trimming off, the design views' transform current, view origins at the
// port's centre, and the pixel arithmetic of the orthographic kinds and the perspective.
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
    // The perspective pixel of (x, y, z) for the view angles roll, pitch, yaw and zoom: the
    // drawing's axes are (y, z, x), turned about the view centre, seen from the eye at half
    // the design size over tan 7.5 degrees.
    platform::Point PerspectivePixel(double x, double y, double z, double roll, double pitch,
                                     double yaw, double zoom) const {
        const Point3D c = ViewCentre();
        const double e = DesignSize() / 2.0 / std::tan(7.5 * M_PI / 180.0);
        const double dx = std::round(kWidth / 2.0 * zoom);
        const double scale = dx / std::tan(7.5 * M_PI / 180.0);
        double p[3] = {y - c.y, z - c.z, x - c.x};
        Turn(p, 0, 1, roll);
        Turn(p, 1, 2, -pitch);
        Turn(p, 2, 0, -yaw);
        return {static_cast<int>(std::lround(kWidth / 2.0 + scale * p[0] / (e - p[2]))),
                static_cast<int>(std::lround(kHeight / 2.0 + scale * p[1] / (e - p[2])))};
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

private:
    // Rotation of the design views' transform (device y down): axis i turns away from axis j.
    static void Turn(double p[3], int i, int j, double degrees) {
        const double a = degrees * M_PI / 180.0;
        const double pi = p[i] * std::cos(a) + p[j] * std::sin(a);
        const double pj = p[j] * std::cos(a) - p[i] * std::sin(a);
        p[i] = pi;
        p[j] = pj;
    }
};
