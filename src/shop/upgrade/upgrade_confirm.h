// Shows what the next level of the chosen upgrade item (UpgradeItem) improves and sells it: for coins or, when those
// fall short, for all the player's coins and some diamonds.
#pragma once

#include "shop/shop_popup.h"
#include "state/restaurant.h"

// What the confirmation asks of the shelves that opened it.
class UpgradeShelves {
public:
    // Brings the prices and the recommendation up to date. With `upgraded`, the item chosen last celebrates.
    virtual void ChangeUpgradeBenefits(bool upgraded) = 0;
    // For a player who is short of coins. False when the pack was had in this run, or no video is ready.
    virtual bool offerFreeCoins() = 0;

protected:
    ~UpgradeShelves() = default;
};

class UpgradeConfirm : public ShopPopup {
public:
    explicit UpgradeConfirm(UpgradeShelves& shelves) : shelves_(shelves) {}

protected:
    void init() override;

private:
    std::vector<engine::Node*> createBenefits();
    std::vector<engine::Node*> createShortfall();
    MSSprite* addAmount(const char* icon, int amount, engine::Vec2 position, engine::HAlign side, engine::Color color);

    void buy();
    void decline();

    UpgradeShelves& shelves_;
    Item item_;
    int price_ = 0;
    MSSprite* coinIcon_ = nullptr;  // Where the payment flies.
    MSSprite* diamondIcon_ = nullptr;
};
