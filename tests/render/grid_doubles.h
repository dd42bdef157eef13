// A recording double of the design drawing's services for the grid, label and marker tests:
// the drawing and export scales, the export-writing flag, the layer names, world and export
// texts and every world and export stroke kept as numbers, and an imported-geometry store the
// test fills.
#pragma once

#include <string>
#include <vector>

#include "foundation/vectors.h"
#include "tests/render/render_doubles.h"

// Stands in for the drawing services in both directions: settings and imported geometry that a
// test fills in are handed to the drawing code, and what that code draws comes back as lists to
// inspect. Strokes go into the numeric list and on to the base class, while layer names also join
// the inherited call log. Clear separates one drawing from the next within a test.
struct GridRecordingServices : RecordingRenderServices {
    struct TText {
        double a = 0.0, b = 0.0, c = 0.0; // world: (x, y, 0); export: (along, up, across)
        std::string text;
        int size = 0;
    };
    // A move has line false, a stroke to the point has it true. The fields are filled by position,
    // so their order matters. World points leave c at 0; export points hold along, up and across.
    struct TPoint {
        bool line = false;
        double a = 0.0, b = 0.0, c = 0.0;
    };
    // A closed polyline has an implied last segment back to its first point.
    struct TPolyline {
        std::vector<Point3D> points;
        bool closed = false;
    };

    double drawingScale = 1.0;
    double exportScale = 1.0;
    int exportWriting = 0;
    std::vector<std::string> layers;
    std::vector<TText> texts;
    std::vector<TPoint> points; // world and export moves and lines, in order
    std::vector<std::pair<Point3D, Point3D>> importedLines;
    std::vector<TPolyline> importedPolylines;
    int importedCircles = 0;

    double GetCurrentDrawingScale() override { return drawingScale; }
    double ExportScale() override { return exportScale; }
    int IsExportWriting() override { return exportWriting; }
    void SetExportLayerName(const std::string& name) override {
        layers.push_back(name);
        calls.push_back("layer " + name);
    }
    // World text carries no size, so 0 is stored. Neither text call adds to the call log.
    void WorldDrawText(double x, double y, const std::string& text) override {
        texts.push_back({x, y, 0.0, text, 0});
    }
    void ExportText(double a, double u, double c, const std::string& text, int size) override {
        texts.push_back({a, u, c, text, size});
    }
    void WorldMoveTo(double x, double y) override {
        points.push_back({false, x, y, 0.0});
        RecordingRenderServices::WorldMoveTo(x, y);
    }
    void WorldLineTo(double x, double y) override {
        points.push_back({true, x, y, 0.0});
        RecordingRenderServices::WorldLineTo(x, y);
    }
    void ExportMoveTo(double a, double u, double c) override {
        points.push_back({false, a, u, c});
        RecordingRenderServices::ExportMoveTo(a, u, c);
    }
    void ExportLineTo(double a, double u, double c) override {
        points.push_back({true, a, u, c});
        RecordingRenderServices::ExportLineTo(a, u, c);
    }

    // Totals follow from the stored shapes: a line adds 2 points and 1 segment, an open polyline
    // of n points n - 1 segments, a closed one n. One line, a closed triangle and an open polyline
    // of 4 points give 9 points and 7 segments. Circles add to neither total.
    void GetImportedCounts(int* lines, int* circles, int* polylines, int* pointTotal,
                           int* segments) override {
        *lines = static_cast<int>(importedLines.size());
        *circles = importedCircles;
        *polylines = static_cast<int>(importedPolylines.size());
        *pointTotal = 2 * *lines;
        *segments = *lines;
        for (const TPolyline& p : importedPolylines) {
            const int n = static_cast<int>(p.points.size());
            *pointTotal += n;
            *segments += p.closed ? n : n - 1;
        }
    }
    // Numbers start at 1 here and in the polyline calls. An index of 0 or past the end makes at()
    // throw instead of reading outside the list.
    void GetImportedLine(int n, Point3D* first, Point3D* second) override {
        *first = importedLines.at(static_cast<std::size_t>(n - 1)).first;
        *second = importedLines.at(static_cast<std::size_t>(n - 1)).second;
    }
    void GetImportedPolylineInfo(int n, int* count, int* closed) override {
        const TPolyline& p = importedPolylines.at(static_cast<std::size_t>(n - 1));
        *count = static_cast<int>(p.points.size());
        *closed = p.closed ? 1 : 0;
    }
    Point3D GetImportedPolylinePoint(int n, int k) override {
        return importedPolylines.at(static_cast<std::size_t>(n - 1))
            .points.at(static_cast<std::size_t>(k - 1));
    }

    // Empties only the recordings. Scales, the export-writing flag and the imported shapes stay,
    // so the same setup can be drawn again.
    void Clear() {
        calls.clear();
        layers.clear();
        texts.clear();
        points.clear();
    }
};
