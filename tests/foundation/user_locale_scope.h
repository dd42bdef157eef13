// Test helper: pretends the user's locale has the given decimal separator (and country) for
// the life of the scope, then reads the real locale again.
#pragma once

#include <optional>
#include <string>

#include "foundation/number_text.h"
#include "foundation/system_info.h"
#include "tests/foundation/pretended_locale.h"

class UserLocaleScope {
public:
    explicit UserLocaleScope(const char* decimalSeparator, const char* country = "Germany") {
        Facts() = TUserLocaleFacts{decimalSeparator, country, "0"};
        pretended.emplace(Facts());
        DestroySystemInfo();
        InitNumberFormat(); // creates the record, sets the separators, fixed with 3 decimals
    }
    ~UserLocaleScope() {
        pretended.reset();
        DestroySystemInfo();
        InitNumberFormat();
    }
    UserLocaleScope(const UserLocaleScope&) = delete;
    UserLocaleScope& operator=(const UserLocaleScope&) = delete;

private:
    std::optional<TPretendedLocale> pretended;
    static TUserLocaleFacts& Facts() {
        static TUserLocaleFacts facts;
        return facts;
    }
};
