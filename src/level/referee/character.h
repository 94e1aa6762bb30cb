// One customer's figure. It walks in from the left, waits in its mood and leaves to the right.
#pragma once

#include "engine/scene/node.h"
#include "level/referee/patience.h"

namespace engine {
class Rig;
}

class Character : public engine::Node {
public:
    explicit Character(int skin);

    void walkIn(int slot, float seconds);
    void walkOut(bool served);
    void ChangeMood(CustomerMood mood) { mood_ = mood; }

    bool isFree() const { return !inUse_ && !walking_; }
    bool holdsSeat(int slot) const { return inUse_ && place_ == slot; }

private:
    void update(float seconds) override;
    void WalkAnimation();
    void RandomAnimation();
    void IdleAnimation();

    engine::Rig* rig_;
    int place_ = 0;
    CustomerMood mood_ = kMoodNormal;
    bool inUse_ = false;
    bool walking_ = false;
};
