// A pack's files in the profile. Beside them lies a receipt that names the edition of the archive they came from,
// which tells a pack that an update of the game has overtaken from one that was damaged.
#pragma once

#include <string>

#include "engine/io/zip.h"

namespace host {

// From the archive beside the game into the writable path. Any thread.
engine::UnzipResult unpackPack(const std::string& archive);

// Brings an installed pack up to the game's edition. False when its files are damaged or cannot be replaced.
bool refreshPack(const std::string& archive);

}  // namespace host
