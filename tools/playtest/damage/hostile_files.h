// Files that are well formed and hostile: markup nested far deeper than any reader goes, and pictures whose headers
// claim far more pixels than they hold.
#pragma once

#include <string>
#include <string_view>

namespace playtest {

// The markup with `levels` more elements nested just inside its root: arrays in a property list, bones in a rig. Other
// markup comes back as it was.
std::string nestedDeep(std::string_view markup, int levels);

// A sheet page or a PNG whose header claims `side` by `side` pixels, its contents left as they were. Other files come
// back as they were.
std::string claimingSide(std::string picture, int side);

}  // namespace playtest
