// Finding the node at which a tutorial points.
#pragma once

#include "engine/scene/node.h"

struct HintTarget {
    engine::Node* node = nullptr;
    bool isCovered = false;  // By a popup, which would take the tap.
};

// The first shown button or picture with that identity in the topmost layer that has one.
HintTarget findHintTarget(engine::Node& screen, int identity);

// Whether a popup stands anywhere in the screen, which would take the taps that a tutorial points at.
bool holdsPopup(engine::Node& screen);

// Scrolls the list that holds the node until it shows whole. Returns the list; null for a node that is in none.
engine::Node* scrollIntoView(const engine::Node& node);
