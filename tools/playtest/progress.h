// Puts a launched game where a player would be after some hours.
#pragma once

namespace playtest {

// Earlier levels done with their keys collected, packs installed, no upgrades bought, all one-time hints seen.
// Selects that level's first shift, with the restaurant's pictures loaded. The event restaurant's progress is its own.
void reach(int truck, int level);

}  // namespace playtest
