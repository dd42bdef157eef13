// The IGES import: the file model (line lengths, the global section, the entities 106 and
// 128 and the type names), and the reader through the Import Options dialog: surfaces mapped
// by the configuration, a file written by an independent writer (OpenCASCADE), and bad files
// as a table, each ending quickly with its alert or its entity discarded.
#include "exchange/iges_import.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <array>
#include <string>
#include <vector>

#include "drawing/graphics_port.h"
#include "exchange/exchange_modules.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "exchange/iges_import_file.h"
#include "exchange/import_configurations.h"
#include "exchange/import_options_dialog.h"
#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "foundation/registry.h"
#include "framework/busy_state.h"
#include "platform/answers.h"
#include "platform/dialog.h"
#include "platform/keys.h"
#include "platform/message_box.h"
#include "platform/window.h"
#include "platform/window_probe.h"
#include "platform/window_surface.h"
#include "tests/foundation/function_clock.h"
#include "tests/framework/status_window.h"
#include "tests/exchange/import_reader_fixture.h"
#include "tests/support/dialog_answers.h"

namespace {

// The name is joined with no separator, which relies on TempDir() ending in one.
std::string Path(const std::string& name) {
    return testing::TempDir() + name;
}

// The path the reader names: the written file's, resolved.
std::string Named(const std::string& name = "in.igs") {
    // weakly_canonical also accepts a path whose last parts do not exist. When the temporary
    // directory is reached through a link, this string differs from the one Path() gives, so the
    // alert texts are compared with this one.
    return std::filesystem::weakly_canonical(Path(name)).string();
}

// With the default name, one file is overwritten by each call, so a test must finish reading one
// content before it writes the next.
std::string Write(const std::string& bytes, const std::string& name = "in.igs") {
    // Binary mode keeps the line ends as given, on which the fixed line lengths depend. The
    // temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before its path is handed out.
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
}

// One line: the text in the first columns (cut at width), blanks, the section letter and
// its sequence number in columns 73 to 80.
std::string Line(const std::string& text, char letter, int number, int width = 72) {
    char tail[16];
    std::snprintf(tail, sizeof tail, "%c%7d", letter, number);
    // Cutting first and padding afterwards keeps the section letter in column 73 whatever the
    // length of the text; a longer text loses its end without notice.
    std::string line = text.substr(0, static_cast<std::size_t>(width));
    line.resize(72, ' ');
    return line + tail;
}

// Text cut into lines of at most `width` columns after a delimiter.
std::vector<std::string> Chunks(const std::string& text, std::size_t width) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + width);
        if (end < text.size()) {
            // The search starts at the last column of the chunk, so the comma found stays on the
            // line it ends. With width 4, "a,bb,ccc" gives "a,", "bb," and "ccc". A comma before
            // start belongs to an earlier chunk; then the text is cut hard at width, as happens
            // inside a long string. Either way end lies beyond start, so the loop advances.
            const std::size_t comma = text.rfind(',', end - 1);
            end = comma != std::string::npos && comma >= start ? comma + 1 : end;
        }
        out.push_back(text.substr(start, end - start));
        start = end;
    }
    return out;
}

// An IGES file of the global text and the parameter records (each with its delimiters).
std::string IgesFile(const std::string& global, const std::vector<std::string>& records,
                     const std::string& end = "\r\n") {
    std::vector<std::string> lines = {Line("Test file", 'S', 1)};
    int g = 0;
    for (const std::string& chunk : Chunks(global, 72)) {
        lines.push_back(Line(chunk, 'G', ++g));
    }
    int d = 0;
    int p = 0;
    // Parameter lines are collected apart, because the directory lines of all the records have to
    // come before the first of them, while each directory entry already needs the number of its
    // parameter line.
    std::vector<std::string> plines;
    for (const std::string& record : records) {
        // The search for either delimiter also covers a record that is nothing but its type, such
        // as "999;".
        const std::string type = record.substr(0, record.find_first_of(",;"));
        char dir[96];
        // Nine fields of eight columns fill the 72 columns before the section letter. p still
        // counts the lines of the earlier records here, so p + 1 is the first parameter line of
        // this one: after a record of two lines, the next points to 3.
        std::snprintf(dir, sizeof dir, "%8s%8d%8d%8d%8d%8d%8d%8d%8s", type.c_str(), p + 1, 0, 0,
                      0, 0, 0, 0, "00000000");
        lines.push_back(Line(dir, 'D', ++d));
        std::snprintf(dir, sizeof dir, "%8s%8d%8d%8d%8d", type.c_str(), 0, 0, 1, 0);
        lines.push_back(Line(dir, 'D', ++d));
        for (const std::string& chunk : Chunks(record, 64)) {
            char pointer[96];
            // 64 columns of data, a blank and a 7-digit back pointer make up 72 columns. Two
            // directory lines were just counted, so d - 1 is the first of the pair: 1 for the
            // first record, 3 for the second.
            std::snprintf(pointer, sizeof pointer, "%-64s %7d", chunk.c_str(), d - 1);
            plines.push_back(Line(pointer, 'P', ++p));
        }
    }
    lines.insert(lines.end(), plines.begin(), plines.end());
    char t[64];
    // The counts are taken from the lines really written, so the T line agrees with the file until
    // a test cuts it.
    std::snprintf(t, sizeof t, "S%7dG%7dD%7dP%7d", 1, g, d, p);
    lines.push_back(Line(t, 'T', 1));
    std::string bytes;
    for (const std::string& line : lines) {
        bytes += line + end;
    }
    return bytes;
}

// The first two fields declare the delimiters, here the comma and the semicolon, and the numbering
// of GlobalField() counts them as 1 and 2. The 24 fields take two G lines, which the line numbers
// expected in the alerts rely on.
const std::string kGlobal = "1H,,1H;,4HTest,6Hin.igs,4HTest,3H1.0,32,38,6,308,15,4HTest,1.0,"
                            "6,1HM,1,0.01,13H261228.181500,0.0001,100.0,2HMe,2HUs,11,0;";

// 17 significant digits bring a double back unchanged, so the tests can compare exactly. Whole
// numbers come out without a point, 1 as "1", and the long value test searches for them in that
// form.
std::string Number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", v);
    return text;
}

// An entity 128 of the header values and the control points (i along u fastest), all weights
// 1 and clamped knots; "extra" is appended before the ranges.
std::string Surface(const std::string& k1, const std::string& k2, int m1, int m2,
                    const std::vector<std::array<double, 3>>& points,
                    const std::string& extra = "") {
    // The last knot index is K + M + 1. atoi reads "1.5" as 1, so that record gets the knots of an
    // index of 1 and only its header value is off.
    const int a = std::atoi(k1.c_str()) + m1 + 1;
    const int b = std::atoi(k2.c_str()) + m2 + 1;
    std::string text = "128," + k1 + "," + k2 + "," + std::to_string(m1) + "," +
                       std::to_string(m2) + ",0,0,1,0,0,";
    for (int n = 0; n <= a; ++n) {
        // The first m1 + 1 knots are 0, the last m1 + 1 are 1, and those between are evenly
        // spaced: K1 = 3 and M1 = 1 give a = 5 and 0, 0, 1/3, 2/3, 1, 1. With a degree above K1,
        // as 2 over 1, a - 2 * m1 is 0, but each n is then caught by one of the first two branches
        // and nothing is divided.
        text += n <= m1 ? "0.," : n >= a - m1 ? "1.," : Number(double(n - m1) / (a - 2 * m1)) + ",";
    }
    for (int n = 0; n <= b; ++n) {
        text += n <= m2 ? "0.," : n >= b - m2 ? "1.," : Number(double(n - m2) / (b - 2 * m2)) + ",";
    }
    for (std::size_t n = 0; n < points.size(); ++n) {
        text += "1.,";
    }
    for (const auto& p : points) {
        text += Number(p[0]) + "," + Number(p[1]) + "," + Number(p[2]) + ",";
    }
    return text + extra + "0.,1.,0.,1.;";
}

// A 2 x 2 net with the first point (1, 2, 3).
std::string SmallSurface() {
    // As i runs fastest, (4, 5, 6) is point (1, 0) and (7, 8, 9) is point (0, 1). The record takes
    // two parameter lines: the first is filled to its 64th column by the first point, the second
    // holds the rest.
    return Surface("1", "1", 1, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}});
}

class IgesFileModel : public testing::Test {
protected:
    void SetUp() override {
        port.BeginDrawing(nullptr, false);
        SetCurrentPort(&port);
    }
    // The port stops being the current one before its drawing ends, so no ended port stays
    // installed. The last check catches a queued answer that no dialog took, which could otherwise
    // answer a dialog of a later test.
    void TearDown() override {
        SetCurrentPort(nullptr);
        port.EndDrawing();
        ResetExchangeModules();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
    }
    // The window has to be declared before the port, which is built on its surface: members are
    // constructed in this order and destroyed in the reverse one.
    platform::PlainSurfaceWindow window{200, 100};
    TGraphicsPort port{&window.Surface()};
};

TEST_F(IgesFileModel, ReadsAnExportWithEachLineEnd) {
    // The line length includes the line end: 80 columns and CR LF make 82 bytes, 80 columns and a
    // single character make 81.
    const struct {
        int lineEnd;
        int length;
        bool crLf;
    } cases[] = {{2, 82, true}, {1, 81, false}, {3, 81, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lineEnd);
        SetExportState(TExportFormat::iges2D, 1, 1.0);
        ExportState().lineEndCode = c.lineEnd;
        ExportState().outputFile.Reset();
        ExportState().outputFile.SetFullPath(Path("view.igs"));
        ASSERT_TRUE(BeginExport(DoubleRect{0.0, 2.0, 4.0, 0.0}, 1));
        ExportMoveTo(0, 0, 0);
        ExportLineTo(1, 0, 0);
        ASSERT_TRUE(EndExport());
        TFile file(Path("view.igs"));
        IgesImportFile iges(&file);
        ASSERT_TRUE(iges.OpenAndReadHeader());
        EXPECT_EQ(iges.LineLength(), c.length);
        EXPECT_EQ(iges.CrLf(), c.crLf);
        EXPECT_EQ(iges.ParameterDelimiter(), ',');
        EXPECT_EQ(iges.RecordDelimiter(), ';');
        EXPECT_EQ(iges.GlobalField(3), "Trellin");
        EXPECT_EQ(iges.GlobalField(4), "view.igs");
        EXPECT_EQ(iges.DirectoryCount(), 1);
        IgesEntityBase* entity = iges.ReadNextEntity();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->typeName, "Copious Data");
        const auto* copious = static_cast<IgesCopiousDataEntity*>(entity);
        EXPECT_EQ(copious->N, 2);
        // Only the distance between the two points is compared, so the test does not depend on
        // where the export places its origin.
        EXPECT_DOUBLE_EQ(copious->GetX(1) - copious->GetX(0), 1.0);
        EXPECT_EQ(iges.ReadNextEntity(), nullptr);
        // The null above could stand for the end or for a fault, so the failure code is checked
        // along with it.
        EXPECT_EQ(iges.Failure(), kIgesFileFine);
        EXPECT_TRUE(iges.ReadTerminate());
        EXPECT_FALSE(iges.IsOpen());
    }
}

TEST_F(IgesFileModel, FillsTheCopiousDataEntityAndNamesOtherTypes) {
    // The first record holds IP 1, N 2, the common z 0.0 and then two pairs of x and y, (0, 0) and
    // (1, 0). That is why the z values expected below are the same for both points.
    TFile file(Write(IgesFile(kGlobal, {"106,1,2,0.0,0,0,1,0;", "110,0,0,0,1,1,1;", "999;",
                                         "144,1,0,0,0;"})));
    IgesImportFile iges(&file);
    ASSERT_TRUE(iges.OpenAndReadHeader());
    EXPECT_EQ(iges.DirectoryCount(), 4);
    IgesEntityBase* entity = iges.ReadNextEntity();
    ASSERT_NE(entity, nullptr);
    ASSERT_EQ(entity->typeNumber, 106);
    const auto* c = static_cast<IgesCopiousDataEntity*>(entity);
    EXPECT_EQ(c->IP, 1);
    EXPECT_EQ(c->N, 2);
    EXPECT_EQ(c->ZT, 0.0);
    EXPECT_EQ((std::array<double, 6>{c->GetX(0), c->GetY(0), c->GetZ(0), c->GetX(1),
                                      c->GetY(1), c->GetZ(1)}),
              (std::array<double, 6>{0, 0, 0, 1, 0, 0}));
    // An index far beyond the two points of the entity gives 0 and no access outside its data.
    EXPECT_EQ(c->GetX(80), 0.0);
    const char* names[] = {"Line", "Wierd entity", "Trimmed Surface"};
    for (const char* name : names) {
        entity = iges.ReadNextEntity();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->typeName, name);
    }
    EXPECT_EQ(iges.ReadNextEntity(), nullptr);
    EXPECT_EQ(IgesEntityTypeName(210), "Annotation");
    EXPECT_EQ(IgesEntityTypeName(402), "Structure");
    EXPECT_EQ(IgesEntityTypeName(430), "CSG model");
}

TEST_F(IgesFileModel, ReadsRealsWithTheDExponentAndRefusesOnesBeyondDoubleRange) {
    const struct {
        const char* text;
        double value;
    } reals[] = {{"1.0D3", 1000.0}, {"2.5d-1", 0.25},  {"-1.5D+02", -150.0}, {"1.E2", 100.0},
                 {".5", 0.5},       {"-7", -7.0},     {"1.0D-400", 0.0}};
    // N is the number of reals, each written as the x of a point whose y is 0, so that GetX(k)
    // returns the k-th real of the table.
    std::string record = "106,1," + std::to_string(std::size(reals)) + ",0.0";
    for (const auto& r : reals) {
        record += std::string(",") + r.text + ",0";
    }
    // Underflow and overflow are told apart: 1.0D-400 in the first record reads as a valid 0,
    // while 1.0D400 in the second makes its entity invalid.
    TFile file(Write(IgesFile(kGlobal, {record + ";", "106,1,1,0.0,1.0D400,0;"})));
    IgesImportFile iges(&file);
    ASSERT_TRUE(iges.OpenAndReadHeader());
    IgesEntityBase* entity = iges.ReadNextEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_TRUE(entity->IsValid());
    const auto* c = static_cast<IgesCopiousDataEntity*>(entity);
    for (std::size_t k = 0; k < std::size(reals); ++k) {
        EXPECT_EQ(c->GetX(static_cast<int>(k)), reals[k].value) << reals[k].text;
    }
    entity = iges.ReadNextEntity();
    ASSERT_NE(entity, nullptr);
    EXPECT_FALSE(entity->IsValid()) << "a value beyond double range is no 0";
}

// The record (of no strings) with every value right-aligned in a field of `width`: blanks
// after each delimiter, as column-aligned writers lay it out.
std::string Aligned(const std::string& record, std::size_t width) {
    std::string out;
    std::string value;
    for (char c : record) {
        if (c == ',' || c == ';') {
            // Comparing before subtracting keeps the unsigned difference from wrapping when a
            // value is as wide as the field or wider; such a value gets no blanks. With width 3,
            // "128,1," becomes "128,  1,".
            out += std::string(width > value.size() ? width - value.size() : 0, ' ') + value + c;
            value.clear();
        } else {
            value += c;
        }
    }
    return out;
}

// Every value a surface entity holds, in the order of its parameters.
std::vector<double> SurfaceValues(const IgesRationalSurfaceEntity& s) {
    std::vector<double> v = {double(s.K1), double(s.K2), double(s.M1), double(s.M2),
                             s.U0,         s.U1,         s.V0,         s.V1};
    for (int n = 0; n <= s.K1 + s.M1 + 1; ++n) {
        v.push_back(s.GetS(n));
    }
    for (int n = 0; n <= s.K2 + s.M2 + 1; ++n) {
        v.push_back(s.GetT(n));
    }
    for (int i = 0; i <= s.K1; ++i) {
        for (int j = 0; j <= s.K2; ++j) {
            v.insert(v.end(), {s.GetX(i, j), s.GetY(i, j), s.GetZ(i, j), s.GetW(i, j)});
        }
    }
    return v;
}

// Aligned columns and Hollerith strings holding delimiters and blanks read as the packed file.
TEST_F(IgesFileModel, AlignedColumnsReadAsTheirPackedTwin) {
    // The count 11 covers the text with its quotes, comma, blank and semicolon. A reader that
    // split at delimiters before counting would end this record inside the string and lose the
    // surface after it.
    const std::string note = "212,1,11HSay \"a, b;\",0;"; // a string with both delimiters
    const std::string alignedGlobal =
        "1H,,1H;,   4HTest,   6Hin.igs,   4HTest,    3H1.0,      32,      38,       6,"
        "     308,      15,   4HTest,     1.0,       6,     1HM,       1,    0.01,"
        "13H261228.181500,  0.0001,   100.0,    2HMe,    2HUs,      11,       0;";
    const std::string packed = IgesFile(kGlobal, {note, SmallSurface()});
    struct Case {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"fields of 12", IgesFile(alignedGlobal, {note, Aligned(SmallSurface(), 12)})},
        {"fields of 20", IgesFile(alignedGlobal, {note, Aligned(SmallSurface(), 20)})},
        {"three blanks after each delimiter",
         IgesFile(alignedGlobal, {note, Aligned(SmallSurface(), 3)})},
    };
    // The results go out through pointers because the ASSERT macros return without a value, which
    // needs a void lambda. After such a return the vectors may be empty or partly filled, so the
    // caller checks before it indexes them.
    const auto read = [](const std::string& bytes, std::vector<double>* values,
                         std::vector<std::string>* globals) {
        TFile file(Write(bytes));
        IgesImportFile iges(&file);
        ASSERT_TRUE(iges.OpenAndReadHeader());
        // Fields 1 and 2 are the delimiters themselves and are left out, so globals[0] is field 3.
        for (int k = 3; k < kIgesGlobalFields; ++k) {
            globals->push_back(iges.GlobalField(k));
        }
        IgesEntityBase* entity = iges.ReadNextEntity();
        ASSERT_NE(entity, nullptr);
        EXPECT_EQ(entity->typeNumber, 212);
        EXPECT_EQ(iges.OverlongValueLine(), 0);
        entity = iges.ReadNextEntity();
        ASSERT_NE(entity, nullptr);
        ASSERT_EQ(entity->typeNumber, kIgesRationalSurfaceType);
        EXPECT_TRUE(entity->IsValid());
        *values = SurfaceValues(*static_cast<IgesRationalSurfaceEntity*>(entity));
        EXPECT_EQ(iges.ReadNextEntity(), nullptr);
        EXPECT_EQ(iges.Failure(), kIgesFileFine);
    };
    std::vector<double> expected;
    std::vector<std::string> globals;
    read(packed, &expected, &globals);
    ASSERT_FALSE(expected.empty());
    // Eight header values and eight knots come first, so index 16 is the x of control point (0,
    // 0).
    EXPECT_EQ(expected[8 + 8 + 0], 1.0); // control point (0, 0) is (1, 2, 3), weight 1
    EXPECT_EQ(globals[0], "Test");
    EXPECT_EQ(globals[1], "in.igs");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.bytes.find(",   "), std::string::npos); // blanks after a delimiter
        std::vector<double> values;
        std::vector<std::string> aligned;
        read(c.bytes, &values, &aligned);
        EXPECT_EQ(values, expected);
        EXPECT_EQ(aligned, globals);
    }
}

TEST_F(IgesFileModel, KeepsGlobalParametersOneToTwentyFourAndStripsHolleriths) {
    // The closing semicolon is taken off so that the two added fields continue the section as 25
    // and 26. There are no records, so no directory or parameter lines are written.
    TFile file(Write(IgesFile(kGlobal.substr(0, kGlobal.size() - 1) + ",7HExtra25,26;", {})));
    IgesImportFile iges(&file);
    ASSERT_TRUE(iges.OpenAndReadHeader());
    EXPECT_EQ(iges.GlobalField(3), "Test");
    EXPECT_EQ(iges.GlobalField(15), "M");
    EXPECT_EQ(iges.GlobalField(18), "261228.181500");
    EXPECT_EQ(iges.GlobalField(24), "0");
    EXPECT_EQ(iges.GlobalField(25), "");
    iges.FormatIgesDate();
    // The field is rewritten in place from year, month, day and time: 26 12 28 and 18 15 00, with
    // the two-digit year placed in the 1900s.
    EXPECT_EQ(iges.GlobalField(18), "18:15.00 on 28-12-1926.");
    // Fields are eight columns wide and the second line starts at field 11, so its third one is
    // field 13. The letter in front of its number is skipped: "D      3" gives 3.
    iges.ParseIgesDirectoryFields("     128       1       0", "     128       0D      3");
    EXPECT_EQ(iges.DirectoryField(1), 128);
    EXPECT_EQ(iges.DirectoryField(2), 1);
    EXPECT_EQ(iges.DirectoryField(13), 3);
}

TEST(IgesImportMessages, NameTheEntityAndWhatWasDone) {
    IgesEntityBase plane;
    plane.SetType(108);
    EXPECT_EQ(IgesEntityMessage(plane), "Discarded: Plane");
    IgesEntityBase line;
    line.SetType(110);
    EXPECT_EQ(IgesEntityMessage(line), "Line");
    IgesRationalSurfaceEntity surface;
    EXPECT_EQ(IgesEntityMessage(surface), "Read: Rational b-spline surface");
    // One value that is not finite is enough to turn the same entity from read to discarded.
    surface.SetParameter(1, std::nan(""));
    EXPECT_EQ(IgesEntityMessage(surface), "Discarded: Rational b-spline surface");
}

class IgesReader : public ImportReaderTest {
protected:
    // Reads the file through the dialog answered with OK on the configuration in the unit.
    void Read(const std::string& path, int configuration = 2, std::int32_t units = 2,
              bool alert = false) {
        // The answers are queued before the reading starts, because the dialog and the alert are
        // answered while ReadIgesFile runs, the dialog first. Set alert only for a file that
        // raises one: an answer left over stays pending.
        QueueImportOptions(configuration, units);
        if (alert) {
            platform::QueueMessageAnswer(platform::kAnswerOk);
        }
        TFile file(path);
        ReadIgesFile(file, false, false);
    }
};

TEST_F(IgesReader, StoresTheSurfacesAndSkipsOtherEntities) {
    // Other entities stand between and after the surfaces, so the count of 3 shows that the
    // reading goes on past them and that they take no place in the store.
    Read(Write(IgesFile(kGlobal, {SmallSurface(), SmallSurface(), "106,1,2,0.0,0,0,1,0;",
                                  SmallSurface(), "108,0,0,1,0,0,0,0,0,0;"})));
    ASSERT_EQ(CountImportedSurfaces(), 3);
    // Stored surfaces are numbered from 1, while the indices of their points and knots start at 0.
    const IgesRationalSurfaceEntity& s = GetStoredSurface(1);
    EXPECT_EQ(s.K1, 1);
    EXPECT_EQ(s.M2, 1);
    // Configuration 2: x and y as they stand, z up (design z grows downward).
    EXPECT_EQ((std::array<double, 3>{s.GetX(1, 1), s.GetY(1, 1), s.GetZ(1, 1)}),
              (std::array<double, 3>{10, 11, -12}));
    EXPECT_EQ(s.GetW(0, 1), 1.0);
    EXPECT_EQ(s.GetS(2), 1.0);
    EXPECT_EQ(s.V1, 1.0);
    ASSERT_EQ(ImportKindList().Count(), 1);
    EXPECT_EQ(ImportKindList().At(1).KindName, "IGES");
}

TEST_F(IgesReader, SurfacesBeyondTheLimitAreCountedInTheAlert) {
    // Three more than the limit, so the alert has to tell the number stored from the number left
    // out.
    const std::vector<std::string> records(kMaxImportedSurfaces + 3, SmallSurface());
    Read(Write(IgesFile(kGlobal, records)), 2, 2, true);
    EXPECT_EQ(CountImportedSurfaces(), kMaxImportedSurfaces);
    EXPECT_EQ(platform::LastModalText(),
              "'" + Named() + "' holds more surfaces than the 200 that can be imported: the " +
                  "first 200 were imported, the other 3 left out.");
}

TEST_F(IgesReader, ConfigurationOneSwapsTheSecondAndThirdAxes) {
    Read(Write(IgesFile(kGlobal, {SmallSurface()})), 1, 2);
    ASSERT_EQ(CountImportedSurfaces(), 1);
    const IgesRationalSurfaceEntity& s = GetStoredSurface(1);
    // The first point (1, 2, 3) becomes (1, 3, 2): y and z change places and no sign is turned,
    // unlike with configuration 2.
    EXPECT_EQ((std::array<double, 3>{s.GetX(0, 0), s.GetY(0, 0), s.GetZ(0, 0)}),
              (std::array<double, 3>{1, 3, 2}));
}

TEST_F(IgesReader, CancelLeavesTheStoreEmpty) {
    Read(Write(IgesFile(kGlobal, {SmallSurface()})));
    ASSERT_EQ(CountImportedSurfaces(), 1);
    // ReadIgesFile is called directly from here, since Read() would queue an OK. The surface of
    // the first import is gone afterwards: cancelling empties the store and does not bring back
    // what it held.
    QueueDialogAnswer(kOptionsTemplate, [](platform::Window*) {}, platform::kIdCancel);
    TFile file(Path("in.igs"));
    ReadIgesFile(file, false, false);
    EXPECT_EQ(CountImportedSurfaces(), 0);
}

// A clock a third of a second on at every reading, so that every progress tick takes held
// input; Escape is pressed at the first reading while the progress display is open.
std::uint32_t EscapeOnceReading() {
    static bool pressed = false;
    // The flag is static and outlives a reading, so it is reset while no progress display is open;
    // a later reading can then be stopped as well.
    if (!ProgressIsOpen()) {
        pressed = false;
    } else if (!pressed) {
        // The flag takes the result of the posting, so a key that was not accepted is tried again
        // at the next reading of the clock.
        pressed = platform::PostKeyEvent(platform::kKeyEscape, true);
    }
    return testsupport::ThirdOfASecondPerReading();
}

TEST_F(IgesReader, EscapeStopsTheReadingAndEmptiesTheStore) {
    TStatusWindow window;
    window.Create("");
    testsupport::UseClock(&EscapeOnceReading);
    TFile file(Write(IgesFile(kGlobal, {SmallSurface(), SmallSurface()})));
    ReadIgesGeometry(file); // the options as they stand: the key goes to the main window
    // The clock is put back before the checks, so that later tests do not run on one that presses
    // Escape.
    testsupport::UseClock(nullptr);
    EXPECT_EQ(CountImportedSurfaces(), 0);
    window.Destroy();
}

// A surface written by OpenCASCADE (zero-padded sequence numbers, reals like "-5.E-02") in
// millimetres, read with configuration 2 in millimetres: the poles in metres.
TEST_F(IgesReader, ReadsASurfaceOfAnIndependentWriter) {
    ASSERT_STRNE(CORVALIND_IGES_WRITER, "") << "OpenCASCADE is needed";
    const std::string path = Path("occt.igs");
    // The writer creates the file at the path and prints its poles on standard output: first their
    // numbers along u and v, then a line for each with its two indices and its coordinates. They
    // serve as the expected values.
    FILE* pipe = popen((std::string(CORVALIND_IGES_WRITER) + " '" + path + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    int nu = 0;
    int nv = 0;
    ASSERT_EQ(std::fscanf(pipe, "poles %d %d\n", &nu, &nv), 2);
    std::vector<std::array<double, 3>> poles;
    for (int n = 0; n < nu * nv; ++n) {
        int i = 0;
        int j = 0;
        std::array<double, 3> p{};
        ASSERT_EQ(std::fscanf(pipe, "pole %d %d %lf %lf %lf\n", &i, &j, &p[0], &p[1], &p[2]), 5);
        poles.push_back(p);
    }
    // pclose waits for the writer to exit, so the file is complete before it is read, and a
    // non-zero exit status fails the test here.
    ASSERT_EQ(pclose(pipe), 0);
    Read(path, 2, 0);
    ASSERT_EQ(CountImportedSurfaces(), 1);
    const IgesRationalSurfaceEntity& s = GetStoredSurface(1);
    ASSERT_EQ(s.K1, nu - 1);
    ASSERT_EQ(s.K2, nv - 1);
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            // The poles were stored as printed, and the printed i and j are not used. This index
            // therefore relies on the writer running j fastest, the opposite of the order inside
            // an entity 128.
            const auto& p = poles[static_cast<std::size_t>(i * nv + j)];
            EXPECT_NEAR(s.GetX(i, j), p[0] / 1000, 1e-9);
            EXPECT_NEAR(s.GetY(i, j), p[1] / 1000, 1e-9);
            EXPECT_NEAR(s.GetZ(i, j), -p[2] / 1000, 1e-9);
        }
    }
}

TEST_F(IgesReader, BadFilesEndWithAnAlertOrTheirEntityDiscarded) {
    // With a fixed seed, and the generator's raw output in place of a distribution, the noise is
    // the same in each run and on each platform.
    std::mt19937 random(116);
    std::string noise(4000, '\0');
    for (char& c : noise) {
        c = static_cast<char>(random() & 0xFF);
    }
    const std::string good = IgesFile(kGlobal, {SmallSurface(), SmallSurface()});
    std::string cut = good.substr(0, good.find("P      2") - 64 + 30 - 8);
    // the T line straight after the first P line of the second surface (line 9 is P 1 of
    // the second record when the first takes one line)
    std::string cutEntity = IgesFile(kGlobal, {"106,1,2,0.0,0,0,1,0;", SmallSurface()});
    {
        const std::size_t p2 = cutEntity.find("P      2");
        const std::size_t next = cutEntity.find('\n', p2) + 1;
        // Stepping back 72 bytes from the T finds the start of its line. The erase then removes
        // whole lines, so those left keep their 80 columns and the fault is the unfinished entity
        // alone.
        const std::size_t t = cutEntity.find("T      1") - 72;
        cutEntity.erase(next, t - next);
    }
    std::string narrow;
    // Each line is 80 columns and CR LF, hence the step of 82. Keeping 79 bytes drops the last
    // digit of the sequence number.
    for (std::size_t at = 0; at < good.size(); at += 82) {
        narrow += good.substr(at, 79) + "\r\n";
    }
    const std::string refused = "'" + Named() + "' is not an IGES file: ";
    const std::string nothing = ". Nothing was imported.";
    const auto leftOut = [&](int stored) {
        return "'" + Named() + "': 1 surfaces could not be read (a value damaged or out of " +
               "range) and were left out; " + std::to_string(stored) + " were imported.";
    };
    const std::string header =
        refused + "it does not begin with start and global sections of 80-column lines" + nothing;
    // The rows are of two kinds: a damaged surface costs only itself, and a sound one after it is
    // still stored, while a fault in the line structure refuses the file and stores nothing.
    const struct {
        const char* name;
        std::string bytes;
        std::string alert; // empty: none
        int stored;
    } cases[] = {
        {"K1 -1", IgesFile(kGlobal, {Surface("-1", "1", 1, 1, {}), SmallSurface()}), leftOut(1),
         1},
        {"K1 40000", IgesFile(kGlobal, {Surface("40000", "1", 1, 1, {}), SmallSurface()}),
         leftOut(1), 1},
        {"K1 not integral", IgesFile(kGlobal, {Surface("1.5", "1", 1, 1, {})}), leftOut(0), 0},
        {"degree above K1", IgesFile(kGlobal, {Surface("1", "1", 2, 1, {})}), leftOut(0), 0},
        {"values missing",
         IgesFile(kGlobal, {Surface("1", "1", 1, 1, {{1, 2, 3}}), SmallSurface()}), leftOut(1),
         1},
        {"nan", IgesFile(kGlobal, {Surface("1", "1", 1, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
                                           "nan,nan,nan,"), SmallSurface()}), leftOut(1), 1},
        {"beyond double range",
         IgesFile(kGlobal, {Surface("1", "1", 1, 1, {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}},
                                    "1.0D400,1e400,-1.5E+999,"), SmallSurface()}),
         leftOut(1), 1},
        // 1 S, 2 G and 4 D lines, then the file ends inside the second P line
        {"P section cut short", cut, refused + "line 9 is not a line of 80 columns" + nothing,
         0},
        {"P section ending inside an entity", cutEntity,
         refused + "the parameter data ends inside an entity at line 9" + nothing, 0},
        {"79-column lines", narrow, header, 0},
        {"random bytes", noise, header, 0},
        {"no global section", Line("Start", 'S', 1) + "\r\n", header, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Read(Write(c.bytes), 2, 2, !c.alert.empty());
        // Checked in each round and not only at the end, so an alert that did not come is reported
        // under the name of its row.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        if (!c.alert.empty()) {
            EXPECT_EQ(platform::LastModalText(), c.alert);
        }
        EXPECT_EQ(CountImportedSurfaces(), c.stored);
    }
}

// The 1-based line of the file on which `text` first stands.
int LineOf(const std::string& bytes, const std::string& text) {
    const std::size_t at = bytes.find(text);
    return at == std::string::npos
               ? 0
               : static_cast<int>(std::count(bytes.begin(), bytes.begin() + at, '\n')) + 1;
}

// A value longer than its field is never cut: its entity is left out and the alert says where;
// a value of exactly 55 characters, and a long string, read whole.
TEST_F(IgesReader, AValueTooLongForItsFieldLeavesItsEntityOut) {
    // "1." has 2 characters, the zeros 49 and the exponent 4, together 55. The next string has one
    // more zero and the same value, so only its length can make the difference.
    const std::string fits = "1." + std::string(49, '0') + "e-46";         // 55 characters
    const std::string tooLong = "1." + std::string(50, '0') + "e-46";      // 56
    ASSERT_EQ(fits.size(), 55u);
    // the small surface with the x of its first control point written as x
    const auto surface = [](const std::string& x) {
        std::string text = SmallSurface();
        // The knots before the weights also end in "1.,", but only the last four of that run are
        // followed by 1,2,3, so the match is unique. If it were missing, replace would throw on
        // the position npos.
        const std::string first = ",1.,1.,1.,1.,1,2,3,";
        const std::size_t at = text.find(first);
        EXPECT_NE(at, std::string::npos);
        return text.replace(at, first.size(), ",1.,1.,1.,1.," + x + ",2,3,");
    };
    // The string is longer than the 55 characters of a value and than the 64 data columns, so it
    // is also split across two parameter lines.
    const std::string longNote = "212,1," + std::to_string(80) + "H" + std::string(80, 'n') + ",0;";
    {
        SCOPED_TRACE("55 characters and a long string");
        Read(Write(IgesFile(kGlobal, {longNote, surface(fits)})));
        ASSERT_EQ(CountImportedSurfaces(), 1);
        EXPECT_EQ(GetStoredSurface(1).GetX(0, 0), 1e-46);
    }
    {
        SCOPED_TRACE("56 characters");
        const std::string bytes = IgesFile(kGlobal, {surface(tooLong), SmallSurface()});
        Read(Write(bytes), 2, 2, true);
        EXPECT_EQ(CountImportedSurfaces(), 1);
        EXPECT_EQ(platform::LastModalText(),
                  "'" + Named() + "': the value at line " +
                      std::to_string(LineOf(bytes, tooLong.substr(0, 20))) +
                      " is longer than the 55 characters a value may have, so the entity "
                      "holding it (Rational b-spline surface) was left out; the rest was "
                      "imported.");
    }
    {
        SCOPED_TRACE("two of them");
        const std::string bytes =
            IgesFile(kGlobal, {SmallSurface(), surface(tooLong), surface(tooLong)});
        Read(Write(bytes), 2, 2, true);
        EXPECT_EQ(CountImportedSurfaces(), 1);
        EXPECT_EQ(platform::LastModalText(),
                  "'" + Named() + "': 2 entities holding values longer than the 55 characters a "
                                  "value may have were left out, the first with its value at "
                                  "line " +
                      std::to_string(LineOf(bytes, tooLong.substr(0, 20))) +
                      " (Rational b-spline surface); the rest was imported.");
    }
}

} // namespace
