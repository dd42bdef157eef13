// The operating-system file under TFile: a plain file opened for reading, or a mirror file
// for writing that lives beside its target and replaces it only on a complete close.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/service_seam.h"

// Operating-system file error codes kept by TFile (the classic platform's numbers).
enum FileErrorCode : int {
    kFileNoError = 0,
    kFileNotFound = 2,
    kPathNotFound = 3,
    kTooManyOpenFiles = 4,
    kAccessDenied = 5,
    kInvalidHandle = 6,
    kNotEnoughMemory = 8,
    kInvalidData = 13, // a count or length read from a file that cannot be right
    kNotSameDevice = 17,
    kWriteProtected = 19,
    kWriteFault = 29,
    kGeneralFailure = 31,   // an operating-system error with no closer code
    kSharingViolation = 32, // another open object holds the file
    kLockViolation = 33,
    kEndOfFile = 38,
    kFileExists = 80,
    kInvalidParameter = 87,
    kDiskFull = 112,
    kNegativeSeek = 131,
    kDirectoryNotEmpty = 145,
    kFileNameTooLong = 206,
    kFileTooLarge = 223, // beyond the 32-bit positions of TFile
    kCannotWrite = 1013,
};

// The code for errno value err met on path (ENOENT gives 3 when the folder is missing).
int FileErrorFromErrno(int err, const std::string& path);

// The path with its folder resolved to an absolute, symlink-free form; a path to an existing
// symbolic link resolves to its target. Empty when the folder does not exist.
std::string ResolvedFilePath(const std::string& path);

class TPlatformFile {
public:
    TPlatformFile() = default;
    TPlatformFile(const TPlatformFile&) = delete;
    TPlatformFile& operator=(const TPlatformFile&) = delete;
    ~TPlatformFile(); // discards: closes, and removes a mirror that was not committed

    // Read access; other readers may share the file, writers may not. 0 or an error code.
    int OpenForReading(const std::string& path);
    // Write access, no sharing, through a mirror file in the target's folder. create: a
    // missing target is made (else error 2); keepContents: the mirror starts as a copy of
    // the existing target, else empty. A read-only target gives 5. 0 or an error code.
    int OpenForWriting(const std::string& path, bool create, bool keepContents);

    bool IsOpen() const { return fd >= 0; }
    bool IsWriting() const { return writing; }
    const std::string& FullPath() const { return fullPath; }

    // Reads up to count bytes at the file position; *got = bytes delivered. 0 or a code
    // (a short read is no error here).
    int Read(void* destination, std::uint32_t count, std::uint32_t* got);
    // Writes count bytes at the file position; *written = bytes written. 0 or a code.
    // Any failure marks a mirror as damaged, so that Close keeps the target as it was.
    int Write(const void* source, std::uint32_t count, std::uint32_t* written);
    int Seek(std::uint32_t offset);
    int SetLength(std::uint32_t length);
    std::uint32_t Length() const;

    // Reading: closes. Writing: when nothing failed, syncs the mirror and renames it over the
    // target, else removes it and the target stays untouched. 0 or the first error.
    int Close();

private:
    void Discard();
    void MarkDamaged(int code);

    int fd = -1;     // the open file (the mirror when writing)
    int lockFd = -1; // writing: the existing target, held with an exclusive lock
    bool writing = false;
    int damage = 0;         // writing: first error of a write, seek or length change
    std::string fullPath;   // the resolved target path
    std::string mirrorPath; // writing: the temporary file
};

// The faults platform files can be given (the probe library sets them).
// After this many more bytes have been written, writes fail with a full disk (errno ENOSPC);
// a negative value switches the limit off.
long long& FileWriteLimit();
// The system call that platform files write with: write(2) by default; a test installs its own.
class TFileWriteCall {
public:
    virtual ~TFileWriteCall() = default;
    virtual long Write(int fd, const void* bytes, std::size_t count);
};
TServiceSeam<TFileWriteCall>& FileWriteSystemCall();
// The steps of a save that a failure can be given at, in their order.
enum class TFileStep : int { createMirror, write, sync, close, rename };
inline constexpr TFileStep kFileSteps[] = {TFileStep::createMirror, TFileStep::write,
                                           TFileStep::sync, TFileStep::close, TFileStep::rename};
// Every later call of that step fails with this errno value (the call itself still runs for
// close); 0 switches it off.
int& FileStepFault(TFileStep step);
