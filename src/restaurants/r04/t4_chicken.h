// The kitchen of restaurant 4: chickens are grilled and pancakes flipped, each takes two toppings in any order, and a
// machine keeps the juice glasses full.
#pragma once

#include "restaurants/kit/kitchen.h"

class T4_Chicken : public Kitchen {
public:
    T4_Chicken();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupPanCake();
    void setupChicken();
};
