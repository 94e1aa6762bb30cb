// The arithmetic of a shift: what dishes, tips and combos pay, and how far the main goal has come. Most of it is
// counted a moment after it is earned, when its picture lands on the goal icon.
#pragma once

#include <functional>
#include <vector>

// The patience, in percent, at or above which a completed order earns a like.
inline constexpr float CustLikePercValue = 30;

class Scoreboard {
public:
    static constexpr float kComboSeconds = 3;
    static constexpr int kLongestCombo = 5;
    static constexpr float kCoinFlightSeconds = 1.7f;

    Scoreboard() = default;
    // `onCounted` hears of every credit as it is counted; `landed` when a picture has just reached the goal icon.
    Scoreboard(int goalKind, int target, std::function<void(bool landed)> onCounted);

    // What one dish adds to its order's bill.
    int coinsFor(int dishValue) const;
    int tipsFor(int ingredients) const;

    // Earning
    void creditOrder(int coins);
    void creditDish(float flightSeconds);
    void creditLike();
    // One more dish in the run. Returns the combo coins it pays.
    int extendCombo();

    void advance(float seconds);
    // Counts at once whatever is still in the air.
    void settle();

    // The state
    int goalKind() const { return goalKind_; }
    int target() const { return target_; }
    int achieved() const { return achieved_; }
    bool isReached() const { return achieved_ >= target_; }
    int earnCoin() const { return earnCoin_; }
    int earnCombo() const { return earnCombo_; }
    int maxCombo() const { return maxCombo_; }
    int comboRun() const { return comboRun_; }
    float comboSecondsLeft() const { return comboLeft_; }

private:
    struct Credit {
        float dueIn = 0;
        int goal = 0;
        int coins = 0;
        bool lands = true;
    };

    void count(const Credit& credit);

    int goalKind_ = 0;
    int target_ = 0;
    std::function<void(bool)> onCounted_;
    std::vector<Credit> inFlight_;
    int achieved_ = 0;
    int earnCoin_ = 0;
    int earnCombo_ = 0;
    int maxCombo_ = 1;
    int comboRun_ = 0;
    float comboLeft_ = 0;
};
