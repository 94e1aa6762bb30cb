/*
 * Numbers the customers as they take their seats, and looks up in CustOrder what those still on
 * their way will ask for. watchDoor() hands out the numbers that demands() and expectsMore() build
 * on. It must see a seat free between two customers, or the second keeps the number of the first.
 */
#include "playtest/autoplay/order_book.h"

#include <algorithm>

#include "level/pa_top_panel.h"
#include "level/referee/seats.h"
#include "state/level_state.h"

namespace playtest {
namespace {

// The orders repeat after the last one before an empty entry: with 5 of them, guest 7 gets entry
// 2. With none, entry 0 is taken, as there is nothing to divide by.
const std::vector<int>& orderOfGuest(int number) {
    const auto length = std::ranges::find_if(CustOrder, &std::vector<int>::empty) - CustOrder.begin();
    return CustOrder[length > 0 ? number % length : 0];
}

}  // namespace

void OrderBook::watchDoor() {
    for (int slot = 0; slot < kSeatCount; ++slot) {
        const CustPopup& seat = referee_.seats().bubble(slot);
        const bool taken = seat.isWaiting() || seat.state() == CustPopup::State::Arriving;
        if (!taken) guests_[slot] = -1;
        if (taken && guests_[slot] < 0) guests_[slot] = entered_++;
    }
}

std::vector<Demand> OrderBook::demands(int remembered) const {
    std::array<int, kSeatCount> slots{0, 1, 2, 3};
    std::ranges::sort(slots, {}, [this](int slot) { return guests_[slot]; });

    std::vector<Demand> demands;
    std::vector<int> coming;
    for (int slot : slots) {
        const CustPopup& seat = referee_.seats().bubble(slot);
        if (seat.state() == CustPopup::State::Arriving && guests_[slot] >= 0) coming.push_back(guests_[slot]);
        if (!seat.isWaiting()) continue;
        for (int recipe : seat.getActivityList()) demands.push_back({recipe, 0, seat.patience().percent()});
    }
    // With `remembered` at 2 and one customer arriving, that one is 1 ahead and the next to enter
    // 2 ahead; the third in `coming` is cut off by the loop below.
    for (int next = 0; next < std::min(stillToEnter(), remembered); ++next) coming.push_back(entered_ + next);
    for (int ahead = 0; ahead < std::min<int>(remembered, std::ssize(coming)); ++ahead) {
        for (int recipe : orderOfGuest(coming[ahead])) demands.push_back({recipe, ahead + 1});
    }
    return demands;
}

int OrderBook::stillToEnter() const {
    const LevelLimit& limit = referee_.limit();
    if (!limit.admits(entered_)) return 0;
    if (!limit.isTimed()) return goalValue(kLimit) - entered_;
    // With 20 seconds left and 5 between customers, 18 / 5 gives 3. It is at least 1, as the limit
    // still admits someone.
    return std::max(1, static_cast<int>(static_cast<float>(limit.left() - 2) / NextCustTime));
}

bool OrderBook::expectsMore() const {
    for (int slot = 0; slot < kSeatCount; ++slot) {
        if (referee_.seats().bubble(slot).state() == CustPopup::State::Arriving) return true;
    }
    return stillToEnter() > 0;
}

bool OrderBook::isFull() const {
    return referee_.seats().getEmptySpace() < 0;
}

}  // namespace playtest
