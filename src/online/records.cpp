/*
 * Keeps one copy in memory of the login, player and team records and answers questions about it.
 * The setters replace a whole set, one record or one field, and readers see the same copy through
 * const references, so a change shows everywhere at once. Values stay text until fieldText and
 * fieldNumber read them; the team functions build on these two and on getTeamMember, which tells
 * members from fields by key. Storing a record does not raise the changed flag: that takes a
 * separate call of setMAPValueChange.
 */
#include "online/records.h"

#include <climits>
#include <ranges>
#include <string_view>
#include <utility>

#include "engine/core/format.h"
#include "engine/core/whole_number.h"
#include "online/account.h"

namespace {

// getTeamMember takes each key outside this list for a member's user id. A new team field must
// therefore be added here too, or it would be counted, ranked and given a team id like a player.
constexpr std::string_view kTeamFields[] = {
    team_field::kId,      team_field::kLeader,      team_field::kName,     team_field::kMemberCount,
    team_field::kCountry, team_field::kBadge,       team_field::kType,     team_field::kScore,
    team_field::kHelp,    team_field::kDescription, team_field::kRequests, team_field::kRequiredLevel};

constexpr const char* kNoRequests = "0";
// A user id and its comma.
static_assert(kMostJoinRequests * 17 < host::kLongestWritten);

struct Held {
    UserLoginInfo login;
    host::Records players;
    host::Records teams;
    bool playersAsked = false;
    bool changed = false;
};

Held held;

const host::Record* find(const host::Records& records, const std::string& id) {
    const auto found = records.find(id);
    return found == records.end() ? nullptr : &found->second;
}

}  // namespace

// These refer to the members of `held`, which are assigned to but never moved elsewhere, so the
// references stay good for the whole run.
const UserLoginInfo& FBUserDetails = held.login;
const host::Records& LBUserDetailsNew = held.players;
const host::Records& LBTeamDetailsNew = held.teams;
const bool& isUserMAPUpdating = held.playersAsked;
const bool& isMAPValueChange = held.changed;

void setLoginDetails(const UserLoginInfo& login) {
    held.login = login;
}

void setPlayerRecords(const host::Records& players) {
    held.players = players;
}

void setPlayerRecord(const std::string& id, const host::Record& player) {
    held.players[id] = player;
}

void setPlayerRecordField(const std::string& id, const std::string& field, const std::string& value) {
    // An unknown id gets a new record with this one field, and findPlayer finds it from then on.
    held.players[id][field] = value;
}

void setTeamRecords(const host::Records& teams) {
    held.teams = teams;
}

void setTeamRecord(const std::string& id, const host::Record& team) {
    held.teams[id] = team;
}

void forgetTeamRecord(const std::string& id) {
    held.teams.erase(id);
}

void setUserMAPUpdating(bool updating) {
    held.playersAsked = updating;
}

void setMAPValueChange(bool changed) {
    held.changed = changed;
}

bool takeMAPValueChange() {
    return std::exchange(held.changed, false);
}

std::string fieldText(const host::Record& record, const std::string& field) {
    const auto found = record.find(field);
    return found == record.end() ? std::string() : found->second;
}

int fieldNumber(const host::Record& record, const std::string& field) {
    // Text that does not parse as an int gives 0, just as a missing field does.
    return engine::parseWhole<int>(fieldText(record, field)).value_or(0);
}

const LBUserDetail* findPlayer(const std::string& userId) {
    return find(LBUserDetailsNew, userId);
}

const TeamDetail* findTeam(const std::string& teamId) {
    return find(LBTeamDetailsNew, teamId);
}

const TeamDetail* teamOf(const std::string& userId) {
    const LBUserDetail* player = findPlayer(userId);
    return player ? findTeam(fieldText(*player, player_field::kTeamId)) : nullptr;
}

const TeamDetail* ownTeam() {
    return teamOf(UserID);
}

std::string playerName(const std::string& userId) {
    const LBUserDetail* player = findPlayer(userId);
    const std::string name = player ? fieldText(*player, player_field::kDisplayName) : "";
    return name.empty() ? "Player" : engine::firstCharacters(name, kLongestPlayerName);
}

int playerLevel(const std::string& userId) {
    const LBUserDetail* player = findPlayer(userId);
    return player ? fieldNumber(*player, player_field::kReachLevel) : 0;
}

std::string teamName(const TeamDetail& team) {
    return engine::firstCharacters(fieldText(team, team_field::kName), kLongestTeamName);
}

std::string teamDescription(const TeamDetail& team) {
    return engine::firstCharacters(fieldText(team, team_field::kDescription), kLongestTeamDescription);
}

std::vector<std::string> getTeamMember(const TeamDetail& team) {
    std::vector<std::string> members;
    for (const auto& [key, value] : team) {
        if (std::ranges::find(kTeamFields, key) == std::end(kTeamFields)) members.push_back(key);
    }
    return members;
}

std::vector<std::string> membersByLevel(const TeamDetail& team) {
    std::vector<std::string> members = getTeamMember(team);
    rankBy(members, playerLevel);
    return members;
}

int teamScore(const TeamDetail& team) {
    // The sum is wider than an int, since levels come from text that others wrote. Two levels of
    // 2000000000 add up to 4000000000 and are returned as 2147483647; a negative sum is returned
    // as 0.
    long long score = 0;
    for (const std::string& member : getTeamMember(team)) score += playerLevel(member);
    return static_cast<int>(std::clamp<long long>(score, 0, INT_MAX));
}

bool IsFBTeamAvailable(const std::string& teamId) {
    const TeamDetail* team = findTeam(teamId);
    // The limit is exclusive: 49 members leave room for one more, 50 do not. An unknown team is
    // not available.
    return team && std::ssize(getTeamMember(*team)) < kTeamMemberLimit;
}

std::vector<std::string> joinRequests(const TeamDetail& team) {
    const std::string text = fieldText(team, team_field::kRequests);
    std::vector<std::string> userIds;
    // An id counts only once its comma is found: "12,34," gives 12 and 34, while "0", the text of
    // an empty list, has no comma and gives none.
    for (size_t start = 0, comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1) {
        userIds.push_back(text.substr(start, comma - start));
    }
    return userIds;
}

// A list that an earlier build let grow longer keeps those who asked first, as many as the game may write: the
// builds that share the file read no longer text, and the bound of new requests keeps it from growing again.
std::string joinRequestsText(const std::vector<std::string>& userIds) {
    std::string text;
    for (const std::string& userId : userIds) {
        // The 1 is the comma. The loop stops at the first id that does not fit instead of trying
        // shorter ones after it.
        if (std::ssize(text) + std::ssize(userId) + 1 > host::kLongestWritten) break;
        text += userId + ',';
    }
    return text.empty() ? kNoRequests : text;
}
