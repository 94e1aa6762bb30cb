// The GL driver keeps allocations to the end of the process and unloads its libraries before the address
// sanitizer's leak check, whose report then names no module and cannot be told from ours. Under that sanitizer the
// driver's libraries are kept loaded, so that its leaks carry their names and are suppressed by them.
#pragma once

namespace engine {

// Call once a GL context exists. Does nothing in a build without the address sanitizer.
void keepGraphicsDriverLoaded();

}  // namespace engine
