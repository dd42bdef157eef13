// The page-description export.
#include "exchange/export_page.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/export_output.h"
#include "foundation/number_text.h"

namespace {

bool& PathOpen() {
    static bool open = false;
    return open;
}

// The page's lines after the header, held until the ink's box is known, and the title.
struct TPageText {
    std::vector<std::string> lines;
    std::string line; // the line being built
    std::string title;
};

TPageText& Page() {
    static TPageText page;
    return page;
}

// The ink written so far, in points with y up; empty until something is drawn.
struct TInkBox {
    bool empty = true;
    double left = 0.0, bottom = 0.0, right = 0.0, top = 0.0;
    void Add(double x, double y) {
        if (empty) {
            left = right = x;
            bottom = top = y;
            empty = false;
        }
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
};

TInkBox& Ink() {
    static TInkBox box;
    return box;
}

// The frame's box, for a page with no ink.
TInkBox& FrameBox() {
    static TInkBox box;
    return box;
}

// A sans-serif glyph's extent in ems: the widest advance, the descender and the ascender.
constexpr double kGlyphWidth = 1.02;
constexpr double kDescender = 0.25;
constexpr double kAscender = 1.0;
constexpr double kSideBearing = 0.05; // left of the origin
constexpr double kHalfLine = 0.05; // half the stroke width

std::string PointText(double points) {
    const TScopedDecimalComma point(false);
    return RealToText(points, 2, 1);
}

// A picture point back in points, y up.
std::string Coordinates(platform::Point p) {
    return PointText(p.x / 4.0) + " " + PointText(-p.y / 4.0);
}

// A line of the page's body.
void PutLine(const std::string& text) {
    TPageText& page = Page();
    page.lines.push_back(page.line + text);
    page.line.clear();
}

void AddInk(platform::Point p, double grow) {
    const double x = p.x / 4.0;
    const double y = -p.y / 4.0;
    Ink().Add(x - grow, y - grow);
    Ink().Add(x + grow, y + grow);
}

void WriteLine(const std::string& text) {
    WriteExportText(text, 0);
    EndExportLine();
}

// The text as a string literal: brackets and backslashes escaped, other bytes outside
// printable ASCII as octal escapes.
std::string StringLiteral(const std::string& text) {
    std::string out = "(";
    for (const char c : WithoutControlCharacters(text)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 32 || u > 126) {
            char octal[8];
            std::snprintf(octal, sizeof octal, "\\%03o", u);
            out += octal;
        } else {
            out += c;
        }
    }
    return out + ")";
}

// The box of the ink, or of the frame without ink: whole points outward, then to the
// hundredth outward.
void WriteBoxes() {
    const TInkBox& b = Ink().empty ? FrameBox() : Ink();
    WriteExportText("%%BoundingBox:", 0);
    for (const double v : {std::floor(b.left), std::floor(b.bottom), std::ceil(b.right),
                           std::ceil(b.top)}) {
        WriteExportChar(' ');
        WriteExportInt(static_cast<std::int32_t>(v), 1);
    }
    EndExportLine();
    WriteExportText("%%HiResBoundingBox:", 0);
    for (const double v : {std::floor(b.left * 100.0) / 100.0, std::floor(b.bottom * 100.0) / 100.0,
                           std::ceil(b.right * 100.0) / 100.0, std::ceil(b.top * 100.0) / 100.0}) {
        WriteExportChar(' ');
        WriteExportReal(v, 1, 2);
    }
    EndExportLine();
}

} // namespace

void WritePageHeader(const std::int32_t frame[4], const std::string& title) {
    PathOpen() = false;
    Ink() = TInkBox{};
    FrameBox() = TInkBox{};
    FrameBox().Add(frame[0], -frame[3]);
    FrameBox().Add(frame[2], -frame[1]);
    Page() = TPageText{};
    Page().title = WithoutControlCharacters(title);
    // the header waits for the ink's box: readers that crop take it from there
    PutLine("0.1 setlinewidth 1 setlinecap 1 setlinejoin");
}

void WritePageMove(platform::Point p, bool grouped) {
    if (!grouped) {
        WritePageStroke();
    }
    PutLine(Coordinates(p) + " moveto");
    AddInk(p, kHalfLine);
    PathOpen() = true;
}

void WritePageLine(platform::Point p) {
    PutLine(Coordinates(p) + " lineto");
    AddInk(p, kHalfLine);
    PathOpen() = true;
}

void WritePageStroke() {
    if (PathOpen()) {
        PutLine("stroke");
        PathOpen() = false;
    }
}

void WritePageText(platform::Point p, const std::string& text, int pointSize) {
    WritePageStroke();
    PutLine("/Helvetica findfont " + IntToText(pointSize) + " scalefont setfont");
    PutLine(Coordinates(p) + " moveto " + StringLiteral(text) + " show");
    const std::size_t glyphs = WithoutControlCharacters(text).size();
    if (glyphs > 0) {
        const double x = p.x / 4.0;
        const double y = -p.y / 4.0;
        Ink().Add(x - kSideBearing * pointSize, y - kDescender * pointSize);
        Ink().Add(x + kGlyphWidth * pointSize * static_cast<double>(glyphs),
                  y + kAscender * pointSize);
    }
}

void WritePageTrailer() {
    WritePageStroke();
    PutLine("showpage");
    WriteLine("%!PS-Adobe-3.0 EPSF-3.0");
    WriteBoxes();
    WriteLine("%%Creator: Corvalind");
    WriteLine("%%Title: " + Page().title);
    WriteLine("%%LanguageLevel: 2");
    WriteLine("%%Pages: 1");
    WriteLine("%%EndComments");
    WriteLine("%%Page: 1 1");
    for (const std::string& line : Page().lines) {
        WriteLine(line);
    }
    WriteLine("%%Trailer");
    WriteLine("%%EOF");
    Page() = TPageText{};
}

void ResetPageWriter() {
    PathOpen() = false;
    Page() = TPageText{};
    Ink() = TInkBox{};
    FrameBox() = TInkBox{};
}
