// The hub's chat page: the team's messages, heart requests and, for the leader, the requests to join.
#pragma once

#include "engine/ui/edit_box.h"
#include "online/chat.h"
#include "online/paid_edits.h"
#include "online/teams/team_list.h"
#include "online/teams/team_view.h"

class ChatView : public TeamView {
public:
    explicit ChatView(TeamDialog& hub);

    void refresh() override;
    void leave() override { showInput(false); }

protected:
    void update(float seconds) override;

private:
    // The list
    void sortChat(const host::Messages& batch);
    // A gift or a notice that someone left changes the rows; `asRow` also adds the message's own.
    void addChat(const std::string& key, const LBChatEntry& entry, bool asRow);
    void addTeamJoinRequest();

    // What the player does
    void addControls();
    // A touch that ends away from the open input closes it, and still does whatever else it does.
    void noticeTap(engine::Vec2 world);
    void showInput(bool open);
    void sendTyped();
    void askForHearts();
    void sendHeart(const HeartGift& gift, engine::Node* button);
    void answerJoinRequest(const std::string& userId, bool approved);
    void post(const std::string& text, std::function<void()> onDone, Takings takings = {});

    TeamList* list_;
    std::string teamId_;
    // By key, in the order they stand; a heart request that was taken back has no node.
    std::vector<std::pair<std::string, engine::Handle<>>> rows_;
    std::vector<engine::Handle<>> joinRequestBoxes_;
    engine::Node* buttons_;
    engine::Node* inputBar_;
    engine::EditBox* input_ = nullptr;
    engine::Node* askButton_ = nullptr;
    TextButton* askCountdown_ = nullptr;
};
