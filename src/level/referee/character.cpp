/*
 * Moves a figure with queued actions and animates it on rig track 0. walkIn takes a seat and
 * walkOut gives it up at once, but the figure counts as free only when it is off the screen. In
 * between, update starts the next waiting animation whenever the track has run out.
 */
#include "level/referee/character.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/fx/rig.h"
#include "engine/scene/actions.h"
#include "level/referee/seat_layout.h"

using namespace engine;

namespace {

// Whoever walks passes behind those who wait.
enum Depth : int { kZLeaving = 1, kZArriving = 3, kZSeated = 5 };

constexpr int kFaceTrack = 1;
constexpr float kWalkOutDistance = 1300;

// Scaled so that leaving the third seat takes two seconds.
float walkOutSeconds(int slot) {
    // The time grows with the distance from the seat to x = 1300, so slot 2 gives exactly 2. The
    // slot must be a valid index of CustomerPOS.
    return 2 * (kWalkOutDistance - CustomerPOS[slot].x) / (kWalkOutDistance - CustomerPOS[2].x);
}

}  // namespace

Character::Character(int skin) : rig_(add<Rig>(format("Customer%d.skel", skin + 1))) {
    rig_->setScale(0.8f);
    setVisible(false);
}

void Character::walkIn(int slot, float seconds) {
    inUse_ = true;
    place_ = slot;
    mood_ = kMoodNormal;
    stopAllActions();
    setZ(kZArriving);
    setPosition(kEntranceX, CustomerPOS[slot].y);
    setVisible(true);
    WalkAnimation();
    scheduleUpdate();
    run(sequence(moveTo(seconds, CustomerPOS[slot]), after(0.1f, [this] {
                     setZ(kZSeated);
                     RandomAnimation();
                 })));
}

void Character::walkOut(bool served) {
    inUse_ = false;
    // Also drops a walk-in still under way, whose last step would clear walking_ and put the
    // figure back at seated depth.
    stopAllActions();
    setZ(kZLeaving);
    if (!served) rig_->setAnimation(kFaceTrack, "Frown", true);
    WalkAnimation();
    run(sequence(delay(0.3f), moveBy(walkOutSeconds(place_), {kWalkOutDistance, 0}), hide(), call([this] {
                     // Cleared only after hide, so isFree stays false during the whole way out.
                     walking_ = false;
                     rig_->setToSetupPose();
                     unscheduleUpdate();
                 })));
}

void Character::update(float /*seconds*/) {
    // A new mood therefore shows only once the animations already queued have finished.
    if (!walking_ && !rig_->isPlaying(0)) IdleAnimation();
}

void Character::WalkAnimation() {
    walking_ = true;
    rig_->setAnimation(0, "Walk", true);
}

void Character::RandomAnimation() {
    walking_ = false;
    rig_->setAnimation(0, format("Random-%d", lookInt(1, 3)), false);
    rig_->addAnimation(0, "Idle", false);
}

void Character::IdleAnimation() {
    if (mood_ != kMoodNormal) {
        rig_->setAnimation(0, mood_ == kMoodAngry ? "Angry" : "Sad", false);
        return;
    }
    for (const char* animation : {"Idle", "Idle", "Idle_EB", "Idle"}) rig_->addAnimation(0, animation, false);
}
