// What the events give: every reward is a type and a count, with one picture and one way to be credited.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/node.h"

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

// Flies the gift from a node across the layer `to`, and credits it: coins and diamonds as they land, the rest at once.
void DBAddGifts(int type, int count, const engine::Node* from, engine::Node* to);
// At once and unseen.
void creditGift(Gift gift);

// Gifts that are already earned while a popup still builds up to them. Whatever has not been handed over is credited
// when this goes, or when the game ends first.
class OwedGifts {
public:
    explicit OwedGifts(std::vector<Gift> gifts);
    OwedGifts(OwedGifts&&) = default;
    OwedGifts& operator=(OwedGifts&&) = delete;
    ~OwedGifts();

    const std::vector<Gift>& list() const { return gifts_; }
    // DBAddGifts for one of them; only the flight, if it has been credited.
    void handOver(std::size_t index, const engine::Node* from, engine::Node* to);

private:
    std::vector<Gift> gifts_;
    std::shared_ptr<std::vector<Gift>> unpaid_;  // A paid entry has no type.
};
