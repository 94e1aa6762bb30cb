/*
 * Puts a layer between SQLite and the system's files: a copy of the system's VFS whose open gives
 * each file the shim's methods, which pass every call on to the system's own file. Writes,
 * truncations and successful syncs are noted on the way in the one live log. The log has to exist
 * before a database is opened, since files opened earlier do not pass through the shim. The VFS is
 * set up once and then registered and unregistered with each log.
 */
#include "support/sync_log.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <stdexcept>
#include <utility>

namespace {

// Null while no log lives; a file still open then goes on working, but nothing is noted for it.
SyncLog* active = nullptr;
sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs shim{};

// The shim's file: its own methods first, as SQLite takes it, then the system's file that does the work.
struct ShimFile {
    sqlite3_file base;
    // Borrowed from SQLite, which keeps the name valid until the file is closed. Null for a
    // temporary file without a name, which is therefore not noted.
    const char* path;
    // The system's file starts in the bytes right behind this struct, which exist only because
    // szOsFile asks for both sizes together.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

ShimFile* shimOf(sqlite3_file* file) {
    return reinterpret_cast<ShimFile*>(file);
}

sqlite3_file* real(sqlite3_file* file) {
    return shimOf(file)->real();
}

}  // namespace

// Stands outside the unnamed namespace because the header befriends a SyncShim of the global one;
// a struct of that name inside would be another type without access to SyncLog::note.
struct SyncShim {
    static void note(SyncLog::Event::Kind kind, sqlite3_file* file) {
        if (active && shimOf(file)->path) active->note(kind, shimOf(file)->path);
    }
};

namespace {

// Clearing the methods marks the file as closed for SQLite. The system's file is closed only if
// its own open gave it methods.
int close(sqlite3_file* file) {
    const int status = real(file)->pMethods ? real(file)->pMethods->xClose(real(file)) : SQLITE_OK;
    file->pMethods = nullptr;
    return status;
}

int read(sqlite3_file* file, void* into, int amount, sqlite3_int64 offset) {
    return real(file)->pMethods->xRead(real(file), into, amount, offset);
}

int write(sqlite3_file* file, const void* from, int amount, sqlite3_int64 offset) {
    // Noted before the write is tried, so that even a write that fails halfway leaves the file
    // counted as unsynced.
    SyncShim::note(SyncLog::Event::Write, file);
    return real(file)->pMethods->xWrite(real(file), from, amount, offset);
}

int truncate(sqlite3_file* file, sqlite3_int64 size) {
    // A truncation changes the file just as a write does, and needs a sync after it as well.
    SyncShim::note(SyncLog::Event::Write, file);
    return real(file)->pMethods->xTruncate(real(file), size);
}

int sync(sqlite3_file* file, int flags) {
    const int status = real(file)->pMethods->xSync(real(file), flags);
    // Noted only after success: a failed sync promises nothing, so the file stays unsynced in the
    // log.
    if (status == SQLITE_OK) SyncShim::note(SyncLog::Event::Sync, file);
    return status;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return real(file)->pMethods->xFileSize(real(file), size);
}

int lock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xLock(real(file), level);
}

int unlock(sqlite3_file* file, int level) {
    return real(file)->pMethods->xUnlock(real(file), level);
}

int checkReservedLock(sqlite3_file* file, int* reserved) {
    return real(file)->pMethods->xCheckReservedLock(real(file), reserved);
}

int fileControl(sqlite3_file* file, int operation, void* argument) {
    return real(file)->pMethods->xFileControl(real(file), operation, argument);
}

int sectorSize(sqlite3_file* file) {
    return real(file)->pMethods->xSectorSize(real(file));
}

int deviceCharacteristics(sqlite3_file* file) {
    return real(file)->pMethods->xDeviceCharacteristics(real(file));
}

int shmMap(sqlite3_file* file, int region, int size, int extend, void volatile** map) {
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, map);
}

int shmLock(sqlite3_file* file, int offset, int count, int flags) {
    return real(file)->pMethods->xShmLock(real(file), offset, count, flags);
}

void shmBarrier(sqlite3_file* file) {
    real(file)->pMethods->xShmBarrier(real(file));
}

int shmUnmap(sqlite3_file* file, int remove) {
    return real(file)->pMethods->xShmUnmap(real(file), remove);
}

int fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** page) {
    return real(file)->pMethods->xFetch(real(file), offset, amount, page);
}

int unfetch(sqlite3_file* file, sqlite3_int64 offset, void* page) {
    return real(file)->pMethods->xUnfetch(real(file), offset, page);
}

// Version 3 tells SQLite that the shared-memory and fetch methods are present. The order is that
// of SQLite's struct. Changes made through shared memory are passed on without a note.
const sqlite3_io_methods kMethods{3,
                                  close,
                                  read,
                                  write,
                                  truncate,
                                  sync,
                                  fileSize,
                                  lock,
                                  unlock,
                                  checkReservedLock,
                                  fileControl,
                                  sectorSize,
                                  deviceCharacteristics,
                                  shmMap,
                                  shmLock,
                                  shmBarrier,
                                  shmUnmap,
                                  fetch,
                                  unfetch};

int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    ShimFile* opened = shimOf(file);
    // Without methods SQLite takes the file as not opened and does not call close on it.
    opened->base.pMethods = nullptr;
    opened->path = name;
    // The system's open gets its own VFS, not the shim that SQLite called with.
    const int status = systemVfs->xOpen(systemVfs, name, opened->real(), flags, outFlags);
    // Depends on the methods and not on the status: if a failed open left methods behind, SQLite
    // still calls close, which must reach the system's file.
    if (opened->real()->pMethods) opened->base.pMethods = &kMethods;
    return status;
}

}  // namespace

SyncLog::SyncLog() {
    if (active) throw std::logic_error("one sync log at a time");
    if (!systemVfs) {
        systemVfs = sqlite3_vfs_find(nullptr);
        // Everything but the three fields set below stays the system's, such as deleting files and
        // telling the time.
        shim = *systemVfs;
        shim.zName = "sync-log";
        // SQLite allocates this many bytes for each file: the shim's part and the system's behind
        // it.
        shim.szOsFile = static_cast<int>(sizeof(ShimFile)) + systemVfs->szOsFile;
        shim.xOpen = open;
    }
    active = this;
    // The 1 makes the shim the default, so databases opened without naming a VFS use it.
    sqlite3_vfs_register(&shim, 1);
}

SyncLog::~SyncLog() {
    // The system's VFS becomes the default again before the shim goes, so the choice of the next
    // default is not left to SQLite.
    sqlite3_vfs_register(systemVfs, 1);
    sqlite3_vfs_unregister(&shim);
    active = nullptr;
}

// Returns a copy made under the lock, so the caller can go through it while other threads add
// notes.
std::vector<SyncLog::Event> SyncLog::events() {
    const std::lock_guard lock(mutex_);
    return events_;
}

// Replays the events: a write puts the file in the set, a sync takes it out. Write a, write b,
// sync a, gives b; one more write of a gives a and b. The result is sorted and names each file
// once. A prefix such as "game.db" also covers "game.db-wal" and "game.db-journal".
std::vector<std::string> SyncLog::unsynced(const std::vector<Event>& events, const std::string& prefix) {
    std::set<std::string> files;
    for (const Event& event : events) {
        if (!event.file.starts_with(prefix)) continue;
        if (event.kind == Event::Write) {
            files.insert(event.file);
        } else {
            files.erase(event.file);
        }
    }
    return {files.begin(), files.end()};
}

void SyncLog::note(Event::Kind kind, const char* path) {
    // "/tmp/x/game.db" is noted as "game.db"; a path without a slash is noted whole. Files of the
    // same name in different folders therefore count as one.
    const char* slash = std::strrchr(path, '/');
    const std::lock_guard lock(mutex_);
    events_.push_back({kind, slash ? slash + 1 : path});
}
