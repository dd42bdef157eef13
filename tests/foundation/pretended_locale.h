// Test helper: the user's locale read from facts the test holds, while the object lives.
#pragma once

#include "foundation/system_info.h"

class TPretendedLocale final : public TUserLocaleSource {
public:
    explicit TPretendedLocale(const TUserLocaleFacts& facts) : facts(facts) {
        UserLocaleSource().Install(this);
    }
    ~TPretendedLocale() override { UserLocaleSource().Install(nullptr); }
    TPretendedLocale(const TPretendedLocale&) = delete;
    TPretendedLocale& operator=(const TPretendedLocale&) = delete;

    TUserLocaleFacts Read() override { return facts; }

private:
    const TUserLocaleFacts& facts; // the test's, read at each query
};
