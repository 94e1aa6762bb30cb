// Searches the delivered teams by name; a result opens that team's About popup.
#pragma once

#include "engine/ui/edit_box.h"
#include "online/teams/team_list.h"

class FB_FindTeam : public TeamDialog {
public:
    // A result's About popup has joined its team: this popup stays a moment, then the hub shows the new team.
    void JoinTeamCallBack();

protected:
    void init() override;
    void onEnter() override { searchBox_->focus(); }

private:
    void AddData();
    void addResult(const TeamDetail& team);

    engine::EditBox* searchBox_ = nullptr;
    TeamList* results_ = nullptr;
};
