// The strings of party lights that hang beside the event's level start and level complete popups.
#pragma once

#include <vector>

#include "engine/scene/node.h"

using Bulbs = std::vector<engine::Node*>;

// Three bulbs on one canvas, far out of sight until BulbAction brings them.
Bulbs createBulbAt(engine::Node* parent);
// One after another, 0.05 s apart, each comes from afar onto `target` with its canvas's bottom left corner there, and
// then sways for good.
void BulbAction(const Bulbs& bulbs, engine::Vec2 target, float wait = 0);

// The endless swaying of something that hangs, by a little and in a rhythm of its own.
engine::Action dangle();
