// Files that are well formed and hostile: markup nested far deeper than any reader goes, pictures whose headers
// claim far more pixels than they hold, and pictures that hold far more passes than any picture needs.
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

// A progressive JPEG of `side` by `side` pixels whose last scan is repeated until it holds `scans` scans. Each scan
// costs a decoder a pass over every block, however few bytes it takes.
std::string repeatedScans(int side, int scans);

}  // namespace playtest
