#include "online/chat.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/whole_number.h"
#include "engine/io/store.h"
#include "host/database.h"
#include "online/account.h"
#include "online/records.h"

using engine::store;

namespace {

struct Marker {
    const char* text;
    MessageKind kind;
};

// The leader's notice holds the member's, so it comes first.
constexpr Marker kMarkers[] = {
    {kJoinedMessage, MessageKind::Joined},
    {kLeaderLeftMessage, MessageKind::LeaderLeft},
    {kLeftMessage, MessageKind::Left},
    {kNewLeaderMessage, MessageKind::NewLeader},
    {kHeartRequestMessage, MessageKind::HeartRequest},
};

// When each message first came, and in which order the messages came, kept in the profile so that a start shows
// them as play did: a chat read again, after a start or as the hub opens, brings its messages all at once. Each is
// kept under its chat key as "order moment", by the wall clock as the chat shows it.
constexpr std::string_view kSeenPrefix = "ChatSeen_";
// What a read of a chat and a read of the gifts bring at most; those that came longest ago give way.
constexpr size_t kMostSeen = 2 * host::kMostMessages;

struct Seen {
    std::int64_t order = 0;
    engine::Timestamp at = 0;
};

struct FirstSeen {
    std::uint64_t run = 0;
    std::map<std::string, Seen> byKey;
    std::map<std::int64_t, std::string> byOrder;
    std::int64_t next = 0;

    void add(const std::string& key, Seen seen) {
        byKey[key] = seen;
        byOrder[seen.order] = key;
        next = std::max(next, seen.order + 1);
    }

    void dropOldest() {
        const auto oldest = byOrder.begin();
        store().remove(std::string(kSeenPrefix) + oldest->second);
        byKey.erase(oldest->second);
        byOrder.erase(oldest);
    }
};

FirstSeen firstSeen;

std::optional<Seen> parseSeen(const std::string& text) {
    const size_t space = text.find(' ');
    if (space == std::string::npos) return std::nullopt;
    const auto order = engine::parseWhole<std::int64_t>(std::string_view(text).substr(0, space));
    const auto at = engine::parseWhole<engine::Timestamp>(std::string_view(text).substr(space + 1));
    // An order that no count of messages reaches is damage, and would leave none after it.
    if (!order || !at || *order < 0 || *order == std::numeric_limits<std::int64_t>::max()) return std::nullopt;
    return Seen{*order, *at};
}

// What this run knows, read from the profile once a run.
FirstSeen& seenInThisRun() {
    if (firstSeen.run == store().run()) return firstSeen;
    firstSeen = {.run = store().run()};
    std::vector<std::string> damaged;
    for (const std::string& key : store().keys()) {
        if (!key.starts_with(kSeenPrefix)) continue;
        const std::optional<Seen> seen = parseSeen(store().getString(key));
        if (seen && !firstSeen.byOrder.contains(seen->order)) {
            firstSeen.add(key.substr(kSeenPrefix.size()), *seen);
        } else {
            damaged.push_back(key);
        }
    }
    for (const std::string& key : damaged) store().remove(key);
    while (firstSeen.byKey.size() > kMostSeen) firstSeen.dropOldest();
    return firstSeen;
}

// A key tells when the message was sent by the clock of whoever sent it, which may be ahead, or another program's
// that wrote whatever it liked: none is shown as sent after it came, or before 1970.
engine::Timestamp boundedSentTime(const std::string& key, engine::Timestamp received) {
    const auto sent = engine::parseWhole<engine::Timestamp>(std::string_view(key).substr(0, key.find('.')));
    return sent && *sent > 0 ? std::min(*sent, received) : received;
}

// Where a message stands among those that came: by its order of coming, one not kept after all that are.
std::pair<std::int64_t, engine::Timestamp> arrivalOf(const std::string& key) {
    const FirstSeen& seen = seenInThisRun();
    const auto found = seen.byKey.find(key);
    return {found == seen.byKey.end() ? std::numeric_limits<std::int64_t>::max() : found->second.order, chatTime(key)};
}

struct Chat {
    host::Messages messages;
    std::vector<std::string> arrivals;
    host::Messages forView;
    host::Messages heartRequests;
    bool heldForView = false;
    std::string team;
    std::vector<MailSTR> mail;
};

Chat chat;

bool contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string between(const std::string& text, char open, char close) {
    const size_t start = text.find(open);
    const size_t end = text.find(close, start);
    return end == std::string::npos ? "" : text.substr(start + 1, end - start - 1);
}

bool isOpenGift(const std::string& text) {
    if (messageKind(text) != MessageKind::HeartGift || contains(text, kHeartAcceptedMarker)) return false;
    const HeartGift gift = HeartGift::parse(text);
    return gift.requester == UserID && findTeam(gift.teamId);
}

}  // namespace

const host::Messages& LBTChatDetailsNew = chat.messages;
const std::vector<std::string>& LBTChatArrivals = chat.arrivals;
const host::Messages& LBTChatTemp = chat.forView;
const host::Messages& LBTChatHeartRequest = chat.heartRequests;
const bool& IsChatUpdateInBox = chat.heldForView;
const std::string& ListenedTeamChat = chat.team;
const std::vector<MailSTR>& MailData = chat.mail;

void forgetTeamChat() {
    chat.messages.clear();
    chat.arrivals.clear();
    chat.forView.clear();
    chat.heldForView = false;
    chat.team.clear();
}

void listenToTeamChat(const std::string& teamId) {
    forgetTeamChat();
    chat.team = teamId;
}

void holdChatForView(const host::Messages& batch) {
    chat.forView.insert(batch.begin(), batch.end());
    chat.heldForView = true;
}

host::Messages takeChatForView() {
    chat.heldForView = false;
    return std::exchange(chat.forView, {});
}

void setHeartRequests(const host::Messages& gifts) {
    chat.heartRequests = gifts;
}

void setHeartRequestText(const std::string& chatKey, const std::string& text) {
    chat.heartRequests[chatKey].text = text;
}

engine::Timestamp chatTime(const std::string& key) {
    const FirstSeen& seen = seenInThisRun();
    const auto found = seen.byKey.find(key);
    const engine::Timestamp moment = engine::now();
    // Nor is one shown as sent later than now, as a wall clock set back since it came would show it.
    return std::min(boundedSentTime(key, found == seen.byKey.end() ? moment : found->second.at), moment);
}

void noteChatReceived(const host::Messages& messages) {
    FirstSeen& seen = seenInThisRun();
    const engine::Timestamp moment = engine::now();
    std::vector<std::pair<engine::Timestamp, std::string>> fresh;
    for (const auto& [key, message] : messages) {
        if (!seen.byKey.contains(key)) fresh.emplace_back(boundedSentTime(key, moment), key);
    }
    if (fresh.empty()) return;
    // Messages that come together come in the order of the times they show.
    std::ranges::sort(fresh);
    for (const auto& [time, key] : fresh) {
        const Seen stamp{seen.next, moment};
        seen.add(key, stamp);
        store().setString(std::string(kSeenPrefix) + key, fmt::format("{} {}", stamp.order, stamp.at));
    }
    while (seen.byKey.size() > kMostSeen) seen.dropOldest();
    store().flush();
}

host::Messages noteChatArrived(const host::Messages& messages) {
    noteChatReceived(messages);
    host::Messages unseen;
    for (const auto& entry : messages) {
        if (chat.messages.insert(entry).second) unseen.insert(entry);
    }
    std::vector<std::pair<std::pair<std::int64_t, engine::Timestamp>, std::string>> arrived;
    for (const auto& [key, message] : unseen) arrived.emplace_back(arrivalOf(key), key);
    std::ranges::sort(arrived);
    for (auto& [arrival, key] : arrived) chat.arrivals.push_back(std::move(key));
    return unseen;
}

std::vector<bool> shownChatRows() {
    std::vector<bool> shown(LBTChatArrivals.size());
    std::map<std::string, int> rowsOf;
    int rows = 0;
    for (size_t i = shown.size(); i-- > 0 && rows < kMessagesShown;) {
        const auto found = LBTChatDetailsNew.find(LBTChatArrivals[i]);
        if (found == LBTChatDetailsNew.end() || messageKind(found->second.text) == MessageKind::HeartGift) continue;
        int& fromSender = rowsOf[found->second.sender];
        if (fromSender == kMessagesShownFromOneSender) continue;
        ++fromSender;
        ++rows;
        shown[i] = true;
    }
    return shown;
}

MessageKind messageKind(const std::string& text) {
    for (const Marker& marker : kMarkers) {
        if (contains(text, marker.text)) return marker.kind;
    }
    return contains(text, kHeartSentMarker) && contains(text, "(") ? MessageKind::HeartGift : MessageKind::Text;
}

bool holdsChatMarker(const std::string& text) {
    return messageKind(text) != MessageKind::Text || contains(text, kHeartSentMarker) ||
           contains(text, kHeartAcceptedMarker);
}

HeartGift HeartGift::parse(const std::string& text) {
    return {between(text, '(', ')'), between(text, '{', '}'), between(text, '[', ']')};
}

std::string HeartGift::text() const {
    return fmt::format("{}({}){{{}}}[{}]", kHeartSentMarker, requester, requestKey, teamId);
}

void CheckMailBox() {
    chat.mail.clear();
    for (const auto& [key, entry] : LBTChatHeartRequest) {
        if (isOpenGift(entry.text)) chat.mail.push_back({entry.text, entry.sender, key});
    }
}
