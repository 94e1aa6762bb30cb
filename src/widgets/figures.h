// Helpers for the cut-out figures.
#pragma once

#include <string_view>

#include "engine/fx/rig.h"

inline void HideSlot(engine::Rig* figure, std::string_view slot) {
    figure->setSlotVisible(slot, false);
}

inline float GetAnimationDuration(const engine::Rig* figure, std::string_view animation) {
    return figure->animationDuration(animation);
}

// The chef as popups show her: from the waist up, without her round frame.
engine::Rig* addPopupChef(engine::Node* parent, engine::Vec2 position, float scale = 1, int z = 0);
