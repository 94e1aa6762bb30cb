// The coin and diamond counts in the upper left corner, for popups that are shown without the world map's display.
// The panel keeps itself current, and the reward effects fly into it.
#pragma once

#include "widgets/sprites.h"
#include "widgets/wallet_display.h"

class CommonCDPanel : public engine::Layer, public WalletDisplay {
public:
    CommonCDPanel();
    static CommonCDPanel* addTo(engine::Node* popup, int z = 50);

    static engine::Vec2 getCoinEndPosi();
    static engine::Vec2 getDiamondEndPosi();
    const engine::Node* coinCounter() const override { return coins_; }
    const engine::Node* diamondCounter() const override { return diamonds_; }

    void HideDiamond() { diamonds_->setVisible(false); }
    // Lifts the panel above a popup that uses global z.
    void SetGlobalZorder();

private:
    MSSprite* addBar(engine::Vec2 position, const char* icon, float iconScale, int (*count)());

    MSSprite* coins_;
    MSSprite* diamonds_;
};
