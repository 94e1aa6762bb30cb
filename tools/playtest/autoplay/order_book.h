// The dishes to be made, in the order in which their customers come.
#pragma once

#include <array>
#include <vector>

#include "level/referee/seat_layout.h"

class PATopPanel;

namespace playtest {

struct Demand {
    int recipe = 0;
    // 0 while the customer waits at the counter, 1 for the next to get there, and so on.
    int ahead = 0;
    float patience = 100;
};

class OrderBook {
public:
    explicit OrderBook(const PATopPanel& referee) : referee_(referee) {}

    // Notices who has come in. Call it every frame or so.
    void watchDoor();

    // Those on show, and then those of the next `remembered` customers.
    std::vector<Demand> demands(int remembered) const;
    bool expectsMore() const;
    bool isFull() const;

private:
    int stillToEnter() const;

    const PATopPanel& referee_;
    // By seat: the number of its customer, counted from 0; -1 for none.
    std::array<int, kSeatCount> guests_{-1, -1, -1, -1};
    int entered_ = 0;
};

}  // namespace playtest
