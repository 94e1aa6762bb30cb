// Chef's Delivery, the event without an end: tickets fill four bags, and a full bag opens for its gifts and starts
// again. Bags count from 1.
#pragma once

#include <array>
#include <optional>

#include "events/event_registry.h"
#include "events/gifts.h"

inline constexpr int kBagCount = 4;
inline constexpr std::array<int, kBagCount> DBTargetScore{200, 200, 200, 200};

extern const EventRules kDeliveryBoxRules;

// Tickets. A bag holds no more than its target.
int DeliveryBoxScoreGet(int bag);
void DeliveryBoxScoreINC(int bag, int tickets);
void DeliveryBoxResetScore(int bag);
bool isBagFull(int bag);
std::vector<int> unfilledBags();

// For other rewards, which give way to tickets one time in four while the event is on.
bool drawsTickets();
// Two to four.
Gift someTickets(int bag);
// Some for a bag that is not full, that one time in four.
std::optional<Gift> drawTicketsSometimes();

// What opening a bag gives this time.
std::vector<Gift> drawBagGifts(int bag);
