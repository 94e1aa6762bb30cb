#include "level/hint/hint_hand.h"

#include "engine/scene/actions.h"

using namespace engine;

namespace {

constexpr const char* kRaised = "HintHand1.png";
constexpr const char* kPressed = "HintHand2.png";

struct Pose {
    float rotation = 0;
    float scale = 0.6f;
    Vec2 rest;  // Both from the target.
    Vec2 press{-10, -10};
};

Pose poseFor(Vec2 target) {
    const bool atRightEdge = target.x > 1036;
    if (target.y < 100) return {.scale = 0.5f, .rest = {0, 20}, .press = {-10, 10}};
    if (atRightEdge && target.y > 520) return {.rotation = 90, .rest = {10, 0}, .press = {0, 10}};
    if (atRightEdge) return {.rotation = 180, .rest = {}, .press = {10, 10}};
    return {};
}

}  // namespace

HintHand::HintHand() : MSSprite(kRaised), glow_(createTPSprite(this, "HintHandGlow.png", {5, 130}, -1)) {
    setAnchor({0, 0.95});
    withdraw();
}

void HintHand::tap(Vec2 at) {
    const Pose pose = poseFor(at);
    withdraw();
    setPicture(kRaised);
    setScale(pose.scale);
    setRotation(pose.rotation);
    setPosition(at + pose.rest);
    setVisible(true);

    const auto swing = [&](float rotation, Vec2 offset) {
        return together(rotateTo(0.3f, rotation), moveTo(0.3f, at + offset)).eased(Ease::In);
    };
    const auto press = [this] {
        setPicture(kPressed);
        glow_->setOpacity(255);
        glow_->setScale(0.5f);
        glow_->run(sequence(scaleTo(0.09f, 1.2f), fadeOut(0.45f)));
    };
    run(forever(together(swing(pose.rotation - 7, pose.press), after(0.21f, press)),
                after(0.3f, [this] { setPicture(kRaised); }), swing(pose.rotation, pose.rest), delay(0.5f)));
}

void HintHand::withdraw() {
    stopAllActions();
    glow_->stopAllActions();
    glow_->setOpacity(0);
    setVisible(false);
}
