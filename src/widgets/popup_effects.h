// The animations with which popups and buttons come, go and answer a tap. They start actions and return at once.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/node.h"

// The tag of a running pop-in or tap squash; a button takes no tap meanwhile.
inline constexpr int kActionSettling = 7001;

// Pops a node in from nothing, to its present scale or to a given one, in `delay` + 0.25 seconds.
void KQPopupJellyEffect(engine::Node* node, float delay);
void KQPopupJellyEffect(engine::Node* node, float delay, float scale);
// The squash of a tapped node; nothing for a missing node or one that runs any action.
void TapEffect(engine::Node* node, float delay = 0);

// The quick close: the dimmer fades, then the layer goes.
void KQPopupExit(engine::Node* background, engine::Node* layer);
// The zooming entrance and its exit.
void NEW_popupEnter(engine::Node* panel, engine::Node* background, float seconds = 0.3f,
                    engine::Ease ease = engine::Ease::BackOut);
void NEW_popupExit(engine::Node* panel, engine::Node* background, engine::Node* layer);
// The panel shrinks to nothing in `seconds`, as the background fades, and the layer goes.
void shrinkPopupAway(engine::Node* panel, engine::Node* background, engine::Node* layer, float seconds);

// For a node and all below it, since global z does not pass to children.
void ExitPopup(engine::Node* node, float seconds);  // Fades out.
void applyGlobalZOrderToChildren(engine::Node* node);
