// While it lives, every file that SQLite opens goes through a shim that notes, in order, each write and each sync
// that reaches the disk, by the file's name: for telling what is on the disk before what.
#pragma once

#include <mutex>
#include <string>
#include <vector>

struct sqlite3_vfs;

class SyncLog {
public:
    struct Event {
        enum Kind { Write, Sync } kind;
        std::string file;  // The name, without its folders.

        bool operator==(const Event&) const = default;
    };

    SyncLog();
    SyncLog(const SyncLog&) = delete;
    ~SyncLog();

    // What was noted so far.
    std::vector<Event> events();

    // The files, of those whose names start with `prefix`, that were written after their last sync.
    static std::vector<std::string> unsynced(const std::vector<Event>& events, const std::string& prefix);

private:
    friend struct SyncShim;
    void note(Event::Kind kind, const char* path);

    std::mutex mutex_;
    std::vector<Event> events_;
};
