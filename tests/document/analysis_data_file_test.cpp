// The analysis data file against fixtures packed by hand (data/make_analysis_data.py): the
// writer's bytes, the reader's values, and files the reader refuses whole.
#include "document/analysis_data_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/analysis_engine.h"
#include "engine/environment_data.h"
#include "foundation/file.h"
#include "foundation/platform_file.h"
#include "platform/answers.h"
#include "platform/message_box.h"
#include "tests/document/data_files.h"
#include "tests/foundation/file_probe.h"

namespace {

// The settings of golden.qvd as the script writes them.
TAnalysisSettings Golden() {
    TAnalysisSettings s;
    s.mappingTerms = 3;
    s.sectionCount = 21;
    s.pitchGyradiusPercent = 25.0;
    s.rollGyradiusPercent = 40.0;
    s.rollDamping = 0.15;
    s.centreOfGravity[2] = 3.5;
    s.remoteLocation[0] = 10.0;
    s.remoteLocation[1] = 2.0;
    s.remoteLocation[2] = 5.0;
    s.modalPeriod = 10.0;
    s.peakEnhancement = 3.3;
    s.waveHeight = 4.0;
    s.windSpeed = 5.0;
    s.spectrumType = 3;
    s.speed = 7.7166;
    s.heading = M_PI;
    s.density = 1025.0;
    s.depth = 100000.0;
    s.addedResistance = 2;
    s.transom = 0;
    s.kelvinWave = 1;
    s.loads = 1;
    s.nonLinear = 1;
    s.waveForce = 0;
    return s;
}

// Every field; with asRead the wanted reals as the file holds them (single precision).
void ExpectSettings(const TAnalysisSettings& got, const TAnalysisSettings& want,
                    bool asRead = true) {
    auto single = [asRead](double v) {
        return asRead ? static_cast<double>(static_cast<float>(v)) : v;
    };
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(got.present[i], want.present[i]) << "section " << i + 1;
    }
    EXPECT_EQ(got.mappingTerms, want.mappingTerms);
    EXPECT_EQ(got.sectionCount, want.sectionCount);
    EXPECT_EQ(got.pitchGyradiusPercent, single(want.pitchGyradiusPercent));
    EXPECT_EQ(got.rollGyradiusPercent, single(want.rollGyradiusPercent));
    EXPECT_EQ(got.rollDamping, single(want.rollDamping));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(got.centreOfGravity[i], single(want.centreOfGravity[i]));
        EXPECT_EQ(got.remoteLocation[i], single(want.remoteLocation[i]));
    }
    EXPECT_EQ(got.modalPeriod, single(want.modalPeriod));
    EXPECT_EQ(got.peakEnhancement, single(want.peakEnhancement));
    EXPECT_EQ(got.waveHeight, single(want.waveHeight));
    EXPECT_EQ(got.windSpeed, single(want.windSpeed));
    EXPECT_EQ(got.spectrumType, want.spectrumType);
    EXPECT_EQ(got.speed, single(want.speed));
    EXPECT_EQ(got.heading, single(want.heading));
    EXPECT_EQ(got.density, single(want.density));
    EXPECT_EQ(got.depth, single(want.depth));
    EXPECT_EQ(got.addedResistance, want.addedResistance);
    EXPECT_EQ(got.transom, want.transom);
    EXPECT_EQ(got.kelvinWave, want.kelvinWave);
    EXPECT_EQ(got.loads, want.loads);
    EXPECT_EQ(got.nonLinear, want.nonLinear);
    EXPECT_EQ(got.waveForce, want.waveForce);
}

// Reads a fixture into *settings; the reader's answer.
int ReadFixture(const std::string& name, TAnalysisSettings* settings) {
    TFile file(DataPath(name));
    EXPECT_EQ(file.Open(0, 1, 0, 0, 0), 0) << name;
    const int answer = ReadAnalysisData(&file, settings);
    file.Close();
    return answer;
}

TEST(AnalysisDataFile, WritesTheGoldenFileByteForByte) {
    const std::string path = testing::TempDir() + "/written.qvd";
    TFile file(path);
    ASSERT_EQ(file.Open(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(WriteAnalysisData(&file, Golden()), 0);
    ASSERT_EQ(file.Close(), 0);
    const std::vector<char> written = Bytes(path);
    EXPECT_EQ(written.size(), 770u);
    EXPECT_EQ(written, Bytes(DataPath("golden.qvd")));
}

TEST(AnalysisDataFile, ReadsEveryForm) {
    struct Case {
        const char* name;
        const char* file;
        TAnalysisSettings want;
    };
    TAnalysisSettings gamma2 = Golden();
    gamma2.peakEnhancement = 2.0;
    TAnalysisSettings many = Golden();
    many.sectionCount = 230; // taken as it stands; the document limits it
    const Case kCases[] = {
        {"golden", "golden.qvd", Golden()},
        {"a peak factor other than 3.3 is kept", "gamma2.qvd", gamma2},
        {"eight section flags: two skipped", "n8.qvd", Golden()},
        {"four section flags: six read all the same", "n4.qvd", Golden()},
        {"second records are skipped", "k2.qvd", Golden()},
        {"230 sections", "sections230.qvd", many},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisSettings read;
        read.rollDamping = -7.0;
        ASSERT_EQ(ReadFixture(c.file, &read), 0);
        ExpectSettings(read, c.want);
    }
}

// Refused files change nothing: not the values read before the fault, not the flags.
TEST(AnalysisDataFile, RefusesBadFilesWhole) {
    struct Case {
        const char* name;
        const char* file;
        int error;
    };
    const Case kCases[] = {
        {"ends inside the environment", "truncated.qvd", kAnalysisDataShort},
        {"record count 0", "count0.qvd", kAnalysisDataBad},
        {"more records than the file holds", "count30000.qvd", kAnalysisDataShort},
        {"spectrum type 9", "type9.qvd", kAnalysisDataBad},
        {"a density that is not a number", "nan.qvd", kAnalysisDataBad},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisSettings before;
        before.present[2] = false;
        before.sectionCount = 11;
        before.rollDamping = 0.3;
        before.modalPeriod = 7.0;
        TAnalysisSettings read = before;
        EXPECT_EQ(ReadFixture(c.file, &read), c.error);
        ExpectSettings(read, before, false);
    }
}

// Values the reader checks itself, over a written file changed in one field.
TEST(AnalysisDataFile, RefusesCountsAndValuesOutOfRange) {
    struct Case {
        const char* name;
        std::size_t offset;
        std::vector<unsigned char> bytes;
        int error;
    };
    const Case kCases[] = {
        {"negative flag count", 4, {0xFF, 0xFF}, kAnalysisDataBad},
        {"zero wave height", 618, {0, 0, 0, 0}, kAnalysisDataBad},
        {"negative modal period", 610, {0xC0, 0x80, 0, 0}, kAnalysisDataBad},
        {"infinite pitch percentage", 182, {0x7F, 0x80, 0, 0}, kAnalysisDataBad},
        {"negative remote count", 574, {0xFF, 0xFE}, kAnalysisDataBad},
        {"a flag count past the end", 4, {0x7F, 0xFF}, kAnalysisDataShort},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<char> bytes = Bytes(DataPath("golden.qvd"));
        ASSERT_EQ(bytes.size(), 770u);
        for (std::size_t i = 0; i < c.bytes.size(); ++i) {
            bytes[c.offset + i] = static_cast<char>(c.bytes[i]);
        }
        const std::string path = testing::TempDir() + "/changed.qvd";
        std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
        TFile file(path);
        ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
        TAnalysisSettings read;
        EXPECT_EQ(ReadAnalysisData(&file, &read), c.error);
        file.Close();
        ExpectSettings(read, TAnalysisSettings(), false);
    }
}

// A section flagged absent is not in the file and keeps the values it had.
TEST(AnalysisDataFile, AnAbsentSectionKeepsItsValues) {
    std::vector<char> bytes = Bytes(DataPath("golden.qvd"));
    bytes[6 + 2] = 0;                                      // no damping section
    bytes.erase(bytes.begin() + 362, bytes.begin() + 542); // its 180 bytes
    const std::string path = testing::TempDir() + "/nodamping.qvd";
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    TFile file(path);
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    TAnalysisSettings read;
    read.rollDamping = 0.4;
    ASSERT_EQ(ReadAnalysisData(&file, &read), 0);
    file.Close();
    EXPECT_EQ(read.rollDamping, 0.4);
    TAnalysisSettings want = Golden();
    want.present[2] = false;
    want.rollDamping = read.rollDamping = 0.0;
    ExpectSettings(read, want);
}

TEST(AnalysisDataFile, SavesAndLoadsWholeFilesWithOneMessageOnFailure) {
    platform::ClearAnswers();
    const std::string path = testing::TempDir() + "/saved.qvd";
    TFile saved(path);
    EXPECT_EQ(SaveAnalysisDataFile(&saved, Golden()), 1);
    EXPECT_EQ(Bytes(path), Bytes(DataPath("golden.qvd")));
    TAnalysisSettings loaded;
    EXPECT_EQ(LoadAnalysisDataFile(&saved, &loaded), 1);
    ExpectSettings(loaded, Golden());

    struct Case {
        const char* name;
        std::string path;
        const char* message; // the start of the one box shown
    };
    const Case kCases[] = {
        {"a truncated file", DataPath("truncated.qvd"), "ends before its environment (byte 618)"},
        {"a spectrum type 9", DataPath("type9.qvd"), "its spectrum type is 9,"},
        {"no such file", testing::TempDir() + "/none.qvd", "could not be found"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        TFile file(c.path);
        TAnalysisSettings kept;
        kept.sectionCount = 11;
        EXPECT_EQ(LoadAnalysisDataFile(&file, &kept), 0);
        EXPECT_NE(platform::LastModalText().find(c.message), std::string::npos)
            << platform::LastModalText();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(kept.sectionCount, 11);
    }

    // a folder that does not exist: one box, no file
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TFile nowhere(testing::TempDir() + "/no/such/folder/a.qvd");
    EXPECT_EQ(SaveAnalysisDataFile(&nowhere, Golden()), 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    EXPECT_FALSE(nowhere.Exists());
}

// Each file differs from the golden one in one field the engine's setters or the spectrum's
// ranges refuse: one message names the field and its value, and nothing is read.
TEST(AnalysisDataFile, AFieldTheAnalysisRefusesRefusesTheWholeFile) {
    struct Case {
        const char* file;
        const char* field;
        const char* value;
    };
    const Case kCases[] = {
        {"terms125", "number of mapping terms", "125"},
        {"sections1", "number of sections", "1"},
        {"sections251", "number of sections", "251"},
        {"pitch2e6", "pitch radius of gyration", "2e+06"},
        {"damping-3e6", "roll damping factor", "-3e+06"},
        {"cgy2e6", "centre of gravity coordinate", "2e+06"},
        {"remotez-5e6", "remote location coordinate", "-5e+06"},
        {"period1e-30", "modal period", "1e-30"},
        {"period200", "modal period", "200"},
        {"gamma9", "peak enhancement factor", "9"},
        {"height0.0001", "significant wave height", "0.0001"},
        {"wind-1", "wind speed", "-1"},
        {"speed-1", "ship speed", "-1"},
        {"heading-0.5", "wave heading", "-0.5"},
        {"density0", "water density", "0"},
        {"density2000", "water density", "2000"},
        {"depth0", "water depth", "0"},
        {"depth-10", "water depth", "-10"},
    };
    platform::ClearAnswers();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.file);
        const std::string path = DataPath(std::string("refused-") + c.file + ".qvd");
        TFile file(path);
        ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
        TAnalysisSettings read;
        TRefusedField refused;
        EXPECT_EQ(ReadAnalysisData(&file, &read, &refused), kAnalysisDataBad);
        file.Close();
        EXPECT_NE(refused.field, kFieldNone);
        ExpectSettings(read, TAnalysisSettings(), false);

        platform::QueueMessageAnswer(platform::kAnswerOk);
        TFile loaded(path);
        TAnalysisSettings kept;
        kept.sectionCount = 11;
        EXPECT_EQ(LoadAnalysisDataFile(&loaded, &kept), 0);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        const std::string text = platform::LastModalText();
        EXPECT_NE(text.find(path), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(c.field)), std::string::npos) << text;
        EXPECT_NE(text.find(std::string(" is ") + c.value + ","), std::string::npos) << text;
        EXPECT_EQ(kept.sectionCount, 11);
    }
}

// What the program writes it reads again: the set-up dialogs' extremes, and sea states whose
// period or height the spectrum derives.
TEST(AnalysisDataFile, TheDialogsExtremesAreAccepted) {
    const struct {
        const char* name;
        void (*change)(TAnalysisSettings&);
    } kCases[] = {
        {"golden", [](TAnalysisSettings&) {}},
        {"lowest sea", [](TAnalysisSettings& s) {
             s.modalPeriod = 0.1;
             s.waveHeight = 0.001;
             s.windSpeed = 0.0;
             s.peakEnhancement = 1.0;
         }},
        {"highest sea", [](TAnalysisSettings& s) {
             s.modalPeriod = 100.0;
             s.waveHeight = 100.0;
             s.windSpeed = 100.0;
             s.peakEnhancement = 5.0;
         }},
        {"wind spectrum: height from 100 m/s wind", [](TAnalysisSettings& s) {
             s.spectrumType = 5;
             s.windSpeed = 100.0;
             s.waveHeight = 214.0;
         }},
        {"one-parameter spectrum: period from 1 mm", [](TAnalysisSettings& s) {
             s.spectrumType = 2;
             s.waveHeight = 0.001;
             s.modalPeriod = 0.05;
         }},
        {"water", [](TAnalysisSettings& s) {
             s.speed = 50.0;
             s.heading = 0.0;
             s.density = 900.0;
             s.depth = 0.001;
         }},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TAnalysisSettings s = Golden();
        c.change(s);
        EXPECT_EQ(CheckAnalysisSettings(s).field, kFieldNone);
    }
    TAnalysisSettings calm = Golden();
    calm.spectrumType = 5;
    calm.windSpeed = 0.5; // the dialog raises a calm wind spectrum to 1 m/s
    EXPECT_EQ(CheckAnalysisSettings(calm).field, kFieldWindSpeed);
    calm.present[4] = false; // an absent section is not judged
    EXPECT_EQ(CheckAnalysisSettings(calm).field, kFieldNone);
}

// A save that fails at any step (the folder refusing the mirror, a write, the sync, the close
// or the rename) shows one message and keeps the old file byte for byte.
TEST(AnalysisDataFile, AFailedSaveKeepsTheOldFile) {
    platform::ClearAnswers();
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "failing";
    fs::create_directories(folder);
    const std::string path = (folder / "old.qvd").string();
    for (TFileStep step : kFileSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        std::ofstream(path, std::ios::binary) << "old";
        SetFileFaultForTest(step, step == TFileStep::createMirror ? EACCES : EIO);
        platform::QueueMessageAnswer(platform::kAnswerOk);
        TFile file(path);
        EXPECT_EQ(SaveAnalysisDataFile(&file, Golden()), 0);
        ClearFileFaultsForTest();
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        EXPECT_EQ(Bytes(path), (std::vector<char>{'o', 'l', 'd'}));
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    }
}

// The golden file applied to a new engine and record: the indices become the option codes
// (added resistance 2 -> 3, transom 0 -> 7 transom terms, Kelvin 1 -> unbalanced, loads 1 ->
// off, non-linear 1 -> 2, wave force 0 -> method 1), and collected again it writes the same
// bytes.
TEST(AnalysisDataFile, AppliesAndCollectsTheEngineSettings) {
    TAnalysisSettings read;
    ASSERT_EQ(ReadFixture("golden.qvd", &read), 0);
    TAnalysisEngine engine;
    TEnvironmentData environment;
    environment.spectrum.SetSpectrumType(1);
    ApplyAnalysisSettings(read, &engine, &environment);
    const TUserOptions& options = engine.InputOptions();
    EXPECT_EQ(options.addedResistanceVersion, 3);
    EXPECT_EQ(options.transomTerms, 7);
    EXPECT_EQ(options.unbalancedKelvin, 1);
    EXPECT_EQ(options.balancedKelvin, 0);
    EXPECT_EQ(options.loadsFlag, 0);
    EXPECT_EQ(options.nonLinearType, 2);
    EXPECT_EQ(options.waveForceVersion, 1);
    double ratio = 0.0;
    engine.GetRollDampingRatio(&ratio);
    EXPECT_EQ(ratio, static_cast<float>(0.15));
    EXPECT_EQ(environment.centreOfGravity[2], -3.5); // stored as a design z
    EXPECT_EQ(environment.remoteLocation[0], 10.0);
    EXPECT_EQ(environment.spectrum.spectrumType, 3);
    EXPECT_EQ(environment.spectrum.peakEnhancement, static_cast<float>(3.3));
    EXPECT_EQ(environment.depth, 100000.0);

    TAnalysisSettings collected;
    collected.sectionCount = read.sectionCount; // the document's
    collected.pitchGyradiusPercent = read.pitchGyradiusPercent;
    collected.rollGyradiusPercent = read.rollGyradiusPercent;
    CollectAnalysisSettings(engine, environment, &collected);
    const std::string path = testing::TempDir() + "/collected.qvd";
    TFile file(path);
    ASSERT_EQ(file.Open(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(WriteAnalysisData(&file, collected), 0);
    ASSERT_EQ(file.Close(), 0);
    EXPECT_EQ(Bytes(path), Bytes(DataPath("golden.qvd")));
}

// A section the file does not hold leaves the engine and the record as they were.
TEST(AnalysisDataFile, AbsentSectionsApplyNothing) {
    TAnalysisSettings settings;
    settings.rollDamping = 0.9;
    settings.density = 1000.0;
    settings.transom = 0;
    settings.present[2] = settings.present[4] = settings.present[5] = false;
    TAnalysisEngine engine;
    engine.SetRollDampingRatio(0.2);
    TEnvironmentData environment;
    ApplyAnalysisSettings(settings, &engine, &environment);
    double ratio = 0.0;
    engine.GetRollDampingRatio(&ratio);
    EXPECT_EQ(ratio, 0.2);
    EXPECT_EQ(environment.density, 1025.0);
    EXPECT_EQ(engine.InputOptions().transomTerms, 6);
}

} // namespace

namespace {

// The one message LoadAnalysisDataFile shows for the bytes, written to a file of the name.
std::string LoadMessage(const std::string& name, const std::vector<char>& bytes) {
    const std::string path = testing::TempDir() + name;
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    platform::QueueMessageAnswer(platform::kAnswerOk);
    TFile file(path);
    TAnalysisSettings kept;
    EXPECT_EQ(LoadAnalysisDataFile(&file, &kept), 0);
    EXPECT_EQ(platform::PendingAnswerCount(), 0);
    return platform::LastModalText();
}

} // namespace

// The reader says in words what is wrong and where, naming the file: a foreign file, one of
// another version, and files cut short inside each block (the blocks' offsets are those of
// the 770-byte layout: header 0, measurement 12, mass 182, damping 362, locations 542,
// environment 608, method 724).
TEST(AnalysisDataFile, ReadingFailuresSayWhatAndWhere) {
    platform::ClearAnswers();
    const std::string folder = testing::TempDir(); // ends with its separator
    const std::string text = "Hull notes, not data\n";
    EXPECT_EQ(LoadMessage("notes.qvd", std::vector<char>(text.begin(), text.end())),
              "'" + folder + "notes.qvd' is not a Corvalind data file.");

    std::vector<char> newer = Bytes(DataPath("golden.qvd"));
    newer[3] = 2; // the version word
    EXPECT_EQ(LoadMessage("newer.qvd", newer),
              "'" + folder + "newer.qvd' was written by an unknown version (2) of Corvalind.");

    struct Cut {
        std::size_t length;
        const char* block;
        int byte; // the field that could not be read whole
    };
    const Cut kCuts[] = {
        {0, "header", 0},
        {1, "header", 0},
        {7, "header", 7}, // the second flag: the first (byte 6) is in the file
        {13, "measurement set-up", 12},
        {183, "mass distribution", 182},
        {400, "damping", 362 + 5}, // the first slot read, the rest one skip
        {545, "locations", 542},
        {610, "environment", 610}, // the modal period after the record count
        {769, "analysis method", 738}, // the reserved shorts, one skip
    };
    const std::vector<char> golden = Bytes(DataPath("golden.qvd"));
    for (const Cut& c : kCuts) {
        SCOPED_TRACE(c.length);
        const std::vector<char> cut(golden.begin(), golden.begin() + std::ptrdiff_t(c.length));
        EXPECT_EQ(LoadMessage("cut.qvd", cut), "'" + folder + "cut.qvd' ends before its " +
                                                   c.block + " (byte " +
                                                   std::to_string(c.byte) + ").");
    }
}

// A value single precision cannot hold is not saved: the old file stays, the message names
// the field; every value a set-up dialog accepts is saved and reads back.
TEST(AnalysisDataFile, ASavedFileAlwaysReadsBack) {
    platform::ClearAnswers();
    const std::string path = testing::TempDir() + "/kept.qvd";
    TFile file(path);
    ASSERT_EQ(SaveAnalysisDataFile(&file, Golden()), 1);
    TAnalysisSettings huge = Golden();
    huge.centreOfGravity[2] = 1e300;
    platform::QueueMessageAnswer(platform::kAnswerOk);
    EXPECT_EQ(SaveAnalysisDataFile(&file, huge), 0);
    EXPECT_NE(platform::LastModalText().find("was not saved"), std::string::npos)
        << platform::LastModalText();
    EXPECT_EQ(Bytes(path), Bytes(DataPath("golden.qvd")));

    TAnalysisSettings extremes = Golden();
    extremes.centreOfGravity[2] = 1e6; // the dialogs' bound for a length
    extremes.remoteLocation[0] = -1e6;
    extremes.pitchGyradiusPercent = 100.0;
    extremes.rollDamping = 0.001;
    ASSERT_EQ(SaveAnalysisDataFile(&file, extremes), 1);
    TAnalysisSettings read;
    EXPECT_EQ(LoadAnalysisDataFile(&file, &read), 1);
    EXPECT_EQ(read.centreOfGravity[2], 1e6);
    EXPECT_EQ(read.remoteLocation[0], -1e6);
}
