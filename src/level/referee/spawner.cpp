/*
 * Timers only raise a ready flag; a frequent poll seats a customer while the flag is up, and a
 * successful seating lowers it. A full counter therefore delays a customer rather than losing the
 * turn. The direct call skips flag and walk, but shares the limit check and the order sequence.
 */
#include "level/referee/spawner.h"

#include "level/referee/customer_layer.h"
#include "level/referee/level_limit.h"
#include "level/referee/seats.h"
#include "state/dispatch.h"
#include "state/progress.h"

namespace {

constexpr float kPollSeconds = 0.1f;
// Up to here a shift starts gently everywhere.
constexpr int kLastGentleLevel = 5;

bool startsWithRush() {
    return !runningShiftRules().gentleStart && runningLocalLevel() > kLastGentleLevel;
}

}  // namespace

Spawner::Spawner(Seats& seats, const LevelLimit& limit, std::function<void(bool)> onDoor)
    : seats_(seats), limit_(limit), onDoor_(std::move(onDoor)) {}

void Spawner::start() {
    const auto getCustReady = [this] { isCustReady_ = true; };
    // With a rush the first poll can already seat someone, without waiting for the first delay.
    isCustReady_ = spawnedCount_ == 0 && startsWithRush();
    schedule("poll", kPollSeconds, [this] { callGenerateCust(); });
    scheduleOnce("first", firstDelay(), getCustReady);
    schedule("beat", NextCustTime, getCustReady, engine::kEndless, FCustSpawn + NextCustTime);
}

float Spawner::firstDelay() const {
    if (spawnedCount_ == 0) return startsWithRush() ? FCustSpawn : FCustSpawn / 1.5f;
    return runningShiftRules().gentleStart ? FCustSpawn / 2.5f : FCustSpawn;
}

void Spawner::callGenerateCust() {
    if (!isCustReady_) return;
    const bool open = limit_.admits(spawnedCount_);
    // Told on each poll while a customer is due, even if no seat is free.
    onDoor_(open);
    const int slot = seats_.getEmptySpace();
    if (open && slot >= 0) seat(slot, walkInSeconds(slot), true);
}

void Spawner::callGenerateCustDirect(int slot) {
    if (slot < 0 || slot >= kSeatCount || !limit_.admits(spawnedCount_)) return;
    switch (seats_.bubble(slot).state()) {
        case CustPopup::State::Free: break;
        case CustPopup::State::Leaving: seats_.figures().CustomerOut(slot, true); break;
        case CustPopup::State::Arriving:
        case CustPopup::State::Waiting:
            // Someone who is pushed off their seat is never counted as handled, and the shift would not end.
            slot = seats_.getEmptySpace();
            break;
    }
    // With all seats taken the slot is -1 here, and the call does nothing.
    if (slot >= 0) seat(slot, 0, false);
}

void Spawner::seat(int slot, float walkSeconds, bool withToken) {
    // The orders repeat from the start after the last one, or as soon as an empty one is met.
    if (orderCursor_ == std::ssize(CustOrder) || CustOrder[orderCursor_].empty()) orderCursor_ = 0;
    const int figure = seats_.figures().getNextCharacter();
    // Leaves before the flag and the customer count change, so the poll tries again.
    if (figure < 0 || CustOrder[orderCursor_].empty()) return;

    const EventToken token = withToken ? tokens_.deal(orderCursor_) : EventToken{};
    seats_.bubble(slot).activatePopup(CustOrder[orderCursor_], walkSeconds, token);
    seats_.figures().createCustomer(figure, slot, walkSeconds);
    ++orderCursor_;
    // Feeds the limit check, and makes a later start use the shorter or longer delay of a shift
    // already under way.
    ++spawnedCount_;
    isCustReady_ = false;
}
