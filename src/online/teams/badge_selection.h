// Picks a team's badge. Only Ok hands the choice back.
#pragma once

#include "online/teams/team_dialog.h"

class FB_BadgeSelection : public TeamDialog {
public:
    FB_BadgeSelection(int badge, std::function<void(int)> onChosen) : badge_(badge), onChosen_(std::move(onChosen)) {}

protected:
    void init() override;

private:
    int badge_;
    std::function<void(int)> onChosen_;
};
