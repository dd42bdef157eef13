// Tank files (type "TKDF"): a header, then per item a tank record and, from version 5 on, a
// boundary record; the calibration rows of every item in a block of their own. Big-endian,
// floats as IEEE singles, names as 32-byte text fields. Each record operation returns the
// file's error code of its first failed transfer (0 when all went through).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/file.h"
#include "tanks/file_messages.h"
#include "tanks/tank_model.h"

inline constexpr std::int16_t kTankFileVersion = 7;
inline constexpr int kTankFileHeaderSize = 88;
inline constexpr int kTankFileRecordSize = 98;
inline constexpr int kTankBoundaryRecordSize = 114;
inline constexpr int kCalibrationRowRecordSize = 32;

struct TTankFileHeader {
    std::int16_t version = kTankFileVersion;
    std::int16_t count = 0;
    std::int8_t lengthUnit = 0;
    std::int8_t reserved = 0;
    std::uint8_t allCalibrated = 0;
    std::uint8_t reservedFlag = 0;
};

// The box relative to the zero point, heights positive upward.
struct TTankFileRecord {
    std::string name;
    double intactPermeability = 0.0, specificGravity = 0.0;
    double foreX = 0.0, aftX = 0.0, aftPortY = 0.0, aftStarboardY = 0.0, aftTop = 0.0,
           aftBottom = 0.0, forePortY = 0.0, foreStarboardY = 0.0, foreTop = 0.0,
           foreBottom = 0.0;
    double damagedPermeability = 0.0;
    std::uint32_t calibrationRowCount = 0;
    std::int8_t kind = 0;
    std::int8_t fluid = 0;
    std::uint8_t flag = 1;
    std::int16_t reserved = 0;
    std::uint32_t id = 0;
};

// Limit flags in file order: fore x, aft x, aft port, aft starboard, aft top, aft bottom,
// fore port, fore starboard, fore top, fore bottom.
struct TTankBoundaryRecord {
    std::array<std::uint32_t, kTankBoundarySurfaces> ids{};
    std::array<std::uint8_t, 10> limitFlags{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
};

int WriteTankFileHeader(TFile& file, const TTankFileHeader& header);
int ReadTankFileHeader(TFile& file, TTankFileHeader* header);
int WriteTankFileRecord(TFile& file, const TTankFileRecord& record);
int ReadTankFileRecord(TFile& file, TTankFileRecord* record);
int WriteTankBoundaryRecord(TFile& file, const TTankBoundaryRecord& record);
int ReadTankBoundaryRecord(TFile& file, TTankBoundaryRecord* record);
int WriteCalibrationRowRecord(TFile& file, const CalibrationRow& row); // narrowed to floats
int ReadCalibrationRowRecord(TFile& file, CalibrationRow* row);

// The whole model, the box relative to the zero point; saved 1 when every record was written.
// 1 on success.
int WriteTankFile(TFile& file, double zeroX, double zeroY, double zeroZ);
// Appends the file's items; *version the file's. The file is read whole first: a count that
// does not fit the model or the file, a row count outside 0..28, a version outside 1..7, an
// unknown kind or fluid, a value that is not finite, an id outside 1..32767 or 99, two items of
// one id or an early end is refused with an alert naming the file and the part, byte or id,
// the model and saved unchanged. An item whose id the model already holds takes a new one.
// 1 on success (saved 1).
int ReadTankFile(TFile& file, double zeroX, double zeroY, double zeroZ, int* version);
// An item read from a file, applied only when the whole file was read.
struct TStagedTank {
    TTankFileRecord record;
    TTankBoundaryRecord boundary;
};
struct TStagedTankFile {
    TTankFileHeader header;
    std::vector<TStagedTank> tanks;
};
// ReadTankFile's reading without its alert and changes: room is the number of items the model
// can take. 0 or the error code (the items staged only on 0; the header always).
// failure, when given, says where the reading stopped (its problem none on success).
int ReadTankFileStaged(TFile& file, int room, TStagedTankFile* staged,
                       TReadFailure* failure = nullptr);
// The staged items appended to the model, links resolved, saved 1.
void AppendStagedTanks(const TStagedTankFile& staged, double zeroX, double zeroY, double zeroZ);

// Every item's rows (zeros for an uncalibrated item); 1 on success.
int WriteCalibrationTables(TFile& file);
// Every item's rows, each item's calibrated flag recomputed; read whole first, a value that is
// not finite or an early end refused with the error alert and nothing changed. 1 on success.
int ReadCalibrationTables(TFile& file);
// The rows of items with the given row counts, read whole; 0 or the error code.
int ReadCalibrationRowsStaged(TFile& file, const std::vector<int>& rowCounts,
                              std::vector<CalibrationRow>* rows);
// The rows, in item order, given to the items; every item's calibrated flag recomputed.
void SetStagedCalibrationRows(const std::vector<CalibrationRow>& rows);
