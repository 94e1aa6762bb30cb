// The store's SQLite file. Each call but a writer's opens and closes it; a writer checks before each commit that the
// path still leads to the file it holds as it left it, so a file that is moved, replaced or damaged mid-game is noticed
// all the same.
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
    // Why it is unreadable, in the system's words where it has them.
    std::string reason;
};

Contents read(const std::string& path);
// One whole number, read without writing even while another game holds the file; nothing when the file, the row or
// its checksum is not good.
std::optional<std::int64_t> readInt(const std::string& path, std::string_view key);

// Writes and writer are all or nothing. When they succeed a synced write is on the disk, and an unsynced one is with
// the system, which survives the game being killed. A whole write gives the mark it left in the file, for `hold`.
std::optional<std::uint32_t> writeWhole(const std::string& path, const StoreValues& values, bool synced = true);

// The mark that the last whole write or commit left in the file's header; nothing when no file that bears one stands
// at the path: none, a link, or one too short. A file that cannot be looked at for now, for want of descriptors or
// memory, say, tells nothing of whose it is, and throws `SqlError` as a failure to be tried again.
std::optional<std::uint32_t> markOf(const std::string& path);

// Commits change after change to the file that it was told to hold, which it keeps open with its statements made,
// between commits without a lock, so that others may read it. Before each commit it checks that the path still leads
// to that file and that nobody else has changed it since: another program's file, or an older one copied over it in
// place, is never taken for the game's own; and that neither the file nor its journal has another name, which would
// take in the commit too. It lets go after a failure.
class Writer {
public:
    // Shared: the file held, or its journal, has another name as well, a hard link that a backup made, say; the file
    // is to be written whole anew, so that the other name keeps what it held.
    enum class Result { Committed, Failed, NotHeld, Shared };

    explicit Writer(std::string path, bool synced = true);
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;
    ~Writer();

    // NotOurs: the file at the path is not the one that was looked at, or bears no mark; Failed: it could not be
    // opened for now, for want of descriptors or memory, say, which tells nothing of whose it is.
    enum class Hold { Held, NotOurs, Failed };

    // Takes the file at the path as the game's own, just after the game read it or wrote it whole. Given the mark of
    // that whole write, a file that bears another was put in its place since, and the first write is NotHeld.
    Hold hold(std::optional<std::uint32_t> wrote = {});
    // NotHeld when the file at the path is no longer the one held, as it was left; Failed also when none is held.
    Result write(const StoreValues& changes);
    // Lets go of the file, as before it is replaced, and leaves no journal beside it.
    void close();
    // Lets go as a killed game does, tidying nothing.
    void drop();

private:
    struct Held;

    std::string path_;
    bool synced_;
    std::unique_ptr<Held> held_;
};

// Renames what stands at the path, and its journal, to the first free "<path>.damaged-N".
bool setAside(const std::string& path);

}  // namespace engine::store_file
