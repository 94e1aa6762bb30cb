// Finding a station in a kitchen's plan, and tapping it as a player would.
#pragma once

#include <algorithm>
#include <string>

#include "playtest/driver.h"
#include "restaurants/kit/kitchen_plan.h"

// The group that holds the station of that identity.
inline const GroupPlan& groupOf(const KitchenPlan& plan, int identity) {
    const auto found = std::ranges::find_if(plan, [identity](const GroupPlan& group) {
        return std::ranges::any_of(group.slots, [identity](const SlotPlan& slot) { return slot.identity == identity; });
    });
    if (found == plan.end()) throw playtest::Failure("there is no station " + std::to_string(identity));
    return *found;
}

inline const SlotPlan& slotOf(const KitchenPlan& plan, int identity) {
    const GroupPlan& group = groupOf(plan, identity);
    return *std::ranges::find(group.slots, identity, &SlotPlan::identity);
}

inline void tapSlot(const KitchenPlan& plan, int identity) {
    const SlotPlan& slot = slotOf(plan, identity);
    if (!slot.tapPoint) throw playtest::Failure("no tap reaches station " + std::to_string(identity));
    playtest::tap(*slot.tapPoint, 0.1);
}
