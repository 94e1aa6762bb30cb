// The strings of party lights that hang beside the event's level start and level complete popups.
#pragma once

#include <vector>

#include "engine/scene/node.h"

using Bulbs = std::vector<engine::Node*>;

// Three bulbs on one canvas, out of sight until BulbAction brings them.
Bulbs createBulbAt(engine::Node* parent);
// One after another they drop until their canvas has its bottom left corner at `target`, and then sway for good.
void BulbAction(const Bulbs& bulbs, engine::Vec2 target, float wait = 0);

// The endless swaying of something that hangs, by a little and in a rhythm of its own.
engine::Action dangle();
