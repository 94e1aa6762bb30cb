// Questions about a restaurant, passed on to its configuration through the registry. Functions without a `truck` ask
// about RunningTruck. For a number that is no restaurant, commands do nothing and most questions go to restaurant 1.
#pragma once

#include <string>
#include <vector>

#include "state/restaurant.h"

// Prepares a restaurant; goals and orders can be asked for afterwards.
void CMNCfgOnLevelScreen(int truck);
void CMNSetLevelTarget(int globalLevel, int shift);
// Fills CustOrder for WhichLevel and WhichSubLevel.
void OrderGenerate(int truck);

// Of RunningTruck.
const ShiftRules& runningShiftRules();

// Items and dishes.
Item CMNGetItemDetails(int item, int truck);
void CMNUpdateItemLevel();
std::string CMNGetItemName(int itemOrRecipe);
std::string getItemImageName(int itemOrRecipe);
std::vector<int> getIngredients(int recipe, bool withContainer);
// What a dish pays at the present upgrade levels.
int getActivityCoin(int recipe);

// Upgrades. With `checkMoney` the player must also be able to pay, diamonds making up for missing coins.
bool isUpgradeAvailable(int truck, bool checkMoney);
// The coins for going from `level` to the next.
int getUpgradePriceOfItem(int item, int level, int truck);
// The diamonds that make up for the coins the player lacks; 0 when none are lacking.
int getUpgradeDiamondPrice(int coinPrice);

// The map, by local level.
int CMNGetKeyIndex(int truck, int level);
std::vector<int> CMNGetKeyStations(int truck);
int CMNGetHardLevelIndex(int level);
int CMNGetExtraShiftIndex(int level);
// Whether all shifts are played between the key stations around that level (counted from 0).
bool CMNGetExtraShiftEnable(const std::vector<int>& trucks, int levelIndex);
