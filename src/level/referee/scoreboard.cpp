/*
 * Earnings that need a picture to land first wait as credits in one list, and advance counts them
 * down with the frame time. Both advance and settle pass credits through count, which adds to the
 * totals and then tells the listener. Coins of an order are the exception when coins are not the
 * goal: they are added at once, without a call.
 */
#include "level/referee/scoreboard.h"

#include <algorithm>
#include <utility>

#include "level/screens/chosen_boosters.h"
#include "state/level_state.h"
#include "state/wallet.h"
#include "widgets/kitchen_utils.h"

namespace {

constexpr float kLikeFlightSeconds = 1;
constexpr float kComboCountSeconds = 0.5f;
constexpr float kDueSlack = 1e-3f;

int doubled(int coins) {
    return isBoosterEnable(kBoosterDoubleCoins) ? 2 * coins : coins;
}

}  // namespace

Scoreboard::Scoreboard(int goalKind, int target, std::function<void(bool)> onCounted)
    : goalKind_(goalKind), target_(target), onCounted_(std::move(onCounted)) {}

int Scoreboard::coinsFor(int dishValue) const {
    return doubled(goalKind_ == kGoalCoins ? dishValue : Multiplier);
}

int Scoreboard::tipsFor(int ingredients) const {
    return goalKind_ == kGoalCoins ? doubled(static_cast<int>(TipsMultiper * static_cast<float>(ingredients))) : 0;
}

void Scoreboard::creditOrder(int coins) {
    if (goalKind_ == kGoalCoins) {
        inFlight_.push_back({.dueIn = kCoinFlightSeconds, .goal = coins, .coins = coins});
    } else {
        earnCoin_ += coins;
    }
}

void Scoreboard::creditDish(float flightSeconds) {
    if (goalKind_ == kGoalDishes) inFlight_.push_back({.dueIn = flightSeconds, .goal = 1});
}

void Scoreboard::creditLike() {
    if (goalKind_ == kGoalLikes) inFlight_.push_back({.dueIn = kLikeFlightSeconds, .goal = 1});
}

int Scoreboard::extendCombo() {
    // Runs go 1 to 5 and then start again at 1, since 5 % 5 + 1 is 1.
    comboRun_ = comboRun_ % kLongestCombo + 1;
    comboLeft_ = kComboSeconds;
    maxCombo_ = std::max(maxCombo_, comboRun_);

    const int price = doubled(getComboPrice(comboRun_));
    if (price > 0) {
        // The combo total grows at once, but the earned coins only when the credit is counted.
        earnCombo_ += price;
        const int goal = goalKind_ == kGoalCoins ? price : 0;
        inFlight_.push_back({.dueIn = kComboCountSeconds, .goal = goal, .coins = price, .lands = false});
    }
    return price;
}

void Scoreboard::advance(float seconds) {
    comboLeft_ = std::max(comboLeft_ - seconds, 0.f);
    if (comboLeft_ <= 0) comboRun_ = 0;

    // Frame steps add up with a rounding error; a credit due on this frame counts on it, not on the next.
    const auto isDue = [](const Credit& credit) { return credit.dueIn <= kDueSlack; };
    for (Credit& credit : inFlight_) {
        credit.dueIn -= seconds;
        if (isDue(credit)) count(credit);
    }
    // Uses the same test as the loop, so whatever was just counted is removed and cannot count
    // again on the next frame.
    std::erase_if(inFlight_, isDue);
}

void Scoreboard::settle() {
    // The list is emptied before counting, so a second call finds nothing left to count.
    for (const Credit& credit : std::exchange(inFlight_, {})) count(credit);
}

void Scoreboard::count(const Credit& credit) {
    achieved_ += credit.goal;
    earnCoin_ += credit.coins;
    if (onCounted_) onCounted_(credit.lands);
}
