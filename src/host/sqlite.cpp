/*
 * Wraps one SQLite connection, turning failed calls into exceptions and result rows into strings.
 * Queries pass through run(), which prepares, binds, steps and finalizes a statement within the
 * one call, so no statement outlives it. reading() and writing() share transaction(), which
 * commits or rolls back around the caller's work.
 */
#include "host/sqlite.h"

#include <sqlite3.h>

#include <cstdlib>

namespace host {
namespace {

// Another game holds the file for well under a millisecond; a longer wait means that it is stuck.
constexpr int kBusyTimeoutMs = 1000;

}  // namespace

Sqlite::Sqlite(const std::string& path) : connection_(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(path.c_str(), &opened);
    // SQLite usually hands back a handle even when opening fails. It is taken over before the
    // check, so that the error text can be read from it and it is closed when check() throws.
    connection_.reset(opened);
    check(status);
    sqlite3_busy_timeout(opened, kBusyTimeoutMs);
}

void Sqlite::script(const char* sql) {
    check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

Sqlite::Rows Sqlite::run(const char* sql, Values values) {
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const auto& value : values) {
        if (const auto* text = std::get_if<std::string_view>(&value)) {
            // SQLITE_STATIC means that SQLite keeps no copy: the caller's text must stay alive
            // until the statement is finalized, when run() returns. Parameters count from 1, hence
            // the increment before use.
            check(sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        } else {
            check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(value)));
        }
    }

    Rows rows;
    int status = SQLITE_ROW;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        auto& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // SQL NULL comes back as a null pointer and becomes an empty string, which number()
            // then turns into 0.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    check(status);
    return rows;
}

std::int64_t Sqlite::number(const char* sql, Values values) {
    const Rows rows = run(sql, values);
    return rows.empty() ? 0 : std::atoll(rows[0][0].c_str());
}

void Sqlite::reading(const std::function<void()>& work) {
    transaction("BEGIN", [&] {
        work();
        return true;
    });
}

bool Sqlite::writing(const std::function<bool()>& work) {
    // Takes the write lock at the start, so that waiting for another writer happens here and not
    // halfway through the work, after it has already read.
    return transaction("BEGIN IMMEDIATE", work);
}

bool Sqlite::transaction(const char* begin, const std::function<bool()>& work) {
    script(begin);
    try {
        const bool keep = work();
        script(keep ? "COMMIT" : "ROLLBACK");
        return keep;
    } catch (...) {
        // Not sent through script(): SQLite may have rolled back by itself, and the error from a
        // second rollback would replace the one being rethrown. A failed COMMIT lands here too.
        sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

void Sqlite::check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw SqlError(sqlite3_errmsg(connection_.get()));
}

}  // namespace host
