// The boosters chosen for the level, and the one that the level start popup recommends. The popup chooses them; the
// referee and the kitchen read them here. Nothing of it is stored.
#pragma once

#include <vector>

// The choice, which this file owns: everyone reads it here and changes it only through the functions below.
extern const std::vector<int>& ChosenBoosters;  // In the order they were switched on.
extern const int& RecommendedBooster;           // -1 for none.

void chooseBooster(int booster);
void recommendBooster(int booster);
// Before each level: nothing chosen, nothing recommended.
void clearChosenBoosters();

// Only no burning, instant cooking and the price doubler last for a level; any other id gives false.
bool isBoosterEnable(int booster);
