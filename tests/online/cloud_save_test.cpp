#include <climits>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <sstream>

#include "engine/io/files.h"
#include "engine/platform/system.h"
#include "online/online_test.h"
#include "online/popups/sync_progress.h"
#include "state/progress.h"
#include "state/wallet.h"

namespace {

// Another game on the same account: it writes its change of a balance over the cloud's balances as they are now, as
// a game that has just read them does, or as an older game does, which knows no revision.
void otherGameChanges(host::Database& server, const std::string& user, int amount, bool knowsRevisions,
                      const std::string& balance) {
    const host::Document now = server.readDocument(user, "GlobalData").value_or(host::Document{});
    const auto valueOf = [&](std::string_view key) {
        const auto found = std::ranges::find(now.keys, key);
        return found == now.keys.end() ? 0 : now.values[found - now.keys.begin()];
    };
    host::Document next{"GlobalData"};
    if (!knowsRevisions) {
        next.keys = {balance};
        next.values = {valueOf(balance) + amount};
    } else {
        host::GuardedKeys guarded{.keys = {"HGameCloudRevision", "HGameCloudWrite", balance}};
        for (const std::string& key : guarded.keys) guarded.seen.push_back(valueOf(key));
        guarded.values = {guarded.seen[0] + 1, 7, guarded.seen[2] + amount};
        next.guarded = guarded;
    }
    ASSERT_EQ(server.writeDocuments(user, {next}), std::vector{true});
}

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

    // The messages that told of damage kept aside, since the last look.
    static std::vector<engine::SystemRequests::Message> toldOfDamage() {
        std::vector<engine::SystemRequests::Message> told;
        for (const auto& message : std::exchange(engine::systemRequests().messages, {})) {
            if (message.text.starts_with("The cloud save was damaged and is kept aside.")) told.push_back(message);
        }
        return told;
    }

    struct TwoGames {
        const char* steps;
        int balance;
    };

    // Each case on an account of its own, which starts with `first` of the balance here and in the cloud.
    void playOnTwoGames(const std::string& balance, int first, void (*change)(int amount), int (*count)(),
                        std::initializer_list<TwoGames> cases) {
        int round = 0;
        for (const auto& [steps, expected] : cases) {
            const std::string account = engine::format("Ann%d", round++);
            engine::store().setInt(balance, first);
            signIn(account);
            sync();
            const host::Document start = server.readDocument(idOf(account), "GlobalData").value_or(host::Document{});
            ASSERT_EQ(cloudValue(account, "GlobalData", balance), first) << steps;

            std::istringstream words(steps);
            for (std::string step; words >> step;) {
                int amount = 0;
                if (step == "spend" && words >> amount) change(-amount);
                if (step == "earn" && words >> amount) change(amount);
                if ((step == "other" || step == "older") && words >> amount) {
                    otherGameChanges(server, idOf(account), amount, step == "other", balance);
                }
                if (step == "fail") desktopHost().failNextWrite();
                if (step == "anew") {
                    engine::Sqlite(profile / "services.db")
                        .run("DELETE FROM documents WHERE key IN ('HGameCloudRevision', 'HGameCloudWrite')");
                }
                if (step == "nobase") engine::store().remove(balance + "CloudBase");
                if (step == "send") DataSave::SaveGlobalData();
                if (step == "save") DataSave::SaveGlobalData(), settle();
                if (step == "read") DataSave::getGlobalData(), settle();
                if (step == "late") DataSave::getDataResult(UserID, start);
                if (step == "out") signOut();
                if (step == "in") signIn(account);
            }
            settle();
            EXPECT_EQ(count(), expected) << steps;
            EXPECT_EQ(cloudValue(account, "GlobalData", balance), expected) << steps;
            runSeconds(3);  // The sync's message closes.
            signOut();
        }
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

// Two games on one account, each with 1,000 coins: whatever the order of the reads and writes of the two, every coin
// spent on either stays spent, and what either earns adds up. Before, a game that spent signed out kept its larger
// balance over the cloud's lower one, and handed it to the other game too.
TEST_F(CloudSave, SpendingOnEitherOfTwoGamesStaysSpentInAnyOrder) {
    playOnTwoGames("HGameCoin", 1000, [](int amount) { amount < 0 ? DECCoin(-amount) : INCCoin(amount); }, getCoin,
                   {
                       {"spend 200 save other -100 read", 700},
                       {"out other -200 spend 100 in", 700},
                       {"spend 200 save out other -100 in", 700},
                       {"read other -200 spend 100 save read", 700},
                       {"spend 100 fail save other -200 read", 700},
                       {"spend 100 save late other -200 read late", 700},
                       {"spend 100 send spend 100 send other -100 read", 700},
                       {"spend 100 older -200 read", 700},
                       {"out other 500 spend 100 earn 50 in", 1450},
                       {"spend 300 fail save out other -200 in", 500},
                       // The documents begin anew under an older game, so a revision goes back.
                       {"anew spend 100 save", 900},
                   });
}

// Two games on one account hold its three Insta Serve. Whatever either spends stays spent, so that the two never spend
// more than the three, and what either earns adds up. Before, a booster merged by the larger count: a game that had
// used one took it back from the other's count, and two games of three spent five.
TEST_F(CloudSave, BoostersUsedOnEitherOfTwoGamesStayUsed) {
    playOnTwoGames(
        engine::format("BoosterCount_%d", kBoosterServeAll), 3,
        [](int amount) { amount < 0 ? decBooster(kBoosterServeAll, -amount) : addBooster(kBoosterServeAll, amount); },
        [] { return getBoosterCount(kBoosterServeAll); },
        {
            {"out other -3 spend 2 in", 0},
            {"spend 2 save other -1 read", 0},
            {"spend 1 older -1 read", 1},
            {"out spend 1 in", 2},
            {"out other 2 earn 1 in", 6},
            // The base of a build that merged boosters by the larger count has none of them.
            {"nobase read", 3},
            {"nobase spend 1 read", 2},
            // What the larger count keeps of such a profile is no change of its own: the other game's use stays.
            {"nobase other -1 read read", 2},
            {"nobase other -1 read spend 1 save read", 1},
        });
}

// A count from the cloud is held to the limit that the wallet holds its own to.
TEST_F(CloudSave, ACloudsLollipopsAreHeldToTheStorage) {
    const std::string lollipops = engine::format("BoosterCount_%d", kBoosterLollipop);
    server.writeDocuments(idOf("Ann"), {{"GlobalData", {lollipops, "HCandyStorage"}, {INT_MAX, 3}}});
    signIn("Ann");
    sync();
    EXPECT_EQ(getCandyStorage(), 15);
    EXPECT_EQ(getBoosterCount(kBoosterLollipop), 15);
    EXPECT_EQ(engine::store().getInt(lollipops), 15);
}

// The revision that every guarded write raises stops at the top of the int that every game reads it as: a write past
// it would wrap below the other games' bases, and they would take every later read for one from before their own.
TEST_F(CloudSave, ARevisionAtTheTopOfItsRangeIsNotRaisedPastIt) {
    engine::store().setInt("HGameCoin", 500);
    server.writeDocuments(idOf("Ann"), {{"GlobalData", {"HGameCloudRevision", "HGameCoin"}, {INT_MAX, 500}}});
    signIn("Ann");
    DECCoin(100);
    sync();
    EXPECT_THAT(playtest::texts(), shows("Data Sync Failed")) << "the balances cannot go out";
    EXPECT_EQ(cloudValue("Ann", "GlobalData", "HGameCloudRevision"), INT_MAX);
    DataSave::getGlobalData();
    settle();
    EXPECT_EQ(getCoin(), 400);
}

// A stored value that is not a whole number in the range of a document's values is damage, and so is a balance below
// nothing, which no game spends to. The read fails as one of a damaged file does, and the game keeps its own values.
// Trying again would never mend it: the document is kept aside, the player told, and the next sync writes the game's
// own values.
TEST_F(CloudSave, ADamagedDocumentFailsTheReadAndIsKeptAsideForTheNextSyncToWriteAnew) {
    const std::string booster = engine::format("BoosterCount_%d", kBoosterServeAll);
    const struct {
        std::string key;
        const char* value;
        std::string kept;  // As the row reads as a text.
    } cases[] = {{"HGameDiamond", "99999999999", "99999999999"},
                 {"HGameDiamond", "-99999999999", "-99999999999"},
                 {"HGameCoin", "'lots'", "lots"},
                 {"HGameCoin", "x'00c8'", std::string("\0\xc8", 2)},
                 {"HGameCoin", "2.5", "2.5"},
                 {"HGameCoin", "-1", "-1"},
                 {"HGameDiamond", "-2147483648", "-2147483648"},
                 {booster, "-1", "-1"}};
    int round = 0;
    for (const auto& [key, value, kept] : cases) {
        SCOPED_TRACE(key + " " + value);
        const std::string account = engine::format("Ann%d", round++);
        engine::store().setInt("HGameCoin", 200);
        engine::store().setInt("HGameDiamond", 30);
        engine::store().setInt(booster, 2);
        signIn(account);
        sync();
        ASSERT_EQ(cloudValue(account, "GlobalData", key), engine::store().getInt(key));
        runSeconds(3);
        engine::Sqlite(profile / "services.db")
            .run(engine::format("UPDATE documents SET value = %s WHERE key = ?", value).c_str(), {key});

        sync();
        EXPECT_THAT(playtest::texts(), shows("Data Sync Failed"));
        EXPECT_THAT(toldOfDamage(), testing::SizeIs(1));
        EXPECT_EQ(getCoin(), 200);
        EXPECT_EQ(getDiamond(), 30);
        EXPECT_EQ(getBoosterCount(kBoosterServeAll), 2);
        EXPECT_EQ(engine::Sqlite(profile / "services.db")
                      .run("SELECT value FROM documents_set_aside WHERE user = ? AND key = ?", {idOf(account), key}),
                  engine::Sqlite::Rows{{kept}})
            << "kept as it was";
        runSeconds(3);

        sync();
        EXPECT_THAT(playtest::texts(), shows("Data Sync Success!"));
        EXPECT_THAT(toldOfDamage(), testing::IsEmpty());
        EXPECT_EQ(cloudValue(account, "GlobalData", key), engine::store().getInt(key));
        EXPECT_EQ(getCoin(), 200);
        runSeconds(3);
        signOut();
    }
}

// A services file that SQLite finds malformed fails every game that shares it, for good, and so does one of another
// shape: a table of other columns, one whose rows another program's trigger refuses, or a view in a table's place.
// It is kept aside with its log, the player told, and the next try makes a new one, to which the next sync writes the
// game's own values.
TEST_F(CloudSave, AMalformedOrReshapedServicesFileIsKeptAsideAndTheNextSyncWritesTheGamesOwn) {
    const std::string file = profile / "services.db";
    const auto reshape = [&](const char* sql) { return [&file, sql] { engine::Sqlite(file).script(sql); }; };
    const struct {
        const char* what;
        std::function<void()> damage;
    } cases[] = {
        {"malformed",
         [&] {
             engine::Sqlite(file).script("PRAGMA wal_checkpoint(TRUNCATE)");
             std::fstream garbled(file, std::ios::in | std::ios::out | std::ios::binary);
             garbled << "no database here";
         }},
        {"other columns", reshape("DROP TABLE documents; CREATE TABLE documents (user TEXT, name TEXT, data BLOB)")},
        {"a trigger on the records",
         reshape("CREATE TRIGGER refuse BEFORE INSERT ON fields BEGIN SELECT RAISE(ABORT, 'no'); END")},
        {"a trigger on the documents",
         reshape("CREATE TRIGGER refuse BEFORE INSERT ON documents BEGIN SELECT RAISE(ABORT, 'no'); END")},
        {"a view",
         reshape("DROP TABLE accounts; CREATE VIEW accounts AS SELECT 'A' AS id, 'B' AS name, '' AS photo_url")},
    };
    int round = 0;
    for (const auto& [what, damage] : cases) {
        SCOPED_TRACE(what);
        engine::store().setInt("HGameCoin", 200 + round);
        signIn("Ann");
        sync();
        runSeconds(3);
        disconnectHost();
        damage();

        connectHost(file);
        signIn("Ann");
        EXPECT_FALSE(isSignIn);
        EXPECT_THAT(toldOfDamage(), testing::SizeIs(1));
        const std::string aside = engine::format("%s.damaged-%d", file, ++round);
        EXPECT_TRUE(engine::files::exists(aside));
        if (round == 1) {
            EXPECT_THAT(engine::files::read(aside).value_or(""), testing::StartsWith("no database here"));
        }
        signIn("Ann");
        ASSERT_TRUE(isSignIn);
        sync();
        EXPECT_THAT(playtest::texts(), shows("Data Sync Success!"));
        host::Database now(file);
        const auto written = now.readDocument(now.openAccount("Ann", "").id, "GlobalData");
        ASSERT_TRUE(written);
        EXPECT_EQ(written->values[std::ranges::find(written->keys, "HGameCoin") - written->keys.begin()], 199 + round);
        runSeconds(3);
        signOut();
    }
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

// A restaurant left behind is completed from its cloud document, with its own configuration's set-up, in a frame of
// the game thread after the answer came: never inside the request, where the answer's thread could run it.
TEST_F(CloudSave, ALeftBehindRestaurantIsSetUpInALaterFrame) {
    signIn("Ann");
    sync();
    setTruckStatus(39, kTruckOpen);
    setTruckStatus(40, kTruckOpen);
    server.writeDocuments(idOf("Ann"), {{"TruckDoc_39", {"HsetReachLevel_39"}, {3}}});
    DataSave::getTruckData(39);
    EXPECT_LT(getItemLevel(39, 16), 3) << "merged inside the request";
    settle();
    EXPECT_EQ(getItemLevel(39, 16), 3);
    EXPECT_EQ(getItemLevel(39, 516), 1);
    EXPECT_EQ(ItemEnd, 16);
}
