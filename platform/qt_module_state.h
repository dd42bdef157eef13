// Module state of the platform's own sources that the probe library sets and reads.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_types.h"

namespace platform {

void OverrideKeyState(int keyCode, bool down); // the key reads as held or released
void ForgetKeyStates();                        // overridden and tracked key states
void RefuseNextClipboardOpen();                // the next opening of the clipboard fails
// Adds the resources of a script beside the loaded ones (once per path).
bool AddResourceScript(const std::string& path, std::string* error);
std::vector<std::string> ParsedResourceScripts(); // compiled-in scripts parsed so far, in order
std::vector<std::string> ParsedResourceKeys();    // their resources parsed so far, sorted
void SetCommonControlsVersion(int version);
std::string ShownToolTipText(); // the last tip shown
int ShownToolTipCount();
// A printer without hardware: print jobs without a PDF path go to images of its printable
// area, the paper less the hardware offsets on each side.
void InstallFakePrinter(int offsetX, int offsetY);
void RemoveFakePrinter(); // its pages dropped
bool FakePrinterInstalled();
Point FakePrinterOffset();
void AddFakePrinterPage(PixelImage page);
std::vector<PixelImage> TakeFakePrinterPages();

} // namespace platform
