// The probe of the platform's module state: pretended keys, a refused clipboard, test
// resources, the common controls' version, the tool tips shown and a fake printer.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_types.h"

namespace platform {

void SetKeyDownForTest(int keyCode, bool down); // pretend a key is held or released
void ClearKeysForTest();                        // forget every pretended key state
void FailNextClipboardOpenForTest();
bool AddResourcesForTest(const std::string& path, std::string* error);
// The file names of the compiled-in resource scripts parsed so far ("app.rc"), in order.
std::vector<std::string> ParsedResourceScriptsForTest();
// The keys (as ResourceKeys spells them) of the compiled-in resources parsed so far, sorted.
std::vector<std::string> ParsedResourceKeysForTest();
void SetCommonControlsVersionForTest(int version);
std::string LastShownToolTip(); // the text of the last tip shown
int ToolTipShowCount();         // how many tips were shown
// A printer with hardware offsets (device pixels from the paper's left and top, and as much
// on the right and bottom): print jobs without a PDF path print onto images of its printable
// area, taken in order.
void UseFakePrinterForTest(int offsetX, int offsetY);
void RemoveFakePrinterForTest();
std::vector<PixelImage> FakePrinterPagesForTest();

} // namespace platform
