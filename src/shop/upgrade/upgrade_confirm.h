// Shows what the next level of GLV's upgrade item improves and sells it: for coins or, when those fall short, for all
// the player's coins and some diamonds.
#pragma once

#include "foundation/restaurant.h"
#include "shop/shop_popup.h"

class upgradePop;

class UpgradeConfirm : public ShopPopup {
public:
    explicit UpgradeConfirm(upgradePop& shelves) : shelves_(shelves) {}

protected:
    void init() override;

private:
    std::vector<engine::Node*> createBenefits();
    std::vector<engine::Node*> createShortfall();
    MSSprite* addAmount(const char* icon, int amount, engine::Vec2 position, engine::HAlign side, engine::Color color);

    void buy();
    void decline();

    upgradePop& shelves_;
    Item item_;
    int price_ = 0;
    MSSprite* coinIcon_ = nullptr;  // Where the payment flies.
    MSSprite* diamondIcon_ = nullptr;
};
