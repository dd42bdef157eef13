// The element colour table, the element pens and the design drawing's set-up.
#include "render/element_pens.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "design/design_prefs.h"
#include "design/design_state.h" // ReferenceSwitches
#include "foundation/check.h"
#include "framework/utilities.h" // LoadSavedPalette
#include "geometry/surface.h"
#include "geometry/surface_list.h"
#include "render/render_services.h"
#include "render/view_point.h" // SetExportDrawingFlag

namespace {

constexpr std::int32_t kRasterCopyPen = 13;
constexpr std::int32_t kRasterNotXorPen = 10;

constexpr RGBColour16 Rgb(std::uint16_t red, std::uint16_t green, std::uint16_t blue) {
    return RGBColour16{red, green, blue, 0, 0};
}

constexpr std::array<RGBColour16, kElementKindCount> kDefaultColours = {
    Rgb(0xFFFF, 0xFFFF, 0xFFFF), // white
    Rgb(0x0000, 0x0000, 0x0000), // black
    Rgb(0x4010, 0x6400, 0x6400), // BackGround
    Rgb(0x7FFF, 0x7FFF, 0xFFFF), // Parametrics
    Rgb(0xBFFF, 0xBFFF, 0xBFFF), // Edges
    Rgb(0x3FFF, 0x3FFF, 0x3FFF), // Bonded Edges
    Rgb(0x3FFF, 0xFFFF, 0x3FFF), // Sections
    Rgb(0xFFFF, 0x5B00, 0xFFFF), // Buttocks
    Rgb(0xFFFF, 0x7FFF, 0x7FFF), // Waterlines
    Rgb(0xDFFF, 0xDFFF, 0xDFFF), // Diagonals
    Rgb(0xFFFF, 0xFFFF, 0x6D60), // Intersections
    Rgb(0x0000, 0xFFFF, 0xFFFF), // Markers
    Rgb(0x3FFF, 0x7FFF, 0x8CA0), // Grid
    Rgb(0xFFFF, 0xFFFF, 0x0000), // Datum Waterline
    Rgb(0xFFFF, 0xFFFF, 0xFFFF), // Labels
    Rgb(0x0000, 0xFFFF, 0xFFFF), // Net
    Rgb(0xF609, 0xFA00, 0xC92C), // Control Points
    Rgb(0xFF00, 0x5B00, 0xFF00), // Corner Control Points
    Rgb(0xFFFF, 0x0000, 0x7FFF), // Grouped Control Points
    Rgb(0xBFFF, 0xBFFF, 0xBFFF), // Outside Arrows Normals
    Rgb(0xFFFF, 0x0000, 0x7FFF), // Feature Lines
    Rgb(0xFFFF, 0x5FFF, 0x5FFF), // Stringers
    Rgb(0xFFFF, 0x6FFE, 0xFFFF), // Inclined Sections
    Rgb(0xFFFF, 0xFFFF, 0x6D60), // Upstands
    Rgb(0x5FFF, 0x5FFF, 0xFFFF), // Frames
    Rgb(0x3FFF, 0xFFFF, 0x3FFF), // Plates
    Rgb(0xFF00, 0x5B00, 0xFF00), // Highlighting
    Rgb(0x7FFF, 0x7FFF, 0x7FFF), // Trimmed Contours
    Rgb(0xDFFF, 0xDFFF, 0xDFFF), // Bracquet Sections
    Rgb(0xFFFF, 0xFFFF, 0xFFFF), // Immersed Sections
    Rgb(0x0000, 0xFFFF, 0xFFFF), // Tanks
    Rgb(0xFFFF, 0xFFFF, 0x6D60), // Compartments
    Rgb(0x6D60, 0x6D60, 0xFFFF), // Non-buoyant Volume
    Rgb(0xFFFF, 0x3FFF, 0x3FFF), // Damaged Tanks
    Rgb(0xFF00, 0x5B00, 0xFF00), // Margin Line
    Rgb(0x0000, 0xFFFF, 0xFFFF), // Sheer Line
    Rgb(0x0000, 0xFFFF, 0xFFFF), // Downflooding Point
    Rgb(0xFFFF, 0xFFFF, 0x0000), // Background DXF
    Rgb(0x0000, 0x0000, 0xFFFF), // Decks
};

std::array<RGBColour16, kElementKindCount>& ColourTable() {
    static std::array<RGBColour16, kElementKindCount> table = kDefaultColours;
    return table;
}

void CheckKind(int kind) {
    CORVALIND_CHECK(kind >= 0 && kind < kElementKindCount, "an element kind is 0..38");
}

RGBColour16 Blackened(RGBColour16 colour) {
    colour.red = colour.green = colour.blue = 0;
    return colour;
}

RGBColour16 SurfaceColour(int surfaceIndex) {
    const TSurfaceColour& c = GetSurface(surfaceIndex)->colour;
    return RGBColour16{c.red, c.green, c.blue, 0, 0};
}

bool IsEraseMode(int mode) {
    return mode == 1 || mode == 3 || mode == 4;
}

// The outline of the hull, drawn wider on paper than its sections, waterlines and buttocks,
// the datums, grid and marks.
bool IsHullLine(int kind) {
    switch (kind) {
    case element_kind::edges:
    case element_kind::bondedEdges:
    case element_kind::intersections:
    case element_kind::featureLines:
    case element_kind::marginLine:
    case element_kind::sheerLine:
        return true;
    default:
        return false;
    }
}

} // namespace

bool DrawsOnPaper() {
    if (IsPortPrinting(CurrentPort()) || RenderServices().printing->WorldDrawingActive() != 0) {
        return true;
    }
    TRenderExchangeServices& exchange = RenderServices().exchange.Get();
    return exchange.ExportActive() != 0 && IsPictureFormat(exchange.ExportFormat());
}

namespace {

// The page stays white where the drawing erases or sets a background.
RGBColour16 PaperWhite() {
    return kDefaultColours[element_kind::white];
}

} // namespace

void SetElementPen(int mode, int kind, int setForeground, int surfaceIndex) {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "an element pen needs a current port");
    CheckKind(kind);
    CORVALIND_CHECK(surfaceIndex >= 0 && surfaceIndex <= SurfaceCount(),
                    "an element pen's surface is 0..the surface count");
    const TPortGuard guard(port, port->Context(), PortGuardMode::kBeginDrawing);
    TRenderPrintingServices& printing = RenderServices().printing.Get();
    const bool printing_ = IsPortPrinting(port);
    if (kind == element_kind::trimmedContours && !printing_ && printing.WorldDrawingActive() == 0) {
        port->ResetPen();
    }
    const bool paper = DrawsOnPaper();
    if (setForeground != 1) {
        port->SetBackColour(paper ? PaperWhite() : ElementColour(kind));
        return;
    }
    const bool ownColour = kind == element_kind::parametrics &&
                           DesignPrefValues().useSurfaceColour != 0 && surfaceIndex != 0;
    RGBColour16 colour = ownColour ? SurfaceColour(surfaceIndex) : ElementColour(kind);
    if (printing_ && printing.ViewPrintsBlackAndWhite() && kind != element_kind::background &&
        (mode == pen_mode::copy || mode == pen_mode::invert)) {
        colour = RGBColour16{};
    }
    if (mode == pen_mode::copy) {
        port->SetPenMode(kRasterCopyPen);
    } else if (mode == pen_mode::invert) {
        port->SetPenMode(kRasterNotXorPen);
    } else if (IsEraseMode(mode)) {
        colour = paper ? PaperWhite() : ElementColour(element_kind::background);
        port->SetBackColour(colour);
        port->SetPenPattern(1);
        port->SetPenMode(kRasterCopyPen);
    }
    if (paper && !IsEraseMode(mode)) {
        // the screen's background colour and anything too light would not read on white
        colour = kind == element_kind::background ? RGBColour16{} : InkOnPaper(colour);
    }
    if (paper && kind != element_kind::trimmedContours) {
        // a pen's width on the page, not one device dot, to its fraction in the vector
        // outputs (a copy at 72 to the inch as a page at 600): the thin pens print at the
        // thinnest line the page output draws
        if (IsHullLine(kind)) {
            port->SetPenWidthExact(PenPixelsOnPaper(*port, kHullLineMm));
        } else {
            port->SetPenSize(1, 1);
        }
    }
    port->SetForeColour(colour);
}

RGBColour16 ElementColour(int kind) {
    CheckKind(kind);
    const RGBColour16 colour = ColourTable()[static_cast<std::size_t>(kind)];
    if (!IsPortPrinting(CurrentPort()) ||
        RenderServices().printing->PrinterColourSetting() >= 2) {
        return colour;
    }
    // Monochrome: the page stays white where the drawing erases or paints a background.
    if (kind == element_kind::white || kind == element_kind::background) {
        return kDefaultColours[element_kind::white];
    }
    return Blackened(colour);
}

RGBColour16 ElementTableColour(int kind) {
    CheckKind(kind);
    return ColourTable()[static_cast<std::size_t>(kind)];
}

void SetElementTableColour(int kind, const RGBColour16& colour) {
    CheckKind(kind);
    ColourTable()[static_cast<std::size_t>(kind)] = colour;
}

void ResetElementColours() {
    ColourTable() = kDefaultColours;
}

PenAndColours SavePenAndColours() {
    const TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "saving the pen needs a current port");
    PenAndColours saved;
    saved.fore = port->ForeColour();
    saved.back = port->BackColour();
    port->GetPenState(&saved.pen);
    return saved;
}

void RestorePenAndColours(const PenAndColours& saved) {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "restoring the pen needs a current port");
    port->SetForeColour(saved.fore);
    port->SetBackColour(saved.back);
    port->SetPenMode(saved.pen.mode);
    port->SetPen(saved.pen.pattern, saved.pen.sizeH, port->Pen().Style());
    if (saved.pen.exactWidth > 0.0) {
        port->SetPenWidthExact(saved.pen.exactWidth); // the width's fraction too
    }
}

TDesignDrawingSettings& DesignDrawingSettings() {
    static TDesignDrawingSettings settings;
    return settings;
}

void InitDesignDrawing() {
    SetExportDrawingFlag(0);
    DesignPrefValues().useSurfaceColour = 1;
    DesignPrefValues().refreshType = 2;
    DesignDrawingSettings() = TDesignDrawingSettings{};
    ReferenceSwitches().ShowReferencePoints = 1;
    ResetElementColours();
    LoadSavedPalette(); // through the framework's services into this table
}

TGraphicsPort& DrawingPort() {
    TGraphicsPort* port = CurrentPort();
    CORVALIND_CHECK(port != nullptr, "the design drawing draws on a current port");
    return *port;
}
