// DXF records of the export.
#include "exchange/export_dxf.h"

#include "exchange/export_output.h"
#include "exchange/export_state.h"
#include "foundation/number_text.h"

namespace {

// Points at 72 to the inch: 72 / 0.0254 m.
constexpr double kPointsPerMetre = 2834.6456693;

bool ThreeD() { return ExportState().threeD != 0; }

double Factor() {
    const TExportState& s = ExportState();
    return s.scale * s.unitFactor;
}

void Line(const std::string& text) {
    WriteExportText(text, 0);
    EndExportLine();
}

void Group(int code, const std::string& value, int width = 0) {
    WriteExportInt(code, 3);
    EndExportLine();
    WriteExportText(value, width);
    EndExportLine();
}

void Real(int code, double value) {
    WriteExportInt(code, 3);
    EndExportLine();
    WriteExportReal(value, 12, ExportState().precision);
    EndExportLine();
}

// The bare "0", the entity name, its layer and colour.
void Entity(const char* name, bool bareZero) {
    // The bare zero goes out without the 3-column padding that Group gives its code.
    if (bareZero) {
        Line("0");
        Line(name);
    } else {
        Group(0, name);
    }
    const TExportState& s = ExportState();
    Group(8, s.layerName);
    // Without group 62 an entity takes its layer's colour, so 0 or less writes none.
    if (s.colour > 0) {
        Group(62, IntToText(s.colour), 6);
    }
}

// The x, y and z codes lie 10 apart: first 11 gives 11, 21 and 31.
void Coordinates(int first, const Point3D& p, bool withZ) {
    const double k = Factor();
    Real(first, p.x * k);
    Real(first + 10, p.y * k);
    if (withZ) {
        Real(first + 20, p.z * k);
    }
}

void Vertex(const Point3D& p, const char* flag) {
    Entity("VERTEX", true);
    Coordinates(10, p, ThreeD());
    if (ThreeD()) {
        Group(70, flag, 6);
    }
}

void PolylineHeader(const char* flag) {
    Entity("POLYLINE", false);
    // Group 66 announces that VERTEX records follow. They run until SEQEND, so a header needs
    // WriteDxfSequenceEnd after its last vertex.
    Group(66, "1", 6);
    Real(10, 0.0);
    Real(20, 0.0);
    if (ThreeD()) {
        Real(30, 0.0);
        Group(70, flag, 6);
    }
}

} // namespace

void WriteDxfHeader() {
    Group(0, "SECTION");
    Group(2, "ENTITIES");
}

void WriteDxfTrailer() {
    Group(0, "ENDSEC");
    Group(0, "EOF");
}

void WriteDxfLine(const Point3D& from, const Point3D& to) {
    Entity("LINE", true);
    Coordinates(10, from, ThreeD());
    Coordinates(11, to, ThreeD());
}

void WriteDxfPolylineStart(const Point3D& first) {
    PolylineHeader("8");
    Vertex(first, "32");
}

void WriteDxfVertex(const Point3D& to) { Vertex(to, "32"); }

void WriteDxfSequenceEnd() { Group(0, "SEQEND"); }

void WriteDxfFace(const Point3D corners[4]) {
    Entity("3DFACE", true);
    for (int k = 0; k < 4; ++k) {
        // Corner k takes the codes 10 + k, 20 + k and 30 + k, so the third has 12, 22 and 32. The
        // z is written in 2-D as well.
        Coordinates(10 + k, corners[k], true);
    }
}

void WriteDxfMesh(int rows, int rowLength, const Point3DArray& vertices) {
    const int n = vertices.Count();
    if (n < 2) {
        return;
    }
    // With rows 3 and rowLength 4 there must be exactly 12 vertices; 11 go out as a polyline
    // instead.
    const bool mesh = rows >= 2 && rowLength >= 2 && n == rows * rowLength;
    if (mesh) {
        Entity("POLYLINE", false);
        Group(66, "1", 6);
        // Flag 16 makes the polyline a polygon mesh, 71 and 72 give its size, and 75 with 0 leaves
        // it unsmoothed.
        Group(70, "16", 6);
        Group(71, IntToText(rows), 6);
        Group(72, IntToText(rowLength), 6);
        Group(75, "0", 6);
    } else {
        PolylineHeader("8");
    }
    // At counts from 1. Flag 64 marks a mesh vertex, 32 one of a 3-D polyline.
    for (int i = 1; i <= n; ++i) {
        Vertex(vertices.At(i), mesh ? "64" : "32");
    }
    WriteDxfSequenceEnd();
}

void WriteDxfText(const Point3D& at, const std::string& text, int pointSize) {
    Entity("TEXT", true);
    Coordinates(10, at, ThreeD());
    Real(40, pointSize * 0.7 / kPointsPerMetre);
    Group(1, WithoutControlCharacters(text));
}
