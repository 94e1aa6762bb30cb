// The automatic player. It plays the shift that is open as a person could: it looks at the orders and the stations,
// and touches the screen at most five times a second. In a tutorial it taps where the hint points.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/autoplay/planner.h"

class Kitchen;
class PATopPanel;

namespace playtest {

struct ShiftResult {
    bool won = false;
    // False when the shift never came to an end.
    bool ended = false;
    int achieved = 0;
    int target = 0;
    int dishesServed = 0;
    int customersLost = 0;
    // The second chance's full continues that it bought.
    int continues = 0;
    double seconds = 0;
    // The score in words, and for a lost shift what went wrong.
    std::string summary;
    // What happened, a line for each event.
    std::vector<std::string> diary;
};

class Player {
public:
    static constexpr double kGiveUpSeconds = 600;

    // With `continues`, a shift that runs out of time or customers short of its goal goes on that many times, bought
    // from the second chance for diamonds as a player who has spent the boosters that it takes first.
    explicit Player(Tactics tactics, int continues = 0);

    // Until the level complete screen or a second chance that it does not take opens.
    ShiftResult playShift(double mostSeconds = kGiveUpSeconds);

private:
    bool isOver() const;
    bool goOn();
    bool followHint();
    bool cook();
    const Offer* dishToServe(const std::vector<Offer>& offers) const;
    bool canTouch(const Move& move) const;
    void touch(engine::Vec2 point);
    void pass(double seconds);

    void noteCustomers();
    void note(const std::string& event);
    std::string troubles() const;

    Tactics tactics_;
    Kitchen& kitchen_;
    const PATopPanel& referee_;
    OrderBook orders_;
    std::optional<Cookbook> cookbook_;
    double start_;
    double lastTouchTime_ = -1;
    engine::Vec2 lastTouchPoint_;

    std::vector<std::string> diary_;
    std::set<std::string> faults_;
    std::array<bool, kSeatCount> wasWaiting_{};
    int served_ = 0;
    int lost_ = 0;
    int discarded_ = 0;
    int continuesLeft_;
    int continued_ = 0;
};

}  // namespace playtest
