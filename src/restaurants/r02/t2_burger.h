// The kitchen of restaurant 2: burgers and bruschetta are built up in a fixed order, and a mixer and an oven keep the
// glasses and the cake plates full. Only patties burn.
#pragma once

#include "restaurants/kit/kitchen.h"

class T2_Burger : public Kitchen {
public:
    T2_Burger();

private:
    void setupPlayArea() override;
    void setupJuice();
    void setupGarlikBread();
    void setupCake();
    void setupBurger();
};
