/*
 * Checks that designs survive being written and read, that a save which fails leaves the old file
 * and the modified level alone, and that backups, curve point records and the sample design come
 * out as expected. The fixture code builds file bytes on its own; LoadBytes parses them and
 * applies them to the global model, and DesignFileBytes turns the model back into bytes for
 * comparison. The design file object, queued message answers, write limit and backup environment
 * are also shared by all tests, so a test that changes them must leave them usable for the next.
 */
#include "design/design_writer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "design/byte_stream.h"
#include "design/design_file.h"
#include "design/design_grid.h"
#include "design/design_opening.h"
#include "design/design_state.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "foundation/platform_file.h"
#include "geometry/surface_cut.h"
#include "geometry/surface_list.h"
#include "platform/answers.h"
#include "samples/sample_designs.h"
#include "tests/design/design_file_fixture.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"
#include "tests/geometry/wigley_nets.h"
#include "tests/foundation/file_probe.h"

namespace {

namespace fx = design_file_fixture;
using Bytes = std::vector<std::uint8_t>;

// Lets designs with a trimming block load without interpreting it.
class TBlockSkipper : public TRecordingDesignServices {
public:
    TBlockSkipper() { trimmingMode = 1; }
    bool ReadTrimBlock(TByteReader& r, TRegionStore*) override {
        // A block is a kind, a length and that many bytes. The && chain keeps the reads in this
        // order and stops at the first failure, so a kind other than 4 is reported as false before
        // the length is read. The region store is left untouched.
        std::uint32_t kind = 0, length = 0;
        return r.U32(&kind) && kind == 4 && r.U32(&length) && r.Skip(length);
    }
};

// Replaces the global model with the design in bytes. It returns void because googletest's ASSERT
// macros require that; a failed one leaves only this function, not the calling test.
void LoadBytes(const Bytes& bytes) {
    design_fixtures::ResetDesignModel();
    TDesignImage image;
    TDesignFileError error;
    ASSERT_EQ(ParseDesignImage(bytes.data(), bytes.size(), false, &image, &error), kDesignFileOk);
    std::int32_t a = 0, b = 0;
    ASSERT_EQ(ApplyDesignImage(image, {}, "t.tld", &a, &b), 1);
}

// Binary mode keeps line ends from being translated. A file that cannot be opened gives an empty
// vector, not an error.
Bytes ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Bytes 0 and 1 hold the save stamp.
Bytes Unstamped(Bytes b) {
    // Bytes too short to hold a stamp come back unchanged.
    if (b.size() >= 2) {
        b[0] = b[1] = 0;
    }
    return b;
}

// Every section, the mended fields included: a per-axis fixed zero point, own pivots.
fx::TDesignFile EverySection() {
    fx::TDesignFile f = fx::WigleyFile(true);
    // Read back below as x and z fixed and y free.
    f.zeroFixed = 0x85;
    fx::TStringer d;
    // The last index, one less than the number of points.
    d.lastIndex = 2;
    d.points = {fx::TPoint{0, 0.1, 0}, fx::TPoint{0.5, 0.2, 0}, fx::TPoint{1, 0.3, 0}};
    f.surfaces[0].stringers.push_back(d);
    f.surfaces[0].ownPivot = true;
    f.surfaces[0].ownPivotXyz[1] = 2.5;
    fx::TDesignFile two = fx::TwoPatchFile();
    for (fx::TSurfaceFile& s : two.surfaces) {
        s.ownPivot = true;
        f.surfaces.push_back(s);
    }
    // Partners are numbered from 1 while this vector counts from 0: behind the hull the two
    // patches are surfaces 2 and 3. The bonds must point at each other, so slot 0 of surface 2
    // names slot 3 of surface 3, and slot 3 of surface 3 names slot 0 of surface 2.
    f.surfaces[1].bonds[0] = fx::TBond{3, 3, 0};
    f.surfaces[2].bonds[3] = fx::TBond{2, 0, 0};
    f.surfaces[2].transparency = 40;
    return f;
}

} // namespace

TEST(WriteDesign, WigleyGivesTheFixtureWritersBytes) {
    TBlockSkipper services;
    fx::TDesignFile f = fx::WigleyFile(false);
    f.surfaces[0].ownPivot = true; // the writer always stores the surface's own pivot
    const Bytes fixture = fx::Build(f);
    LoadBytes(fixture);
    const Bytes written = DesignFileBytes(SurfaceCount(), 0x5678);
    // The stamps differ, so they are masked here and the written one is checked separately: 0x5678
    // is stored high byte first.
    EXPECT_EQ(Unstamped(written), Unstamped(fixture));
    ASSERT_EQ(written.size(), 530u);
    EXPECT_EQ(written[0], 0x56);
    EXPECT_EQ(written[1], 0x78);
    EXPECT_EQ(written[13], 0);
    EXPECT_EQ(written[39], written[38]);
    // Bytes 14 and 15 form one number, high byte first.
    EXPECT_EQ(written[14] << 8 | written[15], 607);
}

TEST(WriteDesign, EverySectionSurvivesReadWriteRead) {
    TBlockSkipper services;
    LoadBytes(fx::Build(EverySection()));
    const Bytes first = DesignFileBytes(SurfaceCount(), 1);
    LoadBytes(first);
    // Both writes use stamp 1, so nothing needs masking. Equal bytes alone would not reveal a
    // section lost in the very first read, which is why the model is also checked field by field.
    EXPECT_EQ(DesignFileBytes(SurfaceCount(), 1), first);
    // The model itself, mended fields included.
    ASSERT_EQ(SurfaceCount(), 3);
    EXPECT_EQ(GetSurface(1)->stringerCount, 1);
    EXPECT_EQ(GetSurface(1)->rotationPivot.y, 2.5);
    EXPECT_EQ(GetSurface(2)->bonds[0].partner, 3);
    EXPECT_EQ(GetSurface(3)->transparency, 40);
    const TZeroPointState& z = ZeroPointState();
    EXPECT_EQ(z.fixed[0], 1);
    EXPECT_EQ(z.fixed[1], 0);
    EXPECT_EQ(z.fixed[2], 1);
    EXPECT_EQ(StationCount(), 11);
    EXPECT_EQ(GetStationName(1), "AP");
    EXPECT_EQ(GetMarker(1).station, 7);
    EXPECT_EQ(PlaneCount(), 1);
    EXPECT_EQ(DiagonalAngle(1), 45.0);
}

TEST(WriteDesign, AFailedSaveKeepsTheOldFileAndTheModifiedLevel) {
    TBlockSkipper services;
    LoadBytes(fx::Build(fx::WigleyFile(true)));
    const std::string path = testing::TempDir() + "saved.tld";
    // The file object is shared, so a path left by an earlier test is dropped before the new one
    // is set.
    DesignFileObject().Reset();
    DesignFileObject().SetFullPath(path);
    std::size_t end = 0;
    ASSERT_EQ(SaveDesignAs(&end, SurfaceCount(), false), 1);
    const Bytes old = ReadAll(path);
    // The save reports the length of the file through end.
    EXPECT_EQ(old.size(), end);
    EXPECT_EQ(ModifiedLevel(), 0);
    ASSERT_FALSE(services.markers.empty());
    EXPECT_FALSE(services.markers.back()); // the saved design's "*" goes

    // Makes the design differ from the saved file; otherwise a file overwritten with the same
    // content would pass as kept.
    AddStationIfRoom(99.0);
    DesignChanged(1);
    EXPECT_TRUE(services.markers.back());
    // Makes the write fail after 100 bytes, well short of the whole design. The limit applies
    // beyond this call, so it is lifted with -1 right after the save.
    SetFileWriteLimitForTest(100);
    platform::QueueMessageAnswer(1); // the file object reports the full disk
    EXPECT_EQ(SaveDesignAs(&end, SurfaceCount(), false), 0);
    SetFileWriteLimitForTest(-1);
    EXPECT_EQ(ReadAll(path), old);
    EXPECT_EQ(ModifiedLevel(), 1);
    EXPECT_TRUE(services.markers.back());
    std::filesystem::remove(path);
}

// What the reader would refuse is never written: the save names the value and keeps the old
// file; a design size beyond what the reader takes (it is found again at the open) is written
// at the largest it takes.
TEST(WriteDesign, AValueTheReaderRefusesIsNotSaved) {
    TBlockSkipper services;
    struct Case {
        const char* name;
        // Run after a good save, so that an old file exists which the refused save must keep.
        std::function<void()> edit;
        std::string fault;
    };
    // The messages count rows and columns from 1, so net point (1, 2) is reported as row 2, column
    // 3.
    const Case cases[] = {
        {"a station moved to 5e9 m", [] { SetStationPosition(3, 5e9); },
         "station 3 is 5e+09, more than a design can hold (at most 1e+09 either way)"},
        {"a control point made NaN",
         [] { SurfaceNetPoint(*GetSurface(1), 1, 2).z = std::nan(""); },
         "the control point in row 2, column 3 of surface 1 is not a finite number"},
    };
    const std::string path = testing::TempDir() + "kept.tld";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadBytes(fx::Build(fx::WigleyFile(true)));
        DesignFileObject().Reset();
        DesignFileObject().SetFullPath(path);
        std::size_t end = 0;
        ASSERT_EQ(SaveDesignAs(&end, SurfaceCount(), false), 1);
        const Bytes old = ReadAll(path);
        c.edit();
        DesignChanged(1);
        platform::QueueMessageAnswer(1);
        EXPECT_EQ(SaveDesignAs(&end, SurfaceCount(), false), 0);
        // The queued answer has been used, which shows that the refusal really brought up a
        // message.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(platform::LastModalText(),
                  "The design was not saved as 'kept.tld': " + c.fault + ".");
        EXPECT_EQ(ReadAll(path), old);
        EXPECT_EQ(ModifiedLevel(), 1);
    }

    LoadBytes(fx::Build(fx::WigleyFile(true)));
    SetDesignSize(1e30);
    const Bytes written = DesignFileBytes(SurfaceCount(), 1);
    TDesignImage image;
    TDesignFileError error;
    ASSERT_EQ(ParseDesignImage(written.data(), written.size(), false, &image, &error),
              kDesignFileOk);
    // The size is stored as a float, so the limit is rounded the same way before comparing.
    EXPECT_EQ(image.designSize, static_cast<float>(kMaxStoredDesignSize));
    std::filesystem::remove(path);
}

TEST(DesignBackup, NamesFromTheTimeWithCountersAndTheProgramFolder) {
    TBlockSkipper services;
    design_fixtures::BuildWigleyDesign();
    // The backup goes to the current folder, so the test moves into a folder of its own and has to
    // return here at the end.
    const std::filesystem::path here = std::filesystem::current_path();
    const std::filesystem::path work = std::filesystem::path(testing::TempDir()) / "backup";
    const std::filesystem::path program = work / "program";
    std::filesystem::create_directories(program);
    std::filesystem::current_path(work);
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 11;
    t.tm_mday = 27;
    t.tm_hour = 9;
    t.tm_min = 5;
    // Leaves it to mktime to decide on daylight saving, so the local time is 9:05 in whatever zone
    // the test runs.
    t.tm_isdst = -1;
    const std::time_t nineOhFive = std::mktime(&t);
    TBackupEnvironment& env = BackupEnvironment();
    // The environment is global, and the functions set below refer to locals of this test. The
    // copy has to be put back before those locals go out of scope.
    const TBackupEnvironment saved = env;
    int probeError = 0;
    env.now = [&] { return nineOhFive; };
    env.probe = [&](const std::string&) { return probeError; };
    env.programFolder = program.string() + "/";
    // An underscore stands in for the colon, which Windows does not allow in file names.
    EXPECT_EQ(BackupTimeText(nineOhFive), "9_05 AM");

    const char* expected[] = {"Corvalind Data9_05 AM.tld", "Corvalind Data9_05 AM_2.tld",
                              "Corvalind Data9_05 AM_3.tld"};
    for (const char* name : expected) {
        SCOPED_TRACE(name);
        // Forgets the running backup but leaves its file on disk. That is why the next pass finds
        // the name taken and moves on to _2, then _3.
        ResetDesignBackup();
        StartDesignBackup();
        EXPECT_TRUE(DesignBackupActive());
        EXPECT_EQ(DesignBackupPath(), (work / name).string());
        EXPECT_TRUE(std::filesystem::exists(work / name));
    }
    ResetDesignBackup();
    // The probe captured this variable by reference, so the new value takes effect at once. The
    // program folder holds no backup yet, so the name has no counter.
    probeError = 19; // write-protected: into the program's folder
    StartDesignBackup();
    EXPECT_EQ(DesignBackupPath(), program.string() + "/Corvalind Data9_05 AM.tld");
    // Ending the backup, unlike resetting it, deletes the file.
    EndDesignBackup();
    EXPECT_FALSE(DesignBackupActive());
    EXPECT_FALSE(std::filesystem::exists(program / "Corvalind Data9_05 AM.tld"));

    env = saved;
    ResetDesignBackup();
    // Leaves the work folder before deleting it, since some systems refuse to remove the current
    // folder.
    std::filesystem::current_path(here);
    std::filesystem::remove_all(work);
}

TEST(CurvePoints, ReadRepairsFlagsAndLeavesTheCurveAfterAFailure) {
    const std::string path = testing::TempDir() + "points.bin";
    struct Case {
        const char* name;
        int n;
        std::uint16_t second; // the flag set stored on every point
        bool repaired;
    };
    // Whether the flags are repaired depends on 0x0004 on the second point: 0x010C contains it and
    // is kept, 0x0008 does not. A single point has no second one to test, so even 0x0000 stays.
    const Case cases[] = {
        {"one point is never repaired", 1, 0x0000, false},
        {"segment and 0x04 on point 2 keep the flags", 3, 0x000C | 0x0100, false},
        {"a missing 0x04 repairs", 3, 0x0008, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx::TBytes o;
        // A record is four floats, a 16-bit flag set and two parameter floats, 26 bytes in all, so
        // three points take 78.
        for (int i = 0; i < c.n; ++i) {
            o.F32(i);
            o.F32(2 * i);
            o.F32(3 * i);
            o.F32(1.0);
            o.I16(c.second);
            o.F32(0.25 * i); // parameters
            o.F32(0.5);
        }
        {
            // The block closes the stream, so all bytes are in the file before TFile opens it.
            std::ofstream out(path, std::ios::binary);
            out.write(reinterpret_cast<const char*>(o.b.data()),
                      static_cast<std::streamsize>(o.b.size()));
        }
        TFile file(path);
        ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
        TCurve curve;
        ASSERT_EQ(ReadCurvePoints(file, curve, c.n, true), 1);
        file.Close();
        ASSERT_EQ(curve.count, c.n);
        // Curve points count from 1, so point n was written with i = n - 1: for three points z is
        // 6 and u is 0.5.
        EXPECT_EQ(CurvePointAt(curve, c.n).z, 3.0f * (c.n - 1));
        EXPECT_EQ(CurveParamAt(curve, c.n).u, 0.25f * (c.n - 1));
        const std::uint16_t first = GetCurvePointFlags(CurvePointAt(curve, 1));
        if (c.repaired) {
            // After a repair the first point has the default flags without 0x0008 and the second
            // has them with it.
            EXPECT_EQ(first, kDefaultCurvePointFlags & ~0x0008);
            EXPECT_EQ(GetCurvePointFlags(CurvePointAt(curve, 2)), kDefaultCurvePointFlags | 0x0008);
        } else {
            EXPECT_EQ(first, c.second);
        }

        // Asking for more points than the file holds fails and keeps the curve.
        ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
        EXPECT_EQ(ReadCurvePoints(file, curve, c.n + 1, true), 0);
        file.Close();
        EXPECT_EQ(curve.count, c.n);

        // Written back, the records are the same bytes.
        TFile out(path + ".out");
        ASSERT_EQ(out.Open(1, 0, 0, 0, 0), 0);
        EXPECT_EQ(WriteCurvePoints(out, curve, true), 1);
        out.Close();
        // A repaired curve holds other flags than the file it came from, so its bytes cannot
        // match.
        if (!c.repaired) {
            EXPECT_EQ(ReadAll(path + ".out"), o.b);
        }
    }
    std::filesystem::remove(path);
    std::filesystem::remove(path + ".out");
}

TEST(SampleDesign, MakeSamplesWritesTheCommittedWigleyFile) {
    TBlockSkipper services;
    // The source folder comes from a macro set by the build, so the committed file is found from
    // whatever folder the test runs in.
    const std::string committed = std::string(CORVALIND_SOURCE_DIR) + "/samples/wigley.tld";
    const std::string written = testing::TempDir() + "wigley.tld";
    ASSERT_EQ(WriteWigleySample(written), 1);
    const Bytes bytes = ReadAll(committed);
    EXPECT_EQ(Unstamped(ReadAll(written)), Unstamped(bytes));

    LoadBytes(bytes);
    ASSERT_EQ(SurfaceCount(), 1);
    const TSurface& s = *GetSurface(1);
    EXPECT_EQ(s.name, "Wigley hull");
    TControlRowArray net;
    const TNetShape shape = wigley::BuildNet4(design_fixtures::WigleyHull(), &net);
    // Both sizes must agree before the loops index the two nets with the same i and j.
    ASSERT_EQ(s.maxRow, shape.maxRow);
    ASSERT_EQ(s.maxCol, shape.maxCol);
    for (int i = 0; i <= s.maxRow; ++i) {
        for (int j = 0; j <= s.maxCol; ++j) {
            EXPECT_EQ(SurfaceNetPoint(s, i, j).x, NetPoint(net, i, j).x);
            EXPECT_EQ(SurfaceNetPoint(s, i, j).y, NetPoint(net, i, j).y);
            EXPECT_EQ(SurfaceNetPoint(s, i, j).z, NetPoint(net, i, j).z);
        }
    }
    EXPECT_EQ(StationCount(), 11);
    EXPECT_EQ(GetZeroPoint().x, -50.0);
    EXPECT_EQ(GetZeroPoint().z, design_fixtures::kDraft);
    // Every station cut lies on y = (B/2)(1 - (2x/L)^2)(1 - (z/T)^2) within float storage.
    for (int k = 1; k <= StationCount(); ++k) {
        const double x = StationPosition(k);
        TCurve cut;
        cut.flags = 1; // traced exactly
        CutSurfaceAtSection(1, x, cut);
        for (int i = 1; i <= cut.count; ++i) {
            const TCurvePoint& p = CurvePointAt(cut, i);
            const double z = p.z;
            // Here 1e4 is the square of the length, 100 m. At x = 25 the length factor is 1 - 2500
            // / 10000 = 0.75, and at the ends, x = -50 and 50, it is 0, so the half breadth
            // vanishes there.
            const double y = design_fixtures::kBeam / 2 * (1 - 4 * x * x / 1e4) *
                             (1 - z * z / (design_fixtures::kDraft * design_fixtures::kDraft));
            EXPECT_NEAR(p.x, x, 1e-4);
            EXPECT_NEAR(p.y, y, 2e-5); // the tracer's tolerance and float storage
        }
    }
    std::filesystem::remove(written);
}
