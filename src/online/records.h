// The player, team and login records as the host last delivered them, and the ways to read them.
// Every value is text, and most of it was written by other players: nothing here trusts a field to exist.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "host/data.h"

using LBUserDetail = host::Record;
using TeamDetail = host::Record;  // Besides its fields, one entry for each member: user id to name.
using UserLoginInfo = host::Record;

namespace player_field {
inline constexpr const char* kId = "ID";
inline constexpr const char* kDisplayName = "DisplayName";
inline constexpr const char* kEmail = "EmailId";
inline constexpr const char* kPhotoUrl = "PhotoUrl";
inline constexpr const char* kCountry = "Country";
inline constexpr const char* kReachLevel = "ReachLevel";
inline constexpr const char* kReachTruck = "ReachTruck";
inline constexpr const char* kTeamId = "TeamID";
inline constexpr const char* kAvatar = "AvtarPic";
inline constexpr const char* kFrame = "AvtarFrame";
inline constexpr const char* kLeagueGroup = "LeagueGroup";
inline constexpr const char* kLeagueRunning = "LeagueRunning";
inline constexpr const char* kLeagueReach = "LeagueReach";
inline constexpr const char* kLeagueScores[] = {"League1Score", "League2Score", "League3Score", "League4Score",
                                                "League5Score"};
}  // namespace player_field

namespace team_field {
inline constexpr const char* kId = "TeamID";
inline constexpr const char* kLeader = "Leader";
inline constexpr const char* kName = "TeamName";
inline constexpr const char* kMemberCount = "Member";
inline constexpr const char* kCountry = "Country";
inline constexpr const char* kBadge = "TeamIcon";
inline constexpr const char* kType = "TeamType";
inline constexpr const char* kScore = "TeamScore";
inline constexpr const char* kRequiredLevel = "RequiredLevel";
inline constexpr const char* kHelp = "Help";
inline constexpr const char* kDescription = "TeamDESC";
inline constexpr const char* kRequests = "TeamRequest";
}  // namespace team_field

namespace login_field {
inline constexpr const char* kId = "id";
inline constexpr const char* kName = "name";
inline constexpr const char* kEmail = "email";
inline constexpr const char* kPhotoUrl = "photo_url";
inline constexpr const char* kCountry = "country";
}  // namespace login_field

inline constexpr const char* kNoTeam = "0";
inline constexpr const char* kPublicTeam = "Public";
inline constexpr const char* kPrivateTeam = "Private";
inline constexpr int kTeamMemberLimit = 50;
// A private team's join requests wait in one text, of 17 bytes for each, which stays far within what the game writes.
inline constexpr int kMostJoinRequests = 500;

// The records as the host delivered them, which this file owns: everyone reads them here, and the host's answers (and
// the game's own edits of the player's record) change them through the functions below.
extern const UserLoginInfo& FBUserDetails;
extern const host::Records& LBUserDetailsNew;
extern const host::Records& LBTeamDetailsNew;

extern const bool& isUserMAPUpdating;  // A full list of players has been asked for and has not come yet.
extern const bool& isMAPValueChange;   // A record changed; the team hub clears this.

void setLoginDetails(const UserLoginInfo& login);
void setPlayerRecords(const host::Records& players);
void setPlayerRecord(const std::string& id, const host::Record& player);
void setPlayerRecordField(const std::string& id, const std::string& field, const std::string& value);
void setTeamRecords(const host::Records& teams);
void setTeamRecord(const std::string& id, const host::Record& team);
void forgetTeamRecord(const std::string& id);
void setUserMAPUpdating(bool updating);
void setMAPValueChange(bool changed);
// Answers whether a record changed, and clears that.
bool takeMAPValueChange();

// What is shown of a name is no longer than the game lets a player type it, whatever others wrote into their
// records, so that no text from outside takes a screen's time or room. The records themselves are kept whole.
inline constexpr int kLongestPlayerName = 10;
inline constexpr int kLongestTeamName = 20;
inline constexpr int kLongestTeamDescription = 30;

// Fields. One that is missing reads as the empty text, or as 0.
std::string fieldText(const host::Record& record, const std::string& field);
int fieldNumber(const host::Record& record, const std::string& field);

// Look-ups; null for an unknown id. A pointer holds until the host's next answer.
const LBUserDetail* findPlayer(const std::string& userId);
const TeamDetail* findTeam(const std::string& teamId);
const TeamDetail* teamOf(const std::string& userId);
const TeamDetail* ownTeam();

// Players. One without a record is called "Player" and stands at level 0. The name is as it is shown.
std::string playerName(const std::string& userId);
int playerLevel(const std::string& userId);

// Teams. Name and description as they are shown.
std::string teamName(const TeamDetail& team);
std::string teamDescription(const TeamDetail& team);
std::vector<std::string> getTeamMember(const TeamDetail& team);
std::vector<std::string> membersByLevel(const TeamDetail& team);
int teamScore(const TeamDetail& team);
bool IsFBTeamAvailable(const std::string& teamId);

// The players who ask to join a private team, and the text in which the team keeps them.
std::vector<std::string> joinRequests(const TeamDetail& team);
std::string joinRequestsText(const std::vector<std::string>& userIds);

// Orders a ranking, highest score first; equal scores keep their order.
template <class Entry, class Score>
void rankBy(std::vector<Entry>& entries, Score score) {
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const Entry& a, const Entry& b) { return score(a) > score(b); });
}
