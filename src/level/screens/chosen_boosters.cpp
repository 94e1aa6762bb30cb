/*
 * Keeps the level's chosen boosters and one recommendation in two private variables that others
 * see through const references.
 */
#include "level/screens/chosen_boosters.h"

#include <algorithm>

#include "state/wallet.h"

namespace {

std::vector<int> chosen;
int recommended = -1;

}  // namespace

const std::vector<int>& ChosenBoosters = chosen;
const int& RecommendedBooster = recommended;

void chooseBooster(int booster) {
    // Duplicates aren't filtered; isBoosterEnable only asks for a count above 0, so they change
    // nothing there.
    chosen.push_back(booster);
}

void recommendBooster(int booster) {
    recommended = booster;
}

void clearChosenBoosters() {
    chosen.clear();
    recommended = -1;
}

bool isBoosterEnable(int booster) {
    const bool lasts = booster == kBoosterInstantCook || booster == kBoosterNoBurn || booster == kBoosterDoubleCoins;
    return lasts && std::ranges::count(chosen, booster) > 0;
}
