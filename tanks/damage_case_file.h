// The damage-case block (version, case count, flags per case, current case, then per case its
// 256-byte name and per flag a value count, the flag byte and a real count), alone in a
// damage-case file or inside the stability data block; and the three file commands.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tanks/file_messages.h" // TReadFailure

class TFile;

inline constexpr std::int16_t kDamageBlockVersion = 1;
inline constexpr int kDamageBlockHeaderSize = 14;
inline constexpr int kDamageCaseNameField = 256;
inline constexpr int kDamageFlagRecordSize = 9;
inline constexpr int kDamageCountMismatch = 8; // the flags per case differ from the items

// A block read whole, not yet applied.
struct TStagedDamageCases {
    struct TCase {
        std::string name;
        std::vector<std::int32_t> flags;
    };
    std::vector<TCase> cases;
    std::uint32_t current = 1;
    std::uint32_t tanksPerCase = 0; // as the block says; set also when it differs (8)
};

// Writes the block from DamageCases(); 0 or the first write's error code.
int WriteDamageCases(TFile& file);
// Reads a block at the file's position whole. 0; 8 when the flags per case differ from
// itemCount; 13 for no case, a value count 0 or more cases than the bytes
// left can hold; 38 when the file ends early. failure, when given, says where it stopped.
int ReadDamageCaseBlock(TFile& file, int itemCount, TStagedDamageCases* staged,
                        TReadFailure* failure = nullptr);
// The cases replaced by the staged ones, casesDefined 1; a stored current case outside 1..n
// makes case 1 current.
void ApplyDamageCases(const TStagedDamageCases& staged);
// Reads and applies a block. An error shows its alert (the flag-count one for 8, else one
// naming the file, the part and its byte) and leaves the cases as they were; the error code.
int ReadDamageCases(TFile& file);

// 1 when the file was read and closed; 0 on Cancel (with ask set) or an error.
int OpenDamageCaseFile(int ask);
// 1 when the file was written and closed; saved becomes 1 then, and stays as it was after a
// Cancel or a failure.
int SaveDamageCaseFileAs(int ask);
// Asks to save unsaved cases; 1 when the user cancelled or the save did not happen (the cases
// kept), else 0 with the cases reset to intact.
int NewDamageCases();
