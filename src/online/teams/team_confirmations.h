// The two questions before a player gives up a team. Both stand on the team hub, and tell it the outcome.
#pragma once

#include "online/teams/team_dialog.h"

class FB_ChangeTeam : public TeamDialog {
public:
    FB_ChangeTeam(TeamDetail myTeam, TeamDetail newTeam) : myTeam_(std::move(myTeam)), newTeam_(std::move(newTeam)) {}

protected:
    void init() override;

private:
    void addTeam(const TeamDetail& team, std::string_view caption, float x);
    void change();

    TeamDetail myTeam_;
    TeamDetail newTeam_;
};

class FB_LTCnfrm : public TeamDialog {
protected:
    void init() override;

private:
    void leave();
};
