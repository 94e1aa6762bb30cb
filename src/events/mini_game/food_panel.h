// The mini game's counter: sixteen plates with foods drawn from sixty-four, which appear four at a time and later
// change places.
#pragma once

#include <string>
#include <vector>

#include "widgets/labels.h"
#include "widgets/sprites.h"

std::string miniGameFoodPicture(int food);

class MiniGameFoodPanel : public engine::Layer {
public:
    void IncreaseFoodInPanel();
    // One second of the countdown to the next swap.
    void SwipeTimerStart();

    // The foods on show, in the order in which they appeared.
    std::vector<int> visibleFoods() const;
    // The food there, whose tag is its number. Null also for one that is still appearing or changing places.
    MSSprite* foodAt(engine::Vec2 world) const;

protected:
    void init() override;

private:
    void SuffleFoodItems();

    std::vector<MSSprite*> plates_;
    std::vector<MSSprite*> foods_;
    int revealed_ = 0;
    MSSprite* swapClock_ = nullptr;
    engine::Label* swapLabel_ = nullptr;
    int swapCountdown_ = 0;
};
