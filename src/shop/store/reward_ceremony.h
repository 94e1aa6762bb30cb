// The serving of a day's reward over the shop: a dish jumps up, and the prize appears on it. It pays nothing itself.
#pragma once

#include "widgets/screen.h"
#include "widgets/widgets.h"

class KQShopScreen;
struct DayReward;

class RewardCeremony : public engine::Node {
public:
    static constexpr const char* kDoublingVideo = "WatchAdFree2xReward";

    RewardCeremony(KQShopScreen& shop, const DayReward& reward) : shop_(shop), reward_(reward) {}

    const engine::Node* prize() const { return prize_; }
    // Fades away and removes itself.
    void end();

protected:
    void init() override;

private:
    MSSprite* addUnseen(std::string_view picture, int z, engine::Vec2 place = kScreenCenter);
    void landed();

    KQShopScreen& shop_;
    const DayReward& reward_;
    MSSprite* dish_ = nullptr;
    MSSprite* prize_ = nullptr;
    engine::Node* buttons_ = nullptr;
};
