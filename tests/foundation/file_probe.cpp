#include "tests/foundation/file_probe.h"

void SetFileWriteLimitForTest(long long bytes) {
    FileWriteLimit() = bytes;
}

void SetFileWriteCallForTest(FileWriteCall call) {
    FileWriteSystemCall() = call;
}

void SetFileFaultForTest(TFileStep step, int err) {
    FileStepFault(step) = err;
}

void ClearFileFaultsForTest() {
    for (TFileStep step : kFileSteps) {
        FileStepFault(step) = 0;
    }
}
