#include "tests/foundation/file_probe.h"

void SetFileWriteLimitForTest(long long bytes) {
    FileWriteLimit() = bytes;
}

namespace {

// The test's write call in the seam.
class TTestWriteCall final : public TFileWriteCall {
public:
    long Write(int fd, const void* bytes, std::size_t count) override {
        return call(fd, bytes, count);
    }
    FileWriteFunction call = nullptr;
};

} // namespace

void SetFileWriteCallForTest(FileWriteFunction call) {
    static TTestWriteCall installed;
    installed.call = call;
    FileWriteSystemCall().Install(call != nullptr ? &installed : nullptr);
}

void SetFileFaultForTest(TFileStep step, int err) {
    FileStepFault(step) = err;
}

void ClearFileFaultsForTest() {
    for (TFileStep step : kFileSteps) {
        FileStepFault(step) = 0;
    }
}
