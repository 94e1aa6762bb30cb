#include "events/gifts.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "events/delivery/delivery_box.h"
#include "events/signature_dish/signature_dish.h"
#include "foundation/reward_effects.h"
#include "foundation/language.h"
#include "foundation/screen.h"
#include "foundation/timers.h"
#include "foundation/wallet.h"

using namespace engine;

namespace {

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

void fly(Gift gift, const Node* from, Node* to, bool credits) {
    if (gift.type < kGiftMoreCustomers || gift.type >= kGiftTypeEnd) return;
    if (gift.type == kGiftDiamonds) return DiamondAddEffectNew(from, to, credits ? gift.count : 0);
    if (gift.type == kGiftCoins) return CoinAddEffectNew(from, to, credits ? gift.count : 0);

    if (credits) creditGift(gift);
    const Vec2 eventList{100 - WidthAdjust, 500};
    ItemAddEffect(from, to, DBGetGiftImage(gift.type), gift.type >= kGiftFirstIngredient ? eventList : Vec2{}, false);
}

void payAll(std::vector<Gift>& unpaid) {
    for (Gift& gift : unpaid) creditGift(std::exchange(gift, {}));
}

}  // namespace

Gift ingredientGift(int ingredient) {
    return {kGiftFirstIngredient + ingredient - 1, getSDEIngredientEarnable(ingredient)};
}

const char* plainGiftName(int type) {
    return kPlainGiftNames[type - kGiftMoreCustomers];
}

std::string DBGetGiftImage(int type) {
    if (isTicket(type)) return format("DeliveryBE_Card%d.png", type - kGiftFirstTicket + 1);
    if (isIngredient(type)) return format("SDE_Ingredients1_%d.png", type - kGiftFirstIngredient + 1);
    if (type >= kGiftMoreCustomers && type <= kGiftCoins) return format("AEGift_%s.png", plainGiftName(type));
    return "UITopPanelDiamond.png";
}

std::string giftCountText(Gift gift) {
    return gift.type == kGiftUnlimitedHearts ? format(MultiLanguage("%dm"), gift.count) : format("%d", gift.count);
}

void DBAddGifts(int type, int count, const Node* from, Node* to) {
    fly({type, count}, from, to, true);
}

void creditGift(Gift gift) {
    const auto [type, count] = gift;
    if (isBooster(type)) addBooster(kBoosterMoreCustomers + type - kGiftMoreCustomers, count);
    if (type == kGiftUnlimitedHearts) SaveTimeCommon(kTimerUnlimitedHearts);
    if (type == kGiftDiamonds) INCDiamond(count);
    if (type == kGiftCoins) INCCoin(count);
    if (isIngredient(type)) setSDEIngredientValue(type - kGiftFirstIngredient + 1, count);
    if (isTicket(type)) DeliveryBoxScoreINC(type - kGiftFirstTicket + 1, count);
}

OwedGifts::OwedGifts(std::vector<Gift> gifts)
    : gifts_(std::move(gifts)), unpaid_(std::make_shared<std::vector<Gift>>(gifts_)) {
    creditLater(kSecondsPerHour, [unpaid = unpaid_] { payAll(*unpaid); });
}

OwedGifts::~OwedGifts() {
    if (unpaid_) payAll(*unpaid_);
}

void OwedGifts::handOver(std::size_t index, const Node* from, Node* to) {
    fly(gifts_[index], from, to, std::exchange((*unpaid_)[index], {}) != Gift{});
}
