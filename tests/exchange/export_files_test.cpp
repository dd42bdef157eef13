// The DXF and IGES files of an export, byte by byte: line ends, padded numbers, the LINE,
// POLYLINE, 3DFACE, mesh and TEXT records, the IGES sections, entities 106 and 212, numbers
// with a point under a decimal-comma locale, and a file that cannot be made or written.
#include "exchange/export_writers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

#include "drawing/graphics_port.h"
#include "exchange/exchange_modules.h"
#include "exchange/export_iges.h"
#include "exchange/export_output.h"
#include "exchange/export_state.h"
#include "foundation/number_text.h"
#include "foundation/system_info.h"
#include "framework/busy_state.h"
#include "platform/answers.h"
#include "platform/window_surface.h"
#include "tests/foundation/file_probe.h"
#include "tests/foundation/pretended_locale.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps CR and LF as they stand in the file, which the line-end checks rely on. A file
// that cannot be opened gives an empty string, so it shows up as a mismatch in the caller's
// comparison.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Splits at LF and drops one CR before it, so LF and CRLF files give the same lines. A file with
// bare CR ends comes back as a single line; such bytes need their CRs turned into LFs first.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// DXF group: the code right-justified in 3 columns, then its value.
std::string G(int code, const std::string& value) {
    char c[8];
    std::snprintf(c, sizeof c, "%3d", code);
    return std::string(c) + "\n" + value + "\n";
}
// The value takes at least 12 columns with 6 decimals: R(10, 2.5) gives " 10", then "
// 2.500000", each followed by LF. Expected texts built this way fit only exports whose line-end
// code is 3.
std::string R(int code, double value) {
    char v[32];
    std::snprintf(v, sizeof v, "%12.6f", value);
    return G(code, v);
}
// The header and trailer frame each complete DXF file, so an export that draws nothing is exactly
// kHeader + kTrailer.
const std::string kHeader = G(0, "SECTION") + G(2, "ENTITIES");
const std::string kTrailer = G(0, "ENDSEC") + G(0, "EOF");
// 72 / 0.0254 is the number of points in a metre, about 2834.65, so ten points times 0.7 come to
// about 0.0024694.
const double kTenPointHeight = 10 * 0.7 / (72.0 / 0.0254); // metres

// Gives each test a reset library, a folder named after the process id and a current graphics
// port. A test calls Begin, draws through the Export functions and calls End for the bytes; where
// the export is meant to fail it calls EndExport itself, because End expects success.
class ExportFiles : public testing::Test {
protected:
    void SetUp() override {
        ResetExchangeModules();
        GetTheSystemInfo(); // the separators of the user's locale, before a test sets its own
        folder = fs::temp_directory_path() / ("corvalind-export-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "view.out").string();
        port.BeginDrawing(nullptr, false);
        // The port becomes current after its drawing has begun; TearDown takes the two steps back
        // in the opposite order.
        SetCurrentPort(&port);
    }
    void TearDown() override {
        // A failed ASSERT can leave a test with the write limit set and an export open. The limit
        // goes first so that the EndExport below can write and close normally.
        SetFileWriteLimitForTest(-1);
        if (ExportActive() != 0) {
            EndExport();
        }
        SetCurrentPort(nullptr);
        port.EndDrawing();
        ResetExchangeModules();
        // Answers are queued for message boxes a test expects. One still pending here means that a
        // box never appeared, and it would otherwise be taken by a box in a later test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        fs::remove_all(folder);
    }
    // Opens an export of the format to the file, with line ends LF unless told.
    bool Begin(TExportFormat format, int threeD, double scale = 1.0, int lineEnd = 3,
               std::int16_t projection = 1) {
        SetExportState(format, threeD, scale);
        // The line end and the output path are set after SetExportState and before BeginExport.
        // The path is read from the member at this moment, so a test that wants another file name
        // assigns it before calling Begin.
        ExportState().lineEndCode = lineEnd;
        ExportState().outputFile.Reset();
        ExportState().outputFile.SetFullPath(path);
        // The view is 4 wide and 2 high; at scale 0.5 the width reappears as 2.00000 in the IGES
        // global section.
        return BeginExport(DoubleRect{0.0, 2.0, 4.0, 0.0}, projection);
    }
    std::string End() {
        EXPECT_TRUE(EndExport());
        return ReadBytes(path);
    }
    // The P lines of an IGES file, and its lines by section letter.
    static std::vector<std::string> Section(const std::string& bytes, char letter) {
        std::vector<std::string> out;
        for (const std::string& line : Lines(bytes)) {
            // The section letter stands in column 73, index 72. A line that is not exactly 80
            // columns long is passed over, so a badly padded record shows up as a wrong count in
            // the caller.
            if (line.size() == 80 && line[72] == letter) {
                out.push_back(line);
            }
        }
        return out;
    }

    fs::path folder;
    std::string path;
    // Declared ahead of the port, because members are built in order of declaration and the port
    // takes the address of this window's surface.
    platform::PlainSurfaceWindow window{200, 100};
    TGraphicsPort port{&window.Surface()};
};

TEST_F(ExportFiles, TextOutputPadsNumbersAndEndsLinesByTheLineEndCode) {
    ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0)); // between the DXF header and trailer
    WriteExportReal(2.5, 12, 6);
    WriteExportChar(kExportLineEnd);
    WriteExportText("longer than three", 3);
    WriteExportInt(0, 3);
    WriteExportInt(10, 3);
    WriteExportReal(7.0, 0, 6); // no width, nothing
    WriteExportText(ExportRealToExpText(1.0), 0);
    WriteExportText(ExportRealToExpText(-0.00123456789), 14);
    // Widths pad on the left and never cut: "longer than three" survives a width of 3, 10 becomes
    // " 10", and the 13 characters of -1.234568e-03 get one space to reach 14. Width 0 writes a
    // text whole but a real number not at all.
    EXPECT_EQ(End(), kHeader + "    2.500000\nlonger than three  0 101.000000e+00 -1.234568e-03" +
                         kTrailer);

    const struct {
        int code;
        const char* end;
    } ends[] = {{1, "\r"}, {2, "\r\n"}, {3, "\n"}};
    // An empty export is enough here, since its header and trailer already hold eight line ends,
    // and comparing the whole file catches any one written differently.
    for (const auto& e : ends) {
        SCOPED_TRACE(e.code);
        ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0, 1.0, e.code));
        std::string expected;
        for (const char* line : {"  0", "SECTION", "  2", "ENTITIES", "  0", "ENDSEC", "  0",
                                 "EOF"}) {
            expected += std::string(line) + e.end;
        }
        EXPECT_EQ(End(), expected);
    }
}

TEST_F(ExportFiles, DxfGroupsLinesAndPolylines) {
    const std::string layer = G(8, "HULL");
    const auto line2D = [&](double x0, double y0, double x1, double y1) {
        // LINE, VERTEX, 3DFACE and TEXT open with a bare "0", while POLYLINE and SEQEND have the
        // code padded to three columns. The comparison is byte by byte, so the expected texts keep
        // that difference.
        return "0\nLINE\n" + layer + R(10, x0) + R(20, y0) + R(11, x1) + R(21, y1);
    };
    const auto vertex2D = [&](double x, double y) {
        return "0\nVERTEX\n" + layer + R(10, x) + R(20, y);
    };
    // The point in the polyline's own record stays at zero wherever the polyline begins; the
    // second one of the last case starts at (2, 0) and still carries 0, 0 here.
    const std::string polyline2D = G(0, "POLYLINE") + layer + G(66, "     1") + R(10, 0) +
                                   R(20, 0);
    const std::string seqend = G(0, "SEQEND");
    struct Case {
        const char* name;
        bool group;
        int moves; // the square drawn once, or as two paths
        std::string expected;
    };
    const Case cases[] = {
        {"three lines repeat the shared ends", false, 1,
         line2D(0, 0, 2, 0) + line2D(2, 0, 2, 2) + line2D(2, 2, 0, 2)},
        {"one polyline of four vertices", true, 1,
         polyline2D + vertex2D(0, 0) + vertex2D(2, 0) + vertex2D(2, 2) + vertex2D(0, 2) +
             seqend},
        {"a second move closes the first polyline", true, 2,
         polyline2D + vertex2D(0, 0) + vertex2D(2, 0) + seqend + polyline2D + vertex2D(2, 0) +
             vertex2D(2, 2) + vertex2D(0, 2) + seqend},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scale 0.5 turns the drawn 4 into the expected 2, and the layer name given as "hull" is
        // written in capitals.
        ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0, 0.5, 3));
        SetExportLayerName("hull");
        if (c.group) {
            ExportBeginPolyline();
        }
        ExportMoveTo(0, 0, 9); // z does not reach a 2-D file
        ExportLineTo(4, 0, 9);
        if (c.moves == 2) {
            // The move goes to where the pen already is, and still ends the polyline: (2, 0) is
            // then both the last vertex of the first and the first vertex of the second.
            ExportMoveTo(4, 0, 9);
        }
        ExportLineTo(4, 4, 9);
        ExportLineTo(0, 4, 9);
        ExportMoveTo(7, 7, 7); // a move no line follows leaves no trace
        if (c.group) {
            ExportEndPolyline();
        }
        EXPECT_EQ(End(), kHeader + c.expected + kTrailer);
    }
    // a group opened inside a path begins its polyline at the pen, so no vertex stands alone
    ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0, 0.5, 3));
    SetExportLayerName("hull");
    ExportMoveTo(0, 0, 0);
    ExportLineTo(4, 0, 0);
    ExportBeginPolyline();
    ExportLineTo(4, 4, 0);
    // No ExportEndPolyline was called, so the SEQEND expected here has to come from EndExport
    // closing the group that is still open.
    EXPECT_EQ(End(), kHeader + line2D(0, 0, 2, 0) + polyline2D + vertex2D(2, 0) +
                         vertex2D(2, 2) + seqend + kTrailer);
}

TEST_F(ExportFiles, DxfThreeDimensionalRecords) {
    const std::string layer = G(8, "0");
    ASSERT_TRUE(Begin(TExportFormat::dxf3D, 1));
    ExportMoveTo(1, 2, 3);
    ExportLineTo(4, 5, 6);
    ExportBeginPolyline();
    ExportMoveTo(0, 0, 1);
    ExportLineTo(1, 0, 1);
    ExportEndPolyline();
    // The third corner (1, 1, 0) shows the exchange of axes: its height 1 lands in group 32 and
    // its across value 0 in group 22.
    ExportFace(Point3D{0, 0, 0}, Point3D{1, 0, 0}, Point3D{1, 1, 0}, Point3D{0, 1, 0});
    // points handed over as (along, up, across), written as (along, across, up)
    const std::string expected =
        "0\nLINE\n" + layer + R(10, 1) + R(20, 3) + R(30, 2) + R(11, 4) + R(21, 6) + R(31, 5) +
        G(0, "POLYLINE") + layer + G(66, "     1") + R(10, 0) + R(20, 0) + R(30, 0) +
        G(70, "     8") + "0\nVERTEX\n" + layer + R(10, 0) + R(20, 1) + R(30, 0) +
        G(70, "    32") + "0\nVERTEX\n" + layer + R(10, 1) + R(20, 1) + R(30, 0) +
        G(70, "    32") + G(0, "SEQEND") + "0\n3DFACE\n" + layer + R(10, 0) + R(20, 0) +
        R(30, 0) + R(11, 1) + R(21, 0) + R(31, 0) + R(12, 1) + R(22, 0) + R(32, 1) + R(13, 0) +
        R(23, 0) + R(33, 1);
    EXPECT_EQ(End(), kHeader + expected + kTrailer);
    // A literal check on the expected text itself. Were G or R to change their padding, this line
    // would fail whatever the exporter wrote.
    EXPECT_NE(expected.find(" 11\n    1.000000\n"), std::string::npos);
}

TEST_F(ExportFiles, DxfThreeDimensionalRecordsAtHalfScale) {
    // Every coordinate, heights included, at half its size.
    ASSERT_TRUE(Begin(TExportFormat::dxf3D, 1, 0.5));
    ExportMoveTo(1, 2, 3);
    ExportLineTo(4, 5, 6);
    // Traced for the third corner: (2, 2, 4) is halved to (1, 1, 2) and written as 12 = 1, 22 = 2,
    // 32 = 1.
    ExportFace(Point3D{0, 0, 2}, Point3D{2, 0, 2}, Point3D{2, 2, 4}, Point3D{0, 2, 4});
    const std::string layer = G(8, "0");
    EXPECT_EQ(End(), kHeader + "0\nLINE\n" + layer + R(10, 0.5) + R(20, 1.5) + R(30, 1) + R(11, 2) +
                         R(21, 3) + R(31, 2.5) + "0\n3DFACE\n" + layer + R(10, 0) + R(20, 1) +
                         R(30, 0) + R(11, 1) + R(21, 1) + R(31, 0) + R(12, 1) + R(22, 2) +
                         R(32, 1) + R(13, 0) + R(23, 2) + R(33, 1) + kTrailer);
}

// The declared size is checked against the points that really arrive. Six make the 2 by 3 mesh,
// five fall back to a 3-D polyline through them, and one leaves no record.
TEST_F(ExportFiles, DxfMeshesAndTheirGuard) {
    const std::string layer = G(8, "0");
    const auto vertex = [&](double x, double up, const char* flag) { // across 0
        return "0\nVERTEX\n" + layer + R(10, x) + R(20, 0) + R(30, up) + G(70, flag);
    };
    struct Case {
        const char* name;
        int points; // handed over for a mesh of 2 rows of 3
        std::string expected;
    };
    std::string mesh = G(0, "POLYLINE") + layer + G(66, "     1") + G(70, "    16") +
                       G(71, "     2") + G(72, "     3") + G(75, "     0");
    // This local hides the fixture's member of the same name within the test body; Begin and End
    // still use the member.
    std::string path = G(0, "POLYLINE") + layer + G(66, "     1") + R(10, 0) + R(20, 0) +
                       R(30, 0) + G(70, "     8");
    for (int k = 0; k < 6; ++k) {
        // Points run row by row: k = 4 is column 1 of row 1, so x is 1 and the height is 1.
        mesh += vertex(k % 3, k / 3, "    64");
        if (k < 5) {
            path += vertex(k % 3, k / 3, "    32");
        }
    }
    const Case cases[] = {
        {"as declared: a mesh", 6, mesh + G(0, "SEQEND")},
        {"one point short: a 3-D polyline", 5, path + G(0, "SEQEND")},
        {"a single point: nothing", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Begin(TExportFormat::dxf3D, 1));
        // Points per row come first, then rows. The file has them the other way round, with 2 in
        // group 71 and 3 in group 72.
        ExportBeginMesh(3, 2);
        ExportBeginPolyline(); // the curves inside a mesh open groups of their own
        for (int k = 0; k < c.points; ++k) {
            if (k % 3 == 0) {
                // Each row starts with a move. Inside a mesh this adds a point and does not split
                // the path: in the five-point case k = 3 is a move, yet a single polyline is
                // expected.
                ExportMoveTo(k % 3, k / 3, 0);
            } else {
                ExportLineTo(k % 3, k / 3, 0);
            }
        }
        ExportEndPolyline();
        // Whether the points become a mesh, a polyline or nothing depends on how many there are,
        // and that is settled only when the mesh ends.
        ExportEndMesh();
        EXPECT_EQ(End(), kHeader + c.expected + kTrailer);
    }
    // a 2-D export opens no mesh: the points are ordinary lines
    ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0));
    ExportBeginMesh(3, 2);
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 0, 0);
    ExportEndMesh();
    EXPECT_EQ(End(), kHeader + "0\nLINE\n" + layer + R(10, 0) + R(20, 0) + R(11, 1) + R(21, 0) +
                         kTrailer);
}

TEST_F(ExportFiles, DxfTextHeightIsInMetresOfPaperAtAnyScale) {
    ASSERT_EQ(std::string("0.002469"), RealToText(kTenPointHeight, 6, 1));
    // The position follows the scale and the height does not: at 0.01 the point (100, 50) is
    // written as (1, 0.5) while group 40 stays at 0.002469.
    for (const double scale : {1.0, 0.01}) {
        SCOPED_TRACE(scale);
        ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0, scale));
        SetExportLayerName("Station \"1\"\r\n");
        // The two names are cleaned differently. The layer loses its quotes, space and line end
        // and is put in capitals; the text keeps its quotes and gets one space for each of CR and
        // LF, hence the two spaces before B.
        ExportText(100, 50, 0, "say \"A\"\r\nB", 10);
        EXPECT_EQ(End(), kHeader + "0\nTEXT\n" + G(8, "STATION1") + R(10, 100 * scale) +
                             R(20, 50 * scale) + G(40, "    0.002469") + G(1, "say \"A\"  B") +
                             kTrailer);
    }
}

// A path along the ship is a point in the body plan (projection 3) and no curve; seen from the
// side (projection 1) it is one.
TEST_F(ExportFiles, IgesLeavesOutAPathSeenEndOn) {
    for (const auto& [projection, entities] : {std::pair{3, 1u}, std::pair{1, 2u}}) {
        SCOPED_TRACE(projection);
        ASSERT_TRUE(Begin(TExportFormat::iges2D, 0, 1.0, 3, static_cast<std::int16_t>(projection)));
        // This path runs along x only, so its three points fall together when x is the viewing
        // direction. The second path rises in y and is seen in both projections.
        ExportMoveTo(0, 1, 0);
        ExportLineTo(0.5, 1, 0);
        ExportLineTo(1, 1, 0);
        ExportMoveTo(0, 0, 0);
        ExportLineTo(0, 2, 0);
        const std::vector<std::string> d = Section(End(), 'D');
        // An entity takes two directory lines, so one curve gives 2 and two curves give 4.
        EXPECT_EQ(d.size(), 2 * entities);
    }
}

TEST_F(ExportFiles, DxfLeavesOutLinesAndPolylinesSeenEndOn) {
    for (const auto& [projection, polylines, lines] :
         {std::tuple{3, 0, 1}, std::tuple{1, 1, 2}}) {
        SCOPED_TRACE(projection);
        ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0, 1.0, 3, static_cast<std::int16_t>(projection)));
        ExportBeginPolyline();
        ExportMoveTo(0, 1, 0);
        ExportLineTo(0.5, 1, 0);
        ExportLineTo(1, 1, 0);
        ExportEndPolyline();
        // Viewed along x this line shrinks to a point and is dropped, leaving only the upright
        // one. From the side both lines and the polyline above remain.
        ExportMoveTo(0, 0, 0);
        ExportLineTo(1, 0, 0);
        ExportMoveTo(0, 0, 0);
        ExportLineTo(0, 2, 0);
        const std::vector<std::string> written = Lines(End());
        // Whole lines are compared, so a POLYLINE record is not counted among the LINE records.
        EXPECT_EQ(std::count(written.begin(), written.end(), "POLYLINE"), polylines);
        EXPECT_EQ(std::count(written.begin(), written.end(), "LINE"), lines);
    }
}

TEST_F(ExportFiles, IgesPathsFillAtMostSixtyThreeColumns) {
    ASSERT_TRUE(Begin(TExportFormat::iges2D, 0, 1.0, 2));
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 0, 0);
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 0, 0);
    ExportLineTo(1, 2, 0);
    const std::string bytes = End();
    const std::vector<std::string> p = Section(bytes, 'P');
    ASSERT_EQ(p.size(), 3u);
    const std::string first = "106,1,2,0.0,0.000000,0.000000,1.000000,0.000000;";
    EXPECT_EQ(first.size(), 48u);
    EXPECT_EQ(p[0].substr(0, 64), first + std::string(16, ' '));
    // The text stands at 57 columns, and the closing "2.000000;" needs 9 more. As 66 is over the
    // limit of 63, the number moves whole to the next line and is not split.
    const std::string wrapped = "106,1,3,0.0,0.000000,0.000000,1.000000,0.000000,1.000000,";
    EXPECT_EQ(wrapped.size(), 57u);
    EXPECT_EQ(p[1].substr(0, 64), wrapped + std::string(7, ' '));
    EXPECT_EQ(p[2].substr(0, 64), "2.000000;" + std::string(55, ' '));
    // the pointer to the entity's first directory line, the letter, the sequence number
    EXPECT_EQ(p[0].substr(64), "       1P      1");
    EXPECT_EQ(p[1].substr(64), "       3P      2");
    EXPECT_EQ(p[2].substr(64), "       3P      3");
    const std::vector<std::string> d = Section(bytes, 'D');
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0], "     106       1               1                                00000000D      1");
    // line weight 1, the one gradation of the global section
    EXPECT_EQ(d[1], "     106       1               1      11                                D      2");
    EXPECT_EQ(d[2].substr(0, 16), "     106       2");
    EXPECT_EQ(d[3].substr(24, 16), "       2      11");
    // The closing record counts the lines of each section: one S, four G, four D and three P.
    EXPECT_EQ(Section(bytes, 'T').at(0).substr(0, 32), "S      1G      4D      4P      3");
    // every line is 80 columns and the line end
    EXPECT_EQ(bytes.size() % 82, 0u);

    ASSERT_TRUE(Begin(TExportFormat::iges3D, 1, 1.0, 3));
    ExportMoveTo(0, 0, 0);
    for (int k = 1; k < 20; ++k) {
        // Negative values make some numbers one column wider, so the lines break at varying
        // places. The move and nineteen lines make the 20 points named in the record's opening.
        ExportLineTo(k, -k, 0.5 * k);
    }
    const std::string threeD = End();
    EXPECT_EQ(threeD.size() % 81, 0u);
    const std::vector<std::string> q = Section(threeD, 'P');
    ASSERT_GT(q.size(), 3u);
    EXPECT_EQ(q[0].substr(0, 9), "106,2,20,");
    for (std::size_t k = 0; k < q.size(); ++k) {
        // The search runs backwards from index 63, so a result below 63 means that column 64 is
        // blank on each parameter line, however the numbers fell.
        EXPECT_EQ(q[k].find_last_not_of(' ', 63) < 63, true) << q[k];
        EXPECT_EQ(q[k].substr(64), "       1P" + std::string(7 - std::to_string(k + 1).size(),
                                                               ' ') + std::to_string(k + 1));
    }
    EXPECT_EQ(Section(threeD, 'D').at(1).substr(24, 16), "      " + std::to_string(q.size()) +
                                                             "      12");
}

// The limit of 63 includes the comma after the last number. A first line that reaches it exactly
// must stay whole; breaking one number too early would be the typical error at this boundary.
TEST_F(ExportFiles, AnIgesPathLineOfExactlySixtyThreeColumnsIsKept) {
    ASSERT_TRUE(Begin(TExportFormat::iges2D, 0, 1.0, 3));
    ExportMoveTo(0, 0, 0);
    ExportLineTo(100, 100, 0);
    ExportLineTo(100, 0, 0);
    const std::vector<std::string> p = Section(End(), 'P');
    ASSERT_EQ(p.size(), 2u);
    // 12 + 2 x 9 + 3 x 11 columns: the first line is full, the last number goes on.
    const std::string full = "106,1,3,0.0,0.000000,0.000000,100.000000,100.000000,100.000000,";
    ASSERT_EQ(full.size(), 63u);
    EXPECT_EQ(p[0].substr(0, 64), full + " ");
    EXPECT_EQ(p[1].substr(0, 64), "0.000000;" + std::string(55, ' '));
}

TEST_F(ExportFiles, IgesSectionsOfAnEmptyViewAndNotes) {
    ExportState().unitCode = 5;
    ASSERT_TRUE(Begin(TExportFormat::iges2D, 0, 0.5, 1));
    // In an IGES file the directory comes before the parameters, so the parameter lines are
    // gathered in a temporary file of their own. Its path is noted while the export is open, to
    // check that EndExport removes the file.
    const std::string parameterPath = ExportState().parameterFile.GetFullPath();
    EXPECT_EQ(fs::path(parameterPath).parent_path(), fs::temp_directory_path());
    EXPECT_TRUE(fs::exists(parameterPath));
    const std::string bytes = End();
    EXPECT_FALSE(fs::exists(parameterPath));
    // One S line, four G lines and one T line, each of 80 columns plus a single CR.
    EXPECT_EQ(bytes.size(), 6u * 81u);
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    std::string unix = bytes;
    std::replace(unix.begin(), unix.end(), '\r', '\n');
    const std::vector<std::string> lines = Lines(unix);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0].substr(0, 33), "Data transfer to IGES file format");
    // Texts in the global section carry their length before an H: "view.out" has eight characters
    // and is written 8Hview.out.
    EXPECT_EQ(lines[1].substr(0, 40), "1H,,1H;,7HTrellin,8Hview.out,5HLinux,   ");
    // one line-weight gradation, its width 0.5 mm in metres
    EXPECT_EQ(lines[2].substr(0, 54), "11HVersion 6.0,32,38,6,38,15,,0.50000,6,1HM,1,0.00050,");
    EXPECT_EQ(lines[3].substr(0, 3), "13H");
    // The 13 characters announced by "13H" fill indexes 3 to 15, so the next field starts at 16.
    // Their content is left unchecked.
    EXPECT_EQ(lines[3].substr(16, 16), ",0.0001,2.00000,"); // 4 m wide at scale 0.5
    EXPECT_EQ(lines[4].substr(0, 28), "9HQuennmark,9HQuennmark,6,0;");
    EXPECT_EQ(lines[5], "S      1G      4D      0P      0" + std::string(40, ' ') +
                            "T      1");

    ASSERT_TRUE(Begin(TExportFormat::iges2D, 0, 1.0, 3));
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 0, 0);
    ExportText(1, 2, 0, "LWL\r\n1", 10);
    const std::string noted = End();
    const std::vector<std::string> d = Section(noted, 'D');
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[0].substr(64, 8), "00000000");
    EXPECT_EQ(d[2].substr(0, 32), "     212       2               1");
    EXPECT_EQ(d[2].substr(64, 8), "00000100");
    EXPECT_EQ(d[3].substr(24, 8), "       2");
    const std::vector<std::string> p = Section(noted, 'P');
    ASSERT_EQ(p.size(), 3u);
    // The expected width is measured on the text as written, with two spaces in place of CR and
    // LF, using the same port the export draws with, and divided by the points in a metre.
    const double width = port.StringWidth("LWL  1") / 2834.6456693;
    // A find result of 0 means that the line starts with this text; the rest of the line is left
    // open.
    EXPECT_EQ(p[1].substr(0, 64).find("212,1,6," + RealToExpText(width, 6) + "," +
                                      RealToExpText(kTenPointHeight, 6) + ",1,,0.0,0,0,"),
              0u);
    EXPECT_EQ(p[2].substr(0, 48), "1.000000e+00,2.000000e+00,0.000000e+00,6HLWL  1;");
    EXPECT_EQ(p[2].substr(64, 8), "       3");
}

TEST_F(ExportFiles, LongIgesRecordsContinueOnTheNextLine) {
    // 76 letters and ".igs" make 80 characters, more than the 72 data columns of a global line, so
    // the name has to run over a line end.
    const std::string name = std::string(76, 'n') + ".igs";
    path = (folder / name).string();
    ASSERT_TRUE(Begin(TExportFormat::iges3D, 1));
    const std::string note(100, 'x');
    ExportText(1, 2, 3, note, 12);
    const std::string bytes = End();
    std::string global;
    for (const std::string& line : Section(bytes, 'G')) {
        // Global lines hold data up to column 72, parameter lines only up to 64 because the
        // directory pointer follows. Joining exactly these parts must give the long texts back
        // without a gap.
        global += line.substr(0, 72);
    }
    EXPECT_EQ(global.find("7HTrellin,80H" + name + ",5HLinux,"), 8u);
    std::string parameters;
    for (const std::string& line : Section(bytes, 'P')) {
        parameters += line.substr(0, 64);
    }
    EXPECT_NE(parameters.find("100H" + note + ";"), std::string::npos);
    EXPECT_EQ(bytes.size() % 81, 0u);
}

TEST_F(ExportFiles, NumbersCarryAPointUnderADecimalComma) {
    const TUserLocaleFacts facts{",", "Nowhere", "0"};
    const TPretendedLocale locale(facts);
    // SetUp has already read the separators of the real locale. Dropping that information makes
    // the next use read the pretended one, which the "2,5" below confirms before any file is
    // written.
    DestroySystemInfo();
    SetDecimalCommaAccepted(true);
    ASSERT_EQ(RealToText(2.5, 1, 1), "2,5");
    for (const TExportFormat format : {TExportFormat::iges2D, TExportFormat::dxf2D}) {
        SCOPED_TRACE(ExportFormatCode(format));
        ASSERT_TRUE(Begin(format, 0, 1.0, 3));
        ExportMoveTo(0.5, 0.25, 0);
        ExportLineTo(1.5, 0.75, 0);
        ExportText(0.5, 0.5, 0, "A", 10);
        const std::string bytes = End();
        EXPECT_NE(bytes.find("1.500000"), std::string::npos);
        EXPECT_EQ(bytes.find("1,500000"), std::string::npos);
        EXPECT_EQ(bytes.find("0,500000"), std::string::npos);
        if (format == TExportFormat::dxf2D) {
            // A DXF file has no commas of its own here, so a single one betrays a decimal comma.
            // IGES separates its fields with commas, which is why only particular numbers can be
            // looked for there.
            EXPECT_EQ(bytes.find(','), std::string::npos);
        } else {
            EXPECT_NE(bytes.find("2.469444e-03"), std::string::npos);
        }
        // Writing with a point must not leak out of the export: after End, the user's setting and
        // both directions of conversion work with the comma again.
        EXPECT_TRUE(DecimalCommaAccepted());
        EXPECT_EQ(TextToReal("2,5"), 2.5);
        EXPECT_EQ(RealToText(2.5, 1, 1), "2,5");
    }
    SetDecimalCommaAccepted(false);
    DestroySystemInfo();
}

TEST_F(ExportFiles, AFileThatCannotBeMadeEndsTheExportAtOnce) {
    // The folder "missing" is never made, so creating the file fails within Begin.
    path = (folder / "missing" / "view.dxf").string();
    SetDecimalCommaAccepted(true);
    // Queued before Begin because the alert appears during that call and takes its answer then.
    platform::QueueMessageAnswer(1);
    EXPECT_FALSE(Begin(TExportFormat::dxf2D, 0));
    EXPECT_NE(platform::LastModalText().find("view.dxf"), std::string::npos);
    EXPECT_EQ(ExportActive(), 0);
    EXPECT_EQ(ExportState().fileCreated, 0);
    EXPECT_FALSE(CurrentBusyState().active);
    // The failed start has already ended the export, so there is nothing left to finish and
    // EndExport reports false.
    EXPECT_FALSE(EndExport());
    EXPECT_TRUE(DecimalCommaAccepted());
    EXPECT_FALSE(fs::exists(path));
    SetDecimalCommaAccepted(false);
}

TEST_F(ExportFiles, AWriteThatFailsLeavesNoFileAndOneAlert) {
    const std::string before = "an older file of that name\n";
    for (const TExportFormat format : {TExportFormat::iges2D, TExportFormat::dxf3D}) {
        for (const bool existed : {false, true}) {
            SCOPED_TRACE(std::to_string(ExportFormatCode(format)) +
                         (existed ? " over an older file" : ""));
            // Each pass ends with a successful export to the same path, so that file has to go
            // before a pass that starts without one.
            fs::remove(path);
            if (existed) {
                std::ofstream(path) << before;
            }
            ASSERT_TRUE(Begin(format, 1));
            const std::string parameterPath = ExportState().parameterFile.GetFullPath();
            platform::QueueMessageAnswer(1);
            // Set after Begin, so opening the files succeeds and the failure comes while records
            // are being written.
            SetFileWriteLimitForTest(300);
            ExportBeginPolyline();
            ExportMoveTo(0, 0, 0);
            for (int k = 1; k < 4000; ++k) { // beyond the file's buffer
                ExportLineTo(k, k, k);
            }
            ExportEndPolyline();
            EXPECT_FALSE(EndExport());
            SetFileWriteLimitForTest(-1);
            EXPECT_EQ(platform::PendingAnswerCount(), 0);
            EXPECT_NE(platform::LastModalText().find("view.out"), std::string::npos);
            // After a failure the path must look as it did before: absent if there was no file,
            // otherwise the older file with its bytes unchanged.
            EXPECT_EQ(fs::exists(path), existed);
            if (existed) {
                EXPECT_EQ(ReadBytes(path), before);
            }
            // The path is empty for a format that uses no parameter file.
            if (!parameterPath.empty()) {
                EXPECT_FALSE(fs::exists(parameterPath));
            }
            // With the limit lifted, a second export of the same format shows that the failure
            // left nothing behind that blocks or spoils the next one.
            ASSERT_TRUE(Begin(format, 1));
            ExportMoveTo(0, 0, 0);
            ExportLineTo(1, 1, 1);
            EXPECT_NE(End().find("1.000000"), std::string::npos);
        }
    }
}


TEST_F(ExportFiles, FormatsWithoutAWriterAreRefusedWithoutAFile) {
    for (const TExportFormat format : {TExportFormat::pict, TExportFormat::metafile3D}) {
        SCOPED_TRACE(ExportFormatCode(format));
        platform::QueueMessageAnswer(1);
        EXPECT_FALSE(Begin(format, format == TExportFormat::metafile3D ? 1 : 0));
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        // The refusal has a message of its own that names no file, unlike the alerts for files
        // that cannot be made or written.
        EXPECT_EQ(platform::LastModalText(), "This export format is not available");
        EXPECT_EQ(ExportActive(), 0);
        EXPECT_FALSE(EndExport());
        EXPECT_FALSE(fs::exists(path));
        // the next export starts clean
        ASSERT_TRUE(Begin(TExportFormat::dxf2D, 0));
        EXPECT_EQ(ExportState().error, 0);
        EXPECT_EQ(End(), kHeader + kTrailer);
        // Without this the file just written would fail the check of the next pass that a refused
        // format makes none.
        fs::remove(path);
    }
}

} // namespace
