// The design drawing reaches the scaled world drawing and the export record through the
// services the start-up installs: a profile line measured on a 1:100 page, the body plan's
// sides, and the export flags, scale and layer names the labels and marks read.
#include <gtest/gtest.h>

#include <string>

#include "app/startup.h"
#include "design/view_mapping.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "exchange/export_state.h"
#include "geometry/geometry_services.h"
#include "platform/dc.h"
#include "printing/scale_list.h"
#include "printing/world_drawing.h"
#include "render/render_services.h"
#include "render/view_point.h"

namespace {

constexpr double kResolution = 4000.0; // pixels per metre
constexpr double kRatio = 0.01;

class ScaledDrawing : public testing::Test {
protected:
    void SetUp() override {
        StartProgram();
        port.BeginDrawing(&device, false);
        SetCurrentPort(&port);
        SetWorldResolution(kResolution, kResolution);
        SetWorldMapping(0.0, 0.0, kRatio, platform::Rect{0, 0, 3000, 4000});
        ZeroPointState().viewCentre = Point3D{5.0, 0.0, -1.0};
    }
    void TearDown() override {
        SetWorldDrawingActive(0);
        ResetExportState();
        InitZeroPointModule();
        SetCurrentPort(nullptr);
        port.EndDrawing();
        ShutDownProgram();
    }
    static platform::Point Pen() {
        platform::Point p;
        GetPenPosition(&p);
        return p;
    }

    platform::ImageDevice device{3000, 4000};
    TGraphicsPort port;
    TViewScale scale{1.0, 1.0};
};

TEST_F(ScaledDrawing, DesignPointsDrawAtTheTrueScaleAboutTheViewCentre) {
    SetWorldDrawingActive(1);
    // The profile line from the centre to (7, 4, -3) runs 2 m along and 2 m up the world,
    // 2 x 0.01 x 4000 = 80 pixels each way from the page's centre (1500, 2000).
    const int run = static_cast<int>(2.0 * kRatio * kResolution);
    DrawToViewPoint(5.0, 0.0, -1.0, 3, scale, 0, 1);
    DrawToViewPoint(7.0, 4.0, -3.0, 3, scale, 1, 1);
    EXPECT_EQ(Pen(), (platform::Point{1500 + run, 2000 - run}));
    EXPECT_EQ(run, 80);

    double x = 0.0, y = 0.0;
    DrawToViewPoint(7.0, 3.0, -3.0, 2, scale, 0, 0);
    GetWorldPen(&x, &y);
    EXPECT_EQ(x, -3.0);
    DrawToViewPoint(7.0, 3.0, -3.0, 2, scale, 0, 1);
    GetWorldPen(&x, &y);
    EXPECT_EQ(x, 3.0);
    EXPECT_EQ(y, 2.0);

    RenderServices().printing->WorldDrawText(-20.0, -20.0, "Station 4");
    double after = 0.0;
    GetWorldPen(&after, &y);
    EXPECT_EQ(after, 3.0);
    EXPECT_EQ(y, 2.0);

    SetWorldDrawingActive(0); // back on the view's pixels
    EXPECT_EQ(RenderServices().printing->WorldDrawingActive(), 0);
}

TEST_F(ScaledDrawing, TheDrawingReadsTheScaleAndTheExportRecord) {
    GetScaleList().SetScale("1:50", 0.02f);
    EXPECT_EQ(RenderServices().printing->GetCurrentDrawingScale(), static_cast<double>(0.02f));

    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    EXPECT_EQ(exchange.ExportActive(), 0);
    EXPECT_EQ(KernelExportActive(), 0);
    exchange.SetExportLayerName("Grid"); // outside an export: ignored
    EXPECT_EQ(ExportState().layerName, "0");

    SetExportState(TExportFormat::dxf3D, 1, 0.05);
    SetExportActive(1);
    EXPECT_EQ(exchange.ExportActive(), 1);
    EXPECT_EQ(KernelExportActive(), 1);
    EXPECT_EQ(exchange.ExportFormat(), TExportFormat::dxf3D);
    EXPECT_EQ(exchange.IsExportWriting(), 1);
    EXPECT_EQ(exchange.ExportScale(), 0.05);
    exchange.SetExportLayerName("Station 1.5, aft");
    EXPECT_EQ(ExportState().layerName, "STATION15AFT");
    SetExportState(TExportFormat::clipboard, 0, 0.05); // the clipboard picture
    EXPECT_EQ(exchange.IsExportWriting(), 0);
}

} // namespace
