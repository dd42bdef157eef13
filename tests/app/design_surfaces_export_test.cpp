// The design's surfaces as exact NURBS in 3D IGES and RIB files and its rendered faces and
// meshes in VRML files, exported through the Data Export dialog in the started program on the
// sample and read back by independent readers: OpenCASCADE for IGES, view3dscene's converter
// and assimp for VRML, a tokenizer of the RIB grammar.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/view_transform.h"
#include "exchange/design_export.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "framework/window_list.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/export_surfaces.h"
#include "tests/app/export_readers.h"
#include "tests/app/wigley_program.h"
#include "tests/exchange/data_export_answers.h"
#include "tests/exchange/rib_tokens.h"
#include "tests/support/dialog_answers.h"
#include "tests/trimming/trimmed_design_fixture.h"
#include "trimming/trim_operations.h"

namespace {

namespace fs = std::filesystem;
using wigley_sample::kDraft;
using wigley_sample::kHalfBeam;
using wigley_sample::kLength;
using wigley_sample::WigleyHalfBreadth;

constexpr int kIges3DRadio = 3909;
constexpr int kVrmlRadio = 3914;
constexpr int kPolylinesRadio = 3925;
constexpr int kFacesRadio = 3927;
constexpr int kMeshesRadio = 3928;
constexpr int kSurfacesRadio = 3929;
constexpr double kMetre = 0.001;

// The alert of an export that holds nothing the VRML format writes.
std::string NothingToWriteText(const std::string& path) {
    return "'" + path + "' was not written: the view holds nothing that a VRML file can hold "
           "(faces or meshes).";
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int Occurrences(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++n;
    }
    return n;
}

std::vector<double> Numbers(const std::string& text) {
    std::vector<double> numbers;
    std::string spaced = text;
    std::replace(spaced.begin(), spaced.end(), ',', ' ');
    std::istringstream in(spaced);
    for (double v = 0.0; in >> v;) {
        numbers.push_back(v);
    }
    return numbers;
}

class DesignSurfacesExport : public WigleyProgramTest {
protected:
    void SetUp() override {
        WigleyProgramTest::SetUp();
        DesignDrawingSettings().HalfDisplay = 0;
        ResetExportState();
        folder = fs::temp_directory_path() / ("corvalind-surfaces-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        WindowList().SetCurrent(view_kind::profile);
        ViewTables().viewRect[view_kind::profile] = IntRect{0, 0, 600, 400};
        ViewTables().viewRect[view_kind::perspective] = IntRect{0, 0, 600, 400};
    }
    void TearDown() override {
        SetSurfaceTrimmingMode(kTrimmingOff);
        WigleyProgramTest::TearDown();
        fs::remove_all(folder);
    }
    // The file branch of the export with the Data Export dialog answered: the format radio
    // (0 keeps the one it opens on), the geometry radio, scale 1 and the path. The result of
    // ExportDesignView; an alert the export shows is answered with OK.
    int ExportThroughDialog(int format, int geometry, const std::string& path,
                            bool alerted = false) {
        QueueDataExportAnswer(format, geometry, path, alerted);
        return ExportDesignView(false);
    }
    std::string Path(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(DesignSurfacesExport, IgesSurfacesOfTheSampleLieOnTheWigleyForm) {
    // the perspective's contours as polylines: stations, waterlines, edges
    WindowList().SetCurrent(view_kind::perspective);
    DisplaySwitches().ShowWaterlines = 1;
    const std::string polylines = Path("polylines.igs");
    ASSERT_EQ(ExportThroughDialog(kIges3DRadio, kPolylinesRadio, polylines), 0);
    const TIgesReading lines = ReadIges(polylines);
    ASSERT_EQ(lines.done, 1) << lines.output;

    const std::string path = Path("surfaces.igs");
    ASSERT_EQ(ExportThroughDialog(kIges3DRadio, kSurfacesRadio, path), 0);
    const TIgesReading r = ReadIges(path);
    ASSERT_EQ(r.done, 1) << r.output;
    EXPECT_EQ(r.fails, 0) << r.output;
    EXPECT_EQ(r.Count(128), 2) << r.output; // the surface and its mirror image
    EXPECT_EQ(r.entities, 2);
    ASSERT_EQ(r.faces, 2) << r.output;
    ASSERT_EQ(r.facePoints.size(), 50u);
    for (const auto& p : r.facePoints) { // along, across, up
        ASSERT_NEAR(std::fabs(p[1]), WigleyHalfBreadth(p[0], p[2]), 1e-4)
            << p[0] << ", " << p[1] << ", " << p[2];
    }
    // the polylines of the same view in the same axes: the same box, and every vertex of
    // them on the surfaces read back with them
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(r.box[k], lines.box[k], kMetre) << k;
    }
    const TIgesReading onto = ReadIges(polylines, path);
    EXPECT_GT(onto.ontoVertices, 100) << onto.output;
    EXPECT_GE(onto.ontoDistance, 0.0) << onto.output;
    EXPECT_LT(onto.ontoDistance, 1e-5) << onto.output;
    EXPECT_NEAR(r.box[4], kHalfBeam, kMetre);
    EXPECT_NEAR(r.box[5], kDraft, kMetre);

    // one side only with HalfDisplay
    DesignDrawingSettings().HalfDisplay = 1;
    ASSERT_EQ(ExportThroughDialog(kIges3DRadio, kSurfacesRadio, path), 0);
    EXPECT_EQ(ReadIges(path).Count(128), 1);
}

// The control points of a RIB file's patches and the corners of its polygons in camera space
// (moved by its Translate), one list a patch or polygon; `error` holds what the grammar or the
// file refused.
std::vector<std::vector<std::array<double, 3>>> RibCameraPatches(const std::string& path,
                                                                 std::string* error) {
    std::vector<std::vector<std::array<double, 3>>> patches;
    const std::vector<TRibRequest> requests = RibRequests(RibTokens(ReadText(path), error), error);
    if (!error->empty()) {
        return patches;
    }
    *error = CheckRibRequests(requests);
    std::vector<double> translate;
    for (const TRibRequest& r : requests) {
        if (r.name == "Translate") {
            for (const TRibToken& t : r.arguments) {
                translate.push_back(t.value);
            }
            continue;
        }
        const bool patch = r.name == "NuPatch";
        if (!patch && r.name != "Polygon") {
            continue;
        }
        if (translate.size() != 3u) {
            *error = "a " + r.name + " before the camera's Translate";
            return patches;
        }
        // Pw (x w, y w, z w, w) of a patch, P (x, y, z) of a polygon
        const std::vector<double>& points = r.arrays[patch ? 2 : 0];
        const std::size_t step = patch ? 4 : 3;
        patches.emplace_back();
        for (std::size_t i = 0; i + step - 1 < points.size(); i += step) {
            const double w = patch ? points[i + 3] : 1.0;
            patches.back().push_back({points[i] / w + translate[0],
                                      points[i + 1] / w + translate[1],
                                      points[i + 2] / w + translate[2]});
        }
    }
    return patches;
}

// A RIB file's camera: its Format, ScreenWindow and field of view, and where a point in
// camera space lands in the frame's pixels (y down).
struct TRibCamera {
    double frame[2] = {0.0, 0.0};
    double window[4] = {0.0, 0.0, 0.0, 0.0};
    double fov = 0.0;

    explicit TRibCamera(const std::string& path, std::string* error) {
        for (const TRibRequest& r : RibRequests(RibTokens(ReadText(path), error), error)) {
            if (r.name == "Format" && r.arguments.size() >= 2) {
                frame[0] = r.arguments[0].value;
                frame[1] = r.arguments[1].value;
            } else if (r.name == "ScreenWindow" && r.arguments.size() == 4) {
                for (int k = 0; k < 4; ++k) {
                    window[k] = r.arguments[static_cast<std::size_t>(k)].value;
                }
            } else if (r.name == "Projection" && !r.arrays.empty()) {
                fov = r.arrays[0][0];
            }
        }
    }
    std::array<double, 2> Pixel(const std::array<double, 3>& p) const {
        const double focal = 1.0 / std::tan(fov / 2.0 * M_PI / 180.0);
        const double sx = focal * p[0] / p[2];
        const double sy = focal * p[1] / p[2];
        return {(sx - window[0]) / (window[1] - window[0]) * frame[0],
                (window[3] - sy) / (window[3] - window[2]) * frame[1]};
    }
};

// The rms distance of the two lists of pixels over the frame's width.
double RmsMisfit(const std::vector<std::array<double, 2>>& seen,
                 const std::vector<std::array<double, 2>>& shown, double width) {
    double misfit = 0.0;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        for (int c = 0; c < 2; ++c) {
            misfit += (seen[i][c] - shown[i][c]) * (seen[i][c] - shown[i][c]);
        }
    }
    return std::sqrt(misfit / static_cast<double>(seen.size())) / width;
}

TEST_F(DesignSurfacesExport, RibSurfacesOfTheSampleLieInTheFieldOfView) {
    const std::string path = Path("surfaces.rib");
    ExportState().format = TExportFormat::renderMan; // the dialog opens on RIB with NURBS surfaces
    ASSERT_EQ(ExportThroughDialog(0, kSurfacesRadio, path), 0);
    std::string error;
    const auto patches = RibCameraPatches(path, &error);
    ASSERT_EQ(error, "");
    const double limit = std::tan(10.0 * M_PI / 180.0);
    for (const auto& patch : patches) {
        for (const auto& [x, y, z] : patch) {
            ASSERT_GT(z, 0.0);
            EXPECT_LE(std::fabs(x) / z, limit) << x << ", " << y << ", " << z;
            EXPECT_LE(std::fabs(y) / z, limit) << x << ", " << y << ", " << z;
        }
    }
    EXPECT_EQ(patches.size(), 2u);
}

// The RIB camera sees the hull as the perspective view does: every control point, seen
// through the file's own camera (its Translate, field of view, ScreenWindow and Format), lands
// in the file's frame where the perspective projects it in its viewport: within 1 % of the
// frame's width rms, on the plain hull and on the transom hull, whose surfaces are centred.
TEST_F(DesignSurfacesExport, RibCameraFramesTheHullAsThePerspectiveShowsIt) {
    const struct { int roll, pitch, yaw; } views[] = {{30, -10, 40}, {0, 0, 90}, {0, 20, 30},
                                                     {-20, 25, -120}};
    for (const char* sample : {"wigley.tld", "wigley_transom.tld"}) {
        SCOPED_TRACE(sample);
        ClearDesign();
        TFile file(std::string(CORVALIND_SOURCE_DIR) + "/samples/" + sample);
        ASSERT_EQ(OpenDesign(file, [] {}, true), 1);
        DesignDrawingSettings().HalfDisplay = 0;
        for (const auto& a : views) {
            SCOPED_TRACE(testing::Message() << a.roll << " " << a.pitch << " " << a.yaw);
            ViewTables().roll = a.roll;
            ViewTables().pitch = a.pitch;
            ViewTables().yaw = a.yaw;
            const std::string path = Path("camera.rib");
            ExportState().format = TExportFormat::renderMan;
            ASSERT_EQ(ExportThroughDialog(0, kSurfacesRadio, path), 0);
            std::string error;
            const TRibCamera camera(path, &error);
            ASSERT_EQ(error, "");
            EXPECT_NEAR(camera.fov, 15.0, 1e-6);
            ASSERT_GT(camera.frame[0], 0.0);
            ASSERT_GT(camera.frame[1], 0.0);
            // the window keeps the frame's aspect
            EXPECT_NEAR((camera.window[3] - camera.window[2]) /
                            (camera.window[1] - camera.window[0]),
                        camera.frame[1] / camera.frame[0], 1e-6);
            EXPECT_EQ(ReadText(path).find("Translate -"), std::string::npos);
            std::vector<std::array<double, 2>> seen; // in the frame's pixels, y down
            for (const auto& patch : RibCameraPatches(path, &error)) {
                for (const auto& p : patch) {
                    ASSERT_GT(p[2], 0.0);
                    seen.push_back(camera.Pixel(p));
                }
            }
            ASSERT_EQ(error, "");
            // the perspective's own projection of the same nets, in the order they are written,
            // in its viewport
            const IntRect area = ViewTables().viewRect[view_kind::perspective];
            SetPerspectiveViewport(area, 1);
            DrawPerspectiveScene(area, 1, a.roll, a.pitch, a.yaw);
            const TViewTransform* t = CurrentTransform();
            ASSERT_NE(t, nullptr);
            EXPECT_NEAR(camera.frame[0], t->deviceRight - t->deviceLeft, 1.0);
            EXPECT_NEAR(camera.frame[1], t->deviceBottom - t->deviceTop, 1.0);
            std::vector<std::array<double, 2>> shown;
            for (int i = 1; i <= SurfaceCount(); ++i) {
                const TSurface& s = *GetSurface(i);
                if (s.visible == 0) {
                    continue;
                }
                for (const double sign : {1.0, -1.0}) {
                    if (sign < 0.0 && s.symmetrical == 0) {
                        continue;
                    }
                    for (int j = 0; j <= s.maxCol; ++j) {
                        for (int k = 0; k <= s.maxRow; ++k) {
                            const TControlPoint& p = SurfaceNetPoint(s, k, j);
                            double h = 0.0;
                            double v = 0.0;
                            ProjectPoint3DExact(sign * p.y, p.z, p.x, &h, &v);
                            shown.push_back({h - t->deviceLeft, v - t->deviceTop});
                        }
                    }
                }
            }
            ASSERT_EQ(seen.size(), shown.size());
            ASSERT_GT(seen.size(), 3u);
            EXPECT_LT(RmsMisfit(seen, shown, camera.frame[0]), 0.01);
        }
    }
}

// What view3dscene's converter made of a VRML file, and assimp's reading of it.
struct TVrmlReading {
    bool converted = false;
    std::string errors; // the converter's standard error
    std::string x3d;
    int shapes = 0;
    int colours = 0;
    bool indicesInRange = true;
    int quads = 0; // polygons of four corners
    int otherPolygons = 0;
    std::vector<std::array<double, 3>> points;
    TRun assimp;
};

// The value of the attribute in the XML element starting at `at`; empty without it.
std::string Attribute(const std::string& xml, std::size_t at, const std::string& name) {
    const std::size_t end = xml.find('>', at);
    if (at == std::string::npos) {
        return std::string();
    }
    std::size_t found = xml.find(name + "=\"", at);
    while (found != std::string::npos && found < end && !std::isspace(static_cast<unsigned char>(xml[found - 1]))) {
        found = xml.find(name + "=\"", found + 1);
    }
    if (found == std::string::npos || found > end) {
        return std::string();
    }
    const std::size_t first = found + name.size() + 2;
    return xml.substr(first, xml.find('"', first) - first);
}

TVrmlReading ReadVrml(const std::string& path) {
    TVrmlReading r;
    const std::string x3d = path + ".x3d";
    const std::string errors = path + ".err";
    const TRun run =
        RunCommand("tovrmlx3d --encoding xml " + Quoted(path) + " > " + Quoted(x3d), errors);
    r.converted = run.ok;
    r.errors = ReadText(errors);
    r.x3d = ReadText(x3d);
    r.shapes = Occurrences(r.x3d, "<Shape");
    r.colours = Occurrences(r.x3d, "<Color");
    for (std::size_t at = r.x3d.find("<IndexedFaceSet"); at != std::string::npos;
         at = r.x3d.find("<IndexedFaceSet", at + 1)) {
        const std::size_t coordinate = r.x3d.find("<Coordinate", at);
        const std::vector<double> index = Numbers(Attribute(r.x3d, at, "coordIndex"));
        const std::vector<double> xyz = Numbers(Attribute(r.x3d, coordinate, "point"));
        const double count = static_cast<double>(xyz.size() / 3);
        int corners = 0;
        for (const double i : index) {
            r.indicesInRange = r.indicesInRange && i < count;
            if (i >= 0) {
                ++corners;
                continue;
            }
            ++(corners == 4 ? r.quads : r.otherPolygons);
            corners = 0;
        }
        for (std::size_t k = 0; k + 2 < xyz.size(); k += 3) {
            r.points.push_back({xyz[k], xyz[k + 1], xyz[k + 2]});
        }
    }
    r.assimp = RunCommand("assimp info " + Quoted(x3d));
    return r;
}

// The number after "label:" in assimp's statistics; -1 when absent.
int AssimpCount(const std::string& output, const std::string& label) {
    const std::size_t at = output.find(label);
    if (at == std::string::npos) {
        return -1;
    }
    return std::atoi(output.c_str() + at + label.size());
}

TEST_F(DesignSurfacesExport, VrmlFacesAndMeshesOfTheSample) {
    struct Case {
        const char* name;
        int geometry;
    };
    for (const Case c : {Case{"faces", kFacesRadio}, Case{"meshes", kMeshesRadio}}) {
        SCOPED_TRACE(c.name);
        const std::string path = Path(c.geometry == kFacesRadio ? "faces.wrl" : "meshes.wrl");
        ASSERT_EQ(ExportThroughDialog(kVrmlRadio, c.geometry, path), 0);
        const std::string vrml = ReadText(path);
        const int written = Occurrences(vrml, "Shape {") + Occurrences(vrml, "Shape{");
        ASSERT_GT(written, 0);
        const TVrmlReading r = ReadVrml(path);
        ASSERT_TRUE(r.converted) << r.errors;
        EXPECT_EQ(r.errors, "");
        EXPECT_EQ(r.shapes, written);
        EXPECT_EQ(r.colours, 0);
        EXPECT_TRUE(r.indicesInRange);
        ASSERT_TRUE(r.assimp.ok) << r.assimp.output;
        EXPECT_EQ(r.otherPolygons, 0);
        EXPECT_GT(r.quads, 0);
        EXPECT_EQ(AssimpCount(r.assimp.output, "Faces:"), 2 * r.quads) << r.assimp.output;
        ASSERT_FALSE(r.points.empty());
        for (const auto& p : r.points) { // along, across, up
            ASSERT_NEAR(std::fabs(p[1]), WigleyHalfBreadth(p[0], p[2]), kMetre)
                << p[0] << ", " << p[1] << ", " << p[2];
        }
    }

    // with trimming on the meshes are not made: nothing to write, no file
    SetSurfaceTrimmingMode(kTrimmingOn);
    const std::string path = Path("trimmed.wrl");
    EXPECT_EQ(ExportThroughDialog(kVrmlRadio, kMeshesRadio, path, true), 1);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(), NothingToWriteText(path));
    EXPECT_FALSE(fs::exists(path));
    // over a file that is there, the file stays byte for byte
    const std::string kept = Path("kept.wrl");
    std::ofstream(kept, std::ios::binary) << "an earlier export\r\n";
    EXPECT_EQ(ExportThroughDialog(kVrmlRadio, kMeshesRadio, kept, true), 1);
    EXPECT_EQ(platform::LastModalText(), NothingToWriteText(kept));
    EXPECT_EQ(ReadText(kept), "an earlier export\r\n");
}

// The rendered perspective's faces as RIB polygons lie in the file's frame where the
// perspective shows them: the same faces in a VRML file (in the design's axes, as the
// converter reads them) projected by the perspective against the RIB's corners seen through
// its camera, within 1 % of the frame's width rms and none outside the frame.
TEST_F(DesignSurfacesExport, RibPolygonsOfTheRenderedPerspectiveLieInTheFrameAsShown) {
    const struct { int roll, pitch, yaw; } views[] = {{0, 20, 30}, {-20, 25, -120}};
    for (const auto& a : views) {
        SCOPED_TRACE(testing::Message() << a.roll << " " << a.pitch << " " << a.yaw);
        ViewTables().roll = a.roll;
        ViewTables().pitch = a.pitch;
        ViewTables().yaw = a.yaw;
        const IntRect area = ViewTables().viewRect[1];
        WindowList().SetCurrent(1);
        SaveDisplayFlags();
        SetExportGeometrySwitches(3, 1); // the faces of the rendered perspective
        for (const TExportFormat format : {TExportFormat::vrml, TExportFormat::renderMan}) {
            SetExportState(format, 1, 1.0);
            SetViewExport3D(1);
            ExportState().outputFile.Reset();
            ExportState().outputFile.SetFullPath(
                Path(format == TExportFormat::vrml ? "faces.wrl" : "faces.rib"));
            DoubleRect extents;
            GetExportPictureExtents(1, &extents);
            SetPerspectiveViewport(area, 1); // the camera the header takes, as the export sets it
            ASSERT_TRUE(BeginExport(extents, 1));
            DrawDesignView(area, 1);
            ASSERT_TRUE(EndExport());
        }
        SetViewExport3D(0);
        RestoreDisplayFlags();

        const TVrmlReading faces = ReadVrml(Path("faces.wrl"));
        ASSERT_TRUE(faces.converted) << faces.errors;
        std::string error;
        const TRibCamera camera(Path("faces.rib"), &error);
        ASSERT_EQ(error, "");
        std::vector<std::array<double, 2>> seen;
        for (const auto& polygon : RibCameraPatches(Path("faces.rib"), &error)) {
            ASSERT_EQ(polygon.size(), 4u);
            for (const auto& p : polygon) {
                ASSERT_GT(p[2], 0.0);
                seen.push_back(camera.Pixel(p));
                EXPECT_GE(seen.back()[0], -0.5);
                EXPECT_LE(seen.back()[0], camera.frame[0] + 0.5);
                EXPECT_GE(seen.back()[1], -0.5);
                EXPECT_LE(seen.back()[1], camera.frame[1] + 0.5);
            }
        }
        ASSERT_EQ(error, "");

        SetPerspectiveViewport(area, 1);
        DrawPerspectiveScene(area, 1, a.roll, a.pitch, a.yaw);
        const TViewTransform* t = CurrentTransform();
        ASSERT_NE(t, nullptr);
        const Point3D zero = GetZeroPoint();
        std::vector<std::array<double, 2>> shown;
        for (const auto& p : faces.points) { // along, across, up from the zero point
            double h = 0.0;
            double v = 0.0;
            ProjectPoint3DExact(p[1] + zero.y, zero.z - p[2], p[0] + zero.x, &h, &v);
            shown.push_back({h - t->deviceLeft, v - t->deviceTop});
        }
        ASSERT_EQ(seen.size(), shown.size());
        ASSERT_GT(seen.size(), 100u);
        EXPECT_LT(RmsMisfit(seen, shown, camera.frame[0]), 0.01);
    }
}

class TrimmedSurfacesExport : public testing::Test {
protected:
    void SetUp() override { StartProgram(); }
    void TearDown() override {
        SetSurfaceTrimmingMode(kTrimmingOff);
        ShutDownProgram();
    }
};

TEST_F(TrimmedSurfacesExport, OpenCascadeReadsEveryTrimmingEntity) {
    using trimmed_design::HullBlock;
    ASSERT_NO_FATAL_FAILURE(trimmed_design::ReadTrimmedDesign(trimmed_design::TrimmedFile(HullBlock(1, 0))));
    ASSERT_NE(HasTrimLoops(*GetSurface(1)->trim), 0);
    DesignDrawingSettings().HalfDisplay = 1;
    const std::string path = testing::TempDir() + "trimmed-surfaces.igs";
    ResetExportState();
    SetExportState(TExportFormat::iges3D, 1, 1.0);
    ExportState().outputFile.SetFullPath(path);
    ASSERT_TRUE(BeginExport(DoubleRect{0.0, 10.0, 100.0, 0.0}, 1));
    ExportDesignSurfaces();
    ASSERT_TRUE(EndExport());
    const TIgesReading r = ReadIges(path);
    ASSERT_EQ(r.done, 1) << r.output;
    EXPECT_EQ(r.fails, 0) << r.output;
    EXPECT_GE(r.Count(144), 1) << r.output;
    EXPECT_EQ(r.Count(142), r.Count(126));
    EXPECT_EQ(r.Count(142), r.Count(106));
    EXPECT_GE(r.Count(142), r.Count(144));
    EXPECT_EQ(r.faces, r.Count(128)) << r.output;
    fs::remove(path);
}

} // namespace
