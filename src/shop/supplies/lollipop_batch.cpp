/*
 * Counts a batch down as the timer's seconds minus a stored number of sped-up seconds. Reaching
 * zero clears both, and collecting restarts the timer with no speed-up.
 */
#include "shop/supplies/lollipop_batch.h"

#include "engine/core/clock.h"
#include "state/stored.h"
#include "state/timers.h"
#include "state/wallet.h"

using namespace engine;

namespace {

constexpr const char* kSpeedUpKey = "VarDecrease2Hours_Lollipop";

}  // namespace

int lollipopSecondsLeft() {
    const int speedUp = storedCount(kSpeedUpKey);
    const int left = timerSecondsLeft(kTimerFreeLollipop);
    // With 9000 seconds on the timer and 7200 of speed-up, 1800 remain; a speed-up of 9000 or more
    // finishes the batch.
    if (left > 0 && left > speedUp) return left - speedUp;

    if (getTimerStatus(kTimerFreeLollipop)) setTimerStatus(kTimerFreeLollipop, false);
    if (speedUp != 0) saveInt(kSpeedUpKey, 0);
    return 0;
}

void speedUpLollipops() {
    addToStored(kSpeedUpKey, kLollipopSpeedUpHours * kSecondsPerHour);
}

void collectLollipops() {
    addBooster(kBoosterLollipop, kLollipopsPerBatch);
    saveInt(kSpeedUpKey, 0);
    SaveTimeCommon(kTimerFreeLollipop);
}

int freeLollipopPlaces() {
    return getCandyStorage() - getBoosterCount(kBoosterLollipop);
}
