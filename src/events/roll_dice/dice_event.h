// Roll The Dice: for twenty days won levels give whiskers, which pay for rolls on a ring of 24 squares. A square gives
// its reward once; the four keys open a chest, after which the ring is drawn anew. Squares count from 1.
#pragma once

#include <array>
#include <optional>

#include "events/event_registry.h"
#include "events/gifts.h"

inline constexpr int kDiceSquares = 24;
inline constexpr int kDiceKeys = 4;
inline constexpr int kRollPrice = 10;

extern const EventRules kRollDiceRules;

// Whiskers.
int RD_GetEarnToken();
// Adds to them.
void RD_SetEarnToken(int delta);

// The ring.
enum class SquareKind { Reward, Surprise, Key };
SquareKind squareKind(int square);
int RD_GETPlayerPos();
bool RD_GetIsRewardCollected(int square);
int GetMiddleKeyCollected();
// What a reward square holds; nothing once it is taken.
std::optional<Gift> squareGift(int square);

// Draws the amounts of coins and diamonds anew, and a reward for each square that has none.
void RD_SETRandomRewards();
// Empties the squares and puts the marker on the first.
void RDEventResetValues();

// A roll is paid for, moved and settled in one go; the caller owes the player its gift.
struct DiceRoll {
    std::array<int, 2> dice{};
    int square = 0;
    bool wasTaken = false;
    std::optional<Gift> gift;
};
DiceRoll rollDice();

// The chest's five gifts, and the places that the other events take among them when it opens.
std::vector<Gift> drawChestGifts();
void offerEventGiftsInChest(std::vector<Gift>& gifts);
