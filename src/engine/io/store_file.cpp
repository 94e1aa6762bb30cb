#include "engine/io/store_file.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/sqlite.h"

namespace engine::store_file {
namespace {

constexpr int kBusyMilliseconds = 2000;
constexpr Sqlite::Opening kExisting{.creates = false, .followsLinks = false, .busyMilliseconds = kBusyMilliseconds};
constexpr Sqlite::Opening kNew{.creates = true, .followsLinks = false, .busyMilliseconds = kBusyMilliseconds};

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

StoreValue valueOf(Sqlite::Statement::Value value) {
    return std::visit([](auto&& column) -> StoreValue { return std::move(column); }, std::move(value));
}

void bindValue(Sqlite::Statement& statement, int index, const StoreValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) statement.bind(index, *integer);
    if (const auto* real = std::get_if<double>(&value)) statement.bind(index, *real);
    if (const auto* text = std::get_if<std::string>(&value)) statement.bind(index, std::string_view(*text));
}

bool isSound(Sqlite& database) {
    auto verdict = database.prepare("PRAGMA integrity_check(1)");
    return verdict.step() && verdict.text(0) == "ok";
}

bool readRows(Sqlite& database, StoreValues& values) {
    auto rows = database.prepare("SELECT key, value, checksum FROM store");
    while (rows.step()) {
        auto key = rows.text(0);
        auto value = valueOf(rows.value(1));
        if (checksum(key, value) != rows.integer(2)) return false;
        values.emplace(std::move(key), std::move(value));
    }
    return true;
}

// Each commit of a writer leaves a mark of its own in the file's header, where SQLite keeps a number for the program
// that owns the file. Read past SQLite, which trusts its cache of the file while the header's counters stand as they
// were: a file written whole elsewhere, a copy say, passes through the same counters as the one it is put over.
constexpr off_t kMarkOffset = 60;

[[noreturn]] void cannotReadMark(const std::string& path, int error) {
    throw SqlError(SQLITE_IOERR, format("cannot read the mark of %s: %s", path, std::strerror(error)));
}

}  // namespace

std::optional<std::uint32_t> markOf(const std::string& path) {
    const int opened = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0 && (errno == ENOENT || errno == ENOTDIR || errno == ELOOP)) return std::nullopt;
    if (opened < 0) cannotReadMark(path, errno);
    unsigned char bytes[4];
    const ssize_t read = ::pread(opened, bytes, sizeof bytes, kMarkOffset);
    const int readError = errno;
    ::close(opened);
    if (read < 0) cannotReadMark(path, readError);
    if (read != sizeof bytes) return std::nullopt;
    return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 | std::uint32_t{bytes[2]} << 8 | bytes[3];
}

namespace {

// A new mark, as part of the transaction that is open.
std::uint32_t leaveMark(Sqlite& database) {
    const auto mark = static_cast<std::uint32_t>(uniqueMark());
    database.script(format("PRAGMA user_version = %d", static_cast<std::int32_t>(mark)).c_str());
    return mark;
}

// The statements of a commit, made once for any number of them.
struct Committing {
    explicit Committing(Sqlite& database)
        : database(database),
          begin(database.prepare("BEGIN IMMEDIATE")),
          version(database.prepare("PRAGMA data_version")),
          put(database.prepare("INSERT OR REPLACE INTO store VALUES (?, ?, ?)")),
          drop(database.prepare("DELETE FROM store WHERE key = ?")),
          end(database.prepare("COMMIT")) {}

    // It changes whenever another connection, or anything that rewrites the file's header, has changed the file since
    // this connection last looked, and never for its own commits.
    std::int64_t dataVersion() {
        version.step();
        const auto value = version.integer(0);
        version.reset();
        return value;
    }

    // A failure leaves the transaction open: closing the database rolls it back. So does a file that is not at the
    // version expected, or that does not bear the mark that this writer left last, for which it returns false before
    // writing anything.
    struct Expected {
        const std::string& path;
        std::int64_t version;
        std::uint32_t& mark;
    };
    bool commit(const StoreValues& changes, std::optional<Expected> expected = {}) {
        run(begin);
        if (expected) {
            if (dataVersion() != expected->version || markOf(expected->path) != expected->mark) return false;
            expected->mark = leaveMark(database);
        }
        for (const auto& [key, value] : changes) {
            const bool removed = std::holds_alternative<std::monostate>(value);
            auto& statement = removed ? drop : put;
            statement.bind(1, std::string_view(key));
            if (!removed) {
                bindValue(put, 2, value);
                put.bind(3, checksum(key, value));
            }
            run(statement);
        }
        run(end);
        return true;
    }

    static void run(Sqlite::Statement& statement) {
        statement.step();
        statement.reset();
    }

    Sqlite& database;
    Sqlite::Statement begin;
    Sqlite::Statement version;
    Sqlite::Statement put;
    Sqlite::Statement drop;
    Sqlite::Statement end;
};

// A file, as what stands at a path names it without following a link.
struct FileAt {
    std::pair<dev_t, ino_t> file;
    // More than one when the file has other names as well: a hard link, as a backup made with `cp -al` leaves, which
    // a commit in place would write into.
    nlink_t names = 1;
};

// Nothing when it is not a file.
std::optional<FileAt> fileAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return FileAt{{status.st_dev, status.st_ino}, status.st_nlink};
}

std::string journalOf(const std::string& path) {
    return path + "-journal";
}

// What stands in the place of a file's journal, if anything, is a file that SQLite may play into it: false for a
// pipe, a folder or a link. Whether that file has another name is `shared`.
bool journalIsClear(const std::string& path, bool* shared = nullptr) {
    struct stat status {};
    if (::lstat(journalOf(path).c_str(), &status) != 0) return true;
    if (shared) *shared = status.st_nlink > 1;
    return S_ISREG(status.st_mode);
}

// Anything else, a pipe that would hold SQLite's look at it for good, a folder, or a link that would lead the journal
// out of the profile, is no journal of the file's, and is set aside before SQLite looks. False when it cannot be.
bool clearJournal(const std::string& path, bool* shared = nullptr) {
    if (journalIsClear(path, shared) || files::setAside(journalOf(path))) return true;
    logWarning("cannot set aside %s", journalOf(path));
    return false;
}

// Without syncing a commit still goes through the journal, so a kill in its middle is rolled back.
void skipSyncing(Sqlite& database, bool synced) {
    if (!synced) database.script("PRAGMA synchronous = OFF");
}

std::optional<std::uint32_t> createDraft(const std::string& draft, const StoreValues& values, bool synced) {
    files::remove(draft);
    files::remove(journalOf(draft));
    try {
        Sqlite database(draft, kNew);
        database.script("PRAGMA journal_mode = MEMORY");
        skipSyncing(database, synced);
        database.script("CREATE TABLE store (key TEXT PRIMARY KEY, value, checksum INTEGER) WITHOUT ROWID");
        const std::uint32_t mark = leaveMark(database);
        Committing(database).commit(values);
        return mark;
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

Contents readFile(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {State::Missing};
        return {.state = State::Unreadable, .reason = std::strerror(errno)};
    }
    // A folder, a pipe or a link in its place holds no progress of this profile, and is set aside like any damaged
    // file: what a link leads to is never written.
    if (!S_ISREG(status.st_mode)) return {State::Damaged};
    if (!clearJournal(path)) return {.state = State::Unreadable, .reason = "its journal cannot be set aside"};
    try {
        // Opened for writing, so that a commit which a kill cut short is rolled back.
        Sqlite database(path, kExisting);
        StoreValues values;
        if (isSound(database) && readRows(database, values)) {
            return {State::Good, std::move(values)};
        }
        return {State::Damaged};  // One of the checks failed.
    } catch (const SqlError& error) {
        // No table is damage too: files are created whole, so an empty one has lost its contents.
        if (error.code == SQLITE_ERROR || error.isDamage()) return {State::Damaged};
        return {.state = State::Unreadable, .reason = error.what()};
    }
}

}  // namespace

Contents read(const std::string& path) {
    try {
        return readFile(path);
    } catch (const std::bad_alloc&) {
        // Wherever the memory ran out, telling SQLite's reason among them, what was read so far is given back as the
        // exception leaves; this reason is short enough to need none.
        return {.state = State::Unreadable, .reason = "out of memory"};
    }
}

std::optional<std::int64_t> readInt(const std::string& path, std::string_view key) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || !journalIsClear(path)) return std::nullopt;
    try {
        Sqlite database(path, kExisting);
        auto row = database.prepare("SELECT value, checksum FROM store WHERE key = ?");
        row.bind(1, key);
        if (!row.step()) return std::nullopt;
        const Sqlite::Statement::Value stored = row.value(0);
        if (!std::holds_alternative<std::int64_t>(stored)) return std::nullopt;
        const StoreValue value = std::get<std::int64_t>(stored);
        if (checksum(key, value) != row.integer(1)) return std::nullopt;
        return std::get<std::int64_t>(value);
    } catch (const SqlError&) {
        return std::nullopt;
    }
}

std::optional<std::uint32_t> writeWhole(const std::string& path, const StoreValues& values, bool synced) {
    const auto draft = path + ".new";
    if (const auto mark = createDraft(draft, values, synced)) {
        // A journal left by an earlier file would be played into the new one.
        files::remove(journalOf(path));
        if (std::rename(draft.c_str(), path.c_str()) == 0) {
            if (synced) files::syncFolder(path.substr(0, path.rfind('/') + 1));
            return mark;
        }
    }
    files::remove(draft);
    return std::nullopt;
}

bool setAside(const std::string& path) {
    const auto aside = files::setAside(path);
    if (!aside) return false;
    std::rename(journalOf(path).c_str(), journalOf(*aside).c_str());
    return true;
}

struct Writer::Held {
    explicit Held(const std::string& path) : database(path, kExisting) {}

    Sqlite database;
    std::optional<Committing> statements;
    std::pair<dev_t, ino_t> file;
    std::int64_t version = 0;
    std::uint32_t mark = 0;
    // Put in the place of the file that the game wrote whole, before it was held.
    bool replaced = false;
};

Writer::Writer(std::string path, bool synced) : path_(std::move(path)), synced_(synced) {}

Writer::~Writer() {
    close();
}

Writer::Hold Writer::hold(std::optional<std::uint32_t> wrote) {
    close();
    if (!clearJournal(path_)) return Hold::Failed;
    const auto file = fileAt(path_);
    if (!file) return Hold::NotOurs;
    try {
        auto held = std::make_unique<Held>(path_);
        // A file swapped in while it was opened is not the one that was looked at.
        const auto opened = fileAt(path_);
        if (!opened || opened->file != file->file) return Hold::NotOurs;
        held->file = file->file;
        // A journal that is emptied rather than deleted at each commit is as safe from a kill, and cheaper.
        held->database.script("PRAGMA journal_mode = TRUNCATE");
        skipSyncing(held->database, synced_);
        held->statements.emplace(held->database);
        held->version = held->statements->dataVersion();
        const auto mark = markOf(path_);
        if (!mark) return Hold::NotOurs;
        held->mark = *mark;
        held->replaced = wrote && *mark != *wrote;
        held_ = std::move(held);
        return Hold::Held;
    } catch (const SqlError& error) {
        // What the file holds decides whose it is; a file that cannot be opened for now is only not held yet.
        return error.isDamage() ? Hold::NotOurs : Hold::Failed;
    }
}

Writer::Result Writer::write(const StoreValues& changes) {
    if (!held_) return Result::Failed;
    // Something other than a file in the journal's place would hold the commit up, or take it.
    bool journalShared = false;
    if (!clearJournal(path_, &journalShared)) return Result::Failed;
    const auto file = fileAt(path_);
    if (held_->replaced || !file || file->file != held_->file) {
        close();
        return Result::NotHeld;
    }
    // A name made since the last commit, a backup's, must keep what the file holds now.
    if (file->names > 1 || journalShared) {
        close();
        return Result::Shared;
    }
    try {
        if (held_->statements->commit(changes, {{path_, held_->version, held_->mark}})) return Result::Committed;
        close();
        return Result::NotHeld;
    } catch (const SqlError&) {
        close();
        return Result::Failed;
    }
}

void Writer::drop() {
    held_.reset();
}

void Writer::close() {
    if (!held_) return;
    // Leaving this mode deletes the empty journal, as a commit in the usual mode would; within a transaction that a
    // failure left open it does nothing, and closing rolls the transaction back. The journal beside a file that stands
    // where the held one stood is that file's.
    try {
        const auto file = fileAt(path_);
        if (file && file->file == held_->file && clearJournal(path_)) {
            held_->database.script("PRAGMA journal_mode = DELETE");
        }
    } catch (const SqlError&) {
    }
    held_.reset();
}

}  // namespace engine::store_file
