// The page-description export.
#include "exchange/export_page.h"

#include <cstdio>

#include "exchange/export_output.h"

namespace {

bool& PathOpen() {
    static bool open = false;
    return open;
}

// A picture coordinate back in points.
void WritePoints(std::int32_t quarterPoints) {
    WriteExportReal(quarterPoints / 4.0, 1, 2);
}

void WriteCoordinates(platform::Point p) {
    WritePoints(p.x);
    WriteExportChar(' ');
    WritePoints(-p.y);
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

void WriteBox(const char* comment, const std::int32_t frame[4]) {
    WriteExportText(comment, 0);
    for (const std::int32_t v : {frame[0], -frame[3], frame[2], -frame[1]}) {
        WriteExportChar(' ');
        WriteExportInt(v, 1);
    }
    EndExportLine();
}

} // namespace

void WritePageHeader(const std::int32_t frame[4], const std::string& title) {
    PathOpen() = false;
    WriteLine("%!PS-Adobe-3.0 EPSF-3.0");
    WriteBox("%%BoundingBox:", frame);
    WriteBox("%%HiResBoundingBox:", frame);
    WriteLine("%%Creator: Corvalind");
    WriteLine("%%Title: " + WithoutControlCharacters(title));
    WriteLine("%%LanguageLevel: 2");
    WriteLine("%%Pages: 1");
    WriteLine("%%EndComments");
    WriteLine("%%Page: 1 1");
    WriteLine("0.1 setlinewidth 1 setlinecap 1 setlinejoin");
}

void WritePageMove(platform::Point p, bool grouped) {
    if (!grouped) {
        WritePageStroke();
    }
    WriteCoordinates(p);
    WriteLine(" moveto");
    PathOpen() = true;
}

void WritePageLine(platform::Point p) {
    WriteCoordinates(p);
    WriteLine(" lineto");
    PathOpen() = true;
}

void WritePageStroke() {
    if (PathOpen()) {
        WriteLine("stroke");
        PathOpen() = false;
    }
}

void WritePageText(platform::Point p, const std::string& text, int pointSize) {
    WritePageStroke();
    WriteExportText("/Helvetica findfont ", 0);
    WriteExportInt(pointSize, 1);
    WriteLine(" scalefont setfont");
    WriteCoordinates(p);
    WriteLine(" moveto " + StringLiteral(text) + " show");
}

void WritePageTrailer() {
    WritePageStroke();
    WriteLine("showpage");
    WriteLine("%%Trailer");
    WriteLine("%%EOF");
}
