/*
 * Passes questions on to a restaurant's configuration, and works out prices, dish values and
 * finished shifts from the answers. Shared level state is involved: preparing a restaurant moves
 * the item range that isUpgradeAvailable walks, and pricing an upgrade sets UpgradeMultiper. The
 * diamond price depends on the coins in the wallet at that moment, so it must be asked for again
 * after they change.
 */
#include "state/dispatch.h"

#include <algorithm>

#include "state/progress.h"
#include "state/registry.h"
#include "state/wallet.h"

namespace {

constexpr int kPriceBeyondLastUpgrade = 1000;

Restaurant& configOrFirst(int truck) {
    return restaurantConfig(isRestaurant(truck) ? truck : 1);
}

bool allShiftsPlayed(int truck, int firstLevel, int lastLevel) {
    for (int level = firstLevel; level <= lastLevel; ++level) {
        if (getTruckSubLevel(truck, level) < kShiftsPerLevel) return false;
    }
    return true;
}

}  // namespace

const ShiftRules& runningShiftRules() {
    return restaurantConfig(RunningTruck).shiftRules();
}

void CMNCfgOnLevelScreen(int truck) {
    if (isRestaurant(truck)) restaurantConfig(truck).CMNCfgOnLevelScreenT();
}

void CMNSetLevelTarget(int globalLevel, int shift) {
    restaurantConfig(RunningTruck).setLevelTarget(globalLevel, shift);
}

void OrderGenerate(int truck) {
    restaurantConfig(truck).generateOrders(WhichLevel, WhichSubLevel);
}

Item CMNGetItemDetails(int item, int truck) {
    return configOrFirst(truck).getItemDetails(item);
}

void CMNUpdateItemLevel() {
    restaurantConfig(RunningTruck).updateItemLevel();
}

std::string CMNGetItemName(int itemOrRecipe) {
    return configOrFirst(RunningTruck).getItemName(itemOrRecipe);
}

std::string getItemImageName(int itemOrRecipe) {
    return restaurantConfig(RunningTruck).getImageNameT(itemOrRecipe);
}

std::vector<int> getIngredients(int recipe, bool withContainer) {
    return restaurantConfig(RunningTruck).getIngredients(recipe, withContainer);
}

int getActivityCoin(int recipe) {
    int value = 0;
    for (const int ingredient : getIngredients(recipe, false)) {
        const Item item = CMNGetItemDetails(ingredient, RunningTruck);
        // Level 1 reads coinValue[0]; an ingredient at level 0 or past its last value adds
        // nothing.
        if (item.level >= 1 && item.level <= std::ssize(item.coinValue)) value += item.coinValue[item.level - 1];
    }
    return value;
}

bool isUpgradeAvailable(int truck, bool checkMoney) {
    // Sets ItemStart and ItemEnd for the loop below, and leaves this restaurant as the one
    // prepared last.
    CMNCfgOnLevelScreen(truck);
    for (int item = ItemStart; item <= ItemEnd; ++item) {
        const int level = getItemLevel(truck, item);
        // With four prices, levels 1 to 3 can still be raised, while level 4 is the top and is
        // skipped.
        if (level < 1 || level >= std::ssize(CMNGetItemDetails(item, truck).upgradePrice)) continue;
        // When the coins suffice the diamond price is 0, so this one test covers both ways of
        // paying.
        if (!checkMoney || getDiamond() >= getUpgradeDiamondPrice(getUpgradePriceOfItem(item, level, truck)))
            return true;
    }
    return false;
}

int getUpgradePriceOfItem(int item, int level, int truck) {
    setUpgradeMultiper(configOrFirst(truck).upgradePriceFactor());
    const std::vector<int> prices = CMNGetItemDetails(item, truck).upgradePrice;
    if (level < 0 || level >= std::ssize(prices)) return kPriceBeyondLastUpgrade;
    // The fraction is cut off: 75 coins at a factor of 0.5 become 37.
    return static_cast<int>(static_cast<float>(prices[level]) * UpgradeMultiper);
}

int getUpgradeDiamondPrice(int coinPrice) {
    const int missing = coinPrice - getCoin();
    // The division rounds down, but a shortage costs at least one diamond.
    return missing > 0 ? std::max(1, missing / kCoinsPerDiamond) : 0;
}

int CMNGetKeyIndex(int truck, int level) {
    return configOrFirst(truck).getKeyIndex(level);
}

std::vector<int> CMNGetKeyStations(int truck) {
    return configOrFirst(truck).getKeyStations();
}

int CMNGetHardLevelIndex(int level) {
    return configOrFirst(RunningTruck).getHardLevelIndex(level);
}

int CMNGetExtraShiftIndex(int level) {
    return configOrFirst(RunningTruck).ExtraShiftIndex(level);
}

// The first unlocked truck whose stations reach the level decides; later ones are not asked. With
// stations 5 and 10, levelIndex 6 is level 7, so levels 6 to 10 must have all their shifts played.
bool CMNGetExtraShiftEnable(const std::vector<int>& trucks, int levelIndex) {
    const int level = levelIndex + 1;
    for (const int truck : trucks) {
        if (getTruckStatus(truck) <= kTruckLocked) continue;
        int first = 1;
        for (const int station : CMNGetKeyStations(truck)) {
            if (level >= first && level <= station) return allShiftsPlayed(truck, first, station);
            first = station + 1;
        }
    }
    return false;
}
