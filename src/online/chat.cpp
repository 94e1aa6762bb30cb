#include "online/chat.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <utility>

#include "engine/core/whole_number.h"
#include "online/account.h"
#include "online/records.h"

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

// Games on one machine share its clock; a little is allowed for one that is set a little ahead.
constexpr engine::Timestamp kClockSkew = 5 * engine::kSecondsPerMinute;

std::map<std::string, engine::Timestamp> receivedAt;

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
    const auto noted = receivedAt.find(key);
    const engine::Timestamp received = noted == receivedAt.end() ? engine::now() : noted->second;
    const auto sent = engine::parseWhole<engine::Timestamp>(std::string_view(key).substr(0, key.find('.')));
    return sent && *sent > 0 && *sent <= received + kClockSkew ? *sent : received;
}

void noteChatReceived(const host::Messages& messages) {
    const engine::Timestamp moment = engine::now();
    for (const auto& [key, message] : messages) receivedAt.emplace(key, moment);
}

host::Messages noteChatArrived(const host::Messages& messages) {
    noteChatReceived(messages);
    host::Messages unseen;
    for (const auto& entry : messages) {
        if (chat.messages.insert(entry).second) unseen.insert(entry);
    }
    std::vector<std::pair<engine::Timestamp, std::string>> arrived;
    for (const auto& [key, message] : unseen) arrived.emplace_back(chatTime(key), key);
    std::ranges::sort(arrived);
    for (auto& [time, key] : arrived) chat.arrivals.push_back(std::move(key));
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
