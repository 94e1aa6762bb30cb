/*
 * Drives the shop, its popups and the daily rewards by calling the game's own functions and
 * changing its saved state. Popups on the map go through the top panel, so a map must be open
 * before them, while the upgrade popup goes on the director's main layer. The tours at the end
 * chain these steps with ones registered elsewhere, as scripts that begin with a launch.
 */
#include "engine/scene/director.h"
#include "meta/top_panel.h"
#include "playtest/driver.h"
#include "playtest/registry.h"
#include "shop/daily/day_change.h"
#include "state/daily_tasks.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/navigation.h"
#include "worldmap/map_ways.h"

using namespace engine;

namespace playtest {
namespace {

void openUpgrades(const Words&) {
    // The popup is handed the current main layer as its parent, so a scene has to be up by now.
    OpenUpgradeFromLevelScreen(director().mainLayer(), RunningTruck);
    wait(0.5);
}

void returnDailyBonus(const Words&) {
    DECDiamond(kDailyBonusDiamonds);
    // The booster may already have been used, so one is taken only if the count is above zero.
    if (getBoosterCount(kBoosterServeAll) > 0) addBooster(kBoosterServeAll, -1);
    setTimerStatus(kTimerLongUnlimitedHearts, false);
    setTimerStatus(kTimerDailyUnlimitedHearts, false);
    saveBool("IsUnlimitedEnergyAvailable", false);
    saveBool("WelComeScreenOpen", false);
}

void finishTask(const Words& words) {
    const int kind = dailyTaskInSlot(words.integer(0));
    // The whole target is passed, not what is still missing, so earlier progress need not be read
    // first.
    incDailyChallangeValue(kind, dailyTask(kind).target);
}

void openOnMap(const Words& words) {
    auto* display = KQUI_TopPanel::find();
    if (!display) throw Failure("no map is open");
    // The second word is optional and counts as 0: route 1212 passes 1212 and 0, route 1227 3
    // passes 1227 and 3.
    display->OpenPopup(words.integer(0), words.has(1) ? words.integer(1) : 0);
}

void route(const Words& words) {
    openOnMap(words);
    // Gives the popup time to come in, so that a script can press its buttons on the very next
    // line.
    wait(1.5);
}

const Steps kSteps{
    {"upgrades", "", "opens the kitchen upgrade popup of the restaurant reached", openUpgrades},
    {"nobonus", "", "gives back the diamonds, the booster and the unlimited hearts of a day's first start",
     returnDailyBonus},
    {"task", "SLOT", "does what the daily task in that slot, 0 to 2, asks for", finishTask},
    {"route", "ID [VALUE]", "has the map's display open that popup", route},
    {"open", "ID [VALUE]",
     "has the map's display open that popup and runs no time, so that its entrance can be followed", openOnMap},
};

// Scripts hold one step per line. Adjacent literals are joined before they are read, so a piece
// ending in "wait " and the next one starting with "3\n" make the single step wait 3. Keep the
// space or line break at each seam when editing.
const Tours kTours{{
    {"shop-upgrades",
     "launch\n reach 1 4\n set UpItemOpen_1_5 false\n upgrades\n wait 2\n tap 275 432\n wait 1\n press Upgrade\n wait "
     "3\n"
     "tap 572 432\n wait 1\n back\n tap 868 432\n wait 1\n set HGameDiamond 0\n press Upgrade\n wait 1"},
    {"shop-pages",
     "launch\n reach 1 4\n map 1\n wait 2\n back\n route 1218 1\n tap 190 470\n wait 3\n tap 659 616\n press Claim\n "
     "wait 2\n back\n "
     "wait 2\n"
     "press Get Free Diamonds\n wait 5"},
    {"shop-popups",
     "launch\n reach 2 16\n map 2\n wait 2\n back\n set BoosterCount_5008 2\n route 1212\n tap 568 188\n wait 1\n "
     "route 1213\n"
     "press Ready\n route 1223\n route 1226\n route 1226\n route 1227 3\n route 1233\n press OK\n route 1240\n"
     "press Claim\n wait 6\n route 1216\n press Spin\n wait 10\n press Collect\n wait 2\n task 0\n task 1\n task 2\n"
     "route 1214\n press Claim\n press Claim\n press Claim\n wait 6"},
}};

}  // namespace
}  // namespace playtest
