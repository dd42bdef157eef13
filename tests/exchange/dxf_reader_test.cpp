// The DXF reader through the Import Options dialog: the entities it stores and where, arcs
// broken by the segment length, the line ends, files written by ezdxf, and bad files as a
// table: each ends quickly with its alert where one is due and only whole entities stored.
#include "exchange/dxf_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "foundation/registry.h"
#include "design/design_state.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/window_probe.h"
#include "tests/exchange/import_reader_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

// The path the reader names: the written file's, resolved.
std::string Named(const std::string& name = "in.dxf") {
    // The alerts are compared as text, so the path must have the resolved form the reader prints.
    // weakly_canonical also accepts a path whose last part does not exist yet.
    return std::filesystem::weakly_canonical(testing::TempDir() + name).string();
}

// Groups as lines joined by the line end.
std::string Groups(const std::vector<std::string>& lines, const std::string& end = "\n") {
    std::string text;
    for (const std::string& line : lines) {
        text += line + end;
    }
    return text;
}

std::string Entities(const std::vector<std::string>& groups) {
    std::vector<std::string> all = {"0", "SECTION", "2", "ENTITIES"};
    all.insert(all.end(), groups.begin(), groups.end());
    all.insert(all.end(), {"0", "ENDSEC", "0", "EOF"});
    return Groups(all);
}

// Seven groups on 14 lines, from (1, 2, 3) to (4, 5, 6). Configuration 2 turns z over, so the
// stored line is expected as (1, 2, -3) to (4, 5, -6). Other tests put this entity in front to see
// whether good data survives what follows it.
const std::vector<std::string> kMinimalLine = {"0",  "LINE", "10", "1", "20", "2", "30", "3",
                                               "11", "4",    "21", "5", "31", "6"};

struct Counts {
    int lines = 0, circles = 0, polylines = 0, points = 0, segments = 0;
};
Counts CountsNow() {
    Counts c;
    GetImportedCounts(&c.lines, &c.circles, &c.polylines, &c.points, &c.segments);
    return c;
}

// Lines are numbered from 1. The array holds the start x, y, z at 0 to 2 and the end x, y, z at 3
// to 5.
std::array<double, 6> LineAt(int n) {
    std::array<double, 6> v{};
    GetImportedLine(n, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5]);
    return v;
}

class DxfReader : public ImportReaderTest {
protected:

    std::string Write(const std::string& bytes, const std::string& name = "in.dxf") {
        const std::string path = testing::TempDir() + name;
        // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
        // before the path is returned. A later call with the same name replaces the file.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Reads the file through the dialog, answered with OK on configuration 2 (metres, x and y
    // as they stand, z up) in the given unit; alert: the alert that the file is no DXF file is
    // answered.
    void Read(const std::string& bytes, std::int32_t units = 2, bool alert = false) {
        // Both answers are queued before the read, because the dialog and the alert are modal and
        // take their answers while ReadDxfFile runs. Unit 2 keeps the numbers as they are; unit 0
        // scales them by 0.001, as the circle test shows.
        QueueImportOptions(2, units);
        if (alert) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
        }
        TFile file(Write(bytes));
        ReadDxfFile(file, false, false);
    }
};

TEST_F(DxfReader, TheMinimalFileGivesOneMappedLine) {
    Read(Entities(kMinimalLine));
    ASSERT_EQ(CountsNow().lines, 1);
    // Exact comparison works because small whole numbers survive single precision unchanged.
    EXPECT_EQ(LineAt(1), (std::array<double, 6>{1, 2, -3, 4, 5, -6}));
    EXPECT_EQ(BufferedImportPointCount(), 0);
    ASSERT_EQ(ImportKindList().Count(), 1);
    EXPECT_EQ(ImportKindList().At(1).KindName, "DXF");
    EXPECT_EQ(ImportKindList().At(1).ConfigNumber, 2); // shown last, so remembered
}

TEST_F(DxfReader, CancelReadsNothing) {
    QueueDialogAnswer(kOptionsTemplate, [](platform::Window*) {}, platform::kIdCancel);
    // A line is stored beforehand, so that the count of 0 after Cancel proves the store was
    // emptied and not merely left empty.
    AddImportPoint(0, 0, 0);
    AddImportPoint(1, 0, 0);
    FinishImportedLine();
    TFile file(Write(Entities(kMinimalLine)));
    ReadDxfFile(file, false, false);
    EXPECT_EQ(CountsNow().lines, 0); // the store is emptied all the same
}

TEST_F(DxfReader, ACircleKeepsItsRadiusInMetres) {
    Read(Entities({"0", "CIRCLE", "10", "5", "20", "6", "30", "0", "40", "10"}), 0);
    ASSERT_EQ(CountsNow().circles, 1);
    double cx = 0, cy = 0, r = 0;
    GetImportedCircle(1, &cx, &cy, &r);
    // The store keeps single precision, so the expected values are float literals: 5 * 0.001 is
    // compared with 0.005f and not with the double.
    EXPECT_FLOAT_EQ(cx, 0.005f);
    EXPECT_FLOAT_EQ(cy, 0.006f);
    EXPECT_FLOAT_EQ(r, 0.01f);
}

// Segments of a 1 m arc: the arc length over 0.002 m, rounded (pi/4 / 0.002 = 785.4).
TEST_F(DxfReader, ArcsAreBrokenBySegmentLength) {
    // A quarter circle gives 1.5708 / 0.002 = 785.4, so 785 segments, and 90 to 0 gives 4.7124 /
    // 0.002 = 2356.2, so 2356. The tiny arc is 0.000157 m long and would round to 0, but at least
    // one segment is stored. The huge one is cut off at kMaxArcSegments.
    const struct {
        const char* name;
        const char* radius;
        const char* from;
        const char* to;
        int segments;
    } cases[] = {
        {"a quarter circle", "1", "0", "90", static_cast<int>(std::lround(std::numbers::pi / 2 / 0.002))},
        {"90 to 0 runs on through 360", "1", "90", "0",
         static_cast<int>(std::lround(1.5 * std::numbers::pi / 0.002))},
        {"shorter than half a segment", "0.0001", "0", "90", 1},
        {"a huge radius is bounded", "1e30", "0", "90", kMaxArcSegments},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read(Entities({"0", "ARC", "10", "0", "20", "0", "30", "0", "40", c.radius, "50", c.from,
                       "51", c.to}));
        ASSERT_EQ(CountsNow().lines, c.segments);
        const double r = TextToReal(c.radius);
        const double a0 = TextToReal(c.from) * std::numbers::pi / 180;
        const std::array<double, 6> first = LineAt(1);
        // The tolerance grows with the radius, since an absolute one would mean nothing at 1e30.
        EXPECT_NEAR(first[0], r * std::cos(a0), 1e-6 * r);
        EXPECT_NEAR(first[1], r * std::sin(a0), 1e-6 * r);
        const std::array<double, 6> last = LineAt(c.segments);
        // An end angle of 0 needs no turn added, as its cosine and sine equal those of 360
        // degrees.
        const double a1 = TextToReal(c.to) * std::numbers::pi / 180;
        EXPECT_NEAR(last[3], r * std::cos(a1), 1e-6 * r);
        EXPECT_NEAR(last[4], r * std::sin(a1), 1e-6 * r);
    }
}

TEST_F(DxfReader, PolylinesFacesCommentsAndNames) {
    Read(Entities({"0",      "POLYLINE", "66", "1",  "70", "1",  "0",    "VERTEX", "10",
                   "1",      "20",       "0",  "0",  "VERTEX", "30", "9", "0",   "VERTEX",
                   "10",     "2",        "20", "1",  "0",  "VERTEX", "10", "0",   "20",
                   "2",      "0",        "SEQEND", "0", "3DFACE", "10", "0", "20", "0",
                   "999",    "a comment inside", "11", "1", "21", "0", "12", "1",
                   "22",     "1",        "13", "0",  "23", "1",  "0",  "LINE ", "10", "7",
                   "11",     "8",        "0",  "POLYLINE", "10", "0", "0", "LINE", "10", "1",
                   "11",     "2"}));
    const Counts c = CountsNow();
    // The two are the POLYLINE with its SEQEND and the 3DFACE, which is stored as a closed
    // polyline of four points.
    ASSERT_EQ(c.polylines, 2);
    int count = 0;
    int closed = 0;
    GetImportedPolylineInfo(1, &count, &closed); // the VERTEX without 10 adds no point
    EXPECT_EQ(count, 3);
    EXPECT_EQ(closed, 1);
    double x = 0, y = 0, z = 0;
    // Point 3 comes from the fourth VERTEX, because the second one, holding only a z, is passed
    // over and takes no number.
    GetImportedPolylinePoint(1, 3, &x, &y, &z);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(y, 2.0);
    GetImportedPolylineInfo(2, &count, &closed); // the face, with the comment skipped
    EXPECT_EQ(count, 4);
    EXPECT_EQ(closed, 1);
    // The x of the second corner stands directly after the 999 comment, so this value is lost or
    // wrong if the comment ends the entity or shifts the pairing of codes and values.
    GetImportedPolylinePoint(2, 2, &x, &y, &z);
    EXPECT_EQ(x, 1.0);
    // "LINE " is no line; a POLYLINE without VERTEX stores nothing, the LINE after it is read
    ASSERT_EQ(c.lines, 1);
    // A start of 1 and not 7 shows that the stored line is the last LINE, not the one with the
    // trailing blank in its name.
    EXPECT_EQ(LineAt(1)[0], 1.0);
    EXPECT_EQ(LineAt(1)[3], 2.0);
}

TEST_F(DxfReader, CrLfAndCrLfFilesReadAlike) {
    // A carriage return followed by a line feed must count as one line end. Taken as two, it would
    // put an empty line after each line and pair codes with the wrong values.
    for (const char* end : {"\n", "\r", "\r\n"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        std::vector<std::string> all = {"0", "SECTION", "2", "ENTITIES"};
        all.insert(all.end(), kMinimalLine.begin(), kMinimalLine.end());
        // The section is left without ENDSEC here, and its line is still expected in the store.
        all.insert(all.end(), {"0", "EOF"});
        Read(Groups(all, end));
        ASSERT_EQ(CountsNow().lines, 1);
        EXPECT_EQ(LineAt(1), (std::array<double, 6>{1, 2, -3, 4, 5, -6}));
    }
}

TEST_F(DxfReader, BadFilesEndWithOnlyWholeEntities) {
    std::string random(4000, '\0');
    // The fixed seed makes the bytes the same in each run, so a failure can be repeated.
    std::mt19937 generator(115);
    for (char& c : random) {
        c = static_cast<char>(generator() & 0xFF);
    }
    std::string cut = Entities(kMinimalLine);
    cut += Groups({"0", "LINE", "10", "1", "20"}); // cut inside an entity
    cut.erase(cut.find("0\nENDSEC"), std::string("0\nENDSEC\n0\nEOF\n").size());
    cut += "7";
    std::vector<std::string> longLine = kMinimalLine;
    longLine.insert(longLine.end(), {"0", "TEXT", "1", std::string(300, 'a')});
    std::vector<std::string> notFinite = kMinimalLine;
    notFinite.insert(notFinite.end(), {"0", "LINE", "10", "nan", "11", "1", "0", "CIRCLE",
                                       "40", "1e999", "0", "POLYLINE", "0", "VERTEX", "10",
                                       "-inf", "0", "VERTEX", "10", "1", "0", "SEQEND"});
    std::vector<std::string> polyline = {"0", "SECTION", "2", "ENTITIES"};
    polyline.insert(polyline.end(), kMinimalLine.begin(), kMinimalLine.end());
    polyline.insert(polyline.end(), {"0", "POLYLINE", "66", "1", "0", "VERTEX", "10", "1",
                                     "20", "2"});
    const std::string cutPolyline = Groups(polyline);
    std::string zero = Entities(kMinimalLine);
    // The byte is exchanged and not inserted, so length and line numbers stay as they were.
    zero[zero.find("LINE") + 1] = '\0'; // line 6
    // the alert as it begins; none when empty
    const std::string refused = "'" + Named() + "' is not a DXF file: ";
    const std::string nothing = ". Nothing was imported.";
    const struct {
        const char* name;
        std::string bytes;
        std::string alert;
        int lines;
    } cases[] = {
        {"not starting with SECTION", Groups({"0", "LINE", "10", "1"}),
         refused + "it does not begin with a SECTION group" + nothing, 0},
        // 4 lines of the section, 14 of the line, 3 of the TEXT, then the long one
        {"a 300-character line", Entities(longLine),
         refused + "line 22 is longer than 253 characters" + nothing, 0},
        {"a zero byte", zero, refused + "line 6 holds a zero byte" + nothing, 0},
        {"a file cut inside an entity", cut,
         "'" + Named() + "' ends at line 24 inside its LINE entity, which was left out; the 1 lines, "
                         "circles and polylines before it were imported.",
         1},
        {"a HEADER that never closes",
         Groups({"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1009"}),
         "'" + Named() + "' ends at line 8 before its ENTITIES section: nothing was imported.",
         0},
        {"a POLYLINE cut by the end", cutPolyline,
         "'" + Named() + "' ends at line 28 inside its POLYLINE entity, which was left out; the 1 lines, "
                         "circles and polylines before it were imported.",
         1},
        {"values that are not finite", Entities(notFinite),
         "'" + Named() + "': 3 entities holding numbers out of range were left out, the first "
                         "with its number at line 22 (LINE); the rest was imported.",
         1},
        {"random bytes", random, refused, 0},
    };
    // Reading into the import store must leave the design alone, so the surface count and the
    // modified level are taken once here and compared after each file.
    const int surfaces = SurfaceCount();
    const int level = ModifiedLevel();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.bytes, 2, !c.alert.empty());
        EXPECT_EQ(SurfaceCount(), surfaces);
        EXPECT_EQ(ModifiedLevel(), level);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        if (!c.alert.empty()) {
            // Only the beginning is compared, because the random bytes are listed with no
            // particular reason for the refusal.
            EXPECT_EQ(platform::LastModalText().substr(0, c.alert.size()), c.alert);
        }
        const Counts counts = CountsNow();
        // A refused file gives 0 lines even where a good line came before the bad one, as with the
        // 300-character line. A file that merely ends early keeps what was whole.
        EXPECT_EQ(counts.lines, c.lines);
        EXPECT_EQ(counts.circles + counts.polylines, 0);
        if (c.lines == 1) {
            EXPECT_EQ(LineAt(1), (std::array<double, 6>{1, 2, -3, 4, 5, -6}));
        }
    }
}

// A number beyond what the store keeps leaves its entity out, and the alert says where; a
// number that underflows or fits single precision is read.
TEST_F(DxfReader, AnEntityWithANumberOutOfRangeIsLeftOutAndAnnounced) {
    struct Case {
        const char* name;
        std::string value;
        bool leftOut;
    };
    // Single precision ends near 3.4e38, which puts 1e38 inside and 1e39 outside. The 201 digits
    // are about 1e201, which a double would still hold, so the limit tested is that of the store.
    const Case cases[] = {
        {"1e39, beyond single precision", "1e39", true},
        {"-1e39", "-1e39", true},
        {"1e400, beyond double precision", "1e400", true},
        {"nan", "nan", true},
        {"inf", "inf", true},
        {"201 digits", std::string(201, '9'), true},
        {"1e38 fits", "1e38", false},
        {"1e-400 underflows to 0", "1e-400", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> groups = kMinimalLine;
        // lines 1-4 the section, 5-18 the first line, 19-20 the group 0, 21 the code 10
        groups.insert(groups.end(), {"0", "LINE", "10", "0", "20", c.value, "11", "1"});
        Read(Entities(groups), 2, c.leftOut);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        // Only the entity holding the number is lost: the first line remains in both cases, and a
        // readable value adds the second.
        EXPECT_EQ(CountsNow().lines, c.leftOut ? 1 : 2);
        if (c.leftOut) {
            EXPECT_EQ(platform::LastModalText(),
                      "'" + Named() + "': the number at line 24 is out of range, so the LINE "
                                      "entity holding it was left out; the rest was imported.");
        }
        EXPECT_EQ(LineAt(1), (std::array<double, 6>{1, 2, -3, 4, 5, -6}));
    }
}

TEST_F(DxfReader, AMissingFileIsReportedByTheFileLayerAndReadsNothing) {
    // Read is not used here, since it would create the file. The options dialog still comes first
    // and is answered with OK before the failed open shows its alert.
    QueueDialogAnswer(kOptionsTemplate, [](platform::Window*) {}, platform::kIdOk);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TFile file(testing::TempDir() + "no such file.dxf");
    ReadDxfFile(file, false, false);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(CountsNow().lines, 0);
    EXPECT_FALSE(file.IsOpen());
}

TEST_F(DxfReader, AMemoryFailureEmptiesTheStoreAndStopsTheReading) {
    Read(Entities(kMinimalLine));
    ASSERT_EQ(CountsNow().lines, 1);
    platform::QueueMessageAnswer(platform::kAnswerOk);
    // The name set here decides the wording: with a name the alert speaks of the DXF file being
    // read, and with an empty one of the stored geometry.
    SetImportFileName(Named()); // as while the file is read
    ImportMemoryFailure();
    EXPECT_EQ(platform::LastModalText(), "There is not enough memory to read the DXF file '" +
                                             Named() + "'; nothing was imported.");
    SetImportFileName("");
    platform::QueueMessageAnswer(platform::kAnswerOk);
    ImportMemoryFailure(); // between imports: no file to name
    EXPECT_EQ(platform::LastModalText(),
              "There is not enough memory to keep the imported geometry; it was emptied.");
    EXPECT_EQ(CountsNow().lines, 0);
    EXPECT_EQ(ImportStopFlag(), 1);
    // While the stop flag is set, new points are dropped, so a reader still running cannot refill
    // the emptied store.
    AddImportPoint(0, 0, 0);
    EXPECT_EQ(BufferedImportPointCount(), 0);
}

// ezdxf writes an R12 file of known entities; the reader finds them, to single precision.
TEST_F(DxfReader, AFileWrittenByEzdxfReadsBack) {
    const std::string path = testing::TempDir() + "ezdxf.dxf";
    const std::string script =
        "import ezdxf\n"
        "d = ezdxf.new('R12')\n"
        "m = d.modelspace()\n"
        "m.add_line((1.25, 2.5, 3.75), (4, 5, 6))\n"
        "m.add_circle((1, 2, 0), 0.5)\n"
        "m.add_arc((0, 0, 0), 2, 0, 180)\n"
        "m.add_polyline3d([(0, 0, 0), (1, 0, 0), (1, 1, 1)], close=True)\n"
        "m.add_3dface([(0, 0, 0), (2, 0, 0), (2, 2, 0), (0, 2, 0)])\n"
        "d.saveas('" + path + "')\n";
    const std::string scriptPath = Write(script, "write.py");
    // The test ends here if the script fails, since there would be no file to compare.
    ASSERT_EQ(std::system(("/usr/bin/python3 '" + scriptPath + "'").c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Read writes these bytes to in.dxf again, so the reader works on an exact copy and the dialog
    // is answered as in the other tests.
    Read(bytes.str());
    const Counts c = CountsNow();
    // the arc: pi * 2 m over 0.002 m
    const int arcSegments = static_cast<int>(std::lround(std::numbers::pi * 2 / 0.002));
    // The half circle of radius 2 is 6.2832 m long, which gives 3142 segments and 3143 lines with
    // the plain one.
    EXPECT_EQ(c.lines, 1 + arcSegments);
    EXPECT_EQ(c.circles, 1);
    ASSERT_EQ(c.polylines, 2);
    const std::array<double, 6> line = LineAt(1);
    const double expected[6] = {1.25, 2.5, -3.75, 4, 5, -6};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(line[k], expected[k], 1e-5) << k;
    }
    EXPECT_NEAR(LineAt(2)[0], 2.0, 1e-5);
    EXPECT_NEAR(LineAt(1 + arcSegments)[3], -2.0, 1e-5);
    double cx = 0, cy = 0, r = 0;
    GetImportedCircle(1, &cx, &cy, &r);
    EXPECT_NEAR(cx, 1.0, 1e-5);
    EXPECT_NEAR(cy, 2.0, 1e-5);
    EXPECT_NEAR(r, 0.5, 1e-5);
    int count = 0;
    int closed = 0;
    GetImportedPolylineInfo(1, &count, &closed);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(closed, 1);
    double x = 0, y = 0, z = 0;
    GetImportedPolylinePoint(1, 3, &x, &y, &z);
    // The third point was written with z = 1 and comes back turned over, as line ends do, so
    // polylines pass through the same mapping.
    EXPECT_NEAR(z, -1.0, 1e-5);
    GetImportedPolylineInfo(2, &count, &closed);
    EXPECT_EQ(count, 4);
    // Corner 3 is the one with both x and y at 2, which shows that the corners keep the order in
    // which they were written.
    GetImportedPolylinePoint(2, 3, &x, &y, &z);
    EXPECT_NEAR(x, 2.0, 1e-5);
    EXPECT_NEAR(y, 2.0, 1e-5);
}

} // namespace
