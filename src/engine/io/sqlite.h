// A hold on one SQLite file. Values are always bound, never spliced into the SQL, and every failure is thrown as
// `SqlError`, with SQLite's code. Closing the file rolls back what was not committed.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/whole_number.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// What SQLite holds at most for the game's own files, all at once, and as much again for those that other programs
// write as well (`SqliteOpening::apart`): its caches take a few megabytes. A statement that would need more, as for a
// row far longer than any of the game's, fails as damage before SQLite reads the row.
inline constexpr std::int64_t kMostHeld = 32 * 1024 * 1024;

// For tools that write a file as another program may, beyond what the game lets SQLite hold: 0 lifts the bound. Gives
// the bound that was set before.
std::int64_t setMostHeld(std::int64_t bytes);

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& message, bool damage = false)
        : std::runtime_error(message), code(code), damage_(damage) {}
    // SQLite finds the file malformed, or no database at all, or the file holds what a statement may not take (see
    // `kMostHeld` and `SqliteOpening::longestValue`): trying again never mends it.
    bool isDamage() const;
    int code;

private:
    bool damage_;
};

struct SqliteOpening {
    bool creates = true;
    // Where the file's own name is a link, the file is not opened. Links among the folders above it are followed.
    bool followsLinks = true;
    // A file that other programs write as well: what SQLite holds for it counts against a bound of its own, so that
    // what they put there never makes a statement on the game's own files fail.
    bool apart = false;
    // How long a statement waits for another connection to let go of the file.
    int busyMilliseconds = 1000;
    // The longest text or blob, in bytes, that a statement reads from the file or binds, and the longest row that it
    // writes; none for SQLite's own bound. One longer in the file is never read: a statement that only reads throws
    // `SqlError` as damage when it comes to it. One longer to bind or write throws as well, and is no damage.
    std::optional<int> longestValue;
};

class Sqlite {
public:
    using Values = std::initializer_list<std::variant<std::string_view, std::int64_t>>;
    using Rows = std::vector<std::vector<std::string>>;

    using Opening = SqliteOpening;

    // One statement, to be run again and again with other values.
    class Statement {
    public:
        using Value = std::variant<std::int64_t, double, std::string>;

        void bind(int index, std::int64_t value);
        void bind(int index, double value);
        // The text must last until the statement has run.
        void bind(int index, std::string_view text);
        // Runs it on to its next row: false when it has none left.
        bool step();
        // Ready to run again, with new values.
        void reset();

        std::string text(int column) const;
        std::int64_t integer(int column) const;
        // A column that holds a whole number in T's range. Anything else, a null, a text, a blob, a real or a number
        // beyond the range, is damage and thrown as `SqlError`.
        template <std::integral T = std::int64_t>
        T whole(int column) const {
            const std::optional<T> value = wholeIfAny<T>(column);
            if (!value) notWhole(column);
            return *value;
        }
        // The same, with nothing for anything else.
        template <std::integral T = std::int64_t>
        std::optional<T> wholeIfAny(int column) const {
            return holdsInteger(column) ? narrowWhole<T>(integer(column)) : std::nullopt;
        }
        // A column as its own type; null as empty text.
        Value value(int column) const;
        // What the row's values take: a text or a blob its bytes, any other value 8.
        std::int64_t bytes() const;

    private:
        friend class Sqlite;
        Statement(const Sqlite& owner, sqlite3_stmt* statement);
        void check(int status) const;
        bool holdsInteger(int column) const;
        [[noreturn]] void notWhole(int column) const;

        const Sqlite* owner_;
        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
    };

    explicit Sqlite(const std::string& path, Opening opening = {});

    // Runs statements that take no values.
    void script(const char* sql);
    Statement prepare(const char* sql);
    // With its values bound; texts must last until it has run.
    Statement prepare(const char* sql, Values values);
    // Runs one statement and returns every column of its rows as text.
    Rows run(const char* sql, Values values = {});
    // The first column of the first row, a whole number as `Statement::whole` reads it; 0 when there is no row.
    std::int64_t number(const char* sql, Values values = {});

    // `work` sees one state of the file. What it writes is kept when it returns true, and undone when it
    // returns false or throws.
    void reading(const std::function<void()>& work);
    bool writing(const std::function<bool()>& work);

private:
    bool transaction(const char* begin, const std::function<bool()>& work);
    void check(int status) const;

    bool apart_;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace engine
