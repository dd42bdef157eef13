// The operating-system file under TFile, over POSIX descriptors.
#include "foundation/platform_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

// Gives plain files a save that either completes or leaves the target untouched. OpenForWriting
// locks an existing target, creates a mirror beside it and directs later writes there; Close syncs
// the mirror and renames it over the target, while Discard removes a mirror that was not
// committed. The first failed write, seek or length change is kept in damage and makes Close skip
// the rename, so an error the caller overlooked does not cost the old contents. System errors
// become FileErrorCode numbers in FileErrorFromErrno. Process-wide switches for a byte limit and
// failing steps let tests reach the error paths.
long long& FileWriteLimit() {
    static long long limit = -1;
    return limit;
}

long TFileWriteCall::Write(int fd, const void* bytes, std::size_t count) {
    return ::write(fd, bytes, count);
}

TServiceSeam<TFileWriteCall>& FileWriteSystemCall() {
    static TServiceSeam<TFileWriteCall> seam;
    return seam;
}

int& FileStepFault(TFileStep step) {
    // The slots are sized by kFileSteps but indexed by the enum value, so a new step must be added
    // to both.
    static int faults[std::size(kFileSteps)] = {};
    return faults[static_cast<int>(step)];
}

namespace {

// True, with errno set, when a fault is injected at the step.
bool Faulted(TFileStep step) {
    // Sets errno as a failed system call would, so callers handle an injected fault and a real one
    // by the same path.
    const int err = FileStepFault(step);
    if (err != 0) {
        errno = err;
    }
    return err != 0;
}

std::string FolderOf(const std::string& path) {
    const std::string::size_type slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Writes all count bytes, honouring the test limit. 0 or an errno value; a write that makes
// no progress is an I/O error (EIO), never a reason to try again.
int WriteAll(int fd, const std::uint8_t* bytes, std::uint32_t count, std::uint32_t* written) {
    *written = 0;
    std::uint32_t allowed = count;
    // A reference, so bytes written come off one budget shared by all platform files. With limit
    // 10 and count 25, 10 bytes are written, the limit drops to 0 and ENOSPC is returned; the next
    // nonempty write fails at once.
    long long& limit = FileWriteLimit();
    if (limit >= 0 && static_cast<long long>(count) > limit) {
        allowed = static_cast<std::uint32_t>(limit);
    }
    while (*written < allowed) {
        const std::size_t rest = allowed - *written;
        const long n = Faulted(TFileStep::write)
                           ? -1
                           : FileWriteSystemCall()->Write(fd, bytes + *written, rest);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        if (n == 0) {
            return EIO;
        }
        *written += static_cast<std::uint32_t>(n);
        if (limit >= 0) {
            limit -= n;
        }
    }
    return allowed < count ? ENOSPC : 0;
}

// Shared (readers) or exclusive (writer) lock between open files; false only when another
// open file holds a conflicting lock. File systems without locks do not refuse the open.
bool TakeLock(int fd, int kind) {
    // flock belongs to the open file, not to the process, so two opens within this program
    // conflict as well. LOCK_NB makes a held lock an answer instead of a wait.
    while (::flock(fd, kind | LOCK_NB) != 0) {
        if (errno != EINTR) {
            return errno != EWOULDBLOCK;
        }
    }
    return true;
}

} // namespace

int FileErrorFromErrno(int err, const std::string& path) {
    switch (err) {
    case 0:
        return kFileNoError;
    case ENOENT: {
        struct stat st;
        // ENOENT does not say which part is missing, so the folder is looked up: if it exists the
        // file is missing, else the path.
        return ::stat(FolderOf(path).c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kFileNotFound
                                                                               : kPathNotFound;
    }
    case ENOTDIR:
    case ELOOP:
        return kPathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return kAccessDenied;
    case ENOMEM:
        return kNotEnoughMemory;
    case EROFS:
        return kWriteProtected;
    case EIO:
        return kWriteFault;
    case EWOULDBLOCK:
    case ETXTBSY:
    case EBUSY:
        return kSharingViolation;
    case ENOLCK:
    case EDEADLK:
        return kLockViolation;
    case ENOSPC:
    case EDQUOT:
        return kDiskFull;
    case EFBIG:
        return kFileTooLarge;
    case EEXIST:
        return kFileExists;
    case EINVAL:
        return kInvalidParameter;
    case EMFILE:
    case ENFILE:
        return kTooManyOpenFiles;
    case EBADF:
        return kInvalidHandle;
    case EXDEV:
        return kNotSameDevice;
    case ENOTEMPTY:
        return kDirectoryNotEmpty;
    case ENAMETOOLONG:
        return kFileNameTooLong;
    default:
        return kGeneralFailure;
    }
}

std::string ResolvedFilePath(const std::string& path) {
    if (path.empty()) {
        return std::string();
    }
    if (char* real = ::realpath(path.c_str(), nullptr)) {
        std::string resolved(real);
        std::free(real);
        return resolved;
    }
    const std::string::size_type slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty()) {
        return std::string();
    }
    // For a file not yet made, the folder is resolved and the name put back: with /data as the
    // current folder and an existing sub, "sub/../new.txt" gives "/data/new.txt".
    char* folder = ::realpath(FolderOf(path).c_str(), nullptr);
    if (folder == nullptr) {
        return std::string();
    }
    std::string resolved(folder);
    std::free(folder);
    if (resolved.empty() || resolved.back() != '/') {
        resolved += '/';
    }
    return resolved + name;
}

TPlatformFile::~TPlatformFile() {
    Discard();
}

void TPlatformFile::Discard() {
    if (fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (!mirrorPath.empty()) {
        ::unlink(mirrorPath.c_str());
        mirrorPath.clear();
    }
    if (lockFd >= 0) {
        ::close(lockFd);
        lockFd = -1;
    }
    writing = false;
    damage = 0;
}

void TPlatformFile::MarkDamaged(int code) {
    if (writing && damage == 0) {
        damage = code;
    }
}

int TPlatformFile::OpenForReading(const std::string& path) {
    Discard();
    // Resolved before open, since the calls inside could overwrite the errno that open leaves.
    const std::string resolved = ResolvedFilePath(path);
    const int opened = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (opened < 0) {
        return path.empty() ? kPathNotFound : FileErrorFromErrno(errno, path);
    }
    struct stat st;
    int code = kFileNoError;
    if (::fstat(opened, &st) != 0) {
        code = FileErrorFromErrno(errno, path);
    } else if (!S_ISREG(st.st_mode)) {
        code = kAccessDenied;
    } else if (static_cast<unsigned long long>(st.st_size) > UINT32_MAX) {
        code = kFileTooLarge;
    } else if (!TakeLock(opened, LOCK_SH)) {
        code = kSharingViolation;
    }
    if (code != kFileNoError) {
        ::close(opened);
        return code;
    }
    fd = opened;
    fullPath = resolved.empty() ? path : resolved;
    return kFileNoError;
}

int TPlatformFile::OpenForWriting(const std::string& path, bool create, bool keepContents) {
    Discard();
    if (path.empty()) {
        return kPathNotFound;
    }
    const std::string resolved = ResolvedFilePath(path);
    if (resolved.empty()) {
        return kPathNotFound;
    }
    struct stat st;
    const bool exists = ::stat(resolved.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) {
        return FileErrorFromErrno(errno, resolved);
    }
    if (exists) {
        // A file without any write permission is read-only, whoever runs the program.
        if (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0) {
            return kAccessDenied;
        }
        // Opened without O_TRUNC: this descriptor holds the lock and shows that the target may be
        // written, and the old contents stay in place until the rename.
        lockFd = ::open(resolved.c_str(), O_WRONLY | O_CLOEXEC);
        if (lockFd < 0) {
            return FileErrorFromErrno(errno, resolved);
        }
        if (!TakeLock(lockFd, LOCK_EX)) {
            Discard();
            return kSharingViolation;
        }
    } else if (!create) {
        return kFileNotFound;
    }

    const std::string::size_type slash = resolved.rfind('/');
    const std::string folder = resolved.substr(0, slash + 1);
    const std::string name = resolved.substr(slash + 1);
    // The mirror must share the target's folder, because rename does not work across file systems.
    // Cutting the name to 200 bytes leaves at most 209 with the prefix and suffix, below the usual
    // limit of 255.
    std::string pattern = folder + ".~" + name.substr(0, 200) + ".XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    fd = Faulted(TFileStep::createMirror) ? -1 : ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) {
        // The code is taken before Discard, whose system calls may change errno.
        const int code = FileErrorFromErrno(errno, resolved);
        Discard();
        return code;
    }
    mirrorPath.assign(buffer.data());
    writing = true;
    fullPath = resolved;

    // mkostemp creates the file with mode 0600, which the rename would carry over to the target.
    // An existing target passes on its own bits; a new one gets 0666 less the umask, so 0644 for
    // 022. The umask can be read only by setting it, so it is put back at once.
    mode_t permissions = 0;
    if (exists) {
        permissions = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        permissions = 0666 & ~mask;
    }
    ::fchmod(fd, permissions);

    if (exists && keepContents) {
        // lockFd is write-only, so the copy reads through a descriptor of its own.
        const int source = ::open(resolved.c_str(), O_RDONLY | O_CLOEXEC);
        int err = source < 0 ? errno : 0;
        std::vector<std::uint8_t> chunk(65536);
        while (err == 0) {
            const ssize_t n = ::read(source, chunk.data(), chunk.size());
            if (n < 0) {
                if (errno != EINTR) {
                    err = errno;
                }
                continue;
            }
            if (n == 0) {
                break;
            }
            std::uint32_t written = 0;
            err = WriteAll(fd, chunk.data(), static_cast<std::uint32_t>(n), &written);
        }
        if (source >= 0) {
            ::close(source);
        }
        // The copy left the position at the end; the caller starts at offset 0, as with an empty
        // mirror.
        if (err == 0 && ::lseek(fd, 0, SEEK_SET) < 0) {
            err = errno;
        }
        if (err != 0) {
            const int code = FileErrorFromErrno(err, resolved);
            Discard();
            return code;
        }
    }
    return kFileNoError;
}

int TPlatformFile::Read(void* destination, std::uint32_t count, std::uint32_t* got) {
    *got = 0;
    if (fd < 0) {
        return kInvalidHandle;
    }
    auto* bytes = static_cast<std::uint8_t*>(destination);
    // Gathers short reads until count is met or the file ends, so a smaller *got with code 0 means
    // the end was reached.
    while (*got < count) {
        const ssize_t n = ::read(fd, bytes + *got, count - *got);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return FileErrorFromErrno(errno, fullPath);
        }
        if (n == 0) {
            break;
        }
        *got += static_cast<std::uint32_t>(n);
    }
    return kFileNoError;
}

int TPlatformFile::Write(const void* source, std::uint32_t count, std::uint32_t* written) {
    *written = 0;
    if (fd < 0 || !writing) {
        return kInvalidHandle;
    }
    const int err = WriteAll(fd, static_cast<const std::uint8_t*>(source), count, written);
    if (err != 0) {
        const int code = FileErrorFromErrno(err, fullPath);
        MarkDamaged(code);
        return code;
    }
    return kFileNoError;
}

int TPlatformFile::Seek(std::uint32_t offset) {
    if (fd < 0) {
        return kInvalidHandle;
    }
    // A failed seek counts as damage when writing, since the next write would land at the old
    // position.
    if (::lseek(fd, static_cast<off_t>(offset), SEEK_SET) < 0) {
        const int code = FileErrorFromErrno(errno, fullPath);
        MarkDamaged(code);
        return code;
    }
    return kFileNoError;
}

int TPlatformFile::SetLength(std::uint32_t length) {
    if (fd < 0 || !writing) {
        return kInvalidHandle;
    }
    if (::ftruncate(fd, static_cast<off_t>(length)) != 0) {
        const int code = FileErrorFromErrno(errno, fullPath);
        MarkDamaged(code);
        return code;
    }
    return kFileNoError;
}

std::uint32_t TPlatformFile::Length() const {
    struct stat st;
    if (fd < 0 || ::fstat(fd, &st) != 0 || st.st_size < 0) {
        return 0;
    }
    return static_cast<unsigned long long>(st.st_size) > UINT32_MAX
               ? UINT32_MAX
               : static_cast<std::uint32_t>(st.st_size);
}

int TPlatformFile::Close() {
    if (fd < 0) {
        Discard();
        return kFileNoError;
    }
    if (!writing) {
        const int code = ::close(fd) != 0 ? FileErrorFromErrno(errno, fullPath) : kFileNoError;
        fd = -1;
        return code;
    }
    // Damage recorded earlier skips the sync and the rename, but the descriptor is still closed.
    int code = damage;
    // The data is synced before the rename, so that after a crash the target's name does not lead
    // to contents that had not reached the disk.
    if (code == kFileNoError && (Faulted(TFileStep::sync) || ::fsync(fd) != 0)) {
        code = FileErrorFromErrno(errno, fullPath);
    }
    // The real close comes first in the test, so an injected fault does not leave the descriptor
    // open.
    const bool closeFailed = ::close(fd) != 0 || Faulted(TFileStep::close);
    if (closeFailed && code == kFileNoError) {
        code = FileErrorFromErrno(errno, fullPath);
    }
    // Cleared so that Discard does not close the number a second time, when it may already belong
    // to another file.
    fd = -1;
    if (code == kFileNoError && (Faulted(TFileStep::rename) ||
                                 ::rename(mirrorPath.c_str(), fullPath.c_str()) != 0)) {
        code = FileErrorFromErrno(errno, fullPath);
    }
    if (code == kFileNoError) {
        // From here on the mirror is the target; with its old name cleared, Discard has nothing to
        // unlink.
        mirrorPath.clear();
        const std::string folder = FolderOf(fullPath);
        // Syncing the folder makes the new name itself durable. Failures here are not reported, as
        // the target has already been replaced.
        const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folderFd >= 0) {
            ::fsync(folderFd);
            ::close(folderFd);
        }
    }
    Discard(); // removes the mirror when it was not committed, releases the lock
    return code;
}
