/*
 * Decides what customers bring for the running events. The constructor draws the flower orders
 * once per level, and deal is then asked with an order's index. A flower is tested first, so no
 * customer brings both a flower and a market item.
 */
#include "level/referee/event_tokens.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/io/store.h"
#include "events/blossom/blossom_event.h"
#include "events/event_registry.h"
#include "events/level_counters.h"
#include "state/level_state.h"

using namespace engine;

EventTokens::EventTokens() {
    if (isEventActive(kEventMarket, true)) {
        resetMarketCounts();
    }
    if (!store().getBool(kKeyBlossomStarted)) return;
    for (int index = 0; index < std::ssize(CustOrder); ++index) {
        if (!CustOrder[index].empty()) flowerOrders_.push_back(index);
    }
    shuffle(flowerOrders_);
    // The min keeps resize from growing the list: with one order and a draw of 3 it stays at one,
    // where padding would add index 0.
    flowerOrders_.resize(std::min<std::size_t>(flowerOrders_.size(), randomInt(2, 4)));
}

EventToken EventTokens::deal(int orderIndex) {
    // The event restaurant's levels count for no other event.
    if (isEventTruck()) return {};
    if (std::find(flowerOrders_.begin() + flowersDealt_, flowerOrders_.end(), orderIndex) != flowerOrders_.end()) {
        ++flowersDealt_;
        return {.flower = true};
    }
    return {.marketItem = isEventActive(kEventMarket, true) ? randomInt(1, kMarketItemCount) : 0};
}
