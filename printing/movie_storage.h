// Where movie frames can live: the physical memory and the free disk space a recording may
// use, the disk-space test, and the recorder's alerts and texts.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/service_seam.h"

// String lists of the movie recorder.
inline constexpr int kAnimationAlertList = 3400; // items below
inline constexpr int kStorageNameList = 3401;    // 1 "Memory", 2 "Disk", 3 movie file
inline constexpr int kAnimationTextList = 3402;  // 1 save prompt, 2 and 3 progress, 4 file name
inline constexpr int kMovieErrorList = 1006;     // 2 the movie file could not be written
enum AnimationAlertItem : int {
    kAlertNoMemoryOrDisk = 1,
    kAlertNoDiskSpace = 2,
    kAlertNoMemory = 3,
    kAlertCannotCreateFile = 4,
    kAlertCannotOpenFile = 5,
    kAlertNoMemoryForDump = 6,
    kAlertCannotOpenMovie = 7,
    kAlertNoVideoLibrary = 8 // ^0 the library's file name
};

// Room the disk must keep beyond the frames.
inline constexpr double kDiskReserveBytes = 20971520.0; // 20 MiB

// The machine's resources as a recording sees them; a test installs its own answers.
class TMovieStorageSource {
public:
    virtual ~TMovieStorageSource() = default;
    virtual std::uint64_t TotalPhysicalMemory(); // bytes
    // Free bytes a user may take on the file system that holds path; false when unknown.
    virtual bool DiskFreeBytes(const std::string& path, std::uint64_t* bytes);
};
TServiceSeam<TMovieStorageSource>& MovieStorageSource();

// True when the file system of path (a folder, or a file and its folder) has more than
// bytes + 20 MiB free.
bool HasDiskSpace(const std::string& path, double bytes);
// Item 1..7 of the alert list with the exclamation icon (8 takes a parameter).
void AnimationAlert(int item);
