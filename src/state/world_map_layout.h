// What sets one world's map apart from the others. Positions are in the scrolling layer.
#pragma once

#include <span>

#include "engine/core/geometry.h"

struct WorldMapLayout {
    int worldNumber;
    // One for each level, and one more for the last key box.
    std::span<const engine::Vec2> slots;
    engine::Vec2 upgradeButtonPos;   // Its centre.
    engine::Vec2 previousButtonPos;  // The signposts' lower left corners.
    engine::Vec2 nextButtonPos;
    float thumbScale = 1;
    // The thumbnail at which the map's tutorial points.
    int hintThumbIndex = 0;
    // A key box further right than this is out of sight, and the map follows a key that flies to it.
    float keyFlyRightEdge = 1036;
    // No popup opens by itself before the map's tutorial has been seen.
    bool autoPopupHintGate = false;
    // "Find Keys" lets the scroll to the found level choose the level once more. Where it does not, the found
    // level stands as it was found; both rules choose the same level and set the same flags.
    bool findChoosesAgain = true;
    // The foot of the place's landmark, which the map shows as it opens, clear of the road and the thumbnails.
    engine::Vec2 sightPos;

    constexpr int levelCount() const { return static_cast<int>(slots.size()) - 1; }
    constexpr int pageCount() const { return levelCount() / 10 + 1; }
};
