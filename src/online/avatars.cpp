/*
 * Builds a player's avatar from numbers in the player's record and turns such numbers into picture
 * names. avatarOf reads and bounds the choice, and addAvatar stacks picture and frame on one
 * square node. An unknown player gets picture 0 and frame 0.
 */
#include "online/avatars.h"

#include "engine/core/format.h"
#include "online/profile_pictures.h"
#include "online/records.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

// A photo has no margin of its own: it fills the frame's window, and the frame hides its corners.
constexpr float kPhotoShare = 180.f / 256;

// Valid numbers run from 0 to count - 1: with a count of 12, 11 stays, while 12 and -1 become 0.
int within(int number, int count) {
    return number >= 0 && number < count ? number : 0;
}

}  // namespace

AvatarChoice avatarOf(const std::string& userId) {
    const LBUserDetail* player = findPlayer(userId);
    if (!player) return {};
    return {within(fieldNumber(*player, player_field::kAvatar), kAvatarCount),
            within(fieldNumber(*player, player_field::kFrame), kAvatarFrameCount)};
}

Node* addAvatar(Node* parent, const std::string& userId, Vec2 position, float side) {
    return addAvatar(parent, userId, avatarOf(userId), position, side);
}

Node* addAvatar(Node* parent, const std::string& userId, AvatarChoice choice, Vec2 position, float side) {
    auto* avatar = parent->add();
    avatar->setSize({side, side});
    avatar->setAnchor({0.5f, 0.5f});
    avatar->setPosition(position);

    // The photo is looked up only for picture 0; without one, the drawn picture 0 stands in.
    if (const auto photo = choice.picture == 0 ? shownProfilePicture(userId) : std::nullopt) {
        auto* picture = createTPSprite(avatar, *photo, centerOf(avatar));
        // Each axis is scaled by itself, so a photo that is not square is stretched: at a side of
        // 128 it measures 90 by 90.
        picture->setScale(side * kPhotoShare / picture->width(), side * kPhotoShare / picture->height());
    } else {
        AdjustScale1(createTPSprite(avatar, avatarPicture(choice.picture), centerOf(avatar)), side);
    }
    // Added after the picture, so that it covers the picture's edges.
    AdjustScale1(createTPSprite(avatar, avatarFramePicture(choice.frame), centerOf(avatar)), side);
    return avatar;
}

std::string avatarPicture(int number) {
    return format("FB_AvtarPIC%d.png", within(number, kAvatarCount));
}

std::string avatarFramePicture(int number) {
    return format("FB_AV_FrmPIC%d.png", within(number, kAvatarFrameCount));
}

std::string teamBadgePicture(int badge) {
    // kNoTeamBadge lies outside the count and would become 0 if it were bounded too.
    return format("FB_TeamBadge%d.png", badge == kNoTeamBadge ? badge : within(badge, kTeamBadgeCount));
}

int ownTeamBadge() {
    const TeamDetail* team = ownTeam();
    return team ? fieldNumber(*team, team_field::kBadge) : kNoTeamBadge;
}
