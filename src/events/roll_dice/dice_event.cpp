/*
 * Keeps the dice game's state in the store and holds its rules: whiskers, marker position and one
 * number for each square. A square's number is an index into a shared pool of gifts, a mark for
 * undrawn or a mark for taken. Starting the event or emptying the chest resets the squares, after
 * which RD_SETRandomRewards() fills them. rollDice() then pays, moves, draws and marks the square
 * as taken in a single call.
 */
#include "events/roll_dice/dice_event.h"

#include <algorithm>

#include "engine/core/random.h"
#include "events/delivery/delivery_box.h"
#include "events/signature_dish/signature_dish.h"
#include "state/stored.h"
#include "widgets/tags.h"

using namespace engine;

namespace {

constexpr const char* kTokensKey = "RDTotalTokens";
constexpr const char* kPositionKey = "RDPlayerPos";
// Holds an index into the pool, or one of the two states.
constexpr const char* kSquareKey = "RDRewardsInBox%d";
constexpr int kUndrawn = -1;
// Lies above every index of the pool, so one comparison tells taken squares apart. The pool must
// stay shorter than this.
constexpr int kTaken = 100;

constexpr int kStartingTokens = 30;
constexpr int kSquaresPerSide = kDiceSquares / kDiceKeys;

// The pool. RD_SETRandomRewards draws the amounts that are 0 here.
std::array<Gift, 15> RDEventRewardList{{
    {kGiftMoreCustomers, 1},
    {kGiftExtraTime, 1},
    {kGiftExtraChance, 1},
    {kGiftInstantCook, 1},
    {kGiftNoBurn, 1},
    {kGiftDoubleCoins, 1},
    {kGiftServeAll, 1},
    {kGiftServeOne, 1},
    {kGiftLollipop, 2},
    {kGiftDiamonds, 0},
    {kGiftCoins, 0},
    {kGiftDiamonds, 0},
    {kGiftCoins, 0},
    {kGiftDiamonds, 0},
    {kGiftCoins, 0},
}};

int RD_GetRewardsInBox(int square) {
    return store().getInt(format(kSquareKey, square));
}

void RD_SetRewardCollected(int square) {
    saveInt(format(kSquareKey, square), kTaken);
}

void RD_INCPlayerPos(int steps) {
    // Counts from 0 for the remainder and then goes back to 1: from square 20 a roll of 9 gives
    // (19 + 9) % 24 + 1 = 5.
    saveInt(kPositionKey, (RD_GETPlayerPos() - 1 + steps) % kDiceSquares + 1);
}

Gift drawSurprise() {
    // A missing ingredient has a chance of one in four. Failing that, tickets may come up, and
    // otherwise any gift of the pool, so a surprise always yields something.
    if (const auto wanted = wantedIngredients({3, 4}); !wanted.empty() && randomBelow(4) == 1) {
        return ingredientGift(randomPick(wanted));
    }
    if (const auto tickets = drawTicketsSometimes()) return *tickets;
    return randomPick(RDEventRewardList);
}

void activateRDEvent() {
    if (!armForNewRestaurant(kEventRollDice, "RDEventActivateTruck")) return;
    RDEventResetValues();
    // Whiskers left from before are kept; only a player with none gets the starting 30.
    if (RD_GetEarnToken() < 1) saveInt(kTokensKey, kStartingTokens);
    RD_SETRandomRewards();
}

void bankShift(std::vector<EventCollectable>& shown) {
    if (!isEventActive(kEventRollDice, true)) return;
    const int tokens = randomInt(1, 3);
    shown.push_back({"RDE_TokenIcon.png", tokens});
    RD_SetEarnToken(tokens);
}

}  // namespace

const EventRules kRollDiceRules{
    .activate = activateRDEvent,
    .entrance =
        [] { return isEventActive(kEventRollDice, true) ? EventEntrance{kPopupRollDicePlay} : eventIsFinished(); },
    .hasReward = [] { return RD_GetEarnToken() >= kRollPrice; },
    .bankShift = bankShift,
};

int RD_GetEarnToken() {
    return storedCount(kTokensKey);
}

void RD_SetEarnToken(int delta) {
    addToStored(kTokensKey, delta);
}

SquareKind squareKind(int square) {
    // Keys are tested first because every multiple of 6 is also one of 3. That makes 6, 12, 18 and
    // 24 keys, and 3, 9, 15 and 21 surprises.
    if (square % kSquaresPerSide == 0) return SquareKind::Key;
    return square % (kSquaresPerSide / 2) == 0 ? SquareKind::Surprise : SquareKind::Reward;
}

int RD_GETPlayerPos() {
    // The clamp keeps the result fit for indexing the ring, even when the stored number lies
    // outside it.
    return std::clamp(store().getInt(kPositionKey), 1, kDiceSquares);
}

bool RD_GetIsRewardCollected(int square) {
    return RD_GetRewardsInBox(square) >= kTaken;
}

int GetMiddleKeyCollected() {
    int keys = 0;
    for (int key = 1; key <= kDiceKeys; ++key) keys += RD_GetIsRewardCollected(key * kSquaresPerSide) ? 1 : 0;
    return keys;
}

std::optional<Gift> squareGift(int square) {
    const int index = RD_GetRewardsInBox(square);
    // An undrawn square fails the lower bound and a taken one the upper, so both come out as
    // empty.
    if (squareKind(square) != SquareKind::Reward || index < 0 || index >= std::ssize(RDEventRewardList)) return {};
    return RDEventRewardList[index];
}

// Squares store an index and not an amount, so new amounts also change squares drawn earlier, and
// two squares with the same index show the same count.
void RD_SETRandomRewards() {
    for (Gift& gift : RDEventRewardList) {
        if (gift.type == kGiftDiamonds) gift.count = randomInt(2, 5);
        if (gift.type == kGiftCoins) gift.count = randomInt(200, 400);
    }
    for (int square = 1; square <= kDiceSquares; ++square) {
        if (RD_GetRewardsInBox(square) < 0) saveInt(format(kSquareKey, square), randomBelow(RDEventRewardList.size()));
    }
}

void RDEventResetValues() {
    for (int square = 1; square <= kDiceSquares; ++square) saveInt(format(kSquareKey, square), kUndrawn);
    saveInt(kPositionKey, 1);
}

// The price is taken without a check, so the caller must make sure that there are enough whiskers.
DiceRoll rollDice() {
    RD_SetEarnToken(-kRollPrice);
    DiceRoll roll;
    for (int& die : roll.dice) die = randomInt(1, 6);
    RD_INCPlayerPos(roll.dice[0] + roll.dice[1]);
    roll.square = RD_GETPlayerPos();
    roll.wasTaken = RD_GetIsRewardCollected(roll.square);
    if (roll.wasTaken) return roll;

    // The gift is read before the square is marked, because squareGift() returns nothing for a
    // taken square. On a key the gift stays empty.
    roll.gift = squareKind(roll.square) == SquareKind::Surprise ? drawSurprise() : squareGift(roll.square);
    RD_SetRewardCollected(roll.square);
    return roll;
}

// One from each of the pool's four pairs of boosters, and the lollipops.
std::vector<Gift> drawChestGifts() {
    std::vector<Gift> gifts;
    // Relies on the pool's order: entries 0 to 7 form the pairs, so pair 2 gives entry 2 or 3, and
    // entry 8 is the lollipops.
    for (const int pair : {0, 2, 4, 6}) gifts.push_back(RDEventRewardList[pair + randomBelow(2)]);
    gifts.push_back(RDEventRewardList[8]);
    return gifts;
}

// Replaces the second and fourth gift, so the list needs at least four; at() throws on a shorter
// one.
void offerEventGiftsInChest(std::vector<Gift>& gifts) {
    if (isEventActive(kEventSignatureDish, true)) gifts.at(1) = ingredientGift(randomInt(3, 4));
    if (isEventActive(kEventDeliveryBox, false)) gifts.at(3) = someTickets(randomInt(1, kBagCount));
}
