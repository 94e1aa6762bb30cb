// Market Event: for six days customers carry five kinds of goods, which fill the orders on the market's board. The
// 10th, 20th, 40th, ... order earns a reward. Items count from 1.
#pragma once

#include <vector>

#include "events/event_registry.h"
#include "events/level_counters.h"

inline constexpr const char* kKeyMarketStarted = "MEventStarted";

extern const EventRules kMarketRules;

// The stock, which outlives a run.
int MEventGetItemValue(int item);
void MEventINCItemValue(int item, int amount);

// The items of each possible order.
const std::vector<std::vector<int>>& MarketOrderCombos();
int marketOrdersServed();
int marketOrdersTarget();
// Takes the order's items, which must be in stock, and counts it. True when that earns a reward.
bool serveMarketOrder(const std::vector<int>& items);
