// The reading failures of tank, loading-condition and damage-case files in words: which part
// of the file, the byte it begins at, the tank id a file may not hold, each alert naming the
// file ("'<file>' ends before its tank list (byte 88).").
#pragma once

#include <cstdint>

class TFile;

// The parts of the files, as the alerts name them.
enum TFilePart : int {
    kFilePartHeader = 5,
    kFilePartTankList = 6,
    kFilePartLoadingItems = 7,
    kFilePartDamageCases = 8,
};

// Why a reading stopped.
enum TReadProblem : int {
    kReadProblemNone = 0,
    kReadProblemFile = 1,        // an error of the file object (code)
    kReadProblemDuplicateId = 2, // two tanks of the file share the id
    kReadProblemBadId = 3,       // an id outside 1..32767 or the reserved 99
};

struct TReadFailure {
    TReadProblem problem = kReadProblemNone;
    int code = 0;             // the file error (38 an early end, 13 a value that cannot be)
    int part = kFilePartHeader;
    std::uint32_t byte = 0;   // where the part or its record begins
    std::int64_t id = 0;
};

// A problem of the file object at the part beginning at byte.
TReadFailure FileReadFailure(int code, int part, std::uint32_t byte);
// The alert: an early end or a value that cannot be with the part and byte, a refused id with
// the id, any other file error through the file object's own message.
void ShowReadFailure(const TFile& file, const TReadFailure& failure);
