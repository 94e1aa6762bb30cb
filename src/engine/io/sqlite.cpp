#include "engine/io/sqlite.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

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

// And what SQLite holds is bounded, for all connections at once: a row far longer than the caches, which it would take
// whole to compare its key with another, is refused unread.
void setUpEverywhere() {
    static const bool installed = [] {
        sqlite3_hard_heap_limit64(kMostHeld);
        sqlite3_vfs* system = sqlite3_vfs_find(nullptr);
        return system && system->iVersion >= 3 && system->xSetSystemCall &&
               system->xSetSystemCall(system, "open", reinterpret_cast<sqlite3_syscall_ptr>(openWithoutWaiting)) ==
                   SQLITE_OK;
    }();
    (void)installed;
}

// SQLite, told not to follow a link, refuses one anywhere in the path; only one at the file's own name is meant. The
// folders above it are followed first, as the profile's folder linked to another disk, or a home under a link, needs.
std::string withFoldersFollowed(const std::string& path) {
    const std::filesystem::path file(path);
    std::error_code error;
    const auto folder = std::filesystem::canonical(file.has_parent_path() ? file.parent_path() : ".", error);
    return error || !file.has_filename() ? path : (folder / file.filename()).string();
}

}  // namespace

Sqlite::Sqlite(const std::string& path, Opening opening) : connection_(nullptr, sqlite3_close) {
    setUpEverywhere();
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
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Sqlite::Statement Sqlite::prepare(const char* sql) {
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
        throw SqlError(status, connection_ ? sqlite3_errmsg(connection_.get()) : sqlite3_errstr(status),
                       status == SQLITE_NOMEM);
    }
}

Sqlite::Statement::Statement(const Sqlite& owner, sqlite3_stmt* statement)
    : owner_(&owner), statement_(statement, sqlite3_finalize) {}

void Sqlite::Statement::bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_.get(), index, value));
}

void Sqlite::Statement::bind(int index, double value) {
    check(sqlite3_bind_double(statement_.get(), index, value));
}

void Sqlite::Statement::bind(int index, std::string_view text) {
    check(sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

bool Sqlite::Statement::step() {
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
    sqlite3_reset(statement_.get());
}

std::string Sqlite::Statement::text(int column) const {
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
    throw SqlError(SQLITE_MISMATCH, "column " + std::to_string(column) + " holds no whole number in its range");
}

Sqlite::Statement::Value Sqlite::Statement::value(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
        case SQLITE_INTEGER: return integer(column);
        case SQLITE_FLOAT: return sqlite3_column_double(statement_.get(), column);
        default: return text(column);
    }
}

std::int64_t Sqlite::Statement::bytes() const {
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
