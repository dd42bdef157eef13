// The probe of the platform's module state: pretended keys, a refused clipboard, test
// resources, the common controls' version and the tool tips shown.
#pragma once

#include <string>

namespace platform {

void SetKeyDownForTest(int keyCode, bool down); // pretend a key is held or released
void ClearKeysForTest();                        // forget every pretended key state
void FailNextClipboardOpenForTest();
bool AddResourcesForTest(const std::string& path, std::string* error);
void SetCommonControlsVersionForTest(int version);
std::string LastShownToolTip(); // the text of the last tip shown
int ToolTipShowCount();         // how many tips were shown

} // namespace platform
