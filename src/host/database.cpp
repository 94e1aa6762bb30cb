#include "host/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <iterator>
#include <map>

#include "engine/io/files.h"

namespace host {
namespace {

// What the file holds: each table and index that the game makes, and nothing else. A file of another shape is none
// that this game can use, unless a newer one made it (`kShapeVersion`). A chat key is kept as a count of microseconds,
// and `clock.moment` is the last one given out.
constexpr struct {
    const char* kind;
    const char* name;
    const char* definition;
} kShape[] = {
    {"TABLE", "clock", "(revision INTEGER NOT NULL, moment INTEGER NOT NULL)"},
    {"TABLE", "versions", "(version TEXT PRIMARY KEY)"},
    {"TABLE", "accounts", "(id TEXT PRIMARY KEY, name TEXT NOT NULL, photo_url TEXT NOT NULL)"},
    {"TABLE", "documents",
     "(user TEXT, name TEXT, key TEXT, value INTEGER NOT NULL, PRIMARY KEY (user, name, key)) WITHOUT ROWID"},
    {"TABLE", "documents_set_aside",
     "(kept INTEGER NOT NULL, user TEXT NOT NULL, name TEXT NOT NULL, key TEXT, value)"},
    {"TABLE", "fields",
     "(collection TEXT, id TEXT, field TEXT, value TEXT NOT NULL, PRIMARY KEY (collection, id, field)) WITHOUT ROWID"},
    {"TABLE", "stamps",
     "(collection TEXT, id TEXT, revision INTEGER NOT NULL, PRIMARY KEY (collection, id)) WITHOUT ROWID"},
    {"INDEX", "stamps_by_revision", "ON stamps (revision)"},
    {"TABLE", "messages",
     "(moment INTEGER PRIMARY KEY, team TEXT NOT NULL, sender TEXT NOT NULL, text TEXT NOT NULL, "
     "addressee TEXT NOT NULL)"},
    {"INDEX", "messages_by_team", "ON messages (team)"},
    {"INDEX", "messages_by_addressee", "ON messages (addressee)"},
    {"TABLE", "marks", "(mark TEXT PRIMARY KEY) WITHOUT ROWID"},
};

// A definition as SQLite keeps it, in lower case and with its blanks made one, and none beside a bracket or a comma: a
// file made by an earlier build, whose statements were laid out otherwise, has the same shape.
std::string normalised(std::string_view sql) {
    std::string text;
    for (const char letter : sql) {
        const bool blank = std::isspace(static_cast<unsigned char>(letter)) != 0;
        if (blank && (text.empty() || text.back() == ' ' || std::strchr("(,", text.back()))) continue;
        if (!blank && std::strchr("),", letter) && !text.empty() && text.back() == ' ') text.pop_back();
        text.push_back(blank ? ' ' : static_cast<char>(std::tolower(static_cast<unsigned char>(letter))));
    }
    if (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The shape's number is kept in a row as well, as a document of no account's: every account has an id of 16 letters.
constexpr const char* kShapeRow = "SELECT value FROM documents WHERE user = '' AND name = 'file' AND key = 'shape'";

constexpr std::int64_t kMicroseconds = 1'000'000;
// A chat key tells the seconds in ten digits. A message stamped later than this, a million seconds before they run out,
// and later than any moment that the file's clock gave out, can only come from another program, and is taken as older
// than any other.
constexpr std::int64_t kLastStamp = (10'000'000'000 - 1'000'000) * kMicroseconds;
// The last moment that a key tells. The file's clock gives none beyond it, unless another program set it there.
constexpr std::int64_t kLastMoment = 10'000'000'000 * kMicroseconds - 1;

// A text of the game's own that is longer than it writes. Its write fails as any other failure does.
struct TooLongToWrite : engine::SqlError {
    explicit TooLongToWrite(size_t bytes)
        : SqlError(SQLITE_TOOBIG, fmt::format("the game would write a text of {} bytes", bytes)) {}
};

void holdOwn(std::string_view text) {
    if (std::ssize(text) > kLongestWritten) throw TooLongToWrite(text.size());
}

std::string_view nameOf(Collection collection) {
    return collection == Collection::Players ? "players" : "teams";
}

// Keys are compared as texts, so they all have the same width.
std::string chatKey(std::int64_t moment) {
    return fmt::format("{:010}.{:06}", moment / kMicroseconds, moment % kMicroseconds);
}

// None for a key that no chat key was made as.
std::optional<std::int64_t> momentOf(std::string key) {
    std::erase(key, '.');
    return engine::parseWhole<std::int64_t>(key);
}

// The same name is the same player on every profile: the id is the name's FNV-1a hash.
std::string accountId(const std::string& name) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const unsigned char letter : name) hash = (hash ^ static_cast<unsigned>(std::tolower(letter))) * 0x100000001b3;
    // Screens show an id's first digits, which the last letter hardly reaches without one more round.
    return fmt::format("{:016X}", (hash ^ (hash >> 29)) * 0xbf58476d1ce4e5b9);
}

}  // namespace

DamagedDocument::DamagedDocument(const std::string& name)
    : SqlError(SQLITE_MISMATCH, "document " + name + " holds a value that is no whole number of its range") {}

NewerFile::NewerFile(std::int64_t version)
    : SqlError(SQLITE_CANTOPEN, fmt::format("the file is of shape {}, which a newer game made", version)) {}

Database::Database(const std::string& path) : sql_(path, {.apart = true, .longestValue = kLongestValue}) {
    // What the profile pays or notes after a commit here relies on it: each commit is on the disk before it returns,
    // as the profile's own are. Only a file that is thrown away after use, as its profile is, waits for a checkpoint.
    sql_.script(engine::files::mustSync(path) ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL");
    holdShape();
}

void Database::holdShape() {
    if (sql_.number("PRAGMA schema_version") == shapeChecked_) return;
    // A newer game's file is left as it is, its log too.
    if (const std::int64_t version = sql_.number("PRAGMA user_version"); version > kShapeVersion) {
        throw NewerFile(version);
    }
    sql_.script("PRAGMA journal_mode = WAL");
    sql_.writing([&] {
        const std::int64_t numbered = sql_.number("PRAGMA user_version");
        if (numbered > kShapeVersion) throw NewerFile(numbered);
        checkShape();
        for (const auto& [kind, name, definition] : kShape) {
            sql_.script(fmt::format("CREATE {} IF NOT EXISTS {} {}", kind, name, definition).c_str());
        }
        sql_.run("INSERT INTO clock SELECT 0, 0 WHERE NOT EXISTS (SELECT 1 FROM clock)");
        // The header's number is lost where the file is written anew from its rows, as a restore from a dump does:
        // the number that a row keeps tells such a file from one of the games before.
        const std::int64_t kept = sql_.number(kShapeRow);
        const std::int64_t version = numbered != 0 ? numbered : kept;
        if (version > kShapeVersion) throw NewerFile(version);
        // A file of no shape's number is one made before they were numbered, and of this shape. The games that made
        // it kept every stored commit's mark for good, once its takings were paid as well: each is taken as spent.
        if (version == 0) sql_.run("DELETE FROM marks");
        if (numbered != kShapeVersion) sql_.script(fmt::format("PRAGMA user_version = {}", kShapeVersion).c_str());
        if (kept != kShapeVersion) {
            sql_.run("REPLACE INTO documents VALUES ('', 'file', 'shape', ?)", {std::int64_t{kShapeVersion}});
        }
        shapeChecked_ = sql_.number("PRAGMA schema_version");
        return true;
    });
}

// A table of other columns, or a trigger or view that aborts what the game writes, fails every sync for good: such a
// file is damage, as a malformed one is. What the file lacks is made.
void Database::checkShape() {
    startRequest();
    for (auto rows = sql_.prepare(
             "SELECT type, name, coalesce(sql, '') FROM sqlite_schema WHERE name NOT LIKE 'sqlite\\_%' ESCAPE '\\'");
         next(rows);) {
        const std::string kind = rows.text(0);
        const std::string name = rows.text(1);
        const auto ours = std::ranges::find_if(
            kShape, [&](const auto& part) { return normalised(part.kind) == kind && part.name == name; });
        if (ours == std::end(kShape) ||
            normalised(rows.text(2)) !=
                normalised(fmt::format("CREATE {} {} {}", ours->kind, name, ours->definition))) {
            throw engine::SqlError(
                SQLITE_SCHEMA,
                fmt::format("the file holds a {} {} of a shape that this game does not make", kind, name), true);
        }
    }
}

Account Database::openAccount(const std::string& name, const std::string& photoUrl) {
    const std::string id = accountId(name);
    holdOwn(name);
    holdOwn(photoUrl);
    Account account;
    write([&] {
        // Read first: a value too long is damage where a statement that only reads comes to it.
        sql_.run("SELECT name, photo_url FROM accounts WHERE id = ?", {id});
        const auto rows = sql_.run(
            "INSERT INTO accounts VALUES (?1, ?2, ?3) ON CONFLICT (id) DO UPDATE SET photo_url = iif(?3 = '', "
            "photo_url, ?3) RETURNING name, photo_url",
            {id, name, photoUrl});
        account = {id, rows[0][0], rows[0][1]};
        return true;
    });
    return account;
}

std::optional<Document> Database::readDocument(const std::string& user, const std::string& name) {
    startRequest();
    Document document{name};
    // A value that is not a whole number of a document's range can only be damage. It fails the read, as a damaged
    // file does, rather than reach the game as a number it never wrote.
    auto rows = sql_.prepare("SELECT key, value FROM documents WHERE user = ? AND name = ?", {user, name});
    while (next(rows)) {
        const std::optional<int> value = rows.wholeIfAny<int>(1);
        if (!value) throw DamagedDocument(name);
        document.keys.push_back(rows.text(0));
        document.values.push_back(*value);
    }
    return document.keys.empty() ? std::nullopt : std::optional(document);
}

bool Database::setAside(const std::string& user, const std::string& name, const std::optional<Document>& seen) {
    return write([&] {
        std::optional<Document> now;
        bool damaged = false;
        try {
            now = readDocument(user, name);
        } catch (const DamagedDocument&) {
            damaged = true;
        }
        const bool asFound = seen ? now && now->keys == seen->keys && now->values == seen->values : damaged;
        if (!asFound) return false;
        // Each setting aside is numbered, so that two of one document are told apart.
        sql_.run(
            "INSERT INTO documents_set_aside SELECT (SELECT coalesce(max(kept), 0) + 1 FROM documents_set_aside), "
            "user, name, key, value FROM documents WHERE user = ?1 AND name = ?2",
            {user, name});
        sql_.run("DELETE FROM documents WHERE user = ? AND name = ?", {user, name});
        return true;
    });
}

std::vector<bool> Database::writeDocuments(const std::string& user, const std::vector<Document>& documents) {
    std::vector<bool> guardsHeld;
    write([&] {
        guardsHeld.clear();
        for (const Document& document : documents) {
            const auto put = [&](const std::vector<std::string>& keys, const std::vector<int>& values) {
                for (size_t i = 0; i < std::min(keys.size(), values.size()); ++i) {
                    holdOwn(keys[i]);
                    sql_.run("REPLACE INTO documents VALUES (?, ?, ?, ?)", {user, document.name, keys[i], values[i]});
                }
            };
            put(document.keys, document.values);
            bool held = true;
            if (const auto& guarded = document.guarded) {
                for (size_t i = 0; i < guarded->keys.size() && held; ++i) {
                    const std::int64_t value = sql_.number(
                        "SELECT coalesce(max(value), 0) FROM documents WHERE user = ? AND name = ? AND key = ?",
                        {user, document.name, guarded->keys[i]});
                    held = i < guarded->seen.size() && value == guarded->seen[i];
                }
                if (held) put(guarded->keys, guarded->values);
            }
            guardsHeld.push_back(held);
        }
        return true;
    });
    return guardsHeld;
}

bool Database::commit(const std::vector<Edit>& edits, std::int64_t nowSeconds, const std::string& mark) {
    startRequest();
    return write([&] {
        // A count that goes beyond the whole numbers, or was none, is damage (`Statement::whole`). The clock's moment
        // is carried past every message that another program stamped ahead, short of the last stamp, as a post of
        // this game's would carry it: a game of the last round posts at the moment after it.
        sql_.number(
            "UPDATE clock SET revision = revision + 1, "
            "moment = max(moment, ?1, coalesce((SELECT max(moment) FROM messages WHERE moment < ?2), 0)) "
            "RETURNING revision",
            {nowSeconds * kMicroseconds, kLastStamp});
        const bool held = std::ranges::all_of(
            edits, [&](const Edit& edit) { return std::visit([&](const auto& kind) { return apply(kind); }, edit); });
        if (held && !mark.empty()) sql_.run("INSERT OR IGNORE INTO marks VALUES (?)", {mark});
        return held;
    });
}

bool Database::holdsMark(const std::string& mark) {
    bool held = false;
    sql_.reading([&] { held = sql_.number("SELECT count(*) FROM marks WHERE mark = ?", {mark}) > 0; });
    return held;
}

bool Database::claimMark(const MarkClaim& claim) {
    bool claimed = false;
    sql_.writing([&] {
        claimed = sql_.number("SELECT count(*) FROM marks WHERE mark = ?", {claim.mark}) > 0;
        for (const std::string& replaced : claim.replaced) {
            if (!sql_.run("DELETE FROM marks WHERE mark = ? RETURNING 1", {replaced}).empty()) claimed = true;
        }
        if (claimed) sql_.run("INSERT OR IGNORE INTO marks VALUES (?)", {claim.mark});
        return true;
    });
    return claimed;
}

void Database::spendMark(const std::string& mark) {
    sql_.run("DELETE FROM marks WHERE mark = ?", {mark});
}

Database::Changes Database::changesSince(std::int64_t revision) {
    startRequest();
    Changes changes;
    sql_.reading([&] {
        changes.revision = sql_.number("SELECT revision FROM clock");
        // A record at a time: each is a request of its own.
        for (auto rows = sql_.prepare("SELECT collection, id FROM stamps WHERE revision > ?", {revision}); next(rows);
             startRequest()) {
            const std::string id = rows.text(1);
            if (rows.text(0) == nameOf(Collection::Players)) {
                changes.players[id] = record(Collection::Players, id);
            } else {
                changes.teams[id] = record(Collection::Teams, id);
            }
        }
    });
    return changes;
}

Messages Database::chat(const std::string& team, const std::set<std::string>& known) {
    startRequest();
    Messages unknown;
    sql_.reading([&] {
        // What a flood makes the read pass over takes a while, and the chat is read at every look: the window is
        // found again only once the file has changed, which a commit of this game's or of another's tells.
        const ChatWindow::Version version{sql_.number("PRAGMA data_version"), sql_.number("SELECT total_changes()")};
        if (chatWindow_.team != team || chatWindow_.version != version) {
            chatWindow_ = {team, version, latestMessages("team = ?3", {team}, kMostMessagesFromOneSender)};
        }
        for (const std::int64_t moment : chatWindow_.moments) {
            if (known.contains(chatKey(moment))) continue;
            if (auto message = messageAt(moment)) unknown[chatKey(moment)] = *std::move(message);
        }
    });
    carryClockPastMessages();
    return unknown;
}

Messages Database::giftsFor(const std::string& user) {
    startRequest();
    Messages gifts;
    sql_.reading([&] {
        for (const std::int64_t moment :
             latestMessages("addressee = ?3 AND instr(text, ?4) = 0", {user, kTakenGiftMarker}, kMostMessages)) {
            if (auto gift = messageAt(moment)) gifts[chatKey(moment)] = *std::move(gift);
        }
    });
    carryClockPastMessages();
    return gifts;
}

// By when they came: the file's clock gave each message a moment after all that it held (`PostMessage`). The rows of
// a sender beyond `fromOneSender` are passed over without counting towards the request, so that a flood of any length
// keeps none of the others' out; only what is taken is bounded.
std::vector<std::int64_t> Database::latestMessages(const char* condition,
                                                   std::initializer_list<std::string_view> values, int fromOneSender) {
    std::vector<std::int64_t> moments;
    std::map<std::pair<std::string, bool>, int> takenOf;
    const std::int64_t last = sql_.number("SELECT max(moment, ?) FROM clock", {kLastStamp});
    for (const char* range : {"<=", ">"}) {
        auto rows =
            sql_.prepare(fmt::format("SELECT moment, sender, addressee != '' FROM messages WHERE {} AND moment {} ?1 "
                                     "ORDER BY moment DESC",
                                     condition, range)
                             .c_str());
        rows.bind(1, last);
        int index = 2;
        for (const std::string_view value : values) rows.bind(++index, value);
        while (std::ssize(moments) < kMostMessages && rows.step()) {
            int& taken = takenOf[{rows.text(1), rows.whole<int>(2) != 0}];
            if (taken == fromOneSender) continue;
            ++taken;
            take(rows);
            moments.push_back(rows.whole(0));
        }
    }
    return moments;
}

// A game of the last round posts at the moment after the clock's, so once this game has read what another program
// stamped ahead of the clock, the clock is carried past it, as a commit of this game's would carry it: any post after
// the read then comes after the flood. Every game that does so carries it to the same moment.
void Database::carryClockPastMessages() {
    bool behind = false;
    sql_.reading([&] {
        behind =
            sql_.number("SELECT coalesce((SELECT max(moment) FROM messages WHERE moment < ?), 0) > moment FROM clock",
                        {kLastStamp}) != 0;
    });
    if (!behind) return;
    write([&] {
        sql_.run(
            "UPDATE clock SET moment = max(moment, coalesce((SELECT max(moment) FROM messages WHERE moment < ?), 0))",
            {kLastStamp});
        return true;
    });
}

std::optional<Message> Database::messageAt(std::int64_t moment) {
    auto rows = sql_.prepare("SELECT sender, text FROM messages WHERE moment = ?", {moment});
    if (!next(rows)) return std::nullopt;
    return Message{rows.text(0), rows.text(1)};
}

std::vector<std::string> Database::noteVersion(const std::string& version) {
    startRequest();
    holdOwn(version);
    write([&] {
        sql_.run("INSERT OR IGNORE INTO versions VALUES (?)", {version});
        return true;
    });
    std::vector<std::string> versions;
    for (auto rows = sql_.prepare("SELECT version FROM versions"); next(rows);) versions.push_back(rows.text(0));
    return versions;
}

bool Database::apply(const ExpectRecord& edit) {
    return record(edit.collection, edit.id) == edit.record;
}

bool Database::apply(const ExpectField& edit) {
    return record(edit.collection, edit.id)[edit.field] == edit.value;
}

bool Database::apply(const WriteFields& edit) {
    for (const auto& [field, value] : edit.fields) {
        holdOwn(field);
        holdOwn(value);
        sql_.run("REPLACE INTO fields VALUES (?, ?, ?, ?)", {nameOf(edit.collection), edit.id, field, value});
    }
    stamp(edit.collection, edit.id);
    return true;
}

bool Database::apply(const RemoveField& edit) {
    sql_.run("DELETE FROM fields WHERE collection = ? AND id = ? AND field = ?",
             {nameOf(edit.collection), edit.id, edit.field});
    stamp(edit.collection, edit.id);
    return true;
}

bool Database::apply(const RemoveRecord& edit) {
    sql_.run("DELETE FROM fields WHERE collection = ? AND id = ?", {nameOf(edit.collection), edit.id});
    if (edit.collection == Collection::Teams) {
        sql_.run("DELETE FROM messages WHERE team = ?", {edit.id});
    } else {
        sql_.run("DELETE FROM messages WHERE addressee = ?", {edit.id});
        sql_.run("DELETE FROM documents WHERE user = ?", {edit.id});
        sql_.run("DELETE FROM documents_set_aside WHERE user = ?", {edit.id});
        sql_.run("DELETE FROM accounts WHERE id = ?", {edit.id});
    }
    stamp(edit.collection, edit.id);
    return true;
}

bool Database::apply(const PostMessage& edit) {
    for (const std::string_view text : {edit.team, edit.message.sender, edit.message.text, edit.addressee})
        holdOwn(text);
    sql_.run("INSERT INTO messages VALUES (?, ?, ?, ?, ?)",
             {takeMessageMoment(sql_), edit.team, edit.message.sender, edit.message.text, edit.addressee});
    return true;
}

// A message comes after every other that the file holds, whatever time another program stamped on one, so the file's
// own clock tells the order in which they came. A moment that another program took already is passed over.
std::int64_t takeMessageMoment(engine::Sqlite& sql) {
    std::int64_t moment = sql.number(
        "SELECT max(moment, coalesce((SELECT max(moment) FROM messages WHERE moment < ?), 0)) + 1 FROM clock",
        {kLastStamp});
    if (sql.number("SELECT count(*) FROM messages WHERE moment = ?", {moment}) > 0) {
        moment = sql.number(
            "SELECT taken.moment + 1 FROM messages AS taken WHERE taken.moment >= ? AND NOT EXISTS "
            "(SELECT 1 FROM messages AS next WHERE next.moment = taken.moment + 1) ORDER BY taken.moment LIMIT 1",
            {moment});
    }
    if (moment > kLastMoment) {
        throw engine::SqlError(SQLITE_RANGE, "the file's clock has run beyond what a chat key tells", true);
    }
    sql.run("UPDATE clock SET moment = ?", {moment});
    return moment;
}

bool Database::apply(const ReplaceMessage& edit) {
    holdOwn(edit.to);
    const std::optional<std::int64_t> moment = momentOf(edit.key);
    return moment && sql_.number("UPDATE messages SET text = ? WHERE moment = ? AND text = ? RETURNING 1",
                                 {edit.to, *moment, edit.from}) != 0;
}

bool Database::apply(const MoveChat& edit) {
    sql_.run(
        "UPDATE messages SET team = ?2, "
        "text = iif(addressee = '', text, replace(text, '[' || ?1 || ']', '[' || ?2 || ']')) WHERE team = ?1",
        {edit.from, edit.to});
    return true;
}

Record Database::record(Collection collection, const std::string& id) {
    Record fields;
    for (auto rows =
             sql_.prepare("SELECT field, value FROM fields WHERE collection = ? AND id = ?", {nameOf(collection), id});
         next(rows);) {
        fields[rows.text(0)] = rows.text(1);
    }
    return fields;
}

// The game's own values are all far shorter than what SQLite binds and writes, so a value too long that a statement
// meets, one that writes too, is in the file, and is damage.
bool Database::write(const std::function<bool()>& work) {
    try {
        return sql_.writing(work);
    } catch (const TooLongToWrite&) {
        throw;
    } catch (const engine::SqlError& error) {
        if ((error.code & 0xff) != SQLITE_TOOBIG || error.isDamage()) throw;
        throw engine::SqlError(error.code, std::string(error.what()) + " in the file", true);
    }
}

void Database::startRequest() {
    taken_ = {};
}

bool Database::next(engine::Sqlite::Statement& rows) {
    if (!rows.step()) return false;
    take(rows);
    return true;
}

void Database::take(const engine::Sqlite::Statement& rows) {
    taken_.rows += 1;
    taken_.bytes += rows.bytes();
    if (taken_.rows > kMostRows || taken_.bytes > kMostBytes) {
        throw engine::SqlError(SQLITE_TOOBIG,
                               fmt::format("a request would take more than {} rows or {} bytes", kMostRows, kMostBytes),
                               true);
    }
}

void Database::stamp(Collection collection, const std::string& id) {
    sql_.run("REPLACE INTO stamps SELECT ?, ?, revision FROM clock", {nameOf(collection), id});
}

}  // namespace host
