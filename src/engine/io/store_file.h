// The store's SQLite file. Each call but a writer's opens and closes it; a writer checks before each commit that the
// path still leads to the file it holds, so a file that is moved, replaced or damaged mid-game is noticed all the same.
#pragma once

#include <cstdint>
#include <memory>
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

// Writes and writer are all or nothing. When they return true a synced write is on the disk, and an unsynced one is
// with the system, which survives the game being killed.
bool writeWhole(const std::string& path, const StoreValues& values, bool synced = true);

// Commits change after change to one existing file, which it holds open with its statements made, between commits
// without a lock, so that others may read it. It lets go after a failure, and opens the file anew when another stands
// at the path.
class Writer {
public:
    explicit Writer(std::string path, bool synced = true);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    bool write(const StoreValues& changes);
    // Lets go of the file, as before it is replaced, and leaves no journal beside it.
    void close();

private:
    struct Held;

    std::string path_;
    bool synced_;
    std::unique_ptr<Held> held_;
};

// Renames what stands at the path, and its journal, to the first free "<path>.damaged-N".
bool setAside(const std::string& path);

}  // namespace engine::store_file
