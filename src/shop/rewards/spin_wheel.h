// The prize wheel. As the lucky wheel it spins once a day for free; after that, as the premium wheel, for a video and
// with a pause between spins. Both have the same prizes and odds.
#pragma once

#include "shop/shop_popup.h"
#include "widgets/reward_effects.h"

class KQSpinWheel : public ShopPopup {
protected:
    void init() override;
    void update(float seconds) override;

private:
    enum class State { LuckyReady, PremiumReady, Spinning, CoolingDown };

    void createSpin();
    void createSegments();
    void createButtons();
    void setState(State state);
    void showPremiumWheel();
    void showWheel(bool premium);

    void spin();
    void ShowCollectLayer(int segment);
    // The prize is credited, and the spin used up, as the wheel starts; Collect shows it going to the wallet.
    void showPrize(int segment, const engine::Node* icon);
    void HideCollectLayer(const Cover& cover);
    void leave();

    State state_ = State::LuckyReady;
    bool isPremium_ = false;
    TitleBar title_{};
    MSSprite* decoration_ = nullptr;
    MSSprite* base_ = nullptr;
    MSSprite* disc_ = nullptr;
    std::vector<engine::Label*> countLabels_;
    TextButton* spinButton_ = nullptr;
    TextButton* videoButton_ = nullptr;
    TextButton* cooldown_ = nullptr;
    MSSprite* cross_ = nullptr;
    int shownSeconds_ = -1;
    Unshown prize_;
};
