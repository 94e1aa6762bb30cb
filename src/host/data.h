// What passes between the game and its host: cloud documents, player and team records, chat messages,
// and the edits that change them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace host {

// The longest text that the game writes: what the builds that share the services file with it read at most.
inline constexpr int kLongestWritten = 16 * 1024;

// A player, a team or a login: field name to text.
using Record = std::map<std::string, std::string>;
using Records = std::map<std::string, Record>;

enum class Collection { Players, Teams };

// Keys of a document that are written only while each still holds what the game last saw there (a missing key holds
// 0), so that a game never writes over a change that it has not read.
struct GuardedKeys {
    std::vector<std::string> keys;
    std::vector<int> seen;
    std::vector<int> values;
};

// A named list of a player's stored integers. Keys and values run in parallel.
struct Document {
    std::string name;
    std::vector<std::string> keys;
    std::vector<int> values;
    std::optional<GuardedKeys> guarded;
};

struct Message {
    std::string sender;
    std::string text;
};

// By chat key: the sending time in decimal seconds, unique over all teams and rising strictly.
using Messages = std::map<std::string, Message>;

// Refuses the commit unless the record is exactly as the game last saw it; an empty one stands for none.
// Games that share the services can therefore not undo each other's changes.
struct ExpectRecord {
    Collection collection;
    std::string id;
    Record record;
};

// The same for one field of a record.
struct ExpectField {
    Collection collection;
    std::string id;
    std::string field;
    std::string value;
};

// Creates the record, or writes these fields into it.
struct WriteFields {
    Collection collection;
    std::string id;
    Record fields;
};

struct RemoveField {
    Collection collection;
    std::string id;
    std::string field;
};

// A team takes its chat with it, a player the cloud documents and the account.
struct RemoveRecord {
    Collection collection;
    std::string id;
};

// What a read of a team's chat takes of one sender's messages at most, and as many of the gifts that sender gave: no
// more than the chat shows of one sender, so that a flood, however long, leaves room for everyone else's messages.
inline constexpr int kMostMessagesFromOneSender = 100;

// A message with an addressee is a gift: that player can ask for it from any team. One whose text holds this marker has
// been taken.
inline constexpr const char* kTakenGiftMarker = "Heart Accept";
struct PostMessage {
    std::string team;
    Message message;
    std::string addressee;
};

// Refuses the commit unless the message still reads `from`.
struct ReplaceMessage {
    std::string key;
    std::string from;
    std::string to;
};

// Hands a chat to the team that succeeds its own; gifts that name the old team then name the new one.
struct MoveChat {
    std::string from;
    std::string to;
};

using Edit = std::variant<ExpectRecord, ExpectField, WriteFields, RemoveField, RemoveRecord, PostMessage,
                          ReplaceMessage, MoveChat>;

// Edits that are stored together or not at all.
struct Commit {
    std::vector<Edit> edits;
    // How many confirmations the game counts on. With none, it does not hear of a failure either.
    int confirmations = 0;
    // A commit with a mark is answered by `commitSettled`, and the file keeps the mark of a stored one until it is
    // spent, so a game that ended before the answer can find out how it went.
    std::string mark;
    // Set once the game has given up waiting and told the player that nothing changed: a commit that still waits for
    // its turn then, behind a profile that cannot be saved, is not made.
    std::shared_ptr<const bool> givenUp;
};

// A commit's mark looked up by a game that ended before its answer. A copy of that game's profile may look it up as
// well, so the note takes a mark of its own first, and the lookup moves the commit's mark to it.
struct MarkClaim {
    std::string mark;
    // The marks that the note had before: the one its commit was stored with, and those of the lookups that a kill cut
    // short. The file holds one of them at most.
    std::vector<std::string> replaced;
};

}  // namespace host
