// The strength limit table: record operations, interpolation, cell texts and edits behind the
// results gate, and the file section against bytes assembled from its layout.
#include "stability/strength_limits.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/display_units.h"
#include "foundation/file.h"
#include "foundation/number_text.h"
#include "platform/answers.h"
#include "sections/stage_records.h"
#include "stability/stability_modules.h"
#include "tanks/load_conditions.h"
#include "tests/document/dialog_fixture.h"
#include "tests/support/dialog_answers.h"
#include "tests/tanks/file_bytes.h"

namespace {

// Checks the strength limit table through its free functions: adding, inserting, deleting and
// sorting records, interpolating allowable values by position, showing and editing cells, and
// writing and reading the file section. The table, the display units, the zero point and the
// analysis status are shared global state, so the fixture sets them before each test and restores
// them after. Add puts a record straight into the table, while Write and Read take the table
// through a real file in the temporary folder. Edits may open a message or dialog, so a test
// queues the answer first and then checks that it was used.
constexpr int kCheckChange = 5114;

// Builds the expected bytes of a section independently of the writer. The base takes this type as
// its parameter so that its calls return it and can be chained with Record.
struct TLimitBytes : TBigEndianBytes<TLimitBytes> {
    // The order is the layout: name, values, 32 zero bytes, one byte for each flag, 32 zero bytes.
    // Moving a call moves every later field and breaks the byte comparison.
    TLimitBytes& Record(const StrengthLimitRecord& r) {
        Text(r.name);
        for (double v : r.values) {
            F(v);
        }
        Zeros(32);
        for (int f : r.flags) {
            U8(f);
        }
        return Zeros(32);
    }
};

class StrengthLimits : public DialogFixture {
protected:
    // The base fixture goes first, then the table is emptied. With the zero point at the origin
    // and metres and kilograms chosen, a position shows the same number as it stores; tests that
    // need a shift or other units set them themselves.
    void SetUp() override {
        DialogFixture::SetUp();
        ResetStabilityModules();
        SetupLoadConditions();
        StageModule().referenceZeroPoint = Point3D{0.0, 0.0, 0.0};
        SetLengthUnit(kLengthMetres);
        SetMassUnit(kMassKilograms);
    }
    void TearDown() override {
        ResetStabilityModules();
        // Drops answers that a failed test left queued, so that the next test's message does not
        // take them.
        platform::ClearAnswers();
        SetAnalysisKind(2);
        // The gate test sets this status to 1; left so, a later edit would ask before changing
        // anything.
        AnalysisSettingsOf(2).status = 0;
        SetLengthUnit(kLengthMetres);
        SetMassUnit(kMassKilograms);
        DialogFixture::TearDown();
    }

    // A record at x with the value of the kind given.
    static StrengthLimitRecord& Add(double x, int value = 0, int flag = 0, double v = 0.0) {
        // The new record goes to the end, so its row equals the count. The returned reference
        // points into the table and may no longer hold after the next Add, so use it at once or
        // copy the record.
        AddStrengthLimit();
        StrengthLimitRecord& r = StrengthLimitAt(StrengthLimitCount());
        r.SetValue(strength_value::position, x);
        // Value 0 means that no kind was asked for, leaving a record with a position but no given
        // value. Otherwise the number and its flag are set together, as a number without its flag
        // does not count.
        if (value != 0) {
            r.SetValue(value, v);
            r.flags[flag] = 1;
        }
        return r;
    }

    static std::string Path(const std::string& name) { return ::testing::TempDir() + name; }
    static std::string Write() {
        const std::string path = Path("limits.bin");
        TFile file(path);
        // EXPECT rather than ASSERT here and in Read, because ASSERT cannot be used in a function
        // that returns a value.
        EXPECT_EQ(file.Open(1, 0, 0, 0, 1), 0);
        EXPECT_EQ(WriteStrengthLimits(file), 0);
        EXPECT_EQ(file.Close(1), 0);
        return FileBytes(path);
    }
    // Stores the bytes, reads them as a section and hands back the reader's code unchecked, since
    // some tests expect a refusal. The code is kept until the file has been closed.
    static int Read(const std::string& bytes) {
        const std::string path = Path("limits_read.bin");
        Store(path, bytes);
        TFile file(path);
        EXPECT_EQ(file.Open(0, 1, 0, 0, 1), 0);
        const int code = ReadStrengthLimits(file);
        file.Close();
        return code;
    }
};

TEST_F(StrengthLimits, NewRecordsAreNamedAfterTheirRowAndInsertingKeepsTheOthers) {
    for (int i = 0; i < 4; ++i) {
        AddStrengthLimit();
    }
    // The new row takes its name from its row number, 3, while the old rows 3 and 4 keep theirs
    // and move down. Names can therefore repeat: two rows are now called Mod3.
    InsertStrengthLimit(3);
    ASSERT_EQ(StrengthLimitCount(), 5);
    EXPECT_EQ(StrengthLimitName(1), "Mod1");
    EXPECT_EQ(StrengthLimitName(2), "Mod2");
    EXPECT_EQ(StrengthLimitName(3), "Mod3");
    EXPECT_EQ(StrengthLimitName(4), "Mod3") << "the old row 3 moved down with its name";
    EXPECT_EQ(StrengthLimitName(5), "Mod4");
    EXPECT_EQ(StrengthLimitName(6), "");
    // Both ends are included, so rows 2, 3 and 4 go and the old row 5 becomes row 2. A range that
    // runs past the count deletes nothing at all, not even the rows that exist.
    DeleteStrengthLimits(2, 4);
    ASSERT_EQ(StrengthLimitCount(), 2);
    EXPECT_EQ(StrengthLimitName(2), "Mod4");
    DeleteStrengthLimits(1, 3); // beyond the count: nothing
    EXPECT_EQ(StrengthLimitCount(), 2);
}

TEST_F(StrengthLimits, InterpolatesAmongTheRecordsWhoseFlagIsSet) {
    EXPECT_EQ(AllowableShearAt(40.0), 0.0) << "no record";
    EXPECT_FALSE(HasAllowableShear());
    // One flagged record gives its value at every position, on either side of it.
    Add(50.0, strength_value::shear, strength_flag::shear, 700.0);
    for (double x : {-100.0, 50.0, 80.0}) {
        EXPECT_EQ(AllowableShearAt(x), 700.0) << x;
    }
    ClearStrengthLimits();
    Add(20.0, strength_value::moment, strength_flag::moment, 100.0);
    StrengthLimitRecord& skipped = Add(40.0);
    skipped.SetValue(strength_value::moment, 9999.0); // a number without its flag
    Add(60.0, strength_value::moment, strength_flag::moment, 300.0);
    // Between 20 and 60 the moment rises from 100 to 300, so at 30 it is 100 + 10 / 40 * 200 =
    // 150. At 40 it is 200, not the unflagged 9999. Outside the flagged records the nearest end
    // value holds: 100 at 10 and 300 at 70.
    const struct {
        double x, expected;
    } cases[] = {{30.0, 150.0}, {40.0, 200.0}, {10.0, 100.0}, {70.0, 300.0}, {20.0, 100.0}};
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(AllowableMomentAt(c.x), c.expected) << c.x;
    }
    EXPECT_TRUE(HasAllowableMoment());
    // Records exist but none gives a modulus, so the query says no and the value reads 0.
    EXPECT_FALSE(HasSectionModulus());
    EXPECT_EQ(SectionModulusAt(30.0), 0.0);
}

// The rows start as first, second, one at 5, 5 and 1. Swapping the smallest with row 1 gives one,
// second, first, so the two equal positions end up reversed. The modulus and its flag must travel
// with the name.
TEST_F(StrengthLimits, SortSwapsWholeRecordsWithoutKeepingEqualPositionsInOrder) {
    Add(5.0).name = "first";
    Add(5.0).name = "second";
    Add(1.0, strength_value::modulus, strength_flag::modulus, 2.5).name = "one";
    SortStrengthLimits();
    EXPECT_EQ(StrengthLimitName(1), "one");
    EXPECT_EQ(StrengthLimitName(2), "second");
    EXPECT_EQ(StrengthLimitName(3), "first");
    EXPECT_EQ(StrengthLimitAt(1).Value(strength_value::modulus), 2.5);
    EXPECT_TRUE(StrengthLimitAt(1).Given(strength_flag::modulus));
}

TEST_F(StrengthLimits, CellsShowDisplayUnitsAndADashForAValueNotGiven) {
    // The zero point lies at -10 m, so the record at 15 m is shown as 15 - (-10) = 25 m, or 2500
    // cm.
    StageModule().referenceZeroPoint = Point3D{-10.0, 0.0, 0.0};
    Add(15.0, strength_value::modulus, strength_flag::modulus, 2.0);
    SetLengthUnit(kLengthCentimetres);
    SetMassUnit(kMassTonnes);
    EXPECT_EQ(StrengthLimitCellText(1, 1), "Mod1");
    EXPECT_DOUBLE_EQ(std::stod(StrengthLimitCellText(1, 2)), 2500.0) << "25 m from the zero point";
    EXPECT_DOUBLE_EQ(std::stod(StrengthLimitCellText(1, 3)), 2.0e6) << "2 m^3 in cm^3";
    // These kinds have no flag set, so their cells show a dash instead of a zero.
    for (int column : {4, 5, 6}) {
        EXPECT_EQ(StrengthLimitCellText(1, column), "-") << column;
    }
    // A row or column outside the table gives an empty text, unlike StrengthLimitAt, which stops
    // the program for such a row.
    EXPECT_EQ(StrengthLimitCellText(2, 1), "");
    EXPECT_EQ(StrengthLimitCellText(1, 7), "");
    SetLengthUnit(kLengthFeet);
    EXPECT_EQ(StrengthStressUnitText(), "t/ft^2");
    // 1 t/ft^2 is 1000 kg over 0.3048^2 m^2.
    EXPECT_NEAR(StressFromUnit(1.0, kLengthFeet), 1000.0 / (0.3048 * 0.3048), 1e-6);
    // Going to stored units and back must return the starting number, which ties the two
    // conversions to each other as well as to the figure above.
    EXPECT_NEAR(StressToUnit(StressFromUnit(3.0, kLengthFeet), kLengthFeet), 3.0, 1e-12);
    EXPECT_NEAR(ModulusFromUnit(1.0, kLengthFeet), 0.3048 * 0.3048 * 0.3048, 1e-15);
}

TEST_F(StrengthLimits, EditsParseInDisplayUnitsAndADashClears) {
    StageModule().referenceZeroPoint = Point3D{-10.0, 0.0, 0.0};
    Add(0.0);
    SetStrengthLimitCellText(1, 1, "Frame 40");
    // The reverse of the display shift: 12.5 typed from a zero point at -10 is stored as 2.5.
    SetStrengthLimitCellText(1, 2, "12.5");
    SetStrengthLimitCellText(1, 3, "3");
    // The unit written in the text wins over the kilograms on display, so 200 t is stored as
    // 200000 kg; the moment in t.m below is scaled in the same way.
    SetStrengthLimitCellText(1, 4, "200 t");
    SetStrengthLimitCellText(1, 5, "40 t.m");
    // No record is added after this, so the reference stays good and shows the effect of each
    // later edit.
    const StrengthLimitRecord& r = StrengthLimitAt(1);
    EXPECT_EQ(r.name, "Frame 40");
    EXPECT_DOUBLE_EQ(r.Value(strength_value::position), 2.5);
    EXPECT_DOUBLE_EQ(r.Value(strength_value::modulus), 3.0);
    EXPECT_DOUBLE_EQ(r.Value(strength_value::shear), 200000.0);
    EXPECT_DOUBLE_EQ(r.Value(strength_value::moment), 40000.0);
    EXPECT_TRUE(r.Given(strength_flag::modulus) && r.Given(strength_flag::shear) &&
                r.Given(strength_flag::moment));
    // a text that is no number, or a position beyond 1e6 m, is refused in words, unchanged
    const struct {
        int column;
        const char* text;
        const char* message;
    } kRefused[] = {
        {3, "abc", "Modulus is not a number."},
        {4, "heavy", "Allow. Shear is not a number."},
        {2, "aft", "Position is not a number."},
        {2, "3e6", "Position must be between -1000000 and 1000000 m."},
        {3, "2.5x", "Modulus is not a number: '2.5x'."},
        {3, "1.2.3", "Modulus is not a number: '1.2.3'."},
        {3, "2,5", "Modulus is not a number: '2,5'."}, // the user writes a point
        {4, "2,5 t", "Allow. Shear is not a number."},
        {4, "200 t x", "Allow. Shear is not a number."},
        {5, "40 t.m x", "Allow. Moment is not a number."},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.text);
        const int beeps = platform::BeepCount();
        // The queued answer must be gone after the edit; if it is still pending, the text was
        // refused without a message or was accepted.
        platform::QueueMessageAnswer(platform::kAnswerOk);
        SetStrengthLimitCellText(1, c.column, c.text);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "no message";
        EXPECT_EQ(platform::LastModalText(), c.message);
        EXPECT_EQ(platform::BeepCount(), beeps);
        // All four numbers are compared for every text, as a refusal in one column must leave the
        // other columns alone too.
        EXPECT_DOUBLE_EQ(r.Value(strength_value::modulus), 3.0);
        EXPECT_DOUBLE_EQ(r.Value(strength_value::shear), 200000.0);
        EXPECT_DOUBLE_EQ(r.Value(strength_value::position), 2.5);
        EXPECT_DOUBLE_EQ(r.Value(strength_value::moment), 40000.0);
    }
    // an expression reads as its value; the user's decimal comma as the point
    SetStrengthLimitCellText(1, 6, "150");
    const double stress = r.Value(strength_value::stress);
    // Zero in between, so that the expression has to store the stress again; otherwise the value
    // left by "150" would pass the check.
    SetStrengthLimitCellText(1, 6, "0");
    SetStrengthLimitCellText(1, 6, "300/2");
    EXPECT_DOUBLE_EQ(r.Value(strength_value::stress), stress);
    {
        // The decimal comma lasts until the end of this block. Under it "2,5" is accepted,
        // although the same text was refused above, and a point still works.
        const TScopedDecimalComma comma(true);
        SetStrengthLimitCellText(1, 3, "2,5");
        EXPECT_DOUBLE_EQ(r.Value(strength_value::modulus), 2.5);
        SetStrengthLimitCellText(1, 3, "3.0");
        EXPECT_DOUBLE_EQ(r.Value(strength_value::modulus), 3.0);
        // The arithmetic is done before the unit is applied: 2 * 1.5 = 3 t, stored as 3000 kg. In
        // the same way (20 + 20) / 2 gives 20 t.m, stored as 20000.
        SetStrengthLimitCellText(1, 4, "2*1,5 t");
        EXPECT_DOUBLE_EQ(r.Value(strength_value::shear), 3000.0);
        SetStrengthLimitCellText(1, 5, "(20+20)/2 t.m");
        EXPECT_DOUBLE_EQ(r.Value(strength_value::moment), 20000.0);
    }
    // The dash clears the number and its flag together, so the cell shows a dash again rather than
    // 0.
    SetStrengthLimitCellText(1, 3, "-");
    EXPECT_EQ(r.Value(strength_value::modulus), 0.0);
    EXPECT_FALSE(r.Given(strength_flag::modulus));
    EXPECT_EQ(StrengthLimitCellText(1, 3), "-");
}

TEST_F(StrengthLimits, AnEditPastTheGateClearsTheUpToDateWordADeclinedOneChangesNothing) {
    Add(10.0).SetValue(strength_value::modulus, 0.0);
    LoadingDataUpToDate() = 1;
    // For the message that refuses the text. The word is cleared once the gate is passed, before
    // the text is known to be a number.
    platform::QueueMessageAnswer(platform::kAnswerOk);
    SetStrengthLimitCellText(1, 3, "not a number");
    EXPECT_EQ(LoadingDataUpToDate(), 0) << "even a text that does not parse";

    LoadingDataUpToDate() = 1;
    SetAnalysisKind(2);
    AnalysisSettingsOf(2).status = 1; // an analysis under way asks first
    // Answers the question about changing data under a running analysis with Cancel. The name and
    // the up-to-date word must then stay as they were, and the answer must have been used.
    QueueDialogAnswer(kCheckChange, [](platform::Window*) {}, platform::kIdCancel);
    SetStrengthLimitCellText(1, 1, "Renamed");
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(StrengthLimitName(1), "Mod1");
    EXPECT_EQ(LoadingDataUpToDate(), 1);
}

TEST_F(StrengthLimits, FileSectionFollowsTheLayoutAndReadsBack) {
    StrengthLimitRecord& a = Add(12.3456789, strength_value::modulus, strength_flag::modulus, 1.1);
    // 31 characters, which together with the length byte fill the 32 bytes of the name field
    // exactly.
    a.name = "Midship frame with a long name!";
    a.flags[0] = a.flags[10] = 1;
    a.SetValue(12, -7.25);
    const StrengthLimitRecord wa = a; // the next record may move the table
    StrengthLimitRecord& b = Add(-40.0, strength_value::shear, strength_flag::shear, 3.0e6);
    b.SetValue(strength_value::moment, 4.5e8);
    b.flags[strength_flag::moment] = 1;
    const StrengthLimitRecord wb = b;

    TLimitBytes expected;
    // Two words come before the records, the second being their count, which makes the 8 bytes in
    // the size check below.
    expected.U32(1).U32(2).Record(wa).Record(wb);
    const std::string bytes = Write();
    ASSERT_EQ(bytes.size(), 8u + 2u * kStrengthLimitRecordSize);
    EXPECT_EQ(bytes, expected.b);

    ClearStrengthLimits();
    // A row that must be gone after reading: the section replaces the table and is not appended to
    // it.
    Add(99.0);
    ASSERT_EQ(Read(bytes), 0);
    ASSERT_EQ(StrengthLimitCount(), 2);
    for (int i = 1; i <= 2; ++i) {
        const StrengthLimitRecord& w = i == 1 ? wa : wb;
        const StrengthLimitRecord& r = StrengthLimitAt(i);
        EXPECT_EQ(r.name, w.name);
        for (int k = 1; k <= kStrengthLimitValues; ++k) {
            // The file stores four-byte floats, so 12.3456789 or 1.1 comes back rounded; the
            // expected value goes through the same narrowing.
            EXPECT_EQ(r.Value(k), static_cast<double>(static_cast<float>(w.Value(k)))) << k;
        }
        EXPECT_EQ(r.flags, w.flags);
    }
}

TEST_F(StrengthLimits, ABadSectionIsRefusedWithTheTableUnchanged) {
    StrengthLimitRecord one;
    one.name = "Kept";
    TLimitBytes good;
    good.U32(1).U32(1).Record(one);
    std::string longName = good.b;
    // The first record starts after the 8 header bytes with the length of its name; 255 is more
    // than the 31 characters the field can hold.
    longName[8] = static_cast<char>(255);
    TLimitBytes tooMany;
    // Announces three records but carries two.
    tooMany.U32(1).U32(3).Record(one).Record(one);
    TLimitBytes huge;
    huge.U32(1).U32(0xFFFFFFFFu);
    std::string nan = good.b;
    // The first value follows the 8 header bytes and the 32 of the name. These four bytes are a
    // big-endian float that is not a number; the length is given because the literal contains zero
    // bytes, which would otherwise end the string early.
    nan.replace(8 + 32, 4, std::string("\x7F\xC0\x00\x00", 4));
    const struct {
        const char* name;
        std::string bytes;
        int code;
    } cases[] = {{"count beyond the file", tooMany.b, kInvalidData},
                 {"count of 2^32 - 1", huge.b, kInvalidData},
                 {"cut record", good.b.substr(0, good.b.size() - 10), kInvalidData},
                 {"length byte 255", longName, kInvalidData},
                 {"value not a number", nan, kInvalidData},
                 {"cut header", good.b.substr(0, 6), kEndOfFile}};
    // Every case starts again from one named row, so a reader that emptied or partly filled the
    // table before refusing would be noticed. A header cut short gives the end-of-file code,
    // whereas bad or missing record data counts as invalid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStrengthLimits();
        Add(7.0).name = "Before";
        EXPECT_EQ(Read(c.bytes), c.code);
        ASSERT_EQ(StrengthLimitCount(), 1);
        EXPECT_EQ(StrengthLimitName(1), "Before");
    }
}

// A plain TEST without the dialog fixture, so it empties the table itself to put row 1 out of
// range. The failing call runs in a child process, and its error output is matched against the
// pattern.
TEST(StrengthLimitsDeathTest, ARowOutsideTheTableIsAProgrammingError) {
    ClearStrengthLimits();
    EXPECT_DEATH(StrengthLimitAt(1), "StrengthLimitAt: check failed: .*1..StrengthLimitCount");
}

} // namespace
