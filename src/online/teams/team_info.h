// The two About popups: of the player's own team, with the way out of it, and of any other, with the way in.
#pragma once

#include "online/teams/team_dialog.h"

class FB_MTInfo : public TeamDialog {
public:
    explicit FB_MTInfo(TeamDetail team) : team_(std::move(team)) {}

    // The player has left this team: the popup stays a moment, then the hub shows the teams to join.
    void removeMemberFromTeam();

protected:
    void init() override;

private:
    TeamDetail team_;
};

class FB_OTInfo : public TeamDialog {
public:
    explicit FB_OTInfo(TeamDetail team) : team_(std::move(team)) {}

    // The player has joined this team: the popup stays a moment, then its opener shows the new team.
    void teamJoinCallBack();

protected:
    void init() override;

private:
    void showJoinButton();
    void join();
    void endJoin();

    TeamDetail team_;  // As it was when the popup opened; joining goes by the live record.
    engine::Handle<> joinButton_;
};
