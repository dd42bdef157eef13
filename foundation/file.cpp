// TFile: names and paths, opening and closing, buffering, positions and error bookkeeping.
#include "foundation/file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "foundation/foundation_services.h"

namespace {

// Offset of the file-name part of a path: after its last '/' or '\'.
std::string::size_type NameStart(const std::string& path) {
    const std::string::size_type sep = path.find_last_of("/\\");
    return sep == std::string::npos ? 0 : sep + 1;
}

bool PathExists(const std::string& path) {
    struct stat st;
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

} // namespace

void TFileOpenSpec::SetRead() {
    mode = kFileRead;
    create = 0;
    safeSave = 0;
}

void TFileOpenSpec::SetWrite() {
    mode = kFileWrite;
    create = 0;
    safeSave = 0;
}

void TFileOpenSpec::SetBuffering(int bufferedFlag, int size) {
    buffered = bufferedFlag;
    bufferSize = size;
}

void TFileOpenSpec::SetSafeCreate() {
    mode = kFileWrite;
    create = 1;
    safeSave = 1;
}

void InitFileOpenSpec(TFileOpenSpec* request, int mode, int create, int safeSave) {
    request->mode = mode;
    request->create = create;
    request->safeSave = safeSave;
    request->reportErrors = 1;
    request->buffered = 1;
    request->bufferSize = 0;
}

TFile::TFile(const std::string& path) {
    if (!path.empty()) {
        SetFullPath(path);
    }
}

TFile::TFile(const TFile& other)
    : baseName(other.baseName), extension(other.extension), fullPath(other.fullPath),
      lastError(other.lastError), firstError(other.firstError) {}

TFile::~TFile() {
    if (IsOpen()) {
        Close(0);
    }
}

void TFile::Reset() {
    if (IsOpen()) {
        return;
    }
    FreeBuffer();
    baseName.clear();
    extension.clear();
    fullPath.clear();
    mode = kFileClosed;
    position = 0;
    length = 0;
    lastError = 0;
    firstError = 0;
}

void TFile::Assign(const TFile& other) {
    if (IsOpen() || &other == this) {
        return;
    }
    Reset();
    fullPath = other.fullPath;
    extension = other.extension;
    baseName = other.baseName;
    lastError = other.lastError;
    firstError = other.firstError;
}

void TFile::SetFullPath(const std::string& path) {
    fullPath = path;
    const std::string name = path.substr(NameStart(path));
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos) {
        baseName = name;
        extension.clear(); // a name without "." has no extension
    } else {
        baseName = name.substr(0, dot);
        extension = name.substr(dot + 1);
    }
}

std::string TFile::GetFileName() const {
    return extension.empty() ? baseName : baseName + "." + extension;
}

std::string TFile::GetFolder() const {
    const std::string::size_type slash = fullPath.rfind('/');
    return slash == std::string::npos ? std::string() : fullPath.substr(0, slash + 1);
}

std::string TFile::GetPathWithoutExtension() const {
    if (extension.empty()) {
        return fullPath;
    }
    const std::string::size_type dot = fullPath.rfind('.');
    if (dot == std::string::npos || dot < NameStart(fullPath)) {
        return fullPath;
    }
    return fullPath.substr(0, dot);
}

void TFile::SetExtension(const std::string& ext) {
    extension = ext;
    if (fullPath.empty()) {
        return;
    }
    const std::string::size_type dot = fullPath.rfind('.');
    if (dot != std::string::npos && dot >= NameStart(fullPath)) {
        fullPath.erase(dot);
    }
    if (!ext.empty()) { // an empty extension leaves no trailing "."
        fullPath += "." + ext;
    }
}

void TFile::SetDefaultName(const std::string& name) {
    if (!baseName.empty()) {
        return;
    }
    baseName = name;
    if (fullPath.empty()) {
        fullPath = extension.empty() ? name : name + "." + extension;
    }
}

int TFile::SamePath(const TFile& other) const {
    // Linux file names are case-sensitive: paths differing in case name different files.
    return fullPath == other.fullPath ? 1 : 0;
}

int TFile::Exists() const {
    return PathExists(fullPath) ? 1 : 0;
}

int TFile::GetStatus(TFileStatus* status) const {
    *status = TFileStatus();
    struct stat st;
    if (fullPath.empty() || ::stat(fullPath.c_str(), &st) != 0) {
        return 0;
    }
    status->found = 1;
    status->creationTime = st.st_ctime;
    status->modificationTime = st.st_mtime;
    status->accessTime = st.st_atime;
    status->size = static_cast<unsigned long long>(st.st_size) > UINT32_MAX
                       ? UINT32_MAX
                       : static_cast<std::uint32_t>(st.st_size);
    status->fullName = ResolvedFilePath(fullPath);
    std::uint8_t attributes = 0;
    if ((st.st_mode & 0222) == 0) {
        attributes |= kFileAttributeReadOnly;
    }
    if (fullPath[NameStart(fullPath)] == '.') {
        attributes |= kFileAttributeHidden;
    }
    attributes |= S_ISDIR(st.st_mode) ? kFileAttributeFolder : kFileAttributeArchive;
    status->attributes = attributes;
    return 1;
}

int TFile::Delete() {
    if (IsOpen() || !Exists()) {
        return lastError;
    }
    if (::unlink(fullPath.c_str()) != 0) {
        lastError = FileErrorFromErrno(errno, fullPath);
    } else {
        mode = kFileClosed;
        position = 0;
        length = 0;
    }
    NoteError();
    return lastError;
}

int TFile::Rename(const std::string& newPath) {
    if (IsOpen() || !Exists() || newPath.empty() || PathExists(newPath)) {
        return 0;
    }
    int failed =
        ::renameat2(AT_FDCWD, fullPath.c_str(), AT_FDCWD, newPath.c_str(), RENAME_NOREPLACE);
    if (failed != 0 && errno == EINVAL) { // a file system without the no-replace flag
        failed = ::rename(fullPath.c_str(), newPath.c_str());
    }
    if (failed != 0) {
        lastError = FileErrorFromErrno(errno, newPath);
        NoteError();
        return 0;
    }
    SetFullPath(newPath);
    return 1;
}

int TFile::Open(int create, int forReading, std::uint32_t /*creator*/, std::uint32_t /*type*/,
                int reportErrorsFlag) {
    TFileOpenSpec request;
    if (forReading) {
        InitFileOpenSpec(&request, kFileRead, 0, 0);
    } else {
        InitFileOpenSpec(&request, kFileWrite, create, create);
    }
    request.reportErrors = reportErrorsFlag;
    OpenWithSpec(request);
    return lastError;
}

int TFile::OpenWithSpec(const TFileOpenSpec& request) {
    if (IsOpen()) {
        Close(0);
    }
    const int requestedMode = request.mode == kFileWrite ? kFileWrite : kFileRead;
    std::unique_ptr<TPlatformFile> file(new (std::nothrow) TPlatformFile);
    int code = -1;
    if (file) {
        code = requestedMode == kFileRead
                   ? file->OpenForReading(fullPath)
                   : file->OpenForWriting(fullPath, request.create != 0,
                                          !(request.create != 0 && request.safeSave != 0));
    }
    if (code != kFileNoError) {
        lastError = code;
        if (request.reportErrors) {
            ShowFileError(code);
        }
        NoteError();
        return 0;
    }
    fullPath = file->FullPath();
    platformFile = std::move(file);
    mode = requestedMode;
    position = 0;
    length = platformFile->Length();
    reportErrors = request.reportErrors;
    FreeBuffer();
    if (request.buffered) {
        const int wanted = request.bufferSize > 0 ? request.bufferSize : kFileBufferSize;
        buffer.reset(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(wanted)]);
        bufferSize = wanted;
        if (!buffer && request.bufferSize <= 0) {
            buffer.reset(new (std::nothrow) std::uint8_t[kFileBufferFallbackSize]);
            bufferSize = kFileBufferFallbackSize;
        }
        if (!buffer) {
            bufferSize = 0;
        }
    }
    ClearErrors();
    if (!fullPath.empty()) {
        FoundationServices().OfferRecentFile(*this);
    }
    return 1;
}

int TFile::Close(int truncate) {
    if (!IsOpen()) {
        return lastError;
    }
    const bool wasWriting = mode == kFileWrite;
    int stepError = kFileNoError;
    if (wasWriting && buffer && bufferOffset > 0) {
        Flush();
        stepError = lastError;
    }
    if (wasWriting && truncate) {
        const int code = platformFile->SetLength(position);
        if (stepError == kFileNoError) {
            stepError = code;
        }
    }
    const int closeCode = platformFile->Close(); // commits a complete save
    if (stepError == kFileNoError) {
        stepError = closeCode;
    }
    platformFile.reset();
    if (stepError != kFileNoError) {
        lastError = stepError;
    }
    mode = kFileClosed;
    position = 0;
    length = 0;
    FreeBuffer();
    NoteError();
    if (wasWriting && stepError != kFileNoError && reportErrors) {
        ShowFileError(stepError);
    }
    return lastError;
}

void TFile::Abandon() {
    if (!IsOpen()) {
        return;
    }
    platformFile.reset(); // removes an uncommitted mirror
    mode = kFileClosed;
    position = 0;
    length = 0;
    bufferOffset = 0;
    FreeBuffer();
}

int TFile::Flush() {
    if (mode == kFileWrite && buffer && bufferOffset > 0) {
        std::uint32_t written = 0;
        lastError =
            platformFile->Write(buffer.get(), static_cast<std::uint32_t>(bufferOffset), &written);
        bufferOffset = 0;
    }
    return lastError;
}

int TFile::ReadBytes(std::uint32_t* count, void* destination) {
    if (mode != kFileRead) {
        return lastError;
    }
    const std::uint32_t asked = *count;
    auto* out = static_cast<std::uint8_t*>(destination);
    std::uint32_t got = 0;
    if (!buffer) {
        lastError = platformFile->Read(out, asked, &got);
        if (lastError == kFileNoError && got < asked) {
            lastError = kEndOfFile;
        }
    } else if (static_cast<std::uint64_t>(bufferOffset) + asked <=
               static_cast<std::uint64_t>(bufferFill)) {
        std::memcpy(out, buffer.get() + bufferOffset, asked);
        bufferOffset += static_cast<std::int32_t>(asked);
        got = asked;
    } else {
        int code = platformFile->Seek(position);
        if (code == kFileNoError) {
            code = platformFile->Read(out, asked, &got);
        }
        if (code == kFileNoError && got < asked) {
            code = kEndOfFile;
        }
        std::uint32_t ahead = 0;
        const int aheadCode =
            code == kFileNoError
                ? platformFile->Read(buffer.get(), static_cast<std::uint32_t>(bufferSize), &ahead)
                : kFileNoError;
        bufferFill = static_cast<std::int32_t>(ahead);
        bufferOffset = 0;
        lastError = code != kFileNoError ? code : aheadCode; // a short read-ahead is no error
    }
    *count = got;
    position += got;
    if (progress && got > 0) {
        FoundationServices().AdvanceStatusProgress(static_cast<std::int64_t>(got));
    }
    NoteError();
    return lastError;
}

int TFile::WriteBytes(std::uint32_t* count, const void* source) {
    if (mode != kFileWrite) {
        return lastError;
    }
    const std::uint32_t asked = *count;
    if (asked > UINT32_MAX - position) {
        *count = 0;
        lastError = kFileTooLarge;
        NoteError();
        return lastError;
    }
    std::uint32_t written = asked;
    if (buffer) {
        if (bufferFill == 0) {
            bufferFill = bufferSize;
            bufferOffset = 0;
        }
        if (static_cast<std::uint64_t>(bufferOffset) + asked >=
            static_cast<std::uint64_t>(bufferSize)) {
            Flush();
        }
        if (asked < static_cast<std::uint32_t>(bufferSize)) {
            std::memcpy(buffer.get() + bufferOffset, source, asked);
            bufferOffset += static_cast<std::int32_t>(asked);
        } else {
            lastError = platformFile->Write(source, asked, &written);
        }
    } else {
        lastError = platformFile->Write(source, asked, &written);
    }
    *count = written;
    position += written;
    if (position > length) {
        length = position;
    }
    if (progress && written > 0) {
        FoundationServices().AdvanceStatusProgress(static_cast<std::int64_t>(written));
    }
    NoteError();
    return lastError;
}

int TFile::SetPosition(int positioningMode, std::int32_t offset) {
    std::int64_t target = 0;
    switch (positioningMode) {
    case 0:
        target = position;
        break;
    case 1:
        target = offset;
        break;
    case 2:
        target = static_cast<std::int64_t>(length) + offset;
        break;
    case 3:
        target = static_cast<std::int64_t>(position) + offset;
        break;
    default:
        target = 0;
        break;
    }
    if (lastError != kFileNoError) {
        return lastError;
    }
    if (target < 0 || target > UINT32_MAX) {
        lastError = kNegativeSeek;
        NoteError();
        return lastError;
    }
    const auto to = static_cast<std::uint32_t>(target);
    if (mode == kFileWrite) {
        Flush();
        if (lastError == kFileNoError) {
            lastError = platformFile->Seek(to);
        }
        if (lastError == kFileNoError) {
            position = to;
        }
    } else {
        const std::uint32_t start = position - static_cast<std::uint32_t>(bufferOffset);
        if (buffer && to >= start && to - start < static_cast<std::uint32_t>(bufferFill)) {
            bufferOffset = static_cast<std::int32_t>(to - start);
            position = to;
        } else {
            if (platformFile) {
                lastError = platformFile->Seek(to);
            }
            if (lastError == kFileNoError) {
                position = to;
            }
            bufferOffset = 0;
            bufferFill = 0;
        }
    }
    NoteError();
    return lastError;
}

int TFile::SetLength(std::uint32_t newLength) {
    if (mode != kFileWrite) {
        return lastError;
    }
    Flush();
    const int code = platformFile->SetLength(newLength);
    if (code != kFileNoError) {
        lastError = code;
    } else {
        length = newLength;
        if (position > length) {
            position = length;
            lastError = platformFile->Seek(position);
        }
    }
    NoteError();
    return lastError;
}

void TFile::SetError(int code) {
    lastError = code;
    if (firstError == 0) {
        firstError = code;
    } else if (code == 0) {
        firstError = 0;
    }
}

void TFile::NoteError() {
    if (firstError == 0 && lastError != 0) {
        firstError = lastError;
    }
}

void TFile::ClearErrors() {
    lastError = 0;
    firstError = 0;
}

void TFile::FreeBuffer() {
    buffer.reset();
    bufferSize = 0;
    bufferFill = 0;
    bufferOffset = 0;
}
