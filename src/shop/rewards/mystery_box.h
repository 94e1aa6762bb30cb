// A customer's gift of diamonds and coins, which a video opens. Closing it unopened gives it up.
#pragma once

#include "shop/shop_popup.h"
#include "widgets/reward_effects.h"

class KQMysteryBox : public ShopPopup {
protected:
    void init() override;

private:
    engine::Node* createGiftPanel();
    void openBox();
    engine::Node* dealCard(engine::Node* page, int item, int amount, float tilt, float finalTilt, engine::Vec2 place);

    int diamonds_ = 0;  // As shown.
    int coins_ = 0;
    MSSprite* gift_ = nullptr;
    MSSprite* lid_ = nullptr;
    bool isOpen_ = false;
    // Paid when the video opens the box, and shown when it is collected.
    Unshown paidDiamonds_;
    Unshown paidCoins_;
};
