// The shop: a page of booster packs for diamonds, and a page of free things. Closing it may bring up the offer of free
// diamonds.
//
//     openPopup<KQShopScreen>(this, 999, kPopupShop)->KQPopupEnter(kShopBoosters);
#pragma once

#include "shop/shop_popup.h"
#include "widgets/wallet_panel.h"

class BoosterPage;
class FreePage;
class RewardCeremony;

enum ShopTab : int { kShopBoosters = 1, kShopFree };

// Counts the closings in this run of the game.
extern const int& ShopCloseAdPopupCounter;

class KQShopScreen : public ShopPopup, public WalletDisplay {
public:
    // A hint always shows the boosters.
    void KQPopupEnter(int tab);

    // For the free page. Until the ceremony is over, only it and the cross take taps.
    void openCeremony();
    bool isInCeremony() const { return ceremony_ != nullptr; }
    // Pays the day's reward so many times and ends the ceremony.
    void ClaimReward(int multiplier);

    // Whatever is won here flies to the one counter.
    const engine::Node* coinCounter() const override { return counter_; }
    const engine::Node* diamondCounter() const override { return counter_; }

protected:
    void init() override;
    bool interceptTap(engine::Vec2 world) override;

private:
    struct Page {
        ShopTab tab;
        engine::Node* goods;
        MSSprite* button;
        engine::Label* title;
    };

    void addPage(ShopTab tab, engine::Node* goods, std::string_view title, float buttonX);
    void createCounter();
    void ShowShop(int tab);
    void leave();
    void offerDiamonds();

    std::vector<Page> pages_;
    int shownTab_ = kShopBoosters;
    BoosterPage* boosters_ = nullptr;
    FreePage* free_ = nullptr;
    RewardCeremony* ceremony_ = nullptr;
    MSSprite* counter_ = nullptr;
    MSSprite* cross_ = nullptr;
};

// The shop on its boosters' page, over `parent`.
void openBoosterShop(engine::Node* parent, int z);
