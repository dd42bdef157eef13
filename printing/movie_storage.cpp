// The resources a recording may use, and its alerts.
#include "printing/movie_storage.h"

#include <filesystem>
#include <system_error>

#include "foundation/alerts.h"
#include "foundation/system_info.h"

std::uint64_t TMovieStorageSource::TotalPhysicalMemory() {
    TMemoryInfo memory;
    GetMemoryStatus(&memory);
    return memory.totalPhysical;
}

bool TMovieStorageSource::DiskFreeBytes(const std::string& path, std::uint64_t* bytes) {
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(path, error);
    // On failure the caller's value stays untouched, so only a true answer makes it usable.
    if (error) {
        return false;
    }
    *bytes = space.available;
    return true;
}

TServiceSeam<TMovieStorageSource>& MovieStorageSource() {
    static TServiceSeam<TMovieStorageSource> seam;
    return seam;
}

bool HasDiskSpace(const std::string& path, double bytes) {
    std::filesystem::path where(path);
    std::error_code error;
    // A path that is not an existing folder is taken as a file and its parent is asked instead; a
    // bare file name has no parent and is passed on as it is.
    if (!std::filesystem::is_directory(where, error) && where.has_parent_path()) {
        where = where.parent_path();
    }
    std::uint64_t free = 0;
    // Unknown free space counts as too little. The comparison is strict: 100,000,000 bytes need
    // more than 120,971,520 free.
    return MovieStorageSource()->DiskFreeBytes(where.string(), &free) &&
           static_cast<double>(free) > bytes + kDiskReserveBytes;
}

void AnimationAlert(int item) {
    AlertFromList(kAnimationAlertList, item, kAlertOk, kAlertExclamation);
}
