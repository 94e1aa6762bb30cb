// The whole build-up event by taps alone, from the download of its pack to its last gift.
#include <gtest/gtest.h>

#include "events/build_up/build_up_progress.h"
#include "events/build_up/decor_objects.h"
#include "playtest/autoplay/trial.h"
#include "playtest/driver.h"
#include "playtest/script.h"
#include "state/hint_gate.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"

using engine::format;
using playtest::play;

namespace {

void backOnTheResort() {
    play("until screens = BUE_UpgradeScreen1 10\n wait 1.5");
}

// A lost level is given up and tried again in another style.
void winNextLevel() {
    // Each round begins and ends on the resort, whether won or lost, so the next style can start
    // from the same button.
    for (const playtest::Tactics& tactics : playtest::tacticsToTry()) {
        play("tapimage BUE_LS_PlayBTNHard.png\n wait 1.5\n press Play\n wait 3");
        const bool won = playtest::Player(tactics).playShift().won;
        play(won ? "wait 3\n press Continue" : "wait 6\n back\n wait 3\n back");
        backOnTheResort();
        if (won) return;
    }
    // Reached only when no style has won. Throwing ends the whole test, where a failed ASSERT
    // would only leave this helper.
    throw playtest::Failure(format("level %d was not won", WhichLevel));
}

void pickDesign(int design) {
    // Designs count from 1 and lie 150 apart: design 1 is tapped at 418, design 3 at 718.
    play(format("wait 1\n tap %d 88\n tapimage BUE_US1_OSRight.png\n wait 1.5", 268 + 150 * design));
}

TEST(BuildUpEvent, IsFinishedByTapsAlone) {
    playtest::Session session;
    play("launch\n reach 10 1\n set UIScreenHint9000 0\n map 10\n wait 3\n back\n wait 1");
    ASSERT_FALSE(isTruckDownloaded(kEventTruck));
    play("tapimage AllEventListScroll_IconBUEvent.png\n wait 1\n press Download\n wait 1\n press Yes");
    backOnTheResort();

    int built = 0;
    int gifts = 0;
    for (int level = 1; level <= 40; ++level) {
        SCOPED_TRACE(format("level %d", level));
        ASSERT_EQ(getReachLevel(kEventTruck), level);
        ASSERT_EQ(isHintAvailable, level == 1);
        winNextLevel();
        // Stars add up over the levels until they pay for the next object, so some levels end
        // without building.
        if (getTruckTotalStar(kEventTruck) < kDecorObjects[built].price) continue;

        ASSERT_EQ(isHintAvailable, level == 1);
        const int diamonds = getDiamond();
        play(format("object %d", built));
        // Takes the designs in turn: object 0 gets design 1, and object kDesignCount gets design 1
        // again.
        pickDesign(1 + built % kDesignCount);
        play("tapimage BUE_US1_PSBTN.png\n wait 2.5");
        ASSERT_EQ(BUE_getObjectUpgradeNo(built), 1 + built % kDesignCount);
        ++built;

        if (level == 1) {
            // The lesson ends with a long press on the floor.
            play("holdobject 0 3.4");
            // Object 0 was just built in design 1, so picking design 3 shows that a finished
            // object can be changed.
            pickDesign(3);
            ASSERT_EQ(BUE_getObjectUpgradeNo(kDecorFloor), 3);
        }
        if (playtest::screens().back() == "SignatureDish_GiftPopup") {
            play("wait 5\n press Collect");
            backOnTheResort();
            EXPECT_GE(getDiamond(), diamonds + 5);
            // `gifts` is raised first, so the first gift is held against milestone 1: it may not
            // come before that milestone's level.
            EXPECT_GE(level, milestoneProgress(++gifts));
        }
    }

    EXPECT_TRUE(BUE_isAllObjectUpgrade());
    EXPECT_EQ(gifts, kMilestoneCount);
    // The stars of all 40 levels are spent exactly, with none left over.
    EXPECT_EQ(getTruckTotalStar(kEventTruck), 0);
    play("expect images != BUE_LS_PlayBTNHard.png\n expect images != BUE_T1_RPGift3.png");
}

}  // namespace
