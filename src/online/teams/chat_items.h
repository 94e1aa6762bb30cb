// What the team chat shows: typed messages, notices of who came and went, heart requests and requests to join.
// Each is as wide as the list; the player's own stand on the right.
#pragma once

#include "online/chat.h"
#include "online/teams/team_dialog.h"

engine::Node* addTextBubble(engine::Node* list, const std::string& key, const LBChatEntry& entry);
engine::Node* addNotice(engine::Node* list, MessageKind kind, const std::string& userId);
engine::Node* addJoinRequest(engine::Node* list, const std::string& userId, const std::function<void(bool)>& onAnswer);

class HeartRequestBubble : public engine::Node {
public:
    // The button sends a heart, or on the player's own request opens the mail box.
    HeartRequestBubble(const std::string& key, std::string requester, std::function<void(Node* button)> onButton);

    const std::string& requester() const { return requester_; }
    void countGiftFrom(const std::string& giver);

private:
    void showCount();
    void closeOffer(std::string_view caption);

    std::string requester_;
    int hearts_ = 0;
    bool open_ = true;
    engine::Progress* bar_ = nullptr;
    engine::Label* counter_ = nullptr;
    engine::Button* button_ = nullptr;
    engine::Label* caption_ = nullptr;
};
