// The four places at the counter: their bubbles and the figures that stand at them.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "level/referee/cust_popup.h"
#include "level/referee/seat_layout.h"

class Seats : public engine::Node {
public:
    explicit Seats(const std::function<void(int slot)>& onPatienceOver);

    CustPopup& bubble(int slot) const { return *bubbles_.at(slot); }
    CustomerLayer& figures() const { return *figures_; }

    // The seat that is filled next; -1 when all are taken.
    int getEmptySpace() const;
    // The customers whose order shows, the least patient first, and among equals the one further left.
    std::vector<CustPopup*> waiting() const;

private:
    CustomerLayer* figures_;
    std::array<CustPopup*, kSeatCount> bubbles_{};
    std::array<int, kSeatCount> fillOrder_{};
};
