/*
 * Keeps the ticket score of each delivery bag in the store, under one key per bag, and decides at
 * random when tickets are handed out. The bag queries rest on the stored score, so a change there
 * shows at once in the bag lists, the thumb's reward mark and the choice of a bag for tickets. The
 * event registry reaches this code through the rules table, other rewards through the draw
 * functions.
 */
#include "events/delivery/delivery_box.h"

#include <algorithm>

#include "engine/core/random.h"
#include "state/progress.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kScoreKey = "DeliveryBox%dScore";

// Places 1 and 2 of a list may be overwritten when the bag is opened, so each list needs at least
// three gifts, and what stands there is what gives way.
const std::vector<Gift> kBagGifts[kBagCount] = {
    {{kGiftNoBurn, 1}, {kGiftExtraTime, 1}, {kGiftLollipop, 1}},
    {{kGiftCoins, 200}, {kGiftInstantCook, 1}, {kGiftLollipop, 1}},
    {{kGiftDiamonds, 5}, {kGiftInstantCook, 1}, {kGiftServeOne, 1}},
    {{kGiftDiamonds, 10},
     {kGiftServeAll, 1},
     {kGiftServeOne, 1},
     {kGiftCoins, 200},
     {kGiftServeOne, 1},
     {kGiftDoubleCoins, 1},
     {kGiftNoBurn, 2}},
};

void activateDBEvent() {
    if (getReachTruck() >= GetEventUnlockTruckNum(kEventDeliveryBox)) setEventActive(kEventDeliveryBox, true);
}

void bankShift(std::vector<EventCollectable>& shown) {
    const std::vector<int> bags = unfilledBags();
    if (!isEventActive(kEventDeliveryBox, false) || bags.empty()) return;
    const Gift tickets = someTickets(randomPick(bags));
    shown.push_back({DBGetGiftImage(tickets.type), tickets.count});
    creditGift(tickets);
}

}  // namespace

const EventRules kDeliveryBoxRules{
    .activate = activateDBEvent,
    .entrance = [] { return EventEntrance{kPopupDeliveryBox}; },
    .hasReward = [] { return unfilledBags().size() < kBagCount; },
    .bankShift = bankShift,
};

int DeliveryBoxScoreGet(int bag) {
    return storedCount(format(kScoreKey, bag));
}

void DeliveryBoxScoreINC(int bag, int tickets) {
    const int target = DBTargetScore.at(bag - 1);
    // The inner minimum brings a stored score above the target back down before adding, the outer
    // one caps the sum: 190 and 15 tickets make 200.
    saveInt(format(kScoreKey, bag), std::min(std::min(DeliveryBoxScoreGet(bag), target) + tickets, target));
}

void DeliveryBoxResetScore(int bag) {
    saveInt(format(kScoreKey, bag), 0);
}

bool isBagFull(int bag) {
    return DeliveryBoxScoreGet(bag) >= DBTargetScore.at(bag - 1);
}

std::vector<int> unfilledBags() {
    std::vector<int> bags;
    for (int bag = 1; bag <= kBagCount; ++bag) {
        if (!isBagFull(bag)) bags.push_back(bag);
    }
    return bags;
}

bool drawsTickets() {
    return isEventActive(kEventDeliveryBox, false) && randomBelow(4) == 1;
}

Gift someTickets(int bag) {
    return ticketGift(bag, randomInt(2, 4));
}

std::optional<Gift> drawTicketsSometimes() {
    const std::vector<int> bags = unfilledBags();
    if (!drawsTickets() || bags.empty()) return std::nullopt;
    return someTickets(randomPick(bags));
}

std::vector<Gift> drawBagGifts(int bag) {
    std::vector<Gift> gifts = kBagGifts[bag - 1];
    if (isEventActive(kEventSignatureDish, true)) gifts[2] = ingredientGift(randomInt(1, 2));
    if (drawsTickets()) {
        // Picks one of the three other bags, never the one being opened: for bag 2 the sum is 2, 3
        // or 4, which gives bag 3, 4 or 1.
        const int otherBag = (bag + randomBelow(kBagCount - 1)) % kBagCount + 1;
        gifts[1] = someTickets(otherBag);
    }
    return gifts;
}
