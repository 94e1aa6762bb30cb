// What the screens count on from the desktop host: which answers come, in which order, and never from inside the call.
#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/format.h"
#include "engine/io/store.h"
#include "host/desktop_host.h"
#include "support/engine_test.h"

using namespace host;
using testing::ElementsAre;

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
    void LBChatDetails(const Messages& all) override { note("LBChatDetails", all); }
    void LBChatUpdateDetails(const Messages& added) override { note("LBChatUpdateDetails", added); }
    void LBChatReadAllHeartReqest(const Messages& gifts) override { note("LBChatReadAllHeartReqest", gifts); }
    void getDownloadPercentage(int) override {}
    void downloadFIleSuccess(const std::string&) override {}
    void downloadFileFail(bool) override {}
    void downLoadCancelCallback(bool) override {}
    void DownloadFinishCallback() override {}
    void getReward() override { calls.emplace_back("getReward"); }

    Records lastTeams;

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

TEST_F(HostAnswers, AMarkedCommitIsAnsweredByItsMarkWhichTheFileKeepsOnlyWhenItWasStoredAndUntilItIsSpent) {
    const std::string id = signIn("Ann");
    host.commit({{WriteFields{Collection::Teams, id, {{"TeamName", "Woks"}}}}, 1, "paid"});
    EXPECT_THAT(answers(), ElementsAre("LBTeamUpdateDetails 1", "commitSettled paid stored", "LBDataUpdateSuccessCB"));
    host.commit(
        {{ExpectRecord{Collection::Teams, id, {}}, WriteFields{Collection::Teams, id, {{"Help", "1"}}}}, 1, "refused"});
    EXPECT_THAT(answers(), ElementsAre("commitSettled refused not stored", "LBDataUpdateFailCB"));

    host.findCommits({"paid", "refused", "unknown"});
    EXPECT_THAT(answers(), ElementsAre("commitSettled paid stored", "commitSettled refused not stored",
                                       "commitSettled unknown not stored"));
    host.spendMarks({"paid", "unknown"});
    EXPECT_THAT(answers(), ElementsAre("markSpent paid", "markSpent unknown"));
    host.findCommits({"paid"});
    EXPECT_THAT(answers(), ElementsAre("commitSettled paid not stored"));
    // A file that cannot be read answers nothing: the game asks again at the next sign-in.
    ASSERT_TRUE(Database(file).commit({}, 0, "again"));
    host.setOnline(false);
    host.findCommits({"again"});
    host.spendMarks({"again"});
    EXPECT_THAT(answers(), ElementsAre());
    EXPECT_TRUE(Database(file).holdsMark("again"));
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

}  // namespace
