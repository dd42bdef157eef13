// Fixed-width fields: the exact bytes written, the point in a decimal-comma locale, and the
// last write result.
#include "foundation/field_writers.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/foundation_services.h"
#include "tests/foundation/user_locale_scope.h"
#include "tests/support/scoped_services.h"

namespace {

// Records what the writers hand to a file object; error is returned by every write.
struct RecordingFile {
    std::string bytes;
    int writes = 0;
    int error = 0;
    int WriteChars(const std::string& text, int count) {
        bytes.append(text, 0, static_cast<std::size_t>(count));
        ++writes;
        return error;
    }
    int WriteByte(int value) {
        bytes += static_cast<char>(value & 0xFF);
        ++writes;
        return error;
    }
};

class CountingTicks final : public ScopedServices<TFoundationServices, SetFoundationServices> {
public:
    void ProgressTick() override { ++ticks; }
    int ticks = 0;
};

class FieldWriters : public testing::Test {
protected:
    CountingTicks progress;
    UserLocaleScope locale{"."};
    RecordingFile file;
};

} // namespace

TEST_F(FieldWriters, RightAlignRealsAndCutThemToTheWidth) {
    WriteRealField(8, 2, 3.14159, file);
    EXPECT_EQ(file.bytes, "    3.14");
    file.bytes.clear();
    WriteRealField(8, 3, 123456.789, file);
    EXPECT_EQ(file.bytes, "123456.7");
    file.bytes.clear();
    WriteRealField(8, 3, -1e-20, file); // tiny values are zero, without a sign
    EXPECT_EQ(file.bytes, "   0.000");
    file.bytes.clear();
    WriteRealField(0, 3, 1.0, file);
    EXPECT_EQ(file.bytes, "");
    EXPECT_EQ(NumberFormat().precision, 3); // put back
    EXPECT_EQ(progress.ticks, 4);
}

TEST(FieldWritersInACommaLocale, StillWriteAPointAndRestoreTheAcceptance) {
    UserLocaleScope locale(",");
    RecordingFile file;
    ASSERT_TRUE(DecimalCommaAccepted());
    WriteRealField(6, 1, 2.25, file);
    EXPECT_EQ(file.bytes, "   2.2"); // 2.25 is exact: the tie goes to even
    EXPECT_TRUE(DecimalCommaAccepted());
    EXPECT_EQ(RealToText(2.25, 1), "2,2");
    SetDecimalCommaAccepted(false);
    WriteRealField(6, 1, 2.75, file);
    EXPECT_FALSE(DecimalCommaAccepted());
}

TEST_F(FieldWriters, WriteIntegersTextsBlanksAndRecordEnds) {
    WriteIntField(5, -42, file);
    WriteIntField(3, 12345, file); // cut to the width
    WriteTextField(6, "ab", file);
    WriteTextField(6, "abcdefghij", file); // written whole
    EXPECT_EQ(progress.ticks, 4);
    const int writesBefore = file.writes;
    WriteBlanks(3, file);
    WriteBlanks(0, file);
    WriteBlanks(-2, file);
    EXPECT_EQ(file.writes - writesBefore, 3); // one write per blank
    EXPECT_EQ(progress.ticks, 4);             // blanks give no tick
    EndRecord(file);
    EXPECT_EQ(file.bytes, "  -42123ab    abcdefghij   \r\n");
}

TEST_F(FieldWriters, KeepTheResultOfTheLastWrite) {
    file.error = 112; // disk full
    WriteRealField(8, 2, 1.0, file);
    EXPECT_EQ(LastWriteResult(), 112);
    file.error = 0;
    WriteTextField(4, "x", file);
    EXPECT_EQ(LastWriteResult(), 0);
    file.error = 38;
    EndRecord(file);
    EXPECT_EQ(LastWriteResult(), 38);
    file.error = 0;
    WriteBlanks(1, file);
    EXPECT_EQ(LastWriteResult(), 0);
}
