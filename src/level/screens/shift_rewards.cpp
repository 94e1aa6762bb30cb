/*
 * Works out what a shift earns and books it: progress first, then coins and diamonds, then the
 * stored counters. The amounts come from the selected shift and LastLevelResult, so both must
 * still describe the won shift.
 */
#include "level/screens/shift_rewards.h"

#include "level/referee/level_result.h"
#include "online/account.h"
#include "online/data_save.h"
#include "online/records.h"
#include "state/daily_tasks.h"
#include "state/dispatch.h"
#include "state/progress.h"
#include "state/stored.h"
#include "state/wallet.h"
#include "widgets/loading_screen.h"
#include "widgets/navigation.h"
#include "widgets/reward_effects.h"

namespace {

int wonShifts = 0;

}  // namespace

const int& PlayedLevelCounter = wonShifts;

int diamondsForShift(int shift) {
    return shift == kShiftsPerLevel ? 2 : 1;
}

// The key's index counts from 0: index 2 puts the key on shift 3.
bool shiftEarnsKey(int shift) {
    return CMNGetKeyIndex(RunningTruck, runningLocalLevel()) == shift - 1;
}

// The reached level moves on only if the level played is the furthest one; the level's count of
// won shifts goes up either way.
void countWonShift() {
    const int level = runningLocalLevel();
    if (WhichLevel == getReachLevel(RunningTruck)) setReachLevel(RunningTruck, level + 1);
    setTruckSubLevel(RunningTruck, level, getTruckSubLevel(RunningTruck, level) + 1);
    ++wonShifts;
    setLoadingTextStep(2);
    addToStored("FullAdCTR", 1);
}

void bookWonShift(float shownAfter) {
    countWonShift();
    bookShiftCoins(shownAfter);
    creditDiamonds(diamondsForShift(WhichSubLevel)).showAfter(shownAfter);
    for (const char* counter : {"PlayedLevelForMystery", "PlayedLevel"}) addToStored(counter, 1);
}

// Raises no progress, so the coins can be paid again without counting another won shift.
void bookShiftCoins(float shownAfter) {
    const int coins = LastLevelResult.earnCoin;
    creditCoins(coins).showAfter(shownAfter);
    incDailyChallangeValue(kTaskEarnCoins, coins);
}

// Sends the values as they stand, so it belongs after the booking.
void publishProgress() {
    DataSave::SaveTruckData(RunningTruck);
    DataSave::SaveGlobalData();
    DataSave::LBUpdateUser(UserID, {player_field::kReachLevel, player_field::kReachTruck},
                           {std::to_string(getReachLevelGlobal()), std::to_string(getReachTruck())});
}
