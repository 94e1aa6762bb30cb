// The picture of an order: up to three dishes beside the patience bar, with the like marker and an event's token.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "level/referee/patience.h"
#include "widgets/sprites.h"

namespace engine {
class Progress;
}

class OrderCard : public MSSprite {
public:
    explicit OrderCard(bool withLikeMarker);

    void open(const std::vector<int>& order);
    void close();

    // Dishes
    engine::Vec2 worldPositionOf(int recipe) const;
    void tickOff(int recipe);

    // Patience
    void showPatience(float percent);
    void showMood(CustomerMood mood);
    void climbLollipop();
    // Hides the like marker and returns the world point where it stood.
    engine::Vec2 takeLike();

    // An empty name shows none.
    void showToken(const std::string& picture, float scale = 1);

private:
    MSSprite* iconOf(int recipe) const;
    engine::Vec2 onBar(float percent) const;
    void layOpen(std::size_t dishes);
    void ArrangeItem();
    void dropLike();
    void restoreLike();

    std::array<MSSprite*, 3> icons_{};
    MSSprite* frame_;
    engine::Progress* bar_;
    MSSprite* lollipop_;
    MSSprite* token_;
    MSSprite* like_ = nullptr;
    bool likeDropped_ = false;
};
