#include "design/design_prefs.h"

TDesignPrefValues& DesignPrefValues() {
    static TDesignPrefValues values;
    return values;
}
