// The shop's page of free things: the seven-day reward, and three gifts that each take a video.
#pragma once

#include <array>

#include "shop/daily/seven_day_reward.h"
#include "widgets/widgets.h"

class KQShopScreen;

class FreePage : public engine::Node {
public:
    explicit FreePage(KQShopScreen& shop) : shop_(shop) {}

    // Marks the days that are claimed, and the one that can be.
    void showDays();

protected:
    void init() override;

private:
    struct Day {
        MSSprite* tile;
        MSSprite* tick;
        TextButton* claim;
    };
    struct VideoGift;

    Day addDay(engine::Node* box, int day);
    // Returns the gift's picture.
    MSSprite* addVideoGift(const VideoGift& gift);

    KQShopScreen& shop_;
    std::array<Day, kRewardDays> days_{};
};
