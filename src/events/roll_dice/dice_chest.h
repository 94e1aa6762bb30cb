// The chest that the dice board's four keys open. Collecting its gifts draws the board anew.
#pragma once

#include "events/gifts.h"
#include "widgets/popup.h"

class RollDiceChest : public Popup {
public:
    explicit RollDiceChest(std::vector<Gift> gifts) : gifts_(std::move(gifts)) {}

protected:
    void init() override;

private:
    void spreadGifts();
    void collect();

    std::vector<Gift> gifts_;
    std::vector<MSSprite*> cards_;
};
