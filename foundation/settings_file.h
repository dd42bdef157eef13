// The settings file's writer: the store's changes written at the end of the run, merged with
// what other running copies of the program wrote meanwhile, and what the file met told to
// the user in words.
#pragma once

#include <string>

// Writes this run's settings changes into the settings file, under its lock file (so that
// copies of the program ending together write one after the other): reads the file as it is
// now, applies the changes (platform::MergedSettingsText) and replaces the file as every
// file of the program is replaced (a mirror in its folder, synced, renamed over it; a
// symbolic link's target is replaced, its mode kept, a read-only file refused). Nothing is
// written when the run changed nothing. 0, or the file error code (foundation/platform_file.h).
int FlushSettingsFile();

// The message of a failed FlushSettingsFile result, naming the file and the reason.
std::string SettingsWriteErrorText(int code);
// Tells the user, once, what loading the settings file met (a damaged or unreadable file),
// in a message box; nothing when the file loaded well.
void TellSettingsLoadProblem();
