#pragma once

namespace playtest {

// Opens that restaurant's map, or the build-up screen, at once.
void openMap(int truck);
// Drags the running map until that local level's thumbnail, or the key box in its place, is in the open, and taps it.
void tapLevel(int level);

}  // namespace playtest
