// Items the design dialogs share.
#pragma once

#include "framework/control_item.h"

// The spin items of the Size Surfaces dialog: the framework's spin item as it stands.
class TSizeSpinItem final : public TSpinItem {};
