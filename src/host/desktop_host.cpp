/*
 * Serves accounts, documents, records and chat from a local file and posts the results to the game
 * client for a later frame. Most requests pass through inTurn, which remembers the player who
 * asked, and then forSignedInPlayer, which admits the work only for that player and hands it to
 * withFile to open the file and turn errors into false. Sign-in fills the listener state and
 * starts a poll timer; each look compares the file with that state and posts only what is new.
 * Losing or replacing the file clears the state, so the next look starts over with full lists.
 */
#include "host/desktop_host.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/clock.h"
#include "engine/io/files.h"
#include "engine/io/log.h"
#include "engine/io/store.h"
#include "engine/scene/director.h"
#include "host/sign_in_dialog.h"
#include "host/video_card.h"

namespace host {
namespace {

using namespace engine;

// Sign-out clears only the flag below and leaves this name, so that the sign-in dialog can offer
// it again.
constexpr const char* kKeyAccountName = "HostAccountName";
constexpr const char* kKeySignedIn = "HostSignedIn";

constexpr const char* kPollTimer = "host.poll";
constexpr float kPollSeconds = 0.25f;

// The territory of the system's locale: "DE" for "de_DE.UTF-8". The leaderboards know one country by name.
std::string systemCountry() {
    // LANG may be unset, and a std::string must not be built from a null pointer. A locale without
    // an underscore, such as "C", yields an empty country, while "en_IN.UTF-8" yields "IN" and so
    // "India".
    const char* variable = std::getenv("LANG");
    const std::string locale = variable ? variable : "";
    const size_t separator = locale.find('_');
    const std::string territory = separator == std::string::npos ? "" : locale.substr(separator + 1, 2);
    return territory == "IN" ? "India" : territory;
}

bool removesPlayer(const Commit& commit, const std::string& user) {
    return std::ranges::any_of(commit.edits, [&](const Edit& edit) {
        const auto* removal = std::get_if<RemoveRecord>(&edit);
        return removal && removal->collection == Collection::Players && removal->id == user;
    });
}

// Device and inode together identify a file whatever its name, so a file renamed into the same
// path compares as different. lstat does not follow a link at the path, and a missing file gives
// nothing.
std::optional<std::pair<dev_t, ino_t>> fileAt(const std::string& path) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0) return std::nullopt;
    return std::pair{status.st_dev, status.st_ino};
}

// Takes the removed records out and returns their ids.
std::vector<std::string> takeRemoved(Records& records) {
    std::vector<std::string> ids;
    for (const auto& [id, record] : records) {
        // A removed record arrives as an empty one under its id. The ids are gathered first
        // because erasing inside the loop would invalidate its iterator.
        if (record.empty()) ids.push_back(id);
    }
    for (const std::string& id : ids) records.erase(id);
    return ids;
}

}  // namespace

// The closure holds the client and its own copies of the arguments, not the host, so an answer
// already posted can still run after the host is gone. The client has to outlive both.
template <class... Parameters, class... Arguments>
void DesktopHost::answer(void (Client::*callback)(Parameters...), Arguments... arguments) {
    director().post(
        [&client = client_, callback, ... arguments = std::move(arguments)] { (client.*callback)(arguments...); });
}

DesktopHost::DesktopHost(Client& client, std::string servicesFile, std::string gameVersion)
    : client_(client), servicesFile_(std::move(servicesFile)), gameVersion_(std::move(gameVersion)), packs_(client) {}

// The timer's callback holds a bare pointer to the host, so it has to go first. Work waiting in
// inTurn is stopped by alive_ instead.
DesktopHost::~DesktopHost() {
    director().background().unschedule(kPollTimer);
}

// Goes through withFile directly, so it works offline and signed out too. A file that cannot be
// read counts as having no newer version.
bool DesktopHost::hasNewerVersion() {
    bool newer = false;
    withFile([&](Database& database) {
        newer = std::ranges::any_of(database.noteVersion(gameVersion_), [&](const std::string& version) {
            // Compares runs of digits as numbers: "1.10" is newer than "1.9", which a plain string
            // comparison would deny.
            return strverscmp(version.c_str(), gameVersion_.c_str()) > 0;
        });
    });
    return newer;
}

void DesktopHost::showVideoAd() {
    VideoCard::play([this] { answer(&Client::getReward); });
}

void DesktopHost::signin() {
    // The exchange empties the preset name, so it serves one sign-in and the next one asks again.
    if (!presetAccount_.empty()) return signInAs(std::exchange(presetAccount_, {}), "");
    SignInDialog::ask(
        store().getString(kKeyAccountName),
        [this](const std::string& name, const std::string& photoUrl) { signInAs(name, photoUrl); },
        [&client = client_] { director().post([&client] { client.SignInCancelOrDone(); }); });
}

void DesktopHost::resumeSignIn() {
    if (store().getBool(kKeySignedIn)) signInAs(store().getString(kKeyAccountName), "");
}

// Needs no connection, since withFile does not look at online_. If nobody was signed in, a failure
// leaves the stored flag as it was, so a failed resume is tried again at the next resumeSignIn.
void DesktopHost::signInAs(const std::string& name, const std::string& photoUrl) {
    // The earlier player's sign-out is posted before anything about the new one, and it clears the
    // listener that would otherwise carry over.
    if (!listener_.user.empty()) signout();
    toldOfNewerFile_ = false;
    Account account;
    if (withFile([&](Database& database) { account = database.openAccount(name, photoUrl); })) {
        store().setString(kKeyAccountName, account.name);
        store().setBool(kKeySignedIn, true);
        // Has to be set before listenToRecords, whose reading is refused while no user is signed
        // in.
        listener_.user = account.id;
        answer(&Client::FBUserDetails, Record{{"id", account.id},
                                              {"name", account.name},
                                              {"photo_url", account.photoUrl},
                                              {"country", systemCountry()}});
        answer(&Client::SignInSuccessfully);
        listenToRecords();
        answer(&Client::LoadData);
    } else {
        answer(&Client::SignInFailed);
    }
    answer(&Client::SignInCancelOrDone);
}

void DesktopHost::signout() {
    store().setBool(kKeySignedIn, false);
    // Work still waiting for this player now fails the check in forSignedInPlayer, unless the same
    // account signs in again before it runs.
    listener_ = {};
    director().background().unschedule(kPollTimer);
    answer(&Client::SignOutSuccessfully);
}

// The user is noted at the time of the request. If player A asks and B is signed in when the
// profile is saved, the work still runs, but forSignedInPlayer refuses it the file, so the request
// ends as a failed one.
void DesktopHost::inTurn(std::function<void()> work) {
    store().afterSaved([this, alive = std::weak_ptr(alive_), user = listener_.user, work = std::move(work)] {
        if (alive.expired()) return;
        requester_ = user;
        work();
        requester_.reset();
    });
}

void DesktopHost::readDocuments(const std::vector<std::string>& names, Report report) {
    inTurn([this, names, report] {
        std::vector<std::string> damaged;
        const bool read = forSignedInPlayer([&](Database& database) {
            damaged.clear();
            for (const std::string& name : names) {
                // Caught for each name, so one damaged document does not keep the rest from being
                // read. Database errors pass on to withFile and end the whole read.
                try {
                    if (const auto document = database.readDocument(listener_.user, name)) {
                        answer(&Client::readDataCallback, listener_.user, *document);
                    } else {
                        answer(&Client::readDataCallbackNoDocFail, name);
                    }
                } catch (const DamagedDocument& error) {
                    logWarning("services file %s: %s", servicesFile_, error.what());
                    damaged.push_back(name);
                }
            }
        });
        // A damaged document would fail every read for good: it is kept aside, and this read fails.
        bool setAside = false;
        if (!damaged.empty()) {
            forSignedInPlayer([&](Database& database) {
                // The call stands left of the "or" so that it runs for every name; the other way
                // round, the first success would skip the rest.
                for (const std::string& name : damaged) setAside = database.setAside(listener_.user, name) || setAside;
            });
        }
        if (setAside) answer(&Client::cloudDamageSetAside);
        if (!read || !damaged.empty()) return answer(&Client::readDataFailCallback);
        if (report == Report::Yes) answer(&Client::readDataAllDoneCallback);
    });
}

void DesktopHost::setDocumentAside(const Document& seen) {
    inTurn([this, seen] {
        bool setAside = false;
        forSignedInPlayer([&](Database& database) { setAside = database.setAside(listener_.user, seen.name, seen); });
        if (setAside) answer(&Client::cloudDamageSetAside);
    });
}

void DesktopHost::writeDocuments(const std::vector<Document>& documents, Report report) {
    // The forced failure is taken when the request is made, not when it runs, so it hits exactly
    // this request even if others are waiting.
    inTurn([this, documents, report, fail = std::exchange(failNextWrite_, false)] {
        std::vector<bool> guardsHeld;
        const bool written = !fail && forSignedInPlayer([&](Database& database) {
            guardsHeld = database.writeDocuments(listener_.user, documents);
        });
        if (afterWrite_) afterWrite_();
        for (size_t i = 0; i < documents.size(); ++i) {
            if (!documents[i].guarded) continue;
            // guardsHeld is filled only by a write that went through, so written must be tested
            // before it is indexed. It runs parallel to documents.
            const Client::Guarded outcome = !written        ? Client::Guarded::Failed
                                            : guardsHeld[i] ? Client::Guarded::Stored
                                                            : Client::Guarded::Refused;
            answer(&Client::guardedWriteCallback, documents[i].name, outcome);
        }
        if (report == Report::Yes) answer(written ? &Client::writeDataCallbackDone : &Client::writeDataCallbackFail);
    });
}

void DesktopHost::listenToRecords() {
    // Without a revision the next look sends the full lists, whichever look that is: the one below
    // or a later poll.
    listener_.revision.reset();
    director().background().schedule(kPollTimer, kPollSeconds, [this] { deliverChanges(); });
    // Offline, the lists come with the first look after the connection is back. A file that cannot be read may
    // never mend, so the game is not left waiting for it.
    if (online_ && !forSignedInPlayer([this](Database& database) { deliverRecords(database); })) {
        answer(&Client::LBTeamDetails, Records());
        answer(&Client::LBUserDetails, Records());
    }
}

void DesktopHost::listenToChat(const std::string& team) {
    listener_.chatTeam = team;
    listener_.chatDelivered.clear();
}

void DesktopHost::readChat(const std::string& team) {
    // The listener starts over as well, so a chat that cannot be read now comes with a later look.
    listenToChat(team);
    inTurn([this, team] {
        forSignedInPlayer([&](Database& database) {
            const Messages all = database.chat(team);
            // Marks the messages as told, or the next poll would send them again as an update.
            for (const auto& [key, message] : all) listener_.chatDelivered.insert(key);
            answer(&Client::LBChatDetails, all);
        });
    });
}

void DesktopHost::readGifts() {
    inTurn([this] {
        forSignedInPlayer([this](Database& database) {
            answer(&Client::LBChatReadAllHeartReqest, database.giftsFor(listener_.user));
        });
    });
}

void DesktopHost::commit(const Commit& commit) {
    inTurn([this, commit, fail = std::exchange(failNextWrite_, false)] {
        bool stored = false;
        // Read when the work runs, so the game can still give up a commit while it waits for the
        // profile to be saved.
        const bool wanted = !commit.givenUp || !*commit.givenUp;
        if (!fail && wanted)
            forSignedInPlayer([&](Database& database) { stored = database.commit(commit.edits, now(), commit.mark); });
        // Runs before deliverChanges, so anything the hook does to the file is seen by the look
        // that follows.
        if (afterWrite_) afterWrite_();
        if (stored && removesPlayer(commit, listener_.user)) {
            signout();
        } else {
            // After a refusal too: the game's next try then starts from the records as they are.
            deliverChanges();
        }
        if (!commit.mark.empty()) answer(&Client::commitSettled, commit.mark, stored);
        // A failure is told once, a success as often as asked: with 3 confirmations the game gets
        // three successes or one failure, with 0 neither.
        if (!stored && commit.confirmations > 0) return answer(&Client::LBDataUpdateFailCB);
        for (int i = 0; i < commit.confirmations; ++i) answer(&Client::LBDataUpdateSuccessCB);
    });
}

void DesktopHost::claimCommits(const std::vector<MarkClaim>& claims) {
    inTurn([this, claims] {
        forSignedInPlayer([&](Database& database) {
            for (const MarkClaim& claim : claims) answer(&Client::commitSettled, claim.mark, database.claimMark(claim));
        });
        if (afterWrite_) afterWrite_();
    });
}

void DesktopHost::spendMarks(const std::vector<std::string>& marks) {
    inTurn([this, marks] {
        const bool spent = forSignedInPlayer([&](Database& database) {
            for (const std::string& mark : marks) database.spendMark(mark);
        });
        if (afterWrite_) afterWrite_();
        // All or nothing for the game: if one mark fails, none is reported as spent, not even
        // those handled before it.
        if (!spent) return;
        for (const std::string& mark : marks) answer(&Client::markSpent, mark);
    });
}

// Shared by the poll timer and commit. The poll has no requester, so it acts for whoever is signed
// in.
void DesktopHost::deliverChanges() {
    forSignedInPlayer([this](Database& database) {
        deliverRecords(database);
        if (listener_.chatTeam.empty()) return;
        const Messages added = database.chat(listener_.chatTeam, listener_.chatDelivered);
        if (added.empty()) return;
        for (const auto& [key, message] : added) listener_.chatDelivered.insert(key);
        answer(&Client::LBChatUpdateDetails, added);
    });
}

void DesktopHost::deliverRecords(Database& database) {
    if (!listener_.revision) return deliverFullLists(database.changesSince(0));
    Database::Changes changes = database.changesSince(*listener_.revision);
    const bool ownRecordIsNew = !listener_.ownRecordListed && changes.players.contains(listener_.user);
    // Removed teams have a callback of their own but removed players do not, so a removed player
    // calls for both full lists. So does the player's own record when it first appears after lists
    // that lacked it.
    if (ownRecordIsNew || !takeRemoved(changes.players).empty()) return deliverFullLists(database.changesSince(0));

    listener_.revision = changes.revision;
    const std::vector<std::string> removedTeams = takeRemoved(changes.teams);
    if (!changes.teams.empty()) answer(&Client::LBTeamUpdateDetails, changes.teams);
    if (!removedTeams.empty()) answer(&Client::LBTeamRemoveDetails, removedTeams);
    if (!changes.players.empty()) answer(&Client::LBUserUpdateDetails, changes.players);
}

void DesktopHost::deliverFullLists(Database::Changes all) {
    takeRemoved(all.teams);
    takeRemoved(all.players);
    listener_.revision = all.revision;
    // Has to be read before the players are moved away below.
    listener_.ownRecordListed = all.players.contains(listener_.user);
    // A list grows with every player on the machine: it is handed on, not copied.
    answer(&Client::LBTeamDetails, std::move(all.teams));
    answer(&Client::LBUserDetails, std::move(all.players));
}

bool DesktopHost::withFile(const std::function<void(Database&)>& work) {
    try {
        // A file that another game set aside is left for the one at the path.
        const std::string& file = reachedFile();
        if (database_ && fileAt(file) != opened_) forgetFile();
        if (!database_) {
            // Noted before opening: if the file is swapped in between, the next look sees a
            // mismatch and reopens. Noted only afterwards, the new file's identity could hide that
            // the old one is still open. The second try below serves a file that opening has just
            // created.
            opened_ = fileAt(file);
            database_.emplace(file);
            if (!opened_) opened_ = fileAt(file);
        } else {
            database_->holdShape();
        }
        work(*database_);
        return true;
    } catch (const NewerFile& error) {
        logWarning("services file %s: %s", servicesFile_, error.what());
        forgetFile();
        if (!std::exchange(toldOfNewerFile_, true)) answer(&Client::cloudSaveOfNewerGame);
        return false;
    } catch (const engine::SqlError& error) {
        logWarning("services file %s: %s", servicesFile_, error.what());
        // Other errors leave the database open, and the next look simply tries again.
        if (error.isDamage()) setFileAside();
        return false;
    }
}

// A file that SQLite finds malformed stays so for every game that shares it. It is kept aside with its log, and the
// next look makes a new one. Only the file that this game opened goes: one at its path now was made by another game
// that set it aside first.
void DesktopHost::setFileAside() {
    const std::string& file = reachedFile();
    // Compared before forgetFile, which clears opened_. The database is then closed before its
    // file is renamed.
    const bool atPath = opened_ && fileAt(file) == opened_;
    forgetFile();
    if (!atPath) return;
    const auto aside = files::setAside(file);
    if (!aside) return;
    // The log goes along because SQLite finds it by the file's name; left behind, it would lie
    // beside the new file.
    for (const char* part : {"-wal", "-shm"}) std::rename((file + part).c_str(), (*aside + part).c_str());
    answer(&Client::cloudDamageSetAside);
}

// What the listener was told came from that file: the next look tells all that the new one holds.
void DesktopHost::forgetFile() {
    database_.reset();
    opened_.reset();
    listener_.revision.reset();
    listener_.chatDelivered.clear();
}

// A link at the file's own name is followed once, as SQLite would follow it, so that the file's log lies beside the
// file that it leads to, where every other game looks for it.
const std::string& DesktopHost::reachedFile() {
    // Once the folder is held the path is not resolved again. Until then each failure below falls
    // back to the plain path, and the next call tries anew.
    if (servicesFolder_.held()) return reachedFile_;
    std::error_code error;
    std::filesystem::path file = std::filesystem::absolute(servicesFile_, error);
    if (error) return servicesFile_;
    if (std::filesystem::is_symlink(file, error)) {
        file = std::filesystem::canonical(file, error);
        if (error) return servicesFile_;
    }
    files::makeFolders(file.parent_path());
    files::HeldFolder folder(file.parent_path());
    if (!folder.held()) return servicesFile_;
    servicesFolder_ = std::move(folder);
    reachedFile_ = servicesFolder_.name() + file.filename().string();
    return reachedFile_;
}

// False means refused as well as failed, and callers cannot tell which. When refused, the file is
// not even opened.
bool DesktopHost::forSignedInPlayer(const std::function<void(Database&)>& work) {
    const bool sameUser = !requester_ || *requester_ == listener_.user;
    return online_ && !listener_.user.empty() && sameUser && withFile(work);
}

}  // namespace host
