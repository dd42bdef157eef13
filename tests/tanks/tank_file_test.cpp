/*
 * Checks the binary tank file from both sides, against records assembled byte by byte. TTankBytes
 * builds the header, tank and boundary records. Written saves the model and returns the file's
 * bytes, while Read stores given bytes and loads them, adding the tanks to those already in the
 * model. In both directions the tank list comes first and the calibration rows follow on the same
 * open file. Positions are stored relative to a zero point with heights inverted, so a round trip
 * needs the same zero point for writing and reading.
 */
#include "tanks/tank_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "foundation/display_units.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "sections/hydrostatic_block.h"
#include "tanks/tank_stage.h"
#include "tests/tanks/file_bytes.h"
#include "tests/tanks/tank_fixture.h"

namespace {

// The tank file's records.
struct TTankBytes : TBigEndianBytes<TTankBytes> {
    // 2 + 2 + 4 x 1 + 80 = 88 bytes, so the first tank record starts at byte 88.
    TTankBytes& Header(int version, int count, int unit = 0, int calibrated = 0) {
        return S16(version).S16(count).U8(unit).U8(0).U8(calibrated).U8(0).Zeros(80);
    }
    // A tank record: name, 13 floats, rows, kind, fluid, flag, spare, reserved, id.
    TTankBytes& Tank(const std::string& name, const double (&floats)[13], std::uint32_t rows,
                     int kind, int fluid, std::uint32_t id) {
        // The record is 98 bytes. After the name come 13 floats of 4 bytes (52), the row count
        // (4), four single bytes, two reserved and the id (4), which leaves 32 for the name. Float
        // n, counted from 0, is therefore at 32 + 4n.
        Text(name);
        for (double v : floats) {
            F(v);
        }
        // The fluid slot is written twice, on either side of the flag byte.
        return U32(rows).U8(kind).U8(fluid).U8(1).U8(fluid).S16(0).U32(id);
    }
    TTankBytes& Boundary(std::uint32_t firstId, int flags = 0x3FF) {
        // 4 + 60 + 10 + 40 = 114 bytes: the first surface id, the other ids as zeros, ten flags
        // and a reserve.
        U32(firstId).Zeros(60);
        for (int n = 0; n < 10; ++n) {
            // Bit n of the mask becomes flag n + 1, so 0x3FE clears only flag 1, the fore x limit.
            U8((flags >> n) & 1);
        }
        return Zeros(40);
    }
};

class TankFileTest : public TankModelTest {
protected:
    void TearDown() override {
        // An answer still waiting means that an expected alert did not appear. The queue is
        // emptied afterwards, so such a failure does not spill into the next test.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        platform::ClearAnswers();
        // The read shift is shared state; left set, it would move the boxes of later version 3
        // reads.
        ReadShift() = Point3D{0.0, 0.0, 0.0};
        TankModelTest::TearDown();
    }

    std::string Path(const std::string& name) const { return ::testing::TempDir() + name; }

    std::string Written(const std::string& name, double zx = 0, double zy = 0, double zz = 0) {
        const std::string path = Path(name);
        TFile file(path);
        EXPECT_EQ(file.Open(1, 0, 0, 0, 0), 0);
        // The tank list has to be written before the calibration rows, since the reader takes them
        // in that order.
        EXPECT_EQ(WriteTankFile(file, zx, zy, zz), 1);
        EXPECT_EQ(WriteCalibrationTables(file), 1);
        file.Close();
        // Read back only after Close, when the whole file has been written out.
        return FileBytes(path);
    }

    // Reads bytes as a tank file (and its calibration block); the reader's result.
    int Read(const std::string& bytes, int* version, double zx = 0, double zy = 0,
             double zz = 0) {
        const std::string path = Path("read.bqt");
        Store(path, bytes);
        TFile file(path);
        EXPECT_EQ(file.Open(0, 1, 0, 0, 0), 0);
        const int ok = ReadTankFile(file, zx, zy, zz, version);
        // The rows are read only after a good tank list: the list gives the number of rows for
        // each tank, and after a refusal the file position means nothing.
        const int rows = ok == 1 ? ReadCalibrationTables(file) : 0;
        file.Close();
        // 1 only if both parts were read.
        return ok == 1 && rows == 1 ? 1 : 0;
    }

    // An item with every field set: x 5..15, y -2..3, z 1..4 (design), fluid slot 12.
    static int AddFullItem(const std::string& name) {
        InsertNewTank(TankCount());
        const int i = TankCount();
        TTank box;
        GetTankCopy(&box, i);
        box.aftX = 5.0;
        box.foreX = 15.0;
        // Port and top differ between the ends, -2 against -1 and 1 against 8, so a writer or
        // reader that swaps the ends is caught.
        box.aftPortY = -2.0;
        box.forePortY = -1.0;
        box.aftStarboardY = box.foreStarboardY = 3.0;
        box.aftTopZ = 1.0;
        box.foreTopZ = 8.0;
        box.aftBottomZ = box.foreBottomZ = 4.0;
        box.intactPermeability = 0.9;
        box.damagedPermeability = 0.85;
        box.boundarySurfaces[0] = 321;
        SetTankSpecification(i, box);
        TankAt(i).name = name;
        // The gravity of 1.0 does not reach the file when a slot is given; the byte test expects
        // the table mark there.
        SetTankFluid(i, 1.0, 12);
        return i;
    }
};

TEST_F(TankFileTest, WrittenBytesFollowTheRecordTables) {
    const int unit = GetLengthUnit();
    // With no items the file is the 88-byte header alone.
    EXPECT_EQ(Written("empty.bqt"),
              TTankBytes{}.Header(7, 0, unit, AllTanksCalibrated() ? 1 : 0).b);

    // Longer than the 32-byte name field, so the writer has to cut it to fit.
    const std::string name40 = "A name of forty characters, well beyond!";
    ASSERT_EQ(name40.size(), 40u);
    const int i = AddFullItem(name40);
    // No rows means no calibration block, so the file ends with the boundary record.
    SetTankCalibrationRowCount(i, 0);
    const std::int32_t id = TankAt(i).id;
    // Zero point (1, 0.5, 10): a top at design z 8 is stored as the height 2.
    const double floats[13] = {0.9, kTableFluidGravity, 14, 4, -2.5, 2.5, 9, 6, -1.5, 2.5, 2,
                               6, 0.85};
    const std::string want = TTankBytes{}
                                 .Header(7, 1, unit, 0)
                                 .Tank(name40, floats, 0, 0, 12, static_cast<std::uint32_t>(id))
                                 .Boundary(321)
                                 .b;
    const std::string got = Written("one.bqt", 1.0, 0.5, 10.0);
    // Fatal, because the substr calls below depend on the length.
    ASSERT_EQ(got.size(), 88u + 98u + 114u);
    EXPECT_EQ(got, want);
    // Byte 88 of the record is the kind, so 89 to 91 are the fluid, the flag and the fluid again;
    // 0x0c is slot 12.
    EXPECT_EQ(got.substr(88 + 89, 3), std::string("\x0c\x01\x0c", 3));
    EXPECT_EQ(got.substr(88 + 72, 4), std::string("\x40\x00\x00\x00", 4)); // 2.0
    EXPECT_EQ(TankModel().saved, 1);
}

TEST_F(TankFileTest, WriteReadWriteGivesTheSameBytes) {
    AddFullItem("First");
    const int second = AddFullItem("Second");
    SetTankCalibrationRowCount(second, 3);
    for (int k = 1; k <= 3; ++k) {
        // Thirds and tenths have no exact float form, so the first write rounds them. The rounded
        // values must then pass through a read and a second write unchanged.
        SetCalibrationRow(second, k, CalibrationRow{1.0 / k, 10.0 / k, 3.0 / k, 0.1 * k, 10.0,
                                                    0.3, 2.0 + 0.1 * k, 1.0 / 3.0});
    }
    UpdateCalibratedFlag(second);
    ASSERT_TRUE(TankCalibrated(second));
    const std::string first = Written("first.bqt", 2.0, 0.0, 5.0);
    // Reading adds to the model, so without this reset the second file would hold four tanks.
    ResetTankModel();
    int version = 0;
    ASSERT_EQ(Read(first, &version, 2.0, 0.0, 5.0), 1);
    EXPECT_EQ(version, 7);
    ASSERT_EQ(TankCount(), 2);
    EXPECT_EQ(TankModel().saved, 1);
    EXPECT_TRUE(TankCalibrated(2));
    // Row 2 was set to 2.0 + 0.1 x 2 = 2.2. It comes back as the float nearest to that, widened to
    // double, so it is compared with 2.2f and not with 2.2.
    EXPECT_EQ(GetCalibrationRow(2, 2).centreZ, static_cast<double>(2.2f)); // float precision
    EXPECT_EQ(GetCalibrationRow(2, 1).freeSurfaceInertia, static_cast<double>(1.0f / 3.0f));
    EXPECT_EQ(Written("second.bqt", 2.0, 0.0, 5.0), first);
}

// The older versions, assembled by hand: each reads with its own rules.
TEST_F(TankFileTest, OlderVersionsReadWithTheirRules) {
    // One set of floats serves every version, so the differences below come from the version's
    // rules alone. Each read appends, which puts V2 at item 1, V3 at item 2 and so on.
    const double f[13] = {0.9, 1.025, 14, 4, -2.5, 2.5, 9, 6, -1.5, 2.5, 2, 6, 0.85};
    int version = 0;
    // Version 2: no fluid, the damaged permeability 0.95, the box as stored (no zero point).
    ASSERT_EQ(Read(TTankBytes{}.Header(2, 1).Tank("V2", f, 0, 1, 12, 40).b, &version, 1, 1, 10), 1);
    EXPECT_EQ(version, 2);
    // The record holds slot 12 and a damaged permeability of 0.85; version 2 uses neither.
    EXPECT_EQ(TankAt(1).fluid, 0);
    EXPECT_EQ(TankAt(1).damagedPermeability, 0.95);
    EXPECT_EQ(TankAt(1).kind, tank_kind::compartment);
    EXPECT_EQ(TankAt(1).id, 40);
    EXPECT_EQ(TankAt(1).foreX, 14.0);
    // With the zero point applied this would be 10 - 9 = 1; the stored 9 shows that version 2
    // leaves it out.
    EXPECT_EQ(TankAt(1).aftTopZ, 9.0);
    // Version 3: boxes shifted in x by the read shift; the fluid read.
    ReadShift() = Point3D{3.0, 7.0, 7.0};
    ASSERT_EQ(Read(TTankBytes{}.Header(3, 1).Tank("V3", f, 0, 0, 2, 41).b, &version), 1);
    // 14 + 3 = 17. The shift also has 7 in y and z, and the unchanged port limit below shows that
    // the y part is not used.
    EXPECT_EQ(TankAt(2).foreX, 17.0);
    EXPECT_EQ(TankAt(2).aftX, 7.0);
    EXPECT_EQ(TankAt(2).aftPortY, -2.5);
    EXPECT_EQ(TankAt(2).fluid, 2);
    // Version 4: relative to the zero point, heights inverted, no boundary record.
    ASSERT_EQ(Read(TTankBytes{}.Header(4, 1).Tank("V4", f, 0, 0, 0, 42).b, &version, 1, 0.5, 10),
              1);
    // 14 + 1 = 15. The read shift of 3 is still set, so this also shows that version 4 does not
    // add it.
    EXPECT_EQ(TankAt(3).foreX, 15.0);
    EXPECT_EQ(TankAt(3).aftStarboardY, 3.0);
    // Heights are inverted about the zero point: 10 - 2 = 8.
    EXPECT_EQ(TankAt(3).foreTopZ, 8.0);
    EXPECT_EQ(TankAt(3).boundarySurfaces[0], 0);
    // Version 5 with the fore-x flag clear: foreX opens to 1000.
    ASSERT_EQ(Read(TTankBytes{}.Header(5, 1).Tank("V5", f, 0, 0, 0, 43).Boundary(9, 0x3FE).b,
                   &version, 0, 0, 10),
              1);
    EXPECT_EQ(TankAt(4).foreX, 1000.0);
    // Flag 2 is set, so the aft limit keeps its stored value; only a cleared flag opens a limit.
    EXPECT_EQ(TankAt(4).aftX, 4.0);
    EXPECT_EQ(TankAt(4).boundarySurfaces[0], 9);
    // Version 5 still puts 0.95 in place of the stored 0.85.
    EXPECT_EQ(TankAt(4).damagedPermeability, 0.95);
    // Version 7, every flag set: every value kept, one calibration row of 32 bytes.
    TTankBytes v7;
    v7.Header(7, 1).Tank("V7", f, 2, 0, 3, 44).Boundary(0);
    // A calibration row is eight floats, 32 bytes, and this tank announces two. They come after
    // the whole tank list.
    v7.F(1.0).F(5.0).F(2.0).F(0.0).F(10.0).F(0.1).F(3.0).F(0.3);
    v7.F(0.5).F(2.5).F(1.0).F(1.0).F(10.0).F(0.1).F(3.5).F(0.3);
    ASSERT_EQ(Read(v7.b, &version, 0, 0, 10), 1);
    const TTank& t = TankAt(5);
    EXPECT_EQ(t.foreX, 14.0);
    EXPECT_EQ(t.aftX, 4.0);
    EXPECT_EQ(t.aftPortY, -2.5);
    EXPECT_EQ(t.foreStarboardY, 2.5);
    EXPECT_EQ(t.aftTopZ, 1.0);
    EXPECT_EQ(t.aftBottomZ, 4.0);
    EXPECT_EQ(t.foreTopZ, 8.0);
    EXPECT_EQ(t.foreBottomZ, 4.0);
    // From the file at last, hence the float form of 0.85, where the fixed 0.95 above compares as
    // a plain double.
    EXPECT_EQ(t.damagedPermeability, static_cast<double>(0.85f));
    EXPECT_EQ(t.fluid, 3);
    EXPECT_TRUE(TankCalibrated(5));
    EXPECT_EQ(GetCalibrationRow(5, 1).centreY, static_cast<double>(0.1f));
}

TEST_F(TankFileTest, ASideOpensOnlyWhenBothItsEndsAreOpen) {
    const double f[13] = {0.9, 1.025, 14, 4, -2.5, 2.5, 9, 6, -1.5, 2.5, 2, 6, 0.85};
    // Flags 3..6 for the aft port, starboard, top and bottom limits, 7..10 for the fore ones;
    // read about the zero point z 10, so heights 9, 6, 2, 6 are design z 1, 4, 8, 4.
    const struct {
        const char* what;
        // The bits to take out of the full mask 0x3FF. Flag f is bit f - 1, so the aft port flag,
        // 3, is 1 << 2.
        int clear;
        // An opened port or top side goes to -1000 and an opened starboard or bottom side to 1000.
        // With only one end's flag clear, both ends keep the stored limits.
        double aftPort, forePort, aftStarboard, foreStarboard, aftTop, foreTop, aftBottom,
            foreBottom;
    } cases[] = {
        {"aft port only", 1 << 2, -2.5, -1.5, 2.5, 2.5, 1, 8, 4, 4},
        {"fore port only", 1 << 6, -2.5, -1.5, 2.5, 2.5, 1, 8, 4, 4},
        {"both port", (1 << 2) | (1 << 6), -1000, -1000, 2.5, 2.5, 1, 8, 4, 4},
        {"fore starboard only", 1 << 7, -2.5, -1.5, 2.5, 2.5, 1, 8, 4, 4},
        {"both starboard", (1 << 3) | (1 << 7), -2.5, -1.5, 1000, 1000, 1, 8, 4, 4},
        {"aft top only", 1 << 4, -2.5, -1.5, 2.5, 2.5, 1, 8, 4, 4},
        {"both top", (1 << 4) | (1 << 8), -2.5, -1.5, 2.5, 2.5, -1000, -1000, 4, 4},
        {"fore bottom only", 1 << 9, -2.5, -1.5, 2.5, 2.5, 1, 8, 4, 4},
        {"both bottom", (1 << 5) | (1 << 9), -2.5, -1.5, 2.5, 2.5, 1, 8, 1000, 1000},
    };
    int version = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case adds one tank, so the one just read is at before + 1. The cases share id 50;
        // from the second on the reader gives the tank a new id instead of refusing it.
        const int before = TankCount();
        ASSERT_EQ(
            Read(
                TTankBytes{}.Header(5, 1).Tank("S", f, 0, 0, 0, 50).Boundary(0, 0x3FF & ~c.clear).b,
                &version, 0, 0, 10),
            1);
        const TTank& t = TankAt(before + 1);
        EXPECT_EQ(t.aftPortY, c.aftPort);
        EXPECT_EQ(t.forePortY, c.forePort);
        EXPECT_EQ(t.aftStarboardY, c.aftStarboard);
        EXPECT_EQ(t.foreStarboardY, c.foreStarboard);
        EXPECT_EQ(t.aftTopZ, c.aftTop);
        EXPECT_EQ(t.foreTopZ, c.foreTop);
        EXPECT_EQ(t.aftBottomZ, c.aftBottom);
        EXPECT_EQ(t.foreBottomZ, c.foreBottom);
    }
}

TEST_F(TankFileTest, AnItemWhoseIdTheModelHoldsTakesANewOne) {
    const double f[13] = {0.9, 1.025, 14, 4, -2.5, 2.5, 9, 6, -1.5, 2.5, 2, 6, 0.85};
    AddFullItem("One");
    // The same id as tank A in the file, so the two clash on reading.
    TankAt(1).id = 7;
    const std::string file = TTankBytes{}.Header(7, 2).b +
                             TTankBytes{}.Tank("A", f, 0, 0, 0, 7).Boundary(0).b +
                             TTankBytes{}.Tank("B", f, 0, 0, 0, 9).Boundary(0).b;
    const std::string path = Path("ids.bqt");
    Store(path, file);
    TFile in(path);
    ASSERT_EQ(in.Open(0, 1, 0, 0, 0), 0);
    int version = 0;
    ASSERT_EQ(ReadTankFile(in, 0, 0, 0, &version), 1);
    in.Close();
    ASSERT_EQ(TankCount(), 3);
    EXPECT_EQ(TankAt(1).id, 7);
    EXPECT_NE(TankAt(2).id, 7);
    // Only the clashing tank is renumbered. Ids are not handed out afresh to the whole file, so
    // what refers to them by number stays right.
    EXPECT_EQ(TankAt(3).id, 9) << "an id no item holds is kept";
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(TankAt(i).id >= 1 && TankAt(i).id <= 32767 && TankAt(i).id != 99);
    }
    // The new id must also avoid those of the tanks that come later in the same file.
    EXPECT_NE(TankAt(2).id, TankAt(3).id);
}

TEST_F(TankFileTest, RefusedFilesLeaveTheModelAsItWas) {
    const double f[13] = {0.9, 1.025, 14, 4, -2.5, 2.5, 9, 6, -1.5, 2.5, 2, 6, 0.85};
    double nan[13];
    std::copy(std::begin(f), std::end(f), nan);
    // Element 5 is the aft starboard limit; the other values stay good, so only this one can cause
    // the refusal.
    nan[5] = std::numeric_limits<double>::quiet_NaN();
    const auto tank = [&](std::uint32_t id) {
        return TTankBytes{}.Tank("T", f, 0, 0, 0, id).Boundary(0).b;
    };
    const std::string item = tank(50);
    // The alert names the file by its canonical path, so the expected text has to be built the
    // same way.
    const std::string named =
        "'" + std::filesystem::weakly_canonical(Path("read.bqt")).string() + "'";
    // The byte in an alert is where the refused part begins, not the bad value: 0 for the header
    // and 88 for the tank list.
    const std::string header = named + " holds a value its header cannot take (byte 0).";
    // the header is 88 bytes, each item 98 + 114
    const std::string list = named + " holds a value its tank list cannot take (byte 88).";
    const std::string listEnds = named + " ends before its tank list (byte 88).";
    const auto badId = [&](const char* id) {
        // The id is passed as text, so the expected message does not lean on any number
        // formatting.
        return named + " holds a tank with id " + id + ": tank ids are 1 to 32767, except 99.";
    };
    const struct {
        const char* what;
        std::string bytes;
        std::string alert;
    } cases[] = {
        {"a negative count", TTankBytes{}.Header(7, -1).b, header},
        {"more items than the model has room for", TTankBytes{}.Header(7, 255).b + item, header},
        {"more items than bytes", TTankBytes{}.Header(7, 2).b + item, listEnds},
        {"29 calibration rows", TTankBytes{}.Header(7, 1).Tank("T", f, 29, 0, 0, 50).Boundary(0).b,
         list},
        {"version 0", TTankBytes{}.Header(0, 1).b + item, header},
        {"version 8", TTankBytes{}.Header(8, 1).b + item, header},
        {"a value not finite", TTankBytes{}.Header(7, 1).Tank("T", nan, 0, 0, 0, 50).Boundary(0).b,
         list},
        {"an unknown kind", TTankBytes{}.Header(7, 1).Tank("T", f, 0, 9, 0, 50).Boundary(0).b,
         list},
        {"a fluid slot beyond the table",
         TTankBytes{}.Header(7, 1).Tank("T", f, 0, 0, 40, 50).Boundary(0).b, list},
        {"an early end", TTankBytes{}.Header(7, 1).b + item.substr(0, 150), listEnds},
        {"a short header", TTankBytes{}.Header(7, 1).b.substr(0, 20),
         named + " ends before its header (byte 0)."},
        {"id 0", TTankBytes{}.Header(7, 2).b + item + tank(0), badId("0")},
        {"id 99, the linked items' none", TTankBytes{}.Header(7, 1).b + tank(99), badId("99")},
        {"id 32768", TTankBytes{}.Header(7, 1).b + tank(32768), badId("32768")},
        {"two tanks with id 5", TTankBytes{}.Header(7, 3).b + tank(5) + item + tank(5),
         named + " holds two tanks with id 5."},
    };
    // These two items must come through each refusal untouched. They also leave room for only 254
    // of the 256 tanks, which is why a count of 255 is refused in the header.
    AddFullItem("One");
    TankAt(1).id = 7;
    const int two = AddFullItem("Two");
    TankAt(two).id = 8;
    SetTankCalibrationRowCount(two, 2);
    SetCalibrationRow(two, 1, CalibrationRow{1.0, 4.0, 2.0});
    SetCalibrationRow(two, 2, CalibrationRow{0.5, 2.0, 1.0});
    UpdateCalibratedFlag(two);
    // A successful read ends with saved at 1, so the 0 checked below would give away a refused
    // read that had gone on to the end.
    TankModel().saved = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // One answer for the one alert due. It is used up when the message box appears, so an
        // empty queue afterwards proves that the alert was shown.
        platform::QueueMessageAnswer(1);
        int version = 0;
        EXPECT_EQ(Read(c.bytes, &version), 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0); // the alert was shown
        EXPECT_EQ(platform::LastModalText(), c.alert);
        // Several of the files start with a good tank before the bad one. The count must still be
        // 2, so a file has to be checked whole before any of its tanks is added.
        ASSERT_EQ(TankCount(), 2);
        EXPECT_EQ(TankName(1), "One");
        EXPECT_EQ(TankAt(2).foreTopZ, 8.0);
        EXPECT_EQ(GetCalibrationRow(two, 1).volume, 4.0);
        EXPECT_EQ(TankModel().saved, 0);
    }
    // A calibration block that ends early or holds a value not finite changes no row.
    platform::QueueMessageAnswer(1);
    const std::string path = Path("rows.bqt");
    // Twelve bytes where the model's two rows need 2 x 32 = 64. The 9.0 is in the place of the
    // first volume, so storing values while reading would replace the 4.0 checked below.
    Store(path, TTankBytes{}.F(1.0).F(9.0).F(2.0).b);
    TFile file(path);
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(ReadCalibrationTables(file), 0);
    file.Close();
    EXPECT_EQ(GetCalibrationRow(two, 1).volume, 4.0);
}

} // namespace
