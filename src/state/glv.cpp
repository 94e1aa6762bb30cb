/*
 * Gives the whole program one shared level record, which resetAll readies for the next level.
 */
#include "state/glv.h"

#include <algorithm>

#include "state/wallet.h"

GLV& GLV::instance() {
    static GLV record;
    return record;
}

void GLV::resetAll() {
    goalArchieved_ = 0;
    maxCombo_ = 1;
    comboCoin_ = 0;
    recomBoost_ = -1;
    enabledBoosters_.clear();
}

bool GLV::isBoosterEnable(int booster) const {
    const bool lasts = booster == kBoosterInstantCook || booster == kBoosterNoBurn || booster == kBoosterDoubleCoins;
    // A booster that was switched on but does not last gives false.
    return lasts && std::ranges::count(enabledBoosters_, booster) > 0;
}
