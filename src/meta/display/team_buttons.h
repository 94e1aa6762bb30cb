// The buttons for the team, the player's profile and the mail box, at the foot of a map. They are there while a player
// who has come far enough is signed in, and follow the badge and the avatar of the player's record.
#pragma once

#include "online/avatars.h"
#include "widgets/sprites.h"

class KQUI_TopPanel;

class TeamButtons : public engine::Layer {
public:
    explicit TeamButtons(KQUI_TopPanel& display) : display_(display) {}

protected:
    void init() override;

private:
    struct Look {
        int badge = kNoTeamBadge;
        AvatarChoice avatar;
        bool hasPhoto = false;

        bool operator==(const Look&) const = default;
    };

    void refresh();
    void drawLook();
    void tappedTeam();
    void awaitRecords();
    void tappedAvatar();

    KQUI_TopPanel& display_;
    MSSprite* teamButton_ = nullptr;
    MSSprite* avatarButton_ = nullptr;
    Look look_;
};
