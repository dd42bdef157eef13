/*
 * Checks how design files are read: bytes are parsed into a separate image, and only an image that
 * parsed without fault is applied to the design model. Files come from the byte-by-byte fixture,
 * usually with one field or the version changed, and the results are looked up through the model's
 * global accessors. Since that model outlives a test, the tests reset or rebuild it before they
 * look at it, or load a second file on purpose to see how designs are joined. Tests of messages go
 * through ReadDesign with a temporary file and must queue the answer to the message box first. A
 * services object that reads the trimming blocks has to exist before the parse starts.
 */
#include "design/design_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "design/byte_stream.h"
#include "design/design_grid.h"
#include "design/design_state.h"
#include "design/design_writer.h"
#include "design/zero_point.h"
#include "foundation/file.h"
#include "geometry/surface_evaluation.h"
#include "platform/answers.h"
#include "platform/keys.h"
#include "tests/design/design_file_fixture.h"
#include "tests/design/design_fixtures.h"
#include "tests/design/recording_services.h"

namespace {

namespace fx = design_file_fixture;
using Bytes = std::vector<std::uint8_t>;

// The trimming library's stand-in: consumes a kind-4 block by its length.
class TBlockSkipper : public TRecordingDesignServices {
public:
    bool ReadTrimBlock(TByteReader& r, TRegionStore*) override {
        std::uint32_t kind = 0, length = 0;
        // The count goes up before the block is looked at, so a refused block is counted as well.
        ++blocks;
        // The conditions run in the order of the stream: kind, length, then as many bytes as the
        // length says. For the empty block these are the 12 bytes of its three counts. The region
        // store is left as it is.
        return r.U32(&kind) && kind == 4 && r.U32(&length) && r.Skip(length);
    }
    int blocks = 0;
};

// With control set, versions above 660 are accepted too.
int Parse(const Bytes& bytes, TDesignImage* image, TDesignFileError* error, bool control = false) {
    return ParseDesignImage(bytes.data(), bytes.size(), control, image, error);
}

// Parses and applies into the model as it stands; the parse status.
int Load(const Bytes& bytes, const std::vector<int>& chosen = {}, bool control = false) {
    TDesignImage image;
    TDesignFileError error;
    const int status = Parse(bytes, &image, &error, control);
    // A refused image is not applied, so the caller gets the status and the model keeps what it
    // had. An empty chosen list takes every surface of the file.
    if (status == kDesignFileOk) {
        std::int32_t a = 0, b = 0;
        EXPECT_EQ(ApplyDesignImage(image, chosen, "test.tld", &a, &b), 1);
    }
    return status;
}

// The reset makes this file the first one in the model. Without it the surfaces would be appended
// to those already loaded, and the frame and view switches of the earlier design would stay.
int LoadFresh(const fx::TDesignFile& f, bool control = false) {
    design_fixtures::ResetDesignModel();
    return Load(fx::Build(f), {}, control);
}

// The stream is closed when the function returns, so the file is complete before a test opens it.
// The messages quote the name given here, and the caller removes the file.
std::string WriteTemp(const Bytes& bytes, const std::string& name) {
    const std::string path = testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return path;
}

// Every field of the reader touched once: grid, markers, names, a plane, a stringer.
fx::TDesignFile FullFile() {
    fx::TDesignFile f = fx::WigleyFile(true);
    fx::TStringer d;
    // Three points, so the last index is 2. The header's split may stay 0, because at version 607
    // the count comes from the surface settings.
    d.lastIndex = 2;
    d.points = {fx::TPoint{0, 0.1, 0}, fx::TPoint{0.5, 0.2, 0}, fx::TPoint{1, 0.3, 0}};
    f.surfaces[0].stringers.push_back(d);
    // This adds 22 bytes behind the plane that the reader has to step over. The whole file comes
    // to 1130 bytes.
    f.reservedPlanes = 1;
    return f;
}

} // namespace

TEST(DesignFile, WigleyFileIs530BytesAndReadsTheAnalyticHull) {
    TBlockSkipper services;
    const Bytes bytes = fx::Build(fx::WigleyFile(false));
    // 52 for the header, 108 for the design settings, 78 and 92 for the surface, 9 points of 20
    // bytes and 20 for the empty trimming block make 530.
    ASSERT_EQ(bytes.size(), 530u);
    design_fixtures::ResetDesignModel();
    ASSERT_EQ(Load(bytes), kDesignFileOk);
    ASSERT_EQ(SurfaceCount(), 1);
    EXPECT_EQ(DesignLoaded(), 1);
    const TSurface& s = *GetSurface(1);
    EXPECT_EQ(s.name, "Wigley hull");
    EXPECT_EQ(s.uOrder, 3);
    EXPECT_EQ(s.symmetrical, 1);
    const wigley::THull h = design_fixtures::WigleyHull();
    const int n = SurfaceMeshResolution();
    // Takes every fourth mesh node each way; i / n and j / n are the u and v at which the exact
    // hull is evaluated. The small differences allowed leave room for the single precision of the
    // stored net.
    for (int i = 0; i <= n; i += 4) {
        for (int j = 0; j <= n; j += 4) {
            TCurvePoint p;
            GetSurfacePoint(&p, 1, i, j, n);
            const Point3D q = h.Point(static_cast<double>(i) / n, static_cast<double>(j) / n);
            EXPECT_NEAR(p.x, q.x, 1e-4);
            EXPECT_NEAR(p.y, q.y, 1e-5);
            EXPECT_NEAR(p.z, q.z, 1e-5);
        }
    }
    EXPECT_EQ(FrameOfReference().forwardPerpendicular, 50.0);
    EXPECT_EQ(FrameOfReference().baseline, 6.25);
    EXPECT_EQ(GetZeroPoint().x, -50.0);
    EXPECT_TRUE(IsZeroPointFixed());
    EXPECT_NEAR(DesignSize(), 100.0, 1e-4);
    // The only surface brings one block, even though it holds no regions.
    EXPECT_EQ(services.blocks, 1);
}

TEST(DesignFile, VersionGates) {
    // Each row pins down one version gate: the Wigley hull with its grid is given the version,
    // changed by edit, built, loaded into an empty model and looked at by check. Rows often come
    // in pairs, with the last version before a gate and the first one after it, so moving a gate
    // by one makes one of the two fail.
    struct Case {
        const char* name;
        int version;
        // Either function may be null: without edit the file is used as it is, and a refused file
        // has no check, as nothing was loaded.
        std::function<void(fx::TDesignFile&)> edit;
        std::function<void()> check;
        int status = kDesignFileOk;
        bool control = false;
    };
    const auto station1 = [] { return GetMarker(1).station; };
    const Case cases[] = {
        {"329 too old", 329, nullptr, nullptr, kDesignFileTooOld},
        {"330 read", 330, nullptr, [] { EXPECT_EQ(SurfaceCount(), 1); }},
        {"401 keeps the modes", 401, nullptr,
         [] { EXPECT_EQ(ZeroPointState().xMode, zero_x_mode::midships); }},
        {"402 takes the modes", 402, nullptr,
         [] { EXPECT_EQ(ZeroPointState().xMode, zero_x_mode::aftPerpendicular); }},
        {"419 no station words, automatic names", 419, nullptr,
         [&] {
             // The fixture sets station 7 for this marker, but a file of version 419 has no room
             // for it, so the marker gets station 1.
             EXPECT_EQ(station1(), 1);
             EXPECT_EQ(GetStationName(1), "st1");
         }},
        {"420 station words, no names", 420, nullptr,
         [&] {
             // 7 and 4 are the station words the fixture wrote for its two markers.
             EXPECT_EQ(station1(), 7);
             EXPECT_EQ(GetMarker(2).station, 4);
             EXPECT_EQ(GetStationName(1), "st1");
         }},
        {"421 8-byte names", 421, nullptr, [] { EXPECT_EQ(GetStationName(1), "AP"); }},
        {"429 8-byte names, orders raised by 2", 429,
         [](fx::TDesignFile& f) { f.surfaces[0].uOrder = f.surfaces[0].vOrder = 1; },
         [] {
             // Only the first station has a name in the fixture. The second is written as "*" and
             // so gets its automatic name.
             EXPECT_EQ(GetStationName(2), "st2");
             // The stored 1 is raised by 2, which gives the order 3 that suits the net.
             EXPECT_EQ(GetSurface(1)->uOrder, 3);
         }},
        {"430 16-byte names, orders raised", 430,
         [](fx::TDesignFile& f) { f.surfaces[0].uOrder = f.surfaces[0].vOrder = 1; },
         [] {
             EXPECT_EQ(GetStationName(1), "AP");
             EXPECT_EQ(GetSurface(1)->vOrder, 3);
         }},
        {"431 orders as stored, lowered to the net", 431,
         [](fx::TDesignFile& f) {
             f.surfaces[0].uOrder = 1;
             f.surfaces[0].vOrder = 9;
         },
         [] {
             // The net has three points each way, so the stored order 9 comes down to 3, while 1
             // is within the limit and stays.
             EXPECT_EQ(GetSurface(1)->uOrder, 1);
             EXPECT_EQ(GetSurface(1)->vOrder, 3);
         }},
        {"439 no stringer section", 439,
         [](fx::TDesignFile& f) {
             // FullFile replaces the whole description, version included, and edit runs after the
             // loop has set the version. It must therefore be set again here, or the row would
             // test version 607.
             f = FullFile();
             f.version = 439;
             f.split = 1; // the stringer count of every surface below 570
         },
         [] { EXPECT_EQ(GetSurface(1)->stringerCount, 0); }},
        {"440 stringers by the header count", 440,
         [](fx::TDesignFile& f) {
             f = FullFile();
             f.version = 440;
             // This has to equal the number of stringers in the surface. Version 440 has no
             // settings block, so the header is the only place for the count, and a wrong one
             // would make the reader take the net from the wrong offset.
             f.split = 1;
         },
         [] { EXPECT_EQ(GetSurface(1)->stringerCount, 1); }},
        {"499 no settings block", 499, nullptr,
         [] { EXPECT_NE(GetSurface(1)->colour.green, 35534 + 1); }},
        {"500 settings block: id is the list number", 500, nullptr,
         [] { EXPECT_EQ(GetSurface(1)->id, 1); }},
        {"504 keeps the bonded-edges switch", 504,
         [](fx::TDesignFile& f) { f.showBondedEdges = 1; },
         [] { EXPECT_EQ(DisplaySwitches().ShowBondedEdges, 0); }},
        {"505 takes it", 505, [](fx::TDesignFile& f) { f.showBondedEdges = 1; },
         [] { EXPECT_EQ(DisplaySwitches().ShowBondedEdges, 1); }},
        {"509 design size not read", 509,
         [](fx::TDesignFile& f) {
             f.surfaces.clear(); // without surfaces the size survives the centring
             f.showGrid = 0;
             f.markers.clear();
             // 37 differs from the 20 expected below, so the check can tell a size that was read
             // from one that was passed over.
             f.designSize = 37.0;
         },
         [] { EXPECT_EQ(DesignSize(), 20.0); }},
        {"510 design size read", 510,
         [](fx::TDesignFile& f) {
             f.surfaces.clear();
             f.showGrid = 0;
             f.markers.clear();
             f.designSize = 37.0;
         },
         [] { EXPECT_EQ(DesignSize(), 37.0); }},
        {"571 perpendiculars from the edges when the DWL cuts nothing", 571,
         [](fx::TDesignFile& f) { f.waterlines = {-1.0}; },
         [] {
             // The hull lies between z = 0 and its draft, so a waterline at -1 does not meet it.
             // It still becomes the DWL, but the perpendiculars then come from the ends of the
             // surface at x = -50 and 50.
             EXPECT_EQ(FrameOfReference().dwl, -1.0);
             EXPECT_NEAR(FrameOfReference().forwardPerpendicular, 50.0, 1e-4);
         }},
        {"569 stringer count from the header", 569,
         [](fx::TDesignFile& f) {
             f = FullFile();
             f.version = 569;
             // The settings block holds the same count at this version, but only the header word
             // is used, so it has to be right.
             f.split = 1;
         },
         [] { EXPECT_EQ(GetSurface(1)->stringerCount, 1); }},
        {"570 stringer count from the settings block", 570,
         [](fx::TDesignFile& f) {
             f = FullFile();
             f.version = 570;
             f.split = 0; // the header word no longer counts
         },
         [] { EXPECT_EQ(GetSurface(1)->stringerCount, 1); }},
        {"570 no split station", 570, [](fx::TDesignFile& f) { f.split = 3; },
         [] { EXPECT_EQ(GetBodyPlanSplitStation(), 0); }},
        {"571 split station", 571, [](fx::TDesignFile& f) { f.split = 3; },
         [] { EXPECT_EQ(GetBodyPlanSplitStation(), 3); }},
        {"571 derives the frame from the DWL", 571,
         [](fx::TDesignFile& f) { f.surfaces[0].frame[3] = 99.0; },
         [] {
             // DWL = waterline 1 (T/4); its ends are at x = -+50; the zero point fixed at
             // x mode 1 (aft perpendicular) makes the aft perpendicular its x.
             EXPECT_EQ(FrameOfReference().dwl, design_fixtures::kDraft / 4);
             // The 99 written into the stored frame must not show up here, since this version
             // works the frame out for itself.
             EXPECT_NEAR(FrameOfReference().forwardPerpendicular, 50.0, 1e-3);
             EXPECT_EQ(FrameOfReference().aftPerpendicular, -50.0);
             EXPECT_EQ(FrameOfReference().baseline, 6.25); // zero z, z mode 0
         }},
        {"572 frame from the block", 572, [](fx::TDesignFile& f) { f.surfaces[0].frame[3] = 99.0; },
         [] { EXPECT_EQ(FrameOfReference().forwardPerpendicular, 99.0); }},
        {"572 no planes", 572, nullptr, [] { EXPECT_EQ(PlaneCount(), 0); }},
        {"573 planes", 573, nullptr,
         [] {
             EXPECT_EQ(PlaneCount(), 1);
             // Coordinates are numbered from 1, so number 5 is c[4] of the fixture, the y of the
             // plane's second point.
             EXPECT_EQ(PlaneCoordinate(1, 5), 1.0);
         }},
        {"573 unlocked", 573, [](fx::TDesignFile& f) { f.surfaces[0].lockState = 2; },
         [] { EXPECT_EQ(GetSurface(1)->lockState, 0); }},
        {"574 lock state", 574, [](fx::TDesignFile& f) { f.surfaces[0].lockState = 2; },
         [] { EXPECT_EQ(GetSurface(1)->lockState, 2); }},
        {"575 no design settings", 575, [](fx::TDesignFile& f) { f.furtherPoint[0] = 3.0; },
         [] { EXPECT_EQ(ZeroPointState().furtherPoint.x, 0.0); }},
        {"576 design settings", 576, [](fx::TDesignFile& f) { f.furtherPoint[0] = 3.0; },
         [] { EXPECT_EQ(ZeroPointState().furtherPoint.x, 3.0); }},
        {"591 normal side as made", 591,
         [](fx::TDesignFile& f) { f.surfaces[0].normalPositive = 1; },
         [] { EXPECT_EQ(GetSurface(1)->normalPositive, 0); }},
        {"592 normal side inverted", 592,
         [](fx::TDesignFile& f) { f.surfaces[0].normalPositive = 1; },
         [] { EXPECT_EQ(GetSurface(1)->normalPositive, 0); }},
        {"603 inverted, 0 read as 1", 603,
         [](fx::TDesignFile& f) { f.surfaces[0].normalPositive = 0; },
         [] { EXPECT_EQ(GetSurface(1)->normalPositive, 1); }},
        {"601 id is the list number", 601, [](fx::TDesignFile& f) { f.surfaces[0].id = 77; },
         [] {
             // The stored 77 is passed over, and the surface gets its position in the list.
             EXPECT_EQ(GetSurface(1)->id, 1);
             EXPECT_EQ(GetSurface(1)->thickness, 0.0);
         }},
        {"602 id, thickness, use", 602,
         [](fx::TDesignFile& f) {
             // 0x10077 does not fit in 16 bits; dropping the upper part leaves 0x77, or 119.
             f.surfaces[0].id = 0x10077; // the low 16 bits
             f.surfaces[0].thickness = 0.5;
             f.surfaces[0].use = 1;
         },
         [] {
             EXPECT_EQ(GetSurface(1)->id, 0x77);
             EXPECT_EQ(GetSurface(1)->thickness, 0.5);
             EXPECT_EQ(GetSurface(1)->use, 1);
         }},
        {"602 rotation point is the zero point", 602,
         [](fx::TDesignFile& f) { f.surfaces[0].pivot[0] = 12.0; },
         [] {
             // The two points have different sources at this version: the design's rotation point
             // follows the zero point at x = -50, while the surface keeps the pivot 12 from its
             // own header.
             EXPECT_EQ(ZeroPointState().rotationPoint.x, -50.0);
             EXPECT_EQ(GetSurface(1)->rotationPivot.x, 12.0);
         }},
        {"603 rotation point from the header", 603,
         [](fx::TDesignFile& f) { f.surfaces[0].pivot[0] = 12.0; },
         [] { EXPECT_EQ(ZeroPointState().rotationPoint.x, 12.0); }},
        {"603 no colour, trimming off", 603,
         [](fx::TDesignFile& f) { f.surfaces[0].colour[1] = 5; },
         [] { EXPECT_NE(GetSurface(1)->colour.green, 5); }},
        {"604 black becomes the default colour", 604,
         [](fx::TDesignFile& f) {
             f.surfaces[0].colour[0] = f.surfaces[0].colour[1] = f.surfaces[0].colour[2] = 0;
         },
         [] {
             // Zero in all three parts counts as no colour here and is replaced by one with red 0
             // and green 40000. From the 605 row on the same zeros are kept, except at 606.
             EXPECT_EQ(GetSurface(1)->colour.green, 40000);
             EXPECT_EQ(GetSurface(1)->colour.red, 0);
         }},
        {"604 transparency truncated and kept within 0..100", 604,
         [](fx::TDesignFile& f) { f.surfaces[0].transparency = 1e30; },
         [] { EXPECT_EQ(GetSurface(1)->transparency, 100); }},
        {"604 transparency 40.7 is 40", 604,
         [](fx::TDesignFile& f) { f.surfaces[0].transparency = 40.7; },
         [] { EXPECT_EQ(GetSurface(1)->transparency, 40); }},
        {"606 reads as 604", 606,
         [](fx::TDesignFile& f) {
             // The same black as in the 604 row, and again replaced: 606 follows the rules of 604
             // although 605, which lies between them, keeps black.
             f.surfaces[0].colour[0] = f.surfaces[0].colour[1] = f.surfaces[0].colour[2] = 0;
         },
         [] { EXPECT_EQ(GetSurface(1)->colour.blue, 40000); }},
        {"605 keeps black and applies the tolerance", 605,
         [](fx::TDesignFile& f) {
             f.surfaces[0].colour[0] = f.surfaces[0].colour[1] = f.surfaces[0].colour[2] = 0;
             f.tolerance = 0.001;
         },
         [] {
             EXPECT_EQ(GetSurface(1)->colour.green, 0);
             EXPECT_NEAR(GetSurfaceTolerance(), 0.001, 1e-9);
             // The tolerance is global and would outlast this row, so it goes back to 0.0002, the
             // value the fixture writes by default.
             SetSurfaceTolerance(0.0002, 1);
         }},
        {"606 trimming flag not read", 606, [](fx::TDesignFile& f) { f.trimmed = 1; },
         [] { EXPECT_EQ(DesignTrimmingInUse(), 0); }},
        {"607 trimming flag", 607, [](fx::TDesignFile& f) { f.trimmed = 1; },
         [] { EXPECT_EQ(DesignTrimmingInUse(), 1); }},
        {"660 read", 660, nullptr, [] { EXPECT_EQ(SurfaceCount(), 1); }},
        {"661 refused without Control", 661, nullptr, nullptr, kDesignFileTooNew},
        {"661 read with Control", 661, nullptr, [] { EXPECT_EQ(SurfaceCount(), 1); }, kDesignFileOk,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBlockSkipper services;
        fx::TDesignFile f = fx::WigleyFile(true);
        // The version is set before edit runs, so an edit that replaces the whole file has to set
        // it once more.
        f.version = c.version;
        if (c.edit) {
            c.edit(f);
        }
        EXPECT_EQ(LoadFresh(f, c.control), c.status);
        if (c.check) {
            c.check();
        }
        // The row for version 607 switches trimming on. Files before 607 do not carry the flag, so
        // it is cleared by hand to keep it out of the rows that follow.
        SetDesignTrimmingInUse(0);
    }
}

TEST(DesignFile, EveryPrefixIsRefusedAndTrailingBytesAreIgnored) {
    TBlockSkipper services;
    // The two files are the smallest one, of 530 bytes, and the one with every section filled, of
    // 1130 bytes, so that the cuts fall into each section and between sections.
    for (const fx::TDesignFile& f : {fx::WigleyFile(false), FullFile()}) {
        const Bytes bytes = fx::Build(f);
        // Starts at 0, the empty file. A cut before the version word at offset 14 must also count
        // as damage and not as a version that is too old.
        for (std::size_t n = 0; n < bytes.size(); ++n) {
            TDesignImage image;
            TDesignFileError error;
            const Bytes prefix(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
            ASSERT_EQ(Parse(prefix, &image, &error), kDesignFileDamaged) << n;
        }
        // The file may go on after the design. The 17 extra bytes must change neither the status
        // nor the end position, which stays at the last byte that belongs to the design.
        Bytes longer = bytes;
        longer.insert(longer.end(), 17, 0xEE);
        TDesignImage image;
        TDesignFileError error;
        ASSERT_EQ(Parse(longer, &image, &error), kDesignFileOk);
        EXPECT_EQ(image.endPosition, bytes.size());
    }
}

TEST(DesignFile, RefusedFileShowsItsMessageAndChangesNothing) {
    TBlockSkipper services;
    design_fixtures::BuildBoxBargeDesign();
    // A coordinate of the barge is kept, so that the checks below can tell whether the refused
    // file has changed the net and not just the list of surfaces.
    const double x = SurfaceNetPoint(*GetSurface(1), 1, 1).x;
    const Bytes bytes = fx::Build(FullFile());
    // Byte 300 lies inside the surface settings, which run from 238 (52 + 108 + 78) to 330. The
    // message gives the start of that section, not the place of the cut.
    const Bytes cut(bytes.begin(), bytes.begin() + 300);
    const std::string path = WriteTemp(cut, "cut.tld");
    // The refusal shows a modal message, so its answer has to be waiting before ReadDesign is
    // called.
    platform::QueueMessageAnswer(1);
    EXPECT_EQ(ReadDesign(path, {}), 0);
    EXPECT_EQ(platform::LastModalText(),
              "The file 'cut.tld' is damaged or incomplete and was not opened (surface settings "
              "at byte 238).");
    EXPECT_EQ(SurfaceCount(), 1);
    EXPECT_EQ(GetSurface(1)->name, "Box barge");
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(1), 1, 1).x, x);

    fx::TDesignFile old = fx::WigleyFile(false);
    old.version = 300;
    const std::string oldPath = WriteTemp(fx::Build(old), "old.tld");
    // The counter runs on over all messages, so only the difference shows that this refusal beeped
    // once.
    const int beeps = platform::BeepCount();
    platform::QueueMessageAnswer(1);
    EXPECT_EQ(ReadDesign(oldPath, {}), 0);
    EXPECT_EQ(platform::LastModalText(),
              "The file 'old.tld' has version 300; this program reads versions 330 to 660.");
    EXPECT_EQ(platform::BeepCount() - beeps, 1);
    EXPECT_EQ(GetSurface(1)->name, "Box barge");
    std::remove(path.c_str());
    std::remove(oldPath.c_str());
}

// The process's peak resident memory, in MiB.
double PeakMemoryMiB() {
    // The peak is a high-water mark for the whole process and does not fall when memory is
    // released. Only the difference between two readings says anything about the work done between
    // them.
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
}

// A readable design followed by zeros (a sparse file: nothing is written for them).
std::string WriteOversized(const std::string& name, off_t length, int version) {
    fx::TDesignFile f = fx::WigleyFile(false);
    f.version = version;
    const std::string path = WriteTemp(fx::Build(f), name);
    // Lengthening a file this way fills it with zeros that take no disk space, so sizes of several
    // gigabytes are quick to make.
    EXPECT_EQ(::truncate(path.c_str(), length), 0);
    return path;
}

// Files far larger than a design are refused from their header, before their bytes are read:
// the peak memory stays where it was, and the design is unchanged.
TEST(DesignFile, AnOversizedFileIsRefusedWithoutReadingIt) {
    TBlockSkipper services;
    design_fixtures::BuildBoxBargeDesign();
    // 1500 << 20 is 1572864000 bytes, well above the cap of 268435456 (256 MiB), and 5 << 30 is
    // above 4 GiB, where the file cannot even be opened. The last row is too large as well as too
    // old, and it must be the version that is reported.
    const struct {
        const char* name;
        off_t length;
        int version;
        const char* message;
    } kCases[] = {
        {"1.5 GB", off_t{1500} << 20, 607,
         "The file 'big.tld' is 1572864000 bytes long, more than a design file can be "
         "(268435456 bytes), and was not opened."},
        {"past 4 GiB: the file layer refuses to open it", (off_t{5} << 30), 607,
         "is too large to be read (4 GB or more)"},
        {"a version refused first", off_t{1500} << 20, 300,
         "The file 'big.tld' has version 300; this program reads versions 330 to 660."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const std::string path = WriteOversized("big.tld", c.length, c.version);
        const double before = PeakMemoryMiB();
        platform::QueueMessageAnswer(1);
        EXPECT_EQ(ReadDesign(path, {}), 0);
        // Reading the 1.5 GB file into memory would raise the peak by far more than the 100 MiB
        // allowed here, so this fails if the size is checked only after the bytes are read.
        EXPECT_LT(PeakMemoryMiB() - before, 100.0);
        // The text is searched and not compared, because the row for the file past 4 GiB gives
        // only a part of its message.
        EXPECT_NE(platform::LastModalText().find(c.message), std::string::npos)
            << platform::LastModalText();
        EXPECT_EQ(SurfaceCount(), 1);
        EXPECT_EQ(GetSurface(1)->name, "Box barge");
        std::remove(path.c_str());
    }
    // at the cap the file is read, and the parse takes the design, ignoring the zeros
    const std::string path = WriteOversized("capped.tld", kMaxDesignFileBytes, 607);
    // This runs after the loop on purpose: it takes in 256 MiB, and a peak raised that far
    // beforehand could hide growth in the cases above.
    Bytes bytes;
    ASSERT_TRUE(ReadDesignFileBytes(path, &bytes));
    EXPECT_EQ(bytes.size(), kMaxDesignFileBytes);
    std::remove(path.c_str());
}

TEST(DesignFile, MalformedCountsAreDamage) {
    TBlockSkipper services;
    const Bytes good = fx::Build(FullFile());
    // Offsets of the full file: header 52, settings 108, then the surface header at 160.
    struct Case {
        const char* name;
        // The position of the first byte to overwrite. The length of the file stays the same, so
        // the damage lies in the value alone.
        std::size_t at;
        std::vector<std::uint8_t> bytes;
        // The section in which the fault must be noticed. It is the only thing that tells whether
        // the intended check refused the file or a later one stumbled over the consequences.
        DesignSection section;
    };
    const std::size_t surface = 160;
    // 160 + 78 = 238. The stringer count lies at 88 within the block, and the first stringer
    // follows directly behind the 92 bytes.
    const std::size_t settings = surface + 78;
    // Counts are judged against the bytes that are there: 0x7FFF stations would need 4 * 32767 =
    // 131068 bytes in a file of 1130. For the net, 0x3E81 is 16001, one above the limit for a
    // single index, while 0x3E80 twice is allowed index by index but makes 16001 * 16001 points,
    // far more than 2^20.
    const Case cases[] = {
        {"negative surface count", 40, {0xFF, 0xFF}, DesignSection::surfaceHeader},
        {"stations beyond the file", 42, {0x7F, 0xFF}, DesignSection::gridPositions},
        {"markers beyond the file", 50, {0x7F, 0x00}, DesignSection::markers},
        {"planes beyond the file", 8, {0x40, 0x00}, DesignSection::gridPlanes},
        {"surface type 4", surface + 3, {4}, DesignSection::surfaceHeader},
        {"a last row above 16000", surface + 48, {0x3E, 0x81}, DesignSection::surfaceHeader},
        {"a negative last column", surface + 46, {0xFF, 0xFE}, DesignSection::surfaceHeader},
        {"a net of more than 2^20 points",
         surface + 46,
         {0x3E, 0x80, 0x3E, 0x80},
         DesignSection::surfaceHeader},
        {"a negative stringer count",
         settings + 88,
         {0xFF, 0xFF, 0xFF, 0xFF},
         DesignSection::stringers},
        {"a stringer's negative last index", settings + 92, {0x80, 0x00}, DesignSection::stringers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the good bytes again, so there is just one fault at a time.
        Bytes bad = good;
        std::copy(c.bytes.begin(), c.bytes.end(), bad.begin() + static_cast<std::ptrdiff_t>(c.at));
        TDesignImage image;
        TDesignFileError error;
        EXPECT_EQ(Parse(bad, &image, &error), kDesignFileDamaged);
        EXPECT_EQ(error.section, c.section);
    }
}

TEST(DesignFile, AppendingShiftsByTheZeroPointsAndRaisesPartners) {
    TBlockSkipper services;
    design_fixtures::ResetDesignModel();
    ASSERT_EQ(Load(fx::Build(fx::BargeFile())), kDesignFileOk); // zero (-50, 0, 5), fixed
    const int stations = StationCount();
    // This is a copy, so it keeps the barge's values for the comparison after the second file is
    // loaded.
    const TFrameOfReference frame = FrameOfReference();
    fx::TDesignFile two = fx::TwoPatchFile();
    two.stations = {0.0, 10.0};
    two.zero[2] = 6.25;
    two.showGrid = 0;
    // There is no reset before this load, so the two patches join the barge as surfaces 2 and 3.
    ASSERT_EQ(Load(fx::Build(two)), kDesignFileOk);
    ASSERT_EQ(SurfaceCount(), 3);
    // In the file the patches are bonded as 1 and 2. With one surface already in the model both
    // numbers go up by one.
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::top].partner, 3);
    EXPECT_EQ(GetSurface(3)->bonds[edge_code::bottom].partner, 2);
    // The first net point of "Upper" is (-50, 0, 0) in a file whose zero z is 6.25.
    EXPECT_EQ(SurfaceNetPoint(*GetSurface(2), 0, 0).z, 5.0 - 6.25);
    // The first design sets the surroundings: the second file's two stations, its baseline at 6.25
    // and its hidden grid are all passed over.
    EXPECT_EQ(StationCount(), stations);
    EXPECT_EQ(FrameOfReference().baseline, frame.baseline);
    EXPECT_EQ(DisplaySwitches().ShowGrid, 1);
}

TEST(DesignFile, MarkersStopAt30000AndTheRestOfTheFileReads) {
    TBlockSkipper services;
    design_fixtures::ResetDesignModel();
    ASSERT_EQ(Load(fx::Build(fx::BargeFile())), kDesignFileOk);
    // Fills the model to ten below the limit, so the 20 markers of the file below fit only in
    // part.
    for (int k = MarkerCount(); k < 29990; ++k) {
        InsertMarker(TMarker{}, MarkerCount());
    }
    fx::TDesignFile f = fx::WigleyFile(true);
    f.markers.assign(20, fx::TPoint{1, 2, 3});
    f.markerStations.assign(20, 9);
    ASSERT_EQ(Load(fx::Build(f)), kDesignFileOk);
    // Ten of the 20 markers go in and the rest are dropped without refusing the file. The last one
    // kept has the file's station 9, and the second surface shows that the rest of the design was
    // applied as well.
    EXPECT_EQ(MarkerCount(), 30000);
    EXPECT_EQ(GetMarker(30000).station, 9);
    EXPECT_EQ(SurfaceCount(), 2);
}

TEST(DesignFile, ChosenPatchesBecomeTheFirstSurfacesWithBondsRenumbered) {
    TBlockSkipper services;
    design_fixtures::ResetDesignModel();
    // One flag for each surface of the file, in file order: patches 2 and 5 are taken and become
    // surfaces 1 and 2. They are neighbours across v, so the bond between them can be kept under
    // new numbers.
    ASSERT_EQ(Load(fx::Build(fx::SixPatchFile()), {0, 1, 0, 0, 1, 0}), kDesignFileOk);
    ASSERT_EQ(SurfaceCount(), 2);
    EXPECT_EQ(GetSurface(1)->name, "Patch 2");
    EXPECT_EQ(GetSurface(2)->name, "Patch 5");
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::top].partner, 2);
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::bottom].partner, 1);
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::left].partner, 0); // to file patch 1: cleared
    EXPECT_EQ(GetSurface(1)->bonds[edge_code::left].partnerEdge, edge_code::none);
    // File patch 5 was bonded here to patch 6, which was not chosen, so this bond is cleared too.
    EXPECT_EQ(GetSurface(2)->bonds[edge_code::right].partner, 0);
    EXPECT_EQ(services.blocks, 6); // every block is parsed; only two are applied
}

TEST(DesignFile, MendedFieldsReadOnlyFromVersion607) {
    struct Case {
        const char* name;
        int version;
        // From 607 on the bit 0x80 says that the lower bits name the axes, 1 for x, 2 for y and 4
        // for z: 0x85 = 0x80 + 4 + 1 fixes x and z. With no axis named, or without that bit, any
        // value other than 0 fixes all three. Before 607 the byte is a plain flag.
        int byte20;
        bool fixed[3];
        bool ownPivot;
    };
    const Case cases[] = {
        {"607 x and z fixed", 607, 0x85, {true, false, true}, true},
        {"607 y fixed", 607, 0x82, {false, true, false}, true},
        {"607 0x80 means all", 607, 0x80, {true, true, true}, true},
        {"607 2 means all", 607, 2, {true, true, true}, true},
        {"607 0 means none", 607, 0, {false, false, false}, true},
        {"605 0x85 is the flag", 605, 0x85, {true, true, true}, false},
        {"606 0x82 is the flag", 606, 0x82, {true, true, true}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TBlockSkipper services;
        fx::TDesignFile f = fx::WigleyFile(false);
        f.version = c.version;
        f.zeroFixed = c.byte20;
        f.surfaces[0].pivot[0] = 12.0;
        // The marker and its point are written for all the versions here. The rows for 605 and 606
        // thus check that the bytes are passed over, not that they are absent.
        f.surfaces[0].ownPivot = true;
        f.surfaces[0].ownPivotXyz[0] = 33.0;
        ASSERT_EQ(LoadFresh(f), kDesignFileOk);
        const TZeroPointState& z = ZeroPointState();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(z.fixed[axis] != 0, c.fixed[axis]) << axis;
        }
        EXPECT_EQ(z.rotationPoint.x, 12.0);
        // 33 comes from the point behind the marker, 12 from the surface header. The design's own
        // rotation point takes the header value in both cases.
        EXPECT_EQ(GetSurface(1)->rotationPivot.x, c.ownPivot ? 33.0 : 12.0);
    }
}

TEST(DesignFile, VersionsFrom604AreRefusedWithoutTheTrimmingBlocks) {
    // With this object in place of the block skipper the parse gets through everything up to the
    // first trimming block and must stop there.
    TRecordingDesignServices services; // the default block reader refuses
    fx::TDesignFile f = fx::WigleyFile(false);
    TDesignImage image;
    TDesignFileError error;
    EXPECT_EQ(Parse(fx::Build(f), &image, &error), kDesignFileDamaged);
    EXPECT_EQ(error.section, DesignSection::trimming);
    // Version 603 ends before the trimming blocks, so the same design is read without asking for
    // one.
    f.version = 603;
    EXPECT_EQ(Parse(fx::Build(f), &image, &error), kDesignFileOk);
}

// A value the model cannot keep refuses the whole file with a message naming the item.
TEST(DesignFile, ValuesNotFiniteOrBeyondRangeAreRefusedByName) {
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    // Numbers in these messages have at most a few significant digits, as in 3.39e+38. The limit
    // for the design size is twice as large, so its row spells the text out.
    const std::string tooLarge = ", more than a design can hold (at most 1e+09 either way)";
    struct Case {
        const char* name;
        int version;
        std::function<void(fx::TDesignFile&)> edit;
        // The middle of the message, between the file name and the full stop. Items are numbered
        // from 1, so net[5] of a net three columns wide is row 2, column 3. Where two values are
        // bad, as with the two stations of the first row, the first one is named.
        std::string fault;
    };
    const Case cases[] = {
        {"stations at NaN and 3.39e38 in a version-348 file", 348,
         [&](fx::TDesignFile& f) { f.stations = {nan, 3.39e38}; },
         "station 1 is not a finite number"},
        {"a station at 3.39e38", 348, [](fx::TDesignFile& f) { f.stations = {0.0, 3.39e38}; },
         "station 2 is 3.39e+38" + tooLarge},
        {"an infinite design size", 607, [&](fx::TDesignFile& f) { f.designSize = inf; },
         "the design size is not a finite number"},
        {"a design size beyond twice the range", 607,
         [](fx::TDesignFile& f) { f.designSize = 3e9; },
         "the design size is 3e+09, more than a design can hold (at most 2e+09 either way)"},
        {"a NaN weight", 607, [&](fx::TDesignFile& f) { f.surfaces[0].net[5].w = nan; },
         "the control point in row 2, column 3 of surface 1 is not a finite number"},
        {"a control point at -2e9", 607, [](fx::TDesignFile& f) { f.surfaces[0].net[0].y = -2e9; },
         "the control point in row 1, column 1 of surface 1 is -2e+09" + tooLarge},
        {"a stringer point at infinity", 607,
         [&](fx::TDesignFile& f) {
             fx::TStringer d;
             d.lastIndex = 1;
             d.points = {fx::TPoint{}, fx::TPoint{0, inf, 0}};
             f.surfaces[0].stringers.push_back(d);
         },
         "point 2 of stringer 1 of surface 1 is not a finite number"},
        {"a NaN in the frame of reference", 607,
         [&](fx::TDesignFile& f) { f.surfaces[0].frame[2] = nan; },
         "the frame of reference stored with surface 1 is not a finite number"},
        {"a NaN rotation point", 607, [&](fx::TDesignFile& f) { f.surfaces[0].pivot[1] = nan; },
         "the rotation point of surface 1 is not a finite number"},
        {"a zero point far away", 607, [](fx::TDesignFile& f) { f.zero[0] = 5e9; },
         "the zero point is 5e+09" + tooLarge},
        {"a marker at minus infinity", 607, [&](fx::TDesignFile& f) { f.markers[1].z = -inf; },
         "marker 2 is not a finite number"},
        {"a diagonal angle of 1e30", 607, [](fx::TDesignFile& f) { f.diagonals[0].second = 1e30; },
         "the angle of diagonal 1 is 1e+30" + tooLarge},
        {"a grid plane point at 2e9", 607, [](fx::TDesignFile& f) { f.planes[0].c[4] = 2e9; },
         "grid plane 1 is 2e+09" + tooLarge},
    };
    TBlockSkipper services;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh barge for each case, so a change let through by one case cannot affect the next.
        design_fixtures::BuildBoxBargeDesign();
        const double x = SurfaceNetPoint(*GetSurface(1), 1, 1).x;
        // The file with the grid is used because the edits change its markers, diagonal and plane,
        // which must already be there.
        fx::TDesignFile f = fx::WigleyFile(true);
        f.version = c.version;
        c.edit(f);
        const std::string path = WriteTemp(fx::Build(f), "far.tld");
        platform::QueueMessageAnswer(1);
        EXPECT_EQ(ReadDesign(path, {}), 0);
        // The queued answer was used up, so a message was really shown and the text read below
        // belongs to this case.
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(platform::LastModalText(),
                  "The file 'far.tld' was not opened: " + c.fault + ".");
        EXPECT_EQ(SurfaceCount(), 1);
        EXPECT_EQ(SurfaceNetPoint(*GetSurface(1), 1, 1).x, x);
        std::remove(path.c_str());
    }
}

// Sizes of a design over open, save and open again, three times: each open gives the first's.
std::vector<double> SizesOverRoundTrips(const fx::TDesignFile& f) {
    std::string path = WriteTemp(fx::Build(f), "trip0.tld");
    std::vector<double> sizes;
    for (int trip = 1; trip <= 4; ++trip) {
        // Without the reset the file would be appended to the design of the trip before, and the
        // size would be that of both together.
        design_fixtures::ResetDesignModel();
        EXPECT_EQ(ReadDesign(path, {}), 1) << trip;
        sizes.push_back(DesignSize());
        std::remove(path.c_str());
        // Each trip writes under a new name, and the next one opens and removes that file. The
        // last file is written but not opened, so it is removed after the loop.
        path = testing::TempDir() + "trip" + std::to_string(trip) + ".tld";
        TFile file(path);
        std::size_t end = 0;
        EXPECT_EQ(WriteDesign(&end, SurfaceCount(), file), 1) << trip;
    }
    std::remove(path.c_str());
    return sizes;
}

TEST(DesignFile, TheDesignSizeHoldsOverRoundTrips) {
    TBlockSkipper services;
    // Six evenly spaced stations from 0 to lastStation and no surface, so that only the stored
    // size and the grid can decide the size.
    const auto gridOnly = [](double size, double lastStation) {
        fx::TDesignFile f;
        f.designSize = size;
        for (int k = 0; k <= 5; ++k) {
            f.stations.push_back(lastStation * k / 5);
        }
        return fx::TDesignFile(f);
    };
    fx::TDesignFile hidden = gridOnly(60.0, 50.0);
    // With the grid hidden the stations do not count: the stored 60 remains and the view stays
    // centred on 0, not on 25.
    hidden.showGrid = 0;
    struct Case {
        const char* name;
        fx::TDesignFile file;
        // For a stored 60, stations over 0 .. 50 leave it at 60, while stations over 0 .. 100
        // raise it to 100.
        double size;    // the stations' span or the stored size, whichever is larger
        double centreX; // the middle of the stations (0 without a grid shown)
    };
    const Case cases[] = {
        // before, this one grew at every open: 60, 80, 90, 95
        {"no surface, stations over 0 .. 50, size 60", gridOnly(60.0, 50.0), 60.0, 25.0},
        {"no surface, stations over 0 .. 100, size 60", gridOnly(60.0, 100.0), 100.0, 50.0},
        {"no surface, the grid hidden", hidden, 60.0, 0.0},
        // the Wigley hull is 100 m long
        {"the Wigley hull with its grid", fx::WigleyFile(true), 100.0, 0.0},
        {"stations up to the end of the range", gridOnly(20.0, 1e9), 1e9, 5e8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> sizes = SizesOverRoundTrips(c.file);
        ASSERT_EQ(sizes.size(), 4u);
        for (double size : sizes) {
            // The difference allowed grows with the size, since the last case works at 1e9, the
            // largest position that is accepted.
            EXPECT_NEAR(size, c.size, 1e-6 * c.size);
            // This one is exact: even a small change at each open would add up over many rounds of
            // saving and opening.
            EXPECT_EQ(size, sizes[0]);
        }
        // The view still stands as the fourth open left it, so this also covers any drift of the
        // centre.
        EXPECT_NEAR(ViewCentre().x, c.centreX, 1e-6 * c.size);
    }
}
