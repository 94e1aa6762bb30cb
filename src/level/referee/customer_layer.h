// The six figures that take turns at being the level's customers.
#pragma once

#include <array>

#include "engine/scene/node.h"
#include "level/referee/patience.h"

class Character;

class CustomerLayer : public engine::Node {
public:
    CustomerLayer();

    // The next figure in this level's rotation; -1 while it is still busy.
    int getNextCharacter();
    void createCustomer(int figure, int slot, float walkSeconds);
    // These do nothing for an empty seat.
    void CustomerOut(int slot, bool served);
    void changeCustMood(int slot, CustomerMood mood);

private:
    static constexpr int kFigureCount = 6;

    Character* seatedAt(int slot) const;

    std::array<Character*, kFigureCount> figures_{};
    std::array<int, kFigureCount> rotation_{};
    int cursor_ = 0;
};
