/*
 * Creates the figures and one bubble for each seat, then answers from the bubbles' states who is
 * waiting and which seat is free.
 */
#include "level/referee/seats.h"

#include <algorithm>

#include "engine/core/random.h"
#include "level/referee/customer_layer.h"

// The figures must exist before the loop, because each bubble is given a reference to them.
Seats::Seats(const std::function<void(int)>& onPatienceOver) : figures_(add<CustomerLayer>()) {
    static constexpr std::array<int, kSeatCount> kFillOrders[] = {{1, 2, 0, 3}, {2, 1, 3, 0}};
    fillOrder_ = engine::randomPick(kFillOrders);
    for (int slot = 0; slot < kSeatCount; ++slot) bubbles_[slot] = add<CustPopup>(slot, *figures_, onPatienceOver);
}

int Seats::getEmptySpace() const {
    for (int slot : fillOrder_) {
        if (bubbles_[slot]->state() == CustPopup::State::Free) return slot;
    }
    return -1;
}

std::vector<CustPopup*> Seats::waiting() const {
    std::vector<CustPopup*> customers;
    std::ranges::copy_if(bubbles_, std::back_inserter(customers), &CustPopup::isWaiting);
    // Bubbles are copied in slot order, and the stable sort keeps that order among equal
    // percentages.
    std::ranges::stable_sort(customers, {}, [](const CustPopup* bubble) { return bubble->patience().percent(); });
    return customers;
}
