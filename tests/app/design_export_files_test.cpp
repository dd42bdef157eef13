// DXF and IGES files of the sample's design views in the started program, read back by
// independent readers: ezdxf under Debian's python3 and OpenCASCADE (tests/exchange's
// iges_reader). The entities match the paths the drawing made (counted by a double standing
// in front of the export's services), the 3-D points lie on the Wigley form and the 2-D
// views span the hull's closed extents; the grid labels arrive as TEXT and notes. The export
// through the Data Export dialog: the switches of the geometry type, the view state put back,
// and the page file read by ghostscript.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "design/design_lifecycle.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/view_tables.h"
#include "design/zero_point.h"
#include "drawing/graphics_port.h"
#include "exchange/design_export.h"
#include "exchange/dxf_reader.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "foundation/system_info.h"
#include "geometry/surface_list.h"
#include "geometry/surface_transforms.h"
#include "framework/window_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "render/design_drawing.h"
#include "render/element_pens.h"
#include "render/export_surfaces.h"
#include "render/render_services.h"
#include "tests/app/export_readers.h"
#include "tests/app/wigley_program.h"
#include "tests/exchange/data_export_answers.h"
#include "tests/exchange/export_view_state.h"
#include "tests/foundation/file_probe.h"
#include "tests/foundation/pretended_locale.h"
#include "tests/support/dialog_answers.h"

namespace {

namespace fs = std::filesystem;

using wigley_sample::kDraft;
using wigley_sample::kHalfBeam;
using wigley_sample::kLength;
using wigley_sample::WigleyHalfBreadth;
constexpr double kMetre = 0.001; // the tolerance: 1 mm

// Stands in front of the export's services, forwards every call and counts what the
// drawing hands over: paths (a move and its lines), DXF entities (one LINE per segment
// outside a polyline group, one POLYLINE per path inside one and per mesh) and texts.
class TCountingExchange final : public TRenderExchangeServices {
public:
    explicit TCountingExchange(TRenderExchangeServices* real) : real(real) {}

    int paths = 0;
    int dxfEntities = 0;
    int texts = 0;
    std::vector<std::string> textList;
    std::string parameterFile; // the IGES parameter file while the drawing ran

    int ExportActive() override { return real->ExportActive(); }
    TExportFormat ExportFormat() override { return real->ExportFormat(); }
    int IsExportWriting() override { return real->IsExportWriting(); }
    double ExportScale() override { return real->ExportScale(); }
    void SetExportLayerName(const std::string& name) override { real->SetExportLayerName(name); }
    std::string ExportLayerName() override { return real->ExportLayerName(); }
    int ViewExport3D() override { return real->ViewExport3D(); }
    void ExportMoveTo(double along, double up, double across) override {
        moved = true;
        pen = {along, up, across};
        real->ExportMoveTo(along, up, across);
    }
    void ExportLineTo(double along, double up, double across) override {
        if (moved) {
            ++paths;
            pathPoints.push_back({pen});
        }
        pathPoints.back().push_back({along, up, across});
        if (!mesh) {
            if (!group || moved || !groupHasPath) {
                ++dxfEntities;
                groupHasPath = group;
                entityPoints.push_back({moved ? pen : last});
            }
            entityPoints.back().push_back({along, up, across});
        }
        last = {along, up, across};
        moved = false;
        parameterFile = ExportState().parameterFile.GetFullPath();
        real->ExportLineTo(along, up, across);
    }
    void ExportFace(const Point3D& c1, const Point3D& c2, const Point3D& c3,
                    const Point3D& c4) override {
        real->ExportFace(c1, c2, c3, c4);
    }
    void ExportBeginPolyline() override {
        if (!group) {
            group = true;
            groupHasPath = false;
        }
        real->ExportBeginPolyline();
    }
    void ExportEndPolyline() override {
        group = false;
        real->ExportEndPolyline();
    }
    void ExportBeginMesh(int rows, int columns) override {
        const TExportFormat format = ExportState().format;
        mesh = ExportState().threeD != 0 &&
               (format == TExportFormat::dxf2D || format == TExportFormat::dxf3D);
        if (mesh) {
            ++dxfEntities;
        }
        real->ExportBeginMesh(rows, columns);
    }
    void ExportEndMesh() override {
        mesh = false;
        real->ExportEndMesh();
    }
    void ExportText(double along, double up, double across, const std::string& text,
                    int size) override {
        ++texts;
        textList.push_back(text);
        real->ExportText(along, up, across, text, size);
    }

    // The paths, and the DXF entities, of view kind 2..4 whose points all meet in the view's
    // plane (along, up and across seen from ahead, the side and below): lines seen end-on.
    int EndOnPaths(int kind) const { return EndOn(pathPoints, kind); }
    int EndOnDxfEntities(int kind) const { return EndOn(entityPoints, kind); }

private:
    using TPoints = std::vector<std::array<double, 3>>;
    static int EndOn(const std::vector<TPoints>& lists, int kind) {
        if (kind < 2 || kind > 4) {
            return 0;
        }
        const int h = kind == 2 ? 2 : 0;
        const int v = kind == 4 ? 2 : 1;
        int n = 0;
        for (const TPoints& points : lists) {
            n += std::all_of(points.begin(), points.end(), [&](const auto& p) {
                return std::fabs(p[h] - points[0][h]) < 1e-6 &&
                       std::fabs(p[v] - points[0][v]) < 1e-6;
            }) ? 1 : 0;
        }
        return n;
    }

    TRenderExchangeServices* real;
    std::array<double, 3> pen{};
    std::array<double, 3> last{};
    std::vector<TPoints> pathPoints;
    std::vector<TPoints> entityPoints;
    bool moved = true;
    bool group = false;
    bool groupHasPath = false;
    bool mesh = false;
};

struct TBox {
    double lo[3] = {std::numeric_limits<double>::max(), std::numeric_limits<double>::max(),
                    std::numeric_limits<double>::max()};
    double hi[3] = {std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                    std::numeric_limits<double>::lowest()};
    void Add(const double p[3]) {
        for (int k = 0; k < 3; ++k) {
            lo[k] = std::min(lo[k], p[k]);
            hi[k] = std::max(hi[k], p[k]);
        }
    }
};

// What ezdxf found in a DXF file.
struct TDxfReading {
    bool loaded = false;
    int auditErrors = -1;
    std::map<std::string, int> counts;
    int Count(const std::string& type) const {
        const auto it = counts.find(type);
        return it == counts.end() ? 0 : it->second;
    }
    std::vector<std::array<double, 3>> curvePoints; // of the lines and polylines
    std::vector<std::string> curveLayers;           // the layer of each
    std::vector<std::array<double, 3>> textPoints;  // the TEXTs' insertion points
    std::vector<std::string> textLayers;            // and layers
    std::string output;
};

TDxfReading ReadDxf(const std::string& path) {
    TDxfReading r;
    const TRun run = RunCommand("/usr/bin/python3 " + Quoted(CORVALIND_DXF_READER) + " " + Quoted(path));
    r.output = run.output.substr(0, 2000);
    r.loaded = run.ok;
    std::istringstream in(run.output);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string what;
        words >> what;
        if (what == "audit") {
            words >> r.auditErrors;
        } else if (what == "count") {
            std::string type;
            int n = 0;
            words >> type >> n;
            r.counts[type] = n;
        } else if (what == "point") {
            std::string type, layer;
            std::array<double, 3> p{};
            words >> type >> layer >> p[0] >> p[1] >> p[2];
            if (type == "LINE" || type == "POLYLINE") {
                r.curvePoints.push_back(p);
                r.curveLayers.push_back(layer);
            } else if (type == "TEXT") {
                r.textPoints.push_back(p);
                r.textLayers.push_back(layer);
            }
        }
    }
    return r;
}

class DesignExportFiles : public WigleyProgramTest {
protected:
    void SetUp() override {
        WigleyProgramTest::SetUp();
        // the waterlines' contours and the parametric lines (meshes in 3-D DXF) besides
        DisplaySwitches().ShowWaterlines = 1;
        DisplaySwitches().ShowParametrics = 1;
        DesignDrawingSettings().HalfDisplay = 0;
        ResetExportState();
        folder = fs::temp_directory_path() / ("corvalind-export-files-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        real = &RenderServices().exchange.Get();
    }
    void TearDown() override {
        SetFileWriteLimitForTest(-1);
        RenderServices().exchange.Install(real);
        WigleyProgramTest::TearDown();
        fs::remove_all(folder);
    }
    // The view kind exported to the file in the format, through the counting double; true
    // when the export ended without an error.
    bool Export(int kind, TExportFormat format, const std::string& path,
                TCountingExchange* counter) {
        WindowList().SetCurrent(kind);
        ViewTables().viewRect[kind] = IntRect{0, 0, 600, 400};
        ViewTables().zoom[kind] = 1.0;
        ViewTables().aspect[kind] = 1.0;
        CentreViewOnDesign();
        const bool threeD = format == TExportFormat::iges3D || format == TExportFormat::dxf3D;
        SetExportState(format, threeD ? 1 : 0, 1.0);
        SetViewExport3D(threeD ? 1 : 0); // as the Data Export dialog leaves it
        ExportState().lineEndCode = 2;
        ExportState().outputFile.Reset();
        ExportState().outputFile.SetFullPath(path);
        DoubleRect extents;
        GetExportPictureExtents(kind, &extents);
        const std::int16_t projection = threeD ? 1 : kind == 2 ? 3 : kind == 4 ? 2 : 1;
        RenderServices().exchange.Install(counter);
        if (BeginExport(extents, projection)) {
            DrawDesignView(ViewTables().viewRect[kind], kind);
        }
        const bool done = EndExport();
        RenderServices().exchange.Install(real);
        SetViewExport3D(0);
        return done;
    }

    // The view kind in 2-D, or the perspective in 3-D, as IGES or DXF to a file named after
    // the kind; the path, or empty when the export failed or drew no path.
    std::string ExportView(int kind, bool iges, TCountingExchange* counter) {
        const TExportFormat format = kind == 1
                                         ? (iges ? TExportFormat::iges3D : TExportFormat::dxf3D)
                                         : (iges ? TExportFormat::iges2D : TExportFormat::dxf2D);
        const std::string path =
            (folder / ("kind" + std::to_string(kind) + (iges ? ".igs" : ".dxf"))).string();
        const bool done = Export(kind, format, path, counter);
        EXPECT_TRUE(done);
        EXPECT_GT(counter->paths, 0);
        return done && counter->paths > 0 ? path : std::string();
    }

    fs::path folder;
    TRenderExchangeServices* real = nullptr;
};

struct TViewCase {
    const char* name;
    int kind;
    double lo[2]; // the 2-D box of the hull's curves; unused for the perspective
    double hi[2];
};
const TViewCase kViews[] = {
    {"perspective", 1, {0, 0}, {0, 0}},
    {"body plan", 2, {-kHalfBeam, 0}, {kHalfBeam, kDraft}},
    {"profile", 3, {0, 0}, {kLength, kDraft}},
    {"plan", 4, {0, -kHalfBeam}, {kLength, kHalfBeam}},
};

TEST_F(DesignExportFiles, DxfFilesOfTheSampleReadBackWithItsGeometry) {
    for (const TViewCase& v : kViews) {
        SCOPED_TRACE(v.name);
        TCountingExchange counter(real);
        const std::string path = ExportView(v.kind, false, &counter);
        ASSERT_FALSE(path.empty());
        const TDxfReading r = ReadDxf(path);
        ASSERT_TRUE(r.loaded) << r.output;
        EXPECT_EQ(r.auditErrors, 0) << r.output;
        // a line seen end-on is a point, no curve
        EXPECT_EQ(r.Count("LINE") + r.Count("POLYLINE"),
                  counter.dxfEntities - counter.EndOnDxfEntities(v.kind));
        EXPECT_EQ(r.Count("TEXT"), counter.texts);
        ASSERT_FALSE(r.curvePoints.empty());
        TBox box;
        for (const std::array<double, 3>& p : r.curvePoints) {
            box.Add(p.data());
            if (v.kind == 1) { // along, across, up
                ASSERT_NEAR(std::fabs(p[1]), WigleyHalfBreadth(p[0], p[2]), kMetre)
                    << p[0] << ", " << p[1] << ", " << p[2];
            } else {
                ASSERT_EQ(p[2], 0.0);
            }
        }
        if (v.kind != 1) {
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(box.lo[k], v.lo[k], kMetre);
                EXPECT_NEAR(box.hi[k], v.hi[k], kMetre);
            }
        }
    }
}

// The stations, buttocks and waterlines of a 3-D export lie on the exact surface even when the
// screen drew the views first (its contours cut through the surface's mesh, held in the cache)
// and the design changed after that (the hull moved 5 m forward): every point within 0.01 mm
// of the closed-form Wigley hull so moved in DXF, and of the exported NURBS surfaces in IGES
// as OpenCASCADE reads them back together.
TEST_F(DesignExportFiles, ContoursOfAnExportLieOnTheExactSurfaceAfterTheScreen) {
    constexpr double kShift = 5.0;
    DisplaySwitches().ShowSections = 1;
    DisplaySwitches().ShowButtocks = 1;
    for (int kind = 1; kind <= 4; ++kind) {
        WindowList().SetCurrent(kind);
        ViewTables().viewRect[kind] = IntRect{0, 0, 600, 400};
        CentreViewOnDesign();
        DrawDesignView(ViewTables().viewRect[kind], kind);
    }
    for (int i = 1; i <= SurfaceCount(); ++i) {
        MoveSurface(i, kShift, 0.0, 0.0);
    }
    TCountingExchange dxfCounter(real);
    const std::string dxf = ExportView(1, false, &dxfCounter);
    ASSERT_FALSE(dxf.empty());
    const TDxfReading r = ReadDxf(dxf);
    ASSERT_TRUE(r.loaded) << r.output;
    std::map<std::string, int> perLayer;
    for (std::size_t k = 0; k < r.curvePoints.size(); ++k) {
        const std::array<double, 3>& p = r.curvePoints[k];
        ++perLayer[r.curveLayers[k].substr(0, 2)];
        ASSERT_NEAR(std::fabs(p[1]), WigleyHalfBreadth(p[0] - kShift, p[2]), 1e-5)
            << r.curveLayers[k] << ": " << p[0] << ", " << p[1] << ", " << p[2];
    }
    EXPECT_GT(perLayer["ST"], 100); // the stations are there, with the rest

    TCountingExchange igesCounter(real);
    const std::string iges = ExportView(1, true, &igesCounter);
    ASSERT_FALSE(iges.empty());
    const std::string surfaces = (folder / "surfaces.igs").string();
    SetExportState(TExportFormat::iges3D, 1, 1.0);
    ExportState().outputFile.Reset();
    ExportState().outputFile.SetFullPath(surfaces);
    ASSERT_TRUE(BeginExport(DoubleRect{0.0, 10.0, 100.0, 0.0}, 1));
    ExportDesignSurfaces();
    ASSERT_TRUE(EndExport());
    const TIgesReading onto = ReadIges(iges, surfaces);
    EXPECT_GT(onto.ontoVertices, 500) << onto.output;
    EXPECT_GE(onto.ontoDistance, 0.0) << onto.output;
    EXPECT_LT(onto.ontoDistance, 1e-5) << onto.output;
}

// The import reads the sample's 2-D DXF profile with as many lines and polyline points as
// ezdxf counts in it.
TEST_F(DesignExportFiles, TheImportReadsTheProfileAsEzdxfDoes) {
    TCountingExchange counter(real);
    const std::string path = ExportView(3, false, &counter);
    ASSERT_FALSE(path.empty());
    const TDxfReading r = ReadDxf(path);
    ASSERT_TRUE(r.loaded) << r.output;
    LoadImportConfigurations();
    ImportOptions().SetCurrentConfigurationNumber(2);
    TFile file(path);
    ReadDxfGeometry(file);
    int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
    GetImportedCounts(&lines, &circles, &polylines, &points, &segments);
    EXPECT_EQ(lines, r.Count("LINE"));
    EXPECT_EQ(polylines, r.Count("POLYLINE"));
    EXPECT_EQ(points, static_cast<int>(r.curvePoints.size()));
    EXPECT_GT(points, 0);
    ResetImportedGeometry();
}

TEST_F(DesignExportFiles, IgesFilesOfTheSampleReadBackWithItsGeometry) {
    for (const TViewCase& v : kViews) {
        SCOPED_TRACE(v.name);
        TCountingExchange counter(real);
        const std::string path = ExportView(v.kind, true, &counter);
        ASSERT_FALSE(path.empty());
        const TIgesReading r = ReadIges(path);
        ASSERT_EQ(r.done, 1) << r.output;
        EXPECT_EQ(r.fails, 0) << r.output;
        EXPECT_EQ(r.warnings, 0) << r.output;
        // a line seen end-on is a point, no curve
        EXPECT_EQ(r.entities, counter.paths - counter.EndOnPaths(v.kind) + counter.texts);
        EXPECT_EQ(r.shapes > 0, true) << r.output;
        if (v.kind == 1) {
            // the hull's box (along, across, up): both halves, keel to waterline
            const double lo[3] = {0, -kHalfBeam, 0};
            const double hi[3] = {kLength, kHalfBeam, kDraft};
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(r.box[k], lo[k], kMetre) << k;
                EXPECT_NEAR(r.box[3 + k], hi[k], kMetre) << k;
            }
        } else {
            for (int k = 0; k < 2; ++k) {
                EXPECT_NEAR(r.box[k], v.lo[k], kMetre) << k;
                EXPECT_NEAR(r.box[3 + k], v.hi[k], kMetre) << k;
            }
            EXPECT_NEAR(r.box[2], 0.0, kMetre);
            EXPECT_NEAR(r.box[5], 0.0, kMetre);
        }
    }
}

TEST_F(DesignExportFiles, AFailedWriteLeavesNothingAndTheNextExportSucceeds) {
    for (const TExportFormat format : {TExportFormat::iges2D, TExportFormat::dxf3D}) {
        SCOPED_TRACE(ExportFormatCode(format));
        const std::string path =
            (folder / (format == TExportFormat::iges2D ? "profile.igs" : "view.dxf")).string();
        const int kind = format == TExportFormat::iges2D ? 3 : 1;
        TCountingExchange whole(real);
        ASSERT_TRUE(Export(kind, format, path, &whole));
        const auto size = static_cast<long long>(fs::file_size(path));
        fs::remove(path);

        TCountingExchange failing(real);
        SetFileWriteLimitForTest(size / 2);
        platform::QueueMessageAnswer(1);
        EXPECT_FALSE(Export(kind, format, path, &failing));
        SetFileWriteLimitForTest(-1);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_NE(platform::LastModalText().find(path), std::string::npos)
            << platform::LastModalText();
        EXPECT_FALSE(fs::exists(path));
        if (format == TExportFormat::iges2D) {
            ASSERT_FALSE(failing.parameterFile.empty());
            EXPECT_FALSE(fs::exists(failing.parameterFile));
        }
        EXPECT_TRUE(fs::is_empty(folder));

        TCountingExchange again(real);
        ASSERT_TRUE(Export(kind, format, path, &again));
        EXPECT_EQ(static_cast<long long>(fs::file_size(path)), size);
        if (format == TExportFormat::iges2D) {
            const TIgesReading r = ReadIges(path);
            EXPECT_EQ(r.done, 1) << r.output;
            EXPECT_EQ(r.entities, again.paths);
        } else {
            const TDxfReading r = ReadDxf(path);
            EXPECT_TRUE(r.loaded) << r.output;
            EXPECT_EQ(r.auditErrors, 0) << r.output;
        }
        fs::remove(path);
    }
}

TEST_F(DesignExportFiles, QuotesAndLineEndsInNamesAndTextsKeepTheFileReadable) {
    const std::string path = (folder / "texts.dxf").string();
    const char* const texts[] = {"say \"A\"", "two\r\nlines", "end\r", "\n"};
    SetExportState(TExportFormat::dxf2D, 0, 1.0);
    ExportState().outputFile.Reset();
    ExportState().outputFile.SetFullPath(path);
    ASSERT_TRUE(BeginExport(DoubleRect{0, 1, 1, 0}, 1));
    for (const char* text : texts) {
        SetExportLayerName(std::string("Layer ") + text);
        ExportMoveTo(0, 0, 0);
        ExportLineTo(1, 1, 0);
        ExportText(0.5, 0.5, 0, text, 10);
    }
    ASSERT_TRUE(EndExport());
    const TDxfReading r = ReadDxf(path);
    ASSERT_TRUE(r.loaded) << r.output;
    EXPECT_EQ(r.auditErrors, 0) << r.output;
    EXPECT_EQ(r.Count("LINE"), 4);
    EXPECT_EQ(r.Count("TEXT"), 4);
}

TEST_F(DesignExportFiles, AnIgesFileOfAnEightyCharacterNameAndALongNoteReads) {
    const std::string name = std::string(76, 'p') + ".igs";
    ASSERT_EQ(name.size(), 80u);
    const std::string path = (folder / name).string();
    TCountingExchange counter(real);
    ASSERT_TRUE(Export(3, TExportFormat::iges2D, path, &counter));
    TIgesReading r = ReadIges(path);
    ASSERT_EQ(r.done, 1) << r.output;
    EXPECT_EQ(r.fails, 0) << r.output;
    EXPECT_EQ(r.entities, counter.paths);

    // a note longer than a parameter line continues on the next
    SetExportState(TExportFormat::iges3D, 1, 1.0);
    ExportState().outputFile.Reset();
    ExportState().outputFile.SetFullPath(path);
    ASSERT_TRUE(BeginExport(DoubleRect{0, 1, 1, 0}, 1));
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 1, 1);
    ExportText(1, 1, 1, std::string(150, 'n'), 10);
    ASSERT_TRUE(EndExport());
    r = ReadIges(path);
    ASSERT_EQ(r.done, 1) << r.output;
    EXPECT_EQ(r.fails, 0) << r.output;
    EXPECT_EQ(r.entities, 2);
}

TEST_F(DesignExportFiles, GridLabelsBecomeTextsAndNotes) {
    DisplaySwitches().ShowGrid = 1;
    DisplaySwitches().ShowGridLabels = 1;
    for (const bool iges : {false, true}) {
        SCOPED_TRACE(iges ? "IGES" : "DXF");
        TCountingExchange counter(real);
        const std::string path = ExportView(3, iges, &counter);
        ASSERT_FALSE(path.empty());
        ASSERT_GT(counter.texts, 0);
        if (iges) {
            const TIgesReading r = ReadIges(path);
            ASSERT_EQ(r.done, 1) << r.output;
            EXPECT_EQ(r.fails, 0) << r.output;
            EXPECT_EQ(r.entities, counter.paths + counter.texts);
        } else {
            const TDxfReading r = ReadDxf(path);
            ASSERT_TRUE(r.loaded) << r.output;
            // the station labels centred under their station as on paper: each starts left of
            // it by half its width, a longer name further
            ASSERT_EQ(r.textPoints.size(), counter.textList.size());
            std::map<std::size_t, double> shiftByLength;
            for (std::size_t k = 0; k < r.textPoints.size(); ++k) {
                const std::string& text = counter.textList[k];
                if (text.rfind("st", 0) != 0) {
                    continue;
                }
                const double station = (std::stoi(text.substr(2)) - 1) * 10.0;
                const double shift = station - r.textPoints[k][0];
                SCOPED_TRACE(text);
                EXPECT_GT(shift, 0.0);
                EXPECT_LT(shift, 0.01);
                const auto [it, fresh] = shiftByLength.emplace(text.size(), shift);
                EXPECT_NEAR(it->second, shift, 1e-5);
            }
            ASSERT_EQ(shiftByLength.size(), 2u);
            EXPECT_GT(shiftByLength[4], shiftByLength[3]);
            // each on the layer of the grid lines it names, though laid out after the drawing
            for (std::size_t k = 0; k < r.textLayers.size(); ++k) {
                EXPECT_EQ(r.textLayers[k], "GRID") << counter.textList[k];
            }
            EXPECT_EQ(r.auditErrors, 0) << r.output;
            EXPECT_EQ(r.Count("TEXT"), counter.texts);
            EXPECT_EQ(r.Count("LINE") + r.Count("POLYLINE"), counter.dxfEntities);
        }
    }
}

// The export to a file through the Data Export dialog: what the view state (with the dialog's
// 3-D choice) is before and after, the dialog answered with a format, a geometry type and a
// scale, and the file named.
struct TFileExportState {
    TExportViewState views;
    int view3D = 0;

    static TFileExportState Now() { return {TExportViewState::Now(), ViewExport3D()}; }
    void ExpectSame(const TFileExportState& o) const {
        views.ExpectSame(o.views);
        EXPECT_EQ(view3D, o.view3D);
    }
};

constexpr int kIges2DRadio = 3908;
constexpr int kDxf3DRadio = 3911;
constexpr int kPolylinesRadio = 3925;
constexpr int kMeshesRadio = 3928;
constexpr int kPageFileRadio = 3907;

class DesignExportToFile : public DesignExportFiles {
protected:
    // The kind current with a view rectangle, zoom and aspect of its own.
    void ShowKind(int kind) {
        WindowList().SetCurrent(kind);
        ViewTables().viewRect[kind] = IntRect{0, 0, 600, 400};
        ViewTables().zoom[kind] = 2.5;
        ViewTables().aspect[kind] = 1.0;
        CentreViewOnDesign();
    }
    static void QueueExportAnswer(int format, int geometry, const std::string& path) {
        QueueDataExportAnswer(format, geometry, path);
    }
};

TEST_F(DesignExportToFile, TheProfileAsTwoDimensionalIgesPolylines) {
    ShowKind(3);
    DisplaySwitches().ShowNet = 1;
    DisplaySwitches().Exaggerated = 1;
    const TFileExportState before = TFileExportState::Now();
    const std::string path = (folder / "profile.igs").string();
    QueueExportAnswer(kIges2DRadio, kPolylinesRadio, path);
    EXPECT_EQ(ExportDesignView(false), 0);
    TFileExportState after = TFileExportState::Now();
    EXPECT_EQ(after.view3D, 0);
    after.view3D = before.view3D;
    after.ExpectSame(before);
    const TIgesReading r = ReadIges(path);
    ASSERT_EQ(r.done, 1) << r.output;
    EXPECT_EQ(r.fails, 0) << r.output;
    // projection 1 of the profile: along and up, at aspect 1 whatever the view's exaggeration
    const double lo[3] = {0, 0, 0};
    const double hi[3] = {kLength, kDraft, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(r.box[k], lo[k], kMetre) << k;
        EXPECT_NEAR(r.box[3 + k], hi[k], kMetre) << k;
    }
}

TEST_F(DesignExportToFile, ThreeDimensionalMeshesFromThePlanAreThePerspectivesMeshes) {
    ShowKind(4);
    ShowKind(1);
    WindowList().SetCurrent(view_kind::plan);
    DisplaySwitches().ShowParametrics = 0;
    DisplaySwitches().HiddenSurfaceElimination = 1;
    const TFileExportState before = TFileExportState::Now();
    const std::string path = (folder / "meshes.dxf").string();
    QueueExportAnswer(kDxf3DRadio, kMeshesRadio, path);
    EXPECT_EQ(ExportDesignView(false), 0);
    TFileExportState after = TFileExportState::Now();
    EXPECT_EQ(after.view3D, 1);
    after.view3D = before.view3D;
    after.ExpectSame(before);
    const TDxfReading r = ReadDxf(path);
    ASSERT_TRUE(r.loaded) << r.output;
    EXPECT_EQ(r.auditErrors, 0) << r.output;
    EXPECT_NE(r.output.find("mesh "), std::string::npos) << r.output;
    ASSERT_FALSE(r.curvePoints.empty());
    for (const std::array<double, 3>& p : r.curvePoints) { // along, across, up
        ASSERT_NEAR(std::fabs(p[1]), WigleyHalfBreadth(p[0], p[2]), kMetre)
            << p[0] << ", " << p[1] << ", " << p[2];
    }
}

TEST_F(DesignExportToFile, CancelAtEitherDialogWritesNothingAndChangesNothing) {
    ShowKind(2);
    SetViewExport3D(1);
    const TFileExportState before = TFileExportState::Now();
    QueueDialogAnswer(
        data_export::kDialog, [](platform::Window*) {}, platform::kIdCancel);
    EXPECT_EQ(ExportDesignView(false), 1);
    TFileExportState::Now().ExpectSame(before);
    EXPECT_EQ(ExportState().format, TExportFormat::dxf2D);

    QueueExportAnswer(kDxf3DRadio, kMeshesRadio, "");
    EXPECT_EQ(ExportDesignView(false), 1);
    TFileExportState::Now().ExpectSame(before);
    EXPECT_TRUE(fs::is_empty(folder));
    // the choices made before the cancelled save stay for the next dialog
    EXPECT_EQ(ExportState().format, TExportFormat::dxf3D);
    SetViewExport3D(0);
}

TEST_F(DesignExportToFile, LabelMarginsAndTheExtentsWithoutADesign) {
    DisplaySwitches().ShowGrid = 1;
    DesignDrawingSettings().ShowLabels = 1;
    DoubleRect plain[5];
    DoubleRect labelled[5];
    for (int kind = 2; kind <= 4; ++kind) {
        GetExportPictureExtents(kind, &labelled[kind]);
    }
    DesignDrawingSettings().ShowLabels = 0;
    for (int kind = 2; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        GetExportPictureExtents(kind, &plain[kind]);
        EXPECT_NEAR(labelled[kind].right - plain[kind].right, kLength / 40.0, 1e-4);
        // below the keel: heights run up
        EXPECT_NEAR(plain[kind].bottom - labelled[kind].bottom, kLength / 60.0, 1e-4);
        EXPECT_EQ(labelled[kind].top, plain[kind].top);
        EXPECT_EQ(labelled[kind].left, plain[kind].left);
    }
    ClearDesign();
    DoubleRect none;
    GetExportPictureExtents(3, &none);
    EXPECT_EQ(none.top, -0.1);
    EXPECT_EQ(none.left, -0.1);
    EXPECT_EQ(none.bottom, 0.1);
    EXPECT_EQ(none.right, 0.1);
}

// The page file of the kind at 1:100 through the Data Export dialog opened on the page file
// format; its path.
std::string ExportPageFile(const fs::path& folder, int kind) {
    ExportState().format = TExportFormat::postScript;
    const std::string path = (folder / "view.eps").string();
    QueueDialogAnswer(
        data_export::kDialog,
        [path](platform::Window* w) {
            EXPECT_EQ(platform::ProbeControl(w, kPageFileRadio).check, 1);
            ASSERT_TRUE(platform::TypeIntoControl(w, data_export::kScaleField, "100"));
            QueueFileAnswer("save", path);
        },
        platform::kIdOk);
    WindowList().SetCurrent(kind);
    EXPECT_EQ(ExportDesignView(false), 0);
    return path;
}

struct TPageBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

TPageBox BoxOf(const std::string& numbers) {
    std::istringstream in(numbers);
    TPageBox b;
    in >> b.x0 >> b.y0 >> b.x1 >> b.y1;
    return b;
}

// The exact bounding box a page file gives (in its header, or at its end when the header
// defers it).
TPageBox FileBox(const std::string& path) {
    std::ifstream in(path);
    TPageBox b;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("%%HiResBoundingBox: ", 0) == 0 && line.find("(atend)") == std::string::npos) {
            b = BoxOf(line.substr(20));
        }
    }
    return b;
}

// The ink's box as ghostscript's box device measures it.
TPageBox InkBox(const std::string& path) {
    const TRun run = RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + Quoted(path));
    const std::size_t at = run.output.find("%%HiResBoundingBox: ");
    return at == std::string::npos ? TPageBox{} : BoxOf(run.output.substr(at + 20));
}

TEST_F(DesignExportToFile, ThePageFileOfTheProfileSpansItAtTheScale) {
    ShowKind(3);
    const TUserLocaleFacts facts{",", "Nowhere", "0"};
    const TPretendedLocale locale(facts);
    DestroySystemInfo();
    SetDecimalCommaAccepted(true);
    ASSERT_EQ(RealToText(2.5, 1, 1), "2,5");
    const std::string path = ExportPageFile(folder, 3);
    SetDecimalCommaAccepted(false);
    DestroySystemInfo();
    // the box device writes its two lines to the standard error, and nothing else may come
    const TRun run = RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox " + Quoted(path));
    ASSERT_TRUE(run.ok) << run.output;
    std::istringstream in(run.output);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("%%BoundingBox: ", 0), 0u) << lines[0];
    ASSERT_EQ(lines[1].rfind("%%HiResBoundingBox: ", 0), 0u) << lines[1];
    const TPageBox ink = BoxOf(lines[1].substr(20));
    const double pointsPerMetre = 72.0 / 0.0254;
    EXPECT_NEAR(ink.x1 - ink.x0, kLength / 100.0 * pointsPerMetre, 1.0);
    EXPECT_NEAR(ink.y1 - ink.y0, kDraft / 100.0 * pointsPerMetre, 1.0);
    // the file's own box is the ink's, the keel included
    const TPageBox own = FileBox(path);
    EXPECT_NEAR(own.x0, ink.x0, 1.0);
    EXPECT_NEAR(own.y0, ink.y0, 1.0);
    EXPECT_NEAR(own.x1, ink.x1, 1.0);
    EXPECT_NEAR(own.y1, ink.y1, 1.0);
    // a reader that crops to the header's box renders the drawing, not a whole page: the
    // picture at 72 dpi is the box in whole points
    const std::string png = (folder / "cropped.png").string();
    const TRun crop = RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -dEPSCrop -r72 -sDEVICE=pnggray "
                                 "-sOutputFile=" + Quoted(png) + " " + Quoted(path));
    ASSERT_TRUE(crop.ok) << crop.output;
    std::ifstream picture(png, std::ios::binary);
    unsigned char header[24] = {};
    picture.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(picture.good());
    const auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    EXPECT_NEAR(be32(16), std::ceil(ink.x1) - std::floor(ink.x0), 2.0); // width
    EXPECT_NEAR(be32(20), std::ceil(ink.y1) - std::floor(ink.y0), 2.0); // height
}

TEST_F(DesignExportToFile, ThePageFileCarriesEveryLabelDrawn) {
    ShowKind(3);
    DisplaySwitches().ShowGrid = 1;
    DisplaySwitches().ShowGridLabels = 1;
    TCountingExchange counter(real);
    RenderServices().exchange.Install(&counter);
    const std::string path = ExportPageFile(folder, 3);
    RenderServices().exchange.Install(real);
    ASSERT_FALSE(counter.textList.empty());
    const TRun run = RunCommand("gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite "
                                "-sOutputFile=- " + Quoted(path));
    ASSERT_TRUE(run.ok) << run.output;
    for (const std::string& text : counter.textList) {
        EXPECT_NE(run.output.find(text), std::string::npos) << text;
    }
    // the file's box, in its header, holds the labels' ink too
    const TPageBox ink = InkBox(path);
    const TPageBox own = FileBox(path);
    EXPECT_LT(ink.x0, ink.x1);
    EXPECT_LE(own.x0, ink.x0);
    EXPECT_LE(own.y0, ink.y0);
    EXPECT_GE(own.x1, ink.x1);
    EXPECT_GE(own.y1, ink.y1);
    std::ifstream in(path);
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(second.rfind("%%BoundingBox: ", 0), 0u) << second;
    EXPECT_EQ(second.find("atend"), std::string::npos) << second;
}

} // namespace
