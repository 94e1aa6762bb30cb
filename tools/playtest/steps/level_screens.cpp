/*
 * Puts up the popups and end screens around a shift directly, without playing one, and strings
 * such steps into tours. The end screens draw on a recorded level result, so their steps copy the
 * last result, change the fields that matter, record it and then build the screen. The main layer
 * of the current scene receives whatever is opened, so a tour launches the game before it uses
 * these steps.
 */
#include "level/level_screens.h"
#include "engine/scene/director.h"
#include "level/referee/level_result.h"
#include "level/screens/booster_advice.h"
#include "level/screens/level_start.h"
#include "playtest/driver.h"
#include "playtest/kitchens.h"
#include "playtest/registry.h"
#include "state/progress.h"
#include "widgets/navigation.h"

using namespace engine;

namespace playtest {
namespace {

void openLevelStart(const Words& words) {
    // The level counts within the running restaurant, whose base number is added here, so the step
    // depends on the restaurant that was selected last, for instance by reach.
    selectWhichLevel(getLevelNumPref(RunningTruck) + words.integer(0));
    selectWhichSubLevel(words.integer(1));
    const std::string kind = words.has(2) ? words[2] : "";
    // Both flags are written on each call, so that a plain shift clears what an earlier "hard" or
    // "extra" left behind.
    selectHardLevel(kind == "hard");
    selectExtraShift(kind == "extra");
    openPopup<LevelStart>(director().mainLayer(), 1000);
    // With "now" it runs no time, so that the entrance and what it opens can be followed.
    if (words.has(2) && words[words.size() - 1] == "now") return;
    wait(1.5);
}

void showWon(const Words& words) {
    LevelResult result = LastLevelResult;
    result.earnCoin = words.integer(0);
    // Left out, the combo is zeroed, or the coins of the copied result would show.
    result.comboCoin = words.has(1) ? words.integer(1) : 0;
    recordLevelResult(result);
    director().mainLayer()->addChild(makeCompleteScreen(), 10000, kTagLevelEnd);
}

void showMissed(const Words& words) {
    LevelResult result = LastLevelResult;
    result.failReason = words.integer(0);
    // Half the main target, as 250 of 500, so that the recorded shift falls short of it.
    result.goalArchieved = goalValue(kMainGoal) / 2;
    recordLevelResult(result);
    director().mainLayer()->addChild(makeSecondChance(), 10000, kTagLevelEnd);
    // With "now" it runs no time, so that the entrance can be followed frame by frame.
    if (words.has(1) && words[1] == "now") return;
    wait(1.5);
}

// Restaurant 1's customers never leave and always tip, so its own targets are hard to miss.
void restartWithTarget(const Words& words) {
    kitchen();
    // Set before the redirect, so that the shift that starts again has the new target.
    setLevelGoalValue(kMainGoal, words.integer(0));
    RedirectToKitchen();
    wait(0.1);
    waitForCustomers();
}

void showAdvice(const Words&) {
    openPopup<KQBoosterAdvicePopup>(director().mainLayer(), 1000, kNoTag, [] {});
    wait(1);
}

const Steps kSteps{
    {"advice", "", "opens the booster advice popup", showAdvice},
    {"target", "AMOUNT", "starts the open shift again with that target", restartWithTarget},
    {"levelstart", "L S [hard|extra] [now]",
     "opens the level start popup of the restaurant reached; with now it runs no time", openLevelStart},
    {"won", "COINS [COMBO]", "opens the level complete screen without playing", showWon},
    {"missed", "REASON [now]",
     "opens the second chance without playing: 0 time, 1 customers, 2 special goal; with now it runs no time",
     showMissed},
};

const Tours kTours{{
    {"level-start",
     "launch\n reach 1 9\n levelstart 9 3 hard\n levelstart 2 3 extra\n reach 3 1\n reach 1 9\n set AdPlayEnable true\n"
     "levelstart 8 1\n press Great\n wait 5\n advice"},
    {"level-end",
     "launch\n reach 3 1\n kitchen 1 8 1\n missed 0\n missed 1\n missed 2\n back\n wait 2\n set DailyChallenge_1 6\n"
     "won 120 30\n wait 6\n set DoubleCoins true\n wait 4"},
    {"level-pause", "launch\n kitchen 1 2 1\n tapimage KQPATPPAUSE.png\n wait 1\n press Exit\n wait 1\n press OK"},
}};

}  // namespace
}  // namespace playtest
