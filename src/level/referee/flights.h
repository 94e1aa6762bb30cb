// Everything that flies during a level: dishes to their customers, earnings to the goal icon, combos and boosters.
// It is all show; the Scoreboard counts by itself. Points are in the kitchen's space.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "level/referee/seat_layout.h"

class MSSprite;

class Flights : public engine::Node {
public:
    Flights();

    // Serving
    void serveDish(int recipe, engine::Vec2 from, engine::Vec2 to);
    void showCombo(int run, int price, engine::Vec2 at);

    // To the goal icon
    void flyCoin(engine::Vec2 from);
    void flyLike(engine::Vec2 from);
    void flyDish(engine::Vec2 from);
    static float dishFlightSeconds(engine::Vec2 from);

    // Boosters
    void flyLollipop(engine::Vec2 from, engine::Vec2 to);
    void AddServeParticle(engine::Vec2 from, int slot);
    void rainConfetti();

    // Flights pass over the kitchen's stations; this lets a screen that opens now cover them.
    void duck();

private:
    // Pictures that are made once and reused. A flight is skipped when all of its kind are in the air.
    using Pool = std::vector<MSSprite*>;

    Pool makePool(int count, const std::string& picture);
    static MSSprite* launch(const Pool& pool, engine::Vec2 from, float scale, float globalZ);
    void showComboPicture(int run, int price, engine::Vec2 at);
    void showComboText(int run, engine::Vec2 at);

    Pool served_;
    Pool coins_;
    Pool likes_;
    Pool dishes_;
    Pool lollipops_;
    Pool combos_;
    std::array<engine::Node*, kSeatCount> serveSparkles_{};
    engine::Node* confetti_ = nullptr;
};
