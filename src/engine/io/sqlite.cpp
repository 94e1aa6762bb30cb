#include "engine/io/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/io/files.h"

namespace engine {
namespace {

// SQLite opens a file's journal by its name whenever it looks for a commit to roll back, and waits there for good when
// a pipe stands in its place, which may be put there between any look of ours and its own. So each file that it opens
// is opened without waiting, and a pipe is refused as a file that cannot be opened.
int openWithoutWaiting(const char* path, int flags, int mode) {
    const int file = ::open(path, flags | O_NONBLOCK, mode);
    if (file < 0) return file;
    struct stat status {};
    const bool pipe = ::fstat(file, &status) != 0 || S_ISFIFO(status.st_mode);
    if (!pipe && ((flags & O_NONBLOCK) != 0 || ::fcntl(file, F_SETFL, ::fcntl(file, F_GETFL) & ~O_NONBLOCK) == 0)) {
        return file;
    }
    ::close(file);
    errno = ENXIO;
    return -1;
}

// What SQLite holds is bounded: a row far longer than the caches, which it would take whole to compare its key with
// another, is refused unread. The game's own files and those that other programs write as well have a bound each, so
// that what another program put in its file never fails a statement on the game's own: every block that SQLite takes
// is counted against the share of the connection that took it, which the block carries, and given back to it wherever
// it is let go.
struct Share {
    std::atomic<std::int64_t> held = 0;
};
Share shares[2];
Share& ownShare = shares[0];
Share& apartShare = shares[1];
std::atomic<std::int64_t> mostHeld = kMostHeld;
// Set while a connection's statement runs on this thread.
thread_local Share* charged = &ownShare;
// Whether the bound refused a block to what runs on this thread since its call began: SQLite tells both that and a
// system out of memory as SQLITE_NOMEM, and only the bound tells of what the file holds.
thread_local bool boundRefused = false;

struct alignas(std::max_align_t) Block {
    Share* share;
    std::int64_t size;
};

Block* blockOf(void* memory) {
    return static_cast<Block*>(memory) - 1;
}

bool charge(Share& share, std::int64_t size) {
    const std::int64_t most = mostHeld.load(std::memory_order_relaxed);
    if (share.held.fetch_add(size, std::memory_order_relaxed) + size <= most || most == 0) return true;
    share.held.fetch_sub(size, std::memory_order_relaxed);
    boundRefused = true;
    return false;
}

void* take(int size) {
    Share& share = *charged;
    if (!charge(share, size)) return nullptr;
    auto* block = static_cast<Block*>(std::malloc(sizeof(Block) + size));
    if (!block) {
        share.held.fetch_sub(size, std::memory_order_relaxed);
        return nullptr;
    }
    *block = {&share, size};
    return block + 1;
}

void giveBack(void* memory) {
    Block* block = blockOf(memory);
    block->share->held.fetch_sub(block->size, std::memory_order_relaxed);
    std::free(block);
}

void* retake(void* memory, int size) {
    Block* block = blockOf(memory);
    Share& share = *block->share;
    const std::int64_t grown = size - block->size;
    if (grown > 0 && !charge(share, grown)) return nullptr;
    auto* moved = static_cast<Block*>(std::realloc(block, sizeof(Block) + size));
    if (!moved) {
        if (grown > 0) share.held.fetch_sub(grown, std::memory_order_relaxed);
        return nullptr;
    }
    if (grown < 0) share.held.fetch_add(grown, std::memory_order_relaxed);
    moved->size = size;
    return moved + 1;
}

int sizeOf(void* memory) {
    return static_cast<int>(blockOf(memory)->size);
}

int roundUp(int size) {
    return (size + 7) & ~7;
}

// Where SQLite was set up before this file could give it its allocator, the one bound is SQLite's own, for all files.
bool sharesApart() {
    static const bool apart = [] {
        static const sqlite3_mem_methods kCounted{
            take, giveBack, retake, sizeOf, roundUp, [](void*) { return SQLITE_OK; }, [](void*) {}, nullptr};
        const bool counted = sqlite3_config(SQLITE_CONFIG_MALLOC, &kCounted) == SQLITE_OK;
        if (!counted) sqlite3_hard_heap_limit64(kMostHeld);
        return counted;
    }();
    return apart;
}

// The share of a connection, charged while it runs a statement on this thread.
class Charging {
public:
    explicit Charging(Share* share) : before_(std::exchange(charged, share)) { boundRefused = false; }
    Charging(const Charging&) = delete;
    Charging& operator=(const Charging&) = delete;
    ~Charging() { charged = before_; }

private:
    Share* before_;
};

Share* shareOf(bool apart) {
    return apart && sharesApart() ? &apartShare : &ownShare;
}

bool isHeldFolders(std::string_view path) {
    return path.starts_with(files::kHeldFolderNames);
}

sqlite3_vfs* systemFiles = nullptr;

// SQLite names a file by the path that its links lead to, and its journal by that name, and then opens them without
// following a link. A file in a held folder is named through the folder's descriptor as it stands, which is short and
// leads to that folder whatever its path has become; a link at the file's own name is not followed, and is told, so
// that a file that must not follow one is refused as such.
int fullName(sqlite3_vfs* files, const char* name, int room, char* full) {
    if (!isHeldFolders(name)) return systemFiles->xFullPathname(files, name, room, full);
    const std::size_t length = std::strlen(name);
    if (length >= static_cast<std::size_t>(room)) return SQLITE_CANTOPEN;
    std::memcpy(full, name, length + 1);
    struct stat status {};
    return ::lstat(name, &status) == 0 && S_ISLNK(status.st_mode) ? SQLITE_OK_SYMLINK : SQLITE_OK;
}

void setUpEverywhere() {
    static const bool installed = [] {
        sharesApart();
        systemFiles = sqlite3_vfs_find(nullptr);
        if (!systemFiles) return false;
        static sqlite3_vfs heldFiles = *systemFiles;
        heldFiles.zName = "held-folders";
        heldFiles.pNext = nullptr;
        heldFiles.xFullPathname = fullName;
        sqlite3_vfs_register(&heldFiles, 1);
        return systemFiles->iVersion >= 3 && systemFiles->xSetSystemCall &&
               systemFiles->xSetSystemCall(systemFiles, "open",
                                           reinterpret_cast<sqlite3_syscall_ptr>(openWithoutWaiting)) == SQLITE_OK;
    }();
    (void)installed;
}

// SQLite, told not to follow a link, refuses one anywhere in the path; only one at the file's own name is meant. The
// folders above it are followed first, as the profile's folder linked to another disk, or a home under a link, needs.
// A held folder's name leads to the folder itself.
std::string withFoldersFollowed(const std::string& path) {
    if (isHeldFolders(path)) return path;
    const std::filesystem::path file(path);
    std::error_code error;
    const auto folder = std::filesystem::canonical(file.has_parent_path() ? file.parent_path() : ".", error);
    return error || !file.has_filename() ? path : (folder / file.filename()).string();
}

}  // namespace

std::int64_t setMostHeld(std::int64_t bytes) {
    return sharesApart() ? mostHeld.exchange(bytes) : sqlite3_hard_heap_limit64(bytes);
}

Sqlite::Sqlite(const std::string& path, Opening opening) : apart_(opening.apart), connection_(nullptr, sqlite3_close) {
    setUpEverywhere();
    const Charging charging(shareOf(apart_));
    const int flags = SQLITE_OPEN_READWRITE | (opening.creates ? SQLITE_OPEN_CREATE : 0) |
                      (opening.followsLinks ? 0 : SQLITE_OPEN_NOFOLLOW);
    sqlite3* opened = nullptr;
    const std::string file = opening.followsLinks ? path : withFoldersFollowed(path);
    const int status = sqlite3_open_v2(file.c_str(), &opened, flags, nullptr);
    connection_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, opening.busyMilliseconds);
    if (opening.longestValue) sqlite3_limit(opened, SQLITE_LIMIT_LENGTH, *opening.longestValue);
}

void Sqlite::script(const char* sql) {
    const Charging charging(shareOf(apart_));
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Sqlite::Statement Sqlite::prepare(const char* sql) {
    const Charging charging(shareOf(apart_));
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    return {*this, statement};
}

Sqlite::Statement Sqlite::prepare(const char* sql, Values values) {
    Statement statement = prepare(sql);
    int index = 0;
    for (const auto& value : values) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            statement.bind(++index, *text);
        } else {
            statement.bind(++index, std::get<std::int64_t>(value));
        }
    }
    return statement;
}

Sqlite::Rows Sqlite::run(const char* sql, Values values) {
    Statement statement = prepare(sql, values);
    Rows rows;
    const int columns = sqlite3_column_count(statement.statement_.get());
    while (statement.step()) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < columns; ++column) row.push_back(statement.text(column));
    }
    return rows;
}

std::int64_t Sqlite::number(const char* sql, Values values) {
    Statement statement = prepare(sql, values);
    std::int64_t first = 0;
    for (bool isFirst = true; statement.step(); isFirst = false) {
        if (isFirst) first = statement.whole(0);
    }
    return first;
}

void Sqlite::reading(const std::function<void()>& work) {
    transaction("BEGIN", [&] {
        work();
        return true;
    });
}

bool Sqlite::writing(const std::function<bool()>& work) {
    return transaction("BEGIN IMMEDIATE", work);
}

bool Sqlite::transaction(const char* begin, const std::function<bool()>& work) {
    script(begin);
    try {
        const bool keep = work();
        script(keep ? "COMMIT" : "ROLLBACK");
        return keep;
    } catch (...) {
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool SqlError::isDamage() const {
    const int primary = code & 0xff;
    return damage_ || primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Sqlite::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE && status != SQLITE_ROW) {
        // Where SQLite's own bound stands for this file's, a refusal cannot be told from a shortage.
        const bool refused = status == SQLITE_NOMEM && (boundRefused || !sharesApart());
        std::string message = connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(status);
        // A file that the system would not open or read says why in the system's words: too many open files, say.
        const int primary = status & 0xff;
        const int system = connection_ ? sqlite3_system_errno(connection_.get()) : 0;
        if ((primary == SQLITE_CANTOPEN || primary == SQLITE_IOERR) && system != 0) {
            message += std::string(": ") + std::strerror(system);
        }
        throw SqlError(status, message, refused);
    }
}

Sqlite::Statement::Statement(const Sqlite& owner, sqlite3_stmt* statement)
    : owner_(&owner), statement_(statement, sqlite3_finalize) {}

void Sqlite::Statement::bind(int index, std::int64_t value) {
    const Charging charging(shareOf(owner_->apart_));
    check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Sqlite::Statement::bind(int index, double value) {
    const Charging charging(shareOf(owner_->apart_));
    check(sqlite3_bind_double(statement_.get(), index, value));
}

void Sqlite::Statement::bind(int index, std::string_view text) {
    const Charging charging(shareOf(owner_->apart_));
    check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Sqlite::Statement::step() {
    const Charging charging(shareOf(owner_->apart_));
    const int status = sqlite3_step(statement_.get());
    // A statement that only reads binds nothing too long, which the binding refuses, and makes no row: what is too long
    // is in the file. SQLite tells so from the value's header, before it reads the value.
    if (status == SQLITE_TOOBIG && sqlite3_stmt_readonly(statement_.get()) != 0) {
        throw SqlError(status, sqlite3_errmsg(sqlite3_db_handle(statement_.get())) + std::string(" in the file"), true);
    }
    check(status);
    return status == SQLITE_ROW;
}

void Sqlite::Statement::reset() {
    const Charging charging(shareOf(owner_->apart_));
    sqlite3_reset(statement_.get());
}

std::string Sqlite::Statement::text(int column) const {
    const Charging charging(shareOf(owner_->apart_));
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement_.get(), column)) : "";
}

std::int64_t Sqlite::Statement::integer(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

bool Sqlite::Statement::holdsInteger(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_INTEGER;
}

void Sqlite::Statement::notWhole(int column) const {
    throw SqlError(SQLITE_MISMATCH, "column " + std::to_string(column) + " holds no whole number in its range", true);
}

Sqlite::Statement::Value Sqlite::Statement::value(int column) const {
    const Charging charging(shareOf(owner_->apart_));
    switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_INTEGER: return integer(column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement_.get(), column);
        default: return text(column);
    }
}

std::int64_t Sqlite::Statement::bytes() const {
    const Charging charging(shareOf(owner_->apart_));
    std::int64_t bytes = 0;
    for (int column = 0; column < sqlite3_column_count(statement_.get()); ++column) {
        const int type = sqlite3_column_type(statement_.get(), column);
        bytes += type == SQLITE_TEXT || type == SQLITE_BLOB ? sqlite3_column_bytes(statement_.get(), column) : 8;
    }
    return bytes;
}

void Sqlite::Statement::check(int status) const {
    owner_->check(status);
}

}  // namespace engine
