// An IGES file as the import reads it: the line length (80 columns and a line end of one or
// two bytes), the start section, the global section parsed into its parameters, the count of
// directory entries, then the parameter-data records one at a time, each into the entity of
// its type (106, 128, or the generic entity for every other type). Parameter data is free
// format: blanks around values carry nothing (aligned columns read as packed ones), and a
// Hollerith string (nH and n characters) is taken whole, delimiters in it included.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "exchange/iges_entities.h"

class TFile;

inline constexpr int kIgesGlobalFields = 25; // parameters 0 .. 24
inline constexpr int kIgesGlobalFieldLength = 31;
inline constexpr int kIgesValueLength = 55;

// Why OpenAndReadHeader or ReadNextEntity stopped.
enum TIgesFileFailure {
    kIgesFileFine = 0,
    kIgesFileNotOpened = 1, // the file layer reported it
    kIgesFileNotIges = 2,   // no start or global section, lines not of 80 columns, cut short
};
// Where a file of kIgesFileNotIges broke.
enum TIgesFileBreak {
    kIgesBrokeInHeader = 0, // the start, global or directory section
    kIgesBrokenLine = 1,    // a parameter line not of 80 columns
    kIgesCutEntity = 2,     // the parameter data ends inside an entity
};

class IgesImportFile {
public:
    explicit IgesImportFile(TFile* file); // not owned
    ~IgesImportFile();                    // closes the file when open
    IgesImportFile(const IgesImportFile&) = delete;
    IgesImportFile& operator=(const IgesImportFile&) = delete;

    // Opens the file and reads the start, global and directory sections.
    bool OpenAndReadHeader();
    // The entity that received the next parameter-data record; nullptr at the end of the
    // P section, or when the file ends or breaks inside a record (Failure() says so).
    IgesEntityBase* ReadNextEntity();
    // Reads lines up to a T line or the end, then closes the file.
    bool ReadTerminate();
    // Ten 8-character fields of each line as integers (a leading letter read as a blank).
    void ParseIgesDirectoryFields(const std::string& first, const std::string& second);
    // Field 18, YYMMDD.HHNNSS, as "HH:NN.SS on DD-MM-19YY."
    void FormatIgesDate();

    char ParameterDelimiter() const { return parameterDelimiter; }
    char RecordDelimiter() const { return recordDelimiter; }
    const std::string& GlobalField(int k) const; // empty outside 0 .. 24
    std::int32_t DirectoryCount() const { return directoryCount; }
    std::int32_t LineLength() const { return lineLength; }
    bool CrLf() const { return crLf; }
    bool IsOpen() const { return open; }
    std::int32_t DirectoryField(int k) const; // 1 .. 20
    TIgesFileFailure Failure() const { return failure; }
    TIgesFileBreak Break() const { return breakKind; }
    // The 1-based line of the line read last (where a failure broke the reading).
    std::int32_t LineNumber() const { return lineLength > 0 ? lineStart / lineLength + 1 : 0; }
    // The line the entity read last (or being read) begins on.
    std::int32_t EntityLine() const { return entityLine; }
    // The line of the first value of the entity read last that is longer than
    // kIgesValueLength characters (blanks and string characters not counted), 0 for none. Such
    // a value is not read: the entity is given a NaN for it.
    std::int32_t OverlongValueLine() const { return overlongLine; }

private:
    enum TLineRead { kLineRead, kLineEnd, kLineBroken };
    TLineRead ReadLine(std::string* line);
    void GoToLineStart();
    bool ReadStartSection();
    bool ReadGlobalSection();
    bool ReadDirectorySection();
    void StripIgesHolleriths();
    void Close();
    void TakeValue(const std::string& text, std::int32_t counter, bool tooLong);

    char parameterDelimiter = '#';
    char recordDelimiter = '#';
    std::string globalFields[kIgesGlobalFields];
    std::int32_t directoryCount = 0;
    IgesEntityBase generic;
    TFile* file = nullptr;
    std::int32_t lineStart = 0;
    std::int32_t lineLength = 82;
    bool crLf = false;
    bool open = false;
    IgesEntityBase* current = nullptr;
    std::int32_t directoryFields[20] = {};
    IgesRationalSurfaceEntity surface;
    IgesCopiousDataEntity copious;
    TIgesFileFailure failure = kIgesFileFine;
    TIgesFileBreak breakKind = kIgesBrokeInHeader;
    std::int32_t entityLine = 0;
    std::int32_t overlongLine = 0;
};
