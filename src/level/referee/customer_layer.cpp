/*
 * Owns the figures and finds the right one by rotation or by seat. getNextCharacter only proposes
 * a figure; createCustomer makes it busy by sending it to a slot. Later calls name the slot, and
 * seatedAt looks up who holds it.
 */
#include "level/referee/customer_layer.h"

#include "engine/core/random.h"
#include "level/referee/character.h"

CustomerLayer::CustomerLayer() {
    static constexpr std::array<int, kFigureCount> kRotations[] = {
        {0, 1, 2, 3, 4, 5}, {1, 0, 3, 2, 5, 4}, {3, 5, 4, 2, 0, 1}};
    // Each row must hold every number from 0 to 5 once, as the entries index figures_.
    rotation_ = engine::randomPick(kRotations);
    for (int skin = 0; skin < kFigureCount; ++skin) figures_[skin] = add<Character>(skin);
}

int CustomerLayer::getNextCharacter() {
    constexpr int kLast = kFigureCount - 1;
    for (int turn = cursor_; turn <= kLast; ++turn) {
        if (!figures_[rotation_[turn]]->isFree()) continue;
        // The cursor stays on the figure handed out, and the next call passes over it while it is
        // busy. From the last turn it wraps to 0.
        cursor_ = turn == kLast ? 0 : turn;
        return rotation_[turn];
    }
    return -1;
}

void CustomerLayer::createCustomer(int figure, int slot, float walkSeconds) {
    figures_[figure]->walkIn(slot, walkSeconds);
}

void CustomerLayer::CustomerOut(int slot, bool served) {
    if (Character* figure = seatedAt(slot)) figure->walkOut(served);
}

void CustomerLayer::changeCustMood(int slot, CustomerMood mood) {
    if (Character* figure = seatedAt(slot)) figure->ChangeMood(mood);
}

Character* CustomerLayer::seatedAt(int slot) const {
    for (Character* figure : figures_) {
        if (figure->holdsSeat(slot)) return figure;
    }
    return nullptr;
}
