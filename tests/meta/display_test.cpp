/*
 * Plays the restaurant map by script and checks what its top panel shows: counts and their places,
 * timers, feature buttons, popups and beating marks. Each test has a session of its own, which the
 * fixture's SetUp() launches before openMap() puts the map on show. Time is moved on with the
 * script's skip command, so the expected countdowns follow from the skips and waits before them,
 * and their order matters. AutoPopups starts from a less finished game, in which the map opens
 * popups by itself.
 */
#include <gmock/gmock.h>

#include "engine/core/clock.h"
#include "engine/gfx/sprite.h"
#include "engine/text/label.h"
#include "events/event_registry.h"
#include "host/database.h"
#include "meta/top_panel.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/level_state.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/labels.h"
#include "widgets/screen.h"

using namespace engine;
using playtest::play;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Restaurant 1 is finished, so its map opens no level by itself.
class Display : public testing::Test {
protected:
    void SetUp() override { play("launch\n nobonus\n reach 2 1"); }
    static void openMap() { play("map 1\n wait 2"); }

    playtest::Session session_;
};

// Where the label with that text stands in its parent.
Vec2 placeOfLabel(std::string_view text) {
    // A missing label gives a place that none of the tests expects, so the comparison fails
    // instead of reading through null.
    const Label* label = playtest::findLabel(text);
    return label ? label->position() : Vec2{-1, -1};
}

TEST_F(Display, StandsItsNumbersRightOfTheirIcons) {
    openMap();
    const Label* coins = playtest::findLabel(format("%d", getCoin()));
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->position(), (Vec2{115.5f, 42.5f}));
    EXPECT_EQ(coins->style().box, (Size{80, 25}));
    // The key count is found by its slash, so the test need not know the numbers on either side.
    const Label* keys =
        playtest::findLabel([](const std::string& text) { return text.find('/') != std::string::npos; });
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->position(), (Vec2{113.54f, 39.5f}));
    EXPECT_EQ(keys->style().box, (Size{85, 30}));
}

TEST_F(Display, WritesTheHeartCountInGreenOnTheHeart) {
    openMap();
    const Label* count = playtest::findLabel(format("%d", getHearts()));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->textColor(), (Color{22, 255, 45}));
    EXPECT_EQ(count->outlineColor(), (Color{76, 69, 18}));
    EXPECT_EQ(count->font(), kFontBody);
    EXPECT_EQ(count->fontSize(), 30);
    EXPECT_EQ(count->style().box, (Size{35, 30}));
}

TEST_F(Display, CountsDownToTheNextHeartAndCreditsIt) {
    openMap();
    play("expect texts = Full");
    EXPECT_EQ(placeOfLabel("Full"), (Vec2{132.27f, 43.49f}));
    play("skip 1000");
    DECHearts(kMaxHearts);
    // The refill starts here with no hearts left. A heart takes 1800 seconds, so after 1700 the
    // countdown is about to pass from 01:40 to 01:39, and another 100 bring exactly one heart.
    SaveTimeCommon(kTimerHeartRefill);
    play("skip 1700\n until texts = 01:39 2\n expect images = UITopPanelPlus.png");
    // The plus takes the countdown's place, which moves 15 points left.
    EXPECT_EQ(placeOfLabel("01:39"), (Vec2{117.27f, 43.49f}));
    play("skip 100\n wait 0.5");
    EXPECT_EQ(getHearts(), 1);
    play("expect images != UITopPanelPlus.png");
}

TEST_F(Display, KeepsOnlyTheLongestUnlimitedHeartsAndEndsThem) {
    SaveTimeCommon(kTimerLongUnlimitedHearts);
    // Uses up 4000 seconds of the long timer, so the daily one started next has more left. The
    // panel keeps that one and ends the other two; the hour it lasts shows as 59:55 after a few
    // seconds.
    play("skip 4000");
    SaveTimeCommon(kTimerDailyUnlimitedHearts);
    SaveTimeCommon(kTimerUnlimitedHearts);
    openMap();
    EXPECT_FALSE(getTimerStatus(kTimerLongUnlimitedHearts));
    EXPECT_FALSE(getTimerStatus(kTimerUnlimitedHearts));
    play("until texts = 59:55 5\n skip 3600\n wait 0.5\n expect texts = Full");
    EXPECT_FALSE(hasUnlimitedHearts());
}

TEST_F(Display, OffersEachFeatureFromItsLevel) {
    // Each row has the last place without the feature and the first with it, as restaurant and
    // level, so both sides of the border are checked.
    const struct {
        const char* before;
        const char* from;
        const char* picture;
    } kFeatures[] = {{"2 2", "2 3", "UITP_Candy.png"},
                     {"2 11", "2 12", "UITP_DailyTask.png"},
                     {"2 14", "2 15", "UITP_Spinner.png"},
                     {"2 19", "2 20", "MG_Button1.png"}};
    openMap();
    // The 13 counts through all restaurants: 10 levels in the first and 3 in the second, which is
    // the 2 3 of the candy's row.
    play("tapimage KQUITP_LolipopDisable.png\n expect texts = \"Open at 13\"");
    for (const auto& [before, from, picture] : kFeatures) {
        play(format("reach %s\n map 1\n expect images != %s", before, picture));
        play(format("reach %s\n map 1\n expect images = %s", from, picture));
    }
}

TEST_F(Display, ResumesTheMiniGameWindowAndOpensTheNextAsItEnds) {
    play("reach 2 20");
    openMap();
    // A window lasts 12 hours, 43200 seconds. After 41000 some 2200 are left, and the seconds
    // spent playing bring that down to 36:30.
    play("skip 41000");
    openMap();
    play("until texts = 36:30 10\n skip 2150\n until texts = 35 10\n skip 60\n wait 1");
    // From 35 seconds left, 60 skipped and 1 waited end 26 seconds into the next window, hence
    // 11:59:34. It is counted from the end of the old window, not from when the map noticed it.
    play("expect images = MG_Button1.png\n expect texts = 11:59:34");
    EXPECT_TRUE(isEventActive(kEventMiniGame, true));

    // Unlocking again while a window runs must not start it afresh.
    KQUI_TopPanel::find()->UnlockTruckTimeActivateMiniGamme();
    play("expect texts = 11:59:34");
}

TEST_F(Display, ReplacesItsPopupsButKeepsTheSelection) {
    openMap();
    for (const int id : {kPopupWorlds, kPopupSettings, kPopupWorlds, kPopupLanguage}) {
        KQUI_TopPanel::find()->OpenPopup(id);
    }
    // The settings gave way to the next popup, while the selection stayed below the language
    // choice and was not stacked twice, though it was asked for twice.
    EXPECT_THAT(playtest::screens(), ElementsAre("LevelScreenW1", "KQWorldPopup", "KQLanguageSelection"));
}

// The selection opens on the running restaurant's card, and with one of the last three running it shows the end of the
// rows, the last card whole.
TEST_F(Display, TheSelectionOpensOnTheRunningRestaurantAndShowsTheLastCardsWhole) {
    // Tells whether the restaurant's card is on show and whole from left to right; a card cut off
    // at the edge counts as not on screen.
    const auto onScreen = [](int truck) {
        const std::string picture = format("KQ2_GiftPopup_Card%d.png", truck);
        for (const Node* node : playtest::nodesOnShow()) {
            const auto* sprite = dynamic_cast<const Sprite*>(node);
            if (!sprite || sprite->pictureName() != picture) continue;
            const Rect box = node->worldBox();
            return box.left() >= 0 && box.right() <= IPAD_WIDTH;
        }
        return false;
    };
    play("reach 46 1");
    for (const int running : {1, 20, 43, 44, 45, 46}) {
        play(format("map %d\n wait 2", running));
        KQUI_TopPanel::find()->OpenPopup(kPopupWorlds);
        play("wait 1");
        EXPECT_TRUE(onScreen(running)) << running;
        // With 46 restaurants the border lies at 43: opened on 43 the selection does not show the
        // last card whole, and from 44 on it does.
        EXPECT_EQ(onScreen(kTruckCount), running > kTruckCount - 3) << running;
    }
}

// A restaurant number that the catalog does not list opens no kitchen: an alert says so and the map stays as it was.
TEST_F(Display, OpensNoKitchenForARestaurantThatIsNotThere) {
    openMap();
    // One past the last restaurant.
    constexpr int kNoSuchRestaurant = 47;
    KQUI_TopPanel::find()->OpenTruck(kNoSuchRestaurant);
    play("until texts = \"This restaurant has not opened yet.\" 2\n wait 1\n press OK\n wait 1");
    EXPECT_THAT(playtest::screens(), ElementsAre("LevelScreenW1"));
}

TEST_F(Display, ShowsTheTeamButtonsWhileSignedIn) {
    play("host sign-in Ann\n wait 5");
    openMap();
    // The host goes offline only after the sign-in, so the button is there to be tapped and its
    // answer is the connection message.
    play("until screens = LevelScreenW1\n wait 8\n host offline\n tapimage FB_UI_TeamBTN.png\n wait 1");
    EXPECT_THAT(playtest::texts(), Contains("Please Check Your Internet Connection And Try Again!"));
    play("press OK\n wait 1\n host online\n tapimage FB_UI_TeamBTN.png");
    play("until screens = \"LevelScreenW1 FB_TeamPopup\" 5");
}

// The mail's mark swells by a tenth and rests for half a second between beats; the daily tasks' mark shrinks to four
// fifths and grows back without a rest.
TEST_F(Display, BeatsEachMarkInItsOwnWay) {
    // Far enough for the daily tasks.
    play("reach 3 1");
    openMap();
    const struct {
        const char* button;
        float smallest;
        float largest;
        float restingShare;
    } kMarks[] = {{"FB_UI_MailBTN.png", 1, 1.1f, 0.5f / 0.9f}, {"UITP_CommonButton.png", 0.8f, 1, 0}};
    for (const auto& marks : kMarks) {
        SCOPED_TRACE(marks.button);
        // Several buttons may carry the same mark picture, so the mark is told by the picture of
        // its parent button.
        const auto* mark = static_cast<Sprite*>(playtest::findTopmost([&](Node& node) {
            const auto* sprite = playtest::as<Sprite>(node);
            const auto* button = node.parent() ? playtest::as<Sprite>(*node.parent()) : nullptr;
            return sprite && button && sprite->pictureName() == "UITP_Exclamation.png" &&
                   button->pictureName() == marks.button;
        }));
        ASSERT_NE(mark, nullptr);
        // Two beats of either, frame by frame.
        std::vector<float> scales;
        playtest::watchFrames([&] { scales.push_back(mark->scale()); });
        play("wait 1.8");
        // Takes the callback away before the vector and the mark it refers to go out of scope.
        playtest::watchFrames({});
        const auto [smallest, largest] = std::ranges::minmax(scales);
        EXPECT_NEAR(smallest, marks.smallest, 0.01f);
        EXPECT_NEAR(largest, marks.largest, 0.01f);
        // A mark without a rest still passes through full size for a frame or so, which the
        // tolerance of 0.05 below allows for.
        const auto resting = std::ranges::count_if(scales, [](float scale) { return std::abs(scale - 1) < 0.001f; });
        EXPECT_NEAR(static_cast<float>(resting) / scales.size(), marks.restingShare, 0.05f);
    }
}

// Its SetUp() replaces the one of Display and does not call it, so the game is launched once, from
// this state.
class AutoPopups : public Display {
protected:
    // Restaurant 1 with a level left to play.
    void SetUp() override { play("launch\n reach 1 2\n set HsetTruckStatus_2 1"); }
};

TEST_F(AutoPopups, TakeOneThingAVisitAndTheLevelLast) {
    play("set WelComeScreenOpen true\n set PlayedLevelForMystery 15\n set PlayedLevel 8");
    for (const char* key : {"WelComeScreenOpen", "PlayedLevelForMystery", "PlayedLevel"}) {
        // The key must still be set after the visits before it, which shows that each visit took
        // one thing only.
        EXPECT_GT(store().getInt(key), 0) << key;
        openMap();
        EXPECT_EQ(store().getInt(key), 0) << key;
        EXPECT_THAT(playtest::screens(), testing::Not(Contains("LevelStart")));
    }
    // With all three used up, the fourth visit opens the level.
    openMap();
    EXPECT_THAT(playtest::screens(), ElementsAre("LevelScreenW1", "LevelStart"));
}

TEST_F(AutoPopups, AnnounceANewerVersionOncePerRun) {
    host::Database(session_.settings().services).noteVersion("999.0");
    openMap();
    EXPECT_THAT(playtest::screens(), ElementsAre("LevelScreenW1", "KQUpdateAppPopup"));
    openMap();
    EXPECT_THAT(playtest::screens(), ElementsAre("LevelScreenW1", "LevelStart"));
}

}  // namespace
