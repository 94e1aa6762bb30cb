// The services file: accounts, cloud documents, player and team records and chats in one SQLite file that
// every game on the machine shares. Any method may throw `engine::SqlError`.
//
// Each commit raises the file's revision and stamps the records that it touches, so a game that remembers
// the last revision it saw can ask for just what has changed since.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>

#include "engine/io/sqlite.h"
#include "host/data.h"

namespace host {

// What one request takes from the file at most. Every program on the machine may write into it, so what goes far
// beyond what a game writes is damage, and the file is kept aside unread, as a malformed one is. What an honest game
// writes, however long it plays, stays inside these bounds, or is read in parts.
//  - A text: the longest that a game writes is a private team's list of join requests, 17 bytes for each player who
//    asks; then come a picture's address (300 letters), a gift or a notice in a chat (under 100 bytes), and a name or
//    a description (10 to 30 letters). A team takes no more than 500 requests at once now, but builds before let
//    every player ask, so a text is read up to 256 KiB (fifteen thousand players). SQLite refuses a longer one before
//    it reads it, wherever a statement meets it.
inline constexpr int kLongestValue = 256 * 1024;
//    What this game writes stays within `kLongestWritten`; a longer text of its own fails its write as any other
//    failure does, and is no damage.
//  - Rows and bytes: a record, of about 20 fields for a player and 12 for a team and one for each of its members, is
//    far below these. A list of players and teams grows with every player on the machine, so it is read a record at a
//    time, each record a request of its own.
inline constexpr int kMostRows = 250'000;
inline constexpr std::int64_t kMostBytes = 16 * 1024 * 1024;
// A team's chat and a player's gifts grow for as long as they play: a read takes the latest this many, by when they
// came into the file, of a chat no more than `kMostMessagesFromOneSender` of any sender's, and of the gifts only those
// not yet taken.
inline constexpr int kMostMessages = 1000;
// The shape of the file that this game makes, which it keeps as the file's `user_version`, and in a row of its own,
// which a file written anew from its rows keeps.
inline constexpr int kShapeVersion = 1;

// A file that a newer game made. It is left as it is.
struct NewerFile : engine::SqlError {
    explicit NewerFile(std::int64_t version);
};

// A document that holds a value that is no whole number of a document's range. It can only be damage.
struct DamagedDocument : engine::SqlError {
    explicit DamagedDocument(const std::string& name);
};

struct Account {
    std::string id;  // Sixteen letters and digits.
    std::string name;
    std::string photoUrl;
};

// The moment that the file's clock gives a message posted now, which the clock moves on to. Throws damage where the
// clock has run beyond what a chat key tells.
std::int64_t takeMessageMoment(engine::Sqlite& sql);

class Database {
public:
    struct Changes {
        Records players;  // A record that was removed is empty.
        Records teams;
        std::int64_t revision = 0;
    };

    // Makes the file's tables where it has none. Throws `NewerFile` for a file that a newer game made, and a
    // damage `engine::SqlError` for one of another shape.
    explicit Database(const std::string& path);

    // Checks the shape again, and makes what the file lacks, when another program has changed it since the last look.
    // Throws as the constructor does.
    void holdShape();

    // Finds the account of that name, whatever its letter case, or opens one. An empty address keeps the old.
    Account openAccount(const std::string& name, const std::string& photoUrl);

    // Documents. A read throws `DamagedDocument` for one that no game can take.
    std::optional<Document> readDocument(const std::string& user, const std::string& name);
    // Moves a damaged document to those kept aside, so that the next read finds none and the game writes its own
    // values: the document as `seen` when the game found it damaged, or else one that throws when read. False when it
    // is no longer so, as another game wrote it anew meanwhile.
    bool setAside(const std::string& user, const std::string& name, const std::optional<Document>& seen = {});
    // For each document, whether its guarded keys were written (or it has none).
    std::vector<bool> writeDocuments(const std::string& user, const std::vector<Document>& documents);

    // Records and chat. False when one of the edits' expectations does not hold; nothing is stored then. A stored
    // commit's mark, when it has one, is kept with it until it is spent.
    bool commit(const std::vector<Edit>& edits, std::int64_t nowSeconds, const std::string& mark = "");
    bool holdsMark(const std::string& mark);
    // Whether the file holds the claim's mark for the game that asks: it held it already, or it held one of those that
    // it replaces, which the same transaction takes out and puts the mark in place of. The copies of a profile carry
    // the same replaced marks, and each asks with a mark of its own, so only the first to ask is answered yes.
    bool claimMark(const MarkClaim& claim);
    void spendMark(const std::string& mark);
    Changes changesSince(std::int64_t revision);
    // Those of a team's latest messages, by when they came, whose keys are not among `known`. A key is a time stamp
    // that any game that shares the file may have written, so it tells nothing of what came after what.
    Messages chat(const std::string& team, const std::set<std::string>& known = {});
    // The latest gifts addressed to the player that have not been taken.
    Messages giftsFor(const std::string& user);

    // Notes that this version of the game has used the file, and returns all that have.
    std::vector<std::string> noteVersion(const std::string& version);

private:
    bool apply(const ExpectRecord& edit);
    bool apply(const ExpectField& edit);
    bool apply(const WriteFields& edit);
    bool apply(const RemoveField& edit);
    bool apply(const RemoveRecord& edit);
    bool apply(const PostMessage& edit);
    bool apply(const ReplaceMessage& edit);
    bool apply(const MoveChat& edit);

    Record record(Collection collection, const std::string& id);
    // The moments of the latest messages that the condition takes, with the values from `?3` on, the latest first,
    // with at most `fromOneSender` of each sender's messages and as many of the gifts that sender gave.
    std::vector<std::int64_t> latestMessages(const char* condition, std::initializer_list<std::string_view> values,
                                             int fromOneSender);
    // Carries the file's clock past the messages that another program stamped ahead of it, short of the last stamp.
    void carryClockPastMessages();
    std::optional<Message> messageAt(std::int64_t moment);
    void stamp(Collection collection, const std::string& id);
    void checkShape();
    // `engine::Sqlite::writing`, with a value too long that the work meets in the file thrown as damage.
    bool write(const std::function<bool()>& work);

    // Each public call is a request. `next` steps a read of it on to its next row, and throws damage once the request
    // has taken more than one may.
    void startRequest();
    bool next(engine::Sqlite::Statement& rows);
    // Counts the row that a read has stepped to as taken by the request.
    void take(const engine::Sqlite::Statement& rows);

    engine::Sqlite sql_;
    // The file's `schema_version` when its shape was last found right.
    std::int64_t shapeChecked_ = -1;
    struct {
        int rows = 0;
        std::int64_t bytes = 0;
    } taken_;
    // The moments of the chat that was read last, and of which version of the file.
    struct ChatWindow {
        struct Version {
            std::int64_t others = -1;  // `data_version`: what other connections committed.
            std::int64_t own = -1;     // `total_changes()`: what this one wrote.
            bool operator==(const Version&) const = default;
        };
        std::string team;
        Version version;
        std::vector<std::int64_t> moments;
    } chatWindow_;
};

}  // namespace host
