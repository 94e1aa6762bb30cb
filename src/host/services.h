// The line between the game and the machine it runs on: accounts, cloud documents, leaderboards, chat,
// restaurant packs and videos.
//
// The game asks through `Services` and is answered through `Client`. Answers come on the game thread, in
// the order of the requests, and never from inside the call. A changed record arrives before the
// confirmation of the commit that changed it. Nothing reaches the services file before the frame that
// asked is in the profile, so a note of what goes out is always there to be found by the next start.
#pragma once

#include <string>
#include <vector>

#include "host/data.h"

namespace host {

class Client {
public:
    virtual ~Client() = default;

    // Account. A sign-in gives the login, `SignInSuccessfully`, both full lists, `LoadData` and
    // `SignInCancelOrDone`; a cancelled one only the last.
    virtual void FBUserDetails(const Record& login) = 0;
    virtual void SignInSuccessfully() = 0;
    virtual void LoadData() = 0;
    virtual void SignInFailed() = 0;
    virtual void SignInCancelOrDone() = 0;
    virtual void SignOutSuccessfully() = 0;

    // Cloud documents
    virtual void readDataCallback(const std::string& user, const Document& document) = 0;
    virtual void readDataCallbackNoDocFail(const std::string& name) = 0;
    virtual void readDataFailCallback() = 0;
    virtual void readDataAllDoneCallback() = 0;
    virtual void writeDataCallbackDone() = 0;
    virtual void writeDataCallbackFail() = 0;
    // For each written document with guarded keys, whatever the report, before it.
    enum class Guarded { Stored, Refused, Failed };
    virtual void guardedWriteCallback(const std::string& name, Guarded outcome) = 0;
    // A damaged document, or a services file that is damaged whole, was kept aside: what reads it finds nothing now.
    virtual void cloudDamageSetAside() = 0;
    // The services file was made by a newer game, and is left as it is: nothing reads or writes it.
    virtual void cloudSaveOfNewerGame() = 0;

    // Players and teams: full lists, then the whole of each record that changes
    virtual void LBUserDetails(const Records& players) = 0;
    virtual void LBUserUpdateDetails(const Records& players) = 0;
    virtual void LBTeamDetails(const Records& teams) = 0;
    virtual void LBTeamUpdateDetails(const Records& teams) = 0;
    virtual void LBTeamRemoveDetails(const std::vector<std::string>& ids) = 0;
    virtual void LBDataUpdateSuccessCB() = 0;
    virtual void LBDataUpdateFailCB() = 0;
    // How a marked commit went, before its confirmations; or, for a mark looked up, whether the file holds it.
    virtual void commitSettled(const std::string& mark, bool stored) = 0;
    // The file holds the mark no longer.
    virtual void markSpent(const std::string& mark) = 0;

    // Chat
    virtual void LBChatDetails(const Messages& all) = 0;
    virtual void LBChatUpdateDetails(const Messages& added) = 0;
    virtual void LBChatReadAllHeartReqest(const Messages& gifts) = 0;

    // Packs. Every download ends with `DownloadFinishCallback`, a cancelled or failed one too.
    virtual void getDownloadPercentage(int percent) = 0;
    virtual void downloadFIleSuccess(const std::string& archive) = 0;
    // With `diskFull` when the disk had no room for a pack.
    virtual void downloadFileFail(bool diskFull) = 0;
    virtual void downLoadCancelCallback(bool cancelled) = 0;
    virtual void DownloadFinishCallback() = 0;

    // A rewarded video was watched to its end.
    virtual void getReward() = 0;
};

class Services {
public:
    // Whether the last of a run of reads or writes is followed by a word on how they went.
    enum class Report { No, Yes };

    virtual ~Services() = default;

    virtual bool isInternetConnected() const = 0;
    virtual bool hasNewerVersion() = 0;
    virtual void showVideoAd() = 0;

    // Account
    virtual void signin() = 0;
    virtual void resumeSignIn() = 0;
    virtual void signout() = 0;

    // The signed-in player's documents. A write keeps the keys that it does not carry, and those that are guarded
    // when they do not hold what the game saw.
    virtual void readDocuments(const std::vector<std::string>& names, Report report) = 0;
    virtual void writeDocuments(const std::vector<Document>& documents, Report report) = 0;
    // A document as read, which the game found damaged, is kept aside unless another game has written it since.
    virtual void setDocumentAside(const Document& seen) = 0;

    // Players, teams and chat
    virtual void listenToRecords() = 0;
    virtual void listenToChat(const std::string& team) = 0;
    virtual void readChat(const std::string& team) = 0;
    virtual void readGifts() = 0;
    virtual void commit(const Commit& commit) = 0;
    // Answers `commitSettled` for each claim, when the file can be written: stored only when the file holds its mark
    // for this game (`Database::claimMark`).
    virtual void claimCommits(const std::vector<MarkClaim>& claims) = 0;
    // Takes the marks out of the file, once their takings are paid, and answers `markSpent` for each.
    virtual void spendMarks(const std::vector<std::string>& marks) = 0;

    // Packs
    virtual void download(const std::vector<std::string>& archives) = 0;
    virtual void cancelDownload() = 0;
    virtual bool isDownloading() const = 0;
};

}  // namespace host
