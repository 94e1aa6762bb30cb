// The store's SQLite file. Each call opens and closes it, so a file that is moved or damaged mid-game is noticed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/store_value.h"

namespace engine::store_file {

enum class State {
    Good,
    Missing,
    Damaged,
    Unreadable,  // It may well be whole: no permission, or a failing disk.
};

struct Contents {
    State state = State::Missing;
    StoreValues values;
};

Contents read(const std::string& path);
// One whole number, read without writing even while another game holds the file; nothing when the file, the row or
// its checksum is not good.
std::optional<std::int64_t> readInt(const std::string& path, std::string_view key);

// Both are all or nothing. When they return true a synced write is on the disk, and an unsynced one is with the
// system, which survives the game being killed.
bool writeChanges(const std::string& path, const StoreValues& changes, bool synced = true);
bool writeWhole(const std::string& path, const StoreValues& values, bool synced = true);

// Renames what stands at the path, and its journal, to the first free "<path>.damaged-N".
bool setAside(const std::string& path);

}  // namespace engine::store_file
