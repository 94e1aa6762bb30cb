// A delivery bag shakes, bursts and throws out its gifts, which are credited; then the popup closes by itself.
#pragma once

#include "engine/fx/rig.h"
#include "events/gifts.h"
#include "widgets/popup.h"

inline constexpr engine::Vec2 kOpeningBagPlace{578, 120};

engine::Rig* addBagFigure(engine::Node* parent, int bag, engine::Vec2 position, float scale);

class DeliveryBox_Reward : public Popup {
public:
    explicit DeliveryBox_Reward(int bag);

protected:
    void init() override;

private:
    void throwGifts();

    int bag_;
    EarnedGifts gifts_;
};
