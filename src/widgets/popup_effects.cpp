/*
 * Animates popups and buttons by queuing actions on their nodes. Entrances read a node's present
 * scale or opacity as the goal, then set it to zero and animate back, so the look must be final
 * before they start. Exits end in an action that removes the layer. Tags on some actions let other
 * code tell whether a node is ready for taps.
 */
#include "widgets/popup_effects.h"

#include "engine/scene/actions.h"
#include "state/sound.h"

using namespace engine;

namespace {

void popIn(Node* node, float wait, Vec2 to) {
    constexpr float kWobble = 0.05f;
    node->setScale(0);
    // At full scale 1 the node goes to 1 by 0.95, then 0.95 by 1.05, then 1 by 1.
    node->run(sequence(delay(wait), scaleTo(0.1f, to.x, to.y), scaleTo(0.05f, to.x, to.y - kWobble),
                       scaleTo(0.05f, to.x - kWobble, to.y + kWobble), scaleTo(0.05f, to.x, to.y)),
              kActionPoppingIn);
}

Action removal(Node* layer) {
    // The action may outlive the layer, so it holds a handle and checks it before removing.
    return call([layer = Handle<>(layer)] {
        if (layer) layer->removeFromParent();
    });
}

// A background that scales with its panel leaves with it at its own opacity; any other fades out.
void dimOut(Node* background, float seconds, bool scales) {
    background->run(scales ? scaleTo(seconds, 0) : fadeTo(seconds, 0));
}

}  // namespace

bool isSettling(const Node* node) {
    return node->isActing(kActionSettling) || node->isActing(kActionPoppingIn);
}

void KQPopupJellyEffect(Node* node, float delay) {
    // A node already scaled to almost nothing would pop in to nothing, so its goal becomes 1.
    popIn(node, delay, node->scaleX() < 0.1f ? Vec2{1, 1} : Vec2{node->scaleX(), node->scaleY()});
}

void KQPopupJellyEffect(Node* node, float delay, float scale) {
    popIn(node, delay, {scale, scale});
}

void TapEffect(Node* node, float wait) {
    // The scale read below must be the resting one. In the middle of another animation, the squash
    // would end on a passing size and keep it.
    if (!node || node->isActing()) return;
    const float x = node->scaleX();
    const float y = node->scaleY();
    node->run(sequence(delay(wait), scaleTo(0.1f, 1.15f * x, 0.85f * y), scaleTo(0.1f, 0.85f * x, 1.15f * y),
                       scaleTo(0.1f, x, y)),
              kActionSettling);
}

void KQPopupExit(Node* background, Node* layer) {
    // An entrance fade still running would work against the fade out.
    background->stopAllActions();
    background->run(sequence(fadeTo(0.2f, 0), removal(layer)));
}

void dimIn(Node* dimmer, const DimEntrance& dim) {
    dimmer->setOpacity(dim.from);
    // With equal opacities there is nothing to fade, and the dimmer stands at once.
    if (dim.from != dim.to) dimmer->run(sequence(delay(dim.wait), fadeTo(dim.fade, dim.to)));
}

void NEW_popupEnter(Node* panel, Node* background, const ZoomEntrance& how) {
    if (how.sound) PopupIn_SFX();
    panel->setScale(0);
    // The tag decides whether the layer counts this zoom as a reason to refuse taps.
    panel->run(scaleTo(how.seconds, 1).eased(how.ease), how.holdsTaps ? kNoTag : kActionOpenToTaps);
    if (how.dimmerScales) {
        // Its stretch over the screen is the size it grows to.
        const float x = background->scaleX();
        const float y = background->scaleY();
        background->setScale(0);
        background->run(scaleTo(how.seconds, x, y).eased(how.ease));
        return;
    }
    dimIn(background, how.dim);
    // Each part returns to its own opacity, which may be a state or part of its look.
    panel->walk([](Node& part) {
        // The goal is read before the next line clears it: a part at opacity 128 fades from 0 back
        // to 128. In the other order it would stay invisible.
        part.run(fadeTo(0.21f, part.opacity()));
        part.setOpacity(0);
    });
}

void NEW_popupExit(Node* panel, Node* background, Node* layer, bool dimmerScales) {
    constexpr float kFade = 0.3f;
    constexpr float kShrink = 0.4f;
    if (dimmerScales) {
        dimOut(background, kShrink, true);
    } else {
        dimOut(background, kFade, false);
        ExitPopup(panel, kFade);
    }
    // Removal waits for the shrink of 0.4 seconds, by which time the fades of 0.3 are over.
    panel->run(sequence(scaleTo(kShrink, 0), removal(layer)));
}

void shrinkPopupAway(Node* panel, Node* background, Node* layer, float seconds, bool dimmerScales) {
    dimOut(background, seconds, dimmerScales);
    // The dimmer and the panel take the same time, so the layer goes when both are done.
    panel->run(sequence(scaleTo(seconds, 0), removal(layer)));
}

void ExitPopup(Node* node, float seconds) {
    node->walk([seconds](Node& part) { part.run(fadeTo(seconds, 0)); });
}

void applyGlobalZOrderToChildren(Node* node) {
    // The value is copied before the walk, so each part gets the top node's global z.
    node->walk([z = node->globalZ()](Node& part) { part.setGlobalZ(z); });
}
