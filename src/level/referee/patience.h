// A customer's patience, in percent.
#pragma once

enum CustomerMood : int { kMoodNormal = 1, kMoodSad, kMoodAngry };

class Patience {
public:
    static constexpr float kFull = 100;
    static constexpr float kSadBelow = 30;
    static constexpr float kAngryBelow = 15;

    // Full, and held.
    explicit Patience(float secondsWhenFull = 1) : secondsWhenFull_(secondsWhenFull) {}

    float percent() const { return percent_; }
    float secondsLeft() const { return secondsWhenFull_ * percent_ / kFull; }
    CustomerMood mood() const;
    bool isRefilling() const { return state_ == State::Refilling; }

    void hold() { state_ = State::Held; }
    void drain() { state_ = State::Draining; }
    void add(float percent);
    // Climbs to full within a second, and is then held.
    void refill();
    void advance(float seconds);

private:
    enum class State { Held, Draining, Refilling };

    float secondsWhenFull_;
    float percent_ = kFull;
    float refillLeft_ = 0;
    State state_ = State::Held;
};
