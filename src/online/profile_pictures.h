// Players' account photos: fetched once, a few at a time, decoded off the game thread and kept as files in the
// writable path, at about the size they are drawn. Only so many of other players' photos are kept.
#pragma once

#include <optional>
#include <string>

// Where a player's photo is kept. Ids come from other players, so one that could lead out of the
// writable path has no place.
std::optional<std::string> profilePicturePath(const std::string& userId);

// The same, but only when the photo is there.
std::optional<std::string> savedProfilePicture(const std::string& userId);
// The same, for a photo that is about to be shown: it is then the last that would be removed.
std::optional<std::string> shownProfilePicture(const std::string& userId);

// Starts to fetch the photo that the player's record names, unless it is there already.
void saveLBUserProfilePic(const std::string& userId);
