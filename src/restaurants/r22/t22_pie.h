// The kitchen of restaurant 22: pies baked in the ovens and spread with jam, chocolate shakes from a mixer that runs by
// itself, pancakes with chocolate and fruit, churros from the fryer with dip, and soup from the pot.
#pragma once

#include "restaurants/kit/kitchen.h"

class T22_Pie : public Kitchen {
public:
    T22_Pie();

private:
    void setupPlayArea() override;
    void setupChurros();
    void setupShake();
    void setupPie();
    void setupSoup();
    void setupPancake();
};
