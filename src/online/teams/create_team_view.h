// The hub's form with which a player founds a team, for a few diamonds.
#pragma once

#include "engine/ui/edit_box.h"
#include "online/records.h"
#include "online/teams/team_view.h"

class CreateTeamView : public TeamView {
public:
    explicit CreateTeamView(TeamDialog& hub);

    void refresh() override;
    // Empties the form.
    void leave() override;

private:
    void addTypeSwitch();
    void addBadgeChoice();
    void createTeam();
    TeamDetail describedTeam() const;

    engine::EditBox* name_ = nullptr;
    engine::EditBox* description_ = nullptr;
    engine::Label* type_ = nullptr;
    engine::Label* level_ = nullptr;
    MSSprite* badgePicture_ = nullptr;
    TextButton* create_ = nullptr;
    bool isPublic_ = true;
    int badge_ = 0;
};
