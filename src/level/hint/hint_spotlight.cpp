/*
 * Keeps the stencil's hole and the ring on one target. closeIn and encircle both start from mark,
 * empty the ring, and run an action that ends in glow; glow fills the ring and blinks until
 * switchOff.
 */
#include "level/hint/hint_spotlight.h"

#include "engine/gfx/progress.h"
#include "engine/scene/actions.h"
#include "widgets/screen.h"
#include "widgets/sprites.h"

using namespace engine;

namespace {

constexpr float kBlinkIn = 0.2f;
constexpr float kBlinkHeld = 0.3f;
constexpr float kBlinkOut = 0.5f;
// The glow rests at 0.86 of the ring's size; a swelling one grows to 1.06 of it in each blink, then starts again.
constexpr float kSwell = 1.06f / 0.86f;

}  // namespace

HintSpotlight::HintSpotlight(Node& hole)
    : hole_(hole), ring_(add<Progress>("HintCircle.png")), glow_(createTPSprite(this, "HintCircle2.png", {}, -1)) {
    switchOff();
}

void HintSpotlight::switchOff() {
    for (Node* part : {&hole_, static_cast<Node*>(ring_), glow_}) part->stopAllActions();
    // Hiding this node does not move the hole, which is placed separately, so it is sent to
    // kParked.
    hole_.setPosition(kParked);
    glow_->setOpacity(0);
    glow_->setScale(1);
    setVisible(false);
}

void HintSpotlight::mark(Vec2 at, Vec2 scale, bool withRing) {
    for (Node* part : {&hole_, static_cast<Node*>(this)}) {
        part->setPosition(at);
        part->setScale(scale.x, scale.y);
    }
    ring_->setPercentage(100);
    setVisible(withRing);
}

void HintSpotlight::follow(Vec2 at) {
    for (Node* part : {&hole_, static_cast<Node*>(this)}) part->setPosition(at);
}

void HintSpotlight::closeIn(Vec2 at, Vec2 scale, bool withRing) {
    mark(at, scale, withRing);
    ring_->setPercentage(0);
    // A scale of 0.8 starts at 3.2 and shrinks to 0.8 in 0.3 seconds.
    hole_.setScale(4 * scale.x, 4 * scale.y);
    hole_.run(sequence(scaleTo(0.3f, scale.x, scale.y), call([this] { glow(false); })));
}

void HintSpotlight::encircle(Vec2 at, Vec2 scale) {
    mark(at, scale, true);
    ring_->setPercentage(0);
    ring_->run(sequence(progressTo(0.7f, 100), call([this] { glow(true); })));
}

void HintSpotlight::glow(bool swelling) {
    ring_->setPercentage(100);
    const Action blink = sequence(fadeIn(kBlinkIn), delay(kBlinkHeld), fadeOut(kBlinkOut));
    if (!swelling) return glow_->run(forever(blink));
    // The swelling lasts as long as one blink, 0.2 + 0.3 + 0.5 = 1 second, so the jump back to
    // scale 1 comes when the glow has faded out.
    glow_->run(forever(together(blink, scaleTo(kBlinkIn + kBlinkHeld + kBlinkOut, kSwell)), scaleTo(0, 1)));
}

Rect HintSpotlight::extent() const {
    // Takes the scale of this node, not the hole's, so the result is the final size even while
    // closeIn is still shrinking the hole.
    const Size size{hole_.width() * scaleX(), hole_.height() * scaleY()};
    return {position() - size.center(), size};
}
