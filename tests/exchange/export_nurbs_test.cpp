// The exact spline entities of the export: IGES 128, 144, 142 and 126 records with their knots,
// line rule and pointers, the RenderMan NuPatch and the RIB and VRML framing, faces and meshes,
// read back as text (RIB by a tokenizer of its grammar).
#include "exchange/export_nurbs.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/exchange_modules.h"
#include "exchange/export_iges.h"
#include "exchange/export_output.h"
#include "exchange/export_state.h"
#include "exchange/export_writers.h"
#include "foundation/dyn_array.h"
#include "platform/answers.h"
#include "tests/exchange/rib_tokens.h"

namespace {

// The alert of an export that holds nothing the VRML format writes.
std::string NothingToWriteText(const std::string& path) {
    return "'" + path + "' was not written: the view holds nothing that a VRML file can hold "
           "(faces or meshes).";
}

namespace fs = std::filesystem;

std::string Exp(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", v);
    return text;
}

// std::getline drops the line feed and makes no empty line after a final one, so back() of the
// result is the last written line. A carriage return would stay in the line and fail the exact
// comparisons.
std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream in(bytes);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Empty parts between two separators are kept, but a separator at the very end adds none. The IGES
// tests rely on this when they cut off the tail of a record and leave its last comma: "1,2," still
// gives two items.
std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, by)) {
        parts.push_back(part);
    }
    return parts;
}

// An IGES entity read back: its D lines and the data of its P lines joined.
struct TIgesEntity {
    // The two 80-column directory lines of the entity. Their fields are eight columns wide, so
    // substr(8 * n, 8) picks field n counted from 0.
    std::string d1, d2;
    std::vector<std::string> pLines; // columns 1-64
    // Strips the padding of each line before joining, so that a record spread over several lines
    // reads as one comma-separated text. A wholly blank line adds nothing, because npos + 1 wraps
    // to 0.
    std::string Data() const {
        std::string data;
        for (const std::string& p : pLines) {
            data += p.substr(0, p.find_last_not_of(' ') + 1);
        }
        return data;
    }
    // The entity type stands in the first field of the first directory line, right-aligned;
    // std::stoi skips the blanks before it.
    int Type() const { return std::stoi(d1.substr(0, 8)); }
};

// Entities by their first D sequence number.
std::vector<std::pair<int, TIgesEntity>> IgesEntities(const std::string& bytes) {
    // Collects the D and P lines first and pairs them afterwards, because an entity finds its
    // parameter lines through the numbers in its directory lines and not through their place in
    // the file.
    std::vector<std::pair<int, TIgesEntity>> entities;
    std::vector<std::string> d, p;
    for (const std::string& line : Lines(bytes)) {
        // Column 73, index 72, holds the section letter. The length is tested first so that a
        // short line is skipped and not read past its end.
        if (line.size() >= 80 && line[72] == 'D') {
            d.push_back(line);
        } else if (line.size() >= 80 && line[72] == 'P') {
            p.push_back(line);
        }
    }
    // Two D lines make one entity, so the numbers run 1, 3, 5 and so on: k = 0 gives entity 1 and
    // k = 2 gives entity 3. A last D line without a partner is left out.
    for (std::size_t k = 0; k + 1 < d.size(); k += 2) {
        TIgesEntity e{d[k], d[k + 1], {}};
        // Columns 9-16 of the first line hold the number of the first parameter line, counted from
        // 1; columns 25-32 of the second line hold how many there are.
        const int first = std::stoi(d[k].substr(8, 8));
        const int count = std::stoi(d[k + 1].substr(24, 8));
        // The bound on p.size() keeps a wrong count from reading past the section; the entity then
        // just holds fewer lines, which the tests see in its data.
        for (int i = first; i < first + count && i <= static_cast<int>(p.size()); ++i) {
            e.pLines.push_back(p[static_cast<std::size_t>(i - 1)].substr(0, 64));
            // Columns 65-72 of a parameter line point back at the entity's first D line, so both
            // directions of the link are checked for every entity read.
            EXPECT_EQ(std::stoi(p[static_cast<std::size_t>(i - 1)].substr(64, 8)),
                      static_cast<int>(k + 1));
        }
        entities.emplace_back(static_cast<int>(k + 1), e);
    }
    return entities;
}

// Gives each test a folder of its own process and one target path in it. All exports of a test
// write to that same path, so a test that begins a second export must have read the first one back
// already, which End does.
class ExportNurbs : public testing::Test {
protected:
    void SetUp() override {
        ResetExchangeModules();
        folder = fs::temp_directory_path() / ("corvalind-nurbs-" + std::to_string(::getpid()));
        fs::create_directories(folder);
        path = (folder / "surfaces.out").string();
    }
    // A failed ASSERT can leave a test with its export open, so it is closed here before the
    // modules are reset and the folder goes.
    void TearDown() override {
        if (ExportActive() != 0) {
            EndExport();
        }
        ResetExchangeModules();
        // A queued answer still waiting means that an alert the test counted on never came up.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        fs::remove_all(folder);
    }
    // Sets the record up in the order BeginExport needs: format, 3D flag and scale first, then
    // line ends and target file. The default extents are left 0, top 2, right 4 and bottom 0. Line
    // end code 3 replaces the reset value 2; the searches for "\n]\n" depend on lines that end in
    // a bare line feed.
    bool Begin(TExportFormat format, double scale = 1.0,
               const DoubleRect& extents = DoubleRect{0.0, 2.0, 4.0, 0.0}) {
        SetExportState(format, 1, scale);
        ExportState().lineEndCode = 3;
        ExportState().outputFile.Reset();
        ExportState().outputFile.SetFullPath(path);
        return BeginExport(extents, 1);
    }
    // Reads in binary so that the bytes are compared as they were written, line ends included.
    // EndExport must come first, as the file is complete only after it.
    std::string End() {
        EXPECT_TRUE(EndExport());
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // A net of (lastU + 1) x (lastV + 1) points (u, v, 0.5) of weight 1.
    static void WriteNet(int lastU, int lastV, int orderU, int orderV) {
        // The counts are last indices, not numbers of points: WriteNet(3, 3, 4, 4) hands over 16
        // points. The u index runs in the inner loop, and the order of points in the written
        // records follows from that.
        BeginNurbsSurface(lastU, lastV, orderU, orderV, "hull");
        for (int j = 0; j <= lastV; ++j) {
            for (int k = 0; k <= lastU; ++k) {
                AddNurbsPoint(k, j, 0.5, 1.0, false);
            }
        }
        EndNurbsSurface();
    }
    fs::path folder;
    std::string path;
};

// Builds one direction of a NuPatch: point count, order, knot list, then the first and last knot
// as the parameter range. The list must not be empty, since front() and back() are read. For 2
// points of order 2 the knots 0 0 1 1 are followed by the range 0 to 1.
std::string RibKnots(int count, int order, const std::vector<double>& knots) {
    std::string text = std::to_string(count) + " " + std::to_string(order) + " [ ";
    for (const double k : knots) {
        text += Exp(k) + " ";
    }
    return text + "] " + Exp(knots.front()) + " " + Exp(knots.back()) + " ";
}

TEST_F(ExportNurbs, RenderManPatchOfAFourByFourNet) {
    ASSERT_TRUE(Begin(TExportFormat::renderMan));
    WriteNet(3, 3, 4, 4);
    const std::vector<std::string> lines = Lines(End());
    std::size_t at = 0;
    // Searches for the patch by its first word so that the test doesn't depend on the length of
    // the header. The ASSERT after the loop covers both a missing patch and a missing closing
    // line.
    while (at < lines.size() && lines[at].rfind("NuPatch", 0) != 0) {
        ++at;
    }
    ASSERT_LT(at + 1, lines.size());
    const std::vector<double> knots{0, 0, 0, 0, 1, 1, 1, 1};
    // Four points of order 4 need 4 + 4 = 8 knots, and clamping both ends uses up all of them:
    // four zeros and four ones.
    std::string expected = "NuPatch " + RibKnots(4, 4, knots) + RibKnots(4, 4, knots) + " \"Pw\" [ ";
    for (int j = 0; j <= 3; ++j) {
        for (int k = 0; k <= 3; ++k) {
            // A point (along k, across j, up 0.5) comes out as across, up, minus along. Here k is
            // an int, so for k = 0 the expected text is a plain zero and not "-0.000000e+00".
            expected += Exp(j) + " " + Exp(0.5) + " " + Exp(-k) + " " + Exp(1.0) + " ";
        }
    }
    EXPECT_EQ(lines[at], expected);
    EXPECT_EQ(lines[at + 1], "]");
    EXPECT_EQ(lines[at - 1], "Attribute \"identifier\" \"name\" \"hull\"");
    EXPECT_EQ(lines[at - 2], "");
    EXPECT_EQ(lines[at - 3], "AttributeBegin");
    EXPECT_EQ(lines[at + 2], "");
    EXPECT_EQ(lines[at + 3], "AttributeEnd");

    // without a viewing matrix the camera looks along -x, heights up: (2, 4, 6) of weight 0.5
    // is y w, height w, -x w, w
    ASSERT_TRUE(Begin(TExportFormat::renderMan, 3.0));
    // Last indices of 0 with orders of 1 make the smallest net, a single point, so the whole
    // \"Pw\" list can be matched at once.
    BeginNurbsSurface(0, 0, 1, 1, "p");
    AddNurbsPoint(2, 4, 6, 0.5, true);
    EndNurbsSurface();
    // Weight and scale both multiply the coordinates, while the weight itself stays unscaled:
    // across 4 * 0.5 * 3 = 6, up 6 * 0.5 * 3 = 9, minus along -2 * 0.5 * 3 = -3, then 0.5.
    EXPECT_NE(End().find("\"Pw\" [ " + Exp(2 * 3.0) + " " + Exp(3 * 3.0) + " " + Exp(-1 * 3.0) +
                         " " + Exp(0.5) + " \n]\n"),
              std::string::npos);
}

TEST_F(ExportNurbs, IgesSurfaceRecordOfAFourByFourNet) {
    ASSERT_TRUE(Begin(TExportFormat::iges3D, 2.0));
    WriteNet(3, 3, 4, 4);
    const auto entities = IgesEntities(End());
    ASSERT_EQ(entities.size(), 1u);
    const TIgesEntity& e = entities[0].second;
    EXPECT_EQ(e.Type(), 128);
    ASSERT_GT(e.pLines.size(), 1u);
    // A line that fills all 64 data columns has to end at a comma or the semicolon; otherwise a
    // number would be cut there and continue on the next line.
    for (const std::string& p : e.pLines) {
        const std::string data = p.substr(0, p.find_last_not_of(' ') + 1);
        EXPECT_TRUE(data.size() < 64 || data.back() == ',' || data.back() == ';') << p;
    }
    const std::string data = e.Data();
    // After the type come the last indices 3,3, the degrees 3,3 (order less one) and five flags,
    // all 0 for this net.
    ASSERT_EQ(data.rfind("128,3,3,3,3,0,0,0,0,0,", 0), 0u) << data;
    // The record closes with the parameter ranges of u and v, which take exactly these 16
    // characters. They are cut off before the split so that the remaining items can be counted.
    ASSERT_EQ(data.substr(data.size() - 16), "0.0,1.0,0.0,1.0;");
    const std::vector<std::string> items = Split(data.substr(0, data.size() - 16), ',');
    // Ten leading items, 8 + 8 knots, 16 weights and 16 points of three coordinates make 90. Knots
    // therefore start at item 10, weights at 26 and points at 42.
    ASSERT_EQ(items.size(), 10u + 16 + 16 + 48);
    for (int i = 0; i < 16; ++i) { // u knots, then v knots
        // The remainder by 8 restarts the pattern for the v knots: items 10-17 belong to u and
        // 18-25 to v, each four zeros and then four ones.
        EXPECT_EQ(std::stod(items[10 + i]), i % 8 < 4 ? 0.0 : 1.0) << i;
        EXPECT_EQ(std::stod(items[26 + i]), 1.0) << "weight " << i;
    }
    // Point n = 6 is u 2, v 1, so with the scale of 2 it must read 4.0, 2.0, 1.0; the height 0.5
    // doubles to 1.0 as well.
    for (int n = 0; n < 16; ++n) { // u fastest, times the scale
        EXPECT_DOUBLE_EQ(std::stod(items[42 + 3 * n]), 2.0 * (n % 4));
        EXPECT_DOUBLE_EQ(std::stod(items[43 + 3 * n]), 2.0 * (n / 4));
        EXPECT_DOUBLE_EQ(std::stod(items[44 + 3 * n]), 1.0);
    }
    // An entity that stands by itself has the status 00000000. The parts of a trimmed surface
    // carry other digits in this field.
    EXPECT_EQ(e.d1.substr(64, 8), "00000000");
    const std::string lineCount = std::to_string(e.pLines.size());
    // The count of parameter lines is right-aligned in its eight columns, so the expected text is
    // padded with blanks on the left.
    EXPECT_EQ(e.d2.substr(24, 8), std::string(8 - lineCount.size(), ' ') + lineCount);
    EXPECT_EQ(e.d2.substr(56, 16), " BS SURF       1");
}

// Writes each net in both formats and compares them with one knot list. The v direction stays at
// two points of order 2, so that a failure can only come from the u direction or from the two
// being mixed up.
TEST_F(ExportNurbs, KnotsAreClampedUniformAndOrdersReducedToTheNet) {
    struct Case {
        const char* name;
        // lastU is the last index and orderU the order asked for; writtenOrder is the order that
        // must appear in the file, at most the number of points.
        int lastU, orderU;
        int writtenOrder;
        std::vector<double> knots; // as RenderMan takes them
    };
    // The knot count is points plus written order, with the end knots repeated as often as the
    // order. Six points of order 4 have 10 knots and 6 - 4 + 1 = 3 spans, hence 1 and 2 inside and
    // 3 at the end. Three points cannot carry order 5, so order 3 is written with six knots and a
    // single span.
    const Case cases[] = {
        {"6 points of order 4", 5, 4, 4, {0, 0, 0, 0, 1, 2, 3, 3, 3, 3}},
        {"3 points of order 5", 2, 5, 3, {0, 0, 0, 1, 1, 1}},
        {"2 points of order 2", 1, 2, 2, {0, 0, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Begin(TExportFormat::renderMan));
        WriteNet(c.lastU, 1, c.orderU, 2);
        const std::string rib = End();
        EXPECT_NE(rib.find("NuPatch " + RibKnots(c.lastU + 1, c.writtenOrder, c.knots) +
                           RibKnots(2, 2, {0, 0, 1, 1})),
                  std::string::npos)
            << rib;

        ASSERT_TRUE(Begin(TExportFormat::iges3D));
        WriteNet(c.lastU, 1, c.orderU, 2);
        const auto entities = IgesEntities(End());
        ASSERT_EQ(entities.size(), 1u);
        const std::vector<std::string> items = Split(entities[0].second.Data(), ',');
        // Item 3 of the 128 record is the degree in u, one less than the order: order 5 on three
        // points gives 2 here.
        EXPECT_EQ(std::stoi(items[3]), c.writtenOrder - 1);
        const double last = c.knots.back();
        // IGES gets the same knots divided by the last one, so that the range is 0 to 1: 1, 2, 3
        // become 1/3, 2/3, 1. Thirds are rounded in the text, which is why the comparison has a
        // tolerance.
        for (std::size_t i = 0; i < c.knots.size(); ++i) {
            EXPECT_NEAR(std::stod(items[10 + i]), c.knots[i] / last, 1e-6) << i;
        }
    }
}

// Five paths (entities 106 at D 1..9), so that the next entity's trim base is 11.
void WriteFivePaths() {
    // Each move starts a new path. Nothing closes the fifth one here, so the next entity's writer
    // has to finish it before taking its own number; otherwise the trimmed surface would not start
    // at 11.
    for (int k = 0; k < 5; ++k) {
        ExportMoveTo(k, 0, 0);
        ExportLineTo(k, 1, 0);
    }
}

// One boundary of a trimmed surface: the 142, the closed parameter curve, the model path.
void WriteBoundary(int b, double u0) {
    // The calls must keep this order. The 142 is written first and already names the two entities
    // after it: the one at D 15 points at its parameter curve at 17 and its model path at 19.
    WriteIgesCurveOnSurface(b);
    // Last index 3 and order 2: four points joined by straight pieces, written as degree 1.
    BeginNurbsCurve(3, 2);
    // The first point is repeated as the last to close the curve in the parameter plane. With u0 =
    // 0.2 it runs (0.3, 0.6), (0.2, 0.5), (0.3, 0.4) and back to (0.3, 0.6).
    const double uv[4][2] = {{u0 + 0.1, 0.6}, {u0, 0.5}, {u0 + 0.1, 0.4}, {u0 + 0.1, 0.6}};
    for (const auto& p : uv) {
        AddNurbsPoint(p[0], p[1], 0.0, 1.0, true);
    }
    EndNurbsCurve(true);
    ExportMoveTo(u0, 0.6, 1.0);
    ExportLineTo(u0, 0.5, 1.0);
    ExportLineTo(u0, 0.4, 1.0);
}

TEST_F(ExportNurbs, TrimmedSurfacePointsAtItsSurfaceAndBoundaries) {
    ASSERT_TRUE(Begin(TExportFormat::iges3D, 10.0));
    WriteFivePaths();
    // The second argument announces two boundaries, and exactly two must follow: the 144 lists
    // their D numbers before they are written.
    BeginTrimmedSurface(1, 2);
    WriteNet(1, 1, 2, 2);
    WriteBoundary(1, 0.2);
    WriteBoundary(2, 0.7);
    EndTrimmedSurface();
    const auto entities = IgesEntities(End());
    ASSERT_EQ(entities.size(), 5u + 8);
    struct Expected {
        int at, type;
        const char* status;
        const char* data; // empty: not compared
    };
    // Every entity takes two D numbers. The 144 at 11 puts its surface at 13; each boundary then
    // takes three entities, or six numbers, so the 142s stand at 15 and 21. Each 142 names the
    // surface 13 and the two entities right after itself.
    const Expected expected[] = {
        {11, 144, "00000001", "144,13,0,2,0,15,21;"},
        {13, 128, "00010000", ""},
        {15, 142, "00010001", "142,0,13,17,19,1;"},
        {17, 126, "00010500", ""},
        {19, 106, "00010000", ""},
        {21, 142, "00010001", "142,0,13,23,25,1;"},
        {23, 126, "00010500", ""},
        {25, 106, "00010000", ""},
    };
    // The five paths written first take entities 0 to 4, so the expected rows start at index 5.
    for (std::size_t k = 0; k < std::size(expected); ++k) {
        const Expected& x = expected[k];
        SCOPED_TRACE(x.at);
        const auto& [at, e] = entities[5 + k];
        EXPECT_EQ(at, x.at);
        EXPECT_EQ(e.Type(), x.type);
        EXPECT_EQ(e.d1.substr(64, 8), x.status);
        if (*x.data != 0) {
            EXPECT_EQ(e.Data(), x.data);
        }
    }
    // the parameter curve keeps u and v; the model path is scaled
    const std::vector<std::string> curve = Split(entities[8].second.Data(), ',');
    // Seven leading items, 4 + 2 knots, 4 weights, 12 coordinates, and at the end two range values
    // and three normal components.
    ASSERT_EQ(curve.size(), 7u + 6 + 4 + 12 + 5);
    EXPECT_EQ(curve[0] + curve[1] + curve[2], "12631"); // 126, last index 3, degree 1
    // Coordinates start at item 17, and three items further on is the second point, u 0.2 and v
    // 0.5. The scale of 10 must not touch them, as they are places on the surface and not lengths.
    EXPECT_NEAR(std::stod(curve[7 + 6 + 4 + 3]), 0.2, 1e-6);
    EXPECT_NEAR(std::stod(curve[7 + 6 + 4 + 4]), 0.5, 1e-6);
    const std::vector<std::string> path = Split(entities[9].second.Data(), ',');
    // Type 106, then 2 for points given as x, y, z, then the number of points; coordinates start
    // at item 3. The first point was handed over as (0.2, 0.6, 1.0), so with the scale of 10 and
    // the axes exchanged it reads 2, 10, 6.
    EXPECT_EQ(path[0] + "," + path[1] + "," + path[2], "106,2,3");
    // handed over as (along, up, across), written as the surface's (along, across, up)
    EXPECT_NEAR(std::stod(path[3]), 2.0, 1e-6);
    EXPECT_NEAR(std::stod(path[4]), 10.0, 1e-6);
    EXPECT_NEAR(std::stod(path[5]), 6.0, 1e-6);
    // The mode must be back at 0 once the surface is done, or it would carry over to entities that
    // belong to no trimmed surface.
    EXPECT_EQ(IgesState().subordinateMode, 0);
    EXPECT_EQ(entities[5].second.d2.substr(56, 16), "TrimSurf       1");
}

// Only the surface is written and none of the 20 announced boundaries, which is enough here: the
// pointers are computed from the announced count alone.
TEST_F(ExportNurbs, ATrimmedSurfaceOfManyBoundariesTakesTwoLines) {
    ASSERT_TRUE(Begin(TExportFormat::iges3D));
    BeginTrimmedSurface(1, 20);
    WriteNet(1, 1, 2, 2);
    EndTrimmedSurface();
    const auto entities = IgesEntities(End());
    ASSERT_EQ(entities.size(), 2u);
    const TIgesEntity& trim = entities[0].second;
    EXPECT_EQ(trim.Type(), 144);
    // The record is 76 characters long: 12 up to the last fixed item, 2 + 15 * 3 + 4 * 4 = 63 for
    // the pointers with their commas, and the semicolon. That is more than the 64 columns of one
    // line.
    ASSERT_EQ(trim.pLines.size(), 2u);
    EXPECT_EQ(trim.d2.substr(24, 8), "       2");
    EXPECT_EQ(trim.d1.substr(8, 8), "       1");
    std::string data = "144,3,0,20,0";
    for (int i = 1; i <= 20; ++i) {
        // With the 144 at D 1 and its surface at 3, boundary i has its 142 at 6 * i - 1: 5, 11, 17
        // and so on up to 119.
        data += "," + std::to_string(6 * i - 1);
    }
    EXPECT_EQ(trim.Data(), data + ";");
    // The parameter lines of the next entity start after both lines of the 144; counting only one
    // would send its pointer into the middle of this record.
    EXPECT_EQ(std::stoi(entities[1].second.d1.substr(8, 8)), 3); // the 128 follows its lines
}

// Runs for one format that writes entities and one that writes text, since both must give up the
// whole export when the net cannot be stored.
TEST_F(ExportNurbs, RunningOutOfMemoryAlertsOnceAndLeavesNoFile) {
    for (const TExportFormat format : {TExportFormat::iges3D, TExportFormat::renderMan}) {
        SCOPED_TRACE(ExportFormatCode(format));
        ASSERT_TRUE(Begin(format));
        BeginNurbsSurface(3, 3, 4, 4, "hull");
        // The answer has to wait in the queue before the points are added, because the alert comes
        // up inside one of the calls below.
        platform::QueueMessageAnswer(1);
        RealArray::FailNextAllocation();
        // All 16 points and the end call still arrive after the failure, as a drawing would send
        // them, and must be taken without a second alert.
        for (int k = 0; k < 16; ++k) {
            AddNurbsPoint(k, 0, 0, 1.0, false);
        }
        EndNurbsSurface();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(platform::LastModalText(),
                  "There is not enough memory to save the surface information");
        // The failure is remembered until the end: EndExport reports it, and the empty folder
        // shows that no partly written file under another name stays either.
        EXPECT_FALSE(EndExport());
        EXPECT_FALSE(fs::exists(path));
        EXPECT_TRUE(fs::is_empty(folder));
    }
}

TEST_F(ExportNurbs, RibHeaderCameraAndRotations) {
    // The view is centred by the negated middle of the extents: -(0 + 10) / 2 = -5 along and -(-2
    // + 1) / 2 = 0.5 up, the first two Translate values below.
    ASSERT_TRUE(Begin(TExportFormat::renderMan, 1.0, DoubleRect{0.0, -2.0, 10.0, 1.0}));
    EXPECT_EQ(ExportState().threeD, 1);
    WriteRibRotation(10.0, 20.0, 30.0);
    const std::vector<std::string> lines = Lines(End());
    // The fixed indices below go up to 22, so the length is asserted before any of them is read.
    ASSERT_GE(lines.size(), 24u);
    EXPECT_EQ(lines[0], "##RenderMan RIB-Structure 1.1");
    EXPECT_EQ(lines[1], "##Scene    " + path);
    EXPECT_EQ(lines[10], "version 3.03");
    EXPECT_EQ(lines[14], "Projection \"perspective\" \"fov\" [20]");
    EXPECT_EQ(lines[15], "Translate " + Exp(-5.0) + " " + Exp(0.5) + " " + Exp(40.0));
    EXPECT_EQ(lines[16], "WorldBegin");
    EXPECT_EQ(lines[18], "AttributeBegin");
    // The three angles are written last to first, and the middle one changes its sign: (10, 20,
    // 30) gives 30 about y, -20 about x and 10 about z.
    EXPECT_EQ(lines[20], "Rotate " + Exp(30.0) + " 0 1 0");
    EXPECT_EQ(lines[21], "Rotate " + Exp(-20.0) + " 1 0 0");
    EXPECT_EQ(lines[22], "Rotate " + Exp(10.0) + " 0 0 1");
    EXPECT_EQ(lines.back(), "WorldEnd");
}

TEST_F(ExportNurbs, RibFilesReadBackByTheirGrammar) {
    ASSERT_TRUE(Begin(TExportFormat::renderMan));
    // The corner values are wide on purpose. Numbers such as 10000 can fill a fixed column, and
    // without a blank between them two values would read as one token.
    ExportFace({1234.567, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 10000, 1});
    WriteNet(2, 1, 3, 2);
    // The name holds a quote, a backslash and a line feed, each of which would break the quoted
    // string if written as it is.
    BeginNurbsSurface(1, 1, 2, 2, "a\"b\\c\n");
    for (int k = 0; k < 4; ++k) {
        AddNurbsPoint(k % 2, k / 2, 0, 1.0, false);
    }
    EndNurbsSurface();
    const std::string rib = End();
    std::string error;
    const std::vector<TRibToken> tokens = RibTokens(rib, &error);
    ASSERT_EQ(error, "");
    const std::vector<TRibRequest> requests = RibRequests(tokens, &error);
    ASSERT_EQ(error, "");
    EXPECT_EQ(CheckRibRequests(requests), "");
    int polygons = 0;
    int patches = 0;
    std::vector<std::string> names;
    for (const TRibRequest& r : requests) {
        if (r.name == "Polygon") {
            ++polygons;
            // in the camera's axes: across, up, -along; one token, not run into the next
            EXPECT_DOUBLE_EQ(r.arrays[0][2], -1234.567);
            EXPECT_DOUBLE_EQ(r.arrays[0][10], 10000.0);
        } else if (r.name == "NuPatch") {
            ++patches;
        } else if (r.name == "Attribute") {
            // The strings are "identifier", "name" and the name itself, so index 2 holds what is
            // compared.
            ASSERT_EQ(r.strings.size(), 3u);
            names.push_back(r.strings[2]);
        }
    }
    EXPECT_EQ(polygons, 1);
    EXPECT_EQ(patches, 2);
    // Quote and backslash come back unchanged after reading, while the line feed has become a
    // blank.
    EXPECT_EQ(names, (std::vector<std::string>{"hull", "a\"b\\c "}));
}

TEST_F(ExportNurbs, VrmlFacesAndMeshes) {
    ASSERT_TRUE(Begin(TExportFormat::vrml, 2.0));
    // With the scale of 2 the last corner (0, 1, 0.5) is written as 0, 1, 2: across comes before
    // up.
    ExportFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0.5});
    ExportBeginMesh(3, 3);
    // Nine points row by row, with a move at the start of each row and lines along it. The last
    // one, (2, 2, 0.25), is written as 4, 0.5, 4.
    for (int k = 0; k < 9; ++k) {
        (k % 3 == 0 ? ExportMoveTo : ExportLineTo)(k % 3, k / 3, 0.25);
    }
    ExportEndMesh();
    const std::string text = End();
    const std::vector<std::string> lines = Lines(text);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "#VRML V2.0 utf8");
    EXPECT_EQ(lines[5], "direction 0 0 -1}");
    // (along, up, across) handed over, written in the surfaces' (along, across, up)
    EXPECT_NE(text.find("point [\n    0.000000     0.000000     0.000000,    2.000000     "
                        "0.000000     0.000000,    2.000000     0.000000     2.000000,    "
                        "0.000000     1.000000     2.000000\n]\n}\ncoordIndex [ 0, 1, 2, 3, -1]"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("    4.000000     0.500000     4.000000,\n]\n}\ncoordIndex [ "
                        "0,1,4,3,-1,\n1,2,5,4,-1,\n3,4,7,6,-1,\n4,5,8,7,-1,\n\n ]\n}\n}\n"),
              std::string::npos)
        << text;
    // No colour node may appear, as this export sets no colour.
    EXPECT_EQ(text.find("Color {"), std::string::npos);

    // a mesh short of its last row gets quads only for the rows it holds
    ASSERT_TRUE(Begin(TExportFormat::vrml));
    // Two points a row and three rows need six points, but only five come. The two full rows give
    // the one quad 0,1,3,2, and the fifth point must not be used for a second quad that would
    // refer to a missing sixth.
    ExportBeginMesh(2, 3);
    for (int k = 0; k < 5; ++k) {
        ExportLineTo(k % 2, k / 2, 0);
    }
    ExportEndMesh();
    EXPECT_NE(End().find("coordIndex [ 0,1,3,2,-1,\n\n ]"), std::string::npos);
}

TEST_F(ExportNurbs, AVrmlFileWithoutAShapeIsAlertedAndNeverMade) {
    ASSERT_TRUE(Begin(TExportFormat::vrml));
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 0, 0); // VRML writes no paths
    // That nothing was written is known only at the end, so the alert belongs to EndExport, and
    // its answer is queued just before.
    platform::QueueMessageAnswer(1);
    EXPECT_FALSE(EndExport());
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(platform::LastModalText(), NothingToWriteText(path));
    EXPECT_FALSE(fs::exists(path));
    ASSERT_TRUE(Begin(TExportFormat::vrml)); // the next export starts clean
    ExportFace({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0});
    EXPECT_NE(End().find("Shape {"), std::string::npos);
}

TEST_F(ExportNurbs, AnEmptyVrmlExportLeavesTheFileAtItsTargetByteForByte) {
    // The mixed content, a carriage return with line feed and no line end at the close, would show
    // any rewriting of the file in another line style.
    const std::string before = "a file of its own\r\nkept whole";
    {
        std::ofstream out(path, std::ios::binary);
        out << before;
    }
    ASSERT_TRUE(Begin(TExportFormat::vrml));
    ExportMoveTo(0, 0, 0);
    ExportLineTo(1, 0, 0);
    platform::QueueMessageAnswer(1);
    // The refusal must come before the target is touched: the old bytes are compared below, and
    // the file count shows that nothing else was left in the folder.
    EXPECT_FALSE(EndExport());
    EXPECT_EQ(platform::LastModalText(), NothingToWriteText(path));
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) {
        ++files;
    }
    EXPECT_EQ(files, 1u) << "no mirror file is left beside it";
}

} // namespace
