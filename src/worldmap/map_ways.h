// The ways out of a world map that need more than a change of scene.
#pragma once

#include "engine/scene/node.h"

// From the screen `from`, with a fade or behind the loading overlay. A missing pack is offered for download instead.
void RedirectToWorldWithTransition(int truck, engine::Node* from, bool fade);

// The kitchen upgrade popup for `truck` over `map`, once its pack and its cloud document are in.
void OpenUpgradeFromLevelScreen(engine::Node* map, int truck);
