// What the screens count on from the desktop host: which answers come, in which order, and never from inside the call.
#include <gmock/gmock.h>
#include <sqlite3.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/store.h"
#include "host/desktop_host.h"
#include "support/engine_test.h"
#include "support/few_descriptors.h"

using namespace host;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

namespace {

// Writes down each answer, with the size of what it carries.
class Recorder final : public Client {
public:
    std::vector<std::string> calls;

    void FBUserDetails(const Record&) override { calls.emplace_back("FBUserDetails"); }
    void SignInSuccessfully() override { calls.emplace_back("SignInSuccessfully"); }
    void LoadData() override { calls.emplace_back("LoadData"); }
    void SignInFailed() override { calls.emplace_back("SignInFailed"); }
    void SignInCancelOrDone() override { calls.emplace_back("SignInCancelOrDone"); }
    void SignOutSuccessfully() override { calls.emplace_back("SignOutSuccessfully"); }
    void readDataCallback(const std::string&, const Document& document) override {
        calls.push_back("readDataCallback " + document.name);
    }
    void readDataCallbackNoDocFail(const std::string& name) override {
        calls.push_back("readDataCallbackNoDocFail " + name);
    }
    void readDataFailCallback() override { calls.emplace_back("readDataFailCallback"); }
    void readDataAllDoneCallback() override { calls.emplace_back("readDataAllDoneCallback"); }
    void writeDataCallbackDone() override { calls.emplace_back("writeDataCallbackDone"); }
    void writeDataCallbackFail() override { calls.emplace_back("writeDataCallbackFail"); }
    void guardedWriteCallback(const std::string& name, Guarded outcome) override {
        calls.push_back(engine::format("guardedWriteCallback %s %d", name, static_cast<int>(outcome)));
    }
    void cloudDamageSetAside() override { calls.emplace_back("cloudDamageSetAside"); }
    void cloudSaveOfNewerGame() override { calls.emplace_back("cloudSaveOfNewerGame"); }
    void LBUserDetails(const Records& players) override { note("LBUserDetails", players); }
    void LBUserUpdateDetails(const Records& players) override { note("LBUserUpdateDetails", players); }
    void LBTeamDetails(const Records& teams) override { note("LBTeamDetails", teams); }
    void LBTeamUpdateDetails(const Records& teams) override {
        note("LBTeamUpdateDetails", teams);
        lastTeams = teams;
    }
    void LBTeamRemoveDetails(const std::vector<std::string>& ids) override {
        calls.push_back(engine::format("LBTeamRemoveDetails %d", static_cast<int>(ids.size())));
    }
    void LBDataUpdateSuccessCB() override { calls.emplace_back("LBDataUpdateSuccessCB"); }
    void LBDataUpdateFailCB() override { calls.emplace_back("LBDataUpdateFailCB"); }
    void commitSettled(const std::string& mark, bool stored) override {
        calls.push_back(engine::format("commitSettled %s %s", mark, stored ? "stored" : "not stored"));
    }
    void markSpent(const std::string& mark) override { calls.push_back("markSpent " + mark); }
    void LBChatDetails(const Messages& all) override {
        note("LBChatDetails", all);
        lastChat = all;
    }
    void LBChatUpdateDetails(const Messages& added) override { note("LBChatUpdateDetails", added); }
    void LBChatReadAllHeartReqest(const Messages& gifts) override {
        note("LBChatReadAllHeartReqest", gifts);
        lastChat = gifts;
    }
    void getDownloadPercentage(int) override {}
    void downloadFIleSuccess(const std::string&) override {}
    void downloadFileFail(bool) override {}
    void downLoadCancelCallback(bool) override {}
    void DownloadFinishCallback() override {}
    void getReward() override { calls.emplace_back("getReward"); }

    Records lastTeams;
    Messages lastChat;

private:
    template <class List>
    void note(const char* name, const List& list) {
        calls.push_back(engine::format("%s %d", name, static_cast<int>(list.size())));
    }
};

class HostAnswers : public EngineTest {
protected:
    HostAnswers() { show(); }

    // What the last request brought, once its frame has passed.
    std::vector<std::string> answers() {
        EXPECT_THAT(client.calls, ElementsAre()) << "answered from inside the call";
        runFrames(1);
        return std::exchange(client.calls, {});
    }

    std::string signIn(const std::string& name) {
        host.presetAccount(name);
        host.signin();
        runFrames(1);
        client.calls.clear();
        return Database(file).openAccount(name, "").id;
    }

    Recorder client;
    const std::string file = profile / "services.db";
    DesktopHost host{client, file, "1.0.0"};
};

TEST_F(HostAnswers, ASignInEndsWithLoadDataAndHandsOverBothListsEvenEmpty) {
    host.presetAccount("Ann");
    host.signin();
    EXPECT_THAT(answers(), ElementsAre("FBUserDetails", "SignInSuccessfully", "LBTeamDetails 0", "LBUserDetails 0",
                                       "LoadData", "SignInCancelOrDone"));
    host.listenToRecords();
    EXPECT_THAT(answers(), ElementsAre("LBTeamDetails 0", "LBUserDetails 0"));

    // A cancelled one says only that it is over, also when its screen goes before an answer.
    host.signout();
    EXPECT_THAT(answers(), ElementsAre("SignOutSuccessfully"));
    host.signin();
    show();
    EXPECT_THAT(answers(), ElementsAre("SignInCancelOrDone"));
}

TEST_F(HostAnswers, ChangedRecordsComeWholeAndBeforeTheConfirmationsThatAreCounted) {
    const std::string id = signIn("Ann");
    host.commit({{WriteFields{Collection::Players, id, {{"ID", id}}}}, 1});
    EXPECT_THAT(answers(), ElementsAre("LBTeamDetails 0", "LBUserDetails 1", "LBDataUpdateSuccessCB"))
        << "the player's own new record brings the full lists";

    host.commit({{WriteFields{Collection::Teams, "t", {{"TeamName", "Woks"}, {"Member", "1"}}}}, 2});
    EXPECT_THAT(answers(), ElementsAre("LBTeamUpdateDetails 1", "LBDataUpdateSuccessCB", "LBDataUpdateSuccessCB"));
    host.commit({{WriteFields{Collection::Teams, "t", {{"Member", "2"}}},
                  WriteFields{Collection::Players, id, {{"TeamID", "t"}}}}});
    EXPECT_THAT(answers(), ElementsAre("LBTeamUpdateDetails 1", "LBUserUpdateDetails 1"));
    EXPECT_EQ(client.lastTeams.at("t"), (Record{{"TeamName", "Woks"}, {"Member", "2"}}));

    const auto lost = Commit{{WriteFields{Collection::Teams, "t", {{"Member", "9"}}}}, 3};
    host.failNextWrite();
    host.commit(lost);
    EXPECT_THAT(answers(), ElementsAre("LBDataUpdateFailCB"));
    host.failNextWrite();
    host.commit({lost.edits});
    EXPECT_THAT(answers(), ElementsAre());
    host.setOnline(false);
    host.commit(lost);
    EXPECT_THAT(answers(), ElementsAre("LBDataUpdateFailCB"));
}

// A claim moves the commit's mark to the claim's own: a second claim of the same commit, as a copy of the profile
// makes, finds it gone, and the claim that got it finds it again after a kill.
TEST_F(HostAnswers, AMarkedCommitIsAnsweredByItsMarkWhichTheFileKeepsOnlyWhenItWasStoredAndUntilItIsSpent) {
    const std::string id = signIn("Ann");
    host.commit({{WriteFields{Collection::Teams, id, {{"TeamName", "Woks"}}}}, 1, "paid"});
    EXPECT_THAT(answers(), ElementsAre("LBTeamUpdateDetails 1", "commitSettled paid stored", "LBDataUpdateSuccessCB"));
    host.commit(
        {{ExpectRecord{Collection::Teams, id, {}}, WriteFields{Collection::Teams, id, {{"Help", "1"}}}}, 1, "refused"});
    EXPECT_THAT(answers(), ElementsAre("commitSettled refused not stored", "LBDataUpdateFailCB"));

    host.claimCommits({{"mine", {"paid"}}, {"copy", {"paid"}}, {"other", {"refused"}}, {"paid", {}}});
    EXPECT_THAT(answers(), ElementsAre("commitSettled mine stored", "commitSettled copy not stored",
                                       "commitSettled other not stored", "commitSettled paid not stored"));
    host.claimCommits({{"again", {"mine", "paid"}}, {"mine", {"paid"}}});
    EXPECT_THAT(answers(), ElementsAre("commitSettled again stored", "commitSettled mine not stored"));
    EXPECT_FALSE(Database(file).holdsMark("mine"));
    host.spendMarks({"again", "unknown"});
    EXPECT_THAT(answers(), ElementsAre("markSpent again", "markSpent unknown"));
    host.claimCommits({{"again", {}}});
    EXPECT_THAT(answers(), ElementsAre("commitSettled again not stored"));
    // A file that cannot be reached answers nothing: the game asks again at the next sign-in.
    ASSERT_TRUE(Database(file).commit({}, 0, "kept"));
    host.setOnline(false);
    host.claimCommits({{"taken", {"kept"}}});
    host.spendMarks({"kept"});
    EXPECT_THAT(answers(), ElementsAre());
    EXPECT_TRUE(Database(file).holdsMark("kept"));
}

// A write that the file holds is always one that the profile already knows of, as the notes of a write in flight
// are in the same frame as what asks for it.
TEST_F(HostAnswers, NothingReachesTheFileBeforeTheFrameThatAskedIsInTheProfile) {
    const std::string id = signIn("Ann");
    const std::string folder = profile / "saved";
    ASSERT_EQ(engine::store().open(folder, engine::Store::Syncing::Unsynced), engine::Store::OpenResult::Opened);
    Database other(file);
    const auto inFile = [&] { return other.readDocument(id, "GlobalData").has_value(); };
    const auto inProfile = [&] { return engine::Store::peekInt(folder, "Asked").has_value(); };

    engine::store().setInt("Asked", 1);
    host.writeDocuments({{"GlobalData", {"HGameCoin"}, {5}}}, Services::Report::Yes);
    EXPECT_FALSE(inFile());
    engine::store().setInt("AfterTheAsking", 1);
    // The frames here outrun the disk.
    for (int frame = 0; frame < 5000 && !inFile(); ++frame) {
        runFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(!inFile() || inProfile()) << "frame " << frame;
    }
    EXPECT_TRUE(inFile());
    EXPECT_TRUE(engine::Store::peekInt(folder, "AfterTheAsking").has_value()) << "the whole frame goes first";
    runFrames(1);
    EXPECT_THAT(client.calls, ElementsAre("writeDataCallbackDone"));
}

TEST_F(HostAnswers, DocumentsThatAreMissingAreToldApartFromAFileThatCannotBeRead) {
    signIn("Ann");
    host.writeDocuments({{"GlobalData", {"HGameCoin"}, {5}}}, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("writeDataCallbackDone"));
    host.readDocuments({"GlobalData", "TruckDoc_1"}, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("readDataCallback GlobalData", "readDataCallbackNoDocFail TruckDoc_1",
                                       "readDataAllDoneCallback"));

    host.setOnline(false);
    host.readDocuments({"GlobalData"}, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("readDataFailCallback"));
    host.writeDocuments({{"GlobalData", {"HGameCoin"}, {6}}}, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("writeDataCallbackFail"));
}

// However few descriptors are left as a game opens the services file, it is never taken for damaged: what fails for
// want of them is a sign-in, a read or a write that fails, and the file serves again once they are back.
TEST_F(HostAnswers, AShortageOfDescriptorsFailsWhatNeedsTheFileAndSetsNothingAside) {
    constexpr int kMost = 12;
    signIn("Ann");
    host.writeDocuments({{"GlobalData", {"HGameCoin"}, {5}}}, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("writeDataCallbackDone"));
    std::set<std::string> failures;
    for (int free = 0; free <= kMost; ++free) {
        std::vector<std::string> told;
        {
            const FewDescriptors few(free);
            DesktopHost another{client, file, "1.0.0"};
            another.presetAccount("Ann");
            another.signin();
            another.readDocuments({"GlobalData"}, Services::Report::Yes);
            told = answers();
        }
        for (const auto& answer : told) {
            if (answer.find("Fail") != std::string::npos) failures.insert(answer);
        }
        EXPECT_THAT(told, Not(Contains("cloudDamageSetAside"))) << free << " free";
        EXPECT_FALSE(engine::files::exists(file + ".damaged-1")) << free << " free";
    }
    EXPECT_THAT(failures, Not(testing::IsEmpty())) << "some were too few to open the file";
    host.readDocuments({"GlobalData"}, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("readDataCallback GlobalData", "readDataAllDoneCallback"));
}

// Guarded keys are written only while they hold what the game saw; the rest of the document is written all the same.
TEST_F(HostAnswers, GuardedKeysAreWrittenOnlyOverWhatWasSeenAndEveryWriteOfThemIsAnswered) {
    const std::string id = signIn("Ann");
    const auto write = [&](int seen, int value, Services::Report report) {
        host.writeDocuments({{"GlobalData", {"HLanguageID"}, {value}, GuardedKeys{{"HGameCoin"}, {seen}, {value}}}},
                            report);
    };
    const auto cloud = [&](const char* key) {
        const auto document = Database(file).readDocument(id, "GlobalData").value_or(Document{});
        const auto found = std::ranges::find(document.keys, key);
        return found == document.keys.end() ? -1 : document.values[found - document.keys.begin()];
    };
    write(0, 5, Services::Report::No);  // A missing key holds 0.
    EXPECT_THAT(answers(), ElementsAre("guardedWriteCallback GlobalData 0"));
    write(0, 6, Services::Report::Yes);
    EXPECT_THAT(answers(), ElementsAre("guardedWriteCallback GlobalData 1", "writeDataCallbackDone"));
    EXPECT_EQ(cloud("HGameCoin"), 5);
    EXPECT_EQ(cloud("HLanguageID"), 6);
    host.failNextWrite();
    write(5, 7, Services::Report::No);
    EXPECT_THAT(answers(), ElementsAre("guardedWriteCallback GlobalData 2"));
    EXPECT_EQ(cloud("HGameCoin"), 5);
}

// What goes aside is the document that the game found damaged: one that another game wrote anew since stays.
TEST_F(HostAnswers, ADocumentIsKeptAsideOnlyAsItWasFoundDamaged) {
    const std::string id = signIn("Ann");
    const Document damaged{"GlobalData", {"HGameCoin"}, {-1}};
    Database(file).writeDocuments(id, {damaged});
    Database(file).writeDocuments(id, {{"GlobalData", {"HGameCoin"}, {500}}});
    host.setDocumentAside(damaged);
    EXPECT_THAT(answers(), ElementsAre());
    EXPECT_TRUE(Database(file).readDocument(id, "GlobalData"));

    Database(file).writeDocuments(id, {damaged});
    host.setDocumentAside(damaged);
    EXPECT_THAT(answers(), ElementsAre("cloudDamageSetAside"));
    EXPECT_FALSE(Database(file).readDocument(id, "GlobalData"));
}

// Another game that met the file damaged has set it aside: this one goes on with the file at the path, not the one it
// still holds open, and tells the full lists again from it.
TEST_F(HostAnswers, AServicesFileSetAsideByAnotherGameIsLeftForTheOneAtThePath) {
    signIn("Ann");
    host.writeDocuments({{"GlobalData", {"HGameCoin"}, {5}}}, Services::Report::No);
    runFrames(1);
    for (const char* part : {"", "-wal", "-shm"})
        std::rename((file + part).c_str(), (file + ".damaged-1" + part).c_str());
    Database{file};
    host.readDocuments({"GlobalData"}, Services::Report::No);
    EXPECT_THAT(answers(), ElementsAre("readDataCallbackNoDocFail GlobalData"));
    runSeconds(0.5);
    EXPECT_THAT(client.calls, testing::Contains("LBUserDetails 0"));
}

// The services file is reached through its folder, held from the first look: one at a path longer than the 512 bytes
// that SQLite takes for a name signs in and keeps what is written, and a link on its path swapped in play for one to
// another services file leads none of this game's commits there.
TEST_F(HostAnswers, TheServicesFileIsReachedThroughItsFolderWhateverItsPathIsOrComesToLeadTo) {
    namespace fs = std::filesystem;
    for (const bool swapped : {false, true}) {
        SCOPED_TRACE(swapped ? "a link on the path swapped" : "a long path");
        std::string folder = profile / (swapped ? "swapped" : "long");
        const std::string first = folder + "/A";
        const std::string other = folder + "/B/services.db";
        if (swapped) {
            ASSERT_TRUE(engine::files::makeFolders(first));
            ASSERT_TRUE(engine::files::makeFolders(folder + "/B"));
            Database(other).openAccount("Bo", "");
            fs::create_directory_symlink(first, folder + "/link");
            folder += "/link";
        } else {
            while (folder.size() < 1000) folder += "/" + std::string(200, 's');
        }
        Recorder recorder;
        DesktopHost far{recorder, folder + "/services.db", "1.0.0"};
        const auto told = [&] {
            runFrames(1);
            return std::exchange(recorder.calls, {});
        };
        far.presetAccount("Ann");
        far.signin();
        EXPECT_THAT(told(), testing::Contains("SignInSuccessfully"));
        if (swapped) {
            fs::create_directory_symlink(profile / "swapped/B", profile / "swapped/new");
            fs::rename(profile / "swapped/new", profile / "swapped/link");
        }
        far.writeDocuments({{"GlobalData", {"HGameCoin"}, {5}}}, Services::Report::Yes);
        EXPECT_THAT(told(), ElementsAre("writeDataCallbackDone"));
        far.readDocuments({"GlobalData"}, Services::Report::Yes);
        EXPECT_THAT(told(), ElementsAre("readDataCallback GlobalData", "readDataAllDoneCallback"));
        if (swapped) {
            Database kept(first + "/services.db");
            const std::string id = kept.openAccount("Ann", "").id;
            EXPECT_TRUE(kept.readDocument(id, "GlobalData"));
            EXPECT_FALSE(Database(other).readDocument(id, "GlobalData"));
            EXPECT_FALSE(fs::exists(other + ".damaged-1"));
        }
    }
}

// Writes into the file as another program, which holds its values in whatever memory it likes.
void writeAsAnotherProgram(const std::string& file, const std::function<void(engine::Sqlite&)>& write) {
    const std::int64_t bound = engine::setMostHeld(0);
    {
        engine::Sqlite peer(file, {.apart = true});
        write(peer);
    }
    engine::setMostHeld(bound);
}

// What another program wrote far beyond what any game writes can only be damage. SQLite refuses it before it reads
// it, and the file is kept aside, as a malformed one is; the game goes on with a new one. A row longer than SQLite
// may hold is refused unread also where SQLite would take it whole to compare its key, in a read of the team beside.
TEST_F(HostAnswers, AValueFarLongerThanAnyGameWritesIsKeptAsideUnread) {
    const std::string id = signIn("Ann");
    const auto team = [](const char* team, const char* field, const std::string& value) {
        return [=](engine::Sqlite& peer) {
            peer.run("UPDATE clock SET revision = revision + 1");
            peer.run("REPLACE INTO fields VALUES ('teams', ?, ?, ?)", {team, field, value});
            peer.run("REPLACE INTO stamps SELECT 'teams', 'Woks', revision FROM clock");
        };
    };
    const std::string longest(kLongestValue + 1, 'x');
    const std::string large(4 << 20, 'x');
    const std::string huge(engine::kMostHeld + (1 << 20), 'x');
    const auto poll = [] { runSeconds(0.5); };
    const struct {
        const char* what;
        std::function<void(engine::Sqlite&)> write;
        std::function<void()> read;
    } cases[] = {
        {"a team's description, just too long", team("Woks", "TeamDESC", longest), poll},
        {"a team's description", team("Woks", "TeamDESC", huge), poll},
        {"a field of the team beside", team("Wokt", "TeamDESC", huge), poll},
        {"a message in the chat",
         [&](engine::Sqlite& peer) { peer.run("INSERT INTO messages VALUES (1, 'Woks', 'Bob', ?, '')", {large}); },
         [&] { host.readChat("Woks"); }},
        {"a gift",
         [&](engine::Sqlite& peer) {
             peer.run("INSERT INTO messages VALUES (1, 'Woks', 'Bob', ?, ?)", {large, id});
         },
         [&] { host.readGifts(); }},
        {"a document's key",
         [&](engine::Sqlite& peer) {
             peer.run("INSERT INTO documents VALUES (?, 'GlobalData', ?, 1)", {id, huge});
         },
         [&] { host.readDocuments({"GlobalData"}, Services::Report::Yes); }},
        {"an account's picture",
         [&](engine::Sqlite& peer) { peer.run("UPDATE accounts SET photo_url = ?", {longest}); },
         [&] {
             host.presetAccount("Ann");
             host.signin();
         }},
    };
    int round = 0;
    for (const auto& [what, write, read] : cases) {
        SCOPED_TRACE(what);
        host.readDocuments({"GlobalData"}, Services::Report::No);
        runSeconds(0.5);  // The file at the path is the host's own, and its lists have gone out.
        client.calls.clear();
        writeAsAnotherProgram(file, [&](engine::Sqlite& peer) {
            peer.run("REPLACE INTO fields VALUES ('teams', 'Woks', 'TeamName', 'Woks')");
            write(peer);
        });
        sqlite3_memory_highwater(1);
        const std::int64_t before = sqlite3_memory_used();
        read();
        runSeconds(0.5);
        EXPECT_LT(sqlite3_memory_highwater(0) - before, 1 << 20) << "read";
        EXPECT_THAT(std::exchange(client.calls, {}), testing::Contains("cloudDamageSetAside"));
        EXPECT_TRUE(engine::files::exists(engine::format("%s.damaged-%d", file, ++round)));
        signIn("Ann");
        host.readDocuments({"GlobalData"}, Services::Report::Yes);
        EXPECT_THAT(answers(), ElementsAre("readDataCallbackNoDocFail GlobalData", "readDataAllDoneCallback"));
    }
}

// Writes rows as another program could, in one transaction: `row` binds the values of each and steps it.
void writeRows(const std::string& file, const char* sql, int count,
               const std::function<void(engine::Sqlite::Statement&, int)>& row) {
    writeAsAnotherProgram(file, [&](engine::Sqlite& peer) {
        peer.run("UPDATE clock SET revision = revision + 1");
        peer.writing([&] {
            auto statement = peer.prepare(sql);
            for (int i = 0; i < count; ++i) {
                row(statement, i);
                statement.reset();
            }
            return true;
        });
    });
}

// Of so many senders that none of them holds more of a chat's rows than a read takes of one sender.
std::string oneOfMany(const char* name, int row) {
    constexpr int kSenders = 2 * kMostMessages / kMostMessagesFromOneSender;
    return engine::format("%s%d", name, row % kSenders);
}

// A chat and a player's gifts grow for as long as they play: a read takes the latest of them. A record takes no more
// rows, nor bytes, than a request may, far more than any game writes; what would take more is damage.
TEST_F(HostAnswers, AReadTakesABoundedNumberOfRows) {
    const std::string id = signIn("Ann");
    host.readGifts();
    answers();
    // Into one team's chat, and to the player from another team.
    writeRows(file, "INSERT INTO messages VALUES (?, ?, ?, ?, ?)", 2 * (kMostMessages + 10),
              [&](engine::Sqlite::Statement& message, int i) {
                  const std::string sender = oneOfMany("Bob", i / 2);
                  const std::string text = std::to_string(i / 2);
                  const std::string addressee = i % 2 ? "" : id;
                  message.bind(1, std::int64_t{i + 1});
                  message.bind(2, std::string_view(i % 2 ? "Woks" : "Pans"));
                  message.bind(3, sender);
                  message.bind(4, text);
                  message.bind(5, addressee);
                  message.step();
              });
    host.readChat("Woks");
    EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatDetails %d", kMostMessages)));
    EXPECT_EQ(client.lastChat.begin()->second.text, "10") << "the latest";
    host.readGifts();
    EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatReadAllHeartReqest %d", kMostMessages)));
    EXPECT_EQ(client.lastChat.begin()->second.text, "10");

    // A team of more fields than a full list has, and one whose fields are together longer.
    const std::string longValue(kLongestValue / 2, 'v');
    const struct {
        const char* what;
        int fields;
        std::string_view value;
    } cases[] = {{"rows", kMostRows, "v"}, {"bytes", static_cast<int>(kMostBytes / std::ssize(longValue)), longValue}};
    int round = 0;
    for (const auto& [what, fields, value] : cases) {
        SCOPED_TRACE(what);
        runSeconds(0.5);
        client.calls.clear();
        writeRows(file, "INSERT INTO fields VALUES ('teams', 'Big', ?, ?)", fields,
                  [&](engine::Sqlite::Statement& field, int i) {
                      const std::string name = std::to_string(i);
                      field.bind(1, name);
                      field.bind(2, value);
                      field.step();
                  });
        engine::Sqlite(file).run("REPLACE INTO stamps SELECT 'teams', 'Big', revision FROM clock");
        runSeconds(0.5);
        EXPECT_THAT(std::exchange(client.calls, {}), testing::Contains("cloudDamageSetAside"));
        EXPECT_TRUE(engine::files::exists(engine::format("%s.damaged-%d", file, ++round)));
    }
}

// What an honest game writes is no damage however long it plays: a full list of more players than a request takes is
// read a record at a time, and a private team's join requests as an earlier build let them grow, 17 bytes each.
TEST_F(HostAnswers, WhatHonestGamesWroteIsReadWhateverItsSize) {
    constexpr int kFields = 20;
    const int players = kMostRows / kFields + 1000;
    std::string requests;
    for (int i = 0; i < 1000; ++i) requests += engine::format("%016X,", i);
    ASSERT_GT(std::ssize(requests), kLongestWritten);
    Database{file};
    writeRows(file, "INSERT INTO fields VALUES ('players', ?, ?, ?)", players * kFields,
              [&](engine::Sqlite::Statement& field, int i) {
                  const std::string id = engine::format("%016X", i / kFields);
                  const std::string name = engine::format("Field%d", i % kFields);
                  field.bind(1, id);
                  field.bind(2, name);
                  field.bind(3, id);
                  field.step();
              });
    writeAsAnotherProgram(file, [&](engine::Sqlite& peer) {
        peer.run("REPLACE INTO fields VALUES ('teams', 'Woks', 'TeamRequest', ?)", {requests});
        peer.run("INSERT INTO stamps SELECT DISTINCT collection, id, 1 FROM fields");
    });
    host.presetAccount("Ann");
    host.signin();
    EXPECT_THAT(answers(), ElementsAre("FBUserDetails", "SignInSuccessfully", "LBTeamDetails 1",
                                       engine::format("LBUserDetails %d", players), "LoadData", "SignInCancelOrDone"));
    EXPECT_FALSE(engine::files::exists(file + ".damaged-1"));
}

// A window of the chat or of the gifts takes what is still open, by when it came into the file: neither gifts taken
// since nor messages that another program stamped far ahead keep older or later ones out of it.
TEST_F(HostAnswers, AWindowTakesWhatIsStillOpenByWhenItCame) {
    const std::string id = signIn("Ann");
    const auto gift = [&](const std::string& text) { return PostMessage{"Pans", {"Bob", text}, id}; };
    const auto texts = [&] {
        std::set<std::string> texts;
        for (const auto& [key, message] : client.lastChat) texts.insert(message.text);
        return texts;
    };
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(Database(file).commit({gift("open " + std::to_string(i))}, 1));
    writeRows(file, "INSERT INTO messages VALUES (?, 'Pans', 'Bob', ?, ?)", kMostMessages,
              [&](engine::Sqlite::Statement& message, int i) {
                  const std::string text = engine::format("taken %d %s", i, kTakenGiftMarker);
                  message.bind(1, std::int64_t{2'000'000 + i});
                  message.bind(2, text);
                  message.bind(3, id);
                  message.step();
              });
    host.readGifts();
    EXPECT_THAT(answers(), ElementsAre("LBChatReadAllHeartReqest 5"));

    // Stamped in 2100, and up to the last moment that a key tells.
    for (const std::int64_t ahead : {std::int64_t{4'102'444'800'000'000}, 9'999'999'999'999'999 - 2 * kMostMessages}) {
        SCOPED_TRACE(ahead);
        writeRows(file, "INSERT INTO messages VALUES (?, ?, ?, 'stamped ahead', ?)", 2 * kMostMessages,
                  [&](engine::Sqlite::Statement& message, int i) {
                      message.bind(1, ahead + i + 1);
                      message.bind(2, std::string_view(i % 2 ? "Woks" : "Pans"));
                      const std::string sender = oneOfMany("Eve", i / 2);
                      message.bind(3, sender);
                      const std::string addressee = i % 2 ? "" : id;
                      message.bind(4, addressee);
                      message.step();
                  });
        const std::string after = engine::format("after %d", ahead);
        ASSERT_TRUE(Database(file).commit({PostMessage{"Woks", {"Bob", after}}, gift("open " + after)}, 2));
        host.readChat("Woks");
        EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatDetails %d", kMostMessages)));
        EXPECT_TRUE(texts().contains(after));
        host.readGifts();
        EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatReadAllHeartReqest %d", kMostMessages)));
        EXPECT_TRUE(texts().contains("open " + after));
    }
}

// Messages that another program stamped right up to the last moment that the file gives out before its far end, that
// moment too, neither stop the game's posts nor keep any of them out of the window.
TEST_F(HostAnswers, MessagesStampedUpToTheFilesLastMomentStopNoPost) {
    signIn("Ann");
    constexpr std::int64_t kLastGiven = 9'999'000'000'000'000;
    writeRows(file, "INSERT INTO messages VALUES (?, 'Woks', ?, 'stamped ahead', '')", kMostMessages,
              [&](engine::Sqlite::Statement& message, int i) {
                  message.bind(1, kLastGiven - i);
                  const std::string sender = oneOfMany("Eve", i);
                  message.bind(2, sender);
                  message.step();
              });
    for (const char* text : {"first", "second", "third"}) {
        host.commit({{PostMessage{"Woks", {"Bob", text}}}, 1});
        EXPECT_THAT(answers(), testing::Contains("LBDataUpdateSuccessCB")) << text;
    }
    host.readChat("Woks");
    EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatDetails %d", kMostMessages)));
    std::vector<std::string> latest;
    for (const auto& [key, message] : client.lastChat) latest.push_back(message.text);
    EXPECT_THAT(std::vector(latest.end() - 3, latest.end()), ElementsAre("first", "second", "third"));
}

// One sender's flood at honest moments, each just after the clock's, of any length, even one longer than a request
// may take, keeps a team mate's earlier message in the chat: a read takes no more of one sender than the chat shows.
TEST_F(HostAnswers, OneSendersFloodKeepsEveryoneElsesEarlierMessages) {
    signIn("Ann");
    std::int64_t moment = 0;
    for (const int flood : {990, 1000, 5000, kMostRows + 1000}) {
        SCOPED_TRACE(flood);
        const std::string team = engine::format("Woks%d", flood);
        writeRows(file, "INSERT INTO messages VALUES (?, ?, ?, ?, '')", flood + 1,
                  [&](engine::Sqlite::Statement& message, int i) {
                      const std::string text = i == 0 ? "before the flood" : engine::format("flood %d", i);
                      message.bind(1, ++moment);
                      message.bind(2, team);
                      message.bind(3, std::string_view(i == 0 ? "Bob" : "Eve"));
                      message.bind(4, text);
                      message.step();
                  });
        host.readChat(team);
        EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatDetails %d", kMostMessagesFromOneSender + 1)));
        std::map<std::string, int> fromSender;
        for (const auto& [key, message] : client.lastChat) ++fromSender[message.sender];
        EXPECT_EQ(fromSender["Bob"], 1);
        EXPECT_EQ(fromSender["Eve"], kMostMessagesFromOneSender);
        EXPECT_EQ(client.lastChat.rbegin()->second.text, engine::format("flood %d", flood)) << "the latest";
        EXPECT_FALSE(engine::files::exists(file + ".damaged-1"));
    }
}

// A game of the last round posts at the moment after the file's clock. Once this game has read a flood that another
// program stamped ahead of the clock, from many senders, such a post comes after the flood, and is shown, without a
// commit of this game's between; the clock stays short of the last stamp, so posts go on.
TEST_F(HostAnswers, AReadCarriesTheClockPastAFloodForAnOlderGamesPost) {
    signIn("Ann");
    constexpr std::int64_t kIn2100 = 4'102'444'800'000'000;
    constexpr std::int64_t kLastGiven = 9'999'000'000'000'000;
    for (const std::int64_t ahead : {kIn2100, 9'999'999'999'999'999 - kMostMessages}) {
        SCOPED_TRACE(ahead);
        writeRows(file, "INSERT INTO messages VALUES (?, 'Woks', ?, 'stamped ahead', '')", kMostMessages,
                  [&](engine::Sqlite::Statement& message, int i) {
                      message.bind(1, ahead + i);
                      const std::string sender = oneOfMany("Eve", i);
                      message.bind(2, sender);
                      message.step();
                  });
        // Two games read it; each carries the clock to the same moment.
        Database(file).chat("Woks");
        host.readChat("Woks");
        answers();
        const std::string older = engine::format("older after %d", ahead);
        writeAsAnotherProgram(file, [&](engine::Sqlite& peer) {
            const std::int64_t moment = peer.number("UPDATE clock SET moment = max(moment, ?) + 1 RETURNING moment",
                                                    {engine::now() * std::int64_t{1'000'000}});
            peer.run("INSERT INTO messages VALUES (?, 'Woks', 'Old', ?, '')", {moment, older});
        });
        host.readChat("Woks");
        EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatDetails %d", kMostMessages)));
        bool shown = false;
        for (const auto& [key, message] : client.lastChat) shown = shown || message.text == older;
        EXPECT_TRUE(shown);
        host.commit({{PostMessage{"Woks", {"Ann", older + ", then this game"}}}, 1});
        EXPECT_THAT(answers(), testing::Contains("LBDataUpdateSuccessCB"));
        EXPECT_LT(engine::Sqlite(file).number("SELECT moment FROM clock"), kLastGiven) << "a million seconds short";
    }
}

// The file's clock is its own count: one that another program set where no count of the game's goes, to the last whole
// number, beyond what a chat key tells or to no whole number, stopped every post or every change reaching the game for
// good. It is damage, and set aside; the next post goes through.
TEST_F(HostAnswers, AClockThatNoGameCountedToIsDamage) {
    signIn("Ann");
    const char* clocks[] = {"moment = 9223372036854775807", "revision = 9223372036854775807",
                            "moment = 10000000000000000", "revision = 2.5"};
    int round = 0;
    for (const char* clock : clocks) {
        SCOPED_TRACE(clock);
        writeAsAnotherProgram(
            file, [&](engine::Sqlite& peer) { peer.run(engine::format("UPDATE clock SET %s", clock).c_str()); });
        const std::string text = engine::format("after %s", clock);
        host.commit({{PostMessage{"Woks", {"Bob", text}}}, 1});
        EXPECT_THAT(answers(), testing::IsSupersetOf({"cloudDamageSetAside", "LBDataUpdateFailCB"}));
        EXPECT_TRUE(engine::files::exists(engine::format("%s.damaged-%d", file, ++round)));
        host.commit({{PostMessage{"Woks", {"Bob", text}}}, 1});
        EXPECT_THAT(answers(), testing::Contains("LBDataUpdateSuccessCB"));
        writeAsAnotherProgram(file, [&](engine::Sqlite& peer) {
            peer.run("UPDATE clock SET revision = revision + 1");
            peer.run("REPLACE INTO fields VALUES ('teams', 'Woks', 'TeamDESC', ?)", {text});
            peer.run("REPLACE INTO stamps SELECT 'teams', 'Woks', revision FROM clock");
        });
        runSeconds(1);
        EXPECT_THAT(std::exchange(client.calls, {}), testing::Contains("LBTeamUpdateDetails 1"));
        EXPECT_EQ(client.lastTeams["Woks"]["TeamDESC"], text);
        host.readChat("Woks");
        EXPECT_THAT(answers(), ElementsAre("LBChatDetails 1"));
    }
}

// The game's own values are far shorter than what a statement may meet, so one too long that a write meets is in the
// file: a message older than any read reaches stopped the leader's hand-over of the chat for good. A text of the game's
// own that is too long fails as any write does.
TEST_F(HostAnswers, AValueTooLongIsDamageWhereverAStatementMeetsIt) {
    signIn("Ann");
    writeRows(file, "INSERT INTO messages VALUES (?, 'Woks', ?, ?, '')", kMostMessages + 1,
              [&](engine::Sqlite::Statement& message, int i) {
                  const std::string sender = oneOfMany("Bob", i);
                  const std::string text = i == 0 ? std::string(kLongestValue + 1, 'x') : "hi";
                  message.bind(1, std::int64_t{i + 1});
                  message.bind(2, sender);
                  message.bind(3, text);
                  message.step();
              });
    host.readChat("Woks");
    EXPECT_THAT(answers(), ElementsAre(engine::format("LBChatDetails %d", kMostMessages)));
    const Commit handOver{{MoveChat{"Woks", "Pans"}}, 1};
    host.commit(handOver);
    EXPECT_THAT(answers(), testing::IsSupersetOf({"cloudDamageSetAside", "LBDataUpdateFailCB"}));
    EXPECT_TRUE(engine::files::exists(file + ".damaged-1"));
    host.commit(handOver);
    EXPECT_THAT(answers(), testing::Contains("LBDataUpdateSuccessCB"));

    host.commit({{WriteFields{Collection::Teams, "Woks", {{"TeamDESC", std::string(kLongestWritten + 1, 'x')}}}}, 1});
    EXPECT_THAT(answers(), ElementsAre("LBDataUpdateFailCB"));
    EXPECT_FALSE(engine::files::exists(file + ".damaged-2"));
}

// A file that a newer game made is no damage: it is left as it is, and the player told, once at each sign-in.
TEST_F(HostAnswers, AFileThatANewerGameMadeIsLeftAsItIsAndThePlayerTold) {
    signIn("Ann");
    host.signout();
    answers();
    {
        engine::Sqlite newer(file);
        newer.script("PRAGMA user_version = 2; CREATE TABLE newer (moment INTEGER); PRAGMA wal_checkpoint(TRUNCATE)");
    }
    const auto before = engine::files::read(file);
    for (int round = 0; round < 2; ++round) {
        host.presetAccount("Ann");
        host.signin();
        EXPECT_THAT(answers(), ElementsAre("cloudSaveOfNewerGame", "SignInFailed", "SignInCancelOrDone"));
        host.hasNewerVersion();
        EXPECT_THAT(answers(), ElementsAre()) << "told once";
    }
    EXPECT_EQ(engine::files::read(file), before);
    EXPECT_FALSE(engine::files::exists(file + ".damaged-1"));
}

// A file made before shapes were numbered is of this shape, and keeps what it holds. So does one made before the
// later tables were: they are made.
TEST_F(HostAnswers, AFileOfNoShapesNumberIsOfThisShape) {
    const std::string id = signIn("Ann");
    host.writeDocuments({{"GlobalData", {"HGameCoin"}, {5}}}, Services::Report::No);
    answers();
    engine::Sqlite(file).script("DROP TABLE marks; DROP TABLE documents_set_aside; PRAGMA user_version = 0");
    DesktopHost later{client, file, "1.0.0"};
    later.presetAccount("Ann");
    later.signin();
    later.readDocuments({"GlobalData"}, Services::Report::No);
    later.commit({{WriteFields{Collection::Teams, id, {{"TeamName", "Woks"}}}}, 0, "paid"});
    runFrames(1);
    EXPECT_THAT(std::exchange(client.calls, {}),
                testing::IsSupersetOf({"readDataCallback GlobalData", "commitSettled paid stored"}));
    EXPECT_FALSE(engine::files::exists(file + ".damaged-1"));
    EXPECT_EQ(engine::Sqlite(file).number("PRAGMA user_version"), kShapeVersion);
}

}  // namespace
