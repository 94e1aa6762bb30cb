// A gift box that bursts open and shows what is in it. The gift is paid before the box opens, and Collect, the only
// way out, shows it going to the wallet.
#pragma once

#include "shop/shop_popup.h"
#include "widgets/reward_effects.h"

class GiftBox;

enum class GiftKind {
    DailyTasks = 1,  // Two of a booster.
    Restaurant = 3,  // Those, diamonds, hearts and a look at the restaurant that has opened.
};

// What a gift has credited, and what of it the wallet's displays count once it has flown.
struct PaidGift {
    int booster = 0;
    Unshown diamonds;
    Unshown hearts;
};

class KQGiftPopup : public ShopPopup {
public:
    // Credits a gift of that kind at once, for the popup to show.
    static PaidGift pay(GiftKind kind);
    void KQPopupEnter(GiftKind kind, PaidGift gift);

private:
    void createCards();
    engine::Node* addRestaurantCard();

    void reveal();
    void collect();

    struct Card {
        engine::Node* icon;
        engine::Vec2 place;
    };

    GiftKind kind_ = GiftKind::Restaurant;
    PaidGift paid_;
    GiftBox* box_ = nullptr;
    std::vector<Card> cards_;  // The booster, the diamonds, the hearts.
    TextButton* collect_ = nullptr;
};
