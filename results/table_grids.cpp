// The table windows' grid pointers.
#include "results/table_grids.h"

TBrowserWnd*& TableGrid(TableWindow window) {
    static TBrowserWnd* grids[4] = {nullptr, nullptr, nullptr, nullptr};
    return grids[static_cast<int>(window)];
}
