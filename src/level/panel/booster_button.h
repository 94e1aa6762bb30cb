// The button of one in-level booster, with the number in stock.
#pragma once

#include "widgets/sprites.h"

namespace engine {
class Label;
}

class BoosterButton : public MSSprite {
public:
    BoosterButton(int booster, int identity);

    int booster() const { return booster_; }
    bool isInStock() const;
    // A tap on it offers to buy one.
    bool isForSale() const;
    void refresh();

private:
    int booster_;
    bool locked_;
    engine::Node* icon_;
    engine::Node* badge_;
    engine::Label* count_;
};
