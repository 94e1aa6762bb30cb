// The animations with which popups and buttons come, go and answer a tap. They start actions and return at once.
#pragma once

#include "engine/scene/action.h"
#include "engine/scene/node.h"

// The tag of a running tap squash, during which a button takes no tap, and of a pop-in, during which it takes none
// either unless its layer takes taps on buttons that are still popping in.
inline constexpr int kActionSettling = 7001;
inline constexpr int kActionPoppingIn = 7002;
// An action of a layer's content with this tag leaves the layer open to taps: a zoom whose buttons wait only for their
// own fade.
inline constexpr int kActionOpenToTaps = 7003;
// Whether a node is popping in or settling from a squash.
bool isSettling(const engine::Node* node);

// Pops a node in from nothing, to its present scale or to a given one, in `delay` + 0.25 seconds.
void KQPopupJellyEffect(engine::Node* node, float delay);
void KQPopupJellyEffect(engine::Node* node, float delay, float scale);
// The squash of a tapped node; nothing for a missing node or one that runs any action.
void TapEffect(engine::Node* node, float delay = 0);

// The quick close: the dimmer fades, then the layer goes.
void KQPopupExit(engine::Node* background, engine::Node* layer);
// How a popup's dimmer comes in: from opacity `from` it waits `wait` seconds, then fades to `to` in `fade` seconds.
struct DimEntrance {
    int from = 0;
    int to = 255;
    float wait = 0.1f;
    float fade = 0.3f;
};
void dimIn(engine::Node* dimmer, const DimEntrance& dim);

// The zooming entrance, by default springing past its size in 0.3 s as its parts and the dimmer fade in, and its exit.
struct ZoomEntrance {
    float seconds = 0.3f;
    engine::Ease ease = engine::Ease::BackOut;
    DimEntrance dim{.wait = 0.05f, .fade = 0.2f};
    // The background, at its own opacity, grows with the panel in place of fading in, and shrinks with it on the way
    // out; then nothing fades, in or out.
    bool dimmerScales = false;
    bool sound = true;
    // The popup takes no tap while the panel grows. A popup whose buttons answer as soon as their fade is over turns
    // this off: the panel, fading in with them, then holds taps for that fade alone.
    bool holdsTaps = true;
};
void NEW_popupEnter(engine::Node* panel, engine::Node* background, const ZoomEntrance& how = {});
void NEW_popupExit(engine::Node* panel, engine::Node* background, engine::Node* layer, bool dimmerScales = false);
// The panel shrinks to nothing in `seconds`, as the background fades or shrinks with it, and the layer goes.
void shrinkPopupAway(engine::Node* panel, engine::Node* background, engine::Node* layer, float seconds,
                     bool dimmerScales = false);

// For a node and all below it, since global z does not pass to children.
void ExitPopup(engine::Node* node, float seconds);  // Fades out.
void applyGlobalZOrderToChildren(engine::Node* node);
