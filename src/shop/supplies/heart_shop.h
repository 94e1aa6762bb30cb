// The hearts popup. A heart fills up as the next one comes nearer; a video gives one at once, and diamonds all five.
#pragma once

#include "shop/shop_popup.h"

class KQHeartShop : public ShopPopup {
protected:
    void init() override;

private:
    engine::Node* createHeartPlate();
    void createRefillButton();
    void refresh();
    void refill();

    MSSprite* wave_ = nullptr;
    engine::Label* caption_ = nullptr;
    engine::Label* countdown_ = nullptr;
    TextButton* videoButton_ = nullptr;
    SC9Sprite* refillButton_ = nullptr;
};
