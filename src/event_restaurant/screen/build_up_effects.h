// Stars on their way to an object, and build progress on its way to the bar. `layer` receives the icons.
#pragma once

#include "engine/scene/node.h"

// Spends the stars at once.
void StarDeductEffect(const engine::Node& destination, engine::Node& layer, int count);
// Only shows; the caller raises the progress.
void AddCapEffect(const engine::Node& bar, const engine::Node& object, engine::Node& layer);
