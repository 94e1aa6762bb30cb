// The rules that every world map keeps, on a map of each group of worlds from 20 on, and the way along the street.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/format.h"
#include "engine/text/label.h"
#include "meta/map_state.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/level_state.h"
#include "state/packs.h"
#include "state/progress.h"
#include "widgets/screen.h"
#include "worldmap/level_screen.h"
#include "worldmap/level_thumb.h"

using engine::format;
using playtest::play;

namespace {

constexpr int kFirstNewWorld = 20;
constexpr int kLastWorld = 46;

LevelScreen& runningMap() {
    auto* map = playtest::find<LevelScreen>();
    if (!map) throw std::runtime_error("no world map is open");
    return *map;
}

bool isOpen(const std::string& screen) {
    const std::vector<std::string> open = playtest::screens();
    return std::ranges::find(open, screen) != open.end();
}

// Opens world `world` for a player who stands at its last level with every shift of it played.
void standAtTheEnd(int world) {
    const int last = shippedLevelCount(world);
    play(format("reach %d %d\n set TruckSubLevels_%d_%d 3\n map %d", world, last, world, last, world));
}

// Drags the map until the signpost's label stands in the middle of the screen, as a player would, and taps it.
void pressSignpost(const std::string& text) {
    for (int tries = 0; tries < 20; ++tries) {
        auto* label = static_cast<engine::Label*>(playtest::findTopmost([&](engine::Node& node) {
            auto* label = dynamic_cast<engine::Label*>(&node);
            return label && label->text() == text;
        }));
        if (!label) throw std::runtime_error("no signpost reads " + text);
        const float off = kScreenCenter.x - label->worldPosition().x;
        if (std::abs(off) < 150) break;
        // The map moves twice as far as the finger.
        const engine::Vec2 from{568, 320};
        playtest::drag(from, from + engine::Vec2(std::clamp(off / 2, -250.f, 250.f), 0));
    }
    play(format("wait 1\n press \"%s\"", text.c_str()));
}

// One map of each group of worlds whose maps were first drawn up apart.
class EveryGroup : public testing::TestWithParam<int> {
protected:
    playtest::Session session_;
};

INSTANTIATE_TEST_SUITE_P(WorldMaps, EveryGroup, testing::Values(22, 27, 32, 37, 41, 45));

// A key that was earned after every box had opened, as a merge of cloud data can leave it, has no box to fly to.
TEST_P(EveryGroup, CollectsALateKeyWithoutFlyingIt) {
    const int world = GetParam();
    const int last = shippedLevelCount(world);
    play(
        format("launch\n reach %d %d\n set TruckSubLevels_%d_%d 3\n set TruckLevelKeyAnim_%d_%d 3\n"
               " set TruckLevelKeyAnim_%d_5 1\n map %d",
               world, last, world, last, world, last, world, world));
    EXPECT_EQ(StationBreak, kNoStation);
    EXPECT_EQ(KeyAnimTime, 0);
    play("wait 3");
    EXPECT_EQ(getLevelKeyAnim(world, 5), kKeyCollected);
    EXPECT_EQ(playtest::screens().front(), format("LevelScreenW%d", world));
}

// "Find Keys" opens an ordinary shift as ordinary, whatever an earlier choice left in the flags.
TEST_P(EveryGroup, SetsBothShiftFlagsOnEveryChoice) {
    const int world = GetParam();
    play(format("launch\n reach %d 12\n map %d\n wait 3", world, world));
    selectHardLevel(true);
    selectExtraShift(true);
    runningMap().FindLatestLevel();
    EXPECT_EQ(WhichLevel, getLevelNumPref(world) + 12);
    EXPECT_EQ(WhichSubLevel, 1);
    EXPECT_FALSE(IsHardLevelEnable);
    EXPECT_FALSE(IsExtraShiftEnable);
}

// An extra shift opens as an extra shift and never as hard, however the level before it was chosen.
TEST(EveryMap, OpensAnExtraShiftAsExtraAlone) {
    playtest::Session session;
    play("launch\n reach 2 12\n map 2\n wait 3\n expect screens = \"LevelScreenW2 LevelStart\"\n back\n wait 1");
    play("expect screens = LevelScreenW2\n expect thumb 9 = extra");
    selectHardLevel(true);
    play("level 9\n wait 1");
    EXPECT_EQ(WhichLevel, getLevelNumPref(2) + 9);
    EXPECT_EQ(WhichSubLevel, 3);
    EXPECT_TRUE(IsExtraShiftEnable);
    EXPECT_FALSE(IsHardLevelEnable);
    EXPECT_TRUE(isOpen("LevelStart"));
}

// A drag that ends with the map at its start settles there for 0.2 s, in which no tap is taken; one that ends at the
// far end or on the way has nothing to settle.
TEST(EveryMap, SettlesADragThatEndsAtItsStart) {
    playtest::Session session;
    play("launch\n nobonus\n reach 2 1\n map 1\n wait 3");
    const auto stroke = [](float fingerX) { playtest::drag({568, 320}, {568 + fingerX, 320}); };
    // How long the map is busy, from the touch to half a second after the finger lifts.
    const auto busySecondsOf = [&](float fingerX) {
        int frames = 0;
        playtest::watchFrames([&] { frames += runningMap().isBusy(); });
        stroke(fingerX);
        playtest::watchFrames({});
        return frames / 60.0;
    };
    // The settling ends within the frame that reaches 0.2 s.
    constexpr double kFrame = 1.5 / 60;
    for (int i = 0; i < 4; ++i) stroke(300);
    EXPECT_NEAR(busySecondsOf(300), 0.2, kFrame) << "at the start";
    for (int i = 0; i < 4; ++i) stroke(-300);
    EXPECT_EQ(busySecondsOf(-300), 0) << "at the far end";
    EXPECT_EQ(busySecondsOf(100), 0) << "on the way";
}

TEST(LastWorld, NextSignpostOpensTheRestaurantSelection) {
    playtest::Session session;
    play("launch");
    standAtTheEnd(kLastWorld);
    play("wait 3");
    pressSignpost("Next Restaurant");
    play("wait 1");
    EXPECT_EQ(playtest::screens(), (std::vector<std::string>{"LevelScreenW46", "KQWorldPopup"}));
}

// There is no restaurant after the last to unlock or point at; its last box still earns the gift.
TEST(LastWorld, LastBoxCelebratesWithoutASuccessor) {
    playtest::Session session;
    play("launch");
    standAtTheEnd(kLastWorld);
    play("wait 3.5");
    ASSERT_EQ(getLevelKeyAnim(kLastWorld, 40), kKeyInBox);
    play("level 41\n wait 3");
    EXPECT_EQ(getLevelKeyAnim(kLastWorld, 40), kKeyCollected);
    EXPECT_TRUE(isOpen("KQGiftPopup"));
    EXPECT_EQ(StationBreak, kNoStation);
    play("wait 3");
    const std::vector<std::string> shown = playtest::texts();
    EXPECT_NE(std::ranges::find(shown, "Collect"), shown.end());
    EXPECT_EQ(std::ranges::find(shown, "New Restaurant"), shown.end());
}

// Each map's own last box opens the next restaurant, its signpost leads there, and the next one's leads back.
TEST(WorldMaps, LeadFromEachNewWorldToTheNextByTheirOwnButtons) {
    playtest::Session session;
    play("launch");
    for (int world = kFirstNewWorld; world < kLastWorld; ++world) {
        SCOPED_TRACE(world);
        standAtTheEnd(world);
        // A restaurant whose kitchen is built has a pack, which this player has fetched already.
        for (const int truck : {world, world + 1}) play(format("set %s true", getDownloadFileName(truck).c_str()));
        play(format("wait 3.5\n level %d\n wait 1.5", shippedLevelCount(world) + 1));
        EXPECT_EQ(getTruckStatus(world + 1), kTruckOpen);
        play("wait 4\n expect texts = \"New Restaurant\"\n press Collect\n wait 2");
        pressSignpost("Next Restaurant");
        play(format("until screens = LevelScreenW%d 6\n wait 3", world + 1));
        // A restaurant that can be played offers its first level to a player who arrives there new.
        if (isOpen("LevelStart")) play("back\n wait 1");
        pressSignpost("Previous Restaurant");
        play(format("until screens = LevelScreenW%d 6\n wait 3", world));
        pressSignpost("Next Restaurant");
        play(format("until screens = LevelScreenW%d 6", world + 1));
    }
    EXPECT_EQ(playtest::screens().front(), "LevelScreenW46");
    EXPECT_EQ(RunningTruck, kLastWorld);
}

// The widest number on any map, at the size the thumbnails are drawn.
TEST(WorldMaps, FitTheLastLevelNumberIntoItsThumbnail) {
    playtest::Session session;
    play("launch");
    standAtTheEnd(kLastWorld);
    const LevelThumb* thumb = runningMap().thumbOf(40);
    ASSERT_NE(thumb, nullptr);
    const auto* number = static_cast<const engine::Label*>(playtest::findTopmost([&](engine::Node& node) {
        auto* label = dynamic_cast<engine::Label*>(&node);
        return label && label->text() == "1510" && label->isVisible();
    }));
    ASSERT_NE(number, nullptr);
    EXPECT_LE(number->textSize().width, number->size().width);
    EXPECT_LE(number->size().width, thumb->width());
    // Still read at a glance beside the three-digit numbers of the earlier worlds.
    EXPECT_GE(number->fittedFontSize(), 24);
}

}  // namespace
