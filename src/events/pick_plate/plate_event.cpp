/*
 * Keeps the state of a run and draws its deals. The round, the total for each gift type and the
 * video flag are stored, while the order in which types came is held only in memory.
 * PPEventResetValues() clears them together and has to come before a run's first deal. After that
 * dealPlates() reads the round and collectPlate() moves it on, until the last round is reached.
 */
#include "events/pick_plate/plate_event.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/delivery/delivery_box.h"
#include "events/signature_dish/signature_dish.h"
#include "state/progress.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kRoundKey = "PPEventLevel";
constexpr const char* kGiftKey = "PPEventGifts%d";
constexpr const char* kFreeRunKey = "PPEventFreePlayActivate";
constexpr int kJackpotEvery = 5;

std::vector<int> PPEventGlobalRewardList;

void activatePPEvent() {
    // Asked before the event is switched on below, so an event already active doesn't get its free
    // run back here.
    if (!isEventActive(kEventPickPlate, false)) PPEventFreePlayEnable(true);
    if (getReachTruck() >= GetEventUnlockTruckNum(kEventPickPlate)) setEventActive(kEventPickPlate, true);
}

int PPEventGetGiftCollected(int type) {
    return storedCount(format(kGiftKey, type));
}

void PPEventINCGiftCollected(int type, int amount) {
    addToStored(format(kGiftKey, type), amount);
    if (std::ranges::count(PPEventGlobalRewardList, type) == 0) PPEventGlobalRewardList.push_back(type);
}

int drawAmount(int type) {
    // Tickets are tested before ingredients, so a type past both bounds counts as a ticket.
    // Ingredients are numbered from 1: the first ingredient type asks for ingredient 1.
    if (type == kGiftDiamonds || type >= kGiftFirstTicket) return randomInt(1, 2);
    if (type == kGiftCoins) return randomInt(10, 30);
    return type >= kGiftFirstIngredient ? getSDEIngredientEarnable(type - kGiftFirstIngredient + 1) : 1;
}

}  // namespace

const EventRules kPickPlateRules{
    .activate = activatePPEvent,
    .entrance = [] { return EventEntrance{kPopupPickPlateStart}; },
};

bool hasFreePlateRun() {
    return store().getBool(kFreeRunKey);
}

void PPEventFreePlayEnable(bool available) {
    saveBool(kFreeRunKey, available);
}

void PPEventResetValues() {
    saveBool(kKeyPlateVideoLeft, true);
    saveInt(kRoundKey, 1);
    for (int type = kGiftMoreCustomers; type < kGiftTypeEnd; ++type) saveInt(format(kGiftKey, type), 0);
    PPEventGlobalRewardList.clear();
}

int PPEventGetLevel() {
    return storedCount(kRoundKey, kLastRound);
}

bool isJackpotRound(int round) {
    return round % kJackpotEvery == 0;
}

bool isPlateRunWon() {
    return PPEventGetLevel() >= kLastRound;
}

int plateContinuePrice() {
    // Whole division comes first, so the price rises by 15 at each jackpot round: 20 up to round
    // 4, 35 in rounds 5 to 9, 125 in round 39.
    return PPEventGetLevel() / kJackpotEvery * 15 + 20;
}

void collectPlate(Gift gift) {
    PPEventINCGiftCollected(gift.type, gift.count);
    if (!isPlateRunWon()) addToStored(kRoundKey, 1);
}

std::vector<Gift> collectedPlateGifts() {
    std::vector<Gift> gifts;
    for (const int type : PPEventGlobalRewardList) gifts.push_back({type, PPEventGetGiftCollected(type)});
    return gifts;
}

std::vector<int> plateRewardPool() {
    std::vector<int> pool;
    for (int type = kGiftMoreCustomers; type <= kGiftCoins; ++type) {
        if (type != kGiftUnlimitedHearts) pool.push_back(type);
    }
    for (const int ingredient : wantedIngredients({1, 2})) pool.push_back(ingredientGift(ingredient).type);
    if (!isEventActive(kEventDeliveryBox, false)) return pool;
    for (const int bag : unfilledBags()) pool.push_back(ticketGift(bag, 1).type);
    return pool;
}

// The pool needs at least four types, or at() throws. It is taken by value, so shuffling leaves
// the caller's order alone, and the first four serve the plates.
PlateDeal dealPlates(std::vector<int> pool, bool continued) {
    shuffle(pool);
    PlateDeal plates;
    for (int i = 0; i < kPlateCount; ++i) plates[i] = Gift{pool.at(i), drawAmount(pool.at(i))};
    const int round = PPEventGetLevel();
    // From round 2 on, one plate in four loses its gift, except in jackpot and continued rounds.
    if (round > 1 && !isJackpotRound(round) && !continued) plates[randomBelow(kPlateCount)].reset();
    return plates;
}
