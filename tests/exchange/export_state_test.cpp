// The export record: its reset values, the three fields set together, the layer names made
// from element and grid-line names, and which formats write a file.
#include "exchange/export_state.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The export record is shared by the whole process, so it is reset on both sides of each test;
// otherwise a format or layer name would carry over to the next.
class ExportStateTest : public testing::Test {
protected:
    void SetUp() override { ResetExportState(); }
    void TearDown() override { ResetExportState(); }
};

TEST_F(ExportStateTest, ResetGivesTheDefaults) {
    // The reference stays valid across the reset, because ResetExportState puts the defaults into
    // the same record and does not replace it.
    TExportState& s = ExportState();
    s.format = TExportFormat::vrml;
    s.scale = 0.02;
    s.threeD = 1;
    s.layerName = "GRID";
    s.lineEndCode = 3;
    s.error = 5;
    s.unitCode = 2;
    s.unitFactor = 1000.0;
    // The table is indexed by format code less one, so this changes the entry of code 5, which
    // must be back at 1 below.
    s.geometryTypes[4] = 2;
    s.outputFile.SetFullPath("/tmp/view.dxf");
    SetExportActive(1);

    ResetExportState();
    EXPECT_EQ(ExportActive(), 0);
    EXPECT_EQ(s.format, TExportFormat::dxf2D);
    EXPECT_EQ(s.scale, 1.0);
    EXPECT_EQ(s.threeD, 0);
    EXPECT_EQ(s.projectionCode, 1);
    EXPECT_EQ(s.error, 0);
    EXPECT_EQ(s.layerName, "0");
    EXPECT_EQ(s.colour, 0);
    EXPECT_EQ(s.precision, 6);
    EXPECT_EQ(s.unitCode, 0);
    EXPECT_EQ(s.unitFactor, 1.0);
    EXPECT_EQ(s.lineEndCode, 2);
    EXPECT_EQ(s.outputFile.GetFullPath(), "");
    const int types[] = {1, 1, 1, 1, 1, 1, 1, 5, 4, 4};
    for (int code = 1; code <= 10; ++code) {
        EXPECT_EQ(s.geometryTypes[code - 1], types[code - 1]) << "format " << code;
    }
    // Starts at a value that is no geometry type, so that a call that leaves the output alone
    // would show.
    std::int32_t type = -1;
    GetExportGeometryType(&type);
    EXPECT_EQ(type, 1);
    EXPECT_FALSE(IsExportWriting());
}

TEST_F(ExportStateTest, SetExportStateReadsBackExactly) {
    SetExportState(TExportFormat::renderMan, 1, 0.01);
    TExportFormat format = TExportFormat::none;
    std::int32_t threeD = 0;
    double scale = 0.0;
    GetExportState(&format, &threeD, &scale);
    EXPECT_EQ(format, TExportFormat::renderMan);
    EXPECT_EQ(threeD, 1);
    EXPECT_EQ(scale, 0.01);
    double copy = 0.0;
    EXPECT_EQ(GetExportScale(&copy), 0.01);
    EXPECT_EQ(copy, 0.01);
    std::int32_t type = 0;
    GetExportGeometryType(&type);
    EXPECT_EQ(type, 5);

    // no such format: the output is left alone
    SetExportState(static_cast<TExportFormat>(11), 0, 1.0);
    // 7 is a marker: for a format outside the table the call must not write to its output, so the
    // marker has to survive.
    type = 7;
    GetExportGeometryType(&type);
    EXPECT_EQ(type, 7);
}

TEST_F(ExportStateTest, LayerNamesDuringAnExport) {
    struct Case {
        const char* text;
        const char* layer;
    };
    // Letters are put in upper case; digits, underscore, hyphen and dollar sign stay; blanks,
    // dots, commas, quotes and line ends are dropped. A name with nothing left becomes "0", the
    // default layer.
    const Case cases[] = {
        {"Station 1.5, aft", "STATION15AFT"},
        {". , ", "0"},
        {"", "0"},
        {"A\r\nB\"C", "ABC"},
        {"WL_2-$x", "WL_2-$X"},
        {"Intersections", "INTERSECTIONS"},
    };
    SetExportActive(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetExportLayerName(c.text);
        std::string layer;
        GetExportLayerName(&layer);
        EXPECT_EQ(layer, c.layer);
    }
    SetExportActive(0);
    // With no export active the call changes nothing, so the name of the last case is still there.
    SetExportLayerName("Grid");
    EXPECT_EQ(ExportState().layerName, "INTERSECTIONS");
}

TEST_F(ExportStateTest, OnlyTheFileFormatsWrite) {
    SetExportActive(1);
    for (int code = 1; code <= 10; ++code) {
        SCOPED_TRACE(code);
        SetExportState(ExportFormatOfCode(code), 0, 1.0);
        // An active export is not enough: codes 1, 2 and 7 still count as not writing. The lines
        // after the loop check the other half, a writing format with no export active.
        EXPECT_EQ(IsExportWriting(), code != 1 && code != 2 && code != 7);
    }
    SetExportActive(0);
    SetExportState(TExportFormat::dxf2D, 0, 1.0);
    EXPECT_FALSE(IsExportWriting());
}

TEST_F(ExportStateTest, RemoveCharFromStringAndAssignExportFile) {
    std::string text = "a.b..c.";
    // Every occurrence goes, neighbours too: "a.b..c." loses all four dots. A character that is
    // not in the text leaves it unchanged.
    RemoveCharFromString('.', &text);
    EXPECT_EQ(text, "abc");
    RemoveCharFromString('x', &text);
    EXPECT_EQ(text, "abc");

    TFile file("/tmp/hull.igs");
    AssignExportFile(file);
    EXPECT_EQ(ExportState().outputFile.GetFullPath(), "/tmp/hull.igs");
}

} // namespace
