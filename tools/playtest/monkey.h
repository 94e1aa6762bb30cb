// A player who has no idea what they are doing: random taps, drags, keys, pauses and jumps of the clock, with now and
// then a shift played properly so that progress moves on. Run it under the sanitizers.
#pragma once

#include <set>
#include <string>

#include "engine/core/random.h"
#include "engine/gfx/renderer.h"

namespace playtest {

class Monkey {
public:
    // It has random numbers of its own, so the game's do not depend on its choices.
    explicit Monkey(std::uint64_t seed) : random_(seed) {}

    // In a launched game. Fails on a screen that no input leaves.
    void play(double minutes);
    const std::set<std::string>& screensSeen() const { return seen_; }

private:
    void move();
    void tapSomething();
    void tapInAHurry();
    void dragOrScroll();
    void type();
    void jumpClock();
    void leaveTheWindow();
    void upsetTheHost();
    void cookProperly();

    // Notes where the game is, and says whether that has changed.
    bool look();
    void tryEverything();

    engine::Vec2 anyPoint();
    engine::Vec2 pointOfInterest();
    bool chance(int percent) { return random_.between(1, 100) <= percent; }

    engine::Random random_;
    engine::Renderer renderer_;
    std::set<std::string> seen_;
    std::string place_;
    double arrivedAt_ = 0;
};

}  // namespace playtest
