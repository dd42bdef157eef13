// RenderMan and VRML export files.
#include "exchange/export_scene.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing/view_transform.h"
#include "exchange/export_output.h"
#include "exchange/export_state.h"
#include "foundation/date_text.h"
#include "foundation/number_text.h"
#include "render/design_drawing.h" // SetZeroRelativeViewMatrix

namespace {

// Writes RenderMan and VRML scenes line by line through the export text output. WriteRibHeader
// chooses the camera and stores its viewing matrix, which RibCameraPoint then applies to polygon
// corners and spline points, so the header has to come before any geometry; the trailer closes the
// blocks the header opened. VRML points get no camera mapping. A VRML mesh is written as begin,
// vertices row by row, end, and the shape count kept here restarts with the VRML header or the
// reset.
int& ShapeCount() {
    static int count = 0;
    return count;
}

// The RIB camera's viewing matrix over export points in view axes, taken with the header.
struct TRibCamera {
    double matrix[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

TRibCamera& RibCamera() {
    static TRibCamera camera;
    return camera;
}

// The perspective's viewing matrix over zero-relative points, the current matrix kept.
void TakePerspectiveMatrix(double out[16]) {
    // SetZeroRelativeViewMatrix replaces the current matrix, so the one in use is saved first and
    // put back after the copy; otherwise later drawing would use the wrong view.
    double drawn[16];
    GetTransformMatrix(drawn);
    SetZeroRelativeViewMatrix();
    GetTransformMatrix(out);
    SetTransformMatrix(drawn);
}

void Line(const std::string& text) {
    WriteExportText(text, 0);
    EndExportLine();
}

void Lines(std::initializer_list<const char*> texts) {
    for (const char* text : texts) {
        Line(text);
    }
}

std::string Fixed(double value, int width, int decimals) {
    const TScopedDecimalComma point(false);
    const std::string text = RealToText(value, decimals, 1);
    return text.size() < static_cast<std::size_t>(width)
               ? std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text
               : text;
}

// x, y and z in width 12 with 6 decimals, separated by blanks.
std::string VrmlPoint(const Point3D& p, double k) {
    return Fixed(p.x * k, 12, 6) + " " + Fixed(p.y * k, 12, 6) + " " + Fixed(p.z * k, 12, 6);
}

// Leaves the Shape and its IndexedFaceSet open; the caller adds coordinates and indices and closes
// both braces. With solid FALSE a face shows from both sides, whatever the order of its corners.
void BeginVrmlShape(const char* open) {
    ++ShapeCount();
    Line(open);
    Lines({"appearance Appearance {", "material Material { diffuseColor 1 0 0}", "}",
           "geometry IndexedFaceSet {", "solid FALSE"});
}

} // namespace

void WriteRibHeader(const DoubleRect& e) {
    TExportState& s = ExportState();
    // Marks the whole export as 3-D, not just this header.
    s.threeD = 1;
    const double k = s.scale * s.unitFactor;
    TimeValue now = 0;
    SetToNow(&now);
    Line("##RenderMan RIB-Structure 1.1");
    Line("##Scene    " + s.outputFile.GetFullPath());
    Line("##Creator  Trellin");
    Line("##CreationDate " + DateToText(now, 0));
    Lines({"##For    Trellin", "##Frames 1", "##Shaders", "##Textures", "##CapabilitiesNeeded", "",
           "version 3.03", "", "Color [0 0 1]",
           "LightSource \"ambientlight\" 1 \"intensity\" [.8]"});
    const TViewTransform* view = CurrentTransform();
    const double width = view != nullptr ? view->deviceRight - view->deviceLeft : 0.0;
    const double height = view != nullptr ? view->deviceBottom - view->deviceTop : 0.0;
    // Zero width or height would break the aspect ratio and the frame, so such a view takes the
    // general camera below.
    if (view != nullptr && view->perspective > 0.0 && width > 0.0 && height > 0.0) {
        // the perspective's own camera: its frame, its field across the frame's width, its
        // eye distance; the surfaces arrive in its view axes, centred already
        const double degrees = 2.0 * std::atan(1.0 / view->perspective) * 180.0 / std::numbers::pi;
        Line("Format " + IntToText(static_cast<std::int32_t>(width)) + " " +
             IntToText(static_cast<std::int32_t>(height)) + " 1");
        // The window keeps the frame's proportions: 800 by 600 gives 0.75, so x runs from -1 to 1
        // and y from -0.75 to 0.75.
        const double aspect = height / width;
        Line("ScreenWindow -1 1 " + ExportRealToExpText(-aspect) + " " +
             ExportRealToExpText(aspect));
        // The angle spans the window's width; a perspective value of 1 gives 2 * atan(1), or 90
        // degrees.
        Line("Projection \"perspective\" \"fov\" [" + ExportRealToExpText(degrees) + "]");
        Line("Translate 0 0 " + ExportRealToExpText(view->eye.z * k));
        TakePerspectiveMatrix(RibCamera().matrix);
    } else {
        if (view != nullptr) {
            GetTransformMatrix(RibCamera().matrix);
        } else {
            // Back to the identity, so that the matrix of an earlier export is not applied to this
            // one.
            RibCamera() = TRibCamera{};
        }
        Line("Projection \"perspective\" \"fov\" [20]");
        // Centres the extent on the camera's axis and moves it ahead by four times its larger
        // side. For an extent of 10 by 6 and k = 1 the distance is 40, where a field of 20 degrees
        // is about 14 wide, so the extent fits with a margin.
        const double tx = -(e.left + e.right) / 2.0 * k;
        const double ty = -(e.top + e.bottom) / 2.0 * k;
        const double tz =
            4.0 * k * std::max(std::fabs(e.top - e.bottom), std::fabs(e.right - e.left));
        Line("Translate " + ExportRealToExpText(tx) + " " + ExportRealToExpText(ty) + " " +
             ExportRealToExpText(tz));
    }
    Lines({"WorldBegin", "", "AttributeBegin", ""});
}

void WriteRibTrailer() { Lines({"", "AttributeEnd", "", "WorldEnd"}); }

// Polygons and NuPatch points both pass through here, which keeps them in the same axes. With the
// identity matrix, (1, 2, 3) is reordered to (2, -3, 1) and returned as (2, 3, -1). The result is
// unscaled; callers multiply afterwards, so the matrix offset is scaled too.
Point3D RibCameraPoint(const Point3D& p) {
    // (along, across, up) in the view axes (across, -up, along) through the camera's matrix
    // (x right, y down, z toward the eye), then x right, y up, z ahead; 0 - v: no -0
    const double* m = RibCamera().matrix;
    const double x = p.y;
    const double y = -p.z;
    const double z = p.x;
    const Point3D view{x * m[0] + y * m[4] + z * m[8] + m[12],
                       x * m[1] + y * m[5] + z * m[9] + m[13],
                       x * m[2] + y * m[6] + z * m[10] + m[14]};
    return Point3D{view.x, 0.0 - view.y, 0.0 - view.z};
}

void WriteRibPolygon(const Point3D corners[4]) {
    const TExportState& s = ExportState();
    const double k = s.scale * s.unitFactor;
    std::string text = "Polygon \"P\" [";
    for (int c = 0; c < 4; ++c) {
        const Point3D p = RibCameraPoint(corners[c]);
        // The explicit blank is needed because Fixed does not pad a number that already fills its
        // 9 columns.
        text += " " + Fixed(p.x * k, 9, 3) + " " + Fixed(p.y * k, 9, 3) + " " +
                Fixed(p.z * k, 9, 3);
    }
    Line(text + "]");
}

void WriteVrmlHeader() {
    ShapeCount() = 0;
    Lines({"#VRML V2.0 utf8", "NavigationInfo{", "headlight TRUE", "}", "DirectionalLight {",
           "direction 0 0 -1}"});
}

void WriteVrmlFace(const Point3D corners[4]) {
    // Only the scale is applied here, without the unit factor that the RenderMan writers include.
    const double k = ExportState().scale;
    BeginVrmlShape("Shape {");
    Lines({"coord Coordinate {", "point ["});
    Line(VrmlPoint(corners[0], k) + "," + VrmlPoint(corners[1], k) + "," +
         VrmlPoint(corners[2], k) + "," + VrmlPoint(corners[3], k));
    Lines({"]", "}", "coordIndex [ 0, 1, 2, 3, -1]", "}", "}"});
}

void WriteVrmlMeshBegin() {
    BeginVrmlShape("Shape{");
    Lines({"convex TRUE", "coord Coordinate {", "point ["});
}

// The comma after the last vertex does no harm, since VRML reads commas as white space.
void WriteVrmlMeshVertex(const Point3D& p) { Line(VrmlPoint(p, ExportState().scale) + ","); }

void WriteVrmlMeshEnd(int rowLength, int vertexCount) {
    Lines({"]", "}"});
    WriteExportText("coordIndex [ ", 0);
    // Whole rows only: an incomplete last row gets no faces, and a row length of 0 gives none
    // instead of a division by zero.
    const int rows = rowLength > 0 ? vertexCount / rowLength : 0;
    for (int i = 1; i < rows; ++i) {
        for (int j = 1; j < rowLength; ++j) {
            // Index of the cell's first corner, counted from 0 in the order the vertices were
            // written. With 6 vertices in rows of 3, the faces are 0,1,4,3 and 1,2,5,4; the -1
            // ends each face.
            const int k = (i - 1) * rowLength + (j - 1);
            Line(IntToText(k) + "," + IntToText(k + 1) + "," + IntToText(k + rowLength + 1) + "," +
                 IntToText(k + rowLength) + ",-1,");
        }
    }
    WriteExportChar(kExportLineEnd);
    Lines({" ]", "}", "}"});
}

int VrmlShapeCount() { return ShapeCount(); }

void ResetVrmlShapeCount() {
    ShapeCount() = 0;
}
