/*
 * Moves the percentage by elapsed time: draining lowers it, refilling raises it and holding leaves
 * it alone.
 */
#include "level/referee/patience.h"

#include <algorithm>

namespace {

constexpr float kRefillSeconds = 1;

}  // namespace

CustomerMood Patience::mood() const {
    if (percent_ < kAngryBelow) return kMoodAngry;
    return percent_ < kSadBelow ? kMoodSad : kMoodNormal;
}

void Patience::add(float percent) {
    percent_ = std::clamp(percent_ + percent, 0.f, kFull);
}

void Patience::refill() {
    state_ = State::Refilling;
    refillLeft_ = kRefillSeconds;
}

void Patience::advance(float seconds) {
    if (state_ == State::Draining) {
        add(-kFull * seconds / secondsWhenFull_);
    } else if (state_ == State::Refilling && seconds < refillLeft_) {
        // Closes the same share of the gap as of the time left, so the climb is even: from 40 with
        // 1 second left, a 0.25 second step adds 15.
        add((kFull - percent_) * seconds / refillLeft_);
        refillLeft_ -= seconds;
    } else if (state_ == State::Refilling) {
        percent_ = kFull;
        hold();
    }
}
