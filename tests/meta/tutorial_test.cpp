/*
 * Checks how a tutorial on the map starts, waits, scrolls and ends. Each test begins with hint
 * 2034 open on level 2, then disturbs its target or the screen and reads the outcome from the
 * hint, the hand and the list of screens.
 */
#include <gtest/gtest.h>

#include "engine/ui/scroll_view.h"
#include "level/walkthrough.h"
#include "meta/map_state.h"
#include "meta/top_panel.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/hint_gate.h"
#include "widgets/alert.h"
#include "worldmap/level_screen.h"
#include "worldmap/level_thumb.h"

using namespace engine;
using playtest::play;

namespace {

// The hand points at level 2.
class MapTutorials : public testing::Test {
protected:
    void SetUp() override { play("launch\n reach 1 2\n set UIScreenHint1011 0\n map 1\n wait 2\n expect hint = 2034"); }
    static void hideTarget() { playtest::find<LevelScreen>()->thumbOf(2)->setVisible(false); }
    static std::optional<Vec2> hand() { return playtest::find<Walkthrough>()->handTarget(); }

    // As a member, the session exists before SetUp plays its script and lasts until the test is
    // over.
    playtest::Session session_;
};

TEST_F(MapTutorials, DoNotComeBackWhenLeftHalfWay) {
    play("map 1\n wait 2\n expect hint = none");
}

TEST_F(MapTutorials, EndWhenTheirTargetIsMissing) {
    hideTarget();
    // The tap on the settings button shows that the map takes input again once the hint has ended.
    play("until hint = none 4\n tapimage UITP_Setting.png\n expect screens = \"LevelScreenW1 KQSetting\"");
}

TEST_F(MapTutorials, WaitWhileAPopupCoversTheirTarget) {
    showAlert(KQUI_TopPanel::find(), "Busy");
    // Longer than the 4 s in which a missing target ends the hint, so a covered target is seen to
    // be treated differently.
    play("wait 5");
    EXPECT_FALSE(hand());
    play("press OK\n follow\n expect hint = 2027");
}

TEST_F(MapTutorials, ScrollToTheirTargetAndHoldItsList) {
    hideTarget();
    auto* list = KQUI_TopPanel::find()->add<ScrollView>(Size{200, 200}, Axis::Vertical);
    list->setContentSize({200, 900});
    // With the thumb hidden, this sprite carries the identity that the hint looks for. It sits in
    // content 900 high behind a window of 200, so the hand can point inside the list only if the
    // sprite is in view.
    createTPSprite(&list->content(), "UITP_CommonButton.png", {100, 100})->setIdentity(kIdentityHintThumb);
    play("wait 1");
    ASSERT_TRUE(hand());
    EXPECT_TRUE(list->containsWorldPoint(*hand()));
    EXPECT_FALSE(list->isTouchEnabled());

    // Hiding the list takes the target away, and the hint must give back the touch it had switched
    // off when it ends.
    list->setVisible(false);
    play("until hint = none 4");
    EXPECT_TRUE(list->isTouchEnabled());
}

TEST_F(MapTutorials, LeadThroughTheKeysLessonOnAWideScreen) {
    play("screen 1680 720\n reach 1 6\n set TruckSubLevels_1_6 1\n set UIScreenHint1012 0\n map 1\n wait 2");
    play("expect texts = \"KEYS are required to unlock New levels\"");
    // The tap that ends the chef's line presses nothing under it.
    play("tapimage UITP_Setting.png\n wait 1\n expect screens = LevelScreenW1");
    play("follow 2\n expect hint = none\n until screens = T1_Donut 5");
}

}  // namespace
