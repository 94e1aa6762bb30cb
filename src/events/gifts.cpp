/*
 * Turns a gift's type number into a picture, a credit and a flight. Types lie in consecutive
 * ranges, boosters 1 to 9, hearts, diamonds and coins 10 to 12, ingredients 13 to 16 and tickets
 * 17 to 20, and the code tells them apart by range and offset. Crediting comes first and yields an
 * Unshown; the flight that follows is only for the eye. EarnedGifts keeps these Unshown values so
 * that a popup can show its gifts later, one by one.
 */
#include "events/gifts.h"

#include "engine/core/format.h"
#include "events/delivery/delivery_box.h"
#include "events/signature_dish/signature_dish.h"
#include "state/language.h"
#include "state/timers.h"
#include "state/wallet.h"
#include "widgets/reward_effects.h"
#include "widgets/screen.h"

using namespace engine;

namespace {

// Indexed by type minus kGiftMoreCustomers, so the order must follow GiftType from 1 to 12.
constexpr const char* kPlainGiftNames[] = {"ExtraCustomer", "ExtraTime",     "ExtraChance", "InstaCook",
                                           "NoBurn",        "DoubleCoin",    "InstaServe",  "MagicServe",
                                           "Candy",         "InfinityHeart", "Diamond",     "Coin"};

bool isBooster(int type) {
    return type >= kGiftMoreCustomers && type <= kGiftLollipop;
}

bool isIngredient(int type) {
    return type >= kGiftFirstIngredient && type < kGiftFirstTicket;
}

bool isTicket(int type) {
    return type >= kGiftFirstTicket && type < kGiftTypeEnd;
}

// Only the flight: the gift is credited already.
void fly(Gift gift, const Node* from, Node* to) {
    if (gift.type < kGiftMoreCustomers || gift.type >= kGiftTypeEnd) return;
    if (gift.type == kGiftDiamonds) return DiamondAddEffectNew(from, to, 0);
    if (gift.type == kGiftCoins) return CoinAddEffectNew(from, to, 0);

    const Vec2 eventList{100 - WidthAdjust, 500};
    ItemAddEffect(from, to, DBGetGiftImage(gift.type), gift.type >= kGiftFirstIngredient ? eventList : Vec2{}, false);
}

}  // namespace

Gift ingredientGift(int ingredient) {
    return {kGiftFirstIngredient + ingredient - 1, getSDEIngredientEarnable(ingredient)};
}

const char* plainGiftName(int type) {
    // There is no range check here: the type must lie between 1 and 12, which DBGetGiftImage tests
    // before it calls.
    return kPlainGiftNames[type - kGiftMoreCustomers];
}

std::string DBGetGiftImage(int type) {
    // Type 18 is the second ticket: 18 - 17 + 1 = 2 gives DeliveryBE_Card2.png.
    if (isTicket(type)) return format("DeliveryBE_Card%d.png", type - kGiftFirstTicket + 1);
    if (isIngredient(type)) return format("SDE_Ingredients1_%d.png", type - kGiftFirstIngredient + 1);
    if (type >= kGiftMoreCustomers && type <= kGiftCoins) return format("AEGift_%s.png", plainGiftName(type));
    return "UITopPanelDiamond.png";
}

std::string giftCountText(Gift gift) {
    return gift.type == kGiftUnlimitedHearts ? format(MultiLanguage("%dm"), gift.count) : format("%d", gift.count);
}

void DBAddGifts(int type, int count, const Node* from, Node* to) {
    creditGift({type, count}).showAfter(kCreditDelay);
    fly({type, count}, from, to);
}

Unshown creditGift(Gift gift) {
    // The ranges do not overlap, so at most one branch acts. Only diamonds and coins return
    // something to show; the rest, and an unknown type, end in a default Unshown.
    const auto [type, count] = gift;
    if (isBooster(type)) addBooster(kBoosterMoreCustomers + type - kGiftMoreCustomers, count);
    if (type == kGiftUnlimitedHearts) SaveTimeCommon(kTimerUnlimitedHearts);
    if (isIngredient(type)) setSDEIngredientValue(type - kGiftFirstIngredient + 1, count);
    if (isTicket(type)) DeliveryBoxScoreINC(type - kGiftFirstTicket + 1, count);
    if (type == kGiftDiamonds) return creditDiamonds(count);
    if (type == kGiftCoins) return creditCoins(count);
    return {};
}

EarnedGifts::EarnedGifts(std::vector<Gift> gifts) : gifts_(std::move(gifts)) {
    // Walks the member, as the parameter has been moved from. unshown_ gets one entry per gift in
    // the same order, so one index serves both lists.
    for (const Gift gift : gifts_) unshown_.push_back(creditGift(gift));
}

void EarnedGifts::handOver(std::size_t index, const Node* from, Node* to) {
    unshown_[index].showAfter(kCreditDelay);
    fly(gifts_[index], from, to);
}

void EarnedGifts::showNow(std::size_t index) {
    unshown_[index].show();
}
