// How much of a shift is left: seconds on the clock, or customers to be handled.
#pragma once

#include <algorithm>

class LevelLimit {
public:
    LevelLimit() = default;
    LevelLimit(bool timed, int limit) : timed_(timed), limit_(limit) {}

    bool isTimed() const { return timed_; }
    int left() const { return std::max(limit_ - used_, 0); }
    bool isUsedUp() const { return used_ >= limit_; }
    // Nobody is let in who could not reach the counter in time.
    bool admits(int customersSoFar) const { return timed_ ? left() >= kLastEntrySeconds : customersSoFar < limit_; }

    void countSecond() { used_ += timed_ ? 1 : 0; }
    void countCustomer() { used_ += timed_ ? 0 : 1; }
    void raiseTo(int limit) { limit_ = limit; }

private:
    static constexpr int kLastEntrySeconds = 5;

    bool timed_ = false;
    int limit_ = 0;
    int used_ = 0;
};
