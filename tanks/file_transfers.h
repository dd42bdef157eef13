// A run of a file's writes or reads that stops at the first failure and keeps its error code.
#pragma once

#include <functional>

#include "foundation/checked_reader.h"

class TTransfers {
public:
    void operator()(const std::function<int()>& transfer) {
        if (code == 0) {
            code = transfer();
        }
    }
    int Code() const { return code; }

private:
    int code = 0;
};
