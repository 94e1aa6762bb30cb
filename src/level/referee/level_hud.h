// The panel at the top of a level: the special goal, the combo meter, the goal bar and what is left of the limit.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace engine {
class Label;
class ParticleSystem;
class Progress;
}  // namespace engine

class LevelHud : public engine::Node {
public:
    static constexpr engine::Vec2 kGoalIconHome{541, 614};
    static constexpr engine::Vec2 kSpecialIconHome{351, 611};

    LevelHud();

    void showGoal(int achieved, int target);
    // Something has landed on the goal icon.
    void pulseGoalIcon();
    // `hurry` is for the last seconds.
    void showLimit(int left, bool hurry = false);
    // `share` is what remains of the time to keep the combo going, 0 to 1.
    void showCombo(int run, float share);

    // Null on a level without a special goal.
    engine::Node* specialIcon() const { return specialIcon_; }

private:
    void createGoal();
    void createCombo();
    void createLimit();
    void celebrateGoal();

    engine::Node* goalIcon_ = nullptr;
    engine::Node* goalFrame_ = nullptr;
    engine::Progress* goalBar_ = nullptr;
    engine::Label* goalLabel_ = nullptr;
    engine::ParticleSystem* barSparkle_ = nullptr;
    std::vector<engine::ParticleSystem*> goalStars_;
    engine::Progress* comboBar_ = nullptr;
    engine::Progress* comboRing_ = nullptr;
    engine::Label* comboLabel_ = nullptr;
    engine::Node* limitIcon_ = nullptr;
    engine::Label* limitLabel_ = nullptr;
    engine::Node* specialIcon_ = nullptr;
    int comboShown_ = 0;
    bool goalReachedShown_ = false;
};
