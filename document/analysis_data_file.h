// The analysis data file (extension qvd, type 'CLAM'): the analysis set-up in big-endian
// shorts, longs, single-precision reals and one-byte flags; 770 bytes as written. A header
// (1, 1, the number of section flags n, six flags, n - 6 further flags when n > 6) is
// followed by the flagged sections: 1 measurement set-up, 2 mass distribution, 3 roll
// damping, 4 centre of gravity and remote location, 5 environment, 6 analysis method. Each
// section with a record count applies its first record and skips the others.
#pragma once

#include <cstdint>

#include "engine/engine_constants.h" // kEnginePi

class TAnalysisEngine;
class TEnvironmentData;
class TFile;

// The settings a data file holds, in SI units; heights positive up. The option fields hold
// the file's indices (the engine's Set...Choice operations take them).
struct TAnalysisSettings {
    bool present[6] = {true, true, true, true, true, true}; // sections 1..6 read or written
    // 1 measurement set-up
    std::int32_t mappingTerms = 3;
    std::int32_t sectionCount = 21;
    // 2 mass distribution: radii of gyration in % of the length and beam overall
    double pitchGyradiusPercent = 25.0;
    double rollGyradiusPercent = 40.0;
    // 3 damping
    double rollDamping = 0.0;
    // 4 locations: x, y, height
    double centreOfGravity[3] = {0.0, 0.0, 0.0};
    double remoteLocation[3] = {0.0, 0.0, 0.0};
    // 5 environment
    double modalPeriod = 10.0;     // s
    double peakEnhancement = 3.3;  // gamma
    double waveHeight = 4.0;       // m
    double windSpeed = 5.0;        // m/s
    std::int16_t spectrumType = 3; // 1..5
    double speed = 7.7166;         // m/s
    double heading = kEnginePi;    // rad
    double density = 1025.0;       // kg/m^3
    double depth = 100000.0;       // m
    // 6 analysis method
    std::int16_t addedResistance = 0; // 0, 1, 2 for methods 1, 2, 3
    std::int16_t transom = 1;         // 1 no transom terms, 0 transom terms
    std::int16_t kelvinWave = 0;      // 0 level, 1 unbalanced, 2 balanced
    std::int16_t loads = 1;           // 0 loads calculated, 1 none
    std::int16_t nonLinear = 0;       // 0 linear, 1 hydrostatic, 2 dynamic
    std::int16_t waveForce = 0;       // 0, 1, 2 for methods 1, 2, 3
};

// The fields a data file can hold that the analysis may refuse: items of string list 304 (the
// message is item 1).
enum TAnalysisDataField : int {
    kFieldNone = 0,
    kFieldMappingTerms = 2,
    kFieldSectionCount,
    kFieldPitchGyradius,
    kFieldRollGyradius,
    kFieldRollDamping,
    kFieldCentreOfGravity,
    kFieldRemoteLocation,
    kFieldSpectrumType,
    kFieldModalPeriod,
    kFieldPeakEnhancement,
    kFieldWaveHeight,
    kFieldWindSpeed,
    kFieldSpeed,
    kFieldHeading,
    kFieldDensity,
    kFieldDepth,
};

// The first field of the present sections that the analysis refuses, with its value.
struct TRefusedField {
    int field = kFieldNone;
    double value = 0.0;
};

// The first field of the present sections the analysis would refuse: what the engine's
// setters refuse, and a sea state outside what the spectrum takes (spectrum type 1..5; modal
// period 0.1..100 s and wave height 0.001..100 m where they are entered, not derived; peak
// factor 1..5; wind 0..100 m/s, at least 1 for Pierson-Moskowitz). kFieldNone when none is.
TRefusedField CheckAnalysisSettings(const TAnalysisSettings& settings);

// Errors of the reader: the first two as the file object numbers them, the others its own.
enum TAnalysisDataError : int {
    kAnalysisDataBad = 13,       // a count, spectrum type or value the set-up cannot take
    kAnalysisDataShort = 38,     // the file ends early
    kAnalysisDataForeign = 1792, // the first header word is not the format's 1
    kAnalysisDataVersion = 1793, // the second header word, the version, is not 1
};

// The blocks of the file: the header, then the six sections in order.
enum TAnalysisDataBlock : int {
    kDataBlockHeader = 0,
    kDataBlockMeasurement,
    kDataBlockMass,
    kDataBlockDamping,
    kDataBlockLocations,
    kDataBlockEnvironment,
    kDataBlockMethod,
};

// Where a read failed: the block, the byte offset of the field it was reading, and for an
// unknown version the version found.
struct TAnalysisDataPlace {
    int block = kDataBlockHeader;
    std::int64_t offset = 0;
    int version = 0;
};

// Writes the header and all six sections at the file's position (every present flag is
// written 1). Answers the first write error, 0 when none; 13 for a real beyond single
// precision (the rest is then not written).
int WriteAnalysisData(TFile* file, const TAnalysisSettings& settings);

// Reads a whole file from its position into a staging copy of *settings and checks it: a
// negative flag count, a record count below 1, a real that is not finite, or a field that
// CheckAnalysisSettings refuses give 13 (the field in *refused when given); an early end
// gives 38. Only when it answers 0 is *settings replaced: the sections read, with present[]
// telling which (an absent section keeps its values). No count read drives a loop: skipped
// records and flags are one position change, checked against the length.
// A foreign file (first header word not 1) gives kAnalysisDataForeign, another version
// kAnalysisDataVersion; *place, when given, tells where the read failed.
int ReadAnalysisData(TFile* file, TAnalysisSettings* settings, TRefusedField* refused = nullptr,
                     TAnalysisDataPlace* place = nullptr);

// The whole file at the file object's path. Saving writes through a mirror file, so a file
// already there is replaced only when every write and the close succeeded; a failure shows
// the file object's message once. Loading leaves *settings when it refuses a file, and shows
// one message: the field and its value for a field the analysis refuses; for a foreign file,
// another version, an early end or a bad count the file's path with what went wrong and
// where (list 1792); else the file object's message. Saving refuses (13) a real that single
// precision cannot hold. Both answer 1 on success, else 0.
int SaveAnalysisDataFile(TFile* file, const TAnalysisSettings& settings);
int LoadAnalysisDataFile(TFile* file, TAnalysisSettings* settings);

// The settings the engine and the environment record keep: mapping terms, roll damping, the
// centre of gravity and remote location, the environment and the analysis method. The
// section count and the gyradius percentages are the document's, which fills and applies them.
void CollectAnalysisSettings(TAnalysisEngine& engine, TEnvironmentData& environment,
                             TAnalysisSettings* settings);
// Applies the present sections' values in file order (the centre of gravity to the record
// only); a value the engine refuses leaves the old one.
void ApplyAnalysisSettings(const TAnalysisSettings& settings, TAnalysisEngine* engine,
                           TEnvironmentData* environment);
