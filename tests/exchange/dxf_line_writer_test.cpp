// The stand-alone DXF line writer: the bytes of its entities, its numbers, and the file as an
// independent reader (ezdxf) sees it.
#include "exchange/dxf_line_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/imported_geometry.h"
#include "foundation/file.h"
#include "tests/foundation/file_probe.h"
#include "platform/answers.h"
#include "platform/message_box.h"

namespace {

// DXF files are written through free functions that share one current output: BeginDxfFile
// attaches a TFile, the WriteDxf calls append to it, and EndDxfFile finishes the file and returns
// nonzero on failure. SetDxfLastPoint sets the start of the next line, and WriteDxfLine gives its
// end. The results are read back in binary mode, so carriage returns arrive unchanged and can be
// compared byte for byte. Alerts are answered from a queue that must be filled before the call
// that shows them.
std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\r";
    }
    return text;
}

std::string WriteOneLine(const std::string& path) {
    TFile file(path);
    BeginDxfFile(file);
    SetDxfLastPoint(0, 0, 0);
    WriteDxfLine(1, 2, 3);
    EndDxfFile();
    // The stop flag is read after EndDxfFile, so an error met while finishing the file is caught
    // as well as one from opening or writing.
    EXPECT_EQ(ImportStopFlag(), 0);
    return Bytes(path);
}

TEST(DxfLineWriter, WritesTheLineEntityAndTheEndWithCarriageReturnsOnly) {
    const std::string bytes = WriteOneLine(testing::TempDir() + "line.dxf");
    const std::string entities = Joined({"  0", "SECTION", "  2", "ENTITIES"});
    const std::size_t at = bytes.find(entities);
    ASSERT_NE(at, std::string::npos);
    // The substring runs to the end of the file, so stray bytes after EOF would fail too. The part
    // before the ENTITIES section is compared separately below.
    EXPECT_EQ(bytes.substr(at + entities.size()),
              Joined({"0",   "LINE",         "  8", "0",           " 10", "    0.000000",
                      " 20", "    0.000000", " 30", "    0.000000", " 11", "    1.000000",
                      " 21", "    2.000000", " 31", "    3.000000", "  0", "ENDSEC",
                      "  0", "EOF"}));
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    std::vector<std::string> header = {"  0", "SECTION", "  2", "HEADER", "  0", "ENDSEC",
                                       "  0", "SECTION", "  2", "TABLES"};
    for (const char* table : {"LTYPE", "LAYER", "STYLE", "VIEW"}) {
        header.insert(header.end(), {"  0", "TABLE", "  2", table, " 70", "0", "  0", "ENDTAB"});
    }
    header.insert(header.end(), {"  0", "ENDSEC", "  0", "SECTION", "  2", "BLOCKS", "  0",
                                 "ENDSEC"});
    EXPECT_EQ(bytes.substr(0, at), Joined(header));
}

TEST(DxfLineWriter, PadsNumbersAndTextsWithoutCuttingThem) {
    const std::string path = testing::TempDir() + "numbers.dxf";
    TFile file(path);
    BeginDxfFile(file);
    WriteDxfChar('\r');
    EXPECT_EQ(DxfColumn(), 1);
    WriteDxfReal(123456.5, 12, 6);
    // 123456.500000 takes 13 characters, one more than the width of 12. It is written whole, and
    // the column goes from 1 to 14.
    EXPECT_EQ(DxfColumn(), 14); // 13 characters written
    WriteDxfChar('\r');
    WriteDxfReal(-0.25, 12, 6);
    WriteDxfChar('\r');
    WriteDxfReal(5.0, 0, 6); // no width: nothing
    // Unlike the real above, an integer of width 0 still writes its digits. The text then pads to
    // four characters, which gives 7, two blanks and ab.
    WriteDxfInt(7, 0);
    WriteDxfText("ab", 4);
    WriteDxfChar('\r');
    EndDxfFile();
    const std::string bytes = Bytes(path);
    EXPECT_NE(bytes.find("\r123456.500000\r   -0.250000\r7  ab\r  0\rENDSEC\r"),
              std::string::npos);
    EXPECT_EQ(PadTextLeft("abc", 2), "abc");
    EXPECT_EQ(PadTextLeft("abc", 5), "  abc");
}

TEST(DxfLineWriter, AFileThatCannotBeCreatedShowsTheAlertAndWritesNothing) {
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TFile file(testing::TempDir() + "no such folder/out.dxf");
    EXPECT_FALSE(BeginDxfFile(file));
    EXPECT_NE(ImportStopFlag(), 0) << "the failed open is the error";
    // Writing after a failed open must be harmless, and EndDxfFile must still report the failure
    // to a caller that ignored the result of BeginDxfFile.
    WriteDxfLine(1, 2, 3);
    EXPECT_NE(EndDxfFile(), 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_NE(platform::LastModalText().find("out.dxf"), std::string::npos)
        << platform::LastModalText();
    EXPECT_FALSE(file.Exists());
}

// A write, sync, close or rename that fails is returned and shown, and the file that was
// there stays byte for byte.
TEST(DxfLineWriter, AFailedSaveIsShownAndKeepsTheOldFile) {
    const std::string path = testing::TempDir() + "kept.dxf";
    // The full disk comes from the 100-byte limit and has no errno of its own. The other rows
    // inject an errno at one step and pass -1, the value that also lifts the limit after the run.
    const struct {
        const char* what;
        TFileStep step;
        int err;
        long long limit;
    } cases[] = {
        {"a full disk", TFileStep::write, 0, 100},
        {"EIO on write", TFileStep::write, EIO, -1},
        {"fsync", TFileStep::sync, EIO, -1},
        {"close", TFileStep::close, EIO, -1},
        {"rename", TFileStep::rename, EACCES, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        { std::ofstream(path, std::ios::binary) << "the old file"; }
        platform::QueueMessageAnswer(platform::kAnswerOk);
        TFile file(path);
        ASSERT_TRUE(BeginDxfFile(file));
        // The limit and the injected error are set only after the file has begun, so they strike
        // while writing or finishing. They are global, and are lifted again before the checks so
        // that the next case starts without them.
        SetFileWriteLimitForTest(c.limit);
        SetFileFaultForTest(c.step, c.err);
        SetDxfLastPoint(0, 0, 0);
        // A line entity takes more than 100 bytes, so 50 of them go far beyond the limit of the
        // full-disk case.
        for (int k = 0; k < 50; ++k) {
            WriteDxfLine(k, 2, 3);
        }
        EXPECT_NE(EndDxfFile(), 0);
        ClearFileFaultsForTest();
        SetFileWriteLimitForTest(-1);
        EXPECT_NE(ImportStopFlag(), 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the alert was shown";
        EXPECT_NE(platform::LastModalText().find("kept.dxf"), std::string::npos)
            << platform::LastModalText();
        EXPECT_EQ(Bytes(path), "the old file");
    }
}

// ezdxf, an independent reader, opens the file and finds the one line.
TEST(DxfLineWriter, EzdxfReadsTheLine) {
    const std::string path = testing::TempDir() + "ezdxf_line.dxf";
    WriteOneLine(path);
    const std::string command =
        std::string("/usr/bin/python3 '") + CORVALIND_DXF_READER + "' '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 256> buffer{};
    // The output is read to its end before pclose waits for the child, so the child cannot block
    // on a full pipe.
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        out += buffer.data();
    }
    ASSERT_EQ(pclose(pipe), 0) << out;
    EXPECT_EQ(out, "audit 0\ncount LINE 1\n"
                   "point LINE 0 0.000000000 0.000000000 0.000000000\n"
                   "point LINE 0 1.000000000 2.000000000 3.000000000\n");
}

} // namespace
