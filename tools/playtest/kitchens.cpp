/*
 * Opens a restaurant's kitchen at a chosen shift by setting the game's own selection state and
 * redirecting, without tapping through menus. Starting a shift only requests the kitchen; opening
 * one also runs frames until it is there, and waiting for customers comes after that.
 */
#include "playtest/kitchens.h"

#include "engine/core/format.h"
#include "engine/scene/director.h"
#include "event_restaurant/screen/build_up_screen.h"
#include "level/level_record.h"
#include "level/pa_top_panel.h"
#include "playtest/driver.h"
#include "playtest/progress.h"
#include "restaurants/kit/kitchen.h"
#include "state/dispatch.h"
#include "state/packs.h"
#include "state/progress.h"
#include "state/registry.h"
#include "widgets/navigation.h"

using namespace engine;

namespace playtest {
namespace {

// The upgrade screen is looked up in the running scene, so the redirect has to finish first.
void openEventKitchen() {
    RedirectToWorld(kEventTruck);
    waitUntil([] { return !director().isChangingScene(); }, 10);
    find<BUE_UpgradeScreen1>()->AddPlayArea();
}

}  // namespace

void upgradeKitchen(int truck) {
    CMNCfgOnLevelScreen(truck);
    if (truck == kEventTruck) return;
    for (int item = ItemStart; item <= ItemEnd; ++item) {
        const auto last = static_cast<int>(CMNGetItemDetails(item, truck).upgradePrice.size());
        // The number of upgrade prices is the top level: three prices give level 3. An item at
        // level 0 stays at 0.
        if (getItemLevel(truck, item) > 0) setItemLevel(truck, item, last);
    }
    restaurantConfig(truck).updateItemLevel();
}

void startShift(int truck, int level, int shift) {
    if (!findRestaurant(truck)) throw BadUsage(format("there is no restaurant %d", truck));
    selectRunningTruck(truck);
    // The level counts from the restaurant's own base: base 100 and level 3 select 103.
    selectWhichLevel(getLevelNumPref(truck) + level);
    selectWhichSubLevel(shift);
    resetLevelRecord();
    CMNCfgOnLevelScreen(truck);
    CMNSetLevelTarget(WhichLevel, shift);
    // An empty goal after setting the target means the shift does not exist.
    if (LevelGoalType.empty()) throw BadUsage(format("restaurant %d has no shift %d.%d", truck, level, shift));
    if (!loadTruckResource(truck)) throw Failure(format("the pack of restaurant %d is not installed", truck));
    if (truck == kEventTruck) {
        openEventKitchen();
    } else {
        RedirectToKitchen();
    }
}

void openShift(int truck, int level, int shift) {
    startShift(truck, level, shift);
    if (!waitUntil([] { return !director().isChangingScene() && Kitchen::running(); }, 10)) {
        throw Failure("the kitchen did not open");
    }
}

void waitForCustomers() {
    const auto started = [] {
        // Throws if no kitchen is open, instead of waiting for one.
        return kitchen().isTouchEnabled() && kitchen().referee().stage() != PATopPanel::Stage::Opening;
    };
    if (!waitUntil(started, 30)) throw Failure("no customers came");
}

void openLastLevelFullyUpgraded(int truck) {
    reach(truck, shippedLevelCount(truck));
    upgradeKitchen(truck);
    openShift(truck, shippedLevelCount(truck), 1);
    waitForCustomers();
}

Kitchen& kitchen() {
    if (!Kitchen::running()) throw Failure("no kitchen is open");
    return *Kitchen::running();
}

}  // namespace playtest
