#include <algorithm>

#include "events/event_registry.h"
#include "events/level_rewards.h"
#include "foundation/stored.h"
#include "foundation/timers.h"

// PENDING(events): the level complete screen's grants: tournament, delivery box, signature dish, blossom plant, dice
// and market.
std::vector<EventCollectable> grantEventRewardsForShift() {
    return {};
}

// PENDING(events): the countdowns of the other events; only the market's is known here.
bool isEventActive(int kind, bool withCountdown) {
    if (withCountdown && kind == kEventMarket && !getTimerStatus(kTimerMarket)) return false;
    return engine::store().getBool(engine::format("IsEvent%d_Activated", kind));
}

void setEventActive(int kind, bool active) {
    saveBool(engine::format("IsEvent%d_Activated", kind), active);
}

int GetEventUnlockTruckNum(int kind) {
    constexpr int kTrucks[] = {4, 5, 3, 3, 3, 6, 7, 8, 9, 10};
    return kTrucks[std::clamp<int>(kind, kEventSignatureDish, kEventBuildUp) - 1];
}
