// TFile: the file object of the system's own formats, with a read and write buffer, safe
// saving through a mirror file, big-endian typed reading and writing, file types and the
// open and save dialogs.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/dyn_array.h"     // PtrArray
#include "foundation/platform_file.h" // FileErrorCode, TPlatformFile
#include "foundation/rgb_colour.h"
#include "foundation/vectors.h" // LongPair

enum FileMode : int { kFileClosed = 0, kFileRead = 1, kFileWrite = 2 };

// Buffer sizes in bytes: the default, and the fallback when that cannot be allocated.
constexpr int kFileBufferSize = 0x1B000;
constexpr int kFileBufferFallbackSize = 0xD800;

// The open request.
struct TFileOpenSpec {
    int mode = kFileRead; // 1 read, 2 write (any other value reads)
    int create = 0;       // writing: make a missing file
    int safeSave = 0;     // writing: start from an empty mirror when create is set
    int reportErrors = 1; // show the file error alert when the open (or the save) fails
    int buffered = 1;
    int bufferSize = 0; // 0 or less: the default size

    void SetRead();  // mode 1, create 0, safe 0
    void SetWrite(); // mode 2, create 0, safe 0
    void SetBuffering(int bufferedFlag, int size);
    void SetSafeCreate(); // mode 2, create 1, safe 1
};

// Fills mode, create and safe save; report errors and buffered 1, buffer size 0.
void InitFileOpenSpec(TFileOpenSpec* request, int mode, int create, int safeSave);

struct TFileStatus {
    std::int32_t found = 0;
    std::int64_t creationTime = 0; // seconds since 1970 (status change time on Linux)
    std::int64_t modificationTime = 0;
    std::int64_t accessTime = 0;
    std::uint32_t size = 0;
    std::string fullName;
    std::uint8_t attributes = 0; // kFileAttribute... or-ed
};
enum FileAttribute : std::uint8_t {
    kFileAttributeReadOnly = 0x01,
    kFileAttributeHidden = 0x02,
    kFileAttributeFolder = 0x10,
    kFileAttributeArchive = 0x20
};

// Every operation that changes the last error returns it (0 = success) unless said otherwise.
// Positions and lengths are byte offsets from the start of the file.
class TFile {
public:
    explicit TFile(const std::string& path = std::string());
    TFile(const TFile& other);               // a closed object with the other's names and errors
    TFile& operator=(const TFile&) = delete; // use Assign
    ~TFile();                                // an open file is closed, its waiting bytes written

    // Names and paths. Folders are separated by '/'; a '\' also ends a folder in file names.
    void Reset();                    // closed objects only
    void Assign(const TFile& other); // refused while open
    void SetFullPath(const std::string& path);
    const std::string& GetFullPath() const { return fullPath; }
    const std::string& GetPath() const { return fullPath; }
    const std::string& GetBaseName() const { return baseName; }
    const std::string& GetExtension() const { return extension; }
    std::string GetFileName() const; // base name, plus "." and the extension
    std::string GetFolder() const;   // up to and with the last '/'; empty without one
    std::string GetPathWithoutExtension() const;
    void SetExtension(const std::string& ext);
    void SetDefaultName(const std::string& name);
    int SamePath(const TFile& other) const; // 1 when the full paths are equal
    int Exists() const;
    int GetStatus(TFileStatus* status) const; // the found flag
    int Delete();                             // returns the last error
    int Rename(const std::string& newPath);   // 1 on success, else 0

    // Opening and closing.
    int Open(int create, int forReading, std::uint32_t creator, std::uint32_t type,
             int reportErrors);                     // the OS error, 0 = success
    int OpenWithSpec(const TFileOpenSpec& request); // 1 on success, 0 on failure
    // Writes the buffer, with truncate set cuts the file at the position, closes. A file
    // opened for writing replaces its target only here, and only when every write succeeded;
    // otherwise the target stays as it was and the error is returned (and shown when the
    // open asked for reports).
    int Close(int truncate = 0);
    // Closes without a save: a file opened for writing leaves its target as it was (no
    // bytes reach it), a file opened for reading just closes. The errors stay.
    void Abandon();
    int Flush();
    int ReadBytes(std::uint32_t* count, void* destination);   // *count: asked, then read
    int WriteBytes(std::uint32_t* count, const void* source); // *count: asked, then written
    // mode 0 stays, 1 from the start, 2 from the end, 3 from the position.
    int SetPosition(int positioningMode, std::int32_t offset);
    std::uint32_t GetPosition() const { return position; }
    std::uint32_t GetLength() const { return length; }
    int SetLength(std::uint32_t newLength);
    int GetMode() const { return mode; }
    bool IsOpen() const { return mode != kFileClosed; }
    // While set, the bytes each read and write moves advance the progress display
    // (TFoundationServices::AdvanceStatusProgress).
    void SetProgress(bool on) { progress = on; }
    bool ProgressOn() const { return progress; }
    // Bytes between the position and the logical end of file.
    std::uint32_t BytesLeft() const { return position < length ? length - position : 0; }

    // Errors.
    int GetLastError() const { return lastError; }
    int GetFirstError() const { return firstError; }
    void SetError(int code);
    void NoteError();
    void ClearErrors();
    void FreeBuffer();

    // Typed big-endian writing; each returns the last error. Text fields: the text is UTF-8,
    // the file holds it in Windows-1252 (characters outside it become '?'); N-byte fields
    // keep at most N - 1 bytes.
    int WriteLong(std::int32_t value);
    int WriteULong(std::uint32_t value);
    int WriteShort(std::int16_t value);
    int WriteFloat(double value); // rounded to single precision
    int WriteByte(int value);     // the low 8 bits
    int WriteBoolean(int flag);   // the low byte, unchanged
    int WriteText(const std::string& text, int fieldSize);
    int WriteStr7(const std::string& text) { return WriteText(text, 8); }
    int WriteStr15(const std::string& text) { return WriteText(text, 16); }
    int WriteStr25(const std::string& text) { return WriteText(text, 26); }
    int WriteStr31(const std::string& text) { return WriteText(text, 32); }
    int WriteStr63(const std::string& text) { return WriteText(text, 64); }
    int WriteStr255(const std::string& text) { return WriteText(text, 256); }
    int WriteChars(const std::string& text, int count); // zero bytes beyond the text
    int WriteColour(const RGBColour16& colour);         // 6 bytes
    int WriteFileSpec(const std::string& name);         // 70 bytes
    // Positions 1..count; positions beyond the array's count are written as 0.
    int WriteLongArray(const PtrArray& values, int count);
    int WriteULongArray(const PtrArray& values, int count);
    int WriteZeroLongs(int count);

    // Typed big-endian reading; each returns the last error (0, or 38 at the end of the file),
    // and after an error the value is not to be used (missing bytes read as 0).
    int ReadLong(std::int32_t* value);
    int ReadULong(std::uint32_t* value);
    int ReadShort(std::int16_t* value);
    int ReadFloat(double* value);
    int ReadByte(std::uint8_t* value);
    int ReadChar(char* value);
    int ReadBoolean(std::int32_t* flag); // 1 when the byte is not 0
    int ReadBooleanByte(std::uint8_t* flag);
    int ReadText(std::string* text, int fieldSize);
    int ReadStr7(std::string* text) { return ReadText(text, 8); }
    int ReadStr15(std::string* text) { return ReadText(text, 16); }
    int ReadStr25(std::string* text) { return ReadText(text, 26); }
    int ReadStr31(std::string* text) { return ReadText(text, 32); }
    int ReadStr63(std::string* text) { return ReadText(text, 64); }
    int ReadStr255(std::string* text) { return ReadText(text, 256); }
    int ReadChars(std::string* text, int count); // ends at the first zero byte
    int ReadColour(RGBColour16* colour);
    int ReadFileSpec(std::string* name);
    // Sizes the array to count and fills positions 1..count. A count that is negative gives
    // 13, one the rest of the file cannot hold gives 38, an array that cannot grow gives 8;
    // in every failure the array keeps its contents.
    int ReadLongArray(PtrArray* values, int count);
    int ReadULongArray(PtrArray* values, int count);
    int SkipLongs(int count);

    // File types and dialogs.
    int GetFileType(std::uint32_t* type) const; // the found flag
    int SetFileType(int row);
    int IsOfType(int row) const;
    // Run the dialogs; 1 with the full path, base name and extension set, 0 on Cancel.
    int ChooseSaveFile(const std::string& title, int r1, int r2 = 0, int r3 = 0, int r4 = 0);
    int ChooseOpenFile(const std::string& title, int r1, int r2 = 0, int r3 = 0, int r4 = 0);
    std::string GetDisplayName() const; // the base name, or "Untitled"
    // Asks "Save changes to '<name>' before <action>?": 1 for Yes; *cancel set for Cancel.
    int AskSaveChanges(const std::string& action, int* cancel) const;
    void ShowFileError(int code) const;

private:
    bool ReadExact(void* destination, std::uint32_t count); // true when all bytes came
    int WriteExact(const void* source, std::uint32_t count);
    int ReadIntegerArray(PtrArray* values, int count, bool isSigned);
    int WriteIntegerArray(const PtrArray& values, int count);

    std::string baseName;
    std::string extension;
    std::string fullPath;
    std::int32_t mode = kFileClosed;
    std::int32_t lastError = 0;
    std::int32_t firstError = 0;
    std::uint32_t position = 0;
    std::uint32_t length = 0;
    std::int32_t bufferOffset = 0; // reading: next unread byte; writing: bytes waiting
    std::int32_t bufferFill = 0;   // reading: valid bytes; writing: the size once in use
    std::int32_t bufferSize = 0;
    std::unique_ptr<std::uint8_t[]> buffer;
    std::unique_ptr<TPlatformFile> platformFile;
    std::int32_t reportErrors = 0; // of the open request, for a failed save at Close
    bool progress = false;
};

// The two words of a pair, first first, each as a 32-bit big-endian value. The status of the
// second read, or the last error of the writes.
int ReadLongPair(LongPair* pair, TFile* file);
int WriteLongPair(const LongPair& pair, TFile* file);
