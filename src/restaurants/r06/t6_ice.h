// The kitchen of restaurant 6: waffles and grilled fish with two toppings each, a machine that keeps the cherry pop
// coming, and a rice maker and a jelly oven that run on a tap.
#pragma once

#include "restaurants/kit/kitchen.h"

class T6_Ice : public Kitchen {
public:
    T6_Ice();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupWaffle();
    void setupJelly();
    void setupFish();
    void setupRice(StationGroup& plates);
};
