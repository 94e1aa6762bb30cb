// The player's progress: typed values under string keys, held in memory and saved in the profile.
//
// Saving happens between frames, whole frames at a time and off the game thread, so the price and the goods of a
// purchase are saved together and flush() costs nothing. Until open() is called the store lives in memory only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// What the player has to be told about.
enum class StoreTrouble {
    RestoredFromCopy,  // The file was damaged and is set aside; the last good copy is in use.
    StartedAfresh,     // The same, but there was no good copy.
    CopySetAside,      // The copy was damaged and is set aside; the file itself is good, and a new copy is made.
    CannotSave,        // Saving is tried again until it works.
    CannotCopy,        // The same for the copy, while the file itself is saved.
    FileSetAside,      // During play something else damaged the file or put another in its place; it is set aside,
                       // and all that is in memory is saved anew.
};

class Store {
public:
    // A loop is a path whose links lead round to one another and never to a folder. A folder whose path is too long
    // for the system can be neither made nor held.
    enum class OpenResult { Opened, InUse, Unreadable, Loop, TooLong };
    // Synced saves are on the disk when they are committed. Unsynced ones survive the game being killed but not a
    // power cut or a crash of the system: that is only for a profile that is thrown away after use.
    enum class Syncing { Synced, Unsynced };

    Store();
    ~Store();

    // A key that was never written reads as the fallback. Numbers and booleans read as each other.
    int getInt(std::string_view key, int fallback = 0) const;
    std::int64_t getInt64(std::string_view key, std::int64_t fallback = 0) const;
    bool getBool(std::string_view key, bool fallback = false) const;
    float getFloat(std::string_view key, float fallback = 0) const;
    double getDouble(std::string_view key, double fallback = 0) const;
    std::string getString(std::string_view key, std::string_view fallback = {}) const;
    bool contains(std::string_view key) const;
    bool holdsString(std::string_view key) const;
    // Sorted.
    std::vector<std::string> keys() const;

    void setInt(std::string_view key, int value) { setInt64(key, value); }
    void setInt64(std::string_view key, std::int64_t value);
    void setBool(std::string_view key, bool value) { setInt64(key, value); }
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setDouble(std::string_view key, double value);
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void clear();

    // Saves at the end of this frame. Writes that nobody flushes are saved a few frames later.
    void flush();
    // Calls `then` from the end of a frame once this frame, and all before it, are on the disk: for what must not go
    // out of the game before the game's own record of it. Calls keep their order; a store in memory only calls at
    // once. Closing drops what still waits, as a kill would.
    void afterSaved(std::function<void()> then);
    bool isWaiting() const;

    // For the main loop. Opening replaces what is in memory; the folder's path must be absolute.
    OpenResult open(const std::string& profileFolder, Syncing syncing = Syncing::Synced);
    // Why the last open found the saved progress unreadable, in the system's words where it has them.
    const std::string& unreadableBecause() const;
    // One whole number from the saved progress of a profile, which may be open in another game.
    static std::optional<std::int64_t> peekInt(const std::string& profileFolder, std::string_view key);
    void endFrame();
    // Saves everything and empties the store. False when something could not be saved.
    bool close();
    // Called as close() begins, to store what is kept beside the store until then. It stays while profiles are closed
    // and opened; a kill (abandon) does not call it.
    void beforeClosing(std::function<void()> last);
    // For tools that stand in for the world outside the game. Waits until what the frames wrote has been saved, or
    // has failed to be.
    void settle();
    // Settles and empties the store as a kill at that quiet moment would: nothing that only ending the game does is
    // done, neither a last refresh of the copy nor any tidying of the files.
    void abandon();
    // Which run of the game this is: it changes as a profile is opened, and as it is closed or dropped as a kill drops
    // it, so that what a caller keeps beside the store for one run, such as its last look at the time that passes, is
    // never taken for another's.
    std::uint64_t run() const;
    // The handler is called from endFrame, once for each trouble.
    void onTrouble(std::function<void(StoreTrouble)> handler);
    // What a write gave a key.
    enum class Written { Removed, Whole, Real, Text };
    // The watcher is called at every write and removal, as it is made: for a tool that checks what the game writes.
    // It stays while profiles are closed and opened.
    void onWrite(std::function<void(std::string_view key, Written what)> watcher);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The game's store. Game thread only.
Store& store();

}  // namespace engine
