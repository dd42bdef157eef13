/*
 * Builds the record of a failed tank file reading and turns it into an alert. FileReadFailure
 * fills the record from a file error code, the part and its byte; ShowReadFailure then chooses the
 * alert, first by the kind of problem and, for file problems, by the error code.
 */
#include "tanks/file_messages.h"

#include <string>

#include "foundation/utilities.h" // ErrorAlertFromListParams
#include "foundation/file.h"
#include "foundation/string_list.h"

namespace {

constexpr int kReadMessages = 5180;
constexpr int kEndsEarlyItem = 1;
constexpr int kBadValueItem = 2;
constexpr int kDuplicateIdItem = 3;
constexpr int kBadIdItem = 4;

} // namespace

// Code 0 gives kReadProblemNone, for which ShowReadFailure returns without an alert, so a result
// can be wrapped without testing it first. The id stays 0 because a file problem names no tank.
TReadFailure FileReadFailure(int code, int part, std::uint32_t byte) {
    TReadFailure failure;
    failure.problem = code != 0 ? kReadProblemFile : kReadProblemNone;
    failure.code = code;
    failure.part = part;
    failure.byte = byte;
    return failure;
}

void ShowReadFailure(const TFile& file, const TReadFailure& failure) {
    const std::string name = file.GetFullPath();
    const std::string part = GetIndString(kReadMessages, failure.part);
    const std::string byte = std::to_string(failure.byte);
    const std::string id = std::to_string(failure.id);
    switch (failure.problem) {
    case kReadProblemNone:
        return;
    case kReadProblemDuplicateId:
        ErrorAlertFromListParams(0, kReadMessages, kDuplicateIdItem, name, id, "", "");
        return;
    case kReadProblemBadId:
        ErrorAlertFromListParams(0, kReadMessages, kBadIdItem, name, id, "", "");
        return;
    case kReadProblemFile:
        break;
    }
    // Reached by file problems alone, since the other kinds have returned above.
    if (failure.code == kEndOfFile) {
        ErrorAlertFromListParams(0, kReadMessages, kEndsEarlyItem, name, part, byte, "");
    } else if (failure.code == kInvalidData) {
        ErrorAlertFromListParams(0, kReadMessages, kBadValueItem, name, part, byte, "");
    } else {
        file.ShowFileError(failure.code);
    }
}
