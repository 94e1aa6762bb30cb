// The kitchen upgrade popup: RunningTruck's items on three shelves, one of them recommended. The restaurant must have
// been prepared (CMNCfgOnLevelScreen). It fills the screen, and leaves behind the loading overlay.
#pragma once

#include "shop/upgrade/upgrade_card.h"
#include "shop/upgrade/upgrade_confirm.h"
#include "widgets/popup.h"

class CommonCDPanel;

class upgradePop : public Popup, public UpgradeShelves {
public:
    void ChangeUpgradeBenefits(bool upgraded) override;
    bool offerFreeCoins() override;

    // What the shelves show, as of the last refresh, and the card under the "Recommended" banner.
    const std::vector<UpgradeCard>& cards() const { return cards_; }
    const UpgradeCard* recommended() const { return recommendedCard(); }

    // Called as the player leaves, before the popup goes; the level start popup that opened it hears so.
    void onLeave(Callback callback) { onLeave_ = std::move(callback); }

protected:
    void init() override;

private:
    void createCards();
    void createBanner();
    void revealNewItems();

    void checkRecomended();
    const UpgradeCard* recommendedCard() const;
    void celebrate(const UpgradeCard& card);

    void choose(const UpgradeCard& card);
    void leave();

    std::vector<UpgradeCard> cards_;
    const UpgradeCard* selected_ = nullptr;
    MSSprite* banner_ = nullptr;
    CommonCDPanel* wallet_ = nullptr;
    Callback onLeave_;
};
