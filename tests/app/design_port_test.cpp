// The design model's drawing-port services on the current port of the drawing library: the
// printing flag, the saved and restored pen, colours, clip and font, the read-out's font.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "design/design_services.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "platform/dc.h"

namespace {

class DesignPort : public testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override {
        SetPrintingFlag(false);
        ShutDownProgram();
    }
};

TEST_F(DesignPort, PrintingFlagAndPointsOfTheDevice) {
    TDesignServices& s = DesignServices();
    platform::ImageDevice screen(100, 100, 96);
    {
        TGraphicsPort port;
        TPortGuard guard(&port, &screen, true, false);
        EXPECT_FALSE(s.PortPrinting());
        EXPECT_EQ(s.PixelsToPointsY(12), 9); // 12 x 72 / 96
        SetPrintingFlag(true);
        EXPECT_TRUE(s.PortPrinting());
        SetPrintingFlag(false);
    }
    platform::PrinterImageDevice printer(100, 100, 600);
    TGraphicsPort port;
    TPortGuard guard(&port, &printer, true, false);
    EXPECT_TRUE(s.PortPrinting());
    EXPECT_EQ(s.PixelsToPointsY(50), 6); // 50 x 72 / 600
}

TEST_F(DesignPort, SavedStateComesBackAfterTheReadoutFont) {
    TDesignServices& s = DesignServices();
    platform::ImageDevice device(100, 100, 96);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, true, false);
    port.SetPenSize(3, 3);
    SetPortColours(RGBColour16{0xFFFF, 0, 0, 0, 0}, RGBColour16{0, 0, 0xFFFF, 0, 0});
    port.SetClipRect(platform::Rect{5, 6, 50, 60});
    port.Font().SetFontIndex(1);
    port.Font().SetPointSize(20);

    s.SavePortState();
    s.SetPortTextFont(0, 2, 9.0);
    EXPECT_EQ(port.Font().Style().pointSize, 9);
    port.SetPenSize(1, 1);
    SetPortColours(RGBColour16{}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0});
    port.SetClipRect(platform::Rect{0, 0, 10, 10});
    s.RestorePortState();

    PenState pen;
    port.GetPenState(&pen);
    EXPECT_EQ(pen.sizeH, 3);
    RGBColour16 fore, back;
    GetPortColours(&fore, &back);
    EXPECT_EQ(fore.red >> 8, 0xFF); // the port keeps each component's high byte
    EXPECT_EQ(back.blue >> 8, 0xFF);
    EXPECT_EQ(back.red, 0);
    EXPECT_EQ(port.ClipRect().left, 5);
    EXPECT_EQ(port.ClipRect().bottom, 60);
    EXPECT_EQ(port.Font().Style().pointSize, 20);
    // Without a current port nothing is saved or set, and a restore has nothing to undo.
    TGraphicsPort* previous = SetCurrentPort(nullptr);
    s.SavePortState();
    s.SetPortTextFont(0, 2, 9.0);
    s.RestorePortState();
    s.RestorePortState();
    SetCurrentPort(previous);
    EXPECT_EQ(port.Font().Style().pointSize, 20);
}

} // namespace
