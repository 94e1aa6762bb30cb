/*
 * Keeps the market's state in the store and supplies the rules by which the event is run. Won
 * shifts add to the stock and orders take from it. The number of orders served only grows during a
 * run, and the target doubles when it is met, so nothing is reset after a reward.
 */
#include "events/market/market_event.h"

#include <algorithm>
#include <utility>

#include "state/hint_gate.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kStockKey = "MEventItem%dValue";
constexpr const char* kServedKey = "MEventOrdersServed";
constexpr const char* kTargetKey = "MEventTotalOrders";
constexpr int kFirstTarget = 10;
constexpr int kStartingStock = 2;

void activateMEvent() {
    if (!armForNewRestaurant(kEventMarket, "MEventActivateTruck")) return;
    saveBool(kKeyMarketStarted, false);
    saveInt(kServedKey, 0);
    saveInt(kTargetKey, kFirstTarget);
    for (int item = 1; item <= kMarketItemCount; ++item) {
        // Only an item that has run out gets the starting stock; leftovers from an earlier run
        // stay as they are.
        if (MEventGetItemValue(item) < 1) MEventINCItemValue(item, kStartingStock);
    }
}

EventEntrance entrance() {
    if (!isEventActive(kEventMarket, true)) return eventIsFinished();
    // The board opens directly once the start has been stored, but while a hint is available the
    // start popup comes first even then.
    return {store().getBool(kKeyMarketStarted) && !isHintAvailable ? kPopupMarketPlay : kPopupMarketStart};
}

bool hasEveryItem() {
    for (int item = 1; item <= kMarketItemCount; ++item) {
        if (MEventGetItemValue(item) < 1) return false;
    }
    return true;
}

// The counters of the single items stay for the event list, which flies them to the thumb.
void bankShift(std::vector<EventCollectable>& /*shown*/) {
    // Taking the score also prevents a second banking: the item counts stay in place, but the next
    // call finds 0 and returns.
    if (takeMarketScore() < 1) return;
    for (int item = 1; item <= kMarketItemCount; ++item) MEventINCItemValue(item, MEvent_UserItemCounter[item]);
}

void MEventDECItemValue(int item) {
    // The max keeps an empty stock at 0: 3 becomes 2, while 0 becomes 1 - 1 = 0.
    saveInt(format(kStockKey, item), std::max(MEventGetItemValue(item), 1) - 1);
}

bool MEventINCOrdersServed() {
    // Read once, before the target moves: when the 10th order meets a target of 10, adding 10
    // makes the next one 20.
    const int target = marketOrdersTarget();
    const bool reached = addToStored(kServedKey, 1) >= target;
    if (reached) addToStored(kTargetKey, target);
    return reached;
}

}  // namespace

const EventRules kMarketRules{
    .activate = activateMEvent,
    .entrance = entrance,
    .hasReward = hasEveryItem,
    .bankShift = bankShift,
};

int MEventGetItemValue(int item) {
    return storedCount(format(kStockKey, item));
}

void MEventINCItemValue(int item, int amount) {
    addToStored(format(kStockKey, item), amount);
}

const std::vector<std::vector<int>>& MarketOrderCombos() {
    // The position in this list also picks the order's picture, MEventOrdersComb0.png for {1, 3,
    // 5}, so list and pictures must keep the same order.
    static const std::vector<std::vector<int>> combos{{1, 3, 5}, {1, 2, 4}, {5},    {3},    {1},    {2},   {4},
                                                      {3, 5},    {2, 4},    {1, 2}, {1, 4}, {1, 3}, {1, 5}};
    return combos;
}

int marketOrdersServed() {
    return storedCount(kServedKey);
}

int marketOrdersTarget() {
    // At least 1 even with nothing stored, because the board divides by it.
    return std::max(store().getInt(kTargetKey), 1);
}

bool serveMarketOrder(const std::vector<int>& items) {
    for (const int item : items) MEventDECItemValue(item);
    return MEventINCOrdersServed();
}
