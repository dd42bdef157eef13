// The probe of the faults platform files can be given: tests set them, the program never does.
#pragma once

#include "foundation/platform_file.h"

// After bytes more bytes have been written by platform files, writes fail with a full disk
// (errno ENOSPC). A negative value switches the limit off.
void SetFileWriteLimitForTest(long long bytes);
// The system call that platform files write with (nullptr: write(2)).
using FileWriteFunction = long (*)(int fd, const void* bytes, std::size_t count);
void SetFileWriteCallForTest(FileWriteFunction call);
// Every later call of that step fails with errno value err, whoever runs the program (the
// call itself still runs for close); 0 switches it off.
void SetFileFaultForTest(TFileStep step, int err);
void ClearFileFaultsForTest();
