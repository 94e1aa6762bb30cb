// One of the mini game's five gifts: the box opens, its rewards are shown and credited, and all of it goes by itself.
#pragma once

#include "events/gifts.h"
#include "widgets/popup.h"

class GiftBox;

// The rewards of gift 1 to 5. In the last, the other events may take two of the places.
std::vector<Gift> drawMiniGameGift(int gift);

class MiniGameGiftReveal : public Popup {
public:
    explicit MiniGameGiftReveal(int gift) : gift_(gift), gifts_(drawMiniGameGift(gift)) {}

protected:
    void init() override;

private:
    void spreadRewards(GiftBox& box);

    int gift_;
    EarnedGifts gifts_;
};
