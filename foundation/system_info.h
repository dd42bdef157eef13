// System details: the one record of machine and user-setting facts, memory status and free disk.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/font_record.h"
#include "foundation/service_seam.h"

// Operating-system kinds of osKind; Linux reports kNT50 (the NT family: no 16-bit clamps).
enum TOSKind : std::int32_t {
    kOSKindNT351 = 1,
    kOSKindNT40 = 2,
    kOSKindWindows95 = 3,
    kOSKindWindows98 = 4,
    kOSKindNT50 = 5,
};

struct TMetricPair {
    std::int32_t x = 0; // pixels
    std::int32_t y = 0;
};

// Facts read once at creation (version, kind, country, DBCS, metrics) or again at every
// refresh (metric, decimalComma, colours). Flags are 0 or 1. Whether a default printer exists
// is asked through SystemHasDefaultPrinter.
struct TSystemInfo {
    std::int32_t osMajor = 0;
    std::int32_t osMinor = 0;
    std::int32_t osBuild = 0; // low 16 bits of the build number
    std::string versionText;  // "6.1 (Build No: 0 - #1 SMP ...)"
    std::int32_t osKind = kOSKindNT351;
    std::int32_t country = 1; // 1, or 4 when the user's country is Japan
    std::int32_t metric = 1;
    std::int32_t decimalComma = 0;
    TMetricPair borderSize;
    TMetricPair edgeSize;
    TMetricPair screenSize;
    TMetricPair frameSize;
    TMetricPair dialogFrameSize;
    TMetricPair cursorSize;
    TMetricPair iconSize;
    TMetricPair doubleClickSize;
    TMetricPair maximisedSize;
    TMetricPair minimisedSize;
    std::int32_t dbcsEnabled = 0;       // texts are UTF-8, never a double-byte set: stays 0
    std::uint32_t colourButtonFace = 0; // platform colour values 0x00BBGGRR
    std::uint32_t colourButtonShadow = 0;
    std::uint32_t colourButtonHighlight = 0;
    std::uint32_t colourButtonText = 0;
    std::uint32_t colourMenu = 0;
    std::uint32_t colourHighlight = 0;
    std::int32_t guiFontId = 13; // stock font: 13 system font, 17 default interface font
};

// The record, created on first use (creation sets the decimal-separator state of the number
// texts). Never fails: if the record cannot be made, a record of defaults is returned.
const TSystemInfo& GetTheSystemInfo();
int CreateSystemInfo();   // 1, or 0 when the record could not be made
void UpdateSystemInfo();  // refresh when the record exists, else create it
void RefreshSystemInfo(); // re-reads locale flags, colours and the default printer
void DestroySystemInfo(); // at exit; the next GetTheSystemInfo creates a new record

// Whether a default printer is configured; false in a process without the windowing
// application. The printing system is asked at the first call after the record's creation or
// refresh (asking loads the printing system, which the start of the program does not need).
bool SystemHasDefaultPrinter();

// Fills font with the stock font guiFontId of the record (13 the system font, 17 the default
// interface font); false, font untouched, when that stock font does not exist.
bool GetStockGuiFont(LogicalFont* font);

// "NT 3.51", "NT 4.0", "Windows 95", "Windows 98", "NT 5.0" for kinds 1..5; "" otherwise.
std::string GetOSName(std::int32_t osKind);
std::string GetOSName(); // of the record's osKind

// Movie files and device-independent bitmaps are written by our own layer, so this is true
// except on kind 1.
bool HasVideoForWindows();
// Version (major * 100 + minor) of a library's exported version query; no Linux library has
// one, so always 0 (the answer for a missing export).
std::int32_t GetDllVersion(const std::string& fileName);

// Memory status in bytes (64-bit: the 32-bit fields of the classic record overflow above 4 GB).
struct TMemoryInfo {
    std::uint32_t length = sizeof(TMemoryInfo); // record length in bytes
    std::uint32_t memoryLoad = 0;               // percent of physical memory in use
    std::uint64_t totalPhysical = 0;
    std::uint64_t availablePhysical = 0;
    std::uint64_t totalPageFile = 0; // the swap space; 0 without swap
    std::uint64_t availablePageFile = 0;
    std::uint64_t totalVirtual = 0; // address space of this process
    std::uint64_t availableVirtual = 0;
};
int GetMemoryStatus(TMemoryInfo* memory); // 1; fields the system cannot tell stay 0

// Free bytes for an unprivileged user on the file system holding path (the nearest existing
// folder of it; "" is the current folder). 1, or 0 with *bytes = 0 when it cannot be told.
int GetFreeDiskSpace(const std::string& path, std::uint64_t* bytes);
std::uint64_t FreeDiskBytes(const std::string& path); // 0 on failure
int GetFreeDiskSpaceParts(const std::string& path, std::uint32_t* low, std::uint32_t* high);

// The user's locale settings as the record reads them; "" where a setting cannot be read.
struct TUserLocaleFacts {
    std::string decimalSeparator;
    std::string countryName;       // English name of the user's country ("Japan")
    std::string measurementSystem; // "0" metric, "1" U.S. customary
};
TUserLocaleFacts ReadUserLocale(); // from the environment (LC_ALL, LC_*, LANG)
// Where the record reads the locale: the environment by default; a test installs its own.
class TUserLocaleSource {
public:
    virtual ~TUserLocaleSource() = default;
    virtual TUserLocaleFacts Read() { return ReadUserLocale(); }
};
TServiceSeam<TUserLocaleSource>& UserLocaleSource();
// Screen metrics (at creation), interface colours and the default printer (creation and
// refresh) come from the platform while the windowing application runs; without it the fields
// keep their defaults.
