// The box with the switches for sound and music, as the settings and the pause screen show it.
#pragma once

#include "widgets/tap_layer.h"

// Adds the box to `parent`, which is part of `layer`.
engine::Node* addSoundSwitches(TapLayer& layer, engine::Node* parent, engine::Vec2 position);
