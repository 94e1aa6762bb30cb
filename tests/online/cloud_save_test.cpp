#include "foundation/progress.h"
#include "foundation/wallet.h"
#include "online/online_test.h"
#include "online/popups/sync_progress.h"

namespace {

class CloudSave : public OnlineTest {
protected:
    // -1 when the document or the key is not there.
    int cloudValue(const std::string& account, const std::string& name, const std::string& key) {
        const auto document = server.readDocument(idOf(account), name).value_or(host::Document{});
        const auto found = std::ranges::find(document.keys, key);
        return found == document.keys.end() ? -1 : document.values[found - document.keys.begin()];
    }

    void sync() {
        SyncProgress::addTo(screen);
        settle();
    }
};

TEST_F(CloudSave, DocumentsHaveTheirFixedKeys) {
    EXPECT_EQ(DataSave::GlobalDataEntry().size(), 60u);
    EXPECT_EQ(DataSave::Truck_DataEntry(1).size(), 37u);
    const auto keys = DataSave::Truck_DataEntry(45);
    EXPECT_EQ(keys[2 + 35], "ItemLevel_45_536");
    EXPECT_EQ(keys[2 + 36 + 16], "ItemLevel_45_16");
}

TEST_F(CloudSave, TheLargerValueWinsAndForeignKeysAreIgnored) {
    server.writeDocuments(idOf("Ann"), {{"GlobalData", {"HGameCoin", "HGameDiamond", "HostSignedIn2"}, {50, 107, 1}}});
    signIn("Ann");
    EXPECT_EQ(getCoin(), 200);
    EXPECT_EQ(getDiamond(), 107);
    EXPECT_FALSE(engine::store().contains("HostSignedIn2"));
}

TEST_F(CloudSave, SignedOutSpendingIsTakenOnceAndStaysTaken) {
    const struct {
        const char* account;
        int local, spent, cloud, expected;
    } cases[] = {{"Ann", 380, 120, 500, 380}, {"Bob", 80, 120, 50, 80}, {"Cid", 80, 120, 900, 780}};
    for (const auto& [account, local, spent, cloud, expected] : cases) {
        engine::store().setInt("HGameCoin", local + spent);
        DECCoin(spent);
        server.writeDocuments(idOf(account), {{"GlobalData", {"HGameCoin"}, {cloud}}});
        signIn(account);
        sync();
        EXPECT_EQ(getCoin(), expected) << account;
        EXPECT_EQ(getPurchaseCoin(), 0) << account;
        runSeconds(3);
        signOut();
    }
}

// An upgrade bought offline keeps its price when the cloud, which never heard of it, is read again.
TEST_F(CloudSave, SpendingOfflineWhileSignedInIsTakenAsWell) {
    engine::store().setInt("HGameCoin", 500);
    signIn("Ann");
    sync();
    ASSERT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 500);

    desktopHost().setOnline(false);
    DECCoin(120);
    DataSave::SaveGlobalData();
    settle();
    desktopHost().setOnline(true);
    signOut();
    signIn("Ann");
    sync();
    EXPECT_EQ(getCoin(), 380);
    EXPECT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 380);
    // Settled by the first read that shows the cloud holding it.
    DataSave::getGlobalData();
    settle();
    EXPECT_EQ(getPurchaseCoin(), 0);
}

// A read answered after the one that settled the spending, but asked for before the cloud took the new balance.
TEST_F(CloudSave, ALateReadHandsNothingBack) {
    engine::store().setInt("HGameCoin", 500);
    signIn("Ann");
    sync();
    signOut();
    DECCoin(120);
    signIn("Ann");
    settle();
    ASSERT_EQ(getCoin(), 380);

    DataSave::getGlobalData();
    DataSave::getGlobalData();
    for (const int cloud : {380, 500}) DataSave::getDataResult(UserID, {"GlobalData", {"HGameCoin"}, {cloud}});
    EXPECT_EQ(getCoin(), 380);
    settle();
    EXPECT_EQ(getPurchaseCoin(), 0);
}

// Signed in and online, a write that fails leaves the cloud's larger balance, which must not come back.
TEST_F(CloudSave, SpendingInAWriteThatFailedIsTakenAsWell) {
    engine::store().setInt("HGameCoin", 500);
    signIn("Ann");
    sync();
    DECCoin(120);
    desktopHost().failNextWrite();
    DataSave::SaveGlobalData();
    settle();
    ASSERT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 500);
    signOut();
    signIn("Ann");
    sync();
    EXPECT_EQ(getCoin(), 380);
    EXPECT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 380);
}

// Earnings that reached the cloud must not hide a later spending whose write failed.
TEST_F(CloudSave, EarningsThatReachedTheCloudHideNoLaterSpending) {
    engine::store().setInt("HGameCoin", 500);
    signIn("Ann");
    sync();
    INCCoin(1000);
    DataSave::SaveGlobalData();
    settle();
    ASSERT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 1500);
    DECCoin(700);
    desktopHost().failNextWrite();
    DataSave::SaveGlobalData();
    settle();
    signOut();
    signIn("Ann");
    sync();
    EXPECT_EQ(getCoin(), 800);
    EXPECT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 800);
}

TEST_F(CloudSave, ANewAccountsFirstSyncSucceedsAndWrites) {
    DECCoin(30);
    signIn("Ann");
    sync();
    EXPECT_THAT(playtest::texts(), shows("Data Sync Success!"));
    EXPECT_EQ(getPurchaseCoin(), 0);
    EXPECT_EQ(cloudValue("Ann", "GlobalData", "HGameCoin"), 170);
    EXPECT_EQ(cloudValue("Ann", "TruckDoc_1", "HsetReachLevel_1"), 1);
    EXPECT_EQ(cloudValue("Ann", "TruckDoc_2", "HsetReachLevel_2"), -1) << "a locked restaurant";
}

TEST_F(CloudSave, ASecondAccountIsNotOverwrittenUnread) {
    server.writeDocuments(idOf("Bob"),
                          {{"GlobalData", {"HGameCoin"}, {9000}}, {"TruckDoc_1", {"HsetReachLevel_1"}, {8}}});
    signIn("Ann");
    sync();
    signOut();

    desktopHost().presetAccount("Bob");
    demoClass::signIn();
    runFrames(1);  // Signed in, and nothing of Bob's read yet.
    ASSERT_TRUE(isSignIn);
    DataSave::SaveGlobalData();
    DataSave::SaveTruckData(1);
    settle();
    EXPECT_EQ(cloudValue("Bob", "GlobalData", "HGameCoin"), 9000);
    EXPECT_EQ(cloudValue("Bob", "TruckDoc_1", "HsetReachLevel_1"), 8);
}

TEST_F(CloudSave, AnUnusableServicesFileEndsSignInWithAMessage) {
    connectHost(profile.path());
    signIn("Ann");
    settle();
    EXPECT_FALSE(isSignIn || IsSignInRunning);
    EXPECT_THAT(playtest::texts(), shows("Signing in failed"));
}

}  // namespace
