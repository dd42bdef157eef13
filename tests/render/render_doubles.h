// Test doubles of the design drawing's services: printing and exchange answers set by the
// test, and every world and export call recorded as text.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "drawing/view_transform.h"
#include "geometry/geometry_services.h"
#include "render/render_services.h"
#include "tests/support/scoped_services.h"

// Answers the drawing code's queries from plain fields that a test may change at any time, and
// turns each drawing or export call into one line of text. World and export calls go into the same
// list in the order they arrive, so a test can check how they interleave as well as what they
// hold. Calls with numbers pass through one formatter; the others append fixed text or a name.
struct RecordingRenderServices : ScopedServices<TRenderServices, SetRenderServices> {
    int worldDrawing = 0;
    int colourSetting = 2;
    bool blackAndWhite = false;
    int exportActive = 0;
    TExportFormat exportFormat = TExportFormat::none;
    int exportWriting = 0;
    int export3D = 0;
    // Nothing here empties the list, so a test that draws twice with one double must clear it in
    // between.
    std::vector<std::string> calls;

    int WorldDrawingActive() override { return worldDrawing; }
    void WorldMoveTo(double x, double y) override { Record("world move", {x, y}); }
    void WorldLineTo(double x, double y) override { Record("world line", {x, y}); }
    void WorldMoveTo3D(double x, double y, double z) override {
        Record("world move 3d", {x, y, z});
    }
    void WorldLineTo3D(double x, double y, double z) override {
        Record("world line 3d", {x, y, z});
    }
    int PrinterColourSetting() override { return colourSetting; }
    bool ViewPrintsBlackAndWhite() override { return blackAndWhite; }
    int ExportActive() override { return exportActive; }
    TExportFormat ExportFormat() override { return exportFormat; }
    int IsExportWriting() override { return exportWriting; }
    int ViewExport3D() override { return export3D; }
    void ExportBeginMesh(int rows, int columns) override {
        // The casts are needed because a braced list of doubles rejects int variables as
        // narrowing.
        Record("begin mesh", {double(rows), double(columns)});
    }
    void ExportEndMesh() override { calls.push_back("end mesh"); }
    void ExportMoveTo(double a, double u, double c) override { Record("export move", {a, u, c}); }
    void ExportLineTo(double a, double u, double c) override { Record("export line", {a, u, c}); }
    void ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3,
                    const Point3D& c4) override {
        // The twelve values run corner by corner, so values 4 to 6 are the second corner and a
        // face turned the other way records different text.
        Record("export face", {c1.x, c1.y, c1.z, c2.x, c2.y, c2.z, c3.x, c3.y, c3.z, c4.x, c4.y,
                               c4.z});
    }
    void SetExportLayerName(const std::string& name) override { calls.push_back("layer " + name); }
    void ExportBeginPolyline() override { calls.push_back("begin polyline"); }
    void ExportEndPolyline() override { calls.push_back("end polyline"); }
    void BeginNurbsCurve(int order, int controlPoints) override {
        Record("begin nurbs", {double(order), double(controlPoints)});
    }
    void AddNurbsPoint(double x, double y, double h, double w, bool raw) override {
        // The raw flag shows only in the name, and the closing call records the same text for both
        // kinds.
        Record(raw ? "raw nurbs point" : "nurbs point", {x, y, h, w});
    }
    void EndNurbsCurve(bool /*raw*/) override { calls.push_back("end nurbs"); }

    // "name (a, b, c)" with each value to 4 decimals.
    void Record(const char* name, std::initializer_list<double> values) {
        std::string text = std::string(name) + " (";
        const char* separator = "";
        for (double v : values) {
            char number[32];
            // Four significant digits are kept: 12.3456 gives 12.35 and 123456 gives 1.235e+05.
            // Negative zero compares equal to 0.0 and is replaced, otherwise it would print as -0.
            std::snprintf(number, sizeof number, "%.4g", v == 0.0 ? 0.0 : v);
            text += separator;
            text += number;
            separator = ", ";
        }
        calls.push_back(text + ")");
    }
};

// The drawing layer's transform answers the geometry's view-facing test, as at start-up.
struct TTransformingGeometry : ScopedServices<TGeometryServices, SetGeometryServices> {
    Point3D TransformPoint3D(double x, double y, double z) override {
        // The leading :: picks the free function; without it the method would call itself without
        // end.
        return ::TransformPoint3D(x, y, z);
    }
};
