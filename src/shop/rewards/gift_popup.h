// A gift box that bursts open and shows what is in it. Collect pays, and is the only way out.
#pragma once

#include "shop/shop_popup.h"

class GiftBox;

enum class GiftKind {
    DailyTasks = 1,  // Two of a booster.
    Restaurant = 3,  // Those, diamonds, hearts and a look at the restaurant that has opened.
};

class KQGiftPopup : public ShopPopup {
public:
    void KQPopupEnter(GiftKind kind);
    // Credits a gift that nobody will see.
    static void payUnopened(GiftKind kind);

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
    int booster_ = 0;
    GiftBox* box_ = nullptr;
    std::vector<Card> cards_;  // The booster, the diamonds, the hearts.
    TextButton* collect_ = nullptr;
};
