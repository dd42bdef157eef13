// The damage-case block against bytes assembled from the layout, other writers' counts,
// refusals that leave the cases alone, and the file commands through the answer queue.
#include "tanks/damage_case_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "tests/support/dialog_answers.h"
#include "tests/tanks/file_bytes.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// Builds a block field by field for comparing with written files or feeding to the reader. The
// calls can be chained because each gives back this type, and b holds the bytes so far.
struct TCaseBytes : TBigEndianBytes<TCaseBytes> {
    TCaseBytes& Header(std::uint32_t n, std::uint32_t m, std::uint32_t current) {
        // The header takes 2 + 4 + 4 + 4 = 14 bytes: a leading 1, the number of cases, the flags
        // per case and the current case, counted from 1.
        return S16(1).U32(n).U32(m).U32(current);
    }
    // A case record whose flags each have one value and no reals.
    TCaseBytes& Case(const std::string& name, const std::vector<int>& flags) {
        // The name fills 256 bytes whatever its length. Each flag then takes 4 + 1 + 4 = 9 bytes:
        // its value count, the value and its real count. With three flags a record is 256 + 27 =
        // 283 bytes.
        Text(name, 256);
        for (int f : flags) {
            U32(1).U8(f).U32(0);
        }
        return *this;
    }
};

// The block of Intact and DCase 1 over three items, DCase 1 damaging item 2, current 2.
const std::string& TwoCases() {
    static const std::string bytes =
        TCaseBytes{}.Header(2, 3, 2).Case("Intact", {0, 0, 0}).Case("DCase 1", {0, 1, 0}).b;
    return bytes;
}

// Sets up a design of three items, so each case holds three flags, and gives the tests short ways
// to build, describe and read cases.
class DamageCaseFileTest : public TankModelTest {
protected:
    void SetUp() override {
        TankModelTest::SetUp();
        AddItem("A", tank_kind::tank, 1);
        AddItem("B", tank_kind::tank, 2);
        AddItem("C", tank_kind::compartment, 3);
        DamageCases().DamageFile().Reset();
        DamageCases().InitDamageFile();
    }
    void TearDown() override {
        // An answer left over means that an expected dialog never opened, so it fails the test;
        // the queue is then emptied all the same.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        DamageCases().DamageFile().Reset();
        TankModelTest::TearDown();
    }

    static std::string Path(const std::string& name) { return ::testing::TempDir() + name; }

    // Intact, DCase 1 with item 2 damaged, DCase 2 undamaged; current 2.
    static void ThreeCases() {
        // ResetToIntact leaves one case, so the two additions make three. Cases and flags are both
        // counted from 1.
        TDamageCaseList& list = DamageCases();
        list.ResetToIntact();
        list.AddCase();
        list.AddCase();
        list.CaseAt(2).Flag(2) = 1;
        list.SetCurrentCase(2);
    }
    // The whole state as text, one line per case such as "DCase 1:010" and then the current case,
    // so that a single comparison shows any change.
    static std::vector<std::string> Summary() {
        std::vector<std::string> s;
        TDamageCaseList& list = DamageCases();
        for (int c = 1; c <= list.CaseCount(); ++c) {
            std::string line = list.CaseAt(c).Name() + ":";
            for (int j = 1; j <= list.CaseAt(c).FlagCount(); ++j) {
                line += std::to_string(list.CaseAt(c).Flag(j));
            }
            s.push_back(line);
        }
        s.push_back("current " + std::to_string(list.CurrentCaseIndex()));
        return s;
    }
    // Stores the bytes as read.dcs, the name that the expected alerts quote, and returns the
    // reader's code, 0 for success. The open is checked with EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    static int Read(const std::string& bytes) {
        const std::string path = Path("read.dcs");
        Store(path, bytes);
        TFile file(path);
        EXPECT_EQ(file.Open(0, 1, 0, 0, 1), 0);
        const int code = ReadDamageCases(file);
        file.Close();
        return code;
    }
};

TEST_F(DamageCaseFileTest, BlockFollowsTheLayoutAndReadsBackWhole) {
    TDamageCaseList& list = DamageCases();
    list.ResetToIntact();
    list.AddCase();
    list.CaseAt(2).Flag(2) = 1;
    list.SetCurrentCase(2);
    const std::string path = Path("write.dcs");
    TFile file(path);
    ASSERT_EQ(file.Open(1, 0, 0, 0, 1), 0);
    ASSERT_EQ(WriteDamageCases(file), 0);
    ASSERT_EQ(file.Close(1), 0);
    const std::string bytes = FileBytes(path);
    // 14 for the header and two records of 283.
    ASSERT_EQ(bytes.size(), 580u);
    // The length is given because the text holds zero bytes and would otherwise end at the first
    // one.
    EXPECT_EQ(bytes.substr(0, 14), std::string("\x00\x01\x00\x00\x00\x02\x00\x00\x00\x03\x00\x00"
                                               "\x00\x02",
                                               14));
    // The second record starts at 14 + 283 = 297. Its first flag value lies 256 + 4 = 260 bytes
    // in, behind the name and a value count, and the next ones follow 9 bytes apart.
    const std::size_t second = 14 + 256 + 27;
    EXPECT_EQ(bytes[second + 260], 0);
    EXPECT_EQ(bytes[second + 269], 1);
    EXPECT_EQ(bytes[second + 278], 0);
    EXPECT_EQ(bytes, TwoCases());

    // Dropping the second case first makes sure that what Summary shows came from the file.
    list.ResetToIntact();
    ASSERT_EQ(Read(bytes), 0);
    EXPECT_EQ(Summary(), (std::vector<std::string>{"Intact:000", "DCase 1:010", "current 2"}));
    EXPECT_EQ(list.CasesDefined(), 1);
    EXPECT_EQ(list.Saved(), 1) << "reading leaves saved";
}

TEST_F(DamageCaseFileTest, OtherWritersCountsAreSkipped) {
    // flag 2 of case 2 with three values (1, 7, 7) and two reals
    const std::string block = TCaseBytes{}
                                  .Header(2, 3, 1)
                                  .Case("Intact", {0, 0, 0})
                                  .Text("Flooded", 256)
                                  .U32(1).U8(0).U32(0)
                                  .U32(3).U8(1).U8(7).U8(7).U32(2).F(1.5).F(2.5)
                                  .U32(1).U8(1).U32(0)
                                  .b;
    // Only the first value of a flag counts. The two 7s and both reals must be passed over
    // exactly, or the third flag would be read from the wrong place and "011" would not come out.
    ASSERT_EQ(Read(block), 0);
    EXPECT_EQ(Summary(), (std::vector<std::string>{"Intact:000", "Flooded:011", "current 1"}));
}

TEST_F(DamageCaseFileTest, AStoredCurrentCaseOutsideTheCasesGivesCaseOne) {
    ThreeCases();
    std::string block = TwoCases();
    // Byte 13 is the low byte of the current case, so the block now names case 7 of two.
    block[13] = 7;
    ASSERT_EQ(Read(block), 0);
    EXPECT_EQ(DamageCases().CurrentCaseIndex(), 1);
}

TEST_F(DamageCaseFileTest, RefusedBlocksLeaveTheCasesAsTheyWere) {
    // Three cases are in memory while the blocks hold at most two that could be read, so even a
    // partly applied block would show in the summary.
    ThreeCases();
    const std::vector<std::string> before = Summary();
    // The 18 zero bytes stand in for the other two flags and bring the record to its full 283
    // bytes, so the value count 0 is the reason for refusal and not a short file.
    const std::string zeroValues =
        TCaseBytes{}.Header(1, 3, 1).Text("Z", 256).U32(0).U8(1).U32(0).b + std::string(18, '\0');
    // the header is 14 bytes; the cases follow it
    const std::string named =
        "'" + std::filesystem::weakly_canonical(Path("read.dcs")).string() + "'";
    const std::string casesEnd = named + " ends before its damage cases (byte 14).";
    // Code 38 goes with blocks that end too early and 13 with values that cannot be accepted. In
    // the two rows with a huge value or real count the record has its full ordinary length, so
    // only the count itself points past the end.
    const struct {
        const char* what;
        std::string bytes;
        int code;
        std::string alert;
    } cases[] = {
        {"n FFFFFFFF in a 14-byte block", TCaseBytes{}.Header(0xFFFFFFFF, 3, 1).b, 38,
         casesEnd},
        {"no case", TCaseBytes{}.Header(0, 3, 1).b, 13,
         named + " holds a value its header cannot take (byte 0)."},
        {"a value count 0", zeroValues, 13,
         named + " holds a value its damage cases cannot take (byte 14)."},
        {"cut in the last record", TwoCases().substr(0, TwoCases().size() - 3), 38, casesEnd},
        {"a value count past the end",
         TCaseBytes{}.Header(1, 3, 1).Text("V", 256).U32(0x7FFFFFFF).U8(1).U32(0).b +
             std::string(18, '\0'),
         38, casesEnd},
        {"a real count past the end",
         TCaseBytes{}.Header(1, 3, 1).Text("R", 256).U32(1).U8(1).U32(0x40000000).b +
             std::string(18, '\0'),
         38, casesEnd},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Queued before the read, because the alert opens during it. An empty queue afterwards
        // proves that the alert was shown.
        platform::QueueMessageAnswer(platform::kAnswerOk);
        EXPECT_EQ(Read(k.bytes), k.code);
        EXPECT_EQ(platform::PendingAnswerCount(), 0) << "the file's alert";
        EXPECT_EQ(platform::LastModalText(), k.alert);
        EXPECT_EQ(Summary(), before);
    }

    AddItem("D", tank_kind::tank, 4);
    // Gives the existing cases a fourth flag, so a block that read well with three items no longer
    // fits the design. The summary is taken anew because the earlier one has three flags per case.
    DamageCases().InsertTank(4, 0);
    const std::vector<std::string> four = Summary();
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_EQ(Read(TwoCases()), 8);
    // This alert quotes the path as it was given, while the ones in the table above quote it in
    // canonical form.
    EXPECT_EQ(platform::LastModalText(),
              "The damage cases in the file '" + Path("read.dcs") +
                  "' were not read: each case holds flags for 3 tanks, and this design has 4.");
    EXPECT_EQ(Summary(), four);
}

TEST_F(DamageCaseFileTest, SaveAsAndOpenThroughTheFileDialogs) {
    ThreeCases();
    TDamageCaseList& list = DamageCases();
    ASSERT_EQ(list.Saved(), 0);
    QueueFileAnswer("save", "");
    EXPECT_EQ(SaveDamageCaseFileAs(1), 0);
    EXPECT_EQ(list.Saved(), 0) << "a cancelled Save As leaves saved";

    const std::string path = Path("cases.dcs");
    QueueFileAnswer("save", path);
    ASSERT_EQ(SaveDamageCaseFileAs(1), 1);
    EXPECT_EQ(list.Saved(), 1);
    EXPECT_EQ(FileBytes(path).size(), 14u + 3u * (256u + 27u));

    // Once saved, a Save As cancelled or failing leaves the cases counted as unsaved.
    QueueFileAnswer("save", "");
    EXPECT_EQ(SaveDamageCaseFileAs(1), 0);
    EXPECT_EQ(list.Saved(), 0);
    // With 0 the save has to go through without a file dialog: no answer is queued, and an
    // unanswered dialog would fail the test.
    ASSERT_EQ(SaveDamageCaseFileAs(0), 1);
    ASSERT_EQ(list.Saved(), 1);
    // Answers are queued in the order the dialogs open: first the path, then the alert about the
    // folder that does not exist.
    QueueFileAnswer("save", Path("no-such-folder/cases.dcs"));
    platform::QueueMessageAnswer(platform::kAnswerOk); // the file's alert
    EXPECT_EQ(SaveDamageCaseFileAs(1), 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_EQ(list.Saved(), 0);

    const std::vector<std::string> saved = Summary();
    // Back to one case, so the cancelled open can be seen to change nothing and the second open to
    // bring all three back.
    list.ResetToIntact();
    QueueFileAnswer("open", "");
    EXPECT_EQ(OpenDamageCaseFile(1), 0);
    EXPECT_EQ(list.CaseCount(), 1);
    QueueFileAnswer("open", path);
    ASSERT_EQ(OpenDamageCaseFile(1), 1);
    EXPECT_EQ(Summary(), saved);
}

TEST_F(DamageCaseFileTest, NewCasesAskBeforeDiscardingUnsavedOnes) {
    TDamageCaseList& list = DamageCases();
    EXPECT_EQ(NewDamageCases(), 0) << "saved cases: no question";

    ThreeCases();
    const std::vector<std::string> before = Summary();
    // Cancel at the question keeps everything. The result 1 means that the new cases were not
    // made, and 0 that they were.
    platform::QueueMessageAnswer(platform::kAnswerCancel);
    EXPECT_EQ(NewDamageCases(), 1);
    EXPECT_EQ(Summary(), before);

    // Yes leads on to the file dialog. Unless that save succeeds the cases must stay, as they
    // would otherwise be lost.
    platform::QueueMessageAnswer(platform::kAnswerYes);
    QueueFileAnswer("save", "");
    EXPECT_EQ(NewDamageCases(), 1) << "Yes, then the save was cancelled";
    EXPECT_EQ(Summary(), before);
    EXPECT_EQ(list.Saved(), 0);

    platform::QueueMessageAnswer(platform::kAnswerYes);
    QueueFileAnswer("save", Path("no-such-folder/kept.dcs"));
    platform::QueueMessageAnswer(platform::kAnswerOk); // the file's alert
    EXPECT_EQ(NewDamageCases(), 1) << "Yes, then the save failed";
    EXPECT_EQ(Summary(), before);
    EXPECT_EQ(list.Saved(), 0);

    platform::QueueMessageAnswer(platform::kAnswerYes);
    QueueFileAnswer("save", Path("kept.dcs"));
    EXPECT_EQ(NewDamageCases(), 0);
    // The file holds all three cases, 14 + 3 x 283 = 863 bytes, while one is left in memory: the
    // save came before the discarding.
    EXPECT_EQ(FileBytes(Path("kept.dcs")).size(), 14u + 3u * (256u + 27u));
    EXPECT_EQ(list.CaseCount(), 1);

    ThreeCases();
    // No drops the cases without a file dialog, and the single intact case that remains counts as
    // saved.
    platform::QueueMessageAnswer(platform::kAnswerNo);
    EXPECT_EQ(NewDamageCases(), 0);
    EXPECT_EQ(Summary(), (std::vector<std::string>{"Intact:000", "current 1"}));
    EXPECT_EQ(list.Saved(), 1);
}

} // namespace
