// The top of the level start popup, which tells what kind of shift this is.
#pragma once

#include <vector>

#include "engine/scene/node.h"

// A star for each shift with its diamonds and the level's key; one plate for an extra shift; the dish in the event
// restaurant. A hard shift also sets the panel aglow. Returns the parts to pop in.
std::vector<engine::Node*> addShiftDisplay(engine::Node* content, engine::Node* panel);
