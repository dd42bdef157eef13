// The program's application object until the analysis document arrives.
#include "app/minimal_product.h"

namespace {

constexpr int kMainFrameResourceId = 128; // the main frame's menu, accelerators and toolbar

} // namespace

TMinimalProduct::TMinimalProduct() : TFrameworkApp(kMainFrameResourceId, "Corvalind") {}
