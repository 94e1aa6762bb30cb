// One kitchen item on the shelves of the upgrade popup: its picture, and under it the price of its next level.
#pragma once

#include "widgets/labels.h"
#include "widgets/sprites.h"

class UpgradeCard {
public:
    enum class State { Locked, Upgradable, AtTopLevel };

    // For an item of RunningTruck. The nodes go to `shelves`.
    UpgradeCard(engine::Node* shelves, int item, engine::Vec2 pricePosition, engine::Vec2 picturePosition);

    // As of the last refresh.
    int item() const { return item_; }
    int level() const { return level_; }
    int unlockLevel() const { return unlockLevel_; }
    int price() const { return price_; }
    State state() const { return state_; }
    bool isOnSale() const { return isReached_ && state_ == State::Upgradable; }

    // Both take taps, the second also while it shows nothing.
    MSSprite* picture() const { return picture_; }
    engine::Node* priceArea() const { return priceArea_; }
    // Over the picture, but under the shelf above.
    engine::Vec2 bannerPlace() const { return bannerPlace_; }

    // Reads the item's level and the wallet anew.
    void refresh();
    // The first time an item is seen after it was unlocked, its lock springs off `wait` seconds from now.
    bool revealIfNew(float wait);

private:
    int item_;
    int level_ = 0;
    int unlockLevel_ = 0;
    int price_ = 0;
    State state_ = State::Locked;
    bool isReached_ = false;
    engine::Vec2 bannerPlace_;

    MSSprite* picture_;
    engine::Node* priceArea_;
    MSSprite* priceButton_;
    MSSprite* coin_;
    MSSprite* topLevelMark_;
    engine::Label* priceLabel_;
};
