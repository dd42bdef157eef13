// TFile: names and paths, buffered reading and writing against a model of the bytes, errors,
// sharing, and saving through a mirror file that keeps the original on any failure.
#include "foundation/file.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "foundation/alerts.h"
#include "foundation/foundation_services.h"
#include "platform/answers.h"
#include "tests/foundation/file_test_support.h"
#include "tests/support/scoped_services.h"
#include "tests/foundation/file_probe.h"

namespace {

struct NameCase {
    const char* name;
    const char* path;
    const char* base;
    const char* extension;
    const char* fileName;
    const char* folder;
    const char* withoutExtension;
};

const NameCase kNameCases[] = {
    {"empty path", "", "", "", "", "", ""},
    {"two dots", "/d/a.b.c", "a.b", "c", "a.b.c", "/d/", "/d/a.b"},
    {"dotted folder, plain name", "/d.x/readme", "readme", "", "readme", "/d.x/", "/d.x/readme"},
    {"backslash folders", "C:\\x\\hull.tld", "hull", "tld", "hull.tld", "", "C:\\x\\hull"},
    {"bare name", "hull.qvd", "hull", "qvd", "hull.qvd", "", "hull"},
};

TEST(TFileNames, SetFullPathSplitsTheFileName) {
    for (const NameCase& c : kNameCases) {
        SCOPED_TRACE(c.name);
        TFile file;
        file.SetExtension("old");
        file.SetFullPath(c.path);
        EXPECT_EQ(file.GetFullPath(), c.path);
        EXPECT_EQ(file.GetBaseName(), c.base);
        EXPECT_EQ(file.GetExtension(), c.extension);
        EXPECT_EQ(file.GetFileName(), c.fileName);
        EXPECT_EQ(file.GetFolder(), c.folder);
        EXPECT_EQ(file.GetPathWithoutExtension(), c.withoutExtension);
    }
}

TEST(TFileNames, SetExtensionChangesOnlyTheFileNamesExtension) {
    struct Case {
        const char* name;
        const char* path;
        const char* extension;
        const char* expected;
    };
    const Case cases[] = {
        {"dot only in the folder", "/x.y/file", "qvd", "/x.y/file.qvd"},
        {"replaced", "/x/f.txt", "qvd", "/x/f.qvd"},
        {"last dot only", "/x/f.a.b", "qvd", "/x/f.a.qvd"},
        {"removed", "/x/f.txt", "", "/x/f"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFile file(c.path);
        file.SetExtension(c.extension);
        EXPECT_EQ(file.GetFullPath(), c.expected);
        EXPECT_EQ(file.GetExtension(), c.extension);
    }
}

TEST(TFileNames, SetDefaultNameOnlyNamesAnUnnamedFile) {
    TFile file;
    file.SetExtension("qvd");
    file.SetDefaultName("Hull");
    EXPECT_EQ(file.GetFullPath(), "Hull.qvd");
    EXPECT_EQ(file.GetBaseName(), "Hull");
    file.SetDefaultName("Other");
    EXPECT_EQ(file.GetBaseName(), "Hull");

    TFile named("/a/b.txt");
    named.SetDefaultName("x");
    EXPECT_EQ(named.GetFullPath(), "/a/b.txt");
    EXPECT_EQ(named.GetBaseName(), "b");
}

TEST(TFileNames, CopiesTakeNamesAndErrorsButStayClosed) {
    TFile file("/a/b.txt");
    file.SetError(38);
    TFile copy(file);
    EXPECT_EQ(copy.GetFullPath(), "/a/b.txt");
    EXPECT_EQ(copy.GetExtension(), "txt");
    EXPECT_EQ(copy.GetLastError(), 38);
    EXPECT_EQ(copy.GetFirstError(), 38);
    EXPECT_FALSE(copy.IsOpen());
    // Paths that differ in case name different files here.
    EXPECT_EQ(file.SamePath(copy), 1);
    EXPECT_EQ(file.SamePath(TFile("/a/B.txt")), 0);
}

TEST(TFileErrors, SetErrorKeepsTheFirstUntilClearedByZero) {
    TFile file;
    file.SetError(5);
    file.SetError(38);
    EXPECT_EQ(file.GetLastError(), 38);
    EXPECT_EQ(file.GetFirstError(), 5);
    file.SetError(0);
    EXPECT_EQ(file.GetLastError(), 0);
    EXPECT_EQ(file.GetFirstError(), 0);
}

// The pattern byte at offset i of the test files.
std::uint8_t PatternByte(std::size_t i) {
    return static_cast<std::uint8_t>(i * 7 + i / 251);
}

Bytes Pattern(std::size_t n, std::size_t salt = 0) {
    Bytes bytes(n);
    for (std::size_t i = 0; i < n; ++i) {
        bytes[i] = PatternByte(i + salt);
    }
    return bytes;
}

struct BufferCase {
    const char* name;
    int buffered;
    int size;
};

const BufferCase kBufferCases[] = {
    {"unbuffered", 0, 0},
    {"default buffer", 1, 0},
    {"7-byte buffer", 1, 7},
    {"4096-byte buffer", 1, 4096},
};

class TFileTest : public TempFolderTest {
protected:
    void TearDown() override {
        SetFileWriteLimitForTest(-1);
        SetFileWriteCallForTest(nullptr);
        ClearFileFaultsForTest();
        TempFolderTest::TearDown();
    }

    static int OpenWith(TFile* file, int mode, int create, int safe, const BufferCase& buffer,
                        int report = 0) {
        TFileOpenSpec request;
        InitFileOpenSpec(&request, mode, create, safe);
        request.SetBuffering(buffer.buffered, buffer.size);
        request.reportErrors = report;
        return file->OpenWithSpec(request);
    }

    std::string Canonical(const std::string& name) const {
        return (std::filesystem::canonical(folder) / name).string();
    }
};

TEST_F(TFileTest, ReadingPastTheEndGives38AndTheBytesThatCame) {
    WriteWholeFile(PathOf("six"), {1, 2, 3, 4, 5, 6});
    for (const BufferCase& buffer : kBufferCases) {
        SCOPED_TRACE(buffer.name);
        TFile file(PathOf("six"));
        ASSERT_EQ(OpenWith(&file, kFileRead, 0, 0, buffer), 1);
        EXPECT_EQ(file.GetLength(), 6u);
        std::uint8_t bytes[4] = {};
        std::uint32_t count = 4;
        EXPECT_EQ(file.ReadBytes(&count, bytes), 0);
        EXPECT_EQ(count, 4u);
        count = 4;
        EXPECT_EQ(file.ReadBytes(&count, bytes), kEndOfFile);
        EXPECT_EQ(count, 2u);
        EXPECT_EQ(bytes[0], 5);
        EXPECT_EQ(bytes[1], 6);
        EXPECT_EQ(file.GetPosition(), 6u);
        EXPECT_EQ(file.GetFirstError(), kEndOfFile);
        EXPECT_EQ(file.Close(), kEndOfFile);
    }
}

// Random seeks and reads of 1 byte to more than a buffer, checked against the bytes.
TEST_F(TFileTest, SeeksAndReadsMatchTheBytesThroughAnyBuffer) {
    const Bytes content = Pattern(300000);
    WriteWholeFile(PathOf("data"), content);
    for (const BufferCase& buffer : kBufferCases) {
        SCOPED_TRACE(buffer.name);
        TFile file(PathOf("data"));
        ASSERT_EQ(OpenWith(&file, kFileRead, 0, 0, buffer), 1);
        std::mt19937 random(11);
        std::uint32_t expectedPosition = 0;
        std::vector<std::uint8_t> got(200000);
        for (int step = 0; step < 400; ++step) {
            const int kind = static_cast<int>(random() % 4);
            if (kind == 0) {
                const auto target = static_cast<std::int32_t>(random() % content.size());
                ASSERT_EQ(file.SetPosition(1, target), 0);
                expectedPosition = static_cast<std::uint32_t>(target);
            } else if (kind == 1) {
                const auto back = -static_cast<std::int32_t>(random() % (expectedPosition + 1));
                ASSERT_EQ(file.SetPosition(3, back), 0);
                expectedPosition += back;
            } else {
                std::uint32_t want = random() % 5 == 0 ? 150000 : 1 + random() % 300;
                std::uint32_t count = want;
                const int error = file.ReadBytes(&count, got.data());
                const std::uint32_t left =
                    static_cast<std::uint32_t>(content.size()) - expectedPosition;
                ASSERT_EQ(count, std::min(want, left));
                ASSERT_EQ(error, want > left ? kEndOfFile : 0);
                ASSERT_TRUE(std::equal(got.begin(), got.begin() + count,
                                       content.begin() + expectedPosition));
                expectedPosition += count;
                file.ClearErrors();
            }
            ASSERT_EQ(file.GetPosition(), expectedPosition);
        }
        file.Close();
    }
}

// Random writes (also of exactly the buffer size), seeks and length changes against a model.
TEST_F(TFileTest, WritesMatchAModelThroughAnyBuffer) {
    const BufferCase cases[] = {
        {"unbuffered", 0, 0}, {"16-byte buffer", 1, 16}, {"default buffer", 1, 0}};
    for (const BufferCase& buffer : cases) {
        SCOPED_TRACE(buffer.name);
        TFile file(PathOf("out"));
        ASSERT_EQ(OpenWith(&file, kFileWrite, 1, 1, buffer), 1);
        Bytes model;
        std::uint32_t position = 0;
        std::mt19937 random(5);
        for (int step = 0; step < 300; ++step) {
            const int kind = static_cast<int>(random() % 6);
            if (kind == 0 && !model.empty()) {
                position = static_cast<std::uint32_t>(random() % model.size());
                ASSERT_EQ(file.SetPosition(1, static_cast<std::int32_t>(position)), 0);
            } else if (kind == 1 && !model.empty()) {
                const auto newLength = static_cast<std::uint32_t>(random() % model.size());
                ASSERT_EQ(file.SetLength(newLength), 0);
                model.resize(newLength);
                position = std::min(position, newLength);
            } else {
                const std::uint32_t sizes[] = {1, 3, 15, 16, 17, 200};
                const std::uint32_t n = sizes[random() % 6];
                const Bytes data = Pattern(n, step * 31);
                std::uint32_t count = n;
                ASSERT_EQ(file.WriteBytes(&count, data.data()), 0);
                ASSERT_EQ(count, n);
                if (model.size() < position + n) {
                    model.resize(position + n);
                }
                std::copy(data.begin(), data.end(), model.begin() + position);
                position += n;
            }
            ASSERT_EQ(file.GetPosition(), position);
            ASSERT_EQ(file.GetLength(), model.size());
        }
        ASSERT_EQ(file.Close(), 0);
        EXPECT_EQ(ReadWholeFile(PathOf("out")), model);
    }
}

TEST_F(TFileTest, SetPositionWaitsUntilErrorsAreCleared) {
    WriteWholeFile(PathOf("ten"), Pattern(10));
    TFile file(PathOf("ten"));
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    std::uint8_t bytes[20];
    std::uint32_t count = 20;
    EXPECT_EQ(file.ReadBytes(&count, bytes), kEndOfFile);
    EXPECT_EQ(file.SetPosition(1, 0), kEndOfFile);
    EXPECT_EQ(file.GetPosition(), 10u);
    file.ClearErrors();
    EXPECT_EQ(file.SetPosition(1, 0), 0);
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(file.SetPosition(2, 0), 0);
    EXPECT_EQ(file.GetPosition(), 10u);
    EXPECT_EQ(file.SetPosition(2, -11), kNegativeSeek);
    EXPECT_EQ(file.GetPosition(), 10u);
}

TEST_F(TFileTest, WritingWithoutCreateKeepsTheTailUnlessTruncated) {
    for (const int truncate : {0, 1}) {
        SCOPED_TRACE(truncate ? "truncated" : "kept");
        WriteWholeFile(PathOf("f"), TextBytes("0123456789"));
        TFile file(PathOf("f"));
        TFileOpenSpec request;
        request.SetWrite();
        request.reportErrors = 0;
        ASSERT_EQ(file.OpenWithSpec(request), 1);
        EXPECT_EQ(file.GetLength(), 10u);
        std::uint32_t count = 3;
        file.WriteBytes(&count, "abc");
        EXPECT_EQ(file.Close(truncate), 0);
        EXPECT_EQ(ReadWholeFile(PathOf("f")), TextBytes(truncate ? "abc" : "abc3456789"));
    }
}

TEST_F(TFileTest, SaveReplacesTheOriginalOnlyWhenClosed) {
    WriteWholeFile(PathOf("a.qvd"), TextBytes("old contents"));
    ::chmod(PathOf("a.qvd").c_str(), 0640);
    TFile file(PathOf("a.qvd"));
    ASSERT_EQ(file.Open(1, 0, 0, 0, 1), 0);
    EXPECT_EQ(file.GetLength(), 0u);
    file.WriteLong(0x6E657721);
    file.Flush();
    EXPECT_EQ(ReadWholeFile(PathOf("a.qvd")), TextBytes("old contents"));
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(ReadWholeFile(PathOf("a.qvd")), TextBytes("new!"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.qvd"});
    struct stat st;
    ASSERT_EQ(::stat(PathOf("a.qvd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(TFileTest, SaveThatFailsHalfWayKeepsTheOriginal) {
    const Bytes original = Pattern(200000);
    WriteWholeFile(PathOf("a.qvd"), original);
    TFile file(PathOf("a.qvd"));
    ASSERT_EQ(file.Open(1, 0, 0, 0, 1), 0);
    SetFileWriteLimitForTest(150000); // the disk fills up three quarters through
    const Bytes block = Pattern(1000, 3);
    int firstFailure = 0;
    for (int i = 0; i < 300; ++i) { // two buffers' worth: the second flush fails
        std::uint32_t count = 1000;
        const int error = file.WriteBytes(&count, block.data());
        if (error != 0 && firstFailure == 0) {
            firstFailure = error;
        }
    }
    EXPECT_EQ(firstFailure, kDiskFull);
    platform::QueueMessageAnswer(kAlertAnswerOk);
    EXPECT_EQ(file.Close(), kDiskFull);
    EXPECT_EQ(platform::LastModalText(),
              "Not enough disk space for the file '" + Canonical("a.qvd") + "'");
    EXPECT_EQ(ReadWholeFile(PathOf("a.qvd")), original);
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.qvd"});
}

TEST_F(TFileTest, FailedSaveOfANewFileLeavesNothing) {
    TFile file(PathOf("new.qvd"));
    ASSERT_EQ(file.Open(1, 0, 0, 0, 0), 0);
    SetFileWriteLimitForTest(10);
    file.WriteZeroLongs(5);
    EXPECT_EQ(file.Close(), kDiskFull);
    EXPECT_TRUE(Entries().empty());
}

// A write that answers 0 bytes (no error, no progress) must end the save, not repeat forever.
TEST_F(TFileTest, WriteWithoutProgressFailsTheSave) {
    static int calls = 0;
    calls = 0;
    SetFileWriteCallForTest([](int, const void*, std::size_t) -> long {
        if (++calls > 1000) { // a bound for this test only: endless before the mend
            errno = ENOSPC;
            return -1;
        }
        return 0;
    });
    TFile file(PathOf("new.qvd"));
    ASSERT_EQ(file.Open(1, 0, 0, 0, 0), 0);
    file.WriteZeroLongs(5);
    EXPECT_EQ(file.Close(), kWriteFault);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(TFileTest, DestroyingAnOpenFileWritesItsBuffer) {
    {
        TFile file(PathOf("kept"));
        ASSERT_EQ(file.Open(1, 0, 0, 0, 1), 0);
        file.WriteLong(7);
    }
    EXPECT_EQ(ReadWholeFile(PathOf("kept")), (Bytes{0, 0, 0, 7}));
}

TEST_F(TFileTest, ReadOnlyFileIsNotOverwritten) {
    WriteWholeFile(PathOf("ro.qvd"), TextBytes("keep"));
    ASSERT_EQ(::chmod(PathOf("ro.qvd").c_str(), 0444), 0);
    TFile file(PathOf("ro.qvd"));
    platform::QueueMessageAnswer(kAlertAnswerOk);
    EXPECT_EQ(file.Open(1, 0, 0, 0, 1), kAccessDenied);
    EXPECT_EQ(platform::LastModalText(), "Access denied to file '" + PathOf("ro.qvd") + "'");
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetFirstError(), kAccessDenied);
    EXPECT_EQ(file.Open(1, 0, 0, 0, 0), kAccessDenied); // no report, no alert
    EXPECT_EQ(ReadWholeFile(PathOf("ro.qvd")), TextBytes("keep"));
    EXPECT_EQ(file.Open(0, 1, 0, 0, 0), 0); // reading is allowed
}

// A folder that refuses the mirror file (as a read-only one does), injected so that it binds
// the superuser too.
TEST_F(TFileTest, ReadOnlyFolderRefusesTheSave) {
    WriteWholeFile(PathOf("a.qvd"), TextBytes("keep"));
    SetFileFaultForTest(TFileStep::createMirror, EACCES);
    TFile file(PathOf("a.qvd"));
    EXPECT_EQ(file.Open(1, 0, 0, 0, 0), kAccessDenied);
    EXPECT_EQ(ReadWholeFile(PathOf("a.qvd")), TextBytes("keep"));
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.qvd"});
}

// An input/output error at any step of a save says so (never "locked"), and the original
// stays byte for byte, with no mirror left beside it.
TEST_F(TFileTest, AnInputOutputErrorAtAnyStepKeepsTheOriginal) {
    const Bytes original = Pattern(5000);
    const std::string io = "An input/output error occurred with the file '" +
                           Canonical("a.qvd") +
                           "': the disk or the connection to it may be failing";
    for (TFileStep step : kFileSteps) {
        SCOPED_TRACE(static_cast<int>(step));
        WriteWholeFile(PathOf("a.qvd"), original);
        SetFileFaultForTest(step, EIO);
        TFile file(PathOf("a.qvd"));
        platform::QueueMessageAnswer(kAlertAnswerOk);
        const int opened = file.Open(1, 0, 0, 0, 1);
        if (step == TFileStep::createMirror) {
            EXPECT_EQ(opened, kWriteFault);
        } else {
            ASSERT_EQ(opened, 0);
            file.WriteZeroLongs(100);
            EXPECT_EQ(file.Close(), kWriteFault);
        }
        EXPECT_EQ(platform::LastModalText(), io);
        EXPECT_EQ(platform::PendingAnswerCount(), 0);
        ClearFileFaultsForTest();
        EXPECT_EQ(ReadWholeFile(PathOf("a.qvd")), original);
        EXPECT_EQ(Entries(), std::vector<std::string>{"a.qvd"});
    }
}

TEST_F(TFileTest, MissingFilesAndFolders) {
    struct Case {
        const char* name;
        std::string path;
        int forReading;
        int expected;
    };
    const Case cases[] = {
        {"missing file, reading", PathOf("none.qvd"), 1, kFileNotFound},
        {"missing folder, reading", PathOf("no/none.qvd"), 1, kPathNotFound},
        {"missing folder, saving", PathOf("no/none.qvd"), 0, kPathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFile file(c.path);
        platform::QueueMessageAnswer(kAlertAnswerOk);
        EXPECT_EQ(file.Open(1, c.forReading, 0, 0, 1), c.expected);
        EXPECT_EQ(platform::LastModalText(), "The file '" + c.path + "' could not be found");
    }
    TFile file(PathOf("none.qvd"));
    TFileOpenSpec request;
    request.SetWrite();
    request.reportErrors = 0;
    EXPECT_EQ(file.OpenWithSpec(request), 0);
    EXPECT_EQ(file.GetLastError(), kFileNotFound);
    EXPECT_TRUE(Entries().empty());
}

TEST_F(TFileTest, ReadersShareAFileThatNoWriterMayTake) {
    WriteWholeFile(PathOf("s"), TextBytes("shared"));
    TFile reader(PathOf("s"));
    TFile secondReader(PathOf("s"));
    TFile writer(PathOf("s"));
    ASSERT_EQ(reader.Open(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(secondReader.Open(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(writer.Open(1, 0, 0, 0, 0), kSharingViolation);
    reader.Close();
    secondReader.Close();
    ASSERT_EQ(writer.Open(1, 0, 0, 0, 0), 0);
    EXPECT_EQ(reader.Open(0, 1, 0, 0, 0), kSharingViolation);
}

TEST_F(TFileTest, WritesInReadModeAndReadsInWriteModeAreIgnored) {
    WriteWholeFile(PathOf("r"), TextBytes("abcd"));
    TFile file(PathOf("r"));
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(file.WriteLong(1), 0);
    EXPECT_EQ(file.GetPosition(), 0u);
    file.Close();
    EXPECT_EQ(ReadWholeFile(PathOf("r")), TextBytes("abcd"));

    ASSERT_EQ(file.Open(0, 0, 0, 0, 0), 0); // writing, contents kept
    std::int32_t value = 99;
    EXPECT_EQ(file.ReadLong(&value), 0);
    EXPECT_EQ(file.GetPosition(), 0u);
    EXPECT_EQ(file.Close(), 0);
    EXPECT_EQ(ReadWholeFile(PathOf("r")), TextBytes("abcd"));
}

TEST_F(TFileTest, DeleteAndRename) {
    TFile missing(PathOf("none"));
    missing.SetError(77);
    EXPECT_EQ(missing.Delete(), 77);

    WriteWholeFile(PathOf("a"), TextBytes("A"));
    WriteWholeFile(PathOf("b"), TextBytes("B"));
    TFile file(PathOf("a"));
    EXPECT_EQ(file.Rename(PathOf("b")), 0); // never over an existing file
    EXPECT_EQ(ReadWholeFile(PathOf("b")), TextBytes("B"));
    EXPECT_EQ(file.Rename(PathOf("c.txt")), 1);
    EXPECT_EQ(file.GetFullPath(), PathOf("c.txt"));
    EXPECT_EQ(file.GetExtension(), "txt");
    EXPECT_EQ(ReadWholeFile(PathOf("c.txt")), TextBytes("A"));

    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(file.Delete(), 0); // refused while open
    EXPECT_EQ(file.Exists(), 1);
    file.Close();
    EXPECT_EQ(file.Delete(), 0);
    EXPECT_EQ(file.Exists(), 0);
}

TEST_F(TFileTest, StatusOfAReadOnlyFile) {
    WriteWholeFile(PathOf("st"), Pattern(123));
    ::chmod(PathOf("st").c_str(), 0444);
    TFileStatus status;
    EXPECT_EQ(TFile(PathOf("st")).GetStatus(&status), 1);
    EXPECT_EQ(status.size, 123u);
    EXPECT_EQ(status.fullName, Canonical("st"));
    EXPECT_EQ(status.attributes, kFileAttributeReadOnly | kFileAttributeArchive);
    EXPECT_EQ(TFile(PathOf("none")).GetStatus(&status), 0);
    EXPECT_EQ(status.found, 0);
}

class RecentFiles final : public ScopedServices<TFoundationServices, SetFoundationServices> {
public:
    void OfferRecentFile(const TFile& file) override { offered.push_back(file.GetFullPath()); }
    std::vector<std::string> offered;
};

TEST_F(TFileTest, EverySuccessfulOpenIsOfferedToTheRecentFiles) {
    RecentFiles recent;
    WriteWholeFile(PathOf("r.qvd"), TextBytes("x"));
    TFile file(PathOf("r.qvd"));
    ASSERT_EQ(file.Open(0, 1, 0, 0, 0), 0);
    TFile missing(PathOf("none.qvd"));
    missing.Open(0, 1, 0, 0, 0);
    EXPECT_EQ(recent.offered, std::vector<std::string>{Canonical("r.qvd")});
}

} // namespace
