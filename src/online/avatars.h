// The pictures that stand for players and teams. Their numbers come from records, so any that has no picture shows
// the first.
#pragma once

#include <string>

#include "engine/scene/node.h"

inline constexpr int kAvatarCount = 12;  // Avatar 0 is the account's photo where there is one.
inline constexpr int kAvatarFrameCount = 15;
inline constexpr int kTeamBadgeCount = 42;
inline constexpr int kNoTeamBadge = 500;

struct AvatarChoice {
    int picture = 0;
    int frame = 0;

    bool operator==(const AvatarChoice&) const = default;
};

AvatarChoice avatarOf(const std::string& userId);

// A player's picture in its frame, as one square node centred on the position.
engine::Node* addAvatar(engine::Node* parent, const std::string& userId, engine::Vec2 position, float side);
engine::Node* addAvatar(engine::Node* parent, const std::string& userId, AvatarChoice choice, engine::Vec2 position,
                        float side);

std::string avatarPicture(int number);
std::string avatarFramePicture(int number);
std::string teamBadgePicture(int badge);
// kNoTeamBadge for a player without a team.
int ownTeamBadge();
