// The writes to players, teams and chats.
//
// An operation is worked out from the local records and sent as one commit that expects those records to be as they
// were read. So a leader's leaving, the hand-over and the joining of the next team are stored together or not at all,
// and two games cannot both take a team's last place.
#include "online/account.h"
#include "online/android_jni.h"
#include "online/bridge.h"
#include "online/chat.h"
#include "online/data_save.h"
#include "online/paid_edits.h"
#include "online/records.h"
#include "state/progress.h"
#include "state/stored.h"

using namespace engine;
using namespace host;

namespace {

using Edits = std::vector<Edit>;

// Teams and their mail open after this global level.
constexpr int kLastLevelWithoutTeams = 10;

bool mayUseTeams() {
    // The limit is the last closed level: at 10 teams are still shut, at 11 they are open.
    return isSignIn && getReachLevelGlobal() > kLastLevelWithoutTeams;
}

Record zip(const DataSave::Texts& fields, const DataSave::Texts& values) {
    Record record;
    // The shorter list decides, so three fields with two values give two entries. A field named
    // twice keeps its later value.
    for (size_t i = 0; i < std::min(fields.size(), values.size()); ++i) record[fields[i]] = values[i];
    return record;
}

void send(Edits edits) {
    hostServices().commit({std::move(edits), 0});
}

void sendCounted(Edits edits, const EditTicket& ticket) {
    // Without a sign-in nothing is sent, and the caller learns of it through the same failure path
    // as for any refused operation.
    if (!isSignIn) return DataSave::LBDataUpdateFailCB();
    // The mark is handed over before the commit, so it is already known when the edits leave.
    if (!ticket.mark.empty()) paid_edits::sending(ticket.mark);
    hostServices().commit({std::move(edits), 1, ticket.mark, ticket.givenUp});
}

std::string idOf(const TeamDetail& team) {
    return fieldText(team, team_field::kId);
}

void expectTeam(Edits& edits, const TeamDetail& team) {
    // Takes the whole record, so it must be called with the team as it was read, before any edit
    // to the copy. Another player's join in the meantime then makes the commit fail.
    edits.push_back(ExpectRecord{Collection::Teams, idOf(team), team});
}

void post(Edits& edits, const std::string& teamId, const std::string& text, const std::string& senderId) {
    // Only a heart gift carries a requester, read out of its text; for other messages that part
    // stays empty.
    const bool isGift = messageKind(text) == MessageKind::HeartGift;
    edits.push_back(PostMessage{teamId, {senderId, text}, isGift ? HeartGift::parse(text).requester : ""});
}

// A member whose record is gone has nothing to point anywhere.
void setTeamOf(Edits& edits, const std::string& userId, const std::string& teamId) {
    if (findPlayer(userId))
        edits.push_back(WriteFields{Collection::Players, userId, {{player_field::kTeamId, teamId}}});
}

void expectTeamOf(Edits& edits, const LBUserDetail& player) {
    // Ties the commit to the team the player was in when it was worked out. A missing field is
    // expected as the empty text.
    edits.push_back(ExpectField{Collection::Players, fieldText(player, player_field::kId), player_field::kTeamId,
                                fieldText(player, player_field::kTeamId)});
}

// Writes the team with its count and score made true.
void writeTeam(Edits& edits, TeamDetail team) {
    // Both numbers come from the member entries of this copy, so members must be added or erased
    // before the call. The score uses the local player records, where a member without one adds 0.
    team[team_field::kMemberCount] = std::to_string(getTeamMember(team).size());
    team[team_field::kScore] = std::to_string(teamScore(team));
    edits.push_back(WriteFields{Collection::Teams, idOf(team), team});
}

void LBRemoveTeam(Edits& edits, const std::string& teamId) {
    edits.push_back(RemoveRecord{Collection::Teams, teamId});
}

void LBCopyTeamChatDoc(Edits& edits, const std::string& oldTeamId, const std::string& newTeamId) {
    // The notice is posted to the old chat before the move, so that it travels along. The new
    // team's id serves as the sender because it is also the new leader's user id.
    post(edits, oldTeamId, kNewLeaderMessage, newTeamId);
    edits.push_back(MoveChat{oldTeamId, newTeamId});
}

// A team goes by its leader's id, so a new leader means a new record.
void LBCreateTeamRunTime(Edits& edits, TeamDetail team, const std::string& leaderId) {
    // Needs the old id, so it runs before the id is overwritten below. When A leaves B and C
    // behind and B has the higher level, the chat moves from A to B, both members point to B, and
    // the team is written under B; the caller then removes A.
    LBCopyTeamChatDoc(edits, idOf(team), leaderId);
    team[team_field::kId] = leaderId;
    team[team_field::kLeader] = playerName(leaderId);
    // The leader must have a player record, since the look-up is used without a check.
    // CheckUserLeaveResponse sees to that by choosing only among members it can find.
    team[team_field::kCountry] = fieldText(*findPlayer(leaderId), player_field::kCountry);
    for (const std::string& member : getTeamMember(team)) setTeamOf(edits, member, leaderId);
    writeTeam(edits, team);
}

// Settles a team that a member has left: it goes on under its leader, passes to its best player, or ends.
void CheckUserLeaveResponse(Edits& edits, const TeamDetail& remaining) {
    const std::string teamId = idOf(remaining);
    // The team's id is its leader's user id, so an entry under that key means the leader is still
    // a member and the record can stay where it is.
    if (remaining.contains(teamId)) return writeTeam(edits, remaining);
    const std::vector<std::string> members = membersByLevel(remaining);
    // The highest level comes first, and members without a player record are passed over. If none
    // is left or known, there is no heir and the team is just removed.
    if (const auto heir = std::ranges::find_if(members, findPlayer); heir != members.end()) {
        LBCreateTeamRunTime(edits, remaining, *heir);
    }
    LBRemoveTeam(edits, teamId);
}

void removeMember(Edits& edits, TeamDetail team, const std::string& memberId) {
    const std::string teamId = idOf(team);
    // Has to come before the erase below, because the commit expects the record with the member
    // still in it. `team` is a copy, so the local records stay as they are.
    expectTeam(edits, team);
    setTeamOf(edits, memberId, kNoTeam);
    post(edits, teamId, memberId == teamId ? kLeaderLeftMessage : kLeftMessage, memberId);
    // The stored entry needs its own removal, as writeTeam only sets the fields it is given. The
    // erase that follows does the same for the copy, so that count, score and heir are worked out
    // without the member.
    edits.push_back(RemoveField{Collection::Teams, teamId, memberId});
    team.erase(memberId);
    CheckUserLeaveResponse(edits, team);
    store().setBool(kKeyUserLeave, true);
    store().flush();
}

}  // namespace

void DataSave::LBsetBothListener() {
    if (!mayUseTeams()) return;
    // Raised before the request goes out, so that this line cannot undo what an early answer does
    // to the flag.
    setUserMAPUpdating(true);
    hostServices().listenToRecords();
}

void DataSave::LBSaveUserFirstTime() {
    if (!isSignIn) return;
    const LBUserDetail player{{player_field::kId, UserID},
                              {player_field::kDisplayName, fieldText(FBUserDetails, login_field::kName)},
                              {player_field::kEmail, fieldText(FBUserDetails, login_field::kEmail)},
                              {player_field::kPhotoUrl, fieldText(FBUserDetails, login_field::kPhotoUrl)},
                              {player_field::kCountry, fieldText(FBUserDetails, login_field::kCountry)},
                              {player_field::kReachLevel, std::to_string(getReachLevelGlobal())},
                              {player_field::kReachTruck, std::to_string(getReachTruck())},
                              {player_field::kTeamId, kNoTeam},
                              {player_field::kAvatar, "0"},
                              {player_field::kFrame, "0"}};
    // Expecting an empty record means the player is written only where nothing is stored yet, so
    // an existing player does not lose level or team to these starting values.
    send({ExpectRecord{Collection::Players, UserID, {}}, WriteFields{Collection::Players, UserID, player}});
}

void DataSave::LBUpdateUser(const std::string& userId, const Texts& fields, const Texts& values) {
    if (!isSignIn || !findPlayer(userId)) return;
    // The stored id must still be there, or these few fields would bring a removed player back as
    // a fragment of a record.
    send({ExpectField{Collection::Players, userId, player_field::kId, userId},
          WriteFields{Collection::Players, userId, zip(fields, values)}});
}

void DataSave::LBUpdateProfile(int avatar, int frame, const std::string& name, const EditTicket& ticket) {
    const LBUserDetail* own = findPlayer(UserID);
    if (!own) return LBDataUpdateFailCB();
    Edits edits;
    // Any user id in a team record is a member. If the player had left the team meanwhile, writing
    // the name there would enter them again, so the commit depends on their team being unchanged.
    expectTeamOf(edits, *own);
    edits.push_back(WriteFields{Collection::Players,
                                UserID,
                                {{player_field::kAvatar, std::to_string(avatar)},
                                 {player_field::kFrame, std::to_string(frame)},
                                 {player_field::kDisplayName, name}}});
    // The name is held in the player's record and again as their entry in the team; a leader's
    // stands a third time in the leader field. All of them change in one commit.
    if (const TeamDetail* team = ownTeam()) {
        Record fields{{UserID, name}};
        if (idOf(*team) == UserID) fields[team_field::kLeader] = name;
        edits.push_back(WriteFields{Collection::Teams, idOf(*team), fields});
    }
    sendCounted(edits, ticket);
}

void DataSave::setDefaultTRMData() {
    const LBUserDetail* own = findPlayer(UserID);
    // A record with this field counts as set up, so a later call does not put league scores back
    // to 0. Otherwise eight fields are written: three for the league and five scores.
    if (!own || own->contains(player_field::kLeagueReach)) return;
    Texts fields{player_field::kLeagueGroup, player_field::kLeagueRunning, player_field::kLeagueReach};
    for (const char* score : player_field::kLeagueScores) fields.emplace_back(score);
    LBUpdateUser(UserID, fields, Texts(fields.size(), "0"));
}

void DataSave::RemoveAllDataFromServer(const EditTicket& ticket) {
    Edits edits;
    if (const LBUserDetail* own = findPlayer(UserID)) expectTeamOf(edits, *own);
    if (const TeamDetail* team = ownTeam()) removeMember(edits, *team, UserID);
    // Follows removeMember, which still writes to this player's team field; the removal has to be
    // the last word on the record. Without a local record ownTeam is null, and this is the only
    // edit.
    edits.push_back(RemoveRecord{Collection::Players, UserID});
    sendCounted(edits, ticket);
}

void DataSave::LBCreateTeam(const TeamDetail& team, const EditTicket& ticket) {
    const LBUserDetail* own = findPlayer(UserID);
    // A player in a team must leave it before founding another.
    if (!own || ownTeam()) return LBDataUpdateFailCB();
    TeamDetail founded = team;
    founded[team_field::kId] = UserID;
    // The founder is leader and first member at once, so writeTeam counts 1 member and takes the
    // founder's level as the score.
    founded[team_field::kLeader] = founded[UserID] = playerName(UserID);
    Edits edits{ExpectRecord{Collection::Teams, UserID, {}}};
    expectTeamOf(edits, *own);
    setTeamOf(edits, UserID, UserID);
    writeTeam(edits, founded);
    sendCounted(edits, ticket);
}

void DataSave::LBUpdateTeam(const std::string& teamId, const Texts& fields, const Texts& values,
                            const EditTicket& ticket) {
    const TeamDetail* team = findTeam(teamId);
    if (!team) return LBDataUpdateFailCB();
    Edits edits;
    // Values such as a list of join requests are worked out from the local copy. If the stored
    // team has changed since, the write fails instead of replacing newer data.
    expectTeam(edits, *team);
    edits.push_back(WriteFields{Collection::Teams, teamId, zip(fields, values)});
    sendCounted(edits, ticket);
}

void DataSave::LBJoinTeam(const std::string& teamId, const std::string& userId, const EditTicket& ticket) {
    const LBUserDetail* player = findPlayer(userId);
    // The order of the tests matters: an unknown team is not available, so findTeam is only
    // followed when it gives a record.
    if (!player || !IsFBTeamAvailable(teamId) || findTeam(teamId)->contains(userId)) return LBDataUpdateFailCB();
    TeamDetail team = *findTeam(teamId);
    Edits edits;
    expectTeam(edits, team);
    expectTeamOf(edits, *player);
    // Leaving writes "no team" into the player's record, so this must come before setTeamOf below
    // names the new one. A leader who moves on hands over or ends the old team in the same commit.
    if (const TeamDetail* oldTeam = teamOf(userId)) removeMember(edits, *oldTeam, userId);

    std::vector<std::string> requests = joinRequests(team);
    // Whoever joins has no request left to answer. Both this and the new entry are in the copy
    // before writeTeam counts it.
    std::erase(requests, userId);
    team[team_field::kRequests] = joinRequestsText(requests);
    team[userId] = playerName(userId);
    writeTeam(edits, team);
    setTeamOf(edits, userId, teamId);
    post(edits, teamId, kJoinedMessage, userId);
    sendCounted(edits, ticket);
}

void DataSave::LBRemoveMemberFromTeam(const std::string& teamId, const std::string& memberId,
                                      const EditTicket& ticket) {
    const TeamDetail* team = findTeam(teamId);
    // Players may take themselves out, and a leader may take out others: the team id equals the
    // leader's user id.
    const bool allowed = memberId == UserID || teamId == UserID;
    if (!team || !team->contains(memberId) || !allowed) return LBDataUpdateFailCB();
    Edits edits;
    removeMember(edits, *team, memberId);
    sendCounted(edits, ticket);
}

void DataSave::LBDataUpdateSuccessCB() {
    const std::string operation = store().getString(kKeyCountedOperation);
    // The stored text is itself the key of a counter, and that counter goes up by 1. With no key
    // stored nothing is counted.
    if (!operation.empty()) addToStored(operation, 1);
}

void DataSave::LBDataUpdateFailCB() {
    setMapUpdateFail(true);
}

void DataSave::LBChatSendMsg(const std::string& teamId, const std::string& text, const std::string& senderId,
                             const EditTicket& ticket) {
    LBStartTeamChatListner(teamId);
    // Only a member may write, and the sender may have been removed a moment ago.
    Edits edits{ExpectField{Collection::Players, senderId, player_field::kTeamId, teamId}};
    post(edits, teamId, text, senderId);
    sendCounted(edits, ticket);
}

void DataSave::LBStartTeamChatListner(const std::string& teamId) {
    // LBChatSendMsg calls this before every message, so a chat that is already listened to must
    // not be asked for again.
    if (!isSignIn || ListenedTeamChat == teamId) return;
    listenToTeamChat(teamId);
    hostServices().listenToChat(teamId);
}

void DataSave::LBChatReadAllMsg(const std::string& teamId) {
    if (!isSignIn) return;
    forgetTeamChat();
    LBStartTeamChatListner(teamId);
    hostServices().readChat(teamId);
}

void DataSave::LBChatReadAllHeartReqest() {
    if (mayUseTeams()) hostServices().readGifts();
}

void DataSave::LBChatUpdateKey(const std::string& chatKey, const std::string& oldText, const std::string& newText,
                               const EditTicket& ticket) {
    sendCounted({ReplaceMessage{chatKey, oldText, newText}}, ticket);
}

void DataSave::LBChatShort(const Messages& batch) {
    if (batch.empty()) return;
    holdChatForView(batch);
}
