/*
 * Turns the host's callbacks into state that the screens poll: account values, download and save
 * flags, player and team records, chat and stored keys. Documents, write results and the fate of
 * paid edits are passed on to DataSave and paid_edits, and a few outcomes are told in an alert or
 * a message box. A whole list of players, teams or chat messages goes through the same method as a
 * later addition to it. The login details must come before the players, because the player's own
 * record is looked up by UserID.
 */
#include "online/android_jni.h"

#include "engine/io/store.h"
#include "engine/platform/system.h"
#include "online/account.h"
#include "online/chat.h"
#include "online/data_save.h"
#include "online/download_state.h"
#include "online/paid_edits.h"
#include "online/profile_pictures.h"
#include "online/records.h"
#include "state/language.h"
#include "widgets/overlay.h"

using namespace engine;

namespace {

// Flushed at once, so that the flag does not depend on a later save to outlast this run.
void raiseStored(const std::string& key) {
    store().setBool(key, true);
    store().flush();
}

// Creates the player's own record when there is none, and fills in what an older one lacks.
void completeOwnRecord() {
    const LBUserDetail* own = findPlayer(UserID);
    // Without a record there is nothing to compare with, and the loop below reads through this
    // pointer, so the first save ends the work here.
    if (!own) return DataSave::LBSaveUserFirstTime();
    const std::pair<const char*, const char*> copied[] = {{player_field::kCountry, login_field::kCountry},
                                                          {player_field::kPhotoUrl, login_field::kPhotoUrl}};
    for (const auto& [field, loginField] : copied) {
        const std::string value = fieldText(FBUserDetails, loginField);
        // Any difference counts, not only a gap: the login's value replaces the record's. Equal
        // values send nothing, so a sign-in with unchanged details costs no write here.
        if (value != fieldText(*own, field)) DataSave::LBUpdateUser(UserID, {field}, {value});
    }
    DataSave::setDefaultTRMData();
}

}  // namespace

void AndroidJNI::FBUserDetails(const host::Record& login) {
    setLoginDetails(login);
    setUserAccount(fieldText(login, login_field::kId), fieldText(login, login_field::kName));
}

void AndroidJNI::SignInSuccessfully() {
    setSignIn(true);
    setDataSyncFirstTime(true);
}

void AndroidJNI::LoadData() {
    DataSave::getGlobalData();
}

void AndroidJNI::SignInFailed() {
    // This leaves IsSignInRunning as it is; SignInCancelOrDone lowers it.
    showAlertOverScene(phrase("Signing in failed. Please try again."));
}

void AndroidJNI::SignInCancelOrDone() {
    setSignInRunning(false);
}

// The next account must find nothing of this one: no document that counts as read, no chat and no mail.
void AndroidJNI::SignOutSuccessfully() {
    setSignIn(false);
    setDataSyncFirstTime(false);
    setUserAccount({}, {});
    DataSave::forgetReadDocuments();

    setLoginDetails({});
    setPlayerRecords({});
    setTeamRecords({});
    setUserMAPUpdating(false);
    setMAPValueChange(true);
    forgetTeamChat();
    // forgetTeamChat touches neither the gifts nor the mail. The mail is built from the gifts, so
    // CheckMailBox has to run after they are emptied, and then ends with an empty list.
    setHeartRequests({});
    CheckMailBox();
}

void AndroidJNI::readDataCallback(const std::string& user, const host::Document& document) {
    DataSave::getDataResult(user, document);
}

void AndroidJNI::readDataCallbackNoDocFail(const std::string& name) {
    DataSave::readDataFailNoDocCallback(name);
}

void AndroidJNI::readDataFailCallback() {
    setDataRecoverFail(true);
}

void AndroidJNI::readDataAllDoneCallback() {
    setDataReadAllDone(true);
}

void AndroidJNI::writeDataCallbackDone() {
    setWriteDataDone(true);
}

void AndroidJNI::writeDataCallbackFail() {
    setWriteDataFail(true);
}

void AndroidJNI::guardedWriteCallback(const std::string& name, Guarded outcome) {
    DataSave::guardedWriteResult(name, outcome);
}

// These are told in a box of their own, which no change of screen takes away: they can come while the game starts.
void AndroidJNI::cloudDamageSetAside() {
    showMessageBox(MultiLanguage("The cloud save was damaged and is kept aside. The next sync saves this game's "
                                 "progress in its place."),
                   MultiLanguage("Saved Game"));
}

void AndroidJNI::cloudSaveOfNewerGame() {
    showMessageBox(MultiLanguage("The cloud save was made by a newer version of the game and is left as it is. Update "
                                 "the game to sync."),
                   MultiLanguage("Saved Game"));
}

void AndroidJNI::LBUserDetails(const host::Records& players) {
    // Emptied first, so that a player who is not in the new list disappears; the update below
    // takes nobody out.
    setPlayerRecords({});
    LBUserUpdateDetails(players);
    // This has to wait until the records are filled. Against the emptied table the player's own
    // record would seem to be missing, and a first-time save would go out for someone who has one.
    completeOwnRecord();
    setUserMAPUpdating(false);
}

void AndroidJNI::LBUserUpdateDetails(const host::Records& players) {
    for (const auto& [id, player] : players) {
        // A record is taken only under its own id: one that comes under "7" but names "8" in its
        // id field is skipped, and so is one whose id field does not match because it is empty.
        if (fieldText(player, player_field::kId) != id) continue;
        setPlayerRecord(id, player);
        saveLBUserProfilePic(id);
    }
    setMAPValueChange(true);
}

void AndroidJNI::LBTeamDetails(const host::Records& teams) {
    setTeamRecords({});
    LBTeamUpdateDetails(teams);
    // The whole lists come at each sign-in, or once the services file can be read after it: then the file can say how
    // the paid edits of an earlier run went.
    paid_edits::findUnsettled();
}

void AndroidJNI::LBTeamUpdateDetails(const host::Records& teams) {
    for (const auto& [id, team] : teams) {
        if (fieldText(team, team_field::kId) == id) setTeamRecord(id, team);
    }
    setMAPValueChange(true);
}

void AndroidJNI::LBTeamRemoveDetails(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) forgetTeamRecord(id);
    setMAPValueChange(true);
}

void AndroidJNI::LBDataUpdateSuccessCB() {
    DataSave::LBDataUpdateSuccessCB();
}

void AndroidJNI::LBDataUpdateFailCB() {
    DataSave::LBDataUpdateFailCB();
}

void AndroidJNI::commitSettled(const std::string& mark, bool stored) {
    paid_edits::settle(mark, stored);
}

void AndroidJNI::markSpent(const std::string& mark) {
    paid_edits::spent(mark);
}

void AndroidJNI::LBChatDetails(const host::Messages& all) {
    LBChatUpdateDetails(all);
}

void AndroidJNI::LBChatUpdateDetails(const host::Messages& added) {
    // noteChatArrived returns only the messages not held yet: if three come and two are already
    // there, LBChatShort gets one. A whole chat can therefore be delivered again without doubling
    // its rows.
    DataSave::LBChatShort(noteChatArrived(added));
}

void AndroidJNI::LBChatReadAllHeartReqest(const host::Messages& gifts) {
    noteChatReceived(gifts);
    setHeartRequests(gifts);
    // Must follow setHeartRequests, whose gifts it sorts through. A gift becomes mail only if it
    // is for UserID, is not yet accepted and names a team that findTeam knows.
    CheckMailBox();
}

void AndroidJNI::getDownloadPercentage(int percent) {
    setDownloadPercentage(percent);
}

void AndroidJNI::downloadFIleSuccess(const std::string& archive) {
    // The archive's name is itself the stored key. It is raised before the shared flag, so whoever
    // polls that flag finds the archive already marked.
    raiseStored(archive);
    raiseStored(kKeyDownloadSuccess);
}

void AndroidJNI::downloadFileFail(bool diskFull) {
    if (diskFull) {
        return showAlertOverScene(phrase(
            "There is not enough room on the disk to install a restaurant. Please free some space and try again."));
    }
    showAlertOverScene(phrase("A restaurant could not be installed. Please try again."));
}

void AndroidJNI::downLoadCancelCallback(bool cancelled) {
    setDownloadCancel(cancelled);
    // Only a real cancel ends the download; an answer of false leaves the started flag alone.
    if (cancelled) setDownloadStart(false);
}

void AndroidJNI::DownloadFinishCallback() {
    setDownloadStart(false);
    raiseStored(kKeyDownloadSuccess);
}

void AndroidJNI::getReward() {
    // The stored placement names the key to raise: with "abc" stored there, the flag "abc" becomes
    // true. The placement must therefore stay unchanged until the reward comes.
    raiseStored(store().getString(kKeyVideoPlacement));
}
