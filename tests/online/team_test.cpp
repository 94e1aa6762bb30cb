#include "engine/scene/director.h"
#include "online/chat.h"
#include "online/online_test.h"
#include "online/popups/waiting.h"
#include "online/teams/chat_view.h"
#include "online/teams/team_dialog.h"
#include "online/teams/team_hub.h"
#include "online/teams/team_info.h"
#include "online/teams/team_list.h"
#include "playtest/script.h"
#include "state/progress.h"
#include "support/full_disk.h"
#include "support/sync_log.h"

using namespace host;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

class Teams : public OnlineTest {
protected:
    Teams() {
        setTruckStatus(2, kTruckOpen);
        signIn("Ann");
    }

    // Puts players, given as id and level, into the team of `leader`.
    void addMembers(const std::string& leader, const std::map<std::string, int>& levels) {
        store({WriteFields{
            Collection::Teams, leader, {{"TeamID", leader}, {"TeamName", "Cooks"}, {"TeamType", "Public"}}}});
        for (const auto& [id, level] : levels) {
            store({WriteFields{Collection::Teams, leader, {{id, id}}},
                   WriteFields{
                       Collection::Players,
                       id,
                       {{"ID", id}, {"DisplayName", id}, {"TeamID", leader}, {"ReachLevel", std::to_string(level)}}}});
        }
    }

    bool goesThrough(std::function<void(const EditTicket&)> send) {
        bool done = false;
        awaitServerEdit(screen, {"Test", std::move(send), [&] { done = true; }});
        settle();
        EXPECT_FALSE(screen->child(kTagWaitingForEdit));
        return done;
    }

    std::vector<std::string> chatOf(const std::string& team) {
        std::vector<std::string> lines;
        for (const auto& [key, message] : server.chat(team)) lines.push_back(message.sender + " " + message.text);
        return lines;
    }
};

TEST_F(Teams, SignInCreatesAndCompletesTheOwnRecord) {
    ASSERT_TRUE(findPlayer(UserID));
    EXPECT_EQ(fieldText(*findPlayer(UserID), "TeamID"), "0");
    EXPECT_EQ(fieldText(*findPlayer(UserID), "League5Score"), "0");
    EXPECT_EQ(UserID, idOf("aNN"));
    EXPECT_THAT(UserID, testing::MatchesRegex("[0-9A-Z]{16}"));
}

TEST_F(Teams, ALeavingLeaderHandsTeamChatAndGiftsToTheBestMember) {
    addMembers(UserID, {{UserID, 99}, {"low", 5}, {"best", 40}, {"mid", 12}});
    store({PostMessage{UserID, {"mid", HeartGift{"low", "1.0", UserID}.text()}, "low"}});
    settle();
    ASSERT_TRUE(
        goesThrough([](const EditTicket& ticket) { DataSave::LBRemoveMemberFromTeam(UserID, UserID, ticket); }));

    EXPECT_FALSE(ownTeam() || findTeam(UserID));
    ASSERT_TRUE(findTeam("best"));
    EXPECT_EQ(teamOf("low"), findTeam("best"));
    EXPECT_EQ(fieldText(*findTeam("best"), "Member"), "3");
    EXPECT_EQ(fieldText(*findTeam("best"), "TeamScore"), "57");
    EXPECT_THAT(chatOf("best"), ElementsAre("mid Heart Sent(low){1.0}[best]", UserID + " Leader has left the team....",
                                            "best has become the new leader...."));
    EXPECT_THAT(chatOf(UserID), ElementsAre());
}

TEST_F(Teams, RemovingAMemberKeepsTheCountAndNamesWhoLeft) {
    addMembers(UserID, {{UserID, 20}, {"one", 7}, {"two", 3}});
    settle();
    ASSERT_TRUE(goesThrough([](const EditTicket& ticket) { DataSave::LBRemoveMemberFromTeam(UserID, "two", ticket); }));
    EXPECT_EQ(fieldText(*ownTeam(), "Member"), "2");
    EXPECT_EQ(fieldText(*ownTeam(), "TeamScore"), "27");
    EXPECT_FALSE(teamOf("two"));
    EXPECT_THAT(chatOf(UserID), ElementsAre("two left the team...."));
}

TEST_F(Teams, OnlyTheLeaderRemovesOthers) {
    addMembers("boss", {{"boss", 1}, {UserID, 1}, {"other", 1}});
    settle();
    EXPECT_FALSE(
        goesThrough([](const EditTicket& ticket) { DataSave::LBRemoveMemberFromTeam("boss", "other", ticket); }));
    EXPECT_TRUE(teamOf("other"));
}

TEST_F(Teams, WhoeverLosesTheRaceForTheLastPlaceStaysInTheOldTeam) {
    std::map<std::string, int> members{{"boss", 1}};
    while (members.size() < kTeamMemberLimit - 1) members["m" + std::to_string(members.size())] = 1;
    addMembers("boss", members);
    addMembers(UserID, {{UserID, 11}});
    settle();

    addMembers("boss", {{"rival", 1}});  // This game has not heard of it yet.
    const auto join = [](const EditTicket& ticket) { DataSave::LBJoinTeam("boss", UserID, ticket); };
    EXPECT_FALSE(goesThrough(join));
    EXPECT_FALSE(goesThrough(join));
    EXPECT_EQ(std::ssize(getTeamMember(*findTeam("boss"))), kTeamMemberLimit);
    EXPECT_EQ(ownTeam(), findTeam(UserID));
    EXPECT_TRUE(ownTeam());
}

TEST_F(Teams, AnUnansweredEditTimesOutWithAMessage) {
    bool failed = false;
    awaitServerEdit(screen, {.operation = "Test", .send = [](const EditTicket&) {}, .onFail = [&] { failed = true; }});
    runSeconds(11);
    EXPECT_TRUE(failed);
    EXPECT_FALSE(screen->child(kTagWaitingForEdit));
    EXPECT_THAT(playtest::texts(), shows("could not be saved"));
}

TEST_F(Teams, ChatBatchesAddUpInOrderEvenWhenTheClockGoesBack) {
    addMembers("boss", {{"boss", 1}, {UserID, 1}});
    DataSave::LBChatReadAllMsg("boss");
    for (const char* text : {"first", "second", "third"}) {
        store({PostMessage{"boss", {"boss", text}}, PostMessage{"elsewhere", {"boss", "not ours"}}});
        engine::advanceClock(-100);
        settle();
    }
    std::vector<std::string> texts;
    for (const auto& [key, entry] : LBTChatTemp) texts.push_back(entry.text);
    EXPECT_THAT(texts, ElementsAre("first", "second", "third"));
}

// A row that another program wrote into the file with a time stamp far ahead hid every message after it.
TEST_F(Teams, MessagesComeInTheOrderTheyArriveWhateverTheirTimeStampsSay) {
    addMembers("boss", {{"boss", 1}, {UserID, 1}});
    settle();
    screen->add<FB_TeamPopup>();
    settle();
    const std::string ahead = "99999999999.000000", behind = "0000000001.000000";
    engine::Sqlite planter(profile / "services.db");
    for (const std::string& key : {ahead, behind, std::string("-5.000000")}) {
        planter.run("INSERT INTO messages VALUES (?, 'boss', 'boss', ?, '')",
                    {std::atoll(key.c_str()) * 1'000'000, "stamped " + key});
    }
    settle();
    store({PostMessage{"boss", {"boss", "after them"}}});
    settle();
    EXPECT_THAT(playtest::texts(),
                testing::IsSupersetOf({"stamped " + ahead, "stamped " + behind, std::string("after them")}));
    EXPECT_EQ(LBTChatDetailsNew.size(), 4u);

    // A time stamp after the message came is shown as that moment; one long past as it stands.
    const engine::DateTime today = engine::localTime();
    EXPECT_EQ(chatDateText(ahead, true), engine::format("%d:%02d", today.hour, today.minute));
    EXPECT_EQ(chatDateText(behind, true), "1-1-1970");
}

TEST_F(Teams, AMessageThatWouldPassForANoticeIsRefusedAndThePlayerIsToldWhy) {
    addMembers("boss", {{"boss", 1}, {UserID, 1}});
    settle();
    screen->add<FB_TeamPopup>();
    settle();
    playtest::play("press Chat\ntype \"Ann joined the team....\"\npress Send\nwait 1");
    EXPECT_THAT(playtest::texts(), shows("cannot hold the words that the game uses"));
    EXPECT_THAT(chatOf("boss"), testing::IsEmpty());
}

// The texts of the chat's rows, top to bottom, whether scrolled into view or not.
std::vector<std::string> chatRows() {
    std::vector<std::string> rows;
    const std::function<void(engine::Node&)> collect = [&](engine::Node& node) {
        if (const auto* label = dynamic_cast<engine::Label*>(&node)) rows.push_back(label->text());
        for (engine::Node* child : node.children()) collect(*child);
    };
    auto* list = static_cast<TeamList*>(playtest::findTopmost(
        [](engine::Node& node) { return dynamic_cast<TeamList*>(&node) && node.ancestor<ChatView>(); }));
    if (list) {
        for (engine::Node* row : list->items()->children()) collect(*row);
    }
    std::erase_if(rows, [](const std::string& text) { return !text.starts_with("said "); });
    return rows;
}

std::vector<std::string> numbered(const std::string& text, int from, int to) {
    std::vector<std::string> texts;
    for (int i = from; i < to; ++i) texts.push_back(engine::format("said %s %d", text, i));
    return texts;
}

// 200 rows stamped in 2100 from one player, before and after two real messages, were all that the hub showed.
TEST_F(Teams, OneSendersFloodLeavesRoomForEveryoneElse) {
    const std::int64_t k2100 = 4'102'444'800'000'000;
    const auto flood = [&](int from, int to) {
        engine::Sqlite planter(profile / "services.db");
        for (int i = from; i < to; ++i) {
            // Spread out, apart from the moments that the file gives out after them.
            planter.run("INSERT INTO messages VALUES (?, 'boss', 'spammer', ?, '')",
                        {k2100 + 10 * i, engine::format("said spam %d", i)});
        }
    };
    const auto talk = [&] {
        for (const char* text : {"said real 0", "said real 1"}) store({PostMessage{"boss", {"boss", text}}});
    };
    std::vector<std::string> expected = numbered("real", 0, 2);
    for (const std::string& spam : numbered("spam", 100, 200)) expected.push_back(spam);

    for (const bool openFirst : {false, true}) {
        addMembers("boss", {{"boss", 1}, {"spammer", 1}, {UserID, 1}});
        store({RemoveRecord{Collection::Teams, "boss"}});
        addMembers("boss", {{"boss", 1}, {"spammer", 1}, {UserID, 1}});
        settle();
        if (openFirst) screen->add<FB_TeamPopup>();
        flood(0, 100);
        settle();
        talk();
        settle();
        flood(100, 200);
        settle();
        if (!openFirst) screen->add<FB_TeamPopup>();
        settle();
        EXPECT_THAT(chatRows(), ElementsAreArray(expected)) << (openFirst ? "open first" : "opened after");
        screen->removeAllChildren();
        settle();
    }

    // Two players who talk by turns keep the newest 200 rows whole.
    screen->add<FB_TeamPopup>();
    settle();
    for (int i = 0; i < 150; ++i) {
        store({PostMessage{"boss", {"boss", engine::format("said turn %d", 2 * i)}},
               PostMessage{"boss", {UserID, engine::format("said turn %d", 2 * i + 1)}}});
    }
    settle();
    const std::vector<std::string> rows = chatRows();
    EXPECT_THAT(std::vector(rows.end() - 200, rows.end()), ElementsAreArray(numbered("turn", 100, 300)));
    EXPECT_EQ(rows.size(), 200u);
}

TEST_F(Teams, AGiftReachesOnlyItsAddresseeAndIsAcceptedOnce) {
    addMembers("boss", {{"boss", 1}, {UserID, 1}});
    store({PostMessage{"boss", {"boss", HeartGift{UserID, "1.0", "boss"}.text()}, UserID},
           PostMessage{"boss", {"boss", HeartGift{"other", "2.0", "boss"}.text()}, "other"}});
    settle();
    DataSave::LBChatReadAllHeartReqest();
    settle();
    EXPECT_EQ(LBTChatHeartRequest.size(), 1u);
    ASSERT_EQ(MailData.size(), 1u);
    const auto accept = [mail = MailData[0]](const EditTicket& ticket) {
        DataSave::LBChatUpdateKey(mail.chatKey, mail.text, mail.text + kHeartAcceptedMarker, ticket);
    };
    EXPECT_TRUE(goesThrough(accept));
    EXPECT_FALSE(goesThrough(accept));
}

// A private team's join requests wait in one text, which would grow with every player who asks: the team takes so
// many, and the player who asks beyond them is told to try again, with nothing written.
TEST_F(Teams, APrivateTeamTakesABoundedNumberOfJoinRequests) {
    const auto requests = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += engine::format("%016X,", i);
        return text;
    };
    for (const int waiting : {kMostJoinRequests - 1, kMostJoinRequests}) {
        SCOPED_TRACE(waiting);
        store({RemoveRecord{Collection::Teams, "boss"}, WriteFields{Collection::Teams,
                                                                    "boss",
                                                                    {{"TeamID", "boss"},
                                                                     {"TeamName", "Cooks"},
                                                                     {"TeamType", "Private"},
                                                                     {"boss", "boss"},
                                                                     {"TeamRequest", requests(waiting)}}}});
        settle();
        screen->add<FB_OTInfo>(*findTeam("boss"));
        settle();
        playtest::press("Join");
        settle();
        const bool taken = waiting < kMostJoinRequests;
        EXPECT_EQ(std::ssize(joinRequests(*findTeam("boss"))), taken ? waiting + 1 : waiting);
        if (taken) {
            EXPECT_THAT(playtest::texts(), testing::Contains("Requesting"));
        } else {
            EXPECT_THAT(playtest::texts(), shows("Too many players are waiting to join this team."));
        }
        screen->removeAllChildren();
        settle();
    }

    // Answering one of a longer list, as an earlier build let it grow, keeps those who asked first, as many as the
    // game may write back.
    store({RemoveRecord{Collection::Teams, "boss"},
           WriteFields{Collection::Teams,
                       UserID,
                       {{"TeamID", UserID}, {"TeamName", "Woks"}, {"TeamType", "Private"}, {UserID, "Ann"}}},
           WriteFields{Collection::Players, "asker", {{"ID", "asker"}, {"DisplayName", "Bob"}, {"TeamID", "0"}}}});
    engine::Sqlite earlierBuild(profile / "services.db");
    earlierBuild.run("UPDATE clock SET revision = revision + 1");
    earlierBuild.run("REPLACE INTO fields VALUES ('teams', ?, 'TeamRequest', ?)", {UserID, requests(1000)});
    earlierBuild.run("REPLACE INTO stamps SELECT 'teams', ?, revision FROM clock", {UserID});
    settle();
    EXPECT_TRUE(goesThrough([](const EditTicket& ticket) { DataSave::LBJoinTeam(UserID, "asker", ticket); }));
    const std::vector<std::string> left = joinRequests(*findTeam(UserID));
    EXPECT_EQ(left, joinRequests({{"TeamRequest", requests(host::kLongestWritten / 17)}}));
}

TEST_F(Teams, StrangersAndHostileTextAreShownAsTheyAre) {
    const std::string hostile = "%s%n'; DROP TABLE fields;--";
    addMembers(UserID, {{UserID, 11}});
    store({WriteFields{Collection::Teams, UserID, {{"../ghost", "x"}, {"TeamIcon", "-7"}}},
           PostMessage{UserID, {"../ghost", kJoinedMessage}}, PostMessage{UserID, {"../ghost", hostile}}});
    settle();
    screen->add<FB_TeamPopup>();
    settle();
    EXPECT_THAT(playtest::texts(), testing::IsSupersetOf({hostile, std::string("Player joined the team")}));
    playtest::press("My Team");
    EXPECT_THAT(playtest::texts(), testing::IsSupersetOf({"Player", "0", "2/50"}));
}

// A megabyte of chat froze the hub for a minute, and a long name painted over every row of a ranking.
TEST_F(Teams, WhatOthersWriteIsShownNoLongerThanThePlayerMayTypeIt) {
    addMembers("boss", {{"boss", 40}, {UserID, 1}});
    // As long as another game writes them.
    store({WriteFields{Collection::Players, "boss", {{"DisplayName", std::string(host::kLongestWritten, 'Z')}}},
           WriteFields{Collection::Teams, "boss", {{"TeamName", std::string(host::kLongestWritten, 'Q')}}},
           PostMessage{"boss", {"boss", std::string(host::kLongestWritten, 'J')}}});
    settle();
    screen->add<FB_TeamPopup>();
    settle();
    const auto longestShown = [](char letter) {
        size_t longest = 0;
        for (const std::string& text : playtest::texts()) {
            if (text.find(letter) != std::string::npos) longest = std::max(longest, text.size());
        }
        return longest;
    };
    EXPECT_EQ(longestShown('J'), size_t(kLongestShownMessage));
    EXPECT_EQ(longestShown('Z'), size_t(kLongestPlayerName));
    EXPECT_EQ(longestShown('Q'), size_t(kLongestTeamName));
    for (const char* tab : {"Top Team", "Top Player", "My Team"}) {
        playtest::press(tab);
        EXPECT_EQ(longestShown('Q'), size_t(kLongestTeamName)) << tab;
    }
    // The records are kept whole: edits are checked against them.
    EXPECT_EQ(fieldText(*findTeam("boss"), team_field::kName).size(), size_t(host::kLongestWritten));
}

TEST_F(Teams, AnOpenHubFollowsWhatOtherGamesDo) {
    addMembers("boss", {{"boss", 1}, {UserID, 1}});
    settle();
    screen->add<FB_TeamPopup>();
    store({PostMessage{"boss", {"boss", "Welcome"}}});
    settle();
    EXPECT_THAT(playtest::texts(), shows("Welcome"));

    store(
        {RemoveField{Collection::Teams, "boss", UserID}, WriteFields{Collection::Players, UserID, {{"TeamID", "0"}}}});
    settle();
    EXPECT_THAT(playtest::texts(), testing::AllOf(shows("Create Team"), testing::Not(shows("Welcome"))));
}

// Only the rows in view are shown, so the list is read at its top and then at its bottom.
TEST_F(Teams, TopPlayersAreRankedByLevelAHundredAtMost) {
    for (int player = 0; player < 105; ++player) {
        const std::string id = engine::format("p%03d", player);
        store({WriteFields{Collection::Players,
                           id,
                           {{"ID", id}, {"DisplayName", id}, {"ReachLevel", std::to_string(200 + player * 4 % 105)}}}});
    }
    settle();
    screen->add<FB_TeamPopup>();
    settle();
    playtest::press("Top Player");
    const auto levelsShown = [] {
        std::vector<int> levels;
        for (const std::string& text : playtest::texts()) {
            if (text.starts_with('p')) levels.push_back(fieldNumber(*findPlayer(text), player_field::kReachLevel));
        }
        return levels;
    };
    // Levels 200 to 304, each once; the own player's is lower.
    const auto ranksFrom = [](int best, size_t count) {
        std::vector<int> levels(count);
        for (int& level : levels) level = best--;
        return levels;
    };
    std::vector<int> levels = levelsShown();
    ASSERT_GT(levels.size(), 3u);
    EXPECT_EQ(levels, ranksFrom(304, levels.size()));

    playtest::play("wheel 691 313 -200");
    levels = levelsShown();
    ASSERT_GT(levels.size(), 3u);
    EXPECT_EQ(levels, ranksFrom(205 + static_cast<int>(levels.size()) - 1, levels.size()));
}

}  // namespace

namespace {

// What a game that was killed before the answer of a paid edit left in the profile.
class PaidEdits : public OnlineTest {
protected:
    PaidEdits() {
        setTruckStatus(2, kTruckOpen);
        engine::store().setInt("HGameDiamond", 12);
        engine::store().setInt("HGameHearts", 2);
    }

    // The frames here outrun the disk.
    static void settleOnTheDisk() {
        for (int frame = 0; frame < 30; ++frame) {
            runFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static bool paidEditsLeft() {
        return std::ranges::any_of(engine::store().keys(),
                                   [](const std::string& key) { return key.starts_with("PaidEdit_"); });
    }
};

TEST_F(PaidEdits, ANoteIsSettledAtTheNextSignInByWhetherTheServicesFileHoldsItsMark) {
    ASSERT_TRUE(server.commit({WriteFields{Collection::Teams, "T", {{"TeamName", "Woks"}}}}, engine::now(), "LANDED"));
    engine::store().setString("PaidEdit_LANDED", "-5 0 1");
    engine::store().setString("PaidEdit_LOST", "-5 0 0");
    // A note that the game cannot have written takes and gives nothing.
    for (const char* note : {"-5 0", "-5 0 x", "-5000000 0 0", "99999999999 0 0"}) {
        ASSERT_TRUE(server.commit({}, engine::now(), note));
        engine::store().setString(std::string("PaidEdit_") + note, note);
    }

    signIn("Ann");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    EXPECT_EQ(engine::store().getInt("HGameHearts"), 3);
    for (const std::string& key : engine::store().keys()) EXPECT_FALSE(key.starts_with("PaidEdit_")) << key;
}

// A copy of the profile taken while a note waited (a backup, or a profile copied for the same account) finds the mark
// spent once the note is paid: the takings reach the account once. So does a note that a kill left paid, whose mark
// the services file still held.
TEST_F(PaidEdits, AMarkIsSpentOnceItsTakingsArePaidSoACopyOfTheNotePaysNothing) {
    ASSERT_TRUE(server.commit({}, engine::now(), "LANDED"));
    ASSERT_TRUE(server.commit({}, engine::now(), "PAIDBEFORE"));
    engine::store().setString("PaidEdit_LANDED", "-5 0 1");
    engine::store().setString("PaidEdit_PAIDBEFORE", "paid");
    signIn("Ann");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    EXPECT_EQ(engine::store().getInt("HGameHearts"), 3);
    EXPECT_FALSE(server.holdsMark("LANDED"));
    EXPECT_FALSE(server.holdsMark("PAIDBEFORE"));
    for (const std::string& key : engine::store().keys()) EXPECT_FALSE(key.starts_with("PaidEdit_")) << key;

    // The copy is put back.
    engine::store().setInt("HGameDiamond", 12);
    engine::store().setString("PaidEdit_LANDED", "-5 0 1");
    signIn("Ann");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 12);
    EXPECT_FALSE(engine::store().contains("PaidEdit_LANDED"));
}

// Every copy of a profile holds its waiting note, so the note takes a mark of its own before it is looked up, and the
// lookup moves the commit's mark to it: the copy that asks first pays, and a copy that asks later finds the mark gone,
// whether the first has spent it yet or not. A lookup that a kill cut short left the marks the note had before, and
// the next one still finds the commit by them.
TEST_F(PaidEdits, OfTheCopiesOfANoteOnlyTheOneThatClaimsItsMarkFirstPays) {
    const struct {
        const char* what;
        std::vector<std::string> inFile;
        const char* mark;
        const char* note;
        int diamonds;
        // The mark that is still held after: the other copy's, which it spends once it has paid.
        std::string left;
    } cases[] = {
        {"as the kill of the paid edit left it", {"LANDED"}, "LANDED", "-5 0 0", 7},
        {"a copy that asked first", {"COPYFIRST"}, "LANDED", "-5 0 0", 12, "COPYFIRST"},
        {"killed before its claim was made", {"LANDED"}, "OWN", "-5 0 0 LANDED", 7},
        {"killed before its claim was answered", {"OWN"}, "OWN", "-5 0 0 LANDED", 7},
        {"killed at two sign-ins", {"SECOND"}, "THIRD", "-5 0 0 LANDED SECOND", 7},
        {"after a copy of it that asked first", {"COPYFIRST"}, "OWN", "-5 0 0 LANDED", 12, "COPYFIRST"},
        {"as many marks as a note keeps", {"LANDED"}, "NINTH", "-5 0 0 LANDED 2 3 4 5 6 7 8", 7},
        // More marks than the game keeps: a note that it cannot have written is dropped unread.
        {"ten marks", {"LANDED"}, "TENTH", "-5 0 0 LANDED 2 3 4 5 6 7 8 9", 12, "LANDED"},
    };
    for (const auto& [what, inFile, mark, note, diamonds, left] : cases) {
        SCOPED_TRACE(what);
        for (const std::string& held : inFile) ASSERT_TRUE(server.commit({}, engine::now(), held));
        engine::store().setInt("HGameDiamond", 12);
        engine::store().setString(std::string("PaidEdit_") + mark, note);
        signIn("Ann");
        EXPECT_EQ(engine::store().getInt("HGameDiamond"), diamonds);
        for (const std::string& key : engine::store().keys()) EXPECT_FALSE(key.starts_with("PaidEdit_")) << key;
        for (const std::string& held : inFile) EXPECT_EQ(server.holdsMark(held), held == left) << held;
        server.spendMark(left);
        signOut();
    }
}

// Two copies of a note that reached its bound of earlier marks, started together: the first claims, pays, and is
// stopped before it spends the mark; the second asks while the first holds it, and pays nothing.
TEST_F(PaidEdits, OfTwoCopiesOfANoteAtItsBoundOfMarksOnlyOnePays) {
    ASSERT_TRUE(server.commit({}, engine::now(), "LANDED"));
    const auto startCopy = [this] {
        for (const std::string& key : engine::store().keys()) {
            if (key.starts_with("PaidEdit_")) engine::store().remove(key);
        }
        engine::store().setInt("HGameDiamond", 12);
        engine::store().setString("PaidEdit_NINTH", "-5 0 0 LANDED 2 3 4 5 6 7 8");
        disconnectHost();
        connectHost(profile / "services.db");
    };
    startCopy();
    desktopHost().afterEachWrite([this] {
        if (!server.holdsMark("LANDED")) desktopHost().setOnline(false);
    });
    signIn("Ann");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    ASSERT_TRUE(paidEditsLeft()) << "the mark is not spent yet";

    startCopy();
    signIn("Ann");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 12);
    EXPECT_FALSE(paidEditsLeft());
}

// The games before the marks were spent kept every one for good, however long ago it was paid: a copy of such a
// game's profile, taken while a note waited, found it held. A file that no game has numbered yet is theirs.
TEST_F(PaidEdits, AMarkLeftByAGameThatKeptThemForGoodIsTakenAsSpent) {
    ASSERT_TRUE(server.commit({}, engine::now(), "HELPED"));
    engine::Sqlite(profile / "services.db").script("PRAGMA user_version = 0; DELETE FROM documents WHERE user = ''");
    engine::store().setInt("HGameCoin", 1000);
    const auto helpAgain = [this](const char* mark) {
        engine::store().setString(std::string("PaidEdit_") + mark, "0 500 -1");
        disconnectHost();
        connectHost(profile / "services.db");
        signIn("Ann");
    };
    helpAgain("HELPED");
    EXPECT_EQ(engine::store().getInt("HGameCoin"), 1000);
    EXPECT_EQ(engine::store().getInt("HGameHearts"), 2);
    EXPECT_FALSE(engine::store().contains("PaidEdit_HELPED"));
    EXPECT_FALSE(server.holdsMark("HELPED"));

    // Once numbered, the file's marks are of this game's commits.
    ASSERT_TRUE(server.commit({}, engine::now(), "LATER"));
    helpAgain("LATER");
    EXPECT_EQ(engine::store().getInt("HGameCoin"), 1500);
    EXPECT_EQ(engine::store().getInt("HGameHearts"), 1);

    // A file written anew from its rows, as a restore from a dump does, has lost the number in its header only.
    ASSERT_TRUE(server.commit({}, engine::now(), "RESTORED"));
    engine::Sqlite(profile / "services.db").script("PRAGMA user_version = 0");
    helpAgain("RESTORED");
    EXPECT_EQ(engine::store().getInt("HGameCoin"), 2000);
    EXPECT_EQ(engine::store().getInt("HGameHearts"), 0);
    EXPECT_EQ(engine::Sqlite(profile / "services.db").number("PRAGMA user_version"), kShapeVersion);
}

// A game that starts offline signs in again without asking the services file: the note is settled once the connection
// is back.
TEST_F(PaidEdits, ANoteLeftAtAnOfflineSignInIsSettledOnceTheConnectionIsBack) {
    signIn("Ann");
    ASSERT_TRUE(server.commit({WriteFields{Collection::Teams, "T", {{"TeamName", "Woks"}}}}, engine::now(), "LANDED"));
    engine::store().setString("PaidEdit_LANDED", "-5 0 0");
    desktopHost().setOnline(false);
    desktopHost().resumeSignIn();
    settle();
    ASSERT_TRUE(isSignIn);
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 12);
    desktopHost().setOnline(true);
    runSeconds(5);
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    EXPECT_FALSE(engine::store().contains("PaidEdit_LANDED"));
}

// A power cut may undo a commit that was not yet on the disk. So each services commit that the profile pays or drops a
// note by, a claim, a paid team and its spent mark, is on the disk before the call returns, and so before the frame
// that pays by its answer is saved.
TEST_F(PaidEdits, WhatTheProfilePaysByIsOnTheDiskBeforeThePayment) {
    ASSERT_EQ(engine::store().open(profile / "saved"), engine::Store::OpenResult::Opened);
    engine::store().setInt("HGameDiamond", 12);
    ASSERT_TRUE(server.commit({}, engine::now(), "LANDED"));
    engine::store().setString("PaidEdit_LANDED", "-5 0 0");
    SyncLog log;
    std::vector<std::vector<std::string>> unsynced;
    desktopHost().afterEachWrite([&] { unsynced.push_back(SyncLog::unsynced(log.events(), "services.db")); });
    signIn("Ann");
    settleOnTheDisk();
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    awaitServerEdit(screen, {.operation = "Test",
                             .send =
                                 [](const EditTicket& ticket) {
                                     DataSave::LBCreateTeam({{"TeamName", "Woks"}}, ticket);
                                 },
                             .takings = {.diamonds = -5}});
    settleOnTheDisk();
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 2);
    EXPECT_FALSE(paidEditsLeft());
    EXPECT_THAT(log.events(), testing::Contains(SyncLog::Event{SyncLog::Event::Write, "services.db-wal"}));
    EXPECT_THAT(unsynced, testing::SizeIs(testing::Ge(3)));
    EXPECT_THAT(unsynced, testing::Each(ElementsAre()));
}

TEST_F(PaidEdits, APaidEditTakesItsPriceWithTheStoredWriteAndNothingWithARefusedOne) {
    signIn("Ann");
    std::string mark;
    const auto send = [&](const char* teamName) {
        awaitServerEdit(screen, {.operation = "Test",
                                 .send =
                                     [&mark, teamName](const EditTicket& ticket) {
                                         mark = ticket.mark;
                                         DataSave::LBCreateTeam({{"TeamName", teamName}}, ticket);
                                     },
                                 .takings = {.diamonds = -5}});
        settle();
    };
    send("Woks");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    ASSERT_FALSE(mark.empty());
    EXPECT_FALSE(server.holdsMark(mark));
    // Already in a team: refused before it is sent.
    send("Pans");
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    for (const std::string& key : engine::store().keys()) EXPECT_FALSE(key.starts_with("PaidEdit_")) << key;
}

// A send that waits before it makes its commit, as one that asks something first would, still carries the mark.
TEST_F(PaidEdits, AnEditWhoseCommitGoesAFrameLaterTakesItsPriceAsWell) {
    signIn("Ann");
    awaitServerEdit(
        screen, {.operation = "Test",
                 .send =
                     [](const EditTicket& ticket) {
                         engine::director().post([ticket] { DataSave::LBCreateTeam({{"TeamName", "Woks"}}, ticket); });
                     },
                 .takings = {.diamonds = -5}});
    settle();
    EXPECT_EQ(server.changesSince(0).teams.size(), 1u);
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    for (const std::string& key : engine::store().keys()) EXPECT_FALSE(key.starts_with("PaidEdit_")) << key;
}

}  // namespace

namespace {

// A profile that cannot be saved holds back what the host writes. A team action that gave up waiting has told the
// player that nothing was changed, so it does not go out once saving works again; one that was still waited for does.
class HeldBackEdits : public PaidEdits {
protected:
    HeldBackEdits() {
        signIn("Ann");
        EXPECT_EQ(engine::store().open(profile / "game"), engine::Store::OpenResult::Opened);
        setTruckStatus(2, kTruckOpen);
        engine::store().setInt("HGameDiamond", 12);
        runSeconds(1);
    }
    ~HeldBackEdits() override { EXPECT_TRUE(engine::store().close()); }

    // Creates a team for 5 diamonds while the disk is full for that many seconds; whether the player was told of a
    // failure.
    bool createTeamBehindAFullDisk(double seconds) {
        bool failed = false;
        {
            const FullDisk full;
            awaitServerEdit(screen, {.operation = "Test",
                                     .send =
                                         [](const EditTicket& ticket) {
                                             DataSave::LBCreateTeam({{"TeamName", "Woks"}}, ticket);
                                         },
                                     .onFail = [&] { failed = true; },
                                     .takings = {.diamonds = -5}});
            runSeconds(seconds);
        }
        for (int tries = 0; tries < 100 && engine::store().isWaiting(); ++tries) {
            runSeconds(0.1);
            usleep(100'000);
        }
        EXPECT_FALSE(engine::store().isWaiting());
        runSeconds(1);
        for (const std::string& key : engine::store().keys()) EXPECT_FALSE(key.starts_with("PaidEdit_")) << key;
        return failed;
    }
};

TEST_F(HeldBackEdits, AnEditThatTimedOutIsNeverSent) {
    EXPECT_TRUE(createTeamBehindAFullDisk(12));
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 12);
    EXPECT_TRUE(server.changesSince(0).teams.empty());
}

TEST_F(HeldBackEdits, AnEditStillWaitedForGoesOnceSavingWorks) {
    EXPECT_FALSE(createTeamBehindAFullDisk(2));
    EXPECT_EQ(engine::store().getInt("HGameDiamond"), 7);
    EXPECT_EQ(server.changesSince(0).teams.size(), 1u);
}

}  // namespace
