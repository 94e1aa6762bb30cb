#include "engine/io/store_file.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/core/format.h"
#include "engine/io/files.h"

namespace engine::store_file {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

constexpr int kBusyMilliseconds = 2000;

// A connection that remembers its first error. Closing it rolls back what was not committed.
class Database {
public:
    Database(const std::string& path, int flags) {
        note(sqlite3_open_v2(path.c_str(), &handle_, flags, nullptr));
        sqlite3_busy_timeout(handle_, kBusyMilliseconds);
    }
    Database(const Database&) = delete;
    ~Database() { sqlite3_close(handle_); }

    int error() const { return error_; }
    bool ok() const { return error_ == SQLITE_OK; }

    void execute(const char* sql) {
        if (ok()) note(sqlite3_exec(handle_, sql, nullptr, nullptr, nullptr));
    }

    Statement prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        if (ok()) note(sqlite3_prepare_v2(handle_, sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    // True while there is a row to read.
    bool step(const Statement& statement) { return ok() && note(sqlite3_step(statement.get())) == SQLITE_ROW; }

private:
    int note(int result) {
        if (result != SQLITE_ROW && result != SQLITE_DONE) error_ = result;
        return result;
    }

    sqlite3* handle_ = nullptr;
    int error_ = SQLITE_OK;
};

// SQLite checks its own structure but not the bytes of a row, so each row carries an FNV-1a sum.
std::int64_t checksum(std::string_view key, const StoreValue& value) {
    std::uint32_t sum = 2166136261;
    const auto add = [&sum](std::uint8_t byte) { sum = (sum ^ byte) * 16777619; };
    const auto addNumber = [&add](std::uint64_t bits) {
        for (int shift = 0; shift < 64; shift += 8) add(bits >> shift);
    };
    for (char c : key) add(c);
    add(value.index());
    if (const auto* integer = std::get_if<std::int64_t>(&value)) addNumber(*integer);
    if (const auto* real = std::get_if<double>(&value)) addNumber(std::bit_cast<std::uint64_t>(*real));
    if (const auto* text = std::get_if<std::string>(&value)) {
        for (char c : *text) add(c);
    }
    return sum;
}

std::string columnText(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

StoreValue columnValue(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER: return std::int64_t{sqlite3_column_int64(row, column)};
        case SQLITE_FLOAT: return sqlite3_column_double(row, column);
        default: return columnText(row, column);
    }
}

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void bindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) sqlite3_bind_double(statement, index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) bindText(statement, index, *text);
}

bool isSound(Database& database) {
    const auto verdict = database.prepare("PRAGMA integrity_check(1)");
    return database.step(verdict) && columnText(verdict.get(), 0) == "ok";
}

bool readRows(Database& database, StoreValues& values) {
    const auto rows = database.prepare("SELECT key, value, checksum FROM store");
    while (database.step(rows)) {
        auto key = columnText(rows.get(), 0);
        auto value = columnValue(rows.get(), 1);
        if (checksum(key, value) != sqlite3_column_int64(rows.get(), 2)) return false;
        values.emplace(std::move(key), std::move(value));
    }
    return database.ok();
}

bool commit(Database& database, const StoreValues& changes) {
    database.execute("BEGIN IMMEDIATE");
    const auto put = database.prepare("INSERT OR REPLACE INTO store VALUES (?, ?, ?)");
    const auto drop = database.prepare("DELETE FROM store WHERE key = ?");
    for (const auto& [key, value] : changes) {
        if (!database.ok()) break;
        const bool removed = std::holds_alternative<std::monostate>(value);
        const auto& statement = removed ? drop : put;
        bindText(statement.get(), 1, key);
        if (!removed) {
            bindValue(put.get(), 2, value);
            sqlite3_bind_int64(put.get(), 3, checksum(key, value));
        }
        database.step(statement);
        sqlite3_reset(statement.get());
    }
    database.execute("COMMIT");
    return database.ok();
}

// Without syncing a commit still goes through the journal, so a kill in its middle is rolled back.
void skipSyncing(Database& database, bool synced) {
    if (!synced) database.execute("PRAGMA synchronous = OFF");
}

bool createDraft(const std::string& draft, const StoreValues& values, bool synced) {
    files::remove(draft);
    Database database(draft, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW);
    database.execute("PRAGMA journal_mode = MEMORY");
    skipSyncing(database, synced);
    database.execute("CREATE TABLE store (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID");
    return commit(database, values);
}

std::string journalOf(const std::string& path) {
    return path + "-journal";
}

}  // namespace

Contents read(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        return {errno == ENOENT || errno == ENOTDIR ? State::Missing : State::Unreadable};
    }
    // A folder, a pipe or a link in its place holds no progress of this profile, and is set aside like any damaged
    // file: what a link leads to is never written.
    if (!S_ISREG(status.st_mode)) return {State::Damaged};
    // Opened for writing, so that a commit which a kill cut short is rolled back.
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
    StoreValues values;
    if (isSound(database) && readRows(database, values)) return {State::Good, std::move(values)};
    switch (database.error()) {
        case SQLITE_OK:     // One of the checks failed.
        case SQLITE_ERROR:  // No table. Files are created whole, so an empty one has lost its contents.
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: return {State::Damaged};
        default: return {State::Unreadable};
    }
}

std::optional<std::int64_t> readInt(const std::string& path, std::string_view key) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    Database database(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
    const auto row = database.prepare("SELECT value, checksum FROM store WHERE key = ?");
    if (!database.ok()) return std::nullopt;
    sqlite3_bind_text64(row.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (!database.step(row) || sqlite3_column_type(row.get(), 0) != SQLITE_INTEGER) return std::nullopt;
    const StoreValue value = std::int64_t{sqlite3_column_int64(row.get(), 0)};
    if (checksum(key, value) != sqlite3_column_int64(row.get(), 1)) return std::nullopt;
    return std::get<std::int64_t>(value);
}

bool writeChanges(const std::string& path, const StoreValues& changes, bool synced) {
    Database database(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW);
    skipSyncing(database, synced);
    return commit(database, changes);
}

bool writeWhole(const std::string& path, const StoreValues& values, bool synced) {
    const auto draft = path + ".new";
    if (createDraft(draft, values, synced)) {
        // A journal left by an earlier file would be played into the new one.
        files::remove(journalOf(path));
        if (std::rename(draft.c_str(), path.c_str()) == 0) {
            if (synced) files::syncFolder(path.substr(0, path.rfind('/') + 1));
            return true;
        }
    }
    files::remove(draft);
    return false;
}

bool setAside(const std::string& path) {
    const auto aside = files::setAside(path);
    if (!aside) return false;
    std::rename(journalOf(path).c_str(), journalOf(*aside).c_str());
    return true;
}

}  // namespace engine::store_file
