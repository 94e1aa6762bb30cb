// What the events give: every reward is a type and a count, with one picture and one way to be credited.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "widgets/reward_effects.h"

enum GiftType : int {
    kGiftMoreCustomers = 1,
    kGiftExtraTime,
    kGiftExtraChance,
    kGiftInstantCook,
    kGiftNoBurn,
    kGiftDoubleCoins,
    kGiftServeAll,
    kGiftServeOne,
    kGiftLollipop,
    kGiftUnlimitedHearts,  // Half an hour, whatever the count.
    kGiftDiamonds,
    kGiftCoins,
    kGiftFirstIngredient,
    kGiftFirstTicket = kGiftFirstIngredient + 4,
    kGiftTypeEnd = kGiftFirstTicket + 4,
};

struct Gift {
    int type = 0;
    int count = 0;

    bool operator==(const Gift&) const = default;
};

inline constexpr Gift kHalfHourOfHearts{kGiftUnlimitedHearts, 30};

// The usual amount of a signature dish ingredient, and tickets for a delivery bag; both count from 1.
Gift ingredientGift(int ingredient);
constexpr Gift ticketGift(int bag, int count) {
    return {kGiftFirstTicket + bag - 1, count};
}

// What the pictures of a booster, hearts, diamonds and coins are named after.
const char* plainGiftName(int type);
std::string DBGetGiftImage(int type);
// "3", or "30m" for hearts.
std::string giftCountText(Gift gift);

// Credits the gift at once and flies it from a node across the layer `to`; the wallet's displays count coins and
// diamonds as they land.
void DBAddGifts(int type, int count, const engine::Node* from, engine::Node* to);
// At once; the displays count it when what is returned is shown or goes.
Unshown creditGift(Gift gift);

// Gifts that are earned, and credited in the frame that makes this, while a popup still builds up to them. Handing
// one over only shows it; the displays count what has not been handed over when this goes.
class EarnedGifts {
public:
    explicit EarnedGifts(std::vector<Gift> gifts);

    const std::vector<Gift>& list() const { return gifts_; }
    // The flight of DBAddGifts for one of them.
    void handOver(std::size_t index, const engine::Node* from, engine::Node* to);
    // The displays count one of them at once, with no flight.
    void showNow(std::size_t index);

private:
    std::vector<Gift> gifts_;
    std::vector<Unshown> unshown_;
};
