// The design model's drawing-port services on the current port of the drawing library: the
// printing flag, the saved and restored pen, colours, clip and font, the read-out's font.
#include <gtest/gtest.h>

#include "app/startup.h"
#include "design/design_services.h"
#include "drawing/bit_icon.h"
#include "drawing/drawing_services.h"
#include "drawing/graphics_port.h"
#include "drawing/text_style.h"
#include "platform/dc.h"
#include "tests/support/pixels.h"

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
    TDesignSeams& s = DesignServices();
    platform::ImageDevice screen(100, 100, 96);
    {
        TGraphicsPort port;
        TPortGuard guard(&port, &screen, PortGuardMode::kBeginDrawing);
        EXPECT_FALSE(s.drawing->PortPrinting());
        EXPECT_EQ(s.drawing->PixelsToPointsY(12), 9); // 12 x 72 / 96
        SetPrintingFlag(true);
        EXPECT_TRUE(s.drawing->PortPrinting());
        SetPrintingFlag(false);
    }
    platform::PrinterImageDevice printer(100, 100, 600);
    TGraphicsPort port;
    TPortGuard guard(&port, &printer, PortGuardMode::kBeginDrawing);
    EXPECT_TRUE(s.drawing->PortPrinting());
    EXPECT_EQ(s.drawing->PixelsToPointsY(50), 6); // 50 x 72 / 600
}

TEST_F(DesignPort, SavedStateComesBackAfterTheReadoutFont) {
    TDesignSeams& s = DesignServices();
    platform::ImageDevice device(100, 100, 96);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    port.SetPenSize(3, 3);
    SetPortColours(RGBColour16{0xFFFF, 0, 0, 0, 0}, RGBColour16{0, 0, 0xFFFF, 0, 0});
    port.SetClipRect(platform::Rect{5, 6, 50, 60});
    port.Font().SetFontIndex(1);
    port.Font().SetPointSize(20);

    s.drawing->SavePortState();
    s.drawing->SetPortTextFont(0, 2, 9.0);
    EXPECT_EQ(port.Font().Style().pointSize, 9);
    port.SetPenSize(1, 1);
    SetPortColours(RGBColour16{}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0});
    port.SetClipRect(platform::Rect{0, 0, 10, 10});
    s.drawing->RestorePortState();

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
    s.drawing->SavePortState();
    s.drawing->SetPortTextFont(0, 2, 9.0);
    s.drawing->RestorePortState();
    s.drawing->RestorePortState();
    SetCurrentPort(previous);
    EXPECT_EQ(port.Font().Style().pointSize, 20);
}

// A read-out field on a grey page: erased white, the text's black ink only inside the field.
TEST_F(DesignPort, StripTextInkStaysInItsField) {
    TDesignSeams& s = DesignServices();
    platform::ImageDevice device(200, 40, 96);
    TGraphicsPort port;
    TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
    const std::uint32_t grey = testsupport::Rgb(128, 128, 128);
    SetPortColours(RGBColour16{}, RGBColour16{0x8080, 0x8080, 0x8080, 0, 0});
    port.EraseRect(platform::Rect{0, 0, 199, 39});
    s.drawing->SetPortTextFont(0, 2, s.drawing->PixelsToPointsY(12));
    const platform::Rect clip = port.ClipRect();
    const IntRect field{30, 10, 60, 22};
    s.drawing->EraseRectInColours(field, RGBColour16{}, RGBColour16{0xFFFF, 0xFFFF, 0xFFFF, 0, 0});
    s.drawing->DrawTextClipped("-123.456 m", field.left + 2, field.bottom - 2, field);
    const platform::PixelImage image = testsupport::PixelsOf(device);
    const platform::Rect inside{field.left, field.top, field.right, field.bottom};
    const int black = testsupport::CountColour(image, inside, testsupport::Rgb(0, 0, 0));
    EXPECT_GT(black, 10);
    EXPECT_EQ(testsupport::CountColour(image, testsupport::Rgb(0, 0, 0)), black);
    EXPECT_GT(testsupport::CountColour(image, inside, testsupport::Rgb(255, 255, 255)), 0);
    // The long text is cut at the field; the page around it stays grey.
    EXPECT_EQ(testsupport::CountColour(image, platform::Rect{62, 0, 200, 40}, grey), 138 * 40);
    EXPECT_EQ(port.ClipRect(), clip) << "the clip is put back";
}

// The control strip's icons: the design model's icon call draws image 38 of the application's
// list (two opposed arrowheads, 44 ink pixels in rows 4 to 10, columns 1 to 13).
TEST(DesignIcons, ComeFromTheApplicationsIconList) {
    struct ProgramIcons final : TIconList {
        void Build() override {
            TIconList::Build();
            BuildIconImages(this);
        }
    } icons;
    icons.Build();
    struct Drawing final : TDrawingServices {
        TIconList* list = nullptr;
        TIconList* IconList() override { return list; }
    } drawing;
    drawing.list = &icons;
    StartProgram({.drawing = &drawing});
    platform::ImageDevice device(60, 40, 96);
    {
        TGraphicsPort port;
        TPortGuard guard(&port, &device, PortGuardMode::kBeginDrawing);
        DesignServices().drawing->DrawIcon(38, 10, 5);
        DesignServices().drawing->DrawIcon(74, 30, 5); // not in the list: nothing
    }
    const platform::PixelImage image = testsupport::PixelsOf(device);
    EXPECT_EQ(testsupport::CountColour(image, 0), 44);
    EXPECT_EQ(testsupport::ColourBounds(image, 0), (platform::Rect{11, 9, 24, 16}));
    ShutDownProgram();
}

} // namespace
