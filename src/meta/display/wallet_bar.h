// The bar along the top of a map: hearts, diamonds, coins and keys. It keeps itself current.
#pragma once

#include "widgets/sprites.h"

class HeartMeter;

class WalletBar : public engine::Layer {
public:
    HeartMeter* hearts() const { return heartPanel_; }
    const engine::Node* coins() const { return coinPanel_; }
    const engine::Node* diamonds() const { return diamondPanel_; }

    void showStarsForKeys();
    void setWalletVisible(bool visible);

protected:
    void init() override;

private:
    MSSprite* addBalance(const char* back, const char* icon, float x, int (*balance)());
    MSSprite* addTally(const char* icon, engine::Vec2 iconPosition, std::string (*text)());

    HeartMeter* heartPanel_ = nullptr;
    MSSprite* coinPanel_ = nullptr;
    MSSprite* diamondPanel_ = nullptr;
    MSSprite* keyPanel_ = nullptr;
};
