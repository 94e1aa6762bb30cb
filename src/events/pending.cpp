#include "engine/core/format.h"
#include "engine/io/store.h"
#include "events/event_registry.h"
#include "events/level_rewards.h"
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
