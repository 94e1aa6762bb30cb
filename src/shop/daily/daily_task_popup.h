// The day's three tasks with their progress. A finished one pays coins, an unfinished one can be swapped for another,
// and the third claim of the day opens a gift.
#pragma once

#include <array>
#include <string>

#include "shop/shop_popup.h"
#include "state/daily_tasks.h"

class KQDailyChallange : public ShopPopup {
protected:
    void init() override;

private:
    engine::Node* createGiftBox();
    // Fills a row, anew, with its slot's task as it stands.
    void DailyChallengeSetInPopup(int slot);
    void addRefreshButton(engine::Node* row, int slot);
    void addClaimButton(engine::Node* row, int slot, const engine::Node* coin);

    void claim(int slot, const engine::Node* coin);
    void openGift();
    void refreshForDiamonds(int slot);
    void refreshForVideo(int slot);
    void RefreshDailyChallange(int slot);
    void followTheDay();

    std::array<engine::Node*, kDailyTaskSlots> rows_{};
    std::array<engine::Node*, kDailyTaskSlots> dots_{};
    MSSprite* gift_ = nullptr;
    bool refreshTakesVideo_ = false;
    std::string shownDays_;
};
