// Pages printed without page titles while the object lives: the six title settings switched
// off, and put back as they were afterwards.
#pragma once

#include "printing/print_titles.h"

class TUntitledPages {
public:
    TUntitledPages() : saved(PrintTitleSettings()) {
        for (int i = 0; i < kPrintTitleFieldCount; ++i) {
            PrintTitleSettings().Field(i).SetActive(false);
        }
    }
    ~TUntitledPages() { PrintTitleSettings() = saved; }
    TUntitledPages(const TUntitledPages&) = delete;
    TUntitledPages& operator=(const TUntitledPages&) = delete;

private:
    TPrintTitleSettings saved;
};
