#include "events/level_rewards.h"

// PENDING(events): the level complete screen's grants: tournament, delivery box, signature dish, blossom plant, dice
// and market.
std::vector<EventCollectable> grantEventRewardsForShift() {
    return {};
}
