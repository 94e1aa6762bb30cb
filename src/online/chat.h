// The team chat as the host delivered it, the texts that mark each kind of message, and the heart gifts
// that wait in the player's mail box.
#pragma once

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "host/data.h"

using LBChatEntry = host::Message;

// The chat is this file's own: everyone reads it here and changes it through the functions below.
extern const host::Messages& LBTChatDetailsNew;          // The whole chat of the team that is listened to.
extern const std::vector<std::string>& LBTChatArrivals;  // Its keys in the order the messages came.
extern const host::Messages& LBTChatTemp;                // What the chat view has not laid out yet.
extern const host::Messages& LBTChatHeartRequest;        // The gifts addressed to the player, from any team.

extern const bool& IsChatUpdateInBox;        // `LBTChatTemp` holds something; the chat view empties both.
extern const std::string& ListenedTeamChat;  // The team whose chat the maps hold.

void forgetTeamChat();
// Forgets the chat and listens to that team's.
void listenToTeamChat(const std::string& teamId);
// Holds messages for the chat view, which takes them all at once.
void holdChatForView(const host::Messages& batch);
host::Messages takeChatForView();

// The gifts as the host read them; one that the player accepts gets its new text.
void setHeartRequests(const host::Messages& gifts);
void setHeartRequestText(const std::string& chatKey, const std::string& text);

// When a message was sent: the time stamp of its key, unless that is none or lies after the moment the message first
// came, as a clock that is ahead or another program may write it; then that moment. The moment is kept in the profile,
// so a start shows what play showed. Never later than now.
engine::Timestamp chatTime(const std::string& key);
// Notes the moment these messages came, unless they came before.
void noteChatReceived(const host::Messages& messages);
// Adds messages that came together to the chat that is listened to, after those that came before them, in the order
// of the times they show; a message that came before, in this run or an earlier one, takes its place of then. Returns
// those that are new.
host::Messages noteChatArrived(const host::Messages& messages);

// The chat shows the newest rows, and no sender holds more than half of them, so that one player's flood cannot push
// everyone else's messages out. Gifts take no row: they count on their request.
inline constexpr int kMessagesShown = 200;
inline constexpr int kMessagesShownFromOneSender = kMessagesShown / 2;
static_assert(kMessagesShownFromOneSender <= host::kMostMessagesFromOneSender,
              "a read of the chat takes at least what it shows of one sender");

// For each of `LBTChatArrivals`, whether it is shown as a row.
std::vector<bool> shownChatRows();

// Kinds of message
enum class MessageKind { Joined, LeaderLeft, Left, NewLeader, HeartRequest, HeartGift, Text };

inline constexpr const char* kJoinedMessage = "joined the team....";
inline constexpr const char* kLeaderLeftMessage = "Leader has left the team....";
inline constexpr const char* kLeftMessage = "left the team....";
inline constexpr const char* kNewLeaderMessage = "has become the new leader....";
inline constexpr const char* kHeartRequestMessage = "Requesting hearts....";
inline constexpr const char* kHeartSentMarker = "Heart Sent";
inline constexpr const char* kHeartAcceptedMarker = host::kTakenGiftMarker;

MessageKind messageKind(const std::string& text);

// A player types this much. What is shown of a message is cut a good deal longer, since the notices and gifts that
// the game writes are longer, but short enough that no text from outside takes the chat's time or room.
inline constexpr int kLongestMessage = 50;
inline constexpr int kLongestShownMessage = 300;

// Typed text that holds a marker would pass for a notice or a gift.
bool holdsChatMarker(const std::string& text);

// The answer to a heart request.
struct HeartGift {
    std::string requester;
    std::string requestKey;
    std::string teamId;

    static HeartGift parse(const std::string& text);
    std::string text() const;
};

// The mail box
struct MailSTR {
    std::string text;
    std::string senderId;
    std::string chatKey;

    bool operator==(const MailSTR&) const = default;
};

extern const std::vector<MailSTR>& MailData;

// Rebuilds `MailData` from the gifts that the player has not accepted yet.
void CheckMailBox();
