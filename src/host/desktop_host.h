// The host of the desktop game. Its accounts are local: they live in the services file, which every game on the
// machine shares, and take a name and no password. Nothing has to be started beside the game.
//
// Requests are served at once, on the game thread, and their answers are posted to the next frame. What other games
// write is found by looking at the file a few times a second.
#pragma once

#include <sys/types.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/io/files.h"
#include "host/database.h"
#include "host/pack_installer.h"
#include "host/services.h"

namespace host {

class DesktopHost final : public Services {
public:
    // The services file is opened when it is first needed.
    DesktopHost(Client& client, std::string servicesFile, std::string gameVersion);
    ~DesktopHost() override;

    // Steering, for tests and playtests
    void setOnline(bool online) { online_ = online; }
    void failNextWrite() { failNextWrite_ = true; }
    // The next sign-in takes this name without asking.
    void presetAccount(const std::string& name) { presetAccount_ = name; }
    // Called after each write to the services file, whether it went through or not.
    void afterEachWrite(std::function<void()> then) { afterWrite_ = std::move(then); }

    bool isInternetConnected() const override { return online_; }
    // True when a newer game than this one has used the services file.
    bool hasNewerVersion() override;
    void showVideoAd() override;

    void signin() override;
    void resumeSignIn() override;
    void signout() override;

    void readDocuments(const std::vector<std::string>& names, Report report) override;
    void writeDocuments(const std::vector<Document>& documents, Report report) override;
    void setDocumentAside(const Document& seen) override;

    void listenToRecords() override;
    void listenToChat(const std::string& team) override;
    void readChat(const std::string& team) override;
    void readGifts() override;
    void commit(const Commit& commit) override;
    void claimCommits(const std::vector<MarkClaim>& claims) override;
    void spendMarks(const std::vector<std::string>& marks) override;

    void download(const std::vector<std::string>& archives) override { packs_.install(archives); }
    void cancelDownload() override { packs_.cancel(); }
    bool isDownloading() const override { return packs_.isRunning(); }

private:
    void signInAs(const std::string& name, const std::string& photoUrl);
    void deliverChanges();
    void deliverRecords(Database& database);
    void deliverFullLists(Database::Changes all);

    // Runs `work` once the profile holds what the game did up to now, in the order of the requests, unless the host
    // is gone by then or another player has signed in.
    void inTurn(std::function<void()> work);
    // These run `work` on the file, reads and writes alike, and tell whether it went through; the second only while a
    // player is signed in and online, and is the one who asked.
    bool withFile(const std::function<void(Database&)>& work);
    bool forSignedInPlayer(const std::function<void(Database&)>& work);
    void setFileAside();
    void forgetFile();
    // The services file's name through its folder, held from the first look on, so that a link on its path swapped in
    // play never leads this game's commits into another file; the path itself while the folder cannot be had.
    const std::string& reachedFile();

    template <class... Parameters, class... Arguments>
    void answer(void (Client::*callback)(Parameters...), Arguments... arguments);

    Client& client_;
    std::string servicesFile_;
    // Held while anything is open in it.
    engine::files::HeldFolder servicesFolder_;
    std::string reachedFile_;
    std::string gameVersion_;
    std::optional<Database> database_;
    // The file that was opened, as it stood at its path.
    std::optional<std::pair<dev_t, ino_t>> opened_;
    PackInstaller packs_;

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Who asked for the work at hand, when it waited.
    std::optional<std::string> requester_;
    bool online_ = true;
    bool failNextWrite_ = false;
    std::string presetAccount_;
    // Told once a sign-in, and once before the first.
    bool toldOfNewerFile_ = false;
    std::function<void()> afterWrite_;

    // What the signed-in player has been told so far.
    struct Listener {
        std::string user;
        std::optional<std::int64_t> revision;  // Nothing until the full lists have gone out.
        bool ownRecordListed = false;
        std::string chatTeam;
        // Every message of the team's chat that has gone out, whatever its time stamp says.
        std::set<std::string> chatDelivered;
    } listener_;
};

}  // namespace host
