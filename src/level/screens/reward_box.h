// The level complete screen's box of rewards: key, diamonds and coins, and the shows that lead to their numbers.
// It only shows; the wallet is credited by shift_rewards.h.
#pragma once

#include <vector>

#include "engine/text/label.h"
#include "events/level_rewards.h"
#include "widgets/sprites.h"

class RewardBox : public engine::Node {
public:
    // Lies over the whole design area; `box` is the part that pops in.
    RewardBox();
    engine::Node* box() const { return box_; }

    void addEventCollectables(const std::vector<EventCollectable>& collectables);
    // The combo coins join the others.
    void ComboAction();
    // Icons fly to the wallet panel of `screen`.
    void flyCoins(engine::Node* screen) const;
    void flyDiamonds(engine::Node* screen) const;
    // Coins stream from `source` while the number counts up to its double. Returns how long that takes.
    float VideoCoinAction(engine::Vec2 source);

private:
    struct Reward {
        MSSprite* icon;
        engine::Label* value;
    };

    Reward addReward(const char* picture, int value, float x);
    void showValue(const Reward& reward, int value);
    void presentKey(MSSprite* slot);
    void CoinGenerate(engine::Vec2 source);
    engine::Vec2 placeOf(const engine::Node* icon) const;

    MSSprite* box_;
    Reward diamonds_{};
    Reward coins_{};
    bool doubled_ = false;
};
