// Tells what a team is good for.
#pragma once

#include "online/teams/team_dialog.h"

class FB_TeamBenefit : public TeamDialog {
protected:
    void init() override;
};
