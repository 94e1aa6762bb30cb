// When the chat shows its messages as sent, and in which order, in play and after a quit and a start, which reads the
// chat again whole.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/store.h"
#include "engine/io/temp_folder.h"
#include "host/database.h"
#include "online/chat.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;

namespace {

class ChatTimes : public EngineTest {
protected:
    ChatTimes() {
        setClock(kFirstSeen);
        open();
        forgetTeamChat();
    }
    ~ChatTimes() override { store().close(); }

    void open() { ASSERT_EQ(store().open(folder.path()), Store::OpenResult::Opened); }

    // As a start reads the chat: it finds what the profile kept, and the services file brings all it holds.
    void start(const host::Messages& chat) {
        ASSERT_TRUE(store().close());
        open();
        forgetTeamChat();
        noteChatArrived(chat);
    }

    static std::string keyAt(Timestamp moment, int micro = 0) { return format("%010lld.%06d", moment, micro); }

    static constexpr Timestamp kFirstSeen = 1'800'000'000;
    const TempFolder folder;
};

TEST_F(ChatTimes, AMessageShowsWhenItCameWhereItsKeyCannotBeBelievedAfterAStartToo) {
    const struct {
        const char* name;
        std::string key;
        Timestamp shown;
    } kCases[] = {
        {"sent a day before it came", keyAt(kFirstSeen - kSecondsPerDay), kFirstSeen - kSecondsPerDay},
        {"sent the moment it came", keyAt(kFirstSeen), kFirstSeen},
        {"stamped three minutes ahead", keyAt(kFirstSeen + 3 * kSecondsPerMinute), kFirstSeen},
        {"stamped in the year 2100", keyAt(4'102'444'800), kFirstSeen},
        {"stamped before 1970", "-5.000000", kFirstSeen},
        {"no time at all", "soon", kFirstSeen},
    };
    host::Messages chat;
    for (const auto& [name, key, shown] : kCases) chat[key] = {"peer", name};
    noteChatArrived(chat);
    for (const Timestamp later : {Timestamp{0}, Timestamp{2 * kSecondsPerHour}, Timestamp{9 * kSecondsPerDay}}) {
        setClock(kFirstSeen + later);
        if (later > 0) start(chat);
        for (const auto& [name, key, shown] : kCases)
            EXPECT_EQ(chatTime(key), shown) << name << ", " << later << " s on";
    }

    // A wall clock set back since shows none as sent after now.
    setClock(kFirstSeen - kSecondsPerHour);
    start(chat);
    EXPECT_EQ(chatTime(keyAt(kFirstSeen)), kFirstSeen - kSecondsPerHour);
    EXPECT_EQ(chatTime(keyAt(kFirstSeen - kSecondsPerDay)), kFirstSeen - kSecondsPerDay);
}

// A read of the whole chat, as a start or the hub's opening makes it, keeps the order in which the messages came, which
// their keys need not tell; what is new comes after them.
TEST_F(ChatTimes, AReadOfTheWholeChatKeepsTheOrderInWhichMessagesCame) {
    const std::string first = keyAt(kFirstSeen), older = keyAt(kFirstSeen - kSecondsPerDay),
                      ahead = keyAt(kFirstSeen + kSecondsPerDay), fresh = keyAt(kFirstSeen - kSecondsPerHour);
    host::Messages chat{{first, {"a", "first"}}};
    noteChatArrived(chat);
    for (const std::string& key : {older, ahead}) {
        setClock(now() + kSecondsPerMinute);
        const host::Messages posted{{key, {"b", key}}};
        chat.insert(posted.begin(), posted.end());
        noteChatArrived(posted);
    }
    EXPECT_THAT(LBTChatArrivals, ElementsAre(first, older, ahead));

    forgetTeamChat();
    noteChatArrived(chat);
    EXPECT_THAT(LBTChatArrivals, ElementsAre(first, older, ahead)) << "read again in play";

    chat[fresh] = {"c", "while closed"};
    start(chat);
    EXPECT_THAT(LBTChatArrivals, ElementsAre(first, older, ahead, fresh)) << "after a start";
}

// The profile keeps no more than the chat and the gifts bring in a read, and drops what it cannot read.
TEST_F(ChatTimes, TheProfileKeepsTheLatestMessagesThatCame) {
    constexpr int kMost = 2 * host::kMostMessages;
    store().setString("ChatSeen_" + keyAt(kFirstSeen), "damaged");
    store().setString("ChatSeen_" + keyAt(kFirstSeen, 1), "9223372036854775807 1800000000");
    host::Messages many;
    for (int index = 0; index <= kMost; ++index) many[keyAt(kFirstSeen + kSecondsPerDay, index)] = {"peer", "flood"};
    start({});
    noteChatArrived(many);
    int kept = 0;
    for (const std::string& key : store().keys()) kept += key.starts_with("ChatSeen_") ? 1 : 0;
    EXPECT_EQ(kept, kMost);
    EXPECT_FALSE(store().contains("ChatSeen_" + keyAt(kFirstSeen + kSecondsPerDay, 0))) << "the first to come";
    EXPECT_FALSE(store().contains("ChatSeen_" + keyAt(kFirstSeen, 1))) << "the last order of all";
    EXPECT_TRUE(store().contains("ChatSeen_" + keyAt(kFirstSeen + kSecondsPerDay, kMost)));
}

}  // namespace
