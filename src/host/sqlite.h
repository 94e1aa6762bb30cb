// A thin hold on one SQLite file. Values are always bound, never spliced into the SQL, and every failure
// is thrown as `SqlError`.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace host {

struct SqlError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Sqlite {
public:
    using Values = std::initializer_list<std::variant<std::string_view, std::int64_t>>;
    using Rows = std::vector<std::vector<std::string>>;

    explicit Sqlite(const std::string& path);

    // Runs statements that take no values.
    void script(const char* sql);
    // Runs one statement and returns every column of its rows as text.
    Rows run(const char* sql, Values values = {});
    // The first column of the first row; 0 when there is none.
    std::int64_t number(const char* sql, Values values = {});

    // `work` sees one state of the file. What it writes is kept when it returns true, and undone when it
    // returns false or throws.
    void reading(const std::function<void()>& work);
    bool writing(const std::function<bool()>& work);

private:
    bool transaction(const char* begin, const std::function<bool()>& work);
    void check(int status) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

}  // namespace host
