// The program's manual in a help window of its own. Only standard types here.
#pragma once

#include <string>

namespace platform {

// Opens the help window on the manual shipped in the resources (help/manual.html), or brings
// it to the front, at the topic's anchor; "" or an anchor the manual lacks gives its
// beginning. False when the resources hold no manual.
bool ShowHelpTopic(const std::string& topic);

} // namespace platform
