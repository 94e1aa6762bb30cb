// A pack's files in the profile, in a folder of the pack's own. Beside them lies a receipt that names the edition of
// the archive they came from, which tells a pack that an update of the game has overtaken from one that was damaged.
#pragma once

#include <string>

#include "engine/io/zip.h"

// Where the pack of this archive is installed, ending in a slash.
std::string packFolder(const std::string& archive);

// From the archive beside the game into its folder, whole or not at all. A pack that holds anything but pictures,
// sheets, lists, fonts, sounds, rigs and particles, far more than a restaurant needs, or a picture larger than any the
// game draws, is refused. Any thread.
engine::UnzipResult unpackPack(const std::string& archive);

// Its files are in the writable path, from the archive's edition. They are not checked.
bool isUnpacked(const std::string& archive);

enum class PackState {
    Sound,
    // Its files are damaged, one of its pictures is larger than any the game draws, or they cannot be replaced.
    Damaged,
    // The system is too short of descriptors or memory to read or replace them now, which says nothing of what they
    // hold: the pack stays as it is, to be read again later.
    UnreadableNow,
};
// Brings an installed pack up to the game's edition.
PackState refreshPack(const std::string& archive);

// Takes the installed pack out of the profile.
void removePack(const std::string& archive);
