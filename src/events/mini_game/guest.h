// A customer of the mini game, who rises from behind the counter and thinks of two foods.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "widgets/sprites.h"

class MiniGameGuest : public engine::Node {
public:
    static constexpr int kPlaces = 4;
    static constexpr int kFoodsWanted = 2;

    explicit MiniGameGuest(int skin);

    // Takes a place, 1 to 4, and wants one food from each half of `foods`.
    void characterComeEffect(int place, const std::vector<int>& foods);
    // 0 while away.
    int place() const { return place_; }

    // What can be served now: nothing until the bubble has opened.
    std::vector<int> wantedFoods() const;
    // Takes the food if it is wanted, and answers with the world point where it was thought of.
    std::optional<engine::Vec2> serve(int food);
    // Leaves a moment later. `placeFreed` is called as the place becomes free.
    void characterGoEffect(std::function<void()> placeFreed);

private:
    void generateCharacterThinkingItem(const std::vector<int>& foods);

    engine::Node* bubble_;
    std::array<MSSprite*, kFoodsWanted> thoughts_{};  // Each one's tag is its food, until that is served.
    int place_ = 0;
    bool ready_ = false;
};
