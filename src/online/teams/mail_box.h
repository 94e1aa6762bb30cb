// The hearts that teammates have sent the player, each to be accepted once.
#pragma once

#include "online/chat.h"
#include "online/teams/team_list.h"

class FB_MailBox : public TeamDialog {
protected:
    void init() override;
    void update(float seconds) override;

private:
    void showList();
    void AddItemIntoScroll();
    void AcceptPressed(const MailSTR& mail);

    TeamList* list_ = nullptr;
    std::vector<MailSTR> shown_;
};
