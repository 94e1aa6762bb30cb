/*
 * Runs an endless tapping motion on a finger sprite that hangs on the node standing at the target.
 * tap picks a pose from the target's place and starts the loop afresh, follow moves the node and
 * restarts only for a new pose, and withdraw stops everything.
 */
#include "level/hint/hint_hand.h"

#include "engine/scene/actions.h"
#include "widgets/sprites.h"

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

// These values index kPoses, so both must keep the same order.
enum PoseIndex { kUpright, kAtBottom, kAtTopRight, kAtRight };

constexpr Pose kPoses[] = {
    {},
    {.scale = 0.5f, .rest = {0, 20}, .press = {-10, 10}},
    {.rotation = 90, .rest = {10, 0}, .press = {0, 10}},
    {.rotation = 180, .rest = {}, .press = {10, 10}},
};

// A target that moves this far from where the hand took its pose may call for another; a hop never does.
constexpr float kReposeDistance = 60;

int poseFor(Vec2 target) {
    const bool atRightEdge = target.x > 1036;
    // The bottom is tested first, so a target at (1100, 50) gets kAtBottom rather than kAtRight.
    if (target.y < 100) return kAtBottom;
    if (atRightEdge && target.y > 520) return kAtTopRight;
    if (atRightEdge) return kAtRight;
    return kUpright;
}

}  // namespace

HintHand::HintHand()
    : finger_(add<MSSprite>(kRaised)), glow_(createTPSprite(finger_, "HintHandGlow.png", {5, 130}, -1)) {
    finger_->setAnchor({0, 0.95});
    withdraw();
}

void HintHand::tap(Vec2 at) {
    // Ends an earlier loop and its glow, so two taps never run on the same sprites.
    withdraw();
    pose_ = poseFor(at);
    posedAt_ = at;
    const Pose& pose = kPoses[pose_];
    setPosition(at);
    finger_->setPicture(kRaised);
    finger_->setScale(pose.scale);
    finger_->setRotation(pose.rotation);
    finger_->setPosition(pose.rest);
    setVisible(true);

    const auto swing = [](float rotation, Vec2 offset) {
        return together(rotateTo(0.3f, rotation), moveTo(0.3f, offset)).eased(Ease::In);
    };
    const auto press = [this] {
        finger_->setPicture(kPressed);
        glow_->setOpacity(255);
        glow_->setScale(0.5f);
        glow_->run(sequence(scaleTo(0.09f, 1.2f), fadeOut(0.45f)));
    };
    // One round lasts 0.3 + 0.3 + 0.3 + 0.5 = 1.4 seconds. The press falls 0.09 seconds before the
    // first swing ends.
    finger_->run(forever(together(swing(pose.rotation - 7, pose.press), after(0.21f, press)),
                         after(0.3f, [this] { finger_->setPicture(kRaised); }), swing(pose.rotation, pose.rest),
                         delay(0.5f)));
}

void HintHand::follow(Vec2 at) {
    // A withdrawn hand has pose -1 and is just moved. posedAt_ changes only in tap, so small steps
    // add up until they pass kReposeDistance.
    if (pose_ >= 0 && at.distanceTo(posedAt_) > kReposeDistance && poseFor(at) != pose_) return tap(at);
    setPosition(at);
}

void HintHand::withdraw() {
    pose_ = -1;
    finger_->stopAllActions();
    glow_->stopAllActions();
    glow_->setOpacity(0);
    setVisible(false);
}
