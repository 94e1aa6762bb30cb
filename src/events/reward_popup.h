// The reward popup that several events share: a gift box shakes, loses its lid and spreads cards to collect.
//
//     SignatureDish_GiftPopup::open(this, 2)->onClose([this] { refresh(); });
//
// Open it in the same callback that marks the reward as taken: from then on the gifts cannot be lost.
#pragma once

#include "events/gifts.h"
#include "widgets/popup.h"

// The gifts of 1, 2, 3 or 5 cards. While their events run, one of the unfinished `ingredients` of the signature dish or
// some delivery tickets may take a booster's place.
std::vector<Gift> drawRewardCards(int cards, const std::vector<int>& ingredients);

class SignatureDish_GiftPopup : public Popup {
public:
    static SignatureDish_GiftPopup* open(engine::Node* parent, int cards,
                                         const std::vector<int>& ingredients = {1, 2, 3, 4});
    // For gifts that were earned a moment ago.
    static SignatureDish_GiftPopup* open(engine::Node* parent, EarnedGifts gifts);

    explicit SignatureDish_GiftPopup(EarnedGifts gifts) : gifts_(std::move(gifts)) {}

protected:
    void init() override;

private:
    void reveal();
    void collect();

    EarnedGifts gifts_;
    std::vector<MSSprite*> cards_;
    TextButton* collect_ = nullptr;
};
