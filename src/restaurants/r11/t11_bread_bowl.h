// The kitchen of restaurant 11: bread bowls that are filled on a plate and served from the oven, churros that need one
// of two toppings, and a machine that pours a round of mocktails on a tap.
#pragma once

#include "restaurants/kit/kitchen.h"

class T11_BreadBowl : public Kitchen {
public:
    T11_BreadBowl();

private:
    void setupPlayArea() override;
    void setupDrink();
    void setupChurros();
    void setupBreadBowl();
    void setupFillings(StationGroup& plates);
};
