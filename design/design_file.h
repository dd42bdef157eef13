// Hull-design files (versions 330 to 660; a later one only while Control is held): the whole
// file parsed into an in-memory image with every count checked against the bytes left before
// anything is sized or read, and a complete image applied to the design model. A refused file
// changes nothing. Big-endian throughout; texts are Windows-1252 in the file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "geometry/surface.h"      // TEdgeBond, TSurfaceColour
#include "geometry/surface_trim.h" // TRegionStore

inline constexpr int kOldestDesignVersion = 330;
inline constexpr int kNewestDesignVersion = 660;
inline constexpr int kWrittenDesignVersion = 607;
inline constexpr std::size_t kDesignHeaderSize = 52;
inline constexpr int kDesignFileList = 130; // messages and section words of the design file
inline constexpr std::uint32_t kDesignCreator = 0x51445852; // 'QDXR'
inline constexpr std::uint32_t kDesignType = 0x56454433;    // 'VED3'
inline constexpr std::uint32_t kPivotMarker = 0x52505631;   // 'RPV1'

// Sections of the file, as the messages name them (list 130 items 8 ..).
enum class DesignSection {
    header,
    settings,
    surfaceHeader,
    surfaceSettings,
    stringers,
    controlNet,
    gridPositions,
    markers,
    gridNames,
    gridPlanes,
    trimming
};

// One point record: x, y, z, w, the flags word (ignored) and the link group.
struct TFilePoint {
    float x = 0.0f, y = 0.0f, z = 0.0f, w = 0.0f;
    std::int16_t flags = 0;
    std::int16_t linkGroup = 0;
};

struct TFileStringer {
    std::int16_t lastIndex = 0;
    std::int16_t order = 0;
    std::int32_t settings[5] = {0, 0, 0, 0, 0}; // the attributes' five settings
    float real = 0.0f;
    std::vector<TFilePoint> points; // lastIndex + 1
};

struct TFileSurface {
    // Header.
    std::int32_t lockState = 0;
    std::int32_t splitDisplay = 0;
    std::int32_t symmetrical = 0;
    std::int32_t type = 0;
    TEdgeBond bonds[4]; // partners by file position
    std::string name;
    std::int16_t maxCol = 0;
    std::int16_t maxRow = 0;
    float headerPivot[3] = {0, 0, 0}; // the design's rotation point
    float rotationAngles[3] = {0, 0, 0};
    std::int16_t vOrder = 0;
    std::int16_t uOrder = 0;
    // Settings block (versions 500 on).
    bool hasSettings = false;
    bool hasOwnPivot = false; // 'RPV1' (version 607 on): the surface's own pivot follows
    float ownPivot[3] = {0, 0, 0};
    float frame[5] = {0, 0, 0, 0, 0};
    std::int32_t normalPositive = 0;
    std::int32_t direction = 0;
    std::int32_t use = 0;
    std::int32_t id = 0;
    float thickness = 0.0f;
    std::int32_t material = 0;
    float transparency = 0.0f;
    std::uint16_t colour[3] = {0, 0, 0};
    std::int32_t fileValue = 0;
    std::vector<TFileStringer> stringers;
    std::vector<TFilePoint> net; // row by row
    TRegionStore trim;           // versions 604 on
};

struct TFilePlane {
    std::string name;
    std::int16_t kind = 0;
    float coordinates[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
};

struct TDesignImage {
    std::int32_t storedVersion = 0;
    std::int32_t version = 0; // 606 read as 604
    // Header.
    float designSize = 0.0f;
    std::int16_t splitOrStringers = 0; // offset 6
    std::int32_t trimmingInUse = 0;
    std::int32_t showGrid = 0, showSurfaceCurves = 0, splitDisplay = 0, reserved = 0;
    std::uint8_t zeroFixed = 0; // raw byte 20
    std::int32_t showBondedEdges = 0;
    std::int32_t openerFlags[2] = {0, 0};
    float zero[3] = {0, 0, 0};
    std::int32_t xMode = 0, thirdMode = 0, zMode = 0;
    // Settings block.
    float furtherPoint[3] = {0, 0, 0};
    float tolerance = 0.0f;
    std::vector<TFileSurface> surfaces;
    std::vector<float> stations, buttocks, waterlines;
    std::vector<std::array<float, 2>> diagonals; // height, angle
    std::vector<std::array<float, 3>> markers;
    std::vector<std::int32_t> markerWords; // versions 420 on
    std::vector<std::string> stationNames, buttockNames, waterlineNames, diagonalNames;
    std::vector<TFilePlane> planes;
    std::size_t endPosition = 0;
};

// Statuses of the parse.
inline constexpr int kDesignFileOk = 0;
inline constexpr int kDesignFileTooOld = 1;
inline constexpr int kDesignFileTooNew = 2;
inline constexpr int kDesignFileDamaged = 3;
inline constexpr int kDesignFileBeyondRange = 4; // a value not finite or beyond its range

// The largest position, size or control-point value (either way) a design keeps: far beyond
// any hull in any unit, small enough that extents, sizes and offsets of such values stay
// within what the file's single-precision floats store. Design sizes go to twice it.
inline constexpr double kMaxDesignCoordinate = 1e9;
inline constexpr double kMaxStoredDesignSize = 2.0 * kMaxDesignCoordinate;

struct TDesignFileError {
    DesignSection section = DesignSection::header;
    std::size_t offset = 0;   // where the damaged section or field starts
    std::int32_t version = 0; // for a refused version
    // kDesignFileBeyondRange: the item in words ("station 2"), its value and its range.
    std::string item;
    float value = 0.0f;
    double limit = 0.0;
};

// The whole file into *image; kDesignFileOk or the status with *error. Every position, size,
// angle and control point the model takes from the file must be finite and within
// kMaxDesignCoordinate (the design size within kMaxStoredDesignSize): else
// kDesignFileBeyondRange names the first that is not.
int ParseDesignImage(const std::uint8_t* data, std::size_t size, bool controlKey,
                     TDesignImage* image, TDesignFileError* error);
// The writer's check of its bytes: the parse without the trimming blocks (which the trimming
// library writes and reads), then the value check. kDesignFileOk or the status with *error.
int CheckWrittenDesign(const std::vector<std::uint8_t>& bytes, TDesignFileError* error);
// The message of a refused file (list 130).
std::string DesignFileErrorText(const std::string& fileName, int status,
                                const TDesignFileError& error);
// What is wrong with the value of kDesignFileBeyondRange: "station 2 is not a finite number",
// "station 2 is 3.39e+38, more than a design can hold (at most 1e+09 either way)".
std::string DesignValueFaultText(const TDesignFileError& error);
// Applies a parsed image, loading the file surfaces whose chosen flag is non-zero (all when
// `chosen` is empty). The opener flags and the end position are handed back. 1; 0 when memory
// ran out (the surfaces added are deleted again, list 1600 item 10 shown, nothing loaded).
int ApplyDesignImage(const TDesignImage& image, const std::vector<int>& chosen,
                     const std::string& fileName, std::int32_t* firstOpenerFlag,
                     std::int32_t* secondOpenerFlag);
// Parse then apply; a refused file shows its message and changes nothing. 1 or 0.
int ReadDesign(const std::string& path, const std::vector<int>& chosen);
// The largest design file read: far above any hull design's bytes, far below a machine's memory.
inline constexpr std::uint32_t kMaxDesignFileBytes = 256u << 20;
// The file's bytes: the header alone when it is short or its version is refused (the parse
// then reports it); else the whole file. false when it cannot be read (the file object
// reports it), when it is longer than kMaxDesignFileBytes or memory runs out (a message says
// so; nothing past the header is read).
bool ReadDesignFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes);

// The design's trimming-in-use flag (header byte 12 of version 607 on).
int DesignTrimmingInUse();
void SetDesignTrimmingInUse(int flag);
